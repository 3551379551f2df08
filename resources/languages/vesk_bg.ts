<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>If you want to schedule sessions in advance or use advanced features, you need to register for a free account on our website.[newline][newline][urltag1][url][urltag2]Why should I register?[closeurltag][newline][newline]</source>
        <translation>За да планирате сесии предварително или да използвате разширени функции, регистрирайте безплатен акаунт на нашия уебсайт.[newline][newline][urltag1][url][urltag2]Защо да се регистрирам?[closeurltag][newline][newline]</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account yet?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Още нямате акаунт?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Забравена парола?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Запомняне на потребителското име и паролата</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Грешно потребителско име или парола.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Потребителско име</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Вашето име</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Информация за акаунта</translation>
    </message>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Полето „[lbl_title]“ е празно.[n][app_name] ще използва името ви за вход в операционната система.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialog</name>
    <message>
        <source>Please enter your first name.</source>
        <translation>Въведете собственото си име.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Въведете фамилията си.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Въведете имейл адреса си.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Въведете валиден имейл адрес.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Въведете парола.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Посоченият имейл адрес вече се използва.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Създадохме акаунт в [appname] за вас.
Проверете имейла си.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Неуспешно създаване на нов акаунт.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialogClass</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Искате ли собствен акаунт?</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Просто въведете името и имейл адреса си и натиснете бутона OK – веднага ще ви създадем безплатен акаунт. Ще ви изпратим имейл с данните на акаунта.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Имейл адрес</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Съобщение за грешка</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Безплатно е!</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Излизане...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <translation>Функцията за избор на приложения ви позволява да изберете кои прозорци на приложения да се показват и кои да се скрият.[newline][newline]Просто махнете отметката от прозорците на приложенията, които искате да скриете. [newline][newline]Прозорецът за преглед показва точно как участниците ще виждат екрана ви.[newline][newline]</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Скрий всички</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Покажи всички</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Щракнете, за да изберете друг цвят за скритите области</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Обратен монитор</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>За да включите тази функция, &lt;a href=&quot;[url_pricing]&quot;&gt;щракнете тук&lt;/a&gt; и изберете бизнес план.</translation>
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
        <translation>Гласова конференция Trelio</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Опитай отново</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Unable to connect to the Trelio Audio Server.</source>
        <translation>Не може да се установи връзка с аудиосървъра на Trelio.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Опитайте отново да се присъедините към гласовата конференция, като щракнете върху „Опитай отново“.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Ако проблемът продължава, посетете нашата </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>страница с често задавани въпроси</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> за повече информация относно гласовата конференция или се свържете с екипа ни за поддръжка.</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice conference</source>
        <translation>Гласова конференция</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Сила на микрофона</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Няма включен микрофон</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Сила на високоговорителите</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Няма включени високоговорители</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Контрол на качеството на звука</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Прекрати гласовата конференция</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Гласова конференция</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>Select conference mode:</source>
        <translation>Изберете режим на конференцията:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Микрофон и високоговорители</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Присъедини се към гласова конференция</translation>
    </message>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>За да се присъедините към гласова конференция, уверете се, че компютърът ви има високоговорители.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>За да започнете гласова конференция, уверете се, че компютърът ви има високоговорители и микрофон.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Гласова конференция</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Започни гласова конференция</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Проблем със звука:
 Не са открити микрофон или високоговорители.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Проблем със звука:
 Не са открити високоговорители.</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Избраното аудиоустройство
 в момента не е достъпно.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Разширени настройки на звука</translation>
    </message>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Чувствителност на микрофона</translation>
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
        <translation>Положителните стойности на чувствителността ви позволяват да говорите по-тихо в микрофона, но фоновият шум ще се чува повече.
  
  Отрицателните стойности филтрират фоновия шум, но може да се наложи да говорите по-силно.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Потискане на шума</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Потискане на ехото</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Запиши като стандартни</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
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
        <translation>Няма налична нова версия.</translation>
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
        <translation>Покажи тази помощ</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Заявка за смяна на водещия</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter and allow remote control. Do you accept?</source>
        <translation>Поканени сте да станете водещ и да разрешите дистанционно управление. Приемате ли?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Преди да приемете с „Да“, затворете всички поверителни прозорци.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Избор на приложения</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Поканени сте да станете водещ 
и да разрешите дистанционно управление. Приемате ли?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Поканени сте да станете водещ.
Приемате ли?</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Обратен монитор</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Групов чат</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Всички</translation>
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
        <translation>Изпрати</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>До:</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Проверка на връзката...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Обработване...</translation>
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
        <translation>СЕСИЯТА Е НА ПАУЗА</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Профилът не може да бъде записан.</translation>
    </message>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Профилът е записан успешно.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Профилът не можа да бъде изтрит от сървъра.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Профилът е изтрит успешно.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: the folder %1 cannot be written, so changes to them are lost.</source>
        <translation>Настройките ви не могат да бъдат запазени: в папката %1 не може да се записва, затова промените ще бъдат загубени.</translation>
    </message>
    <message>
        <source>Your settings file %1 cannot be read. The program uses its default settings and cannot keep changes to them.</source>
        <translation>Файлът с настройки %1 не може да бъде прочетен. Програмата използва стандартните настройки и не може да запази промените в тях.</translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read whole, and no copy of it could be made. It is left as it is; changes to the settings are not kept.</source>
        <translation>Файлът с настройки %1 не можа да бъде прочетен изцяло и не можа да се направи копие от него. Оставен е непроменен; промените в настройките не се запазват.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. An unchanged copy of it is kept as %1; the settings that could still be read are used.</source>
        <translation>Файлът с настройки не можа да бъде прочетен изцяло. Непроменено копие от него е запазено като %1; използват се настройките, които все пак можаха да бъдат прочетени.</translation>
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
        <translation>[app_name] не можа да се свърже. Проверете дали сте свързани с интернет.
&lt;br&gt;&lt;br&gt;
Ако на компютъра си използвате персонална защитна стена, уверете се, че [app_name] е разрешен и има право да се свързва с интернет.
&lt;br&gt;&lt;br&gt;
Ако ви трябват инструкции как да разрешите [app_name] в персоналната си защитна стена, посетете следния уебсайт:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Ако нямате персонална защитна стена, вероятно работите в корпоративна мрежа и [app_name] не успя да открие автоматично настройките на прокси сървъра. В такъв случай въведете данните за прокси сървъра ръчно.</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Адрес на прокси сървъра</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Порт на прокси сървъра</translation>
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
        <translation>Ако не знаете данните за прокси сървъра на корпоративната си мрежа, обърнете се към системния администратор или ИТ поддръжката.
&lt;br/&gt;&lt;br/&gt;
Ако все още не можете да се свържете, потърсете решение в раздела за поддръжка на нашия уебсайт или се свържете с екипа за поддръжка на [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Тип прокси сървър</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Използвай скрипт за автоматично конфигуриране</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Използвай прокси сървър</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Автоматично откриване на настройките</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Тази опция не успя. Опитайте друга.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Без прокси сървър</translation>
    </message>
</context>
<context>
    <name>CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Нови приложения</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Работен плот</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Лента на задачите и системни прозорци</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Лента на задачите и системни прозорци</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Тапет</translation>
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
        <translation>Въведете името си.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Гласова конференция Trelio</translation>
    </message>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Така информацията за гласовата конференция ще бъде затворена за вас и за всички участници. Можете да я отворите отново по всяко време. Наистина ли искате да продължите?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Гласова конференция Trelio</translation>
    </message>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Наистина ли искате да прекратите гласовата конференция за всички участници?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Прехвърляне на файлове</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Приеми</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Прилагай винаги за файловете, изпращани от този потребител</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 иска да прехвърли файлове (%2) на компютъра ви.
Общият размер на всички файлове е %3</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Изберете папка</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Папката е избрана.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Папката не може да бъде създадена.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> На това място вече има файлове със същото име. Искате ли да ги замените?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>За да прехвърлите файлове към участниците, щракнете върху „Добави“, изберете файловете, които искате да прехвърлите, изберете получателите и щракнете върху „Изпрати“.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлове</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добави</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Премахни</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Получатели</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Изпрати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Прехвърляне на файлове</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Изберете файлове</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Всички файлове (*)</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Получаването на файловете завърши.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Получаването на файловете е отменено.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Изпращането на файловете завърши.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Изпращането на файловете е отменено.</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 отказа файловете.</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Изпращане на файл: %1  %2%
Общ напредък: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Получаване на файл: %1 %2%
Общ напредък: %3%</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Бялата дъска ви позволява да рисувате върху екрана.[newline][newline]Щракнете с десния бутон някъде по екрана, за да се върнете към обикновения показалец на мишката.[newline][newline]Можете също да разрешите на другите участници да използват бялата дъска.[newline][newline]</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Свободна ръка</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Правоъгълник</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Запълнен правоъгълник</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Елипса</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Запълнена елипса</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Стрелка надясно</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Стрелка наляво</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Запълнена стрелка надясно</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Запълнена стрелка наляво</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Лазерна показалка</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Изтрий всичко</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Гума</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Всички потребители</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Запиши файла</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Картината не може да бъде записана.</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>За да включите тази функция, &lt;a href=&quot;[url_pricing]&quot;&gt;щракнете тук&lt;/a&gt; и изберете бизнес план.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменти</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвят</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Дебелина</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запиши</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Участници</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Бяла дъска</translation>
    </message>
</context>
<context>
    <name>HighlightWndClass</name>
    <message>
        <source>Tools</source>
        <translation>Инструменти</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвят</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Дебелина</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Гума</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запиши</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Участници</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>За да включите тази функция, &lt;a href=&quot;[url_pricing]&quot;&gt;щракнете тук&lt;/a&gt; и изберете бизнес план.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>За да се присъединят към вашата сесия, участниците отварят адреса за вход в браузъра си, въвеждат ID на сесията, паролата за сесията (само ако сте задали такава) и името си, след което щракват върху бутона „Присъедини се към сесия“. След няколко секунди участниците ще видят вашия екран.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Изчакване на водещия...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Свързване към сесията...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Присъедини се към сесия</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>За да се присъедините към сесия, поискайте от организатора 9-цифреното ID на сесията и го въведете тук.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID на сесията</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Вашето име</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Присъедини се към сесия</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Сесията е заключена.</translation>
    </message>
</context>
<context>
    <name>LayeredWindow</name>
    <message>
        <source>Whiteboard</source>
        <translation>Бяла дъска</translation>
    </message>
    <message>
        <source>Drawing on the screen needs a compositing window manager.</source>
        <translation>Рисуването по екрана изисква композитен мениджър на прозорци.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Организаторът напуска сесията</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Вие сте организаторът на сесията. Когато напуснете сесията, можете да я прекратите за всички участници или да предадете ролята на организатор на някой друг.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Какво искате да направите?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Връщане в сесията.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Прекратяване на сесията за всички.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Предаване на ролята на организатор на</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (водещ)</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Смяна на водещия...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] може да се използва за най-различни цели. Мениджърът на профили ви позволява да настроите [app_name] и предварително да определите профили за всяка от тях.[newline][newline]За всеки профил можете да зададете кои функции ще са налични по време на сесията и да настроите предпочитания като качество на картината и избор на приложения.[newline][newline]За да създадете профил, щракнете върху [icon1], изберете предпочитанията и функциите на сесията и щракнете върху „Запиши“.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Нов</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтрий</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Направи стандартен</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редактирай</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>За да включите тази функция, &lt;a href=&quot;[url_pricing]&quot;&gt;щракнете тук&lt;/a&gt; и изберете бизнес план.</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Име на профила</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Предпочитания</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запиши</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Качество на картината</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Най-висока скорост</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Най-високо качество</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Избор на приложения</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Нови приложения</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Работен плот</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Лента на задачите &amp;&amp; система</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Тапет</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Незабавно изграждане на екрана</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Задай парола за сесията</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Автоматично започване на запис</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Мениджър на профили</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Наистина ли искате да изтриете профила: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Водещ</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Прехвърляне на файлове</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Бяла дъска</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Известия</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Зрител</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Списък с участници</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Показалец</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Начална посока на гледане</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показване</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Гледане</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Гледане &amp;&amp; управление</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Задаване при започване на сесията</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Този прокси сървър изисква удостоверяване</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Вашият прокси сървър или достъпът ви до интернет е защитен с парола.

Въведете името и паролата, които използвате за свързване с интернет или за вход в Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Потребителско име за прокси сървъра</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Парола за прокси сървъра</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Домейн</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Грешно потребителско име или парола.</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Всички</translation>
    </message>
</context>
<context>
    <name>PushUrlDialogClass</name>
    <message>
        <source>To:</source>
        <translation>До:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Изпрати</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Всички</translation>
    </message>
</context>
<context>
    <name>QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Изрежи</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копирай</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Постави</translation>
    </message>
</context>
<context>
    <name>QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Изрежи</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копирай</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Постави</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Избери всичко</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Преглед на:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Напред</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Горна папка</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Създаване на нова папка</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Компактен списък</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Подробен списък</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Име на &amp;файла:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Файлове от тип:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>Из&amp;биране</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Отваряне</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Запазване</translation>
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
        <translation>Компютър</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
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
        <translation>Дата на промяна</translation>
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
        <translation>Стандартен профил</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Андора</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Обединени арабски емирства</translation>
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
        <translation>Ангила</translation>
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
        <translation>Нидерландски Антили</translation>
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
        <translation>Аржентина</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Американска Самоа</translation>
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
        <translation>Босна и Херцеговина</translation>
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
        <translation>Белгия</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Буркина Фасо</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>България</translation>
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
        <translation>Бермудски острови</translation>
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
        <translation>Бахами</translation>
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
        <translation>Беларус</translation>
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
        <translation>Кокосови острови</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Централноафриканска Република</translation>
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
        <translation>Кот д&apos;Ивоар</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Острови Кук</translation>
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
        <translation>Коста Рика</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Куба</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Кабо Верде</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Остров Рождество</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Кипър</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Чешка република</translation>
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
        <translation>Доминиканска република</translation>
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
        <translation>Естония</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Египет</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Западна Сахара</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Еритрея</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Испания</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Етиопия</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Финландия</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Фиджи</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Фолклендски острови</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Микронезия</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Фарьорски острови</translation>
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
        <translation>Страни от ССЗ</translation>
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
        <translation>Френска Гвиана</translation>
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
        <translation>Екваториална Гвинея</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Гърция</translation>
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
        <translation>Гвиана</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Хонконг</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>Острови Хърд и МакДоналд</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Хондурас</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Хърватия</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Хаити</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Унгария</translation>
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
        <translation>Израел</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Индия</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Британска индоокеанска територия</translation>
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
        <translation>Йордания</translation>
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
        <translation>Киргизстан</translation>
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
        <translation>Коморски острови</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Сейнт Китс и Невис</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Северна Корея</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Южна Корея</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Кувейт</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Кайманови острови</translation>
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
        <translation>Сейнт Лусия</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Лихтенщайн</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Шри Ланка</translation>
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
        <translation>Либия</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Мароко</translation>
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
        <translation>Маршалски острови</translation>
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
        <translation>Мианмар</translation>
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
        <translation>Северни Мариански острови</translation>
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
        <translation>Монсерат</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Малта</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Мавриций</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Малдиви</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Малави</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Мексико</translation>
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
        <translation>Нова Каледония</translation>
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
        <translation>Нидерландия</translation>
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
        <translation>Ниуе</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Нова Зеландия</translation>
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
        <translation>Френска Полинезия</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Папуа Нова Гвинея</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Филипини</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Пакистан</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Полша</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Сен Пиер и Микелон</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Питкеърн</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Пуерто Рико</translation>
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
        <translation>Реюнион</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Румъния</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Руска федерация</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Руанда</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Саудитска Арабия</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Соломонови острови</translation>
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
        <translation>Швеция</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Сингапур</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Света Елена</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Словения</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Свалбард и Ян Майен</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Словакия</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Сиера Леоне</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>Сан Марино</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Сенегал</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Сомалия</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Суринам</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>Сао Томе и Принсипи</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Салвадор</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Сирийска арабска република</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Свазиленд</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Търкс и Кайкос</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Чад</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Френски южни територии</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Того</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Тайланд</translation>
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
        <translation>Източен Тимор</translation>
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
        <translation>Тайван</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Танзания</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Украйна</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Уганда</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>САЩ</translation>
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
        <translation>Сейнт Винсент и Гренадини</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Венецуела</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Британски Вирджински острови</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Американски Вирджински острови</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Виетнам</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Вануату</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>Уолис и Футуна</translation>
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
        <translation>Южноафриканска република</translation>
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
        <translation>Изход</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Панели</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Информация за акаунта</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Присъедини се към сесия</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Управлявате дистанционно клавиатурата и мишката.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Дистанционното управление на клавиатурата и мишката е изключено.</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>За да се присъедините към телефонната конференция, наберете някой от номерата по-долу и при поискване въведете следния код за достъп:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Допълнителни номера за набиране и повече информация за услугата за аудиоконференции ще намерите на </translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Щракнете върху връзката по-долу, за да се присъедините към моята сесия в &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Ако горната връзка не работи, можете да се присъедините към сесията така:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Отидете на &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Въведете ID на сесията: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Въведете името си</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Щракнете върху „Присъедини се към сесия“</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Въведете паролата за сесията: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Щракнете върху „Присъедини се към сесия“&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Поканени сте на сесия в &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Тема: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Дата и час: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; в &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Продължителност: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Щракнете върху следната връзка, за да изтеглите кратко ръководство за участниците:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Научете повече за &lt;app_name&gt; на &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>Здравейте,</translation>
    </message>
    <message>
        <source>Please join my &lt;app_name&gt; session by following the link below.</source>
        <translation>Присъединете се към моята сесия в &lt;app_name&gt; чрез връзката по-долу.</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Обратен монитор</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Щракнете тук, за да пишете в чата</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Дистанционна клавиатура</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Списък с участници</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Титуляр на акаунта:</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Лента с инструменти на сесията</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Мениджър на профили</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Започни сесия</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Изберете държавата си</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Бяла дъска</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Прехвърляне на файлове</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Планировчик</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Няма връзка със сървъра.</translation>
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
        <translation>Отказ</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Не</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторен опит</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Заявка за дистанционно управление</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Да, дай дистанционно управление</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>За да си върнете управлението на клавиатурата и мишката, натиснете Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Искате ли да дадете управлението на клавиатурата и мишката на</translation>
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
        <translation>Управлявате дистанционно компютър с Linux. Дистанционните клавишни комбинации все още не се поддържат за Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Дистанционни клавиши</translation>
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
        <translation>н/п</translation>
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
        <translation>Започни сесия</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Започни сесия</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Титуляр на акаунта:</translation>
    </message>
</context>
<context>
    <name>SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Планирани сесии за днес</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Планировчик</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Часова зона</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Продължителност</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Повторение</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Вашето име</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Парола за сесията</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Включи информация за телефонната конференция</translation>
    </message>
    <message>
        <source>Use default Conference Call Service</source>
        <translation>Използвай услугата за телефонни конференции по подразбиране</translation>
    </message>
    <message>
        <source>Use custom Conference Call Service</source>
        <translation>Използвай собствена услуга за телефонни конференции</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Задай по подразбиране</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>Зареди по подразбиране</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Нулиране</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Напомни ми</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Имейл адрес</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запиши</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>час</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>часа</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>еднократно</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>ежедневно</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>ежеседмично</translation>
    </message>
    <message>
        <source>  AM</source>
        <translation>  пр.об.</translation>
    </message>
    <message>
        <source>  PM</source>
        <translation>  сл.об.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Невалиден имейл адрес.</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Планировчикът не успя да установи връзка.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Грешно потребителско име или парола.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Планировчик</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Свързване...</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Email Invitation</source>
        <translation>Изпрати покана по имейл</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Копирай поканата</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Добави в календара</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Поканени сте на сесия в [app_name]</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID на сесията</translation>
    </message>
    <message>
        <source>The calendar entry could not be written.</source>
        <translation>Записът в календара не можа да бъде създаден.</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Планировчикът ви позволява да организирате предстояща или повтаряща се сесия и предварително да изпратите подробностите на участниците.[newline][newline]За да планирате сесия, щракнете върху [icon1], попълнете нужната информация и щракнете върху „Запиши“. За да поканите участници, щракнете върху [icon2].[newline][newline]За да започнете планирана сесия, щракнете двукратно върху нея.</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Планировчик</translation>
    </message>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>понеделник вторник сряда четвъртък петък събота неделя</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>час</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>часа</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>еднократно</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>ежедневно</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>ежеседмично</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Сесията не може да бъде насрочена. Грешка в сървъра.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Достигнахте ограничението за насрочени сесии.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Актуализирането не бе успешно, защото сесията е изтрита.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Сесията не може да бъде насрочена. Тази сесия вече е насрочена.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Актуализирането не бе успешно, защото сесията в момента тече.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Изтриването не бе успешно, защото сесията в момента тече.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Наистина ли искате да изтриете тази насрочена сесия?</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>За да включите тази функция, &lt;a href=&quot;[url_pricing]&quot;&gt;щракнете тук&lt;/a&gt; и изберете бизнес план.</translation>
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
        <translation>Нов</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтрий</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редактирай</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Изпрати/копирай поканата</translation>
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
        <translation>Въведете ID на сесията.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Въведете 9-цифрено ID на сесията.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копирай</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Постави</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Email Session Information</source>
        <translation>Изпрати информацията за сесията по имейл</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Копирай информацията за сесията</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Копирай ID на сесията</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Присъединете се към моята сесия в &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Включи звука</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Заглуши</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Принудително заглушаване </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Заглуши всички освен мен</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Без емотикон</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Съгласен съм</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Не съм съгласен</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>По-бързо, моля</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>По-бавно, моля</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Доволен съм</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Недоволен съм</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Имам въпрос</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Искам да кажа нещо</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Отсъства</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Преименувай</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Прекъсни връзката</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Изпрати URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Смени цвета</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Въведете ново име</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Наистина ли искате да прекъснете връзката с 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Кажете на гостите си да отидат на адреса за вход и да въведат 9-цифреното ID на сесията или щракнете върху следната икона, за да поканите участници:[newline][icon1].[newline][newline]За да смените водещия, щракнете върху падащото меню и изберете новия водещ. За да разрешите дистанционно управление, щракнете върху падащото меню и изберете участника, който ще може да управлява клавиатурата и мишката ви.[newline][newline]Лентата за управление на сесията ви позволява да поставите сесията на пауза, да я записвате и да я заключите.[newline][newline]Лентата на главното меню ви дава достъп до допълнителни функции като бяла дъска, чат и прехвърляне на файлове.[newline]</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Звукът е включен</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Заглушен</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Говори</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Принудително заглушен</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Водещ</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Сесия</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Парола</translation>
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
        <translation>Тази сесия е защитена с парола.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Въведете паролата за сесията.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID на сесията</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Присъедини се към сесия</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Предпочитания</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Показвай панела винаги отгоре</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Показвай подсказки в балончета</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Създавай дневник на връзката</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] версия [version]</translation>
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
        <translation>Прехвърляне на файлове</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Бяла дъска</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Известия</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Списък с участници</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Показалец</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Качество на картината</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Най-висока скорост</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Най-високо качество</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Изключи ефекта Windows Aero</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Незабавно изграждане на екрана</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Мащаб на водещия</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задай</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Включи услугата</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Водещ</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Зрител</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Предпочитания</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Показвай панела винаги отгоре</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Показвай подсказки в балончета</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Създавай дневник на връзката</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] версия [version]</translation>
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
        <translation>Пауза на споделянето на екрана</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Продължи споделянето на екрана</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Започни запис</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Спри записа</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Заключи сесията</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Отключи сесията</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Включи мащабирането</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Изключи мащабирането</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Прекрати сесията</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Напусни сесията</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Наистина ли искате да прекратите сесията?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Наистина ли искате да напуснете сесията?</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Нямате права да създавате сесия.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Не може да се установи връзка със сървъра на &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Предишната сесия все още е свързана.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Започване на сесията...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Присъединяване към сесията...</translation>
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
        <translation>Провери за актуализации</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Без прокси сървър</translation>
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
        <translation>Предпочитания</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Изключи ефекта Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Показвай панела винаги отгоре</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Стартирай програмата при стартиране на компютъра</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Показвай подсказки в балончета</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Създавай дневник на връзката</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Мащаб на водещия</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Текст при пауза</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Място за записите</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Информация за прокси сървъра</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Адрес на прокси сървъра</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Порт на прокси сървъра</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Тип прокси сървър</translation>
    </message>
    <message>
        <source>No WPAD/PAC file found at this address</source>
        <translation>На този адрес не е открит файл WPAD/PAC</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>На този адрес не е открит прокси сървър</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] версия [version]</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Автоматично откриване на настройките</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Използвай прокси сървър</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Изберете къде да се записват записаните сесии</translation>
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
        <translation>Въведеното потребителско име и/или парола са грешни. Проверете данните, въведени в „Информация за акаунта“. Или искате ли да започнете сесия сега с основните функции чрез вградения безплатен акаунт?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Използвай стандартния профил</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Тази парола е грешна.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Проверете паролата си.</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Щракнете тук, ако сте забравили паролата си.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Потребителско име</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Вашето име</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Забравена парола?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Нямате акаунт?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Започни сесия</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Сесията не можа да бъде започната.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Това потребителско име е грешно.</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>За да започнете сесия, изберете предпочитания тип сесия от падащото меню и щракнете върху бутона „Започни сесия“.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Започни сесия</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Set Session Password</source>
        <translation>Задай парола за сесията</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Започни сесия</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Starting session...</source>
        <translation>Започване на сесията...</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Започни сесия</translation>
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
        <translation>Показване</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Гледане</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Гледане &amp;&amp; управление</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Започни сесия</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Посока на гледане</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>Dial-in Number</source>
        <translation>Номер за набиране</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Код за достъп</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Функционални клавиши</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Заглуши/включи звука на всички участници</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Заглуши/включи моя звук</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Заключи/отключи гласовата конференция</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Прекрати гласовата конференция</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>За да се присъедините към телефонната конференция, наберете номера за държавата, в която се намирате, и въведете кода за достъп, последван от клавиша *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>За да се присъедините към телефонната конференция, наберете номера за държавата, в която се намирате, и въведете кода за достъп, последван от клавиша #.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Гласова конференция</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Щракнете тук за инструкции за конференцията</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Шрифтове</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Получер</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Курсив</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>По&amp;дчертан</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Сесията ще изтече
след 10 минути.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Сесията ще изтече
след 5 минути.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Сесията ще изтече
след една минута.</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Смени водещия</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Дай управлението</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Session ID: %1</source>
        <translation>ID на сесията: %1</translation>
    </message>
    <message>
        <source>Switching the presenter to %1</source>
        <translation>Смяна на водещия с %1</translation>
    </message>
    <message>
        <source>Leave Session</source>
        <translation>Напусни сесията</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Присъедини се към сесия</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Започни сесия</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Информация за акаунта</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Мениджър на профили</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Спри дистанционното управление</translation>
    </message>
    <message>
        <source>Show Viewer Window</source>
        <translation>Покажи прозореца на зрителя</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Заключи сесията</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Пауза на сесията</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Прекрати сесията</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>Cancel Presenter Switch</source>
        <translation>Отмени смяната на водещия</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«няма зрители»</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Изключи (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Connection to the session was lost. Reconnecting...</source>
        <translation>Връзката със сесията е прекъсната. Повторно свързване...</translation>
    </message>
    <message>
        <source>Request Remote Control</source>
        <translation>Поискай дистанционно управление</translation>
    </message>
    <message>
        <source>Become Presenter</source>
        <translation>Стани водещ</translation>
    </message>
    <message>
        <source>Floating Back Monitor</source>
        <translation>Плаващ обратен монитор</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The link could not be opened: no web browser answered.</source>
        <translation>Връзката не може да бъде отворена: нито един уеб браузър не отговори.</translation>
    </message>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Презентаторът ви изпрати следната връзка.
Искате ли да отворите връзката в браузъра си?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
</context>
<context>
    <name>VESKInfoDialog</name>
    <message>
        <source>[app_name] is offered to you by</source>
        <translation>[app_name] ви се предлага от</translation>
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
        <translation>Избор на папка</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Неуспешно удостоверяване (грешно потребителско име или парола).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Акаунтът е деактивиран.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Достигнат е максималният брой едновременни сесии.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>ID на сесията не е достъпно.</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Откриване на връзката...</translation>
    </message>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Неуспешно удостоверяване пред прокси сървъра: грешно потребителско име или парола.</translation>
    </message>
    <message>
        <source>The session address could not be read: it names no valid session id.</source>
        <translation>Адресът на сесията не може да бъде прочетен: в него няма валидно ID на сесия.</translation>
    </message>
    <message>
        <source>An address asks to start the session %1. Starting it shares your screen with the participants who join. Do you want to start the session?</source>
        <translation>Адрес иска да започне сесията %1. Ако я започнете, екранът ви ще се споделя с участниците, които се присъединят. Искате ли да започнете сесията?</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt;
 cannot become the presenter. This participant can only view the presenter&apos;s screen.</source>
        <translation>&lt;screen_name&gt;
 не може да стане водещ. Този участник може само да гледа екрана на водещия.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Сесията не можа да бъде започната.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Започване на сесията...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Присъединяване към сесията...</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Моля, изчакайте...
Не можете да видите екрана на отдалечения компютър.
Възможно е отдалеченият компютър да очаква локално въвеждане, за да продължи.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Изпрати файлове</translation>
    </message>
    <message>
        <source>&lt;participant name&gt; is recording the session</source>
        <translation>&lt;participant name&gt; записва сесията</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Тази сесия се записва</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Дистанционното управление на клавиатурата и мишката е изключено.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Не може да се установи връзка с аудиосървъра.</translation>
    </message>
    <message>
        <source>Unable to connect to the serverl</source>
        <translation>Не може да се осъществи връзка със сървъра.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server. Channel has been terminated.</source>
        <translation>Няма връзка със сървъра. Каналът е прекратен.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Сесията приключи.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Неуспешно присъединяване към сесията.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Свързване с аудиосървъра ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Аудиосървърът беше изключен!</translation>
    </message>
</context>
<context>
    <name>ViewerDlg</name>
    <message>
        <source>Windows UAC is active.
Please wait...</source>
        <translation>Windows UAC е активен.
Моля, изчакайте...</translation>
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
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>VoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Гласова конференция Trelio</translation>
    </message>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Поканени сте да участвате в гласова конференция. Преди да се присъедините, настройте микрофона и високоговорителите си от падащите менюта по-долу. </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Присъедини се</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Сила на микрофона</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Сила на високоговорителите</translation>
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
        <translation>Часова зона:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Продължителност:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID на сесията:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Моля, изчакайте.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Сесията още не е започнала.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Ще бъдете свързани автоматично,
когато организаторът започне сесията.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Информация за телефонната конференция</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>час</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>часа</translation>
    </message>
</context>
</TS>
