<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>If you want to schedule sessions in advance or use advanced features, you need to register for a free account on our website.[newline][newline][urltag1][url][urltag2]Why should I register?[closeurltag][newline][newline]</source>
        <translation>Pour planifier des sessions à l&apos;avance ou utiliser les fonctions avancées, vous devez créer un compte gratuit sur notre site Web.[newline][newline][urltag1][url][urltag2]Pourquoi m&apos;inscrire&#xa0;?[closeurltag][newline][newline]</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account yet?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Vous n&apos;avez pas encore de compte&#xa0;?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Mot de passe oublié&#xa0;?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Enregistrer le nom d&apos;utilisateur et le mot de passe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nom d&apos;utilisateur ou mot de passe incorrect.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informations du compte</translation>
    </message>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Le champ «&#xa0;[lbl_title]&#xa0;» est vide.[n][app_name] utilisera votre nom de connexion au système.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialog</name>
    <message>
        <source>Please enter your first name.</source>
        <translation>Veuillez saisir votre prénom.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Veuillez saisir votre nom.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Veuillez saisir votre adresse e-mail.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Veuillez indiquer une adresse e-mail valide.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Veuillez saisir un mot de passe.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>L&apos;adresse e-mail indiquée est déjà utilisée.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Nous avons créé un compte [appname] pour vous.
Veuillez consulter vos e-mails.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Impossible de créer le nouveau compte.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialogClass</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Voulez-vous votre propre compte ?</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Saisissez simplement votre nom et votre adresse e-mail, puis cliquez sur le bouton OK : nous vous créerons immédiatement un compte gratuit. Nous vous enverrons un e-mail avec les détails de votre compte.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Message d'erreur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>C'est gratuit !</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Fermeture...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <translation>La sélection d&apos;applications vous permet de choisir les fenêtres d&apos;application à afficher ou à masquer.[newline][newline]Il suffit de décocher les fenêtres d&apos;application que vous souhaitez masquer. [newline][newline]La fenêtre d&apos;aperçu montre exactement comment vos participants verront votre écran.[newline][newline]</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Tout masquer</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Cliquez pour choisir une autre couleur pour les zones masquées</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Moniteur de contrôle</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Pour activer cette fonction, veuillez &lt;a href=&quot;[url_pricing]&quot;&gt;cliquer ici&lt;/a&gt; afin de choisir une offre professionnelle.</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWndClass</name>
    <message>
        <source>Monitor 1</source>
        <translation>Écran 1</translation>
    </message>
    <message>
        <source>Monitor 2</source>
        <translation>Écran 2</translation>
    </message>
    <message>
        <source>Monitor 3</source>
        <translation>Écran 3</translation>
    </message>
    <message>
        <source>Monitor 4</source>
        <translation>Écran 4</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Conférence audio Trelio</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Unable to connect to the Trelio Audio Server.</source>
        <translation>Impossible de se connecter au serveur audio Trelio.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Veuillez tenter à nouveau de rejoindre la conférence audio en cliquant sur «&#xa0;Réessayer&#xa0;».</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Si le problème persiste, veuillez consulter notre </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>page FAQ</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> pour en savoir plus sur la conférence audio, ou contactez notre équipe d&apos;assistance.</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice conference</source>
        <translation>Conférence audio</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Volume du microphone</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Aucun microphone activé</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Volume des haut-parleurs</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Aucun haut-parleur activé</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Qualité audio</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Terminer la conférence audio</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conférence audio</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>Select conference mode:</source>
        <translation>Choisissez le mode de conférence&#xa0;:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Microphone et haut-parleurs</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Rejoindre la conférence audio</translation>
    </message>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Pour rejoindre une conférence audio, assurez-vous que votre ordinateur dispose de haut-parleurs.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Pour démarrer une conférence audio, assurez-vous que votre ordinateur dispose de haut-parleurs et d&apos;un microphone.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conférence audio</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Démarrer la conférence audio</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Problème audio&#xa0;:
 Aucun microphone ni haut-parleur détecté.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Problème audio&#xa0;:
 Aucun haut-parleur détecté.</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>La ressource audio choisie
 n&apos;est pas disponible actuellement.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Paramètres audio avancés</translation>
    </message>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Sensibilité du microphone</translation>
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
        <translation>Avec des valeurs positives, vous pouvez parler plus doucement dans le microphone, mais les bruits de fond risquent davantage d&apos;être entendus.
  
  Les valeurs négatives filtrent les bruits de fond, mais peuvent vous obliger à parler plus fort.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Suppression de l&apos;écho</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Définir par défaut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Aucune nouvelle version n&apos;est disponible&#xa0;!</translation>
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
        <translation>Afficher cette aide</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Demande de changement de présentateur</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter and allow remote control. Do you accept?</source>
        <translation>Il vous est demandé de devenir présentateur et d&apos;autoriser le contrôle à distance. Acceptez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Avant d&apos;accepter en cliquant sur «&#xa0;Oui&#xa0;», veuillez fermer toutes les fenêtres confidentielles.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Sélection d&apos;applications</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Il vous est demandé de devenir présentateur 
et d&apos;autoriser le contrôle à distance. Acceptez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Il vous est demandé de devenir présentateur.
Acceptez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Moniteur de contrôle</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Chat de groupe</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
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
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>À&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Test de la connexion...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Traitement...</translation>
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
        <translation>SESSION EN PAUSE</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Impossible d&apos;enregistrer le profil.</translation>
    </message>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Le profil a été enregistré.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Impossible de supprimer le profil du serveur.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Le profil a été supprimé.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: the folder %1 cannot be written, so changes to them are lost.</source>
        <translation>Vos paramètres ne peuvent pas être conservés&#xa0;: le dossier %1 n&apos;est pas accessible en écriture, les modifications seront donc perdues.</translation>
    </message>
    <message>
        <source>Your settings file %1 cannot be read. The program uses its default settings and cannot keep changes to them.</source>
        <translation>Votre fichier de paramètres %1 est illisible. Le programme utilise ses paramètres par défaut et ne peut pas conserver les modifications.</translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read whole, and no copy of it could be made. It is left as it is; changes to the settings are not kept.</source>
        <translation>Votre fichier de paramètres %1 n&apos;a pas pu être lu entièrement et aucune copie n&apos;a pu en être faite. Il reste tel quel&#xa0;; les modifications des paramètres ne sont pas conservées.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. An unchanged copy of it is kept as %1; the settings that could still be read are used.</source>
        <translation>Votre fichier de paramètres n&apos;a pas pu être lu entièrement. Une copie intacte est conservée sous %1&#xa0;; les paramètres encore lisibles sont utilisés.</translation>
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
        <translation>[app_name] n&apos;a pas pu se connecter. Veuillez vérifier que vous êtes connecté à Internet.
&lt;br&gt;&lt;br&gt;
Si vous utilisez un pare-feu personnel sur votre ordinateur, assurez-vous que [app_name] y est autorisé à se connecter à Internet.
&lt;br&gt;&lt;br&gt;
Pour savoir comment autoriser [app_name] dans votre pare-feu personnel, consultez le site Web suivant&#xa0;:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Si vous n&apos;avez pas de pare-feu personnel, vous travaillez probablement dans un réseau d&apos;entreprise et [app_name] n&apos;a pas pu détecter automatiquement la configuration du proxy. Dans ce cas, veuillez saisir manuellement les informations du proxy.</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adresse du proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port du proxy</translation>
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
        <translation>Si vous ne connaissez pas les informations du proxy de votre réseau d&apos;entreprise, veuillez contacter votre administrateur système ou votre service informatique.
&lt;br/&gt;&lt;br/&gt;
Si vous ne parvenez toujours pas à vous connecter, cherchez une solution dans la section Assistance de notre site Web ou contactez l&apos;équipe d&apos;assistance [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Type de proxy</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Utiliser un script de configuration automatique</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Utiliser un serveur proxy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Détecter automatiquement les paramètres</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Cette option a échoué. Veuillez en essayer une autre.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Aucun proxy</translation>
    </message>
</context>
<context>
    <name>CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Nouvelles applications</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Barre des tâches &amp; fenêtres système</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Barre des tâches et fenêtres système</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Fond d&apos;écran</translation>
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
        <translation>Veuillez saisir votre nom.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Conférence audio Trelio</translation>
    </message>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Cela fermera les informations de la conférence audio pour vous et tous les participants. Vous pourrez les rouvrir à tout moment. Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Conférence audio Trelio</translation>
    </message>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Voulez-vous vraiment terminer la conférence audio pour tous les participants&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Toujours appliquer aux fichiers transférés par cet utilisateur</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 souhaite transférer %2 fichier(s) sur votre ordinateur.
La taille totale des fichiers est de %3</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Dossier sélectionné.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Impossible de créer le dossier.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Des fichiers portant le même nom existent déjà à cet emplacement. Voulez-vous les remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Pour transférer des fichiers aux participants, cliquez sur le bouton «&#xa0;Ajouter&#xa0;», choisissez le ou les fichiers à transférer, sélectionnez le ou les destinataires, puis cliquez sur «&#xa0;Envoyer&#xa0;».[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Destinataires</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Choisir des fichiers</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Réception des fichiers terminée.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Réception des fichiers annulée.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Envoi des fichiers terminé.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Envoi des fichiers annulé.</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 a refusé les fichiers.</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Envoi du fichier&#xa0;: %1  %2%
Progression totale&#xa0;: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Réception du fichier&#xa0;: %1 %2%
Progression totale&#xa0;: %3%</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Le tableau blanc vous permet de dessiner sur votre écran.[newline][newline]Cliquez avec le bouton droit n&apos;importe où sur l&apos;écran pour revenir au pointeur de souris habituel.[newline][newline]Vous pouvez aussi autoriser d&apos;autres participants à utiliser le tableau blanc.[newline][newline]</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Main levée</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Rectangle plein</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Ellipse pleine</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Flèche vers la droite</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Flèche vers la gauche</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Flèche pleine vers la droite</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Flèche pleine vers la gauche</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Pointeur laser</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Tous les participants</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Impossible d&apos;enregistrer l&apos;image.</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Pour activer cette fonction, veuillez &lt;a href=&quot;[url_pricing]&quot;&gt;cliquer ici&lt;/a&gt; afin de choisir une offre professionnelle.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tableau blanc</translation>
    </message>
</context>
<context>
    <name>HighlightWndClass</name>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Pour activer cette fonction, veuillez &lt;a href=&quot;[url_pricing]&quot;&gt;cliquer ici&lt;/a&gt; afin de choisir une offre professionnelle.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Pour rejoindre votre session, les participants ouvrent l&apos;URL de connexion dans leur navigateur, saisissent l&apos;ID de session, le mot de passe de session (uniquement si vous en avez défini un) et leur nom, puis cliquent sur le bouton « Rejoindre la session ». Quelques secondes plus tard, les participants verront votre écran.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>En attente du présentateur...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Connexion à la session...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Rejoindre la session</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Pour rejoindre une session, demandez à l&apos;organisateur l&apos;ID de session à 9 chiffres et saisissez-le ici.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID de session</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Rejoindre la session</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>La session a été verrouillée.</translation>
    </message>
</context>
<context>
    <name>LayeredWindow</name>
    <message>
        <source>Whiteboard</source>
        <translation>Tableau blanc</translation>
    </message>
    <message>
        <source>Drawing on the screen needs a compositing window manager.</source>
        <translation>Pour dessiner sur l&apos;écran, un gestionnaire de fenêtres avec composition est nécessaire.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>L&apos;organisateur quitte la session</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Vous êtes l&apos;organisateur de la session. Lorsque vous la quittez, vous pouvez terminer la session pour tous les participants ou confier le rôle d&apos;organisateur à quelqu&apos;un d&apos;autre.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Que voulez-vous faire&#xa0;?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Revenir à la session.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Terminer la session pour tous.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Confier le rôle d&apos;organisateur à</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (présentateur)</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Changement de présentateur...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] se prête à de nombreux usages. Le gestionnaire de profils vous permet de personnaliser [app_name] et de prédéfinir un profil pour chacun de vos usages.[newline][newline]Pour chaque profil, vous définissez les fonctions disponibles pendant la session et réglez des préférences telles que la qualité d&apos;image et la sélection d&apos;applications.[newline][newline]Pour créer un profil, cliquez sur [icon1], choisissez les préférences et les fonctions de la session, puis cliquez sur Enregistrer.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Définir par défaut</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Pour activer cette fonction, veuillez &lt;a href=&quot;[url_pricing]&quot;&gt;cliquer ici&lt;/a&gt; afin de choisir une offre professionnelle.</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nom du profil</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Qualité d&apos;image</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Vitesse optimale</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Qualité optimale</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Sélection d&apos;applications</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Nouvelles applications</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Barre des tâches &amp;&amp; système</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Fond d&apos;écran</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Affichage instantané de l&apos;écran</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Définir le mot de passe de session</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Démarrer l&apos;enregistrement automatiquement</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Gestionnaire de profils</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Voulez-vous vraiment supprimer le profil&#xa0;: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Présentateur</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tableau blanc</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Spectateur</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Liste des participants</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pointeur</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Sens de visualisation initial</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Montrer</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Regarder</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Regarder &amp;&amp; contrôler</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Définir au démarrage de la session</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Ce proxy exige une authentification</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Votre proxy ou votre accès Internet est protégé par mot de passe.

Veuillez saisir le nom et le mot de passe que vous utilisez pour vous connecter à Internet ou à Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Nom d&apos;utilisateur du proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Mot de passe du proxy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domaine</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nom d&apos;utilisateur ou mot de passe incorrect.</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
</context>
<context>
    <name>PushUrlDialogClass</name>
    <message>
        <source>To:</source>
        <translation>À :</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
</context>
<context>
    <name>QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
</context>
<context>
    <name>QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Voir dans :</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Créer un nouveau dossier</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vue en liste</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vue détaillée</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nom de fichier :</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fichiers de type :</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Choisir</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Dernière modification</translation>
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
        <translation>Andorre</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Émirats arabes unis</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua-et-Barbuda</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albanie</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Arménie</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Antilles néerlandaises</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarctique</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentine</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Samoa américaines</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Autriche</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australie</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbaïdjan</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnie-Herzégovine</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbade</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladesh</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgique</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgarie</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahreïn</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>Burundi</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Bénin</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Bermudes</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>Brunéi Darussalam</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivie</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brésil</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahamas</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhoutan</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Île Bouvet</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Biélorussie</translation>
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
        <translation>Îles Cocos</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>République centrafricaine</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Congo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Suisse</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Côte d&apos;Ivoire</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Îles Cook</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chili</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Cameroun</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Chine</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Colombie</translation>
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
        <translation>Cap-Vert</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Île Christmas</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Chypre</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>République tchèque</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Allemagne</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danemark</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominique</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>République dominicaine</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algérie</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Équateur</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estonie</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Égypte</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Sahara occidental</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Érythrée</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Espagne</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Éthiopie</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlande</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fidji</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Îles Malouines</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Micronésie</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Îles Féroé</translation>
    </message>
    <message>
        <source>France</source>
        <translation>France</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Royaume-Uni</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>Pays du CCG</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenade</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Géorgie</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Guyane française</translation>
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
        <translation>Gambie</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Guinée</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Guadeloupe</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Guinée équatoriale</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grèce</translation>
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
        <translation>Guinée-Bissau</translation>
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
        <translation>Îles Heard-et-MacDonald</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Croatie</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haïti</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hongrie</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonésie</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irlande</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israël</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Inde</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Territoire britannique de l&apos;océan Indien</translation>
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
        <translation>Islande</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italie</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaïque</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordanie</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japon</translation>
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
        <translation>Cambodge</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comores</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Saint-Christophe-et-Niévès</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Corée du Nord</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Corée du Sud</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Koweït</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Îles Caïmans</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazakhstan</translation>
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
        <translation>Sainte-Lucie</translation>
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
        <translation>Libéria</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesotho</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Lituanie</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxembourg</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Lettonie</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libye</translation>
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
        <translation>Moldavie</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagascar</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Îles Marshall</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Macédoine</translation>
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
        <translation>Mongolie</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Macao</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Îles Mariannes du Nord</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinique</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritanie</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malte</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Maurice</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldives</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexique</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malaisie</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambique</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibie</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Nouvelle-Calédonie</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Île Norfolk</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigéria</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nicaragua</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Pays-Bas</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norvège</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Népal</translation>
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
        <translation>Nouvelle-Zélande</translation>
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
        <translation>Pérou</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Polynésie française</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papouasie-Nouvelle-Guinée</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Philippines</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Pologne</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint-Pierre-et-Miquelon</translation>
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
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palaos</translation>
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
        <translation>La Réunion</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Roumanie</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Fédération de Russie</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arabie saoudite</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Îles Salomon</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychelles</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Soudan</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Suède</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapour</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Sainte-Hélène</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovénie</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbard et Jan Mayen</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovaquie</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Sierra Leone</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>Saint-Marin</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Sénégal</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalie</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Suriname</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>Sao Tomé-et-Principe</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Salvador</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>République arabe syrienne</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Swaziland</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Îles Turques-et-Caïques</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Tchad</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Terres australes françaises</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thaïlande</translation>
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
        <translation>Timor oriental</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkménistan</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisie</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turquie</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinité-et-Tobago</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taïwan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzanie</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Ouganda</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>États-Unis</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Ouzbékistan</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Cité du Vatican</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Saint-Vincent-et-les-Grenadines</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Îles Vierges britanniques</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Îles Vierges des États-Unis</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Viêt Nam</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>Wallis-et-Futuna</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Yémen</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Mayotte</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Afrique du Sud</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zambie</translation>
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
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Panneaux</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informations du compte</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Rejoindre la session</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Vous avez le contrôle à distance du clavier et de la souris.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Le contrôle à distance du clavier et de la souris a été désactivé.</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Pour rejoindre la conférence téléphonique, composez l&apos;un des numéros ci-dessous et saisissez le code d&apos;accès suivant lorsque vous y êtes invité&#xa0;:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>D&apos;autres numéros d&apos;accès et plus d&apos;informations sur le service de conférence audio sont disponibles sur </translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Veuillez cliquer sur le lien ci-dessous pour rejoindre ma session &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Si le lien ci-dessus ne fonctionne pas, vous pouvez rejoindre la session en suivant ces étapes&#xa0;:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Allez sur &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Saisissez l&apos;ID de session&#xa0;: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Saisissez votre nom</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Cliquez sur «&#xa0;Rejoindre la session&#xa0;»</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Saisissez le mot de passe de session&#xa0;: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Cliquez sur «&#xa0;Rejoindre la session&#xa0;»&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Vous êtes invité à une session &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Sujet&#xa0;: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Date &amp; heure&#xa0;: &lt;day&gt;/&lt;month&gt;/&lt;year&gt; à &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Durée&#xa0;: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Cliquez sur le lien suivant pour télécharger un guide de référence rapide pour les participants&#xa0;:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Pour en savoir plus sur &lt;app_name&gt;, rendez-vous sur &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>Bonjour,</translation>
    </message>
    <message>
        <source>Please join my &lt;app_name&gt; session by following the link below.</source>
        <translation>Veuillez rejoindre ma session &lt;app_name&gt; en suivant le lien ci-dessous.</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Moniteur de contrôle</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Cliquez ici pour chatter</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Clavier distant</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Liste des participants</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Titulaire du compte&#xa0;:</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Barre d&apos;outils de la session</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Gestionnaire de profils</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Démarrer la session</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Choisissez votre pays</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tableau blanc</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planificateur</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Impossible de communiquer avec le serveur.</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Demande de contrôle à distance</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Oui, donner le contrôle à distance</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Pour reprendre le contrôle du clavier et de la souris, appuyez sur Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Voulez-vous donner le contrôle du clavier et de la souris à</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name]&#xa0;?</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>Vous contrôlez à distance un ordinateur Linux. Les combinaisons de touches à distance ne sont pas encore prises en charge sous Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Raccourcis à distance</translation>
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
        <translation>Démarrer la session</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Démarrer la session</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Titulaire du compte&#xa0;:</translation>
    </message>
</context>
<context>
    <name>SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Sessions planifiées aujourd&apos;hui</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Planificateur</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Sujet</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Récurrence</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Mot de passe de session</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Inclure les informations de la conférence téléphonique</translation>
    </message>
    <message>
        <source>Use default Conference Call Service</source>
        <translation>Utiliser le service de conférence téléphonique par défaut</translation>
    </message>
    <message>
        <source>Use custom Conference Call Service</source>
        <translation>Utiliser un service de conférence téléphonique personnalisé</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Définir par défaut</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>Charger la valeur par défaut</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Me rappeler</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>heure</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>unique</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>quotidienne</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>hebdomadaire</translation>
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
        <translation>Adresse e-mail non valide.</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Le planificateur n&apos;a pas pu établir de connexion.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Nom d&apos;utilisateur ou mot de passe incorrect.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Planificateur</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Email Invitation</source>
        <translation>Inviter par e-mail</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Copier l&apos;invitation</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Ajouter au calendrier</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Vous êtes invité à une session [app_name]</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID de session</translation>
    </message>
    <message>
        <source>The calendar entry could not be written.</source>
        <translation>Impossible d&apos;écrire l&apos;entrée du calendrier.</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Le planificateur vous permet d&apos;organiser une session prochaine ou récurrente et d&apos;en envoyer les détails aux participants à l&apos;avance.[newline][newline]Pour planifier une session, cliquez sur [icon1], remplissez les informations requises et cliquez sur Enregistrer. Pour inviter des participants, cliquez sur [icon2].[newline][newline]Pour démarrer une session planifiée, double-cliquez dessus.</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planificateur</translation>
    </message>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>lundi mardi mercredi jeudi vendredi samedi dimanche</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>heure</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>unique</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>quotidienne</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>hebdomadaire</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Impossible de planifier la session. Erreur du serveur.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Vous avez atteint la limite de sessions planifiées.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>La mise à jour a échoué, car la session a été supprimée.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Impossible de planifier la session. Cette session est déjà planifiée.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>La mise à jour a échoué, car la session est en cours.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>La suppression a échoué, car la session est en cours.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Voulez-vous vraiment supprimer cette session planifiée ?</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Pour activer cette fonction, veuillez &lt;a href=&quot;[url_pricing]&quot;&gt;cliquer ici&lt;/a&gt; afin de choisir une offre professionnelle.</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsListClass</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Inviter par e-mail/copier l&apos;invitation</translation>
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
        <translation>Veuillez saisir un ID de session.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Veuillez saisir un ID de session à 9 chiffres.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Email Session Information</source>
        <translation>Envoyer les informations de session par e-mail</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Copier les informations de session</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Copier l&apos;ID de session</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Rejoignez ma session &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Réactiver le son</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Forcer la coupure du son </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Couper le son de tous sauf moi</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Aucune émoticône</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Je suis d&apos;accord</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Je ne suis pas d&apos;accord</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Plus vite, s&apos;il vous plaît</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Plus lentement, s&apos;il vous plaît</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Je suis satisfait</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Je ne suis pas satisfait</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>J&apos;ai une question</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>J&apos;aimerais dire quelque chose</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Envoyer une URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Changer la couleur</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Saisissez le nouveau nom</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Voulez-vous vraiment déconnecter 
 &lt;participant&gt;&#xa0;?</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Demandez à vos invités d&apos;aller sur l&apos;URL de connexion et de saisir l&apos;ID de session à 9 chiffres, ou cliquez sur l&apos;icône suivante pour inviter des participants&#xa0;:[newline][icon1].[newline][newline]Pour changer de présentateur, ouvrez le menu déroulant et choisissez le nouveau présentateur. Pour autoriser le contrôle à distance, ouvrez le menu déroulant et choisissez le participant qui pourra contrôler votre clavier et votre souris.[newline][newline]La barre de contrôle de la session vous permet de mettre en pause, d&apos;enregistrer et de verrouiller la session.[newline][newline]La barre de menu principale donne accès à d&apos;autres fonctions comme le tableau blanc, le chat et le transfert de fichiers.[newline]</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Son coupé</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Parle</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Son coupé d&apos;office</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Présentateur</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Cette session est protégée par un mot de passe.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Veuillez saisir le mot de passe de session.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID de session</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Rejoindre la session</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panneau toujours au premier plan</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Afficher les bulles d&apos;aide</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Créer un journal de connexion</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] version [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tableau blanc</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Liste des participants</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pointeur</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Qualité d&apos;image</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Vitesse optimale</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Qualité optimale</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Désactiver l&apos;effet Windows Aero</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Affichage instantané de l&apos;écran</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Échelle du présentateur</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Activer le service</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Présentateur</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Spectateur</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panneau toujours au premier plan</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Afficher les bulles d&apos;aide</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Créer un journal de connexion</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] version [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Suspendre le partage d&apos;écran</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Reprendre le partage d&apos;écran</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Verrouiller la session</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Déverrouiller la session</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Activer le zoom</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Désactiver le zoom</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Terminer la session</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Quitter la session</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Voulez-vous vraiment terminer la session&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Voulez-vous vraiment quitter la session&#xa0;?</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Vous n&apos;êtes pas autorisé à créer une session.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Impossible de se connecter au serveur &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>La session précédente est toujours connectée.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Démarrage de la session...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Connexion à la session...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Aucun proxy</translation>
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
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Désactiver l&apos;effet Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panneau toujours au premier plan</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Lancer le programme au démarrage de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Afficher les bulles d&apos;aide</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Créer un journal de connexion</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Échelle du présentateur</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Texte de pause</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Emplacement des enregistrements</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Informations du proxy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adresse du proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port du proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Type de proxy</translation>
    </message>
    <message>
        <source>No WPAD/PAC file found at this address</source>
        <translation>Aucun fichier WPAD/PAC trouvé à cette adresse</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Aucun serveur proxy trouvé à cette adresse</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] version [version]</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Détecter automatiquement les paramètres</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Utiliser un serveur proxy</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Choisissez où enregistrer les sessions enregistrées</translation>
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
        <translation>Le nom d&apos;utilisateur et/ou le mot de passe saisis sont incorrects. Veuillez vérifier les informations saisies sous Informations du compte. Sinon, voulez-vous démarrer maintenant une session avec les fonctions de base du compte gratuit intégré&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Utiliser le profil standard</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Ce mot de passe est incorrect.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Veuillez vérifier votre mot de passe.</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Cliquez ici si vous avez oublié votre mot de passe.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Mot de passe oublié&#xa0;?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Vous n&apos;avez pas de compte&#xa0;?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Démarrer la session</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Impossible de démarrer la session.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Ce nom d&apos;utilisateur est incorrect.</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>Pour démarrer une session, choisissez le type de session souhaité dans le menu déroulant, puis cliquez sur le bouton «&#xa0;Démarrer la session&#xa0;».</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Démarrer la session</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Set Session Password</source>
        <translation>Définir le mot de passe de session</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Démarrer la session</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Starting session...</source>
        <translation>Démarrage de la session...</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Démarrer la session</translation>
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
        <translation>Montrer</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Regarder</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Regarder &amp;&amp; contrôler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Démarrer la session</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Sens de visualisation</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>Dial-in Number</source>
        <translation>Numéro d&apos;accès</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Code d&apos;accès</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Touches de fonction</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Couper/réactiver le son de tous</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Couper/réactiver mon son</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Verrouiller/déverrouiller la conférence</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Terminer la conférence audio</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>Pour rejoindre la conférence téléphonique, composez le numéro du pays où vous vous trouvez et saisissez le code d&apos;accès suivi de la touche *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Pour rejoindre la conférence téléphonique, composez le numéro du pays où vous vous trouvez et saisissez le code d&apos;accès suivi de la touche #.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conférence audio</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Cliquez ici pour les instructions de la conférence</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Italique</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>La session expirera dans
10 minutes.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>La session expirera dans
5 minutes.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>La session expirera dans
une minute.</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Changer de présentateur</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Donner le contrôle</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Session ID: %1</source>
        <translation>ID de session&#xa0;: %1</translation>
    </message>
    <message>
        <source>Switching the presenter to %1</source>
        <translation>Passage du rôle de présentateur à %1</translation>
    </message>
    <message>
        <source>Leave Session</source>
        <translation>Quitter la session</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Rejoindre la session</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Démarrer la session</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informations du compte</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Gestionnaire de profils</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Arrêter le contrôle à distance</translation>
    </message>
    <message>
        <source>Show Viewer Window</source>
        <translation>Afficher la fenêtre du spectateur</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Verrouiller la session</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Mettre la session en pause</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Terminer la session</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Cancel Presenter Switch</source>
        <translation>Annuler le changement de présentateur</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«&#xa0;aucun spectateur&#xa0;»</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Désactiver (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Connection to the session was lost. Reconnecting...</source>
        <translation>La connexion à la session a été perdue. Reconnexion...</translation>
    </message>
    <message>
        <source>Request Remote Control</source>
        <translation>Demander le contrôle à distance</translation>
    </message>
    <message>
        <source>Become Presenter</source>
        <translation>Devenir présentateur</translation>
    </message>
    <message>
        <source>Floating Back Monitor</source>
        <translation>Moniteur de contrôle flottant</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The link could not be opened: no web browser answered.</source>
        <translation>Impossible d&apos;ouvrir le lien : aucun navigateur web n&apos;a répondu.</translation>
    </message>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Le présentateur vous a envoyé le lien suivant.
Voulez-vous ouvrir ce lien dans votre navigateur ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>VESKInfoDialog</name>
    <message>
        <source>[app_name] is offered to you by</source>
        <translation>[app_name] vous est offert par</translation>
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
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Échec de l&apos;authentification (nom d&apos;utilisateur ou mot de passe incorrect).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Compte désactivé.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Le nombre maximal de sessions simultanées a été atteint.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>L&apos;ID de session n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Détection de la connexion...</translation>
    </message>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Échec de l&apos;authentification du proxy&#xa0;: nom d&apos;utilisateur ou mot de passe incorrect.</translation>
    </message>
    <message>
        <source>The session address could not be read: it names no valid session id.</source>
        <translation>Impossible de lire l&apos;adresse de la session&#xa0;: elle ne contient aucun ID de session valide.</translation>
    </message>
    <message>
        <source>An address asks to start the session %1. Starting it shares your screen with the participants who join. Do you want to start the session?</source>
        <translation>Une adresse demande de démarrer la session %1. La démarrer partage votre écran avec les participants qui la rejoignent. Voulez-vous démarrer la session&#xa0;?</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt;
 cannot become the presenter. This participant can only view the presenter&apos;s screen.</source>
        <translation>&lt;screen_name&gt;
 ne peut pas devenir présentateur. Ce participant peut seulement regarder l&apos;écran du présentateur.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Impossible de démarrer la session.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Démarrage de la session...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Connexion à la session...</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Veuillez patienter...
Vous ne pouvez pas voir l&apos;écran de l&apos;ordinateur distant.
L&apos;ordinateur distant attend peut-être une saisie locale pour continuer.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Envoyer des fichiers</translation>
    </message>
    <message>
        <source>&lt;participant name&gt; is recording the session</source>
        <translation>&lt;participant name&gt; enregistre la session</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Cette session est enregistrée</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Contrôle à distance du clavier et de la souris désactivé.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Impossible de se connecter au serveur audio.</translation>
    </message>
    <message>
        <source>Unable to connect to the serverl</source>
        <translation>Impossible de se connecter au serveur.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server. Channel has been terminated.</source>
        <translation>Impossible de communiquer avec le serveur. Le canal a été fermé.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>La session est terminée.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Impossible de rejoindre la session.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Connexion au serveur audio ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Le serveur audio a été arrêté !</translation>
    </message>
</context>
<context>
    <name>ViewerDlg</name>
    <message>
        <source>Windows UAC is active.
Please wait...</source>
        <translation>Le contrôle de compte d&apos;utilisateur (UAC) de Windows est actif.
Veuillez patienter...</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>VoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Conférence audio Trelio</translation>
    </message>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Vous êtes invité à participer à une conférence audio. Avant de la rejoindre, veuillez régler votre microphone et vos haut-parleurs dans les menus déroulants ci-dessous. </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Volume du microphone</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Volume des haut-parleurs</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Sujet&#xa0;:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Participant&#xa0;:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Début&#xa0;:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuseau horaire&#xa0;:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID de session&#xa0;:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Veuillez patienter.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>La session n&apos;a pas encore commencé.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Vous serez connecté automatiquement
dès que l&apos;organisateur démarrera la session.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Informations de la conférence téléphonique</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>heure</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
</context>
</TS>
