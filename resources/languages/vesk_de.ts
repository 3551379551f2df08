<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>If you want to schedule sessions in advance or use advanced features, you need to register for a free account on our website.[newline][newline][urltag1][url][urltag2]Why should I register?[closeurltag][newline][newline]</source>
        <translation>Wenn Sie Sitzungen im Voraus planen oder erweiterte Funktionen nutzen möchten, registrieren Sie sich auf unserer Website für ein kostenloses Konto.[newline][newline][urltag1][url][urltag2]Warum sollte ich mich registrieren?[closeurltag][newline][newline]</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account yet?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Noch kein Konto?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Passwort vergessen?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Benutzername und Passwort speichern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Benutzername oder Passwort ist falsch.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Kontoinformationen</translation>
    </message>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Das Feld „[lbl_title]“ ist leer.[n][app_name] verwendet Ihren Anmeldenamen des Betriebssystems.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialog</name>
    <message>
        <source>Please enter your first name.</source>
        <translation>Bitte geben Sie Ihren Vornamen ein.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Bitte geben Sie Ihren Nachnamen ein.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse an.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Bitte geben Sie ein Passwort ein.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Die angegebene E-Mail-Adresse wird bereits verwendet.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Wir haben ein [appname]-Konto für Sie angelegt.
Bitte sehen Sie in Ihren E-Mails nach.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Das neue Konto konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialogClass</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Möchten Sie ein eigenes Konto?</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Geben Sie einfach Ihren Namen und Ihre E-Mail-Adresse ein und klicken Sie auf OK – wir erstellen sofort ein kostenloses Konto für Sie. Die Kontodaten senden wir Ihnen per E-Mail.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Fehlermeldung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Es ist kostenlos!</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Wird beendet...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <translation>Mit der Anwendungsauswahl legen Sie fest, welche Anwendungsfenster Sie zeigen oder ausblenden möchten.[newline][newline]Entfernen Sie einfach das Häkchen bei den Anwendungsfenstern, die Sie ausblenden möchten. [newline][newline]Das Vorschaufenster zeigt genau, wie Ihre Teilnehmer Ihren Bildschirm sehen.[newline][newline]</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Alle ausblenden</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alle zeigen</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Klicken Sie hier, um eine andere Farbe für die ausgeblendeten Bereiche zu wählen</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Rückmonitor</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Um diese Funktion zu nutzen, &lt;a href=&quot;[url_pricing]&quot;&gt;klicken Sie hier&lt;/a&gt; und wählen Sie einen Business-Tarif.</translation>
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
        <translation>Trelio Sprachkonferenz</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Unable to connect to the Trelio Audio Server.</source>
        <translation>Keine Verbindung zum Trelio Audio-Server möglich.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Bitte versuchen Sie erneut, der Sprachkonferenz beizutreten, indem Sie auf „Erneut versuchen“ klicken.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Wenn das Problem weiterhin besteht, besuchen Sie unsere </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>FAQ-Seite</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation>, um mehr über die Sprachkonferenz zu erfahren, oder wenden Sie sich an unser Support-Team.</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice conference</source>
        <translation>Sprachkonferenz</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Mikrofonlautstärke</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Kein Mikrofon aktiviert</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Lautsprecherlautstärke</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Keine Lautsprecher aktiviert</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Audioqualität</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Sprachkonferenz beenden</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Sprachkonferenz</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>Select conference mode:</source>
        <translation>Konferenzmodus wählen:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Mikrofon und Lautsprecher</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Sprachkonferenz beitreten</translation>
    </message>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Um einer Sprachkonferenz beizutreten, stellen Sie bitte sicher, dass an Ihrem Computer Lautsprecher verfügbar sind.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Um eine Sprachkonferenz zu starten, stellen Sie bitte sicher, dass an Ihrem Computer Lautsprecher und Mikrofon verfügbar sind.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Sprachkonferenz</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Sprachkonferenz starten</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Audioproblem:
 Kein Mikrofon und keine Lautsprecher gefunden.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Audioproblem:
 Keine Lautsprecher gefunden.</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Das gewählte Audiogerät
 ist zurzeit nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Erweiterte Audioeinstellungen</translation>
    </message>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Mikrofonempfindlichkeit</translation>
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
        <translation>Mit positiven Werten können Sie leiser ins Mikrofon sprechen, Hintergrundgeräusche sind dann aber eher zu hören.
  
  Negative Werte filtern Hintergrundgeräusche heraus, können aber erfordern, dass Sie lauter sprechen.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Rauschunterdrückung</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Echounterdrückung</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Als Standard speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AutoUpdate</name>
    <message>
        <source>There is no new version available!</source>
        <translation>Es ist keine neue Version verfügbar!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
</context>
<context>
    <name>BalloonTooltip</name>
    <message>
        <source>Show this help</source>
        <translation>Diese Hilfe zeigen</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Anfrage zum Präsentatorwechsel</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter and allow remote control. Do you accept?</source>
        <translation>Sie wurden gebeten, Präsentator zu werden und die Fernsteuerung zu erlauben. Nehmen Sie an?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Bevor Sie mit „Ja“ annehmen, schließen Sie bitte alle vertraulichen Fenster.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Anwendungsauswahl</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Sie wurden gebeten, Präsentator zu werden 
und die Fernsteuerung zu erlauben. Nehmen Sie an?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Sie wurden gebeten, Präsentator zu werden.
Nehmen Sie an?</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Rückmonitor</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Gruppenchat</translation>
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
        <translation>Senden</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>An:</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Verbindung wird geprüft...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Wird verarbeitet...</translation>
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
        <translation>SITZUNG ANGEHALTEN</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Das Profil konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Das Profil wurde gespeichert.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Das Profil konnte nicht vom Server gelöscht werden.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Das Profil wurde gelöscht.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: the folder %1 cannot be written, so changes to them are lost.</source>
        <translation>Ihre Einstellungen können nicht gespeichert werden: In den Ordner %1 kann nicht geschrieben werden, Änderungen gehen daher verloren.</translation>
    </message>
    <message>
        <source>Your settings file %1 cannot be read. The program uses its default settings and cannot keep changes to them.</source>
        <translation>Ihre Einstellungsdatei %1 kann nicht gelesen werden. Das Programm verwendet seine Standardeinstellungen und kann Änderungen daran nicht speichern.</translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read whole, and no copy of it could be made. It is left as it is; changes to the settings are not kept.</source>
        <translation>Ihre Einstellungsdatei %1 konnte nicht vollständig gelesen werden, und es konnte keine Kopie davon angelegt werden. Sie bleibt unverändert; Änderungen an den Einstellungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. An unchanged copy of it is kept as %1; the settings that could still be read are used.</source>
        <translation>Ihre Einstellungsdatei konnte nicht vollständig gelesen werden. Eine unveränderte Kopie wird als %1 aufbewahrt; die noch lesbaren Einstellungen werden verwendet.</translation>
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
        <translation>[app_name] konnte keine Verbindung herstellen. Bitte prüfen Sie, ob Sie mit dem Internet verbunden sind.
&lt;br&gt;&lt;br&gt;
Wenn auf Ihrem Computer eine Personal Firewall läuft, stellen Sie bitte sicher, dass [app_name] freigegeben ist und eine Verbindung zum Internet herstellen darf.
&lt;br&gt;&lt;br&gt;
Eine Anleitung, wie Sie [app_name] in Ihrer Personal Firewall freigeben, finden Sie auf dieser Website:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Wenn Sie keine Personal Firewall verwenden, arbeiten Sie wahrscheinlich in einem Firmennetzwerk, und [app_name] konnte die Proxy-Konfiguration nicht automatisch erkennen. Geben Sie in diesem Fall die Proxy-Daten bitte von Hand ein.</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxy-Adresse</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxy-Port</translation>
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
        <translation>Wenn Sie die Proxy-Daten Ihres Firmennetzwerks nicht kennen, wenden Sie sich bitte an Ihren Systemadministrator oder IT-Helpdesk.
&lt;br/&gt;&lt;br/&gt;
Wenn Sie weiterhin keine Verbindung herstellen können, suchen Sie bitte im Support-Bereich unserer Website nach einer Lösung oder wenden Sie sich an das [app_name] Support-Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxy-Typ</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Skript für automatische Konfiguration verwenden</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Proxyserver verwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Einstellungen automatisch erkennen</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Diese Option hat nicht funktioniert. Bitte versuchen Sie eine andere.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Kein Proxy</translation>
    </message>
</context>
<context>
    <name>CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Neue Anwendungen</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Taskleiste &amp; Systemfenster</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Taskleiste und Systemfenster</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Hintergrundbild</translation>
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
        <translation>Bitte geben Sie Ihren Namen ein.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio Sprachkonferenz</translation>
    </message>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Damit werden die Informationen zur Sprachkonferenz für Sie und alle Teilnehmer geschlossen. Sie können sie später jederzeit wieder öffnen. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio Sprachkonferenz</translation>
    </message>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Möchten Sie die Sprachkonferenz wirklich für alle Teilnehmer beenden?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Immer für Dateien dieses Teilnehmers anwenden</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 möchte %2 Datei(en) an Ihren Computer übertragen.
Die Gesamtgröße aller Dateien beträgt %3</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Ordner gewählt.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Der Ordner konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Datei(en) mit demselben Namen sind an diesem Ort bereits vorhanden. Möchten Sie sie ersetzen?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Um Dateien an Teilnehmer zu übertragen, klicken Sie auf „Hinzufügen“, wählen die zu übertragenden Dateien und die Empfänger und klicken dann auf „Senden“.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Dateien wählen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Empfang der Dateien abgeschlossen.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Empfang der Dateien abgebrochen.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Senden der Dateien abgeschlossen.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Senden der Dateien abgebrochen.</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 hat die Dateien abgelehnt.</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Datei wird gesendet: %1  %2%
Gesamtfortschritt: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Datei wird empfangen: %1 %2%
Gesamtfortschritt: %3%</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Mit dem Whiteboard können Sie auf Ihrem Bildschirm zeichnen.[newline][newline]Klicken Sie mit der rechten Maustaste irgendwo auf den Bildschirm, um zum normalen Mauszeiger zurückzukehren.[newline][newline]Sie können das Whiteboard auch anderen Teilnehmern freigeben.[newline][newline]</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Freihand</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Gefülltes Rechteck</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Gefüllte Ellipse</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Pfeil nach rechts</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Pfeil nach links</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Gefüllter Pfeil nach rechts</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Gefüllter Pfeil nach links</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Laserpointer</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Alle Teilnehmer</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Das Bild konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Um diese Funktion zu nutzen, &lt;a href=&quot;[url_pricing]&quot;&gt;klicken Sie hier&lt;/a&gt; und wählen Sie einen Business-Tarif.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Teilnehmer</translation>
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
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Um diese Funktion zu nutzen, &lt;a href=&quot;[url_pricing]&quot;&gt;klicken Sie hier&lt;/a&gt; und wählen Sie einen Business-Tarif.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Um Ihrer Sitzung beizutreten, öffnen die Teilnehmer die Anmeldeadresse im Browser, geben die Sitzungs-ID, das Sitzungspasswort (nur falls Sie eines festgelegt haben) und ihren Namen ein und klicken auf „Sitzung beitreten“. Wenige Sekunden später sehen die Teilnehmer Ihren Bildschirm.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Warten auf den Präsentator...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Verbindung zur Sitzung wird hergestellt...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sitzung beitreten</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Um einer Sitzung beizutreten, erfragen Sie beim Organisator die 9-stellige Sitzungs-ID und geben Sie sie hier ein.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sitzungs-ID</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sitzung beitreten</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Die Sitzung wurde gesperrt.</translation>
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
        <translation>Zum Zeichnen auf dem Bildschirm ist ein Fenstermanager mit Compositing nötig.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Der Organisator verlässt die Sitzung</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Sie sind der Organisator der Sitzung. Wenn Sie die Sitzung verlassen, können Sie sie für alle Teilnehmer beenden oder die Organisatorrolle an jemand anderen übergeben.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Zur Sitzung zurückkehren.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Sitzung für alle beenden.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Organisatorrolle übergeben an</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (Präsentator)</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Präsentator wird gewechselt...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] lässt sich für viele Zwecke einsetzen. In der Profilverwaltung passen Sie [app_name] an und legen für jeden Zweck ein eigenes Profil an.[newline][newline]Für jedes Profil bestimmen Sie, welche Funktionen in der Sitzung verfügbar sind, und stellen Vorgaben wie Bildqualität und Anwendungsauswahl ein.[newline][newline]Um ein Profil anzulegen, klicken Sie auf [icon1], wählen die Vorgaben und Funktionen der Sitzung und klicken auf „Speichern“.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Als Standard</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Um diese Funktion zu nutzen, &lt;a href=&quot;[url_pricing]&quot;&gt;klicken Sie hier&lt;/a&gt; und wählen Sie einen Business-Tarif.</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Profilname</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Bildqualität</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Beste Geschwindigkeit</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Beste Qualität</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Anwendungsauswahl</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Neue Anwendungen</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Taskleiste &amp;&amp; System</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Sofortiger Bildaufbau</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Sitzungspasswort festlegen</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Aufzeichnung automatisch starten</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilverwaltung</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Möchten Sie das Profil wirklich löschen: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Präsentator</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Zuschauer</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Teilnehmerliste</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Mauszeiger</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Anfängliche Blickrichtung</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Ansehen &amp;&amp; Steuern</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Beim Sitzungsstart festlegen</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Dieser Proxy verlangt eine Anmeldung</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Ihr Proxy oder Internetzugang ist passwortgeschützt.

Bitte geben Sie den Namen und das Passwort ein, mit denen Sie sich mit dem Internet verbinden oder bei Windows anmelden.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Proxy-Benutzername</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Proxy-Passwort</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domäne</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Benutzername oder Passwort ist falsch.</translation>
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
        <translation>An:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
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
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Übergeordnetes Verzeichnis</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Verzeichnis:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Dateien des Typs:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Verzeichnisse</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Verzeichnis</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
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
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Bereiche</translation>
    </message>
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
        <translation>Vereinigte Arabische Emirate</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua und Barbuda</translation>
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
        <translation>Niederländische Antillen</translation>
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
        <translation>Argentinien</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Amerikanisch-Samoa</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Österreich</translation>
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
        <translation>Aserbaidschan</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnien und Herzegowina</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladesch</translation>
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
        <translation>Bolivien</translation>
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
        <translation>Bouvetinsel</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botsuana</translation>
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
        <translation>Kokosinseln</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Zentralafrikanische Republik</translation>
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
        <translation>Côte d’Ivoire</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cookinseln</translation>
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
        <translation>China</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Kolumbien</translation>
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
        <translation>Weihnachtsinsel</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Zypern</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Tschechische Republik</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Dschibuti</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dänemark</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Dominikanische Republik</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algerien</translation>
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
        <translation>Ägypten</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Westsahara</translation>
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
        <translation>Äthiopien</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finnland</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fidschi</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Falklandinseln</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikronesien</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Färöer</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabun</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Vereinigtes Königreich</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>GCC-Staaten</translation>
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
        <translation>Französisch-Guayana</translation>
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
        <translation>Äquatorialguinea</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Griechenland</translation>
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
        <translation>Heard und McDonaldinseln</translation>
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
        <translation>Britisches Territorium im Indischen Ozean</translation>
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
        <translation>Jamaika</translation>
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
        <translation>Kenia</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirgisistan</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Kambodscha</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Komoren</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>St. Kitts und Nevis</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Nordkorea</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Südkorea</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Kaimaninseln</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kasachstan</translation>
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
        <translation>St. Lucia</translation>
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
        <translation>Marokko</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldau</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagaskar</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Marshallinseln</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Mazedonien</translation>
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
        <translation>Mongolei</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Macau</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Nördliche Marianen</translation>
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
        <translation>Malediven</translation>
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
        <translation>Mosambik</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibia</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Neukaledonien</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Norfolkinsel</translation>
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
        <translation>Niederlande</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norwegen</translation>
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
        <translation>Neuseeland</translation>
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
        <translation>Französisch-Polynesien</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua-Neuguinea</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Philippinen</translation>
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
        <translation>St. Pierre und Miquelon</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairninseln</translation>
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
        <translation>Katar</translation>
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
        <translation>Russische Föderation</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Ruanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saudi-Arabien</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Salomonen</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychellen</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudan</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Schweden</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapur</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>St. Helena</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slowenien</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbard und Jan Mayen</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slowakei</translation>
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
        <translation>São Tomé und Príncipe</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Arabische Republik Syrien</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Swasiland</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Turks- und Caicosinseln</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Tschad</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Französische Süd- und Antarktisgebiete</translation>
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
        <translation>Tadschikistan</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Osttimor</translation>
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
        <translation>Türkei</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad und Tobago</translation>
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
        <translation>Tansania</translation>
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
        <translation>Vereinigte Staaten</translation>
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
        <translation>Vatikanstadt</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>St. Vincent und die Grenadinen</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Britische Jungferninseln</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Amerikanische Jungferninseln</translation>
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
        <translation>Wallis und Futuna</translation>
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
        <translation>Südafrika</translation>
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
        <translation>Simbabwe</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Kontoinformationen</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sitzung beitreten</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Sie steuern Tastatur und Maus aus der Ferne.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Die Fernsteuerung von Tastatur und Maus wurde deaktiviert.</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Um an der Telefonkonferenz teilzunehmen, wählen Sie eine der folgenden Telefonnummern und geben Sie auf Aufforderung diesen Zugangscode ein:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Weitere Einwahlnummern und mehr Informationen zum Telefonkonferenzdienst finden Sie unter </translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Bitte klicken Sie auf den folgenden Link, um meiner &lt;app_name&gt;-Sitzung beizutreten</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Falls der Link oben nicht funktioniert, können Sie der Sitzung auch so beitreten:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Rufen Sie &lt;url_session_login&gt; auf</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Geben Sie die Sitzungs-ID ein: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Geben Sie Ihren Namen ein</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Klicken Sie auf „Sitzung beitreten“</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Geben Sie das Sitzungspasswort ein: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Klicken Sie auf „Sitzung beitreten“&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Sie wurden zu einer &lt;app_name&gt;-Sitzung eingeladen.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Thema: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Datum &amp; Uhrzeit: &lt;day&gt;.&lt;month&gt;.&lt;year&gt; um &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Dauer: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Über den folgenden Link laden Sie eine Kurzanleitung für Teilnehmer herunter:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Mehr über &lt;app_name&gt; erfahren Sie unter &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>Hallo,</translation>
    </message>
    <message>
        <source>Please join my &lt;app_name&gt; session by following the link below.</source>
        <translation>Bitte treten Sie meiner &lt;app_name&gt;-Sitzung über den folgenden Link bei.</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Rückmonitor</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Hier klicken zum Chatten</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Ferntastatur</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Teilnehmerliste</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Kontoinhaber:</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Sitzungsleiste</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilverwaltung</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Sitzung starten</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Wählen Sie Ihr Land</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Terminplaner</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Keine Verbindung zum Server möglich.</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Anfrage zur Fernsteuerung</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Ja, Fernsteuerung erlauben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Um die Kontrolle über Tastatur und Maus zurückzuerhalten, drücken Sie Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Möchten Sie die Steuerung von Tastatur und Maus übergeben an</translation>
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
        <translation>Sie steuern einen Linux-Computer fern. Die Tastenkombinationen der Ferntastatur werden für Linux noch nicht unterstützt.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Tastenkombinationen</translation>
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
        <translation>k. A.</translation>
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
        <translation>Sitzung starten</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Sitzung starten</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Kontoinhaber:</translation>
    </message>
</context>
<context>
    <name>SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Heute geplante Sitzungen</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Terminplaner</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Sitzungspasswort</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Informationen zur Telefonkonferenz einfügen</translation>
    </message>
    <message>
        <source>Use default Conference Call Service</source>
        <translation>Standarddienst für Telefonkonferenzen verwenden</translation>
    </message>
    <message>
        <source>Use custom Conference Call Service</source>
        <translation>Eigenen Dienst für Telefonkonferenzen verwenden</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Als Standard festlegen</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>Standard laden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Mich erinnern</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>einmalig</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>täglich</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>wöchentlich</translation>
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
        <translation>Ungültige E-Mail-Adresse.</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Der Terminplaner konnte keine Verbindung herstellen.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Benutzername oder Passwort ist falsch.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Terminplaner</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Email Invitation</source>
        <translation>Einladung per E-Mail</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Einladung kopieren</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Zum Kalender hinzufügen</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Sie wurden zu einer [app_name]-Sitzung eingeladen</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sitzungs-ID</translation>
    </message>
    <message>
        <source>The calendar entry could not be written.</source>
        <translation>Der Kalendereintrag konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Mit dem Terminplaner organisieren Sie eine bevorstehende oder wiederkehrende Sitzung und senden den Teilnehmern die Details vorab.[newline][newline]Um eine Sitzung zu planen, klicken Sie auf [icon1], füllen die nötigen Angaben aus und klicken auf „Speichern“. Um Teilnehmer einzuladen, klicken Sie auf [icon2].[newline][newline]Um eine geplante Sitzung zu starten, doppelklicken Sie auf die Sitzung.</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Terminplaner</translation>
    </message>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>Montag Dienstag Mittwoch Donnerstag Freitag Samstag Sonntag</translation>
    </message>
    <message>
        <source>min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>einmalig</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>täglich</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>wöchentlich</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Die Sitzung konnte nicht geplant werden. Serverfehler.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Sie haben die Höchstzahl geplanter Sitzungen erreicht.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Die Aktualisierung ist fehlgeschlagen, weil die Sitzung gelöscht wurde.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Die Sitzung konnte nicht geplant werden. Diese Sitzung ist bereits geplant.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Die Aktualisierung ist fehlgeschlagen, weil die Sitzung gerade läuft.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Das Löschen ist fehlgeschlagen, weil die Sitzung gerade läuft.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Möchten Sie diese geplante Sitzung wirklich löschen?</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Um diese Funktion zu nutzen, &lt;a href=&quot;[url_pricing]&quot;&gt;klicken Sie hier&lt;/a&gt; und wählen Sie einen Business-Tarif.</translation>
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
        <translation>Neu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Einladung senden/kopieren</translation>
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
        <translation>Bitte geben Sie eine Sitzungs-ID ein.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Bitte geben Sie eine 9-stellige Sitzungs-ID ein.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Email Session Information</source>
        <translation>Sitzungsinformationen per E-Mail</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Sitzungsinformationen kopieren</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Sitzungs-ID kopieren</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Treten Sie meiner &lt;app_name&gt;-Sitzung bei</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Zwangsweise stummschalten </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Alle außer mir stummschalten</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Kein Emoticon</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Ich stimme zu</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Ich stimme nicht zu</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Bitte schneller</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Bitte langsamer</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Ich bin zufrieden</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Ich bin unzufrieden</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Ich habe eine Frage</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Ich möchte etwas sagen</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Abwesend</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>URL senden</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Farbe ändern</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Neuen Namen eingeben</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Möchten Sie die Verbindung zu 
 &lt;participant&gt; wirklich trennen?</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Bitten Sie Ihre Gäste, die Anmeldeadresse aufzurufen und die 9-stellige Sitzungs-ID einzugeben, oder klicken Sie auf dieses Symbol, um Teilnehmer einzuladen:[newline][icon1].[newline][newline]Um den Präsentator zu wechseln, öffnen Sie das Aufklappmenü und wählen den neuen Präsentator. Um die Fernsteuerung zu erlauben, öffnen Sie das Aufklappmenü und wählen den Teilnehmer, der Ihre Tastatur und Maus steuern darf.[newline][newline]Mit der Sitzungsleiste können Sie die Sitzung anhalten, aufzeichnen und sperren.[newline][newline]Über die Hauptmenüleiste nutzen Sie weitere Funktionen wie Whiteboard, Chat und Dateiübertragung.[newline]</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Nicht stumm</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Spricht</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Zwangsweise stumm</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Präsentator</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmeldung</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Diese Sitzung ist passwortgeschützt.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Bitte geben Sie das Sitzungspasswort ein.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sitzungs-ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sitzung beitreten</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Bereich immer im Vordergrund</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Hilfesprechblasen zeigen</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Verbindungsprotokoll anlegen</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] Version [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Teilnehmerliste</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Mauszeiger</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Bildqualität</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Beste Geschwindigkeit</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Beste Qualität</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Windows-Aero-Effekt deaktivieren</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Sofortiger Bildaufbau</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Präsentatorskalierung</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Dienst aktivieren</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Präsentator</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Zuschauer</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Bereich immer im Vordergrund</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Hilfesprechblasen zeigen</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Verbindungsprotokoll anlegen</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] Version [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Bildschirmfreigabe anhalten</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Bildschirmfreigabe fortsetzen</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Aufzeichnung starten</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Aufzeichnung beenden</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Sitzung sperren</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Sitzung entsperren</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Zoom ein</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Zoom aus</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Sitzung beenden</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Sitzung verlassen</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Möchten Sie die Sitzung wirklich beenden?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Möchten Sie die Sitzung wirklich verlassen?</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Sie haben keine Berechtigung, eine Sitzung anzulegen.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Keine Verbindung zum &lt;app_name&gt;-Server möglich.</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Die vorige Sitzung ist noch verbunden.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Sitzung wird gestartet...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Beitritt zur Sitzung...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Kein Proxy</translation>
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
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Windows-Aero-Effekt deaktivieren</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Bereich immer im Vordergrund</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Programm beim Systemstart starten</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Hilfesprechblasen zeigen</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Verbindungsprotokoll anlegen</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Präsentatorskalierung</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Pausentext</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Speicherort der Aufzeichnungen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Proxy-Daten</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxy-Adresse</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxy-Port</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxy-Typ</translation>
    </message>
    <message>
        <source>No WPAD/PAC file found at this address</source>
        <translation>Keine WPAD/PAC-Datei unter dieser Adresse</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Kein Proxyserver unter dieser Adresse</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] Version [version]</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Automatisch erkennen</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Proxyserver verwenden</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Speicherort für aufgezeichnete Sitzungen wählen</translation>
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
        <translation>Benutzername und/oder Passwort sind falsch. Bitte prüfen Sie Ihre Angaben unter „Kontoinformationen“. Möchten Sie stattdessen jetzt eine Sitzung mit den Grundfunktionen des eingebauten kostenlosen Kontos starten?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Standardprofil verwenden</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Dieses Passwort ist falsch.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Bitte prüfen Sie Ihr Passwort.</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Klicken Sie hier, wenn Sie Ihr Passwort vergessen haben.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Passwort vergessen?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Kein Konto?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Sitzung starten</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Die Sitzung konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Dieser Benutzername ist falsch.</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>Um eine Sitzung zu starten, wählen Sie die gewünschte Sitzungsart im Aufklappmenü und klicken dann auf „Sitzung starten“.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Sitzung starten</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Set Session Password</source>
        <translation>Sitzungspasswort festlegen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Sitzung starten</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Starting session...</source>
        <translation>Sitzung wird gestartet...</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Sitzung starten</translation>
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
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Ansehen &amp;&amp; Steuern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Sitzung starten</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Blickrichtung</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>Dial-in Number</source>
        <translation>Einwahlnummer</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Zugangscode</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Funktionstasten</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Alle Teilnehmer stumm/laut schalten</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Mich stumm/laut schalten</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Sprachkonferenz sperren/entsperren</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Sprachkonferenz beenden</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>Um an der Telefonkonferenz teilzunehmen, wählen Sie die Nummer des Landes, in dem Sie sich befinden, und geben Sie den Zugangscode gefolgt von der Taste * ein.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Um an der Telefonkonferenz teilzunehmen, wählen Sie die Nummer des Landes, in dem Sie sich befinden, und geben Sie den Zugangscode gefolgt von der Taste # ein.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Sprachkonferenz</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Hier klicken für die Konferenzanleitung</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Schriftarten</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Die Sitzung endet in
10 Minuten.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Die Sitzung endet in
5 Minuten.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Die Sitzung endet in
einer Minute.</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Präsentator wechseln</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Steuerung übergeben</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Session ID: %1</source>
        <translation>Sitzungs-ID: %1</translation>
    </message>
    <message>
        <source>Switching the presenter to %1</source>
        <translation>Präsentator wird gewechselt zu %1</translation>
    </message>
    <message>
        <source>Leave Session</source>
        <translation>Sitzung verlassen</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sitzung beitreten</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Sitzung starten</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Kontoinformationen</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilverwaltung</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Fernsteuerung beenden</translation>
    </message>
    <message>
        <source>Show Viewer Window</source>
        <translation>Zuschauerfenster zeigen</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Sitzung sperren</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Sitzung anhalten</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Sitzung beenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Cancel Presenter Switch</source>
        <translation>Präsentatorwechsel abbrechen</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«keine Zuschauer»</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Deaktivieren (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Connection to the session was lost. Reconnecting...</source>
        <translation>Die Verbindung zur Sitzung wurde unterbrochen. Neuer Verbindungsversuch...</translation>
    </message>
    <message>
        <source>Request Remote Control</source>
        <translation>Fernsteuerung anfordern</translation>
    </message>
    <message>
        <source>Become Presenter</source>
        <translation>Präsentator werden</translation>
    </message>
    <message>
        <source>Floating Back Monitor</source>
        <translation>Schwebender Rückmonitor</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The link could not be opened: no web browser answered.</source>
        <translation>Der Link konnte nicht geöffnet werden: Kein Webbrowser hat geantwortet.</translation>
    </message>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Der Präsentator hat Ihnen den folgenden Link gesendet.
Möchten Sie diesen Link in Ihrem Browser öffnen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>VESKInfoDialog</name>
    <message>
        <source>[app_name] is offered to you by</source>
        <translation>[app_name] wird Ihnen angeboten von</translation>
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
        <translation>Ordner suchen</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Anmeldung fehlgeschlagen (Benutzername oder Passwort falsch).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Konto deaktiviert.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Die Höchstzahl gleichzeitiger Sitzungen ist erreicht.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>Die Sitzungs-ID ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Verbindung wird erkannt...</translation>
    </message>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Proxy-Anmeldung fehlgeschlagen: Benutzername oder Passwort ist falsch.</translation>
    </message>
    <message>
        <source>The session address could not be read: it names no valid session id.</source>
        <translation>Die Sitzungsadresse konnte nicht gelesen werden: Sie enthält keine gültige Sitzungs-ID.</translation>
    </message>
    <message>
        <source>An address asks to start the session %1. Starting it shares your screen with the participants who join. Do you want to start the session?</source>
        <translation>Eine Adresse fordert den Start der Sitzung %1 an. Beim Start wird Ihr Bildschirm für die beitretenden Teilnehmer freigegeben. Möchten Sie die Sitzung starten?</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt;
 cannot become the presenter. This participant can only view the presenter&apos;s screen.</source>
        <translation>&lt;screen_name&gt;
 kann nicht Präsentator werden. Dieser Teilnehmer kann den Bildschirm des Präsentators nur ansehen.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Die Sitzung konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Sitzung wird gestartet...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Beitritt zur Sitzung...</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Bitte warten...
Der Bildschirm des entfernten Computers kann nicht angezeigt werden.
Der entfernte Computer wartet möglicherweise auf eine Eingabe vor Ort.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Dateien senden</translation>
    </message>
    <message>
        <source>&lt;participant name&gt; is recording the session</source>
        <translation>&lt;participant name&gt; zeichnet die Sitzung auf</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Diese Sitzung wird aufgezeichnet</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Fernsteuerung von Tastatur und Maus deaktiviert.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Keine Verbindung zum Audio-Server möglich.</translation>
    </message>
    <message>
        <source>Unable to connect to the serverl</source>
        <translation>Keine Verbindung zum Server möglich.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server. Channel has been terminated.</source>
        <translation>Keine Verbindung zum Server möglich. Der Kanal wurde beendet.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Die Sitzung ist beendet.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Teilnahme an der Sitzung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Verbindung zum Audio-Server wird hergestellt ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Der Audio-Server wurde heruntergefahren!</translation>
    </message>
</context>
<context>
    <name>ViewerDlg</name>
    <message>
        <source>Windows UAC is active.
Please wait...</source>
        <translation>Windows-UAC ist aktiv.
Bitte warten...</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>VoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio Sprachkonferenz</translation>
    </message>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Sie wurden zu einer Sprachkonferenz eingeladen. Bitte richten Sie vor dem Beitritt Mikrofon und Lautsprecher über die Aufklappmenüs unten ein. </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Mikrofonlautstärke</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Lautsprecherlautstärke</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Thema:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organisator:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Teilnehmer:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Beginn:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>Sitzungs-ID:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Bitte warten.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Die Sitzung hat noch nicht begonnen.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Sie werden automatisch verbunden,
sobald der Organisator die Sitzung startet.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Informationen zur Telefonkonferenz</translation>
    </message>
    <message>
        <source>min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
</context>
</TS>
