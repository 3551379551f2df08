<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et">
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>If you want to schedule sessions in advance or use advanced features, you need to register for a free account on our website.[newline][newline][urltag1][url][urltag2]Why should I register?[closeurltag][newline][newline]</source>
        <translation>Kui soovite seansse ette planeerida või kasutada täpsemaid funktsioone, peate meie veebisaidil registreerima tasuta konto.[newline][newline][urltag1][url][urltag2]Miks peaksin registreeruma?[closeurltag][newline][newline]</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account yet?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Teil pole veel kontot?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Kas unustasite parooli?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Salvesta kasutajanimi ja parool</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Vale kasutajanimi või parool.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kasutajanimi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parool</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Teie nimi</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Konto teave</translation>
    </message>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Väli „[lbl_title]” on tühi.[n][app_name] kasutab teie operatsioonisüsteemi kasutajanime.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialog</name>
    <message>
        <source>Please enter your first name.</source>
        <translation>Sisestage oma eesnimi.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Sisestage oma perekonnanimi.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Sisestage oma e-posti aadress.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Sisestage kehtiv e-posti aadress.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Sisestage parool.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Määratud e-posti aadress on juba kasutusel.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Lõime teile konto rakenduses [appname].
Kontrollige oma e-posti.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Uut kontot ei õnnestunud luua.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialogClass</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Kas soovite oma kontot?</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Sisestage lihtsalt oma nimi ja e-posti aadress ning vajutage nuppu OK – loome teile kohe tasuta konto. Saadame teile konto andmetega e-kirja.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Eesnimi</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Perekonnanimi</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-posti aadress</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parool</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Veateade</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>See on tasuta!</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Väljumine...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <translation>Rakenduste valiku funktsiooniga saate valida, milliseid rakenduste aknaid soovite näidata või peita.[newline][newline]Lihtsalt tühjendage nende rakenduste akende märkeruudud, mida soovite peita. [newline][newline]Eelvaateaken näitab täpselt, kuidas osalejad teie ekraani näevad.[newline][newline]</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Peida kõik</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Näita kõiki</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Klõpsake, et valida peidetud alade jaoks muu värv</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrollmonitor</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Selle funktsiooni lubamiseks &lt;a href=&quot;[url_pricing]&quot;&gt;klõpsake siin&lt;/a&gt; ja valige äripakett.</translation>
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
        <translation>Trelio häälkonverents</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Proovi uuesti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Unable to connect to the Trelio Audio Server.</source>
        <translation>Trelio heliserveriga ei saa ühendust.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Proovige häälkonverentsiga uuesti liituda, klõpsates nuppu „Proovi uuesti”.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Kui probleem püsib, külastage häälkonverentsi funktsiooni kasutamise kohta lisateabe saamiseks meie </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>KKK lehte</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> või võtke ühendust meie tugimeeskonnaga.</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice conference</source>
        <translation>Häälkonverents</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Mikrofoni helitugevus</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Ükski mikrofon pole lubatud</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Kõlarite helitugevus</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Ükski kõlar pole lubatud</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Helikvaliteedi juhtimine</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Lõpeta häälkonverents</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Häälkonverents</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>Select conference mode:</source>
        <translation>Valige konverentsi režiim:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Mikrofon ja kõlarid</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Liitu häälkonverentsiga</translation>
    </message>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Häälkonverentsiga liitumiseks veenduge, et teie arvutil on kõlarid.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Häälkonverentsi alustamiseks veenduge, et teie arvutil on nii kõlarid kui ka mikrofon.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Häälkonverents</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Alusta häälkonverentsi</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Heliprobleem:
 mikrofoni ega kõlareid ei leitud.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Heliprobleem:
 kõlareid ei leitud.</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Valitud heliseade
 pole praegu saadaval.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Täpsemad helisätted</translation>
    </message>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Mikrofoni tundlikkus</translation>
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
        <translation>Positiivsete tundlikkuse väärtustega saate mikrofoni vaiksemalt rääkida, kuid taustamüra on tõenäolisemalt kuulda.
  
  Negatiivsed tundlikkuse väärtused filtreerivad taustamüra välja, kuid võivad nõuda, et räägiksite valjemini.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Mürasummutus</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Kajasummutus</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Salvesta vaikesättena</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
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
        <translation>Uut versiooni pole saadaval!</translation>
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
        <translation>Näita seda abi</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Esitleja vahetamise taotlus</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter and allow remote control. Do you accept?</source>
        <translation>Teil paluti saada esitlejaks ja lubada kaugjuhtimine. Kas nõustute?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jah</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Enne nõustumist nupuga „Jah” sulgege kõik konfidentsiaalsed aknad.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Rakenduste valik</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Teil paluti saada esitlejaks 
ja lubada kaugjuhtimine. Kas nõustute?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Teil paluti saada esitlejaks.
Kas nõustute?</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrollmonitor</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Rühmavestlus</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Kõik</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Vestlus</translation>
    </message>
</context>
<context>
    <name>ChatWndClass</name>
    <message>
        <source>Send</source>
        <translation>Saada</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Adressaat:</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Ühenduse testimine...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Töötlemine...</translation>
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
        <translation>SEANSS ON PEATATUD</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Profiili ei õnnestunud salvestada.</translation>
    </message>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profiil on salvestatud.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Profiili ei õnnestunud serverist kustutada.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profiil on kustutatud.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: the folder %1 cannot be written, so changes to them are lost.</source>
        <translation>Teie sätteid ei saa säilitada: kausta %1 ei saa kirjutada, seega lähevad muudatused kaotsi.</translation>
    </message>
    <message>
        <source>Your settings file %1 cannot be read. The program uses its default settings and cannot keep changes to them.</source>
        <translation>Teie sättefaili %1 ei saa lugeda. Programm kasutab vaikesätteid ega saa nende muudatusi säilitada.</translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read whole, and no copy of it could be made. It is left as it is; changes to the settings are not kept.</source>
        <translation>Teie sättefaili %1 ei õnnestunud täielikult lugeda ja sellest ei õnnestunud teha koopiat. Fail jäetakse muutmata; sätete muudatusi ei säilitata.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. An unchanged copy of it is kept as %1; the settings that could still be read are used.</source>
        <translation>Teie sättefaili ei õnnestunud täielikult lugeda. Selle muutmata koopia säilitatakse nimega %1; kasutatakse neid sätteid, mida õnnestus lugeda.</translation>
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
        <translation>[app_name] ei saanud ühendust. Kontrollige, kas olete Internetiga ühendatud.
&lt;br&gt;&lt;br&gt;
Kui kasutate arvutis isiklikku tulemüüri, veenduge, et [app_name] on lubatud ja tohib Internetiga ühenduse luua.
&lt;br&gt;&lt;br&gt;
Kui vajate juhiseid selle kohta, kuidas [app_name] oma isiklikus tulemüüris lubada, külastage järgmist veebisaiti:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Kui teil pole isiklikku tulemüüri, töötate tõenäoliselt ettevõtte võrgus ja [app_name] ei suutnud puhverserveri konfiguratsiooni automaatselt tuvastada. Sel juhul sisestage puhverserveri andmed käsitsi.</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Puhverserveri aadress</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Puhverserveri port</translation>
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
        <translation>Kui te ei tea oma ettevõtte võrgu puhverserveri andmeid, pöörduge süsteemiadministraatori või IT-kasutajatoe poole.
&lt;br/&gt;&lt;br/&gt;
Kui teil ei õnnestu endiselt ühendust luua, otsige lahendust meie veebisaidi tugijaotisest või võtke ühendust rakenduse [app_name] tugimeeskonnaga.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Puhverserveri tüüp</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Kasuta automaatse konfigureerimise skripti</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Aadress</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Kasuta puhverserverit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Tuvasta sätted automaatselt</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>See valik ei toiminud. Proovige mõnda muud.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Puhverserverita</translation>
    </message>
</context>
<context>
    <name>CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Uued rakendused</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Töölaud</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Tegumiriba &amp; süsteemiaknad</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Tegumiriba ja süsteemiaknad</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Taustapilt</translation>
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
        <translation>Sisestage oma nimi.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio häälkonverents</translation>
    </message>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>See sulgeb häälkonverentsi teabe teie ja kõigi osalejate jaoks. Saate selle teabe hiljem igal ajal uuesti avada. Kas soovite kindlasti jätkata?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jah</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio häälkonverents</translation>
    </message>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Kas soovite kindlasti häälkonverentsi kõigi osalejate jaoks lõpetada?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jah</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Failiedastus</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Nõustu</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Keeldu</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Rakenda alati selle kasutaja edastatud failidele</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 soovib edastada teie arvutisse %2 faili.
Kõigi failide kogumaht on %3</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Valige kaust</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Kaust on valitud.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Kausta ei õnnestunud luua.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Selles asukohas on juba sama nimega fail(e). Kas soovite need asendada?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Failide edastamiseks osalejatele klõpsake nuppu „Lisa”, valige edastatavad failid ja adressaadid ning klõpsake seejärel nuppu „Saada”.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Failid</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisa</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eemalda</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Adressaadid</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Saada</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Failiedastus</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Valige failid</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Kõik failid (*)</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Failide vastuvõtmine on lõpetatud.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Failide vastuvõtmine tühistati.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Failide saatmine on lõpetatud.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Failide saatmine tühistati.</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 keeldus failidest.</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Faili saatmine: %1  %2%
Kogu edenemine: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Faili vastuvõtmine: %1 %2%
Kogu edenemine: %3%</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Tahvel võimaldab teil ekraanile joonistada.[newline][newline]Tavalise hiirekursori juurde naasmiseks paremklõpsake ükskõik kus ekraanil.[newline][newline]Saate lubada tahvlit kasutada ka teistel osalejatel.[newline][newline]</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Vabakäsi</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Joon</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Ristkülik</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Täidetud ristkülik</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellips</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Täidetud ellips</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Nool paremale</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Nool vasakule</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Täidetud nool paremale</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Täidetud nool vasakule</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Laserkursor</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Kustuta kõik</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Kustutuskumm</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Kõik kasutajad</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvesta fail</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Pilti ei õnnestunud salvestada.</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Selle funktsiooni lubamiseks &lt;a href=&quot;[url_pricing]&quot;&gt;klõpsake siin&lt;/a&gt; ja valige äripakett.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tööriistad</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Värv</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Paksus</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Osalejad</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tahvel</translation>
    </message>
</context>
<context>
    <name>HighlightWndClass</name>
    <message>
        <source>Tools</source>
        <translation>Tööriistad</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Värv</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Paksus</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Kustutuskumm</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Osalejad</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Selle funktsiooni lubamiseks &lt;a href=&quot;[url_pricing]&quot;&gt;klõpsake siin&lt;/a&gt; ja valige äripakett.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Teie seansiga liitumiseks avavad osalejad brauseris sisselogimise URL-i, sisestavad seansi ID, seansi parooli (ainult juhul, kui olete selle määranud) ja oma nime ning klõpsavad seejärel nuppu „Liitu seansiga”. Mõne sekundi pärast näevad osalejad teie ekraani.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Esitleja ootamine...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Seansiga ühendamine...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Liitu seansiga</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Seansiga liitumiseks küsige korraldajalt 9-kohalist seansi ID-d ja sisestage see siia.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Seansi ID</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Teie nimi</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Liitu seansiga</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Seanss on lukustatud.</translation>
    </message>
</context>
<context>
    <name>LayeredWindow</name>
    <message>
        <source>Whiteboard</source>
        <translation>Tahvel</translation>
    </message>
    <message>
        <source>Drawing on the screen needs a compositing window manager.</source>
        <translation>Ekraanile joonistamiseks on vaja komposiitimist (compositing) toetavat aknahaldurit.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Korraldaja lahkub seansist</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Olete seansi korraldaja. Seansist lahkudes saate seansi kõigi osalejate jaoks lõpetada või anda korraldaja rolli kellelegi teisele.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Mida soovite teha?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Naase seansile.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Lõpeta seanss kõigi jaoks.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Anna korraldaja roll osalejale</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (esitleja)</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Esitleja vahetamine...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] sobib väga mitmeks otstarbeks. Profiilihalduris saate rakendust [app_name] kohandada ja määrata igaks kasutusjuhuks eelnevalt profiilid.[newline][newline]Iga profiili jaoks saate määrata, millised funktsioonid on seansi ajal saadaval, ning konfigureerida eelistusi, nagu ekraani kvaliteet ja rakenduste valiku sätted.[newline][newline]Profiili loomiseks klõpsake ikooni [icon1], valige seansi eelistused ja funktsioonid ning klõpsake nuppu Salvesta.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Uus</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Määra vaikeväärtuseks</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigeeri</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Selle funktsiooni lubamiseks &lt;a href=&quot;[url_pricing]&quot;&gt;klõpsake siin&lt;/a&gt; ja valige äripakett.</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Profiili nimi</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Eelistused</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktsioonid</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Pildikvaliteet</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Parim kiirus</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Parim kvaliteet</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Rakenduste valik</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Uued rakendused</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Töölaud</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Tegumiriba &amp;&amp; süsteem</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Taustapilt</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguratsioon</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Kohene ekraani ülesehitus</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Määra seansi parool</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Alusta salvestamist automaatselt</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profiilihaldur</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Kas soovite kindlasti profiili kustutada: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Esitleja</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Failiedastus</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tahvel</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Salvestamine</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Teavitused</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Vestlus</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Vaataja</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Osalejate loend</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Kursor</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Algne vaatesuund</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Näita</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vaata</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Vaata &amp;&amp; juhi</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Määra seansi alguses</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>See puhverserver nõuab autentimist</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Teie puhverserver või Interneti-ühendus on parooliga kaitstud.

Sisestage nimi ja parool, mida kasutate Internetiga ühenduse loomiseks või Windowsi sisselogimiseks.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Puhverserveri kasutajanimi</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Puhverserveri parool</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domeen</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Vale kasutajanimi või parool.</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Kõik</translation>
    </message>
</context>
<context>
    <name>PushUrlDialogClass</name>
    <message>
        <source>To:</source>
        <translation>Adressaat:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Saada</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Kõik</translation>
    </message>
</context>
<context>
    <name>QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Lõika</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopeeri</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Kleebi</translation>
    </message>
</context>
<context>
    <name>QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Lõika</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopeeri</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Kleebi</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vali kõik</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Otsi kohast:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tagasi</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Edasi</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Ülemkataloog</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Loo uus kaust</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Loendivaade</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detailvaade</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Kataloog:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Faili &amp;nimi:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Failitüüp:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Kataloogid</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Vali</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ava</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvesta</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Kaust</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Arvuti</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Suurus</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tüüp</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Muutmise kuupäev</translation>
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
        <translation>Standardprofiil</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorra</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Araabia Ühendemiraadid</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afganistan</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua ja Barbuda</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albaania</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armeenia</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Hollandi Antillid</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarktis</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Ameerika Samoa</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Austria</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Austraalia</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Aserbaidžaan</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnia ja Hertsegoviina</translation>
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
        <translation>Bulgaaria</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahrein</translation>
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
        <translation>Boliivia</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasiilia</translation>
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
        <translation>Bouvet’ saar</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Valgevene</translation>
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
        <translation>Kookossaared</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Kesk-Aafrika Vabariik</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Kongo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Šveits</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Elevandiluurannik</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cooki saared</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Tšiili</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Kamerun</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Hiina</translation>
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
        <translation>Kuuba</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Roheneemesaared</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Jõulusaar</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Küpros</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Tšehhi Vabariik</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Saksamaa</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Taani</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Dominikaani Vabariik</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Alžeeria</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ecuador</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Eesti</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egiptus</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Lääne-Sahara</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Hispaania</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etioopia</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Soome</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fidži</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Falklandi saared</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikroneesia</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Fääri saared</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Prantsusmaa</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Ühendkuningriik</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>Pärsia lahe koostöönõukogu riigid</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenada</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Gruusia</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Prantsuse Guajaana</translation>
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
        <translation>Gröönimaa</translation>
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
        <translation>Ekvatoriaal-Guinea</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Kreeka</translation>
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
        <translation>Hongkong</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>Heardi ja McDonaldi saared</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Horvaatia</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ungari</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indoneesia</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Iirimaa</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Iisrael</translation>
    </message>
    <message>
        <source>India</source>
        <translation>India</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Briti India ookeani ala</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Iraak</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Iraan</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Island</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Itaalia</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaica</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordaania</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Jaapan</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Keenia</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kõrgõzstan</translation>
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
        <translation>Komoorid</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Saint Kitts ja Nevis</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Põhja-Korea</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Lõuna-Korea</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuveit</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Kaimanisaared</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kasahstan</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Liibanon</translation>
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
        <translation>Libeeria</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesotho</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Leedu</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luksemburg</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Läti</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Liibüa</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Maroko</translation>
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
        <translation>Marshalli Saared</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Makedoonia</translation>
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
        <translation>Mongoolia</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Macau</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Põhja-Mariaanid</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinique</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritaania</translation>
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
        <translation>Maldiivid</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mehhiko</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malaisia</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mosambiik</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namiibia</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Uus-Kaledoonia</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Norfolki saar</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigeeria</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nicaragua</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Holland</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norra</translation>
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
        <translation>Uus-Meremaa</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Omaan</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Peruu</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Prantsuse Polüneesia</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Paapua Uus-Guinea</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filipiinid</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Poola</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint-Pierre ja Miquelon</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairni saared</translation>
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
        <translation>Belau</translation>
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
        <translation>Rumeenia</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Venemaa Föderatsioon</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saudi Araabia</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Saalomoni Saared</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seišellid</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudaan</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Rootsi</translation>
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
        <translation>Sloveenia</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbard ja Jan Mayen</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovakkia</translation>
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
        <translation>Somaalia</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Suriname</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>São Tomé ja Príncipe</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Süüria Araabia Vabariik</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Svaasimaa</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Turks ja Caicos</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Tšaad</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Prantsuse Lõunaalad</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Tai</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadžikistan</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Ida-Timor</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Türkmenistan</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tuneesia</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Türgi</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad ja Tobago</translation>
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
        <translation>Tansaania</translation>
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
        <translation>Ameerika Ühendriigid</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Usbekistan</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Vatikan</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Saint Vincent ja Grenadiinid</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Briti Neitsisaared</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>USA Neitsisaared</translation>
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
        <translation>Wallis ja Futuna</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Jeemen</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Mayotte</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Lõuna-Aafrika Vabariik</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Sambia</translation>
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
        <translation>Välju</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Paneelid</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Konto teave</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Liitu seansiga</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Teil on klaviatuuri ja hiire kaugjuhtimine.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Klaviatuuri ja hiire kaugjuhtimine on keelatud.</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Telefonikonverentsiga liitumiseks helistage ühele allolevatest telefoninumbritest ja sisestage küsimisel järgmine juurdepääsukood:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Täiendavad sissehelistamisnumbrid ja lisateabe audiokonverentsi teenuse kohta leiate aadressilt </translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Minu &lt;app_name&gt; seansiga liitumiseks klõpsake allolevat linki</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Kui ülaltoodud link ei tööta, võite seansiga liitumiseks järgida hoopis neid samme:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Avage &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Sisestage seansi ID: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Sisestage oma nimi</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Klõpsake nuppu „Liitu seansiga”</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Sisestage seansi parool: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Klõpsake nuppu „Liitu seansiga”&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Teid on kutsutud &lt;app_name&gt; seansile.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Teema: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Kuupäev ja kellaaeg: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; kell &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Kestus: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Osalejate lühijuhendi allalaadimiseks klõpsake järgmist linki:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Lisateavet &lt;app_name&gt; kohta leiate aadressilt &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>Tere!</translation>
    </message>
    <message>
        <source>Please join my &lt;app_name&gt; session by following the link below.</source>
        <translation>Liituge minu &lt;app_name&gt; seansiga allpool oleva lingi kaudu.</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrollmonitor</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Vestlus</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Vestlemiseks klõpsake siin</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Kaugklaviatuur</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Osalejate loend</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Konto omanik:</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Seansi tööriistariba</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Sätted</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profiilihaldur</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Alusta seanssi</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Valige oma riik</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tahvel</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Failiedastus</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planeerija</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Serveriga ei saa suhelda.</translation>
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
        <translation>Loobu</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Jah</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ei</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Proovi uuesti</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Kaugjuhtimise taotlus</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Jah, anna kaugjuhtimine</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Klaviatuuri ja hiire juhtimise tagasisaamiseks vajutage Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Kas soovite anda klaviatuuri ja hiire juhtimise osalejale</translation>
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
        <translation>Juhite kaugelt Linuxi arvutit. Kaugklaviatuuri klahvikombinatsioone Linuxis veel ei toetata.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Kaugklahvikombinatsioonid</translation>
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
        <translation>pole saadaval</translation>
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
        <translation>Alusta seanssi</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Alusta seanssi</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Konto omanik:</translation>
    </message>
</context>
<context>
    <name>SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Tänased planeeritud seansid</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Planeerija</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Teema</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Ajavöönd</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Kestus</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Kordumine</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Teie nimi</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Seansi parool</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Lisa telefonikonverentsi teave</translation>
    </message>
    <message>
        <source>Use default Conference Call Service</source>
        <translation>Kasuta vaikimisi telefonikonverentsi teenust</translation>
    </message>
    <message>
        <source>Use custom Conference Call Service</source>
        <translation>Kasuta kohandatud telefonikonverentsi teenust</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Määra vaikeväärtuseks</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>Laadi vaikeväärtus</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Lähtesta</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Tuleta meelde</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-posti aadress</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>tund</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>tundi</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>ühekordne</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>iga päev</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>iga nädal</translation>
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
        <translation>Vigane e-posti aadress.</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Planeerija ei saanud ühendust luua.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Vale kasutajanimi või parool.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Planeerija</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Ühendamine...</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Email Invitation</source>
        <translation>Saada kutse e-postiga</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Kopeeri kutse</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Lisa kalendrisse</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Teid on kutsutud [app_name] seansile</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Seansi ID</translation>
    </message>
    <message>
        <source>The calendar entry could not be written.</source>
        <translation>Kalendrikirjet ei õnnestunud kirjutada.</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Planeerija abil saate korraldada eelseisva või korduva seansi ja saata selle üksikasjad osalejatele eelnevalt.[newline][newline]Seansi planeerimiseks klõpsake ikooni [icon1], täitke nõutud väljad ja klõpsake nuppu Salvesta. Osalejate kutsumiseks klõpsake ikooni [icon2].[newline][newline]Planeeritud seansi alustamiseks topeltklõpsake vastavat seanssi.</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planeerija</translation>
    </message>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>esmaspäev teisipäev kolmapäev neljapäev reede laupäev pühapäev</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>tund</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>tundi</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>ühekordne</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>iga päev</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>iga nädal</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Seanssi ei saa ajastada. Serveri viga.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Olete jõudnud ajastatud seansside piirini.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Värskendamine nurjus, kuna seanss on kustutatud.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Seanssi ei saa ajastada. See seanss on juba ajastatud.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Värskendamine nurjus, kuna seanss on praegu käimas.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Kustutamine nurjus, kuna seanss on praegu käimas.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Kas soovite kindlasti selle ajastatud seansi kustutada?</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Selle funktsiooni lubamiseks &lt;a href=&quot;[url_pricing]&quot;&gt;klõpsake siin&lt;/a&gt; ja valige äripakett.</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsListClass</name>
    <message>
        <source>Date</source>
        <translation>Kuupäev</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Uus</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigeeri</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Saada/kopeeri kutse</translation>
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
        <translation>Sisestage seansi ID.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Sisestage 9-kohaline seansi ID.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopeeri</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Kleebi</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Email Session Information</source>
        <translation>Saada seansi teave e-postiga</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Kopeeri/kleebi seansi teave</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Kopeeri/kleebi seansi ID</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Liituge minu &lt;app_name&gt; seansiga</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Tühista vaigistus</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Vaigista</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Vaigista sunniviisiliselt </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Vaigista kõik peale minu</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Emotikon puudub</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Nõustun</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Ei nõustu</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Palun kiiremini</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Palun aeglasemalt</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Olen rahul</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Ei ole rahul</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Mul on küsimus</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Tahaksin midagi öelda</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Eemal</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeta ümber</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Katkesta ühendus</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Saada URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Muuda värvi</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Sisestage uus nimi</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Kas soovite kindlasti katkestada ühenduse osalejaga 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Paluge külalistel avada sisselogimise URL ja sisestada 9-kohaline seansi ID või klõpsake osalejate kutsumiseks järgmist ikooni:[newline][icon1].[newline][newline]Esitleja vahetamiseks klõpsake ripploendit ja valige uus esitleja. Kaugjuhtimise lubamiseks klõpsake ripploendit ja valige osaleja, kes saab teie klaviatuuri ja hiirt juhtida.[newline][newline]Seansi juhtriba abil saate seansi peatada, salvestada ja lukustada.[newline][newline]Peamenüüriba abil saate kasutada lisafunktsioone, nagu tahvel, vestlus ja failiedastus.[newline]</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Vaigistamata</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Vaigistatud</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Räägib</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Sunniviisiliselt vaigistatud</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Esitleja</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Juhtimine</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Seanss</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parool</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Sisselogimine</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>See seanss on parooliga kaitstud.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Sisestage seansi parool.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Seansi ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parool</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Liitu seansiga</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Eelistused</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Keel</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguratsioon</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Kuva paneel alati pealmisena</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Kuva mullinõuanded</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Loo ühenduslogi</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name], versioon [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Sätted</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Failiedastus</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tahvel</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Salvestamine</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Teavitused</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Vestlus</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Osalejate loend</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Kursor</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktsioonid</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Pildikvaliteet</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Parim kiirus</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Parim kvaliteet</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Keela Windows Aero efekt</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Kohene ekraani ülesehitus</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Esitleja skaleerimine</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Määra</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Luba teenus</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Esitleja</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Vaataja</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Eelistused</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Keel</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguratsioon</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Kuva paneel alati pealmisena</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Kuva mullinõuanded</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Loo ühenduslogi</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name], versioon [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Sätted</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Peata ekraani jagamine</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Jätka ekraani jagamist</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Alusta salvestamist</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Lõpeta salvestamine</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Lukusta seanss</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Ava seansi lukk</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Suum sisse</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Suum välja</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Lõpeta seanss</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Lahku seansist</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Kas soovite kindlasti seansi lõpetada?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Kas soovite kindlasti seansist lahkuda?</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Teil pole õigust seanssi luua.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>&lt;app_name&gt; serveriga ei saa ühendust.</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Eelmine seanss on endiselt ühendatud.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Seansi alustamine...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Seansiga liitumine...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Sätted</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Sätted</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Otsi värskendusi</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Puhverserverita</translation>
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
        <translation>Eelistused</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Keel</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguratsioon</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Keela Windows Aero efekt</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Kuva paneel alati pealmisena</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Käivita programm arvuti käivitumisel</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Kuva mullinõuanded</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Loo ühenduslogi</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Esitleja skaleerimine</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Pausi tekst</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Salvestiste asukoht</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Puhverserveri teave</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Aadress</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Puhverserveri aadress</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Puhverserveri port</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Puhverserveri tüüp</translation>
    </message>
    <message>
        <source>No WPAD/PAC file found at this address</source>
        <translation>Sellelt aadressilt ei leitud WPAD/PAC-faili</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Sellelt aadressilt ei leitud puhverserverit</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name], versioon [version]</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Tuvasta sätted automaatselt</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Kasuta puhverserverit</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Valige salvestatud seansside asukoht</translation>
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
        <translation>Sisestatud kasutajanimi ja/või parool on vale. Kontrollige jaotises Konto teave sisestatud andmeid. Või kas soovite hoopis alustada kohe seanssi põhifunktsioonidega, kasutades sisseehitatud tasuta kontot?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jah</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Kasuta standardprofiili</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>See parool on vale.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Kontrollige oma parooli.</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Klõpsake siin, kui unustasite parooli.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kasutajanimi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parool</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Teie nimi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Kas unustasite parooli?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Teil pole kontot?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Alusta seanssi</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Seanssi ei õnnestunud alustada.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>See kasutajanimi on vale.</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>Seansi alustamiseks valige ripploendist soovitud seansi tüüp ja klõpsake seejärel nuppu „Alusta seanssi”.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Alusta seanssi</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Set Session Password</source>
        <translation>Määra seansi parool</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Alusta seanssi</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Starting session...</source>
        <translation>Seansi alustamine...</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Alusta seanssi</translation>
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
        <translation>Näita</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vaata</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Vaata &amp;&amp; juhi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Alusta seanssi</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Vaatesuund</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>Dial-in Number</source>
        <translation>Telefoninumber</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Juurdepääsukood</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Funktsiooniklahvid</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Vaigista kõik osalejad / tühista vaigistus</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Vaigista mind / tühista vaigistus</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Lukusta/ava häälkonverents</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Lõpeta häälkonverents</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>Telefonikonverentsiga liitumiseks helistage selle riigi numbrile, kus viibite, ja sisestage juurdepääsukood, millele järgneb klahv *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Telefonikonverentsiga liitumiseks helistage selle riigi numbrile, kus viibite, ja sisestage juurdepääsukood, millele järgneb klahv #.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Häälkonverents</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Klõpsake siin konverentsi juhiste nägemiseks</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Fondid</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Paks</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kaldkiri</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Allakriipsutus</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Seanss aegub
10 minuti pärast.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Seanss aegub
5 minuti pärast.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Seanss aegub
ühe minuti pärast.</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Vaheta esitlejat</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Anna juhtimine</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Session ID: %1</source>
        <translation>Seansi ID: %1</translation>
    </message>
    <message>
        <source>Switching the presenter to %1</source>
        <translation>Esitleja vahetamine: %1</translation>
    </message>
    <message>
        <source>Leave Session</source>
        <translation>Lahku seansist</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Liitu seansiga</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Alusta seanssi</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Konto teave</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profiilihaldur</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Lõpeta kaugjuhtimine</translation>
    </message>
    <message>
        <source>Show Viewer Window</source>
        <translation>Näita vaataja akent</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Salvestamine</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Lukusta seanss</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Peata seanss</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Lõpeta seanss</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Välju</translation>
    </message>
    <message>
        <source>Cancel Presenter Switch</source>
        <translation>Tühista esitleja vahetamine</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«vaatajaid pole»</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Keela (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Connection to the session was lost. Reconnecting...</source>
        <translation>Ühendus seansiga katkes. Taasühendamine...</translation>
    </message>
    <message>
        <source>Request Remote Control</source>
        <translation>Taotle kaugjuhtimist</translation>
    </message>
    <message>
        <source>Become Presenter</source>
        <translation>Hakka esitlejaks</translation>
    </message>
    <message>
        <source>Floating Back Monitor</source>
        <translation>Hõljuv kontrollmonitor</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The link could not be opened: no web browser answered.</source>
        <translation>Linki ei saanud avada: ükski veebibrauser ei vastanud.</translation>
    </message>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Esitleja saatis teile järgmise lingi.
Kas soovite selle lingi brauseris avada?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jah</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
</context>
<context>
    <name>VESKInfoDialog</name>
    <message>
        <source>[app_name] is offered to you by</source>
        <translation>Rakendust [app_name] pakub teile</translation>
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
        <translation>Sirvi kausta</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Autentimine nurjus (vale kasutajanimi või parool).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Konto on keelatud.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Samaaegsete seansside maksimumarv on täis.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>Seansi ID pole saadaval.</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Ühenduse tuvastamine...</translation>
    </message>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Puhverserveri autentimine nurjus: kasutajanimi või parool on vale.</translation>
    </message>
    <message>
        <source>The session address could not be read: it names no valid session id.</source>
        <translation>Seansi aadressi ei saanud lugeda: see ei sisalda kehtivat seansi ID-d.</translation>
    </message>
    <message>
        <source>An address asks to start the session %1. Starting it shares your screen with the participants who join. Do you want to start the session?</source>
        <translation>Üks aadress palub alustada seanssi %1. Selle alustamisel jagatakse teie ekraani liituvate osalejatega. Kas soovite seanssi alustada?</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt;
 cannot become the presenter. This participant can only view the presenter&apos;s screen.</source>
        <translation>&lt;screen_name&gt;
 ei saa esitlejaks hakata. See osaleja saab ainult esitleja ekraani vaadata.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Seanssi ei õnnestunud alustada.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Seansi alustamine...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Seansiga liitumine...</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Palun oodake...
Te ei saa kaugarvuti ekraani vaadata.
Kaugarvuti võib jätkamiseks vajada kohalikku sisendit.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Saada failid</translation>
    </message>
    <message>
        <source>&lt;participant name&gt; is recording the session</source>
        <translation>&lt;participant name&gt; salvestab seanssi</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Seda seanssi salvestatakse</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Klaviatuuri ja hiire kaugjuhtimine on keelatud.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Heliserveriga ei saa ühendust.</translation>
    </message>
    <message>
        <source>Unable to connect to the serverl</source>
        <translation>Serveriga ei saa ühendust.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server. Channel has been terminated.</source>
        <translation>Serveriga ei saa suhelda. Kanal on suletud.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Seanss on lõppenud.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Seansiga liitumine ebaõnnestus.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Heliserveriga ühendumine ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Heliserver suleti!</translation>
    </message>
</context>
<context>
    <name>ViewerDlg</name>
    <message>
        <source>Windows UAC is active.
Please wait...</source>
        <translation>Windowsi UAC on aktiivne.
Palun oodake...</translation>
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
        <translation>Loobu</translation>
    </message>
</context>
<context>
    <name>VoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio häälkonverents</translation>
    </message>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Teil paluti osaleda häälkonverentsil. Enne liitumist seadistage mikrofon ja kõlarid, avades allolevad ripploendid. </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Liitu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Mikrofoni helitugevus</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Kõlarite helitugevus</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Teema:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Korraldaja:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Osaleja:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Algus:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Ajavöönd:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Kestus:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>Seansi ID:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Palun oodake.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Seanss pole veel alanud.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Teid ühendatakse automaatselt,
kui korraldaja seansi alustab.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Telefonikonverentsi teave</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>tund</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>tundi</translation>
    </message>
</context>
</TS>
