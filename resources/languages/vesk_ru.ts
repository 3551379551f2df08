<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>If you want to schedule sessions in advance or use advanced features, you need to register for a free account on our website.[newline][newline][urltag1][url][urltag2]Why should I register?[closeurltag][newline][newline]</source>
        <translation>Чтобы планировать сеансы заранее или пользоваться расширенными функциями, зарегистрируйте бесплатную учётную запись на нашем сайте.[newline][newline][urltag1][url][urltag2]Зачем регистрироваться?[closeurltag][newline][newline]</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account yet?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Ещё нет учётной записи?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Забыли пароль?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Сохранить имя пользователя и пароль</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Неверное имя пользователя или пароль.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Поле «[lbl_title]» не заполнено.[n][app_name] будет использовать ваше имя входа в систему.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialog</name>
    <message>
        <source>Please enter your first name.</source>
        <translation>Введите имя.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Введите фамилию.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Введите адрес электронной почты.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Укажите действительный адрес электронной почты.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Введите пароль.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Указанный адрес электронной почты уже используется.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Мы создали для вас учётную запись [appname].
Проверьте свою электронную почту.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Не удалось создать учётную запись.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialogClass</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Хотите завести собственную учётную запись?</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Просто введите своё имя и адрес электронной почты и нажмите кнопку ОК — мы сразу создадим для вас бесплатную учётную запись. Данные учётной записи мы отправим вам по электронной почте.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Адрес электронной почты</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Сообщение об ошибке</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Это бесплатно!</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Завершение работы...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <translation>Функция выбора приложений позволяет указать, какие окна приложений показывать, а какие скрыть.[newline][newline]Просто снимите флажки с окон приложений, которые нужно скрыть. [newline][newline]В окне предварительного просмотра видно, как именно участники увидят ваш экран.[newline][newline]</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Скрыть все</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Нажмите, чтобы выбрать другой цвет для скрытых областей</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Обратный монитор</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Чтобы включить эту функцию, &lt;a href=&quot;[url_pricing]&quot;&gt;нажмите здесь&lt;/a&gt; и выберите бизнес-тариф.</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWndClass</name>
    <message>
        <source>Monitor 1</source>
        <translation>Монитор 1</translation>
    </message>
    <message>
        <source>Monitor 2</source>
        <translation>Монитор 2</translation>
    </message>
    <message>
        <source>Monitor 3</source>
        <translation>Монитор 3</translation>
    </message>
    <message>
        <source>Monitor 4</source>
        <translation>Монитор 4</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Голосовая конференция Trelio</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Unable to connect to the Trelio Audio Server.</source>
        <translation>Не удалось подключиться к аудиосерверу Trelio.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Попробуйте снова присоединиться к голосовой конференции, нажав «Повторить».</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Если проблема не исчезнет, посетите нашу </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>страницу вопросов и ответов</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation>, чтобы узнать больше о голосовой конференции, или обратитесь в нашу службу поддержки.</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice conference</source>
        <translation>Голосовая конференция</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Громкость микрофона</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Микрофон не включён</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Громкость динамиков</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Динамики не включены</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Контроль качества звука</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Завершить голосовую конференцию</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Голосовая конференция</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>Select conference mode:</source>
        <translation>Выберите режим конференции:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Микрофон и динамики</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Присоединиться к голосовой конференции</translation>
    </message>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Чтобы присоединиться к голосовой конференции, убедитесь, что к компьютеру подключены динамики.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Чтобы начать голосовую конференцию, убедитесь, что к компьютеру подключены динамики и микрофон.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Голосовая конференция</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Начать голосовую конференцию</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Проблема со звуком:
 Микрофон или динамики не обнаружены.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Проблема со звуком:
 Динамики не обнаружены.</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Выбранное звуковое устройство
 сейчас недоступно.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Дополнительные настройки звука</translation>
    </message>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Чувствительность микрофона</translation>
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
        <translation>При положительных значениях чувствительности можно говорить в микрофон тише, но фоновые шумы будут слышны сильнее.
  
  Отрицательные значения отфильтровывают фоновые шумы, но, возможно, говорить придётся громче.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Шумоподавление</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Эхоподавление</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Сохранить по умолчанию</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Новая версия не найдена.</translation>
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
        <translation>Показать эту справку</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Запрос на смену ведущего</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter and allow remote control. Do you accept?</source>
        <translation>Вас просят стать ведущим и разрешить удалённое управление. Вы согласны?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Прежде чем согласиться, нажав «Да», закройте все конфиденциальные окна.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Выбор приложений</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Вас просят стать ведущим 
и разрешить удалённое управление. Вы согласны?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Вас просят стать ведущим.
Вы согласны?</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Обратный монитор</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Групповой чат</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
</context>
<context>
    <name>ChatWndClass</name>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Кому:</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Проверка соединения...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Обработка...</translation>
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
        <translation>СЕАНС ПРИОСТАНОВЛЕН</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Не удалось сохранить профиль.</translation>
    </message>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Профиль сохранён.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Не удалось удалить профиль с сервера.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Профиль удалён.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: the folder %1 cannot be written, so changes to them are lost.</source>
        <translation>Ваши настройки невозможно сохранить: в папку %1 нельзя записывать, поэтому изменения будут потеряны.</translation>
    </message>
    <message>
        <source>Your settings file %1 cannot be read. The program uses its default settings and cannot keep changes to them.</source>
        <translation>Не удалось прочитать файл настроек %1. Программа использует настройки по умолчанию и не сможет сохранить их изменения.</translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read whole, and no copy of it could be made. It is left as it is; changes to the settings are not kept.</source>
        <translation>Файл настроек %1 удалось прочитать не полностью, а создать его копию не получилось. Файл оставлен без изменений; изменения настроек не сохраняются.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. An unchanged copy of it is kept as %1; the settings that could still be read are used.</source>
        <translation>Файл настроек удалось прочитать не полностью. Его неизменённая копия сохранена как %1; используются настройки, которые удалось прочитать.</translation>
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
        <translation>[app_name] не удалось подключиться. Проверьте подключение к Интернету.
&lt;br&gt;&lt;br&gt;
Если на компьютере установлен персональный брандмауэр, убедитесь, что [app_name] разрешён доступ в Интернет.
&lt;br&gt;&lt;br&gt;
Инструкции о том, как разрешить [app_name] в персональном брандмауэре, приведены на сайте:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Если персонального брандмауэра у вас нет, вероятно, вы работаете в корпоративной сети и [app_name] не удалось автоматически определить настройки прокси-сервера. В этом случае введите данные прокси-сервера вручную.</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Адрес прокси-сервера</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Порт прокси-сервера</translation>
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
        <translation>Если вы не знаете данных прокси-сервера вашей корпоративной сети, обратитесь к системному администратору или в ИТ-поддержку.
&lt;br/&gt;&lt;br/&gt;
Если подключиться всё равно не удаётся, поищите решение в разделе поддержки на нашем сайте или обратитесь в службу поддержки [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Тип прокси-сервера</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Использовать сценарий автоматической настройки</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Использовать прокси-сервер</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Автоматически определять настройки</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Этот вариант не сработал. Попробуйте другой.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Без прокси-сервера</translation>
    </message>
</context>
<context>
    <name>CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Новые приложения</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Панель задач и системные окна</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Панель задач и системные окна</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Фоновый рисунок</translation>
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
        <translation>Введите своё имя.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Голосовая конференция Trelio</translation>
    </message>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Сведения о голосовой конференции будут закрыты для вас и всех участников. Их можно открыть снова в любой момент. Продолжить?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Голосовая конференция Trelio</translation>
    </message>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Завершить голосовую конференцию для всех участников?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Всегда применять к файлам от этого пользователя</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 хочет передать на ваш компьютер файлы (%2).
Общий размер всех файлов: %3</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Выберите папку</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Папка выбрана.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Не удалось создать папку.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> В этой папке уже есть файлы с такими же именами. Заменить их?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Чтобы передать файлы участникам, нажмите «Добавить», выберите файлы, затем получателей и нажмите «Отправить».[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Получатели</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Выберите файлы</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Получение файлов завершено.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Получение файлов отменено.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Отправка файлов завершена.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Отправка файлов отменена.</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 отклонил(а) файлы.</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Отправка файла: %1  %2%
Общий ход: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Получение файла: %1 %2%
Общий ход: %3%</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Доска позволяет рисовать на экране.[newline][newline]Чтобы вернуть обычный указатель мыши, щёлкните правой кнопкой мыши в любом месте экрана.[newline][newline]Вы также можете разрешить пользоваться доской другим участникам.[newline][newline]</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>От руки</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Закрашенный прямоугольник</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Закрашенный эллипс</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Стрелка вправо</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Стрелка влево</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Закрашенная стрелка вправо</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Закрашенная стрелка влево</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Лазерная указка</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Стереть всё</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Все пользователи</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Не удалось сохранить изображение.</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Чтобы включить эту функцию, &lt;a href=&quot;[url_pricing]&quot;&gt;нажмите здесь&lt;/a&gt; и выберите бизнес-тариф.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Участники</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Доска</translation>
    </message>
</context>
<context>
    <name>HighlightWndClass</name>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Участники</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Чтобы включить эту функцию, &lt;a href=&quot;[url_pricing]&quot;&gt;нажмите здесь&lt;/a&gt; и выберите бизнес-тариф.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Чтобы присоединиться к вашему сеансу, участники открывают адрес входа в браузере, вводят ID сеанса, пароль сеанса (только если вы его задали) и своё имя, а затем нажимают кнопку «Присоединиться к сеансу». Через несколько секунд участники увидят ваш экран.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Ожидание ведущего...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Подключение к сеансу...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Присоединиться к сеансу</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Чтобы присоединиться к сеансу, узнайте у организатора 9-значный ID сеанса и введите его здесь.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID сеанса</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Присоединиться к сеансу</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Сеанс заблокирован.</translation>
    </message>
</context>
<context>
    <name>LayeredWindow</name>
    <message>
        <source>Whiteboard</source>
        <translation>Доска</translation>
    </message>
    <message>
        <source>Drawing on the screen needs a compositing window manager.</source>
        <translation>Для рисования на экране нужен композитный оконный менеджер.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Организатор покидает сеанс</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Вы организатор сеанса. Покидая сеанс, вы можете завершить его для всех участников или передать роль организатора другому участнику.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Что вы хотите сделать?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Вернуться в сеанс.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Завершить сеанс для всех.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Передать роль организатора:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (ведущий)</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Смена ведущего...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] подходит для самых разных задач. Диспетчер профилей позволяет настроить [app_name] и заранее создать профили для каждой из них.[newline][newline]Для каждого профиля можно указать, какие функции будут доступны во время сеанса, и задать параметры, например качество изображения и выбор приложений.[newline][newline]Чтобы создать профиль, нажмите [icon1], выберите параметры и функции сеанса и нажмите «Сохранить».</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Чтобы включить эту функцию, &lt;a href=&quot;[url_pricing]&quot;&gt;нажмите здесь&lt;/a&gt; и выберите бизнес-тариф.</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Имя профиля</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Качество изображения</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Лучшая скорость</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Лучшее качество</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Выбор приложений</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Новые приложения</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Панель задач &amp;&amp; система</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Фоновый рисунок</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Мгновенное построение экрана</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Задать пароль сеанса</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Автоматически начинать запись</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Диспетчер профилей</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Удалить профиль &lt;profile&gt;?</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Ведущий</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Доска</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Зритель</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Список участников</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Указатель</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Начальное направление просмотра</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показ</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Просмотр &amp;&amp; управление</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Задать при запуске сеанса</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Прокси-сервер требует проверки подлинности</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Ваш прокси-сервер или доступ в Интернет защищён паролем.

Введите имя и пароль, которые вы используете для подключения к Интернету или входа в Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Имя пользователя прокси-сервера</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Пароль прокси-сервера</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Домен</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Неверное имя пользователя или пароль.</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>PushUrlDialogClass</name>
    <message>
        <source>To:</source>
        <translation>Кому:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
</context>
<context>
    <name>QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Перейти к:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Родительский каталог</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Создать папку</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Подробный вид</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Каталог:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Имя файла:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Типы файлов:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Каталоги</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Выбрать</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Дата изменения</translation>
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
        <translation>Стандартный профиль</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Андорра</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Объединённые Арабские Эмираты</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Афганистан</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Антигуа и Барбуда</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Ангвилла</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Албания</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Армения</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Нидерландские Антильские острова</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Ангола</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Антарктика</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Аргентина</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Американские Самоа</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Австрия</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Австралия</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Аруба</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Азербайджан</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Босния и Герцеговина</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Барбадос</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Бангладеш</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Бельгия</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Буркина-Фасо</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Болгария</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Бахрейн</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>Бурунди</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Бенин</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Бермудские острова</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>Бруней</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Боливия</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Бразилия</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Багамы</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Бутан</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Остров Буве</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Ботсвана</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Беларусь</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Белиз</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Канада</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Кокосовые острова</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Центральноафриканская Республика</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Конго</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Швейцария</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Кот-д&apos;Ивуар</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Острова Кука</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Чили</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Камерун</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Китай</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Колумбия</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Коста-Рика</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Куба</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Кабо-Верде</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Остров Рождества</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Кипр</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Чешская Республика</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Германия</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Джибути</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Дания</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Доминика</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Доминиканская Республика</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Алжир</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Эквадор</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Эстония</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Египет</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Западная Сахара</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Эритрея</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Испания</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Эфиопия</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Финляндия</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Фиджи</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Фолклендские острова</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Микронезия</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Фарерские острова</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Франция</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Габон</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Великобритания</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>Страны ССАГПЗ</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Гренада</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Грузия</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Французская Гвиана</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Гана</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Гибралтар</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Гренландия</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Гамбия</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Гвинея</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Гваделупа</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Экваториальная Гвинея</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Греция</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Гватемала</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Гуам</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Гвинея-Бисау</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Гайана</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Гонконг</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>Острова Херд и Макдональд</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Гондурас</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Хорватия</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Гаити</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Венгрия</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Индонезия</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Ирландия</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Израиль</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Индия</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Британская территория Индийского океана</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Ирак</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Иран</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Исландия</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Италия</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Ямайка</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Иордания</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Япония</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Кения</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Киргизия</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Камбоджа</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Кирибати</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Коморы</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Сент-Китс и Невис</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Северная Корея</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Южная Корея</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Кувейт</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Каймановы острова</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Казахстан</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Лаос</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Ливан</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Сент-Люсия</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Лихтенштейн</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Шри-Ланка</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Либерия</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Лесото</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Литва</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Люксембург</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Латвия</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Ливия</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Марокко</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Монако</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Молдавия</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Мадагаскар</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Маршалловы острова</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Македония</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Мали</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Мьянма</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Монголия</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Макао</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Северные Марианские острова</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Мартиника</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Мавритания</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Монтсеррат</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Мальта</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Маврикий</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Мальдивы</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Малави</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Мексика</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Малайзия</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Мозамбик</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Намибия</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Новая Каледония</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Нигер</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Остров Норфолк</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Нигерия</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Никарагуа</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Нидерланды</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Норвегия</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Непал</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>Науру</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>Ниуэ</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Новая Зеландия</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Оман</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Панама</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Перу</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Французская Полинезия</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Папуа — Новая Гвинея</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Филиппины</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Пакистан</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Польша</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Сен-Пьер и Микелон</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Питкэрн</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Пуэрто-Рико</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Португалия</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Палау</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Парагвай</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Катар</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Реюньон</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Румыния</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Российская Федерация</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Руанда</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Саудовская Аравия</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Соломоновы Острова</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Сейшелы</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Судан</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Швеция</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Сингапур</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Остров Святой Елены</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Словения</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Шпицберген и Ян-Майен</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Словакия</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Сьерра-Леоне</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>Сан-Марино</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Сенегал</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Сомали</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Суринам</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>Сан-Томе и Принсипи</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Сальвадор</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Сирийская Арабская Республика</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Свазиленд</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Острова Туркс и Каикос</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Чад</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Французские Южные территории</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Того</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Таиланд</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Таджикистан</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Токелау</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Восточный Тимор</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Туркменистан</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Тунис</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Тонга</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Турция</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Тринидад и Тобаго</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Тувалу</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Тайвань</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Танзания</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Украина</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Уганда</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>США</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Уругвай</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Узбекистан</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Ватикан</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Сент-Винсент и Гренадины</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Венесуэла</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Британские Виргинские острова</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Американские Виргинские острова</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Вьетнам</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Вануату</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>Уоллис и Футуна</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Самоа</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Йемен</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Майот</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Южная Африка</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Замбия</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>Заир</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Зимбабве</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Панели</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Присоединиться к сеансу</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Вы управляете удалённой клавиатурой и мышью.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Удалённое управление клавиатурой и мышью отключено.</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Чтобы присоединиться к телефонной конференции, наберите один из номеров ниже и по запросу введите код доступа:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Дополнительные номера для дозвона и подробнее об услуге аудиоконференций: </translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Чтобы присоединиться к моему сеансу &lt;app_name&gt;, перейдите по ссылке ниже</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Если ссылка выше не работает, присоединиться к сеансу можно так:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Перейдите на &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Введите ID сеанса: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Введите своё имя</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Нажмите «Присоединиться к сеансу»</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Введите пароль сеанса: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Нажмите «Присоединиться к сеансу»&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Вас пригласили на сеанс &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Тема: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Дата и время: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; в &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Длительность: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>По следующей ссылке можно скачать краткое руководство для участников:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Подробнее о &lt;app_name&gt;: &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>Здравствуйте!</translation>
    </message>
    <message>
        <source>Please join my &lt;app_name&gt; session by following the link below.</source>
        <translation>Присоединяйтесь к моему сеансу &lt;app_name&gt; по ссылке ниже.</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Обратный монитор</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Нажмите здесь, чтобы начать чат</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Удалённая клавиатура</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Список участников</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Владелец учётной записи:</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Панель инструментов сеанса</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Диспетчер профилей</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Начать сеанс</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Выберите свою страну</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Доска</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Планировщик</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Не удаётся связаться с сервером.</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Запрос на удалённое управление</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Да, передать управление</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Чтобы вернуть себе управление клавиатурой и мышью, нажмите Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Передать управление клавиатурой и мышью участнику</translation>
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
        <translation>Вы удалённо управляете компьютером с Linux. Удалённые сочетания клавиш для Linux пока не поддерживаются.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Удалённые сочетания клавиш</translation>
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
        <translation>н/д</translation>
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
        <translation>Начать сеанс</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Начать сеанс</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Владелец учётной записи:</translation>
    </message>
</context>
<context>
    <name>SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Сеансы, запланированные на сегодня</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Планировщик</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Часовой пояс</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Повторение</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Пароль сеанса</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Включить сведения о телефонной конференции</translation>
    </message>
    <message>
        <source>Use default Conference Call Service</source>
        <translation>Использовать стандартную службу телефонных конференций</translation>
    </message>
    <message>
        <source>Use custom Conference Call Service</source>
        <translation>Использовать собственную службу телефонных конференций</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Сделать стандартным</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>Загрузить стандартное</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Напомнить</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Адрес электронной почты</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>однократно</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>ежедневно</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>еженедельно</translation>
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
        <translation>Недопустимый адрес электронной почты.</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Планировщику не удалось установить соединение.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Неверное имя пользователя или пароль.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Планировщик</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Email Invitation</source>
        <translation>Отправить приглашение</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Копировать приглашение</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Добавить в календарь</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Вас пригласили на сеанс [app_name]</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID сеанса</translation>
    </message>
    <message>
        <source>The calendar entry could not be written.</source>
        <translation>Не удалось записать событие в календарь.</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Планировщик позволяет подготовить предстоящий или повторяющийся сеанс и заранее отправить сведения о нём участникам.[newline][newline]Чтобы запланировать сеанс, нажмите [icon1], заполните нужные поля и нажмите «Сохранить». Чтобы пригласить участников, нажмите [icon2].[newline][newline]Чтобы начать запланированный сеанс, дважды щёлкните его.</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Планировщик</translation>
    </message>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>понедельник вторник среда четверг пятница суббота воскресенье</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>однократно</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>ежедневно</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>еженедельно</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Не удалось запланировать сеанс. Ошибка сервера.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Достигнуто предельное число запланированных сеансов.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Не удалось обновить сеанс, так как он удален.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Не удалось запланировать сеанс. Этот сеанс уже запланирован.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Не удалось обновить сеанс, так как он сейчас идет.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Не удалось удалить сеанс, так как он сейчас идет.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Удалить этот запланированный сеанс?</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Чтобы включить эту функцию, &lt;a href=&quot;[url_pricing]&quot;&gt;нажмите здесь&lt;/a&gt; и выберите бизнес-тариф.</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsListClass</name>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Отправить/копировать приглашение</translation>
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
        <translation>Введите ID сеанса.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Введите 9-значный ID сеанса.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Email Session Information</source>
        <translation>Отправить сведения о сеансе</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Копировать сведения о сеансе</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Копировать ID сеанса</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Присоединяйтесь к моему сеансу &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Принудительно выключить звук </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Выключить звук всем, кроме меня</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Без смайлика</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Я согласен</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Я не согласен</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Быстрее, пожалуйста</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Медленнее, пожалуйста</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Я доволен</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Я недоволен</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>У меня вопрос</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Я хочу кое-что сказать</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Отсутствует</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Отправить URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Изменить цвет</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Введите новое имя</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Отключить участника 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Попросите гостей открыть адрес входа и ввести 9-значный ID сеанса или нажмите следующий значок, чтобы пригласить участников:[newline][icon1].[newline][newline]Чтобы сменить ведущего, откройте раскрывающееся меню и выберите нового ведущего. Чтобы разрешить удалённое управление, откройте раскрывающееся меню и выберите участника, который сможет управлять вашей клавиатурой и мышью.[newline][newline]Панель управления сеансом позволяет приостановить, записать и заблокировать сеанс.[newline][newline]Главное меню открывает дополнительные функции, такие как доска, чат и передача файлов.[newline]</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Звук включён</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Звук выключен</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Говорит</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Звук выключен принудительно</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Ведущий</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Сеанс</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Вход</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Этот сеанс защищён паролем.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Введите пароль сеанса.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID сеанса</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Присоединиться к сеансу</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Показывать панель поверх всех окон</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Показывать всплывающие подсказки</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Вести журнал соединения</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] версии [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Доска</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Список участников</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Указатель</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Качество изображения</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Лучшая скорость</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Лучшее качество</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Отключить эффект Windows Aero</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Мгновенное построение экрана</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Масштаб ведущего</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Включить службу</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Ведущий</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Зритель</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Показывать панель поверх всех окон</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Показывать всплывающие подсказки</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Вести журнал соединения</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] версии [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Приостановить показ экрана</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Возобновить показ экрана</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Заблокировать сеанс</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Разблокировать сеанс</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Включить масштаб</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Выключить масштаб</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Завершить сеанс</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Покинуть сеанс</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Завершить сеанс?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Покинуть сеанс?</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>У вас нет прав на создание сеанса.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Не удаётся подключиться к серверу &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Предыдущий сеанс ещё подключён.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Запуск сеанса...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Присоединение к сеансу...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Без прокси-сервера</translation>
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
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Отключить эффект Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Показывать панель поверх всех окон</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Запускать программу при включении компьютера</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Показывать всплывающие подсказки</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Вести журнал соединения</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Масштаб ведущего</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Текст паузы</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Папка для записей</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Сведения о прокси-сервере</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Адрес прокси-сервера</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Порт прокси-сервера</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Тип прокси-сервера</translation>
    </message>
    <message>
        <source>No WPAD/PAC file found at this address</source>
        <translation>По этому адресу не найден файл WPAD/PAC</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>По этому адресу не найден прокси-сервер</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] версии [version]</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Автоматически определять настройки</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Использовать прокси-сервер</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Выберите, куда сохранять записи сеансов</translation>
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
        <translation>Имя пользователя и/или пароль неверны. Проверьте данные, указанные в разделе «Учётная запись». Или, может быть, начать сеанс сейчас с базовыми функциями через встроенную бесплатную учётную запись?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Использовать стандартный профиль</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Неверный пароль.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Проверьте пароль.</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Нажмите здесь, если забыли пароль.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Забыли пароль?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Нет учётной записи?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Начать сеанс</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Не удалось начать сеанс.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Неверное имя пользователя.</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>Чтобы начать сеанс, выберите нужный тип сеанса в раскрывающемся меню и нажмите кнопку «Начать сеанс».</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Начать сеанс</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Set Session Password</source>
        <translation>Задать пароль сеанса</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Начать сеанс</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Starting session...</source>
        <translation>Запуск сеанса...</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Начать сеанс</translation>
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
        <translation>Показ</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Просмотр &amp;&amp; управление</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Начать сеанс</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Направление просмотра</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>Dial-in Number</source>
        <translation>Номер для дозвона</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Код доступа</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Функциональные клавиши</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Выключить/включить звук всем участникам</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Выключить/включить свой звук</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Заблокировать/разблокировать голосовую конференцию</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Завершить голосовую конференцию</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>Чтобы присоединиться к телефонной конференции, наберите номер страны, в которой вы находитесь, и введите код доступа, а затем клавишу *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Чтобы присоединиться к телефонной конференции, наберите номер страны, в которой вы находитесь, и введите код доступа, а затем клавишу #.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Голосовая конференция</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Нажмите здесь, чтобы открыть инструкции для конференции</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Шрифты</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Полужирный</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Курсив</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>Под&amp;чёркнутый</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Сеанс закончится
через 10 минут.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Сеанс закончится
через 5 минут.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Сеанс закончится
через одну минуту.</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Сменить ведущего</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Передать управление</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Session ID: %1</source>
        <translation>ID сеанса: %1</translation>
    </message>
    <message>
        <source>Switching the presenter to %1</source>
        <translation>Смена ведущего на %1</translation>
    </message>
    <message>
        <source>Leave Session</source>
        <translation>Покинуть сеанс</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Присоединиться к сеансу</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Начать сеанс</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Диспетчер профилей</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Прекратить удалённое управление</translation>
    </message>
    <message>
        <source>Show Viewer Window</source>
        <translation>Показать окно просмотра</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Заблокировать сеанс</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Приостановить сеанс</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Завершить сеанс</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Cancel Presenter Switch</source>
        <translation>Отменить смену ведущего</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«нет зрителей»</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Отключить (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Connection to the session was lost. Reconnecting...</source>
        <translation>Соединение с сеансом потеряно. Повторное подключение...</translation>
    </message>
    <message>
        <source>Request Remote Control</source>
        <translation>Запросить удалённое управление</translation>
    </message>
    <message>
        <source>Become Presenter</source>
        <translation>Стать ведущим</translation>
    </message>
    <message>
        <source>Floating Back Monitor</source>
        <translation>Плавающий обратный монитор</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The link could not be opened: no web browser answered.</source>
        <translation>Не удалось открыть ссылку: ни один веб-браузер не ответил.</translation>
    </message>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Ведущий отправил вам следующую ссылку.
Открыть её в браузере?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>VESKInfoDialog</name>
    <message>
        <source>[app_name] is offered to you by</source>
        <translation>[app_name] предоставляется компанией</translation>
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
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Ошибка проверки подлинности (неверное имя пользователя или пароль).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Учётная запись отключена.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Достигнуто максимальное число одновременных сеансов.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>ID сеанса недоступен.</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Определение соединения...</translation>
    </message>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Ошибка проверки подлинности на прокси-сервере: неверное имя пользователя или пароль.</translation>
    </message>
    <message>
        <source>The session address could not be read: it names no valid session id.</source>
        <translation>Не удалось прочитать адрес сеанса: в нём нет действительного ID сеанса.</translation>
    </message>
    <message>
        <source>An address asks to start the session %1. Starting it shares your screen with the participants who join. Do you want to start the session?</source>
        <translation>Адрес запрашивает запуск сеанса %1. При запуске ваш экран будет показан присоединившимся участникам. Начать сеанс?</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt;
 cannot become the presenter. This participant can only view the presenter&apos;s screen.</source>
        <translation>&lt;screen_name&gt;
 не может стать ведущим. Этот участник может только смотреть экран ведущего.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Не удалось начать сеанс.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Запуск сеанса...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Присоединение к сеансу...</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Подождите...
Экран удалённого компьютера недоступен для просмотра.
Возможно, удалённый компьютер ожидает локального ввода.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Отправить файлы</translation>
    </message>
    <message>
        <source>&lt;participant name&gt; is recording the session</source>
        <translation>&lt;participant name&gt; записывает сеанс</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Этот сеанс записывается</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Удалённое управление клавиатурой и мышью отключено.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Не удаётся подключиться к аудиосерверу.</translation>
    </message>
    <message>
        <source>Unable to connect to the serverl</source>
        <translation>Не удаётся подключиться к серверу.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server. Channel has been terminated.</source>
        <translation>Не удаётся связаться с сервером. Канал закрыт.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Сеанс завершён.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Не удалось присоединиться к сеансу.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Подключение к аудиосерверу ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Аудиосервер был выключен!</translation>
    </message>
</context>
<context>
    <name>ViewerDlg</name>
    <message>
        <source>Windows UAC is active.
Please wait...</source>
        <translation>Контроль учётных записей (UAC) Windows активен.
Подождите...</translation>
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
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>VoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Голосовая конференция Trelio</translation>
    </message>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Вас приглашают принять участие в голосовой конференции. Прежде чем присоединиться, настройте микрофон и динамики в раскрывающихся меню ниже. </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Присоединиться</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Громкость микрофона</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Громкость динамиков</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Тема:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Организатор:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Участник:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Часовой пояс:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID сеанса:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Подождите.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Сеанс ещё не начался.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Вы будете подключены автоматически,
когда организатор начнёт сеанс.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Сведения о телефонной конференции</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ч</translation>
    </message>
</context>
</TS>
