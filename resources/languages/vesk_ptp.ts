<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>If you want to schedule sessions in advance or use advanced features, you need to register for a free account on our website.[newline][newline][urltag1][url][urltag2]Why should I register?[closeurltag][newline][newline]</source>
        <translation>Para agendar sessões com antecedência ou utilizar funcionalidades avançadas, tem de criar uma conta gratuita no nosso site.[newline][newline][urltag1][url][urltag2]Porque devo registar-me?[closeurltag][newline][newline]</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account yet?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Ainda não tem conta?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Esqueceu-se da palavra-passe?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Guardar nome de utilizador e palavra-passe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nome de utilizador ou palavra-passe incorretos.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>O seu nome</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informações da conta</translation>
    </message>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>O campo &quot;[lbl_title]&quot; está vazio.[n]O [app_name] vai utilizar o seu nome de início de sessão do sistema operativo.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialog</name>
    <message>
        <source>Please enter your first name.</source>
        <translation>Introduza o seu nome próprio.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Introduza o seu apelido.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Introduza o seu endereço de e-mail.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Indique um endereço de e-mail válido.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Introduza uma palavra-passe.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>O endereço de e-mail indicado já está a ser utilizado.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Criámos uma conta [appname] para si.
Consulte o seu e-mail.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Não foi possível criar a nova conta.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialogClass</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Pretende ter a sua própria conta?</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Basta introduzir o seu nome e endereço de e-mail e clicar no botão OK, e criaremos de imediato uma conta gratuita para si. Enviar-lhe-emos um e-mail com os dados da sua conta.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nome próprio</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apelido</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Endereço de e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Mensagem de erro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>É gratuito!</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>A sair...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <translation>Com a seleção de aplicações, pode escolher as janelas de aplicações que pretende mostrar ou ocultar.[newline][newline]Basta desmarcar as janelas de aplicações que pretende ocultar. [newline][newline]A janela de pré-visualização mostra exatamente como os participantes vão ver o seu ecrã.[newline][newline]</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Ocultar tudo</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar tudo</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Clique para escolher outra cor para as áreas ocultas</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor de controlo</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Para ativar esta funcionalidade, &lt;a href=&quot;[url_pricing]&quot;&gt;clique aqui&lt;/a&gt; e escolha um plano empresarial.</translation>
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
        <translation>Conferência de voz Trelio</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Unable to connect to the Trelio Audio Server.</source>
        <translation>Não é possível ligar ao servidor de áudio Trelio.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Tente participar novamente na conferência de voz clicando em &quot;Tentar novamente&quot;.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Se o problema persistir, visite a nossa </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>página de perguntas frequentes</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> para saber mais sobre a conferência de voz, ou contacte a nossa equipa de suporte.</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice conference</source>
        <translation>Conferência de voz</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Volume do microfone</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Nenhum microfone ativado</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Volume dos altifalantes</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Nenhum altifalante ativado</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Qualidade de áudio</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Terminar conferência de voz</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conferência de voz</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>Select conference mode:</source>
        <translation>Selecione o modo de conferência:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Microfone e altifalantes</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Participar na conferência de voz</translation>
    </message>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Para participar numa conferência de voz, certifique-se de que o computador tem altifalantes disponíveis.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Para iniciar uma conferência de voz, certifique-se de que o computador tem altifalantes e microfone disponíveis.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conferência de voz</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Iniciar conferência de voz</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Problema de áudio:
 Não foi detetado nenhum microfone nem altifalante.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Problema de áudio:
 Não foi detetado nenhum altifalante.</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>O recurso de áudio selecionado
 não está disponível de momento.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Definições de áudio avançadas</translation>
    </message>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Sensibilidade do microfone</translation>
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
        <translation>Os valores positivos permitem falar mais baixo para o microfone, embora os ruídos de fundo sejam mais audíveis.
  
  Os valores negativos filtram os ruídos de fundo, mas podem obrigá-lo a falar mais alto.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Redução de ruído</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Cancelamento de eco</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Guardar como predefinição</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Não existe nenhuma versão nova disponível!</translation>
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
        <translation>Mostrar esta ajuda</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Pedido de troca de apresentador</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter and allow remote control. Do you accept?</source>
        <translation>Foi-lhe pedido que se torne o apresentador e permita o controlo remoto. Aceita?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Antes de aceitar clicando em &quot;Sim&quot;, feche todas as janelas confidenciais.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Seleção de aplicações</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Foi-lhe pedido que se torne o apresentador 
e permita o controlo remoto. Aceita?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Foi-lhe pedido que se torne o apresentador.
Aceita?</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor de controlo</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Chat de grupo</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Todos</translation>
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
        <translation>Enviar</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Para:</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>A testar a ligação...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>A processar...</translation>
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
        <translation>SESSÃO EM PAUSA</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Não foi possível guardar o perfil.</translation>
    </message>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>O perfil foi guardado com êxito.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Não foi possível eliminar o perfil do servidor.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>O perfil foi eliminado com êxito.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: the folder %1 cannot be written, so changes to them are lost.</source>
        <translation>Não é possível manter as suas definições: não é possível escrever na pasta %1, pelo que as alterações serão perdidas.</translation>
    </message>
    <message>
        <source>Your settings file %1 cannot be read. The program uses its default settings and cannot keep changes to them.</source>
        <translation>Não é possível ler o seu ficheiro de definições %1. O programa utiliza as definições predefinidas e não pode manter as alterações.</translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read whole, and no copy of it could be made. It is left as it is; changes to the settings are not kept.</source>
        <translation>Não foi possível ler na íntegra o seu ficheiro de definições %1 nem fazer uma cópia do mesmo. O ficheiro fica como está; as alterações às definições não são mantidas.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. An unchanged copy of it is kept as %1; the settings that could still be read are used.</source>
        <translation>Não foi possível ler na íntegra o seu ficheiro de definições. É mantida uma cópia inalterada como %1; são utilizadas as definições que ainda foi possível ler.</translation>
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
        <translation>O [app_name] não conseguiu estabelecer ligação. Verifique se está ligado à Internet.
&lt;br&gt;&lt;br&gt;
Se utiliza uma firewall pessoal no computador, certifique-se de que o [app_name] está autorizado a ligar-se à Internet.
&lt;br&gt;&lt;br&gt;
Se precisar de instruções para autorizar o [app_name] na sua firewall pessoal, visite o seguinte site:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Se não tem uma firewall pessoal, provavelmente trabalha numa rede empresarial e o [app_name] não conseguiu detetar automaticamente a configuração do proxy. Neste caso, introduza manualmente as informações do proxy.</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Endereço do proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Porta do proxy</translation>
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
        <translation>Se não conhece as informações do proxy da sua rede empresarial, contacte o administrador de sistemas ou o suporte informático.
&lt;br/&gt;&lt;br/&gt;
Se continuar sem conseguir ligar-se, procure uma solução na secção de suporte do nosso site ou contacte a equipa de suporte do [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tipo de proxy</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Utilizar script de configuração automática</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Utilizar um servidor proxy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Detetar definições automaticamente</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Esta opção falhou. Experimente outra.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Sem proxy</translation>
    </message>
</context>
<context>
    <name>CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Novas aplicações</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Ambiente de trabalho</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Barra de tarefas &amp; janelas do sistema</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Barra de tarefas e janelas do sistema</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Imagem de fundo</translation>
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
        <translation>Introduza o seu nome.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Conferência de voz Trelio</translation>
    </message>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Esta ação fecha as informações da conferência de voz para si e para todos os participantes. Pode voltar a abri-las em qualquer altura. Tem a certeza de que pretende continuar?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Conferência de voz Trelio</translation>
    </message>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Tem a certeza de que pretende terminar a conferência de voz para todos os participantes?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Transferência de ficheiros</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Aplicar sempre aos ficheiros transferidos por este utilizador</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 pretende transferir %2 ficheiro(s) para o seu computador.
O tamanho total dos ficheiros é %3</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Pasta selecionada.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Não foi possível criar a pasta.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Já existem ficheiros com o mesmo nome nesta localização. Pretende substituí-los?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Para transferir ficheiros para os participantes, clique no botão &quot;Adicionar&quot;, selecione os ficheiros que pretende transferir, escolha os destinatários e clique em &quot;Enviar&quot;.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Ficheiros</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Destinatários</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferência de ficheiros</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Selecionar ficheiros</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Receção de ficheiros concluída.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Receção de ficheiros cancelada.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Envio de ficheiros concluído.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Envio de ficheiros cancelado.</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 recusou os ficheiros.</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>A enviar ficheiro: %1  %2%
Progresso total: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>A receber ficheiro: %1 %2%
Progresso total: %3%</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>O quadro branco permite-lhe desenhar no ecrã.[newline][newline]Clique com o botão direito em qualquer ponto do ecrã para voltar ao cursor normal do rato.[newline][newline]Também pode permitir que outros participantes utilizem o quadro branco.[newline][newline]</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Mão livre</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Retângulo preenchido</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Elipse preenchida</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Seta para a direita</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Seta para a esquerda</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Seta preenchida para a direita</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Seta preenchida para a esquerda</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Ponteiro laser</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Apagar tudo</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Todos os participantes</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar ficheiro</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Não foi possível guardar a imagem.</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Para ativar esta funcionalidade, &lt;a href=&quot;[url_pricing]&quot;&gt;clique aqui&lt;/a&gt; e escolha um plano empresarial.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Espessura</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participantes</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Quadro branco</translation>
    </message>
</context>
<context>
    <name>HighlightWndClass</name>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Espessura</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participantes</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Para ativar esta funcionalidade, &lt;a href=&quot;[url_pricing]&quot;&gt;clique aqui&lt;/a&gt; e escolha um plano empresarial.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Para participar na sua sessão, os participantes abrem o URL de acesso no browser, introduzem o ID da sessão, a palavra-passe da sessão (apenas se tiver definido uma) e o nome, e depois clicam no botão &quot;Participar na sessão&quot;. Alguns segundos depois, os participantes verão o seu ecrã.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>A aguardar o apresentador...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>A ligar à sessão...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Participar na sessão</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Para participar numa sessão, peça ao organizador o ID da sessão de 9 dígitos e introduza-o aqui.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID da sessão</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>O seu nome</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Participar na sessão</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>A sessão foi bloqueada.</translation>
    </message>
</context>
<context>
    <name>LayeredWindow</name>
    <message>
        <source>Whiteboard</source>
        <translation>Quadro branco</translation>
    </message>
    <message>
        <source>Drawing on the screen needs a compositing window manager.</source>
        <translation>Para desenhar no ecrã é necessário um gestor de janelas com composição.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>O organizador está a sair da sessão</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>É o organizador da sessão. Ao sair da sessão, pode terminá-la para todos os participantes ou passar a função de organizador a outra pessoa.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>O que pretende fazer?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Voltar à sessão.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Terminar a sessão para todos.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Passar a função de organizador a</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (apresentador)</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>A trocar de apresentador...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>O [app_name] pode ser utilizado para muitos fins. O gestor de perfis permite-lhe personalizar o [app_name] e predefinir perfis para cada um dos seus fins.[newline][newline]Para cada perfil, pode definir as funcionalidades disponíveis durante a sessão e configurar preferências como a qualidade da imagem e a seleção de aplicações.[newline][newline]Para criar um perfil, clique em [icon1], selecione as preferências e funcionalidades da sessão e clique em Guardar.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Predefinir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Para ativar esta funcionalidade, &lt;a href=&quot;[url_pricing]&quot;&gt;clique aqui&lt;/a&gt; e escolha um plano empresarial.</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nome do perfil</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funcionalidades</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Qualidade da imagem</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Maior velocidade</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Maior qualidade</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Seleção de aplicações</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Novas aplicações</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Ambiente de trabalho</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Barra de tarefas &amp;&amp; sistema</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Imagem de fundo</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Apresentação imediata do ecrã</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Definir palavra-passe da sessão</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Iniciar gravação automaticamente</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Gestor de perfis</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Tem a certeza de que pretende eliminar o perfil: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Apresentador</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferência de ficheiros</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Quadro branco</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Espectador</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista de participantes</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Ponteiro</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Direção de visualização inicial</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Ver &amp;&amp; controlar</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Definir ao iniciar a sessão</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Este proxy requer autenticação</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>O seu proxy ou acesso à Internet está protegido por palavra-passe.

Introduza o nome e a palavra-passe que utiliza para se ligar à Internet ou iniciar sessão no Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Utilizador do proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Palavra-passe do proxy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domínio</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nome de utilizador ou palavra-passe incorretos.</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
</context>
<context>
    <name>PushUrlDialogClass</name>
    <message>
        <source>To:</source>
        <translation>Para:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
</context>
<context>
    <name>QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
</context>
<context>
    <name>QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Procurar em:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Pasta superior</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Criar nova pasta</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vista de detalhes</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nome do ficheiro:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Ficheiros do tipo:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Escolher</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data de modificação</translation>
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
        <translation>Perfil padrão</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorra</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Emirados Árabes Unidos</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afeganistão</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antígua e Barbuda</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguila</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albânia</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Arménia</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Antilhas Neerlandesas</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antártida</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Samoa Americana</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Áustria</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Austrália</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbaijão</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bósnia e Herzegovina</translation>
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
        <translation>Bélgica</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Burquina Faso</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgária</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Barém</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>Burundi</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Benim</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Bermudas</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>Brunei Darussalam</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolívia</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasil</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Baamas</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Butão</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Ilha Bouvet</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botsuana</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Bielorrússia</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Belize</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canadá</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Ilhas Cocos</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>República Centro-Africana</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Congo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Suíça</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Costa do Marfim</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Ilhas Cook</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Camarões</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Colômbia</translation>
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
        <translation>Cabo Verde</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Ilha do Natal</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Chipre</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>República Checa</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Alemanha</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Jibuti</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dinamarca</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Domínica</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>República Dominicana</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Argélia</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Equador</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estónia</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egito</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Sara Ocidental</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritreia</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Espanha</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etiópia</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlândia</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fiji</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Ilhas Falkland</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Micronésia</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Ilhas Faroé</translation>
    </message>
    <message>
        <source>France</source>
        <translation>França</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabão</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Reino Unido</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>Países do CCG</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Granada</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Geórgia</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Guiana Francesa</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Gana</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Gibraltar</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Gronelândia</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gâmbia</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Guiné</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Guadalupe</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Guiné Equatorial</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grécia</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Guatemala</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Guame</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Guiné-Bissau</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Guiana</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>Ilhas Heard e McDonald</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Croácia</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hungria</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonésia</translation>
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
        <translation>Índia</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Território Britânico do Oceano Índico</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Iraque</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Irão</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Islândia</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Itália</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaica</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordânia</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japão</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Quénia</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Quirguistão</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Camboja</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Quiribati</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comores</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>São Cristóvão e Neves</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Coreia do Norte</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Coreia do Sul</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Koweit</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Ilhas Caimão</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Cazaquistão</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Líbano</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Santa Lúcia</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Listenstaine</translation>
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
        <translation>Lesoto</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Lituânia</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxemburgo</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Letónia</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Líbia</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Marrocos</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Mónaco</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldávia</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagáscar</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Ilhas Marshall</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Macedónia</translation>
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
        <translation>Mongólia</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Macau</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Ilhas Marianas do Norte</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinica</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritânia</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Monserrate</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malta</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Maurícia</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldivas</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Maláui</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>México</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malásia</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Moçambique</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namíbia</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Nova Caledónia</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Níger</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Ilha Norfolk</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigéria</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nicarágua</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Países Baixos</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Noruega</translation>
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
        <translation>Niuê</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nova Zelândia</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Omã</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panamá</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Polinésia Francesa</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua-Nova Guiné</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filipinas</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Paquistão</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polónia</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>São Pedro e Miquelão</translation>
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
        <translation>Palau</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguai</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Catar</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Reunião</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Roménia</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Federação Russa</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Ruanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arábia Saudita</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Ilhas Salomão</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seicheles</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudão</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Suécia</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapura</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Santa Helena</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Eslovénia</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbard e Jan Mayen</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Eslováquia</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Serra Leoa</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>São Marinho</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Senegal</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somália</translation>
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
        <translation>República Árabe Síria</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Suazilândia</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Ilhas Turcas e Caicos</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Chade</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Territórios Austrais Franceses</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Tailândia</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tajiquistão</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Toquelau</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Timor-Leste</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turquemenistão</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunísia</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turquia</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trindade e Tobago</translation>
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
        <translation>Tanzânia</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ucrânia</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Uganda</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Estados Unidos</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguai</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Usbequistão</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Cidade do Vaticano</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>São Vicente e Granadinas</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Ilhas Virgens Britânicas</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Ilhas Virgens Americanas</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Vietname</translation>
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
        <translation>Iémen</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Maiote</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>África do Sul</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zâmbia</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>Zaire</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabué</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Painéis</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informações da conta</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Participar na sessão</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Tem o controlo remoto do teclado e do rato.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>O controlo remoto do teclado e do rato foi desativado.</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Para participar na conferência telefónica, marque um dos números de telefone abaixo e introduza o seguinte código de acesso quando lhe for pedido:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Pode encontrar mais números de acesso e mais informações sobre o serviço de audioconferência em </translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Clique na ligação abaixo para participar na minha sessão do &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Se a ligação acima não funcionar, pode seguir estes passos para participar na sessão:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Aceda a &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Introduza o ID da sessão: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Introduza o seu nome</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Clique em &quot;Participar na sessão&quot;</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Introduza a palavra-passe da sessão: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Clique em &quot;Participar na sessão&quot;&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Foi convidado para uma sessão do &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Assunto: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Data &amp; hora: &lt;day&gt;/&lt;month&gt;/&lt;year&gt; às &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Duração: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Clique na ligação seguinte para transferir um guia de referência rápida para participantes:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Saiba mais sobre o &lt;app_name&gt; em &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>Olá,</translation>
    </message>
    <message>
        <source>Please join my &lt;app_name&gt; session by following the link below.</source>
        <translation>Participe na minha sessão do &lt;app_name&gt; através da ligação abaixo.</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor de controlo</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Clique aqui para conversar</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Teclado remoto</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista de participantes</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Titular da conta:</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Barra de ferramentas da sessão</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Gestor de perfis</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Escolha o seu país</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Quadro branco</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferência de ficheiros</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Agendador</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Não é possível comunicar com o servidor.</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Pedido de controlo remoto</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Sim, dar o controlo remoto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Para recuperar o controlo do teclado e do rato, prima Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Pretende dar o controlo do teclado e do rato a</translation>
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
        <translation>Está a controlar remotamente um computador Linux. As combinações de teclas remotas ainda não são suportadas no Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Combinações de teclas remotas</translation>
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
        <translation>Iniciar sessão</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Titular da conta:</translation>
    </message>
</context>
<context>
    <name>SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Sessões agendadas para hoje</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Agendador</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Assunto</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Recorrência</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>O seu nome</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Palavra-passe da sessão</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Incluir informações da conferência telefónica</translation>
    </message>
    <message>
        <source>Use default Conference Call Service</source>
        <translation>Utilizar o serviço de conferência telefónica predefinido</translation>
    </message>
    <message>
        <source>Use custom Conference Call Service</source>
        <translation>Utilizar um serviço de conferência telefónica personalizado</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Definir como predefinição</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>Carregar predefinição</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Lembrar-me</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Endereço de e-mail</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hora</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>única</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>diária</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>semanal</translation>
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
        <translation>Endereço de e-mail inválido.</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>O agendador não conseguiu estabelecer uma ligação.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Nome de utilizador ou palavra-passe incorretos.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Agendador</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>A ligar...</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Email Invitation</source>
        <translation>Convidar por e-mail</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Copiar convite</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Adicionar ao calendário</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Foi convidado para uma sessão do [app_name]</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID da sessão</translation>
    </message>
    <message>
        <source>The calendar entry could not be written.</source>
        <translation>Não foi possível escrever a entrada do calendário.</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>O agendador permite-lhe organizar uma sessão futura ou periódica e enviar antecipadamente os detalhes aos participantes.[newline][newline]Para agendar uma sessão, clique em [icon1], preencha as informações necessárias e clique em Guardar. Para convidar participantes, clique em [icon2].[newline][newline]Para iniciar uma sessão agendada, faça duplo clique na mesma.</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Agendador</translation>
    </message>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>segunda-feira terça-feira quarta-feira quinta-feira sexta-feira sábado domingo</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hora</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>única</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>diária</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>semanal</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Não foi possível agendar a sessão. Erro do servidor.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Atingiu o limite de sessões agendadas.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>A atualização falhou porque a sessão foi eliminada.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Não foi possível agendar a sessão. Esta sessão já está agendada.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>A atualização falhou porque a sessão está a decorrer.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>A eliminação falhou porque a sessão está a decorrer.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Tem a certeza de que pretende eliminar esta sessão agendada?</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Para ativar esta funcionalidade, &lt;a href=&quot;[url_pricing]&quot;&gt;clique aqui&lt;/a&gt; e escolha um plano empresarial.</translation>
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
        <translation>Novo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Convidar por e-mail/copiar convite</translation>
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
        <translation>Introduza um ID da sessão.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Introduza um ID da sessão de 9 dígitos.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Email Session Information</source>
        <translation>Enviar informações da sessão por e-mail</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Copiar informações da sessão</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Copiar ID da sessão</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Participe na minha sessão do &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ativar som</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Desativar som</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Forçar silêncio </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Silenciar todos exceto eu</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Nenhum emoticon</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Concordo</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Não concordo</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Mais depressa, por favor</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Mais devagar, por favor</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Estou satisfeito</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Não estou satisfeito</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Tenho uma pergunta</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Gostaria de dizer algo</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Enviar URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Alterar cor</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Introduza o novo nome</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Tem a certeza de que pretende desligar 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Diga aos seus convidados que acedam ao URL de acesso e introduzam o ID da sessão de 9 dígitos, ou clique no ícone seguinte para convidar participantes:[newline][icon1].[newline][newline]Para trocar de apresentador, clique no menu pendente e selecione o novo apresentador. Para permitir o controlo remoto, clique no menu pendente e selecione o participante que poderá controlar o seu teclado e rato.[newline][newline]A barra de controlo da sessão permite colocar a sessão em pausa, gravá-la e bloqueá-la.[newline][newline]A barra de menus principal dá acesso a funcionalidades adicionais, como o quadro branco, o chat e a transferência de ficheiros.[newline]</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Som ativado</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Som desativado</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>A falar</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Silêncio forçado</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Apresentador</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controlo</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessão</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Acesso</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Esta sessão está protegida por palavra-passe.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Introduza a palavra-passe da sessão.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID da sessão</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Participar na sessão</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Mostrar o painel sempre visível</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Mostrar balões de ajuda</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Criar registo de ligação</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versão [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Transferência de ficheiros</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Quadro branco</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista de participantes</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Ponteiro</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funcionalidades</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Qualidade da imagem</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Maior velocidade</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Maior qualidade</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Desativar o efeito Windows Aero</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Apresentação imediata do ecrã</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Escala do apresentador</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Definir</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Ativar serviço</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Apresentador</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Espectador</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Mostrar o painel sempre visível</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Mostrar balões de ajuda</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Criar registo de ligação</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versão [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Pausar partilha de ecrã</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Retomar partilha de ecrã</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Bloquear sessão</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Desbloquear sessão</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Ativar zoom</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Desativar zoom</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Sair da sessão</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Tem a certeza de que pretende terminar a sessão?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Tem a certeza de que pretende sair da sessão?</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Não tem permissão para criar uma sessão.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Não é possível ligar ao servidor do &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>A sessão anterior ainda está ligada.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>A iniciar a sessão...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>A participar na sessão...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Sem proxy</translation>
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
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Desativar o efeito Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Mostrar o painel sempre visível</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Iniciar o programa com o computador</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Mostrar balões de ajuda</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Criar registo de ligação</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Escala do apresentador</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Texto de pausa</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Localização das gravações</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Informações do proxy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Endereço do proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Porta do proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tipo de proxy</translation>
    </message>
    <message>
        <source>No WPAD/PAC file found at this address</source>
        <translation>Não foi encontrado nenhum ficheiro WPAD/PAC neste endereço</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Não foi encontrado nenhum servidor proxy neste endereço</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versão [version]</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Detetar definições automaticamente</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Utilizar um servidor proxy</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Selecione onde guardar as sessões gravadas</translation>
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
        <translation>O nome de utilizador e/ou a palavra-passe introduzidos estão incorretos. Verifique as informações introduzidas em Informações da conta. Em alternativa, pretende iniciar já uma sessão com funcionalidades básicas através da conta gratuita incorporada?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Utilizar perfil padrão</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Esta palavra-passe está incorreta.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Verifique a sua palavra-passe.</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Clique aqui se se esqueceu da palavra-passe.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>O seu nome</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Esqueceu-se da palavra-passe?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Não tem conta?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Não foi possível iniciar a sessão.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Este nome de utilizador está incorreto.</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>Para iniciar uma sessão, selecione o tipo de sessão pretendido no menu pendente e clique no botão &quot;Iniciar sessão&quot;.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Iniciar sessão</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Set Session Password</source>
        <translation>Definir palavra-passe da sessão</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Iniciar sessão</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Starting session...</source>
        <translation>A iniciar a sessão...</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Iniciar sessão</translation>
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
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Ver &amp;&amp; controlar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Direção de visualização</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>Dial-in Number</source>
        <translation>Número de acesso</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Código de acesso</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Teclas de função</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Silenciar/ativar som de todos</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Silenciar/ativar o meu som</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Bloquear/desbloquear conferência de voz</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Terminar conferência de voz</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>Para participar na conferência telefónica, marque o número do país onde se encontra e introduza o código de acesso seguido da tecla *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Para participar na conferência telefónica, marque o número do país onde se encontra e introduza o código de acesso seguido da tecla #.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conferência de voz</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Clique aqui para ver as instruções da conferência</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Tipos de letra</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Negrito</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Itálico</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Sublinhado</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>A sessão expira dentro de
10 minutos.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>A sessão expira dentro de
5 minutos.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>A sessão expira dentro de
um minuto.</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Trocar de apresentador</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Dar o controlo</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Session ID: %1</source>
        <translation>ID da sessão: %1</translation>
    </message>
    <message>
        <source>Switching the presenter to %1</source>
        <translation>A passar a função de apresentador a %1</translation>
    </message>
    <message>
        <source>Leave Session</source>
        <translation>Sair da sessão</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Participar na sessão</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informações da conta</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Gestor de perfis</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Parar o controlo remoto</translation>
    </message>
    <message>
        <source>Show Viewer Window</source>
        <translation>Mostrar janela do espectador</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Bloquear sessão</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Colocar sessão em pausa</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Cancel Presenter Switch</source>
        <translation>Cancelar troca de apresentador</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«nenhum espectador»</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Desativar (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Connection to the session was lost. Reconnecting...</source>
        <translation>A ligação à sessão perdeu-se. A restabelecer a ligação...</translation>
    </message>
    <message>
        <source>Request Remote Control</source>
        <translation>Pedir controlo remoto</translation>
    </message>
    <message>
        <source>Become Presenter</source>
        <translation>Tornar-se apresentador</translation>
    </message>
    <message>
        <source>Floating Back Monitor</source>
        <translation>Monitor de controlo flutuante</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The link could not be opened: no web browser answered.</source>
        <translation>Não foi possível abrir a ligação: nenhum browser respondeu.</translation>
    </message>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>O apresentador enviou-lhe a seguinte ligação.
Pretende abrir esta ligação no browser?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>VESKInfoDialog</name>
    <message>
        <source>[app_name] is offered to you by</source>
        <translation>O [app_name] é-lhe oferecido por</translation>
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
        <translation>Procurar pasta</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>A autenticação falhou (nome de utilizador ou palavra-passe incorretos).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Conta desativada.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Foi atingido o número máximo de sessões simultâneas.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>O ID da sessão não está disponível.</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>A detetar a ligação...</translation>
    </message>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>A autenticação no proxy falhou: o nome de utilizador ou a palavra-passe estão incorretos.</translation>
    </message>
    <message>
        <source>The session address could not be read: it names no valid session id.</source>
        <translation>Não foi possível ler o endereço da sessão: não contém um ID da sessão válido.</translation>
    </message>
    <message>
        <source>An address asks to start the session %1. Starting it shares your screen with the participants who join. Do you want to start the session?</source>
        <translation>Um endereço pede para iniciar a sessão %1. Ao iniciá-la, o seu ecrã será partilhado com os participantes que entrarem. Pretende iniciar a sessão?</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt;
 cannot become the presenter. This participant can only view the presenter&apos;s screen.</source>
        <translation>&lt;screen_name&gt;
 não pode tornar-se o apresentador. Este participante só pode ver o ecrã do apresentador.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Não foi possível iniciar a sessão.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>A iniciar a sessão...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>A participar na sessão...</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Aguarde...
Não é possível ver o ecrã do computador remoto.
O computador remoto pode precisar de uma ação local para continuar.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Enviar ficheiros</translation>
    </message>
    <message>
        <source>&lt;participant name&gt; is recording the session</source>
        <translation>&lt;participant name&gt; está a gravar a sessão</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Esta sessão está a ser gravada</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Controlo remoto do teclado e do rato desativado.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Não é possível ligar ao servidor de áudio.</translation>
    </message>
    <message>
        <source>Unable to connect to the serverl</source>
        <translation>Não é possível ligar ao servidor.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server. Channel has been terminated.</source>
        <translation>Não é possível comunicar com o servidor. O canal foi terminado.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>A sessão terminou.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Falha ao participar na sessão.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>A ligar ao servidor de áudio ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>O servidor de áudio foi encerrado!</translation>
    </message>
</context>
<context>
    <name>ViewerDlg</name>
    <message>
        <source>Windows UAC is active.
Please wait...</source>
        <translation>O UAC do Windows está ativo.
Aguarde...</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>VoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Conferência de voz Trelio</translation>
    </message>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Foi convidado a participar numa conferência de voz. Antes de participar, configure o microfone e os altifalantes nos menus pendentes abaixo. </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Participar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Volume do microfone</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Volume dos altifalantes</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Assunto:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organizador:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Participante:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Início:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuso horário:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duração:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID da sessão:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Aguarde.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>A sessão ainda não começou.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Será ligado automaticamente
quando o organizador iniciar a sessão.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Informações da conferência telefónica</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hora</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
</context>
</TS>
