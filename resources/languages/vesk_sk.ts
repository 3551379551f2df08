<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>If you want to schedule sessions in advance or use advanced features, you need to register for a free account on our website.[newline][newline][urltag1][url][urltag2]Why should I register?[closeurltag][newline][newline]</source>
        <translation>Ak chcete plánovať relácie vopred alebo používať rozšírené funkcie, zaregistrujte si na našej webovej lokalite bezplatné konto.[newline][newline][urltag1][url][urltag2]Prečo sa zaregistrovať?[closeurltag][newline][newline]</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account yet?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Ešte nemáte konto?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Zabudli ste heslo?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Uložiť meno používateľa a heslo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nesprávne meno používateľa alebo heslo.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Meno používateľa</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Vaše meno</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informácie o konte</translation>
    </message>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Pole „[lbl_title]“ je prázdne.[n][app_name] použije vaše prihlasovacie meno do systému.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialog</name>
    <message>
        <source>Please enter your first name.</source>
        <translation>Zadajte svoje krstné meno.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Zadajte svoje priezvisko.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Zadajte svoju e-mailovú adresu.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Zadajte platnú e-mailovú adresu.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Zadajte heslo.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Zadaná e-mailová adresa sa už používa.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Vytvorili sme pre vás konto [appname].
Skontrolujte si e-mail.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Nové konto sa nepodarilo vytvoriť.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialogClass</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Chcete vlastný účet?</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Stačí zadať meno a e-mailovú adresu a stlačiť tlačidlo OK – hneď vám vytvoríme bezplatný účet. Podrobnosti o účte vám pošleme e-mailom.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Priezvisko</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mailová adresa</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Chybové hlásenie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Je to zadarmo!</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Ukončuje sa...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <translation>Funkcia výberu aplikácií umožňuje vybrať, ktoré okná aplikácií chcete zobraziť a ktoré skryť.[newline][newline]Stačí zrušiť začiarknutie okien aplikácií, ktoré chcete skryť. [newline][newline]Okno ukážky zobrazuje presne to, ako účastníci uvidia vašu obrazovku.[newline][newline]</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Skryť všetko</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Zobraziť všetko</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Kliknutím vyberiete inú farbu skrytých oblastí</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Spätný monitor</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Ak chcete túto funkciu povoliť, &lt;a href=&quot;[url_pricing]&quot;&gt;kliknite sem&lt;/a&gt; a vyberte firemný program.</translation>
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
        <translation>Hlasová konferencia Trelio</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Skúsiť znova</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Unable to connect to the Trelio Audio Server.</source>
        <translation>Nedá sa pripojiť k zvukovému serveru Trelio.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Skúste sa znova pripojiť k hlasovej konferencii kliknutím na „Skúsiť znova“.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Ak problém pretrváva, navštívte našu </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>stránku častých otázok</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation>, kde nájdete ďalšie informácie o hlasovej konferencii, alebo sa obráťte na náš tím podpory.</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice conference</source>
        <translation>Hlasová konferencia</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Hlasitosť mikrofónu</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Nie je zapnutý žiadny mikrofón</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Hlasitosť reproduktorov</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Nie sú zapnuté žiadne reproduktory</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Riadenie kvality zvuku</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Ukončiť hlasovú konferenciu</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Hlasová konferencia</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>Select conference mode:</source>
        <translation>Vyberte režim konferencie:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefón</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Mikrofón a reproduktory</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Pripojiť sa k hlasovej konferencii</translation>
    </message>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Ak sa chcete pripojiť k hlasovej konferencii, skontrolujte, či má počítač k dispozícii reproduktory.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Ak chcete začať hlasovú konferenciu, skontrolujte, či má počítač k dispozícii reproduktory aj mikrofón.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Hlasová konferencia</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Začať hlasovú konferenciu</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Problém so zvukom:
 Nenašiel sa mikrofón ani reproduktory.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Problém so zvukom:
 Nenašli sa reproduktory.</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Vybrané zvukové zariadenie
 momentálne nie je k dispozícii.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Rozšírené nastavenia zvuku</translation>
    </message>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Citlivosť mikrofónu</translation>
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
        <translation>Kladné hodnoty citlivosti umožňujú hovoriť do mikrofónu tichšie, zvuky v pozadí však budú viac počuť.
  
  Záporné hodnoty odfiltrujú zvuky v pozadí, môže však byť potrebné hovoriť hlasnejšie.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Potlačenie šumu</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Potlačenie ozveny</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Uložiť ako predvolené</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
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
        <translation>Nie je k dispozícii žiadna nová verzia.</translation>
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
        <translation>Zobraziť tohto pomocníka</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Žiadosť o zmenu prezentujúceho</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter and allow remote control. Do you accept?</source>
        <translation>Dostali ste žiadosť, aby ste sa stali prezentujúcim a povolili vzdialené ovládanie. Súhlasíte?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Skôr ako súhlas potvrdíte kliknutím na „Áno“, zatvorte všetky dôverné okná.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Výber aplikácií</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Dostali ste žiadosť, aby ste sa stali prezentujúcim 
a povolili vzdialené ovládanie. Súhlasíte?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Dostali ste žiadosť, aby ste sa stali prezentujúcim.
Súhlasíte?</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Spätný monitor</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Skupinový chat</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Všetci</translation>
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
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Komu:</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Testuje sa pripojenie...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Spracúva sa...</translation>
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
        <translation>RELÁCIA POZASTAVENÁ</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Profil sa nedá uložiť.</translation>
    </message>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profil sa úspešne uložil.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Profil sa nepodarilo odstrániť zo servera.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profil sa úspešne odstránil.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: the folder %1 cannot be written, so changes to them are lost.</source>
        <translation>Vaše nastavenia sa nedajú zachovať: do priečinka %1 sa nedá zapisovať, takže sa zmeny stratia.</translation>
    </message>
    <message>
        <source>Your settings file %1 cannot be read. The program uses its default settings and cannot keep changes to them.</source>
        <translation>Súbor nastavení %1 sa nedá prečítať. Program používa predvolené nastavenia a nemôže zachovať ich zmeny.</translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read whole, and no copy of it could be made. It is left as it is; changes to the settings are not kept.</source>
        <translation>Súbor nastavení %1 sa nepodarilo prečítať celý a nepodarilo sa vytvoriť ani jeho kópiu. Zostáva bez zmeny; zmeny nastavení sa neuchovávajú.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. An unchanged copy of it is kept as %1; the settings that could still be read are used.</source>
        <translation>Súbor nastavení sa nepodarilo prečítať celý. Jeho nezmenená kópia je uložená ako %1; používajú sa nastavenia, ktoré sa podarilo prečítať.</translation>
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
        <translation>[app_name] sa nemôže pripojiť. Overte, či ste pripojení na internet.
&lt;br&gt;&lt;br&gt;
Ak v počítači používate osobný firewall, skontrolujte, či má [app_name] povolený prístup na internet.
&lt;br&gt;&lt;br&gt;
Pokyny, ako povoliť [app_name] v osobnom firewalle, nájdete na tejto stránke:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Ak osobný firewall nemáte, pravdepodobne pracujete vo firemnej sieti a [app_name] nedokázal automaticky zistiť konfiguráciu servera proxy. V takom prípade zadajte údaje servera proxy ručne.</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adresa servera proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port servera proxy</translation>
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
        <translation>Ak nepoznáte údaje servera proxy svojej firemnej siete, obráťte sa na správcu systému alebo na IT podporu.
&lt;br/&gt;&lt;br/&gt;
Ak sa stále nemôžete pripojiť, vyhľadajte riešenie v sekcii podpory na našej webovej lokalite alebo sa obráťte na tím podpory [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Typ servera proxy</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Použiť skript automatickej konfigurácie</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Použiť server proxy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Automaticky zisťovať nastavenia</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Táto možnosť zlyhala. Skúste inú.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Bez servera proxy</translation>
    </message>
</context>
<context>
    <name>CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Nové aplikácie</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Pracovná plocha</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Panel úloh a systémové okná</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Panel úloh a systémové okná</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Tapeta</translation>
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
        <translation>Zadajte svoje meno.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Hlasová konferencia Trelio</translation>
    </message>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Týmto zatvoríte informácie o hlasovej konferencii pre seba aj všetkých účastníkov. Kedykoľvek neskôr ich môžete znova otvoriť. Naozaj chcete pokračovať?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Hlasová konferencia Trelio</translation>
    </message>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Naozaj chcete ukončiť hlasovú konferenciu pre všetkých účastníkov?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Prenos súborov</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Prijať</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odmietnuť</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Vždy použiť pre súbory prenášané týmto používateľom</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 chce do vášho počítača preniesť súbory (%2).
Celková veľkosť všetkých súborov je %3</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Vyberte adresár</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Priečinok je vybraný.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Priečinok sa nedá vytvoriť.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> V tomto umiestnení už existujú súbory s rovnakým názvom. Chcete ich nahradiť?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Ak chcete preniesť súbory účastníkom, kliknite na „Pridať“, vyberte súbory, ktoré chcete preniesť, vyberte príjemcov a kliknite na „Odoslať“.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Súbory</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odobrať</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Príjemcovia</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Prenos súborov</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Vyberte súbory</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Všetky súbory (*)</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Prijímanie súborov sa dokončilo.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Prijímanie súborov sa zrušilo.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Odosielanie súborov sa dokončilo.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Odosielanie súborov sa zrušilo.</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 odmietol(-la) súbory.</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Odosiela sa súbor: %1  %2%
Celkový priebeh: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Prijíma sa súbor: %1 %2%
Celkový priebeh: %3%</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Tabuľa umožňuje kresliť na obrazovku.[newline][newline]Kliknutím pravým tlačidlom kdekoľvek na obrazovke sa vrátite k bežnému ukazovateľu myši.[newline][newline]Používanie tabule môžete povoliť aj ostatným účastníkom.[newline][newline]</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Voľná ruka</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Čiara</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Obdĺžnik</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Vyplnený obdĺžnik</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Vyplnená elipsa</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Šípka doprava</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Šípka doľava</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Vyplnená šípka doprava</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Vyplnená šípka doľava</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Laserové ukazovadlo</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Vymazať všetko</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Guma</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Všetci používatelia</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Uložiť súbor</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Obrázok sa nedá uložiť.</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Ak chcete túto funkciu povoliť, &lt;a href=&quot;[url_pricing]&quot;&gt;kliknite sem&lt;/a&gt; a vyberte firemný program.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farba</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Hrúbka</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Účastníci</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabuľa</translation>
    </message>
</context>
<context>
    <name>HighlightWndClass</name>
    <message>
        <source>Tools</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farba</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Hrúbka</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Guma</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Účastníci</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Ak chcete túto funkciu povoliť, &lt;a href=&quot;[url_pricing]&quot;&gt;kliknite sem&lt;/a&gt; a vyberte firemný program.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Ak sa chcú účastníci pripojiť k vašej relácii, otvoria v prehliadači prihlasovaciu adresu, zadajú ID relácie, heslo relácie (len ak ste ho nastavili) a svoje meno a potom kliknú na tlačidlo „Pripojiť sa k relácii“. O niekoľko sekúnd uvidia účastníci vašu obrazovku.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Čaká sa na prezentujúceho...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Pripája sa k relácii...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pripojiť sa k relácii</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Ak sa chcete pripojiť k relácii, požiadajte organizátora o 9-miestne ID relácie a zadajte ho sem.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID relácie</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Vaše meno</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pripojiť sa k relácii</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Relácia je uzamknutá.</translation>
    </message>
</context>
<context>
    <name>LayeredWindow</name>
    <message>
        <source>Whiteboard</source>
        <translation>Tabuľa</translation>
    </message>
    <message>
        <source>Drawing on the screen needs a compositing window manager.</source>
        <translation>Kreslenie na obrazovku vyžaduje kompozitného správcu okien.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Organizátor opúšťa reláciu</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Ste organizátorom relácie. Pri opustení relácie ju môžete ukončiť pre všetkých účastníkov alebo odovzdať rolu organizátora niekomu inému.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Čo chcete urobiť?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Vrátiť sa do relácie.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Ukončiť reláciu pre všetkých.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Odovzdať rolu organizátora:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (prezentujúci)</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Mení sa prezentujúci...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] sa dá použiť na najrôznejšie účely. Správca profilov umožňuje [app_name] prispôsobiť a vopred definovať profily pre jednotlivé účely.[newline][newline]Pri každom profile môžete určiť, ktoré funkcie budú počas relácie k dispozícii, a nastaviť predvoľby, ako je kvalita obrazu a výber aplikácií.[newline][newline]Ak chcete vytvoriť profil, kliknite na [icon1], vyberte predvoľby a funkcie relácie a kliknite na „Uložiť“.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Nastaviť ako predvolený</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Ak chcete túto funkciu povoliť, &lt;a href=&quot;[url_pricing]&quot;&gt;kliknite sem&lt;/a&gt; a vyberte firemný program.</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Názov profilu</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Predvoľby</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funkcie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Kvalita obrazu</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Najvyššia rýchlosť</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Najvyššia kvalita</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Výber aplikácií</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Nové aplikácie</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Pracovná plocha</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Panel úloh &amp;&amp; systém</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Tapeta</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurácia</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Okamžité zostavenie obrazu</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Nastaviť heslo relácie</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Automaticky spustiť nahrávanie</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Správca profilov</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Naozaj chcete odstrániť profil: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezentujúci</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Prenos súborov</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabuľa</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nahrávanie</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Upozornenia</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Divák</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Zoznam účastníkov</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Ukazovateľ</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Počiatočný smer sledovania</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Ukázať</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Sledovať</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Sledovať &amp;&amp; ovládať</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Nastaviť pri začatí relácie</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Tento server proxy vyžaduje overenie</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Váš server proxy alebo prístup na internet je chránený heslom.

Zadajte meno a heslo, ktoré používate na pripojenie na internet alebo prihlásenie do Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Meno používateľa pre server proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Heslo pre server proxy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Doména</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nesprávne meno používateľa alebo heslo.</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Všetci</translation>
    </message>
</context>
<context>
    <name>PushUrlDialogClass</name>
    <message>
        <source>To:</source>
        <translation>Komu:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetci</translation>
    </message>
</context>
<context>
    <name>QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Vystrihnúť</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Prilepiť</translation>
    </message>
</context>
<context>
    <name>QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Vystrihnúť</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Prilepiť</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrať všetko</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Hľadať v:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vpred</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Nadradený priečinok</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Vytvoriť nový priečinok</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Zoznam</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detaily</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Priečinok:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Názov súboru:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Súbory typu:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Priečinky</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Vybrať</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otvoriť</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložiť</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Priečinok</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veľkosť</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Dátum úpravy</translation>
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
        <translation>Štandardný profil</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorra</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Spojené arabské emiráty</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afganistan</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua a Barbuda</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albánsko</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Arménsko</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Holandské Antily</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarktída</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentína</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Americká Samoa</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Rakúsko</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Austrália</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbajdžan</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosna a Hercegovina</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladéš</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgicko</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulharsko</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahrajn</translation>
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
        <translation>Bermudy</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>Brunej</translation>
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
        <translation>Bahamy</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhután</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Bouvetov ostrov</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Bielorusko</translation>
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
        <translation>Kokosové ostrovy</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Stredoafrická republika</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Kongo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Švajčiarsko</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Pobrežie Slonoviny</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cookove ostrovy</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Čile</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Kamerun</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Čína</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Kolumbia</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Kostarika</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Kuba</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Kapverdy</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Vianočný ostrov</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Cyprus</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Česká republika</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Nemecko</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Džibutsko</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dánsko</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominika</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Dominikánska republika</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Alžírsko</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ekvádor</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estónsko</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egypt</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Západná Sahara</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Španielsko</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etiópia</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Fínsko</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fidži</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Falklandy</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikronézia</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Faerské ostrovy</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francúzsko</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Spojené kráľovstvo</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>Štáty GCC</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenada</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Gruzínsko</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Francúzska Guyana</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Ghana</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Gibraltár</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Grónsko</translation>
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
        <translation>Rovníková Guinea</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grécko</translation>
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
        <translation>Hongkong</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>Heardov ostrov a Macdonaldove ostrovy</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Chorvátsko</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Maďarsko</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonézia</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Írsko</translation>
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
        <translation>Britské indickooceánske územie</translation>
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
        <translation>Island</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Taliansko</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamajka</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordánsko</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japonsko</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Keňa</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirgizsko</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Kambodža</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Komory</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Svätý Krištof a Nevis</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Severná Kórea</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Južná Kórea</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuvajt</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Kajmanie ostrovy</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazachstan</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Libanon</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Svätá Lucia</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Lichtenštajnsko</translation>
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
        <translation>Litva</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxembursko</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Lotyšsko</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Líbya</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Maroko</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monako</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldavsko</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagaskar</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Marshallove ostrovy</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Macedónsko</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Mjanmarsko</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolsko</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Macao</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Severné Mariány</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinik</translation>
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
        <translation>Malta</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Maurícius</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldivy</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexiko</translation>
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
        <translation>Nová Kaledónia</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Norfolk</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigéria</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nikaragua</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Holandsko</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Nórsko</translation>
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
        <translation>Nový Zéland</translation>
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
        <translation>Francúzska Polynézia</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua-Nová Guinea</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filipíny</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Poľsko</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint Pierre a Miquelon</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairnove ostrovy</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Portoriko</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugalsko</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palau</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguaj</translation>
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
        <translation>Rumunsko</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Ruská federácia</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saudská Arábia</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Šalamúnove ostrovy</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychely</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudán</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Švédsko</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapur</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Svätá Helena</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovinsko</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbard a Jan Mayen</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovensko</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Sierra Leone</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>San Maríno</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Senegal</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somálsko</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Surinam</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>Svätý Tomáš a Princov ostrov</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Salvádor</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Sýrska arabská republika</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Svazijsko</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Ostrovy Turks a Caicos</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Čad</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Francúzske južné a antarktické územia</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thajsko</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadžikistan</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Východný Timor</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkménsko</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisko</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turecko</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad a Tobago</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzánia</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukrajina</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Uganda</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Spojené štáty americké</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguaj</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Uzbekistan</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Vatikán</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Svätý Vincent a Grenadíny</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Britské Panenské ostrovy</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Americké Panenské ostrovy</translation>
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
        <translation>Wallis a Futuna</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Samoa</translation>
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
        <translation>Juhoafrická republika</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zambia</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>Zair</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabwe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Panely</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informácie o konte</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pripojiť sa k relácii</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Ovládate vzdialenú klávesnicu a myš.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Vzdialené ovládanie klávesnice a myši sa vypnulo.</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Ak sa chcete pripojiť k telefonickej konferencii, vytočte jedno z nižšie uvedených telefónnych čísel a po výzve zadajte tento prístupový kód:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Ďalšie čísla na vytáčanie a viac informácií o službe zvukových konferencií nájdete na adrese </translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Kliknutím na nižšie uvedené prepojenie sa pripojíte k mojej relácii &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Ak vyššie uvedené prepojenie nefunguje, môžete sa k relácii pripojiť takto:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Prejdite na &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Zadajte ID relácie: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Zadajte svoje meno</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Kliknite na „Pripojiť sa k relácii“</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Zadajte heslo relácie: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Kliknite na „Pripojiť sa k relácii“&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Dostali ste pozvánku na reláciu &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Téma: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Dátum a čas: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; o &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Trvanie: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Kliknutím na nasledujúce prepojenie si stiahnete stručnú príručku pre účastníkov:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Viac o &lt;app_name&gt; nájdete na &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>Dobrý deň,</translation>
    </message>
    <message>
        <source>Please join my &lt;app_name&gt; session by following the link below.</source>
        <translation>Pripojte sa k mojej relácii &lt;app_name&gt; pomocou nižšie uvedeného prepojenia.</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Spätný monitor</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Kliknite sem a začnite chatovať</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Vzdialená klávesnica</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Zoznam účastníkov</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Majiteľ konta:</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Panel nástrojov relácie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Správca profilov</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Začať reláciu</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Vyberte svoju krajinu</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabuľa</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Prenos súborov</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Plánovač</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Nedá sa komunikovať so serverom.</translation>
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
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>Án&amp;o</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Skúsiť znova</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Žiadosť o vzdialené ovládanie</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Áno, odovzdať vzdialené ovládanie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Ovládanie klávesnice a myši získate späť stlačením Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Chcete odovzdať ovládanie klávesnice a myši účastníkovi</translation>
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
        <translation>Vzdialene ovládate počítač so systémom Linux. Vzdialené klávesové skratky zatiaľ pre Linux nie sú podporované.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Vzdialené klávesové skratky</translation>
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
        <translation>nedostupné</translation>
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
        <translation>Začať reláciu</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Začať reláciu</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Majiteľ konta:</translation>
    </message>
</context>
<context>
    <name>SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Dnes naplánované relácie</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Plánovač</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Téma</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Časové pásmo</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Trvanie</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Opakovanie</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Vaše meno</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Heslo relácie</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Zahrnúť informácie o telefonickej konferencii</translation>
    </message>
    <message>
        <source>Use default Conference Call Service</source>
        <translation>Použiť predvolenú službu telefonických konferencií</translation>
    </message>
    <message>
        <source>Use custom Conference Call Service</source>
        <translation>Použiť vlastnú službu telefonických konferencií</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Nastaviť ako predvolené</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>Načítať predvolené</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Pripomenúť</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mailová adresa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hod.</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>hod.</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>jednorazovo</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>denne</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>týždenne</translation>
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
        <translation>Neplatná e-mailová adresa.</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Plánovaču sa nepodarilo nadviazať spojenie.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Nesprávne meno používateľa alebo heslo.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Plánovač</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Pripája sa...</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Email Invitation</source>
        <translation>Poslať pozvánku e-mailom</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Kopírovať pozvánku</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Pridať do kalendára</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Dostali ste pozvánku na reláciu [app_name]</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID relácie</translation>
    </message>
    <message>
        <source>The calendar entry could not be written.</source>
        <translation>Položku kalendára sa nepodarilo zapísať.</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Plánovač umožňuje pripraviť nadchádzajúcu alebo opakovanú reláciu a vopred poslať jej podrobnosti účastníkom.[newline][newline]Ak chcete naplánovať reláciu, kliknite na [icon1], vyplňte požadované údaje a kliknite na „Uložiť“. Ak chcete pozvať účastníkov, kliknite na [icon2].[newline][newline]Naplánovanú reláciu začnete dvojitým kliknutím na ňu.</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Plánovač</translation>
    </message>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>pondelok utorok streda štvrtok piatok sobota nedeľa</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hod.</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>hod.</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>jednorazovo</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>denne</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>týždenne</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Reláciu nie je možné naplánovať. Chyba servera.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Dosiahli ste limit naplánovaných relácií.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Aktualizácia zlyhala, pretože relácia bola odstránená.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Reláciu nie je možné naplánovať. Táto relácia už je naplánovaná.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Aktualizácia zlyhala, pretože relácia práve prebieha.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Odstránenie zlyhalo, pretože relácia práve prebieha.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Naozaj chcete odstrániť túto naplánovanú reláciu?</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Ak chcete túto funkciu povoliť, &lt;a href=&quot;[url_pricing]&quot;&gt;kliknite sem&lt;/a&gt; a vyberte firemný program.</translation>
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
        <translation>Nový</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Poslať/kopírovať pozvánku</translation>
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
        <translation>Zadajte ID relácie.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Zadajte 9-miestne ID relácie.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Prilepiť</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Email Session Information</source>
        <translation>Poslať informácie o relácii e-mailom</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Kopírovať informácie o relácii</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Kopírovať ID relácie</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Pripojte sa k mojej relácii &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Zapnúť zvuk</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stlmiť</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Vynútiť stlmenie </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Stlmiť všetkých okrem mňa</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Bez emotikonu</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Súhlasím</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Nesúhlasím</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Rýchlejšie, prosím</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Pomalšie, prosím</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Som spokojný</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Som nespokojný</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Mám otázku</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Chcel(a) by som niečo povedať</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Neprítomný</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Premenovať</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojiť</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Odoslať URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Zmeniť farbu</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Zadajte nové meno</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Naozaj chcete odpojiť 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Povedzte hosťom, aby prešli na prihlasovaciu adresu a zadali 9-miestne ID relácie, alebo účastníkov pozvite kliknutím na nasledujúcu ikonu:[newline][icon1].[newline][newline]Ak chcete zmeniť prezentujúceho, kliknite na rozbaľovaciu ponuku a vyberte nového prezentujúceho. Ak chcete povoliť vzdialené ovládanie, kliknite na rozbaľovaciu ponuku a vyberte účastníka, ktorý bude môcť ovládať vašu klávesnicu a myš.[newline][newline]Ovládací panel relácie umožňuje reláciu pozastaviť, nahrávať a uzamknúť.[newline][newline]Hlavná ponuka sprístupňuje ďalšie funkcie, ako je tabuľa, chat a prenos súborov.[newline]</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Zvuk zapnutý</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Stlmené</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Hovorí</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Vynútene stlmené</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezentujúci</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ovládanie</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Relácia</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Prihlásenie</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Táto relácia je chránená heslom.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Zadajte heslo relácie.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID relácie</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pripojiť sa k relácii</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Predvoľby</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurácia</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Zobrazovať panel vždy navrchu</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Zobrazovať bublinové tipy</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Vytvárať denník pripojenia</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] verzia [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Prenos súborov</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabuľa</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nahrávanie</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Upozornenia</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Zoznam účastníkov</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Ukazovateľ</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funkcie</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Kvalita obrazu</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Najvyššia rýchlosť</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Najvyššia kvalita</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Vypnúť efekt Windows Aero</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Okamžité zostavenie obrazu</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Mierka prezentujúceho</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Nastaviť</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Povoliť službu</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezentujúci</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Divák</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Predvoľby</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurácia</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Zobrazovať panel vždy navrchu</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Zobrazovať bublinové tipy</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Vytvárať denník pripojenia</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] verzia [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Pozastaviť zdieľanie obrazovky</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Obnoviť zdieľanie obrazovky</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustiť nahrávanie</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastaviť nahrávanie</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Uzamknúť reláciu</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Odomknúť reláciu</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Zapnúť priblíženie</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Vypnúť priblíženie</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Ukončiť reláciu</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Opustiť reláciu</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Naozaj chcete reláciu ukončiť?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Naozaj chcete reláciu opustiť?</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Nemáte povolenie vytvoriť reláciu.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Nedá sa pripojiť k serveru &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Predchádzajúca relácia je stále pripojená.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Začína sa relácia...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Pripája sa k relácii...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Skontrolovať aktualizácie</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Bez servera proxy</translation>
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
        <translation>Predvoľby</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurácia</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Vypnúť efekt Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Zobrazovať panel vždy navrchu</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Spúšťať program pri štarte počítača</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Zobrazovať bublinové tipy</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Vytvárať denník pripojenia</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Mierka prezentujúceho</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Text pozastavenia</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Umiestnenie uložených nahrávok</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Informácie o serveri proxy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adresa servera proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port servera proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Typ servera proxy</translation>
    </message>
    <message>
        <source>No WPAD/PAC file found at this address</source>
        <translation>Na tejto adrese sa nenašiel súbor WPAD/PAC</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Na tejto adrese sa nenašiel server proxy</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] verzia [version]</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Automaticky zisťovať nastavenia</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Použiť server proxy</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Vyberte, kam ukladať nahraté relácie</translation>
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
        <translation>Zadané meno používateľa alebo heslo je nesprávne. Skontrolujte údaje zadané v časti Informácie o konte. Alebo chcete teraz začať reláciu so základnými funkciami pomocou zabudovaného bezplatného konta?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Použiť štandardný profil</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Toto heslo je nesprávne.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Skontrolujte heslo.</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Kliknite sem, ak ste zabudli heslo.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Meno používateľa</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Vaše meno</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Zabudli ste heslo?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Nemáte konto?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Začať reláciu</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Reláciu sa nepodarilo začať.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Toto meno používateľa je nesprávne.</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>Ak chcete začať reláciu, vyberte v rozbaľovacej ponuke požadovaný typ relácie a kliknite na tlačidlo „Začať reláciu“.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Začať reláciu</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Set Session Password</source>
        <translation>Nastaviť heslo relácie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Začať reláciu</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Starting session...</source>
        <translation>Začína sa relácia...</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Začať reláciu</translation>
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
        <translation>Ukázať</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Sledovať</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Sledovať &amp;&amp; ovládať</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Začať reláciu</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Smer sledovania</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>Dial-in Number</source>
        <translation>Číslo na vytáčanie</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Prístupový kód</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Funkčné klávesy</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Stlmiť/zapnúť zvuk všetkých účastníkov</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Stlmiť/zapnúť môj zvuk</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Uzamknúť/odomknúť hlasovú konferenciu</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Ukončiť hlasovú konferenciu</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>Ak sa chcete pripojiť k telefonickej konferencii, vytočte číslo krajiny, v ktorej sa nachádzate, a zadajte prístupový kód nasledovaný klávesom *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Ak sa chcete pripojiť k telefonickej konferencii, vytočte číslo krajiny, v ktorej sa nachádzate, a zadajte prístupový kód nasledovaný klávesom #.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Hlasová konferencia</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Kliknite sem pre pokyny ku konferencii</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Písma</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Tučné</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kurzíva</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Podčiarknuté</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Relácia vyprší
o 10 minút.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Relácia vyprší
o 5 minút.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Relácia vyprší
o minútu.</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Zmeniť prezentujúceho</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Odovzdať ovládanie</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Session ID: %1</source>
        <translation>ID relácie: %1</translation>
    </message>
    <message>
        <source>Switching the presenter to %1</source>
        <translation>Prezentujúci sa mení na %1</translation>
    </message>
    <message>
        <source>Leave Session</source>
        <translation>Opustiť reláciu</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pripojiť sa k relácii</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Začať reláciu</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informácie o konte</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Správca profilov</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Ukončiť vzdialené ovládanie</translation>
    </message>
    <message>
        <source>Show Viewer Window</source>
        <translation>Zobraziť okno diváka</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nahrávanie</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Uzamknúť reláciu</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Pozastaviť reláciu</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Ukončiť reláciu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Cancel Presenter Switch</source>
        <translation>Zrušiť zmenu prezentujúceho</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«žiadni diváci»</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Vypnúť (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Connection to the session was lost. Reconnecting...</source>
        <translation>Spojenie s reláciou sa prerušilo. Obnovuje sa pripojenie...</translation>
    </message>
    <message>
        <source>Request Remote Control</source>
        <translation>Požiadať o vzdialené ovládanie</translation>
    </message>
    <message>
        <source>Become Presenter</source>
        <translation>Stať sa prezentujúcim</translation>
    </message>
    <message>
        <source>Floating Back Monitor</source>
        <translation>Plávajúci spätný monitor</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The link could not be opened: no web browser answered.</source>
        <translation>Odkaz sa nepodarilo otvoriť: neodpovedal žiadny webový prehliadač.</translation>
    </message>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Prezentujúci vám poslal nasledujúci odkaz.
Chcete tento odkaz otvoriť v prehliadači?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>VESKInfoDialog</name>
    <message>
        <source>[app_name] is offered to you by</source>
        <translation>[app_name] vám ponúka</translation>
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
        <translation>Vyhľadať priečinok</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Overenie zlyhalo (nesprávne meno používateľa alebo heslo).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Konto je zakázané.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Dosiahol sa maximálny počet súbežných relácií.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>ID relácie nie je k dispozícii.</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Zisťuje sa pripojenie...</translation>
    </message>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Overenie na serveri proxy zlyhalo: meno používateľa alebo heslo je nesprávne.</translation>
    </message>
    <message>
        <source>The session address could not be read: it names no valid session id.</source>
        <translation>Adresu relácie sa nepodarilo prečítať: neobsahuje platné ID relácie.</translation>
    </message>
    <message>
        <source>An address asks to start the session %1. Starting it shares your screen with the participants who join. Do you want to start the session?</source>
        <translation>Adresa žiada o začatie relácie %1. Jej začatím budete zdieľať obrazovku s účastníkmi, ktorí sa pripoja. Chcete reláciu začať?</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt;
 cannot become the presenter. This participant can only view the presenter&apos;s screen.</source>
        <translation>&lt;screen_name&gt;
 sa nemôže stať prezentujúcim. Tento účastník môže iba sledovať obrazovku prezentujúceho.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Reláciu sa nepodarilo začať.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Začína sa relácia...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Pripája sa k relácii...</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Čakajte, prosím...
Obrazovku vzdialeného počítača nemožno zobraziť.
Vzdialený počítač možno na pokračovanie vyžaduje miestny vstup.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Odoslať súbory</translation>
    </message>
    <message>
        <source>&lt;participant name&gt; is recording the session</source>
        <translation>&lt;participant name&gt; nahráva reláciu</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Táto relácia sa nahráva</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Vzdialené ovládanie klávesnice a myši je vypnuté.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Nedá sa pripojiť k zvukovému serveru.</translation>
    </message>
    <message>
        <source>Unable to connect to the serverl</source>
        <translation>Nedá sa pripojiť k serveru.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server. Channel has been terminated.</source>
        <translation>Nedá sa komunikovať so serverom. Kanál bol ukončený.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Relácia sa skončila.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Pripojenie k relácii zlyhalo.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Pripája sa k zvukovému serveru ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Zvukový server bol vypnutý!</translation>
    </message>
</context>
<context>
    <name>ViewerDlg</name>
    <message>
        <source>Windows UAC is active.
Please wait...</source>
        <translation>Kontrola používateľských kont (UAC) systému Windows je aktívna.
Čakajte, prosím...</translation>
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
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>VoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Hlasová konferencia Trelio</translation>
    </message>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Dostali ste žiadosť o účasť na hlasovej konferencii. Pred pripojením nastavte mikrofón a reproduktory pomocou rozbaľovacích ponúk nižšie. </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Pripojiť sa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Hlasitosť mikrofónu</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Hlasitosť reproduktorov</translation>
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
        <translation>Organizátor:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Účastník:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Začiatok:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Časové pásmo:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Trvanie:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID relácie:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Čakajte, prosím.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Relácia sa ešte nezačala.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Pripojíte sa automaticky,
keď organizátor začne reláciu.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Informácie o telefonickej konferencii</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hod.</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>hod.</translation>
    </message>
</context>
</TS>
