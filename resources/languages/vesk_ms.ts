<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>If you want to schedule sessions in advance or use advanced features, you need to register for a free account on our website.[newline][newline][urltag1][url][urltag2]Why should I register?[closeurltag][newline][newline]</source>
        <translation>Jika anda ingin menjadualkan sesi lebih awal atau menggunakan ciri lanjutan, anda perlu mendaftar akaun percuma di laman web kami.[newline][newline][urltag1][url][urltag2]Mengapa saya perlu mendaftar?[closeurltag][newline][newline]</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account yet?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Belum mempunyai akaun?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Terlupa kata laluan?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Simpan nama pengguna dan kata laluan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nama pengguna atau kata laluan tidak betul.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata laluan</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Nama Anda</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Maklumat Akaun</translation>
    </message>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Medan &quot;[lbl_title]&quot; kosong.[n][app_name] akan menggunakan nama log masuk sistem pengendalian anda.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialog</name>
    <message>
        <source>Please enter your first name.</source>
        <translation>Sila masukkan nama pertama anda.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Sila masukkan nama akhir anda.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Sila masukkan alamat e-mel anda.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Sila berikan alamat e-mel yang sah.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Sila masukkan kata laluan.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Alamat e-mel yang dinyatakan sudah digunakan.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Kami telah mencipta akaun [appname] untuk anda.
Sila semak e-mel anda.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Gagal mencipta akaun baharu.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialogClass</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Adakah anda mahu akaun anda sendiri?</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Hanya masukkan nama dan alamat e-mel anda, kemudian tekan butang OK, dan kami akan mencipta akaun percuma untuk anda dengan segera. Kami akan menghantar e-mel berisi butiran akaun anda.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nama Pertama</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nama Akhir</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Alamat E-mel</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata laluan</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Mesej ralat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Percuma!</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Sedang keluar...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <translation>Dengan ciri pemilihan aplikasi, anda boleh memilih tetingkap aplikasi yang ingin ditunjukkan atau disembunyikan.[newline][newline]Hanya nyahtanda tetingkap aplikasi yang ingin anda sembunyikan.[newline][newline]Tetingkap pratonton akan menunjukkan skrin anda tepat seperti yang dilihat oleh peserta.[newline][newline]</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Sembunyikan Semua</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tunjukkan Semua</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Klik untuk memilih warna lain bagi kawasan yang disembunyikan</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor Balik</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Untuk mendayakan ciri ini, sila &lt;a href=&quot;[url_pricing]&quot;&gt;klik di sini&lt;/a&gt; untuk memilih pelan perniagaan.</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWndClass</name>
    <message>
        <source>Monitor 1</source>
        <translation>Monitor 1</translation>
    </message>
    <message>
        <source>Monitor 2</source>
        <translation>Monitor 2</translation>
    </message>
    <message>
        <source>Monitor 3</source>
        <translation>Monitor 3</translation>
    </message>
    <message>
        <source>Monitor 4</source>
        <translation>Monitor 4</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Persidangan Suara Trelio</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Cuba lagi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Unable to connect to the Trelio Audio Server.</source>
        <translation>Tidak dapat menyambung ke Pelayan Audio Trelio.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Sila cuba menyertai Persidangan Suara sekali lagi dengan mengklik &quot;Cuba lagi&quot;.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Jika masalah ini berterusan, sila lawati </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>halaman Soalan Lazim</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> kami untuk maklumat lanjut tentang penggunaan ciri Persidangan Suara, atau hubungi Pasukan Sokongan kami.</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice conference</source>
        <translation>Persidangan suara</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Kelantangan Mikrofon</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Tiada mikrofon didayakan</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Kelantangan Pembesar Suara</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Tiada pembesar suara didayakan</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Kawalan Kualiti Audio</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Tamatkan Persidangan Suara</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Persidangan Suara</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>Select conference mode:</source>
        <translation>Pilih mod persidangan:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Mikrofon dan Pembesar Suara</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Sertai Persidangan Suara</translation>
    </message>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Untuk menyertai persidangan suara, sila pastikan komputer anda mempunyai pembesar suara yang tersedia.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Untuk memulakan persidangan suara, sila pastikan komputer anda mempunyai pembesar suara dan mikrofon yang tersedia.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Persidangan Suara</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Mulakan Persidangan Suara</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Masalah audio:
 Tiada mikrofon atau pembesar suara dikesan.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Masalah audio:
 Tiada pembesar suara dikesan.</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Peranti audio yang dipilih
 tidak tersedia pada masa ini.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Tetapan Audio Lanjutan</translation>
    </message>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Kepekaan Mikrofon</translation>
    </message>
    <message>
        <source>-3</source>
        <translation>-3</translation>
    </message>
    <message>
        <source>-2</source>
        <translation>-2</translation>
    </message>
    <message>
        <source>-1</source>
        <translation>-1</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>+1</source>
        <translation>+1</translation>
    </message>
    <message>
        <source>+2</source>
        <translation>+2</translation>
    </message>
    <message>
        <source>+3</source>
        <translation>+3</translation>
    </message>
    <message>
        <source>Positive sensitivity values allow you to speak softer into the microphone although background noises are more likely to be heard.
  
  Negative sensitivity values will filter out background noises but may also require you to speak louder.</source>
        <translation>Nilai kepekaan positif membolehkan anda bercakap lebih perlahan ke mikrofon, tetapi bunyi latar lebih mudah kedengaran.
  
  Nilai kepekaan negatif akan menapis bunyi latar, tetapi anda mungkin perlu bercakap lebih kuat.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Pengurangan Hingar</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Pembatalan Gema</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Simpan sebagai lalai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>AutoUpdate</name>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Tiada versi baharu tersedia!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>BalloonTooltip</name>
    <message>
        <source>Show this help</source>
        <translation>Tunjukkan bantuan ini</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Permintaan Tukar Pembentang</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter and allow remote control. Do you accept?</source>
        <translation>Anda diminta menjadi pembentang dan membenarkan kawalan jauh. Adakah anda bersetuju?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Sebelum bersetuju dengan mengklik &quot;Ya&quot;, sila tutup semua tetingkap sulit.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Pemilihan Aplikasi</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Anda diminta menjadi pembentang 
dan membenarkan kawalan jauh. Adakah anda bersetuju?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Anda diminta menjadi pembentang.
Adakah anda bersetuju?</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor Balik</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Sembang Kumpulan</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sembang</translation>
    </message>
</context>
<context>
    <name>ChatWndClass</name>
    <message>
        <source>Send</source>
        <translation>Hantar</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Kepada:</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Menguji sambungan...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Memproses...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>SESSION PAUSED</source>
        <translation>SESI DIJEDA</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Tidak dapat menyimpan profil.</translation>
    </message>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profil berjaya disimpan.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Profil tidak dapat dipadam daripada pelayan.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profil berjaya dipadam.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: the folder %1 cannot be written, so changes to them are lost.</source>
        <translation>Tetapan anda tidak dapat disimpan: folder %1 tidak boleh ditulis, jadi perubahan pada tetapan akan hilang.</translation>
    </message>
    <message>
        <source>Your settings file %1 cannot be read. The program uses its default settings and cannot keep changes to them.</source>
        <translation>Fail tetapan anda %1 tidak dapat dibaca. Program menggunakan tetapan lalai dan tidak dapat menyimpan perubahan pada tetapan.</translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read whole, and no copy of it could be made. It is left as it is; changes to the settings are not kept.</source>
        <translation>Fail tetapan anda %1 tidak dapat dibaca sepenuhnya, dan salinannya tidak dapat dibuat. Fail dibiarkan seperti sedia ada; perubahan pada tetapan tidak disimpan.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. An unchanged copy of it is kept as %1; the settings that could still be read are used.</source>
        <translation>Fail tetapan anda tidak dapat dibaca sepenuhnya. Salinan yang tidak diubah disimpan sebagai %1; tetapan yang masih boleh dibaca akan digunakan.</translation>
    </message>
</context>
<context>
    <name>ConnectionFailureNotificationDialog</name>
    <message>
        <source>[app_name] could not connect. Please verify that you are connected to the Internet.
&lt;br&gt;&lt;br&gt;
If you use a personal firewall software on your computer, please ensure that [app_name] is enabled and allowed to connect to the Internet.
&lt;br&gt;&lt;br&gt;
If you need instructions on how to enable [app_name] in your personal firewall, please visit the following website:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
If you don&apos;t have a personal firewall, you probably work in a corporate network and [app_name] was not able to detect the proxy configuration automatically. In this case, please enter the proxy information manually.</source>
        <translation>[app_name] tidak dapat menyambung. Sila pastikan anda disambungkan ke Internet.
&lt;br&gt;&lt;br&gt;
Jika anda menggunakan perisian tembok api peribadi pada komputer anda, sila pastikan [app_name] didayakan dan dibenarkan menyambung ke Internet.
&lt;br&gt;&lt;br&gt;
Jika anda memerlukan arahan tentang cara mendayakan [app_name] dalam tembok api peribadi anda, sila lawati laman web berikut:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Jika anda tidak mempunyai tembok api peribadi, anda mungkin bekerja dalam rangkaian korporat dan [app_name] tidak dapat mengesan konfigurasi proksi secara automatik. Dalam kes ini, sila masukkan maklumat proksi secara manual.</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Alamat Proksi</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port Proksi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Jika anda tidak mengetahui maklumat proksi rangkaian korporat anda, sila hubungi pentadbir sistem atau meja bantuan IT anda.
&lt;br/&gt;&lt;br/&gt;
Jika anda masih tidak dapat menyambung, sila cari penyelesaian di bahagian Sokongan laman web kami atau hubungi Pasukan Sokongan [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Jenis Proksi</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Gunakan skrip konfigurasi automatik</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Alamat</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Gunakan pelayan proksi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Kesan tetapan secara automatik</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Pilihan ini gagal. Sila cuba pilihan lain.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Tiada Proksi</translation>
    </message>
</context>
<context>
    <name>CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Aplikasi Baharu</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Bar Tugas &amp; Tetingkap Sistem</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Bar tugas dan tetingkap sistem</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Kertas Dinding</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Sila masukkan nama anda.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Persidangan Suara Trelio</translation>
    </message>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Ini akan menutup maklumat persidangan suara untuk anda dan semua peserta. Anda boleh membuka semula maklumat ini pada bila-bila masa kemudian. Adakah anda pasti mahu meneruskan?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Persidangan Suara Trelio</translation>
    </message>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Adakah anda pasti mahu menamatkan persidangan suara untuk semua peserta?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Pemindahan Fail</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Terima</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Tolak</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Sentiasa gunakan untuk fail yang dipindahkan oleh pengguna ini</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 ingin memindahkan %2 fail ke komputer anda.
Jumlah saiz semua fail ialah %3</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Pilih direktori</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Folder dipilih.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Folder tidak dapat dicipta.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Fail dengan nama yang sama sudah wujud di lokasi ini. Adakah anda ingin menggantikannya?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Untuk memindahkan fail kepada peserta, klik butang &quot;Tambah&quot;, pilih fail yang ingin dipindahkan, pilih penerima, kemudian klik &quot;Hantar&quot;.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Alih Keluar</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Penerima</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Hantar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Pemindahan Fail</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Pilih fail</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Semua Fail (*)</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Penerimaan fail selesai.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Penerimaan fail dibatalkan.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Penghantaran fail selesai.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Penghantaran fail dibatalkan.</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 menolak fail.</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Menghantar fail: %1  %2%
Jumlah kemajuan: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Menerima fail: %1 %2%
Jumlah kemajuan: %3%</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Papan putih membolehkan anda melukis pada skrin anda.[newline][newline]Klik kanan di mana-mana pada skrin untuk kembali kepada kursor tetikus biasa.[newline][newline]Anda juga boleh membenarkan peserta lain menggunakan papan putih.[newline][newline]</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Lukisan Bebas</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Garisan</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Segi empat tepat</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Segi empat tepat berisi</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elips</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Elips berisi</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Anak panah kanan</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Anak panah kiri</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Anak panah kanan berisi</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Anak panah kiri berisi</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Penuding laser</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Padam semua</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Pemadam</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Semua pengguna</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Simpan Fail</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Gambar tidak dapat disimpan.</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Untuk mendayakan ciri ini, sila &lt;a href=&quot;[url_pricing]&quot;&gt;klik di sini&lt;/a&gt; untuk memilih pelan perniagaan.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Alatan</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Warna</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Ketebalan</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teks</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Peserta</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Papan Putih</translation>
    </message>
</context>
<context>
    <name>HighlightWndClass</name>
    <message>
        <source>Tools</source>
        <translation>Alatan</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Warna</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Ketebalan</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teks</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Pemadam</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Peserta</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Untuk mendayakan ciri ini, sila &lt;a href=&quot;[url_pricing]&quot;&gt;klik di sini&lt;/a&gt; untuk memilih pelan perniagaan.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Untuk menyertai sesi anda, peserta perlu membuka URL log masuk dalam pelayar mereka, memasukkan ID sesi, kata laluan sesi (hanya jika anda menetapkannya) dan nama mereka, kemudian klik butang &quot;Sertai Sesi&quot;. Beberapa saat kemudian, peserta akan melihat skrin anda.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Menunggu pembentang...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Menyambung ke sesi...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sertai Sesi</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Untuk menyertai sesi, minta ID sesi 9 digit daripada penganjur dan masukkannya di sini.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID Sesi</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Nama Anda</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sertai Sesi</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Sesi telah dikunci.</translation>
    </message>
</context>
<context>
    <name>LayeredWindow</name>
    <message>
        <source>Whiteboard</source>
        <translation>Papan Putih</translation>
    </message>
    <message>
        <source>Drawing on the screen needs a compositing window manager.</source>
        <translation>Melukis pada skrin memerlukan pengurus tetingkap yang menyokong pengkomposan.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Penganjur sedang keluar dari sesi</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Anda ialah penganjur sesi. Apabila anda keluar dari sesi, anda boleh menamatkan sesi untuk semua peserta atau menyerahkan peranan penganjur kepada orang lain.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Apakah yang ingin anda lakukan?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Kembali ke sesi.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Tamatkan sesi untuk semua.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Serahkan peranan penganjur kepada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (Pembentang)</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Menukar Pembentang...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] boleh digunakan untuk pelbagai tujuan. Pengurus profil membolehkan anda menyesuaikan [app_name] dan mentakrifkan profil lebih awal mengikut setiap tujuan penggunaan anda.[newline][newline]Bagi setiap profil, anda boleh menentukan ciri yang tersedia semasa sesi dan mengkonfigurasi keutamaan seperti kualiti skrin dan tetapan pemilihan aplikasi.[newline][newline]Untuk mencipta profil, klik [icon1], pilih keutamaan dan ciri sesi anda, kemudian klik Simpan.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Baharu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Jadikan Lalai</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sunting</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Untuk mendayakan ciri ini, sila &lt;a href=&quot;[url_pricing]&quot;&gt;klik di sini&lt;/a&gt; untuk memilih pelan perniagaan.</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nama Profil</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Keutamaan</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Ciri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Kualiti Gambar</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Kelajuan terbaik</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Kualiti terbaik</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Pemilihan Aplikasi</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Aplikasi Baharu</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Bar Tugas &amp;&amp; Sistem</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Kertas Dinding</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurasi</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Pembinaan skrin serta-merta</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Tetapkan kata laluan sesi</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Mulakan rakaman secara automatik</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Pengurus Profil</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Adakah anda pasti mahu memadam profil: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Pembentang</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Pemindahan Fail</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Papan Putih</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Rakaman</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Pemberitahuan</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sembang</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Penonton</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Senarai Peserta</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Penuding</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Arah Tontonan Awal</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tunjuk</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Tonton</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Tonton &amp;&amp; Kawal</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Tetapkan semasa Sesi Bermula</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Proksi ini memerlukan pengesahan</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Proksi atau akses Internet anda dilindungi kata laluan.

Sila masukkan nama dan kata laluan yang anda gunakan untuk menyambung ke Internet atau log masuk ke Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Nama Pengguna Proksi</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Kata Laluan Proksi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nama pengguna atau kata laluan tidak betul.</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
</context>
<context>
    <name>PushUrlDialogClass</name>
    <message>
        <source>To:</source>
        <translation>Kepada:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Hantar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
</context>
<context>
    <name>QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Potong</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Tampal</translation>
    </message>
</context>
<context>
    <name>QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Potong</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Tampal</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Pilih Semua</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Lihat dalam:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Ke Hadapan</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Direktori Induk</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Cipta Folder Baharu</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Paparan Senarai</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Paparan Terperinci</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Direktori:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nama fail:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fail jenis:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Direktori</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Pilih</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Buka</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Simpan</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Saiz</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Tarikh Diubah Suai</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Dovix AG</source>
        <translation>Dovix AG</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Standard Profile</source>
        <translation>Profil Standard</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorra</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Emiriah Arab Bersatu</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua dan Barbuda</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albania</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armenia</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Antillen Belanda</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antartika</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Samoa Amerika</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Austria</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbaijan</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnia dan Herzegovina</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladesh</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgium</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgaria</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahrain</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>Burundi</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Benin</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Bermuda</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>Brunei Darussalam</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivia</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brazil</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahamas</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhutan</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Pulau Bouvet</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Belarus</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Belize</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Kepulauan Cocos</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Republik Afrika Tengah</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Congo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Switzerland</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Côte d&apos;Ivoire</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Kepulauan Cook</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Cameroon</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Colombia</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Tanjung Verde</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Pulau Krismas</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Cyprus</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Republik Czech</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Jerman</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Denmark</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Republik Dominica</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algeria</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ecuador</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estonia</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Mesir</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Sahara Barat</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Sepanyol</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Ethiopia</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finland</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fiji</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Kepulauan Falkland</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Micronesia</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Kepulauan Faroe</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Perancis</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>United Kingdom</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>Negara-negara GCC</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenada</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Georgia</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Guiana Perancis</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Ghana</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Gibraltar</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Greenland</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambia</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Guinea</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Guadeloupe</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Guinea Khatulistiwa</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Greece</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Guatemala</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Guam</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Guinea-Bissau</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Guyana</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>Pulau Heard dan Kepulauan McDonald</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Croatia</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hungary</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Ireland</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>India</source>
        <translation>India</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Wilayah Lautan Hindi British</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Iraq</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Iran</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Iceland</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Itali</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaica</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordan</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Jepun</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenya</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kyrgyzstan</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Kemboja</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comoros</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Saint Kitts dan Nevis</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Korea Utara</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Korea Selatan</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Kepulauan Cayman</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazakhstan</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Lubnan</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Saint Lucia</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Sri Lanka</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Liberia</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesotho</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Lithuania</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxembourg</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Latvia</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libya</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Maghribi</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldova</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagaskar</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Kepulauan Marshall</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Macedonia</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Myanmar</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolia</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Macau</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Kepulauan Mariana Utara</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinique</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritania</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malta</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Mauritius</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldives</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexico</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malaysia</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambique</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibia</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>New Caledonia</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Pulau Norfolk</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigeria</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nicaragua</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Belanda</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norway</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Nepal</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>Nauru</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>Niue</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>New Zealand</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Oman</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Polinesia Perancis</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua New Guinea</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filipina</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Poland</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint Pierre dan Miquelon</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Kepulauan Pitcairn</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Puerto Rico</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palau</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguay</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Qatar</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Romania</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Persekutuan Rusia</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arab Saudi</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Kepulauan Solomon</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychelles</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudan</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Sweden</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapura</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Saint Helena</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenia</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbard dan Jan Mayen</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovakia</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Sierra Leone</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>San Marino</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Senegal</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalia</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Suriname</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>Sao Tome dan Principe</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Republik Arab Syria</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Swaziland</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Kepulauan Turks dan Caicos</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Chad</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Wilayah Selatan Perancis</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thailand</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tajikistan</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Timor Timur</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisia</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turki</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad dan Tobago</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzania</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Uganda</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Amerika Syarikat</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Uzbekistan</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Kota Vatican</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Saint Vincent dan Grenadines</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Kepulauan Virgin British</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Kepulauan Virgin A.S.</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Vietnam</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>Kepulauan Wallis dan Futuna</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Yaman</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Mayotte</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Afrika Selatan</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zambia</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>Zaire</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabwe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Maklumat Akaun</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sertai Sesi</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Anda mempunyai kawalan papan kekunci dan tetikus jauh.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Kawalan papan kekunci dan tetikus jauh telah dinyahdayakan.</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Untuk menyertai panggilan persidangan, dail salah satu nombor telefon di bawah dan masukkan kod akses berikut apabila diminta:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Nombor dail masuk tambahan dan maklumat lanjut tentang perkhidmatan persidangan audio boleh didapati di </translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Sila klik pautan di bawah untuk menyertai sesi &lt;app_name&gt; saya</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Jika pautan di atas tidak berfungsi, anda boleh mengikuti langkah berikut untuk menyertai sesi:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Pergi ke &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Masukkan ID Sesi: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Masukkan nama anda</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Klik &quot;Sertai Sesi&quot;</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Masukkan Kata Laluan Sesi: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Klik &quot;Sertai Sesi&quot;&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Anda telah dijemput ke sesi &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Topik: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Tarikh &amp; Masa: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; pada &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Tempoh: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Klik pautan berikut untuk memuat turun panduan rujukan pantas untuk peserta:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Ketahui lebih lanjut tentang &lt;app_name&gt; di &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>Hai,</translation>
    </message>
    <message>
        <source>Please join my &lt;app_name&gt; session by following the link below.</source>
        <translation>Sila sertai sesi &lt;app_name&gt; saya melalui pautan di bawah.</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor Balik</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sembang</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Klik di sini untuk bersembang</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Papan Kekunci Jauh</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Senarai Peserta</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Pemegang Akaun:</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Bar Alat Sesi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Pengurus Profil</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Mulakan Sesi</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Pilih negara anda</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Papan Putih</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Pemindahan Fail</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Penjadual</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Tidak dapat berkomunikasi dengan pelayan.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ya</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Tidak</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Cuba Semula</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Permintaan Kawalan Jauh</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Ya, berikan kawalan jauh</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Untuk mendapatkan semula kawalan papan kekunci dan tetikus, tekan Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Adakah anda ingin memberikan kawalan papan kekunci dan tetikus kepada</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name]?</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>Anda sedang mengawal komputer Linux dari jauh. Kombinasi kekunci jauh belum disokong untuk Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Kombinasi Kekunci Jauh</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Esc</source>
        <translation>Ctrl+Shift+Esc</translation>
    </message>
    <message>
        <source>Alt+Esc</source>
        <translation>Alt+Esc</translation>
    </message>
    <message>
        <source>Win+E</source>
        <translation>Win+E</translation>
    </message>
    <message>
        <source>Cmd+K</source>
        <translation>Cmd+K</translation>
    </message>
    <message>
        <source>Cmd+Tab</source>
        <translation>Cmd+Tab</translation>
    </message>
    <message>
        <source>Cmd+N</source>
        <translation>Cmd+N</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>t/b</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWndClass</name>
    <message>
        <source>Ctrl+Shift+Esc</source>
        <translation>Ctrl+Shift+Esc</translation>
    </message>
    <message>
        <source>Alt+Esc</source>
        <translation>Alt+Esc</translation>
    </message>
    <message>
        <source>Win+E</source>
        <translation>Win+E</translation>
    </message>
</context>
<context>
    <name>SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Mulakan Sesi</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Mulakan Sesi</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Pemegang Akaun:</translation>
    </message>
</context>
<context>
    <name>SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Sesi Berjadual Hari Ini</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Penjadual</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Topik</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zon Waktu</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Tempoh</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Ulangan</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Nama Anda</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Kata Laluan Sesi</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Sertakan Maklumat Panggilan Persidangan</translation>
    </message>
    <message>
        <source>Use default Conference Call Service</source>
        <translation>Gunakan Perkhidmatan Panggilan Persidangan lalai</translation>
    </message>
    <message>
        <source>Use custom Conference Call Service</source>
        <translation>Gunakan Perkhidmatan Panggilan Persidangan tersuai</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Tetapkan sebagai lalai</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>Muatkan lalai</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tetapkan semula</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Ingatkan Saya</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Alamat E-mel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>min</source>
        <translation>minit</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>jam</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>jam</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>sekali</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>harian</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>mingguan</translation>
    </message>
    <message>
        <source>  AM</source>
        <translation>  PG</translation>
    </message>
    <message>
        <source>  PM</source>
        <translation>  PTG</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Alamat e-mel tidak sah.</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Penjadual gagal mewujudkan sambungan.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Nama Pengguna atau Kata Laluan tidak betul.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Penjadual</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Menyambung...</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Email Invitation</source>
        <translation>E-mel Jemputan</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Salin Jemputan</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Tambah ke Kalendar</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Anda telah dijemput ke sesi [app_name]</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID Sesi</translation>
    </message>
    <message>
        <source>The calendar entry could not be written.</source>
        <translation>Entri kalendar tidak dapat ditulis.</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Penjadual membolehkan anda mengatur sesi akan datang atau berulang dan menghantar butirannya kepada peserta lebih awal.[newline][newline]Untuk menjadualkan sesi, klik [icon1], isikan maklumat yang diperlukan dan klik Simpan. Untuk menjemput peserta, klik [icon2].[newline][newline]Untuk memulakan sesi berjadual, dwiklik sesi berkenaan.</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Penjadual</translation>
    </message>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>Isnin Selasa Rabu Khamis Jumaat Sabtu Ahad</translation>
    </message>
    <message>
        <source>min</source>
        <translation>minit</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>jam</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>jam</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>sekali</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>harian</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>mingguan</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Tidak dapat menjadualkan sesi. Ralat pelayan.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Anda telah mencapai had sesi berjadual.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Kemas kini gagal kerana sesi telah dipadamkan.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Tidak dapat menjadualkan sesi. Sesi ini telah pun dijadualkan.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Kemas kini gagal kerana sesi sedang berjalan.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Pemadaman gagal kerana sesi sedang berjalan.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Adakah anda pasti mahu memadamkan sesi berjadual ini?</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Untuk mendayakan ciri ini, sila &lt;a href=&quot;[url_pricing]&quot;&gt;klik di sini&lt;/a&gt; untuk memilih pelan perniagaan.</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsListClass</name>
    <message>
        <source>Date</source>
        <translation>Tarikh</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Baharu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sunting</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>E-mel/Salin Jemputan</translation>
    </message>
</context>
<context>
    <name>SessionIdLineEdit</name>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Sila masukkan ID sesi.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Sila masukkan ID sesi 9 digit.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Tampal</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Email Session Information</source>
        <translation>E-mel Maklumat Sesi</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Salin/Tampal Maklumat Sesi</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Salin/Tampal ID Sesi</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Sertai sesi &lt;app_name&gt; saya</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Nyahredam</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Redam</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Paksa redam </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Redam semua kecuali saya</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Tiada emotikon</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Saya setuju</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Saya tidak setuju</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Lebih cepat, sila</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Lebih perlahan, sila</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Saya berpuas hati</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Saya tidak berpuas hati</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Saya ada soalan</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Saya ingin mengatakan sesuatu</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Tiada di tempat</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Namakan semula</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Putuskan sambungan</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Hantar URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Tukar warna</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Masukkan nama baharu</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Adakah anda pasti mahu memutuskan sambungan 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Minta tetamu anda pergi ke URL log masuk dan memasukkan ID sesi 9 digit, atau klik ikon berikut untuk menjemput peserta:[newline][icon1].[newline][newline]Untuk menukar pembentang, klik menu lungsur dan pilih pembentang baharu. Untuk membenarkan kawalan jauh, klik menu lungsur dan pilih peserta yang akan dapat mengawal papan kekunci dan tetikus anda.[newline][newline]Bar kawalan sesi membolehkan anda menjeda, merakam dan mengunci sesi.[newline][newline]Bar menu utama membolehkan anda menggunakan ciri tambahan seperti papan putih, sembang dan pemindahan fail.[newline]</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Tidak diredam</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Diredam</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Sedang bercakap</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Diredam paksa</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Pembentang</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kawalan</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata laluan</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Log masuk</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Sesi ini dilindungi kata laluan.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Sila masukkan kata laluan sesi.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID Sesi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata laluan</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sertai Sesi</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Keutamaan</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurasi</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Sentiasa tunjukkan panel di atas</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Tunjukkan petua bantuan belon</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Cipta log sambungan</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versi [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Pemindahan Fail</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Papan Putih</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Rakaman</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Pemberitahuan</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sembang</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Senarai Peserta</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Penuding</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Ciri</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Kualiti Gambar</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Kelajuan terbaik</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Kualiti terbaik</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Nyahdayakan Kesan Windows Aero</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Pembinaan skrin serta-merta</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Skala Pembentang</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Tetapkan</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Dayakan Perkhidmatan</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Pembentang</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Penonton</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Keutamaan</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurasi</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Sentiasa tunjukkan panel di atas</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Tunjukkan petua bantuan belon</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Cipta log sambungan</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versi [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Jeda Perkongsian Skrin</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Sambung Semula Perkongsian Skrin</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Mulakan Rakaman</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Hentikan Rakaman</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Kunci Sesi</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Buka Kunci Sesi</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Zum Hidup</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Zum Mati</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Tamatkan Sesi</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Keluar dari Sesi</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Adakah anda pasti mahu menamatkan sesi?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Adakah anda pasti mahu keluar dari sesi?</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Anda tidak mempunyai kebenaran untuk mencipta sesi.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Tidak dapat menyambung ke pelayan &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Sesi sebelumnya masih bersambung.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Memulakan sesi...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Menyertai sesi...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Semak kemas kini</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Tiada Proksi</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>SOCKS4</source>
        <translation>SOCKS4</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Keutamaan</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurasi</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Nyahdayakan Kesan Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Sentiasa tunjukkan panel di atas</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Mulakan program semasa komputer dihidupkan</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Tunjukkan petua bantuan belon</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Cipta log sambungan</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Skala Pembentang</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Teks Jeda</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Lokasi Simpanan Rakaman</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Maklumat Proksi</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Alamat</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Alamat Proksi</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port Proksi</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Jenis Proksi</translation>
    </message>
    <message>
        <source>No WPAD/PAC file found at this address</source>
        <translation>Tiada fail WPAD/PAC ditemui di alamat ini</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Tiada pelayan proksi ditemui di alamat ini</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versi [version]</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Kesan tetapan secara automatik</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Gunakan pelayan proksi</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Pilih tempat untuk menyimpan sesi yang dirakam</translation>
    </message>
</context>
<context>
    <name>StartFreeAccountSessionDialog</name>
    <message>
        <source>&lt;app_name&gt;</source>
        <translation>&lt;app_name&gt;</translation>
    </message>
    <message>
        <source>The username and/or password that you entered is incorrect. Please verify the information you entered under Account Information. Alternatively, would you like to start a session now with basic features using the built-in free account?</source>
        <translation>Nama pengguna dan/atau kata laluan yang anda masukkan tidak betul. Sila semak maklumat yang anda masukkan di bawah Maklumat Akaun. Sebagai alternatif, adakah anda ingin memulakan sesi sekarang dengan ciri asas menggunakan akaun percuma terbina dalam?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Gunakan profil standard</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Kata laluan ini tidak betul.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Sila semak kata laluan anda.</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Klik di sini jika anda terlupa kata laluan.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata laluan</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Nama Anda</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Terlupa kata laluan?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Tiada akaun?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Mulakan Sesi</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Sesi tidak dapat dimulakan.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Nama pengguna ini tidak betul.</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>Untuk memulakan sesi, pilih jenis sesi pilihan anda daripada menu lungsur, kemudian klik butang &quot;Mulakan Sesi&quot;.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Mulakan Sesi</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Set Session Password</source>
        <translation>Tetapkan Kata Laluan Sesi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Mulakan Sesi</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Starting session...</source>
        <translation>Memulakan sesi...</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Mulakan Sesi</translation>
    </message>
</context>
<context>
    <name>StartSessionViewingDirectionWidget</name>
    <message>
        <source>border: none;</source>
        <translation>border: none;</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tunjuk</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Tonton</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Tonton &amp;&amp; Kawal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Mulakan Sesi</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Arah Tontonan</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>Dial-in Number</source>
        <translation>Nombor Dail Masuk</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Kod Akses</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Kekunci Fungsi</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Redam/Nyahredam Semua Peserta</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Redam/Nyahredam Diri Saya</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Kunci/Buka Kunci Persidangan Suara</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Tamatkan Persidangan Suara</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>Untuk menyertai panggilan persidangan, dail nombor negara tempat anda berada dan masukkan kod akses diikuti kekunci *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Untuk menyertai panggilan persidangan, dail nombor negara tempat anda berada dan masukkan kod akses diikuti kekunci #.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Persidangan Suara</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Klik di sini untuk arahan persidangan</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Fon</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Tebal</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Condong</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Garis Bawah</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Sesi akan tamat tempoh dalam
10 minit.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Sesi akan tamat tempoh dalam
5 minit.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Sesi akan tamat tempoh dalam
satu minit.</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Tukar Pembentang</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Berikan Kawalan</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Session ID: %1</source>
        <translation>ID Sesi: %1</translation>
    </message>
    <message>
        <source>Switching the presenter to %1</source>
        <translation>Menukar pembentang kepada %1</translation>
    </message>
    <message>
        <source>Leave Session</source>
        <translation>Tinggalkan Sesi</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sertai Sesi</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Mulakan Sesi</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Maklumat Akaun</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Pengurus Profil</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Hentikan Kawalan Jauh</translation>
    </message>
    <message>
        <source>Show Viewer Window</source>
        <translation>Tunjukkan Tetingkap Penonton</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Rakaman</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Kunci Sesi</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Jeda Sesi</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Tamatkan Sesi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Cancel Presenter Switch</source>
        <translation>Batalkan Pertukaran Pembentang</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«tiada penonton»</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Nyahdayakan (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Connection to the session was lost. Reconnecting...</source>
        <translation>Sambungan ke sesi terputus. Menyambung semula...</translation>
    </message>
    <message>
        <source>Request Remote Control</source>
        <translation>Minta Kawalan Jauh</translation>
    </message>
    <message>
        <source>Become Presenter</source>
        <translation>Jadi Pembentang</translation>
    </message>
    <message>
        <source>Floating Back Monitor</source>
        <translation>Monitor Balik Terapung</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The link could not be opened: no web browser answered.</source>
        <translation>Pautan tidak dapat dibuka: tiada pelayar web yang menjawab.</translation>
    </message>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Penyampai telah menghantar pautan berikut kepada anda.
Adakah anda mahu membuka pautan ini dalam pelayar anda?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
</context>
<context>
    <name>VESKInfoDialog</name>
    <message>
        <source>[app_name] is offered to you by</source>
        <translation>[app_name] ditawarkan kepada anda oleh</translation>
    </message>
</context>
<context>
    <name>Vesk</name>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Semak imbas folder</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Pengesahan gagal (nama pengguna atau kata laluan tidak betul).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Akaun dinyahdayakan.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Bilangan maksimum sesi serentak telah dicapai.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>ID sesi tidak tersedia.</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Mengesan sambungan...</translation>
    </message>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Pengesahan proksi gagal: Nama pengguna atau kata laluan tidak betul.</translation>
    </message>
    <message>
        <source>The session address could not be read: it names no valid session id.</source>
        <translation>Alamat sesi tidak dapat dibaca: alamat itu tidak mengandungi ID sesi yang sah.</translation>
    </message>
    <message>
        <source>An address asks to start the session %1. Starting it shares your screen with the participants who join. Do you want to start the session?</source>
        <translation>Satu alamat meminta untuk memulakan sesi %1. Memulakannya akan berkongsi skrin anda dengan peserta yang menyertai. Adakah anda ingin memulakan sesi?</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt;
 cannot become the presenter. This participant can only view the presenter&apos;s screen.</source>
        <translation>&lt;screen_name&gt;
 tidak boleh menjadi pembentang. Peserta ini hanya boleh menonton skrin pembentang.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Sesi tidak dapat dimulakan.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Memulakan sesi...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Menyertai sesi...</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Sila tunggu...
Anda tidak dapat melihat skrin komputer jauh.
Komputer jauh mungkin memerlukan input setempat untuk meneruskan.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Hantar fail</translation>
    </message>
    <message>
        <source>&lt;participant name&gt; is recording the session</source>
        <translation>&lt;participant name&gt; sedang merakam sesi</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Sesi ini sedang dirakam</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Kawalan papan kekunci dan tetikus jauh dinyahdayakan.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Tidak dapat menyambung ke Pelayan Audio.</translation>
    </message>
    <message>
        <source>Unable to connect to the serverl</source>
        <translation>Tidak dapat menyambung ke pelayan.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server. Channel has been terminated.</source>
        <translation>Tidak dapat berkomunikasi dengan pelayan. Saluran telah ditamatkan.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Sesi telah tamat.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Gagal menyertai sesi.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Menyambung ke Pelayan Audio ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Pelayan Audio telah dimatikan!</translation>
    </message>
</context>
<context>
    <name>ViewerDlg</name>
    <message>
        <source>Windows UAC is active.
Please wait...</source>
        <translation>UAC Windows aktif.
Sila tunggu...</translation>
    </message>
</context>
<context>
    <name>ViewerTextEditClass</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>VoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Persidangan Suara Trelio</translation>
    </message>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Anda diminta menyertai persidangan suara. Sila sediakan mikrofon dan pembesar suara anda sebelum menyertai dengan membuka menu lungsur di bawah. </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Sertai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Kelantangan Mikrofon</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Kelantangan Pembesar Suara</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Topik:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Penganjur:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Peserta:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Mula:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zon Waktu:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Tempoh:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID Sesi:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Sila tunggu.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Sesi belum bermula.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Anda akan disambungkan secara automatik
apabila penganjur memulakan sesi.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Maklumat Panggilan Persidangan</translation>
    </message>
    <message>
        <source>min</source>
        <translation>minit</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>jam</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>jam</translation>
    </message>
</context>
</TS>
