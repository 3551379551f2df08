<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>If you want to schedule sessions in advance or use advanced features, you need to register for a free account on our website.[newline][newline][urltag1][url][urltag2]Why should I register?[closeurltag][newline][newline]</source>
        <translation>Per pianificare sessioni in anticipo o usare funzioni avanzate è necessario registrare un account gratuito sul nostro sito web.[newline][newline][urltag1][url][urltag2]Perché registrarsi?[closeurltag][newline][newline]</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account yet?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Non ha ancora un account?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Password dimenticata?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Salva nome utente e password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nome utente o password non corretti.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Il Suo nome</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informazioni account</translation>
    </message>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Il campo &quot;[lbl_title]&quot; è vuoto.[n][app_name] userà il nome di accesso del sistema operativo.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialog</name>
    <message>
        <source>Please enter your first name.</source>
        <translation>Inserire il nome.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Inserire il cognome.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Inserire l&apos;indirizzo e-mail.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Indicare un indirizzo e-mail valido.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Inserire una password.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>L&apos;indirizzo e-mail indicato è già in uso.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Abbiamo creato un account [appname].
Controllare la posta elettronica.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Impossibile creare il nuovo account.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialogClass</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Vuoi un account tutto tuo?</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Inserisci nome e indirizzo e-mail e fai clic sul pulsante OK: creeremo subito un account gratuito per te. Ti invieremo un'e-mail con i dettagli dell'account.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Messaggio di errore</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>È gratis!</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Chiusura in corso...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <translation>Con la selezione delle applicazioni può scegliere quali finestre delle applicazioni mostrare o nascondere.[newline][newline]Basta togliere la spunta dalle finestre delle applicazioni da nascondere. [newline][newline]La finestra di anteprima mostra esattamente come i partecipanti vedranno il Suo schermo.[newline][newline]</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Nascondi tutto</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Fare clic per scegliere un altro colore per le aree nascoste</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor di controllo</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Per attivare questa funzione &lt;a href=&quot;[url_pricing]&quot;&gt;fare clic qui&lt;/a&gt; e scegliere un piano aziendale.</translation>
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
        <translation>Conferenza vocale Trelio</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Unable to connect to the Trelio Audio Server.</source>
        <translation>Impossibile connettersi al server audio Trelio.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Riprovare a partecipare alla conferenza vocale facendo clic su &quot;Riprova&quot;.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Se il problema persiste, visitare la nostra </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>pagina delle domande frequenti</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> per ulteriori informazioni sulla conferenza vocale, oppure contattare il nostro team di assistenza.</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice conference</source>
        <translation>Conferenza vocale</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Volume microfono</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Nessun microfono attivato</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Volume altoparlanti</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Nessun altoparlante attivato</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Qualità audio</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Termina conferenza vocale</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conferenza vocale</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>Select conference mode:</source>
        <translation>Selezionare la modalità di conferenza:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Microfono e altoparlanti</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Partecipa alla conferenza vocale</translation>
    </message>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Per partecipare a una conferenza vocale, assicurarsi che il computer disponga di altoparlanti.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Per avviare una conferenza vocale, assicurarsi che il computer disponga sia di altoparlanti sia di un microfono.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conferenza vocale</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Avvia conferenza vocale</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Problema audio:
 nessun microfono o altoparlante rilevato.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Problema audio:
 nessun altoparlante rilevato.</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>La risorsa audio selezionata
 non è al momento disponibile.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Impostazioni audio avanzate</translation>
    </message>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Sensibilità del microfono</translation>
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
        <translation>Con valori positivi può parlare più piano nel microfono, ma è più probabile che si sentano i rumori di fondo.
  
  I valori negativi filtrano i rumori di fondo, ma possono richiedere di parlare più forte.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Riduzione del rumore</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Cancellazione dell&apos;eco</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Salva come predefinito</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Non è disponibile alcuna nuova versione!</translation>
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
        <translation>Mostra questa guida</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Richiesta di cambio presentatore</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter and allow remote control. Do you accept?</source>
        <translation>Le è stato chiesto di diventare presentatore e di consentire il controllo remoto. Accetta?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Prima di accettare facendo clic su &quot;Sì&quot;, chiudere tutte le finestre riservate.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Selezione applicazioni</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Le è stato chiesto di diventare presentatore 
e di consentire il controllo remoto. Accetta?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Le è stato chiesto di diventare presentatore.
Accetta?</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor di controllo</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Chat di gruppo</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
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
        <translation>Invia</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>A:</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Verifica della connessione...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Elaborazione in corso...</translation>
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
        <translation>SESSIONE IN PAUSA</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Impossibile salvare il profilo.</translation>
    </message>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Il profilo è stato salvato.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Impossibile eliminare il profilo dal server.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Il profilo è stato eliminato.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: the folder %1 cannot be written, so changes to them are lost.</source>
        <translation>Le impostazioni non possono essere conservate: la cartella %1 non è scrivibile, quindi le modifiche andranno perse.</translation>
    </message>
    <message>
        <source>Your settings file %1 cannot be read. The program uses its default settings and cannot keep changes to them.</source>
        <translation>Impossibile leggere il file delle impostazioni %1. Il programma usa le impostazioni predefinite e non può conservarne le modifiche.</translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read whole, and no copy of it could be made. It is left as it is; changes to the settings are not kept.</source>
        <translation>Il file delle impostazioni %1 non è stato letto per intero e non è stato possibile crearne una copia. Resta invariato; le modifiche alle impostazioni non vengono conservate.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. An unchanged copy of it is kept as %1; the settings that could still be read are used.</source>
        <translation>Il file delle impostazioni non è stato letto per intero. Una copia invariata è conservata come %1; vengono usate le impostazioni ancora leggibili.</translation>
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
        <translation>[app_name] non è riuscito a connettersi. Verificare di essere connessi a Internet.
&lt;br&gt;&lt;br&gt;
Se sul computer è in uso un firewall personale, assicurarsi che [app_name] sia abilitato e autorizzato a connettersi a Internet.
&lt;br&gt;&lt;br&gt;
Per istruzioni su come abilitare [app_name] nel firewall personale, visitare il seguente sito web:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Se non si usa un firewall personale, probabilmente si lavora in una rete aziendale e [app_name] non è riuscito a rilevare automaticamente la configurazione del proxy. In questo caso, inserire manualmente i dati del proxy.</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Indirizzo proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Porta proxy</translation>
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
        <translation>Se non si conoscono i dati del proxy della rete aziendale, rivolgersi all&apos;amministratore di sistema o all&apos;helpdesk IT.
&lt;br/&gt;&lt;br/&gt;
Se non è ancora possibile connettersi, cercare una soluzione nella sezione Assistenza del nostro sito web o contattare il team di assistenza di [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tipo di proxy</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Usa script di configurazione automatica</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Usa un server proxy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Rileva automaticamente le impostazioni</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Questa opzione non ha funzionato. Provarne un&apos;altra.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Nessun proxy</translation>
    </message>
</context>
<context>
    <name>CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Nuove applicazioni</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Barra delle applicazioni &amp; finestre di sistema</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Barra delle applicazioni e finestre di sistema</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Sfondo</translation>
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
        <translation>Inserire il proprio nome.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Conferenza vocale Trelio</translation>
    </message>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Le informazioni sulla conferenza vocale verranno chiuse per Lei e per tutti i partecipanti. Potrà riaprirle in qualsiasi momento. Continuare?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Conferenza vocale Trelio</translation>
    </message>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Terminare la conferenza vocale per tutti i partecipanti?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Applica sempre ai file trasferiti da questo utente</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 vuole trasferire %2 file sul Suo computer.
La dimensione totale dei file è %3</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Cartella selezionata.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Impossibile creare la cartella.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> In questa posizione esistono già file con lo stesso nome. Sostituirli?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Per trasferire file ai partecipanti, fare clic sul pulsante &quot;Aggiungi&quot;, selezionare i file da trasferire, scegliere i destinatari e quindi fare clic su &quot;Invia&quot;.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Destinatari</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Ricezione dei file completata.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Ricezione dei file annullata.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Invio dei file completato.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Invio dei file annullato.</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 ha rifiutato i file.</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Invio del file: %1  %2%
Avanzamento totale: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Ricezione del file: %1 %2%
Avanzamento totale: %3%</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>La lavagna consente di disegnare sullo schermo.[newline][newline]Fare clic con il pulsante destro in un punto qualsiasi dello schermo per tornare al normale puntatore del mouse.[newline][newline]È anche possibile consentire ad altri partecipanti di usare la lavagna.[newline][newline]</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Mano libera</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Rettangolo pieno</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Ellisse piena</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Freccia a destra</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Freccia a sinistra</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Freccia piena a destra</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Freccia piena a sinistra</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Puntatore laser</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Tutti i partecipanti</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Impossibile salvare l&apos;immagine.</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Per attivare questa funzione &lt;a href=&quot;[url_pricing]&quot;&gt;fare clic qui&lt;/a&gt; e scegliere un piano aziendale.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Partecipanti</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Lavagna</translation>
    </message>
</context>
<context>
    <name>HighlightWndClass</name>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Partecipanti</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Per attivare questa funzione &lt;a href=&quot;[url_pricing]&quot;&gt;fare clic qui&lt;/a&gt; e scegliere un piano aziendale.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Per partecipare alla sessione, i partecipanti aprono l&apos;URL di accesso nel browser, inseriscono l&apos;ID sessione, la password della sessione (solo se ne è stata impostata una) e il proprio nome, quindi fanno clic sul pulsante &quot;Partecipa alla sessione&quot;. Pochi secondi dopo, i partecipanti vedranno il suo schermo.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>In attesa del presentatore...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Connessione alla sessione...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Partecipa alla sessione</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Per partecipare a una sessione, chiedere all&apos;organizzatore l&apos;ID sessione di 9 cifre e inserirlo qui.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sessione</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Il Suo nome</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Partecipa alla sessione</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>La sessione è stata bloccata.</translation>
    </message>
</context>
<context>
    <name>LayeredWindow</name>
    <message>
        <source>Whiteboard</source>
        <translation>Lavagna</translation>
    </message>
    <message>
        <source>Drawing on the screen needs a compositing window manager.</source>
        <translation>Per disegnare sullo schermo serve un window manager con compositing.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>L&apos;organizzatore sta lasciando la sessione</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Lei è l&apos;organizzatore della sessione. Quando lascia la sessione, può terminarla per tutti i partecipanti o passare il ruolo di organizzatore a un&apos;altra persona.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Cosa desidera fare?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Torna alla sessione.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Termina la sessione per tutti.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Passa il ruolo di organizzatore a</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (presentatore)</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Cambio del presentatore...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] si presta a molti usi. La gestione profili consente di personalizzare [app_name] e di predefinire un profilo per ciascun uso.[newline][newline]Per ogni profilo è possibile stabilire quali funzioni saranno disponibili durante la sessione e configurare preferenze come la qualità dell&apos;immagine e la selezione delle applicazioni.[newline][newline]Per creare un profilo, fare clic su [icon1], scegliere le preferenze e le funzioni della sessione e fare clic su Salva.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Imposta predefinito</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Per attivare questa funzione &lt;a href=&quot;[url_pricing]&quot;&gt;fare clic qui&lt;/a&gt; e scegliere un piano aziendale.</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nome profilo</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funzioni</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Qualità immagine</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Massima velocità</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Massima qualità</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Selezione applicazioni</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Nuove applicazioni</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Barra delle applicazioni &amp;&amp; sistema</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Visualizzazione immediata</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Imposta password della sessione</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Avvia automaticamente la registrazione</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Gestione profili</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Eliminare davvero il profilo: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presentatore</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Lavagna</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Spettatore</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Elenco partecipanti</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Puntatore</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Direzione di visualizzazione iniziale</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Guarda</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Guarda &amp;&amp; controlla</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Imposta all&apos;avvio della sessione</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Questo proxy richiede l&apos;autenticazione</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Il proxy o l&apos;accesso a Internet è protetto da password.

Inserire il nome e la password usati per connettersi a Internet o accedere a Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Nome utente proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Password proxy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nome utente o password non corretti.</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
</context>
<context>
    <name>PushUrlDialogClass</name>
    <message>
        <source>To:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
</context>
<context>
    <name>QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
</context>
<context>
    <name>QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Cerca in:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vai avanti</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Cartella superiore</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Crea nuova cartella</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista a elenco</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vista dettagliata</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nome del file:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>File di tipo:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>S&amp;cegli</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data di modifica</translation>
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
        <translation>Profilo standard</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorra</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Emirati Arabi Uniti</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua e Barbuda</translation>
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
        <translation>Antille Olandesi</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antartide</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Samoa Americane</translation>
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
        <translation>Azerbaigian</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnia ed Erzegovina</translation>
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
        <translation>Belgio</translation>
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
        <translation>Brasile</translation>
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
        <translation>Isola Bouvet</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Bielorussia</translation>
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
        <translation>Isole Cocos</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Repubblica Centrafricana</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Congo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Svizzera</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Costa d&apos;Avorio</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Isole Cook</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Cile</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Camerun</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Cina</translation>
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
        <translation>Capo Verde</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Isola di Natale</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Cipro</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Repubblica Ceca</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Germania</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Gibuti</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danimarca</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Repubblica Dominicana</translation>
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
        <translation>Egitto</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Sahara Occidentale</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spagna</translation>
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
        <translation>Figi</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Isole Falkland</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Micronesia</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Isole Fær Øer</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Regno Unito</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>Paesi del CCG</translation>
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
        <translation>Guyana francese</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Ghana</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Gibilterra</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Groenlandia</translation>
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
        <translation>Guadalupa</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Guinea Equatoriale</translation>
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
        <translation>Isole Heard e McDonald</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Croazia</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ungheria</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irlanda</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israele</translation>
    </message>
    <message>
        <source>India</source>
        <translation>India</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Territorio britannico dell&apos;Oceano Indiano</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Iraq</translation>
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
        <translation>Giamaica</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Giordania</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Giappone</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenya</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirghizistan</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Cambogia</translation>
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
        <translation>Saint Kitts e Nevis</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Corea del Nord</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Corea del Sud</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Isole Cayman</translation>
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
        <translation>Libano</translation>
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
        <translation>Lussemburgo</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Lettonia</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libia</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Marocco</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldavia</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagascar</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Isole Marshall</translation>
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
        <translation>Isole Marianne Settentrionali</translation>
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
        <translation>Messico</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malaysia</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambico</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibia</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Nuova Caledonia</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Isola Norfolk</translation>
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
        <translation>Paesi Bassi</translation>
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
        <translation>Nuova Zelanda</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Oman</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panamá</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Perù</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Polinesia francese</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua Nuova Guinea</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filippine</translation>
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
        <translation>Saint-Pierre e Miquelon</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairn</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Porto Rico</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portogallo</translation>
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
        <translation>Riunione</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Romania</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Federazione Russa</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Ruanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arabia Saudita</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Isole Salomone</translation>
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
        <translation>Svezia</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapore</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Sant&apos;Elena</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenia</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbard e Jan Mayen</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovacchia</translation>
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
        <translation>São Tomé e Príncipe</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Repubblica Araba Siriana</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Swaziland</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Isole Turks e Caicos</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Ciad</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Territori australi francesi</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thailandia</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tagikistan</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Timor Est</translation>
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
        <translation>Turchia</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad e Tobago</translation>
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
        <translation>Stati Uniti</translation>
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
        <translation>Città del Vaticano</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Saint Vincent e Grenadine</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Isole Vergini britanniche</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Isole Vergini americane</translation>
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
        <translation>Wallis e Futuna</translation>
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
        <translation>Sudafrica</translation>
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
        <translation>Esci</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Pannelli</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informazioni account</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Partecipa alla sessione</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Ha il controllo remoto di tastiera e mouse.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Il controllo remoto di tastiera e mouse è stato disattivato.</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Per partecipare alla teleconferenza, comporre uno dei numeri di telefono seguenti e inserire questo codice di accesso quando richiesto:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Altri numeri di accesso e ulteriori informazioni sul servizio di audioconferenza sono disponibili su </translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Fare clic sul link seguente per partecipare alla mia sessione &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Se il link qui sopra non funziona, è possibile partecipare alla sessione seguendo questi passaggi:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Andare su &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Inserire l&apos;ID sessione: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Inserire il proprio nome</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Fare clic su &quot;Partecipa alla sessione&quot;</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Inserire la password della sessione: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Fare clic su &quot;Partecipa alla sessione&quot;&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>È stato invitato a una sessione &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Argomento: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Data &amp; ora: &lt;day&gt;/&lt;month&gt;/&lt;year&gt; alle &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Durata: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Fare clic sul link seguente per scaricare una guida rapida per i partecipanti:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Per saperne di più su &lt;app_name&gt; visitare &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>Buongiorno,</translation>
    </message>
    <message>
        <source>Please join my &lt;app_name&gt; session by following the link below.</source>
        <translation>Partecipi alla mia sessione &lt;app_name&gt; tramite il link seguente.</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor di controllo</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Fare clic qui per chattare</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Tastiera remota</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Elenco partecipanti</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Titolare dell&apos;account:</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Barra degli strumenti della sessione</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Gestione profili</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Avvia sessione</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Scegliere il paese</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Lavagna</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Pianificatore</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Impossibile comunicare con il server.</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Richiesta di controllo remoto</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Sì, cedi il controllo remoto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Per riprendere il controllo di tastiera e mouse, premere Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Cedere il controllo di tastiera e mouse a</translation>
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
        <translation>Sta controllando in remoto un computer Linux. Le combinazioni di tasti remote non sono ancora supportate su Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Combinazioni di tasti remote</translation>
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
        <translation>n/d</translation>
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
        <translation>Avvia sessione</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Avvia sessione</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Titolare dell&apos;account:</translation>
    </message>
</context>
<context>
    <name>SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Sessioni pianificate per oggi</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Pianificatore</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Argomento</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Ricorrenza</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Il Suo nome</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Password della sessione</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Includi le informazioni sulla teleconferenza</translation>
    </message>
    <message>
        <source>Use default Conference Call Service</source>
        <translation>Usa il servizio di teleconferenza predefinito</translation>
    </message>
    <message>
        <source>Use custom Conference Call Service</source>
        <translation>Usa un servizio di teleconferenza personalizzato</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Imposta come predefinito</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>Carica predefinito</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ora</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>singola</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>giornaliera</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>settimanale</translation>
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
        <translation>Indirizzo e-mail non valido.</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Il pianificatore non è riuscito a stabilire una connessione.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Nome utente o password non corretti.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Pianificatore</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione...</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Email Invitation</source>
        <translation>Invita via e-mail</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Copia invito</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Aggiungi al calendario</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>È stato invitato a una sessione [app_name]</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sessione</translation>
    </message>
    <message>
        <source>The calendar entry could not be written.</source>
        <translation>Impossibile scrivere la voce del calendario.</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Il pianificatore consente di organizzare una sessione imminente o ricorrente e di inviarne in anticipo i dettagli ai partecipanti.[newline][newline]Per pianificare una sessione, fare clic su [icon1], compilare i dati richiesti e fare clic su Salva. Per invitare i partecipanti, fare clic su [icon2].[newline][newline]Per avviare una sessione pianificata, fare doppio clic su di essa.</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Pianificatore</translation>
    </message>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>lunedì martedì mercoledì giovedì venerdì sabato domenica</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ora</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>singola</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>giornaliera</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>settimanale</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Impossibile pianificare la sessione. Errore del server.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>È stato raggiunto il limite di sessioni pianificate.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Aggiornamento non riuscito perché la sessione è stata eliminata.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Impossibile pianificare la sessione. Questa sessione è già stata pianificata.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Aggiornamento non riuscito perché la sessione è in corso.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Eliminazione non riuscita perché la sessione è in corso.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Eliminare questa sessione pianificata?</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Per attivare questa funzione &lt;a href=&quot;[url_pricing]&quot;&gt;fare clic qui&lt;/a&gt; e scegliere un piano aziendale.</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsListClass</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Invita via e-mail/copia invito</translation>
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
        <translation>Inserire un ID sessione.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Inserire un ID sessione di 9 cifre.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Email Session Information</source>
        <translation>Invia informazioni sessione via e-mail</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Copia informazioni sessione</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Copia ID sessione</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Partecipi alla mia sessione &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Riattiva audio</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Forza disattivazione audio </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Disattiva audio di tutti tranne me</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Nessuna emoticon</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Sono d&apos;accordo</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Non sono d&apos;accordo</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Più veloce, per favore</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Più lento, per favore</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Sono soddisfatto</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Non sono soddisfatto</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Ho una domanda</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Vorrei dire qualcosa</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Assente</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Invia URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Cambia colore</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Inserire il nuovo nome</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Disconnettere davvero 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Dire agli ospiti di aprire l&apos;URL di accesso e di inserire l&apos;ID sessione di 9 cifre, oppure fare clic sulla seguente icona per invitare i partecipanti:[newline][icon1].[newline][newline]Per cambiare presentatore, fare clic sul menu a discesa e selezionare il nuovo presentatore. Per consentire il controllo remoto, fare clic sul menu a discesa e selezionare il partecipante che potrà controllare la Sua tastiera e il Suo mouse.[newline][newline]La barra di controllo della sessione consente di mettere in pausa, registrare e bloccare la sessione.[newline][newline]La barra dei menu principale consente di usare funzioni aggiuntive come lavagna, chat e trasferimento file.[newline]</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Audio attivo</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Audio disattivato</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Sta parlando</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Audio disattivato forzatamente</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presentatore</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessione</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accesso</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Questa sessione è protetta da password.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Inserire la password della sessione.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sessione</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Partecipa alla sessione</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Pannello sempre in primo piano</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Mostra fumetti di aiuto</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Crea registro di connessione</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versione [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Lavagna</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Elenco partecipanti</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Puntatore</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funzioni</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Qualità immagine</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Massima velocità</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Massima qualità</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Disattiva effetto Windows Aero</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Visualizzazione immediata</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Scala del presentatore</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Attiva servizio</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presentatore</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Spettatore</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Pannello sempre in primo piano</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Mostra fumetti di aiuto</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Crea registro di connessione</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versione [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Sospendi condivisione schermo</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Riprendi condivisione schermo</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Interrompi registrazione</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Blocca sessione</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Sblocca sessione</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Attiva zoom</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Disattiva zoom</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Termina sessione</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Lascia sessione</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Terminare davvero la sessione?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Lasciare davvero la sessione?</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Non si dispone dell&apos;autorizzazione per creare una sessione.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Impossibile connettersi al server &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>La sessione precedente è ancora connessa.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Avvio della sessione...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Partecipazione alla sessione...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Nessun proxy</translation>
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
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Disattiva effetto Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Pannello sempre in primo piano</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Avvia il programma all&apos;avvio del computer</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Mostra fumetti di aiuto</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Crea registro di connessione</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Scala del presentatore</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Testo di pausa</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Posizione delle registrazioni</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Dati del proxy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Indirizzo proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Porta proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tipo di proxy</translation>
    </message>
    <message>
        <source>No WPAD/PAC file found at this address</source>
        <translation>Nessun file WPAD/PAC trovato a questo indirizzo</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Nessun server proxy trovato a questo indirizzo</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versione [version]</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Rileva automaticamente le impostazioni</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Usa un server proxy</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Scegliere dove salvare le sessioni registrate</translation>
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
        <translation>Il nome utente e/o la password inseriti non sono corretti. Verificare i dati inseriti in Informazioni account. In alternativa, avviare ora una sessione con le funzioni di base usando l&apos;account gratuito integrato?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Usa profilo standard</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Questa password non è corretta.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Controllare la password.</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Fare clic qui se si è dimenticata la password.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Il Suo nome</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Password dimenticata?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Non ha un account?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Avvia sessione</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Impossibile avviare la sessione.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Questo nome utente non è corretto.</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>Per avviare una sessione, selezionare il tipo di sessione preferito dal menu a discesa e fare clic sul pulsante &quot;Avvia sessione&quot;.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Avvia sessione</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Set Session Password</source>
        <translation>Imposta password della sessione</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Avvia sessione</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Starting session...</source>
        <translation>Avvio della sessione...</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Avvia sessione</translation>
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
        <translation>Mostra</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Guarda</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Guarda &amp;&amp; controlla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Avvia sessione</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Direzione di visualizzazione</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>Dial-in Number</source>
        <translation>Numero di accesso</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Codice di accesso</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Tasti funzione</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Disattiva/riattiva audio di tutti</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Disattiva/riattiva il mio audio</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Blocca/sblocca conferenza vocale</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Termina conferenza vocale</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>Per partecipare alla teleconferenza, comporre il numero del paese in cui ci si trova e inserire il codice di accesso seguito dal tasto *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Per partecipare alla teleconferenza, comporre il numero del paese in cui ci si trova e inserire il codice di accesso seguito dal tasto #.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conferenza vocale</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Fare clic qui per le istruzioni della conferenza</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Caratteri</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Grassetto</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Corsivo</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Sottolineato</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>La sessione scadrà tra
10 minuti.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>La sessione scadrà tra
5 minuti.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>La sessione scadrà tra
un minuto.</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Cambia presentatore</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Cedi il controllo</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Session ID: %1</source>
        <translation>ID sessione: %1</translation>
    </message>
    <message>
        <source>Switching the presenter to %1</source>
        <translation>Passaggio del ruolo di presentatore a %1</translation>
    </message>
    <message>
        <source>Leave Session</source>
        <translation>Lascia sessione</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Partecipa alla sessione</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Avvia sessione</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informazioni account</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Gestione profili</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Interrompi controllo remoto</translation>
    </message>
    <message>
        <source>Show Viewer Window</source>
        <translation>Mostra finestra spettatore</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Blocca sessione</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Metti in pausa la sessione</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Termina sessione</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Cancel Presenter Switch</source>
        <translation>Annulla cambio presentatore</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«nessuno spettatore»</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Disattiva (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Connection to the session was lost. Reconnecting...</source>
        <translation>Connessione alla sessione persa. Riconnessione in corso...</translation>
    </message>
    <message>
        <source>Request Remote Control</source>
        <translation>Richiedi controllo remoto</translation>
    </message>
    <message>
        <source>Become Presenter</source>
        <translation>Diventa presentatore</translation>
    </message>
    <message>
        <source>Floating Back Monitor</source>
        <translation>Monitor di controllo mobile</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The link could not be opened: no web browser answered.</source>
        <translation>Impossibile aprire il collegamento: nessun browser web ha risposto.</translation>
    </message>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Il relatore ti ha inviato il seguente link.
Vuoi aprire questo link nel browser?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>VESKInfoDialog</name>
    <message>
        <source>[app_name] is offered to you by</source>
        <translation>[app_name] Le viene offerto da</translation>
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
        <translation>Sfoglia cartelle</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Autenticazione non riuscita (nome utente o password non corretti).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Account disattivato.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>È stato raggiunto il numero massimo di sessioni simultanee.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>L&apos;ID sessione non è disponibile.</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Rilevamento della connessione...</translation>
    </message>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Autenticazione proxy non riuscita: nome utente o password non corretti.</translation>
    </message>
    <message>
        <source>The session address could not be read: it names no valid session id.</source>
        <translation>Impossibile leggere l&apos;indirizzo della sessione: non contiene un ID sessione valido.</translation>
    </message>
    <message>
        <source>An address asks to start the session %1. Starting it shares your screen with the participants who join. Do you want to start the session?</source>
        <translation>Un indirizzo chiede di avviare la sessione %1. Avviandola, il Suo schermo verrà condiviso con i partecipanti che si uniscono. Avviare la sessione?</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt;
 cannot become the presenter. This participant can only view the presenter&apos;s screen.</source>
        <translation>&lt;screen_name&gt;
 non può diventare presentatore. Questo partecipante può solo guardare lo schermo del presentatore.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Impossibile avviare la sessione.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Avvio della sessione...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Partecipazione alla sessione...</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Attendere...
Impossibile visualizzare lo schermo del computer remoto.
Il computer remoto potrebbe richiedere un intervento locale per continuare.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Invia file</translation>
    </message>
    <message>
        <source>&lt;participant name&gt; is recording the session</source>
        <translation>&lt;participant name&gt; sta registrando la sessione</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Questa sessione viene registrata</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Controllo remoto di tastiera e mouse disattivato.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Impossibile connettersi al server audio.</translation>
    </message>
    <message>
        <source>Unable to connect to the serverl</source>
        <translation>Impossibile connettersi al server.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server. Channel has been terminated.</source>
        <translation>Impossibile comunicare con il server. Il canale è stato chiuso.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>La sessione è terminata.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Impossibile partecipare alla sessione.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Connessione al server audio ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Il server audio è stato arrestato!</translation>
    </message>
</context>
<context>
    <name>ViewerDlg</name>
    <message>
        <source>Windows UAC is active.
Please wait...</source>
        <translation>Controllo account utente (UAC) di Windows attivo.
Attendere...</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>VoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Conferenza vocale Trelio</translation>
    </message>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Le è stato chiesto di partecipare a una conferenza vocale. Prima di partecipare, configurare microfono e altoparlanti aprendo i menu a discesa qui sotto. </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Volume microfono</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Volume altoparlanti</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Argomento:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organizzatore:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Partecipante:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inizio:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuso orario:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID sessione:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Attendere.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>La sessione non è ancora iniziata.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Verrà connesso automaticamente
quando l&apos;organizzatore avvierà la sessione.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Informazioni sulla teleconferenza</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ora</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
</context>
</TS>
