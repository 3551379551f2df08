<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>If you want to schedule sessions in advance or use advanced features, you need to register for a free account on our website.[newline][newline][urltag1][url][urltag2]Why should I register?[closeurltag][newline][newline]</source>
        <translation>세션을 미리 예약하거나 고급 기능을 사용하려면 당사 웹 사이트에서 무료 계정을 등록해야 합니다.[newline][newline][urltag1][url][urltag2]등록해야 하는 이유[closeurltag][newline][newline]</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account yet?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;아직 계정이 없으십니까?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;암호를 잊으셨습니까?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>사용자 이름 및 암호 저장</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>사용자 이름 또는 암호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>계정 정보</translation>
    </message>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>&quot;[lbl_title]&quot; 필드가 비어 있습니다.[n][app_name]에서 OS 로그인 이름을 사용합니다.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialog</name>
    <message>
        <source>Please enter your first name.</source>
        <translation>이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>성을 입력하십시오.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>전자 메일 주소를 입력하십시오.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>올바른 전자 메일 주소를 입력하십시오.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>암호를 입력하십시오.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>지정한 전자 메일 주소는 이미 사용 중입니다.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>[appname] 계정이 생성되었습니다.
전자 메일을 확인하십시오.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>새 계정을 만들지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialogClass</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>나만의 계정을 만드시겠습니까?</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>이름과 이메일 주소를 입력하고 확인 단추를 누르기만 하면 바로 무료 계정을 만들어 드립니다. 계정 정보는 이메일로 보내 드립니다.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>성</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>이메일 주소</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>오류 메시지</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>무료입니다!</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>종료하는 중...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <translation>응용 프로그램 선택 기능을 사용하면 표시하거나 숨길 응용 프로그램 창을 선택할 수 있습니다.[newline][newline]숨길 응용 프로그램 창의 선택을 해제하기만 하면 됩니다.[newline][newline]미리 보기 창에는 참가자에게 보이는 화면이 그대로 표시됩니다.[newline][newline]</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>모두 숨기기</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>모두 표시</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>숨겨진 영역의 색을 변경하려면 클릭하십시오</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>백 모니터</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>이 기능을 사용하려면 &lt;a href=&quot;[url_pricing]&quot;&gt;여기를 클릭&lt;/a&gt;하여 비즈니스 요금제를 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWndClass</name>
    <message>
        <source>Monitor 1</source>
        <translation>모니터 1</translation>
    </message>
    <message>
        <source>Monitor 2</source>
        <translation>모니터 2</translation>
    </message>
    <message>
        <source>Monitor 3</source>
        <translation>모니터 3</translation>
    </message>
    <message>
        <source>Monitor 4</source>
        <translation>모니터 4</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio 음성 회의</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Unable to connect to the Trelio Audio Server.</source>
        <translation>Trelio 오디오 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>&quot;다시 시도&quot;를 클릭하여 음성 회의에 다시 참가해 보십시오.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>문제가 계속되면 당사의 </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>FAQ 페이지</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation>에서 음성 회의 기능 사용에 대한 자세한 내용을 확인하거나 지원 팀에 문의하십시오.</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice conference</source>
        <translation>음성 회의</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>마이크 볼륨</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>사용 중인 마이크 없음</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>스피커 볼륨</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>사용 중인 스피커 없음</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>오디오 품질 조절</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>음성 회의 종료</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>음성 회의</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>Select conference mode:</source>
        <translation>회의 모드 선택:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>전화</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>마이크 및 스피커</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>음성 회의 참가</translation>
    </message>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>음성 회의에 참가하려면 컴퓨터에 사용 가능한 스피커가 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>음성 회의를 시작하려면 컴퓨터에 사용 가능한 스피커와 마이크가 모두 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>음성 회의</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>음성 회의 시작</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>오디오 문제:
 마이크 또는 스피커가 검색되지 않았습니다.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>오디오 문제:
 스피커가 검색되지 않았습니다.</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>선택한 오디오 장치를
 현재 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>고급 오디오 설정</translation>
    </message>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>마이크 감도</translation>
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
        <translation>감도를 양수 값으로 설정하면 마이크에 작게 말해도 되지만 배경 소음이 들릴 가능성이 높아집니다.
  
  감도를 음수 값으로 설정하면 배경 소음이 걸러지지만 더 크게 말해야 할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>소음 감소</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>에코 제거</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>기본값으로 저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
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
        <translation>사용 가능한 새 버전이 없습니다!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>BalloonTooltip</name>
    <message>
        <source>Show this help</source>
        <translation>이 도움말 표시</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>발표자 전환 요청</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter and allow remote control. Do you accept?</source>
        <translation>발표자가 되어 원격 제어를 허용하라는 요청을 받았습니다. 수락하시겠습니까?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>&quot;예&quot;를 클릭하여 수락하기 전에 기밀 창을 모두 닫으십시오.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>응용 프로그램 선택</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>발표자가 되어 원격 제어를 허용하라는
요청을 받았습니다. 수락하시겠습니까?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>발표자가 되라는 요청을 받았습니다.
수락하시겠습니까?</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>백 모니터</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>그룹 채팅</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
</context>
<context>
    <name>ChatWndClass</name>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>받는 사람:</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>연결을 테스트하는 중...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>처리하는 중...</translation>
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
        <translation>세션 일시 중지됨</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>프로필을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>프로필을 저장했습니다.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>서버에서 프로필을 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>프로필을 삭제했습니다.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: the folder %1 cannot be written, so changes to them are lost.</source>
        <translation>설정을 유지할 수 없습니다. %1 폴더에 쓸 수 없으므로 설정 변경 내용이 손실됩니다.</translation>
    </message>
    <message>
        <source>Your settings file %1 cannot be read. The program uses its default settings and cannot keep changes to them.</source>
        <translation>설정 파일 %1을(를) 읽을 수 없습니다. 프로그램은 기본 설정을 사용하며 설정 변경 내용을 유지할 수 없습니다.</translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read whole, and no copy of it could be made. It is left as it is; changes to the settings are not kept.</source>
        <translation>설정 파일 %1을(를) 완전히 읽을 수 없고 복사본도 만들 수 없습니다. 파일은 그대로 유지되며 설정 변경 내용은 유지되지 않습니다.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. An unchanged copy of it is kept as %1; the settings that could still be read are used.</source>
        <translation>설정 파일을 완전히 읽을 수 없습니다. 변경되지 않은 복사본이 %1(으)로 보관되며, 읽을 수 있었던 설정이 사용됩니다.</translation>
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
        <translation>[app_name]에서 연결할 수 없습니다. 인터넷에 연결되어 있는지 확인하십시오.
&lt;br&gt;&lt;br&gt;
컴퓨터에서 개인 방화벽 소프트웨어를 사용하는 경우 [app_name]이(가) 사용하도록 설정되어 있고 인터넷 연결이 허용되어 있는지 확인하십시오.
&lt;br&gt;&lt;br&gt;
개인 방화벽에서 [app_name]을(를) 허용하는 방법에 대한 지침은 다음 웹 사이트를 참조하십시오.
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
개인 방화벽이 없는 경우 회사 네트워크에서 작업 중이며 [app_name]에서 프록시 구성을 자동으로 검색하지 못했을 수 있습니다. 이 경우 프록시 정보를 직접 입력하십시오.</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>프록시 주소</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>프록시 포트</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>회사 네트워크의 프록시 정보를 모르는 경우 시스템 관리자 또는 IT 헬프데스크에 문의하십시오.
&lt;br/&gt;&lt;br/&gt;
그래도 연결할 수 없으면 당사 웹 사이트의 지원 섹션에서 해결 방법을 검색하거나 [app_name] 지원 팀에 문의하십시오.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>프록시 유형</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>자동 구성 스크립트 사용</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>프록시 서버 사용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>자동으로 설정 검색</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>이 옵션이 실패했습니다. 다른 옵션을 시도하십시오.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>프록시 없음</translation>
    </message>
</context>
<context>
    <name>CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>새 응용 프로그램</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>바탕 화면</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>작업 표시줄 및 시스템 창</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>작업 표시줄 및 시스템 창</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>배경 화면</translation>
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
        <translation>이름을 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio 음성 회의</translation>
    </message>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>사용자와 모든 참가자의 음성 회의 정보가 닫힙니다. 이 정보는 나중에 언제든지 다시 열 수 있습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio 음성 회의</translation>
    </message>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>모든 참가자의 음성 회의를 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>수락</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>거절</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>이 사용자가 전송하는 파일에 항상 적용</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1님이 %2개의 파일을 컴퓨터로 전송하려고 합니다.
전체 파일 크기는 %3입니다.</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>디렉터리 선택</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>폴더를 선택했습니다.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> 이 위치에 같은 이름의 파일이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>참가자에게 파일을 전송하려면 &quot;추가&quot; 단추를 클릭하고 전송할 파일과 받는 사람을 선택한 다음 &quot;보내기&quot;를 클릭하십시오.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>받는 사람</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>파일 수신을 완료했습니다.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>파일 수신을 취소했습니다.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>파일 전송을 완료했습니다.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>파일 전송을 취소했습니다.</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1님이 파일을 거절했습니다.</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>보내는 파일: %1  %2%
전체 진행률: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>받는 파일: %1 %2%
전체 진행률: %3%</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>화이트보드를 사용하면 화면에 그림을 그릴 수 있습니다.[newline][newline]화면의 아무 곳이나 마우스 오른쪽 단추로 클릭하면 일반 마우스 커서로 돌아갑니다.[newline][newline]다른 참가자가 화이트보드를 사용하도록 허용할 수도 있습니다.[newline][newline]</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>자유형</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>선</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>채워진 사각형</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>타원</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>채워진 타원</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>오른쪽 화살표</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>왼쪽 화살표</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>채워진 오른쪽 화살표</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>채워진 왼쪽 화살표</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>레이저 포인터</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>지우개</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>모든 사용자</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>그림을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>이 기능을 사용하려면 &lt;a href=&quot;[url_pricing]&quot;&gt;여기를 클릭&lt;/a&gt;하여 비즈니스 요금제를 선택하십시오.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>굵기</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>참가자</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>화이트보드</translation>
    </message>
</context>
<context>
    <name>HighlightWndClass</name>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>굵기</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>지우개</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>참가자</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>이 기능을 사용하려면 &lt;a href=&quot;[url_pricing]&quot;&gt;여기를 클릭&lt;/a&gt;하여 비즈니스 요금제를 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>세션에 참가하려면 참가자가 브라우저에서 로그인 URL을 열고 세션 ID, 세션 암호(설정한 경우에만), 이름을 입력한 다음 &quot;세션 참가&quot; 버튼을 클릭합니다. 몇 초 후 참가자에게 화면이 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>발표자를 기다리는 중...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>세션에 연결하는 중...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>세션 참가</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>세션에 참가하려면 주최자에게 9자리 세션 ID를 받아 여기에 입력하십시오.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>세션 ID</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>세션 참가</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>세션이 잠겨 있습니다.</translation>
    </message>
</context>
<context>
    <name>LayeredWindow</name>
    <message>
        <source>Whiteboard</source>
        <translation>화이트보드</translation>
    </message>
    <message>
        <source>Drawing on the screen needs a compositing window manager.</source>
        <translation>화면에 그리려면 컴포지팅 창 관리자가 필요합니다.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>주최자가 세션을 나가려고 합니다</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>귀하는 세션 주최자입니다. 세션을 나갈 때 모든 참가자의 세션을 종료하거나 주최자 역할을 다른 사람에게 넘길 수 있습니다.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>어떻게 하시겠습니까?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>세션으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>모든 참가자의 세션을 종료합니다.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>주최자 역할을 넘길 사람:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt;(발표자)</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>발표자를 전환하는 중...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name]은(는) 다양한 용도로 사용할 수 있습니다. 프로필 관리자를 사용하면 [app_name]을(를) 사용자 지정하고 각 용도에 맞게 프로필을 미리 정의할 수 있습니다.[newline][newline]각 프로필에서 세션 중에 사용할 수 있는 기능을 정의하고 화면 품질 및 응용 프로그램 선택 설정 등의 기본 설정을 구성할 수 있습니다.[newline][newline]프로필을 만들려면 [icon1]을(를) 클릭하고 세션 기본 설정과 기능을 선택한 다음 저장을 클릭하십시오.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>기본값으로 설정</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>이 기능을 사용하려면 &lt;a href=&quot;[url_pricing]&quot;&gt;여기를 클릭&lt;/a&gt;하여 비즈니스 요금제를 선택하십시오.</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>프로필 이름</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>기능</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>화질</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>속도 우선</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>품질 우선</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>응용 프로그램 선택</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>새 응용 프로그램</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>바탕 화면</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>작업 표시줄 및 시스템</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>배경 화면</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>즉시 화면 구성</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>세션 암호 설정</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>자동으로 녹화 시작</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>프로필 관리자</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>&lt;profile&gt; 프로필을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>발표자</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>화이트보드</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>뷰어</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>참가자 목록</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>마우스 포인터</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>초기 보기 방향</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>보기 및 제어</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>세션 시작 시 설정</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>이 프록시에는 인증이 필요합니다</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>프록시 또는 인터넷 액세스가 암호로 보호되어 있습니다.

인터넷에 연결하거나 Windows에 로그온할 때 사용하는 이름과 암호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>프록시 사용자 이름</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>프록시 암호</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>도메인</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>사용자 이름 또는 암호가 올바르지 않습니다.</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>모두</translation>
    </message>
</context>
<context>
    <name>PushUrlDialogClass</name>
    <message>
        <source>To:</source>
        <translation>받는 사람:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>All</source>
        <translation>모두</translation>
    </message>
</context>
<context>
    <name>QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
</context>
<context>
    <name>QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>다음에서 찾기:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>부모 디렉터리</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>새 폴더 만들기</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>목록으로 보기</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>자세히 보기</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>디렉터리:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>파일 이름(&amp;N):</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>파일 형식:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>디렉터리</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>선택(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>열기(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>수정한 날짜</translation>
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
        <translation>표준 프로필</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>안도라</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>아랍에미리트</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>아프가니스탄</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>앤티가 바부다</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>앵귈라</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>알바니아</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>아르메니아</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>네덜란드령 안틸레스</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>앙골라</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>남극 대륙</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>아르헨티나</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>아메리칸사모아</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>오스트리아</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>오스트레일리아</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>아루바</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>아제르바이잔</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>보스니아 헤르체고비나</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>바베이도스</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>방글라데시</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>벨기에</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>부르키나파소</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>불가리아</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>바레인</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>부룬디</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>베냉</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>버뮤다</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>브루나이</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>볼리비아</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>브라질</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>바하마</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>부탄</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>부베 섬</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>보츠와나</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>벨라루스</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>벨리즈</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>캐나다</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>코코스 제도</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>중앙아프리카 공화국</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>콩고</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>스위스</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>코트디부아르</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>쿡 제도</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>칠레</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>카메룬</translation>
    </message>
    <message>
        <source>China</source>
        <translation>중국</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>콜롬비아</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>코스타리카</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>쿠바</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>카보베르데</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>크리스마스 섬</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>키프로스</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>체코 공화국</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>독일</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>지부티</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>덴마크</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>도미니카 연방</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>도미니카 공화국</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>알제리</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>에콰도르</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>에스토니아</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>이집트</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>서사하라</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>에리트레아</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>스페인</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>에티오피아</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>핀란드</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>피지</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>포클랜드 제도</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>미크로네시아</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>페로 제도</translation>
    </message>
    <message>
        <source>France</source>
        <translation>프랑스</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>가봉</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>영국</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>걸프 협력 회의 국가</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>그레나다</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>조지아</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>프랑스령 기아나</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>가나</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>지브롤터</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>그린란드</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>감비아</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>기니</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>과들루프</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>적도 기니</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>그리스</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>과테말라</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>괌</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>기니비사우</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>가이아나</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>홍콩</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>허드 맥도널드 제도</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>온두라스</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>크로아티아</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>아이티</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>헝가리</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>인도네시아</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>아일랜드</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>이스라엘</translation>
    </message>
    <message>
        <source>India</source>
        <translation>인도</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>영국령 인도양 지역</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>이라크</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>이란</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>아이슬란드</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>이탈리아</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>자메이카</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>요르단</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>일본</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>케냐</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>키르기스스탄</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>캄보디아</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>키리바시</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>코모로</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>세인트키츠 네비스</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>북한</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>대한민국</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>쿠웨이트</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>케이맨 제도</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>카자흐스탄</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>라오스</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>레바논</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>세인트루시아</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>리히텐슈타인</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>스리랑카</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>라이베리아</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>레소토</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>리투아니아</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>룩셈부르크</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>라트비아</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>리비아</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>모로코</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>모나코</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>몰도바</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>마다가스카르</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>마셜 제도</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>마케도니아</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>말리</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>미얀마</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>몽골</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>마카오</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>북마리아나 제도</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>마르티니크</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>모리타니</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>몬트세랫</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>몰타</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>모리셔스</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>몰디브</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>말라위</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>멕시코</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>말레이시아</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>모잠비크</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>나미비아</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>뉴칼레도니아</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>니제르</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>노퍽 섬</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>나이지리아</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>니카라과</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>네덜란드</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>노르웨이</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>네팔</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>나우루</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>니우에</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>뉴질랜드</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>오만</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>파나마</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>페루</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>프랑스령 폴리네시아</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>파푸아뉴기니</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>필리핀</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>파키스탄</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>폴란드</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>생피에르 미클롱</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>핏케언 제도</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>푸에르토리코</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>포르투갈</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>팔라우</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>파라과이</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>카타르</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>레위니옹</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>루마니아</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>러시아 연방</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>르완다</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>사우디아라비아</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>솔로몬 제도</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>세이셸</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>수단</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>스웨덴</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>싱가포르</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>세인트헬레나</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>슬로베니아</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>스발바르 얀마옌 제도</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>슬로바키아</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>시에라리온</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>산마리노</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>세네갈</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>소말리아</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>수리남</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>상투메 프린시페</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>엘살바도르</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>시리아 아랍 공화국</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>스와질란드</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>터크스 케이커스 제도</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>차드</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>프랑스령 남방 지역</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>토고</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>태국</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>타지키스탄</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>토켈라우</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>동티모르</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>투르크메니스탄</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>튀니지</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>통가</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>터키</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>트리니다드 토바고</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>투발루</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>대만</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>탄자니아</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>우크라이나</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>우간다</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>미국</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>우루과이</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>우즈베키스탄</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>바티칸 시국</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>세인트빈센트 그레나딘</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>베네수엘라</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>영국령 버진아일랜드</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>미국령 버진아일랜드</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>베트남</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>바누아투</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>월리스 푸투나 제도</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>사모아</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>예멘</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>마요트</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>남아프리카 공화국</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>잠비아</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>자이르</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>짐바브웨</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>패널</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>계정 정보</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>세션 참가</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>원격 키보드 및 마우스 제어 권한이 있습니다.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>원격 키보드 및 마우스 제어가 비활성화되었습니다.</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>전화 회의에 참가하려면 아래 전화번호 중 하나로 전화를 걸고 안내에 따라 다음 액세스 코드를 입력하십시오.
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>추가 전화 접속 번호와 오디오 회의 서비스에 대한 자세한 내용은 다음에서 확인할 수 있습니다. </translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>아래 링크를 클릭하여 제 &lt;app_name&gt; 세션에 참가하십시오</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>위 링크가 작동하지 않으면 다음 단계에 따라 세션에 참가할 수도 있습니다.</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. &lt;url_session_login&gt;(으)로 이동합니다</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. 세션 ID를 입력합니다: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. 이름을 입력합니다</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. &quot;세션 참가&quot;를 클릭합니다</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. 세션 암호를 입력합니다: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. &quot;세션 참가&quot;를 클릭합니다&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>&lt;app_name&gt; 세션에 초대되었습니다.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>주제: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>날짜 및 시간: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>기간: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>다음 링크를 클릭하여 참가자용 빠른 참조 가이드를 다운로드하십시오.</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>&lt;app_name&gt;에 대한 자세한 내용은 &lt;url_product&gt;에서 확인하십시오.</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>안녕하세요.</translation>
    </message>
    <message>
        <source>Please join my &lt;app_name&gt; session by following the link below.</source>
        <translation>아래 링크를 통해 제 &lt;app_name&gt; 세션에 참가하십시오.</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>백 모니터</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>채팅하려면 여기를 클릭하십시오</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>원격 키보드</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>참가자 목록</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>계정 소유자:</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>세션 도구 모음</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>프로필 관리자</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>세션 시작</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>국가를 선택하십시오</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>화이트보드</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>스케줄러</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>서버와 통신할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>원격 제어 요청</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>예, 원격 제어를 허용합니다</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>키보드 및 마우스 제어를 다시 가져오려면 Ctrl+F12를 누르십시오.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>다음 사용자에게 키보드 및 마우스 제어 권한을 주시겠습니까?</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name]</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>Linux 컴퓨터를 원격으로 제어하고 있습니다. Linux에서는 아직 원격 키 조합이 지원되지 않습니다.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>원격 키 조합</translation>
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
        <translation>해당 없음</translation>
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
        <translation>세션 시작</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>세션 시작</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>계정 소유자:</translation>
    </message>
</context>
<context>
    <name>SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>오늘 예약된 세션</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>스케줄러</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>주제</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>표준 시간대</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>기간</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>세션 암호</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>전화 회의 정보 포함</translation>
    </message>
    <message>
        <source>Use default Conference Call Service</source>
        <translation>기본 전화 회의 서비스 사용</translation>
    </message>
    <message>
        <source>Use custom Conference Call Service</source>
        <translation>사용자 지정 전화 회의 서비스 사용</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>기본값으로 설정</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>기본값 불러오기</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>알림 받기</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>이메일 주소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>min</source>
        <translation>분</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>한 번</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>  AM</source>
        <translation>  오전</translation>
    </message>
    <message>
        <source>  PM</source>
        <translation>  오후</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>이메일 주소가 잘못되었습니다.</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>스케줄러에서 연결을 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>사용자 이름 또는 암호가 올바르지 않습니다.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>스케줄러</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>연결하는 중...</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Email Invitation</source>
        <translation>전자 메일로 초대</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>초대 복사</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>일정에 추가</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>[app_name] 세션에 초대되었습니다</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>세션 ID</translation>
    </message>
    <message>
        <source>The calendar entry could not be written.</source>
        <translation>일정 항목을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>스케줄러를 사용하면 예정된 세션이나 반복 세션을 준비하고 세부 정보를 참가자에게 미리 보낼 수 있습니다.[newline][newline]세션을 예약하려면 [icon1]을(를) 클릭하고 필요한 정보를 입력한 다음 저장을 클릭하십시오. 참가자를 초대하려면 [icon2]을(를) 클릭하십시오.[newline][newline]예약된 세션을 시작하려면 해당 세션을 두 번 클릭하십시오.</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>스케줄러</translation>
    </message>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>월요일 화요일 수요일 목요일 금요일 토요일 일요일</translation>
    </message>
    <message>
        <source>min</source>
        <translation>분</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>한 번</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>세션을 예약할 수 없습니다. 서버 오류입니다.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>예약된 세션 한도에 도달했습니다.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>세션이 삭제되어 업데이트하지 못했습니다.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>세션을 예약할 수 없습니다. 이 세션은 이미 예약되어 있습니다.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>세션이 현재 진행 중이어서 업데이트하지 못했습니다.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>세션이 현재 진행 중이어서 삭제하지 못했습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>이 예약된 세션을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>이 기능을 사용하려면 &lt;a href=&quot;[url_pricing]&quot;&gt;여기를 클릭&lt;/a&gt;하여 비즈니스 요금제를 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsListClass</name>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>초대 전자 메일/복사</translation>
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
        <translation>세션 ID를 입력하십시오.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>9자리 세션 ID를 입력하십시오.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Email Session Information</source>
        <translation>세션 정보 전자 메일로 보내기</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>세션 정보 복사/붙여넣기</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>세션 ID 복사/붙여넣기</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>제 &lt;app_name&gt; 세션에 참가하십시오</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>음소거 해제</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>강제 음소거 </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>나를 제외하고 모두 음소거</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>이모티콘 없음</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>동의합니다</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>동의하지 않습니다</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>더 빨리 해 주세요</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>더 천천히 해 주세요</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>만족합니다</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>불만족합니다</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>질문이 있습니다</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>말씀드리고 싶은 것이 있습니다</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>자리 비움</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 끊기</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>URL 보내기</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>색 변경</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>새 이름 입력</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>다음 참가자의 연결을 끊으시겠습니까?
 &lt;participant&gt;</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>게스트에게 로그인 URL로 이동하여 9자리 세션 ID를 입력하도록 알리거나, 다음 아이콘을 클릭하여 참가자를 초대하십시오.[newline][icon1].[newline][newline]발표자를 전환하려면 드롭다운 메뉴를 클릭하고 새 발표자를 선택하십시오. 원격 제어를 허용하려면 드롭다운 메뉴를 클릭하고 키보드와 마우스를 제어할 참가자를 선택하십시오.[newline][newline]세션 제어 막대에서 세션을 일시 중지, 녹화 및 잠글 수 있습니다.[newline][newline]주 메뉴 모음에서 화이트보드, 채팅, 파일 전송 등의 추가 기능을 사용할 수 있습니다.[newline]</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>음소거 해제됨</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>음소거됨</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>말하는 중</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>강제 음소거</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>발표자</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>제어</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>이 세션은 암호로 보호되어 있습니다.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>세션 암호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>세션 ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>세션 참가</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Preferences</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>패널을 항상 위에 표시</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>풍선 도움말 표시</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>연결 로그 만들기</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] 버전 [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>화이트보드</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>참가자 목록</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>마우스 포인터</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>기능</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>화질</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>속도 우선</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>품질 우선</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Windows Aero 효과 사용 안 함</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>즉시 화면 구성</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>발표자 배율</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>서비스 사용</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>발표자</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>뷰어</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>패널을 항상 위에 표시</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>풍선 도움말 표시</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>연결 로그 만들기</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] 버전 [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>화면 공유 일시 중지</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>화면 공유 다시 시작</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>세션 잠금</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>세션 잠금 해제</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>확대/축소 켜기</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>확대/축소 끄기</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>세션 종료</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>세션 나가기</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>세션을 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>세션에서 나가시겠습니까?</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>세션을 만들 수 있는 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>&lt;app_name&gt; 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>이전 세션이 아직 연결되어 있습니다.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>세션을 시작하는 중...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>세션에 참가하는 중...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>프록시 없음</translation>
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
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Windows Aero 효과 사용 안 함</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>패널을 항상 위에 표시</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>컴퓨터 시작 시 프로그램 시작</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>풍선 도움말 표시</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>연결 로그 만들기</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>발표자 배율</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>일시 중지 텍스트</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>녹화 파일 저장 위치</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>프록시 정보</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>프록시 주소</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>프록시 포트</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>프록시 유형</translation>
    </message>
    <message>
        <source>No WPAD/PAC file found at this address</source>
        <translation>이 주소에서 WPAD/PAC 파일을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>이 주소에서 프록시 서버를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] 버전 [version]</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>자동으로 설정 검색</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>프록시 서버 사용</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>녹화된 세션을 저장할 위치 선택</translation>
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
        <translation>입력한 사용자 이름 및/또는 암호가 올바르지 않습니다. 계정 정보에 입력한 정보를 확인하십시오. 또는 기본 제공 무료 계정으로 기본 기능만 있는 세션을 지금 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>표준 프로필 사용</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>암호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>암호를 확인하십시오.</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>암호를 잊은 경우 여기를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;암호를 잊으셨습니까?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;계정이 없으십니까?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>세션 시작</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>세션을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>사용자 이름이 올바르지 않습니다.</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>세션을 시작하려면 드롭다운 메뉴에서 원하는 세션 유형을 선택한 다음 &quot;세션 시작&quot; 단추를 클릭하십시오.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>세션 시작</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Set Session Password</source>
        <translation>세션 암호 설정</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>세션 시작</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Starting session...</source>
        <translation>세션을 시작하는 중...</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>세션 시작</translation>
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
        <translation>표시</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>보기 및 제어</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>세션 시작</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>보기 방향</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>Dial-in Number</source>
        <translation>전화 접속 번호</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>액세스 코드</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>기능 키</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>모든 참가자 음소거/음소거 해제</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>내 음소거/음소거 해제</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>음성 회의 잠금/잠금 해제</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>음성 회의 종료</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>전화 회의에 참가하려면 현재 계신 국가의 번호로 전화를 걸고 액세스 코드와 * 키를 차례로 입력하십시오.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>전화 회의에 참가하려면 현재 계신 국가의 번호로 전화를 걸고 액세스 코드와 # 키를 차례로 입력하십시오.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>음성 회의</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>회의 안내를 보려면 여기를 클릭하십시오</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>굵게(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>기울임꼴(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>밑줄(&amp;U)</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>세션이 10분 후에
만료됩니다.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>세션이 5분 후에
만료됩니다.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>세션이 1분 후에
만료됩니다.</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>발표자 전환</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>제어 권한 주기</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Session ID: %1</source>
        <translation>세션 ID: %1</translation>
    </message>
    <message>
        <source>Switching the presenter to %1</source>
        <translation>발표자를 %1님으로 전환하는 중</translation>
    </message>
    <message>
        <source>Leave Session</source>
        <translation>세션 나가기</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>세션 참가</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>세션 시작</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>계정 정보</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>프로필 관리자</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>원격 제어 중지</translation>
    </message>
    <message>
        <source>Show Viewer Window</source>
        <translation>뷰어 창 표시</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>세션 잠금</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>세션 일시 중지</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>세션 종료</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Cancel Presenter Switch</source>
        <translation>발표자 전환 취소</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«뷰어 없음»</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>사용 안 함(Ctrl+F12)</translation>
    </message>
    <message>
        <source>Connection to the session was lost. Reconnecting...</source>
        <translation>세션 연결이 끊어졌습니다. 다시 연결하는 중...</translation>
    </message>
    <message>
        <source>Request Remote Control</source>
        <translation>원격 제어 요청</translation>
    </message>
    <message>
        <source>Become Presenter</source>
        <translation>발표자 되기</translation>
    </message>
    <message>
        <source>Floating Back Monitor</source>
        <translation>플로팅 백 모니터</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The link could not be opened: no web browser answered.</source>
        <translation>링크를 열 수 없습니다: 응답한 웹 브라우저가 없습니다.</translation>
    </message>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>발표자가 다음 링크를 보냈습니다.
이 링크를 브라우저에서 여시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>VESKInfoDialog</name>
    <message>
        <source>[app_name] is offered to you by</source>
        <translation>[app_name] 제공:</translation>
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
        <translation>폴더 찾아보기</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>인증에 실패했습니다(사용자 이름 또는 암호가 올바르지 않음).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>계정이 비활성화되었습니다.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>최대 동시 세션 수에 도달했습니다.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>세션 ID를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>연결을 검색하는 중...</translation>
    </message>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>프록시 인증 실패: 사용자 이름 또는 암호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The session address could not be read: it names no valid session id.</source>
        <translation>세션 주소를 읽을 수 없습니다. 올바른 세션 ID가 포함되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>An address asks to start the session %1. Starting it shares your screen with the participants who join. Do you want to start the session?</source>
        <translation>주소에서 세션 %1을(를) 시작하라고 요청합니다. 세션을 시작하면 참가하는 참가자와 화면이 공유됩니다. 세션을 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt;
 cannot become the presenter. This participant can only view the presenter&apos;s screen.</source>
        <translation>&lt;screen_name&gt;
 님은 발표자가 될 수 없습니다. 이 참가자는 발표자의 화면을 보기만 할 수 있습니다.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>세션을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>세션을 시작하는 중...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>세션에 참가하는 중...</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>잠시 기다려 주십시오...
원격 컴퓨터의 화면을 볼 수 없습니다.
계속하려면 원격 컴퓨터에서 로컬 입력이 필요할 수 있습니다.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>파일 보내기</translation>
    </message>
    <message>
        <source>&lt;participant name&gt; is recording the session</source>
        <translation>&lt;participant name&gt;님이 세션을 녹화하고 있습니다</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>이 세션은 녹화되고 있습니다</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>원격 키보드 및 마우스 제어가 비활성화되었습니다.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>오디오 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to connect to the serverl</source>
        <translation>서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server. Channel has been terminated.</source>
        <translation>서버와 통신할 수 없습니다. 채널이 종료되었습니다.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>세션이 종료되었습니다.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>세션에 참가하지 못했습니다.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>오디오 서버에 연결하는 중 ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>오디오 서버가 종료되었습니다!</translation>
    </message>
</context>
<context>
    <name>ViewerDlg</name>
    <message>
        <source>Windows UAC is active.
Please wait...</source>
        <translation>Windows UAC가 활성화되어 있습니다.
잠시 기다려 주십시오...</translation>
    </message>
</context>
<context>
    <name>ViewerTextEditClass</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>VoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio 음성 회의</translation>
    </message>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>음성 회의 참가 요청을 받았습니다. 참가하기 전에 아래 드롭다운 메뉴를 열어 마이크와 스피커를 설정하십시오. </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>참가</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>마이크 볼륨</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>스피커 볼륨</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>주제:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>주최자:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>참가자:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>시작:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>표준 시간대:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>기간:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>세션 ID:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>잠시 기다려 주십시오.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>세션이 아직 시작되지 않았습니다.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>주최자가 세션을 시작하면
자동으로 연결됩니다.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>전화 회의 정보</translation>
    </message>
    <message>
        <source>min</source>
        <translation>분</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>시간</translation>
    </message>
</context>
</TS>
