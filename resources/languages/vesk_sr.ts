<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr">
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>If you want to schedule sessions in advance or use advanced features, you need to register for a free account on our website.[newline][newline][urltag1][url][urltag2]Why should I register?[closeurltag][newline][newline]</source>
        <translation>Ako želite da unapred planirate sesije ili koristite napredne funkcije, registrujte besplatan nalog na našem veb-sajtu.[newline][newline][urltag1][url][urltag2]Zašto da se registrujem?[closeurltag][newline][newline]</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account yet?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Još nemate nalog?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Zaboravili ste lozinku?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Sačuvaj korisničko ime i lozinku</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Pogrešno korisničko ime ili lozinka.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Korisničko ime</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Vaše ime</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informacije o nalogu</translation>
    </message>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Polje „[lbl_title]“ je prazno.[n][app_name] će koristiti vaše ime za prijavu na operativni sistem.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialog</name>
    <message>
        <source>Please enter your first name.</source>
        <translation>Unesite ime.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Unesite prezime.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Unesite adresu e-pošte.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Navedite ispravnu adresu e-pošte.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Unesite lozinku.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Navedena adresa e-pošte se već koristi.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Napravili smo za vas nalog za [appname].
Proverite e-poštu.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Pravljenje novog naloga nije uspelo.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialogClass</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Želite li sopstveni nalog?</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Samo unesite ime i adresu e-pošte, a zatim kliknite na dugme OK i odmah ćemo vam napraviti besplatan nalog. Poslaćemo vam e-poruku sa podacima o nalogu.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Prezime</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adresa e-pošte</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Poruka o grešci</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Besplatno je!</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Izlazak...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <translation>Funkcija izbora aplikacija vam omogućava da izaberete koje prozore aplikacija želite da prikažete, a koje da sakrijete.[newline][newline]Jednostavno opozovite izbor prozora aplikacija koje želite da sakrijete. [newline][newline]Prozor pregleda prikazuje tačno kako će učesnici videti vaš ekran.[newline][newline]</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Sakrij sve</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Prikaži sve</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Kliknite da biste izabrali drugu boju za skrivene oblasti</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Povratni monitor</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Da biste omogućili ovu funkciju, &lt;a href=&quot;[url_pricing]&quot;&gt;kliknite ovde&lt;/a&gt; i izaberite poslovni paket.</translation>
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
        <translation>Trelio glasovna konferencija</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Pokušaj ponovo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Unable to connect to the Trelio Audio Server.</source>
        <translation>Povezivanje sa Trelio audio-serverom nije moguće.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Pokušajte ponovo da se pridružite glasovnoj konferenciji klikom na „Pokušaj ponovo“.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Ako se problem nastavi, posetite našu </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>stranicu sa čestim pitanjima</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> za više informacija o korišćenju glasovne konferencije ili se obratite našem timu za podršku.</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice conference</source>
        <translation>Glasovna konferencija</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Jačina mikrofona</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Nijedan mikrofon nije uključen</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Jačina zvučnika</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Nijedan zvučnik nije uključen</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Kontrola kvaliteta zvuka</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Završi glasovnu konferenciju</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Glasovna konferencija</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>Select conference mode:</source>
        <translation>Izaberite režim konferencije:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Mikrofon i zvučnici</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Pridruži se glasovnoj konferenciji</translation>
    </message>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Da biste se pridružili glasovnoj konferenciji, uverite se da računar ima dostupne zvučnike.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Da biste započeli glasovnu konferenciju, uverite se da računar ima dostupne i zvučnike i mikrofon.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Glasovna konferencija</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Započni glasovnu konferenciju</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Problem sa zvukom:
 Nije pronađen mikrofon ni zvučnici.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Problem sa zvukom:
 Nisu pronađeni zvučnici.</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Izabrani audio-uređaj
 trenutno nije dostupan.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Napredna podešavanja zvuka</translation>
    </message>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Osetljivost mikrofona</translation>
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
        <translation>Pozitivne vrednosti osetljivosti omogućavaju vam da tiše govorite u mikrofon, ali će se pozadinska buka verovatnije čuti.
  
  Negativne vrednosti filtriraju pozadinsku buku, ali ćete možda morati da govorite glasnije.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Smanjenje šuma</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Poništavanje eha</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Sačuvaj kao podrazumevano</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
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
        <translation>Nema dostupne nove verzije.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
</context>
<context>
    <name>BalloonTooltip</name>
    <message>
        <source>Show this help</source>
        <translation>Prikaži ovu pomoć</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Zahtev za promenu prezentera</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter and allow remote control. Do you accept?</source>
        <translation>Od vas se traži da postanete prezenter i dozvolite daljinsko upravljanje. Prihvatate li?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Pre nego što prihvatite klikom na „Da“, zatvorite sve poverljive prozore.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Izbor aplikacija</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Od vas se traži da postanete prezenter 
i dozvolite daljinsko upravljanje. Prihvatate li?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Od vas se traži da postanete prezenter.
Prihvatate li?</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Povratni monitor</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Grupno ćaskanje</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Svi</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Ćaskanje</translation>
    </message>
</context>
<context>
    <name>ChatWndClass</name>
    <message>
        <source>Send</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Za:</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Testiranje veze...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Obrada...</translation>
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
        <translation>SESIJA JE PAUZIRANA</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Čuvanje profila nije moguće.</translation>
    </message>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profil je uspešno sačuvan.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Brisanje profila sa servera nije uspelo.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profil je uspešno izbrisan.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: the folder %1 cannot be written, so changes to them are lost.</source>
        <translation>Vaša podešavanja ne mogu da se sačuvaju: u fasciklu %1 ne može da se upisuje, pa će se izmene izgubiti.</translation>
    </message>
    <message>
        <source>Your settings file %1 cannot be read. The program uses its default settings and cannot keep changes to them.</source>
        <translation>Datoteka podešavanja %1 ne može da se pročita. Program koristi podrazumevana podešavanja i ne može da sačuva njihove izmene.</translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read whole, and no copy of it could be made. It is left as it is; changes to the settings are not kept.</source>
        <translation>Datoteka podešavanja %1 nije mogla da se pročita u celosti, a nije mogla da se napravi ni njena kopija. Ostavljena je kakva jeste; izmene podešavanja se ne čuvaju.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. An unchanged copy of it is kept as %1; the settings that could still be read are used.</source>
        <translation>Datoteka podešavanja nije mogla da se pročita u celosti. Njena neizmenjena kopija je sačuvana kao %1; koriste se podešavanja koja su ipak mogla da se pročitaju.</translation>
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
        <translation>[app_name] ne može da se poveže. Proverite da li ste povezani na internet.
&lt;br&gt;&lt;br&gt;
Ako na računaru koristite lični zaštitni zid, uverite se da je [app_name] omogućen i da mu je dozvoljeno povezivanje na internet.
&lt;br&gt;&lt;br&gt;
Ako su vam potrebna uputstva kako da omogućite [app_name] u ličnom zaštitnom zidu, posetite sledeći veb-sajt:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Ako nemate lični zaštitni zid, verovatno radite u korporativnoj mreži i [app_name] nije mogao automatski da otkrije konfiguraciju proksi servera. U tom slučaju ručno unesite podatke o proksi serveru.</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adresa proksi servera</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port proksi servera</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Ako ne znate podatke o proksi serveru svoje korporativne mreže, obratite se administratoru sistema ili IT podršci.
&lt;br/&gt;&lt;br/&gt;
Ako i dalje ne možete da se povežete, potražite rešenje u odeljku za podršku na našem veb-sajtu ili se obratite timu za podršku za [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tip proksi servera</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Koristi skriptu za automatsku konfiguraciju</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Koristi proksi server</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Automatski otkrij podešavanja</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Ova opcija nije uspela. Pokušajte neku drugu.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Bez proksi servera</translation>
    </message>
</context>
<context>
    <name>CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Nove aplikacije</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Radna površina</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Traka zadataka i sistemski prozori</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Traka zadataka i sistemski prozori</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Pozadina</translation>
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
        <translation>Unesite svoje ime.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio glasovna konferencija</translation>
    </message>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Ovim ćete zatvoriti informacije o glasovnoj konferenciji za sebe i sve učesnike. Možete ih ponovo otvoriti bilo kada kasnije. Želite li zaista da nastavite?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio glasovna konferencija</translation>
    </message>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Želite li zaista da završite glasovnu konferenciju za sve učesnike?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Prenos datoteka</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Prihvati</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odbij</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Uvek primeni na datoteke koje šalje ovaj korisnik</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 želi da prenese datoteke (%2) na vaš računar.
Ukupna veličina svih datoteka je %3</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Izaberite direktorijum</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Fascikla je izabrana.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Fascikla ne može da se napravi.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Na ovoj lokaciji već postoje datoteke sa istim imenom. Želite li da ih zamenite?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Da biste preneli datoteke učesnicima, kliknite na „Dodaj“, izaberite datoteke koje želite da prenesete, izaberite primaoce, a zatim kliknite na „Pošalji“.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Datoteke</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ukloni</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Primaoci</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Prenos datoteka</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Izaberite datoteke</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Primanje datoteka je završeno.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Primanje datoteka je otkazano.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Slanje datoteka je završeno.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Slanje datoteka je otkazano.</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 je odbio/la datoteke.</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Slanje datoteke: %1  %2%
Ukupni napredak: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Primanje datoteke: %1 %2%
Ukupni napredak: %3%</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Tabla vam omogućava da crtate po ekranu.[newline][newline]Kliknite desnim tasterom bilo gde na ekranu da biste se vratili na uobičajeni pokazivač miša.[newline][newline]Možete i drugim učesnicima da dozvolite korišćenje table.[newline][newline]</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Slobodna ruka</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linija</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Pravougaonik</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Popunjen pravougaonik</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Popunjena elipsa</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Strelica nadesno</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Strelica nalevo</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Popunjena strelica nadesno</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Popunjena strelica nalevo</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Laserski pokazivač</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Obriši sve</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumica</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Svi korisnici</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Sačuvaj datoteku</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Slika ne može da se sačuva.</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Da biste omogućili ovu funkciju, &lt;a href=&quot;[url_pricing]&quot;&gt;kliknite ovde&lt;/a&gt; i izaberite poslovni paket.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Alatke</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Boja</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Debljina</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Učesnici</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabla</translation>
    </message>
</context>
<context>
    <name>HighlightWndClass</name>
    <message>
        <source>Tools</source>
        <translation>Alatke</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Boja</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Debljina</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumica</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Učesnici</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Da biste omogućili ovu funkciju, &lt;a href=&quot;[url_pricing]&quot;&gt;kliknite ovde&lt;/a&gt; i izaberite poslovni paket.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Da bi se pridružili vašoj sesiji, učesnici otvaraju URL za prijavu u pregledaču, unose ID sesije, lozinku sesije (samo ako ste je postavili) i svoje ime, a zatim kliknu na dugme „Pridruži se sesiji“. Nekoliko sekundi kasnije učesnici će videti vaš ekran.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Čeka se prezenter...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Povezivanje sa sesijom...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pridruži se sesiji</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Da biste se pridružili sesiji, zatražite od organizatora devetocifreni ID sesije i unesite ga ovde.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sesije</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Vaše ime</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pridruži se sesiji</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Sesija je zaključana.</translation>
    </message>
</context>
<context>
    <name>LayeredWindow</name>
    <message>
        <source>Whiteboard</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Drawing on the screen needs a compositing window manager.</source>
        <translation>Za crtanje po ekranu potreban je menadžer prozora sa kompozicijom.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Organizator napušta sesiju</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Vi ste organizator sesije. Kada napustite sesiju, možete da je završite za sve učesnike ili da ulogu organizatora prenesete na nekog drugog.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Šta želite da uradite?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Vrati se u sesiju.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Završi sesiju za sve.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Prenesi ulogu organizatora na</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (prezenter)</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Promena prezentera...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] može da se koristi u razne svrhe. Menadžer profila vam omogućava da prilagodite [app_name] i unapred definišete profile za svaku od njih.[newline][newline]Za svaki profil možete da odredite koje će funkcije biti dostupne tokom sesije i da podesite željene postavke, kao što su kvalitet slike i izbor aplikacija.[newline][newline]Da biste napravili profil, kliknite na [icon1], izaberite postavke i funkcije sesije i kliknite na „Sačuvaj“.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Postavi kao podrazumevani</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Da biste omogućili ovu funkciju, &lt;a href=&quot;[url_pricing]&quot;&gt;kliknite ovde&lt;/a&gt; i izaberite poslovni paket.</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Ime profila</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Željene postavke</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funkcije</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Kvalitet slike</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Najveća brzina</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Najbolji kvalitet</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Izbor aplikacija</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Nove aplikacije</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Radna površina</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Traka zadataka &amp;&amp; sistem</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Pozadina</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracija</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Trenutno iscrtavanje ekrana</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Postavi lozinku sesije</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Automatski započni snimanje</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Menadžer profila</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Želite li zaista da izbrišete profil: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezenter</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Prenos datoteka</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Snimanje</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Obaveštenja</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Ćaskanje</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Gledalac</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista učesnika</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pokazivač</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Početni smer gledanja</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Prikazivanje</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Gledanje</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Gledanje &amp;&amp; upravljanje</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Postavi pri početku sesije</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Ovaj proksi server zahteva potvrdu identiteta</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Vaš proksi server ili pristup internetu zaštićen je lozinkom.

Unesite ime i lozinku koje koristite za povezivanje na internet ili prijavu na Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Korisničko ime za proksi server</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Lozinka za proksi server</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domen</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Pogrešno korisničko ime ili lozinka.</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Svi</translation>
    </message>
</context>
<context>
    <name>PushUrlDialogClass</name>
    <message>
        <source>To:</source>
        <translation>Za:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Svi</translation>
    </message>
</context>
<context>
    <name>QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Iseci</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Nalepi</translation>
    </message>
</context>
<context>
    <name>QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Iseci</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Nalepi</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Izaberi sve</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Traži u:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazad</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Napred</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Nadređeni direktorijum</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Napravi novu fasciklu</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Prikaz liste</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detaljan prikaz</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Direktorijum:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Ime datoteke:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Datoteke tipa:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Direktorijumi</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Izaberi</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otvori</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Sačuvaj</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Fascikla</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Računar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veličina</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Datum izmene</translation>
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
        <translation>Standardni profil</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andora</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Ujedinjeni Arapski Emirati</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Avganistan</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigva i Barbuda</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Angila</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albanija</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Jermenija</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Holandski Antili</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarktik</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Američka Samoa</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Austrija</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australija</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbejdžan</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosna i Hercegovina</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladeš</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgija</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bugarska</translation>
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
        <translation>Bermudi</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>Brunej</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivija</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brazil</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahami</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Butan</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Ostrvo Buve</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Bocvana</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Belorusija</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Beliz</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Kokosova ostrva</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Centralnoafrička Republika</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Kongo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Švajcarska</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Obala Slonovače</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Ostrva Kuk</translation>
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
        <translation>Kina</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Kolumbija</translation>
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
        <translation>Zelenortska ostrva</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Božićno ostrvo</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Kipar</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Češka Republika</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Nemačka</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Džibuti</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danska</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominika</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Dominikanska Republika</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Alžir</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ekvador</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estonija</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egipat</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Zapadna Sahara</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritreja</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Španija</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etiopija</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finska</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fidži</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Foklandska ostrva</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikronezija</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Farska ostrva</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francuska</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Ujedinjeno Kraljevstvo</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>Zemlje GCC</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenada</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Gruzija</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Francuska Gvajana</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Gana</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Gibraltar</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Grenland</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambija</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Gvineja</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Gvadalupe</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Ekvatorijalna Gvineja</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grčka</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Gvatemala</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Guam</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Gvineja-Bisao</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Gvajana</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>Ostrvo Herd i ostrva Mekdonald</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Hrvatska</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Mađarska</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonezija</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irska</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Izrael</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Indija</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Britanska Indijska Okeanska Teritorija</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Irak</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Iran</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Island</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italija</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamajka</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordan</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenija</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirgistan</translation>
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
        <translation>Komori</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Sveti Kits i Nevis</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Severna Koreja</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Južna Koreja</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuvajt</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Ostrva Kajman</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazahstan</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Liban</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Sveta Lucija</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Lihtenštajn</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Šri Lanka</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Liberija</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesoto</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Litvanija</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luksemburg</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Letonija</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libija</translation>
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
        <translation>Moldavija</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagaskar</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Maršalska ostrva</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Makedonija</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Mjanmar</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolija</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Makao</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Severna Marijanska ostrva</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinik</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritanija</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Monserat</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malta</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Mauricijus</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldivi</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malavi</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Meksiko</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malezija</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambik</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibija</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Nova Kaledonija</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Ostrvo Norfolk</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigerija</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nikaragva</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Holandija</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norveška</translation>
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
        <translation>Novi Zeland</translation>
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
        <translation>Francuska Polinezija</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua Nova Gvineja</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filipini</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Poljska</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Sveti Pjer i Mikelon</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitkarn</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Portoriko</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palau</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paragvaj</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Katar</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Reunion</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Rumunija</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Ruska Federacija</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Ruanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saudijska Arabija</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Solomonska Ostrva</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Sejšeli</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudan</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Švedska</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapur</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Sveta Jelena</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenija</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbard i Jan Majen</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovačka</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Sijera Leone</translation>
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
        <translation>Somalija</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Surinam</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>Sao Tome i Principe</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Sirijska Arapska Republika</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Svazilend</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Ostrva Turks i Kaikos</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Čad</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Francuske Južne Teritorije</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Tajland</translation>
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
        <translation>Istočni Timor</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunis</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turska</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad i Tobago</translation>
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
        <translation>Tanzanija</translation>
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
        <translation>Sjedinjene Američke Države</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Urugvaj</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Uzbekistan</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Vatikan</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Sveti Vinsent i Grenadini</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venecuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Britanska Devičanska Ostrva</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Američka Devičanska Ostrva</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Vijetnam</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>Valis i Futuna</translation>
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
        <translation>Majot</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Južnoafrička Republika</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zambija</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>Zair</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabve</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Paneli</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informacije o nalogu</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pridruži se sesiji</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Imate daljinsko upravljanje tastaturom i mišem.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Daljinsko upravljanje tastaturom i mišem je onemogućeno.</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Da biste se pridružili telefonskoj konferenciji, pozovite jedan od brojeva telefona u nastavku i kada se to zatraži unesite sledeći pristupni kod:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Dodatni brojevi za pozivanje i više informacija o usluzi audio-konferencija nalaze se na adresi </translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Kliknite na vezu ispod da biste se pridružili mojoj &lt;app_name&gt; sesiji</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Ako gornja veza ne radi, sesiji možete da se pridružite i ovako:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Idite na &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Unesite ID sesije: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Unesite svoje ime</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Kliknite na „Pridruži se sesiji“</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Unesite lozinku sesije: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Kliknite na „Pridruži se sesiji“&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Pozvani ste na &lt;app_name&gt; sesiju.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Tema: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Datum i vreme: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; u &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Trajanje: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Kliknite na sledeću vezu da biste preuzeli kratko uputstvo za učesnike:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Saznajte više o aplikaciji &lt;app_name&gt; na adresi &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>Zdravo,</translation>
    </message>
    <message>
        <source>Please join my &lt;app_name&gt; session by following the link below.</source>
        <translation>Pridružite se mojoj &lt;app_name&gt; sesiji preko veze ispod.</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Povratni monitor</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Ćaskanje</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Kliknite ovde za ćaskanje</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Daljinska tastatura</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista učesnika</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Vlasnik naloga:</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Traka sa alatkama sesije</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Podešavanja</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Menadžer profila</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Započni sesiju</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Izaberite svoju zemlju</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Prenos datoteka</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Komunikacija sa serverom nije moguća.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Pokušaj ponovo</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Zahtev za daljinsko upravljanje</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Da, daj daljinsko upravljanje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Da biste povratili upravljanje tastaturom i mišem, pritisnite Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Želite li da upravljanje tastaturom i mišem date učesniku</translation>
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
        <translation>Daljinski upravljate Linux računarom. Daljinske kombinacije tastera još nisu podržane za Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Daljinske kombinacije tastera</translation>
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
        <translation>nije dostupno</translation>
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
        <translation>Započni sesiju</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Započni sesiju</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Vlasnik naloga:</translation>
    </message>
</context>
<context>
    <name>SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Današnje zakazane sesije</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Vremenska zona</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Trajanje</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Ponavljanje</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Vaše ime</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Lozinka sesije</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Uključi informacije o telefonskoj konferenciji</translation>
    </message>
    <message>
        <source>Use default Conference Call Service</source>
        <translation>Koristi podrazumevanu uslugu telefonskih konferencija</translation>
    </message>
    <message>
        <source>Use custom Conference Call Service</source>
        <translation>Koristi prilagođenu uslugu telefonskih konferencija</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Postavi kao podrazumevano</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>Učitaj podrazumevano</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Podseti me</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adresa e-pošte</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>sat</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>sati</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>jednokratno</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>dnevno</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>nedeljno</translation>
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
        <translation>Nevažeća adresa e-pošte.</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Planer nije uspeo da uspostavi vezu.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Pogrešno korisničko ime ili lozinka.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Povezivanje...</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Email Invitation</source>
        <translation>Pošalji pozivnicu e-poštom</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Kopiraj pozivnicu</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Dodaj u kalendar</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Pozvani ste na [app_name] sesiju</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sesije</translation>
    </message>
    <message>
        <source>The calendar entry could not be written.</source>
        <translation>Upis u kalendar nije uspeo.</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Planer vam omogućava da organizujete predstojeću ili ponavljajuću sesiju i unapred pošaljete detalje učesnicima.[newline][newline]Da biste zakazali sesiju, kliknite na [icon1], popunite potrebne podatke i kliknite na „Sačuvaj“. Da biste pozvali učesnike, kliknite na [icon2].[newline][newline]Da biste započeli zakazanu sesiju, dvaput kliknite na nju.</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>ponedeljak utorak sreda četvrtak petak subota nedelja</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>sat</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>sati</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>jednokratno</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>dnevno</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>nedeljno</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Sesiju nije moguće zakazati. Greška servera.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Dostigli ste ograničenje zakazanih sesija.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Ažuriranje nije uspelo jer je sesija izbrisana.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Sesiju nije moguće zakazati. Ova sesija je već zakazana.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Ažuriranje nije uspelo jer sesija trenutno traje.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Brisanje nije uspelo jer sesija trenutno traje.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Da li ste sigurni da želite da izbrišete ovu zakazanu sesiju?</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Da biste omogućili ovu funkciju, &lt;a href=&quot;[url_pricing]&quot;&gt;kliknite ovde&lt;/a&gt; i izaberite poslovni paket.</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsListClass</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Pošalji/kopiraj pozivnicu</translation>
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
        <translation>Unesite ID sesije.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Unesite devetocifreni ID sesije.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Nalepi</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Email Session Information</source>
        <translation>Pošalji informacije o sesiji e-poštom</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Kopiraj informacije o sesiji</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Kopiraj ID sesije</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Pridružite se mojoj &lt;app_name&gt; sesiji</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Uključi zvuk</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Isključi zvuk</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Prinudno isključi zvuk </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Isključi zvuk svima osim meni</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Bez emotikona</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Slažem se</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Ne slažem se</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Brže, molim</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Sporije, molim</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Zadovoljan/na sam</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Nezadovoljan/na sam</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Imam pitanje</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Želim nešto da kažem</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Odsutan</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Preimenuj</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Prekini vezu</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Pošalji URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Promeni boju</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Unesite novo ime</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Želite li zaista da prekinete vezu sa 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Recite gostima da odu na URL za prijavu i unesu devetocifreni ID sesije ili kliknite na sledeću ikonu da biste pozvali učesnike:[newline][icon1].[newline][newline]Da biste promenili prezentera, kliknite na padajući meni i izaberite novog prezentera. Da biste dozvolili daljinsko upravljanje, kliknite na padajući meni i izaberite učesnika koji će moći da upravlja vašom tastaturom i mišem.[newline][newline]Traka za kontrolu sesije vam omogućava da pauzirate, snimate i zaključate sesiju.[newline][newline]Traka glavnog menija vam omogućava da koristite dodatne funkcije, kao što su tabla, ćaskanje i prenos datoteka.[newline]</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Zvuk uključen</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Zvuk isključen</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Govori</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Prinudno utišan</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezenter</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Upravljanje</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesija</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Prijava</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Ova sesija je zaštićena lozinkom.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Unesite lozinku sesije.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sesije</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pridruži se sesiji</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Željene postavke</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracija</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Prikaži panel uvek na vrhu</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Prikaži savete u oblačićima</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Napravi evidenciju veze</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] verzija [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Podešavanja</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Prenos datoteka</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Snimanje</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Obaveštenja</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Ćaskanje</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista učesnika</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pokazivač</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funkcije</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Kvalitet slike</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Najveća brzina</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Najbolji kvalitet</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Onemogući Windows Aero efekat</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Trenutno iscrtavanje ekrana</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Razmera prezentera</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Postavi</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Omogući uslugu</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezenter</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Gledalac</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Željene postavke</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracija</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Prikaži panel uvek na vrhu</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Prikaži savete u oblačićima</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Napravi evidenciju veze</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] verzija [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Podešavanja</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Pauziraj deljenje ekrana</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Nastavi deljenje ekrana</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Započni snimanje</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zaustavi snimanje</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Zaključaj sesiju</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Otključaj sesiju</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Uključi zumiranje</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Isključi zumiranje</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Završi sesiju</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Napusti sesiju</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Želite li zaista da završite sesiju?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Želite li zaista da napustite sesiju?</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Nemate dozvolu da napravite sesiju.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Povezivanje sa &lt;app_name&gt; serverom nije moguće.</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Prethodna sesija je još povezana.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Pokretanje sesije...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Pridruživanje sesiji...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Podešavanja</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Podešavanja</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Proveri ima li ažuriranja</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Bez proksi servera</translation>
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
        <translation>Željene postavke</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracija</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Onemogući Windows Aero efekat</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Prikaži panel uvek na vrhu</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Pokreni program pri pokretanju računara</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Prikaži savete u oblačićima</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Napravi evidenciju veze</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Razmera prezentera</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Tekst pauze</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Lokacija sačuvanih snimaka</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Informacije o proksi serveru</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adresa proksi servera</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port proksi servera</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tip proksi servera</translation>
    </message>
    <message>
        <source>No WPAD/PAC file found at this address</source>
        <translation>Na ovoj adresi nije pronađena WPAD/PAC datoteka</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Na ovoj adresi nije pronađen proksi server</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] verzija [version]</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Automatski otkrij podešavanja</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Koristi proksi server</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Izaberite gde da se čuvaju snimljene sesije</translation>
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
        <translation>Korisničko ime i/ili lozinka koje ste uneli nisu ispravni. Proverite podatke koje ste uneli u odeljku „Informacije o nalogu“. Ili želite li da odmah započnete sesiju sa osnovnim funkcijama pomoću ugrađenog besplatnog naloga?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Koristi standardni profil</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Ova lozinka nije ispravna.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Proverite lozinku.</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Kliknite ovde ako ste zaboravili lozinku.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Korisničko ime</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Vaše ime</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Zaboravili ste lozinku?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Nemate nalog?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Započni sesiju</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Sesija nije mogla da se započne.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Ovo korisničko ime nije ispravno.</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>Da biste započeli sesiju, izaberite željeni tip sesije iz padajućeg menija, a zatim kliknite na dugme „Započni sesiju“.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Započni sesiju</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Set Session Password</source>
        <translation>Postavi lozinku sesije</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Započni sesiju</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Starting session...</source>
        <translation>Pokretanje sesije...</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Započni sesiju</translation>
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
        <translation>Prikazivanje</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Gledanje</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Gledanje &amp;&amp; upravljanje</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Započni sesiju</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Smer gledanja</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>Dial-in Number</source>
        <translation>Broj za pozivanje</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Pristupni kod</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Funkcijski tasteri</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Isključi/uključi zvuk svih učesnika</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Isključi/uključi moj zvuk</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Zaključaj/otključaj glasovnu konferenciju</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Završi glasovnu konferenciju</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>Da biste se pridružili telefonskoj konferenciji, pozovite broj zemlje u kojoj se nalazite i unesite pristupni kod, a zatim taster *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Da biste se pridružili telefonskoj konferenciji, pozovite broj zemlje u kojoj se nalazite i unesite pristupni kod, a zatim taster #.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Glasovna konferencija</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Kliknite ovde za uputstva za konferenciju</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Fontovi</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Podebljano</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kurziv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>Po&amp;dvučeno</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Sesija ističe
za 10 minuta.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Sesija ističe
za 5 minuta.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Sesija ističe
za jedan minut.</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Promeni prezentera</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Daj upravljanje</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Session ID: %1</source>
        <translation>ID sesije: %1</translation>
    </message>
    <message>
        <source>Switching the presenter to %1</source>
        <translation>Promena prezentera na %1</translation>
    </message>
    <message>
        <source>Leave Session</source>
        <translation>Napusti sesiju</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pridruži se sesiji</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Započni sesiju</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informacije o nalogu</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Menadžer profila</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Zaustavi daljinsko upravljanje</translation>
    </message>
    <message>
        <source>Show Viewer Window</source>
        <translation>Prikaži prozor gledaoca</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Snimanje</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Zaključaj sesiju</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Pauziraj sesiju</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Završi sesiju</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Cancel Presenter Switch</source>
        <translation>Otkaži promenu prezentera</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«nema gledalaca»</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Onemogući (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Connection to the session was lost. Reconnecting...</source>
        <translation>Veza sa sesijom je izgubljena. Ponovno povezivanje...</translation>
    </message>
    <message>
        <source>Request Remote Control</source>
        <translation>Zatraži daljinsko upravljanje</translation>
    </message>
    <message>
        <source>Become Presenter</source>
        <translation>Postani prezenter</translation>
    </message>
    <message>
        <source>Floating Back Monitor</source>
        <translation>Plutajući povratni monitor</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The link could not be opened: no web browser answered.</source>
        <translation>Link nije moguće otvoriti: nijedan veb pregledač nije odgovorio.</translation>
    </message>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Prezenter vam je poslao sledeću vezu.
Želite li da otvorite ovu vezu u pregledaču?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>VESKInfoDialog</name>
    <message>
        <source>[app_name] is offered to you by</source>
        <translation>[app_name] vam nudi</translation>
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
        <translation>Potraži fasciklu</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Potvrda identiteta nije uspela (pogrešno korisničko ime ili lozinka).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Nalog je onemogućen.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Dostignut je najveći broj istovremenih sesija.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>ID sesije nije dostupan.</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Otkrivanje veze...</translation>
    </message>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Potvrda identiteta na proksi serveru nije uspela: korisničko ime ili lozinka nisu ispravni.</translation>
    </message>
    <message>
        <source>The session address could not be read: it names no valid session id.</source>
        <translation>Adresa sesije ne može da se pročita: ne sadrži ispravan ID sesije.</translation>
    </message>
    <message>
        <source>An address asks to start the session %1. Starting it shares your screen with the participants who join. Do you want to start the session?</source>
        <translation>Jedna adresa traži pokretanje sesije %1. Njenim pokretanjem delite svoj ekran sa učesnicima koji se pridruže. Želite li da započnete sesiju?</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt;
 cannot become the presenter. This participant can only view the presenter&apos;s screen.</source>
        <translation>&lt;screen_name&gt;
 ne može da postane prezenter. Ovaj učesnik može samo da gleda prezenterov ekran.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Sesija nije mogla da se započne.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Pokretanje sesije...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Pridruživanje sesiji...</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Sačekajte...
Ne možete da vidite ekran udaljenog računara.
Udaljeni računar možda zahteva lokalni unos da bi nastavio.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Pošalji datoteke</translation>
    </message>
    <message>
        <source>&lt;participant name&gt; is recording the session</source>
        <translation>&lt;participant name&gt; snima sesiju</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Ova sesija se snima</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Daljinsko upravljanje tastaturom i mišem je onemogućeno.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Povezivanje sa audio-serverom nije moguće.</translation>
    </message>
    <message>
        <source>Unable to connect to the serverl</source>
        <translation>Povezivanje sa serverom nije moguće.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server. Channel has been terminated.</source>
        <translation>Komunikacija sa serverom nije moguća. Kanal je prekinut.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Sesija je završena.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Pridruživanje sesiji nije uspelo.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Povezivanje sa audio-serverom ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Audio-server je ugašen!</translation>
    </message>
</context>
<context>
    <name>ViewerDlg</name>
    <message>
        <source>Windows UAC is active.
Please wait...</source>
        <translation>Windows UAC je aktivan.
Sačekajte...</translation>
    </message>
</context>
<context>
    <name>ViewerTextEditClass</name>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>VoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Trelio glasovna konferencija</translation>
    </message>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Pozvani ste da učestvujete u glasovnoj konferenciji. Pre pridruživanja podesite mikrofon i zvučnike pomoću padajućih menija ispod. </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Pridruži se</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Jačina mikrofona</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Jačina zvučnika</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organizator:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Učesnik:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Početak:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Vremenska zona:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Trajanje:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID sesije:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Sačekajte.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Sesija još nije započela.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Bićete povezani automatski
kada organizator započne sesiju.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Informacije o telefonskoj konferenciji</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>sat</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>sati</translation>
    </message>
</context>
</TS>
