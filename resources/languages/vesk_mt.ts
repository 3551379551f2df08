<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mt">
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>If you want to schedule sessions in advance or use advanced features, you need to register for a free account on our website.[newline][newline][urltag1][url][urltag2]Why should I register?[closeurltag][newline][newline]</source>
        <translation>Jekk trid tiskeda sessjonijiet minn qabel jew tuża funzjonijiet avvanzati, trid tirreġistra għal kont b&apos;xejn fuq il-websajt tagħna.[newline][newline][urltag1][url][urltag2]Għaliex għandi nirreġistra?[closeurltag][newline][newline]</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account yet?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;M&apos;għandekx kont s&apos;issa?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Insejt il-password?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Issejvja l-isem tal-utent u l-password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Isem tal-utent jew password mhux korretti.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Isem tal-utent</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ismek</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informazzjoni tal-kont</translation>
    </message>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Il-qasam &quot;[lbl_title]&quot; huwa vojt.[n][app_name] se juża l-isem tal-login tas-sistema operattiva tiegħek.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialog</name>
    <message>
        <source>Please enter your first name.</source>
        <translation>Jekk jogħġbok daħħal l-ewwel isem tiegħek.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Jekk jogħġbok daħħal il-kunjom tiegħek.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Jekk jogħġbok daħħal l-indirizz tal-email tiegħek.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Jekk jogħġbok agħti indirizz tal-email validu.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Jekk jogħġbok daħħal password.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>L-indirizz tal-email speċifikat diġà qed jintuża.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Ħloqnielek kont ta&apos; [appname].
Jekk jogħġbok iċċekkja l-email tiegħek.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Il-kont il-ġdid ma setax jinħoloq.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialogClass</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Trid kont tiegħek?</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Daħħal biss ismek u l-indirizz tal-email tiegħek u agħfas il-buttuna OK, u nibnulek kont b'xejn minnufih. Nibagħtulek email bid-dettalji tal-kont tiegħek.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>L-ewwel isem</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Kunjom</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Indirizz tal-email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Messaġġ ta' żball</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Huwa b'xejn!</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Qed joħroġ...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <translation>Bil-funzjoni tal-għażla tal-applikazzjonijiet, tista&apos; tagħżel liema twieqi tal-applikazzjonijiet trid turi jew taħbi.[newline][newline]Sempliċiment neħħi l-marka mit-twieqi tal-applikazzjonijiet li trid taħbi. [newline][newline]It-tieqa tal-previżjoni turi eżattament kif il-parteċipanti tiegħek se jaraw l-iskrin tiegħek.[newline][newline]</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Aħbi kollox</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Uri kollox</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Ikklikkja biex tagħżel kulur differenti għaż-żoni moħbija</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor ta&apos; kontroll</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Biex tattiva din il-funzjoni jekk jogħġbok &lt;a href=&quot;[url_pricing]&quot;&gt;ikklikkja hawn&lt;/a&gt; biex tagħżel pjan tan-negozju.</translation>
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
        <translation>Konferenza bil-vuċi Trelio</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erġa&apos; pprova</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
    <message>
        <source>Unable to connect to the Trelio Audio Server.</source>
        <translation>Ma jistax jikkonnettja mas-server tal-awdjo Trelio.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Jekk jogħġbok erġa&apos; pprova ngħaqad mal-konferenza bil-vuċi billi tikklikkja &quot;Erġa&apos; pprova&quot;.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Jekk din il-problema tippersisti jekk jogħġbok żur il-</translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>paġna tal-FAQ</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> tagħna għal aktar informazzjoni dwar l-użu tal-konferenza bil-vuċi, jew ikkuntattja lit-Tim tal-Appoġġ tagħna.</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice conference</source>
        <translation>Konferenza bil-vuċi</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Volum tal-mikrofonu</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>L-ebda mikrofonu attivat</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Volum tal-kelliema</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>L-ebda kelliem attivat</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Kontroll tal-kwalità tal-awdjo</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Temm il-konferenza bil-vuċi</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Konferenza bil-vuċi</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>Select conference mode:</source>
        <translation>Agħżel il-modalità tal-konferenza:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Mikrofonu u kelliema</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Ingħaqad mal-konferenza bil-vuċi</translation>
    </message>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Biex tingħaqad ma&apos; konferenza bil-vuċi, jekk jogħġbok aċċerta ruħek li l-kompjuter tiegħek għandu kelliema disponibbli.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Biex tibda konferenza bil-vuċi, jekk jogħġbok aċċerta ruħek li l-kompjuter tiegħek għandu kemm kelliema kif ukoll mikrofonu disponibbli.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Konferenza bil-vuċi</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Ibda konferenza bil-vuċi</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Problema tal-awdjo:
 Ma nstab l-ebda mikrofonu jew kelliem.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Problema tal-awdjo:
 Ma nstab l-ebda kelliem.</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>L-apparat tal-awdjo magħżul
 bħalissa mhuwiex disponibbli.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Settings avvanzati tal-awdjo</translation>
    </message>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Sensittività tal-mikrofonu</translation>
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
        <translation>Valuri pożittivi tas-sensittività jippermettulek titkellem aktar bil-mod fil-mikrofonu, għalkemm il-ħsejjes fl-isfond x&apos;aktarx jinstemgħu aktar.
  
  Valuri negattivi tas-sensittività jiffiltraw il-ħsejjes fl-isfond iżda jistgħu jeħtieġu li titkellem b&apos;leħen ogħla.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Tnaqqis tal-istorbju</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Kanċellazzjoni tal-eku</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Issejvja bħala default</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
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
        <translation>M&apos;hemm l-ebda verżjoni ġdida disponibbli!</translation>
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
        <translation>Uri din il-għajnuna</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Talba għall-bidla tal-preżentatur</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter and allow remote control. Do you accept?</source>
        <translation>Ġejt mitlub issir il-preżentatur u tippermetti l-kontroll mill-bogħod. Taċċetta?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Iva</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Qabel ma taċċetta billi tikklikkja &quot;Iva&quot;, jekk jogħġbok agħlaq it-twieqi kunfidenzjali kollha.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Għażla tal-applikazzjonijiet</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Ġejt mitlub issir il-preżentatur 
u tippermetti l-kontroll mill-bogħod. Taċċetta?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Ġejt mitlub issir il-preżentatur.
Taċċetta?</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor ta&apos; kontroll</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Chat tal-grupp</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Kulħadd</translation>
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
        <translation>Ibgħat</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Lil:</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Qed tiġi ttestjata l-konnessjoni...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Qed jiġi pproċessat...</translation>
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
        <translation>SESSJONI FIL-PAWŻA</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Il-profil ma setax jiġi ssejvjat.</translation>
    </message>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Il-profil ġie ssejvjat b&apos;suċċess.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Il-profil ma setax jitħassar mis-server.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Il-profil tħassar b&apos;suċċess.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: the folder %1 cannot be written, so changes to them are lost.</source>
        <translation>Is-settings tiegħek ma jistgħux jinżammu: il-folder %1 ma jistax jinkiteb, għalhekk il-bidliet fihom jintilfu.</translation>
    </message>
    <message>
        <source>Your settings file %1 cannot be read. The program uses its default settings and cannot keep changes to them.</source>
        <translation>Il-fajl tas-settings tiegħek %1 ma jistax jinqara. Il-programm juża s-settings default tiegħu u ma jistax iżomm bidliet fihom.</translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read whole, and no copy of it could be made. It is left as it is; changes to the settings are not kept.</source>
        <translation>Il-fajl tas-settings tiegħek %1 ma setax jinqara kollu, u ma setgħetx issir kopja tiegħu. Qed jitħalla kif inhu; il-bidliet fis-settings ma jinżammux.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. An unchanged copy of it is kept as %1; the settings that could still be read are used.</source>
        <translation>Il-fajl tas-settings tiegħek ma setax jinqara kollu. Kopja mhux mibdula tiegħu qed tinżamm bħala %1; qed jintużaw is-settings li setgħu jinqraw.</translation>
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
        <translation>[app_name] ma setax jikkonnettja. Jekk jogħġbok ivverifika li int konness mal-Internet.
&lt;br&gt;&lt;br&gt;
Jekk tuża softwer ta&apos; firewall personali fuq il-kompjuter tiegħek, jekk jogħġbok aċċerta ruħek li [app_name] huwa attivat u għandu permess jikkonnettja mal-Internet.
&lt;br&gt;&lt;br&gt;
Jekk għandek bżonn struzzjonijiet dwar kif tattiva [app_name] fil-firewall personali tiegħek, jekk jogħġbok żur il-websajt li ġejja:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Jekk m&apos;għandekx firewall personali, probabbilment qed taħdem f&apos;netwerk korporattiv u [app_name] ma setax jiskopri l-konfigurazzjoni tal-proxy awtomatikament. F&apos;dan il-każ, jekk jogħġbok daħħal l-informazzjoni tal-proxy manwalment.</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Indirizz tal-proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port tal-proxy</translation>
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
        <translation>Jekk ma tafx l-informazzjoni tal-proxy tan-netwerk korporattiv tiegħek, jekk jogħġbok ikkuntattja lill-amministratur tas-sistema jew lill-helpdesk tal-IT.
&lt;br/&gt;&lt;br/&gt;
Jekk xorta ma tistax tikkonnettja, jekk jogħġbok fittex soluzzjoni fit-taqsima tal-Appoġġ fuq il-websajt tagħna jew ikkuntattja lit-Tim tal-Appoġġ ta&apos; [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tip ta&apos; proxy</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Uża skript ta&apos; konfigurazzjoni awtomatika</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizz</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Uża server proxy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Skopri s-settings awtomatikament</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Din l-għażla ma rnexxietx. Jekk jogħġbok ipprova oħra.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>L-ebda proxy</translation>
    </message>
</context>
<context>
    <name>CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Applikazzjonijiet ġodda</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Taskbar &amp; twieqi tas-sistema</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Taskbar u twieqi tas-sistema</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Wallpaper</translation>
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
        <translation>Jekk jogħġbok daħħal ismek.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Konferenza bil-vuċi Trelio</translation>
    </message>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Dan se jagħlaq l-informazzjoni tal-konferenza bil-vuċi għalik u għall-parteċipanti kollha. Tista&apos; terġa&apos; tiftaħ din l-informazzjoni fi kwalunkwe ħin aktar tard. Żgur li trid tkompli?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Iva</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Le</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Konferenza bil-vuċi Trelio</translation>
    </message>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Żgur li trid ittemm il-konferenza bil-vuċi għall-parteċipanti kollha?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Iva</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Le</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Trasferiment ta&apos; fajls</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aċċetta</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Irrifjuta</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Applika dejjem għall-fajls trasferiti minn dan l-utent</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 irid jittrasferixxi %2 fajl(s) lill-kompjuter tiegħek.
Id-daqs totali tal-fajls kollha huwa %3</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Agħżel direttorju</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Il-folder intgħażel.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Il-folder ma setax jinħoloq.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Diġà jeżisti fajl(s) bl-istess isem f&apos;dan il-post. Trid tissostitwihom?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Biex tittrasferixxi fajls lill-parteċipanti, ikklikkja l-buttuna &quot;Żid&quot;, agħżel il-fajl(s) li trid tittrasferixxi, agħżel ir-riċevitur(i) u mbagħad ikklikkja &quot;Ibgħat&quot;.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fajls</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Żid</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Neħħi</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Riċevituri</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Ibgħat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Trasferiment ta&apos; fajls</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Agħżel il-fajls</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Il-fajls kollha (*)</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Ir-riċeviment tal-fajls tlesta.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Ir-riċeviment tal-fajls ġie kkanċellat.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Il-bgħit tal-fajls tlesta.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Il-bgħit tal-fajls ġie kkanċellat.</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 irrifjuta l-fajls.</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Qed jintbagħat il-fajl: %1  %2%
Progress totali: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Qed jiġi riċevut il-fajl: %1 %2%
Progress totali: %3%</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Il-bord abjad jippermettilek tpinġi fuq l-iskrin tiegħek.[newline][newline]Ikklikkja bil-lemin kullimkien fuq l-iskrin biex terġa&apos; lura għall-kursur normali tal-maws.[newline][newline]Tista&apos; wkoll tippermetti lil parteċipanti oħra jużaw il-bord abjad.[newline][newline]</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Idejn ħielsa</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linja</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolu</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Rettangolu mimli</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellissi</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Ellissi mimlija</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Vleġġa lejn il-lemin</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Vleġġa lejn ix-xellug</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Vleġġa mimlija lejn il-lemin</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Vleġġa mimlija lejn ix-xellug</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Pointer tal-laser</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Ħassar kollox</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>L-utenti kollha</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Issejvja l-fajl</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>L-istampa ma setgħetx tiġi ssejvjata.</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Biex tattiva din il-funzjoni jekk jogħġbok &lt;a href=&quot;[url_pricing]&quot;&gt;ikklikkja hawn&lt;/a&gt; biex tagħżel pjan tan-negozju.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Għodod</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kulur</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Ħxuna</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Issejvja</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Parteċipanti</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Bord abjad</translation>
    </message>
</context>
<context>
    <name>HighlightWndClass</name>
    <message>
        <source>Tools</source>
        <translation>Għodod</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kulur</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Ħxuna</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Issejvja</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Parteċipanti</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Biex tattiva din il-funzjoni jekk jogħġbok &lt;a href=&quot;[url_pricing]&quot;&gt;ikklikkja hawn&lt;/a&gt; biex tagħżel pjan tan-negozju.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Biex jingħaqdu mas-sessjoni tiegħek, il-parteċipanti jiftħu l-URL tal-login fil-browser tagħhom, idaħħlu l-ID tas-sessjoni, il-password tas-sessjoni (biss jekk issettjajt waħda) u isimhom, u mbagħad jikklikkjaw il-buttuna &quot;Ingħaqad mas-sessjoni&quot;. Ftit sekondi wara, il-parteċipanti jaraw l-iskrin tiegħek.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Qed jistenna l-preżentatur...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Qed jikkonnettja mas-sessjoni...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Ingħaqad mas-sessjoni</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Biex tingħaqad ma&apos; sessjoni, itlob lill-organizzatur l-ID tas-sessjoni ta&apos; 9 ċifri u daħħlu hawn.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID tas-sessjoni</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ismek</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Ingħaqad mas-sessjoni</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Is-sessjoni ġiet imsakkra.</translation>
    </message>
</context>
<context>
    <name>LayeredWindow</name>
    <message>
        <source>Whiteboard</source>
        <translation>Bord abjad</translation>
    </message>
    <message>
        <source>Drawing on the screen needs a compositing window manager.</source>
        <translation>Biex tpinġi fuq l-iskrin hemm bżonn window manager b&apos;compositing.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>L-organizzatur qed joħroġ mis-sessjoni</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Int l-organizzatur tas-sessjoni. Meta toħroġ mis-sessjoni, tista&apos; ttemm is-sessjoni għall-parteċipanti kollha jew tgħaddi r-rwol ta&apos; organizzatur lil xi ħadd ieħor.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>X&apos;trid tagħmel?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Erġa&apos; lura għas-sessjoni.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Temm is-sessjoni għal kulħadd.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Għaddi r-rwol ta&apos; organizzatur lil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (Preżentatur)</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Qed jinbidel il-preżentatur...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] jista&apos; jintuża għal varjetà ta&apos; użi. Il-maniġer tal-profili jippermettilek tippersonalizza [app_name] u tiddefinixxi profili minn qabel skont kull wieħed mill-użi tiegħek.[newline][newline]Għal kull profil, tista&apos; tiddefinixxi liema funzjonijiet se jkunu disponibbli matul is-sessjoni u tikkonfigura preferenzi bħall-kwalità tal-iskrin u s-settings tal-għażla tal-applikazzjonijiet.[newline][newline]Biex toħloq profil, ikklikkja [icon1], agħżel il-preferenzi u l-funzjonijiet tas-sessjoni tiegħek, u kklikkja Issejvja.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ġdid</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ħassar</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Agħmel default</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editja</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Biex tattiva din il-funzjoni jekk jogħġbok &lt;a href=&quot;[url_pricing]&quot;&gt;ikklikkja hawn&lt;/a&gt; biex tagħżel pjan tan-negozju.</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Isem il-profil</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenzi</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funzjonijiet</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Issejvja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Kwalità tal-istampa</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>L-aqwa veloċità</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>L-aqwa kwalità</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Għażla tal-applikazzjonijiet</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Applikazzjonijiet ġodda</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Taskbar &amp;&amp; sistema</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Wallpaper</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurazzjoni</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Bini immedjat tal-iskrin</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Issettja l-password tas-sessjoni</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Ibda r-reġistrazzjoni awtomatikament</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Maniġer tal-profili</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Żgur li trid tħassar il-profil: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Preżentatur</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Trasferiment ta&apos; fajls</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Bord abjad</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Reġistrazzjoni</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiki</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Spettatur</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista tal-parteċipanti</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pointer</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Direzzjoni inizjali tal-wiri</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Uri</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Ara &amp;&amp; ikkontrolla</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Issettja fil-bidu tas-sessjoni</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Dan il-proxy jeħtieġ awtentikazzjoni</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Il-proxy jew l-aċċess għall-Internet tiegħek huwa protett b&apos;password.

Jekk jogħġbok daħħal l-isem u l-password li tuża biex tikkonnettja mal-Internet jew tidħol f&apos;Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Isem tal-utent tal-proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Password tal-proxy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominju</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Isem tal-utent jew password mhux korretti.</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Kulħadd</translation>
    </message>
</context>
<context>
    <name>PushUrlDialogClass</name>
    <message>
        <source>To:</source>
        <translation>Lil:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Ibgħat</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Kulħadd</translation>
    </message>
</context>
<context>
    <name>QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Aqta&apos;</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Ikkopja</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Waħħal</translation>
    </message>
</context>
<context>
    <name>QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Aqta&apos;</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Ikkopja</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Waħħal</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Agħżel kollox</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Fittex f&apos;:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Lura</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>&apos;Il quddiem</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Direttorju ġenitur</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Oħloq folder ġdid</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Veduta ta&apos; lista</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Veduta dettaljata</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Direttorju:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Isem tal-fajl:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fajls tat-tip:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Direttorji</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Agħżel</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Iftaħ</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Kompjuter</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Isem</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Daqs</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data tal-modifika</translation>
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
        <translation>Emirati Għarab Magħquda</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afganistan</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigwa u Barbuda</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Angwilla</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albanija</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armenja</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Antilli Olandiżi</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antartika</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Arġentina</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Samoa Amerikana</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Awstrija</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Awstralja</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Ażerbajġan</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bożnija-Ħerzegovina</translation>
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
        <translation>Belġju</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgarija</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Baħrejn</translation>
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
        <translation>Bolivja</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brażil</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Baħamas</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Butan</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Gżira Bouvet</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Belarussja</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Beliże</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Gżejjer Cocos</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Repubblika Ċentru-Afrikana</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Kongo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Żvizzera</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Côte d&apos;Ivoire</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Gżejjer Cook</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Ċili</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Kamerun</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Ċina</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Kolombja</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Kosta Rika</translation>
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
        <translation>Gżira Christmas</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Ċipru</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Repubblika Ċeka</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Ġermanja</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Ġibuti</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danimarka</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominika</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Repubblika Dominikana</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Alġerija</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ekwador</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estonja</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Eġittu</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Saħara tal-Punent</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanja</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etjopja</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlandja</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fiġi</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Gżejjer Falkland</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikroneżja</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Gżejjer Faeroe</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Franza</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Renju Unit</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>Pajjiżi tal-GCC</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenada</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Ġorġja</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Guyana Franċiża</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Gana</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Ġibiltà</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Greenland</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambja</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Ginea</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Gwadelupa</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Ginea Ekwatorjali</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Greċja</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Gwatemala</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Guam</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Ginea-Bissaw</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Gujana</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Ħong Kong</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>Gżira Heard u Gżejjer McDonald</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Ħonduras</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Kroazja</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Ħaiti</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ungerija</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indoneżja</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irlanda</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Iżrael</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Indja</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Territorju Brittaniku tal-Oċean Indjan</translation>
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
        <translation>Iżlanda</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italja</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Ġamajka</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Ġordan</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Ġappun</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenja</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirgiżistan</translation>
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
        <translation>Komoros</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Saint Kitts u Nevis</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Korea ta&apos; Fuq</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Korea t&apos;Isfel</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwajt</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Gżejjer Cayman</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Każakistan</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Libanu</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Santa Luċija</translation>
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
        <translation>Liberja</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesoto</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Litwanja</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Lussemburgu</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Latvja</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libja</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Marokk</translation>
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
        <translation>Gżejjer Marshall</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Maċedonja</translation>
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
        <translation>Mongolja</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Macau</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Gżejjer Mariana tat-Tramuntana</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinique</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mawritanja</translation>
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
        <translation>Mawrizju</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldivi</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Messiku</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malasja</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Możambik</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibja</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Kaledonja Ġdida</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niġer</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Gżira Norfolk</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Niġerja</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nikaragwa</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Pajjiżi l-Baxxi</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norveġja</translation>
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
        <translation>Perù</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Polineżja Franċiża</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papwa Ginea Ġdida</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filippini</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polonja</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint Pierre u Miquelon</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Gżejjer Pitcairn</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Puerto Rico</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugall</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palau</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paragwaj</translation>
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
        <translation>Rumanija</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Federazzjoni Russa</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Għarabja Sawdija</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Gżejjer Solomon</translation>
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
        <translation>Żvezja</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapor</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Sant&apos;Elena</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenja</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbard u Jan Mayen</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovakkja</translation>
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
        <translation>Somalja</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Suriname</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>São Tomé u Príncipe</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Repubblika Għarbija Sirjana</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Sważiland</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Gżejjer Turks u Caicos</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Ċad</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Territorji Franċiżi tan-Nofsinhar</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Tajlandja</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Taġikistan</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Timor tal-Lvant</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tuneżija</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turkija</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad u Tobago</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Tajwan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanżanija</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukrajna</translation>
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
        <translation>Urugwaj</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Użbekistan</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Belt tal-Vatikan</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Saint Vincent u l-Grenadini</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezwela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Gżejjer Verġni Brittaniċi</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Gżejjer Verġni tal-Istati Uniti</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Vjetnam</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>Gżejjer Wallis u Futuna</translation>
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
        <translation>Afrika t&apos;Isfel</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Żambja</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>Żajre</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Żimbabwe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Oħroġ</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Pannelli</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informazzjoni tal-kont</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Ingħaqad mas-sessjoni</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Għandek il-kontroll mill-bogħod tat-tastiera u tal-maws.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Il-kontroll mill-bogħod tat-tastiera u tal-maws ġie diżattivat.</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Biex tingħaqad mal-konferenza bit-telefon, ċempel wieħed min-numri tat-telefon hawn taħt u daħħal il-kodiċi ta&apos; aċċess li ġej meta jintalab:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Numri addizzjonali biex iċċempel u aktar informazzjoni dwar is-servizz tal-konferenzi bl-awdjo jinstabu fuq </translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Jekk jogħġbok ikklikkja l-link hawn taħt biex tingħaqad mas-sessjoni &lt;app_name&gt; tiegħi</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Jekk il-link ta&apos; hawn fuq ma jaħdimx, tista&apos; minflok issegwi dawn il-passi biex tingħaqad ma&apos; sessjoni:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Mur fuq &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Daħħal l-ID tas-sessjoni: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Daħħal ismek</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Ikklikkja &quot;Ingħaqad mas-sessjoni&quot;</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Daħħal il-password tas-sessjoni: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Ikklikkja &quot;Ingħaqad mas-sessjoni&quot;&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Ġejt mistieden għal sessjoni &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Suġġett: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Data u ħin: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; fil-&lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Tul: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Ikklikkja l-link li ġej biex tniżżel gwida ta&apos; referenza rapida għall-parteċipanti:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Sir af aktar dwar &lt;app_name&gt; fuq &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>Bongu,</translation>
    </message>
    <message>
        <source>Please join my &lt;app_name&gt; session by following the link below.</source>
        <translation>Jekk jogħġbok ingħaqad mas-sessjoni &lt;app_name&gt; tiegħi billi ssegwi l-link hawn taħt.</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor ta&apos; kontroll</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Ikklikkja hawn biex tagħmel chat</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Tastiera mill-bogħod</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista tal-parteċipanti</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Detentur tal-kont:</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Toolbar tas-sessjoni</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Maniġer tal-profili</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Ibda s-sessjoni</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Agħżel il-pajjiż tiegħek</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Bord abjad</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Trasferiment ta&apos; fajls</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Skedatur</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Ma jistax jikkomunika mas-server.</translation>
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
        <translation>Ikkanċella</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Iva</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Le</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erġa&apos; pprova</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Talba għall-kontroll mill-bogħod</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Iva, agħti l-kontroll mill-bogħod</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Biex terġa&apos; tieħu l-kontroll tat-tastiera u tal-maws, agħfas Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Trid tagħti l-kontroll tat-tastiera u tal-maws lil</translation>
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
        <translation>Qed tikkontrolla mill-bogħod kompjuter Linux. Il-kombinazzjonijiet tat-tastiera mill-bogħod għadhom mhumiex appoġġjati għal Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Kombinazzjonijiet remoti</translation>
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
        <translation>m/d</translation>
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
        <translation>Ibda s-sessjoni</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Ibda s-sessjoni</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Detentur tal-kont:</translation>
    </message>
</context>
<context>
    <name>SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Sessjonijiet skedati għal-lum</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Skedatur</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Suġġett</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Żona tal-ħin</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Tul</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Rikorrenza</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ismek</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Password tas-sessjoni</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Inkludi l-informazzjoni dwar il-konferenza bit-telefon</translation>
    </message>
    <message>
        <source>Use default Conference Call Service</source>
        <translation>Uża s-servizz awtomatiku tal-konferenzi bit-telefon</translation>
    </message>
    <message>
        <source>Use custom Conference Call Service</source>
        <translation>Uża servizz personalizzat tal-konferenzi bit-telefon</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Issettja bħala awtomatiku</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>Tella&apos; l-awtomatiku</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Irrisettja</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Fakkarni</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Indirizz tal-email</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Issejvja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>siegħa</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>sigħat</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>darba biss</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>kuljum</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>kull ġimgħa</translation>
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
        <translation>Indirizz tal-email mhux validu.</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>L-iskedatur ma setax jistabbilixxi konnessjoni.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Isem tal-utent jew password mhux korretti.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Skedatur</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Qed jikkonnettja...</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Email Invitation</source>
        <translation>Ibgħat l-istedina bl-email</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Ikkopja l-istedina</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Żid mal-kalendarju</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Ġejt mistieden għal sessjoni [app_name]</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID tas-sessjoni</translation>
    </message>
    <message>
        <source>The calendar entry could not be written.</source>
        <translation>Id-daħla tal-kalendarju ma setgħetx tinkiteb.</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>L-iskedatur jippermettilek torganizza sessjoni li ġejja jew rikorrenti u tibgħat id-dettalji lill-parteċipanti minn qabel.[newline][newline]Biex tiskeda sessjoni, ikklikkja [icon1], imla l-informazzjoni meħtieġa u kklikkja Issejvja. Biex tistieden parteċipanti kklikkja [icon2].[newline][newline]Biex tibda sessjoni skedata, ikklikkja darbtejn fuq is-sessjoni rispettiva.</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Skedatur</translation>
    </message>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>It-Tnejn It-Tlieta L-Erbgħa Il-Ħamis Il-Ġimgħa Is-Sibt Il-Ħadd</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>siegħa</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>sigħat</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>darba biss</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>kuljum</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>kull ġimgħa</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Ma setgħetx tiġi skedata s-sessjoni. Żball fis-server.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Wasalt għal-limitu tas-sessjonijiet skedati.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>L-aġġornament ma rnexxiex għax is-sessjoni tħassret.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Ma setgħetx tiġi skedata s-sessjoni. Din is-sessjoni diġà hija skedata.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>L-aġġornament ma rnexxiex għax is-sessjoni għaddejja bħalissa.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>It-tħassir ma rnexxiex għax is-sessjoni għaddejja bħalissa.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Żgur li trid tħassar din is-sessjoni skedata?</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Biex tattiva din il-funzjoni jekk jogħġbok &lt;a href=&quot;[url_pricing]&quot;&gt;ikklikkja hawn&lt;/a&gt; biex tagħżel pjan tan-negozju.</translation>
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
        <translation>Ġdida</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ħassar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editja</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Ibgħat/ikkopja l-istedina</translation>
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
        <translation>Jekk jogħġbok daħħal ID tas-sessjoni.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Jekk jogħġbok daħħal ID tas-sessjoni ta&apos; 9 ċifri.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Ikkopja</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Waħħal</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Email Session Information</source>
        <translation>Ibgħat l-informazzjoni tas-sessjoni bl-email</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Ikkopja/waħħal l-informazzjoni tas-sessjoni</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Ikkopja/waħħal l-ID tas-sessjoni</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Ingħaqad mas-sessjoni &lt;app_name&gt; tiegħi</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ixgħel il-ħoss</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Itfi l-ħoss</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Itfi l-ħoss bil-forza </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Itfi l-ħoss ta&apos; kulħadd ħlief tiegħi</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>L-ebda emotikon</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Naqbel</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Ma naqbilx</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Aktar malajr jekk jogħġbok</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Aktar bil-mod jekk jogħġbok</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Jien sodisfatt</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Jien mhux sodisfatt</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Għandi mistoqsija</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Nixtieq ngħid xi ħaġa</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Assenti</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Semmi mill-ġdid</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Skonnettja</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Ibgħat URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Ibdel il-kulur</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Daħħal isem ġdid</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Żgur li trid tiskonnettja lil 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Għid lill-mistednin tiegħek biex imorru fuq l-URL tal-login u jdaħħlu l-ID tas-sessjoni ta&apos; 9 ċifri jew ikklikkja l-ikona li ġejja biex tistieden parteċipanti:[newline][icon1].[newline][newline]Biex tibdel il-preżentatur, ikklikkja l-menu drop-down u agħżel il-preżentatur il-ġdid. Biex tippermetti l-kontroll mill-bogħod, ikklikkja l-menu drop-down u agħżel il-parteċipant li se jkun jista&apos; jikkontrolla t-tastiera u l-maws tiegħek.[newline][newline]Il-bar tal-kontroll tas-sessjoni jippermettilek tagħmel pawża, tirreġistra u ssakkar is-sessjoni.[newline][newline]Il-bar tal-menu ewlieni jippermettilek tuża funzjonijiet addizzjonali bħall-bord abjad, iċ-chat u t-trasferiment ta&apos; fajls.[newline]</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Bil-ħoss</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Bla ħoss</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Qed jitkellem</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Bla ħoss bil-forza</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Preżentatur</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kontroll</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessjoni</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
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
        <translation>Din is-sessjoni hija protetta b&apos;password.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Jekk jogħġbok daħħal il-password tas-sessjoni.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID tas-sessjoni</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Ingħaqad mas-sessjoni</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenzi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingwa</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurazzjoni</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Uri l-pannell dejjem fuq nett</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Uri l-pariri tal-għajnuna f&apos;bużżieqa</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Oħloq log tal-konnessjoni</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] verżjoni [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Trasferiment ta&apos; fajls</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Bord abjad</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Reġistrazzjoni</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiki</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista tal-parteċipanti</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pointer</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funzjonijiet</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Kwalità tal-istampa</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>L-aqwa veloċità</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>L-aqwa kwalità</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Iddiżattiva l-effett Windows Aero</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Bini immedjat tal-iskrin</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Skala tal-preżentatur</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Issettja</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Attiva s-servizz</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Preżentatur</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Spettatur</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenzi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingwa</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurazzjoni</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Uri l-pannell dejjem fuq nett</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Uri l-pariri tal-għajnuna f&apos;bużżieqa</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Oħloq log tal-konnessjoni</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] verżjoni [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Agħmel pawża fil-qsim tal-iskrin</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Kompli l-qsim tal-iskrin</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Ibda r-reġistrazzjoni</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Waqqaf ir-reġistrazzjoni</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Sakkar is-sessjoni</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Iftaħ is-sessjoni</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Żum mixgħul</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Żum mitfi</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Temm is-sessjoni</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Oħroġ mis-sessjoni</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Żgur li trid ittemm is-sessjoni?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Żgur li trid toħroġ mis-sessjoni?</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>M&apos;għandekx permess toħloq sessjoni.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Ma jistax jikkonnettja mas-server ta&apos; &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Is-sessjoni ta&apos; qabel għadha konnessa.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Qed tinbeda s-sessjoni...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Qed jingħaqad mas-sessjoni...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Iċċekkja għal aġġornamenti</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>L-ebda proxy</translation>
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
        <translation>Preferenzi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingwa</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurazzjoni</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Iddiżattiva l-effett Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Uri l-pannell dejjem fuq nett</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Ibda l-programm meta jinxtegħel il-kompjuter</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Uri l-pariri tal-għajnuna f&apos;bużżieqa</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Oħloq log tal-konnessjoni</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Skala tal-preżentatur</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Test tal-pawża</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Post fejn jiġu ssejvjati r-reġistrazzjonijiet</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Informazzjoni tal-proxy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizz</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Indirizz tal-proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port tal-proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tip ta&apos; proxy</translation>
    </message>
    <message>
        <source>No WPAD/PAC file found at this address</source>
        <translation>Ma nstab l-ebda fajl WPAD/PAC f&apos;dan l-indirizz</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Ma nstab l-ebda server proxy f&apos;dan l-indirizz</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] verżjoni [version]</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Skopri s-settings awtomatikament</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Uża server proxy</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Agħżel fejn jiġu ssejvjati s-sessjonijiet irreġistrati</translation>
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
        <translation>L-isem tal-utent u/jew il-password li daħħalt mhumiex korretti. Jekk jogħġbok ivverifika l-informazzjoni li daħħalt taħt Informazzjoni tal-kont. Inkella, tixtieq tibda sessjoni issa b&apos;funzjonijiet bażiċi billi tuża l-kont b&apos;xejn integrat?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Iva</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Uża l-profil standard</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Din il-password mhijiex korretta.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Jekk jogħġbok iċċekkja l-password tiegħek.</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Ikklikkja hawn jekk insejt il-password.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Isem tal-utent</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ismek</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Insejt il-password?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;M&apos;għandekx kont?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Ibda s-sessjoni</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Is-sessjoni ma setgħetx tinbeda.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Dan l-isem tal-utent mhuwiex korrett.</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>Biex tibda sessjoni, agħżel it-tip ta&apos; sessjoni preferut tiegħek mill-menu drop-down, imbagħad ikklikkja l-buttuna &quot;Ibda s-sessjoni&quot;.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Ibda s-sessjoni</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Set Session Password</source>
        <translation>Issettja l-password tas-sessjoni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Ibda s-sessjoni</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Starting session...</source>
        <translation>Qed tinbeda s-sessjoni...</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Ibda s-sessjoni</translation>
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
        <translation>Uri</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Ara &amp;&amp; ikkontrolla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Ibda s-sessjoni</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Direzzjoni tal-wiri</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>Dial-in Number</source>
        <translation>Numru biex iċċempel</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Kodiċi ta&apos; aċċess</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Buttuni tal-funzjonijiet</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Itfi/ixgħel il-ħoss tal-parteċipanti kollha</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Itfi/ixgħel il-ħoss tiegħi</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Sakkar/iftaħ il-konferenza bil-vuċi</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Temm il-konferenza bil-vuċi</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>Biex tingħaqad mal-konferenza bit-telefon, ċempel in-numru tal-pajjiż fejn tinsab u daħħal il-kodiċi ta&apos; aċċess segwit mill-buttuna *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Biex tingħaqad mal-konferenza bit-telefon, ċempel in-numru tal-pajjiż fejn tinsab u daħħal il-kodiċi ta&apos; aċċess segwit mill-buttuna #.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Konferenza bil-vuċi</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Ikklikkja hawn għall-istruzzjonijiet tal-konferenza</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Tipi ta&apos; ittri</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Grassett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Korsiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Sottolinja</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Is-sessjoni se tiskadi fi żmien
10 minuti.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Is-sessjoni se tiskadi fi żmien
5 minuti.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Is-sessjoni se tiskadi fi żmien
minuta.</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Ibdel il-preżentatur</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Agħti l-kontroll</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Session ID: %1</source>
        <translation>ID tas-sessjoni: %1</translation>
    </message>
    <message>
        <source>Switching the presenter to %1</source>
        <translation>Il-preżentatur qed jinbidel għal %1</translation>
    </message>
    <message>
        <source>Leave Session</source>
        <translation>Oħroġ mis-sessjoni</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Ingħaqad mas-sessjoni</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Ibda s-sessjoni</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informazzjoni tal-kont</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Maniġer tal-profili</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Waqqaf il-kontroll mill-bogħod</translation>
    </message>
    <message>
        <source>Show Viewer Window</source>
        <translation>Uri t-tieqa tal-ispettatur</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Reġistrazzjoni</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Sakkar is-sessjoni</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Agħmel pawża fis-sessjoni</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Temm is-sessjoni</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Oħroġ</translation>
    </message>
    <message>
        <source>Cancel Presenter Switch</source>
        <translation>Ikkanċella l-bidla tal-preżentatur</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«l-ebda spettatur»</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Iddiżattiva (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Connection to the session was lost. Reconnecting...</source>
        <translation>Il-konnessjoni mas-sessjoni ntilfet. Qed jerġa&apos; jikkonnettja...</translation>
    </message>
    <message>
        <source>Request Remote Control</source>
        <translation>Itlob il-kontroll mill-bogħod</translation>
    </message>
    <message>
        <source>Become Presenter</source>
        <translation>Issir il-preżentatur</translation>
    </message>
    <message>
        <source>Floating Back Monitor</source>
        <translation>Monitor ta&apos; kontroll ħieles</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The link could not be opened: no web browser answered.</source>
        <translation>Il-link ma setgħetx tinfetaħ: l-ebda web browser ma wieġeb.</translation>
    </message>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Il-preżentatur bagħatlek din il-link.
Trid tiftaħ din il-link fil-browser tiegħek?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Iva</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Le</translation>
    </message>
</context>
<context>
    <name>VESKInfoDialog</name>
    <message>
        <source>[app_name] is offered to you by</source>
        <translation>[app_name] huwa offrut lilek minn</translation>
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
        <translation>Fittex folder</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>L-awtentikazzjoni falliet (isem tal-utent jew password mhux korretti).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Il-kont huwa diżattivat.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Intlaħaq l-għadd massimu ta&apos; sessjonijiet simultanji.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>L-ID tas-sessjoni mhuwiex disponibbli.</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Qed tiġi skoperta l-konnessjoni...</translation>
    </message>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>L-awtentikazzjoni tal-proxy falliet: l-isem tal-utent jew il-password mhumiex korretti.</translation>
    </message>
    <message>
        <source>The session address could not be read: it names no valid session id.</source>
        <translation>L-indirizz tas-sessjoni ma setax jinqara: ma fih l-ebda ID tas-sessjoni validu.</translation>
    </message>
    <message>
        <source>An address asks to start the session %1. Starting it shares your screen with the participants who join. Do you want to start the session?</source>
        <translation>Indirizz qed jitlob li tibda s-sessjoni %1. Jekk tibdiha, l-iskrin tiegħek jinqasam mal-parteċipanti li jingħaqdu. Trid tibda s-sessjoni?</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt;
 cannot become the presenter. This participant can only view the presenter&apos;s screen.</source>
        <translation>&lt;screen_name&gt;
 ma jistax isir preżentatur. Dan il-parteċipant jista&apos; biss jara l-iskrin tal-preżentatur.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Is-sessjoni ma setgħetx tinbeda.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Qed tinbeda s-sessjoni...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Qed jingħaqad mas-sessjoni...</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Jekk jogħġbok stenna...
Ma tistax tara l-iskrin tal-kompjuter remot.
Il-kompjuter remot jista&apos; jkun jeħtieġ input lokali biex ikompli.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Ibgħat fajls</translation>
    </message>
    <message>
        <source>&lt;participant name&gt; is recording the session</source>
        <translation>&lt;participant name&gt; qed jirreġistra s-sessjoni</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Din is-sessjoni qed tiġi rreġistrata</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Il-kontroll mill-bogħod tat-tastiera u tal-maws ġie diżattivat.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Ma jistax jikkonnettja mas-server tal-awdjo.</translation>
    </message>
    <message>
        <source>Unable to connect to the serverl</source>
        <translation>Ma jistax jikkonnettja mas-server.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server. Channel has been terminated.</source>
        <translation>Ma jistax jikkomunika mas-server. Il-kanal ġie mitmum.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Is-sessjoni spiċċat.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Ma rnexxilekx tingħaqad mas-sessjoni.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Qed jikkonnettja mas-server tal-awdjo ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Is-server tal-awdjo ntefa!</translation>
    </message>
</context>
<context>
    <name>ViewerDlg</name>
    <message>
        <source>Windows UAC is active.
Please wait...</source>
        <translation>Il-UAC tal-Windows huwa attiv.
Jekk jogħġbok stenna...</translation>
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
        <translation>Ikkanċella</translation>
    </message>
</context>
<context>
    <name>VoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Konferenza bil-vuċi Trelio</translation>
    </message>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Ġejt mitlub tipparteċipa f&apos;konferenza bil-vuċi. Jekk jogħġbok issettja l-mikrofonu u l-kelliema tiegħek qabel ma tingħaqad billi tiftaħ il-menus drop-down hawn taħt. </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Ingħaqad</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Volum tal-mikrofonu</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Volum tal-kelliema</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Suġġett:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organizzatur:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Parteċipant:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Bidu:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Żona tal-ħin:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Tul:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID tas-sessjoni:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Jekk jogħġbok stenna.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Is-sessjoni għadha ma bdietx.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Se tiġi konness awtomatikament
meta l-organizzatur jibda s-sessjoni.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Informazzjoni dwar il-konferenza bit-telefon</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>siegħa</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>sigħat</translation>
    </message>
</context>
</TS>
