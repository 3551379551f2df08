<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>If you want to schedule sessions in advance or use advanced features, you need to register for a free account on our website.[newline][newline][urltag1][url][urltag2]Why should I register?[closeurltag][newline][newline]</source>
        <translation>Hvis du vil planlægge sessioner på forhånd eller bruge avancerede funktioner, skal du oprette en gratis konto på vores websted.[newline][newline][urltag1][url][urltag2]Hvorfor skal jeg registrere mig?[closeurltag][newline][newline]</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account yet?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Har du ikke en konto endnu?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Har du glemt din adgangskode?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Gem brugernavn og adgangskode</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Forkert brugernavn eller adgangskode.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Dit navn</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Kontooplysninger</translation>
    </message>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Feltet &quot;[lbl_title]&quot; er tomt.[n][app_name] bruger dit logonnavn fra operativsystemet.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialog</name>
    <message>
        <source>Please enter your first name.</source>
        <translation>Angiv dit fornavn.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Angiv dit efternavn.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Angiv din e-mailadresse.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Angiv en gyldig e-mailadresse.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Angiv en adgangskode.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Den angivne e-mailadresse er allerede i brug.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Vi har oprettet en [appname]-konto til dig.
Tjek din e-mail.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Den nye konto kunne ikke oprettes.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialogClass</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Vil du have din egen konto?</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Indtast blot dit navn og din e-mailadresse, og klik på knappen OK, så opretter vi straks en gratis konto til dig. Vi sender dig en e-mail med dine kontooplysninger.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Efternavn</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mailadresse</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Fejlmeddelelse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Det er gratis!</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Afslutter...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <translation>Med programvalg kan du vælge, hvilke programvinduer du vil vise eller skjule.[newline][newline]Fjern blot markeringen ved de programvinduer, du vil skjule. [newline][newline]Eksempelvinduet viser præcis, hvordan dine deltagere ser din skærm.[newline][newline]</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Skjul alle</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Vis alle</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Klik for at vælge en anden farve til de skjulte områder</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrolskærm</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Hvis du vil aktivere denne funktion, skal du &lt;a href=&quot;[url_pricing]&quot;&gt;klikke her&lt;/a&gt; og vælge et erhvervsabonnement.</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWndClass</name>
    <message>
        <source>Monitor 1</source>
        <translation>Skærm 1</translation>
    </message>
    <message>
        <source>Monitor 2</source>
        <translation>Skærm 2</translation>
    </message>
    <message>
        <source>Monitor 3</source>
        <translation>Skærm 3</translation>
    </message>
    <message>
        <source>Monitor 4</source>
        <translation>Skærm 4</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio-lydkonference</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Unable to connect to the Trelio Audio Server.</source>
        <translation>Der kan ikke oprettes forbindelse til Trelio-lydserveren.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Prøv at deltage i lydkonferencen igen ved at klikke på &quot;Prøv igen&quot;.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Hvis problemet fortsætter, kan du besøge vores </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>side med ofte stillede spørgsmål</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> for at få flere oplysninger om lydkonferencen eller kontakte vores supportteam.</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice conference</source>
        <translation>Lydkonference</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Mikrofonlydstyrke</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Ingen mikrofon aktiveret</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Højttalerlydstyrke</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Ingen højttalere aktiveret</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Lydkvalitet</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Afslut lydkonference</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Lydkonference</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>Select conference mode:</source>
        <translation>Vælg konferencetilstand:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Mikrofon og højttalere</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Deltag i lydkonference</translation>
    </message>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>For at deltage i en lydkonference skal din computer have højttalere til rådighed.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>For at starte en lydkonference skal din computer have både højttalere og mikrofon til rådighed.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Lydkonference</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Start lydkonference</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Lydproblem:
 Der blev ikke fundet nogen mikrofon eller højttalere.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Lydproblem:
 Der blev ikke fundet nogen højttalere.</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Den valgte lydenhed
 er ikke tilgængelig i øjeblikket.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Avancerede lydindstillinger</translation>
    </message>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Mikrofonfølsomhed</translation>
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
        <translation>Med positive værdier kan du tale mere dæmpet i mikrofonen, men baggrundsstøj høres lettere.
  
  Negative værdier filtrerer baggrundsstøj fra, men kan kræve, at du taler højere.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Støjreduktion</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Ekkoannullering</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Gem som standard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>Der er ingen ny version tilgængelig!</translation>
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
        <translation>Vis denne hjælp</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Anmodning om skift af præsentationsvært</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter and allow remote control. Do you accept?</source>
        <translation>Du er blevet bedt om at blive præsentationsvært og tillade fjernstyring. Accepterer du?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Luk alle fortrolige vinduer, før du accepterer ved at klikke på &quot;Ja&quot;.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Programvalg</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Du er blevet bedt om at blive præsentationsvært 
og tillade fjernstyring. Accepterer du?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Du er blevet bedt om at blive præsentationsvært.
Accepterer du?</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrolskærm</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Gruppechat</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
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
        <translation>Send</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Til:</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Tester forbindelsen...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Behandler...</translation>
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
        <translation>SESSION PAUSET</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Profilen kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profilen er gemt.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Profilen kunne ikke slettes fra serveren.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profilen er slettet.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: the folder %1 cannot be written, so changes to them are lost.</source>
        <translation>Dine indstillinger kan ikke bevares: Der kan ikke skrives til mappen %1, så ændringer går tabt.</translation>
    </message>
    <message>
        <source>Your settings file %1 cannot be read. The program uses its default settings and cannot keep changes to them.</source>
        <translation>Din indstillingsfil %1 kan ikke læses. Programmet bruger standardindstillingerne og kan ikke bevare ændringer af dem.</translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read whole, and no copy of it could be made. It is left as it is; changes to the settings are not kept.</source>
        <translation>Din indstillingsfil %1 kunne ikke læses helt, og der kunne ikke laves en kopi af den. Den forbliver uændret; ændringer af indstillingerne bevares ikke.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. An unchanged copy of it is kept as %1; the settings that could still be read are used.</source>
        <translation>Din indstillingsfil kunne ikke læses helt. En uændret kopi af den gemmes som %1; de indstillinger, der stadig kunne læses, bruges.</translation>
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
        <translation>[app_name] kunne ikke oprette forbindelse. Kontrollér, at du har forbindelse til internettet.
&lt;br&gt;&lt;br&gt;
Hvis du bruger en personlig firewall på din computer, skal du sikre dig, at [app_name] er tilladt og må oprette forbindelse til internettet.
&lt;br&gt;&lt;br&gt;
Hvis du har brug for en vejledning i at tillade [app_name] i din personlige firewall, kan du besøge følgende websted:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Hvis du ikke har en personlig firewall, arbejder du sandsynligvis i et virksomhedsnetværk, og [app_name] kunne ikke registrere proxykonfigurationen automatisk. I så fald skal du angive proxyoplysningerne manuelt.</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxyadresse</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxyport</translation>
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
        <translation>Hvis du ikke kender proxyoplysningerne for dit virksomhedsnetværk, skal du kontakte din systemadministrator eller IT-support.
&lt;br/&gt;&lt;br/&gt;
Hvis du stadig ikke kan oprette forbindelse, kan du søge efter en løsning i supportafsnittet på vores websted eller kontakte [app_name]-supportteamet.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxytype</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Brug script til automatisk konfiguration</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Brug en proxyserver</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Registrer indstillinger automatisk</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Denne indstilling mislykkedes. Prøv en anden.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Ingen proxy</translation>
    </message>
</context>
<context>
    <name>CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Nye programmer</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivebord</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Proceslinje &amp; systemvinduer</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Proceslinje og systemvinduer</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Baggrund</translation>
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
        <translation>Angiv dit navn.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio-lydkonference</translation>
    </message>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Dette lukker oplysningerne om lydkonferencen for dig og alle deltagere. Du kan til enhver tid åbne oplysningerne igen senere. Er du sikker på, at du vil fortsætte?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio-lydkonference</translation>
    </message>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Er du sikker på, at du vil afslutte lydkonferencen for alle deltagere?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Afvis</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Anvend altid på filer, der overføres af denne bruger</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 vil overføre %2 fil(er) til din computer.
Den samlede størrelse af filerne er %3</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Vælg mappe</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Mappe valgt.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Mappen kunne ikke oprettes.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Der findes allerede filer med samme navn på denne placering. Vil du erstatte dem?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Hvis du vil overføre filer til deltagere, skal du klikke på knappen &quot;Tilføj&quot;, vælge de filer, du vil overføre, vælge modtagerne og derefter klikke på &quot;Send&quot;.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Modtagere</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Vælg filer</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Modtagelse af filer fuldført.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Modtagelse af filer annulleret.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Afsendelse af filer fuldført.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Afsendelse af filer annulleret.</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 afviste filerne.</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Sender fil: %1  %2%
Samlet status: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Modtager fil: %1 %2%
Samlet status: %3%</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Med whiteboardet kan du tegne på din skærm.[newline][newline]Højreklik et vilkårligt sted på skærmen for at skifte tilbage til den normale musemarkør.[newline][newline]Du kan også tillade andre deltagere at bruge whiteboardet.[newline][newline]</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Frihånd</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linje</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Udfyldt rektangel</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Udfyldt ellipse</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Pil mod højre</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Pil mod venstre</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Udfyldt pil mod højre</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Udfyldt pil mod venstre</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Laserpointer</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Slet alt</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Viskelæder</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Alle deltagere</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Gem fil</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Billedet kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Hvis du vil aktivere denne funktion, skal du &lt;a href=&quot;[url_pricing]&quot;&gt;klikke her&lt;/a&gt; og vælge et erhvervsabonnement.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Værktøjer</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Tykkelse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Deltagere</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
</context>
<context>
    <name>HighlightWndClass</name>
    <message>
        <source>Tools</source>
        <translation>Værktøjer</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Tykkelse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Viskelæder</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Deltagere</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Hvis du vil aktivere denne funktion, skal du &lt;a href=&quot;[url_pricing]&quot;&gt;klikke her&lt;/a&gt; og vælge et erhvervsabonnement.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>For at deltage i din session skal deltagerne åbne login-URL&apos;en i deres browser, angive sessions-id&apos;et, sessionsadgangskoden (kun hvis du har angivet en) og deres navn og derefter klikke på knappen &quot;Deltag i session&quot;. Få sekunder senere ser deltagerne din skærm.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Venter på præsentationsvært...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Opretter forbindelse til sessionen...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Deltag i session</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Hvis du vil deltage i en session, skal du bede arrangøren om det 9-cifrede sessions-id og angive det her.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessions-id</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Dit navn</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Deltag i session</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Sessionen er låst.</translation>
    </message>
</context>
<context>
    <name>LayeredWindow</name>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Drawing on the screen needs a compositing window manager.</source>
        <translation>Tegning på skærmen kræver en vindueshåndtering med compositing.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Arrangøren forlader sessionen</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Du er arrangør af sessionen. Når du forlader sessionen, kan du afslutte den for alle deltagere eller overdrage arrangørrollen til en anden.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Hvad vil du gøre?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Vend tilbage til sessionen.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Afslut sessionen for alle.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Overdrag arrangørrollen til</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (præsentationsvært)</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Skifter præsentationsvært...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] kan bruges til mange formål. Med profilstyring kan du tilpasse [app_name] og foruddefinere profiler til hvert af dine formål.[newline][newline]For hver profil kan du bestemme, hvilke funktioner der er tilgængelige under sessionen, og konfigurere præferencer som billedkvalitet og programvalg.[newline][newline]Hvis du vil oprette en profil, skal du klikke på [icon1], vælge sessionens præferencer og funktioner og klikke på Gem.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Gør til standard</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Hvis du vil aktivere denne funktion, skal du &lt;a href=&quot;[url_pricing]&quot;&gt;klikke her&lt;/a&gt; og vælge et erhvervsabonnement.</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Profilnavn</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Præferencer</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktioner</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Billedkvalitet</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Bedste hastighed</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Bedste kvalitet</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Programvalg</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Nye programmer</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivebord</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Proceslinje &amp;&amp; system</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Baggrund</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Øjeblikkelig skærmopbygning</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Angiv sessionsadgangskode</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Start optagelse automatisk</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilstyring</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Er du sikker på, at du vil slette profilen: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Præsentationsvært</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Optagelse</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meddelelser</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Seer</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deltagerliste</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Markør</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Indledende visningsretning</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Se</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Se &amp;&amp; styr</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Angiv ved sessionsstart</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Denne proxy kræver godkendelse</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Din proxy eller internetadgang er beskyttet med adgangskode.

Angiv det navn og den adgangskode, du bruger til at oprette forbindelse til internettet eller logge på Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Proxybrugernavn</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Proxyadgangskode</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domæne</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Forkert brugernavn eller adgangskode.</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>PushUrlDialogClass</name>
    <message>
        <source>To:</source>
        <translation>Til:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Klip</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Indsæt</translation>
    </message>
</context>
<context>
    <name>QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Klip</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Indsæt</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markér alt</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Kig i:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Frem</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Ovenliggende mappe</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Opret ny mappe</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listevisning</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detaljeret visning</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Mappe:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Filnavn:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Filer af type:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Mapper</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Vælg</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Åbn</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Gem</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ændringsdato</translation>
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
        <translation>Standardprofil</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorra</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>De Forenede Arabiske Emirater</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua og Barbuda</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albanien</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armenien</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>De Nederlandske Antiller</translation>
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
        <translation>Amerikansk Samoa</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Østrig</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Aserbajdsjan</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnien-Hercegovina</translation>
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
        <translation>Belgien</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgarien</translation>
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
        <translation>Brasilien</translation>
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
        <translation>Bouvetøen</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Hviderusland</translation>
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
        <translation>Cocosøerne</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Den Centralafrikanske Republik</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Congo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Elfenbenskysten</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cookøerne</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Cameroun</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Kina</translation>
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
        <translation>Kap Verde</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Juleøen</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Cypern</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Tjekkiet</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Tyskland</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danmark</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Den Dominikanske Republik</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algeriet</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ecuador</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estland</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egypten</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Vestsahara</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etiopien</translation>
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
        <translation>Falklandsøerne</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikronesien</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Færøerne</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankrig</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Storbritannien</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>GCC-lande</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenada</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Georgien</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Fransk Guyana</translation>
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
        <translation>Grønland</translation>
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
        <translation>Ækvatorialguinea</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grækenland</translation>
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
        <translation>Heard- og McDonaldøerne</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Kroatien</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ungarn</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesien</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irland</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Indien</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Det Britiske Territorium i Det Indiske Ocean</translation>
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
        <translation>Island</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italien</translation>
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
        <translation>Japan</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenya</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirgisistan</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Cambodja</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comorerne</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Saint Kitts og Nevis</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Nordkorea</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Sydkorea</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Caymanøerne</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kasakhstan</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Libanon</translation>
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
        <translation>Litauen</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxembourg</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Letland</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libyen</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Marokko</translation>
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
        <translation>Marshalløerne</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Makedonien</translation>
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
        <translation>Mongoliet</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Macao</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Nordmarianerne</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinique</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauretanien</translation>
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
        <translation>Maldiverne</translation>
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
        <translation>Ny Kaledonien</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Norfolk Island</translation>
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
        <translation>Nederlandene</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norge</translation>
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
        <translation>Fransk Polynesien</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua Ny Guinea</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filippinerne</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polen</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint-Pierre og Miquelon</translation>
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
        <translation>Rumænien</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Den Russiske Føderation</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saudi-Arabien</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Salomonøerne</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychellerne</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudan</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Sverige</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapore</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Sankt Helena</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenien</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbard og Jan Mayen</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovakiet</translation>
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
        <translation>São Tomé og Príncipe</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Den Syriske Arabiske Republik</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Swaziland</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Turks- og Caicosøerne</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Tchad</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>De Franske Sydlige Territorier</translation>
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
        <translation>Tadsjikistan</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Østtimor</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunesien</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Tyrkiet</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad og Tobago</translation>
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
        <translation>USA</translation>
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
        <translation>Vatikanstaten</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Saint Vincent og Grenadinerne</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>De Britiske Jomfruøer</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>De Amerikanske Jomfruøer</translation>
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
        <translation>Wallis og Futuna</translation>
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
        <translation>Sydafrika</translation>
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
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Paneler</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Kontooplysninger</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Deltag i session</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Du har fjernstyring af tastatur og mus.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Fjernstyring af tastatur og mus er deaktiveret.</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Hvis du vil deltage i telefonkonferencen, skal du ringe til et af telefonnumrene nedenfor og angive følgende konferencekode, når du bliver bedt om det:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Flere opkaldsnumre og flere oplysninger om lydkonferencetjenesten finder du på </translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Klik på linket nedenfor for at deltage i min &lt;app_name&gt;-session</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Hvis linket ovenfor ikke virker, kan du i stedet følge disse trin for at deltage i en session:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Gå til &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Angiv sessions-id&apos;et: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Angiv dit navn</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Klik på &quot;Deltag i session&quot;</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Angiv sessionsadgangskoden: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Klik på &quot;Deltag i session&quot;&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Du er inviteret til en &lt;app_name&gt;-session.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Emne: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Dato &amp; klokkeslæt: &lt;day&gt;.&lt;month&gt;.&lt;year&gt; kl. &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Varighed: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Klik på følgende link for at hente en kort vejledning til deltagere:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Få mere at vide om &lt;app_name&gt; på &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>Hej</translation>
    </message>
    <message>
        <source>Please join my &lt;app_name&gt; session by following the link below.</source>
        <translation>Deltag i min &lt;app_name&gt;-session via linket nedenfor.</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrolskærm</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Klik her for at chatte</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Fjerntastatur</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deltagerliste</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Kontoindehaver:</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Sessionsværktøjslinje</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilstyring</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Start session</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Vælg dit land</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planlægger</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Der kan ikke kommunikeres med serveren.</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igen</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Anmodning om fjernstyring</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Ja, giv fjernstyring</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Tryk på Ctrl+F12 for at få kontrollen over tastatur og mus tilbage.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Vil du give kontrollen over tastatur og mus til</translation>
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
        <translation>Du fjernstyrer en Linux-computer. Fjerntastaturkombinationer understøttes endnu ikke på Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Fjerntastaturkombinationer</translation>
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
        <translation>i/t</translation>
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
        <translation>Start session</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Start session</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Kontoindehaver:</translation>
    </message>
</context>
<context>
    <name>SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Dagens planlagte sessioner</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Planlægger</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Emne</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Tidszone</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Varighed</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Gentagelse</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Dit navn</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Sessionsadgangskode</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Medtag oplysninger om telefonkonference</translation>
    </message>
    <message>
        <source>Use default Conference Call Service</source>
        <translation>Brug standardtjenesten til telefonkonferencer</translation>
    </message>
    <message>
        <source>Use custom Conference Call Service</source>
        <translation>Brug en anden tjeneste til telefonkonferencer</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Angiv som standard</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>Indlæs standard</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Påmind mig</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mailadresse</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>time</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>timer</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>én gang</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>dagligt</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>ugentligt</translation>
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
        <translation>Ugyldig e-mailadresse.</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Planlæggeren kunne ikke oprette forbindelse.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Forkert brugernavn eller adgangskode.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Planlægger</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Opretter forbindelse...</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Email Invitation</source>
        <translation>Send invitation via e-mail</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Kopiér invitation</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Føj til kalender</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Du er inviteret til en [app_name]-session</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessions-id</translation>
    </message>
    <message>
        <source>The calendar entry could not be written.</source>
        <translation>Kalenderposten kunne ikke skrives.</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Med planlæggeren kan du organisere en kommende eller tilbagevendende session og sende oplysningerne til deltagerne på forhånd.[newline][newline]Hvis du vil planlægge en session, skal du klikke på [icon1], udfylde de nødvendige oplysninger og klikke på Gem. Klik på [icon2] for at invitere deltagere.[newline][newline]Dobbeltklik på en planlagt session for at starte den.</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planlægger</translation>
    </message>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>mandag tirsdag onsdag torsdag fredag lørdag søndag</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>time</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>timer</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>én gang</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>dagligt</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>ugentligt</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Sessionen kunne ikke planlægges. Serverfejl.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Du har nået grænsen for planlagte sessioner.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Opdateringen mislykkedes, fordi sessionen er blevet slettet.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Sessionen kunne ikke planlægges. Denne session er allerede planlagt.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Opdateringen mislykkedes, fordi sessionen kører i øjeblikket.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Sletningen mislykkedes, fordi sessionen kører i øjeblikket.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Er du sikker på, at du vil slette denne planlagte session?</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Hvis du vil aktivere denne funktion, skal du &lt;a href=&quot;[url_pricing]&quot;&gt;klikke her&lt;/a&gt; og vælge et erhvervsabonnement.</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsListClass</name>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Send/kopiér invitation</translation>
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
        <translation>Angiv et sessions-id.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Angiv et 9-cifret sessions-id.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Indsæt</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Email Session Information</source>
        <translation>Send sessionsoplysninger via e-mail</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Kopiér sessionsoplysninger</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Kopiér sessions-id</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Deltag i min &lt;app_name&gt;-session</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Slå lyd til</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Slå lyd fra</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Gennemtving lyd fra </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Slå lyd fra for alle undtagen mig</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Ingen humørikon</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Jeg er enig</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Jeg er uenig</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Hurtigere, tak</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Langsommere, tak</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Jeg er tilfreds</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Jeg er utilfreds</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Jeg har et spørgsmål</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Jeg vil gerne sige noget</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Fraværende</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Afbryd forbindelse</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Send URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Skift farve</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Angiv nyt navn</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Er du sikker på, at du vil afbryde forbindelsen til 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Bed dine gæster om at gå til login-URL&apos;en og angive det 9-cifrede sessions-id, eller klik på følgende ikon for at invitere deltagere:[newline][icon1].[newline][newline]Hvis du vil skifte præsentationsvært, skal du klikke på rullemenuen og vælge den nye præsentationsvært. Hvis du vil tillade fjernstyring, skal du klikke på rullemenuen og vælge den deltager, der skal kunne styre dit tastatur og din mus.[newline][newline]Med sessionens kontrollinje kan du sætte sessionen på pause, optage den og låse den.[newline][newline]Med hovedmenulinjen kan du bruge flere funktioner som whiteboard, chat og filoverførsel.[newline]</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Lyd til</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Lyd fra</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Taler</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Lyd tvunget fra</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Præsentationsvært</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Styring</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Denne session er beskyttet med adgangskode.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Angiv sessionsadgangskoden.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessions-id</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Deltag i session</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Præferencer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Vis altid panelet øverst</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Vis hjælpebobler</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Opret forbindelseslog</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] version [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Optagelse</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meddelelser</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deltagerliste</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Markør</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktioner</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Billedkvalitet</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Bedste hastighed</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Bedste kvalitet</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Deaktiver Windows Aero-effekt</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Øjeblikkelig skærmopbygning</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Skalering af præsentationsvært</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Aktivér tjeneste</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Præsentationsvært</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Seer</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Præferencer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Vis altid panelet øverst</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Vis hjælpebobler</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Opret forbindelseslog</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] version [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Sæt skærmdeling på pause</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Genoptag skærmdeling</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Start optagelse</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stop optagelse</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Lås session</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Lås session op</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Zoom til</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Zoom fra</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Afslut session</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Forlad session</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Er du sikker på, at du vil afslutte sessionen?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Er du sikker på, at du vil forlade sessionen?</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Du har ikke tilladelse til at oprette en session.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Der kan ikke oprettes forbindelse til &lt;app_name&gt;-serveren.</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Den forrige session er stadig forbundet.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Starter session...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Deltager i session...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Ingen proxy</translation>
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
        <translation>Præferencer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Deaktiver Windows Aero-effekt</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Vis altid panelet øverst</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Start programmet, når computeren starter</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Vis hjælpebobler</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Opret forbindelseslog</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Skalering af præsentationsvært</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Pausetekst</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Placering af optagelser</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Proxyoplysninger</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxyadresse</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxyport</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxytype</translation>
    </message>
    <message>
        <source>No WPAD/PAC file found at this address</source>
        <translation>Der blev ikke fundet nogen WPAD/PAC-fil på denne adresse</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Der blev ikke fundet nogen proxyserver på denne adresse</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] version [version]</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Registrer indstillinger automatisk</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Brug en proxyserver</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Vælg, hvor optagede sessioner skal gemmes</translation>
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
        <translation>Det brugernavn og/eller den adgangskode, du har angivet, er forkert. Kontrollér de oplysninger, du har angivet under Kontooplysninger. Vil du i stedet starte en session nu med basisfunktioner via den indbyggede gratis konto?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Brug standardprofil</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Denne adgangskode er forkert.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Kontrollér din adgangskode.</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Klik her, hvis du har glemt din adgangskode.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Dit navn</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Har du glemt din adgangskode?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Har du ikke en konto?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Start session</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Sessionen kunne ikke startes.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Dette brugernavn er forkert.</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>Hvis du vil starte en session, skal du vælge den ønskede sessionstype i rullemenuen og derefter klikke på knappen &quot;Start session&quot;.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Start session</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Set Session Password</source>
        <translation>Angiv sessionsadgangskode</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Start session</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Starting session...</source>
        <translation>Starter session...</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Start session</translation>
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
        <translation>Vis</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Se</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Se &amp;&amp; styr</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Start session</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Visningsretning</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>Dial-in Number</source>
        <translation>Opkaldsnummer</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Konferencekode</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Funktionstaster</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Slå lyd fra/til for alle deltagere</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Slå min lyd fra/til</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Lås/lås lydkonference op</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Afslut lydkonference</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>Hvis du vil deltage i telefonkonferencen, skal du ringe til nummeret for det land, du befinder dig i, og angive konferencekoden efterfulgt af tasten *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Hvis du vil deltage i telefonkonferencen, skal du ringe til nummeret for det land, du befinder dig i, og angive konferencekoden efterfulgt af tasten #.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Lydkonference</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Klik her for at få vejledning til konferencen</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Skrifttyper</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fed</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Understreget</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Sessionen udløber om
10 minutter.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Sessionen udløber om
5 minutter.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Sessionen udløber om
ét minut.</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Skift præsentationsvært</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Giv kontrol</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Session ID: %1</source>
        <translation>Sessions-id: %1</translation>
    </message>
    <message>
        <source>Switching the presenter to %1</source>
        <translation>Skifter præsentationsvært til %1</translation>
    </message>
    <message>
        <source>Leave Session</source>
        <translation>Forlad session</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Deltag i session</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Start session</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Kontooplysninger</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilstyring</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Stop fjernstyring</translation>
    </message>
    <message>
        <source>Show Viewer Window</source>
        <translation>Vis seervindue</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Optagelse</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Lås session</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Sæt session på pause</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Afslut session</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Cancel Presenter Switch</source>
        <translation>Annuller skift af præsentationsvært</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«ingen seere»</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Deaktiver (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Connection to the session was lost. Reconnecting...</source>
        <translation>Forbindelsen til sessionen blev afbrudt. Genopretter forbindelse...</translation>
    </message>
    <message>
        <source>Request Remote Control</source>
        <translation>Anmod om fjernstyring</translation>
    </message>
    <message>
        <source>Become Presenter</source>
        <translation>Bliv præsentationsvært</translation>
    </message>
    <message>
        <source>Floating Back Monitor</source>
        <translation>Flydende kontrolskærm</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The link could not be opened: no web browser answered.</source>
        <translation>Linket kunne ikke åbnes: Ingen webbrowser svarede.</translation>
    </message>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Præsentationsværten har sendt dig følgende link.
Vil du åbne linket i din browser?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>VESKInfoDialog</name>
    <message>
        <source>[app_name] is offered to you by</source>
        <translation>[app_name] tilbydes dig af</translation>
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
        <translation>Gennemse efter mappe</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Godkendelse mislykkedes (forkert brugernavn eller adgangskode).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Kontoen er deaktiveret.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Det maksimale antal samtidige sessioner er nået.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>Sessions-id&apos;et er ikke tilgængeligt.</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Registrerer forbindelse...</translation>
    </message>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Proxygodkendelse mislykkedes: Brugernavn eller adgangskode er forkert.</translation>
    </message>
    <message>
        <source>The session address could not be read: it names no valid session id.</source>
        <translation>Sessionsadressen kunne ikke læses: Den indeholder ikke et gyldigt sessions-id.</translation>
    </message>
    <message>
        <source>An address asks to start the session %1. Starting it shares your screen with the participants who join. Do you want to start the session?</source>
        <translation>En adresse beder om at starte sessionen %1. Hvis du starter den, deles din skærm med de deltagere, der deltager. Vil du starte sessionen?</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt;
 cannot become the presenter. This participant can only view the presenter&apos;s screen.</source>
        <translation>&lt;screen_name&gt;
 kan ikke blive præsentationsvært. Denne deltager kan kun se præsentationsværtens skærm.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Sessionen kunne ikke startes.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Starter session...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Deltager i session...</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Vent...
Du kan ikke se fjerncomputerens skærm.
Fjerncomputeren kræver muligvis lokalt input for at fortsætte.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Send filer</translation>
    </message>
    <message>
        <source>&lt;participant name&gt; is recording the session</source>
        <translation>&lt;participant name&gt; optager sessionen</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Denne session optages</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Fjernstyring af tastatur og mus er deaktiveret.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Der kan ikke oprettes forbindelse til lydserveren.</translation>
    </message>
    <message>
        <source>Unable to connect to the serverl</source>
        <translation>Der kan ikke oprettes forbindelse til serveren.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server. Channel has been terminated.</source>
        <translation>Der kan ikke kommunikeres med serveren. Kanalen er blevet afbrudt.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Sessionen er afsluttet.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Kunne ikke deltage i sessionen.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Opretter forbindelse til lydserveren ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Lydserveren blev lukket ned!</translation>
    </message>
</context>
<context>
    <name>ViewerDlg</name>
    <message>
        <source>Windows UAC is active.
Please wait...</source>
        <translation>Windows UAC er aktiv.
Vent...</translation>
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
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>VoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio-lydkonference</translation>
    </message>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Du er blevet bedt om at deltage i en lydkonference. Konfigurer din mikrofon og dine højttalere i rullemenuerne nedenfor, før du deltager. </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deltag</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Mikrofonlydstyrke</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Højttalerlydstyrke</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Emne:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Arrangør:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Deltager:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Tidszone:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Varighed:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>Sessions-id:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Vent venligst.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Sessionen er ikke startet endnu.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Du får automatisk forbindelse,
når arrangøren starter sessionen.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Oplysninger om telefonkonference</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>time</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>timer</translation>
    </message>
</context>
</TS>
