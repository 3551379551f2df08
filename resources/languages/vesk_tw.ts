<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>If you want to schedule sessions in advance or use advanced features, you need to register for a free account on our website.[newline][newline][urltag1][url][urltag2]Why should I register?[closeurltag][newline][newline]</source>
        <translation>如果您想預先排定工作階段或使用進階功能，必須在我們的網站上註冊免費帳戶。[newline][newline][urltag1][url][urltag2]為什麼要註冊？[closeurltag][newline][newline]</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account yet?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;還沒有帳戶嗎？&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;忘記密碼了嗎？&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>儲存使用者名稱和密碼</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>使用者名稱或密碼不正確。</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>您的名稱</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>帳戶資訊</translation>
    </message>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>欄位「[lbl_title]」是空白的。[n][app_name] 將使用您的作業系統登入名稱。</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialog</name>
    <message>
        <source>Please enter your first name.</source>
        <translation>請輸入您的名字。</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>請輸入您的姓氏。</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>請輸入您的電子郵件地址。</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>請提供有效的電子郵件地址。</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>請輸入密碼。</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>指定的電子郵件地址已有人使用。</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>我們已為您建立 [appname] 帳戶。
請查看您的電子郵件。</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>無法建立新帳戶。</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialogClass</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>您想擁有自己的帳戶嗎？</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>只要輸入您的姓名和電子郵件地址，然後按一下「確定」按鈕，我們就會立即為您建立免費帳戶。我們會寄一封包含帳戶詳細資料的電子郵件給您。</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>姓氏</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>錯誤訊息</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>免費！</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>正在結束...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <translation>透過應用程式選擇功能，您可以選擇要顯示或隱藏哪些應用程式視窗。[newline][newline]只要取消勾選要隱藏的應用程式視窗即可。[newline][newline]預覽視窗會確實呈現參與者所看到的您的螢幕。[newline][newline]</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>全部隱藏</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>全部顯示</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>按一下即可為隱藏區域選擇其他色彩</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>回顯監視器</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>若要啟用此功能，請&lt;a href=&quot;[url_pricing]&quot;&gt;按一下這裡&lt;/a&gt;選擇商務方案。</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWndClass</name>
    <message>
        <source>Monitor 1</source>
        <translation>顯示器 1</translation>
    </message>
    <message>
        <source>Monitor 2</source>
        <translation>顯示器 2</translation>
    </message>
    <message>
        <source>Monitor 3</source>
        <translation>顯示器 3</translation>
    </message>
    <message>
        <source>Monitor 4</source>
        <translation>顯示器 4</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio 語音會議</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試一次</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Unable to connect to the Trelio Audio Server.</source>
        <translation>無法連線到 Trelio 音訊伺服器。</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>請按一下「再試一次」，重新嘗試加入語音會議。</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>如果問題持續發生，請造訪我們的</translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>常見問題頁面</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> 以取得使用語音會議功能的進一步資訊，或聯絡我們的支援團隊。</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice conference</source>
        <translation>語音會議</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>麥克風音量</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>未啟用麥克風</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>喇叭音量</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>未啟用喇叭</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>音訊品質控制</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>結束語音會議</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>語音會議</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>Select conference mode:</source>
        <translation>選取會議模式：</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>電話</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>麥克風和喇叭</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>加入語音會議</translation>
    </message>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>若要加入語音會議，請確認您的電腦有可用的喇叭。</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>若要開始語音會議，請確認您的電腦有可用的喇叭和麥克風。</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>語音會議</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>開始語音會議</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>音訊問題：
 偵測不到麥克風或喇叭。</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>音訊問題：
 偵測不到喇叭。</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>選取的音訊資源
 目前無法使用。</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>進階音訊設定</translation>
    </message>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>麥克風靈敏度</translation>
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
        <translation>正的靈敏度值可讓您對著麥克風小聲說話，但較容易聽到背景雜音。
  
  負的靈敏度值會濾除背景雜音，但您可能需要大聲說話。</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>降低雜音</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>回音消除</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>儲存為預設值</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>目前沒有新版本！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>BalloonTooltip</name>
    <message>
        <source>Show this help</source>
        <translation>顯示此說明</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>切換簡報者要求</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter and allow remote control. Do you accept?</source>
        <translation>有人要求您成為簡報者並允許遠端控制。您是否接受？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>在按「是」接受之前，請關閉所有機密視窗。</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>應用程式選擇</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>有人要求您成為簡報者
並允許遠端控制。您是否接受？</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>有人要求您成為簡報者。
您是否接受？</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>回顯監視器</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>群組聊天</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>所有人</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
</context>
<context>
    <name>ChatWndClass</name>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>收件者：</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>正在測試連線...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>正在處理...</translation>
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
        <translation>工作階段已暫停</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>無法儲存設定檔。</translation>
    </message>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>已成功儲存設定檔。</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>無法從伺服器刪除設定檔。</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>已成功刪除設定檔。</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: the folder %1 cannot be written, so changes to them are lost.</source>
        <translation>無法保留您的設定：資料夾 %1 無法寫入，因此對設定所做的變更將會遺失。</translation>
    </message>
    <message>
        <source>Your settings file %1 cannot be read. The program uses its default settings and cannot keep changes to them.</source>
        <translation>無法讀取您的設定檔案 %1。程式會使用預設設定，且無法保留對設定所做的變更。</translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read whole, and no copy of it could be made. It is left as it is; changes to the settings are not kept.</source>
        <translation>無法完整讀取您的設定檔案 %1，也無法為其建立副本。檔案將保持原狀；對設定所做的變更不會保留。</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. An unchanged copy of it is kept as %1; the settings that could still be read are used.</source>
        <translation>無法完整讀取您的設定檔案。其未經變更的副本已保留為 %1；將使用仍可讀取的設定。</translation>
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
        <translation>[app_name] 無法連線。請確認您已連線到網際網路。
&lt;br&gt;&lt;br&gt;
如果您的電腦使用個人防火牆軟體，請確認已啟用 [app_name] 並允許其連線到網際網路。
&lt;br&gt;&lt;br&gt;
如需在個人防火牆中啟用 [app_name] 的說明，請造訪下列網站：
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
如果您沒有個人防火牆，您可能是在企業網路中工作，而 [app_name] 無法自動偵測 Proxy 設定。在這種情況下，請手動輸入 Proxy 資訊。</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxy 位址</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxy 連接埠</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>如果您不知道企業網路的 Proxy 資訊，請聯絡您的系統管理員或 IT 服務台。
&lt;br/&gt;&lt;br/&gt;
如果仍然無法連線，請在我們網站的「支援」區段中尋找解決方法，或聯絡 [app_name] 支援團隊。
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxy 類型</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>使用自動設定指令碼</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>使用 Proxy 伺服器</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>自動偵測設定</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>此選項失敗。請嘗試其他選項。</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>不使用 Proxy</translation>
    </message>
</context>
<context>
    <name>CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>新的應用程式</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>工作列和系統視窗</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>工作列和系統視窗</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>桌布</translation>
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
        <translation>請輸入您的名稱。</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio 語音會議</translation>
    </message>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>這會為您和所有參與者關閉語音會議資訊。您之後隨時可以重新開啟此資訊。確定要繼續嗎？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio 語音會議</translation>
    </message>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>確定要為所有參與者結束語音會議嗎？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>檔案傳輸</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒絕</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>一律套用至此使用者傳輸的檔案</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 想要傳輸 %2 個檔案到您的電腦。
所有檔案的總大小為 %3</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>選取目錄</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>已選取資料夾。</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>無法建立資料夾。</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> 此位置已有相同檔名的檔案。您要取代這些檔案嗎？</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>若要傳輸檔案給參與者，請按一下「新增」按鈕，選取要傳輸的檔案和收件者，然後按一下「傳送」。[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>收件者</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>檔案傳輸</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>選取檔案</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>檔案接收完成。</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>已取消接收檔案。</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>檔案傳送完成。</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>已取消傳送檔案。</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 拒絕了檔案。</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>正在傳送檔案：%1  %2%
整體進度：%3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>正在接收檔案：%1 %2%
整體進度：%3%</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>白板可讓您在螢幕上繪圖。[newline][newline]在螢幕上任一處按一下滑鼠右鍵，即可切換回一般滑鼠游標。[newline][newline]您也可以允許其他參與者使用白板。[newline][newline]</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>手繪</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>實心矩形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>橢圓</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>實心橢圓</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>向右箭號</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>向左箭號</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>實心向右箭號</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>實心向左箭號</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>雷射筆</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>所有使用者</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>無法儲存圖片。</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>若要啟用此功能，請&lt;a href=&quot;[url_pricing]&quot;&gt;按一下這裡&lt;/a&gt;選擇商務方案。</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色彩</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>粗細</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>參與者</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
</context>
<context>
    <name>HighlightWndClass</name>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色彩</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>粗細</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>參與者</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>若要啟用此功能，請&lt;a href=&quot;[url_pricing]&quot;&gt;按一下這裡&lt;/a&gt;選擇商務方案。</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>若要加入您的工作階段，參與者需在瀏覽器中開啟登入網址，輸入工作階段 ID、工作階段密碼（僅限您已設定密碼時）及自己的名稱，然後按一下「加入工作階段」按鈕。幾秒鐘後，參與者即可看到您的螢幕。</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>正在等候簡報者...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>正在連線到工作階段...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>加入工作階段</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>若要加入工作階段，請向召集人索取 9 位數的工作階段 ID，並在此輸入。</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>工作階段 ID</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>您的名稱</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>加入工作階段</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>工作階段已鎖定。</translation>
    </message>
</context>
<context>
    <name>LayeredWindow</name>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Drawing on the screen needs a compositing window manager.</source>
        <translation>在螢幕上繪圖需要支援合成效果的視窗管理員。</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>召集人即將退出工作階段</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>您是工作階段的召集人。退出工作階段時，您可以為所有參與者結束工作階段，或將召集人角色轉交給其他人。</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>您要執行什麼動作？</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>返回工作階段。</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>為所有人結束工作階段。</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>將召集人角色轉交給</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (簡報者)</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>正在切換簡報者...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] 適用於各種使用情境。設定檔管理員可讓您自訂 [app_name]，並依據每種使用情境預先定義設定檔。[newline][newline]您可以為每個設定檔定義工作階段期間可使用的功能，並設定螢幕品質和應用程式選擇設定等偏好設定。[newline][newline]若要建立設定檔，請按一下 [icon1]，選取工作階段的偏好設定和功能，然後按一下「儲存」。</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>設為預設</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>若要啟用此功能，請&lt;a href=&quot;[url_pricing]&quot;&gt;按一下這裡&lt;/a&gt;選擇商務方案。</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>設定檔名稱</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>畫面品質</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>最佳速度</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>最佳品質</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>應用程式選擇</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>新的應用程式</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>工作列和系統</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>桌布</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>組態</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>即時建立畫面</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>設定工作階段密碼</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>自動開始錄製</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>設定檔管理員</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>確定要刪除設定檔 &lt;profile&gt; 嗎？</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>簡報者</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>檔案傳輸</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>錄製</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>檢視者</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>參與者清單</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>滑鼠游標</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>初始檢視方向</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>檢視和控制</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>於工作階段開始時設定</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>此 Proxy 需要驗證</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>您的 Proxy 或網際網路存取受密碼保護。

請輸入您用來連線到網際網路或登入 Windows 的名稱和密碼。</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Proxy 使用者名稱</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Proxy 密碼</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>網域</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>使用者名稱或密碼不正確。</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>所有人</translation>
    </message>
</context>
<context>
    <name>PushUrlDialogClass</name>
    <message>
        <source>To:</source>
        <translation>收件者：</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>All</source>
        <translation>所有人</translation>
    </message>
</context>
<context>
    <name>QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
</context>
<context>
    <name>QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>尋找於：</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>往前</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>父目錄</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>建立新資料夾</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>列表檢視</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>詳細檢視</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>目錄：</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>檔名(&amp;N)：</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>檔案型態：</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>選擇(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開啟(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>電腦</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>型態</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>修改日期</translation>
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
        <translation>標準設定檔</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>安道爾</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>阿拉伯聯合大公國</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>阿富汗</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>安地卡及巴布達</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>安圭拉</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>阿爾巴尼亞</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>亞美尼亞</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>荷屬安地列斯</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>安哥拉</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>南極洲</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>阿根廷</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>美屬薩摩亞</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>奧地利</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>澳洲</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>阿魯巴</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>亞塞拜然</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>波士尼亞與赫塞哥維納</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>巴貝多</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>孟加拉</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>比利時</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>布吉納法索</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>保加利亞</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>巴林</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>蒲隆地</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>貝南</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>百慕達</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>汶萊</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>玻利維亞</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>巴西</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>巴哈馬</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>不丹</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>布威島</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>波札那</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>白俄羅斯</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>貝里斯</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>加拿大</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>科科斯群島</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>中非共和國</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>剛果</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>瑞士</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>象牙海岸</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>庫克群島</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>智利</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>喀麥隆</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中國</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>哥倫比亞</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>哥斯大黎加</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>古巴</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>維德角</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>聖誕島</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>賽普勒斯</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>捷克共和國</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>德國</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>吉布地</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>丹麥</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>多米尼克</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>多明尼加共和國</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>阿爾及利亞</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>厄瓜多</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>愛沙尼亞</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>埃及</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>西撒哈拉</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>厄利垂亞</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>西班牙</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>衣索比亞</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>芬蘭</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>斐濟</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>福克蘭群島</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>密克羅尼西亞</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>法羅群島</translation>
    </message>
    <message>
        <source>France</source>
        <translation>法國</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>加彭</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>英國</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>海灣合作理事會國家</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>格瑞那達</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>喬治亞</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>法屬圭亞那</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>迦納</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>直布羅陀</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>格陵蘭</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>甘比亞</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>幾內亞</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>瓜地洛普</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>赤道幾內亞</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>希臘</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>瓜地馬拉</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>關島</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>幾內亞比索</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>蓋亞那</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>香港</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>赫德島和麥克唐納群島</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>宏都拉斯</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>克羅埃西亞</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>海地</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>匈牙利</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>印尼</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>愛爾蘭</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>以色列</translation>
    </message>
    <message>
        <source>India</source>
        <translation>印度</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>英屬印度洋領地</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>伊拉克</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>伊朗</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>冰島</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>義大利</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>牙買加</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>約旦</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>肯亞</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>吉爾吉斯</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>柬埔寨</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>吉里巴斯</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>葛摩</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>聖克里斯多福及尼維斯</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>北韓</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>南韓</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>科威特</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>開曼群島</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>哈薩克</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>寮國</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>黎巴嫩</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>聖露西亞</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>列支敦斯登</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>斯里蘭卡</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>賴比瑞亞</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>賴索托</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>立陶宛</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>盧森堡</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>拉脫維亞</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>利比亞</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>摩洛哥</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>摩納哥</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>摩爾多瓦</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>馬達加斯加</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>馬紹爾群島</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>馬其頓</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>馬利</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>緬甸</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>蒙古</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>澳門</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>北馬里亞納群島</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>馬丁尼克</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>茅利塔尼亞</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>蒙哲臘</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>馬爾他</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>模里西斯</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>馬爾地夫</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>馬拉威</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>墨西哥</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>馬來西亞</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>莫三比克</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>納米比亞</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>新喀里多尼亞</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>尼日</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>諾福克島</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>奈及利亞</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>尼加拉瓜</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>荷蘭</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>挪威</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>尼泊爾</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>諾魯</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>紐埃</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>紐西蘭</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>阿曼</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>巴拿馬</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>秘魯</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>法屬玻里尼西亞</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>巴布亞紐幾內亞</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>菲律賓</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>巴基斯坦</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>波蘭</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>聖皮埃與密克隆群島</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>皮特肯群島</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>波多黎各</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>葡萄牙</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>帛琉</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>巴拉圭</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>卡達</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>留尼旺</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>羅馬尼亞</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>俄羅斯聯邦</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>盧安達</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>沙烏地阿拉伯</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>索羅門群島</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>塞席爾</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>蘇丹</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>瑞典</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>新加坡</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>聖赫勒拿</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>斯洛維尼亞</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>斯瓦巴及尖棉島</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>斯洛伐克</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>獅子山</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>聖馬利諾</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>塞內加爾</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>索馬利亞</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>蘇利南</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>聖多美普林西比</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>薩爾瓦多</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>敘利亞</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>史瓦濟蘭</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>土克斯及開科斯群島</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>查德</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>法屬南部屬地</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>多哥</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>泰國</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>塔吉克</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>托克勞群島</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>東帝汶</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>土庫曼</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>突尼西亞</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>東加</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>土耳其</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>千里達及托巴哥</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>吐瓦魯</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>台灣</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>坦尚尼亞</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>烏克蘭</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>烏干達</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>美國</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>烏拉圭</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>烏茲別克</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>梵蒂岡</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>聖文森及格瑞那丁</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>委內瑞拉</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>英屬維京群島</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>美屬維京群島</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>越南</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>萬那杜</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>瓦利斯和富圖那群島</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>薩摩亞</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>葉門</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>馬約特</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>南非</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>尚比亞</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>薩伊</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>辛巴威</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>面板</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>帳戶資訊</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>加入工作階段</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>您擁有遠端鍵盤和滑鼠控制權。</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>已停用遠端鍵盤和滑鼠控制。</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>若要加入電話會議，請撥打下列任一電話號碼，並在系統提示時輸入下列存取碼：
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>其他撥入號碼以及音訊會議服務的詳細資訊，請參閱 </translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>請按一下下方連結，加入我的 &lt;app_name&gt; 工作階段</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>如果上方連結無法使用，您也可以依照下列步驟加入工作階段：</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. 前往 &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. 輸入工作階段 ID：&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. 輸入您的名稱</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. 按一下「加入工作階段」</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. 輸入工作階段密碼：&lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. 按一下「加入工作階段」&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>您已受邀參加 &lt;app_name&gt; 工作階段。</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>主題：&lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>日期與時間：&lt;year&gt;-&lt;month&gt;-&lt;day&gt; &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>時間長度：&lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>按一下下列連結，下載參與者快速參考指南：</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>如需 &lt;app_name&gt; 的詳細資訊，請造訪 &lt;url_product&gt; 。</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>您好：</translation>
    </message>
    <message>
        <source>Please join my &lt;app_name&gt; session by following the link below.</source>
        <translation>請透過下方連結加入我的 &lt;app_name&gt; 工作階段。</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>回顯監視器</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>按一下這裡聊天</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>遠端鍵盤</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>參與者清單</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>帳戶持有人：</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>工作階段工具列</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>設定檔管理員</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>開始工作階段</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>選擇您所在的國家/地區</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>檔案傳輸</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>排程器</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>無法與伺服器通訊。</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>遠端控制要求</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>是，授予遠端控制</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>若要取回鍵盤和滑鼠控制權，請按 Ctrl+F12。</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>您要將鍵盤和滑鼠控制權授予</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name] 嗎？</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>您正在遠端控制一部 Linux 電腦。Linux 尚不支援遠端組合鍵。[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>遠端組合鍵</translation>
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
        <translation>不適用</translation>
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
        <translation>開始工作階段</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>開始工作階段</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>帳戶持有人：</translation>
    </message>
</context>
<context>
    <name>SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>今天排定的工作階段</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>排程器</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>時區</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>時間長度</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>重複</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>您的名稱</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>工作階段密碼</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>包含電話會議資訊</translation>
    </message>
    <message>
        <source>Use default Conference Call Service</source>
        <translation>使用預設電話會議服務</translation>
    </message>
    <message>
        <source>Use custom Conference Call Service</source>
        <translation>使用自訂電話會議服務</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>設為預設值</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>載入預設值</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>提醒我</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>單次</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>每週</translation>
    </message>
    <message>
        <source>  AM</source>
        <translation>  上午</translation>
    </message>
    <message>
        <source>  PM</source>
        <translation>  下午</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>電子郵件地址無效。</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>排程器無法建立連線。</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>使用者名稱或密碼不正確。</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>排程器</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在連線...</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Email Invitation</source>
        <translation>以電子郵件傳送邀請</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>複製邀請</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>新增至行事曆</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>您已受邀參加 [app_name] 工作階段</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>工作階段 ID</translation>
    </message>
    <message>
        <source>The calendar entry could not be written.</source>
        <translation>無法寫入行事曆項目。</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>排程器可讓您安排即將舉行或定期舉行的工作階段，並事先將詳細資料傳送給參與者。[newline][newline]若要排定工作階段，請按一下 [icon1]，填寫必要資訊，然後按一下「儲存」。若要邀請參與者，請按一下 [icon2]。[newline][newline]若要開始排定的工作階段，請按兩下該工作階段。</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>排程器</translation>
    </message>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>星期一 星期二 星期三 星期四 星期五 星期六 星期日</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>單次</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>每週</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>無法排定工作階段。伺服器錯誤。</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>您已達到排定工作階段的數量上限。</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>更新失敗，因為該工作階段已被刪除。</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>無法排定工作階段。此工作階段已排定。</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>更新失敗，因為該工作階段正在進行中。</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>刪除失敗，因為該工作階段正在進行中。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>確定要刪除此排定的工作階段嗎？</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>若要啟用此功能，請&lt;a href=&quot;[url_pricing]&quot;&gt;按一下這裡&lt;/a&gt;選擇商務方案。</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsListClass</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>傳送/複製邀請</translation>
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
        <translation>請輸入工作階段 ID。</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>請輸入 9 位數的工作階段 ID。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Email Session Information</source>
        <translation>以電子郵件傳送工作階段資訊</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>複製/貼上工作階段資訊</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>複製/貼上工作階段 ID</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>加入我的 &lt;app_name&gt; 工作階段</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>取消靜音</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>強制靜音 </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>除我以外全部靜音</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>無表情符號</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>我同意</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>我不同意</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>請快一點</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>請慢一點</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>我很滿意</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>我不滿意</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>我有問題</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>我想發言</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>暫時離開</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>推送網址</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>變更色彩</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>輸入新名稱</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>確定要中斷 
 &lt;participant&gt; 的連線嗎？</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>請告訴您的來賓前往登入網址並輸入 9 位數的工作階段 ID，或按一下下列圖示邀請參與者：[newline][icon1]。[newline][newline]若要切換簡報者，請按一下下拉式選單並選取新的簡報者。若要允許遠端控制，請按一下下拉式選單並選取可控制您鍵盤和滑鼠的參與者。[newline][newline]工作階段控制列可讓您暫停、錄製及鎖定工作階段。[newline][newline]主選單列可讓您使用白板、聊天和檔案傳輸等其他功能。[newline]</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>已取消靜音</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>已靜音</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>正在說話</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>強制靜音</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>簡報者</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>工作階段</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>此工作階段受密碼保護。</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>請輸入工作階段密碼。</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>工作階段 ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>加入工作階段</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>組態</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>面板永遠在最上層</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>顯示氣球說明提示</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>建立連線記錄</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] 版本 [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>檔案傳輸</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>錄製</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>參與者清單</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>滑鼠游標</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>畫面品質</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>最佳速度</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>最佳品質</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>停用 Windows Aero 效果</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>即時建立畫面</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>簡報者縮放</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>啟用服務</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>簡報者</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>檢視者</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>組態</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>面板永遠在最上層</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>顯示氣球說明提示</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>建立連線記錄</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] 版本 [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>暫停螢幕分享</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>繼續螢幕分享</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>開始錄製</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止錄製</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>鎖定工作階段</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>解除鎖定工作階段</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>開啟縮放</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>關閉縮放</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>結束工作階段</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>退出工作階段</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>確定要結束工作階段嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>確定要退出工作階段嗎？</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>您沒有建立工作階段的權限。</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>無法連線到 &lt;app_name&gt; 伺服器。</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>先前的工作階段仍在連線中。</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>正在開始工作階段...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>正在加入工作階段...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>不使用 Proxy</translation>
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
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>組態</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>停用 Windows Aero 效果</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>面板永遠在最上層</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>電腦啟動時啟動程式</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>顯示氣球說明提示</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>建立連線記錄</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>簡報者縮放</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>暫停提示文字</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>錄製內容儲存位置</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Proxy 資訊</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxy 位址</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxy 連接埠</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxy 類型</translation>
    </message>
    <message>
        <source>No WPAD/PAC file found at this address</source>
        <translation>在此位址找不到 WPAD/PAC 檔案</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>在此位址找不到 Proxy 伺服器</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] 版本 [version]</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>自動偵測設定</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>使用 Proxy 伺服器</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>選取錄製的工作階段要儲存的位置</translation>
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
        <translation>您輸入的使用者名稱和/或密碼不正確。請檢查您在「帳戶資訊」中輸入的資訊。或者，您要使用內建的免費帳戶，立即開始只有基本功能的工作階段嗎？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>使用標準設定檔</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>此密碼不正確。</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>請檢查您的密碼。</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>如果您忘記密碼，請按一下這裡。</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>您的名稱</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;忘記密碼了嗎？&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;還沒有帳戶嗎？&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>開始工作階段</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>無法開始工作階段。</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>此使用者名稱不正確。</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>若要開始工作階段，請從下拉式選單中選取您要的工作階段類型，然後按一下「開始工作階段」按鈕。</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>開始工作階段</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Set Session Password</source>
        <translation>設定工作階段密碼</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>開始工作階段</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Starting session...</source>
        <translation>正在開始工作階段...</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>開始工作階段</translation>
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
        <translation>顯示</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>檢視和控制</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>開始工作階段</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>檢視方向</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>Dial-in Number</source>
        <translation>撥入號碼</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>存取碼</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>功能鍵</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>所有參與者靜音/取消靜音</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>自己靜音/取消靜音</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>鎖定/解除鎖定語音會議</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>結束語音會議</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>若要加入電話會議，請撥打您所在國家/地區的號碼，輸入存取碼後再按 * 鍵。</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>若要加入電話會議，請撥打您所在國家/地區的號碼，輸入存取碼後再按 # 鍵。</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>語音會議</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>按一下這裡查看會議說明</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>粗體(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>斜體(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>底線(&amp;U)</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>工作階段將於
10 分鐘後到期。</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>工作階段將於
5 分鐘後到期。</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>工作階段將於
1 分鐘後到期。</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>切換簡報者</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>授予控制權</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Session ID: %1</source>
        <translation>工作階段 ID：%1</translation>
    </message>
    <message>
        <source>Switching the presenter to %1</source>
        <translation>正在將簡報者切換為 %1</translation>
    </message>
    <message>
        <source>Leave Session</source>
        <translation>離開工作階段</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>加入工作階段</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>開始工作階段</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>帳戶資訊</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>設定檔管理員</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>停止遠端控制</translation>
    </message>
    <message>
        <source>Show Viewer Window</source>
        <translation>顯示檢視者視窗</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>錄製</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>鎖定工作階段</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>暫停工作階段</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>結束工作階段</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Cancel Presenter Switch</source>
        <translation>取消切換簡報者</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«沒有檢視者»</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>停用 (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Connection to the session was lost. Reconnecting...</source>
        <translation>與工作階段的連線已中斷。正在重新連線...</translation>
    </message>
    <message>
        <source>Request Remote Control</source>
        <translation>要求遠端控制</translation>
    </message>
    <message>
        <source>Become Presenter</source>
        <translation>成為簡報者</translation>
    </message>
    <message>
        <source>Floating Back Monitor</source>
        <translation>浮動回顯監視器</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The link could not be opened: no web browser answered.</source>
        <translation>無法開啟連結：沒有任何網頁瀏覽器回應。</translation>
    </message>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>簡報者傳送了以下連結給您。
是否要在瀏覽器中開啟此連結？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>VESKInfoDialog</name>
    <message>
        <source>[app_name] is offered to you by</source>
        <translation>[app_name] 由下列公司為您提供：</translation>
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
        <translation>瀏覽資料夾</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>驗證失敗 (使用者名稱或密碼不正確)。</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>帳戶已停用。</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>已達同時進行的工作階段數上限。</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>無法使用此工作階段 ID。</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>正在偵測連線...</translation>
    </message>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Proxy 驗證失敗：使用者名稱或密碼不正確。</translation>
    </message>
    <message>
        <source>The session address could not be read: it names no valid session id.</source>
        <translation>無法讀取工作階段位址：其中沒有有效的工作階段 ID。</translation>
    </message>
    <message>
        <source>An address asks to start the session %1. Starting it shares your screen with the participants who join. Do you want to start the session?</source>
        <translation>有個位址要求開始工作階段 %1。開始後，您的螢幕將分享給加入的參與者。您要開始此工作階段嗎？</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt;
 cannot become the presenter. This participant can only view the presenter&apos;s screen.</source>
        <translation>&lt;screen_name&gt;
 無法成為簡報者。此參與者只能檢視簡報者的螢幕。</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>無法開始工作階段。</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>正在開始工作階段...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>正在加入工作階段...</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>請稍候...
您無法檢視遠端電腦的螢幕。
遠端電腦可能需要本機輸入才能繼續。</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>傳送檔案</translation>
    </message>
    <message>
        <source>&lt;participant name&gt; is recording the session</source>
        <translation>&lt;participant name&gt; 正在錄製工作階段</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>此工作階段正在錄製中</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>已停用遠端鍵盤和滑鼠控制。</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>無法連線到音訊伺服器。</translation>
    </message>
    <message>
        <source>Unable to connect to the serverl</source>
        <translation>無法連線到伺服器。</translation>
    </message>
    <message>
        <source>Unable to communicate with the server. Channel has been terminated.</source>
        <translation>無法與伺服器通訊。通道已終止。</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>工作階段已結束。</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>加入工作階段失敗。</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>正在連線到音訊伺服器 ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>音訊伺服器已關閉！</translation>
    </message>
</context>
<context>
    <name>ViewerDlg</name>
    <message>
        <source>Windows UAC is active.
Please wait...</source>
        <translation>Windows UAC 已啟用。
請稍候...</translation>
    </message>
</context>
<context>
    <name>ViewerTextEditClass</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>VoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio 語音會議</translation>
    </message>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>您受邀參加語音會議。加入前，請開啟下方的下拉式選單設定您的麥克風和喇叭。 </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>麥克風音量</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>喇叭音量</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>主題：</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>召集人：</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>參與者：</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>開始：</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>時區：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>時間長度：</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>工作階段 ID：</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>請稍候。</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>工作階段尚未開始。</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>召集人開始工作階段後，
您將自動連線。</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>電話會議資訊</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小時</translation>
    </message>
</context>
</TS>
