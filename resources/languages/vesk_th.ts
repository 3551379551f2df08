<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>If you want to schedule sessions in advance or use advanced features, you need to register for a free account on our website.[newline][newline][urltag1][url][urltag2]Why should I register?[closeurltag][newline][newline]</source>
        <translation>หากคุณต้องการกำหนดเวลาเซสชันล่วงหน้าหรือใช้คุณลักษณะขั้นสูง คุณต้องลงทะเบียนบัญชีฟรีบนเว็บไซต์ของเรา[newline][newline][urltag1][url][urltag2]เหตุใดฉันจึงควรลงทะเบียน[closeurltag][newline][newline]</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account yet?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;ยังไม่มีบัญชีใช่ไหม&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;ลืมรหัสผ่านใช่ไหม&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>บันทึกชื่อผู้ใช้และรหัสผ่าน</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>ชื่อของคุณ</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>ข้อมูลบัญชี</translation>
    </message>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>ช่อง &quot;[lbl_title]&quot; ว่างอยู่[n][app_name] จะใช้ชื่อเข้าสู่ระบบของระบบปฏิบัติการของคุณ</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialog</name>
    <message>
        <source>Please enter your first name.</source>
        <translation>โปรดป้อนชื่อของคุณ</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>โปรดป้อนนามสกุลของคุณ</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>โปรดป้อนที่อยู่อีเมลของคุณ</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>โปรดระบุที่อยู่อีเมลที่ถูกต้อง</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>โปรดป้อนรหัสผ่าน</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>ที่อยู่อีเมลที่ระบุมีผู้ใช้แล้ว</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>เราได้สร้างบัญชี [appname] ให้คุณแล้ว
โปรดตรวจสอบอีเมลของคุณ</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>ไม่สามารถสร้างบัญชีใหม่ได้</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialogClass</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>คุณต้องการมีบัญชีของคุณเองหรือไม่</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>เพียงป้อนชื่อและที่อยู่อีเมลของคุณ แล้วกดปุ่มตกลง เราจะสร้างบัญชีฟรีให้คุณทันที และจะส่งอีเมลพร้อมรายละเอียดบัญชีให้คุณ</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>นามสกุล</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>ที่อยู่อีเมล</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>ข้อความแสดงข้อผิดพลาด</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>ใช้ฟรี!</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>กำลังออก...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <translation>คุณลักษณะการเลือกแอปพลิเคชันช่วยให้คุณเลือกได้ว่าจะแสดงหรือซ่อนหน้าต่างแอปพลิเคชันใด[newline][newline]เพียงยกเลิกการเลือกหน้าต่างแอปพลิเคชันที่คุณต้องการซ่อน[newline][newline]หน้าต่างแสดงตัวอย่างจะแสดงหน้าจอของคุณตรงตามที่ผู้เข้าร่วมเห็น[newline][newline]</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>ซ่อนทั้งหมด</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>แสดงทั้งหมด</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>คลิกเพื่อเลือกสีอื่นสำหรับพื้นที่ที่ซ่อนไว้</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>จอภาพย้อนกลับ</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>หากต้องการเปิดใช้คุณลักษณะนี้ โปรด&lt;a href=&quot;[url_pricing]&quot;&gt;คลิกที่นี่&lt;/a&gt;เพื่อเลือกแผนธุรกิจ</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWndClass</name>
    <message>
        <source>Monitor 1</source>
        <translation>จอภาพ 1</translation>
    </message>
    <message>
        <source>Monitor 2</source>
        <translation>จอภาพ 2</translation>
    </message>
    <message>
        <source>Monitor 3</source>
        <translation>จอภาพ 3</translation>
    </message>
    <message>
        <source>Monitor 4</source>
        <translation>จอภาพ 4</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>การประชุมด้วยเสียง Trelio</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Unable to connect to the Trelio Audio Server.</source>
        <translation>ไม่สามารถเชื่อมต่อกับเซิร์ฟเวอร์เสียง Trelio ได้</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>โปรดลองเข้าร่วมการประชุมด้วยเสียงอีกครั้งโดยคลิก &quot;ลองอีกครั้ง&quot;</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>หากปัญหานี้ยังคงอยู่ โปรดไปที่</translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>หน้าคำถามที่พบบ่อย</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> ของเราเพื่อดูข้อมูลเพิ่มเติมเกี่ยวกับการใช้คุณลักษณะการประชุมด้วยเสียง หรือติดต่อทีมสนับสนุนของเรา</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice conference</source>
        <translation>การประชุมด้วยเสียง</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>ระดับเสียงไมโครโฟน</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>ไม่ได้เปิดใช้ไมโครโฟน</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>ระดับเสียงลำโพง</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>ไม่ได้เปิดใช้ลำโพง</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>การควบคุมคุณภาพเสียง</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>สิ้นสุดการประชุมด้วยเสียง</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>การประชุมด้วยเสียง</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>Select conference mode:</source>
        <translation>เลือกโหมดการประชุม:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>โทรศัพท์</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>ไมโครโฟนและลำโพง</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>เข้าร่วมการประชุมด้วยเสียง</translation>
    </message>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>หากต้องการเข้าร่วมการประชุมด้วยเสียง โปรดตรวจสอบว่าคอมพิวเตอร์ของคุณมีลำโพงที่ใช้งานได้</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>หากต้องการเริ่มการประชุมด้วยเสียง โปรดตรวจสอบว่าคอมพิวเตอร์ของคุณมีทั้งลำโพงและไมโครโฟนที่ใช้งานได้</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>การประชุมด้วยเสียง</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>เริ่มการประชุมด้วยเสียง</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>ปัญหาด้านเสียง:
 ตรวจไม่พบไมโครโฟนหรือลำโพง</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>ปัญหาด้านเสียง:
 ตรวจไม่พบลำโพง</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>อุปกรณ์เสียงที่เลือก
 ไม่พร้อมใช้งานในขณะนี้</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>การตั้งค่าเสียงขั้นสูง</translation>
    </message>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>ความไวของไมโครโฟน</translation>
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
        <translation>ค่าความไวที่เป็นบวกช่วยให้คุณพูดใส่ไมโครโฟนเบาลงได้ แต่มีแนวโน้มที่จะได้ยินเสียงรบกวนรอบข้างมากขึ้น
  
  ค่าความไวที่เป็นลบจะกรองเสียงรบกวนรอบข้างออก แต่คุณอาจต้องพูดดังขึ้น</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>การลดเสียงรบกวน</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>การตัดเสียงสะท้อน</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>บันทึกเป็นค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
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
        <translation>ไม่มีเวอร์ชันใหม่!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>BalloonTooltip</name>
    <message>
        <source>Show this help</source>
        <translation>แสดงวิธีใช้นี้</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>คำขอสลับผู้นำเสนอ</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter and allow remote control. Do you accept?</source>
        <translation>คุณได้รับคำขอให้เป็นผู้นำเสนอและอนุญาตการควบคุมระยะไกล คุณยอมรับหรือไม่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>ก่อนยอมรับโดยคลิก &quot;ใช่&quot; โปรดปิดหน้าต่างที่เป็นความลับทั้งหมด</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>การเลือกแอปพลิเคชัน</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>คุณได้รับคำขอให้เป็นผู้นำเสนอ
และอนุญาตการควบคุมระยะไกล คุณยอมรับหรือไม่</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>คุณได้รับคำขอให้เป็นผู้นำเสนอ
คุณยอมรับหรือไม่</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>จอภาพย้อนกลับ</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>แชทกลุ่ม</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>แชท</translation>
    </message>
</context>
<context>
    <name>ChatWndClass</name>
    <message>
        <source>Send</source>
        <translation>ส่ง</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>ถึง:</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>กำลังทดสอบการเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>กำลังดำเนินการ...</translation>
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
        <translation>เซสชันหยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>ไม่สามารถบันทึกโปรไฟล์ได้</translation>
    </message>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>บันทึกโปรไฟล์เรียบร้อยแล้ว</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>ไม่สามารถลบโปรไฟล์ออกจากเซิร์ฟเวอร์ได้</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>ลบโปรไฟล์เรียบร้อยแล้ว</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: the folder %1 cannot be written, so changes to them are lost.</source>
        <translation>ไม่สามารถเก็บการตั้งค่าของคุณได้: ไม่สามารถเขียนลงในโฟลเดอร์ %1 ได้ การเปลี่ยนแปลงการตั้งค่าจึงจะสูญหาย</translation>
    </message>
    <message>
        <source>Your settings file %1 cannot be read. The program uses its default settings and cannot keep changes to them.</source>
        <translation>ไม่สามารถอ่านไฟล์การตั้งค่า %1 ของคุณได้ โปรแกรมจะใช้การตั้งค่าเริ่มต้นและไม่สามารถเก็บการเปลี่ยนแปลงการตั้งค่าได้</translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read whole, and no copy of it could be made. It is left as it is; changes to the settings are not kept.</source>
        <translation>ไม่สามารถอ่านไฟล์การตั้งค่า %1 ของคุณได้ครบถ้วน และไม่สามารถสร้างสำเนาได้ ไฟล์จะคงไว้ตามเดิม และจะไม่เก็บการเปลี่ยนแปลงการตั้งค่า</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. An unchanged copy of it is kept as %1; the settings that could still be read are used.</source>
        <translation>ไม่สามารถอ่านไฟล์การตั้งค่าของคุณได้ครบถ้วน สำเนาที่ไม่มีการเปลี่ยนแปลงถูกเก็บไว้เป็น %1 และจะใช้การตั้งค่าที่ยังอ่านได้</translation>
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
        <translation>[app_name] ไม่สามารถเชื่อมต่อได้ โปรดตรวจสอบว่าคุณเชื่อมต่ออินเทอร์เน็ตอยู่
&lt;br&gt;&lt;br&gt;
หากคุณใช้ซอฟต์แวร์ไฟร์วอลล์ส่วนบุคคลบนคอมพิวเตอร์ โปรดตรวจสอบว่าได้เปิดใช้ [app_name] และอนุญาตให้เชื่อมต่ออินเทอร์เน็ตแล้ว
&lt;br&gt;&lt;br&gt;
หากต้องการคำแนะนำเกี่ยวกับวิธีเปิดใช้ [app_name] ในไฟร์วอลล์ส่วนบุคคล โปรดไปที่เว็บไซต์ต่อไปนี้:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
หากคุณไม่มีไฟร์วอลล์ส่วนบุคคล คุณอาจทำงานอยู่ในเครือข่ายขององค์กร และ [app_name] ไม่สามารถตรวจหาการกำหนดค่าพร็อกซีได้โดยอัตโนมัติ ในกรณีนี้ โปรดป้อนข้อมูลพร็อกซีด้วยตนเอง</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>ที่อยู่พร็อกซี</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>พอร์ตพร็อกซี</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>หากคุณไม่ทราบข้อมูลพร็อกซีของเครือข่ายองค์กร โปรดติดต่อผู้ดูแลระบบหรือฝ่ายช่วยเหลือด้านไอที
&lt;br/&gt;&lt;br/&gt;
หากยังไม่สามารถเชื่อมต่อได้ โปรดค้นหาวิธีแก้ไขในส่วนสนับสนุนบนเว็บไซต์ของเรา หรือติดต่อทีมสนับสนุน [app_name]
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>ชนิดพร็อกซี</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>ใช้สคริปต์การกำหนดค่าอัตโนมัติ</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ที่อยู่</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>ใช้พร็อกซีเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>ตรวจหาการตั้งค่าโดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>ตัวเลือกนี้ล้มเหลว โปรดลองตัวเลือกอื่น</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>ไม่ใช้พร็อกซี</translation>
    </message>
</context>
<context>
    <name>CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>แอปพลิเคชันใหม่</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>เดสก์ท็อป</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>แถบงานและหน้าต่างระบบ</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>แถบงานและหน้าต่างระบบ</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>ภาพพื้นหลัง</translation>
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
        <translation>โปรดป้อนชื่อของคุณ</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>การประชุมด้วยเสียง Trelio</translation>
    </message>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>การดำเนินการนี้จะปิดข้อมูลการประชุมด้วยเสียงสำหรับคุณและผู้เข้าร่วมทั้งหมด คุณสามารถเปิดข้อมูลนี้อีกครั้งได้ทุกเมื่อ คุณแน่ใจหรือไม่ว่าต้องการดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>การประชุมด้วยเสียง Trelio</translation>
    </message>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการสิ้นสุดการประชุมด้วยเสียงสำหรับผู้เข้าร่วมทั้งหมด</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>การถ่ายโอนไฟล์</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>ยอมรับ</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>ปฏิเสธ</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>ใช้กับไฟล์ที่ผู้ใช้นี้ถ่ายโอนเสมอ</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 ต้องการถ่ายโอนไฟล์ %2 ไฟล์มายังคอมพิวเตอร์ของคุณ
ขนาดรวมของไฟล์ทั้งหมดคือ %3</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>เลือกไดเรกทอรี</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>เลือกโฟลเดอร์แล้ว</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>ไม่สามารถสร้างโฟลเดอร์ได้</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> มีไฟล์ที่มีชื่อเดียวกันอยู่แล้วในตำแหน่งนี้ คุณต้องการแทนที่หรือไม่</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>หากต้องการถ่ายโอนไฟล์ไปยังผู้เข้าร่วม ให้คลิกปุ่ม &quot;เพิ่ม&quot; เลือกไฟล์ที่ต้องการถ่ายโอน เลือกผู้รับ แล้วคลิก &quot;ส่ง&quot;[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>เอาออก</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>ผู้รับ</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>ส่ง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>การถ่ายโอนไฟล์</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>เลือกไฟล์</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>ไฟล์ทั้งหมด (*)</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>รับไฟล์เสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>ยกเลิกการรับไฟล์แล้ว</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>ส่งไฟล์เสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>ยกเลิกการส่งไฟล์แล้ว</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 ปฏิเสธไฟล์</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>กำลังส่งไฟล์: %1  %2%
ความคืบหน้าทั้งหมด: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>กำลังรับไฟล์: %1 %2%
ความคืบหน้าทั้งหมด: %3%</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>ไวท์บอร์ดช่วยให้คุณวาดบนหน้าจอได้[newline][newline]คลิกขวาที่ใดก็ได้บนหน้าจอเพื่อกลับไปใช้ตัวชี้เมาส์ตามปกติ[newline][newline]คุณยังสามารถอนุญาตให้ผู้เข้าร่วมคนอื่นใช้ไวท์บอร์ดได้ด้วย[newline][newline]</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>วาดอิสระ</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>เส้นตรง</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>สี่เหลี่ยมผืนผ้า</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>สี่เหลี่ยมผืนผ้าทึบ</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>วงรี</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>วงรีทึบ</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>ลูกศรขวา</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>ลูกศรซ้าย</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>ลูกศรขวาทึบ</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>ลูกศรซ้ายทึบ</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>ตัวชี้เลเซอร์</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>ลบทั้งหมด</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ยางลบ</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>ผู้ใช้ทั้งหมด</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>บันทึกไฟล์</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>ไม่สามารถบันทึกรูปภาพได้</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>หากต้องการเปิดใช้คุณลักษณะนี้ โปรด&lt;a href=&quot;[url_pricing]&quot;&gt;คลิกที่นี่&lt;/a&gt;เพื่อเลือกแผนธุรกิจ</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>เครื่องมือ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>สี</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>ความหนา</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>ข้อความ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>ผู้เข้าร่วม</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>ไวท์บอร์ด</translation>
    </message>
</context>
<context>
    <name>HighlightWndClass</name>
    <message>
        <source>Tools</source>
        <translation>เครื่องมือ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>สี</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>ความหนา</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>ข้อความ</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ยางลบ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>ผู้เข้าร่วม</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>หากต้องการเปิดใช้คุณลักษณะนี้ โปรด&lt;a href=&quot;[url_pricing]&quot;&gt;คลิกที่นี่&lt;/a&gt;เพื่อเลือกแผนธุรกิจ</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>ในการเข้าร่วมเซสชันของคุณ ผู้เข้าร่วมต้องเปิด URL เข้าสู่ระบบในเบราว์เซอร์ ป้อนรหัสเซสชัน รหัสผ่านเซสชัน (เฉพาะเมื่อคุณตั้งไว้) และชื่อของตน แล้วคลิกปุ่ม &quot;เข้าร่วมเซสชัน&quot; ไม่กี่วินาทีต่อมา ผู้เข้าร่วมจะเห็นหน้าจอของคุณ</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>กำลังรอผู้นำเสนอ...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>กำลังเชื่อมต่อกับเซสชัน...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>เข้าร่วมเซสชัน</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>หากต้องการเข้าร่วมเซสชัน ให้ขอรหัสเซสชัน 9 หลักจากผู้จัดแล้วป้อนที่นี่</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>รหัสเซสชัน</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>ชื่อของคุณ</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>เข้าร่วมเซสชัน</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>เซสชันถูกล็อกแล้ว</translation>
    </message>
</context>
<context>
    <name>LayeredWindow</name>
    <message>
        <source>Whiteboard</source>
        <translation>ไวท์บอร์ด</translation>
    </message>
    <message>
        <source>Drawing on the screen needs a compositing window manager.</source>
        <translation>การวาดบนหน้าจอต้องใช้ตัวจัดการหน้าต่างที่รองรับการคอมโพสิต</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>ผู้จัดกำลังออกจากเซสชัน</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>คุณเป็นผู้จัดเซสชัน เมื่อคุณออกจากเซสชัน คุณสามารถสิ้นสุดเซสชันสำหรับผู้เข้าร่วมทั้งหมด หรือโอนบทบาทผู้จัดให้ผู้อื่นได้</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>คุณต้องการทำอะไร</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>กลับไปยังเซสชัน</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>สิ้นสุดเซสชันสำหรับทุกคน</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>โอนบทบาทผู้จัดให้</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (ผู้นำเสนอ)</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>กำลังสลับผู้นำเสนอ...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] ใช้ได้กับการใช้งานหลากหลายรูปแบบ ตัวจัดการโปรไฟล์ช่วยให้คุณปรับแต่ง [app_name] และกำหนดโปรไฟล์ล่วงหน้าตามการใช้งานแต่ละรูปแบบได้[newline][newline]สำหรับแต่ละโปรไฟล์ คุณสามารถกำหนดคุณลักษณะที่จะใช้ได้ระหว่างเซสชัน และกำหนดค่าการกำหนดลักษณะ เช่น คุณภาพหน้าจอและการตั้งค่าการเลือกแอปพลิเคชัน[newline][newline]หากต้องการสร้างโปรไฟล์ ให้คลิก [icon1] เลือกการกำหนดลักษณะและคุณลักษณะของเซสชัน แล้วคลิกบันทึก</translation>
    </message>
    <message>
        <source>New</source>
        <translation>ใหม่</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>ตั้งเป็นค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>หากต้องการเปิดใช้คุณลักษณะนี้ โปรด&lt;a href=&quot;[url_pricing]&quot;&gt;คลิกที่นี่&lt;/a&gt;เพื่อเลือกแผนธุรกิจ</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>ชื่อโปรไฟล์</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>การกำหนดลักษณะ</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>คุณลักษณะ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>คุณภาพภาพ</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>เน้นความเร็ว</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>เน้นคุณภาพ</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>การเลือกแอปพลิเคชัน</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>แอปพลิเคชันใหม่</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>เดสก์ท็อป</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>แถบงานและระบบ</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>ภาพพื้นหลัง</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>การกำหนดค่า</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>สร้างภาพหน้าจอทันที</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>ตั้งรหัสผ่านเซสชัน</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>เริ่มบันทึกโดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>ตัวจัดการโปรไฟล์</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบโปรไฟล์: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>ผู้นำเสนอ</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>การถ่ายโอนไฟล์</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>ไวท์บอร์ด</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>การบันทึก</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>การแจ้งเตือน</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>แชท</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>ผู้ชม</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>รายชื่อผู้เข้าร่วม</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>ตัวชี้เมาส์</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>ทิศทางการดูเริ่มต้น</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>แสดง</translation>
    </message>
    <message>
        <source>View</source>
        <translation>ดู</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>ดูและควบคุม</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>กำหนดเมื่อเริ่มเซสชัน</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>พร็อกซีนี้ต้องมีการรับรองความถูกต้อง</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>พร็อกซีหรือการเข้าถึงอินเทอร์เน็ตของคุณมีการป้องกันด้วยรหัสผ่าน

โปรดป้อนชื่อและรหัสผ่านที่คุณใช้เชื่อมต่ออินเทอร์เน็ตหรือเข้าสู่ระบบ Windows</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>ชื่อผู้ใช้พร็อกซี</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>รหัสผ่านพร็อกซี</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>โดเมน</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
</context>
<context>
    <name>PushUrlDialogClass</name>
    <message>
        <source>To:</source>
        <translation>ถึง:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>ส่ง</translation>
    </message>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
</context>
<context>
    <name>QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>ตัด</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>วาง</translation>
    </message>
</context>
<context>
    <name>QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>ตัด</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>วาง</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>ค้นหาใน:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>ไปข้างหน้า</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>ไดเรกทอรีระดับบน</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>สร้างโฟลเดอร์ใหม่</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>มุมมองรายการ</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>มุมมองรายละเอียด</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>ไดเรกทอรี:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ชื่อไฟล์(&amp;N):</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>ไฟล์ชนิด:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>ไดเรกทอรี</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>เลือก(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>เปิด(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>บันทึก(&amp;S)</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>โฟลเดอร์</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>คอมพิวเตอร์</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ชนิด</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>วันที่แก้ไข</translation>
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
        <translation>โปรไฟล์มาตรฐาน</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>อันดอร์รา</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>สหรัฐอาหรับเอมิเรตส์</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>อัฟกานิสถาน</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>แอนติกาและบาร์บูดา</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>แองกวิลลา</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>แอลเบเนีย</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>อาร์เมเนีย</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>เนเธอร์แลนด์แอนทิลลิส</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>แองโกลา</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>แอนตาร์กติกา</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>อาร์เจนตินา</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>อเมริกันซามัว</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>ออสเตรีย</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>ออสเตรเลีย</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>อารูบา</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>อาเซอร์ไบจาน</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>บอสเนียและเฮอร์เซโกวีนา</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>บาร์เบโดส</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>บังกลาเทศ</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>เบลเยียม</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>บูร์กินาฟาโซ</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>บัลแกเรีย</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>บาห์เรน</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>บุรุนดี</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>เบนิน</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>เบอร์มิวดา</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>บรูไนดารุสซาลาม</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>โบลิเวีย</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>บราซิล</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>บาฮามาส</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>ภูฏาน</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>เกาะบูเวต</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>บอตสวานา</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>เบลารุส</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>เบลีซ</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>แคนาดา</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>หมู่เกาะโคโคส</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>สาธารณรัฐแอฟริกากลาง</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>คองโก</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>สวิตเซอร์แลนด์</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>โกตดิวัวร์</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>หมู่เกาะคุก</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>ชิลี</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>แคเมอรูน</translation>
    </message>
    <message>
        <source>China</source>
        <translation>จีน</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>โคลอมเบีย</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>คอสตาริกา</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>คิวบา</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>เคปเวิร์ด</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>เกาะคริสต์มาส</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>ไซปรัส</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>สาธารณรัฐเช็ก</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>เยอรมนี</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>จิบูตี</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>เดนมาร์ก</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>โดมินิกา</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>สาธารณรัฐโดมินิกัน</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>แอลจีเรีย</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>เอกวาดอร์</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>เอสโตเนีย</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>อียิปต์</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>ซาฮาราตะวันตก</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>เอริเทรีย</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>สเปน</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>เอธิโอเปีย</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>ฟินแลนด์</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>ฟิจิ</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>หมู่เกาะฟอล์กแลนด์</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>ไมโครนีเซีย</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>หมู่เกาะแฟโร</translation>
    </message>
    <message>
        <source>France</source>
        <translation>ฝรั่งเศส</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>กาบอง</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>สหราชอาณาจักร</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>ประเทศกลุ่ม GCC</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>เกรนาดา</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>จอร์เจีย</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>เฟรนช์เกียนา</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>กานา</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>ยิบรอลตาร์</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>กรีนแลนด์</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>แกมเบีย</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>กินี</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>กวาเดอลูป</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>อิเควทอเรียลกินี</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>กรีซ</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>กัวเตมาลา</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>กวม</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>กินี-บิสเซา</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>กายอานา</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>ฮ่องกง</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>เกาะเฮิร์ดและหมู่เกาะแมกดอนัลด์</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>ฮอนดูรัส</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>โครเอเชีย</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>เฮติ</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>ฮังการี</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>อินโดนีเซีย</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>ไอร์แลนด์</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>อิสราเอล</translation>
    </message>
    <message>
        <source>India</source>
        <translation>อินเดีย</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>บริติชอินเดียนโอเชียนเทร์ริทอรี</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>อิรัก</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>อิหร่าน</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>ไอซ์แลนด์</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>อิตาลี</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>จาเมกา</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>จอร์แดน</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>ญี่ปุ่น</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>เคนยา</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>คีร์กีซสถาน</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>กัมพูชา</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>คิริบาส</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>คอโมโรส</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>เซนต์คิตส์และเนวิส</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>เกาหลีเหนือ</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>เกาหลีใต้</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>คูเวต</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>หมู่เกาะเคย์แมน</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>คาซัคสถาน</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>ลาว</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>เลบานอน</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>เซนต์ลูเซีย</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>ลิกเตนสไตน์</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>ศรีลังกา</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>ไลบีเรีย</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>เลโซโท</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>ลิทัวเนีย</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>ลักเซมเบิร์ก</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>ลัตเวีย</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>ลิเบีย</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>โมร็อกโก</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>โมนาโก</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>มอลโดวา</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>มาดากัสการ์</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>หมู่เกาะมาร์แชลล์</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>มาซิโดเนีย</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>มาลี</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>เมียนมา</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>มองโกเลีย</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>มาเก๊า</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>หมู่เกาะนอร์เทิร์นมาเรียนา</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>มาร์ตินีก</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>มอริเตเนีย</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>มอนต์เซอร์รัต</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>มอลตา</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>มอริเชียส</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>มัลดีฟส์</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>มาลาวี</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>เม็กซิโก</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>มาเลเซีย</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>โมซัมบิก</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>นามิเบีย</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>นิวแคลิโดเนีย</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>ไนเจอร์</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>เกาะนอร์ฟอล์ก</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>ไนจีเรีย</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>นิการากัว</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>เนเธอร์แลนด์</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>นอร์เวย์</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>เนปาล</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>นาอูรู</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>นีอูเอ</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>นิวซีแลนด์</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>โอมาน</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>ปานามา</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>เปรู</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>เฟรนช์โปลินีเซีย</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>ปาปัวนิวกินี</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>ฟิลิปปินส์</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>ปากีสถาน</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>โปแลนด์</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>แซงปีแยร์และมีเกอลง</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>หมู่เกาะพิตแคร์น</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>เปอร์โตริโก</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>โปรตุเกส</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>ปาเลา</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>ปารากวัย</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>กาตาร์</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>เรอูนียง</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>โรมาเนีย</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>สหพันธรัฐรัสเซีย</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>รวันดา</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>ซาอุดีอาระเบีย</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>หมู่เกาะโซโลมอน</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>เซเชลส์</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>ซูดาน</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>สวีเดน</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>สิงคโปร์</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>เซนต์เฮเลนา</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>สโลวีเนีย</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>สฟาลบาร์และยานไมเอน</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>สโลวาเกีย</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>เซียร์ราลีโอน</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>ซานมารีโน</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>เซเนกัล</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>โซมาเลีย</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>ซูรินาเม</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>เซาตูเมและปรินซิปี</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>เอลซัลวาดอร์</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>สาธารณรัฐอาหรับซีเรีย</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>สวาซิแลนด์</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>หมู่เกาะเติกส์และหมู่เกาะเคคอส</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>ชาด</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>เฟรนช์เซาเทิร์นเทร์ริทอรีส์</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>โตโก</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>ไทย</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>ทาจิกิสถาน</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>โตเกเลา</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>ติมอร์ตะวันออก</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>เติร์กเมนิสถาน</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>ตูนิเซีย</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>ตองกา</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>ตุรกี</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>ตรินิแดดและโตเบโก</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>ตูวาลู</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>ไต้หวัน</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>แทนซาเนีย</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>ยูเครน</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>ยูกันดา</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>สหรัฐอเมริกา</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>อุรุกวัย</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>อุซเบกิสถาน</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>นครรัฐวาติกัน</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>เซนต์วินเซนต์และเกรนาดีนส์</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>เวเนซุเอลา</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>หมู่เกาะบริติชเวอร์จิน</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>หมู่เกาะเวอร์จินของสหรัฐอเมริกา</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>เวียดนาม</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>วานูอาตู</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>วาลลิสและฟุตูนา</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>ซามัว</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>เยเมน</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>มายอต</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>แอฟริกาใต้</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>แซมเบีย</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>ซาอีร์</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>ซิมบับเว</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>แผง</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>ข้อมูลบัญชี</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>เข้าร่วมเซสชัน</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>คุณมีสิทธิ์ควบคุมแป้นพิมพ์และเมาส์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>การควบคุมแป้นพิมพ์และเมาส์ระยะไกลถูกปิดใช้งานแล้ว</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>หากต้องการเข้าร่วมการประชุมทางโทรศัพท์ ให้โทรไปยังหมายเลขใดหมายเลขหนึ่งด้านล่าง แล้วป้อนรหัสการเข้าถึงต่อไปนี้เมื่อระบบแจ้ง:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>ดูหมายเลขโทรเข้าเพิ่มเติมและข้อมูลเพิ่มเติมเกี่ยวกับบริการประชุมทางเสียงได้ที่ </translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>โปรดคลิกลิงก์ด้านล่างเพื่อเข้าร่วมเซสชัน &lt;app_name&gt; ของฉัน</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>หากลิงก์ด้านบนใช้ไม่ได้ คุณสามารถทำตามขั้นตอนต่อไปนี้เพื่อเข้าร่วมเซสชันแทน:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. ไปที่ &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. ป้อนรหัสเซสชัน: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. ป้อนชื่อของคุณ</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. คลิก &quot;เข้าร่วมเซสชัน&quot;</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. ป้อนรหัสผ่านเซสชัน: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. คลิก &quot;เข้าร่วมเซสชัน&quot;&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>คุณได้รับเชิญให้เข้าร่วมเซสชัน &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>หัวข้อ: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>วันที่และเวลา: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; เวลา &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>ระยะเวลา: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>คลิกลิงก์ต่อไปนี้เพื่อดาวน์โหลดคู่มืออ้างอิงฉบับย่อสำหรับผู้เข้าร่วม:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>ดูข้อมูลเพิ่มเติมเกี่ยวกับ &lt;app_name&gt; ได้ที่ &lt;url_product&gt;</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>สวัสดี</translation>
    </message>
    <message>
        <source>Please join my &lt;app_name&gt; session by following the link below.</source>
        <translation>โปรดเข้าร่วมเซสชัน &lt;app_name&gt; ของฉันผ่านลิงก์ด้านล่าง</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>จอภาพย้อนกลับ</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>แชท</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>คลิกที่นี่เพื่อแชท</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>แป้นพิมพ์ระยะไกล</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>รายชื่อผู้เข้าร่วม</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>เจ้าของบัญชี:</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>แถบเครื่องมือเซสชัน</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>ตัวจัดการโปรไฟล์</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>เริ่มเซสชัน</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>เลือกประเทศของคุณ</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>ไวท์บอร์ด</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>การถ่ายโอนไฟล์</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>ตัวจัดกำหนดการ</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>ไม่สามารถติดต่อกับเซิร์ฟเวอร์ได้</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>ใช่(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>ไม่ใช่(&amp;N)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>คำขอควบคุมระยะไกล</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>ใช่ ให้ควบคุมระยะไกล</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>หากต้องการเรียกคืนการควบคุมแป้นพิมพ์และเมาส์ ให้กด Ctrl+F12</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>คุณต้องการให้สิทธิ์ควบคุมแป้นพิมพ์และเมาส์แก่</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name] หรือไม่</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>คุณกำลังควบคุมคอมพิวเตอร์ Linux จากระยะไกล ยังไม่รองรับแป้นพิมพ์ลัดระยะไกลสำหรับ Linux[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>แป้นพิมพ์ลัดระยะไกล</translation>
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
        <translation>ไม่มี</translation>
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
        <translation>เริ่มเซสชัน</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>เริ่มเซสชัน</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>เจ้าของบัญชี:</translation>
    </message>
</context>
<context>
    <name>SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>เซสชันที่กำหนดไว้วันนี้</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>ตัวจัดกำหนดการ</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>หัวข้อ</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>เขตเวลา</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>ระยะเวลา</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>การเกิดซ้ำ</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>ชื่อของคุณ</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>รหัสผ่านเซสชัน</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>รวมข้อมูลการประชุมทางโทรศัพท์</translation>
    </message>
    <message>
        <source>Use default Conference Call Service</source>
        <translation>ใช้บริการประชุมทางโทรศัพท์เริ่มต้น</translation>
    </message>
    <message>
        <source>Use custom Conference Call Service</source>
        <translation>ใช้บริการประชุมทางโทรศัพท์ที่กำหนดเอง</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>ตั้งเป็นค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>โหลดค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>เตือนฉัน</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>ที่อยู่อีเมล</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>min</source>
        <translation>นาที</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ชั่วโมง</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ชั่วโมง</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>ครั้งเดียว</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>รายวัน</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>รายสัปดาห์</translation>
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
        <translation>ที่อยู่อีเมลไม่ถูกต้อง</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>ตัวจัดกำหนดการไม่สามารถสร้างการเชื่อมต่อได้</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>ตัวจัดกำหนดการ</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>กำลังเชื่อมต่อ...</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Email Invitation</source>
        <translation>ส่งคำเชิญทางอีเมล</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>คัดลอกคำเชิญ</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>เพิ่มลงในปฏิทิน</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>คุณได้รับเชิญให้เข้าร่วมเซสชัน [app_name]</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>รหัสเซสชัน</translation>
    </message>
    <message>
        <source>The calendar entry could not be written.</source>
        <translation>ไม่สามารถเขียนรายการปฏิทินได้</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>ตัวจัดกำหนดการช่วยให้คุณจัดเซสชันที่กำลังจะมีขึ้นหรือเซสชันที่เกิดซ้ำ และส่งรายละเอียดให้ผู้เข้าร่วมล่วงหน้าได้[newline][newline]หากต้องการกำหนดเวลาเซสชัน ให้คลิก [icon1] กรอกข้อมูลที่จำเป็น แล้วคลิกบันทึก หากต้องการเชิญผู้เข้าร่วม ให้คลิก [icon2][newline][newline]หากต้องการเริ่มเซสชันที่กำหนดไว้ ให้ดับเบิลคลิกที่เซสชันนั้น</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>ตัวจัดกำหนดการ</translation>
    </message>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>วันจันทร์ วันอังคาร วันพุธ วันพฤหัสบดี วันศุกร์ วันเสาร์ วันอาทิตย์</translation>
    </message>
    <message>
        <source>min</source>
        <translation>นาที</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ชั่วโมง</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ชั่วโมง</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>ครั้งเดียว</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>รายวัน</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>รายสัปดาห์</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>ไม่สามารถจัดกำหนดการเซสชันได้ เซิร์ฟเวอร์ขัดข้อง</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>คุณใช้จำนวนเซสชันที่จัดกำหนดการไว้ครบตามขีดจำกัดแล้ว</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>อัปเดตไม่สำเร็จเนื่องจากเซสชันถูกลบแล้ว</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>ไม่สามารถจัดกำหนดการเซสชันได้ เซสชันนี้จัดกำหนดการไว้แล้ว</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>อัปเดตไม่สำเร็จเนื่องจากเซสชันกำลังดำเนินอยู่</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>ลบไม่สำเร็จเนื่องจากเซสชันกำลังดำเนินอยู่</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบเซสชันที่จัดกำหนดการไว้นี้</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>หากต้องการเปิดใช้คุณลักษณะนี้ โปรด&lt;a href=&quot;[url_pricing]&quot;&gt;คลิกที่นี่&lt;/a&gt;เพื่อเลือกแผนธุรกิจ</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsListClass</name>
    <message>
        <source>Date</source>
        <translation>วันที่</translation>
    </message>
    <message>
        <source>New</source>
        <translation>ใหม่</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>ส่งอีเมล/คัดลอกคำเชิญ</translation>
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
        <translation>โปรดป้อนรหัสเซสชัน</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>โปรดป้อนรหัสเซสชัน 9 หลัก</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>วาง</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Email Session Information</source>
        <translation>ส่งข้อมูลเซสชันทางอีเมล</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>คัดลอก/วางข้อมูลเซสชัน</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>คัดลอก/วางรหัสเซสชัน</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>เข้าร่วมเซสชัน &lt;app_name&gt; ของฉัน</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ปิดเสียง</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>บังคับปิดเสียง </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>ปิดเสียงทุกคนยกเว้นฉัน</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>ไม่มีอีโมติคอน</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>ฉันเห็นด้วย</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>ฉันไม่เห็นด้วย</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>เร็วขึ้นหน่อย</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>ช้าลงหน่อย</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>ฉันพอใจ</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>ฉันไม่พอใจ</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>ฉันมีคำถาม</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>ฉันอยากพูดบางอย่าง</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>ไม่อยู่</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>เปลี่ยนชื่อ</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>ตัดการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>ส่ง URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>เปลี่ยนสี</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>ป้อนชื่อใหม่</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการตัดการเชื่อมต่อ 
 &lt;participant&gt;</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>บอกแขกของคุณให้ไปที่ URL เข้าสู่ระบบและป้อนรหัสเซสชัน 9 หลัก หรือคลิกไอคอนต่อไปนี้เพื่อเชิญผู้เข้าร่วม:[newline][icon1][newline][newline]หากต้องการสลับผู้นำเสนอ ให้คลิกเมนูแบบดรอปดาวน์แล้วเลือกผู้นำเสนอคนใหม่ หากต้องการอนุญาตการควบคุมระยะไกล ให้คลิกเมนูแบบดรอปดาวน์แล้วเลือกผู้เข้าร่วมที่จะควบคุมแป้นพิมพ์และเมาส์ของคุณได้[newline][newline]แถบควบคุมเซสชันช่วยให้คุณหยุดชั่วคราว บันทึก และล็อกเซสชันได้[newline][newline]แถบเมนูหลักช่วยให้คุณใช้คุณลักษณะเพิ่มเติม เช่น ไวท์บอร์ด แชท และการถ่ายโอนไฟล์[newline]</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>เปิดเสียงอยู่</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>ปิดเสียงอยู่</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>กำลังพูด</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>บังคับปิดเสียง</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>ผู้นำเสนอ</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>ควบคุม</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>เซสชัน</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>เข้าสู่ระบบ</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>เซสชันนี้มีการป้องกันด้วยรหัสผ่าน</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>โปรดป้อนรหัสผ่านเซสชัน</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>รหัสเซสชัน</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>เข้าร่วมเซสชัน</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Preferences</source>
        <translation>การกำหนดลักษณะ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>การกำหนดค่า</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>แสดงแผงไว้ด้านบนเสมอ</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>แสดงคำแนะนำแบบบอลลูน</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>สร้างบันทึกการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] เวอร์ชัน [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>การถ่ายโอนไฟล์</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>ไวท์บอร์ด</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>การบันทึก</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>การแจ้งเตือน</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>แชท</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>รายชื่อผู้เข้าร่วม</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>ตัวชี้เมาส์</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>คุณลักษณะ</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>คุณภาพภาพ</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>เน้นความเร็ว</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>เน้นคุณภาพ</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>ปิดใช้งานเอฟเฟกต์ Windows Aero</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>สร้างภาพหน้าจอทันที</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>มาตราส่วนของผู้นำเสนอ</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>ตั้งค่า</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>เปิดใช้บริการ</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>ผู้นำเสนอ</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>ผู้ชม</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>การกำหนดลักษณะ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>การกำหนดค่า</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>แสดงแผงไว้ด้านบนเสมอ</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>แสดงคำแนะนำแบบบอลลูน</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>สร้างบันทึกการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] เวอร์ชัน [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>หยุดการแชร์หน้าจอชั่วคราว</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>แชร์หน้าจอต่อ</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>หยุดบันทึก</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>ล็อกเซสชัน</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>ปลดล็อกเซสชัน</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>เปิดการซูม</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>ปิดการซูม</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>สิ้นสุดเซสชัน</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>ออกจากเซสชัน</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการสิ้นสุดเซสชัน</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการออกจากเซสชัน</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>คุณไม่มีสิทธิ์สร้างเซสชัน</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>ไม่สามารถเชื่อมต่อกับเซิร์ฟเวอร์ &lt;app_name&gt; ได้</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>เซสชันก่อนหน้ายังเชื่อมต่ออยู่</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>กำลังเริ่มเซสชัน...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>กำลังเข้าร่วมเซสชัน...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>ตรวจหาการอัปเดต</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>ไม่ใช้พร็อกซี</translation>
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
        <translation>การกำหนดลักษณะ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>การกำหนดค่า</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>ปิดใช้งานเอฟเฟกต์ Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>แสดงแผงไว้ด้านบนเสมอ</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>เริ่มโปรแกรมเมื่อเปิดคอมพิวเตอร์</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>แสดงคำแนะนำแบบบอลลูน</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>สร้างบันทึกการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>มาตราส่วนของผู้นำเสนอ</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>ข้อความขณะหยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>ตำแหน่งที่บันทึกไฟล์บันทึก</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>ข้อมูลพร็อกซี</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ที่อยู่</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>ที่อยู่พร็อกซี</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>พอร์ตพร็อกซี</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>ชนิดพร็อกซี</translation>
    </message>
    <message>
        <source>No WPAD/PAC file found at this address</source>
        <translation>ไม่พบไฟล์ WPAD/PAC ที่ที่อยู่นี้</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>ไม่พบพร็อกซีเซิร์ฟเวอร์ที่ที่อยู่นี้</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] เวอร์ชัน [version]</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>ตรวจหาการตั้งค่าโดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>ใช้พร็อกซีเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>เลือกตำแหน่งที่จะบันทึกเซสชันที่บันทึกไว้</translation>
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
        <translation>ชื่อผู้ใช้และ/หรือรหัสผ่านที่คุณป้อนไม่ถูกต้อง โปรดตรวจสอบข้อมูลที่คุณป้อนไว้ในข้อมูลบัญชี หรือคุณต้องการเริ่มเซสชันด้วยคุณลักษณะพื้นฐานโดยใช้บัญชีฟรีในตัวตอนนี้หรือไม่</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>ใช้โปรไฟล์มาตรฐาน</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>รหัสผ่านนี้ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>โปรดตรวจสอบรหัสผ่านของคุณ</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>คลิกที่นี่หากคุณลืมรหัสผ่าน</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>ชื่อของคุณ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;ลืมรหัสผ่านใช่ไหม&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;ไม่มีบัญชีใช่ไหม&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>เริ่มเซสชัน</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>ไม่สามารถเริ่มเซสชันได้</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>ชื่อผู้ใช้นี้ไม่ถูกต้อง</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>หากต้องการเริ่มเซสชัน ให้เลือกชนิดของเซสชันที่ต้องการจากเมนูแบบดรอปดาวน์ แล้วคลิกปุ่ม &quot;เริ่มเซสชัน&quot;</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>เริ่มเซสชัน</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Set Session Password</source>
        <translation>ตั้งรหัสผ่านเซสชัน</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>เริ่มเซสชัน</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Starting session...</source>
        <translation>กำลังเริ่มเซสชัน...</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>เริ่มเซสชัน</translation>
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
        <translation>แสดง</translation>
    </message>
    <message>
        <source>View</source>
        <translation>ดู</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>ดูและควบคุม</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>เริ่มเซสชัน</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>ทิศทางการดู</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>Dial-in Number</source>
        <translation>หมายเลขโทรเข้า</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>รหัสการเข้าถึง</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>ปุ่มฟังก์ชัน</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>ปิด/เปิดเสียงผู้เข้าร่วมทั้งหมด</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>ปิด/เปิดเสียงของฉัน</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>ล็อก/ปลดล็อกการประชุมด้วยเสียง</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>สิ้นสุดการประชุมด้วยเสียง</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>หากต้องการเข้าร่วมการประชุมทางโทรศัพท์ ให้โทรไปยังหมายเลขของประเทศที่คุณอยู่ แล้วป้อนรหัสการเข้าถึงตามด้วยปุ่ม *</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>หากต้องการเข้าร่วมการประชุมทางโทรศัพท์ ให้โทรไปยังหมายเลขของประเทศที่คุณอยู่ แล้วป้อนรหัสการเข้าถึงตามด้วยปุ่ม #</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>การประชุมด้วยเสียง</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>คลิกที่นี่เพื่อดูคำแนะนำการประชุม</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>แบบอักษร</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>ตัวหนา (&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>ตัวเอียง (&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>ขีดเส้นใต้ (&amp;U)</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>เซสชันจะหมดอายุใน
10 นาที</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>เซสชันจะหมดอายุใน
5 นาที</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>เซสชันจะหมดอายุใน
1 นาที</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>สลับผู้นำเสนอ</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>ให้สิทธิ์ควบคุม</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Session ID: %1</source>
        <translation>รหัสเซสชัน: %1</translation>
    </message>
    <message>
        <source>Switching the presenter to %1</source>
        <translation>กำลังสลับผู้นำเสนอเป็น %1</translation>
    </message>
    <message>
        <source>Leave Session</source>
        <translation>ออกจากเซสชัน</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>เข้าร่วมเซสชัน</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>เริ่มเซสชัน</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>ข้อมูลบัญชี</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>ตัวจัดการโปรไฟล์</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>หยุดการควบคุมระยะไกล</translation>
    </message>
    <message>
        <source>Show Viewer Window</source>
        <translation>แสดงหน้าต่างผู้ชม</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>การบันทึก</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>ล็อกเซสชัน</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>หยุดเซสชันชั่วคราว</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>สิ้นสุดเซสชัน</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Cancel Presenter Switch</source>
        <translation>ยกเลิกการสลับผู้นำเสนอ</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«ไม่มีผู้ชม»</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>ปิดใช้งาน (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Connection to the session was lost. Reconnecting...</source>
        <translation>การเชื่อมต่อกับเซสชันขาดหาย กำลังเชื่อมต่อใหม่...</translation>
    </message>
    <message>
        <source>Request Remote Control</source>
        <translation>ขอการควบคุมระยะไกล</translation>
    </message>
    <message>
        <source>Become Presenter</source>
        <translation>เป็นผู้นำเสนอ</translation>
    </message>
    <message>
        <source>Floating Back Monitor</source>
        <translation>จอภาพย้อนกลับแบบลอย</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The link could not be opened: no web browser answered.</source>
        <translation>ไม่สามารถเปิดลิงก์ได้: ไม่มีเว็บเบราว์เซอร์ตอบสนอง</translation>
    </message>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>ผู้นำเสนอส่งลิงก์ต่อไปนี้ถึงคุณ
คุณต้องการเปิดลิงก์นี้ในเบราว์เซอร์หรือไม่</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
</context>
<context>
    <name>VESKInfoDialog</name>
    <message>
        <source>[app_name] is offered to you by</source>
        <translation>[app_name] นำเสนอแก่คุณโดย</translation>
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
        <translation>เรียกดูโฟลเดอร์</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>การรับรองความถูกต้องล้มเหลว (ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง)</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>บัญชีถูกปิดใช้งาน</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>ถึงจำนวนเซสชันพร้อมกันสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>รหัสเซสชันไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>กำลังตรวจหาการเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>การรับรองความถูกต้องของพร็อกซีล้มเหลว: ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The session address could not be read: it names no valid session id.</source>
        <translation>ไม่สามารถอ่านที่อยู่เซสชันได้: ไม่มีรหัสเซสชันที่ถูกต้อง</translation>
    </message>
    <message>
        <source>An address asks to start the session %1. Starting it shares your screen with the participants who join. Do you want to start the session?</source>
        <translation>มีที่อยู่หนึ่งขอให้เริ่มเซสชัน %1 การเริ่มเซสชันจะแชร์หน้าจอของคุณกับผู้เข้าร่วมที่เข้าร่วม คุณต้องการเริ่มเซสชันหรือไม่</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt;
 cannot become the presenter. This participant can only view the presenter&apos;s screen.</source>
        <translation>&lt;screen_name&gt;
 ไม่สามารถเป็นผู้นำเสนอได้ ผู้เข้าร่วมนี้ดูได้เฉพาะหน้าจอของผู้นำเสนอเท่านั้น</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>ไม่สามารถเริ่มเซสชันได้</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>กำลังเริ่มเซสชัน...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>กำลังเข้าร่วมเซสชัน...</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>โปรดรอสักครู่...
คุณไม่สามารถดูหน้าจอของคอมพิวเตอร์ระยะไกลได้
คอมพิวเตอร์ระยะไกลอาจต้องมีการป้อนข้อมูลในเครื่องเพื่อดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>ส่งไฟล์</translation>
    </message>
    <message>
        <source>&lt;participant name&gt; is recording the session</source>
        <translation>&lt;participant name&gt; กำลังบันทึกเซสชัน</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>เซสชันนี้กำลังถูกบันทึก</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>ปิดใช้งานการควบคุมแป้นพิมพ์และเมาส์ระยะไกลแล้ว</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>ไม่สามารถเชื่อมต่อกับเซิร์ฟเวอร์เสียงได้</translation>
    </message>
    <message>
        <source>Unable to connect to the serverl</source>
        <translation>ไม่สามารถเชื่อมต่อกับเซิร์ฟเวอร์ได้</translation>
    </message>
    <message>
        <source>Unable to communicate with the server. Channel has been terminated.</source>
        <translation>ไม่สามารถติดต่อกับเซิร์ฟเวอร์ได้ ช่องสัญญาณถูกยุติแล้ว</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>เซสชันสิ้นสุดแล้ว</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>ไม่สามารถเข้าร่วมเซสชันได้</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>กำลังเชื่อมต่อกับเซิร์ฟเวอร์เสียง ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>เซิร์ฟเวอร์เสียงถูกปิดแล้ว!</translation>
    </message>
</context>
<context>
    <name>ViewerDlg</name>
    <message>
        <source>Windows UAC is active.
Please wait...</source>
        <translation>Windows UAC เปิดใช้งานอยู่
โปรดรอสักครู่...</translation>
    </message>
</context>
<context>
    <name>ViewerTextEditClass</name>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>VoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>การประชุมด้วยเสียง Trelio</translation>
    </message>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>คุณได้รับคำเชิญให้เข้าร่วมการประชุมด้วยเสียง โปรดตั้งค่าไมโครโฟนและลำโพงของคุณก่อนเข้าร่วมโดยเปิดเมนูแบบดรอปดาวน์ด้านล่าง </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>เข้าร่วม</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>ระดับเสียงไมโครโฟน</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>ระดับเสียงลำโพง</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>หัวข้อ:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>ผู้จัด:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>ผู้เข้าร่วม:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>เริ่ม:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>เขตเวลา:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>ระยะเวลา:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>รหัสเซสชัน:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>โปรดรอสักครู่</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>เซสชันยังไม่เริ่ม</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>คุณจะเชื่อมต่อโดยอัตโนมัติ
เมื่อผู้จัดเริ่มเซสชัน</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>ข้อมูลการประชุมทางโทรศัพท์</translation>
    </message>
    <message>
        <source>min</source>
        <translation>นาที</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ชั่วโมง</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ชั่วโมง</translation>
    </message>
</context>
</TS>
