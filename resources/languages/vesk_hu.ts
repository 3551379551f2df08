<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>If you want to schedule sessions in advance or use advanced features, you need to register for a free account on our website.[newline][newline][urltag1][url][urltag2]Why should I register?[closeurltag][newline][newline]</source>
        <translation>Ha előre szeretne munkameneteket ütemezni, vagy speciális funkciókat szeretne használni, regisztráljon egy ingyenes fiókot a webhelyünkön.[newline][newline][urltag1][url][urltag2]Miért érdemes regisztrálnom?[closeurltag][newline][newline]</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account yet?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Még nincs fiókja?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Elfelejtette a jelszavát?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Felhasználónév és jelszó mentése</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Helytelen felhasználónév vagy jelszó.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Az Ön neve</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Fiókadatok</translation>
    </message>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>A(z) „[lbl_title]” mező üres.[n]A(z) [app_name] az operációs rendszerbeli bejelentkezési nevét fogja használni.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialog</name>
    <message>
        <source>Please enter your first name.</source>
        <translation>Adja meg a keresztnevét.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Adja meg a vezetéknevét.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Adja meg az e-mail-címét.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Adjon meg egy érvényes e-mail-címet.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Adjon meg egy jelszót.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>A megadott e-mail-cím már használatban van.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Létrehoztunk Önnek egy [appname]-fiókot.
Nézze meg az e-mailjeit.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Nem sikerült létrehozni az új fiókot.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialogClass</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Szeretne saját fiókot?</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Csak adja meg nevét és e-mail-címét, majd kattintson az OK gombra, és azonnal létrehozunk Önnek egy ingyenes fiókot. A fiók adatait e-mailben küldjük el.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Utónév</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Vezetéknév</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mail-cím</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Hibaüzenet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Ingyenes!</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Kilépés...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <translation>Az alkalmazásválasztás funkcióval kiválaszthatja, mely alkalmazásablakokat szeretné megjeleníteni vagy elrejteni.[newline][newline]Egyszerűen törölje a jelölést azoknál az alkalmazásablakoknál, amelyeket el szeretne rejteni. [newline][newline]Az előnézeti ablak pontosan mutatja, hogyan látják a résztvevők az Ön képernyőjét.[newline][newline]</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Összes elrejtése</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Összes megjelenítése</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Kattintson ide, ha más színt szeretne választani a rejtett területekhez</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Ellenőrző monitor</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>A funkció engedélyezéséhez &lt;a href=&quot;[url_pricing]&quot;&gt;kattintson ide&lt;/a&gt;, és válasszon üzleti csomagot.</translation>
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
        <translation>Trelio hangkonferencia</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Unable to connect to the Trelio Audio Server.</source>
        <translation>Nem lehet csatlakozni a Trelio hangkiszolgálóhoz.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Próbáljon újra csatlakozni a hangkonferenciához az „Újra” gombra kattintva.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Ha a probléma továbbra is fennáll, a hangkonferencia funkció használatával kapcsolatos további információkért keresse fel </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>GYIK oldalunkat</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation>, vagy forduljon ügyfélszolgálatunkhoz.</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice conference</source>
        <translation>Hangkonferencia</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Mikrofon hangereje</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Nincs engedélyezett mikrofon</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Hangszóró hangereje</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Nincs engedélyezett hangszóró</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Hangminőség szabályozása</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Hangkonferencia befejezése</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Hangkonferencia</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>Select conference mode:</source>
        <translation>Konferencia módjának kiválasztása:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Mikrofon és hangszórók</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Csatlakozás a hangkonferenciához</translation>
    </message>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Hangkonferenciához való csatlakozáshoz győződjön meg arról, hogy a számítógépén rendelkezésre állnak hangszórók.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Hangkonferencia indításához győződjön meg arról, hogy a számítógépén hangszórók és mikrofon is rendelkezésre állnak.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Hangkonferencia</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Hangkonferencia indítása</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Hangprobléma:
 Nem található mikrofon vagy hangszóró.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Hangprobléma:
 Nem található hangszóró.</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>A kiválasztott hangeszköz
 jelenleg nem érhető el.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Speciális hangbeállítások</translation>
    </message>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Mikrofon érzékenysége</translation>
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
        <translation>Pozitív érzékenységi értékeknél halkabban beszélhet a mikrofonba, de a háttérzajok nagyobb eséllyel hallatszanak.
  
  Negatív érzékenységi értékeknél a háttérzajok kiszűrődnek, de lehet, hogy hangosabban kell beszélnie.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Zajcsökkentés</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Visszhangszűrés</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Mentés alapértelmezettként</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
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
        <translation>Nem érhető el új verzió!</translation>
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
        <translation>Súgó megjelenítése</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Előadóváltási kérelem</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter and allow remote control. Do you accept?</source>
        <translation>Arra kérték, hogy legyen Ön az előadó, és engedélyezze a távvezérlést. Elfogadja?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Mielőtt az „Igen” gombra kattintva elfogadja, zárjon be minden bizalmas ablakot.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Alkalmazásválasztás</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Arra kérték, hogy legyen Ön az előadó, 
és engedélyezze a távvezérlést. Elfogadja?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Arra kérték, hogy legyen Ön az előadó.
Elfogadja?</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Ellenőrző monitor</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Csoportos csevegés</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Mindenki</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Csevegés</translation>
    </message>
</context>
<context>
    <name>ChatWndClass</name>
    <message>
        <source>Send</source>
        <translation>Küldés</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Címzett:</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Kapcsolat tesztelése...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Feldolgozás...</translation>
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
        <translation>MUNKAMENET SZÜNETELTETVE</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Nem sikerült menteni a profilt.</translation>
    </message>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>A profil mentése sikerült.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Nem sikerült törölni a profilt a kiszolgálóról.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>A profil törlése sikerült.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: the folder %1 cannot be written, so changes to them are lost.</source>
        <translation>A beállításai nem őrizhetők meg: a(z) %1 mappába nem lehet írni, így a módosítások elvesznek.</translation>
    </message>
    <message>
        <source>Your settings file %1 cannot be read. The program uses its default settings and cannot keep changes to them.</source>
        <translation>A(z) %1 beállításfájl nem olvasható. A program az alapértelmezett beállításait használja, és nem tudja megőrizni a módosításokat.</translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read whole, and no copy of it could be made. It is left as it is; changes to the settings are not kept.</source>
        <translation>A(z) %1 beállításfájlt nem sikerült teljesen beolvasni, és másolatot sem lehetett készíteni róla. A fájl változatlan marad; a beállítások módosításai nem őrződnek meg.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. An unchanged copy of it is kept as %1; the settings that could still be read are used.</source>
        <translation>A beállításfájlt nem sikerült teljesen beolvasni. Változatlan másolata %1 néven megmaradt; a még beolvasható beállítások vannak használatban.</translation>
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
        <translation>A(z) [app_name] nem tudott csatlakozni. Ellenőrizze, hogy csatlakozik-e az internethez.
&lt;br&gt;&lt;br&gt;
Ha személyes tűzfalszoftvert használ a számítógépén, győződjön meg arról, hogy a(z) [app_name] engedélyezve van, és csatlakozhat az internethez.
&lt;br&gt;&lt;br&gt;
Ha útmutatásra van szüksége ahhoz, hogyan engedélyezheti a(z) [app_name] alkalmazást a személyes tűzfalában, látogasson el a következő webhelyre:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Ha nincs személyes tűzfala, valószínűleg vállalati hálózatban dolgozik, és a(z) [app_name] nem tudta automatikusan észlelni a proxykonfigurációt. Ebben az esetben adja meg kézzel a proxy adatait.</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxy címe</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxy portja</translation>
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
        <translation>Ha nem ismeri vállalati hálózata proxyadatait, forduljon a rendszergazdához vagy az informatikai ügyfélszolgálathoz.
&lt;br/&gt;&lt;br/&gt;
Ha továbbra sem tud csatlakozni, keressen megoldást webhelyünk Támogatás részében, vagy forduljon a(z) [app_name] ügyfélszolgálatához.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxy típusa</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Automatikus konfigurációs parancsfájl használata</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Proxykiszolgáló használata</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Beállítások automatikus észlelése</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Ez a lehetőség nem működött. Próbálkozzon egy másikkal.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Nincs proxy</translation>
    </message>
</context>
<context>
    <name>CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Új alkalmazások</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Asztal</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Tálca &amp; rendszerablakok</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Tálca és rendszerablakok</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Háttérkép</translation>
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
        <translation>Adja meg a nevét.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio hangkonferencia</translation>
    </message>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Ezzel bezárja a hangkonferencia adatait saját maga és az összes résztvevő számára. Az adatokat később bármikor újra megnyithatja. Biztosan folytatja?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio hangkonferencia</translation>
    </message>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Biztosan befejezi a hangkonferenciát az összes résztvevő számára?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Fájlátvitel</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Elfogadás</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Elutasítás</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Mindig alkalmazza az e felhasználó által átvitt fájlokra</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 %2 fájlt szeretne átvinni az Ön számítógépére.
Az összes fájl teljes mérete: %3</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Mappa kiválasztása</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Mappa kiválasztva.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Nem sikerült létrehozni a mappát.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Ezen a helyen már létezik azonos nevű fájl. Szeretné lecserélni?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Ha fájlokat szeretne átvinni a résztvevőknek, kattintson a „Hozzáadás” gombra, válassza ki az átvinni kívánt fájlokat és a címzetteket, majd kattintson a „Küldés” gombra.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fájlok</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Címzettek</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Küldés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Fájlátvitel</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Fájlok kiválasztása</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Minden fájl (*)</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>A fájlok fogadása befejeződött.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>A fájlok fogadása megszakítva.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>A fájlok küldése befejeződött.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>A fájlok küldése megszakítva.</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 elutasította a fájlokat.</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Fájl küldése: %1  %2%
Teljes folyamat: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Fájl fogadása: %1 %2%
Teljes folyamat: %3%</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>A tábla segítségével rajzolhat a képernyőjére.[newline][newline]A normál egérmutatóhoz való visszatéréshez kattintson a jobb gombbal bárhol a képernyőn.[newline][newline]Azt is engedélyezheti, hogy más résztvevők is használják a táblát.[newline][newline]</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Szabadkézi</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Vonal</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Téglalap</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Kitöltött téglalap</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipszis</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Kitöltött ellipszis</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Jobbra mutató nyíl</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Balra mutató nyíl</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Kitöltött jobbra mutató nyíl</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Kitöltött balra mutató nyíl</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Lézermutató</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Összes törlése</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radír</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Minden felhasználó</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Fájl mentése</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Nem sikerült menteni a képet.</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>A funkció engedélyezéséhez &lt;a href=&quot;[url_pricing]&quot;&gt;kattintson ide&lt;/a&gt;, és válasszon üzleti csomagot.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Eszközök</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Vastagság</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Szöveg</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Résztvevők</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tábla</translation>
    </message>
</context>
<context>
    <name>HighlightWndClass</name>
    <message>
        <source>Tools</source>
        <translation>Eszközök</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Vastagság</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Szöveg</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radír</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Résztvevők</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>A funkció engedélyezéséhez &lt;a href=&quot;[url_pricing]&quot;&gt;kattintson ide&lt;/a&gt;, és válasszon üzleti csomagot.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>A munkamenethez való csatlakozáshoz a résztvevők megnyitják a bejelentkezési URL-t a böngészőjükben, megadják a munkamenet-azonosítót, a munkamenet-jelszót (csak ha beállított egyet) és a nevüket, majd a „Csatlakozás munkamenethez” gombra kattintanak. Néhány másodperc múlva a résztvevők látják az Ön képernyőjét.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Várakozás az előadóra...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Csatlakozás a munkamenethez...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Csatlakozás munkamenethez</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Munkamenethez való csatlakozáshoz kérje el a szervezőtől a 9 jegyű munkamenet-azonosítót, és írja be ide.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Munkamenet-azonosító</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Az Ön neve</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Csatlakozás munkamenethez</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>A munkamenet zárolva lett.</translation>
    </message>
</context>
<context>
    <name>LayeredWindow</name>
    <message>
        <source>Whiteboard</source>
        <translation>Tábla</translation>
    </message>
    <message>
        <source>Drawing on the screen needs a compositing window manager.</source>
        <translation>A képernyőre rajzoláshoz kompozitálást (compositing) támogató ablakkezelő szükséges.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>A szervező kilép a munkamenetből</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Ön a munkamenet szervezője. Amikor kilép a munkamenetből, befejezheti a munkamenetet az összes résztvevő számára, vagy átadhatja a szervezői szerepet valaki másnak.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Mit szeretne tenni?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Visszatérés a munkamenethez.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>A munkamenet befejezése mindenki számára.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Szervezői szerep átadása neki:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (Előadó)</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Előadóváltás...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>A(z) [app_name] sokféle célra használható. A profilkezelővel testre szabhatja a(z) [app_name] alkalmazást, és minden felhasználási célhoz előre meghatározhat profilokat.[newline][newline]Minden profilnál megadhatja, mely funkciók legyenek elérhetők a munkamenet során, és beállíthatja például a képernyőminőséget és az alkalmazásválasztást.[newline][newline]Profil létrehozásához kattintson a(z) [icon1] ikonra, válassza ki a munkamenet beállításait és funkcióit, majd kattintson a Mentés gombra.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Új</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Legyen alapértelmezett</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>A funkció engedélyezéséhez &lt;a href=&quot;[url_pricing]&quot;&gt;kattintson ide&lt;/a&gt;, és válasszon üzleti csomagot.</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Profilnév</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenciák</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funkciók</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Képminőség</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Legjobb sebesség</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Legjobb minőség</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Alkalmazásválasztás</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Új alkalmazások</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Asztal</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Tálca &amp;&amp; rendszer</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Háttérkép</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguráció</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Azonnali képernyőfelépítés</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Munkamenet-jelszó beállítása</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Felvétel automatikus indítása</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilkezelő</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Biztosan törli a következő profilt: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Előadó</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Fájlátvitel</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tábla</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Felvétel</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Értesítések</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Csevegés</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Néző</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Résztvevők listája</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Mutató</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Kezdeti nézési irány</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Bemutatás</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézés</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Nézés &amp;&amp; vezérlés</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Beállítás a munkamenet indításakor</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Ez a proxy hitelesítést igényel</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>A proxy vagy az internet-hozzáférés jelszóval védett.

Adja meg azt a nevet és jelszót, amellyel az internethez csatlakozik vagy a Windowsba bejelentkezik.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Proxy felhasználóneve</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Proxy jelszava</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Tartomány</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Helytelen felhasználónév vagy jelszó.</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Mindenki</translation>
    </message>
</context>
<context>
    <name>PushUrlDialogClass</name>
    <message>
        <source>To:</source>
        <translation>Címzett:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Küldés</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Mindenki</translation>
    </message>
</context>
<context>
    <name>QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
</context>
<context>
    <name>QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Összes kijelölése</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Keresés itt:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Előre</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Szülőkönyvtár</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Új mappa létrehozása</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listanézet</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Részletes nézet</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Könyvtár:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Fájl &amp;neve:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fájlok típusa:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Könyvtárak</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Kiválasztás</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Megnyitás</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Menté&amp;s</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappa</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Számítógép</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Módosítás dátuma</translation>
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
        <translation>Normál profil</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorra</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Egyesült Arab Emírségek</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afganisztán</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua és Barbuda</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albánia</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Örményország</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Holland Antillák</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarktisz</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentína</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Amerikai Szamoa</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Ausztria</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Ausztrália</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbajdzsán</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosznia-Hercegovina</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Banglades</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgium</translation>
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
        <translation>Bermuda</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>Brunei Szultánság</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolívia</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brazília</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahama-szigetek</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhután</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Bouvet-sziget</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Fehéroroszország</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Belize</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Kókusz-szigetek</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Közép-afrikai Köztársaság</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Kongó</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Svájc</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Elefántcsontpart</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cook-szigetek</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Kamerun</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Kína</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Kolumbia</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Kuba</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Zöld-foki Köztársaság</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Karácsony-sziget</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Ciprus</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Cseh Köztársaság</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Németország</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Dzsibuti</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dánia</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominikai Közösség</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Dominikai Köztársaság</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algéria</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ecuador</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Észtország</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egyiptom</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Nyugat-Szahara</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanyolország</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etiópia</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finnország</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fidzsi-szigetek</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Falkland-szigetek</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikronézia</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Feröer</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Franciaország</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Egyesült Királyság</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>ÖET-országok</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenada</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Grúzia</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Francia Guyana</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Ghána</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Gibraltár</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Grönland</translation>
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
        <translation>Egyenlítői-Guinea</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Görögország</translation>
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
        <translation>Bissau-Guinea</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Guyana</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hongkong</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>Heard-sziget és McDonald-szigetek</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Horvátország</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Magyarország</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonézia</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Írország</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Izrael</translation>
    </message>
    <message>
        <source>India</source>
        <translation>India</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Brit Indiai-óceáni Terület</translation>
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
        <translation>Izland</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Olaszország</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaica</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordánia</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japán</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenya</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirgizisztán</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Kambodzsa</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comore-szigetek</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Saint Kitts és Nevis</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Észak-Korea</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Dél-Korea</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuvait</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Kajmán-szigetek</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazahsztán</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laosz</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Libanon</translation>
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
        <translation>Srí Lanka</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Libéria</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesotho</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Litvánia</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxemburg</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Lettország</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Líbia</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Marokkó</translation>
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
        <translation>Madagaszkár</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Marshall-szigetek</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Macedónia</translation>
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
        <translation>Makaó</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Északi-Mariana-szigetek</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinique</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritánia</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Málta</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Mauritius</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldív-szigetek</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexikó</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malajzia</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambik</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namíbia</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Új-Kaledónia</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Norfolk-sziget</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigéria</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nicaragua</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Hollandia</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norvégia</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Nepál</translation>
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
        <translation>Új-Zéland</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Omán</translation>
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
        <translation>Francia Polinézia</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Pápua Új-Guinea</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Fülöp-szigetek</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakisztán</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Lengyelország</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint-Pierre és Miquelon</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairn-szigetek</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Puerto Rico</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugália</translation>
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
        <translation>Katar</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Románia</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Oroszországi Föderáció</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Ruanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Szaúd-Arábia</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Salamon-szigetek</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychelle-szigetek</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Szudán</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Svédország</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Szingapúr</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Szent Ilona</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Szlovénia</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Spitzbergák és Jan Mayen</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Szlovákia</translation>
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
        <translation>Szenegál</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Szomália</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Suriname</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>São Tomé és Príncipe</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Salvador</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Szíriai Arab Köztársaság</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Szváziföld</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Turks- és Caicos-szigetek</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Csád</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Francia déli területek</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thaiföld</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tádzsikisztán</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Kelet-Timor</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Türkmenisztán</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunézia</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Törökország</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad és Tobago</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Tajvan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzánia</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukrajna</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Uganda</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Egyesült Államok</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Üzbegisztán</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Vatikánváros</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Saint Vincent és a Grenadine-szigetek</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Brit Virgin-szigetek</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Amerikai Virgin-szigetek</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Vietnám</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>Wallis és Futuna</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Szamoa</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Jemen</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Mayotte</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Dél-afrikai Köztársaság</translation>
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
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Panelek</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Fiókadatok</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Csatlakozás munkamenethez</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Ön távolról vezérli a billentyűzetet és az egeret.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>A billentyűzet és az egér távvezérlése le lett tiltva.</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>A telefonkonferenciához való csatlakozáshoz hívja az alábbi telefonszámok egyikét, és amikor a rendszer kéri, adja meg a következő hozzáférési kódot:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>További betárcsázási számokat és a hangkonferencia-szolgáltatással kapcsolatos további információkat itt talál: </translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Kattintson az alábbi hivatkozásra, hogy csatlakozzon a(z) &lt;app_name&gt;-munkamenetemhez</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Ha a fenti hivatkozás nem működik, a munkamenethez a következő lépésekkel is csatlakozhat:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Nyissa meg a következő címet: &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Adja meg a munkamenet-azonosítót: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Adja meg a nevét</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Kattintson a „Csatlakozás munkamenethez” gombra</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Adja meg a munkamenet-jelszót: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Kattintson a „Csatlakozás munkamenethez” gombra&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Meghívást kapott egy &lt;app_name&gt;-munkamenetre.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Téma: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Dátum és idő: &lt;year&gt;-&lt;month&gt;-&lt;day&gt;, &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Időtartam: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Kattintson az alábbi hivatkozásra a résztvevőknek szóló rövid útmutató letöltéséhez:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>További információ a(z) &lt;app_name&gt; termékről: &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>Üdvözlöm!</translation>
    </message>
    <message>
        <source>Please join my &lt;app_name&gt; session by following the link below.</source>
        <translation>Csatlakozzon a(z) &lt;app_name&gt;-munkamenetemhez az alábbi hivatkozáson keresztül.</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Ellenőrző monitor</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Csevegés</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Kattintson ide a csevegéshez</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Távoli billentyűzet</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Résztvevők listája</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Fióktulajdonos:</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Munkamenet eszköztára</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilkezelő</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Munkamenet indítása</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Válassza ki az országát</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tábla</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Fájlátvitel</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Ütemező</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Nem lehet kommunikálni a kiszolgálóval.</translation>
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
        <translation>Mégse</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nem</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Újra</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Távvezérlési kérelem</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Igen, távvezérlés átadása</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>A billentyűzet és az egér feletti irányítás visszaszerzéséhez nyomja meg a Ctrl+F12 billentyűkombinációt.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Átadja a billentyűzet és az egér vezérlését neki:</translation>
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
        <translation>Ön egy Linux rendszerű számítógépet vezérel távolról. A távoli billentyűkombinációk Linux rendszeren még nem támogatottak.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Távoli billentyűkombinációk</translation>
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
        <translation>n.a.</translation>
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
        <translation>Munkamenet indítása</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Munkamenet indítása</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Fióktulajdonos:</translation>
    </message>
</context>
<context>
    <name>SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Mai ütemezett munkamenetek</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Ütemező</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Téma</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Időzóna</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Időtartam</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Ismétlődés</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Az Ön neve</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Munkamenet-jelszó</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Telefonkonferencia adatainak csatolása</translation>
    </message>
    <message>
        <source>Use default Conference Call Service</source>
        <translation>Alapértelmezett telefonkonferencia-szolgáltatás használata</translation>
    </message>
    <message>
        <source>Use custom Conference Call Service</source>
        <translation>Egyéni telefonkonferencia-szolgáltatás használata</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Beállítás alapértelmezettként</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>Alapértelmezett betöltése</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Emlékeztető</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mail-cím</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>min</source>
        <translation>perc</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>óra</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>óra</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>egyszeri</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>naponta</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>hetente</translation>
    </message>
    <message>
        <source>  AM</source>
        <translation>  de.</translation>
    </message>
    <message>
        <source>  PM</source>
        <translation>  du.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Érvénytelen e-mail-cím.</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Az ütemező nem tudott kapcsolatot létesíteni.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Helytelen felhasználónév vagy jelszó.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Ütemező</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Csatlakozás...</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Email Invitation</source>
        <translation>Meghívó küldése e-mailben</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Meghívó másolása</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Hozzáadás a naptárhoz</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Meghívást kapott egy [app_name]-munkamenetre</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Munkamenet-azonosító</translation>
    </message>
    <message>
        <source>The calendar entry could not be written.</source>
        <translation>Nem sikerült a naptárbejegyzés írása.</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Az ütemezővel megszervezhet egy közelgő vagy ismétlődő munkamenetet, és előre elküldheti a részleteit a résztvevőknek.[newline][newline]Munkamenet ütemezéséhez kattintson a(z) [icon1] ikonra, töltse ki a szükséges adatokat, majd kattintson a Mentés gombra. Résztvevők meghívásához kattintson a(z) [icon2] ikonra.[newline][newline]Ütemezett munkamenet indításához kattintson duplán a kívánt munkamenetre.</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Ütemező</translation>
    </message>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>hétfő kedd szerda csütörtök péntek szombat vasárnap</translation>
    </message>
    <message>
        <source>min</source>
        <translation>perc</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>óra</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>óra</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>egyszeri</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>naponta</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>hetente</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>A munkamenet nem ütemezhető. Kiszolgálóhiba.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Elérte az ütemezett munkamenetek korlátját.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>A frissítés nem sikerült, mert a munkamenetet törölték.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>A munkamenet nem ütemezhető. Ez a munkamenet már ütemezve van.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>A frissítés nem sikerült, mert a munkamenet éppen folyamatban van.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>A törlés nem sikerült, mert a munkamenet éppen folyamatban van.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Biztosan törli ezt az ütemezett munkamenetet?</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>A funkció engedélyezéséhez &lt;a href=&quot;[url_pricing]&quot;&gt;kattintson ide&lt;/a&gt;, és válasszon üzleti csomagot.</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsListClass</name>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Új</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Meghívó küldése/másolása</translation>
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
        <translation>Adjon meg egy munkamenet-azonosítót.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Adjon meg egy 9 jegyű munkamenet-azonosítót.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Email Session Information</source>
        <translation>Munkamenet adatainak küldése e-mailben</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Munkamenet adatainak másolása/beillesztése</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Munkamenet-azonosító másolása/beillesztése</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Csatlakozzon a(z) &lt;app_name&gt;-munkamenetemhez</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Némítás feloldása</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Némítás</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Kényszerített némítás </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Mindenki némítása rajtam kívül</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Nincs hangulatjel</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Egyetértek</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Nem értek egyet</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Gyorsabban, kérem</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Lassabban, kérem</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Elégedett vagyok</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Elégedetlen vagyok</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Kérdésem van</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Szeretnék mondani valamit</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Távol</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Átnevezés</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Kapcsolat bontása</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>URL küldése</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Szín módosítása</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Adja meg az új nevet</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Biztosan bontja a kapcsolatot a következővel: 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Kérje meg vendégeit, hogy nyissák meg a bejelentkezési URL-t, és adják meg a 9 jegyű munkamenet-azonosítót, vagy kattintson a következő ikonra a résztvevők meghívásához:[newline][icon1].[newline][newline]Előadóváltáshoz kattintson a legördülő menüre, és válassza ki az új előadót. A távvezérlés engedélyezéséhez kattintson a legördülő menüre, és válassza ki azt a résztvevőt, aki vezérelheti az Ön billentyűzetét és egerét.[newline][newline]A munkamenet vezérlősávjával szüneteltetheti, rögzítheti és zárolhatja a munkamenetet.[newline][newline]A fő menüsorral további funkciókat használhat, például táblát, csevegést és fájlátvitelt.[newline]</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Nincs némítva</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Némítva</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Beszél</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Kényszerítve némítva</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Előadó</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Vezérlés</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Munkamenet</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Bejelentkezés</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Ez a munkamenet jelszóval védett.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Adja meg a munkamenet-jelszót.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Munkamenet-azonosító</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Csatlakozás munkamenethez</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenciák</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguráció</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panel megjelenítése mindig felül</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Buborékos súgótippek megjelenítése</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Kapcsolati napló készítése</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] [version] verzió</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Fájlátvitel</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tábla</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Felvétel</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Értesítések</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Csevegés</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Résztvevők listája</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Mutató</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funkciók</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Képminőség</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Legjobb sebesség</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Legjobb minőség</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Windows Aero effektus letiltása</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Azonnali képernyőfelépítés</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Előadói méretezés</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Beállítás</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Szolgáltatás engedélyezése</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Előadó</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Néző</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenciák</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguráció</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panel megjelenítése mindig felül</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Buborékos súgótippek megjelenítése</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Kapcsolati napló készítése</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] [version] verzió</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Képernyőmegosztás szüneteltetése</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Képernyőmegosztás folytatása</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Felvétel indítása</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Felvétel leállítása</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Munkamenet zárolása</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Munkamenet feloldása</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Nagyítás be</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Nagyítás ki</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Munkamenet befejezése</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Kilépés a munkamenetből</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Biztosan befejezi a munkamenetet?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Biztosan kilép a munkamenetből?</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Nincs jogosultsága munkamenet létrehozásához.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Nem lehet csatlakozni a(z) &lt;app_name&gt;-kiszolgálóhoz.</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Az előző munkamenet még kapcsolódik.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Munkamenet indítása...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Csatlakozás a munkamenethez...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Frissítések keresése</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Nincs proxy</translation>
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
        <translation>Preferenciák</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguráció</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Windows Aero effektus letiltása</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panel megjelenítése mindig felül</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Program indítása a számítógép indulásakor</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Buborékos súgótippek megjelenítése</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Kapcsolati napló készítése</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Előadói méretezés</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Szüneteltetési szöveg</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Felvételek mentési helye</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Proxyadatok</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxy címe</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxy portja</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxy típusa</translation>
    </message>
    <message>
        <source>No WPAD/PAC file found at this address</source>
        <translation>Ezen a címen nem található WPAD/PAC-fájl</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Ezen a címen nem található proxykiszolgáló</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] [version] verzió</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Beállítások automatikus észlelése</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Proxykiszolgáló használata</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Válassza ki a rögzített munkamenetek mentési helyét</translation>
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
        <translation>A megadott felhasználónév és/vagy jelszó helytelen. Ellenőrizze a Fiókadatok alatt megadott adatokat. Vagy szeretne most alapfunkciókkal munkamenetet indítani a beépített ingyenes fiókkal?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Normál profil használata</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Ez a jelszó helytelen.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Ellenőrizze a jelszavát.</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Kattintson ide, ha elfelejtette a jelszavát.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Az Ön neve</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Elfelejtette a jelszavát?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Nincs fiókja?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Munkamenet indítása</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Nem sikerült elindítani a munkamenetet.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Ez a felhasználónév helytelen.</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>Munkamenet indításához válassza ki a kívánt munkamenettípust a legördülő menüből, majd kattintson a „Munkamenet indítása” gombra.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Munkamenet indítása</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Set Session Password</source>
        <translation>Munkamenet-jelszó beállítása</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Munkamenet indítása</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Starting session...</source>
        <translation>Munkamenet indítása...</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Munkamenet indítása</translation>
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
        <translation>Bemutatás</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézés</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Nézés &amp;&amp; vezérlés</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Munkamenet indítása</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Nézési irány</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>Dial-in Number</source>
        <translation>Betárcsázási szám</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Hozzáférési kód</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Funkcióbillentyűk</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Összes résztvevő némítása/némításának feloldása</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Saját némítás be/ki</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Hangkonferencia zárolása/feloldása</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Hangkonferencia befejezése</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>A telefonkonferenciához való csatlakozáshoz hívja annak az országnak a számát, ahol tartózkodik, és adja meg a hozzáférési kódot, majd nyomja meg a * gombot.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>A telefonkonferenciához való csatlakozáshoz hívja annak az országnak a számát, ahol tartózkodik, és adja meg a hozzáférési kódot, majd nyomja meg a # gombot.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Hangkonferencia</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Kattintson ide a konferencia útmutatójához</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Betűtípusok</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Félkövér</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Dőlt</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Aláhúzott</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>A munkamenet lejár
10 perc múlva.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>A munkamenet lejár
5 perc múlva.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>A munkamenet lejár
egy perc múlva.</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Előadóváltás</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Vezérlés átadása</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Session ID: %1</source>
        <translation>Munkamenet-azonosító: %1</translation>
    </message>
    <message>
        <source>Switching the presenter to %1</source>
        <translation>Előadóváltás erre: %1</translation>
    </message>
    <message>
        <source>Leave Session</source>
        <translation>Kilépés a munkamenetből</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Csatlakozás munkamenethez</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Munkamenet indítása</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Fiókadatok</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilkezelő</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Távvezérlés leállítása</translation>
    </message>
    <message>
        <source>Show Viewer Window</source>
        <translation>Nézőablak megjelenítése</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Felvétel</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Munkamenet zárolása</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Munkamenet szüneteltetése</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Munkamenet befejezése</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Cancel Presenter Switch</source>
        <translation>Előadóváltás megszakítása</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«nincsenek nézők»</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Letiltás (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Connection to the session was lost. Reconnecting...</source>
        <translation>Megszakadt a kapcsolat a munkamenettel. Újracsatlakozás...</translation>
    </message>
    <message>
        <source>Request Remote Control</source>
        <translation>Távvezérlés kérése</translation>
    </message>
    <message>
        <source>Become Presenter</source>
        <translation>Előadóvá válás</translation>
    </message>
    <message>
        <source>Floating Back Monitor</source>
        <translation>Lebegő ellenőrző monitor</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The link could not be opened: no web browser answered.</source>
        <translation>A hivatkozást nem sikerült megnyitni: egyetlen webböngésző sem válaszolt.</translation>
    </message>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Az előadó a következő hivatkozást küldte Önnek.
Megnyitja a hivatkozást a böngészőben?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
</context>
<context>
    <name>VESKInfoDialog</name>
    <message>
        <source>[app_name] is offered to you by</source>
        <translation>A(z) [app_name] terméket kínálja Önnek:</translation>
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
        <translation>Mappa tallózása</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Sikertelen hitelesítés (helytelen felhasználónév vagy jelszó).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>A fiók le van tiltva.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Elérte az egyidejű munkamenetek maximális számát.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>A munkamenet-azonosító nem érhető el.</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Kapcsolat észlelése...</translation>
    </message>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Sikertelen proxyhitelesítés: helytelen felhasználónév vagy jelszó.</translation>
    </message>
    <message>
        <source>The session address could not be read: it names no valid session id.</source>
        <translation>A munkamenet címe nem olvasható: nem tartalmaz érvényes munkamenet-azonosítót.</translation>
    </message>
    <message>
        <source>An address asks to start the session %1. Starting it shares your screen with the participants who join. Do you want to start the session?</source>
        <translation>Egy cím a(z) %1 munkamenet indítását kéri. Az indítással a képernyője megosztásra kerül a csatlakozó résztvevőkkel. Elindítja a munkamenetet?</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt;
 cannot become the presenter. This participant can only view the presenter&apos;s screen.</source>
        <translation>&lt;screen_name&gt;
 nem lehet előadó. Ez a résztvevő csak megtekintheti az előadó képernyőjét.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Nem sikerült elindítani a munkamenetet.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Munkamenet indítása...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Csatlakozás a munkamenethez...</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Kérem, várjon...
Nem láthatja a távoli számítógép képernyőjét.
Lehet, hogy a távoli számítógép helyi beavatkozást igényel a folytatáshoz.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Fájlok küldése</translation>
    </message>
    <message>
        <source>&lt;participant name&gt; is recording the session</source>
        <translation>&lt;participant name&gt; rögzíti a munkamenetet</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Ez a munkamenet rögzítés alatt áll</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>A billentyűzet és az egér távvezérlése le van tiltva.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Nem lehet csatlakozni a hangkiszolgálóhoz.</translation>
    </message>
    <message>
        <source>Unable to connect to the serverl</source>
        <translation>Nem lehet csatlakozni a kiszolgálóhoz.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server. Channel has been terminated.</source>
        <translation>Nem lehet kommunikálni a kiszolgálóval. A csatorna megszakadt.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>A munkamenet véget ért.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Nem sikerült csatlakozni a munkamenethez.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Csatlakozás a hangkiszolgálóhoz ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>A hangkiszolgáló leállt!</translation>
    </message>
</context>
<context>
    <name>ViewerDlg</name>
    <message>
        <source>Windows UAC is active.
Please wait...</source>
        <translation>A Windows UAC aktív.
Kérem, várjon...</translation>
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
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>VoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio hangkonferencia</translation>
    </message>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Hangkonferenciában való részvételre kérték. Csatlakozás előtt állítsa be a mikrofont és a hangszórókat az alábbi legördülő menük megnyitásával. </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Csatlakozás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Mikrofon hangereje</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Hangszóró hangereje</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Téma:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Szervező:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Résztvevő:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Kezdés:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Időzóna:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Időtartam:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>Munkamenet-azonosító:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Kérem, várjon.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>A munkamenet még nem kezdődött el.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Automatikusan csatlakozik,
amikor a szervező elindítja a munkamenetet.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Telefonkonferencia adatai</translation>
    </message>
    <message>
        <source>min</source>
        <translation>perc</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>óra</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>óra</translation>
    </message>
</context>
</TS>
