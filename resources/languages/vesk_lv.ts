<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>If you want to schedule sessions in advance or use advanced features, you need to register for a free account on our website.[newline][newline][urltag1][url][urltag2]Why should I register?[closeurltag][newline][newline]</source>
        <translation>Ja vēlaties plānot sesijas iepriekš vai izmantot papildu funkcijas, mūsu tīmekļa vietnē jāreģistrē bezmaksas konts.[newline][newline][urltag1][url][urltag2]Kāpēc man jāreģistrējas?[closeurltag][newline][newline]</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account yet?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Vēl nav konta?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Aizmirsāt paroli?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Saglabāt lietotājvārdu un paroli</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nepareizs lietotājvārds vai parole.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Lietotājvārds</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Jūsu vārds</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Konta informācija</translation>
    </message>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Lauks “[lbl_title]” ir tukšs.[n][app_name] izmantos jūsu operētājsistēmas pieteikšanās vārdu.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialog</name>
    <message>
        <source>Please enter your first name.</source>
        <translation>Lūdzu, ievadiet savu vārdu.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Lūdzu, ievadiet savu uzvārdu.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Lūdzu, ievadiet savu e-pasta adresi.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Lūdzu, norādiet derīgu e-pasta adresi.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Lūdzu, ievadiet paroli.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Norādītā e-pasta adrese jau tiek izmantota.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Mēs jums izveidojām [appname] kontu.
Lūdzu, pārbaudiet savu e-pastu.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Neizdevās izveidot jauno kontu.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialogClass</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Vai vēlaties savu kontu?</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Vienkārši ievadiet savu vārdu un e-pasta adresi un nospiediet pogu Labi – mēs uzreiz izveidosim jums bezmaksas kontu. Konta informāciju nosūtīsim jums e-pastā.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vārds</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Uzvārds</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-pasta adrese</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Kļūdas ziņojums</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Tas ir bez maksas!</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Notiek iziešana...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <translation>Izmantojot lietojumprogrammu atlases funkciju, varat izvēlēties, kurus lietojumprogrammu logus vēlaties rādīt vai paslēpt.[newline][newline]Vienkārši noņemiet atzīmi no to lietojumprogrammu logiem, kurus vēlaties paslēpt. [newline][newline]Priekšskatījuma logs precīzi parāda, kā dalībnieki redz jūsu ekrānu.[newline][newline]</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Paslēpt visu</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Rādīt visu</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Noklikšķiniet, lai izvēlētos citu krāsu paslēptajiem apgabaliem</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrolmonitors</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Lai iespējotu šo funkciju, lūdzu, &lt;a href=&quot;[url_pricing]&quot;&gt;noklikšķiniet šeit&lt;/a&gt; un izvēlieties biznesa plānu.</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWndClass</name>
    <message>
        <source>Monitor 1</source>
        <translation>Monitors 1</translation>
    </message>
    <message>
        <source>Monitor 2</source>
        <translation>Monitors 2</translation>
    </message>
    <message>
        <source>Monitor 3</source>
        <translation>Monitors 3</translation>
    </message>
    <message>
        <source>Monitor 4</source>
        <translation>Monitors 4</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio balss konference</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Mēģināt vēlreiz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Unable to connect to the Trelio Audio Server.</source>
        <translation>Nevar izveidot savienojumu ar Trelio audio serveri.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Lūdzu, mēģiniet vēlreiz pievienoties balss konferencei, noklikšķinot uz “Mēģināt vēlreiz”.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Ja problēma saglabājas, lūdzu, apmeklējiet mūsu </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>BUJ lapu</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation>, lai iegūtu plašāku informāciju par balss konferences funkcijas izmantošanu, vai sazinieties ar mūsu atbalsta komandu.</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice conference</source>
        <translation>Balss konference</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Mikrofona skaļums</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Nav iespējots neviens mikrofons</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Skaļruņu skaļums</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Nav iespējotu skaļruņu</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Audio kvalitātes kontrole</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Beigt balss konferenci</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Balss konference</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>Select conference mode:</source>
        <translation>Izvēlieties konferences režīmu:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Tālrunis</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Mikrofons un skaļruņi</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Pievienoties balss konferencei</translation>
    </message>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Lai pievienotos balss konferencei, lūdzu, pārliecinieties, ka datoram ir pieejami skaļruņi.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Lai sāktu balss konferenci, lūdzu, pārliecinieties, ka datoram ir pieejami gan skaļruņi, gan mikrofons.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Balss konference</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Sākt balss konferenci</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Audio problēma:
 nav atrasts mikrofons vai skaļruņi.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Audio problēma:
 nav atrasti skaļruņi.</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Atlasītā audio ierīce
 pašlaik nav pieejama.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Papildu audio iestatījumi</translation>
    </message>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Mikrofona jutība</translation>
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
        <translation>Pozitīvas jutības vērtības ļauj runāt mikrofonā klusāk, taču fona troksnis, visticamāk, būs dzirdams.
  
  Negatīvas jutības vērtības filtrē fona troksni, taču var būt jārunā skaļāk.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Trokšņu samazināšana</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Atbalss slāpēšana</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Saglabāt kā noklusējumu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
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
        <translation>Jauna versija nav pieejama!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
</context>
<context>
    <name>BalloonTooltip</name>
    <message>
        <source>Show this help</source>
        <translation>Rādīt šo palīdzību</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Prezentētāja maiņas pieprasījums</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter and allow remote control. Do you accept?</source>
        <translation>Jums lūgts kļūt par prezentētāju un atļaut tālvadību. Vai piekrītat?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nē</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jā</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Pirms piekrītat, noklikšķinot uz “Jā”, lūdzu, aizveriet visus konfidenciālos logus.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Lietojumprogrammu atlase</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Jums lūgts kļūt par prezentētāju 
un atļaut tālvadību. Vai piekrītat?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Jums lūgts kļūt par prezentētāju.
Vai piekrītat?</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrolmonitors</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Grupas tērzēšana</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Visi</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Tērzēšana</translation>
    </message>
</context>
<context>
    <name>ChatWndClass</name>
    <message>
        <source>Send</source>
        <translation>Sūtīt</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Kam:</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Notiek savienojuma pārbaude...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Notiek apstrāde...</translation>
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
        <translation>SESIJA PAUZĒTA</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Neizdevās saglabāt profilu.</translation>
    </message>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profils ir veiksmīgi saglabāts.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Neizdevās izdzēst profilu no servera.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profils ir veiksmīgi izdzēsts.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: the folder %1 cannot be written, so changes to them are lost.</source>
        <translation>Jūsu iestatījumus nevar saglabāt: mapē %1 nevar rakstīt, tāpēc to izmaiņas tiks zaudētas.</translation>
    </message>
    <message>
        <source>Your settings file %1 cannot be read. The program uses its default settings and cannot keep changes to them.</source>
        <translation>Jūsu iestatījumu failu %1 nevar nolasīt. Programma izmanto savus noklusējuma iestatījumus un nevar saglabāt to izmaiņas.</translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read whole, and no copy of it could be made. It is left as it is; changes to the settings are not kept.</source>
        <translation>Jūsu iestatījumu failu %1 neizdevās nolasīt pilnībā, un no tā neizdevās izveidot kopiju. Tas tiek atstāts, kāds ir; iestatījumu izmaiņas netiek saglabātas.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. An unchanged copy of it is kept as %1; the settings that could still be read are used.</source>
        <translation>Jūsu iestatījumu failu neizdevās nolasīt pilnībā. Tā nemainīta kopija ir saglabāta kā %1; tiek izmantoti iestatījumi, kurus izdevās nolasīt.</translation>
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
        <translation>[app_name] nevarēja izveidot savienojumu. Lūdzu, pārbaudiet, vai ir izveidots savienojums ar internetu.
&lt;br&gt;&lt;br&gt;
Ja datorā izmantojat personisko ugunsmūri, lūdzu, pārliecinieties, ka [app_name] ir iespējota un tai ir atļauts izveidot savienojumu ar internetu.
&lt;br&gt;&lt;br&gt;
Ja jums nepieciešami norādījumi, kā iespējot [app_name] personiskajā ugunsmūrī, lūdzu, apmeklējiet šo tīmekļa vietni:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Ja jums nav personiskā ugunsmūra, iespējams, strādājat uzņēmuma tīklā un [app_name] nespēja automātiski noteikt starpniekservera konfigurāciju. Šādā gadījumā, lūdzu, ievadiet starpniekservera informāciju manuāli.</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Starpniekservera adrese</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Starpniekservera ports</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Ja nezināt sava uzņēmuma tīkla starpniekservera informāciju, lūdzu, sazinieties ar sistēmas administratoru vai IT palīdzības dienestu.
&lt;br/&gt;&lt;br/&gt;
Ja joprojām nevarat izveidot savienojumu, lūdzu, meklējiet risinājumu mūsu tīmekļa vietnes atbalsta sadaļā vai sazinieties ar [app_name] atbalsta komandu.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Starpniekservera veids</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Izmantot automātiskās konfigurācijas skriptu</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adrese</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Izmantot starpniekserveri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Automātiski noteikt iestatījumus</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Šī opcija neizdevās. Lūdzu, izmēģiniet citu.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Bez starpniekservera</translation>
    </message>
</context>
<context>
    <name>CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Jaunas lietojumprogrammas</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Darbvirsma</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Uzdevumjosla &amp; sistēmas logi</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Uzdevumjosla un sistēmas logi</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Fona attēls</translation>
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
        <translation>Lūdzu, ievadiet savu vārdu.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio balss konference</translation>
    </message>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Tādējādi balss konferences informācija tiks aizvērta jums un visiem dalībniekiem. Šo informāciju varat atkal atvērt jebkurā laikā vēlāk. Vai tiešām vēlaties turpināt?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jā</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nē</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio balss konference</translation>
    </message>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Vai tiešām vēlaties beigt balss konferenci visiem dalībniekiem?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jā</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nē</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Failu pārsūtīšana</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Pieņemt</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Noraidīt</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Vienmēr piemērot šī lietotāja pārsūtītajiem failiem</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 vēlas pārsūtīt uz jūsu datoru %2 failu(s).
Visu failu kopējais lielums ir %3</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Atlasīt mapi</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Mape ir atlasīta.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Neizdevās izveidot mapi.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Šajā vietā jau ir fails(i) ar tādu pašu nosaukumu. Vai vēlaties tos aizstāt?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Lai pārsūtītu failus dalībniekiem, noklikšķiniet uz pogas “Pievienot”, atlasiet pārsūtāmos failus, atlasiet adresātus un pēc tam noklikšķiniet uz “Sūtīt”.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Faili</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pievienot</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Noņemt</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Adresāti</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Sūtīt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Failu pārsūtīšana</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Atlasīt failus</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Visi faili (*)</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Failu saņemšana ir pabeigta.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Failu saņemšana ir atcelta.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Failu sūtīšana ir pabeigta.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Failu sūtīšana ir atcelta.</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 noraidīja failus.</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Sūta failu: %1  %2%
Kopējais progress: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Saņem failu: %1 %2%
Kopējais progress: %3%</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Tāfele ļauj zīmēt uz ekrāna.[newline][newline]Ar peles labo pogu noklikšķiniet jebkurā ekrāna vietā, lai atgrieztos pie parastā peles kursora.[newline][newline]Varat arī atļaut citiem dalībniekiem izmantot tāfeli.[newline][newline]</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Brīvā roka</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Līnija</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Taisnstūris</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Aizpildīts taisnstūris</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Aizpildīta elipse</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Bultiņa pa labi</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Bultiņa pa kreisi</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Aizpildīta bultiņa pa labi</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Aizpildīta bultiņa pa kreisi</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Lāzera rādītājs</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Dzēst visu</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Dzēšgumija</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Visi lietotāji</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Saglabāt failu</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Neizdevās saglabāt attēlu.</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Lai iespējotu šo funkciju, lūdzu, &lt;a href=&quot;[url_pricing]&quot;&gt;noklikšķiniet šeit&lt;/a&gt; un izvēlieties biznesa plānu.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Rīki</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Krāsa</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Biezums</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksts</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Saglabāt</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Dalībnieki</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tāfele</translation>
    </message>
</context>
<context>
    <name>HighlightWndClass</name>
    <message>
        <source>Tools</source>
        <translation>Rīki</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Krāsa</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Biezums</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksts</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Dzēšgumija</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Saglabāt</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Dalībnieki</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Lai iespējotu šo funkciju, lūdzu, &lt;a href=&quot;[url_pricing]&quot;&gt;noklikšķiniet šeit&lt;/a&gt; un izvēlieties biznesa plānu.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Lai pievienotos jūsu sesijai, dalībnieki pārlūkprogrammā atver pieteikšanās URL, ievada sesijas ID, sesijas paroli (tikai tad, ja esat to iestatījis) un savu vārdu un pēc tam noklikšķina uz pogas “Pievienoties sesijai”. Pēc dažām sekundēm dalībnieki redzēs jūsu ekrānu.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Gaida prezentētāju...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Notiek savienojuma izveide ar sesiju...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pievienoties sesijai</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Lai pievienotos sesijai, palūdziet organizatoram 9 ciparu sesijas ID un ievadiet to šeit.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sesijas ID</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Jūsu vārds</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pievienoties sesijai</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Sesija ir bloķēta.</translation>
    </message>
</context>
<context>
    <name>LayeredWindow</name>
    <message>
        <source>Whiteboard</source>
        <translation>Tāfele</translation>
    </message>
    <message>
        <source>Drawing on the screen needs a compositing window manager.</source>
        <translation>Lai zīmētu uz ekrāna, nepieciešams logu pārvaldnieks ar kompozīciju (compositing).</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Organizators pamet sesiju</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Jūs esat sesijas organizators. Pametot sesiju, varat beigt sesiju visiem dalībniekiem vai nodot organizatora lomu kādam citam.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Ko vēlaties darīt?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Atgriezties sesijā.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Beigt sesiju visiem.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Nodot organizatora lomu dalībniekam</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (prezentētājs)</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Notiek prezentētāja maiņa...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] var izmantot dažādiem mērķiem. Profilu pārvaldnieks ļauj pielāgot [app_name] un iepriekš definēt profilus katram lietošanas gadījumam.[newline][newline]Katram profilam varat noteikt, kuras funkcijas būs pieejamas sesijas laikā, un konfigurēt preferences, piemēram, ekrāna kvalitāti un lietojumprogrammu atlases iestatījumus.[newline][newline]Lai izveidotu profilu, noklikšķiniet uz [icon1], atlasiet sesijas preferences un funkcijas un noklikšķiniet uz “Saglabāt”.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Jauns</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Iestatīt kā noklusējumu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediģēt</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Lai iespējotu šo funkciju, lūdzu, &lt;a href=&quot;[url_pricing]&quot;&gt;noklikšķiniet šeit&lt;/a&gt; un izvēlieties biznesa plānu.</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Profila nosaukums</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funkcijas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Saglabāt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Attēla kvalitāte</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Labākais ātrums</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Labākā kvalitāte</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Lietojumprogrammu atlase</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Jaunas lietojumprogrammas</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Darbvirsma</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Uzdevumjosla &amp;&amp; sistēma</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Fona attēls</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurācija</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Tūlītēja ekrāna veidošana</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Iestatīt sesijas paroli</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Automātiski sākt ierakstīšanu</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilu pārvaldnieks</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Vai tiešām vēlaties dzēst profilu: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezentētājs</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Failu pārsūtīšana</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tāfele</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Ierakstīšana</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Paziņojumi</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Tērzēšana</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Skatītājs</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Dalībnieku saraksts</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Rādītājs</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Sākotnējais skatīšanās virziens</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Rādīt</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Skatīties</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Skatīties &amp;&amp; vadīt</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Iestatīt sesijas sākumā</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Šim starpniekserverim nepieciešama autentifikācija</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Jūsu starpniekserveris vai interneta piekļuve ir aizsargāta ar paroli.

Lūdzu, ievadiet vārdu un paroli, ko izmantojat, lai izveidotu savienojumu ar internetu vai pieteiktos sistēmā Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Starpniekservera lietotājvārds</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Starpniekservera parole</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domēns</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nepareizs lietotājvārds vai parole.</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Visi</translation>
    </message>
</context>
<context>
    <name>PushUrlDialogClass</name>
    <message>
        <source>To:</source>
        <translation>Kam:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Sūtīt</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Visi</translation>
    </message>
</context>
<context>
    <name>QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Izgriezt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopēt</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Ielīmēt</translation>
    </message>
</context>
<context>
    <name>QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Izgriezt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopēt</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Ielīmēt</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Atlasīt visu</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Meklēt:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atpakaļ</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Uz priekšu</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Vecāka direktorija</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Izveidot jaunu mapi</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Saraksta skats</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detalizēts skats</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Direktorija:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Datnes &amp;nosaukums:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Datnes ar tipu:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Direktorijas</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Izvēlēties</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Atvērt</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Saglabāt</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mape</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Dators</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nosaukums</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Izmērs</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Izmaiņu datums</translation>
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
        <translation>Standarta profils</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andora</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Apvienotie Arābu Emirāti</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afganistāna</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigva un Barbuda</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Angilja</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albānija</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armēnija</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Nīderlandes Antiļas</translation>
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
        <translation>Argentīna</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Amerikāņu Samoa</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Austrija</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Austrālija</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbaidžāna</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnija un Hercegovina</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbadosa</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladeša</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Beļģija</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Burkinafaso</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgārija</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahreina</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>Burundija</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Benina</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Bermudu salas</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>Bruneja Darusalama</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolīvija</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brazīlija</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahamu salas</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Butāna</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Buvē sala</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botsvāna</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Baltkrievija</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Beliza</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Kanāda</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Kokosu salas</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Centrālāfrikas Republika</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Kongo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Šveice</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Kotdivuāra</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Kuka salas</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Čīle</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Kamerūna</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Ķīna</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Kolumbija</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Kostarika</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Kuba</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Kaboverde</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Ziemsvētku sala</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Kipra</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Čehija</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Vācija</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Džibutija</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dānija</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominika</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Dominikāna</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Alžīrija</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ekvadora</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Igaunija</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Ēģipte</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Rietumsahāra</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritreja</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spānija</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etiopija</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Somija</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fidži</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Folklenda salas</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikronēzija</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Fēru salas</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francija</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabona</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Apvienotā Karaliste</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>PLSP valstis</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenāda</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Gruzija</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Francijas Gviāna</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Gana</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Gibraltārs</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Grenlande</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambija</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Gvineja</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Gvadelupa</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Ekvatoriālā Gvineja</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grieķija</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Gvatemala</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Guama</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Gvineja-Bisava</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Gajāna</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Honkonga</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>Hērda sala un Makdonalda salas</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Hondurasa</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Horvātija</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ungārija</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonēzija</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Īrija</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Izraēla</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Indija</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Britu Indijas okeāna teritorija</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Irāka</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Irāna</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Islande</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Itālija</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaika</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordānija</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japāna</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenija</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirgizstāna</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Kambodža</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Komoras</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Sentkitsa un Nevisa</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Ziemeļkoreja</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Dienvidkoreja</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuveita</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Kaimanu salas</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazahstāna</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laosa</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Libāna</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Sentlūsija</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Lihtenšteina</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Šrilanka</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Libērija</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesoto</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Lietuva</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luksemburga</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Latvija</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Lībija</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Maroka</translation>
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
        <translation>Madagaskara</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Māršala salas</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Maķedonija</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Mjanma</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolija</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Makao</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Ziemeļu Marianas salas</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinika</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritānija</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrata</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malta</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Maurīcija</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldīvija</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malāvija</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Meksika</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malaizija</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambika</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namībija</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Jaunkaledonija</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Nigēra</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Norfolkas sala</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigērija</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nikaragva</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Nīderlande</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norvēģija</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Nepāla</translation>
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
        <translation>Jaunzēlande</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Omāna</translation>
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
        <translation>Francijas Polinēzija</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua-Jaungvineja</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filipīnas</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistāna</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polija</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Senpjēra un Mikelona</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitkērnas salas</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Puertoriko</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugāle</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palau</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paragvaja</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Katara</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Reinjona</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Rumānija</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Krievijas Federācija</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Ruanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saūda Arābija</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Zālamana salas</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seišelas</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudāna</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Zviedrija</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapūra</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Sv. Helēnas sala</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovēnija</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbāra un Jana Majena sala</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovākija</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Sjerraleone</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>Sanmarīno</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Senegāla</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somālija</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Surinama</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>Santome un Prinsipi</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Salvadora</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Sīrijas Arābu Republika</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Svazilenda</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Tērksas un Kaikosas salas</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Čada</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Francijas Dienvidjūru teritorija</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Taizeme</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadžikistāna</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Austrumtimora</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistāna</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisija</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turcija</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidāda un Tobāgo</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taivāna</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzānija</translation>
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
        <translation>Amerikas Savienotās Valstis</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Urugvaja</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Uzbekistāna</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Vatikāns</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Sentvinsenta un Grenadīnas</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venecuēla</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Britu Virdžīnas</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>ASV Virdžīnas</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Vjetnama</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>Volisa un Futunas salas</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Jemena</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Majota</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Dienvidāfrika</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zambija</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>Zaira</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabve</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Iziet</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Paneļi</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Konta informācija</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pievienoties sesijai</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Jums ir tastatūras un peles tālvadība.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Tastatūras un peles tālvadība ir atspējota.</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Lai pievienotos telefonkonferencei, zvaniet uz kādu no tālāk norādītajiem tālruņa numuriem un, kad tiek prasīts, ievadiet šo piekļuves kodu:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Papildu iezvanes numurus un plašāku informāciju par audio konferences pakalpojumu varat atrast šeit: </translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Lūdzu, noklikšķiniet uz tālāk esošās saites, lai pievienotos manai &lt;app_name&gt; sesijai</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Ja iepriekš minētā saite nedarbojas, varat pievienoties sesijai, veicot šādas darbības:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Atveriet &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Ievadiet sesijas ID: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Ievadiet savu vārdu</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Noklikšķiniet uz “Pievienoties sesijai”</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Ievadiet sesijas paroli: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Noklikšķiniet uz “Pievienoties sesijai”&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Jūs esat uzaicināts uz &lt;app_name&gt; sesiju.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Temats: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Datums un laiks: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; plkst. &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Ilgums: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Noklikšķiniet uz šīs saites, lai lejupielādētu īsu rokasgrāmatu dalībniekiem:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Uzziniet vairāk par &lt;app_name&gt; vietnē &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>Labdien!</translation>
    </message>
    <message>
        <source>Please join my &lt;app_name&gt; session by following the link below.</source>
        <translation>Lūdzu, pievienojieties manai &lt;app_name&gt; sesijai, izmantojot tālāk norādīto saiti.</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrolmonitors</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Tērzēšana</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Noklikšķiniet šeit, lai tērzētu</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Attālā tastatūra</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Dalībnieku saraksts</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Konta īpašnieks:</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Sesijas rīkjosla</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilu pārvaldnieks</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Sākt sesiju</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Izvēlieties savu valsti</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tāfele</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Failu pārsūtīšana</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Plānotājs</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Nevar sazināties ar serveri.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Jā</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nē</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Vēlreiz</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Tālvadības pieprasījums</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Jā, piešķirt tālvadību</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Lai atgūtu tastatūras un peles vadību, nospiediet Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Vai vēlaties piešķirt tastatūras un peles vadību dalībniekam</translation>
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
        <translation>Jūs attālināti vadāt Linux datoru. Attālās tastatūras taustiņu kombinācijas sistēmā Linux vēl netiek atbalstītas.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Attālie īsinājumtaustiņi</translation>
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
        <translation>nav pieejams</translation>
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
        <translation>Sākt sesiju</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Sākt sesiju</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Konta īpašnieks:</translation>
    </message>
</context>
<context>
    <name>SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Šodien plānotās sesijas</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Plānotājs</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Temats</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Laika josla</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Ilgums</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Atkārtošanās</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Jūsu vārds</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Sesijas parole</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Iekļaut telefonkonferences informāciju</translation>
    </message>
    <message>
        <source>Use default Conference Call Service</source>
        <translation>Izmantot noklusējuma telefonkonferenču pakalpojumu</translation>
    </message>
    <message>
        <source>Use custom Conference Call Service</source>
        <translation>Izmantot pielāgotu telefonkonferenču pakalpojumu</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Iestatīt kā noklusējumu</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>Ielādēt noklusējumu</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atiestatīt</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Atgādināt man</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-pasta adrese</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Saglabāt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>stunda</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>stundas</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>vienreiz</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>katru dienu</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>katru nedēļu</translation>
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
        <translation>Nederīga e-pasta adrese.</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Plānotājam neizdevās izveidot savienojumu.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Nepareizs lietotājvārds vai parole.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Plānotājs</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Notiek savienojuma izveide...</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Email Invitation</source>
        <translation>Sūtīt uzaicinājumu e-pastā</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Kopēt uzaicinājumu</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Pievienot kalendāram</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Jūs esat uzaicināts uz [app_name] sesiju</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sesijas ID</translation>
    </message>
    <message>
        <source>The calendar entry could not be written.</source>
        <translation>Neizdevās ierakstīt kalendāra ierakstu.</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Plānotājs ļauj organizēt gaidāmu vai atkārtotu sesiju un iepriekš nosūtīt tās informāciju dalībniekiem.[newline][newline]Lai ieplānotu sesiju, noklikšķiniet uz [icon1], aizpildiet nepieciešamo informāciju un noklikšķiniet uz “Saglabāt”. Lai uzaicinātu dalībniekus, noklikšķiniet uz [icon2].[newline][newline]Lai sāktu ieplānotu sesiju, veiciet dubultklikšķi uz attiecīgās sesijas.</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Plānotājs</translation>
    </message>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>Pirmdiena Otrdiena Trešdiena Ceturtdiena Piektdiena Sestdiena Svētdiena</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>stunda</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>stundas</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>vienreiz</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>katru dienu</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>katru nedēļu</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Sesiju nevar ieplānot. Servera kļūda.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Jūs esat sasniedzis ieplānoto sesiju ierobežojumu.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Atjaunināšana neizdevās, jo sesija ir izdzēsta.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Sesiju nevar ieplānot. Šī sesija jau ir ieplānota.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Atjaunināšana neizdevās, jo sesija pašlaik notiek.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Dzēšana neizdevās, jo sesija pašlaik notiek.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Vai tiešām vēlaties dzēst šo ieplānoto sesiju?</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Lai iespējotu šo funkciju, lūdzu, &lt;a href=&quot;[url_pricing]&quot;&gt;noklikšķiniet šeit&lt;/a&gt; un izvēlieties biznesa plānu.</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsListClass</name>
    <message>
        <source>Date</source>
        <translation>Datums</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Jauna</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediģēt</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Sūtīt/kopēt uzaicinājumu</translation>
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
        <translation>Lūdzu, ievadiet sesijas ID.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Lūdzu, ievadiet 9 ciparu sesijas ID.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopēt</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Ielīmēt</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Email Session Information</source>
        <translation>Sūtīt sesijas informāciju e-pastā</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Kopēt/ielīmēt sesijas informāciju</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Kopēt/ielīmēt sesijas ID</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Pievienojieties manai &lt;app_name&gt; sesijai</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ieslēgt skaņu</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Izslēgt skaņu</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Piespiedu skaņas izslēgšana </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Izslēgt skaņu visiem, izņemot mani</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Nav emocijzīmes</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Piekrītu</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Nepiekrītu</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Lūdzu, ātrāk</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Lūdzu, lēnāk</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Esmu apmierināts</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Esmu neapmierināts</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Man ir jautājums</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Es vēlētos ko teikt</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Prombūtnē</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Pārdēvēt</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Atvienot</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Sūtīt URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Mainīt krāsu</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Ievadiet jauno vārdu</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Vai tiešām vēlaties atvienot 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Palūdziet viesiem atvērt pieteikšanās URL un ievadīt 9 ciparu sesijas ID vai noklikšķiniet uz šīs ikonas, lai uzaicinātu dalībniekus:[newline][icon1].[newline][newline]Lai mainītu prezentētāju, noklikšķiniet uz nolaižamās izvēlnes un atlasiet jauno prezentētāju. Lai atļautu tālvadību, noklikšķiniet uz nolaižamās izvēlnes un atlasiet dalībnieku, kurš varēs vadīt jūsu tastatūru un peli.[newline][newline]Sesijas vadības josla ļauj pauzēt, ierakstīt un bloķēt sesiju.[newline][newline]Galvenā izvēļņu josla ļauj izmantot papildu funkcijas, piemēram, tāfeli, tērzēšanu un failu pārsūtīšanu.[newline]</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Skaņa ieslēgta</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Skaņa izslēgta</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Runā</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Skaņa piespiedu kārtā izslēgta</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezentētājs</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Vadība</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesija</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Pieteikšanās</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Šī sesija ir aizsargāta ar paroli.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Lūdzu, ievadiet sesijas paroli.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sesijas ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pievienoties sesijai</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Valoda</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurācija</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Vienmēr rādīt paneli virspusē</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Rādīt palīdzības padomus balonos</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Izveidot savienojuma žurnālu</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versija [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Failu pārsūtīšana</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tāfele</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Ierakstīšana</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Paziņojumi</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Tērzēšana</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Dalībnieku saraksts</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Rādītājs</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funkcijas</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Attēla kvalitāte</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Labākais ātrums</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Labākā kvalitāte</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Atspējot Windows Aero efektu</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Tūlītēja ekrāna veidošana</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Prezentētāja mērogs</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Iestatīt</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Iespējot pakalpojumu</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezentētājs</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Skatītājs</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Valoda</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurācija</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Vienmēr rādīt paneli virspusē</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Rādīt palīdzības padomus balonos</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Izveidot savienojuma žurnālu</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versija [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Pauzēt ekrāna kopīgošanu</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Atsākt ekrāna kopīgošanu</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Sākt ierakstīšanu</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Apturēt ierakstīšanu</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Bloķēt sesiju</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Atbloķēt sesiju</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Ieslēgt tālummaiņu</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Izslēgt tālummaiņu</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Beigt sesiju</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Pamest sesiju</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Vai tiešām vēlaties beigt sesiju?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Vai tiešām vēlaties pamest sesiju?</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Jums nav atļaujas izveidot sesiju.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Nevar izveidot savienojumu ar &lt;app_name&gt; serveri.</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Iepriekšējā sesija joprojām ir savienota.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Notiek sesijas sākšana...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Notiek pievienošanās sesijai...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Pārbaudīt, vai ir atjauninājumi</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Bez starpniekservera</translation>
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
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Valoda</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurācija</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Atspējot Windows Aero efektu</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Vienmēr rādīt paneli virspusē</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Palaist programmu, startējot datoru</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Rādīt palīdzības padomus balonos</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Izveidot savienojuma žurnālu</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Prezentētāja mērogs</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Pauzes teksts</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Ierakstu saglabāšanas vieta</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Starpniekservera informācija</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adrese</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Starpniekservera adrese</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Starpniekservera ports</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Starpniekservera veids</translation>
    </message>
    <message>
        <source>No WPAD/PAC file found at this address</source>
        <translation>Šajā adresē nav atrasts WPAD/PAC fails</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Šajā adresē nav atrasts starpniekserveris</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versija [version]</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Automātiski noteikt iestatījumus</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Izmantot starpniekserveri</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Izvēlieties, kur saglabāt ierakstītās sesijas</translation>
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
        <translation>Ievadītais lietotājvārds un/vai parole nav pareiza. Lūdzu, pārbaudiet sadaļā “Konta informācija” ievadīto informāciju. Vai arī vēlaties tūlīt sākt sesiju ar pamatfunkcijām, izmantojot iebūvēto bezmaksas kontu?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jā</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Izmantot standarta profilu</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nē</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Šī parole nav pareiza.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Lūdzu, pārbaudiet savu paroli.</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Noklikšķiniet šeit, ja aizmirsāt paroli.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Lietotājvārds</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Jūsu vārds</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Aizmirsāt paroli?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Nav konta?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Sākt sesiju</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Neizdevās sākt sesiju.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Šis lietotājvārds nav pareizs.</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>Lai sāktu sesiju, nolaižamajā izvēlnē atlasiet vēlamo sesijas veidu un pēc tam noklikšķiniet uz pogas “Sākt sesiju”.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Sākt sesiju</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Set Session Password</source>
        <translation>Iestatīt sesijas paroli</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Sākt sesiju</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Starting session...</source>
        <translation>Notiek sesijas sākšana...</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Sākt sesiju</translation>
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
        <translation>Rādīt</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Skatīties</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Skatīties &amp;&amp; vadīt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Sākt sesiju</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Skatīšanās virziens</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>Dial-in Number</source>
        <translation>Iezvanes numurs</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Piekļuves kods</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Funkciju taustiņi</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Izslēgt/ieslēgt skaņu visiem dalībniekiem</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Izslēgt/ieslēgt manu skaņu</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Bloķēt/atbloķēt balss konferenci</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Beigt balss konferenci</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>Lai pievienotos telefonkonferencei, zvaniet uz tās valsts numuru, kurā atrodaties, un ievadiet piekļuves kodu, pēc tam nospiežot taustiņu *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Lai pievienotos telefonkonferencei, zvaniet uz tās valsts numuru, kurā atrodaties, un ievadiet piekļuves kodu, pēc tam nospiežot taustiņu #.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Balss konference</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Noklikšķiniet šeit, lai skatītu konferences norādījumus</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Fonti</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Treknraksts</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Slīpraksts</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Pasvītrojums</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Sesija beigsies pēc
10 minūtēm.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Sesija beigsies pēc
5 minūtēm.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Sesija beigsies pēc
vienas minūtes.</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Mainīt prezentētāju</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Piešķirt vadību</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Session ID: %1</source>
        <translation>Sesijas ID: %1</translation>
    </message>
    <message>
        <source>Switching the presenter to %1</source>
        <translation>Prezentētājs tiek mainīts uz %1</translation>
    </message>
    <message>
        <source>Leave Session</source>
        <translation>Pamest sesiju</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pievienoties sesijai</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Sākt sesiju</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Konta informācija</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilu pārvaldnieks</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Apturēt tālvadību</translation>
    </message>
    <message>
        <source>Show Viewer Window</source>
        <translation>Rādīt skatītāja logu</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Ierakstīšana</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Bloķēt sesiju</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Pauzēt sesiju</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Beigt sesiju</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Iziet</translation>
    </message>
    <message>
        <source>Cancel Presenter Switch</source>
        <translation>Atcelt prezentētāja maiņu</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«nav skatītāju»</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Atspējot (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Connection to the session was lost. Reconnecting...</source>
        <translation>Savienojums ar sesiju tika zaudēts. Notiek atkārtota savienojuma izveide...</translation>
    </message>
    <message>
        <source>Request Remote Control</source>
        <translation>Pieprasīt tālvadību</translation>
    </message>
    <message>
        <source>Become Presenter</source>
        <translation>Kļūt par prezentētāju</translation>
    </message>
    <message>
        <source>Floating Back Monitor</source>
        <translation>Peldošs kontrolmonitors</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The link could not be opened: no web browser answered.</source>
        <translation>Saiti nevarēja atvērt: neatbildēja neviena tīmekļa pārlūkprogramma.</translation>
    </message>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Prezentētājs jums nosūtīja šo saiti.
Vai vēlaties atvērt šo saiti pārlūkprogrammā?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jā</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nē</translation>
    </message>
</context>
<context>
    <name>VESKInfoDialog</name>
    <message>
        <source>[app_name] is offered to you by</source>
        <translation>Produktu [app_name] jums piedāvā</translation>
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
        <translation>Pārlūkot mapi</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Autentifikācija neizdevās (nepareizs lietotājvārds vai parole).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Konts ir atspējots.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Sasniegts maksimālais vienlaicīgo sesiju skaits.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>Sesijas ID nav pieejams.</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Notiek savienojuma noteikšana...</translation>
    </message>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Starpniekservera autentifikācija neizdevās: lietotājvārds vai parole nav pareiza.</translation>
    </message>
    <message>
        <source>The session address could not be read: it names no valid session id.</source>
        <translation>Sesijas adresi nevarēja nolasīt: tajā nav derīga sesijas ID.</translation>
    </message>
    <message>
        <source>An address asks to start the session %1. Starting it shares your screen with the participants who join. Do you want to start the session?</source>
        <translation>Kāda adrese pieprasa sākt sesiju %1. Sākot to, jūsu ekrāns tiek kopīgots ar dalībniekiem, kuri pievienojas. Vai vēlaties sākt sesiju?</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt;
 cannot become the presenter. This participant can only view the presenter&apos;s screen.</source>
        <translation>&lt;screen_name&gt;
 nevar kļūt par prezentētāju. Šis dalībnieks var tikai skatīties prezentētāja ekrānu.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Neizdevās sākt sesiju.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Notiek sesijas sākšana...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Notiek pievienošanās sesijai...</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Lūdzu, uzgaidiet...
Jūs nevarat skatīt attālā datora ekrānu.
Lai turpinātu, attālajam datoram var būt nepieciešama lokāla ievade.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Sūtīt failus</translation>
    </message>
    <message>
        <source>&lt;participant name&gt; is recording the session</source>
        <translation>&lt;participant name&gt; ieraksta sesiju</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Šī sesija tiek ierakstīta</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Tastatūras un peles tālvadība ir atspējota.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Nevar izveidot savienojumu ar audio serveri.</translation>
    </message>
    <message>
        <source>Unable to connect to the serverl</source>
        <translation>Nevar izveidot savienojumu ar serveri.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server. Channel has been terminated.</source>
        <translation>Nevar sazināties ar serveri. Kanāls ir pārtraukts.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Sesija ir beigusies.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Neizdevās pievienoties sesijai.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Notiek savienojuma izveide ar audio serveri ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Audio serveris tika izslēgts!</translation>
    </message>
</context>
<context>
    <name>ViewerDlg</name>
    <message>
        <source>Windows UAC is active.
Please wait...</source>
        <translation>Windows UAC ir aktīvs.
Lūdzu, uzgaidiet...</translation>
    </message>
</context>
<context>
    <name>ViewerTextEditClass</name>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
</context>
<context>
    <name>VoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio balss konference</translation>
    </message>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Jums lūgts piedalīties balss konferencē. Pirms pievienošanās, lūdzu, iestatiet mikrofonu un skaļruņus, atverot tālāk esošās nolaižamās izvēlnes. </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Pievienoties</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Mikrofona skaļums</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Skaļruņu skaļums</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Temats:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organizators:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Dalībnieks:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Sākums:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Laika josla:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Ilgums:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>Sesijas ID:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Lūdzu, uzgaidiet.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Sesija vēl nav sākusies.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Jūs tiksiet savienots automātiski,
kad organizators sāks sesiju.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Telefonkonferences informācija</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>stunda</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>stundas</translation>
    </message>
</context>
</TS>
