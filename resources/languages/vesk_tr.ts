<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>If you want to schedule sessions in advance or use advanced features, you need to register for a free account on our website.[newline][newline][urltag1][url][urltag2]Why should I register?[closeurltag][newline][newline]</source>
        <translation>Oturumları önceden planlamak veya gelişmiş özellikleri kullanmak istiyorsanız web sitemizde ücretsiz bir hesaba kaydolmanız gerekir.[newline][newline][urltag1][url][urltag2]Neden kaydolmalıyım?[closeurltag][newline][newline]</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account yet?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Henüz hesabınız yok mu?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Parolanızı mı unuttunuz?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Kullanıcı adını ve parolayı kaydet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Kullanıcı adı veya parola yanlış.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Adınız</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Hesap Bilgileri</translation>
    </message>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>&quot;[lbl_title]&quot; alanı boş.[n][app_name], işletim sistemindeki oturum açma adınızı kullanacak.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialog</name>
    <message>
        <source>Please enter your first name.</source>
        <translation>Lütfen adınızı girin.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Lütfen soyadınızı girin.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Lütfen e-posta adresinizi girin.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Lütfen geçerli bir e-posta adresi girin.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Lütfen bir parola girin.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Belirtilen e-posta adresi zaten kullanılıyor.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Sizin için bir [appname] hesabı oluşturduk.
Lütfen e-postanızı kontrol edin.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Yeni hesap oluşturulamadı.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialogClass</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Kendi hesabınızı almak ister misiniz?</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Adınızı ve e-posta adresinizi girip Tamam düğmesine basmanız yeterli; sizin için hemen ücretsiz bir hesap oluşturalım. Hesap bilgilerinizi e-postayla göndereceğiz.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Soyad</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-posta adresi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Hata iletisi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Ücretsiz!</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Çıkılıyor...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <translation>Uygulama seçimi özelliğiyle hangi uygulama pencerelerini göstermek veya gizlemek istediğinizi seçebilirsiniz.[newline][newline]Gizlemek istediğiniz uygulama pencerelerinin işaretini kaldırmanız yeterlidir. [newline][newline]Önizleme penceresi, katılımcılarınızın ekranınızı tam olarak nasıl göreceğini gösterir.[newline][newline]</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Tümünü Gizle</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tümünü Göster</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Gizlenen alanlar için farklı bir renk seçmek üzere tıklayın</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrol Monitörü</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Bu özelliği etkinleştirmek için lütfen bir iş planı seçmek üzere &lt;a href=&quot;[url_pricing]&quot;&gt;buraya tıklayın&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWndClass</name>
    <message>
        <source>Monitor 1</source>
        <translation>Monitör 1</translation>
    </message>
    <message>
        <source>Monitor 2</source>
        <translation>Monitör 2</translation>
    </message>
    <message>
        <source>Monitor 3</source>
        <translation>Monitör 3</translation>
    </message>
    <message>
        <source>Monitor 4</source>
        <translation>Monitör 4</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio Sesli Konferans</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Unable to connect to the Trelio Audio Server.</source>
        <translation>Trelio Ses Sunucusuna bağlanılamıyor.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Lütfen &quot;Yeniden dene&quot;ye tıklayarak sesli konferansa yeniden katılmayı deneyin.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Bu sorun devam ederse lütfen sesli konferans özelliğini kullanma hakkında daha fazla bilgi için </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>SSS sayfamızı</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> ziyaret edin veya Destek Ekibimize başvurun.</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice conference</source>
        <translation>Sesli konferans</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Mikrofon Ses Düzeyi</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Etkin mikrofon yok</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Hoparlör Ses Düzeyi</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Etkin hoparlör yok</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Ses Kalitesi Denetimi</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Sesli Konferansı Sonlandır</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Sesli Konferans</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>Select conference mode:</source>
        <translation>Konferans modunu seçin:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Mikrofon ve Hoparlörler</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Sesli Konferansa Katıl</translation>
    </message>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Sesli konferansa katılmak için lütfen bilgisayarınızda hoparlör bulunduğundan emin olun.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Sesli konferans başlatmak için lütfen bilgisayarınızda hem hoparlör hem de mikrofon bulunduğundan emin olun.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Sesli Konferans</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Sesli Konferansı Başlat</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Ses sorunu:
 Mikrofon veya hoparlör algılanmadı.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Ses sorunu:
 Hoparlör algılanmadı.</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Seçilen ses aygıtı
 şu anda kullanılamıyor.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Gelişmiş Ses Ayarları</translation>
    </message>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Mikrofon Hassasiyeti</translation>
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
        <translation>Pozitif hassasiyet değerleri mikrofona daha alçak sesle konuşmanıza olanak tanır, ancak arka plan gürültülerinin duyulma olasılığı artar.
  
  Negatif hassasiyet değerleri arka plan gürültülerini filtreler, ancak daha yüksek sesle konuşmanızı gerektirebilir.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Gürültü Azaltma</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Yankı Giderme</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Varsayılan olarak kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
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
        <translation>Yeni sürüm yok!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>BalloonTooltip</name>
    <message>
        <source>Show this help</source>
        <translation>Bu yardımı göster</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Sunum Yapan Değişikliği İsteği</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter and allow remote control. Do you accept?</source>
        <translation>Sunum yapan olmanız ve uzaktan kontrole izin vermeniz istendi. Kabul ediyor musunuz?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>&quot;Evet&quot;e tıklayarak kabul etmeden önce lütfen tüm gizli pencereleri kapatın.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Uygulama Seçimi</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Sunum yapan olmanız 
ve uzaktan kontrole izin vermeniz istendi. Kabul ediyor musunuz?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Sunum yapan olmanız istendi.
Kabul ediyor musunuz?</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrol Monitörü</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Grup Sohbeti</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sohbet</translation>
    </message>
</context>
<context>
    <name>ChatWndClass</name>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Alıcı:</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Bağlantı test ediliyor...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>İşleniyor...</translation>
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
        <translation>OTURUM DURAKLATILDI</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Profil kaydedilemedi.</translation>
    </message>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profil başarıyla kaydedildi.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Profil sunucudan silinemedi.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profil başarıyla silindi.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: the folder %1 cannot be written, so changes to them are lost.</source>
        <translation>Ayarlarınız saklanamıyor: %1 klasörüne yazılamıyor, bu nedenle ayarlarda yapılan değişiklikler kaybolur.</translation>
    </message>
    <message>
        <source>Your settings file %1 cannot be read. The program uses its default settings and cannot keep changes to them.</source>
        <translation>%1 ayar dosyanız okunamıyor. Program varsayılan ayarlarını kullanıyor ve bunlarda yapılan değişiklikleri saklayamaz.</translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read whole, and no copy of it could be made. It is left as it is; changes to the settings are not kept.</source>
        <translation>%1 ayar dosyanız tamamen okunamadı ve bir kopyası oluşturulamadı. Dosya olduğu gibi bırakıldı; ayarlarda yapılan değişiklikler saklanmaz.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. An unchanged copy of it is kept as %1; the settings that could still be read are used.</source>
        <translation>Ayar dosyanız tamamen okunamadı. Dosyanın değiştirilmemiş bir kopyası %1 olarak saklandı; okunabilen ayarlar kullanılıyor.</translation>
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
        <translation>[app_name] bağlanamadı. Lütfen İnternet&apos;e bağlı olduğunuzu doğrulayın.
&lt;br&gt;&lt;br&gt;
Bilgisayarınızda kişisel bir güvenlik duvarı yazılımı kullanıyorsanız lütfen [app_name] uygulamasının etkinleştirildiğinden ve İnternet&apos;e bağlanmasına izin verildiğinden emin olun.
&lt;br&gt;&lt;br&gt;
[app_name] uygulamasını kişisel güvenlik duvarınızda nasıl etkinleştireceğinize ilişkin talimatlara ihtiyacınız varsa lütfen şu web sitesini ziyaret edin:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Kişisel bir güvenlik duvarınız yoksa muhtemelen bir kurumsal ağda çalışıyorsunuz ve [app_name] proxy yapılandırmasını otomatik olarak algılayamadı. Bu durumda lütfen proxy bilgilerini elle girin.</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxy Adresi</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxy Bağlantı Noktası</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Kurumsal ağınızın proxy bilgilerini bilmiyorsanız lütfen sistem yöneticinize veya BT yardım masanıza başvurun.
&lt;br/&gt;&lt;br/&gt;
Hâlâ bağlanamıyorsanız lütfen web sitemizin Destek bölümünde bir çözüm arayın veya [app_name] Destek Ekibine başvurun.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxy Türü</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Otomatik yapılandırma betiği kullan</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Proxy sunucusu kullan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Ayarları otomatik algıla</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Bu seçenek başarısız oldu. Lütfen başka bir seçenek deneyin.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Proxy Yok</translation>
    </message>
</context>
<context>
    <name>CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Yeni Uygulamalar</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Masaüstü</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Görev Çubuğu ve Sistem Pencereleri</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Görev çubuğu ve sistem pencereleri</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Duvar Kâğıdı</translation>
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
        <translation>Lütfen adınızı girin.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio Sesli Konferans</translation>
    </message>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Bu işlem, sizin ve tüm katılımcılar için sesli konferans bilgilerini kapatacak. Bu bilgileri daha sonra istediğiniz zaman yeniden açabilirsiniz. Devam etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio Sesli Konferans</translation>
    </message>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Sesli konferansı tüm katılımcılar için sonlandırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Dosya Aktarımı</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Kabul Et</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Reddet</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Bu kullanıcının aktardığı dosyalara her zaman uygula</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1, bilgisayarınıza %2 dosya aktarmak istiyor.
Tüm dosyaların toplam boyutu: %3</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Klasör seçin</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Klasör seçildi.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Klasör oluşturulamadı.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Bu konumda aynı ada sahip dosya(lar) zaten var. Bunları değiştirmek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Dosyaları katılımcılara aktarmak için &quot;Ekle&quot; düğmesine tıklayın, aktarmak istediğiniz dosyaları seçin, alıcıları seçin ve ardından &quot;Gönder&quot;e tıklayın.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dosyalar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Alıcılar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dosya Aktarımı</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Dosyaları seçin</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Dosyaların alınması tamamlandı.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Dosyaların alınması iptal edildi.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Dosyaların gönderilmesi tamamlandı.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Dosyaların gönderilmesi iptal edildi.</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 dosyaları reddetti.</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Dosya gönderiliyor: %1  %2%
Toplam ilerleme: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Dosya alınıyor: %1 %2%
Toplam ilerleme: %3%</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Beyaz tahta, ekranınızda çizim yapmanızı sağlar.[newline][newline]Normal fare imlecinize dönmek için ekranınızda herhangi bir yere sağ tıklayın.[newline][newline]Beyaz tahtayı diğer katılımcıların kullanmasına da izin verebilirsiniz.[newline][newline]</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Serbest Çizim</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Çizgi</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Dikdörtgen</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Dolu dikdörtgen</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elips</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Dolu elips</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Sağ ok</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Sol ok</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Dolu sağ ok</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Dolu sol ok</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Lazer işaretçi</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Tümünü sil</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Silgi</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Tüm kullanıcılar</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Dosyayı Kaydet</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Resim kaydedilemedi.</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Bu özelliği etkinleştirmek için lütfen bir iş planı seçmek üzere &lt;a href=&quot;[url_pricing]&quot;&gt;buraya tıklayın&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Kalınlık</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Katılımcılar</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Beyaz Tahta</translation>
    </message>
</context>
<context>
    <name>HighlightWndClass</name>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Kalınlık</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Silgi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Katılımcılar</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Bu özelliği etkinleştirmek için lütfen bir iş planı seçmek üzere &lt;a href=&quot;[url_pricing]&quot;&gt;buraya tıklayın&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Oturumunuza katılmak için katılımcılar tarayıcılarında oturum açma URL&apos;sini açar, oturum kimliğini, oturum parolasını (yalnızca bir parola belirlediyseniz) ve adlarını girer, ardından &quot;Oturuma Katıl&quot; düğmesine tıklar. Birkaç saniye sonra katılımcılar ekranınızı görür.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Sunum yapan bekleniyor...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Oturuma bağlanılıyor...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Oturuma Katıl</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Bir oturuma katılmak için düzenleyiciden 9 haneli oturum kimliğini isteyin ve buraya girin.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Oturum Kimliği</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Adınız</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Oturuma Katıl</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Oturum kilitlendi.</translation>
    </message>
</context>
<context>
    <name>LayeredWindow</name>
    <message>
        <source>Whiteboard</source>
        <translation>Beyaz Tahta</translation>
    </message>
    <message>
        <source>Drawing on the screen needs a compositing window manager.</source>
        <translation>Ekranda çizim yapmak için birleştirme (compositing) destekli bir pencere yöneticisi gerekir.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Düzenleyici oturumdan ayrılıyor</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Oturumun düzenleyicisi sizsiniz. Oturumdan ayrıldığınızda oturumu tüm katılımcılar için sonlandırabilir veya düzenleyici rolünü başka birine devredebilirsiniz.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Ne yapmak istiyorsunuz?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Oturuma geri dön.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Oturumu herkes için sonlandır.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Düzenleyici rolünü şu kişiye devret:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (Sunum yapan)</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Sunum yapan değiştiriliyor...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] çok çeşitli amaçlarla kullanılabilir. Profil yöneticisi, [app_name] uygulamasını özelleştirmenize ve her kullanım amacınıza göre önceden profiller tanımlamanıza olanak tanır.[newline][newline]Her profil için oturum sırasında hangi özelliklerin kullanılabileceğini belirleyebilir, ekran kalitesi ve uygulama seçimi ayarları gibi tercihleri yapılandırabilirsiniz.[newline][newline]Bir profil oluşturmak için [icon1] simgesine tıklayın, oturum tercihlerinizi ve özelliklerini seçin ve Kaydet&apos;e tıklayın.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Varsayılan Yap</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Bu özelliği etkinleştirmek için lütfen bir iş planı seçmek üzere &lt;a href=&quot;[url_pricing]&quot;&gt;buraya tıklayın&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Profil Adı</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Özellikler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Görüntü Kalitesi</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>En iyi hız</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>En iyi kalite</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Uygulama Seçimi</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Yeni Uygulamalar</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Masaüstü</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Görev Çubuğu &amp;&amp; Sistem</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Duvar Kâğıdı</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Yapılandırma</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Anında ekran oluşturma</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Oturum parolası belirle</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Kaydı otomatik başlat</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profil Yöneticisi</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Şu profili silmek istediğinizden emin misiniz: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Sunum Yapan</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dosya Aktarımı</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Beyaz Tahta</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Bildirimler</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sohbet</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>İzleyici</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Katılımcı Listesi</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>İşaretçi</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Başlangıç Görüntüleme Yönü</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>View</source>
        <translation>İzle</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>İzle &amp;&amp; Kontrol Et</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Oturum Başlangıcında Belirle</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Bu proxy kimlik doğrulaması gerektiriyor</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Proxy&apos;niz veya İnternet erişiminiz parola korumalı.

Lütfen İnternet&apos;e bağlanmak veya Windows&apos;ta oturum açmak için kullandığınız adı ve parolayı girin.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Proxy Kullanıcı Adı</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Proxy Parolası</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Etki Alanı</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Kullanıcı adı veya parola yanlış.</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
</context>
<context>
    <name>PushUrlDialogClass</name>
    <message>
        <source>To:</source>
        <translation>Alıcı:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
</context>
<context>
    <name>QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
</context>
<context>
    <name>QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Arama konumu:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Üst Dizin</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Yeni Klasör Oluştur</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Liste Görünümü</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Ayrıntılı Görünüm</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Dizin:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Dosya a&amp;dı:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Dosyaların türü:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Dizinler</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Seç</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Aç</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Değiştirilme Tarihi</translation>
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
        <translation>Standart Profil</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorra</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Birleşik Arap Emirlikleri</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afganistan</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua ve Barbuda</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Arnavutluk</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Ermenistan</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Hollanda Antilleri</translation>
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
        <translation>Arjantin</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Amerikan Samoası</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Avusturya</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Avustralya</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbaycan</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosna-Hersek</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladeş</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belçika</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgaristan</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahreyn</translation>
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
        <translation>Brunei Darüsselam</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivya</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brezilya</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahamalar</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Butan</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Bouvet Adası</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botsvana</translation>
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
        <translation>Cocos Adaları</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Orta Afrika Cumhuriyeti</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Kongo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>İsviçre</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Fildişi Sahili</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cook Adaları</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Şili</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Kamerun</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Çin</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Kolombiya</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Kosta Rika</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Küba</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Yeşil Burun Adaları</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Christmas Adası</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Kıbrıs</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Çek Cumhuriyeti</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Almanya</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Cibuti</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danimarka</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominika</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Dominik Cumhuriyeti</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Cezayir</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ekvador</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estonya</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Mısır</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Batı Sahra</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritre</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>İspanya</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etiyopya</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlandiya</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fiji</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Falkland Adaları</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikronezya</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Faroe Adaları</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Fransa</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Birleşik Krallık</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>KİK ülkeleri</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenada</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Gürcistan</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Fransız Guyanası</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Gana</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Cebelitarık</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Grönland</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambiya</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Gine</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Guadeloupe</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Ekvator Ginesi</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Yunanistan</translation>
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
        <translation>Gine-Bissau</translation>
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
        <translation>Heard Adası ve McDonald Adaları</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Hırvatistan</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Macaristan</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Endonezya</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>İrlanda</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>İsrail</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Hindistan</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Britanya Hint Okyanusu Toprakları</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Irak</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>İran</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>İzlanda</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>İtalya</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaika</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Ürdün</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japonya</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenya</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kırgızistan</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Kamboçya</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Komorlar</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Saint Kitts ve Nevis</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Kuzey Kore</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Güney Kore</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuveyt</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Cayman Adaları</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazakistan</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Lübnan</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Saint Lucia</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Lihtenştayn</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Sri Lanka</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Liberya</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesotho</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Litvanya</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Lüksemburg</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Letonya</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libya</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Fas</translation>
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
        <translation>Marshall Adaları</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Makedonya</translation>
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
        <translation>Moğolistan</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Makao</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Kuzey Mariana Adaları</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinik</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Moritanya</translation>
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
        <translation>Maldivler</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malavi</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Meksika</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malezya</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambik</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibya</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Yeni Kaledonya</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Nijer</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Norfolk Adası</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nijerya</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nikaragua</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Hollanda</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norveç</translation>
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
        <translation>Yeni Zelanda</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Umman</translation>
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
        <translation>Fransız Polinezyası</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua Yeni Gine</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filipinler</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polonya</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint Pierre ve Miquelon</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairn Adaları</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Porto Riko</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portekiz</translation>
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
        <translation>Katar</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Romanya</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Rusya Federasyonu</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Ruanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Suudi Arabistan</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Solomon Adaları</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seyşeller</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudan</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>İsveç</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapur</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Saint Helena</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenya</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbard ve Jan Mayen Adaları</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovakya</translation>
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
        <translation>Somali</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Surinam</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>São Tomé ve Príncipe</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Suriye Arap Cumhuriyeti</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Svaziland</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Turks ve Caicos Adaları</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Çad</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Fransız Güney Toprakları</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Tayland</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tacikistan</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Doğu Timor</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Türkmenistan</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunus</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Türkiye</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad ve Tobago</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Tayvan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzanya</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukrayna</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Uganda</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Amerika Birleşik Devletleri</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Özbekistan</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Vatikan</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Saint Vincent ve Grenadinler</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Virjin Adaları (İngiliz)</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Virjin Adaları (ABD)</translation>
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
        <translation>Wallis ve Futuna Adaları</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Yemen</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Mayotte</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Güney Afrika</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zambiya</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>Zaire</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabve</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Paneller</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Hesap Bilgileri</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Oturuma Katıl</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Uzaktan klavye ve fare kontrolüne sahipsiniz.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Uzaktan klavye ve fare kontrolü devre dışı bırakıldı.</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Telefon konferansına katılmak için aşağıdaki telefon numaralarından birini arayın ve istendiğinde şu erişim kodunu girin:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Ek arama numaralarını ve sesli konferans hizmeti hakkında daha fazla bilgiyi şu adreste bulabilirsiniz: </translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>&lt;app_name&gt; oturumuma katılmak için lütfen aşağıdaki bağlantıya tıklayın</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Yukarıdaki bağlantı çalışmazsa oturuma katılmak için bunun yerine şu adımları izleyebilirsiniz:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. &lt;url_session_login&gt; adresine gidin</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Oturum Kimliğini girin: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Adınızı girin</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. &quot;Oturuma Katıl&quot;a tıklayın</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Oturum Parolasını girin: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. &quot;Oturuma Katıl&quot;a tıklayın&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Bir &lt;app_name&gt; oturumuna davet edildiniz.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Konu: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Tarih ve Saat: &lt;year&gt;-&lt;month&gt;-&lt;day&gt;, &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Süre: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Katılımcılar için hızlı başvuru kılavuzunu indirmek üzere aşağıdaki bağlantıya tıklayın:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>&lt;app_name&gt; hakkında daha fazla bilgiyi &lt;url_product&gt; adresinde bulabilirsiniz.</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>Merhaba,</translation>
    </message>
    <message>
        <source>Please join my &lt;app_name&gt; session by following the link below.</source>
        <translation>Lütfen aşağıdaki bağlantıyı izleyerek &lt;app_name&gt; oturumuma katılın.</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrol Monitörü</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sohbet</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Sohbet etmek için buraya tıklayın</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Uzak Klavye</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Katılımcı Listesi</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Hesap Sahibi:</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Oturum Araç Çubuğu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profil Yöneticisi</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Oturumu Başlat</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Ülkenizi seçin</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Beyaz Tahta</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dosya Aktarımı</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planlayıcı</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Sunucuyla iletişim kurulamıyor.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden Dene</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Uzaktan Kontrol İsteği</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Evet, uzaktan kontrol ver</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Klavye ve fare kontrolünü geri almak için Ctrl+F12 tuşlarına basın.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Klavye ve fare kontrolünü şu kişiye vermek istiyor musunuz:</translation>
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
        <translation>Bir Linux bilgisayarı uzaktan kontrol ediyorsunuz. Uzak klavye kısayolları Linux için henüz desteklenmiyor.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Uzak Klavye Kısayolları</translation>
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
        <translation>yok</translation>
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
        <translation>Oturumu Başlat</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Oturumu Başlat</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Hesap Sahibi:</translation>
    </message>
</context>
<context>
    <name>SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Bugünün Planlanmış Oturumları</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Planlayıcı</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Konu</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Saat Dilimi</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Yineleme</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Adınız</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Oturum Parolası</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Telefon Konferansı Bilgilerini Ekle</translation>
    </message>
    <message>
        <source>Use default Conference Call Service</source>
        <translation>Varsayılan Telefon Konferansı Hizmetini Kullan</translation>
    </message>
    <message>
        <source>Use custom Conference Call Service</source>
        <translation>Özel Telefon Konferansı Hizmetini Kullan</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Varsayılan olarak ayarla</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>Varsayılanı yükle</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Bana Hatırlat</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-posta adresi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>min</source>
        <translation>dk</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>saat</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>saat</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>bir kez</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>günlük</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>haftalık</translation>
    </message>
    <message>
        <source>  AM</source>
        <translation>  ÖÖ</translation>
    </message>
    <message>
        <source>  PM</source>
        <translation>  ÖS</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Geçersiz e-posta adresi.</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Planlayıcı bağlantı kuramadı.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Kullanıcı adı veya parola yanlış.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Planlayıcı</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Bağlanılıyor...</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Email Invitation</source>
        <translation>Daveti E-postayla Gönder</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Daveti Kopyala</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Takvime Ekle</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Bir [app_name] oturumuna davet edildiniz</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Oturum Kimliği</translation>
    </message>
    <message>
        <source>The calendar entry could not be written.</source>
        <translation>Takvim kaydı yazılamadı.</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Planlayıcı, yaklaşan veya yinelenen bir oturumu düzenlemenize ve ayrıntılarını katılımcılara önceden göndermenize olanak tanır.[newline][newline]Bir oturum planlamak için [icon1] simgesine tıklayın, gerekli bilgileri doldurun ve Kaydet&apos;e tıklayın. Katılımcıları davet etmek için [icon2] simgesine tıklayın.[newline][newline]Planlanmış bir oturumu başlatmak için ilgili oturuma çift tıklayın.</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planlayıcı</translation>
    </message>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>Pazartesi Salı Çarşamba Perşembe Cuma Cumartesi Pazar</translation>
    </message>
    <message>
        <source>min</source>
        <translation>dk</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>saat</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>saat</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>bir kez</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>günlük</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>haftalık</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Oturum planlanamadı. Sunucu hatası.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Planlanmış oturum sınırına ulaştınız.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Oturum silindiği için güncelleme başarısız oldu.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Oturum planlanamadı. Bu oturum zaten planlanmış.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Oturum şu anda sürdüğü için güncelleme başarısız oldu.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Oturum şu anda sürdüğü için silme başarısız oldu.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Bu planlanmış oturumu silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Bu özelliği etkinleştirmek için lütfen bir iş planı seçmek üzere &lt;a href=&quot;[url_pricing]&quot;&gt;buraya tıklayın&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsListClass</name>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Daveti E-postayla Gönder/Kopyala</translation>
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
        <translation>Lütfen bir oturum kimliği girin.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Lütfen 9 haneli bir oturum kimliği girin.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Email Session Information</source>
        <translation>Oturum Bilgilerini E-postayla Gönder</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Oturum Bilgilerini Kopyala/Yapıştır</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Oturum Kimliğini Kopyala/Yapıştır</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>&lt;app_name&gt; oturumuma katılın</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Sesi Aç</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sesi Kapat</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Zorla sesini kapat </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Ben hariç herkesin sesini kapat</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>İfade yok</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Katılıyorum</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Katılmıyorum</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Lütfen daha hızlı</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Lütfen daha yavaş</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Memnunum</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Memnun değilim</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Bir sorum var</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Bir şey söylemek istiyorum</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Uzakta</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı Kes</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>URL Gönder</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Rengi değiştir</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Yeni adı girin</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Şu katılımcının bağlantısı kesilsin mi? 
 &lt;participant&gt;</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Konuklarınızdan oturum açma URL&apos;sine gidip 9 haneli oturum kimliğini girmelerini isteyin veya katılımcıları davet etmek için şu simgeye tıklayın:[newline][icon1].[newline][newline]Sunum yapanı değiştirmek için açılır menüye tıklayın ve yeni sunum yapanı seçin. Uzaktan kontrole izin vermek için açılır menüye tıklayın ve klavyenizi ve farenizi kontrol edebilecek katılımcıyı seçin.[newline][newline]Oturum kontrol çubuğu, oturumu duraklatmanıza, kaydetmenize ve kilitlemenize olanak tanır.[newline][newline]Ana menü çubuğu, beyaz tahta, sohbet ve dosya aktarımı gibi ek özellikleri kullanmanıza olanak tanır.[newline]</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Sesi açık</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Sesi kapalı</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Konuşuyor</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Sesi zorla kapatıldı</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Sunum Yapan</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kontrol</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Oturum</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Oturum Açma</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Bu oturum parola korumalı.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Lütfen oturum parolasını girin.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Oturum Kimliği</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Oturuma Katıl</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Yapılandırma</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Paneli her zaman üstte göster</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Balon yardım ipuçlarını göster</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Bağlantı günlüğü oluştur</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] sürüm [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Dosya Aktarımı</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Beyaz Tahta</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Bildirimler</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sohbet</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Katılımcı Listesi</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>İşaretçi</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Özellikler</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Görüntü Kalitesi</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>En iyi hız</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>En iyi kalite</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Windows Aero Efektini Devre Dışı Bırak</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Anında ekran oluşturma</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Sunum Yapan Ölçeği</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Belirle</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Hizmeti Etkinleştir</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Sunum Yapan</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>İzleyici</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Yapılandırma</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Paneli her zaman üstte göster</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Balon yardım ipuçlarını göster</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Bağlantı günlüğü oluştur</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] sürüm [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Ekran Paylaşımını Duraklat</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Ekran Paylaşımını Sürdür</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Kaydı Başlat</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Kaydı Durdur</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Oturumu Kilitle</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Oturumun Kilidini Aç</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Yakınlaştırmayı Aç</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Yakınlaştırmayı Kapat</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Oturumu Sonlandır</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Oturumdan Ayrıl</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Oturumu sonlandırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Oturumdan ayrılmak istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Oturum oluşturma izniniz yok.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>&lt;app_name&gt; sunucusuna bağlanılamıyor.</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Önceki oturum hâlâ bağlı.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Oturum başlatılıyor...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Oturuma katılınıyor...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Proxy Yok</translation>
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
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Yapılandırma</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Windows Aero Efektini Devre Dışı Bırak</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Paneli her zaman üstte göster</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Programı bilgisayar açılışında başlat</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Balon yardım ipuçlarını göster</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Bağlantı günlüğü oluştur</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Sunum Yapan Ölçeği</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Duraklatma Metni</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Kayıtların Kaydedileceği Konum</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Proxy Bilgileri</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxy Adresi</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxy Bağlantı Noktası</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxy Türü</translation>
    </message>
    <message>
        <source>No WPAD/PAC file found at this address</source>
        <translation>Bu adreste WPAD/PAC dosyası bulunamadı</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Bu adreste proxy sunucusu bulunamadı</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] sürüm [version]</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Ayarları otomatik algıla</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Proxy sunucusu kullan</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Kaydedilen oturumların kaydedileceği yeri seçin</translation>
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
        <translation>Girdiğiniz kullanıcı adı ve/veya parola yanlış. Lütfen Hesap Bilgileri altında girdiğiniz bilgileri doğrulayın. Alternatif olarak, yerleşik ücretsiz hesabı kullanarak temel özelliklerle şimdi bir oturum başlatmak ister misiniz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Standart profili kullan</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Bu parola yanlış.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Lütfen parolanızı kontrol edin.</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Parolanızı unuttuysanız buraya tıklayın.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Adınız</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Parolanızı mı unuttunuz?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Hesabınız yok mu?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Oturumu Başlat</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Oturum başlatılamadı.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Bu kullanıcı adı yanlış.</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>Bir oturum başlatmak için açılır menüden tercih ettiğiniz oturum türünü seçin ve ardından &quot;Oturumu Başlat&quot; düğmesine tıklayın.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Oturumu Başlat</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Set Session Password</source>
        <translation>Oturum Parolasını Belirle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Oturumu Başlat</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Starting session...</source>
        <translation>Oturum başlatılıyor...</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Oturumu Başlat</translation>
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
        <translation>Göster</translation>
    </message>
    <message>
        <source>View</source>
        <translation>İzle</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>İzle &amp;&amp; Kontrol Et</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Oturumu Başlat</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Görüntüleme Yönü</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>Dial-in Number</source>
        <translation>Arama Numarası</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Erişim Kodu</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>İşlev Tuşları</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Tüm Katılımcıların Sesini Kapat/Aç</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Kendi Sesimi Kapat/Aç</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Sesli Konferansı Kilitle/Kilidini Aç</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Sesli Konferansı Sonlandır</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>Telefon konferansına katılmak için bulunduğunuz ülkenin numarasını arayın ve erişim kodunu, ardından * tuşunu girin.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Telefon konferansına katılmak için bulunduğunuz ülkenin numarasını arayın ve erişim kodunu, ardından # tuşunu girin.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Sesli Konferans</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Konferans talimatları için buraya tıklayın</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Yazı Tipleri</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Kalın</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;İtalik</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Altı Çizili</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Oturumun süresi
10 dakika içinde dolacak.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Oturumun süresi
5 dakika içinde dolacak.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Oturumun süresi
bir dakika içinde dolacak.</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Sunum Yapanı Değiştir</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Kontrol Ver</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Session ID: %1</source>
        <translation>Oturum Kimliği: %1</translation>
    </message>
    <message>
        <source>Switching the presenter to %1</source>
        <translation>Sunum yapan %1 olarak değiştiriliyor</translation>
    </message>
    <message>
        <source>Leave Session</source>
        <translation>Oturumdan Ayrıl</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Oturuma Katıl</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Oturumu Başlat</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Hesap Bilgileri</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profil Yöneticisi</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Uzaktan Kontrolü Durdur</translation>
    </message>
    <message>
        <source>Show Viewer Window</source>
        <translation>İzleyici Penceresini Göster</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Oturumu Kilitle</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Oturumu Duraklat</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Oturumu Sonlandır</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Cancel Presenter Switch</source>
        <translation>Sunum Yapan Değişikliğini İptal Et</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«izleyici yok»</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Devre dışı bırak (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Connection to the session was lost. Reconnecting...</source>
        <translation>Oturum bağlantısı kesildi. Yeniden bağlanılıyor...</translation>
    </message>
    <message>
        <source>Request Remote Control</source>
        <translation>Uzaktan Kontrol İste</translation>
    </message>
    <message>
        <source>Become Presenter</source>
        <translation>Sunum Yapan Ol</translation>
    </message>
    <message>
        <source>Floating Back Monitor</source>
        <translation>Kayan Kontrol Monitörü</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The link could not be opened: no web browser answered.</source>
        <translation>Bağlantı açılamadı: Hiçbir web tarayıcısı yanıt vermedi.</translation>
    </message>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Sunucu size aşağıdaki bağlantıyı gönderdi.
Bu bağlantıyı tarayıcınızda açmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>VESKInfoDialog</name>
    <message>
        <source>[app_name] is offered to you by</source>
        <translation>[app_name] size şunun tarafından sunulmaktadır:</translation>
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
        <translation>Klasöre gözat</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Kimlik doğrulama başarısız oldu (kullanıcı adı veya parola yanlış).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Hesap devre dışı.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Eşzamanlı oturumların azami sayısına ulaşıldı.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>Oturum kimliği kullanılamıyor.</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Bağlantı algılanıyor...</translation>
    </message>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Proxy kimlik doğrulaması başarısız oldu: Kullanıcı adı veya parola yanlış.</translation>
    </message>
    <message>
        <source>The session address could not be read: it names no valid session id.</source>
        <translation>Oturum adresi okunamadı: geçerli bir oturum kimliği içermiyor.</translation>
    </message>
    <message>
        <source>An address asks to start the session %1. Starting it shares your screen with the participants who join. Do you want to start the session?</source>
        <translation>Bir adres %1 oturumunu başlatmak istiyor. Oturumu başlatmak, ekranınızı katılan katılımcılarla paylaşır. Oturumu başlatmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt;
 cannot become the presenter. This participant can only view the presenter&apos;s screen.</source>
        <translation>&lt;screen_name&gt;
 sunum yapan olamaz. Bu katılımcı yalnızca sunum yapanın ekranını izleyebilir.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Oturum başlatılamadı.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Oturum başlatılıyor...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Oturuma katılınıyor...</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Lütfen bekleyin...
Uzak bilgisayarın ekranını göremiyorsunuz.
Uzak bilgisayar devam etmek için yerel giriş gerektiriyor olabilir.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Dosya gönder</translation>
    </message>
    <message>
        <source>&lt;participant name&gt; is recording the session</source>
        <translation>&lt;participant name&gt; oturumu kaydediyor</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Bu oturum kaydediliyor</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Uzaktan klavye ve fare kontrolü devre dışı bırakıldı.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Ses Sunucusuna bağlanılamıyor.</translation>
    </message>
    <message>
        <source>Unable to connect to the serverl</source>
        <translation>Sunucuya bağlanılamıyor.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server. Channel has been terminated.</source>
        <translation>Sunucuyla iletişim kurulamıyor. Kanal sonlandırıldı.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Oturum sona erdi.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Oturuma katılınamadı.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Ses Sunucusuna bağlanılıyor ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Ses Sunucusu kapatıldı!</translation>
    </message>
</context>
<context>
    <name>ViewerDlg</name>
    <message>
        <source>Windows UAC is active.
Please wait...</source>
        <translation>Windows UAC etkin.
Lütfen bekleyin...</translation>
    </message>
</context>
<context>
    <name>ViewerTextEditClass</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>VoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio Sesli Konferans</translation>
    </message>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Bir sesli konferansa katılmanız istendi. Lütfen katılmadan önce aşağıdaki açılır menüleri açarak mikrofonunuzu ve hoparlörlerinizi ayarlayın. </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Katıl</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Mikrofon Ses Düzeyi</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Hoparlör Ses Düzeyi</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Konu:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Düzenleyici:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Katılımcı:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Başlangıç:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Saat Dilimi:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Süre:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>Oturum Kimliği:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Lütfen bekleyin.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Oturum henüz başlamadı.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Düzenleyici oturumu başlattığında
otomatik olarak bağlanacaksınız.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Telefon Konferansı Bilgileri</translation>
    </message>
    <message>
        <source>min</source>
        <translation>dk</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>saat</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>saat</translation>
    </message>
</context>
</TS>
