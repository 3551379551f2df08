<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>If you want to schedule sessions in advance or use advanced features, you need to register for a free account on our website.[newline][newline][urltag1][url][urltag2]Why should I register?[closeurltag][newline][newline]</source>
        <translation>Jika Anda ingin menjadwalkan sesi terlebih dahulu atau menggunakan fitur lanjutan, Anda perlu mendaftar akun gratis di situs web kami.[newline][newline][urltag1][url][urltag2]Mengapa saya harus mendaftar?[closeurltag][newline][newline]</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account yet?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Belum punya akun?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Lupa kata sandi?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Simpan nama pengguna dan kata sandi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nama pengguna atau kata sandi salah.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata sandi</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Nama Anda</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informasi Akun</translation>
    </message>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Bidang &quot;[lbl_title]&quot; kosong.[n][app_name] akan menggunakan nama login sistem operasi Anda.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialog</name>
    <message>
        <source>Please enter your first name.</source>
        <translation>Masukkan nama depan Anda.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Masukkan nama belakang Anda.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Masukkan alamat email Anda.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Berikan alamat email yang valid.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Masukkan kata sandi.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Alamat email yang ditentukan sudah digunakan.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Kami telah membuat akun [appname] untuk Anda.
Silakan periksa email Anda.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Gagal membuat akun baru.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialogClass</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Apakah Anda ingin memiliki akun sendiri?</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Cukup masukkan nama dan alamat email Anda, lalu tekan tombol OK, dan kami akan segera membuatkan akun gratis untuk Anda. Kami akan mengirimkan email berisi detail akun Anda.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nama Depan</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nama Belakang</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Alamat Email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata sandi</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Pesan kesalahan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Gratis!</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Menutup...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <translation>Dengan fitur pemilihan aplikasi, Anda dapat memilih jendela aplikasi mana yang ingin ditampilkan atau disembunyikan.[newline][newline]Cukup hapus centang jendela aplikasi yang ingin Anda sembunyikan.[newline][newline]Jendela pratinjau akan menampilkan layar Anda persis seperti yang dilihat peserta.[newline][newline]</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Sembunyikan Semua</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tampilkan Semua</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Klik untuk memilih warna lain bagi area yang disembunyikan</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor Balik</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Untuk mengaktifkan fitur ini, silakan &lt;a href=&quot;[url_pricing]&quot;&gt;klik di sini&lt;/a&gt; untuk memilih paket bisnis.</translation>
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
        <translation>Konferensi Suara Trelio</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Coba lagi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Unable to connect to the Trelio Audio Server.</source>
        <translation>Tidak dapat terhubung ke Server Audio Trelio.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Silakan coba bergabung kembali ke Konferensi Suara dengan mengklik &quot;Coba lagi&quot;.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Jika masalah ini berlanjut, silakan kunjungi </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>halaman FAQ</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> kami untuk informasi lebih lanjut tentang penggunaan fitur Konferensi Suara, atau hubungi Tim Dukungan kami.</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice conference</source>
        <translation>Konferensi suara</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Volume Mikrofon</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Tidak ada mikrofon yang diaktifkan</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Volume Speaker</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Tidak ada speaker yang diaktifkan</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Kontrol Kualitas Audio</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Akhiri Konferensi Suara</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Konferensi Suara</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>Select conference mode:</source>
        <translation>Pilih mode konferensi:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telepon</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Mikrofon dan Speaker</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Bergabung ke Konferensi Suara</translation>
    </message>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Untuk bergabung ke konferensi suara, pastikan komputer Anda memiliki speaker yang tersedia.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Untuk memulai konferensi suara, pastikan komputer Anda memiliki speaker dan mikrofon yang tersedia.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Konferensi Suara</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Mulai Konferensi Suara</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Masalah audio:
 Tidak ada mikrofon atau speaker yang terdeteksi.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Masalah audio:
 Tidak ada speaker yang terdeteksi.</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Perangkat audio yang dipilih
 saat ini tidak tersedia.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Pengaturan Audio Lanjutan</translation>
    </message>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Sensitivitas Mikrofon</translation>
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
        <translation>Nilai sensitivitas positif memungkinkan Anda berbicara lebih pelan ke mikrofon, tetapi kebisingan latar lebih mungkin terdengar.
  
  Nilai sensitivitas negatif akan menyaring kebisingan latar, tetapi Anda mungkin perlu berbicara lebih keras.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Pengurangan Derau</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Peredam Gema</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Simpan sebagai default</translation>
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
        <translation>Tidak ada versi baru yang tersedia!</translation>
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
        <translation>Tampilkan bantuan ini</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Permintaan Ganti Penyaji</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter and allow remote control. Do you accept?</source>
        <translation>Anda diminta menjadi penyaji dan mengizinkan kendali jarak jauh. Apakah Anda menerima?</translation>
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
        <translation>Sebelum menerima dengan mengklik &quot;Ya&quot;, tutup semua jendela yang bersifat rahasia.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Pemilihan Aplikasi</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Anda diminta menjadi penyaji 
dan mengizinkan kendali jarak jauh. Apakah Anda menerima?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Anda diminta menjadi penyaji.
Apakah Anda menerima?</translation>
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
        <translation>Obrolan Grup</translation>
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
        <translation>Obrolan</translation>
    </message>
</context>
<context>
    <name>ChatWndClass</name>
    <message>
        <source>Send</source>
        <translation>Kirim</translation>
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
        <translation>Menguji koneksi...</translation>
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
        <translation>Profil berhasil disimpan.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Profil tidak dapat dihapus dari server.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profil berhasil dihapus.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: the folder %1 cannot be written, so changes to them are lost.</source>
        <translation>Pengaturan Anda tidak dapat disimpan: folder %1 tidak dapat ditulisi, sehingga perubahan pengaturan akan hilang.</translation>
    </message>
    <message>
        <source>Your settings file %1 cannot be read. The program uses its default settings and cannot keep changes to them.</source>
        <translation>File pengaturan Anda %1 tidak dapat dibaca. Program menggunakan pengaturan default dan tidak dapat menyimpan perubahan pengaturan.</translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read whole, and no copy of it could be made. It is left as it is; changes to the settings are not kept.</source>
        <translation>File pengaturan Anda %1 tidak dapat dibaca seluruhnya, dan salinannya tidak dapat dibuat. File dibiarkan apa adanya; perubahan pengaturan tidak disimpan.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. An unchanged copy of it is kept as %1; the settings that could still be read are used.</source>
        <translation>File pengaturan Anda tidak dapat dibaca seluruhnya. Salinannya yang tidak diubah disimpan sebagai %1; pengaturan yang masih dapat dibaca akan digunakan.</translation>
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
        <translation>[app_name] tidak dapat terhubung. Pastikan Anda terhubung ke Internet.
&lt;br&gt;&lt;br&gt;
Jika Anda menggunakan perangkat lunak firewall pribadi di komputer, pastikan [app_name] diaktifkan dan diizinkan terhubung ke Internet.
&lt;br&gt;&lt;br&gt;
Jika Anda memerlukan petunjuk cara mengaktifkan [app_name] di firewall pribadi Anda, kunjungi situs web berikut:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Jika Anda tidak memiliki firewall pribadi, kemungkinan Anda bekerja di jaringan perusahaan dan [app_name] tidak dapat mendeteksi konfigurasi proksi secara otomatis. Dalam hal ini, masukkan informasi proksi secara manual.</translation>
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
        <translation>Jika Anda tidak mengetahui informasi proksi untuk jaringan perusahaan Anda, hubungi administrator sistem atau layanan bantuan TI Anda.
&lt;br/&gt;&lt;br/&gt;
Jika Anda masih tidak dapat terhubung, cari solusinya di bagian Dukungan di situs web kami atau hubungi Tim Dukungan [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Jenis Proksi</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Gunakan skrip konfigurasi otomatis</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Alamat</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Gunakan server proksi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Deteksi pengaturan secara otomatis</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Opsi ini gagal. Silakan coba opsi lain.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Tanpa Proksi</translation>
    </message>
</context>
<context>
    <name>CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Aplikasi Baru</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Taskbar &amp; Jendela Sistem</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Taskbar dan jendela sistem</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Wallpaper</translation>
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
        <translation>Masukkan nama Anda.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Konferensi Suara Trelio</translation>
    </message>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Ini akan menutup informasi konferensi suara untuk Anda dan semua peserta. Anda dapat membuka kembali informasi ini kapan saja nanti. Yakin ingin melanjutkan?</translation>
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
        <translation>Konferensi Suara Trelio</translation>
    </message>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Yakin ingin mengakhiri konferensi suara untuk semua peserta?</translation>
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
        <translation>Transfer File</translation>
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
        <translation>Selalu terapkan untuk file yang ditransfer oleh pengguna ini</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 ingin mentransfer %2 file ke komputer Anda.
Ukuran total semua file adalah %3</translation>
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
        <translation>Folder tidak dapat dibuat.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> File dengan nama yang sama sudah ada di lokasi ini. Apakah Anda ingin menggantinya?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Untuk mentransfer file ke peserta, klik tombol &quot;Tambah&quot;, pilih file yang ingin ditransfer, pilih penerima, lalu klik &quot;Kirim&quot;.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Penerima</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Kirim</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfer File</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Pilih file</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Semua File (*)</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Penerimaan file selesai.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Penerimaan file dibatalkan.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Pengiriman file selesai.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Pengiriman file dibatalkan.</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 menolak file.</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Mengirim file: %1  %2%
Kemajuan total: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Menerima file: %1 %2%
Kemajuan total: %3%</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Papan tulis memungkinkan Anda menggambar di layar.[newline][newline]Klik kanan di mana saja pada layar untuk kembali ke kursor mouse biasa.[newline][newline]Anda juga dapat mengizinkan peserta lain menggunakan papan tulis.[newline][newline]</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Tangan Bebas</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Garis</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Persegi panjang</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Persegi panjang terisi</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elips</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Elips terisi</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Panah kanan</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Panah kiri</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Panah kanan terisi</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Panah kiri terisi</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Penunjuk laser</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Hapus semua</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Penghapus</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Semua pengguna</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Simpan File</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Gambar tidak dapat disimpan.</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Untuk mengaktifkan fitur ini, silakan &lt;a href=&quot;[url_pricing]&quot;&gt;klik di sini&lt;/a&gt; untuk memilih paket bisnis.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Alat</translation>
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
        <translation>Papan Tulis</translation>
    </message>
</context>
<context>
    <name>HighlightWndClass</name>
    <message>
        <source>Tools</source>
        <translation>Alat</translation>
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
        <translation>Penghapus</translation>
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
        <translation>Untuk mengaktifkan fitur ini, silakan &lt;a href=&quot;[url_pricing]&quot;&gt;klik di sini&lt;/a&gt; untuk memilih paket bisnis.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Untuk bergabung ke sesi Anda, peserta membuka URL login di browser mereka, memasukkan ID sesi, kata sandi sesi (hanya jika Anda mengaktifkannya), dan nama mereka, lalu mengklik tombol &quot;Bergabung ke Sesi&quot;. Beberapa detik kemudian, peserta akan melihat layar Anda.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Menunggu penyaji...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Menghubungkan ke sesi...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Bergabung ke Sesi</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Untuk bergabung ke sesi, minta ID sesi 9 digit kepada penyelenggara dan masukkan di sini.</translation>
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
        <translation>Bergabung ke Sesi</translation>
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
        <translation>Papan Tulis</translation>
    </message>
    <message>
        <source>Drawing on the screen needs a compositing window manager.</source>
        <translation>Menggambar di layar memerlukan pengelola jendela yang mendukung compositing.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Penyelenggara keluar dari sesi</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Anda adalah penyelenggara sesi. Saat keluar dari sesi, Anda dapat mengakhiri sesi untuk semua peserta atau mengalihkan peran penyelenggara kepada orang lain.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Apa yang ingin Anda lakukan?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Kembali ke sesi.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Akhiri sesi untuk semua.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Alihkan peran penyelenggara kepada</translation>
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
        <translation>&lt;presenter_name&gt; (Penyaji)</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Mengganti Penyaji...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] dapat digunakan untuk berbagai keperluan. Pengelola profil memungkinkan Anda menyesuaikan [app_name] dan menentukan profil sebelumnya sesuai setiap keperluan Anda.[newline][newline]Untuk setiap profil, Anda dapat menentukan fitur yang tersedia selama sesi dan mengonfigurasi preferensi seperti kualitas layar dan pengaturan pemilihan aplikasi.[newline][newline]Untuk membuat profil, klik [icon1], pilih preferensi dan fitur sesi, lalu klik Simpan.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Baru</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Jadikan Default</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Untuk mengaktifkan fitur ini, silakan &lt;a href=&quot;[url_pricing]&quot;&gt;klik di sini&lt;/a&gt; untuk memilih paket bisnis.</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nama Profil</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferensi</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Fitur</translation>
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
        <translation>Kualitas Gambar</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Kecepatan terbaik</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Kualitas terbaik</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Pemilihan Aplikasi</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Aplikasi Baru</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Taskbar &amp;&amp; Sistem</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Wallpaper</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurasi</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Pembentukan layar instan</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Atur kata sandi sesi</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Mulai merekam secara otomatis</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Pengelola Profil</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Yakin ingin menghapus profil: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Penyaji</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfer File</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Papan Tulis</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Perekaman</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifikasi</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Obrolan</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Penonton</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Daftar Peserta</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Penunjuk</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Arah Tampilan Awal</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tampilkan</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Lihat</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Lihat &amp;&amp; Kendalikan</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Atur saat Sesi Dimulai</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Proksi ini memerlukan autentikasi</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Proksi atau akses Internet Anda dilindungi kata sandi.

Masukkan nama dan kata sandi yang Anda gunakan untuk terhubung ke Internet atau masuk ke Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Nama Pengguna Proksi</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Kata Sandi Proksi</translation>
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
        <translation>Nama pengguna atau kata sandi salah.</translation>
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
        <translation>Kirim</translation>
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
        <translation>Tempel</translation>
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
        <translation>Tempel</translation>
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
        <translation>Lihat di:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Maju</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Direktori Induk</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Buat Folder Baru</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Tampilan Daftar</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Tampilan Rinci</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Direktori:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nama file:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>File jenis:</translation>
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
        <translation>Ukuran</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Tanggal Diubah</translation>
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
        <translation>Profil Standar</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorra</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Uni Emirat Arab</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afganistan</translation>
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
        <translation>Antarktika</translation>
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
        <translation>Belgia</translation>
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
        <translation>Brasil</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahama</translation>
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
        <translation>Kongo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Swiss</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Pantai Gading</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Kepulauan Cook</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chili</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Kamerun</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Tiongkok</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Kolombia</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Kosta Rika</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Kuba</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Tanjung Verde</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Pulau Natal</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Siprus</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Republik Ceko</translation>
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
        <translation>Dominika</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Republik Dominika</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Aljazair</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ekuador</translation>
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
        <translation>Spanyol</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etiopia</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlandia</translation>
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
        <translation>Mikronesia</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Kepulauan Faroe</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Prancis</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Britania Raya</translation>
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
        <translation>Guyana Prancis</translation>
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
        <translation>Yunani</translation>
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
        <translation>Kroasia</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hongaria</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irlandia</translation>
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
        <translation>Wilayah Samudra Hindia Britania</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Irak</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Iran</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Islandia</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaika</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Yordania</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Jepang</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenya</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirgizstan</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Kamboja</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Komoro</translation>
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
        <translation>Lebanon</translation>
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
        <translation>Lituania</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luksemburg</translation>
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
        <translation>Maroko</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monako</translation>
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
        <translation>Makedonia</translation>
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
        <translation>Makau</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Kepulauan Mariana Utara</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinik</translation>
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
        <translation>Maladewa</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Meksiko</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malaysia</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambik</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibia</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Kaledonia Baru</translation>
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
        <translation>Nikaragua</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Belanda</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norwegia</translation>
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
        <translation>Selandia Baru</translation>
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
        <translation>Polinesia Prancis</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua Nugini</translation>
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
        <translation>Polandia</translation>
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
        <translation>Puerto Riko</translation>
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
        <translation>Rumania</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Federasi Rusia</translation>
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
        <translation>Swedia</translation>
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
        <translation>Slowakia</translation>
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
        <translation>Republik Arab Suriah</translation>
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
        <translation>Wilayah Selatan Prancis</translation>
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
        <translation>Timor Leste</translation>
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
        <translation>Ukraina</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Uganda</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Amerika Serikat</translation>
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
        <translation>Vatikan</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Saint Vincent dan Grenadine</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Kepulauan Virgin Britania</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Kepulauan Virgin Amerika Serikat</translation>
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
        <translation>Informasi Akun</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Bergabung ke Sesi</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Anda memegang kendali keyboard dan mouse jarak jauh.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Kendali keyboard dan mouse jarak jauh telah dinonaktifkan.</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Untuk bergabung ke panggilan konferensi, hubungi salah satu nomor telepon di bawah ini dan masukkan kode akses berikut saat diminta:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Nomor panggilan masuk tambahan dan informasi lebih lanjut tentang layanan konferensi audio tersedia di </translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Silakan klik tautan di bawah ini untuk bergabung ke sesi &lt;app_name&gt; saya</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Jika tautan di atas tidak berfungsi, Anda dapat mengikuti langkah-langkah berikut untuk bergabung ke sesi:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Buka &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Masukkan ID Sesi: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Masukkan nama Anda</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Klik &quot;Bergabung ke Sesi&quot;</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Masukkan Kata Sandi Sesi: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Klik &quot;Bergabung ke Sesi&quot;&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Anda telah diundang ke sesi &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Topik: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Tanggal &amp; Waktu: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; pukul &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Durasi: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Klik tautan berikut untuk mengunduh panduan referensi singkat bagi peserta:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Pelajari lebih lanjut tentang &lt;app_name&gt; di &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>Halo,</translation>
    </message>
    <message>
        <source>Please join my &lt;app_name&gt; session by following the link below.</source>
        <translation>Silakan bergabung ke sesi &lt;app_name&gt; saya melalui tautan di bawah ini.</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor Balik</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Obrolan</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Klik di sini untuk mengobrol</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Keyboard Jarak Jauh</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Daftar Peserta</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Pemegang Akun:</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Bilah Alat Sesi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Pengelola Profil</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Mulai Sesi</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Pilih negara Anda</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Papan Tulis</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfer File</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Penjadwal</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Tidak dapat berkomunikasi dengan server.</translation>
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
        <translation>Coba Lagi</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Permintaan Kendali Jarak Jauh</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Ya, berikan kendali jarak jauh</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Untuk mendapatkan kembali kendali keyboard dan mouse, tekan Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Apakah Anda ingin memberikan kendali keyboard dan mouse kepada</translation>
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
        <translation>Anda sedang mengendalikan komputer Linux dari jarak jauh. Kombinasi tombol jarak jauh belum didukung untuk Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Kombinasi Tombol Jarak Jauh</translation>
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
        <translation>t/a</translation>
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
        <translation>Mulai Sesi</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Mulai Sesi</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Pemegang Akun:</translation>
    </message>
</context>
<context>
    <name>SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Sesi Terjadwal Hari Ini</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Penjadwal</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Topik</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zona Waktu</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durasi</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Pengulangan</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Nama Anda</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Kata Sandi Sesi</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Sertakan Informasi Panggilan Konferensi</translation>
    </message>
    <message>
        <source>Use default Conference Call Service</source>
        <translation>Gunakan Layanan Panggilan Konferensi default</translation>
    </message>
    <message>
        <source>Use custom Conference Call Service</source>
        <translation>Gunakan Layanan Panggilan Konferensi khusus</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Jadikan default</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>Muat default</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atur ulang</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Ingatkan Saya</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Alamat Email</translation>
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
        <translation>menit</translation>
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
        <translation>  AM</translation>
    </message>
    <message>
        <source>  PM</source>
        <translation>  PM</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Alamat email tidak valid.</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Penjadwal gagal membuat koneksi.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Nama Pengguna atau Kata Sandi salah.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Penjadwal</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Menghubungkan...</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Email Invitation</source>
        <translation>Kirim Undangan lewat Email</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Salin Undangan</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Tambahkan ke Kalender</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Anda telah diundang ke sesi [app_name]</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID Sesi</translation>
    </message>
    <message>
        <source>The calendar entry could not be written.</source>
        <translation>Entri kalender tidak dapat ditulis.</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Penjadwal memungkinkan Anda mengatur sesi yang akan datang atau berulang dan mengirimkan detailnya kepada peserta terlebih dahulu.[newline][newline]Untuk menjadwalkan sesi, klik [icon1], isi informasi yang diperlukan, lalu klik Simpan. Untuk mengundang peserta, klik [icon2].[newline][newline]Untuk memulai sesi terjadwal, klik dua kali sesi yang bersangkutan.</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Penjadwal</translation>
    </message>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>Senin Selasa Rabu Kamis Jumat Sabtu Minggu</translation>
    </message>
    <message>
        <source>min</source>
        <translation>menit</translation>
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
        <translation>Tidak dapat menjadwalkan sesi. Kesalahan server.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Anda telah mencapai batas sesi terjadwal.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Pembaruan gagal karena sesi telah dihapus.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Tidak dapat menjadwalkan sesi. Sesi ini sudah dijadwalkan.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Pembaruan gagal karena sesi sedang berlangsung.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Penghapusan gagal karena sesi sedang berlangsung.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Yakin ingin menghapus sesi terjadwal ini?</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Untuk mengaktifkan fitur ini, silakan &lt;a href=&quot;[url_pricing]&quot;&gt;klik di sini&lt;/a&gt; untuk memilih paket bisnis.</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsListClass</name>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Baru</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Kirim/Salin Undangan</translation>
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
        <translation>Masukkan ID sesi.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Masukkan ID sesi 9 digit.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Tempel</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Email Session Information</source>
        <translation>Kirim Informasi Sesi lewat Email</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Salin/Tempel Informasi Sesi</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Salin/Tempel ID Sesi</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Bergabunglah ke sesi &lt;app_name&gt; saya</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Bunyikan</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Bisukan</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Paksa bisu </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Bisukan semua kecuali saya</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Tanpa emotikon</translation>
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
        <translation>Lebih cepat, tolong</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Lebih lambat, tolong</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Saya puas</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Saya tidak puas</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Saya punya pertanyaan</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Saya ingin menyampaikan sesuatu</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Tidak di tempat</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Ganti nama</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Putuskan</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Kirim URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Ubah warna</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Masukkan nama baru</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Yakin ingin memutuskan 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Minta tamu Anda membuka URL login dan memasukkan ID sesi 9 digit, atau klik ikon berikut untuk mengundang peserta:[newline][icon1].[newline][newline]Untuk mengganti penyaji, klik menu tarik-turun dan pilih penyaji baru. Untuk mengizinkan kendali jarak jauh, klik menu tarik-turun dan pilih peserta yang akan dapat mengendalikan keyboard dan mouse Anda.[newline][newline]Bilah kontrol sesi memungkinkan Anda menjeda, merekam, dan mengunci sesi.[newline][newline]Bilah menu utama memungkinkan Anda menggunakan fitur tambahan seperti papan tulis, obrolan, dan transfer file.[newline]</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Suara aktif</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Dibisukan</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Berbicara</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Dibisukan paksa</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Penyaji</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kendali</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata sandi</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Masuk</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Sesi ini dilindungi kata sandi.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Masukkan kata sandi sesi.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID Sesi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata sandi</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Bergabung ke Sesi</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Preferensi</translation>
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
        <translation>Selalu tampilkan panel di atas</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Tampilkan tips bantuan balon</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Buat log koneksi</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versi [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Transfer File</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Papan Tulis</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Perekaman</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifikasi</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Obrolan</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Daftar Peserta</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Penunjuk</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Fitur</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Kualitas Gambar</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Kecepatan terbaik</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Kualitas terbaik</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Nonaktifkan Efek Windows Aero</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Pembentukan layar instan</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Skala Penyaji</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Atur</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Aktifkan Layanan</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Penyaji</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Penonton</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferensi</translation>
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
        <translation>Selalu tampilkan panel di atas</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Tampilkan tips bantuan balon</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Buat log koneksi</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versi [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Jeda Berbagi Layar</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Lanjutkan Berbagi Layar</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Mulai Merekam</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Hentikan Perekaman</translation>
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
        <translation>Zoom Aktif</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Zoom Nonaktif</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Akhiri Sesi</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Keluar dari Sesi</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Yakin ingin mengakhiri sesi?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Yakin ingin keluar dari sesi?</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Anda tidak memiliki izin untuk membuat sesi.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Tidak dapat terhubung ke server &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Sesi sebelumnya masih terhubung.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Memulai sesi...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Bergabung ke sesi...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Periksa pembaruan</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Tanpa Proksi</translation>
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
        <translation>Preferensi</translation>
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
        <translation>Nonaktifkan Efek Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Selalu tampilkan panel di atas</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Jalankan program saat komputer dinyalakan</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Tampilkan tips bantuan balon</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Buat log koneksi</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Skala Penyaji</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Teks Jeda</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Lokasi Penyimpanan Rekaman</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Informasi Proksi</translation>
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
        <translation>Tidak ada file WPAD/PAC di alamat ini</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Tidak ada server proksi di alamat ini</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versi [version]</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Deteksi pengaturan secara otomatis</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Gunakan server proksi</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Pilih lokasi penyimpanan sesi yang direkam</translation>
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
        <translation>Nama pengguna dan/atau kata sandi yang Anda masukkan salah. Periksa informasi yang Anda masukkan di Informasi Akun. Atau, apakah Anda ingin memulai sesi sekarang dengan fitur dasar menggunakan akun gratis bawaan?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Gunakan profil standar</translation>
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
        <translation>Kata sandi ini salah.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Periksa kata sandi Anda.</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Klik di sini jika Anda lupa kata sandi.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata sandi</translation>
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
        <translation>&lt;a href=&quot;[url]&quot;&gt;Lupa kata sandi?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Tidak punya akun?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Mulai Sesi</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Sesi tidak dapat dimulai.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Nama pengguna ini salah.</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>Untuk memulai sesi, pilih jenis sesi yang Anda inginkan dari menu tarik-turun, lalu klik tombol &quot;Mulai Sesi&quot;.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Mulai Sesi</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Set Session Password</source>
        <translation>Atur Kata Sandi Sesi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Mulai Sesi</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Starting session...</source>
        <translation>Memulai sesi...</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Mulai Sesi</translation>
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
        <translation>Tampilkan</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Lihat</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Lihat &amp;&amp; Kendalikan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Mulai Sesi</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Arah Tampilan</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>Dial-in Number</source>
        <translation>Nomor Panggilan Masuk</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Kode Akses</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Tombol Fungsi</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Bisukan/Bunyikan Semua Peserta</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Bisukan/Bunyikan Diri Sendiri</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Kunci/Buka Kunci Konferensi Suara</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Akhiri Konferensi Suara</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>Untuk bergabung ke panggilan konferensi, hubungi nomor negara tempat Anda berada dan masukkan kode akses diikuti tombol *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Untuk bergabung ke panggilan konferensi, hubungi nomor negara tempat Anda berada dan masukkan kode akses diikuti tombol #.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Konferensi Suara</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Klik di sini untuk petunjuk konferensi</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Tebal</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Miring</translation>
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
        <translation>Sesi akan berakhir dalam
10 menit.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Sesi akan berakhir dalam
5 menit.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Sesi akan berakhir dalam
satu menit.</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Ganti Penyaji</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Berikan Kendali</translation>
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
        <translation>Mengganti penyaji menjadi %1</translation>
    </message>
    <message>
        <source>Leave Session</source>
        <translation>Tinggalkan Sesi</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Bergabung ke Sesi</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Mulai Sesi</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informasi Akun</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Pengelola Profil</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Hentikan Kendali Jarak Jauh</translation>
    </message>
    <message>
        <source>Show Viewer Window</source>
        <translation>Tampilkan Jendela Penonton</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Perekaman</translation>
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
        <translation>Akhiri Sesi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Cancel Presenter Switch</source>
        <translation>Batalkan Penggantian Penyaji</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«tidak ada penonton»</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Nonaktifkan (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Connection to the session was lost. Reconnecting...</source>
        <translation>Koneksi ke sesi terputus. Menghubungkan kembali...</translation>
    </message>
    <message>
        <source>Request Remote Control</source>
        <translation>Minta Kendali Jarak Jauh</translation>
    </message>
    <message>
        <source>Become Presenter</source>
        <translation>Menjadi Penyaji</translation>
    </message>
    <message>
        <source>Floating Back Monitor</source>
        <translation>Monitor Balik Mengambang</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The link could not be opened: no web browser answered.</source>
        <translation>Tautan tidak dapat dibuka: tidak ada browser web yang merespons.</translation>
    </message>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Presenter mengirimkan tautan berikut kepada Anda.
Apakah Anda ingin membuka tautan ini di browser?</translation>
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
        <translation>[app_name] disediakan untuk Anda oleh</translation>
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
        <translation>Telusuri folder</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Autentikasi gagal (nama pengguna atau kata sandi salah).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Akun dinonaktifkan.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Jumlah maksimum sesi bersamaan telah tercapai.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>ID sesi tidak tersedia.</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Mendeteksi koneksi...</translation>
    </message>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Autentikasi proksi gagal: Nama pengguna atau kata sandi salah.</translation>
    </message>
    <message>
        <source>The session address could not be read: it names no valid session id.</source>
        <translation>Alamat sesi tidak dapat dibaca: alamat tersebut tidak memuat ID sesi yang valid.</translation>
    </message>
    <message>
        <source>An address asks to start the session %1. Starting it shares your screen with the participants who join. Do you want to start the session?</source>
        <translation>Sebuah alamat meminta untuk memulai sesi %1. Memulainya akan membagikan layar Anda kepada peserta yang bergabung. Apakah Anda ingin memulai sesi?</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt;
 cannot become the presenter. This participant can only view the presenter&apos;s screen.</source>
        <translation>&lt;screen_name&gt;
 tidak dapat menjadi penyaji. Peserta ini hanya dapat melihat layar penyaji.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Sesi tidak dapat dimulai.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Memulai sesi...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Bergabung ke sesi...</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Harap tunggu...
Anda tidak dapat melihat layar komputer jarak jauh.
Komputer jarak jauh mungkin memerlukan input lokal untuk melanjutkan.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Kirim file</translation>
    </message>
    <message>
        <source>&lt;participant name&gt; is recording the session</source>
        <translation>&lt;participant name&gt; sedang merekam sesi</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Sesi ini sedang direkam</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Kendali keyboard dan mouse jarak jauh dinonaktifkan.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Tidak dapat terhubung ke Server Audio.</translation>
    </message>
    <message>
        <source>Unable to connect to the serverl</source>
        <translation>Tidak dapat terhubung ke server.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server. Channel has been terminated.</source>
        <translation>Tidak dapat berkomunikasi dengan server. Saluran telah diputus.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Sesi telah berakhir.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Gagal bergabung ke sesi.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Menghubungkan ke Server Audio ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Server Audio telah dimatikan!</translation>
    </message>
</context>
<context>
    <name>ViewerDlg</name>
    <message>
        <source>Windows UAC is active.
Please wait...</source>
        <translation>UAC Windows aktif.
Harap tunggu...</translation>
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
        <translation>Konferensi Suara Trelio</translation>
    </message>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Anda diminta berpartisipasi dalam konferensi suara. Siapkan mikrofon dan speaker Anda sebelum bergabung dengan membuka menu tarik-turun di bawah ini. </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Bergabung</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Volume Mikrofon</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Volume Speaker</translation>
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
        <translation>Penyelenggara:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Peserta:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Mulai:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zona Waktu:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durasi:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID Sesi:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Harap tunggu.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Sesi belum dimulai.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Anda akan terhubung secara otomatis
saat penyelenggara memulai sesi.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Informasi Panggilan Konferensi</translation>
    </message>
    <message>
        <source>min</source>
        <translation>menit</translation>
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
