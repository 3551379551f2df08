<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>If you want to schedule sessions in advance or use advanced features, you need to register for a free account on our website.[newline][newline][urltag1][url][urltag2]Why should I register?[closeurltag][newline][newline]</source>
        <translation>إذا كنت تريد جدولة الجلسات مسبقًا أو استخدام الميزات المتقدمة، فعليك التسجيل للحصول على حساب مجاني على موقعنا.[newline][newline][urltag1][url][urltag2]لماذا يجب علي التسجيل؟[closeurltag][newline][newline]</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account yet?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;ليس لديك حساب بعد؟&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;هل نسيت كلمة المرور؟&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>حفظ اسم المستخدم وكلمة المرور</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>اسم المستخدم أو كلمة المرور غير صحيحة.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>معلومات الحساب</translation>
    </message>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>الحقل &quot;[lbl_title]&quot; فارغ.[n]سيستخدم [app_name] اسم تسجيل الدخول إلى نظام التشغيل.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialog</name>
    <message>
        <source>Please enter your first name.</source>
        <translation>يُرجى إدخال اسمك الأول.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>يُرجى إدخال اسم العائلة.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>يُرجى إدخال عنوان بريدك الإلكتروني.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>يُرجى تقديم عنوان بريد إلكتروني صالح.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>يُرجى إدخال كلمة مرور.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>عنوان البريد الإلكتروني المحدد مستخدم بالفعل.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>لقد أنشأنا لك حساب [appname].
يُرجى التحقق من بريدك الإلكتروني.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>تعذّر إنشاء الحساب الجديد.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialogClass</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>هل تريد الحصول على حساب خاص بك؟</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>ما عليك سوى إدخال اسمك وعنوان بريدك الإلكتروني ثم الضغط على زر موافق، وسننشئ لك حسابًا مجانيًا على الفور. وسنرسل إليك رسالة بريد إلكتروني تتضمن تفاصيل حسابك.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>الاسم الأول</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>اسم العائلة</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>عنوان البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>رسالة الخطأ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>إنه مجاني!</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>جارٍ الخروج...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <translation>باستخدام ميزة اختيار التطبيقات، يمكنك تحديد نوافذ التطبيقات التي تريد إظهارها أو إخفاءها.[newline][newline]ما عليك سوى إلغاء تحديد نوافذ التطبيقات التي تريد إخفاءها. [newline][newline]ستعرض نافذة المعاينة بالضبط كيف يرى المشاركون شاشتك.[newline][newline]</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>إخفاء الكل</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>إظهار الكل</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>انقر لاختيار لون مختلف للمناطق المخفية</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>شاشة المراقبة الخلفية</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>لتمكين هذه الميزة، يُرجى &lt;a href=&quot;[url_pricing]&quot;&gt;النقر هنا&lt;/a&gt; لاختيار خطة أعمال.</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWndClass</name>
    <message>
        <source>Monitor 1</source>
        <translation>الشاشة 1</translation>
    </message>
    <message>
        <source>Monitor 2</source>
        <translation>الشاشة 2</translation>
    </message>
    <message>
        <source>Monitor 3</source>
        <translation>الشاشة 3</translation>
    </message>
    <message>
        <source>Monitor 4</source>
        <translation>الشاشة 4</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>مؤتمر Trelio الصوتي</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Unable to connect to the Trelio Audio Server.</source>
        <translation>تعذّر الاتصال بخادم الصوت Trelio.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>يُرجى إعادة محاولة الانضمام إلى المؤتمر الصوتي بالنقر على &quot;إعادة المحاولة&quot;.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>إذا استمرت هذه المشكلة، فيُرجى زيارة </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>صفحة الأسئلة الشائعة</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> لمزيد من المعلومات حول استخدام ميزة المؤتمر الصوتي، أو الاتصال بفريق الدعم لدينا.</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice conference</source>
        <translation>المؤتمر الصوتي</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>مستوى صوت الميكروفون</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>لا يوجد ميكروفون مُمكَّن</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>مستوى صوت مكبرات الصوت</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>لا توجد مكبرات صوت مُمكَّنة</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>التحكم في جودة الصوت</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>إنهاء المؤتمر الصوتي</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>المؤتمر الصوتي</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>Select conference mode:</source>
        <translation>اختر وضع المؤتمر:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>الهاتف</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>الميكروفون ومكبرات الصوت</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>الانضمام إلى المؤتمر الصوتي</translation>
    </message>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>للانضمام إلى مؤتمر صوتي، يُرجى التأكد من توفر مكبرات صوت في حاسوبك.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>لبدء مؤتمر صوتي، يُرجى التأكد من توفر مكبرات صوت وميكروفون في حاسوبك.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>المؤتمر الصوتي</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>بدء المؤتمر الصوتي</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>مشكلة في الصوت:
 لم يتم العثور على ميكروفون أو مكبرات صوت.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>مشكلة في الصوت:
 لم يتم العثور على مكبرات صوت.</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>جهاز الصوت المحدد
 غير متاح حاليًا.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>إعدادات الصوت المتقدمة</translation>
    </message>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>حساسية الميكروفون</translation>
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
        <translation>تسمح لك قيم الحساسية الموجبة بالتحدث بصوت أخفض في الميكروفون، لكن احتمال سماع الضوضاء الخلفية يكون أكبر.
  
  تعمل قيم الحساسية السالبة على تصفية الضوضاء الخلفية، لكنها قد تتطلب منك التحدث بصوت أعلى.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>تقليل الضوضاء</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>إلغاء الصدى</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>حفظ كافتراضي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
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
        <translation>لا يتوفر إصدار جديد!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>BalloonTooltip</name>
    <message>
        <source>Show this help</source>
        <translation>إظهار هذه التعليمات</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>طلب تبديل مقدّم العرض</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter and allow remote control. Do you accept?</source>
        <translation>طُلب منك أن تصبح مقدّم العرض وأن تسمح بالتحكم عن بُعد. هل توافق؟</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>قبل الموافقة بالنقر على &quot;نعم&quot;، يُرجى إغلاق جميع النوافذ السرية.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>اختيار التطبيقات</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>طُلب منك أن تصبح مقدّم العرض 
وأن تسمح بالتحكم عن بُعد. هل توافق؟</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>طُلب منك أن تصبح مقدّم العرض.
هل توافق؟</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>شاشة المراقبة الخلفية</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>دردشة جماعية</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>الدردشة</translation>
    </message>
</context>
<context>
    <name>ChatWndClass</name>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>إلى:</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>جارٍ اختبار الاتصال...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>جارٍ المعالجة...</translation>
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
        <translation>الجلسة متوقفة مؤقتًا</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>تعذّر حفظ ملف التعريف.</translation>
    </message>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>تم حفظ ملف التعريف بنجاح.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>تعذّر حذف ملف التعريف من الخادم.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>تم حذف ملف التعريف بنجاح.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: the folder %1 cannot be written, so changes to them are lost.</source>
        <translation>لا يمكن الاحتفاظ بإعداداتك: لا يمكن الكتابة في المجلد %1، لذا ستُفقد التغييرات عليها.</translation>
    </message>
    <message>
        <source>Your settings file %1 cannot be read. The program uses its default settings and cannot keep changes to them.</source>
        <translation>تعذّرت قراءة ملف إعداداتك %1. يستخدم البرنامج إعداداته الافتراضية ولا يمكنه الاحتفاظ بالتغييرات عليها.</translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read whole, and no copy of it could be made. It is left as it is; changes to the settings are not kept.</source>
        <translation>تعذّرت قراءة ملف إعداداتك %1 بالكامل، ولم يمكن إنشاء نسخة منه. سيُترك كما هو؛ ولن يتم الاحتفاظ بالتغييرات على الإعدادات.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. An unchanged copy of it is kept as %1; the settings that could still be read are used.</source>
        <translation>تعذّرت قراءة ملف إعداداتك بالكامل. تم الاحتفاظ بنسخة غير معدّلة منه باسم %1؛ ويتم استخدام الإعدادات التي أمكن قراءتها.</translation>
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
        <translation>تعذّر على [app_name] الاتصال. يُرجى التحقق من أنك متصل بالإنترنت.
&lt;br&gt;&lt;br&gt;
إذا كنت تستخدم برنامج جدار حماية شخصي على حاسوبك، فيُرجى التأكد من تمكين [app_name] والسماح له بالاتصال بالإنترنت.
&lt;br&gt;&lt;br&gt;
إذا كنت بحاجة إلى إرشادات حول كيفية تمكين [app_name] في جدار الحماية الشخصي، فيُرجى زيارة الموقع التالي:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
إذا لم يكن لديك جدار حماية شخصي، فمن المحتمل أنك تعمل في شبكة مؤسسية ولم يتمكن [app_name] من اكتشاف إعدادات الوكيل تلقائيًا. في هذه الحالة، يُرجى إدخال معلومات الوكيل يدويًا.</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>عنوان الوكيل</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>منفذ الوكيل</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>إذا كنت لا تعرف معلومات الوكيل الخاصة بشبكة مؤسستك، فيُرجى الاتصال بمسؤول النظام أو مكتب الدعم الفني.
&lt;br/&gt;&lt;br/&gt;
إذا استمر تعذّر الاتصال، فيُرجى البحث عن حل في قسم الدعم على موقعنا أو الاتصال بفريق دعم [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>نوع الوكيل</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>استخدام برنامج نصي للتكوين التلقائي</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>استخدام خادم وكيل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>اكتشاف الإعدادات تلقائيًا</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>لم ينجح هذا الخيار. يُرجى تجربة خيار آخر.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>بدون وكيل</translation>
    </message>
</context>
<context>
    <name>CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>التطبيقات الجديدة</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>سطح المكتب</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>شريط المهام ونوافذ النظام</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>شريط المهام ونوافذ النظام</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>خلفية الشاشة</translation>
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
        <translation>يُرجى إدخال اسمك.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>مؤتمر Trelio الصوتي</translation>
    </message>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>سيؤدي هذا إلى إغلاق معلومات المؤتمر الصوتي لديك ولدى جميع المشاركين. يمكنك إعادة فتح هذه المعلومات في أي وقت لاحقًا. هل أنت متأكد من أنك تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>مؤتمر Trelio الصوتي</translation>
    </message>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>هل أنت متأكد من أنك تريد إنهاء المؤتمر الصوتي لجميع المشاركين؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>نقل الملفات</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>رفض</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>التطبيق دائمًا على الملفات التي ينقلها هذا المستخدم</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>يريد %1 نقل %2 ملف (ملفات) إلى حاسوبك.
الحجم الإجمالي لجميع الملفات هو %3</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>اختيار مجلد</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>تم اختيار المجلد.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>تعذّر إنشاء المجلد.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> يوجد بالفعل ملف (ملفات) بنفس الاسم في هذا الموقع. هل تريد استبدالها؟</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>لنقل الملفات إلى المشاركين، انقر على الزر &quot;إضافة&quot;، واختر الملف (الملفات) التي تريد نقلها، واختر المستلم (المستلمين)، ثم انقر على &quot;إرسال&quot;.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>الملفات</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>المستلمون</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>نقل الملفات</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>اختيار الملفات</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>اكتمل استلام الملفات.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>تم إلغاء استلام الملفات.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>اكتمل إرسال الملفات.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>تم إلغاء إرسال الملفات.</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>رفض %1 الملفات.</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>جارٍ إرسال الملف: %1  %2%
التقدم الإجمالي: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>جارٍ استلام الملف: %1 %2%
التقدم الإجمالي: %3%</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>تتيح لك السبورة البيضاء الرسم على شاشتك.[newline][newline]انقر بزر الماوس الأيمن في أي مكان على الشاشة للعودة إلى مؤشر الماوس العادي.[newline][newline]يمكنك أيضًا السماح للمشاركين الآخرين باستخدام السبورة البيضاء.[newline][newline]</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>رسم حر</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>خط</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>مستطيل</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>مستطيل مملوء</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>شكل بيضاوي</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>شكل بيضاوي مملوء</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>سهم لليمين</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>سهم لليسار</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>سهم مملوء لليمين</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>سهم مملوء لليسار</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>مؤشر ليزر</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ممحاة</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>جميع المستخدمين</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>حفظ الملف</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>تعذّر حفظ الصورة.</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>لتمكين هذه الميزة، يُرجى &lt;a href=&quot;[url_pricing]&quot;&gt;النقر هنا&lt;/a&gt; لاختيار خطة أعمال.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>الأدوات</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>السُّمك</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>المشاركون</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>السبورة البيضاء</translation>
    </message>
</context>
<context>
    <name>HighlightWndClass</name>
    <message>
        <source>Tools</source>
        <translation>الأدوات</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>السُّمك</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ممحاة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>المشاركون</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>لتمكين هذه الميزة، يُرجى &lt;a href=&quot;[url_pricing]&quot;&gt;النقر هنا&lt;/a&gt; لاختيار خطة أعمال.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>للانضمام إلى جلستك، يفتح المشاركون عنوان URL لتسجيل الدخول في المتصفح، ويُدخلون معرّف الجلسة وكلمة مرور الجلسة (فقط إذا قمت بتعيين واحدة) وأسماءهم، ثم ينقرون على زر &quot;الانضمام إلى الجلسة&quot;. وبعد بضع ثوانٍ، سيرى المشاركون شاشتك.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>في انتظار مقدّم العرض...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>جارٍ الاتصال بالجلسة...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>الانضمام إلى الجلسة</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>للانضمام إلى جلسة، اطلب من المنظِّم معرّف الجلسة المكوّن من 9 أرقام وأدخله هنا.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>معرّف الجلسة</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>الانضمام إلى الجلسة</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>تم قفل الجلسة.</translation>
    </message>
</context>
<context>
    <name>LayeredWindow</name>
    <message>
        <source>Whiteboard</source>
        <translation>السبورة البيضاء</translation>
    </message>
    <message>
        <source>Drawing on the screen needs a compositing window manager.</source>
        <translation>يتطلب الرسم على الشاشة مدير نوافذ يدعم التركيب (compositing).</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>المنظِّم يغادر الجلسة</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>أنت منظِّم الجلسة. عند مغادرة الجلسة، يمكنك إنهاء الجلسة لجميع المشاركين أو نقل دور المنظِّم إلى شخص آخر.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>ماذا تريد أن تفعل؟</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>العودة إلى الجلسة.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>إنهاء الجلسة للجميع.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>نقل دور المنظِّم إلى</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (مقدّم العرض)</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>جارٍ تبديل مقدّم العرض...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>يمكن استخدام [app_name] في حالات استخدام متنوعة. يتيح لك مدير ملفات التعريف تخصيص [app_name] وتحديد ملفات تعريف مسبقًا وفقًا لكل حالة من حالات استخدامك.[newline][newline]لكل ملف تعريف، يمكنك تحديد الميزات التي ستكون متاحة أثناء الجلسة وضبط التفضيلات مثل جودة الشاشة وإعدادات اختيار التطبيقات.[newline][newline]لإنشاء ملف تعريف، انقر على [icon1]، واختر تفضيلات الجلسة وميزاتها، ثم انقر على &quot;حفظ&quot;.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>تعيين كافتراضي</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>لتمكين هذه الميزة، يُرجى &lt;a href=&quot;[url_pricing]&quot;&gt;النقر هنا&lt;/a&gt; لاختيار خطة أعمال.</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>اسم ملف التعريف</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>الميزات</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>جودة الصورة</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>أفضل سرعة</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>أفضل جودة</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>اختيار التطبيقات</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>التطبيقات الجديدة</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>سطح المكتب</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>شريط المهام &amp;&amp; النظام</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>خلفية الشاشة</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>التكوين</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>بناء الشاشة الفوري</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>تعيين كلمة مرور الجلسة</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>بدء التسجيل تلقائيًا</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>مدير ملفات التعريف</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>هل أنت متأكد من أنك تريد حذف ملف التعريف: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>مقدّم العرض</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>نقل الملفات</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>السبورة البيضاء</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>التسجيل</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>الدردشة</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>المشاهد</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>قائمة المشاركين</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>المؤشر</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>اتجاه العرض الأولي</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>View</source>
        <translation>مشاهدة</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>مشاهدة &amp;&amp; تحكم</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>التعيين عند بدء الجلسة</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>يتطلب هذا الوكيل مصادقة</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>الوكيل أو الوصول إلى الإنترنت لديك محمي بكلمة مرور.

يُرجى إدخال الاسم وكلمة المرور اللذين تستخدمهما للاتصال بالإنترنت أو لتسجيل الدخول إلى Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>اسم مستخدم الوكيل</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>كلمة مرور الوكيل</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>المجال</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>اسم المستخدم أو كلمة المرور غير صحيحة.</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
</context>
<context>
    <name>PushUrlDialogClass</name>
    <message>
        <source>To:</source>
        <translation>إلى:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
</context>
<context>
    <name>QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
</context>
<context>
    <name>QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>اعثر في:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ارجع</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>تقدّم</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>الدّليل الأمّ</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>أنشئ مجلّدًا جديدًا</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>منظور قائميّ</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>منظور تفصيليّ</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>الدّليل:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ا&amp;سم الملفّ:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>الملفّات من النّوع:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>الأدّلة</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>ا&amp;ختر</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>ا&amp;فتح</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>ا&amp;حفظ</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>مجلّد</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>الحاسوب</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النّوع</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>تاريخ التّعديل</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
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
        <translation>ملف التعريف القياسي</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>أندورا</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>الإمارات العربية المتحدة</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>أفغانستان</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>أنتيغوا وبربودا</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>أنغويلا</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>ألبانيا</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>أرمينيا</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>جزر الأنتيل الهولندية</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>أنغولا</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>القارة القطبية الجنوبية</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>الأرجنتين</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>ساموا الأمريكية</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>النمسا</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>أستراليا</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>أروبا</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>أذربيجان</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>البوسنة والهرسك</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>بربادوس</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>بنغلاديش</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>بلجيكا</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>بوركينا فاسو</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>بلغاريا</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>البحرين</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>بوروندي</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>بنين</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>برمودا</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>بروناي دار السلام</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>بوليفيا</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>البرازيل</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>جزر البهاما</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>بوتان</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>جزيرة بوفيه</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>بوتسوانا</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>بيلاروس</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>بليز</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>كندا</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>جزر كوكوس</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>جمهورية أفريقيا الوسطى</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>الكونغو</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>سويسرا</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>كوت ديفوار</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>جزر كوك</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>تشيلي</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>الكاميرون</translation>
    </message>
    <message>
        <source>China</source>
        <translation>الصين</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>كولومبيا</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>كوستاريكا</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>كوبا</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>الرأس الأخضر</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>جزيرة كريسماس</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>قبرص</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>جمهورية التشيك</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>ألمانيا</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>جيبوتي</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>الدنمارك</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>دومينيكا</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>جمهورية الدومينيكان</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>الجزائر</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>الإكوادور</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>إستونيا</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>مصر</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>الصحراء الغربية</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>إريتريا</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>إسبانيا</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>إثيوبيا</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>فنلندا</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>فيجي</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>جزر فوكلاند</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>ميكرونيزيا</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>جزر فارو</translation>
    </message>
    <message>
        <source>France</source>
        <translation>فرنسا</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>الغابون</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>المملكة المتحدة</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>دول مجلس التعاون الخليجي</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>غرينادا</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>جورجيا</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>غويانا الفرنسية</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>غانا</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>جبل طارق</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>غرينلاند</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>غامبيا</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>غينيا</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>غوادلوب</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>غينيا الاستوائية</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>اليونان</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>غواتيمالا</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>غوام</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>غينيا بيساو</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>غيانا</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>هونغ كونغ</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>جزيرة هيرد وجزر ماكدونالد</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>هندوراس</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>كرواتيا</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>هايتي</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>المجر</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>إندونيسيا</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>أيرلندا</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>إسرائيل</translation>
    </message>
    <message>
        <source>India</source>
        <translation>الهند</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>إقليم المحيط الهندي البريطاني</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>العراق</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>إيران</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>آيسلندا</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>إيطاليا</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>جامايكا</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>الأردن</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>اليابان</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>كينيا</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>قيرغيزستان</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>كمبوديا</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>كيريباتي</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>جزر القمر</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>سانت كيتس ونيفيس</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>كوريا الشمالية</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>كوريا الجنوبية</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>الكويت</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>جزر كايمان</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>كازاخستان</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>لاوس</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>لبنان</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>سانت لوسيا</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>ليختنشتاين</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>سريلانكا</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>ليبيريا</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>ليسوتو</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>ليتوانيا</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>لوكسمبورغ</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>لاتفيا</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>ليبيا</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>المغرب</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>موناكو</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>مولدوفا</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>مدغشقر</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>جزر مارشال</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>مقدونيا</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>مالي</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>ميانمار</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>منغوليا</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>ماكاو</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>جزر ماريانا الشمالية</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>مارتينيك</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>موريتانيا</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>مونتسرات</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>مالطا</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>موريشيوس</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>جزر المالديف</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>ملاوي</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>المكسيك</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>ماليزيا</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>موزمبيق</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>ناميبيا</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>كاليدونيا الجديدة</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>النيجر</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>جزيرة نورفولك</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>نيجيريا</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>نيكاراغوا</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>هولندا</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>النرويج</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>نيبال</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>ناورو</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>نييوي</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>نيوزيلندا</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>عُمان</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>بنما</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>بيرو</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>بولينيزيا الفرنسية</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>بابوا غينيا الجديدة</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>الفلبين</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>باكستان</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>بولندا</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>سان بيير وميكلون</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>جزر بيتكيرن</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>بورتوريكو</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>البرتغال</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>بالاو</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>باراغواي</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>قطر</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>ريونيون</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>رومانيا</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>الاتحاد الروسي</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>رواندا</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>المملكة العربية السعودية</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>جزر سليمان</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>سيشل</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>السودان</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>السويد</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>سنغافورة</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>سانت هيلينا</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>سلوفينيا</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>سفالبارد ويان ماين</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>سلوفاكيا</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>سيراليون</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>سان مارينو</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>السنغال</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>الصومال</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>سورينام</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>ساو تومي وبرينسيب</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>السلفادور</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>الجمهورية العربية السورية</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>سوازيلاند</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>جزر توركس وكايكوس</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>تشاد</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>الأقاليم الجنوبية الفرنسية</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>توغو</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>تايلاند</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>طاجيكستان</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>توكيلاو</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>تيمور الشرقية</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>تركمانستان</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>تونس</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>تونغا</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>تركيا</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>ترينيداد وتوباغو</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>توفالو</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>تايوان</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>تنزانيا</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>أوكرانيا</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>أوغندا</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>الولايات المتحدة</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>الأوروغواي</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>أوزبكستان</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>مدينة الفاتيكان</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>سانت فنسنت وجزر غرينادين</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>فنزويلا</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>جزر العذراء البريطانية</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>جزر العذراء الأمريكية</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>فيتنام</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>فانواتو</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>جزر واليس وفوتونا</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>ساموا</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>اليمن</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>مايوت</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>جنوب أفريقيا</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>زامبيا</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>زائير</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>زيمبابوي</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>اللوحات</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>معلومات الحساب</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>الانضمام إلى الجلسة</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>لديك تحكم عن بُعد في لوحة المفاتيح والماوس.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>تم تعطيل التحكم عن بُعد في لوحة المفاتيح والماوس.</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>للانضمام إلى المكالمة الجماعية، اطلب أحد أرقام الهاتف أدناه وأدخل رمز الوصول التالي عند مطالبتك بذلك:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>يمكن العثور على أرقام اتصال إضافية ومزيد من المعلومات حول خدمة المؤتمرات الصوتية على </translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>يُرجى النقر على الرابط أدناه للانضمام إلى جلسة &lt;app_name&gt; الخاصة بي</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>إذا لم يعمل الرابط أعلاه، فيمكنك اتباع الخطوات التالية بدلًا من ذلك للانضمام إلى جلسة:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. انتقل إلى &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. أدخل معرّف الجلسة: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. أدخل اسمك</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. انقر على &quot;الانضمام إلى الجلسة&quot;</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. أدخل كلمة مرور الجلسة: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. انقر على &quot;الانضمام إلى الجلسة&quot;&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>لقد تمت دعوتك إلى جلسة &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>الموضوع: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>التاريخ والوقت: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; الساعة &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>المدة: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>انقر على الرابط التالي لتنزيل دليل مرجعي سريع للمشاركين:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>تعرّف على المزيد حول &lt;app_name&gt; على &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>مرحبًا،</translation>
    </message>
    <message>
        <source>Please join my &lt;app_name&gt; session by following the link below.</source>
        <translation>يُرجى الانضمام إلى جلسة &lt;app_name&gt; الخاصة بي باتباع الرابط أدناه.</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>شاشة المراقبة الخلفية</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>الدردشة</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>انقر هنا للدردشة</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>لوحة المفاتيح عن بُعد</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>قائمة المشاركين</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>صاحب الحساب:</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>شريط أدوات الجلسة</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>مدير ملفات التعريف</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>بدء الجلسة</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>اختر بلدك</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>السبورة البيضاء</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>نقل الملفات</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>المُجدوِل</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>تعذّر الاتصال بالخادم.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>حاول مجدّدًا</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>طلب التحكم عن بُعد</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>نعم، امنح التحكم عن بُعد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>لاستعادة التحكم في لوحة المفاتيح والماوس، اضغط على Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>هل تريد منح التحكم في لوحة المفاتيح والماوس إلى</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name]؟</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>أنت تتحكم عن بُعد في حاسوب يعمل بنظام Linux. مجموعات مفاتيح لوحة المفاتيح عن بُعد غير مدعومة بعد على Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>اختصارات المفاتيح عن بُعد</translation>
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
        <translation>غير متاح</translation>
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
        <translation>بدء الجلسة</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>بدء الجلسة</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>صاحب الحساب:</translation>
    </message>
</context>
<context>
    <name>SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>الجلسات المجدولة لهذا اليوم</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>المُجدوِل</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>الموضوع</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>المنطقة الزمنية</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>التكرار</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>كلمة مرور الجلسة</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>تضمين معلومات المكالمة الجماعية</translation>
    </message>
    <message>
        <source>Use default Conference Call Service</source>
        <translation>استخدام خدمة المكالمات الجماعية الافتراضية</translation>
    </message>
    <message>
        <source>Use custom Conference Call Service</source>
        <translation>استخدام خدمة مكالمات جماعية مخصصة</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>تعيين كافتراضي</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>تحميل الافتراضي</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>ذكّرني</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>عنوان البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>min</source>
        <translation>دقيقة</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ساعة</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ساعات</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>مرة واحدة</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>يوميًا</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>أسبوعيًا</translation>
    </message>
    <message>
        <source>  AM</source>
        <translation>  ص</translation>
    </message>
    <message>
        <source>  PM</source>
        <translation>  م</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>عنوان البريد الإلكتروني غير صالح.</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>تعذّر على المُجدوِل إنشاء اتصال.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>اسم المستخدم أو كلمة المرور غير صحيحة.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>المُجدوِل</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>جارٍ الاتصال...</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Email Invitation</source>
        <translation>إرسال الدعوة بالبريد الإلكتروني</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>نسخ الدعوة</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>إضافة إلى التقويم</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>لقد تمت دعوتك إلى جلسة [app_name]</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>معرّف الجلسة</translation>
    </message>
    <message>
        <source>The calendar entry could not be written.</source>
        <translation>تعذّرت كتابة إدخال التقويم.</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>يتيح لك المُجدوِل تنظيم جلسة قادمة أو متكررة وإرسال تفاصيلها إلى المشاركين مسبقًا.[newline][newline]لجدولة جلسة، انقر على [icon1]، واملأ المعلومات المطلوبة ثم انقر على &quot;حفظ&quot;. لدعوة المشاركين، انقر على [icon2].[newline][newline]لبدء جلسة مجدولة، انقر نقرًا مزدوجًا على الجلسة المعنية.</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>المُجدوِل</translation>
    </message>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>الاثنين الثلاثاء الأربعاء الخميس الجمعة السبت الأحد</translation>
    </message>
    <message>
        <source>min</source>
        <translation>دقيقة</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ساعة</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ساعات</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>مرة واحدة</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>يوميًا</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>أسبوعيًا</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>تعذّرت جدولة الجلسة. خطأ في الخادم.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>لقد بلغت الحد الأقصى للجلسات المجدولة.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>فشل التحديث لأن الجلسة حُذفت.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>تعذّرت جدولة الجلسة. هذه الجلسة مجدولة بالفعل.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>فشل التحديث لأن الجلسة قيد التشغيل حاليًا.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>فشل الحذف لأن الجلسة قيد التشغيل حاليًا.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>هل تريد بالتأكيد حذف هذه الجلسة المجدولة؟</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>لتمكين هذه الميزة، يُرجى &lt;a href=&quot;[url_pricing]&quot;&gt;النقر هنا&lt;/a&gt; لاختيار خطة أعمال.</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsListClass</name>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>إرسال/نسخ الدعوة</translation>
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
        <translation>يُرجى إدخال معرّف الجلسة.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>يُرجى إدخال معرّف جلسة مكوّن من 9 أرقام.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Email Session Information</source>
        <translation>إرسال معلومات الجلسة بالبريد الإلكتروني</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>نسخ/لصق معلومات الجلسة</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>نسخ/لصق معرّف الجلسة</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>انضم إلى جلسة &lt;app_name&gt; الخاصة بي</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>إلغاء الكتم</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>فرض الكتم </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>كتم الجميع باستثنائي</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>بدون رمز تعبيري</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>أوافق</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>لا أوافق</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>أسرع من فضلك</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>أبطأ من فضلك</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>أنا راضٍ</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>أنا غير راضٍ</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>لدي سؤال</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>أود أن أقول شيئًا</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>غائب</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>قطع الاتصال</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>إرسال عنوان URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>تغيير اللون</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>أدخل الاسم الجديد</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>هل أنت متأكد من أنك تريد قطع الاتصال بـ 
 &lt;participant&gt;؟</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>اطلب من ضيوفك الانتقال إلى عنوان URL لتسجيل الدخول وإدخال معرّف الجلسة المكوّن من 9 أرقام، أو انقر على الرمز التالي لدعوة المشاركين:[newline][icon1].[newline][newline]لتبديل مقدّم العرض، انقر على القائمة المنسدلة واختر مقدّم العرض الجديد. للسماح بالتحكم عن بُعد، انقر على القائمة المنسدلة واختر المشارك الذي سيتمكن من التحكم في لوحة المفاتيح والماوس لديك.[newline][newline]يتيح لك شريط التحكم في الجلسة إيقاف الجلسة مؤقتًا وتسجيلها وقفلها.[newline][newline]يتيح لك شريط القوائم الرئيسي استخدام ميزات إضافية مثل السبورة البيضاء والدردشة ونقل الملفات.[newline]</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>غير مكتوم</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>مكتوم</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>يتحدث</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>مكتوم إجباريًا</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>مقدّم العرض</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>التحكم</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>الجلسة</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>هذه الجلسة محمية بكلمة مرور.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>يُرجى إدخال كلمة مرور الجلسة.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>معرّف الجلسة</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>الانضمام إلى الجلسة</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>التكوين</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>إظهار اللوحة دائمًا في المقدمة</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>إظهار تلميحات المساعدة المنبثقة</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>إنشاء سجل الاتصال</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] الإصدار [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>نقل الملفات</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>السبورة البيضاء</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>التسجيل</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>الدردشة</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>قائمة المشاركين</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>المؤشر</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>الميزات</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>جودة الصورة</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>أفضل سرعة</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>أفضل جودة</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>تعطيل تأثير Windows Aero</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>بناء الشاشة الفوري</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>تحجيم شاشة مقدّم العرض</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>تعيين</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>تمكين الخدمة</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>مقدّم العرض</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>المشاهد</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>التكوين</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>إظهار اللوحة دائمًا في المقدمة</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>إظهار تلميحات المساعدة المنبثقة</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>إنشاء سجل الاتصال</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] الإصدار [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>إيقاف مشاركة الشاشة مؤقتًا</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>استئناف مشاركة الشاشة</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>بدء التسجيل</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>إيقاف التسجيل</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>قفل الجلسة</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>إلغاء قفل الجلسة</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>تشغيل التكبير</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>إيقاف التكبير</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>إنهاء الجلسة</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>مغادرة الجلسة</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>هل أنت متأكد من أنك تريد إنهاء الجلسة؟</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>هل أنت متأكد من أنك تريد مغادرة الجلسة؟</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>ليس لديك إذن بإنشاء جلسة.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>تعذّر الاتصال بخادم &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>الجلسة السابقة لا تزال متصلة.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>جارٍ بدء الجلسة...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>جارٍ الانضمام إلى الجلسة...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>التحقق من وجود تحديثات</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>بدون وكيل</translation>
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
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>التكوين</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>تعطيل تأثير Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>إظهار اللوحة دائمًا في المقدمة</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>تشغيل البرنامج عند بدء تشغيل الحاسوب</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>إظهار تلميحات المساعدة المنبثقة</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>إنشاء سجل الاتصال</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>تحجيم شاشة مقدّم العرض</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>نص الإيقاف المؤقت</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>موقع حفظ التسجيلات</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>معلومات الوكيل</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>عنوان الوكيل</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>منفذ الوكيل</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>نوع الوكيل</translation>
    </message>
    <message>
        <source>No WPAD/PAC file found at this address</source>
        <translation>لم يتم العثور على ملف WPAD/PAC في هذا العنوان</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>لم يتم العثور على خادم وكيل في هذا العنوان</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] الإصدار [version]</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>اكتشاف الإعدادات تلقائيًا</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>استخدام خادم وكيل</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>اختر مكان حفظ الجلسات المسجلة</translation>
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
        <translation>اسم المستخدم و/أو كلمة المرور التي أدخلتها غير صحيحة. يُرجى التحقق من المعلومات التي أدخلتها في &quot;معلومات الحساب&quot;. أو هل تريد بدلًا من ذلك بدء جلسة الآن بالميزات الأساسية باستخدام الحساب المجاني المدمج؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>استخدام ملف التعريف القياسي</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>كلمة المرور هذه غير صحيحة.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>يُرجى التحقق من كلمة المرور.</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>انقر هنا إذا نسيت كلمة المرور.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;هل نسيت كلمة المرور؟&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;ليس لديك حساب؟&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>بدء الجلسة</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>تعذّر بدء الجلسة.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>اسم المستخدم هذا غير صحيح.</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>لبدء جلسة، اختر نوع الجلسة المفضل لديك من القائمة المنسدلة، ثم انقر على الزر &quot;بدء الجلسة&quot;.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>بدء الجلسة</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Set Session Password</source>
        <translation>تعيين كلمة مرور الجلسة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>بدء الجلسة</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Starting session...</source>
        <translation>جارٍ بدء الجلسة...</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>بدء الجلسة</translation>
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
        <translation>عرض</translation>
    </message>
    <message>
        <source>View</source>
        <translation>مشاهدة</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>مشاهدة &amp;&amp; تحكم</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>بدء الجلسة</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>اتجاه العرض</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>Dial-in Number</source>
        <translation>رقم الاتصال</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>رمز الوصول</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>مفاتيح الوظائف</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>كتم/إلغاء كتم جميع المشاركين</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>كتم/إلغاء كتم صوتي</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>قفل/إلغاء قفل المؤتمر الصوتي</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>إنهاء المؤتمر الصوتي</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>للانضمام إلى المكالمة الجماعية، اطلب رقم البلد الذي تتواجد فيه وأدخل رمز الوصول متبوعًا بالمفتاح *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>للانضمام إلى المكالمة الجماعية، اطلب رقم البلد الذي تتواجد فيه وأدخل رمز الوصول متبوعًا بالمفتاح #.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>المؤتمر الصوتي</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>انقر هنا للاطلاع على تعليمات المؤتمر</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>الخطوط</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;غامق</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;مائل</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;تسطير</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>ستنتهي الجلسة خلال
10 دقائق.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>ستنتهي الجلسة خلال
5 دقائق.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>ستنتهي الجلسة خلال
دقيقة واحدة.</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>تبديل مقدّم العرض</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>منح التحكم</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Session ID: %1</source>
        <translation>معرّف الجلسة: %1</translation>
    </message>
    <message>
        <source>Switching the presenter to %1</source>
        <translation>جارٍ تبديل مقدّم العرض إلى %1</translation>
    </message>
    <message>
        <source>Leave Session</source>
        <translation>مغادرة الجلسة</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>الانضمام إلى الجلسة</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>بدء الجلسة</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>معلومات الحساب</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>مدير ملفات التعريف</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>إيقاف التحكم عن بُعد</translation>
    </message>
    <message>
        <source>Show Viewer Window</source>
        <translation>إظهار نافذة المشاهد</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>التسجيل</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>قفل الجلسة</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>إيقاف الجلسة مؤقتًا</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>إنهاء الجلسة</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Cancel Presenter Switch</source>
        <translation>إلغاء تبديل مقدّم العرض</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«لا يوجد مشاهدون»</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>تعطيل (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Connection to the session was lost. Reconnecting...</source>
        <translation>انقطع الاتصال بالجلسة. جارٍ إعادة الاتصال...</translation>
    </message>
    <message>
        <source>Request Remote Control</source>
        <translation>طلب التحكم عن بُعد</translation>
    </message>
    <message>
        <source>Become Presenter</source>
        <translation>أن تصبح مقدّم العرض</translation>
    </message>
    <message>
        <source>Floating Back Monitor</source>
        <translation>شاشة المراقبة الخلفية العائمة</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The link could not be opened: no web browser answered.</source>
        <translation>تعذّر فتح الرابط: لم يستجب أي متصفح ويب.</translation>
    </message>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>أرسل إليك مقدّم العرض الرابط التالي.
هل تريد فتح هذا الرابط في المتصفح؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>VESKInfoDialog</name>
    <message>
        <source>[app_name] is offered to you by</source>
        <translation>[app_name] مقدَّم إليك من</translation>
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
        <translation>استعراض المجلدات</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>فشلت المصادقة (اسم المستخدم أو كلمة المرور غير صحيحة).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>الحساب معطّل.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>تم الوصول إلى الحد الأقصى لعدد الجلسات المتزامنة.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>معرّف الجلسة غير متاح.</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>جارٍ اكتشاف الاتصال...</translation>
    </message>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>فشلت مصادقة الوكيل: اسم المستخدم أو كلمة المرور غير صحيحة.</translation>
    </message>
    <message>
        <source>The session address could not be read: it names no valid session id.</source>
        <translation>تعذّرت قراءة عنوان الجلسة: لا يتضمن معرّف جلسة صالحًا.</translation>
    </message>
    <message>
        <source>An address asks to start the session %1. Starting it shares your screen with the participants who join. Do you want to start the session?</source>
        <translation>يطلب عنوانٌ بدء الجلسة %1. بدء الجلسة يشارك شاشتك مع المشاركين الذين ينضمون إليها. هل تريد بدء الجلسة؟</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt;
 cannot become the presenter. This participant can only view the presenter&apos;s screen.</source>
        <translation>&lt;screen_name&gt;
 لا يمكنه أن يصبح مقدّم العرض. يمكن لهذا المشارك مشاهدة شاشة مقدّم العرض فقط.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>تعذّر بدء الجلسة.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>جارٍ بدء الجلسة...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>جارٍ الانضمام إلى الجلسة...</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>يُرجى الانتظار...
لا يمكنك مشاهدة شاشة الحاسوب البعيد.
قد يتطلب الحاسوب البعيد إدخالًا محليًا للمتابعة.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>إرسال ملفات</translation>
    </message>
    <message>
        <source>&lt;participant name&gt; is recording the session</source>
        <translation>&lt;participant name&gt; يسجّل الجلسة</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>يتم تسجيل هذه الجلسة</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>تم تعطيل التحكم عن بُعد في لوحة المفاتيح والماوس.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>تعذّر الاتصال بخادم الصوت.</translation>
    </message>
    <message>
        <source>Unable to connect to the serverl</source>
        <translation>تعذّر الاتصال بالخادم.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server. Channel has been terminated.</source>
        <translation>تعذّر الاتصال بالخادم. تم إنهاء القناة.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>انتهت الجلسة.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>تعذّر الانضمام إلى الجلسة.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>جارٍ الاتصال بخادم الصوت ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>تم إيقاف تشغيل خادم الصوت!</translation>
    </message>
</context>
<context>
    <name>ViewerDlg</name>
    <message>
        <source>Windows UAC is active.
Please wait...</source>
        <translation>التحكم في حساب المستخدم (UAC) في Windows نشط.
يُرجى الانتظار...</translation>
    </message>
</context>
<context>
    <name>ViewerTextEditClass</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>VoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>مؤتمر Trelio الصوتي</translation>
    </message>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>طُلب منك المشاركة في مؤتمر صوتي. يُرجى إعداد الميكروفون ومكبرات الصوت قبل الانضمام بفتح القوائم المنسدلة أدناه. </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>انضمام</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>مستوى صوت الميكروفون</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>مستوى صوت مكبرات الصوت</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>الموضوع:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>المنظِّم:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>المشارك:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>البدء:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>المنطقة الزمنية:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>المدة:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>معرّف الجلسة:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>يُرجى الانتظار.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>لم تبدأ الجلسة بعد.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>سيتم توصيلك تلقائيًا
عندما يبدأ المنظِّم الجلسة.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>معلومات المكالمة الجماعية</translation>
    </message>
    <message>
        <source>min</source>
        <translation>دقيقة</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ساعة</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ساعات</translation>
    </message>
</context>
</TS>
