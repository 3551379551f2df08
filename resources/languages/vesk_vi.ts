<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>If you want to schedule sessions in advance or use advanced features, you need to register for a free account on our website.[newline][newline][urltag1][url][urltag2]Why should I register?[closeurltag][newline][newline]</source>
        <translation>Nếu bạn muốn lên lịch phiên trước hoặc sử dụng các tính năng nâng cao, bạn cần đăng ký tài khoản miễn phí trên trang web của chúng tôi.[newline][newline][urltag1][url][urltag2]Vì sao tôi nên đăng ký?[closeurltag][newline][newline]</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account yet?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Chưa có tài khoản?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Quên mật khẩu?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Lưu tên người dùng và mật khẩu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Tên người dùng hoặc mật khẩu không đúng.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Tên của bạn</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Thông tin tài khoản</translation>
    </message>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Trường &quot;[lbl_title]&quot; đang trống.[n][app_name] sẽ dùng tên đăng nhập hệ điều hành của bạn.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialog</name>
    <message>
        <source>Please enter your first name.</source>
        <translation>Vui lòng nhập tên của bạn.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Vui lòng nhập họ của bạn.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Vui lòng nhập địa chỉ email của bạn.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Vui lòng cung cấp địa chỉ email hợp lệ.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Vui lòng nhập mật khẩu.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Địa chỉ email đã nhập đã được sử dụng.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Chúng tôi đã tạo tài khoản [appname] cho bạn.
Vui lòng kiểm tra email của bạn.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Không thể tạo tài khoản mới.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialogClass</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Bạn có muốn có tài khoản riêng không?</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Chỉ cần nhập tên và địa chỉ email của bạn rồi nhấn nút OK, chúng tôi sẽ tạo ngay một tài khoản miễn phí cho bạn. Chúng tôi sẽ gửi cho bạn email kèm thông tin tài khoản.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Họ</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Địa chỉ email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Thông báo lỗi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Miễn phí!</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Đang thoát...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <translation>Với tính năng chọn ứng dụng, bạn có thể chọn cửa sổ ứng dụng nào sẽ được hiển thị hoặc ẩn.[newline][newline]Chỉ cần bỏ chọn các cửa sổ ứng dụng bạn muốn ẩn.[newline][newline]Cửa sổ xem trước sẽ hiển thị chính xác màn hình của bạn như người tham gia nhìn thấy.[newline][newline]</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Ẩn tất cả</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Hiện tất cả</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Bấm để chọn màu khác cho các vùng bị ẩn</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Màn hình phản hồi</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Để bật tính năng này, vui lòng &lt;a href=&quot;[url_pricing]&quot;&gt;bấm vào đây&lt;/a&gt; để chọn gói doanh nghiệp.</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWndClass</name>
    <message>
        <source>Monitor 1</source>
        <translation>Màn hình 1</translation>
    </message>
    <message>
        <source>Monitor 2</source>
        <translation>Màn hình 2</translation>
    </message>
    <message>
        <source>Monitor 3</source>
        <translation>Màn hình 3</translation>
    </message>
    <message>
        <source>Monitor 4</source>
        <translation>Màn hình 4</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Hội nghị thoại Trelio</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Unable to connect to the Trelio Audio Server.</source>
        <translation>Không thể kết nối tới máy chủ âm thanh Trelio.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Vui lòng thử tham gia lại hội nghị thoại bằng cách bấm &quot;Thử lại&quot;.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Nếu sự cố vẫn tiếp diễn, vui lòng truy cập </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>trang Câu hỏi thường gặp</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> của chúng tôi để biết thêm thông tin về cách sử dụng tính năng hội nghị thoại, hoặc liên hệ với Nhóm hỗ trợ của chúng tôi.</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice conference</source>
        <translation>Hội nghị thoại</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Âm lượng micrô</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Chưa bật micrô</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Âm lượng loa</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Chưa bật loa</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Điều chỉnh chất lượng âm thanh</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Kết thúc hội nghị thoại</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Hội nghị thoại</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>Select conference mode:</source>
        <translation>Chọn chế độ hội nghị:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Điện thoại</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Micrô và loa</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Tham gia hội nghị thoại</translation>
    </message>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Để tham gia hội nghị thoại, vui lòng đảm bảo máy tính của bạn có loa sẵn sàng.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Để bắt đầu hội nghị thoại, vui lòng đảm bảo máy tính của bạn có cả loa và micrô sẵn sàng.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Hội nghị thoại</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Bắt đầu hội nghị thoại</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Sự cố âm thanh:
 Không phát hiện thấy micrô hoặc loa.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Sự cố âm thanh:
 Không phát hiện thấy loa.</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Thiết bị âm thanh đã chọn
 hiện không khả dụng.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Cài đặt âm thanh nâng cao</translation>
    </message>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Độ nhạy micrô</translation>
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
        <translation>Giá trị độ nhạy dương cho phép bạn nói nhỏ hơn vào micrô, nhưng tiếng ồn nền dễ bị nghe thấy hơn.
  
  Giá trị độ nhạy âm sẽ lọc bỏ tiếng ồn nền, nhưng có thể bạn phải nói to hơn.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Giảm tiếng ồn</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Khử tiếng vọng</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Lưu làm mặc định</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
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
        <translation>Không có phiên bản mới nào!</translation>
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
        <translation>Hiện trợ giúp này</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Yêu cầu đổi người trình bày</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter and allow remote control. Do you accept?</source>
        <translation>Bạn được đề nghị trở thành người trình bày và cho phép điều khiển từ xa. Bạn có đồng ý không?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Trước khi đồng ý bằng cách bấm &quot;Có&quot;, vui lòng đóng mọi cửa sổ bảo mật.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Chọn ứng dụng</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Bạn được đề nghị trở thành người trình bày 
và cho phép điều khiển từ xa. Bạn có đồng ý không?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Bạn được đề nghị trở thành người trình bày.
Bạn có đồng ý không?</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Màn hình phản hồi</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Trò chuyện nhóm</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Trò chuyện</translation>
    </message>
</context>
<context>
    <name>ChatWndClass</name>
    <message>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Đến:</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Đang kiểm tra kết nối...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Đang xử lý...</translation>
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
        <translation>PHIÊN ĐANG TẠM DỪNG</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Không thể lưu hồ sơ.</translation>
    </message>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Đã lưu hồ sơ thành công.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Không thể xóa hồ sơ khỏi máy chủ.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Đã xóa hồ sơ thành công.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: the folder %1 cannot be written, so changes to them are lost.</source>
        <translation>Không thể giữ cài đặt của bạn: không ghi được vào thư mục %1, vì vậy các thay đổi cài đặt sẽ bị mất.</translation>
    </message>
    <message>
        <source>Your settings file %1 cannot be read. The program uses its default settings and cannot keep changes to them.</source>
        <translation>Không thể đọc tệp cài đặt %1 của bạn. Chương trình dùng cài đặt mặc định và không thể giữ các thay đổi cài đặt.</translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read whole, and no copy of it could be made. It is left as it is; changes to the settings are not kept.</source>
        <translation>Không thể đọc trọn vẹn tệp cài đặt %1 của bạn và không thể tạo bản sao của tệp. Tệp được giữ nguyên; các thay đổi cài đặt sẽ không được lưu giữ.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. An unchanged copy of it is kept as %1; the settings that could still be read are used.</source>
        <translation>Không thể đọc trọn vẹn tệp cài đặt của bạn. Một bản sao chưa thay đổi được giữ là %1; các cài đặt vẫn đọc được sẽ được sử dụng.</translation>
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
        <translation>[app_name] không thể kết nối. Vui lòng kiểm tra xem bạn đã kết nối Internet chưa.
&lt;br&gt;&lt;br&gt;
Nếu bạn dùng phần mềm tường lửa cá nhân trên máy tính, vui lòng đảm bảo [app_name] đã được bật và được phép kết nối Internet.
&lt;br&gt;&lt;br&gt;
Nếu bạn cần hướng dẫn cách bật [app_name] trong tường lửa cá nhân, vui lòng truy cập trang web sau:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Nếu bạn không có tường lửa cá nhân, có thể bạn đang làm việc trong mạng doanh nghiệp và [app_name] không thể tự động phát hiện cấu hình proxy. Trong trường hợp này, vui lòng nhập thông tin proxy theo cách thủ công.</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Địa chỉ proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Cổng proxy</translation>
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
        <translation>Nếu bạn không biết thông tin proxy của mạng doanh nghiệp, vui lòng liên hệ quản trị viên hệ thống hoặc bộ phận hỗ trợ CNTT.
&lt;br/&gt;&lt;br/&gt;
Nếu vẫn không thể kết nối, vui lòng tìm giải pháp trong mục Hỗ trợ trên trang web của chúng tôi hoặc liên hệ Nhóm hỗ trợ [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Loại proxy</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Dùng tập lệnh cấu hình tự động</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Địa chỉ</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Dùng máy chủ proxy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Tự động phát hiện cài đặt</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Tùy chọn này không thành công. Vui lòng thử tùy chọn khác.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Không dùng proxy</translation>
    </message>
</context>
<context>
    <name>CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Ứng dụng mới</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Màn hình nền</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Thanh tác vụ &amp; cửa sổ hệ thống</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Thanh tác vụ và cửa sổ hệ thống</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Hình nền</translation>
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
        <translation>Vui lòng nhập tên của bạn.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Hội nghị thoại Trelio</translation>
    </message>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Thao tác này sẽ đóng thông tin hội nghị thoại đối với bạn và tất cả người tham gia. Bạn có thể mở lại thông tin này bất kỳ lúc nào sau đó. Bạn có chắc chắn muốn tiếp tục không?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Hội nghị thoại Trelio</translation>
    </message>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Bạn có chắc chắn muốn kết thúc hội nghị thoại cho tất cả người tham gia không?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Truyền tệp</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Chấp nhận</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Từ chối</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Luôn áp dụng cho các tệp do người dùng này truyền</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 muốn truyền %2 tệp đến máy tính của bạn.
Tổng dung lượng của tất cả các tệp là %3</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Chọn thư mục</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Đã chọn thư mục.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Không thể tạo thư mục.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Tại vị trí này đã có tệp trùng tên. Bạn có muốn thay thế chúng không?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Để truyền tệp cho người tham gia, hãy bấm nút &quot;Thêm&quot;, chọn các tệp muốn truyền, chọn người nhận rồi bấm &quot;Gửi&quot;.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Loại bỏ</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Người nhận</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Truyền tệp</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Chọn tệp</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tất cả tệp (*)</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Đã nhận tệp xong.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Đã hủy nhận tệp.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Đã gửi tệp xong.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Đã hủy gửi tệp.</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 đã từ chối các tệp.</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Đang gửi tệp: %1  %2%
Tiến độ tổng: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Đang nhận tệp: %1 %2%
Tiến độ tổng: %3%</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Bảng trắng cho phép bạn vẽ trên màn hình.[newline][newline]Bấm chuột phải vào bất kỳ đâu trên màn hình để trở về con trỏ chuột thông thường.[newline][newline]Bạn cũng có thể cho phép những người tham gia khác sử dụng bảng trắng.[newline][newline]</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Vẽ tự do</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Đường thẳng</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Hình chữ nhật</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Hình chữ nhật tô đầy</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Hình elip</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Hình elip tô đầy</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Mũi tên phải</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Mũi tên trái</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Mũi tên phải tô đầy</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Mũi tên trái tô đầy</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Bút laser</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Xóa tất cả</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Tẩy</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Tất cả người dùng</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Lưu tệp</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Không thể lưu hình ảnh.</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Để bật tính năng này, vui lòng &lt;a href=&quot;[url_pricing]&quot;&gt;bấm vào đây&lt;/a&gt; để chọn gói doanh nghiệp.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Công cụ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Màu</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Độ dày</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Người tham gia</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Bảng trắng</translation>
    </message>
</context>
<context>
    <name>HighlightWndClass</name>
    <message>
        <source>Tools</source>
        <translation>Công cụ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Màu</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Độ dày</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Tẩy</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Người tham gia</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Để bật tính năng này, vui lòng &lt;a href=&quot;[url_pricing]&quot;&gt;bấm vào đây&lt;/a&gt; để chọn gói doanh nghiệp.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Để tham gia phiên của bạn, người tham gia mở URL đăng nhập trong trình duyệt, nhập ID phiên, mật khẩu phiên (chỉ khi bạn đã đặt) và tên của họ, sau đó bấm nút &quot;Tham gia phiên&quot;. Vài giây sau, người tham gia sẽ thấy màn hình của bạn.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Đang chờ người trình bày...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Đang kết nối tới phiên...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Tham gia phiên</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Để tham gia phiên, hãy hỏi người tổ chức ID phiên gồm 9 chữ số và nhập vào đây.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID phiên</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Tên của bạn</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Tham gia phiên</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Phiên đã bị khóa.</translation>
    </message>
</context>
<context>
    <name>LayeredWindow</name>
    <message>
        <source>Whiteboard</source>
        <translation>Bảng trắng</translation>
    </message>
    <message>
        <source>Drawing on the screen needs a compositing window manager.</source>
        <translation>Vẽ trên màn hình cần trình quản lý cửa sổ hỗ trợ kết hợp hình ảnh (compositing).</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Người tổ chức đang rời phiên</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Bạn là người tổ chức phiên. Khi rời phiên, bạn có thể kết thúc phiên cho tất cả người tham gia hoặc chuyển vai trò người tổ chức cho người khác.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Bạn muốn làm gì?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Quay lại phiên.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Kết thúc phiên cho tất cả.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Chuyển vai trò người tổ chức cho</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (Người trình bày)</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Đang đổi người trình bày...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] có thể được dùng cho nhiều mục đích khác nhau. Trình quản lý hồ sơ cho phép bạn tùy chỉnh [app_name] và định sẵn các hồ sơ theo từng mục đích sử dụng.[newline][newline]Với mỗi hồ sơ, bạn có thể xác định những tính năng sẽ có trong phiên và cấu hình các tùy chọn như chất lượng màn hình và cài đặt chọn ứng dụng.[newline][newline]Để tạo hồ sơ, hãy bấm [icon1], chọn tùy chọn và tính năng cho phiên, rồi bấm Lưu.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Mới</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Đặt làm mặc định</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Để bật tính năng này, vui lòng &lt;a href=&quot;[url_pricing]&quot;&gt;bấm vào đây&lt;/a&gt; để chọn gói doanh nghiệp.</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Tên hồ sơ</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Tính năng</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Chất lượng hình ảnh</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Tốc độ tốt nhất</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Chất lượng tốt nhất</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Chọn ứng dụng</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Ứng dụng mới</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Màn hình nền</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Thanh tác vụ &amp;&amp; hệ thống</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Hình nền</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Dựng màn hình tức thì</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Đặt mật khẩu phiên</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Tự động bắt đầu ghi hình</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Trình quản lý hồ sơ</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Bạn có chắc chắn muốn xóa hồ sơ: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Người trình bày</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Truyền tệp</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Bảng trắng</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Ghi hình</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Trò chuyện</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Người xem</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Danh sách người tham gia</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Con trỏ chuột</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Hướng xem ban đầu</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Hiển thị</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Xem</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Xem &amp;&amp; điều khiển</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Đặt khi bắt đầu phiên</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Proxy này yêu cầu xác thực</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Proxy hoặc truy cập Internet của bạn được bảo vệ bằng mật khẩu.

Vui lòng nhập tên và mật khẩu bạn dùng để kết nối Internet hoặc đăng nhập Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Tên người dùng proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Mật khẩu proxy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Miền</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Tên người dùng hoặc mật khẩu không đúng.</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
</context>
<context>
    <name>PushUrlDialogClass</name>
    <message>
        <source>To:</source>
        <translation>Đến:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
</context>
<context>
    <name>QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Cắt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
</context>
<context>
    <name>QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Cắt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Chọn tất cả</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Tìm trong:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Thư mục cha</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Tạo thư mục mới</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Xem dạng danh sách</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Xem chi tiết</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Thư mục:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Tên tệp:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Tệp loại:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Thư mục</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Chọn</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Mở</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Lưu</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Thư mục</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Máy tính</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Kích thước</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ngày sửa đổi</translation>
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
        <translation>Hồ sơ tiêu chuẩn</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorra</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Các Tiểu vương quốc Ả Rập Thống nhất</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua và Barbuda</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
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
        <translation>Antille thuộc Hà Lan</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Nam Cực</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Samoa thuộc Mỹ</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Áo</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Úc</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbaijan</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnia và Herzegovina</translation>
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
        <translation>Bỉ</translation>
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
        <translation>Bahrain</translation>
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
        <translation>Brunei</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivia</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brazil</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahamas</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhutan</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Đảo Bouvet</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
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
        <translation>Canada</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Quần đảo Cocos</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Cộng hòa Trung Phi</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Congo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Thụy Sĩ</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Bờ Biển Ngà</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Quần đảo Cook</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Cameroon</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Trung Quốc</translation>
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
        <translation>Cape Verde</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Đảo Christmas</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Síp</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Cộng hòa Séc</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Đức</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Đan Mạch</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Cộng hòa Dominica</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algeria</translation>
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
        <translation>Ai Cập</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Tây Sahara</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Tây Ban Nha</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Ethiopia</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Phần Lan</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fiji</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Quần đảo Falkland</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Micronesia</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Quần đảo Faroe</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Pháp</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Vương quốc Anh</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>Các nước GCC</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenada</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Gruzia</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Guiana thuộc Pháp</translation>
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
        <translation>Greenland</translation>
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
        <translation>Guadeloupe</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Guinea Xích Đạo</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Hy Lạp</translation>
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
        <translation>Guinea-Bissau</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Guyana</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hồng Kông</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>Quần đảo Heard và McDonald</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Croatia</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hungary</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Ireland</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Ấn Độ</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Lãnh thổ Ấn Độ Dương thuộc Anh</translation>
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
        <translation>Iceland</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Ý</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaica</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordan</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Nhật Bản</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenya</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kyrgyzstan</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Campuchia</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comoros</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Saint Kitts và Nevis</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Triều Tiên</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Hàn Quốc</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Quần đảo Cayman</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazakhstan</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Lào</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Li-băng</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Saint Lucia</translation>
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
        <translation>Lesotho</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Litva</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxembourg</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Latvia</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libya</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Ma-rốc</translation>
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
        <translation>Madagascar</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Quần đảo Marshall</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Macedonia</translation>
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
        <translation>Mông Cổ</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Ma Cao</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Quần đảo Bắc Mariana</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinique</translation>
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
        <translation>Mauritius</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldives</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexico</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malaysia</translation>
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
        <translation>New Caledonia</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Đảo Norfolk</translation>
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
        <translation>Hà Lan</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Na Uy</translation>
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
        <translation>Peru</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Polynesia thuộc Pháp</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua New Guinea</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Philippines</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Ba Lan</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint Pierre và Miquelon</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Quần đảo Pitcairn</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Puerto Rico</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Bồ Đào Nha</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palau</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguay</translation>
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
        <translation>Romania</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Liên bang Nga</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Ả Rập Xê Út</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Quần đảo Solomon</translation>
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
        <translation>Thụy Điển</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapore</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Saint Helena</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenia</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbard và Jan Mayen</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovakia</translation>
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
        <translation>Somalia</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Suriname</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>São Tomé và Príncipe</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Cộng hòa Ả Rập Syria</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Swaziland</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Quần đảo Turks và Caicos</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Chad</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Lãnh thổ phía Nam thuộc Pháp</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thái Lan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tajikistan</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Đông Timor</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisia</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Thổ Nhĩ Kỳ</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad và Tobago</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Đài Loan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzania</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukraina</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Uganda</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Hoa Kỳ</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Uzbekistan</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Thành Vatican</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Saint Vincent và Grenadines</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Quần đảo Virgin thuộc Anh</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Quần đảo Virgin thuộc Mỹ</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Việt Nam</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>Quần đảo Wallis và Futuna</translation>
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
        <translation>Nam Phi</translation>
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
        <translation>Zimbabwe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Bảng điều khiển</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Thông tin tài khoản</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Tham gia phiên</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Bạn có quyền điều khiển bàn phím và chuột từ xa.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Đã tắt điều khiển bàn phím và chuột từ xa.</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Để tham gia cuộc gọi hội nghị, hãy gọi một trong các số điện thoại bên dưới và nhập mã truy cập sau khi được nhắc:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Các số quay vào bổ sung và thông tin thêm về dịch vụ hội nghị âm thanh có tại </translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Vui lòng bấm vào liên kết bên dưới để tham gia phiên &lt;app_name&gt; của tôi</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Nếu liên kết trên không hoạt động, bạn có thể làm theo các bước sau để tham gia phiên:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Truy cập &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Nhập ID phiên: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Nhập tên của bạn</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Bấm &quot;Tham gia phiên&quot;</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Nhập mật khẩu phiên: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Bấm &quot;Tham gia phiên&quot;&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Bạn được mời tham gia một phiên &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Chủ đề: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Ngày &amp; giờ: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; lúc &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Thời lượng: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Bấm vào liên kết sau để tải xuống hướng dẫn tham khảo nhanh dành cho người tham gia:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Tìm hiểu thêm về &lt;app_name&gt; tại &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>Xin chào,</translation>
    </message>
    <message>
        <source>Please join my &lt;app_name&gt; session by following the link below.</source>
        <translation>Vui lòng tham gia phiên &lt;app_name&gt; của tôi qua liên kết bên dưới.</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Màn hình phản hồi</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Trò chuyện</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Bấm vào đây để trò chuyện</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Bàn phím từ xa</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Danh sách người tham gia</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Chủ tài khoản:</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Thanh công cụ phiên</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Trình quản lý hồ sơ</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Bắt đầu phiên</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Chọn quốc gia của bạn</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Bảng trắng</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Truyền tệp</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Trình lập lịch</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Không thể giao tiếp với máy chủ.</translation>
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
        <translation>Hủy</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Có</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Không</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Yêu cầu điều khiển từ xa</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Có, cho phép điều khiển từ xa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Để lấy lại quyền điều khiển bàn phím và chuột, hãy nhấn Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Bạn có muốn trao quyền điều khiển bàn phím và chuột cho</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name] không?</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>Bạn đang điều khiển từ xa một máy tính Linux. Tổ hợp phím từ xa chưa được hỗ trợ cho Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Tổ hợp phím từ xa</translation>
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
        <translation>Không có</translation>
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
        <translation>Bắt đầu phiên</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Bắt đầu phiên</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Chủ tài khoản:</translation>
    </message>
</context>
<context>
    <name>SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Các phiên đã lên lịch hôm nay</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Trình lập lịch</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Chủ đề</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Múi giờ</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Thời lượng</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Lặp lại</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Tên của bạn</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Mật khẩu phiên</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Bao gồm thông tin cuộc gọi hội nghị</translation>
    </message>
    <message>
        <source>Use default Conference Call Service</source>
        <translation>Dùng dịch vụ gọi hội nghị mặc định</translation>
    </message>
    <message>
        <source>Use custom Conference Call Service</source>
        <translation>Dùng dịch vụ gọi hội nghị tùy chỉnh</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Đặt làm mặc định</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>Tải mặc định</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Nhắc tôi</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Địa chỉ email</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>min</source>
        <translation>phút</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>giờ</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>giờ</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>một lần</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>hàng ngày</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>hàng tuần</translation>
    </message>
    <message>
        <source>  AM</source>
        <translation>  SA</translation>
    </message>
    <message>
        <source>  PM</source>
        <translation>  CH</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Địa chỉ email không hợp lệ.</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Trình lập lịch không thể thiết lập kết nối.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Tên người dùng hoặc mật khẩu không đúng.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Trình lập lịch</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Đang kết nối...</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Email Invitation</source>
        <translation>Gửi lời mời qua email</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Sao chép lời mời</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Thêm vào lịch</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Bạn được mời tham gia một phiên [app_name]</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID phiên</translation>
    </message>
    <message>
        <source>The calendar entry could not be written.</source>
        <translation>Không thể ghi mục lịch.</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Trình lập lịch cho phép bạn sắp xếp một phiên sắp tới hoặc định kỳ và gửi trước thông tin chi tiết cho người tham gia.[newline][newline]Để lên lịch một phiên, hãy bấm [icon1], điền thông tin cần thiết rồi bấm Lưu. Để mời người tham gia, hãy bấm [icon2].[newline][newline]Để bắt đầu một phiên đã lên lịch, hãy bấm đúp vào phiên tương ứng.</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Trình lập lịch</translation>
    </message>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>Thứ Hai Thứ Ba Thứ Tư Thứ Năm Thứ Sáu Thứ Bảy Chủ Nhật</translation>
    </message>
    <message>
        <source>min</source>
        <translation>phút</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>giờ</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>giờ</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>một lần</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>hàng ngày</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>hàng tuần</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Không thể lên lịch phiên. Lỗi máy chủ.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Bạn đã đạt giới hạn số phiên đã lên lịch.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Cập nhật thất bại vì phiên đã bị xóa.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Không thể lên lịch phiên. Phiên này đã được lên lịch.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Cập nhật thất bại vì phiên đang diễn ra.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Xóa thất bại vì phiên đang diễn ra.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Bạn có chắc muốn xóa phiên đã lên lịch này không?</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Để bật tính năng này, vui lòng &lt;a href=&quot;[url_pricing]&quot;&gt;bấm vào đây&lt;/a&gt; để chọn gói doanh nghiệp.</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsListClass</name>
    <message>
        <source>Date</source>
        <translation>Ngày</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Mới</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Gửi email/sao chép lời mời</translation>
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
        <translation>Vui lòng nhập ID phiên.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Vui lòng nhập ID phiên gồm 9 chữ số.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Email Session Information</source>
        <translation>Gửi thông tin phiên qua email</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Sao chép/dán thông tin phiên</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Sao chép/dán ID phiên</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Tham gia phiên &lt;app_name&gt; của tôi</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Bật tiếng</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Tắt tiếng</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Buộc tắt tiếng </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Tắt tiếng tất cả trừ tôi</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Không có biểu tượng cảm xúc</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Tôi đồng ý</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Tôi không đồng ý</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Xin nhanh hơn</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Xin chậm hơn</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Tôi hài lòng</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Tôi không hài lòng</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Tôi có câu hỏi</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Tôi muốn nói vài điều</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Vắng mặt</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Ngắt kết nối</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Gửi URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Đổi màu</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Nhập tên mới</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Bạn có chắc chắn muốn ngắt kết nối 
 &lt;participant&gt; không?</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Hãy bảo khách của bạn truy cập URL đăng nhập và nhập ID phiên gồm 9 chữ số, hoặc bấm vào biểu tượng sau để mời người tham gia:[newline][icon1].[newline][newline]Để đổi người trình bày, hãy bấm vào menu thả xuống và chọn người trình bày mới. Để cho phép điều khiển từ xa, hãy bấm vào menu thả xuống và chọn người tham gia sẽ có thể điều khiển bàn phím và chuột của bạn.[newline][newline]Thanh điều khiển phiên cho phép bạn tạm dừng, ghi hình và khóa phiên.[newline][newline]Thanh menu chính cho phép bạn dùng các tính năng bổ sung như bảng trắng, trò chuyện và truyền tệp.[newline]</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Đã bật tiếng</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Đã tắt tiếng</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Đang nói</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Buộc tắt tiếng</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Người trình bày</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Điều khiển</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Phiên</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Đăng nhập</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Phiên này được bảo vệ bằng mật khẩu.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Vui lòng nhập mật khẩu phiên.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID phiên</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Tham gia phiên</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Luôn hiển thị bảng điều khiển trên cùng</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Hiện mẹo trợ giúp dạng bong bóng</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Tạo nhật ký kết nối</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] phiên bản [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Truyền tệp</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Bảng trắng</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Ghi hình</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Trò chuyện</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Danh sách người tham gia</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Con trỏ chuột</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Tính năng</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Chất lượng hình ảnh</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Tốc độ tốt nhất</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Chất lượng tốt nhất</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Tắt hiệu ứng Windows Aero</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Dựng màn hình tức thì</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Tỷ lệ người trình bày</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Đặt</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Bật dịch vụ</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Người trình bày</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Người xem</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Luôn hiển thị bảng điều khiển trên cùng</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Hiện mẹo trợ giúp dạng bong bóng</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Tạo nhật ký kết nối</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] phiên bản [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Tạm dừng chia sẻ màn hình</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Tiếp tục chia sẻ màn hình</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Bắt đầu ghi hình</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Dừng ghi hình</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Khóa phiên</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Mở khóa phiên</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Bật thu phóng</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Tắt thu phóng</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Kết thúc phiên</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Rời phiên</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Bạn có chắc chắn muốn kết thúc phiên không?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Bạn có chắc chắn muốn rời phiên không?</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Bạn không có quyền tạo phiên.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Không thể kết nối tới máy chủ &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Phiên trước vẫn đang kết nối.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Đang bắt đầu phiên...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Đang tham gia phiên...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Kiểm tra bản cập nhật</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Không dùng proxy</translation>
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
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Tắt hiệu ứng Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Luôn hiển thị bảng điều khiển trên cùng</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Khởi động chương trình cùng máy tính</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Hiện mẹo trợ giúp dạng bong bóng</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Tạo nhật ký kết nối</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Tỷ lệ người trình bày</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Văn bản khi tạm dừng</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Vị trí lưu bản ghi hình</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Thông tin proxy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Địa chỉ</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Địa chỉ proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Cổng proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Loại proxy</translation>
    </message>
    <message>
        <source>No WPAD/PAC file found at this address</source>
        <translation>Không tìm thấy tệp WPAD/PAC tại địa chỉ này</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Không tìm thấy máy chủ proxy tại địa chỉ này</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] phiên bản [version]</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Tự động phát hiện cài đặt</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Dùng máy chủ proxy</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Chọn nơi lưu các phiên đã ghi hình</translation>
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
        <translation>Tên người dùng và/hoặc mật khẩu bạn nhập không đúng. Vui lòng kiểm tra thông tin bạn đã nhập trong Thông tin tài khoản. Hoặc bạn có muốn bắt đầu ngay một phiên với các tính năng cơ bản bằng tài khoản miễn phí có sẵn không?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Dùng hồ sơ tiêu chuẩn</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Mật khẩu này không đúng.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Vui lòng kiểm tra mật khẩu của bạn.</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Bấm vào đây nếu bạn quên mật khẩu.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Tên của bạn</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Quên mật khẩu?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Chưa có tài khoản?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Bắt đầu phiên</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Không thể bắt đầu phiên.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Tên người dùng này không đúng.</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>Để bắt đầu phiên, hãy chọn loại phiên bạn muốn từ menu thả xuống, rồi bấm nút &quot;Bắt đầu phiên&quot;.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Bắt đầu phiên</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Set Session Password</source>
        <translation>Đặt mật khẩu phiên</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Bắt đầu phiên</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Starting session...</source>
        <translation>Đang bắt đầu phiên...</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Bắt đầu phiên</translation>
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
        <translation>Hiển thị</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Xem</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Xem &amp;&amp; điều khiển</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Bắt đầu phiên</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Hướng xem</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>Dial-in Number</source>
        <translation>Số quay vào</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Mã truy cập</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Phím chức năng</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Tắt/bật tiếng tất cả người tham gia</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Tắt/bật tiếng của tôi</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Khóa/mở khóa hội nghị thoại</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Kết thúc hội nghị thoại</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>Để tham gia cuộc gọi hội nghị, hãy gọi số của quốc gia bạn đang ở và nhập mã truy cập, sau đó nhấn phím *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Để tham gia cuộc gọi hội nghị, hãy gọi số của quốc gia bạn đang ở và nhập mã truy cập, sau đó nhấn phím #.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Hội nghị thoại</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Bấm vào đây để xem hướng dẫn hội nghị</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Phông chữ</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>Đậ&amp;m</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Nghiêng</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>Gạch &amp;chân</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Phiên sẽ hết hạn sau
10 phút.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Phiên sẽ hết hạn sau
5 phút.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Phiên sẽ hết hạn sau
một phút.</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Đổi người trình bày</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Trao quyền điều khiển</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Session ID: %1</source>
        <translation>ID phiên: %1</translation>
    </message>
    <message>
        <source>Switching the presenter to %1</source>
        <translation>Đang đổi người trình bày sang %1</translation>
    </message>
    <message>
        <source>Leave Session</source>
        <translation>Rời phiên</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Tham gia phiên</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Bắt đầu phiên</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Thông tin tài khoản</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Trình quản lý hồ sơ</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Dừng điều khiển từ xa</translation>
    </message>
    <message>
        <source>Show Viewer Window</source>
        <translation>Hiện cửa sổ người xem</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Ghi hình</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Khóa phiên</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Tạm dừng phiên</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Kết thúc phiên</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Cancel Presenter Switch</source>
        <translation>Hủy đổi người trình bày</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«không có người xem»</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Tắt (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Connection to the session was lost. Reconnecting...</source>
        <translation>Mất kết nối tới phiên. Đang kết nối lại...</translation>
    </message>
    <message>
        <source>Request Remote Control</source>
        <translation>Yêu cầu điều khiển từ xa</translation>
    </message>
    <message>
        <source>Become Presenter</source>
        <translation>Trở thành người trình bày</translation>
    </message>
    <message>
        <source>Floating Back Monitor</source>
        <translation>Màn hình phản hồi nổi</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The link could not be opened: no web browser answered.</source>
        <translation>Không thể mở liên kết: không có trình duyệt web nào phản hồi.</translation>
    </message>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Người trình bày đã gửi cho bạn liên kết sau.
Bạn có muốn mở liên kết này trong trình duyệt không?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
</context>
<context>
    <name>VESKInfoDialog</name>
    <message>
        <source>[app_name] is offered to you by</source>
        <translation>[app_name] được cung cấp cho bạn bởi</translation>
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
        <translation>Duyệt thư mục</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Xác thực không thành công (tên người dùng hoặc mật khẩu không đúng).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Tài khoản đã bị vô hiệu hóa.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Đã đạt số phiên đồng thời tối đa.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>ID phiên không khả dụng.</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Đang phát hiện kết nối...</translation>
    </message>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Xác thực proxy không thành công: Tên người dùng hoặc mật khẩu không đúng.</translation>
    </message>
    <message>
        <source>The session address could not be read: it names no valid session id.</source>
        <translation>Không thể đọc địa chỉ phiên: địa chỉ không chứa ID phiên hợp lệ.</translation>
    </message>
    <message>
        <source>An address asks to start the session %1. Starting it shares your screen with the participants who join. Do you want to start the session?</source>
        <translation>Một địa chỉ yêu cầu bắt đầu phiên %1. Việc bắt đầu phiên sẽ chia sẻ màn hình của bạn với những người tham gia tham gia phiên. Bạn có muốn bắt đầu phiên không?</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt;
 cannot become the presenter. This participant can only view the presenter&apos;s screen.</source>
        <translation>&lt;screen_name&gt;
 không thể trở thành người trình bày. Người tham gia này chỉ có thể xem màn hình của người trình bày.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Không thể bắt đầu phiên.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Đang bắt đầu phiên...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Đang tham gia phiên...</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Vui lòng chờ...
Bạn không thể xem màn hình của máy tính từ xa.
Máy tính từ xa có thể cần thao tác nhập cục bộ để tiếp tục.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Gửi tệp</translation>
    </message>
    <message>
        <source>&lt;participant name&gt; is recording the session</source>
        <translation>&lt;participant name&gt; đang ghi hình phiên</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Phiên này đang được ghi hình</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Đã tắt điều khiển bàn phím và chuột từ xa.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Không thể kết nối tới máy chủ âm thanh.</translation>
    </message>
    <message>
        <source>Unable to connect to the serverl</source>
        <translation>Không thể kết nối tới máy chủ.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server. Channel has been terminated.</source>
        <translation>Không thể giao tiếp với máy chủ. Kênh đã bị ngắt.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Phiên đã kết thúc.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Không thể tham gia phiên.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Đang kết nối tới máy chủ âm thanh ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Máy chủ âm thanh đã tắt!</translation>
    </message>
</context>
<context>
    <name>ViewerDlg</name>
    <message>
        <source>Windows UAC is active.
Please wait...</source>
        <translation>Windows UAC đang hoạt động.
Vui lòng chờ...</translation>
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
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>VoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Hội nghị thoại Trelio</translation>
    </message>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Bạn được mời tham gia một hội nghị thoại. Vui lòng thiết lập micrô và loa trước khi tham gia bằng cách mở các menu thả xuống bên dưới. </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Tham gia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Âm lượng micrô</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Âm lượng loa</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Chủ đề:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Người tổ chức:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Người tham gia:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Bắt đầu:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Múi giờ:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Thời lượng:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID phiên:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Vui lòng chờ.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Phiên chưa bắt đầu.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Bạn sẽ được kết nối tự động
khi người tổ chức bắt đầu phiên.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Thông tin cuộc gọi hội nghị</translation>
    </message>
    <message>
        <source>min</source>
        <translation>phút</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>giờ</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>giờ</translation>
    </message>
</context>
</TS>
