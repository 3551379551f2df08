<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>If you want to schedule sessions in advance or use advanced features, you need to register for a free account on our website.[newline][newline][urltag1][url][urltag2]Why should I register?[closeurltag][newline][newline]</source>
        <translation>Om du vill schemalägga sessioner i förväg eller använda avancerade funktioner måste du registrera ett kostnadsfritt konto på vår webbplats.[newline][newline][urltag1][url][urltag2]Varför ska jag registrera mig?[closeurltag][newline][newline]</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account yet?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Har du inget konto än?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Glömt lösenordet?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Spara användarnamn och lösenord</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Felaktigt användarnamn eller lösenord.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ditt namn</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Kontoinformation</translation>
    </message>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Fältet &quot;[lbl_title]&quot; är tomt.[n][app_name] använder ditt inloggningsnamn i operativsystemet.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialog</name>
    <message>
        <source>Please enter your first name.</source>
        <translation>Ange ditt förnamn.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Ange ditt efternamn.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Ange din e-postadress.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Ange en giltig e-postadress.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Ange ett lösenord.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Den angivna e-postadressen används redan.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Vi har skapat ett [appname]-konto åt dig.
Kontrollera din e-post.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Det gick inte att skapa det nya kontot.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialogClass</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Vill du ha ett eget konto?</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Ange bara ditt namn och din e-postadress och klicka på OK, så skapar vi ett kostnadsfritt konto åt dig direkt. Vi skickar ett e-postmeddelande med dina kontouppgifter.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Förnamn</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Efternamn</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-postadress</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Felmeddelande</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Det är gratis!</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Avslutar...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <translation>Med funktionen för programval kan du välja vilka programfönster du vill visa eller dölja.[newline][newline]Avmarkera helt enkelt de programfönster som du vill dölja. [newline][newline]Förhandsgranskningsfönstret visar exakt hur dina deltagare ser din skärm.[newline][newline]</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Dölj alla</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Visa alla</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Klicka för att välja en annan färg för de dolda områdena</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrollskärm</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Om du vill aktivera den här funktionen &lt;a href=&quot;[url_pricing]&quot;&gt;klickar du här&lt;/a&gt; och väljer ett företagsabonnemang.</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWndClass</name>
    <message>
        <source>Monitor 1</source>
        <translation>Skärm 1</translation>
    </message>
    <message>
        <source>Monitor 2</source>
        <translation>Skärm 2</translation>
    </message>
    <message>
        <source>Monitor 3</source>
        <translation>Skärm 3</translation>
    </message>
    <message>
        <source>Monitor 4</source>
        <translation>Skärm 4</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio röstkonferens</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Unable to connect to the Trelio Audio Server.</source>
        <translation>Det går inte att ansluta till Trelio-ljudservern.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Försök att ansluta till röstkonferensen igen genom att klicka på &quot;Försök igen&quot;.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Om problemet kvarstår kan du besöka vår </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>sida med vanliga frågor</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> för mer information om hur du använder röstkonferensfunktionen, eller kontakta vårt supportteam.</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice conference</source>
        <translation>Röstkonferens</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Mikrofonvolym</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Ingen mikrofon aktiverad</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Högtalarvolym</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Inga högtalare aktiverade</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Kontroll av ljudkvalitet</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Avsluta röstkonferens</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Röstkonferens</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>Select conference mode:</source>
        <translation>Välj konferensläge:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Mikrofon och högtalare</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Anslut till röstkonferens</translation>
    </message>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Om du vill ansluta till en röstkonferens måste datorn ha högtalare.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Om du vill starta en röstkonferens måste datorn ha både högtalare och mikrofon.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Röstkonferens</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Starta röstkonferens</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Ljudproblem:
 Ingen mikrofon eller inga högtalare hittades.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Ljudproblem:
 Inga högtalare hittades.</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Den valda ljudenheten
 är inte tillgänglig för närvarande.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Avancerade ljudinställningar</translation>
    </message>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Mikrofonkänslighet</translation>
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
        <translation>Med positiva känslighetsvärden kan du tala tystare i mikrofonen, men bakgrundsljud hörs då lättare.
  
  Negativa känslighetsvärden filtrerar bort bakgrundsljud men kan kräva att du talar högre.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Brusreducering</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Ekoeliminering</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Spara som standard</translation>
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
        <translation>Det finns ingen ny version!</translation>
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
        <translation>Visa den här hjälpen</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Begäran om byte av presentatör</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter and allow remote control. Do you accept?</source>
        <translation>Du har ombetts att bli presentatör och tillåta fjärrstyrning. Godkänner du?</translation>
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
        <translation>Stäng alla konfidentiella fönster innan du godkänner genom att klicka på &quot;Ja&quot;.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Programval</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Du har ombetts att bli presentatör 
och tillåta fjärrstyrning. Godkänner du?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Du har ombetts att bli presentatör.
Godkänner du?</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrollskärm</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Gruppchatt</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chatt</translation>
    </message>
</context>
<context>
    <name>ChatWndClass</name>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Till:</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Testar anslutningen...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Bearbetar...</translation>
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
        <translation>SESSIONEN ÄR PAUSAD</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Det gick inte att spara profilen.</translation>
    </message>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profilen har sparats.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Det gick inte att ta bort profilen från servern.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profilen har tagits bort.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: the folder %1 cannot be written, so changes to them are lost.</source>
        <translation>Dina inställningar kan inte behållas: det går inte att skriva till mappen %1, så ändringar i dem går förlorade.</translation>
    </message>
    <message>
        <source>Your settings file %1 cannot be read. The program uses its default settings and cannot keep changes to them.</source>
        <translation>Det går inte att läsa inställningsfilen %1. Programmet använder sina standardinställningar och kan inte behålla ändringar i dem.</translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read whole, and no copy of it could be made. It is left as it is; changes to the settings are not kept.</source>
        <translation>Inställningsfilen %1 kunde inte läsas i sin helhet, och ingen kopia av den kunde skapas. Den lämnas som den är; ändringar i inställningarna behålls inte.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. An unchanged copy of it is kept as %1; the settings that could still be read are used.</source>
        <translation>Inställningsfilen kunde inte läsas i sin helhet. En oförändrad kopia av den sparas som %1; de inställningar som ändå kunde läsas används.</translation>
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
        <translation>[app_name] kunde inte ansluta. Kontrollera att du är ansluten till internet.
&lt;br&gt;&lt;br&gt;
Om du använder en personlig brandvägg på datorn ska du se till att [app_name] är aktiverat och får ansluta till internet.
&lt;br&gt;&lt;br&gt;
Om du behöver instruktioner för hur du aktiverar [app_name] i din personliga brandvägg kan du besöka följande webbplats:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Om du inte har någon personlig brandvägg arbetar du troligen i ett företagsnätverk och [app_name] kunde inte identifiera proxykonfigurationen automatiskt. Ange i så fall proxyinformationen manuellt.</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxyadress</translation>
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
        <translation>Om du inte känner till proxyinformationen för ditt företagsnätverk kontaktar du systemadministratören eller IT-supporten.
&lt;br/&gt;&lt;br/&gt;
Om du fortfarande inte kan ansluta kan du söka efter en lösning i supportavsnittet på vår webbplats eller kontakta supportteamet för [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxytyp</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Använd skript för automatisk konfiguration</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Använd en proxyserver</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Identifiera inställningar automatiskt</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Det här alternativet misslyckades. Försök med ett annat.</translation>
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
        <translation>Nya program</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivbord</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Aktivitetsfält &amp; systemfönster</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Aktivitetsfält och systemfönster</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Bakgrundsbild</translation>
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
        <translation>Ange ditt namn.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio röstkonferens</translation>
    </message>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Detta stänger informationen om röstkonferensen för dig och alla deltagare. Du kan öppna informationen igen när som helst. Vill du fortsätta?</translation>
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
        <translation>Trelio röstkonferens</translation>
    </message>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Vill du avsluta röstkonferensen för alla deltagare?</translation>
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
        <translation>Filöverföring</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Godkänn</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Avböj</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Tillämpa alltid på filer som överförs av den här användaren</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 vill överföra %2 fil(er) till din dator.
Den totala storleken för alla filer är %3</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Mappen har valts.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Det gick inte att skapa mappen.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Fil(er) med samma filnamn finns redan på den här platsen. Vill du ersätta dem?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Om du vill överföra filer till deltagare klickar du på knappen &quot;Lägg till&quot;, väljer de filer du vill överföra, väljer mottagare och klickar sedan på &quot;Skicka&quot;.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Mottagare</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filöverföring</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Välj filer</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Filerna har tagits emot.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Mottagningen av filerna avbröts.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Filerna har skickats.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Sändningen av filerna avbröts.</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 avböjde filerna.</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Skickar fil: %1  %2%
Totalt förlopp: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Tar emot fil: %1 %2%
Totalt förlopp: %3%</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Med whiteboarden kan du rita på skärmen.[newline][newline]Högerklicka var som helst på skärmen för att återgå till den vanliga muspekaren.[newline][newline]Du kan även låta andra deltagare använda whiteboarden.[newline][newline]</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Frihand</translation>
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
        <translation>Fylld rektangel</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellips</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Fylld ellips</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Högerpil</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Vänsterpil</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Fylld högerpil</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Fylld vänsterpil</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Laserpekare</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Radera allt</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Suddgummi</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Alla användare</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Det gick inte att spara bilden.</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Om du vill aktivera den här funktionen &lt;a href=&quot;[url_pricing]&quot;&gt;klickar du här&lt;/a&gt; och väljer ett företagsabonnemang.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Tjocklek</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Deltagare</translation>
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
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Tjocklek</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Suddgummi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Deltagare</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Om du vill aktivera den här funktionen &lt;a href=&quot;[url_pricing]&quot;&gt;klickar du här&lt;/a&gt; och väljer ett företagsabonnemang.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>För att ansluta till din session öppnar deltagarna inloggningsadressen i sin webbläsare, anger sessions-ID, sessionslösenordet (bara om du har angett ett) och sitt namn och klickar sedan på knappen &quot;Anslut till session&quot;. Några sekunder senare ser deltagarna din skärm.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Väntar på presentatören...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Ansluter till sessionen...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Anslut till session</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Om du vill ansluta till en session ber du organisatören om det niosiffriga sessions-ID:t och anger det här.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessions-ID</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ditt namn</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Anslut till session</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Sessionen har låsts.</translation>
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
        <translation>För att rita på skärmen krävs en fönsterhanterare med compositing.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Organisatören lämnar sessionen</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Du är sessionens organisatör. När du lämnar sessionen kan du avsluta sessionen för alla deltagare eller överlåta organisatörsrollen till någon annan.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Vad vill du göra?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Återgå till sessionen.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Avsluta sessionen för alla.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Överlåt organisatörsrollen till</translation>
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
        <translation>&lt;presenter_name&gt; (Presentatör)</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Byter presentatör...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] kan användas på många olika sätt. Med profilhanteraren kan du anpassa [app_name] och fördefiniera profiler för vart och ett av dina användningsområden.[newline][newline]För varje profil kan du ange vilka funktioner som ska vara tillgängliga under sessionen och konfigurera inställningar som skärmkvalitet och programval.[newline][newline]Om du vill skapa en profil klickar du på [icon1], väljer inställningar och funktioner för sessionen och klickar på Spara.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Ange som standard</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Om du vill aktivera den här funktionen &lt;a href=&quot;[url_pricing]&quot;&gt;klickar du här&lt;/a&gt; och väljer ett företagsabonnemang.</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Profilnamn</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenser</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktioner</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Bildkvalitet</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Bästa hastighet</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Bästa kvalitet</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Programval</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Nya program</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivbord</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Aktivitetsfält &amp;&amp; system</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Bakgrundsbild</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Omedelbar skärmuppbyggnad</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Ange sessionslösenord</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Starta inspelning automatiskt</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilhanterare</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Vill du ta bort profilen: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presentatör</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filöverföring</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Inspelning</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Aviseringar</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chatt</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Åskådare</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deltagarlista</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pekare</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Inledande visningsriktning</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Titta</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Titta &amp;&amp; styra</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Ange vid sessionsstart</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Den här proxyn kräver autentisering</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Din proxy eller internetanslutning är lösenordsskyddad.

Ange det namn och lösenord som du använder för att ansluta till internet eller logga in i Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Användarnamn för proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Lösenord för proxy</translation>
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
        <translation>Domän</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Felaktigt användarnamn eller lösenord.</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
</context>
<context>
    <name>PushUrlDialogClass</name>
    <message>
        <source>To:</source>
        <translation>Till:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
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
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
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
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Leta i:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Bakåt</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Framåt</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Överordnad mapp</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Skapa ny mapp</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listvy</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detaljvy</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Mapp:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Fil&amp;namn:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Filer av typen:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Mappar</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Välj</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öppna</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mapp</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Dator</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ändringsdatum</translation>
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
        <translation>Förenade Arabemiraten</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua och Barbuda</translation>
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
        <translation>Nederländska Antillerna</translation>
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
        <translation>Amerikanska Samoa</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Österrike</translation>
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
        <translation>Azerbajdzjan</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnien och Hercegovina</translation>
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
        <translation>Bouvetön</translation>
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
        <translation>Kokosöarna</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Centralafrikanska republiken</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Kongo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Elfenbenskusten</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cooköarna</translation>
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
        <translation>Kuba</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Kap Verde</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Julön</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Cypern</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Tjeckien</translation>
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
        <translation>Dominikanska republiken</translation>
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
        <translation>Västsahara</translation>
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
        <translation>Falklandsöarna</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikronesien</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Färöarna</translation>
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
        <translation>Storbritannien</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>GCC-länder</translation>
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
        <translation>Franska Guyana</translation>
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
        <translation>Grönland</translation>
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
        <translation>Ekvatorialguinea</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grekland</translation>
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
        <translation>Heard- och McDonaldöarna</translation>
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
        <translation>Ungern</translation>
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
        <translation>Brittiska territoriet i Indiska oceanen</translation>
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
        <translation>Jordanien</translation>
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
        <translation>Kirgizistan</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Kambodja</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Komorerna</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Saint Kitts och Nevis</translation>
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
        <translation>Caymanöarna</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazakstan</translation>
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
        <translation>Luxemburg</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Lettland</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libyen</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Marocko</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldavien</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagaskar</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Marshallöarna</translation>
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
        <translation>Nordmarianerna</translation>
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
        <translation>Maldiverna</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexiko</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malaysia</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Moçambique</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibia</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Nya Kaledonien</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Norfolkön</translation>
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
        <translation>Nederländerna</translation>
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
        <translation>Nya Zeeland</translation>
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
        <translation>Franska Polynesien</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua Nya Guinea</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filippinerna</translation>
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
        <translation>Saint-Pierre och Miquelon</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairnöarna</translation>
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
        <translation>Rumänien</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Ryska federationen</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saudiarabien</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Salomonöarna</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychellerna</translation>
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
        <translation>Sankta Helena</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenien</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbard och Jan Mayen</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovakien</translation>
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
        <translation>São Tomé och Príncipe</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Syriska arabrepubliken</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Swaziland</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Turks- och Caicosöarna</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Tchad</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Franska sydterritorierna</translation>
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
        <translation>Tadzjikistan</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Östtimor</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisien</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turkiet</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad och Tobago</translation>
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
        <translation>Uzbekistan</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Vatikanstaten</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Saint Vincent och Grenadinerna</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Brittiska Jungfruöarna</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Amerikanska Jungfruöarna</translation>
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
        <translation>Wallis- och Futunaöarna</translation>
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
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Paneler</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Kontoinformation</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Anslut till session</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Du har fjärrstyrning av tangentbord och mus.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Fjärrstyrningen av tangentbord och mus har inaktiverats.</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Om du vill ansluta till telefonkonferensen ringer du ett av telefonnumren nedan och anger följande åtkomstkod när du uppmanas:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Fler inringningsnummer och mer information om ljudkonferenstjänsten finns på </translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Klicka på länken nedan för att ansluta till min &lt;app_name&gt;-session</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Om länken ovan inte fungerar kan du i stället följa dessa steg för att ansluta till en session:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Gå till &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Ange sessions-ID: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Ange ditt namn</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Klicka på &quot;Anslut till session&quot;</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Ange sessionslösenordet: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Klicka på &quot;Anslut till session&quot;&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Du har bjudits in till en &lt;app_name&gt;-session.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Ämne: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Datum och tid: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; kl. &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Längd: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Klicka på följande länk för att hämta en snabbguide för deltagare:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Läs mer om &lt;app_name&gt; på &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>Hej,</translation>
    </message>
    <message>
        <source>Please join my &lt;app_name&gt; session by following the link below.</source>
        <translation>Anslut till min &lt;app_name&gt;-session via länken nedan.</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrollskärm</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chatt</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Klicka här för att chatta</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Fjärrtangentbord</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deltagarlista</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Kontoinnehavare:</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Sessionens verktygsfält</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilhanterare</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Starta session</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Välj ditt land</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filöverföring</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Schemaläggare</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Det går inte att kommunicera med servern.</translation>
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
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Begäran om fjärrstyrning</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Ja, ge fjärrstyrning</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Tryck på Ctrl+F12 för att återfå kontrollen över tangentbord och mus.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Vill du ge kontrollen över tangentbord och mus till</translation>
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
        <translation>Du fjärrstyr en Linux-dator. Fjärrtangentbordets tangentkombinationer stöds ännu inte för Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Fjärrkortkommandon</translation>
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
        <translation>ej tillg.</translation>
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
        <translation>Starta session</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Starta session</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Kontoinnehavare:</translation>
    </message>
</context>
<context>
    <name>SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Dagens schemalagda sessioner</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Schemaläggare</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Ämne</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Tidszon</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Upprepning</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ditt namn</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Sessionslösenord</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Ta med information om telefonkonferensen</translation>
    </message>
    <message>
        <source>Use default Conference Call Service</source>
        <translation>Använd standardtjänsten för telefonkonferenser</translation>
    </message>
    <message>
        <source>Use custom Conference Call Service</source>
        <translation>Använd egen tjänst för telefonkonferenser</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Ange som standard</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>Läs in standard</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Påminn mig</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-postadress</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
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
        <translation>timme</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>timmar</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>en gång</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>dagligen</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>varje vecka</translation>
    </message>
    <message>
        <source>  AM</source>
        <translation>  fm</translation>
    </message>
    <message>
        <source>  PM</source>
        <translation>  em</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Ogiltig e-postadress.</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Schemaläggaren kunde inte upprätta en anslutning.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Felaktigt användarnamn eller lösenord.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Schemaläggare</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Ansluter...</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Email Invitation</source>
        <translation>Skicka inbjudan via e-post</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Kopiera inbjudan</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Lägg till i kalendern</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Du har bjudits in till en [app_name]-session</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessions-ID</translation>
    </message>
    <message>
        <source>The calendar entry could not be written.</source>
        <translation>Det gick inte att skriva kalenderposten.</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Med schemaläggaren kan du organisera en kommande eller återkommande session och skicka information till deltagarna i förväg.[newline][newline]Om du vill schemalägga en session klickar du på [icon1], fyller i den information som krävs och klickar på Spara. Klicka på [icon2] för att bjuda in deltagare.[newline][newline]Dubbelklicka på en schemalagd session för att starta den.</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Schemaläggare</translation>
    </message>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>måndag tisdag onsdag torsdag fredag lördag söndag</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>timme</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>timmar</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>en gång</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>dagligen</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>varje vecka</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Det gick inte att schemalägga sessionen. Serverfel.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Du har nått gränsen för schemalagda sessioner.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Uppdateringen misslyckades eftersom sessionen har tagits bort.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Det gick inte att schemalägga sessionen. Sessionen är redan schemalagd.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Uppdateringen misslyckades eftersom sessionen pågår just nu.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Borttagningen misslyckades eftersom sessionen pågår just nu.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Vill du ta bort den här schemalagda sessionen?</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Om du vill aktivera den här funktionen &lt;a href=&quot;[url_pricing]&quot;&gt;klickar du här&lt;/a&gt; och väljer ett företagsabonnemang.</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsListClass</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Skicka/kopiera inbjudan</translation>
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
        <translation>Ange ett sessions-ID.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Ange ett niosiffrigt sessions-ID.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Email Session Information</source>
        <translation>Skicka sessionsinformation via e-post</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Kopiera/klistra in sessionsinformation</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Kopiera/klistra in sessions-ID</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Anslut till min &lt;app_name&gt;-session</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Slå på ljud</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stäng av ljud</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Tvinga ljud av </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Stäng av ljud för alla utom mig</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Ingen humörikon</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Jag håller med</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Jag håller inte med</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Snabbare, tack</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Långsammare, tack</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Jag är nöjd</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Jag är missnöjd</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Jag har en fråga</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Jag vill säga något</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Frånvarande</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Koppla från</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Skicka URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Ändra färg</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Ange nytt namn</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Vill du koppla från 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Be dina gäster att gå till inloggningsadressen och ange det niosiffriga sessions-ID:t, eller klicka på följande ikon för att bjuda in deltagare:[newline][icon1].[newline][newline]Om du vill byta presentatör klickar du på listrutan och väljer den nya presentatören. Om du vill tillåta fjärrstyrning klickar du på listrutan och väljer den deltagare som ska kunna styra ditt tangentbord och din mus.[newline][newline]Med sessionens kontrollfält kan du pausa, spela in och låsa sessionen.[newline][newline]Med huvudmenyraden kan du använda ytterligare funktioner som whiteboard, chatt och filöverföring.[newline]</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Ljud på</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Ljud av</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Talar</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Tvingat ljud av</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presentatör</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Styrning</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggning</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Den här sessionen är lösenordsskyddad.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Ange sessionslösenordet.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessions-ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Anslut till session</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenser</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Visa panelen alltid överst</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Visa hjälptips i ballonger</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Skapa anslutningslogg</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] version [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Filöverföring</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Inspelning</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Aviseringar</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chatt</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deltagarlista</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pekare</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktioner</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Bildkvalitet</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Bästa hastighet</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Bästa kvalitet</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Inaktivera Windows Aero-effekten</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Omedelbar skärmuppbyggnad</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Presentatörens skalning</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ange</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Aktivera tjänst</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presentatör</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Åskådare</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenser</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Visa panelen alltid överst</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Visa hjälptips i ballonger</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Skapa anslutningslogg</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] version [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Pausa skärmdelning</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Återuppta skärmdelning</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Starta inspelning</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stoppa inspelning</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Lås session</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Lås upp session</translation>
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
        <translation>Avsluta session</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Lämna session</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Vill du avsluta sessionen?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Vill du lämna sessionen?</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Du har inte behörighet att skapa en session.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Det går inte att ansluta till &lt;app_name&gt;-servern.</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Den föregående sessionen är fortfarande ansluten.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Startar session...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Ansluter till session...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sök efter uppdateringar</translation>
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
        <translation>Preferenser</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Inaktivera Windows Aero-effekten</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Visa panelen alltid överst</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Starta programmet när datorn startar</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Visa hjälptips i ballonger</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Skapa anslutningslogg</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Presentatörens skalning</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Paustext</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Plats för sparade inspelningar</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Proxyinformation</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxyadress</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxyport</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxytyp</translation>
    </message>
    <message>
        <source>No WPAD/PAC file found at this address</source>
        <translation>Ingen WPAD/PAC-fil hittades på den här adressen</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Ingen proxyserver hittades på den här adressen</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] version [version]</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Identifiera inställningar automatiskt</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Använd en proxyserver</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Välj var inspelade sessioner ska sparas</translation>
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
        <translation>Användarnamnet och/eller lösenordet som du angav är felaktigt. Kontrollera uppgifterna som du angav under Kontoinformation. Vill du i stället starta en session nu med grundläggande funktioner med det inbyggda kostnadsfria kontot?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Använd standardprofil</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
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
        <translation>Lösenordet är felaktigt.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Kontrollera ditt lösenord.</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Klicka här om du har glömt lösenordet.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ditt namn</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Glömt lösenordet?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Har du inget konto?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Starta session</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Det gick inte att starta sessionen.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Användarnamnet är felaktigt.</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>Om du vill starta en session väljer du önskad sessionstyp i listrutan och klickar sedan på knappen &quot;Starta session&quot;.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Starta session</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Set Session Password</source>
        <translation>Ange sessionslösenord</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Starta session</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Starting session...</source>
        <translation>Startar session...</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Starta session</translation>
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
        <translation>Visa</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Titta</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Titta &amp;&amp; styra</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Starta session</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Visningsriktning</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>Dial-in Number</source>
        <translation>Inringningsnummer</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Åtkomstkod</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Funktionstangenter</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Stäng av/slå på ljud för alla deltagare</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Stäng av/slå på mitt ljud</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Lås/lås upp röstkonferens</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Avsluta röstkonferens</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>Om du vill ansluta till telefonkonferensen ringer du numret för det land där du befinner dig och anger åtkomstkoden följd av *-tangenten.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Om du vill ansluta till telefonkonferensen ringer du numret för det land där du befinner dig och anger åtkomstkoden följd av #-tangenten.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Röstkonferens</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Klicka här för konferensinstruktioner</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Teckensnitt</translation>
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
        <translation>&amp;Understruken</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Sessionen upphör om
10 minuter.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Sessionen upphör om
5 minuter.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Sessionen upphör om
en minut.</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Byt presentatör</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Ge kontroll</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Session ID: %1</source>
        <translation>Sessions-ID: %1</translation>
    </message>
    <message>
        <source>Switching the presenter to %1</source>
        <translation>Byter presentatör till %1</translation>
    </message>
    <message>
        <source>Leave Session</source>
        <translation>Lämna session</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Anslut till session</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Starta session</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Kontoinformation</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilhanterare</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Stoppa fjärrstyrning</translation>
    </message>
    <message>
        <source>Show Viewer Window</source>
        <translation>Visa åskådarfönstret</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Inspelning</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Lås session</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Pausa session</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Avsluta session</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Cancel Presenter Switch</source>
        <translation>Avbryt byte av presentatör</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«inga åskådare»</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Inaktivera (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Connection to the session was lost. Reconnecting...</source>
        <translation>Anslutningen till sessionen bröts. Återansluter...</translation>
    </message>
    <message>
        <source>Request Remote Control</source>
        <translation>Begär fjärrstyrning</translation>
    </message>
    <message>
        <source>Become Presenter</source>
        <translation>Bli presentatör</translation>
    </message>
    <message>
        <source>Floating Back Monitor</source>
        <translation>Flytande kontrollskärm</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The link could not be opened: no web browser answered.</source>
        <translation>Länken kunde inte öppnas: Ingen webbläsare svarade.</translation>
    </message>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Presentatören har skickat följande länk till dig.
Vill du öppna länken i webbläsaren?</translation>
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
        <translation>[app_name] erbjuds av</translation>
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
        <translation>Bläddra efter mapp</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Autentiseringen misslyckades (felaktigt användarnamn eller lösenord).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Kontot är inaktiverat.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Det högsta antalet samtidiga sessioner har uppnåtts.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>Sessions-ID:t är inte tillgängligt.</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Identifierar anslutning...</translation>
    </message>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Proxyautentiseringen misslyckades: Användarnamnet eller lösenordet är felaktigt.</translation>
    </message>
    <message>
        <source>The session address could not be read: it names no valid session id.</source>
        <translation>Sessionsadressen kunde inte läsas: den innehåller inget giltigt sessions-ID.</translation>
    </message>
    <message>
        <source>An address asks to start the session %1. Starting it shares your screen with the participants who join. Do you want to start the session?</source>
        <translation>En adress begär att sessionen %1 ska startas. Om du startar den delas din skärm med de deltagare som ansluter. Vill du starta sessionen?</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt;
 cannot become the presenter. This participant can only view the presenter&apos;s screen.</source>
        <translation>&lt;screen_name&gt;
 kan inte bli presentatör. Den här deltagaren kan bara titta på presentatörens skärm.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Det gick inte att starta sessionen.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Startar session...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Ansluter till session...</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Vänta...
Du kan inte se fjärrdatorns skärm.
Fjärrdatorn kan kräva lokal inmatning för att fortsätta.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Skicka filer</translation>
    </message>
    <message>
        <source>&lt;participant name&gt; is recording the session</source>
        <translation>&lt;participant name&gt; spelar in sessionen</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Den här sessionen spelas in</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Fjärrstyrningen av tangentbord och mus har inaktiverats.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Det går inte att ansluta till ljudservern.</translation>
    </message>
    <message>
        <source>Unable to connect to the serverl</source>
        <translation>Det går inte att ansluta till servern.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server. Channel has been terminated.</source>
        <translation>Det går inte att kommunicera med servern. Kanalen har avslutats.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Sessionen har avslutats.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Det gick inte att ansluta till sessionen.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Ansluter till ljudservern ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Ljudservern stängdes av!</translation>
    </message>
</context>
<context>
    <name>ViewerDlg</name>
    <message>
        <source>Windows UAC is active.
Please wait...</source>
        <translation>Windows UAC är aktivt.
Vänta...</translation>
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
        <translation>Trelio röstkonferens</translation>
    </message>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Du har ombetts att delta i en röstkonferens. Ställ in mikrofonen och högtalarna innan du ansluter genom att öppna listrutorna nedan. </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Mikrofonvolym</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Högtalarvolym</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Ämne:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organisatör:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Deltagare:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Tidszon:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Längd:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>Sessions-ID:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Vänta.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Sessionen har inte startat än.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Du ansluts automatiskt
när organisatören startar sessionen.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Information om telefonkonferensen</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>timme</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>timmar</translation>
    </message>
</context>
</TS>
