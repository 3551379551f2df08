<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="no">
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>If you want to schedule sessions in advance or use advanced features, you need to register for a free account on our website.[newline][newline][urltag1][url][urltag2]Why should I register?[closeurltag][newline][newline]</source>
        <translation>Hvis du vil planlegge økter på forhånd eller bruke avanserte funksjoner, må du registrere en gratis konto på nettstedet vårt.[newline][newline][urltag1][url][urltag2]Hvorfor bør jeg registrere meg?[closeurltag][newline][newline]</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account yet?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Har du ikke konto ennå?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Glemt passordet?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Lagre brukernavn og passord</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Feil brukernavn eller passord.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Brukernavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ditt navn</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Kontoinformasjon</translation>
    </message>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Feltet «[lbl_title]» er tomt.[n][app_name] bruker påloggingsnavnet ditt i operativsystemet.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialog</name>
    <message>
        <source>Please enter your first name.</source>
        <translation>Skriv inn fornavnet ditt.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Skriv inn etternavnet ditt.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Skriv inn e-postadressen din.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Oppgi en gyldig e-postadresse.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Skriv inn et passord.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Den angitte e-postadressen er allerede i bruk.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Vi har opprettet en [appname]-konto for deg.
Sjekk e-posten din.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Kunne ikke opprette den nye kontoen.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialogClass</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Vil du ha din egen konto?</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Skriv inn navnet og e-postadressen din, og trykk på OK-knappen, så oppretter vi en gratis konto til deg med en gang. Vi sender deg en e-post med kontoopplysningene.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Etternavn</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-postadresse</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Feilmelding</translation>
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
        <translation>Avslutter...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <translation>Med programvalg kan du velge hvilke programvinduer du vil vise eller skjule.[newline][newline]Fjern ganske enkelt merket for programvinduene du vil skjule. [newline][newline]Forhåndsvisningsvinduet viser nøyaktig hvordan deltakerne ser skjermen din.[newline][newline]</translation>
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
        <translation>Klikk for å velge en annen farge for de skjulte områdene</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrollskjerm</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>For å aktivere denne funksjonen &lt;a href=&quot;[url_pricing]&quot;&gt;klikker du her&lt;/a&gt; og velger et bedriftsabonnement.</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWndClass</name>
    <message>
        <source>Monitor 1</source>
        <translation>Skjerm 1</translation>
    </message>
    <message>
        <source>Monitor 2</source>
        <translation>Skjerm 2</translation>
    </message>
    <message>
        <source>Monitor 3</source>
        <translation>Skjerm 3</translation>
    </message>
    <message>
        <source>Monitor 4</source>
        <translation>Skjerm 4</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio talekonferanse</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Unable to connect to the Trelio Audio Server.</source>
        <translation>Kan ikke koble til Trelio-lydserveren.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Prøv å bli med i talekonferansen på nytt ved å klikke på «Prøv igjen».</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Hvis problemet vedvarer, kan du gå til </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>siden med vanlige spørsmål</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> for mer informasjon om bruk av talekonferansefunksjonen, eller kontakte kundestøtten vår.</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice conference</source>
        <translation>Talekonferanse</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Mikrofonvolum</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Ingen mikrofon aktivert</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Høyttalervolum</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Ingen høyttalere aktivert</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Kontroll av lydkvalitet</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Avslutt talekonferanse</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Talekonferanse</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>Select conference mode:</source>
        <translation>Velg konferansemodus:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Mikrofon og høyttalere</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Bli med i talekonferanse</translation>
    </message>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>For å bli med i en talekonferanse må datamaskinen ha høyttalere tilgjengelig.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>For å starte en talekonferanse må datamaskinen ha både høyttalere og mikrofon tilgjengelig.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Talekonferanse</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Start talekonferanse</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Lydproblem:
 Fant ingen mikrofon eller høyttalere.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Lydproblem:
 Fant ingen høyttalere.</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Den valgte lydenheten
 er ikke tilgjengelig for øyeblikket.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Avanserte lydinnstillinger</translation>
    </message>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Mikrofonfølsomhet</translation>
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
        <translation>Med positive følsomhetsverdier kan du snakke lavere i mikrofonen, men bakgrunnsstøy høres lettere.
  
  Negative følsomhetsverdier filtrerer bort bakgrunnsstøy, men kan kreve at du snakker høyere.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Støyreduksjon</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Ekkodemping</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Lagre som standard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Det finnes ingen ny versjon!</translation>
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
        <translation>Vis denne hjelpen</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Forespørsel om bytte av presentatør</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter and allow remote control. Do you accept?</source>
        <translation>Du er blitt bedt om å bli presentatør og tillate fjernstyring. Godtar du?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Før du godtar ved å klikke på «Ja», må du lukke alle konfidensielle vinduer.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Programvalg</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Du er blitt bedt om å bli presentatør 
og tillate fjernstyring. Godtar du?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Du er blitt bedt om å bli presentatør.
Godtar du?</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrollskjerm</translation>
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
        <translation>Tester tilkoblingen...</translation>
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
        <translation>ØKTEN ER SATT PÅ PAUSE</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Kunne ikke lagre profilen.</translation>
    </message>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profilen er lagret.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Kunne ikke slette profilen fra serveren.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profilen er slettet.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: the folder %1 cannot be written, so changes to them are lost.</source>
        <translation>Innstillingene dine kan ikke beholdes: det går ikke å skrive til mappen %1, så endringer i dem går tapt.</translation>
    </message>
    <message>
        <source>Your settings file %1 cannot be read. The program uses its default settings and cannot keep changes to them.</source>
        <translation>Innstillingsfilen %1 kan ikke leses. Programmet bruker standardinnstillingene sine og kan ikke beholde endringer i dem.</translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read whole, and no copy of it could be made. It is left as it is; changes to the settings are not kept.</source>
        <translation>Innstillingsfilen %1 kunne ikke leses fullstendig, og det kunne ikke lages noen kopi av den. Den blir stående som den er; endringer i innstillingene beholdes ikke.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. An unchanged copy of it is kept as %1; the settings that could still be read are used.</source>
        <translation>Innstillingsfilen kunne ikke leses fullstendig. En uendret kopi av den er lagret som %1; innstillingene som kunne leses, brukes.</translation>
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
        <translation>[app_name] kunne ikke koble til. Kontroller at du er koblet til Internett.
&lt;br&gt;&lt;br&gt;
Hvis du bruker en personlig brannmur på datamaskinen, må du kontrollere at [app_name] er aktivert og har tillatelse til å koble til Internett.
&lt;br&gt;&lt;br&gt;
Hvis du trenger veiledning om hvordan du aktiverer [app_name] i den personlige brannmuren, kan du gå til følgende nettsted:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Hvis du ikke har en personlig brannmur, arbeider du sannsynligvis i et bedriftsnettverk, og [app_name] kunne ikke oppdage proxykonfigurasjonen automatisk. I så fall må du angi proxyinformasjonen manuelt.</translation>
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
        <translation>Hvis du ikke kjenner proxyinformasjonen for bedriftsnettverket, kontakter du systemansvarlig eller IT-brukerstøtten.
&lt;br/&gt;&lt;br/&gt;
Hvis du fortsatt ikke kan koble til, kan du søke etter en løsning i kundestøttedelen av nettstedet vårt eller kontakte kundestøtten for [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxytype</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Bruk skript for automatisk konfigurasjon</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Bruk en proxyserver</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Oppdag innstillinger automatisk</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Dette alternativet mislyktes. Prøv et annet.</translation>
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
        <translation>Oppgavelinje &amp; systemvinduer</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Oppgavelinje og systemvinduer</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Bakgrunnsbilde</translation>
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
        <translation>Skriv inn navnet ditt.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio talekonferanse</translation>
    </message>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Dette lukker informasjonen om talekonferansen for deg og alle deltakere. Du kan åpne denne informasjonen igjen når som helst senere. Er du sikker på at du vil fortsette?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio talekonferanse</translation>
    </message>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Er du sikker på at du vil avslutte talekonferansen for alle deltakere?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Filoverføring</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Godta</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Avslå</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Bruk alltid for filer som overføres av denne brukeren</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 vil overføre %2 fil(er) til datamaskinen din.
Den totale størrelsen på alle filene er %3</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Velg mappe</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Mappen er valgt.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Kunne ikke opprette mappen.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Fil(er) med samme filnavn finnes allerede på denne plasseringen. Vil du erstatte dem?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>For å overføre filer til deltakere klikker du på «Legg til», velger filene du vil overføre, velger mottakere og klikker deretter på «Send».[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Mottakere</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filoverføring</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Velg filer</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Mottak av filer er fullført.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Mottak av filer er avbrutt.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Sending av filer er fullført.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Sending av filer er avbrutt.</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 avslo filene.</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Sender fil: %1  %2%
Total fremdrift: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Mottar fil: %1 %2%
Total fremdrift: %3%</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Med tavlen kan du tegne på skjermen.[newline][newline]Høyreklikk hvor som helst på skjermen for å gå tilbake til den vanlige musepekeren.[newline][newline]Du kan også la andre deltakere bruke tavlen.[newline][newline]</translation>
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
        <translation>Fylt rektangel</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Fylt ellipse</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Høyrepil</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Venstrepil</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Fylt høyrepil</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Fylt venstrepil</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Laserpeker</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Slett alt</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Viskelær</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Alle brukere</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Lagre fil</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Kunne ikke lagre bildet.</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>For å aktivere denne funksjonen &lt;a href=&quot;[url_pricing]&quot;&gt;klikker du her&lt;/a&gt; og velger et bedriftsabonnement.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktøy</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farge</translation>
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
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Deltakere</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tavle</translation>
    </message>
</context>
<context>
    <name>HighlightWndClass</name>
    <message>
        <source>Tools</source>
        <translation>Verktøy</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farge</translation>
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
        <translation>Viskelær</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Deltakere</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>For å aktivere denne funksjonen &lt;a href=&quot;[url_pricing]&quot;&gt;klikker du her&lt;/a&gt; og velger et bedriftsabonnement.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>For å bli med i økten din åpner deltakerne påloggingsadressen i nettleseren, skriver inn økt-ID-en, øktpassordet (bare hvis du har angitt et) og navnet sitt, og klikker deretter på knappen «Bli med i økt». Noen sekunder senere ser deltakerne skjermen din.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Venter på presentatøren...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Kobler til økten...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Bli med i økt</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>For å bli med i en økt ber du organisatoren om den nisifrede økt-ID-en og skriver den inn her.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Økt-ID</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ditt navn</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Bli med i økt</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Økten er låst.</translation>
    </message>
</context>
<context>
    <name>LayeredWindow</name>
    <message>
        <source>Whiteboard</source>
        <translation>Tavle</translation>
    </message>
    <message>
        <source>Drawing on the screen needs a compositing window manager.</source>
        <translation>Tegning på skjermen krever en vindusbehandler med komposisjon (compositing).</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Organisatoren forlater økten</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Du er organisator for økten. Når du forlater økten, kan du avslutte økten for alle deltakere eller overføre organisatorrollen til noen andre.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Hva vil du gjøre?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Gå tilbake til økten.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Avslutt økten for alle.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Overfør organisatorrollen til</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (Presentatør)</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Bytter presentatør...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] kan brukes til mange formål. Med profilbehandleren kan du tilpasse [app_name] og forhåndsdefinere profiler for hvert av bruksområdene dine.[newline][newline]For hver profil kan du angi hvilke funksjoner som skal være tilgjengelige i økten, og konfigurere preferanser som skjermkvalitet og programvalg.[newline][newline]For å opprette en profil klikker du på [icon1], velger preferanser og funksjoner for økten og klikker på Lagre.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Angi som standard</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>For å aktivere denne funksjonen &lt;a href=&quot;[url_pricing]&quot;&gt;klikker du her&lt;/a&gt; og velger et bedriftsabonnement.</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Profilnavn</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferanser</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funksjoner</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Bildekvalitet</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Best hastighet</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Best kvalitet</translation>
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
        <translation>Oppgavelinje &amp;&amp; system</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Bakgrunnsbilde</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurasjon</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Umiddelbar skjermoppbygging</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Angi øktpassord</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Start opptak automatisk</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilbehandler</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Er du sikker på at du vil slette profilen: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presentatør</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filoverføring</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tavle</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opptak</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Varsler</translation>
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
        <translation>Deltakerliste</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Peker</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Innledende visningsretning</translation>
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
        <translation>Angi ved øktstart</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Denne proxyen krever godkjenning</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Proxyen eller Internett-tilgangen din er passordbeskyttet.

Skriv inn navnet og passordet du bruker for å koble til Internett eller logge på Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Brukernavn for proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Passord for proxy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domene</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Feil brukernavn eller passord.</translation>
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
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lim inn</translation>
    </message>
</context>
<context>
    <name>QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lim inn</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Merk alt</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Se i:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Fremover</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Overordnet mappe</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Opprett ny mappe</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listevisning</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detaljvisning</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Mappe:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Fil&amp;navn:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Filer av typen:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Mapper</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Velg</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Åpne</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Lagre</translation>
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
        <translation>Datamaskin</translation>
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
        <translation>Endret dato</translation>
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
        <translation>De forente arabiske emirater</translation>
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
        <translation>Albania</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armenia</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>De nederlandske Antillene</translation>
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
        <translation>Østerrike</translation>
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
        <translation>Aserbajdsjan</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnia-Hercegovina</translation>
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
        <translation>Bahamas</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhutan</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Bouvetøya</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Hviterussland</translation>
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
        <translation>Kokosøyene</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Den sentralafrikanske republikk</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Kongo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Sveits</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Elfenbenskysten</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cookøyene</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Kamerun</translation>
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
        <translation>Kapp Verde</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Christmasøya</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Kypros</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Tsjekkia</translation>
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
        <translation>Den dominikanske republikk</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algerie</translation>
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
        <translation>Egypt</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Vest-Sahara</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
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
        <translation>Finland</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fiji</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Falklandsøyene</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikronesia</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Færøyene</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankrike</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Storbritannia</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>GCC-landene</translation>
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
        <translation>Ekvatorial-Guinea</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Hellas</translation>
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
        <translation>Heard- og McDonaldøyene</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Kroatia</translation>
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
        <translation>Indonesia</translation>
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
        <translation>India</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Det britiske territoriet i Indiahavet</translation>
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
        <translation>Italia</translation>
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
        <translation>Kambodsja</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Komorene</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Saint Kitts og Nevis</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Nord-Korea</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Sør-Korea</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Caymanøyene</translation>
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
        <translation>Latvia</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libya</translation>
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
        <translation>Marshalløyene</translation>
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
        <translation>Macao</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Nord-Marianene</translation>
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
        <translation>Maldivene</translation>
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
        <translation>Mosambik</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibia</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Ny-Caledonia</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Norfolkøya</translation>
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
        <translation>Nederland</translation>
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
        <translation>Fransk Polynesia</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua Ny-Guinea</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filippinene</translation>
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
        <translation>Pitcairnøyene</translation>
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
        <translation>Den russiske føderasjon</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saudi-Arabia</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Salomonøyene</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychellene</translation>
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
        <translation>St. Helena</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenia</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbard og Jan Mayen</translation>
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
        <translation>Den syriske arabiske republikk</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Swaziland</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Turks- og Caicosøyene</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Tsjad</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>De franske sørterritoriene</translation>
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
        <translation>Øst-Timor</translation>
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
        <translation>Tyrkia</translation>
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
        <translation>Ukraina</translation>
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
        <translation>Saint Vincent og Grenadinene</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>De britiske Jomfruøyene</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>De amerikanske Jomfruøyene</translation>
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
        <translation>Jemen</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Mayotte</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Sør-Afrika</translation>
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
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Paneler</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Kontoinformasjon</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Bli med i økt</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Du har fjernstyring av tastatur og mus.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Fjernstyring av tastatur og mus er deaktivert.</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>For å bli med i telefonkonferansen ringer du et av telefonnumrene nedenfor og angir følgende tilgangskode når du blir bedt om det:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Flere innringingsnumre og mer informasjon om lydkonferansetjenesten finner du på </translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Klikk på koblingen nedenfor for å bli med i &lt;app_name&gt;-økten min</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Hvis koblingen ovenfor ikke fungerer, kan du i stedet følge disse trinnene for å bli med i en økt:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Gå til &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Skriv inn økt-ID-en: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Skriv inn navnet ditt</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Klikk på «Bli med i økt»</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Skriv inn øktpassordet: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Klikk på «Bli med i økt»&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Du er invitert til en &lt;app_name&gt;-økt.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Emne: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Dato og klokkeslett: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; kl. &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Varighet: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Klikk på følgende kobling for å laste ned en hurtigveiledning for deltakere:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Finn ut mer om &lt;app_name&gt; på &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>Hei,</translation>
    </message>
    <message>
        <source>Please join my &lt;app_name&gt; session by following the link below.</source>
        <translation>Bli med i &lt;app_name&gt;-økten min ved å følge koblingen nedenfor.</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrollskjerm</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Klikk her for å chatte</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Eksternt tastatur</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deltakerliste</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Kontoinnehaver:</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Verktøylinje for økt</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilbehandler</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Start økt</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Velg land</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tavle</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filoverføring</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planlegger</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Kan ikke kommunisere med serveren.</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nei</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igjen</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Forespørsel om fjernstyring</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Ja, gi fjernstyring</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Trykk på Ctrl+F12 for å ta tilbake kontrollen over tastatur og mus.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Vil du gi kontrollen over tastatur og mus til</translation>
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
        <translation>Du fjernstyrer en Linux-datamaskin. Tastekombinasjoner for eksternt tastatur støttes ennå ikke for Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Eksterne hurtigtaster</translation>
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
        <translation>Start økt</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Start økt</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Kontoinnehaver:</translation>
    </message>
</context>
<context>
    <name>SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Dagens planlagte økter</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Planlegger</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Emne</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Tidssone</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Varighet</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Gjentakelse</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ditt navn</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Øktpassord</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Ta med informasjon om telefonkonferansen</translation>
    </message>
    <message>
        <source>Use default Conference Call Service</source>
        <translation>Bruk standardtjenesten for telefonkonferanser</translation>
    </message>
    <message>
        <source>Use custom Conference Call Service</source>
        <translation>Bruk egen tjeneste for telefonkonferanser</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Angi som standard</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>Last inn standard</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Påminn meg</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-postadresse</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>daglig</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>ukentlig</translation>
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
        <translation>Ugyldig e-postadresse.</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Planleggeren kunne ikke opprette en tilkobling.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Feil brukernavn eller passord.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Planlegger</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Kobler til...</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Email Invitation</source>
        <translation>Send invitasjon på e-post</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Kopier invitasjon</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Legg til i kalender</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Du er invitert til en [app_name]-økt</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Økt-ID</translation>
    </message>
    <message>
        <source>The calendar entry could not be written.</source>
        <translation>Kunne ikke skrive kalenderoppføringen.</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Med planleggeren kan du organisere en kommende eller gjentakende økt og sende detaljene til deltakerne på forhånd.[newline][newline]For å planlegge en økt klikker du på [icon1], fyller ut nødvendig informasjon og klikker på Lagre. For å invitere deltakere klikker du på [icon2].[newline][newline]For å starte en planlagt økt dobbeltklikker du på den aktuelle økten.</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planlegger</translation>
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
        <translation>daglig</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>ukentlig</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Kan ikke planlegge økten. Serverfeil.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Du har nådd grensen for planlagte økter.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Oppdateringen mislyktes fordi økten er slettet.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Kan ikke planlegge økten. Denne økten er allerede planlagt.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Oppdateringen mislyktes fordi økten pågår nå.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Slettingen mislyktes fordi økten pågår nå.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Er du sikker på at du vil slette denne planlagte økten?</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>For å aktivere denne funksjonen &lt;a href=&quot;[url_pricing]&quot;&gt;klikker du her&lt;/a&gt; og velger et bedriftsabonnement.</translation>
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
        <translation>Slett</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Send/kopier invitasjon</translation>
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
        <translation>Skriv inn en økt-ID.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Skriv inn en nisifret økt-ID.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lim inn</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Email Session Information</source>
        <translation>Send øktinformasjon på e-post</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Kopier/lim inn øktinformasjon</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Kopier/lim inn økt-ID</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Bli med i &lt;app_name&gt;-økten min</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Slå på lyd</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Demp</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Tving demping </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Demp alle unntatt meg</translation>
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
        <translation>Raskere, takk</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Saktere, takk</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Jeg er fornøyd</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Jeg er misfornøyd</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Jeg har et spørsmål</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Jeg vil gjerne si noe</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Fraværende</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Koble fra</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Send URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Endre farge</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Skriv inn nytt navn</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Er du sikker på at du vil koble fra 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Be gjestene dine gå til påloggingsadressen og skrive inn den nisifrede økt-ID-en, eller klikk på følgende ikon for å invitere deltakere:[newline][icon1].[newline][newline]For å bytte presentatør klikker du på rullegardinmenyen og velger den nye presentatøren. For å tillate fjernstyring klikker du på rullegardinmenyen og velger deltakeren som skal kunne styre tastaturet og musen din.[newline][newline]Med øktens kontrollinje kan du sette økten på pause, ta den opp og låse den.[newline][newline]Med hovedmenylinjen kan du bruke flere funksjoner, for eksempel tavle, chat og filoverføring.[newline]</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Lyd på</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Dempet</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Snakker</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Tvangsdempet</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presentatør</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Styring</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Økt</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Pålogging</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Denne økten er passordbeskyttet.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Skriv inn øktpassordet.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Økt-ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Bli med i økt</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Preferanser</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurasjon</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Vis panelet alltid øverst</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Vis hjelpetips i ballonger</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Opprett tilkoblingslogg</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versjon [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Filoverføring</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tavle</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opptak</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Varsler</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deltakerliste</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Peker</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funksjoner</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Bildekvalitet</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Best hastighet</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Best kvalitet</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Deaktiver Windows Aero-effekten</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Umiddelbar skjermoppbygging</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Presentatørskalering</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Angi</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Aktiver tjeneste</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presentatør</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Seer</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferanser</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurasjon</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Vis panelet alltid øverst</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Vis hjelpetips i ballonger</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Opprett tilkoblingslogg</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versjon [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Sett skjermdeling på pause</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Gjenoppta skjermdeling</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Start opptak</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stopp opptak</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Lås økt</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Lås opp økt</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Zoom på</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Zoom av</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Avslutt økt</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Forlat økt</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Er du sikker på at du vil avslutte økten?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Er du sikker på at du vil forlate økten?</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Du har ikke tillatelse til å opprette en økt.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Kan ikke koble til &lt;app_name&gt;-serveren.</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Forrige økt er fortsatt tilkoblet.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Starter økt...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Blir med i økt...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Se etter oppdateringer</translation>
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
        <translation>Preferanser</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurasjon</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Deaktiver Windows Aero-effekten</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Vis panelet alltid øverst</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Start programmet ved oppstart av datamaskinen</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Vis hjelpetips i ballonger</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Opprett tilkoblingslogg</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Presentatørskalering</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Pausetekst</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Plassering for lagrede opptak</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Proxyinformasjon</translation>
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
        <translation>Fant ingen WPAD/PAC-fil på denne adressen</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Fant ingen proxyserver på denne adressen</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versjon [version]</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Oppdag innstillinger automatisk</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Bruk en proxyserver</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Velg hvor innspilte økter skal lagres</translation>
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
        <translation>Brukernavnet og/eller passordet du skrev inn, er feil. Kontroller informasjonen du har angitt under Kontoinformasjon. Vil du i stedet starte en økt nå med grunnleggende funksjoner ved hjelp av den innebygde gratiskontoen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Bruk standardprofil</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Dette passordet er feil.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Kontroller passordet ditt.</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Klikk her hvis du har glemt passordet.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Brukernavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ditt navn</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Glemt passordet?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Har du ikke konto?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Start økt</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Kunne ikke starte økten.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Dette brukernavnet er feil.</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>For å starte en økt velger du ønsket økttype i rullegardinmenyen og klikker deretter på knappen «Start økt».</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Start økt</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Set Session Password</source>
        <translation>Angi øktpassord</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Start økt</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Starting session...</source>
        <translation>Starter økt...</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Start økt</translation>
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
        <translation>Start økt</translation>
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
        <translation>Innringingsnummer</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Tilgangskode</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Funksjonstaster</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Demp/slå på lyd for alle deltakere</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Demp/slå på min lyd</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Lås/lås opp talekonferanse</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Avslutt talekonferanse</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>For å bli med i telefonkonferansen ringer du nummeret for landet du befinner deg i, og angir tilgangskoden etterfulgt av *-tasten.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>For å bli med i telefonkonferansen ringer du nummeret for landet du befinner deg i, og angir tilgangskoden etterfulgt av #-tasten.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Talekonferanse</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Klikk her for konferanseinstruksjoner</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Skrifter</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fet</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Understreket</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Økten utløper om
10 minutter.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Økten utløper om
5 minutter.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Økten utløper om
ett minutt.</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Bytt presentatør</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Gi kontroll</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Session ID: %1</source>
        <translation>Økt-ID: %1</translation>
    </message>
    <message>
        <source>Switching the presenter to %1</source>
        <translation>Bytter presentatør til %1</translation>
    </message>
    <message>
        <source>Leave Session</source>
        <translation>Forlat økt</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Bli med i økt</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Start økt</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Kontoinformasjon</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilbehandler</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Stopp fjernstyring</translation>
    </message>
    <message>
        <source>Show Viewer Window</source>
        <translation>Vis seervinduet</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opptak</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Lås økt</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Sett økt på pause</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Avslutt økt</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Cancel Presenter Switch</source>
        <translation>Avbryt bytte av presentatør</translation>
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
        <translation>Tilkoblingen til økten ble brutt. Kobler til på nytt...</translation>
    </message>
    <message>
        <source>Request Remote Control</source>
        <translation>Be om fjernstyring</translation>
    </message>
    <message>
        <source>Become Presenter</source>
        <translation>Bli presentatør</translation>
    </message>
    <message>
        <source>Floating Back Monitor</source>
        <translation>Flytende kontrollskjerm</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The link could not be opened: no web browser answered.</source>
        <translation>Koblingen kunne ikke åpnes: Ingen nettleser svarte.</translation>
    </message>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Presentatøren har sendt deg følgende kobling.
Vil du åpne koblingen i nettleseren?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
</context>
<context>
    <name>VESKInfoDialog</name>
    <message>
        <source>[app_name] is offered to you by</source>
        <translation>[app_name] tilbys deg av</translation>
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
        <translation>Bla etter mappe</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Godkjenningen mislyktes (feil brukernavn eller passord).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Kontoen er deaktivert.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Maksimalt antall samtidige økter er nådd.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>Økt-ID-en er ikke tilgjengelig.</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Oppdager tilkobling...</translation>
    </message>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Proxygodkjenningen mislyktes: Brukernavnet eller passordet er feil.</translation>
    </message>
    <message>
        <source>The session address could not be read: it names no valid session id.</source>
        <translation>Øktadressen kunne ikke leses: den inneholder ingen gyldig økt-ID.</translation>
    </message>
    <message>
        <source>An address asks to start the session %1. Starting it shares your screen with the participants who join. Do you want to start the session?</source>
        <translation>En adresse ber om å starte økten %1. Hvis du starter den, deles skjermen din med deltakerne som blir med. Vil du starte økten?</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt;
 cannot become the presenter. This participant can only view the presenter&apos;s screen.</source>
        <translation>&lt;screen_name&gt;
 kan ikke bli presentatør. Denne deltakeren kan bare se presentatørens skjerm.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Kunne ikke starte økten.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Starter økt...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Blir med i økt...</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Vent...
Du kan ikke se skjermen til den eksterne datamaskinen.
Den eksterne datamaskinen kan kreve lokal inndata for å fortsette.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Send filer</translation>
    </message>
    <message>
        <source>&lt;participant name&gt; is recording the session</source>
        <translation>&lt;participant name&gt; tar opp økten</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Denne økten blir tatt opp</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Fjernstyring av tastatur og mus er deaktivert.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Kan ikke koble til lydserveren.</translation>
    </message>
    <message>
        <source>Unable to connect to the serverl</source>
        <translation>Kan ikke koble til serveren.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server. Channel has been terminated.</source>
        <translation>Kan ikke kommunisere med serveren. Kanalen er avsluttet.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Økten er avsluttet.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Kunne ikke bli med i økten.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Kobler til lydserveren ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Lydserveren ble slått av!</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>VoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio talekonferanse</translation>
    </message>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Du er blitt bedt om å delta i en talekonferanse. Konfigurer mikrofonen og høyttalerne før du blir med, ved å åpne rullegardinmenyene nedenfor. </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Bli med</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Mikrofonvolum</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Høyttalervolum</translation>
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
        <translation>Organisator:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Deltaker:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Tidssone:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Varighet:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>Økt-ID:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Vent litt.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Økten har ikke startet ennå.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Du blir koblet til automatisk
når organisatoren starter økten.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Informasjon om telefonkonferansen</translation>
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
