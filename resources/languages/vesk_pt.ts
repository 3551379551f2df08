<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>If you want to schedule sessions in advance or use advanced features, you need to register for a free account on our website.[newline][newline][urltag1][url][urltag2]Why should I register?[closeurltag][newline][newline]</source>
        <translation>Para agendar sessões com antecedência ou usar recursos avançados, você precisa criar uma conta gratuita em nosso site.[newline][newline][urltag1][url][urltag2]Por que devo me cadastrar?[closeurltag][newline][newline]</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account yet?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Ainda não tem uma conta?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Esqueceu sua senha?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Salvar nome de usuário e senha</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nome de usuário ou senha incorretos.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informações da conta</translation>
    </message>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>O campo &quot;[lbl_title]&quot; está vazio.[n]O [app_name] usará seu nome de login do sistema operacional.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialog</name>
    <message>
        <source>Please enter your first name.</source>
        <translation>Digite seu nome.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Digite seu sobrenome.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Digite seu endereço de e-mail.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Informe um endereço de e-mail válido.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Digite uma senha.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>O endereço de e-mail informado já está em uso.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Criamos uma conta do [appname] para você.
Verifique seu e-mail.</translation>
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
        <translation>Deseja ter sua própria conta?</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Basta digitar seu nome e endereço de e-mail e clicar no botão OK, e criaremos uma conta gratuita para você imediatamente. Enviaremos um e-mail com os detalhes da sua conta.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Sobrenome</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Endereço de e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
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
        <translation>É grátis!</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Saindo...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <translation>Com a seleção de aplicativos, você escolhe quais janelas de aplicativos deseja mostrar ou ocultar.[newline][newline]Basta desmarcar as janelas de aplicativos que você deseja ocultar. [newline][newline]A janela de visualização mostra exatamente como os participantes verão sua tela.[newline][newline]</translation>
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
        <translation>Monitor de controle</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Para ativar este recurso, &lt;a href=&quot;[url_pricing]&quot;&gt;clique aqui&lt;/a&gt; e escolha um plano empresarial.</translation>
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
        <translation>Não foi possível conectar ao servidor de áudio Trelio.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Tente entrar na conferência de voz novamente clicando em &quot;Tentar novamente&quot;.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Se o problema persistir, visite nossa </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>página de perguntas frequentes</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> para saber mais sobre a conferência de voz ou entre em contato com nossa equipe de suporte.</translation>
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
        <translation>Volume dos alto-falantes</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Nenhum alto-falante ativado</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Qualidade de áudio</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Encerrar conferência de voz</translation>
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
        <translation>Microfone e alto-falantes</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Entrar na conferência de voz</translation>
    </message>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Para entrar em uma conferência de voz, verifique se o seu computador tem alto-falantes disponíveis.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Para iniciar uma conferência de voz, verifique se o seu computador tem alto-falantes e microfone disponíveis.</translation>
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
 Nenhum microfone ou alto-falante detectado.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Problema de áudio:
 Nenhum alto-falante detectado.</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>O recurso de áudio selecionado
 não está disponível no momento.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Configurações de áudio avançadas</translation>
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
        <translation>Valores positivos permitem falar mais baixo no microfone, mas ruídos de fundo tendem a ser mais ouvidos.
  
  Valores negativos filtram os ruídos de fundo, mas podem exigir que você fale mais alto.</translation>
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
        <translation>Salvar como padrão</translation>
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
        <translation>Não há nenhuma versão nova disponível!</translation>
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
        <translation>Solicitação de troca de apresentador</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter and allow remote control. Do you accept?</source>
        <translation>Você foi convidado a se tornar o apresentador e permitir o controle remoto. Você aceita?</translation>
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
        <translation>Seleção de aplicativos</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Você foi convidado a se tornar o apresentador 
e permitir o controle remoto. Você aceita?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Você foi convidado a se tornar o apresentador.
Você aceita?</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor de controle</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Chat em grupo</translation>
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
        <translation>Testando a conexão...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Processando...</translation>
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
        <translation>SESSÃO PAUSADA</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Não foi possível salvar o perfil.</translation>
    </message>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>O perfil foi salvo com sucesso.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Não foi possível excluir o perfil do servidor.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>O perfil foi excluído com sucesso.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: the folder %1 cannot be written, so changes to them are lost.</source>
        <translation>Suas configurações não podem ser mantidas: não é possível gravar na pasta %1, por isso as alterações serão perdidas.</translation>
    </message>
    <message>
        <source>Your settings file %1 cannot be read. The program uses its default settings and cannot keep changes to them.</source>
        <translation>Não é possível ler seu arquivo de configurações %1. O programa usa as configurações padrão e não pode manter as alterações.</translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read whole, and no copy of it could be made. It is left as it is; changes to the settings are not kept.</source>
        <translation>Seu arquivo de configurações %1 não pôde ser lido por completo, e não foi possível fazer uma cópia dele. Ele foi deixado como está; as alterações nas configurações não são mantidas.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. An unchanged copy of it is kept as %1; the settings that could still be read are used.</source>
        <translation>Seu arquivo de configurações não pôde ser lido por completo. Uma cópia inalterada foi mantida como %1; as configurações que ainda puderam ser lidas estão sendo usadas.</translation>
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
        <translation>O [app_name] não conseguiu se conectar. Verifique se você está conectado à Internet.
&lt;br&gt;&lt;br&gt;
Se você usa um firewall pessoal no computador, verifique se o [app_name] está liberado e tem permissão para se conectar à Internet.
&lt;br&gt;&lt;br&gt;
Para saber como liberar o [app_name] no seu firewall pessoal, visite o seguinte site:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Se você não tem um firewall pessoal, provavelmente trabalha em uma rede corporativa e o [app_name] não conseguiu detectar a configuração de proxy automaticamente. Nesse caso, digite as informações do proxy manualmente.</translation>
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
        <translation>Se você não sabe as informações do proxy da sua rede corporativa, entre em contato com o administrador do sistema ou com o suporte de TI.
&lt;br/&gt;&lt;br/&gt;
Se ainda não conseguir se conectar, procure uma solução na seção de suporte do nosso site ou entre em contato com a equipe de suporte do [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tipo de proxy</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Usar script de configuração automática</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Usar um servidor proxy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Detectar configurações automaticamente</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Esta opção falhou. Tente outra.</translation>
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
        <translation>Novos aplicativos</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Área de trabalho</translation>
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
        <translation>Papel de parede</translation>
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
        <translation>Digite seu nome.</translation>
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
        <translation>Isso fechará as informações da conferência de voz para você e todos os participantes. Você pode reabri-las a qualquer momento. Tem certeza de que deseja continuar?</translation>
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
        <translation>Tem certeza de que deseja encerrar a conferência de voz para todos os participantes?</translation>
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
        <translation>Transferência de arquivos</translation>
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
        <translation>Aplicar sempre aos arquivos transferidos por este usuário</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 quer transferir %2 arquivo(s) para o seu computador.
O tamanho total dos arquivos é %3</translation>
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
        <translation> Já existem arquivos com o mesmo nome neste local. Deseja substituí-los?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Para transferir arquivos aos participantes, clique no botão &quot;Adicionar&quot;, selecione os arquivos que deseja transferir, escolha os destinatários e clique em &quot;Enviar&quot;.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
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
        <translation>Transferência de arquivos</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Selecionar arquivos</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Recebimento de arquivos concluído.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Recebimento de arquivos cancelado.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Envio de arquivos concluído.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Envio de arquivos cancelado.</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 recusou os arquivos.</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Enviando arquivo: %1  %2%
Progresso total: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Recebendo arquivo: %1 %2%
Progresso total: %3%</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>O quadro branco permite desenhar na sua tela.[newline][newline]Clique com o botão direito em qualquer lugar da tela para voltar ao cursor normal do mouse.[newline][newline]Você também pode permitir que outros participantes usem o quadro branco.[newline][newline]</translation>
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
        <translation>Apontador laser</translation>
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
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Não foi possível salvar a imagem.</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Para ativar este recurso, &lt;a href=&quot;[url_pricing]&quot;&gt;clique aqui&lt;/a&gt; e escolha um plano empresarial.</translation>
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
        <translation>Salvar</translation>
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
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participantes</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Para ativar este recurso, &lt;a href=&quot;[url_pricing]&quot;&gt;clique aqui&lt;/a&gt; e escolha um plano empresarial.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Para entrar na sua sessão, os participantes abrem a URL de login no navegador, digitam o ID da sessão, a senha da sessão (somente se você tiver definido uma) e o nome, e então clicam no botão &quot;Entrar na sessão&quot;. Alguns segundos depois, os participantes verão sua tela.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Aguardando o apresentador...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Conectando à sessão...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Entrar na sessão</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Para entrar em uma sessão, peça ao organizador o ID da sessão de 9 dígitos e digite-o aqui.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID da sessão</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Entrar na sessão</translation>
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
        <translation>Para desenhar na tela é necessário um gerenciador de janelas com composição.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>O organizador está saindo da sessão</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Você é o organizador da sessão. Ao sair da sessão, você pode encerrá-la para todos os participantes ou passar a função de organizador para outra pessoa.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>O que você deseja fazer?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Voltar para a sessão.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Encerrar a sessão para todos.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Passar a função de organizador para</translation>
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
        <translation>Trocando o apresentador...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>O [app_name] pode ser usado para muitas finalidades. O gerenciador de perfis permite personalizar o [app_name] e predefinir perfis para cada uma das suas finalidades.[newline][newline]Em cada perfil, você define quais recursos estarão disponíveis durante a sessão e configura preferências como a qualidade da imagem e a seleção de aplicativos.[newline][newline]Para criar um perfil, clique em [icon1], selecione as preferências e os recursos da sessão e clique em Salvar.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Tornar padrão</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Para ativar este recurso, &lt;a href=&quot;[url_pricing]&quot;&gt;clique aqui&lt;/a&gt; e escolha um plano empresarial.</translation>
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
        <translation>Recursos</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>Seleção de aplicativos</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Novos aplicativos</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Área de trabalho</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Barra de tarefas &amp;&amp; sistema</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Papel de parede</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Exibição instantânea da tela</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Definir senha da sessão</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Iniciar gravação automaticamente</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Gerenciador de perfis</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Tem certeza de que deseja excluir o perfil: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Apresentador</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferência de arquivos</translation>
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
        <translation>Este proxy exige autenticação</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Seu proxy ou acesso à Internet é protegido por senha.

Digite o nome e a senha que você usa para se conectar à Internet ou entrar no Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Usuário do proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Senha do proxy</translation>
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
        <translation>Nome de usuário ou senha incorretos.</translation>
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
        <translation>Recortar</translation>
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
        <translation>Recortar</translation>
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
        <translation>Voltar</translation>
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
        <translation>Exibição em lista</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Exibição detalhada</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nome do arquivo:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Arquivos do tipo:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>Es&amp;colher</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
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
        <translation>Armênia</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Antilhas Holandesas</translation>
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
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgária</translation>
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
        <translation>Bahamas</translation>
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
        <translation>Belarus</translation>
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
        <translation>Ilha Christmas</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Chipre</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>República Tcheca</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Alemanha</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibuti</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dinamarca</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominica</translation>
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
        <translation>Estônia</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egito</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Saara Ocidental</translation>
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
        <translation>Ilhas Malvinas</translation>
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
        <translation>Groenlândia</translation>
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
        <translation>Guam</translation>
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
        <translation>Irã</translation>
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
        <translation>Quênia</translation>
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
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comores</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>São Cristóvão e Névis</translation>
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
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Ilhas Cayman</translation>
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
        <translation>Letônia</translation>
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
        <translation>Mônaco</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldávia</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagascar</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Ilhas Marshall</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Macedônia</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Mianmar</translation>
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
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malta</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Maurício</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldivas</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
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
        <translation>Nova Caledônia</translation>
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
        <translation>Niue</translation>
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
        <translation>Polônia</translation>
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
        <translation>Romênia</translation>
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
        <translation>Eslovênia</translation>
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
        <translation>San Marino</translation>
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
        <translation>República Árabe da Síria</translation>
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
        <translation>Terras Austrais Francesas</translation>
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
        <translation>Tadjiquistão</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Timor-Leste</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turcomenistão</translation>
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
        <translation>Uzbequistão</translation>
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
        <translation>Vietnã</translation>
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
        <translation>Iêmen</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Mayotte</translation>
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
        <translation>Zimbábue</translation>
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
        <translation>Entrar na sessão</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Você tem o controle remoto do teclado e do mouse.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>O controle remoto do teclado e do mouse foi desativado.</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Para participar da teleconferência, disque um dos números de telefone abaixo e digite o seguinte código de acesso quando solicitado:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Outros números de acesso e mais informações sobre o serviço de audioconferência estão disponíveis em </translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Clique no link abaixo para entrar na minha sessão do &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Se o link acima não funcionar, você pode seguir estas etapas para entrar na sessão:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Acesse &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Digite o ID da sessão: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Digite seu nome</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Clique em &quot;Entrar na sessão&quot;</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Digite a senha da sessão: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Clique em &quot;Entrar na sessão&quot;&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Você foi convidado para uma sessão do &lt;app_name&gt;.</translation>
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
        <translation>Clique no link a seguir para baixar um guia de referência rápida para participantes:</translation>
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
        <translation>Entre na minha sessão do &lt;app_name&gt; usando o link abaixo.</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor de controle</translation>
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
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Gerenciador de perfis</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Escolha seu país</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Quadro branco</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferência de arquivos</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Agendador</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Não foi possível comunicar com o servidor.</translation>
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
        <translation>Repetir</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Solicitação de controle remoto</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Sim, dar controle remoto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Para recuperar o controle do teclado e do mouse, pressione Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Deseja dar o controle do teclado e do mouse para</translation>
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
        <translation>Você está controlando remotamente um computador Linux. As combinações de teclas remotas ainda não são compatíveis com o Linux.[newline][newline]</translation>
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
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Senha da sessão</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Incluir informações da teleconferência</translation>
    </message>
    <message>
        <source>Use default Conference Call Service</source>
        <translation>Usar o serviço de teleconferência padrão</translation>
    </message>
    <message>
        <source>Use custom Conference Call Service</source>
        <translation>Usar um serviço de teleconferência personalizado</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Definir como padrão</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>Carregar padrão</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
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
        <translation>Salvar</translation>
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
        <translation>O agendador não conseguiu estabelecer uma conexão.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Nome de usuário ou senha incorretos.</translation>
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
        <translation>Conectando...</translation>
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
        <translation>Você foi convidado para uma sessão do [app_name]</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID da sessão</translation>
    </message>
    <message>
        <source>The calendar entry could not be written.</source>
        <translation>Não foi possível gravar o evento no calendário.</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>O agendador permite organizar uma sessão futura ou recorrente e enviar os detalhes aos participantes com antecedência.[newline][newline]Para agendar uma sessão, clique em [icon1], preencha as informações necessárias e clique em Salvar. Para convidar participantes, clique em [icon2].[newline][newline]Para iniciar uma sessão agendada, clique duas vezes nela.</translation>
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
        <translation>Você atingiu o limite de sessões agendadas.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Falha na atualização porque a sessão foi excluída.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Não foi possível agendar a sessão. Esta sessão já foi agendada.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Falha na atualização porque a sessão está em andamento.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Falha na exclusão porque a sessão está em andamento.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Tem certeza de que deseja excluir esta sessão agendada?</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Para ativar este recurso, &lt;a href=&quot;[url_pricing]&quot;&gt;clique aqui&lt;/a&gt; e escolha um plano empresarial.</translation>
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
        <translation>Excluir</translation>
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
        <translation>Digite um ID da sessão.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Digite um ID da sessão de 9 dígitos.</translation>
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
        <translation>Entre na minha sessão do &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ativar som</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Forçar silêncio </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Silenciar todos, exceto eu</translation>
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
        <translation>Mais rápido, por favor</translation>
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
        <translation>Estou insatisfeito</translation>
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
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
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
        <translation>Digite o novo nome</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Tem certeza de que deseja desconectar 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Peça aos seus convidados que acessem a URL de login e digitem o ID da sessão de 9 dígitos, ou clique no ícone a seguir para convidar participantes:[newline][icon1].[newline][newline]Para trocar de apresentador, clique no menu suspenso e selecione o novo apresentador. Para permitir o controle remoto, clique no menu suspenso e selecione o participante que poderá controlar seu teclado e mouse.[newline][newline]A barra de controle da sessão permite pausar, gravar e bloquear a sessão.[newline][newline]A barra de menus principal dá acesso a recursos adicionais, como quadro branco, chat e transferência de arquivos.[newline]</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Som ativado</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Silenciado</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Falando</translation>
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
        <translation>Controle</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessão</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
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
        <translation>Esta sessão é protegida por senha.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Digite a senha da sessão.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID da sessão</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Entrar na sessão</translation>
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
        <translation>Criar log de conexão</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versão [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Transferência de arquivos</translation>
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
        <translation>Recursos</translation>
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
        <translation>Exibição instantânea da tela</translation>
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
        <translation>Criar log de conexão</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versão [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Pausar compartilhamento de tela</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Retomar compartilhamento de tela</translation>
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
        <translation>Encerrar sessão</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Sair da sessão</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Tem certeza de que deseja encerrar a sessão?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Tem certeza de que deseja sair da sessão?</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Você não tem permissão para criar uma sessão.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Não foi possível conectar ao servidor do &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>A sessão anterior ainda está conectada.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Iniciando a sessão...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Entrando na sessão...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Verificar atualizações</translation>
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
        <translation>Criar log de conexão</translation>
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
        <translation>Local das gravações</translation>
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
        <translation>Nenhum arquivo WPAD/PAC encontrado neste endereço</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Nenhum servidor proxy encontrado neste endereço</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versão [version]</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Detectar configurações automaticamente</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Usar um servidor proxy</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Selecione onde salvar as sessões gravadas</translation>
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
        <translation>O nome de usuário e/ou a senha digitados estão incorretos. Verifique as informações digitadas em Informações da conta. Ou deseja iniciar agora uma sessão com recursos básicos usando a conta gratuita integrada?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Usar perfil padrão</translation>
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
        <translation>Esta senha está incorreta.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Verifique sua senha.</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Clique aqui se esqueceu sua senha.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Esqueceu sua senha?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Não tem uma conta?&lt;/a&gt;</translation>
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
        <translation>Este nome de usuário está incorreto.</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>Para iniciar uma sessão, selecione o tipo de sessão desejado no menu suspenso e clique no botão &quot;Iniciar sessão&quot;.</translation>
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
        <translation>Definir senha da sessão</translation>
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
        <translation>Iniciando a sessão...</translation>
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
        <translation>Número de discagem</translation>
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
        <translation>Silenciar/ativar meu som</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Bloquear/desbloquear conferência de voz</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Encerrar conferência de voz</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>Para participar da teleconferência, disque o número do país onde você está e digite o código de acesso seguido da tecla *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Para participar da teleconferência, disque o número do país onde você está e digite o código de acesso seguido da tecla #.</translation>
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
        <translation>Fontes</translation>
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
        <translation>A sessão expira em
10 minutos.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>A sessão expira em
5 minutos.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>A sessão expira em
um minuto.</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Trocar apresentador</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Dar controle</translation>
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
        <translation>Trocando o apresentador para %1</translation>
    </message>
    <message>
        <source>Leave Session</source>
        <translation>Sair da sessão</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Entrar na sessão</translation>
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
        <translation>Gerenciador de perfis</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Parar controle remoto</translation>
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
        <translation>Pausar sessão</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Encerrar sessão</translation>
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
        <translation>A conexão com a sessão foi perdida. Reconectando...</translation>
    </message>
    <message>
        <source>Request Remote Control</source>
        <translation>Solicitar controle remoto</translation>
    </message>
    <message>
        <source>Become Presenter</source>
        <translation>Tornar-se apresentador</translation>
    </message>
    <message>
        <source>Floating Back Monitor</source>
        <translation>Monitor de controle flutuante</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The link could not be opened: no web browser answered.</source>
        <translation>Não foi possível abrir o link: nenhum navegador da web respondeu.</translation>
    </message>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>O apresentador enviou o seguinte link para você.
Deseja abrir este link no navegador?</translation>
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
        <translation>O [app_name] é oferecido a você por</translation>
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
        <translation>Falha na autenticação (nome de usuário ou senha incorretos).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Conta desativada.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>O número máximo de sessões simultâneas foi atingido.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>O ID da sessão não está disponível.</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Detectando a conexão...</translation>
    </message>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Falha na autenticação do proxy: nome de usuário ou senha incorretos.</translation>
    </message>
    <message>
        <source>The session address could not be read: it names no valid session id.</source>
        <translation>Não foi possível ler o endereço da sessão: ele não contém um ID da sessão válido.</translation>
    </message>
    <message>
        <source>An address asks to start the session %1. Starting it shares your screen with the participants who join. Do you want to start the session?</source>
        <translation>Um endereço pede para iniciar a sessão %1. Ao iniciá-la, sua tela será compartilhada com os participantes que entrarem. Deseja iniciar a sessão?</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt;
 cannot become the presenter. This participant can only view the presenter&apos;s screen.</source>
        <translation>&lt;screen_name&gt;
 não pode se tornar o apresentador. Este participante só pode ver a tela do apresentador.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Não foi possível iniciar a sessão.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Iniciando a sessão...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Entrando na sessão...</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Aguarde...
Não é possível ver a tela do computador remoto.
O computador remoto pode precisar de uma ação local para continuar.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Enviar arquivos</translation>
    </message>
    <message>
        <source>&lt;participant name&gt; is recording the session</source>
        <translation>&lt;participant name&gt; está gravando a sessão</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Esta sessão está sendo gravada</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Controle remoto do teclado e do mouse desativado.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Não foi possível conectar ao servidor de áudio.</translation>
    </message>
    <message>
        <source>Unable to connect to the serverl</source>
        <translation>Não foi possível conectar ao servidor.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server. Channel has been terminated.</source>
        <translation>Não foi possível comunicar com o servidor. O canal foi encerrado.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>A sessão foi encerrada.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Falha ao participar da sessão.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Conectando ao servidor de áudio ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>O servidor de áudio foi desligado!</translation>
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
        <translation>Você foi convidado a participar de uma conferência de voz. Antes de entrar, configure o microfone e os alto-falantes nos menus suspensos abaixo. </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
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
        <translation>Volume dos alto-falantes</translation>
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
        <translation>Você será conectado automaticamente
quando o organizador iniciar a sessão.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Informações da teleconferência</translation>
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
