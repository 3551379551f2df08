<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>If you want to schedule sessions in advance or use advanced features, you need to register for a free account on our website.[newline][newline][urltag1][url][urltag2]Why should I register?[closeurltag][newline][newline]</source>
        <translation>Щоб планувати сеанси заздалегідь або користуватися розширеними функціями, зареєструйте безкоштовний обліковий запис на нашому сайті.[newline][newline][urltag1][url][urltag2]Навіщо реєструватися?[closeurltag][newline][newline]</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account yet?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Ще не маєте облікового запису?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Забули пароль?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Зберегти ім’я користувача і пароль</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Неправильне ім’я користувача або пароль.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Ім’я користувача</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ваше ім’я</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Обліковий запис</translation>
    </message>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Поле «[lbl_title]» порожнє.[n][app_name] використає ваше ім’я для входу в систему.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialog</name>
    <message>
        <source>Please enter your first name.</source>
        <translation>Введіть ім’я.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Введіть прізвище.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Введіть адресу електронної пошти.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Вкажіть дійсну адресу електронної пошти.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Введіть пароль.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Вказана адреса електронної пошти вже використовується.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Ми створили для вас обліковий запис [appname].
Перевірте свою електронну пошту.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Не вдалося створити обліковий запис.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialogClass</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Бажаєте мати власний обліковий запис?</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Просто введіть своє ім’я та адресу електронної пошти й натисніть кнопку OK — ми одразу створимо для вас безкоштовний обліковий запис. Дані облікового запису ми надішлемо вам електронною поштою.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Ім’я</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Прізвище</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Адреса електронної пошти</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Повідомлення про помилку</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Це безкоштовно!</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Завершення роботи...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <translation>Функція вибору програм дозволяє вказати, які вікна програм показувати, а які приховати.[newline][newline]Просто зніміть позначки з вікон програм, які потрібно приховати. [newline][newline]У вікні попереднього перегляду видно, як саме учасники бачитимуть ваш екран.[newline][newline]</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Приховати все</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Показати все</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Натисніть, щоб вибрати інший колір для прихованих областей</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Зворотний монітор</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Щоб увімкнути цю функцію, &lt;a href=&quot;[url_pricing]&quot;&gt;натисніть тут&lt;/a&gt; і виберіть бізнес-тариф.</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWndClass</name>
    <message>
        <source>Monitor 1</source>
        <translation>Монітор 1</translation>
    </message>
    <message>
        <source>Monitor 2</source>
        <translation>Монітор 2</translation>
    </message>
    <message>
        <source>Monitor 3</source>
        <translation>Монітор 3</translation>
    </message>
    <message>
        <source>Monitor 4</source>
        <translation>Монітор 4</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Голосова конференція Trelio</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Unable to connect to the Trelio Audio Server.</source>
        <translation>Не вдалося під’єднатися до аудіосервера Trelio.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Спробуйте знову приєднатися до голосової конференції, натиснувши «Повторити».</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Якщо проблема не зникне, відвідайте нашу </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>сторінку запитань і відповідей</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation>, щоб дізнатися більше про голосову конференцію, або зверніться до нашої служби підтримки.</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice conference</source>
        <translation>Голосова конференція</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Гучність мікрофона</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Мікрофон не ввімкнено</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Гучність динаміків</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Динаміки не ввімкнено</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Контроль якості звуку</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Завершити голосову конференцію</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Голосова конференція</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>Select conference mode:</source>
        <translation>Виберіть режим конференції:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Мікрофон і динаміки</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Приєднатися до голосової конференції</translation>
    </message>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Щоб приєднатися до голосової конференції, переконайтеся, що до комп’ютера під’єднано динаміки.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Щоб розпочати голосову конференцію, переконайтеся, що до комп’ютера під’єднано динаміки й мікрофон.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Голосова конференція</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Розпочати голосову конференцію</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Проблема зі звуком:
 Мікрофон або динаміки не виявлено.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Проблема зі звуком:
 Динаміки не виявлено.</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Вибраний звуковий пристрій
 зараз недоступний.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Додаткові налаштування звуку</translation>
    </message>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Чутливість мікрофона</translation>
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
        <translation>За додатних значень чутливості можна говорити в мікрофон тихіше, але фоновий шум буде чутніший.
  
  Від’ємні значення відфільтровують фоновий шум, але, можливо, говорити доведеться голосніше.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Шумозаглушення</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Придушення відлуння</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Зберегти за замовчуванням</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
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
        <translation>Нової версії немає.</translation>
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
        <translation>Показати цю довідку</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Запит на зміну ведучого</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter and allow remote control. Do you accept?</source>
        <translation>Вас просять стати ведучим і дозволити віддалене керування. Ви погоджуєтеся?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Перш ніж погодитися, натиснувши «Так», закрийте всі конфіденційні вікна.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Вибір програм</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Вас просять стати ведучим 
і дозволити віддалене керування. Ви погоджуєтеся?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Вас просять стати ведучим.
Ви погоджуєтеся?</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Зворотний монітор</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Груповий чат</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Усі</translation>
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
        <translation>Надіслати</translation>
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
        <translation>Перевірка з’єднання...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Обробка...</translation>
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
        <translation>СЕАНС ПРИЗУПИНЕНО</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Не вдалося зберегти профіль.</translation>
    </message>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Профіль збережено.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Не вдалося видалити профіль із сервера.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Профіль видалено.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: the folder %1 cannot be written, so changes to them are lost.</source>
        <translation>Ваші налаштування неможливо зберегти: до теки %1 не можна записувати, тому зміни буде втрачено.</translation>
    </message>
    <message>
        <source>Your settings file %1 cannot be read. The program uses its default settings and cannot keep changes to them.</source>
        <translation>Не вдалося прочитати файл налаштувань %1. Програма використовує типові налаштування і не зможе зберегти їхні зміни.</translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read whole, and no copy of it could be made. It is left as it is; changes to the settings are not kept.</source>
        <translation>Файл налаштувань %1 вдалося прочитати не повністю, а створити його копію не вийшло. Файл залишено без змін; зміни налаштувань не зберігаються.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. An unchanged copy of it is kept as %1; the settings that could still be read are used.</source>
        <translation>Файл налаштувань вдалося прочитати не повністю. Його незмінену копію збережено як %1; використовуються налаштування, які вдалося прочитати.</translation>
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
        <translation>[app_name] не вдалося під’єднатися. Перевірте з’єднання з Інтернетом.
&lt;br&gt;&lt;br&gt;
Якщо на комп’ютері встановлено персональний брандмауер, переконайтеся, що [app_name] дозволено доступ до Інтернету.
&lt;br&gt;&lt;br&gt;
Інструкції про те, як дозволити [app_name] у персональному брандмауері, наведено на сайті:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Якщо персонального брандмауера у вас немає, імовірно, ви працюєте в корпоративній мережі і [app_name] не вдалося автоматично визначити налаштування проксі-сервера. У такому разі введіть дані проксі-сервера вручну.</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Адреса проксі-сервера</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Порт проксі-сервера</translation>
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
        <translation>Якщо ви не знаєте даних проксі-сервера вашої корпоративної мережі, зверніться до системного адміністратора або до ІТ-підтримки.
&lt;br/&gt;&lt;br/&gt;
Якщо під’єднатися все одно не вдається, пошукайте рішення в розділі підтримки на нашому сайті або зверніться до служби підтримки [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Тип проксі-сервера</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Використовувати сценарій автоматичного налаштування</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Використовувати проксі-сервер</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Автоматично визначати налаштування</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Цей варіант не спрацював. Спробуйте інший.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Без проксі-сервера</translation>
    </message>
</context>
<context>
    <name>CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Нові програми</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Робочий стіл</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Панель завдань і системні вікна</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Панель завдань і системні вікна</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Шпалери</translation>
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
        <translation>Введіть своє ім’я.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Голосова конференція Trelio</translation>
    </message>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Відомості про голосову конференцію буде закрито для вас і всіх учасників. Їх можна відкрити знову будь-коли. Продовжити?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Голосова конференція Trelio</translation>
    </message>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Завершити голосову конференцію для всіх учасників?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Передавання файлів</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Прийняти</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Відхилити</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Завжди застосовувати до файлів від цього користувача</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 хоче передати на ваш комп’ютер файли (%2).
Загальний розмір усіх файлів: %3</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Виберіть теку</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Теку вибрано.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Не вдалося створити теку.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> У цій теці вже є файли з такими самими назвами. Замінити їх?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Щоб передати файли учасникам, натисніть «Додати», виберіть файли, потім одержувачів і натисніть «Надіслати».[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файли</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Одержувачі</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Передавання файлів</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Виберіть файли</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Отримання файлів завершено.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Отримання файлів скасовано.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Надсилання файлів завершено.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Надсилання файлів скасовано.</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 відхилив(ла) файли.</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Надсилання файлу: %1  %2%
Загальний поступ: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Отримання файлу: %1 %2%
Загальний поступ: %3%</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Дошка дозволяє малювати на екрані.[newline][newline]Щоб повернути звичайний вказівник миші, клацніть правою кнопкою миші будь-де на екрані.[newline][newline]Ви також можете дозволити користуватися дошкою іншим учасникам.[newline][newline]</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Від руки</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Лінія</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямокутник</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Зафарбований прямокутник</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Еліпс</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Зафарбований еліпс</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Стрілка праворуч</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Стрілка ліворуч</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Зафарбована стрілка праворуч</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Зафарбована стрілка ліворуч</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Лазерна указка</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Стерти все</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Гумка</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Усі користувачі</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Зберегти файл</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Не вдалося зберегти зображення.</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Щоб увімкнути цю функцію, &lt;a href=&quot;[url_pricing]&quot;&gt;натисніть тут&lt;/a&gt; і виберіть бізнес-тариф.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Інструменти</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Товщина</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Учасники</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Дошка</translation>
    </message>
</context>
<context>
    <name>HighlightWndClass</name>
    <message>
        <source>Tools</source>
        <translation>Інструменти</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Товщина</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Гумка</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Учасники</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Щоб увімкнути цю функцію, &lt;a href=&quot;[url_pricing]&quot;&gt;натисніть тут&lt;/a&gt; і виберіть бізнес-тариф.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Щоб приєднатися до вашого сеансу, учасники відкривають адресу входу в браузері, вводять ID сеансу, пароль сеансу (лише якщо ви його встановили) та своє ім&apos;я, а потім натискають кнопку «Приєднатися до сеансу». За кілька секунд учасники побачать ваш екран.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Очікування ведучого...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Під’єднання до сеансу...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Приєднатися до сеансу</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Щоб приєднатися до сеансу, дізнайтеся в організатора 9-значний ID сеансу і введіть його тут.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID сеансу</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ваше ім’я</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Приєднатися до сеансу</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Сеанс заблоковано.</translation>
    </message>
</context>
<context>
    <name>LayeredWindow</name>
    <message>
        <source>Whiteboard</source>
        <translation>Дошка</translation>
    </message>
    <message>
        <source>Drawing on the screen needs a compositing window manager.</source>
        <translation>Для малювання на екрані потрібен композитний менеджер вікон.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Організатор залишає сеанс</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Ви організатор сеансу. Залишаючи сеанс, ви можете завершити його для всіх учасників або передати роль організатора іншому учасникові.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Що ви хочете зробити?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Повернутися до сеансу.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Завершити сеанс для всіх.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Передати роль організатора:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (ведучий)</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Зміна ведучого...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] підходить для найрізноманітніших завдань. Менеджер профілів дозволяє налаштувати [app_name] і заздалегідь створити профілі для кожного з них.[newline][newline]Для кожного профілю можна вказати, які функції будуть доступні під час сеансу, і задати параметри, наприклад якість зображення та вибір програм.[newline][newline]Щоб створити профіль, натисніть [icon1], виберіть параметри й функції сеансу і натисніть «Зберегти».</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Зробити типовим</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Щоб увімкнути цю функцію, &lt;a href=&quot;[url_pricing]&quot;&gt;натисніть тут&lt;/a&gt; і виберіть бізнес-тариф.</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Назва профілю</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Функції</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Якість зображення</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Найвища швидкість</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Найвища якість</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Вибір програм</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Нові програми</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Робочий стіл</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Панель завдань &amp;&amp; система</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Шпалери</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфігурація</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Миттєва побудова екрана</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Задати пароль сеансу</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Автоматично починати запис</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Менеджер профілів</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Видалити профіль &lt;profile&gt;?</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Ведучий</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Передавання файлів</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Дошка</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Сповіщення</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Глядач</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Список учасників</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Вказівник</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Початковий напрямок перегляду</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показ</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Перегляд</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Перегляд &amp;&amp; керування</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Задати під час запуску сеансу</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Проксі-сервер вимагає автентифікації</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Ваш проксі-сервер або доступ до Інтернету захищено паролем.

Введіть ім’я та пароль, які ви використовуєте для під’єднання до Інтернету або входу до Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Ім’я користувача проксі-сервера</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Пароль проксі-сервера</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Домен</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Неправильне ім’я користувача або пароль.</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Усі</translation>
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
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
</context>
<context>
    <name>QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
</context>
<context>
    <name>QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Виділити все</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Перегляд в:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперед</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Батьківська тека</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Створити нову теку</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Списком</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Детально</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Тека:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Ім&apos;я файлу:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Тип файлів:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Теки</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Обрати</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Відкрити</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Зберегти</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Тека</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Комп&apos;ютер</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ім&apos;я</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Дата зміни</translation>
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
        <translation>Стандартний профіль</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Андорра</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Об’єднані Арабські Емірати</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Афганістан</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Антигуа і Барбуда</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Ангілья</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Албанія</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Вірменія</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Нідерландські Антильські острови</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Ангола</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Антарктида</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Аргентина</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Американське Самоа</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Австрія</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Австралія</translation>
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
        <translation>Боснія і Герцеговина</translation>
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
        <translation>Бельгія</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Буркіна-Фасо</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Болгарія</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Бахрейн</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>Бурунді</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Бенін</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Бермудські острови</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>Бруней</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Болівія</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Бразилія</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Багамські острови</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Бутан</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Острів Буве</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Ботсвана</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Білорусь</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Беліз</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Канада</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Кокосові острови</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Центральноафриканська Республіка</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Конго</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Швейцарія</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Кот-д&apos;Івуар</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Острови Кука</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Чилі</translation>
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
        <translation>Колумбія</translation>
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
        <translation>Острів Різдва</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Кіпр</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Чеська Республіка</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Німеччина</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Джибуті</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Данія</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Домініка</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Домініканська Республіка</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Алжир</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Еквадор</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Естонія</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Єгипет</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Західна Сахара</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Еритрея</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Іспанія</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Ефіопія</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Фінляндія</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Фіджі</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Фолклендські острови</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Мікронезія</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Фарерські острови</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Франція</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Габон</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Велика Британія</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>Країни РСАДПЗ</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Гренада</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Грузія</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Французька Гвіана</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Гана</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Гібралтар</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Ґренландія</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Гамбія</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Гвінея</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Гваделупа</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Екваторіальна Гвінея</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Греція</translation>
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
        <translation>Гвінея-Бісау</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Гаяна</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Гонконг</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>Острови Герд і Макдональд</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Гондурас</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Хорватія</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Гаїті</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Угорщина</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Індонезія</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Ірландія</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Ізраїль</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Індія</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Британська територія в Індійському океані</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Ірак</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Іран</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Ісландія</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Італія</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Ямайка</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Йорданія</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Японія</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Кенія</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Киргизстан</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Камбоджа</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Кірибаті</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Коморські острови</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Сент-Кіттс і Невіс</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Північна Корея</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Південна Корея</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Кувейт</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Кайманові острови</translation>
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
        <translation>Ліван</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Сент-Люсія</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Ліхтенштейн</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Шрі-Ланка</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Ліберія</translation>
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
        <translation>Латвія</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Лівія</translation>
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
        <translation>Молдова</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Мадагаскар</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Маршаллові острови</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Македонія</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Малі</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>М’янма</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Монголія</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Макао</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Північні Маріанські Острови</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Мартиніка</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Мавританія</translation>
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
        <translation>Маврикій</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Мальдіви</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Малаві</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Мексика</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Малайзія</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Мозамбік</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Намібія</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Нова Каледонія</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Нігер</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Острів Норфолк</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Нігерія</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Нікарагуа</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Нідерланди</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Норвегія</translation>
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
        <translation>Ніуе</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Нова Зеландія</translation>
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
        <translation>Французька Полінезія</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Папуа Нова Гвінея</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Філіппіни</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Пакистан</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Польща</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Сен-П&apos;єр і Мікелон</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Піткерн</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Пуерто-Рико</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Португалія</translation>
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
        <translation>Реюньйон</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Румунія</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Російська Федерація</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Руанда</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Саудівська Аравія</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Соломонові Острови</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Сейшели</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Судан</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Швеція</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Сінгапур</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Острів Святої Єлени</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Словенія</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Шпіцберген і Ян-Маєн</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Словаччина</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Сьєрра-Леоне</translation>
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
        <translation>Сомалі</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Суринам</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>Сан-Томе і Принсіпі</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Сальвадор</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Сирійська Арабська Республіка</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Свазіленд</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Острови Теркс і Кайкос</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Чад</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Французькі Південні Території</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Того</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Таїланд</translation>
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
        <translation>Східний Тимор</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Туркменістан</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Туніс</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Тонга</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Туреччина</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Тринідад і Тобаго</translation>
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
        <translation>Танзанія</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Україна</translation>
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
        <translation>Сент-Вінсент і Гренадини</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Венесуела</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Британські Віргінські острови</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Американські Віргінські острови</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>В&apos;єтнам</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Вануату</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>Волліс і Футуна</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Самоа</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Ємен</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Майотта</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Південна Африка</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Замбія</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>Заїр</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Зімбабве</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Панелі</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Обліковий запис</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Приєднатися до сеансу</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Ви керуєте віддаленою клавіатурою і мишею.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Віддалене керування клавіатурою і мишею вимкнено.</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Щоб приєднатися до телефонної конференції, наберіть один із номерів нижче і на запит введіть код доступу:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Додаткові номери для дзвінків і докладніше про послугу аудіоконференцій: </translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Щоб приєднатися до мого сеансу &lt;app_name&gt;, перейдіть за посиланням нижче</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Якщо посилання вище не працює, приєднатися до сеансу можна так:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Перейдіть на &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Введіть ID сеансу: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Введіть своє ім’я</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Натисніть «Приєднатися до сеансу»</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Введіть пароль сеансу: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Натисніть «Приєднатися до сеансу»&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Вас запрошено на сеанс &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Тема: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Дата й час: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; о &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Тривалість: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>За цим посиланням можна завантажити короткий посібник для учасників:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Докладніше про &lt;app_name&gt;: &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>Вітаю!</translation>
    </message>
    <message>
        <source>Please join my &lt;app_name&gt; session by following the link below.</source>
        <translation>Приєднуйтеся до мого сеансу &lt;app_name&gt; за посиланням нижче.</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Зворотний монітор</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Натисніть тут, щоб почати чат</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Віддалена клавіатура</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Список учасників</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Власник облікового запису:</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Панель інструментів сеансу</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Менеджер профілів</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Розпочати сеанс</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Виберіть свою країну</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Дошка</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Передавання файлів</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Планувальник</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Не вдається зв’язатися із сервером.</translation>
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
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>Т&amp;ак</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ні</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторити</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Запит на віддалене керування</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Так, передати керування</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Щоб повернути собі керування клавіатурою і мишею, натисніть Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Передати керування клавіатурою і мишею учасникові</translation>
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
        <translation>Ви віддалено керуєте комп’ютером із Linux. Віддалені комбінації клавіш для Linux поки не підтримуються.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Віддалені комбінації клавіш</translation>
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
        <translation>Розпочати сеанс</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Розпочати сеанс</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Власник облікового запису:</translation>
    </message>
</context>
<context>
    <name>SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Сеанси, заплановані на сьогодні</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Планувальник</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Часовий пояс</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Тривалість</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Повторення</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ваше ім’я</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Пароль сеансу</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Додати відомості про телефонну конференцію</translation>
    </message>
    <message>
        <source>Use default Conference Call Service</source>
        <translation>Використовувати стандартну службу телефонних конференцій</translation>
    </message>
    <message>
        <source>Use custom Conference Call Service</source>
        <translation>Використовувати власну службу телефонних конференцій</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Зробити стандартним</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>Завантажити стандартне</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Нагадати</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Адреса електронної пошти</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>min</source>
        <translation>хв</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>год</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>год</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>одноразово</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>щодня</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>щотижня</translation>
    </message>
    <message>
        <source>  AM</source>
        <translation>  дп</translation>
    </message>
    <message>
        <source>  PM</source>
        <translation>  пп</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Неприпустима адреса електронної пошти.</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Планувальнику не вдалося встановити з’єднання.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Неправильне ім’я користувача або пароль.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Планувальник</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Під’єднання...</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Email Invitation</source>
        <translation>Надіслати запрошення</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Копіювати запрошення</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Додати до календаря</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Вас запрошено на сеанс [app_name]</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID сеансу</translation>
    </message>
    <message>
        <source>The calendar entry could not be written.</source>
        <translation>Не вдалося записати подію до календаря.</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Планувальник дозволяє підготувати майбутній або повторюваний сеанс і заздалегідь надіслати відомості про нього учасникам.[newline][newline]Щоб запланувати сеанс, натисніть [icon1], заповніть потрібні поля і натисніть «Зберегти». Щоб запросити учасників, натисніть [icon2].[newline][newline]Щоб розпочати запланований сеанс, двічі клацніть його.</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Планувальник</translation>
    </message>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>понеділок вівторок середа четвер пʼятниця субота неділя</translation>
    </message>
    <message>
        <source>min</source>
        <translation>хв</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>год</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>год</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>одноразово</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>щодня</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>щотижня</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Не вдалося запланувати сеанс. Помилка сервера.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Досягнуто граничної кількості запланованих сеансів.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Не вдалося оновити сеанс, бо його видалено.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Не вдалося запланувати сеанс. Цей сеанс уже заплановано.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Не вдалося оновити сеанс, бо він зараз триває.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Не вдалося видалити сеанс, бо він зараз триває.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Видалити цей запланований сеанс?</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Щоб увімкнути цю функцію, &lt;a href=&quot;[url_pricing]&quot;&gt;натисніть тут&lt;/a&gt; і виберіть бізнес-тариф.</translation>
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
        <translation>Створити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Надіслати/копіювати запрошення</translation>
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
        <translation>Введіть ID сеансу.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Введіть 9-значний ID сеансу.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Email Session Information</source>
        <translation>Надіслати відомості про сеанс</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Копіювати відомості про сеанс</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Копіювати ID сеансу</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Приєднуйтеся до мого сеансу &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Увімкнути звук</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Вимкнути звук</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Примусово вимкнути звук </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Вимкнути звук усім, крім мене</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Без смайлика</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Я згоден</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Я не згоден</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Швидше, будь ласка</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Повільніше, будь ласка</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Я задоволений</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Я незадоволений</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>У мене запитання</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Я хочу дещо сказати</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Відсутній</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Від’єднати</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Надіслати URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Змінити колір</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Введіть нове ім’я</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Від’єднати учасника 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Попросіть гостей відкрити адресу входу і ввести 9-значний ID сеансу або натисніть такий значок, щоб запросити учасників:[newline][icon1].[newline][newline]Щоб змінити ведучого, відкрийте розкривне меню і виберіть нового ведучого. Щоб дозволити віддалене керування, відкрийте розкривне меню і виберіть учасника, який зможе керувати вашою клавіатурою і мишею.[newline][newline]Панель керування сеансом дозволяє призупинити, записати і заблокувати сеанс.[newline][newline]Головне меню відкриває додаткові функції, як-от дошку, чат і передавання файлів.[newline]</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Звук увімкнено</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Звук вимкнено</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Говорить</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Звук вимкнено примусово</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Ведучий</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Керування</translation>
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
        <translation>Вхід</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Цей сеанс захищено паролем.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Введіть пароль сеансу.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID сеансу</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Приєднатися до сеансу</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфігурація</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Показувати панель поверх усіх вікон</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Показувати спливні підказки</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Вести журнал з’єднання</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] версії [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Передавання файлів</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Дошка</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Сповіщення</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Список учасників</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Вказівник</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Функції</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Якість зображення</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Найвища швидкість</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Найвища якість</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Вимкнути ефект Windows Aero</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Миттєва побудова екрана</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Масштаб ведучого</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задати</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Увімкнути службу</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Ведучий</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Глядач</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфігурація</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Показувати панель поверх усіх вікон</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Показувати спливні підказки</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Вести журнал з’єднання</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] версії [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Призупинити показ екрана</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Відновити показ екрана</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Почати запис</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Зупинити запис</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Заблокувати сеанс</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Розблокувати сеанс</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Увімкнути масштаб</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Вимкнути масштаб</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Завершити сеанс</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Залишити сеанс</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Завершити сеанс?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Залишити сеанс?</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>У вас немає прав на створення сеансу.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Не вдається під’єднатися до сервера &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Попередній сеанс досі під’єднано.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Запуск сеансу...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Приєднання до сеансу...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Без проксі-сервера</translation>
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
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфігурація</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Вимкнути ефект Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Показувати панель поверх усіх вікон</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Запускати програму під час увімкнення комп’ютера</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Показувати спливні підказки</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Вести журнал з’єднання</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Масштаб ведучого</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Текст паузи</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Тека для записів</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Відомості про проксі-сервер</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Адреса проксі-сервера</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Порт проксі-сервера</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Тип проксі-сервера</translation>
    </message>
    <message>
        <source>No WPAD/PAC file found at this address</source>
        <translation>За цією адресою не знайдено файл WPAD/PAC</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>За цією адресою не знайдено проксі-сервер</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] версії [version]</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Автоматично визначати налаштування</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Використовувати проксі-сервер</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Виберіть, куди зберігати записи сеансів</translation>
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
        <translation>Ім’я користувача та/або пароль неправильні. Перевірте дані, вказані в розділі «Обліковий запис». Або, можливо, розпочати сеанс зараз із базовими функціями через вбудований безкоштовний обліковий запис?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Використати стандартний профіль</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Неправильний пароль.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Перевірте пароль.</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Натисніть тут, якщо забули пароль.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Ім’я користувача</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ваше ім’я</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Забули пароль?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Немає облікового запису?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Розпочати сеанс</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Не вдалося розпочати сеанс.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Неправильне ім’я користувача.</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>Щоб розпочати сеанс, виберіть потрібний тип сеансу в розкривному меню і натисніть кнопку «Розпочати сеанс».</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Розпочати сеанс</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Set Session Password</source>
        <translation>Задати пароль сеансу</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Розпочати сеанс</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Starting session...</source>
        <translation>Запуск сеансу...</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Розпочати сеанс</translation>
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
        <translation>Перегляд</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Перегляд &amp;&amp; керування</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Розпочати сеанс</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Напрямок перегляду</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>Dial-in Number</source>
        <translation>Номер для дзвінків</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Код доступу</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Функціональні клавіші</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Вимкнути/увімкнути звук усім учасникам</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Вимкнути/увімкнути свій звук</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Заблокувати/розблокувати голосову конференцію</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Завершити голосову конференцію</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>Щоб приєднатися до телефонної конференції, наберіть номер країни, в якій ви перебуваєте, і введіть код доступу, а потім клавішу *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Щоб приєднатися до телефонної конференції, наберіть номер країни, в якій ви перебуваєте, і введіть код доступу, а потім клавішу #.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Голосова конференція</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Натисніть тут, щоб відкрити інструкції для конференції</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Шрифти</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Жирний</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Курсив</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Підкреслений</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Сеанс завершиться
за 10 хвилин.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Сеанс завершиться
за 5 хвилин.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Сеанс завершиться
за одну хвилину.</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Змінити ведучого</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Передати керування</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Session ID: %1</source>
        <translation>ID сеансу: %1</translation>
    </message>
    <message>
        <source>Switching the presenter to %1</source>
        <translation>Зміна ведучого на %1</translation>
    </message>
    <message>
        <source>Leave Session</source>
        <translation>Залишити сеанс</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Приєднатися до сеансу</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Розпочати сеанс</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Обліковий запис</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Менеджер профілів</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Припинити віддалене керування</translation>
    </message>
    <message>
        <source>Show Viewer Window</source>
        <translation>Показати вікно перегляду</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Заблокувати сеанс</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Призупинити сеанс</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Завершити сеанс</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Cancel Presenter Switch</source>
        <translation>Скасувати зміну ведучого</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«немає глядачів»</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Вимкнути (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Connection to the session was lost. Reconnecting...</source>
        <translation>З’єднання із сеансом втрачено. Повторне під’єднання...</translation>
    </message>
    <message>
        <source>Request Remote Control</source>
        <translation>Запитати віддалене керування</translation>
    </message>
    <message>
        <source>Become Presenter</source>
        <translation>Стати ведучим</translation>
    </message>
    <message>
        <source>Floating Back Monitor</source>
        <translation>Плаваючий зворотний монітор</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The link could not be opened: no web browser answered.</source>
        <translation>Не вдалося відкрити посилання: жоден веббраузер не відповів.</translation>
    </message>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Ведучий надіслав вам таке посилання.
Відкрити це посилання в браузері?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>VESKInfoDialog</name>
    <message>
        <source>[app_name] is offered to you by</source>
        <translation>[app_name] надає вам компанія</translation>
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
        <translation>Вибір теки</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Помилка автентифікації (неправильне ім’я користувача або пароль).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Обліковий запис вимкнено.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Досягнуто максимальної кількості одночасних сеансів.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>ID сеансу недоступний.</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Визначення з’єднання...</translation>
    </message>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Помилка автентифікації на проксі-сервері: неправильне ім’я користувача або пароль.</translation>
    </message>
    <message>
        <source>The session address could not be read: it names no valid session id.</source>
        <translation>Не вдалося прочитати адресу сеансу: у ній немає дійсного ID сеансу.</translation>
    </message>
    <message>
        <source>An address asks to start the session %1. Starting it shares your screen with the participants who join. Do you want to start the session?</source>
        <translation>Адреса запитує запуск сеансу %1. Після запуску ваш екран буде показано учасникам, які приєднаються. Розпочати сеанс?</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt;
 cannot become the presenter. This participant can only view the presenter&apos;s screen.</source>
        <translation>&lt;screen_name&gt;
 не може стати ведучим. Цей учасник може лише дивитися екран ведучого.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Не вдалося розпочати сеанс.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Запуск сеансу...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Приєднання до сеансу...</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Зачекайте...
Екран віддаленого комп’ютера недоступний для перегляду.
Можливо, віддалений комп’ютер очікує локального введення.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Надіслати файли</translation>
    </message>
    <message>
        <source>&lt;participant name&gt; is recording the session</source>
        <translation>&lt;participant name&gt; записує сеанс</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Цей сеанс записується</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Віддалене керування клавіатурою і мишею вимкнено.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Не вдається під’єднатися до аудіосервера.</translation>
    </message>
    <message>
        <source>Unable to connect to the serverl</source>
        <translation>Не вдається підключитися до сервера.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server. Channel has been terminated.</source>
        <translation>Не вдається зв’язатися із сервером. Канал закрито.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Сеанс завершено.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Не вдалося приєднатися до сеансу.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Під’єднання до аудіосервера ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Аудіосервер було вимкнено!</translation>
    </message>
</context>
<context>
    <name>ViewerDlg</name>
    <message>
        <source>Windows UAC is active.
Please wait...</source>
        <translation>Контроль облікових записів (UAC) Windows активний.
Зачекайте...</translation>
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
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>VoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Голосова конференція Trelio</translation>
    </message>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Вас запрошують узяти участь у голосовій конференції. Перш ніж приєднатися, налаштуйте мікрофон і динаміки в розкривних меню нижче. </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Приєднатися</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Гучність мікрофона</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Гучність динаміків</translation>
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
        <translation>Організатор:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Учасник:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Початок:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Часовий пояс:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Тривалість:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID сеансу:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Зачекайте.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Сеанс ще не розпочався.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Вас буде під’єднано автоматично,
коли організатор розпочне сеанс.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Відомості про телефонну конференцію</translation>
    </message>
    <message>
        <source>min</source>
        <translation>хв</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>год</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>год</translation>
    </message>
</context>
</TS>
