<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>If you want to schedule sessions in advance or use advanced features, you need to register for a free account on our website.[newline][newline][urltag1][url][urltag2]Why should I register?[closeurltag][newline][newline]</source>
        <translation>Para planificar sesiones con antelación o usar funciones avanzadas, debe registrarse para obtener una cuenta gratuita en nuestro sitio web.[newline][newline][urltag1][url][urltag2]¿Por qué debería registrarme?[closeurltag][newline][newline]</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account yet?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;¿Aún no tiene una cuenta?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;¿Ha olvidado su contraseña?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Guardar nombre de usuario y contraseña</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nombre de usuario o contraseña incorrectos.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Su nombre</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Información de la cuenta</translation>
    </message>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>El campo «[lbl_title]» está vacío.[n][app_name] usará su nombre de inicio de sesión del sistema.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialog</name>
    <message>
        <source>Please enter your first name.</source>
        <translation>Introduzca su nombre.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Introduzca sus apellidos.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Introduzca su dirección de correo electrónico.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Indique una dirección de correo electrónico válida.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Introduzca una contraseña.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>La dirección de correo electrónico indicada ya está en uso.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Hemos creado una cuenta de [appname] para usted.
Consulte su correo electrónico.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>No se pudo crear la cuenta nueva.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialogClass</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>¿Quiere tener su propia cuenta?</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Solo tiene que escribir su nombre y su dirección de correo electrónico y pulsar el botón Aceptar, y le crearemos una cuenta gratuita al instante. Le enviaremos un correo electrónico con los datos de su cuenta.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Dirección de correo electrónico</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Mensaje de error</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>¡Es gratis!</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Saliendo...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <translation>Con la selección de aplicaciones puede elegir qué ventanas de aplicaciones desea mostrar u ocultar.[newline][newline]Basta con desmarcar las ventanas de aplicaciones que desee ocultar. [newline][newline]La ventana de vista previa muestra exactamente cómo verán su pantalla los participantes.[newline][newline]</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Ocultar todo</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Haga clic para elegir otro color para las zonas ocultas</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor de control</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Para activar esta función, &lt;a href=&quot;[url_pricing]&quot;&gt;haga clic aquí&lt;/a&gt; y elija un plan para empresas.</translation>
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
        <translation>Conferencia de voz Trelio</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Unable to connect to the Trelio Audio Server.</source>
        <translation>No se puede conectar con el servidor de audio de Trelio.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Intente unirse de nuevo a la conferencia de voz haciendo clic en «Reintentar».</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Si el problema persiste, visite nuestra </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>página de preguntas frecuentes</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> para obtener más información sobre la conferencia de voz, o póngase en contacto con nuestro equipo de soporte.</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice conference</source>
        <translation>Conferencia de voz</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Volumen del micrófono</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Ningún micrófono activado</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Volumen de los altavoces</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Ningún altavoz activado</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Calidad de audio</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Finalizar conferencia de voz</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conferencia de voz</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>Select conference mode:</source>
        <translation>Seleccione el modo de conferencia:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Micrófono y altavoces</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Unirse a la conferencia de voz</translation>
    </message>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Para unirse a una conferencia de voz, asegúrese de que su equipo dispone de altavoces.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Para iniciar una conferencia de voz, asegúrese de que su equipo dispone de altavoces y micrófono.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conferencia de voz</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Iniciar conferencia de voz</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Problema de audio:
 No se han detectado micrófono ni altavoces.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Problema de audio:
 No se han detectado altavoces.</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>El dispositivo de audio seleccionado
 no está disponible en este momento.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Configuración de audio avanzada</translation>
    </message>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Sensibilidad del micrófono</translation>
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
        <translation>Los valores positivos le permiten hablar más bajo al micrófono, aunque es más probable que se oigan ruidos de fondo.
  
  Los valores negativos filtran los ruidos de fondo, pero pueden obligarle a hablar más alto.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Reducción de ruido</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Cancelación de eco</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Guardar como predeterminado</translation>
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
        <translation>¡No hay ninguna versión nueva disponible!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>BalloonTooltip</name>
    <message>
        <source>Show this help</source>
        <translation>Mostrar esta ayuda</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Solicitud de cambio de presentador</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter and allow remote control. Do you accept?</source>
        <translation>Se le ha pedido que sea el presentador y permita el control remoto. ¿Acepta?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Antes de aceptar haciendo clic en «Sí», cierre todas las ventanas confidenciales.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Selección de aplicaciones</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Se le ha pedido que sea el presentador 
y permita el control remoto. ¿Acepta?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Se le ha pedido que sea el presentador.
¿Acepta?</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor de control</translation>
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
        <translation>Comprobando la conexión...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Procesando...</translation>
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
        <translation>SESIÓN EN PAUSA</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>No se pudo guardar el perfil.</translation>
    </message>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>El perfil se ha guardado correctamente.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>No se pudo eliminar el perfil del servidor.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>El perfil se ha eliminado correctamente.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: the folder %1 cannot be written, so changes to them are lost.</source>
        <translation>No se puede conservar su configuración: no se puede escribir en la carpeta %1, por lo que se perderán los cambios.</translation>
    </message>
    <message>
        <source>Your settings file %1 cannot be read. The program uses its default settings and cannot keep changes to them.</source>
        <translation>No se puede leer su archivo de configuración %1. El programa usa su configuración predeterminada y no puede conservar los cambios.</translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read whole, and no copy of it could be made. It is left as it is; changes to the settings are not kept.</source>
        <translation>Su archivo de configuración %1 no se pudo leer por completo y no se pudo hacer ninguna copia. Se deja tal como está; los cambios en la configuración no se conservan.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. An unchanged copy of it is kept as %1; the settings that could still be read are used.</source>
        <translation>Su archivo de configuración no se pudo leer por completo. Se guarda una copia sin cambios como %1; se usa la configuración que aún se pudo leer.</translation>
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
        <translation>[app_name] no se pudo conectar. Compruebe que está conectado a Internet.
&lt;br&gt;&lt;br&gt;
Si usa un cortafuegos personal en su equipo, asegúrese de que [app_name] está habilitado y tiene permiso para conectarse a Internet.
&lt;br&gt;&lt;br&gt;
Si necesita instrucciones para habilitar [app_name] en su cortafuegos personal, visite el siguiente sitio web:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Si no tiene un cortafuegos personal, probablemente trabaja en una red corporativa y [app_name] no pudo detectar automáticamente la configuración del proxy. En ese caso, introduzca manualmente los datos del proxy.</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Dirección del proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Puerto del proxy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Si no conoce los datos del proxy de su red corporativa, póngase en contacto con su administrador de sistemas o con el servicio de asistencia informática.
&lt;br/&gt;&lt;br/&gt;
Si sigue sin poder conectarse, busque una solución en la sección de soporte de nuestro sitio web o póngase en contacto con el equipo de soporte de [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tipo de proxy</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Usar script de configuración automática</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Usar un servidor proxy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Detectar la configuración automáticamente</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Esta opción ha fallado. Pruebe otra.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Sin proxy</translation>
    </message>
</context>
<context>
    <name>CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Aplicaciones nuevas</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Barra de tareas &amp; ventanas del sistema</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Barra de tareas y ventanas del sistema</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Fondo de pantalla</translation>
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
        <translation>Introduzca su nombre.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Conferencia de voz Trelio</translation>
    </message>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Esto cerrará la información de la conferencia de voz para usted y todos los participantes. Puede volver a abrirla en cualquier momento. ¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Conferencia de voz Trelio</translation>
    </message>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>¿Seguro que desea finalizar la conferencia de voz para todos los participantes?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Transferencia de archivos</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Aplicar siempre a los archivos que envíe este usuario</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 desea transferir %2 archivo(s) a su equipo.
El tamaño total de los archivos es %3</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Carpeta seleccionada.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>No se pudo crear la carpeta.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Ya existen archivos con el mismo nombre en esta ubicación. ¿Desea reemplazarlos?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Para transferir archivos a los participantes, haga clic en el botón «Agregar», seleccione los archivos que desea transferir, elija los destinatarios y haga clic en «Enviar».[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Destinatarios</translation>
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
        <translation>Transferencia de archivos</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Seleccionar archivos</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Recepción de archivos completada.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Recepción de archivos cancelada.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Envío de archivos completado.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Envío de archivos cancelado.</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 ha rechazado los archivos.</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Enviando archivo: %1  %2%
Progreso total: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Recibiendo archivo: %1 %2%
Progreso total: %3%</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>La pizarra le permite dibujar en la pantalla.[newline][newline]Haga clic con el botón derecho en cualquier punto de la pantalla para volver al puntero normal del ratón.[newline][newline]También puede permitir que otros participantes usen la pizarra.[newline][newline]</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>A mano alzada</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Rectángulo relleno</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Elipse rellena</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Flecha a la derecha</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Flecha a la izquierda</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Flecha rellena a la derecha</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Flecha rellena a la izquierda</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Puntero láser</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Goma de borrar</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Todos los participantes</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>No se pudo guardar la imagen.</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Para activar esta función, &lt;a href=&quot;[url_pricing]&quot;&gt;haga clic aquí&lt;/a&gt; y elija un plan para empresas.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Grosor</translation>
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
        <translation>Pizarra</translation>
    </message>
</context>
<context>
    <name>HighlightWndClass</name>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Goma de borrar</translation>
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
        <translation>Para activar esta función, &lt;a href=&quot;[url_pricing]&quot;&gt;haga clic aquí&lt;/a&gt; y elija un plan para empresas.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Para unirse a su sesión, los participantes abren la URL de acceso en su navegador, introducen el ID de sesión, la contraseña de sesión (solo si ha establecido una) y su nombre, y después hacen clic en el botón «Unirse a la sesión». Unos segundos después, los participantes verán su pantalla.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Esperando al presentador...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Conectando con la sesión...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Unirse a la sesión</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Para unirse a una sesión, pida al organizador el ID de sesión de 9 dígitos e introdúzcalo aquí.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID de sesión</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Su nombre</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Unirse a la sesión</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>La sesión se ha bloqueado.</translation>
    </message>
</context>
<context>
    <name>LayeredWindow</name>
    <message>
        <source>Whiteboard</source>
        <translation>Pizarra</translation>
    </message>
    <message>
        <source>Drawing on the screen needs a compositing window manager.</source>
        <translation>Para dibujar en la pantalla se necesita un gestor de ventanas con composición.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>El organizador abandona la sesión</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Usted es el organizador de la sesión. Al abandonarla, puede finalizar la sesión para todos los participantes o ceder la función de organizador a otra persona.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>¿Qué desea hacer?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Volver a la sesión.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Finalizar la sesión para todos.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Ceder la función de organizador a</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (presentador)</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Cambiando de presentador...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] sirve para muchos fines. El administrador de perfiles le permite personalizar [app_name] y predefinir perfiles para cada uno de sus casos de uso.[newline][newline]Para cada perfil puede definir qué funciones estarán disponibles durante la sesión y configurar preferencias como la calidad de imagen y la selección de aplicaciones.[newline][newline]Para crear un perfil, haga clic en [icon1], elija las preferencias y funciones de la sesión y haga clic en Guardar.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Usar por defecto</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Para activar esta función, &lt;a href=&quot;[url_pricing]&quot;&gt;haga clic aquí&lt;/a&gt; y elija un plan para empresas.</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nombre del perfil</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funciones</translation>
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
        <translation>Calidad de imagen</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Máxima velocidad</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Máxima calidad</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Selección de aplicaciones</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Aplicaciones nuevas</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Barra de tareas &amp;&amp; sistema</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Fondo de pantalla</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Carga instantánea de pantalla</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Establecer contraseña de sesión</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Iniciar la grabación automáticamente</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Administrador de perfiles</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>¿Seguro que desea eliminar el perfil: &lt;profile&gt;?</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presentador</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferencia de archivos</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Pizarra</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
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
        <translation>Puntero</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Dirección de visualización inicial</translation>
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
        <translation>Definir al iniciar la sesión</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Este proxy requiere autenticación</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Su proxy o su acceso a Internet está protegido con contraseña.

Introduzca el nombre y la contraseña que usa para conectarse a Internet o iniciar sesión en Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Usuario del proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Contraseña del proxy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nombre de usuario o contraseña incorrectos.</translation>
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
        <translation>Pegar</translation>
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
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Ver en:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Directorio superior</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Crear nueva carpeta</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vista detallada</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Directorio:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nombre de fichero:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Ficheros de tipo:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Directorios</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Seleccionar</translation>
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
        <translation>Carpeta</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Última modificación</translation>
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
        <translation>Perfil estándar</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorra</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Emiratos Árabes Unidos</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afganistán</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua y Barbuda</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguila</translation>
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
        <translation>Antillas Neerlandesas</translation>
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
        <translation>Azerbaiyán</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnia y Herzegovina</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladés</translation>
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
        <translation>Bulgaria</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Baréin</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>Burundi</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Benín</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Bermudas</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>Brunéi Darussalam</translation>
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
        <translation>Bután</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Isla Bouvet</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botsuana</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Bielorrusia</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Belice</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canadá</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Islas Cocos</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>República Centroafricana</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Congo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Suiza</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Costa de Marfil</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Islas Cook</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Camerún</translation>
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
        <translation>Cabo Verde</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Isla de Navidad</translation>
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
        <translation>Alemania</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Yibuti</translation>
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
        <translation>Argelia</translation>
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
        <translation>Egipto</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Sáhara Occidental</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>España</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etiopía</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlandia</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fiyi</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Islas Malvinas</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Micronesia</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Islas Feroe</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabón</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Reino Unido</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>Países del CCG</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Granada</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Georgia</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Guayana Francesa</translation>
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
        <translation>Guadalupe</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Guinea Ecuatorial</translation>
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
        <translation>Guinea-Bisáu</translation>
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
        <translation>Islas Heard y McDonald</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Croacia</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haití</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hungría</translation>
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
        <translation>Israel</translation>
    </message>
    <message>
        <source>India</source>
        <translation>India</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Territorio Británico del Océano Índico</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Irak</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Irán</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Islandia</translation>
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
        <translation>Jordania</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japón</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenia</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirguistán</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Camboya</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comoras</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>San Cristóbal y Nieves</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Corea del Norte</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Corea del Sur</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Islas Caimán</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazajistán</translation>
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
        <translation>Santa Lucía</translation>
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
        <translation>Lesoto</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Lituania</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxemburgo</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Letonia</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libia</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Marruecos</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Mónaco</translation>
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
        <translation>Islas Marshall</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Macedonia</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Malí</translation>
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
        <translation>Islas Marianas del Norte</translation>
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
        <translation>Mauricio</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldivas</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malaui</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>México</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malasia</translation>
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
        <translation>Nueva Caledonia</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Níger</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Isla Norfolk</translation>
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
        <translation>Países Bajos</translation>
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
        <translation>Nueva Zelanda</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Omán</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panamá</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Perú</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Polinesia Francesa</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papúa Nueva Guinea</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filipinas</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistán</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polonia</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>San Pedro y Miquelón</translation>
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
        <translation>Palaos</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguay</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Catar</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Reunión</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Rumanía</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Federación de Rusia</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Ruanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arabia Saudí</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Islas Salomón</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychelles</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudán</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Suecia</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapur</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Santa Elena</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Eslovenia</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbard y Jan Mayen</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Eslovaquia</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Sierra Leona</translation>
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
        <translation>Santo Tomé y Príncipe</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>República Árabe Siria</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Suazilandia</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Islas Turcas y Caicos</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Chad</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Territorios Australes Franceses</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Tailandia</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tayikistán</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Timor Oriental</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistán</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Túnez</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turquía</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad y Tobago</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwán</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzania</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ucrania</translation>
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
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Uzbekistán</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Ciudad del Vaticano</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>San Vicente y las Granadinas</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Islas Vírgenes Británicas</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Islas Vírgenes de los EE. UU.</translation>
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
        <translation>Wallis y Futuna</translation>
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
        <translation>Sudáfrica</translation>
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
        <translation>Zimbabue</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Paneles</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Información de la cuenta</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Unirse a la sesión</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Tiene el control remoto del teclado y el ratón.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Se ha desactivado el control remoto del teclado y el ratón.</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Para unirse a la conferencia telefónica, marque uno de los números de teléfono siguientes e introduzca este código de acceso cuando se le solicite:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Encontrará más números de acceso e información sobre el servicio de audioconferencia en </translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Haga clic en el enlace siguiente para unirse a mi sesión de &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Si el enlace anterior no funciona, puede seguir estos pasos para unirse a la sesión:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Vaya a &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Introduzca el ID de sesión: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Introduzca su nombre</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Haga clic en «Unirse a la sesión»</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Introduzca la contraseña de sesión: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Haga clic en «Unirse a la sesión»&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Ha sido invitado a una sesión de &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Tema: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Fecha &amp; hora: &lt;day&gt;/&lt;month&gt;/&lt;year&gt; a las &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Duración: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Haga clic en el enlace siguiente para descargar una guía de referencia rápida para participantes:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Obtenga más información sobre &lt;app_name&gt; en &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>Hola:</translation>
    </message>
    <message>
        <source>Please join my &lt;app_name&gt; session by following the link below.</source>
        <translation>Únase a mi sesión de &lt;app_name&gt; con el enlace siguiente.</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor de control</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Haga clic aquí para chatear</translation>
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
        <translation>Titular de la cuenta:</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Barra de herramientas de la sesión</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Administrador de perfiles</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Iniciar la sesión</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Elija su país</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Pizarra</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferencia de archivos</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planificador</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>No se puede comunicar con el servidor.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Solicitud de control remoto</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Sí, ceder el control remoto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Para recuperar el control del teclado y el ratón, pulse Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>¿Desea ceder el control del teclado y el ratón a</translation>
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
        <translation>Está controlando de forma remota un equipo Linux. Las combinaciones de teclas remotas todavía no son compatibles con Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Atajos de teclado remotos</translation>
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
        <translation>Iniciar la sesión</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Iniciar la sesión</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Titular de la cuenta:</translation>
    </message>
</context>
<context>
    <name>SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Sesiones planificadas para hoy</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Planificador</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Periodicidad</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Su nombre</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Contraseña de sesión</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Incluir información de la conferencia telefónica</translation>
    </message>
    <message>
        <source>Use default Conference Call Service</source>
        <translation>Usar el servicio de conferencia telefónica predeterminado</translation>
    </message>
    <message>
        <source>Use custom Conference Call Service</source>
        <translation>Usar un servicio de conferencia telefónica personalizado</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Establecer como predeterminado</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>Cargar predeterminado</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Recordármelo</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Dirección de correo electrónico</translation>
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
        <translation>una vez</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>diaria</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>semanal</translation>
    </message>
    <message>
        <source>  AM</source>
        <translation>  a. m.</translation>
    </message>
    <message>
        <source>  PM</source>
        <translation>  p. m.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Dirección de correo electrónico no válida.</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>El planificador no pudo establecer una conexión.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Nombre de usuario o contraseña incorrectos.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Planificador</translation>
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
        <translation>Invitar por correo</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Copiar invitación</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Añadir al calendario</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Ha sido invitado a una sesión de [app_name]</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID de sesión</translation>
    </message>
    <message>
        <source>The calendar entry could not be written.</source>
        <translation>No se pudo escribir la entrada del calendario.</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>El planificador le permite organizar una sesión próxima o periódica y enviar los detalles a los participantes con antelación.[newline][newline]Para planificar una sesión, haga clic en [icon1], rellene los datos necesarios y haga clic en Guardar. Para invitar a participantes, haga clic en [icon2].[newline][newline]Para iniciar una sesión planificada, haga doble clic en ella.</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planificador</translation>
    </message>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>lunes martes miércoles jueves viernes sábado domingo</translation>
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
        <translation>una vez</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>diaria</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>semanal</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>No se puede programar la sesión. Error del servidor.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Ha alcanzado el límite de sesiones programadas.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>No se pudo actualizar porque la sesión se ha eliminado.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>No se puede programar la sesión. Esta sesión ya está programada.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>No se pudo actualizar porque la sesión está en curso.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>No se pudo eliminar porque la sesión está en curso.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>¿Seguro que desea eliminar esta sesión programada?</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Para activar esta función, &lt;a href=&quot;[url_pricing]&quot;&gt;haga clic aquí&lt;/a&gt; y elija un plan para empresas.</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsListClass</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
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
        <translation>Invitar por correo/copiar invitación</translation>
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
        <translation>Introduzca un ID de sesión.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Introduzca un ID de sesión de 9 dígitos.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Email Session Information</source>
        <translation>Enviar información de la sesión por correo</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Copiar información de la sesión</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Copiar ID de sesión</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Únase a mi sesión de &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Activar sonido</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Forzar silencio </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Silenciar a todos menos a mí</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Sin emoticono</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Estoy de acuerdo</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>No estoy de acuerdo</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Más rápido, por favor</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Más despacio, por favor</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Estoy satisfecho</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>No estoy satisfecho</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Tengo una pregunta</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Me gustaría decir algo</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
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
        <translation>Cambiar color</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Introduzca el nuevo nombre</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>¿Seguro que desea desconectar a 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Indique a sus invitados que vayan a la URL de acceso e introduzcan el ID de sesión de 9 dígitos, o haga clic en el icono siguiente para invitar a participantes:[newline][icon1].[newline][newline]Para cambiar de presentador, abra el menú desplegable y seleccione el nuevo presentador. Para permitir el control remoto, abra el menú desplegable y seleccione el participante que podrá controlar su teclado y ratón.[newline][newline]La barra de control de la sesión le permite pausar, grabar y bloquear la sesión.[newline][newline]La barra de menú principal le permite usar funciones adicionales como la pizarra, el chat y la transferencia de archivos.[newline]</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Con sonido</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Silenciado</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Hablando</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Silencio forzado</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presentador</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Acceso</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Esta sesión está protegida con contraseña.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Introduzca la contraseña de sesión.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID de sesión</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Unirse a la sesión</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panel siempre en primer plano</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Mostrar globos de ayuda</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Crear registro de conexión</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versión [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Transferencia de archivos</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Pizarra</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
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
        <translation>Puntero</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Calidad de imagen</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Máxima velocidad</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Máxima calidad</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Desactivar el efecto Windows Aero</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Carga instantánea de pantalla</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Escala del presentador</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Activar servicio</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presentador</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Espectador</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panel siempre en primer plano</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Mostrar globos de ayuda</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Crear registro de conexión</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versión [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Pausar uso compartido de pantalla</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Reanudar uso compartido de pantalla</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Bloquear sesión</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Desbloquear sesión</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Activar zoom</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Desactivar zoom</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Finalizar sesión</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Abandonar sesión</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>¿Seguro que desea finalizar la sesión?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>¿Seguro que desea abandonar la sesión?</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>No tiene permiso para crear una sesión.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>No se puede conectar con el servidor de &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>La sesión anterior sigue conectada.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Iniciando la sesión...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Uniéndose a la sesión...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Sin proxy</translation>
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
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Desactivar el efecto Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panel siempre en primer plano</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Iniciar el programa al arrancar el equipo</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Mostrar globos de ayuda</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Crear registro de conexión</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Escala del presentador</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Texto de pausa</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Ubicación de las grabaciones</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Datos del proxy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Dirección del proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Puerto del proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tipo de proxy</translation>
    </message>
    <message>
        <source>No WPAD/PAC file found at this address</source>
        <translation>No se encontró ningún archivo WPAD/PAC en esta dirección</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>No se encontró ningún servidor proxy en esta dirección</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versión [version]</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Detectar la configuración automáticamente</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Usar un servidor proxy</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Seleccione dónde guardar las sesiones grabadas</translation>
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
        <translation>El nombre de usuario o la contraseña que ha introducido son incorrectos. Compruebe los datos introducidos en Información de la cuenta. ¿O prefiere iniciar ahora una sesión con funciones básicas usando la cuenta gratuita integrada?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Usar perfil estándar</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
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
        <translation>Esta contraseña es incorrecta.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Compruebe su contraseña.</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Haga clic aquí si ha olvidado su contraseña.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Su nombre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;¿Ha olvidado su contraseña?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;¿No tiene una cuenta?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Iniciar la sesión</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>No se pudo iniciar la sesión.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Este nombre de usuario es incorrecto.</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>Para iniciar una sesión, seleccione el tipo de sesión que prefiera en el menú desplegable y haga clic en el botón «Iniciar la sesión».</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Iniciar la sesión</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Set Session Password</source>
        <translation>Establecer contraseña de sesión</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Iniciar la sesión</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Starting session...</source>
        <translation>Iniciando la sesión...</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Iniciar la sesión</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Iniciar la sesión</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Dirección de visualización</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>Dial-in Number</source>
        <translation>Número de acceso</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Código de acceso</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Teclas de función</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Silenciar/activar a todos</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Silenciarme/activar mi sonido</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Bloquear/desbloquear conferencia de voz</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Finalizar conferencia de voz</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>Para unirse a la conferencia telefónica, marque el número del país en el que se encuentra e introduzca el código de acceso seguido de la tecla *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Para unirse a la conferencia telefónica, marque el número del país en el que se encuentra e introduzca el código de acceso seguido de la tecla #.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conferencia de voz</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Haga clic aquí para ver las instrucciones de la conferencia</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Negrita</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Cursiva</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Subrayado</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>La sesión caducará en
10 minutos.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>La sesión caducará en
5 minutos.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>La sesión caducará en
un minuto.</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Cambiar de presentador</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Ceder el control</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Session ID: %1</source>
        <translation>ID de sesión: %1</translation>
    </message>
    <message>
        <source>Switching the presenter to %1</source>
        <translation>Cambiando el presentador a %1</translation>
    </message>
    <message>
        <source>Leave Session</source>
        <translation>Abandonar sesión</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Unirse a la sesión</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Iniciar la sesión</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Información de la cuenta</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Administrador de perfiles</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Detener control remoto</translation>
    </message>
    <message>
        <source>Show Viewer Window</source>
        <translation>Mostrar ventana del espectador</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Bloquear sesión</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Pausar sesión</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Finalizar sesión</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Cancel Presenter Switch</source>
        <translation>Cancelar cambio de presentador</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«sin espectadores»</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Desactivar (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Connection to the session was lost. Reconnecting...</source>
        <translation>Se ha perdido la conexión con la sesión. Reconectando...</translation>
    </message>
    <message>
        <source>Request Remote Control</source>
        <translation>Solicitar control remoto</translation>
    </message>
    <message>
        <source>Become Presenter</source>
        <translation>Ser presentador</translation>
    </message>
    <message>
        <source>Floating Back Monitor</source>
        <translation>Monitor de control flotante</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The link could not be opened: no web browser answered.</source>
        <translation>No se pudo abrir el enlace: ningún navegador web respondió.</translation>
    </message>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>El presentador le ha enviado el siguiente enlace.
¿Desea abrir este enlace en el navegador?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>[app_name] le llega de la mano de</translation>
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
        <translation>Buscar carpeta</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Error de autenticación (nombre de usuario o contraseña incorrectos).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Cuenta desactivada.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Se ha alcanzado el número máximo de sesiones simultáneas.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>El ID de sesión no está disponible.</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Detectando la conexión...</translation>
    </message>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Error de autenticación del proxy: el nombre de usuario o la contraseña son incorrectos.</translation>
    </message>
    <message>
        <source>The session address could not be read: it names no valid session id.</source>
        <translation>No se pudo leer la dirección de la sesión: no contiene ningún ID de sesión válido.</translation>
    </message>
    <message>
        <source>An address asks to start the session %1. Starting it shares your screen with the participants who join. Do you want to start the session?</source>
        <translation>Una dirección solicita iniciar la sesión %1. Al iniciarla, su pantalla se compartirá con los participantes que se unan. ¿Desea iniciar la sesión?</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt;
 cannot become the presenter. This participant can only view the presenter&apos;s screen.</source>
        <translation>&lt;screen_name&gt;
 no puede ser el presentador. Este participante solo puede ver la pantalla del presentador.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>No se pudo iniciar la sesión.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Iniciando la sesión...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Uniéndose a la sesión...</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Espere...
No puede ver la pantalla del equipo remoto.
Es posible que el equipo remoto necesite una entrada local para continuar.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Enviar archivos</translation>
    </message>
    <message>
        <source>&lt;participant name&gt; is recording the session</source>
        <translation>&lt;participant name&gt; está grabando la sesión</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Esta sesión se está grabando</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Control remoto del teclado y el ratón desactivado.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>No se puede conectar con el servidor de audio.</translation>
    </message>
    <message>
        <source>Unable to connect to the serverl</source>
        <translation>No se puede conectar con el servidor.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server. Channel has been terminated.</source>
        <translation>No se puede comunicar con el servidor. El canal se ha cerrado.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>La sesión ha finalizado.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>No se pudo unir a la sesión.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Conectando con el servidor de audio ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>¡El servidor de audio se ha apagado!</translation>
    </message>
</context>
<context>
    <name>ViewerDlg</name>
    <message>
        <source>Windows UAC is active.
Please wait...</source>
        <translation>El UAC de Windows está activo.
Espere...</translation>
    </message>
</context>
<context>
    <name>ViewerTextEditClass</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Conferencia de voz Trelio</translation>
    </message>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Se le ha invitado a participar en una conferencia de voz. Antes de unirse, configure el micrófono y los altavoces en los menús desplegables siguientes. </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Volumen del micrófono</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Volumen de los altavoces</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Tema:</translation>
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
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zona horaria:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID de sesión:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Espere, por favor.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>La sesión aún no ha comenzado.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Se conectará automáticamente
cuando el organizador inicie la sesión.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Información de la conferencia telefónica</translation>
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
