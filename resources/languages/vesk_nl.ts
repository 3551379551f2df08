<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>If you want to schedule sessions in advance or use advanced features, you need to register for a free account on our website.[newline][newline][urltag1][url][urltag2]Why should I register?[closeurltag][newline][newline]</source>
        <translation>Als u sessies vooraf wilt plannen of geavanceerde functies wilt gebruiken, moet u zich op onze website registreren voor een gratis account.[newline][newline][urltag1][url][urltag2]Waarom zou ik me registreren?[closeurltag][newline][newline]</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account yet?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Hebt u nog geen account?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Wachtwoord vergeten?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Gebruikersnaam en wachtwoord opslaan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Onjuiste gebruikersnaam of onjuist wachtwoord.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Uw naam</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Accountgegevens</translation>
    </message>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Het veld &apos;[lbl_title]&apos; is leeg.[n][app_name] gebruikt uw aanmeldnaam van het besturingssysteem.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialog</name>
    <message>
        <source>Please enter your first name.</source>
        <translation>Voer uw voornaam in.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Voer uw achternaam in.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Voer uw e-mailadres in.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Geef een geldig e-mailadres op.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Voer een wachtwoord in.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Het opgegeven e-mailadres is al in gebruik.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>We hebben een [appname]-account voor u aangemaakt.
Controleer uw e-mail.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Het nieuwe account kan niet worden aangemaakt.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialogClass</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Wilt u een eigen account?</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Voer gewoon uw naam en e-mailadres in en klik op de knop OK, dan maken we meteen een gratis account voor u aan. We sturen u een e-mail met uw accountgegevens.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Achternaam</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mailadres</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Foutmelding</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Het is gratis!</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Afsluiten...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <translation>Met de toepassingsselectie kiest u welke toepassingsvensters u wilt tonen of verbergen.[newline][newline]Schakel gewoon de toepassingsvensters uit die u wilt verbergen. [newline][newline]Het voorbeeldvenster toont precies hoe uw deelnemers uw scherm zien.[newline][newline]</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Alles verbergen</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alles tonen</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Klik om een andere kleur voor de verborgen gebieden te kiezen</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Controlemonitor</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Om deze functie in te schakelen, &lt;a href=&quot;[url_pricing]&quot;&gt;klikt u hier&lt;/a&gt; om een zakelijk abonnement te kiezen.</translation>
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
        <translation>Trelio-spraakconferentie</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Unable to connect to the Trelio Audio Server.</source>
        <translation>Kan geen verbinding maken met de Trelio-audioserver.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Probeer opnieuw deel te nemen aan de spraakconferentie door op &apos;Opnieuw proberen&apos; te klikken.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Als het probleem zich blijft voordoen, gaat u naar onze </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>pagina met veelgestelde vragen</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> voor meer informatie over de spraakconferentie, of neemt u contact op met ons supportteam.</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice conference</source>
        <translation>Spraakconferentie</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Microfoonvolume</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Geen microfoon ingeschakeld</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Luidsprekervolume</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Geen luidsprekers ingeschakeld</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Audiokwaliteit</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Spraakconferentie beëindigen</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Spraakconferentie</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>Select conference mode:</source>
        <translation>Kies de conferentiemodus:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefoon</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Microfoon en luidsprekers</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Deelnemen aan spraakconferentie</translation>
    </message>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Zorg ervoor dat uw computer luidsprekers heeft om aan een spraakconferentie deel te nemen.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Zorg ervoor dat uw computer zowel luidsprekers als een microfoon heeft om een spraakconferentie te starten.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Spraakconferentie</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Spraakconferentie starten</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Audioprobleem:
 Geen microfoon of luidsprekers gevonden.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Audioprobleem:
 Geen luidsprekers gevonden.</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Het gekozen audioapparaat
 is momenteel niet beschikbaar.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Geavanceerde audio-instellingen</translation>
    </message>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Microfoongevoeligheid</translation>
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
        <translation>Met positieve waarden kunt u zachter in de microfoon spreken, maar achtergrondgeluiden zijn dan eerder te horen.
  
  Negatieve waarden filteren achtergrondgeluiden weg, maar kunnen vereisen dat u luider spreekt.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Ruisonderdrukking</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Echo-onderdrukking</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Opslaan als standaard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Er is geen nieuwe versie beschikbaar!</translation>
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
        <translation>Deze help tonen</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Verzoek om presentatorwissel</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter and allow remote control. Do you accept?</source>
        <translation>U bent gevraagd presentator te worden en externe besturing toe te staan. Gaat u akkoord?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Sluit alle vertrouwelijke vensters voordat u akkoord gaat door op &apos;Ja&apos; te klikken.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Toepassingsselectie</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>U bent gevraagd presentator te worden 
en externe besturing toe te staan. Gaat u akkoord?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>U bent gevraagd presentator te worden.
Gaat u akkoord?</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Controlemonitor</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Groepschat</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Iedereen</translation>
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
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Aan:</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Verbinding testen...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Bezig met verwerken...</translation>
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
        <translation>SESSIE GEPAUZEERD</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Kan het profiel niet opslaan.</translation>
    </message>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Het profiel is opgeslagen.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Het profiel kan niet van de server worden verwijderd.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Het profiel is verwijderd.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: the folder %1 cannot be written, so changes to them are lost.</source>
        <translation>Uw instellingen kunnen niet worden bewaard: er kan niet in de map %1 worden geschreven, dus wijzigingen gaan verloren.</translation>
    </message>
    <message>
        <source>Your settings file %1 cannot be read. The program uses its default settings and cannot keep changes to them.</source>
        <translation>Uw instellingenbestand %1 kan niet worden gelezen. Het programma gebruikt de standaardinstellingen en kan wijzigingen daarin niet bewaren.</translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read whole, and no copy of it could be made. It is left as it is; changes to the settings are not kept.</source>
        <translation>Uw instellingenbestand %1 kan niet volledig worden gelezen en er kan geen kopie van worden gemaakt. Het blijft zoals het is; wijzigingen in de instellingen worden niet bewaard.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. An unchanged copy of it is kept as %1; the settings that could still be read are used.</source>
        <translation>Uw instellingenbestand kan niet volledig worden gelezen. Een ongewijzigde kopie wordt bewaard als %1; de instellingen die nog leesbaar waren, worden gebruikt.</translation>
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
        <translation>[app_name] kan geen verbinding maken. Controleer of u met internet bent verbonden.
&lt;br&gt;&lt;br&gt;
Als u een persoonlijke firewall op uw computer gebruikt, zorg er dan voor dat [app_name] is toegestaan en verbinding met internet mag maken.
&lt;br&gt;&lt;br&gt;
Instructies voor het toestaan van [app_name] in uw persoonlijke firewall vindt u op de volgende website:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Als u geen persoonlijke firewall hebt, werkt u waarschijnlijk in een bedrijfsnetwerk en kon [app_name] de proxyconfiguratie niet automatisch detecteren. Voer in dat geval de proxygegevens handmatig in.</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxyadres</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxypoort</translation>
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
        <translation>Als u de proxygegevens van uw bedrijfsnetwerk niet kent, neem dan contact op met uw systeembeheerder of IT-helpdesk.
&lt;br/&gt;&lt;br/&gt;
Als u nog steeds geen verbinding kunt maken, zoek dan een oplossing in het supportgedeelte van onze website of neem contact op met het supportteam van [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxytype</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Script voor automatische configuratie gebruiken</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Een proxyserver gebruiken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Instellingen automatisch detecteren</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Deze optie is mislukt. Probeer een andere.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Geen proxy</translation>
    </message>
</context>
<context>
    <name>CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Nieuwe toepassingen</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Taakbalk &amp; systeemvensters</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Taakbalk en systeemvensters</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Achtergrond</translation>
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
        <translation>Voer uw naam in.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio-spraakconferentie</translation>
    </message>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Hiermee sluit u de spraakconferentiegegevens voor uzelf en alle deelnemers. U kunt deze gegevens later op elk moment weer openen. Weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio-spraakconferentie</translation>
    </message>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Weet u zeker dat u de spraakconferentie voor alle deelnemers wilt beëindigen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Bestandsoverdracht</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepteren</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Weigeren</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Altijd toepassen op bestanden die door deze gebruiker worden overgedragen</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 wil %2 bestand(en) naar uw computer overdragen.
De totale grootte van alle bestanden is %3</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Map selecteren</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Map geselecteerd.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>De map kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Op deze locatie bestaan al bestanden met dezelfde naam. Wilt u ze vervangen?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Als u bestanden naar deelnemers wilt overdragen, klikt u op de knop &apos;Toevoegen&apos;, selecteert u de bestanden die u wilt overdragen, kiest u de ontvangers en klikt u vervolgens op &apos;Verzenden&apos;.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Ontvangers</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Bestandsoverdracht</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Bestanden selecteren</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Ontvangst van bestanden voltooid.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Ontvangst van bestanden geannuleerd.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Verzenden van bestanden voltooid.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Verzenden van bestanden geannuleerd.</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 heeft de bestanden geweigerd.</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Bestand verzenden: %1  %2%
Totale voortgang: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Bestand ontvangen: %1 %2%
Totale voortgang: %3%</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Met het whiteboard kunt u op uw scherm tekenen.[newline][newline]Klik met de rechtermuisknop ergens op uw scherm om terug te gaan naar de normale muisaanwijzer.[newline][newline]U kunt ook andere deelnemers toestaan het whiteboard te gebruiken.[newline][newline]</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Vrije hand</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Gevulde rechthoek</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellips</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Gevulde ellips</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Pijl naar rechts</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Pijl naar links</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Gevulde pijl naar rechts</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Gevulde pijl naar links</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Laseraanwijzer</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gum</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Alle deelnemers</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>De afbeelding kan niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Om deze functie in te schakelen, &lt;a href=&quot;[url_pricing]&quot;&gt;klikt u hier&lt;/a&gt; om een zakelijk abonnement te kiezen.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Gereedschap</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Dikte</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Deelnemers</translation>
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
        <translation>Gereedschap</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Dikte</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gum</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Deelnemers</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Om deze functie in te schakelen, &lt;a href=&quot;[url_pricing]&quot;&gt;klikt u hier&lt;/a&gt; om een zakelijk abonnement te kiezen.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Om deel te nemen aan uw sessie openen deelnemers de aanmeld-URL in hun browser, voeren ze de sessie-ID, het sessiewachtwoord (alleen als u er een hebt ingesteld) en hun naam in en klikken ze op de knop &apos;Deelnemen aan sessie&apos;. Enkele seconden later zien de deelnemers uw scherm.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Wachten op presentator...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Verbinding maken met de sessie...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Deelnemen aan sessie</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Als u aan een sessie wilt deelnemen, vraagt u de organisator om de sessie-ID van 9 cijfers en voert u die hier in.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessie-ID</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Uw naam</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Deelnemen aan sessie</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>De sessie is vergrendeld.</translation>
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
        <translation>Voor tekenen op het scherm is een vensterbeheerder met compositing nodig.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>De organisator verlaat de sessie</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>U bent de organisator van de sessie. Als u de sessie verlaat, kunt u de sessie voor alle deelnemers beëindigen of de organisatorrol aan iemand anders overdragen.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Wat wilt u doen?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Terugkeren naar de sessie.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>De sessie voor iedereen beëindigen.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Organisatorrol overdragen aan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (presentator)</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Presentator wisselen...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] kan voor veel doeleinden worden gebruikt. Met het profielbeheer kunt u [app_name] aanpassen en voor elk doel een eigen profiel vooraf instellen.[newline][newline]Per profiel bepaalt u welke functies tijdens de sessie beschikbaar zijn en stelt u voorkeuren in, zoals beeldkwaliteit en toepassingsselectie.[newline][newline]Als u een profiel wilt maken, klikt u op [icon1], kiest u de voorkeuren en functies van de sessie en klikt u op Opslaan.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Als standaard</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Om deze functie in te schakelen, &lt;a href=&quot;[url_pricing]&quot;&gt;klikt u hier&lt;/a&gt; om een zakelijk abonnement te kiezen.</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Profielnaam</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Functies</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Beeldkwaliteit</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Beste snelheid</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Beste kwaliteit</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Toepassingsselectie</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Nieuwe toepassingen</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Taakbalk &amp;&amp; systeem</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Directe schermopbouw</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Sessiewachtwoord instellen</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Opname automatisch starten</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profielbeheer</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Weet u zeker dat u het profiel wilt verwijderen: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presentator</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Bestandsoverdracht</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Kijker</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deelnemerslijst</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Aanwijzer</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Beginkijkrichting</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Bekijken</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Bekijken &amp;&amp; besturen</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Instellen bij sessiestart</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Deze proxy vereist verificatie</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Uw proxy of internettoegang is met een wachtwoord beveiligd.

Voer de naam en het wachtwoord in waarmee u verbinding maakt met internet of zich aanmeldt bij Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Gebruikersnaam proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Wachtwoord proxy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domein</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Onjuiste gebruikersnaam of onjuist wachtwoord.</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Iedereen</translation>
    </message>
</context>
<context>
    <name>PushUrlDialogClass</name>
    <message>
        <source>To:</source>
        <translation>Aan:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Iedereen</translation>
    </message>
</context>
<context>
    <name>QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
</context>
<context>
    <name>QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Zoeken in:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Verder</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Hogere map</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Nieuwe map aanmaken</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Lijstweergave</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detailweergave</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Map:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Bestands&amp;naam:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Bestanden van type:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Kiezen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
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
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Datum gewijzigd</translation>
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
        <translation>Standaardprofiel</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorra</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Verenigde Arabische Emiraten</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua en Barbuda</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albanië</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armenië</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Nederlandse Antillen</translation>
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
        <translation>Argentinië</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Amerikaans-Samoa</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Oostenrijk</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australië</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbeidzjan</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnië en Herzegovina</translation>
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
        <translation>België</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgarije</translation>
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
        <translation>Bolivia</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brazilië</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahama&apos;s</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhutan</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Bouveteiland</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Wit-Rusland</translation>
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
        <translation>Cocoseilanden</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Centraal-Afrikaanse Republiek</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Congo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Zwitserland</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Ivoorkust</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cookeilanden</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chili</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Kameroen</translation>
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
        <translation>Kaapverdië</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Christmaseiland</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Cyprus</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Tsjechië</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Duitsland</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Denemarken</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Dominicaanse Republiek</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algerije</translation>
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
        <translation>Egypte</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Westelijke Sahara</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanje</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Ethiopië</translation>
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
        <translation>Falklandeilanden</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Micronesië</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Faeröer</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankrijk</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Verenigd Koninkrijk</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>GCC-landen</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenada</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Georgië</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Frans-Guyana</translation>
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
        <translation>Groenland</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambia</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Guinee</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Guadeloupe</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Equatoriaal-Guinea</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Griekenland</translation>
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
        <translation>Guinee-Bissau</translation>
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
        <translation>Heard en McDonaldeilanden</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Kroatië</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haïti</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hongarije</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesië</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Ierland</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israël</translation>
    </message>
    <message>
        <source>India</source>
        <translation>India</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Brits Indische Oceaanterritorium</translation>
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
        <translation>IJsland</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italië</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaica</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordanië</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenia</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirgizië</translation>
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
        <translation>Comoren</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Saint Kitts en Nevis</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Noord-Korea</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Zuid-Korea</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Koeweit</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Kaaimaneilanden</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazachstan</translation>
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
        <translation>Litouwen</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxemburg</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Letland</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libië</translation>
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
        <translation>Moldavië</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagaskar</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Marshalleilanden</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Macedonië</translation>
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
        <translation>Mongolië</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Macau</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Noordelijke Marianen</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinique</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritanië</translation>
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
        <translation>Maldiven</translation>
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
        <translation>Maleisië</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambique</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibië</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Nieuw-Caledonië</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Norfolk</translation>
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
        <translation>Noorwegen</translation>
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
        <translation>Nieuw-Zeeland</translation>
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
        <translation>Frans-Polynesië</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papoea-Nieuw-Guinea</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filipijnen</translation>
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
        <translation>Saint-Pierre en Miquelon</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairneilanden</translation>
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
        <translation>Roemenië</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Russische Federatie</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saoedi-Arabië</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Salomonseilanden</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychellen</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Soedan</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Zweden</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapore</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Sint-Helena</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenië</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbard en Jan Mayen</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slowakije</translation>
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
        <translation>Somalië</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Suriname</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>Sao Tomé en Principe</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Syrische Arabische Republiek</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Swaziland</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Turks- en Caicoseilanden</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Tsjaad</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Franse Zuidelijke Gebieden</translation>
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
        <translation>Oost-Timor</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunesië</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turkije</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad en Tobago</translation>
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
        <translation>Oekraïne</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Oeganda</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Verenigde Staten</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Oezbekistan</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Vaticaanstad</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Saint Vincent en de Grenadines</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Britse Maagdeneilanden</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Amerikaanse Maagdeneilanden</translation>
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
        <translation>Wallis en Futuna</translation>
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
        <translation>Zuid-Afrika</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zambia</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>Zaïre</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabwe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Panelen</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Accountgegevens</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Deelnemen aan sessie</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>U hebt externe besturing over toetsenbord en muis.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Externe besturing van toetsenbord en muis is uitgeschakeld.</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Als u aan de telefonische conferentie wilt deelnemen, belt u een van de onderstaande telefoonnummers en voert u desgevraagd de volgende toegangscode in:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Meer inbelnummers en informatie over de audioconferentiedienst vindt u op </translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Klik op de onderstaande link om deel te nemen aan mijn &lt;app_name&gt;-sessie</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Als de bovenstaande link niet werkt, kunt u ook deze stappen volgen om aan een sessie deel te nemen:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Ga naar &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Voer de sessie-ID in: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Voer uw naam in</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Klik op &apos;Deelnemen aan sessie&apos;</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Voer het sessiewachtwoord in: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Klik op &apos;Deelnemen aan sessie&apos;&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>U bent uitgenodigd voor een &lt;app_name&gt;-sessie.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Onderwerp: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Datum &amp; tijd: &lt;day&gt;-&lt;month&gt;-&lt;year&gt; om &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Duur: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Klik op de volgende link om een beknopte handleiding voor deelnemers te downloaden:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Meer informatie over &lt;app_name&gt; vindt u op &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>Hallo,</translation>
    </message>
    <message>
        <source>Please join my &lt;app_name&gt; session by following the link below.</source>
        <translation>Neem deel aan mijn &lt;app_name&gt;-sessie via de onderstaande link.</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Controlemonitor</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Klik hier om te chatten</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Extern toetsenbord</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deelnemerslijst</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Accounthouder:</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Sessiewerkbalk</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profielbeheer</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Sessie starten</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Kies uw land</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Bestandsoverdracht</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planner</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Kan niet communiceren met de server.</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Verzoek om externe besturing</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Ja, externe besturing geven</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Druk op Ctrl+F12 om de besturing over toetsenbord en muis terug te krijgen.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Wilt u de besturing over toetsenbord en muis geven aan</translation>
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
        <translation>U bestuurt op afstand een Linux-computer. Externe toetscombinaties worden voor Linux nog niet ondersteund.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Externe toetscombinaties</translation>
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
        <translation>n.v.t.</translation>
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
        <translation>Sessie starten</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Sessie starten</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Accounthouder:</translation>
    </message>
</context>
<context>
    <name>SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Geplande sessies van vandaag</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Planner</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Onderwerp</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Tijdzone</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Herhaling</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Uw naam</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Sessiewachtwoord</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Gegevens telefonische conferentie toevoegen</translation>
    </message>
    <message>
        <source>Use default Conference Call Service</source>
        <translation>Standaarddienst voor telefonische conferenties gebruiken</translation>
    </message>
    <message>
        <source>Use custom Conference Call Service</source>
        <translation>Eigen dienst voor telefonische conferenties gebruiken</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Als standaard instellen</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>Standaard laden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Herinner mij</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mailadres</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>uur</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>uur</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>eenmalig</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>dagelijks</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>wekelijks</translation>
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
        <translation>Ongeldig e-mailadres.</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>De planner kan geen verbinding maken.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Onjuiste gebruikersnaam of onjuist wachtwoord.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Planner</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinden...</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Email Invitation</source>
        <translation>Uitnodiging e-mailen</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Uitnodiging kopiëren</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Aan agenda toevoegen</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>U bent uitgenodigd voor een [app_name]-sessie</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessie-ID</translation>
    </message>
    <message>
        <source>The calendar entry could not be written.</source>
        <translation>Het agenda-item kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Met de planner kunt u een aanstaande of terugkerende sessie organiseren en de details vooraf naar de deelnemers sturen.[newline][newline]Als u een sessie wilt plannen, klikt u op [icon1], vult u de vereiste gegevens in en klikt u op Opslaan. Als u deelnemers wilt uitnodigen, klikt u op [icon2].[newline][newline]Als u een geplande sessie wilt starten, dubbelklikt u op de betreffende sessie.</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planner</translation>
    </message>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>maandag dinsdag woensdag donderdag vrijdag zaterdag zondag</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>uur</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>uur</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>eenmalig</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>dagelijks</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>wekelijks</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Kan de sessie niet plannen. Serverfout.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>U hebt het maximum aantal geplande sessies bereikt.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Bijwerken mislukt omdat de sessie is verwijderd.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Kan de sessie niet plannen. Deze sessie is al gepland.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Bijwerken mislukt omdat de sessie op dit moment loopt.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Verwijderen mislukt omdat de sessie op dit moment loopt.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Weet u zeker dat u deze geplande sessie wilt verwijderen?</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Om deze functie in te schakelen, &lt;a href=&quot;[url_pricing]&quot;&gt;klikt u hier&lt;/a&gt; om een zakelijk abonnement te kiezen.</translation>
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
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Uitnodiging e-mailen/kopiëren</translation>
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
        <translation>Voer een sessie-ID in.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Voer een sessie-ID van 9 cijfers in.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Email Session Information</source>
        <translation>Sessiegegevens e-mailen</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Sessiegegevens kopiëren</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Sessie-ID kopiëren</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Neem deel aan mijn &lt;app_name&gt;-sessie</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Geforceerd dempen </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Iedereen behalve mij dempen</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Geen emoticon</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Ik ben het eens</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Ik ben het niet eens</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Graag sneller</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Graag langzamer</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Ik ben tevreden</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Ik ben ontevreden</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Ik heb een vraag</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Ik wil iets zeggen</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Afwezig</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Verbinding verbreken</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>URL sturen</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Kleur wijzigen</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Voer een nieuwe naam in</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Weet u zeker dat u de verbinding met 
 &lt;participant&gt; wilt verbreken?</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Vraag uw gasten om naar de aanmeld-URL te gaan en de sessie-ID van 9 cijfers in te voeren, of klik op het volgende pictogram om deelnemers uit te nodigen:[newline][icon1].[newline][newline]Als u van presentator wilt wisselen, klikt u op de vervolgkeuzelijst en selecteert u de nieuwe presentator. Als u externe besturing wilt toestaan, klikt u op de vervolgkeuzelijst en selecteert u de deelnemer die uw toetsenbord en muis mag besturen.[newline][newline]Met de sessiebesturingsbalk kunt u de sessie pauzeren, opnemen en vergrendelen.[newline][newline]Via de hoofdmenubalk gebruikt u extra functies, zoals whiteboard, chat en bestandsoverdracht.[newline]</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Niet gedempt</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Gedempt</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Spreekt</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Geforceerd gedempt</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presentator</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Besturing</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessie</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Deze sessie is met een wachtwoord beveiligd.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Voer het sessiewachtwoord in.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessie-ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Deelnemen aan sessie</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Paneel altijd op voorgrond tonen</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Ballonhulp tonen</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Verbindingslogboek maken</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versie [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Bestandsoverdracht</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deelnemerslijst</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Aanwijzer</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Functies</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Beeldkwaliteit</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Beste snelheid</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Beste kwaliteit</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Windows Aero-effect uitschakelen</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Directe schermopbouw</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Presentatorschaal</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Service inschakelen</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presentator</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Kijker</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Paneel altijd op voorgrond tonen</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Ballonhulp tonen</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Verbindingslogboek maken</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versie [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Scherm delen pauzeren</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Scherm delen hervatten</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Sessie vergrendelen</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Sessie ontgrendelen</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Zoom aan</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Zoom uit</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Sessie beëindigen</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Sessie verlaten</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Weet u zeker dat u de sessie wilt beëindigen?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Weet u zeker dat u de sessie wilt verlaten?</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>U hebt geen toestemming om een sessie te maken.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Kan geen verbinding maken met de &lt;app_name&gt;-server.</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Vorige sessie is nog verbonden.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Sessie wordt gestart...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Bezig met deelnemen aan sessie...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Geen proxy</translation>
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
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Windows Aero-effect uitschakelen</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Paneel altijd op voorgrond tonen</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Programma starten bij opstarten computer</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Ballonhulp tonen</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Verbindingslogboek maken</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Presentatorschaal</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Pauzetekst</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Locatie van opnamen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Proxygegevens</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxyadres</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxypoort</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxytype</translation>
    </message>
    <message>
        <source>No WPAD/PAC file found at this address</source>
        <translation>Geen WPAD/PAC-bestand gevonden op dit adres</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Geen proxyserver gevonden op dit adres</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versie [version]</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Instellingen automatisch detecteren</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Een proxyserver gebruiken</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Kies waar opgenomen sessies worden opgeslagen</translation>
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
        <translation>De gebruikersnaam en/of het wachtwoord dat u hebt ingevoerd, is onjuist. Controleer de gegevens die u onder Accountgegevens hebt ingevoerd. Of wilt u nu een sessie met basisfuncties starten met het ingebouwde gratis account?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Standaardprofiel gebruiken</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Dit wachtwoord is onjuist.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Controleer uw wachtwoord.</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Klik hier als u uw wachtwoord bent vergeten.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Uw naam</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Wachtwoord vergeten?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Hebt u geen account?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Sessie starten</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>De sessie kan niet worden gestart.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Deze gebruikersnaam is onjuist.</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>Als u een sessie wilt starten, selecteert u het gewenste sessietype in de vervolgkeuzelijst en klikt u op de knop &apos;Sessie starten&apos;.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Sessie starten</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Set Session Password</source>
        <translation>Sessiewachtwoord instellen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Sessie starten</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Starting session...</source>
        <translation>Sessie wordt gestart...</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Sessie starten</translation>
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
        <translation>Tonen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Bekijken</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Bekijken &amp;&amp; besturen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Sessie starten</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Kijkrichting</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>Dial-in Number</source>
        <translation>Inbelnummer</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Toegangscode</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Functietoetsen</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Alle deelnemers dempen/geluid aan</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Mezelf dempen/geluid aan</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Spraakconferentie vergrendelen/ontgrendelen</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Spraakconferentie beëindigen</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>Als u aan de telefonische conferentie wilt deelnemen, belt u het nummer van het land waar u zich bevindt en voert u de toegangscode in, gevolgd door de toets *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Als u aan de telefonische conferentie wilt deelnemen, belt u het nummer van het land waar u zich bevindt en voert u de toegangscode in, gevolgd door de toets #.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Spraakconferentie</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Klik hier voor instructies voor de conferentie</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Lettertypen</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Vet</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Cursief</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Onderstrepen</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Sessie verloopt over
10 minuten.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Sessie verloopt over
5 minuten.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Sessie verloopt over
één minuut.</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Presentator wisselen</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Besturing geven</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Session ID: %1</source>
        <translation>Sessie-ID: %1</translation>
    </message>
    <message>
        <source>Switching the presenter to %1</source>
        <translation>Presentatorrol wordt overgedragen aan %1</translation>
    </message>
    <message>
        <source>Leave Session</source>
        <translation>Sessie verlaten</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Deelnemen aan sessie</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Sessie starten</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Accountgegevens</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profielbeheer</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Externe besturing stoppen</translation>
    </message>
    <message>
        <source>Show Viewer Window</source>
        <translation>Kijkervenster tonen</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Sessie vergrendelen</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Sessie pauzeren</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Sessie beëindigen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Cancel Presenter Switch</source>
        <translation>Presentatorwissel annuleren</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«geen kijkers»</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Uitschakelen (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Connection to the session was lost. Reconnecting...</source>
        <translation>De verbinding met de sessie is verbroken. Opnieuw verbinden...</translation>
    </message>
    <message>
        <source>Request Remote Control</source>
        <translation>Externe besturing aanvragen</translation>
    </message>
    <message>
        <source>Become Presenter</source>
        <translation>Presentator worden</translation>
    </message>
    <message>
        <source>Floating Back Monitor</source>
        <translation>Zwevende controlemonitor</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The link could not be opened: no web browser answered.</source>
        <translation>De link kan niet worden geopend: geen enkele webbrowser reageerde.</translation>
    </message>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>De presentator heeft u de volgende koppeling gestuurd.
Wilt u deze koppeling in uw browser openen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>VESKInfoDialog</name>
    <message>
        <source>[app_name] is offered to you by</source>
        <translation>[app_name] wordt u aangeboden door</translation>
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
        <translation>Map zoeken</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Verificatie mislukt (onjuiste gebruikersnaam of onjuist wachtwoord).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Account uitgeschakeld.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Het maximale aantal gelijktijdige sessies is bereikt.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>Sessie-ID is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Verbinding detecteren...</translation>
    </message>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Proxyverificatie mislukt: gebruikersnaam of wachtwoord is onjuist.</translation>
    </message>
    <message>
        <source>The session address could not be read: it names no valid session id.</source>
        <translation>Het sessieadres kan niet worden gelezen: het bevat geen geldige sessie-ID.</translation>
    </message>
    <message>
        <source>An address asks to start the session %1. Starting it shares your screen with the participants who join. Do you want to start the session?</source>
        <translation>Een adres vraagt om de sessie %1 te starten. Als u deze start, wordt uw scherm gedeeld met de deelnemers die deelnemen. Wilt u de sessie starten?</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt;
 cannot become the presenter. This participant can only view the presenter&apos;s screen.</source>
        <translation>&lt;screen_name&gt;
 kan geen presentator worden. Deze deelnemer kan alleen het scherm van de presentator bekijken.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>De sessie kan niet worden gestart.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Sessie wordt gestart...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Bezig met deelnemen aan sessie...</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Even geduld...
U kunt het scherm van de externe computer niet zien.
Mogelijk heeft de externe computer lokale invoer nodig om verder te gaan.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Bestanden verzenden</translation>
    </message>
    <message>
        <source>&lt;participant name&gt; is recording the session</source>
        <translation>&lt;participant name&gt; neemt de sessie op</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Deze sessie wordt opgenomen</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Externe besturing van toetsenbord en muis uitgeschakeld.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Kan geen verbinding maken met de audioserver.</translation>
    </message>
    <message>
        <source>Unable to connect to the serverl</source>
        <translation>Kan geen verbinding maken met de server.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server. Channel has been terminated.</source>
        <translation>Kan niet communiceren met de server. Het kanaal is beëindigd.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>De sessie is beëindigd.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Deelnemen aan de sessie is mislukt.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Verbinding maken met de audioserver ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>De audioserver is afgesloten!</translation>
    </message>
</context>
<context>
    <name>ViewerDlg</name>
    <message>
        <source>Windows UAC is active.
Please wait...</source>
        <translation>Windows UAC is actief.
Even geduld...</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>VoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio-spraakconferentie</translation>
    </message>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>U bent gevraagd deel te nemen aan een spraakconferentie. Stel voordat u deelneemt uw microfoon en luidsprekers in via de vervolgkeuzemenu&apos;s hieronder. </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deelnemen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Microfoonvolume</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Luidsprekervolume</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Onderwerp:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organisator:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Deelnemer:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Begin:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Tijdzone:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duur:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>Sessie-ID:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Even geduld.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>De sessie is nog niet begonnen.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>U wordt automatisch verbonden
zodra de organisator de sessie start.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Gegevens telefonische conferentie</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>uur</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>uur</translation>
    </message>
</context>
</TS>
