<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>If you want to schedule sessions in advance or use advanced features, you need to register for a free account on our website.[newline][newline][urltag1][url][urltag2]Why should I register?[closeurltag][newline][newline]</source>
        <translation>Dacă doriți să planificați sesiuni în avans sau să folosiți funcții avansate, trebuie să vă înregistrați pentru un cont gratuit pe site-ul nostru.[newline][newline][urltag1][url][urltag2]De ce să mă înregistrez?[closeurltag][newline][newline]</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account yet?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Nu aveți încă un cont?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Ați uitat parola?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Salvați numele de utilizator și parola</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nume de utilizator sau parolă incorectă.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nume de utilizator</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Numele dvs.</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informații despre cont</translation>
    </message>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Câmpul „[lbl_title]” este gol.[n][app_name] va folosi numele de autentificare din sistemul de operare.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialog</name>
    <message>
        <source>Please enter your first name.</source>
        <translation>Introduceți prenumele.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Introduceți numele de familie.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Introduceți adresa de e-mail.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Indicați o adresă de e-mail validă.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Introduceți o parolă.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Adresa de e-mail indicată este deja folosită.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>V-am creat un cont [appname].
Verificați-vă e-mailul.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Contul nou nu a putut fi creat.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialogClass</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Doriți un cont propriu?</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Introduceți numele și adresa de e-mail, apoi apăsați butonul OK și vă vom crea imediat un cont gratuit. Vă vom trimite un e-mail cu detaliile contului.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prenume</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adresă de e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Mesaj de eroare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Este gratuit!</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Se închide...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <translation>Cu selecția aplicațiilor puteți alege ce ferestre de aplicații doriți să afișați sau să ascundeți.[newline][newline]Debifați pur și simplu ferestrele de aplicații pe care doriți să le ascundeți. [newline][newline]Fereastra de previzualizare arată exact cum vor vedea participanții ecranul dvs.[newline][newline]</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Ascundeți tot</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Afișați tot</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Faceți clic pentru a alege altă culoare pentru zonele ascunse</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor de control</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Pentru a activa această funcție, &lt;a href=&quot;[url_pricing]&quot;&gt;faceți clic aici&lt;/a&gt; și alegeți un plan pentru firme.</translation>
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
        <translation>Conferință vocală Trelio</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reîncercați</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
    <message>
        <source>Unable to connect to the Trelio Audio Server.</source>
        <translation>Nu se poate realiza conexiunea la serverul audio Trelio.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Încercați din nou să vă alăturați conferinței vocale făcând clic pe „Reîncercați”.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Dacă problema persistă, vizitați </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>pagina de întrebări frecvente</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> pentru mai multe informații despre conferința vocală sau contactați echipa noastră de asistență.</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice conference</source>
        <translation>Conferință vocală</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Volum microfon</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Niciun microfon activat</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Volum difuzoare</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Niciun difuzor activat</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Calitate audio</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Încheiați conferința vocală</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conferință vocală</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>Select conference mode:</source>
        <translation>Selectați modul conferinței:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Microfon și difuzoare</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Alăturați-vă conferinței vocale</translation>
    </message>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Pentru a vă alătura unei conferințe vocale, asigurați-vă că aveți difuzoare disponibile la computer.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Pentru a porni o conferință vocală, asigurați-vă că aveți atât difuzoare, cât și microfon disponibile la computer.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conferință vocală</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Porniți conferința vocală</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Problemă audio:
 Nu s-a detectat niciun microfon sau difuzor.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Problemă audio:
 Nu s-a detectat niciun difuzor.</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Resursa audio selectată
 nu este disponibilă momentan.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Setări audio avansate</translation>
    </message>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Sensibilitate microfon</translation>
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
        <translation>Valorile pozitive vă permit să vorbiți mai încet în microfon, dar zgomotele de fundal se pot auzi mai ușor.
  
  Valorile negative filtrează zgomotele de fundal, dar vă pot obliga să vorbiți mai tare.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Reducere zgomot</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Anulare ecou</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Salvați ca implicit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulați</translation>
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
        <translation>Nu există nicio versiune nouă disponibilă!</translation>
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
        <translation>Afișați acest ajutor</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Cerere de schimbare a prezentatorului</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter and allow remote control. Do you accept?</source>
        <translation>Vi s-a cerut să deveniți prezentator și să permiteți controlul de la distanță. Acceptați?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Înainte de a accepta făcând clic pe „Da”, închideți toate ferestrele confidențiale.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Selecția aplicațiilor</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Vi s-a cerut să deveniți prezentator 
și să permiteți controlul de la distanță. Acceptați?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Vi s-a cerut să deveniți prezentator.
Acceptați?</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor de control</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Chat de grup</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Toți</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>ChatWndClass</name>
    <message>
        <source>Send</source>
        <translation>Trimiteți</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Către:</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Se testează conexiunea...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Se procesează...</translation>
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
        <translation>SESIUNE ÎN PAUZĂ</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Profilul nu a putut fi salvat.</translation>
    </message>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profilul a fost salvat.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Profilul nu a putut fi șters de pe server.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profilul a fost șters.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: the folder %1 cannot be written, so changes to them are lost.</source>
        <translation>Setările dvs. nu pot fi păstrate: în dosarul %1 nu se poate scrie, așa că modificările se pierd.</translation>
    </message>
    <message>
        <source>Your settings file %1 cannot be read. The program uses its default settings and cannot keep changes to them.</source>
        <translation>Fișierul de setări %1 nu poate fi citit. Programul folosește setările implicite și nu poate păstra modificările aduse acestora.</translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read whole, and no copy of it could be made. It is left as it is; changes to the settings are not kept.</source>
        <translation>Fișierul de setări %1 nu a putut fi citit integral și nu s-a putut face nicio copie a lui. Rămâne neschimbat; modificările setărilor nu sunt păstrate.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. An unchanged copy of it is kept as %1; the settings that could still be read are used.</source>
        <translation>Fișierul de setări nu a putut fi citit integral. O copie nemodificată a lui este păstrată ca %1; se folosesc setările care au putut fi citite.</translation>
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
        <translation>[app_name] nu s-a putut conecta. Verificați dacă sunteți conectat la Internet.
&lt;br&gt;&lt;br&gt;
Dacă folosiți un firewall personal pe computer, asigurați-vă că [app_name] este activat și are permisiunea de a se conecta la Internet.
&lt;br&gt;&lt;br&gt;
Dacă aveți nevoie de instrucțiuni despre cum să activați [app_name] în firewallul personal, vizitați următorul site:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Dacă nu aveți un firewall personal, probabil lucrați într-o rețea de firmă, iar [app_name] nu a putut detecta automat configurația proxy. În acest caz, introduceți manual datele proxy.</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adresă proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port proxy</translation>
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
        <translation>Dacă nu cunoașteți datele proxy ale rețelei firmei, contactați administratorul de sistem sau departamentul IT.
&lt;br/&gt;&lt;br/&gt;
Dacă tot nu vă puteți conecta, căutați o soluție în secțiunea Asistență a site-ului nostru sau contactați echipa de asistență [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tip proxy</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Folosiți un script de configurare automată</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresă</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Folosiți un server proxy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Detectați automat setările</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Această opțiune a eșuat. Încercați alta.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Fără proxy</translation>
    </message>
</context>
<context>
    <name>CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Aplicații noi</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Bară de activități &amp; ferestre de sistem</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Bară de activități și ferestre de sistem</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Imagine de fundal</translation>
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
        <translation>Introduceți-vă numele.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Conferință vocală Trelio</translation>
    </message>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Astfel se vor închide informațiile conferinței vocale pentru dvs. și pentru toți participanții. Le puteți redeschide oricând. Sigur doriți să continuați?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Conferință vocală Trelio</translation>
    </message>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Sigur doriți să încheiați conferința vocală pentru toți participanții?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Transfer de fișiere</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Acceptați</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuzați</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Aplicați întotdeauna fișierelor transferate de acest utilizator</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 dorește să transfere %2 fișier(e) pe computerul dvs.
Dimensiunea totală a fișierelor este %3</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Selectați dosarul</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Dosar selectat.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Dosarul nu a putut fi creat.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> În această locație există deja fișiere cu același nume. Doriți să le înlocuiți?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Pentru a transfera fișiere participanților, faceți clic pe butonul „Adăugați”, selectați fișierele pe care doriți să le transferați, selectați destinatarii, apoi faceți clic pe „Trimiteți”.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fișiere</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adăugați</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminați</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Destinatari</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Trimiteți</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfer de fișiere</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Selectați fișierele</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Toate fișierele (*)</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Primirea fișierelor s-a încheiat.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Primirea fișierelor a fost anulată.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Trimiterea fișierelor s-a încheiat.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Trimiterea fișierelor a fost anulată.</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 a refuzat fișierele.</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Se trimite fișierul: %1  %2%
Progres total: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Se primește fișierul: %1 %2%
Progres total: %3%</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Tabla albă vă permite să desenați pe ecran.[newline][newline]Faceți clic dreapta oriunde pe ecran pentru a reveni la cursorul obișnuit al mouse-ului.[newline][newline]Puteți permite și altor participanți să folosească tabla albă.[newline][newline]</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Mână liberă</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Dreptunghi</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Dreptunghi plin</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsă</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Elipsă plină</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Săgeată dreapta</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Săgeată stânga</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Săgeată plină dreapta</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Săgeată plină stânga</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Indicator laser</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Ștergeți tot</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radieră</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Toți participanții</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvați fișierul</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Imaginea nu a putut fi salvată.</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Pentru a activa această funcție, &lt;a href=&quot;[url_pricing]&quot;&gt;faceți clic aici&lt;/a&gt; și alegeți un plan pentru firme.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Instrumente</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Culoare</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Grosime</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvați</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participanți</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tablă albă</translation>
    </message>
</context>
<context>
    <name>HighlightWndClass</name>
    <message>
        <source>Tools</source>
        <translation>Instrumente</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Culoare</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Grosime</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radieră</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvați</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participanți</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Pentru a activa această funcție, &lt;a href=&quot;[url_pricing]&quot;&gt;faceți clic aici&lt;/a&gt; și alegeți un plan pentru firme.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Pentru a se alătura sesiunii dvs., participanții deschid URL-ul de conectare în browser, introduc ID-ul sesiunii, parola sesiunii (numai dacă ați setat una) și numele lor, apoi fac clic pe butonul „Alăturați-vă sesiunii”. Câteva secunde mai târziu, participanții vă vor vedea ecranul.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Se așteaptă prezentatorul...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Se realizează conexiunea la sesiune...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Alăturați-vă sesiunii</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Pentru a vă alătura unei sesiuni, cereți organizatorului ID-ul de sesiune din 9 cifre și introduceți-l aici.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sesiune</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Numele dvs.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Alăturați-vă sesiunii</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Sesiunea a fost blocată.</translation>
    </message>
</context>
<context>
    <name>LayeredWindow</name>
    <message>
        <source>Whiteboard</source>
        <translation>Tablă albă</translation>
    </message>
    <message>
        <source>Drawing on the screen needs a compositing window manager.</source>
        <translation>Pentru a desena pe ecran este necesar un manager de ferestre cu compoziție.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Organizatorul părăsește sesiunea</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Sunteți organizatorul sesiunii. Când părăsiți sesiunea, o puteți încheia pentru toți participanții sau puteți preda rolul de organizator altcuiva.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Ce doriți să faceți?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Reveniți la sesiune.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Încheiați sesiunea pentru toți.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Predați rolul de organizator către</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (prezentator)</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Se schimbă prezentatorul...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] poate fi folosit în multe scopuri. Managerul de profiluri vă permite să personalizați [app_name] și să predefiniți profiluri pentru fiecare dintre scopurile dvs.[newline][newline]Pentru fiecare profil puteți stabili ce funcții vor fi disponibile în timpul sesiunii și puteți configura preferințe precum calitatea imaginii și selecția aplicațiilor.[newline][newline]Pentru a crea un profil, faceți clic pe [icon1], selectați preferințele și funcțiile sesiunii și faceți clic pe Salvați.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nou</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergeți</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Setați ca implicit</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editați</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Pentru a activa această funcție, &lt;a href=&quot;[url_pricing]&quot;&gt;faceți clic aici&lt;/a&gt; și alegeți un plan pentru firme.</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nume profil</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferințe</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funcții</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvați</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Calitate imagine</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Viteză maximă</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Calitate maximă</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Selecția aplicațiilor</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Aplicații noi</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Bară de activități &amp;&amp; sistem</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Imagine de fundal</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurare</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Afișare instantanee a ecranului</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Setați parola sesiunii</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Pornire automată a înregistrării</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Manager de profiluri</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Sigur doriți să ștergeți profilul: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezentator</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfer de fișiere</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tablă albă</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Înregistrare</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificări</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Spectator</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Listă de participanți</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Indicator</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Direcție inițială de vizualizare</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afișare</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Vizualizare &amp;&amp; control</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Setare la pornirea sesiunii</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Acest proxy necesită autentificare</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Proxyul sau accesul la Internet este protejat cu parolă.

Introduceți numele și parola pe care le folosiți pentru a vă conecta la Internet sau pentru a vă autentifica în Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Nume de utilizator proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Parolă proxy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domeniu</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nume de utilizator sau parolă incorectă.</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Toți</translation>
    </message>
</context>
<context>
    <name>PushUrlDialogClass</name>
    <message>
        <source>To:</source>
        <translation>Către:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Trimiteți</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toți</translation>
    </message>
</context>
<context>
    <name>QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Decupați</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiați</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipiți</translation>
    </message>
</context>
<context>
    <name>QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Decupați</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiați</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipiți</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selectați tot</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Caută în:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Directorul părinte</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Creează un dosar nou</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vizualizare listă</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vizualizare detaliată</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Director:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nume fișier:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fișiere de tipul:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Directoare</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Alege</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Deschide</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvează</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dosar</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensiune</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data modificării</translation>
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
        <translation>Profil standard</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorra</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Emiratele Arabe Unite</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afganistan</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua și Barbuda</translation>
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
        <translation>Antilele Olandeze</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarctica</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Samoa Americană</translation>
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
        <translation>Azerbaidjan</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnia și Herțegovina</translation>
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
        <translation>Bermude</translation>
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
        <translation>Brazilia</translation>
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
        <translation>Insula Bouvet</translation>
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
        <translation>Canada</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Insulele Cocos</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Republica Centrafricană</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Congo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Elveția</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Côte d&apos;Ivoire</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Insulele Cook</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Camerun</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Columbia</translation>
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
        <translation>Capul Verde</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Insula Crăciunului</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Cipru</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Republica Cehă</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Germania</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danemarca</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Republica Dominicană</translation>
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
        <translation>Egipt</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Sahara Occidentală</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritreea</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spania</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etiopia</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlanda</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fiji</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Insulele Falkland</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Micronezia</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Insulele Feroe</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Franța</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Regatul Unit</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>Țările CCG</translation>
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
        <translation>Guyana Franceză</translation>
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
        <translation>Groenlanda</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambia</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Guineea</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Guadelupa</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Guineea Ecuatorială</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grecia</translation>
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
        <translation>Guineea-Bissau</translation>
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
        <translation>Insulele Heard și McDonald</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Croația</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ungaria</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonezia</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irlanda</translation>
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
        <translation>Teritoriul Britanic din Oceanul Indian</translation>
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
        <translation>Islanda</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaica</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Iordania</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japonia</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenya</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kârgâzstan</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Cambodgia</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comore</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Saint Kitts și Nevis</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Coreea de Nord</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Coreea de Sud</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuweit</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Insulele Cayman</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazahstan</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Liban</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Sfânta Lucia</translation>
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
        <translation>Luxemburg</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Letonia</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libia</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Maroc</translation>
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
        <translation>Madagascar</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Insulele Marshall</translation>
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
        <translation>Macao</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Insulele Mariane de Nord</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinica</translation>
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
        <translation>Maldive</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexic</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malaysia</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambic</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibia</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Noua Caledonie</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Insula Norfolk</translation>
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
        <translation>Țările de Jos</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norvegia</translation>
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
        <translation>Noua Zeelandă</translation>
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
        <translation>Polinezia Franceză</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua-Noua Guinee</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filipine</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polonia</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint-Pierre și Miquelon</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairn</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Puerto Rico</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugalia</translation>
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
        <translation>România</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Federația Rusă</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arabia Saudită</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Insulele Solomon</translation>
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
        <translation>Suedia</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapore</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Sfânta Elena</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenia</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbard și Jan Mayen</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovacia</translation>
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
        <translation>Surinam</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>Sao Tomé și Príncipe</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Republica Arabă Siriană</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Swaziland</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Insulele Turks și Caicos</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Ciad</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Teritoriile Australe Franceze</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thailanda</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadjikistan</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Timorul de Est</translation>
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
        <translation>Turcia</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad și Tobago</translation>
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
        <translation>Ucraina</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Uganda</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Statele Unite</translation>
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
        <translation>Vatican</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Saint Vincent și Grenadine</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Insulele Virgine Britanice</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Insulele Virgine Americane</translation>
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
        <translation>Wallis și Futuna</translation>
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
        <translation>Africa de Sud</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zambia</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>Zair</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabwe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ieșiți</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Panouri</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informații despre cont</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Alăturați-vă sesiunii</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Aveți controlul de la distanță al tastaturii și mouse-ului.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Controlul de la distanță al tastaturii și mouse-ului a fost dezactivat.</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Pentru a vă alătura conferinței telefonice, formați unul dintre numerele de telefon de mai jos și introduceți următorul cod de acces când vi se solicită:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Alte numere de apel și mai multe informații despre serviciul de audioconferință găsiți la </translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Faceți clic pe linkul de mai jos pentru a vă alătura sesiunii mele &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Dacă linkul de mai sus nu funcționează, puteți urma acești pași pentru a vă alătura sesiunii:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Accesați &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Introduceți ID-ul sesiunii: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Introduceți-vă numele</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Faceți clic pe „Alăturați-vă sesiunii”</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Introduceți parola sesiunii: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Faceți clic pe „Alăturați-vă sesiunii”&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Ați fost invitat la o sesiune &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Subiect: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Data &amp; ora: &lt;day&gt;.&lt;month&gt;.&lt;year&gt;, ora &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Durată: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Faceți clic pe linkul următor pentru a descărca un ghid rapid pentru participanți:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Aflați mai multe despre &lt;app_name&gt; la &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>Bună ziua,</translation>
    </message>
    <message>
        <source>Please join my &lt;app_name&gt; session by following the link below.</source>
        <translation>Vă rog să vă alăturați sesiunii mele &lt;app_name&gt; folosind linkul de mai jos.</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor de control</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Faceți clic aici pentru chat</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Tastatură la distanță</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Listă de participanți</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Titularul contului:</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Bara de instrumente a sesiunii</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Manager de profiluri</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Porniți sesiunea</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Alegeți țara</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tablă albă</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfer de fișiere</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planificator</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Nu se poate comunica cu serverul.</translation>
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
        <translation>Anulați</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nu</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reîncearcă</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Cerere de control de la distanță</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Da, acordați controlul de la distanță</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Pentru a recăpăta controlul tastaturii și mouse-ului, apăsați Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Doriți să acordați controlul tastaturii și mouse-ului lui</translation>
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
        <translation>Controlați de la distanță un computer Linux. Combinațiile de taste la distanță nu sunt încă acceptate pentru Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Combinații de taste la distanță</translation>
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
        <translation>n/a</translation>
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
        <translation>Porniți sesiunea</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Porniți sesiunea</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Titularul contului:</translation>
    </message>
</context>
<context>
    <name>SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Sesiunile planificate pentru azi</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Planificator</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Subiect</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fus orar</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durată</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Recurență</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Numele dvs.</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Parola sesiunii</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Includeți informațiile despre conferința telefonică</translation>
    </message>
    <message>
        <source>Use default Conference Call Service</source>
        <translation>Utilizați serviciul implicit de conferințe telefonice</translation>
    </message>
    <message>
        <source>Use custom Conference Call Service</source>
        <translation>Utilizați un serviciu personalizat de conferințe telefonice</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Setați ca implicit</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>Încărcați valorile implicite</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetați</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Amintește-mi</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adresă de e-mail</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvați</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>oră</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>o singură dată</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>zilnic</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>săptămânal</translation>
    </message>
    <message>
        <source>  AM</source>
        <translation>  a.m.</translation>
    </message>
    <message>
        <source>  PM</source>
        <translation>  p.m.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Adresă de e-mail nevalidă.</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Planificatorul nu a putut stabili o conexiune.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Nume de utilizator sau parolă incorectă.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Planificator</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Se conectează...</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Email Invitation</source>
        <translation>Invitație prin e-mail</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Copiați invitația</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Adăugați în calendar</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Ați fost invitat la o sesiune [app_name]</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sesiune</translation>
    </message>
    <message>
        <source>The calendar entry could not be written.</source>
        <translation>Intrarea din calendar nu a putut fi scrisă.</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Planificatorul vă permite să organizați o sesiune viitoare sau periodică și să trimiteți detaliile participanților din timp.[newline][newline]Pentru a planifica o sesiune, faceți clic pe [icon1], completați informațiile necesare și faceți clic pe Salvați. Pentru a invita participanți, faceți clic pe [icon2].[newline][newline]Pentru a porni o sesiune planificată, faceți dublu clic pe sesiunea respectivă.</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planificator</translation>
    </message>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>luni marți miercuri joi vineri sâmbătă duminică</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>oră</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>o singură dată</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>zilnic</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>săptămânal</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Sesiunea nu poate fi programată. Eroare de server.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Ați atins limita de sesiuni programate.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Actualizarea a eșuat deoarece sesiunea a fost ștearsă.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Sesiunea nu poate fi programată. Această sesiune este deja programată.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Actualizarea a eșuat deoarece sesiunea este în desfășurare.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Ștergerea a eșuat deoarece sesiunea este în desfășurare.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Sigur doriți să ștergeți această sesiune programată?</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Pentru a activa această funcție, &lt;a href=&quot;[url_pricing]&quot;&gt;faceți clic aici&lt;/a&gt; și alegeți un plan pentru firme.</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsListClass</name>
    <message>
        <source>Date</source>
        <translation>Dată</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nou</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergeți</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editați</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Invitație prin e-mail/copiere</translation>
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
        <translation>Introduceți un ID de sesiune.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Introduceți un ID de sesiune din 9 cifre.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiați</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipiți</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Email Session Information</source>
        <translation>Trimiteți informațiile sesiunii prin e-mail</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Copiați informațiile sesiunii</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Copiați ID-ul sesiunii</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Alăturați-vă sesiunii mele &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Activați sunetul</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dezactivați sunetul</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Impuneți dezactivarea sunetului </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Dezactivați sunetul tuturor, cu excepția mea</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Fără emoticon</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Sunt de acord</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Nu sunt de acord</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Mai repede, vă rog</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Mai încet, vă rog</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Sunt mulțumit</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Nu sunt mulțumit</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Am o întrebare</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Aș dori să spun ceva</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Redenumiți</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Deconectați</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Trimitere URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Schimbați culoarea</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Introduceți numele nou</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Sigur doriți să deconectați 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Spuneți invitaților să acceseze URL-ul de conectare și să introducă ID-ul de sesiune din 9 cifre sau faceți clic pe pictograma următoare pentru a invita participanți:[newline][icon1].[newline][newline]Pentru a schimba prezentatorul, faceți clic pe meniul derulant și selectați noul prezentator. Pentru a permite controlul de la distanță, faceți clic pe meniul derulant și selectați participantul care vă va putea controla tastatura și mouse-ul.[newline][newline]Bara de control a sesiunii vă permite să întrerupeți, să înregistrați și să blocați sesiunea.[newline][newline]Bara de meniu principală vă permite să folosiți funcții suplimentare, precum tabla albă, chatul și transferul de fișiere.[newline]</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Sunet activat</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Sunet dezactivat</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Vorbește</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Sunet dezactivat impus</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezentator</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesiune</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Conectare</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Această sesiune este protejată cu parolă.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Introduceți parola sesiunii.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sesiune</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Alăturați-vă sesiunii</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Preferințe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurare</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Afișați panoul mereu deasupra</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Afișați baloanele de ajutor</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Creați un jurnal de conexiune</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versiunea [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Transfer de fișiere</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tablă albă</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Înregistrare</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificări</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Listă de participanți</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Indicator</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funcții</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Calitate imagine</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Viteză maximă</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Calitate maximă</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Dezactivați efectul Windows Aero</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Afișare instantanee a ecranului</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Scară prezentator</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setați</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Activați serviciul</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezentator</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Spectator</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferințe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurare</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Afișați panoul mereu deasupra</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Afișați baloanele de ajutor</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Creați un jurnal de conexiune</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versiunea [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Întrerupeți partajarea ecranului</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Reluați partajarea ecranului</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Porniți înregistrarea</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opriți înregistrarea</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Blocați sesiunea</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Deblocați sesiunea</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Activați zoomul</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Dezactivați zoomul</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Încheiați sesiunea</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Părăsiți sesiunea</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Sigur doriți să încheiați sesiunea?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Sigur doriți să părăsiți sesiunea?</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Nu aveți permisiunea de a crea o sesiune.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Nu se poate realiza conexiunea la serverul &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Sesiunea anterioară este încă conectată.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Se pornește sesiunea...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Vă alăturați sesiunii...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Căutați actualizări</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Fără proxy</translation>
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
        <translation>Preferințe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurare</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Dezactivați efectul Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Afișați panoul mereu deasupra</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Porniți programul la pornirea computerului</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Afișați baloanele de ajutor</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Creați un jurnal de conexiune</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Scară prezentator</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Text de pauză</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Locația înregistrărilor salvate</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Informații proxy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresă</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adresă proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tip proxy</translation>
    </message>
    <message>
        <source>No WPAD/PAC file found at this address</source>
        <translation>Nu s-a găsit niciun fișier WPAD/PAC la această adresă</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Nu s-a găsit niciun server proxy la această adresă</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versiunea [version]</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Detectați automat setările</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Folosiți un server proxy</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Selectați unde să se salveze sesiunile înregistrate</translation>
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
        <translation>Numele de utilizator și/sau parola introduse sunt incorecte. Verificați informațiile introduse la Informații despre cont. Sau doriți să porniți acum o sesiune cu funcții de bază, folosind contul gratuit integrat?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Folosiți profilul standard</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Această parolă este incorectă.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Verificați parola.</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Faceți clic aici dacă ați uitat parola.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nume de utilizator</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Numele dvs.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Ați uitat parola?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Nu aveți un cont?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Porniți sesiunea</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Sesiunea nu a putut fi pornită.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Acest nume de utilizator este incorect.</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>Pentru a porni o sesiune, selectați tipul de sesiune preferat din meniul derulant, apoi faceți clic pe butonul „Porniți sesiunea”.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Porniți sesiunea</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Set Session Password</source>
        <translation>Setați parola sesiunii</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Porniți sesiunea</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Starting session...</source>
        <translation>Se pornește sesiunea...</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Porniți sesiunea</translation>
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
        <translation>Afișare</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Vizualizare &amp;&amp; control</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Porniți sesiunea</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Direcție de vizualizare</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>Dial-in Number</source>
        <translation>Număr de apel</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Cod de acces</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Taste de funcții</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Dezactivați/activați sunetul tuturor</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Dezactivați/activați-mi sunetul</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Blocați/deblocați conferința vocală</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Încheiați conferința vocală</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>Pentru a vă alătura conferinței telefonice, formați numărul țării în care vă aflați și introduceți codul de acces urmat de tasta *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Pentru a vă alătura conferinței telefonice, formați numărul țării în care vă aflați și introduceți codul de acces urmat de tasta #.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conferință vocală</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Faceți clic aici pentru instrucțiunile conferinței</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Fonturi</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Aldin</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Cursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Subliniat</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Sesiunea va expira în
10 minute.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Sesiunea va expira în
5 minute.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Sesiunea va expira într-un
minut.</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Schimbați prezentatorul</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Acordați controlul</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Session ID: %1</source>
        <translation>ID sesiune: %1</translation>
    </message>
    <message>
        <source>Switching the presenter to %1</source>
        <translation>Se schimbă prezentatorul cu %1</translation>
    </message>
    <message>
        <source>Leave Session</source>
        <translation>Părăsiți sesiunea</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Alăturați-vă sesiunii</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Porniți sesiunea</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informații despre cont</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Manager de profiluri</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Opriți controlul de la distanță</translation>
    </message>
    <message>
        <source>Show Viewer Window</source>
        <translation>Afișați fereastra spectatorului</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Înregistrare</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Blocați sesiunea</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Întrerupeți sesiunea</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Încheiați sesiunea</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ieșiți</translation>
    </message>
    <message>
        <source>Cancel Presenter Switch</source>
        <translation>Anulați schimbarea prezentatorului</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«niciun spectator»</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Dezactivați (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Connection to the session was lost. Reconnecting...</source>
        <translation>Conexiunea la sesiune s-a pierdut. Se reconectează...</translation>
    </message>
    <message>
        <source>Request Remote Control</source>
        <translation>Solicitați controlul de la distanță</translation>
    </message>
    <message>
        <source>Become Presenter</source>
        <translation>Deveniți prezentator</translation>
    </message>
    <message>
        <source>Floating Back Monitor</source>
        <translation>Monitor de control flotant</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The link could not be opened: no web browser answered.</source>
        <translation>Linkul nu a putut fi deschis: niciun browser web nu a răspuns.</translation>
    </message>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Prezentatorul v-a trimis următorul link.
Doriți să deschideți acest link în browser?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
</context>
<context>
    <name>VESKInfoDialog</name>
    <message>
        <source>[app_name] is offered to you by</source>
        <translation>[app_name] vă este oferit de</translation>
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
        <translation>Răsfoiți după dosar</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Autentificare eșuată (nume de utilizator sau parolă incorectă).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Cont dezactivat.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>S-a atins numărul maxim de sesiuni simultane.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>ID-ul sesiunii nu este disponibil.</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Se detectează conexiunea...</translation>
    </message>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Autentificarea la proxy a eșuat: numele de utilizator sau parola sunt incorecte.</translation>
    </message>
    <message>
        <source>The session address could not be read: it names no valid session id.</source>
        <translation>Adresa sesiunii nu a putut fi citită: nu conține un ID de sesiune valid.</translation>
    </message>
    <message>
        <source>An address asks to start the session %1. Starting it shares your screen with the participants who join. Do you want to start the session?</source>
        <translation>O adresă cere pornirea sesiunii %1. Dacă o porniți, ecranul dvs. va fi partajat cu participanții care se alătură. Doriți să porniți sesiunea?</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt;
 cannot become the presenter. This participant can only view the presenter&apos;s screen.</source>
        <translation>&lt;screen_name&gt;
 nu poate deveni prezentator. Acest participant poate doar să vizualizeze ecranul prezentatorului.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Sesiunea nu a putut fi pornită.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Se pornește sesiunea...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Vă alăturați sesiunii...</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Așteptați...
Nu puteți vedea ecranul computerului de la distanță.
Este posibil ca acest computer să aștepte o acțiune locală pentru a continua.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Trimiteți fișiere</translation>
    </message>
    <message>
        <source>&lt;participant name&gt; is recording the session</source>
        <translation>&lt;participant name&gt; înregistrează sesiunea</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Această sesiune este înregistrată</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Control de la distanță al tastaturii și mouse-ului dezactivat.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Nu se poate realiza conexiunea la serverul audio.</translation>
    </message>
    <message>
        <source>Unable to connect to the serverl</source>
        <translation>Nu se poate realiza conexiunea la server.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server. Channel has been terminated.</source>
        <translation>Nu se poate comunica cu serverul. Canalul a fost închis.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Sesiunea s-a încheiat.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Participarea la sesiune a eșuat.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Se conectează la serverul audio ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Serverul audio a fost oprit!</translation>
    </message>
</context>
<context>
    <name>ViewerDlg</name>
    <message>
        <source>Windows UAC is active.
Please wait...</source>
        <translation>Windows UAC este activ.
Așteptați...</translation>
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
        <translation>Anulați</translation>
    </message>
</context>
<context>
    <name>VoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Conferință vocală Trelio</translation>
    </message>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Vi s-a cerut să participați la o conferință vocală. Înainte de a vă alătura, configurați microfonul și difuzoarele din meniurile derulante de mai jos. </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Alăturați-vă</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Volum microfon</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Volum difuzoare</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Subiect:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organizator:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Participant:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Început:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fus orar:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durată:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID sesiune:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Așteptați.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Sesiunea nu a început încă.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Veți fi conectat automat
când organizatorul pornește sesiunea.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Informații despre conferința telefonică</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>oră</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
</context>
</TS>
