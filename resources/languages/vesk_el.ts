<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>If you want to schedule sessions in advance or use advanced features, you need to register for a free account on our website.[newline][newline][urltag1][url][urltag2]Why should I register?[closeurltag][newline][newline]</source>
        <translation>Εάν θέλετε να προγραμματίζετε συνόδους εκ των προτέρων ή να χρησιμοποιείτε προηγμένες λειτουργίες, πρέπει να εγγραφείτε για έναν δωρεάν λογαριασμό στην τοποθεσία μας.[newline][newline][urltag1][url][urltag2]Γιατί να εγγραφώ;[closeurltag][newline][newline]</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account yet?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Δεν έχετε ακόμη λογαριασμό;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Ξεχάσατε τον κωδικό πρόσβασης;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Αποθήκευση ονόματος χρήστη και κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Λανθασμένο όνομα χρήστη ή κωδικός πρόσβασης.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Το όνομά σας</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Πληροφορίες λογαριασμού</translation>
    </message>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Το πεδίο «[lbl_title]» είναι κενό.[n]Το [app_name] θα χρησιμοποιήσει το όνομα σύνδεσης του λειτουργικού σας συστήματος.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialog</name>
    <message>
        <source>Please enter your first name.</source>
        <translation>Εισαγάγετε το όνομά σας.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Εισαγάγετε το επώνυμό σας.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Εισαγάγετε τη διεύθυνση email σας.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Εισαγάγετε μια έγκυρη διεύθυνση email.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Εισαγάγετε έναν κωδικό πρόσβασης.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Η καθορισμένη διεύθυνση email χρησιμοποιείται ήδη.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Δημιουργήσαμε για εσάς έναν λογαριασμό [appname].
Ελέγξτε το email σας.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία νέου λογαριασμού.</translation>
    </message>
</context>
<context>
    <name>AccountRegistrationDialogClass</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Θέλετε δικό σας λογαριασμό;</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Απλώς πληκτρολογήστε το όνομα και τη διεύθυνση email σας και πατήστε το κουμπί OK· θα δημιουργήσουμε αμέσως έναν δωρεάν λογαριασμό για εσάς. Θα σας στείλουμε ένα email με τα στοιχεία του λογαριασμού σας.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Επώνυμο</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Διεύθυνση email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Μήνυμα σφάλματος</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Είναι δωρεάν!</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Έξοδος...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <translation>Με τη λειτουργία επιλογής εφαρμογών μπορείτε να επιλέξετε ποια παράθυρα εφαρμογών θέλετε να εμφανίζονται ή να αποκρύπτονται.[newline][newline]Απλώς καταργήστε την επιλογή των παραθύρων εφαρμογών που θέλετε να αποκρύψετε. [newline][newline]Το παράθυρο προεπισκόπησης δείχνει ακριβώς πώς βλέπουν οι συμμετέχοντες την οθόνη σας.[newline][newline]</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Απόκρυψη όλων</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Εμφάνιση όλων</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Κάντε κλικ για να επιλέξετε άλλο χρώμα για τις κρυφές περιοχές</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Οθόνη ελέγχου</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Για να ενεργοποιήσετε αυτήν τη λειτουργία, &lt;a href=&quot;[url_pricing]&quot;&gt;κάντε κλικ εδώ&lt;/a&gt; και επιλέξτε ένα επαγγελματικό πρόγραμμα.</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWndClass</name>
    <message>
        <source>Monitor 1</source>
        <translation>Οθόνη 1</translation>
    </message>
    <message>
        <source>Monitor 2</source>
        <translation>Οθόνη 2</translation>
    </message>
    <message>
        <source>Monitor 3</source>
        <translation>Οθόνη 3</translation>
    </message>
    <message>
        <source>Monitor 4</source>
        <translation>Οθόνη 4</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Φωνητική διάσκεψη Trelio</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Νέα προσπάθεια</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Unable to connect to the Trelio Audio Server.</source>
        <translation>Δεν είναι δυνατή η σύνδεση με τον διακομιστή ήχου Trelio.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Προσπαθήστε ξανά να συμμετάσχετε στη φωνητική διάσκεψη κάνοντας κλικ στο «Νέα προσπάθεια».</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Εάν το πρόβλημα παραμένει, επισκεφθείτε τη </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>σελίδα συχνών ερωτήσεων</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> για περισσότερες πληροφορίες σχετικά με τη φωνητική διάσκεψη ή επικοινωνήστε με την ομάδα υποστήριξής μας.</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice conference</source>
        <translation>Φωνητική διάσκεψη</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Ένταση μικροφώνου</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Δεν υπάρχει ενεργό μικρόφωνο</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Ένταση ηχείων</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Δεν υπάρχουν ενεργά ηχεία</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Έλεγχος ποιότητας ήχου</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Τερματισμός φωνητικής διάσκεψης</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Φωνητική διάσκεψη</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>Select conference mode:</source>
        <translation>Επιλογή λειτουργίας διάσκεψης:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Τηλέφωνο</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Μικρόφωνο και ηχεία</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Συμμετοχή σε φωνητική διάσκεψη</translation>
    </message>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Για να συμμετάσχετε σε φωνητική διάσκεψη, βεβαιωθείτε ότι ο υπολογιστής σας διαθέτει ηχεία.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Για να ξεκινήσετε φωνητική διάσκεψη, βεβαιωθείτε ότι ο υπολογιστής σας διαθέτει ηχεία και μικρόφωνο.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Φωνητική διάσκεψη</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Έναρξη φωνητικής διάσκεψης</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Πρόβλημα ήχου:
 Δεν εντοπίστηκε μικρόφωνο ή ηχεία.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Πρόβλημα ήχου:
 Δεν εντοπίστηκαν ηχεία.</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Η επιλεγμένη συσκευή ήχου
 δεν είναι διαθέσιμη αυτήν τη στιγμή.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Προηγμένες ρυθμίσεις ήχου</translation>
    </message>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Ευαισθησία μικροφώνου</translation>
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
        <translation>Οι θετικές τιμές ευαισθησίας σάς επιτρέπουν να μιλάτε πιο σιγά στο μικρόφωνο, αλλά οι θόρυβοι του περιβάλλοντος ακούγονται πιθανότερα.
  
  Οι αρνητικές τιμές ευαισθησίας φιλτράρουν τους θορύβους του περιβάλλοντος, αλλά μπορεί να χρειαστεί να μιλάτε πιο δυνατά.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Μείωση θορύβου</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Ακύρωση ηχούς</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Αποθήκευση ως προεπιλογή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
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
        <translation>Δεν υπάρχει διαθέσιμη νέα έκδοση!</translation>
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
        <translation>Εμφάνιση βοήθειας</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Αίτημα αλλαγής παρουσιαστή</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter and allow remote control. Do you accept?</source>
        <translation>Σας ζητήθηκε να γίνετε παρουσιαστής και να επιτρέψετε τον απομακρυσμένο έλεγχο. Αποδέχεστε;</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Πριν αποδεχτείτε κάνοντας κλικ στο «Ναι», κλείστε όλα τα εμπιστευτικά παράθυρα.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Επιλογή εφαρμογών</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Σας ζητήθηκε να γίνετε παρουσιαστής 
και να επιτρέψετε τον απομακρυσμένο έλεγχο. Αποδέχεστε;</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Σας ζητήθηκε να γίνετε παρουσιαστής.
Αποδέχεστε;</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Οθόνη ελέγχου</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Ομαδική συνομιλία</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Όλοι</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Συνομιλία</translation>
    </message>
</context>
<context>
    <name>ChatWndClass</name>
    <message>
        <source>Send</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Προς:</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Έλεγχος σύνδεσης...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Επεξεργασία...</translation>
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
        <translation>Η ΣΥΝΟΔΟΣ ΕΙΝΑΙ ΣΕ ΠΑΥΣΗ</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του προφίλ.</translation>
    </message>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Το προφίλ αποθηκεύτηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Δεν ήταν δυνατή η διαγραφή του προφίλ από τον διακομιστή.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Το προφίλ διαγράφηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: the folder %1 cannot be written, so changes to them are lost.</source>
        <translation>Δεν είναι δυνατή η διατήρηση των ρυθμίσεών σας: δεν είναι δυνατή η εγγραφή στον φάκελο %1, επομένως οι αλλαγές τους θα χαθούν.</translation>
    </message>
    <message>
        <source>Your settings file %1 cannot be read. The program uses its default settings and cannot keep changes to them.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου ρυθμίσεών σας %1. Το πρόγραμμα χρησιμοποιεί τις προεπιλεγμένες ρυθμίσεις του και δεν μπορεί να διατηρήσει αλλαγές σε αυτές.</translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read whole, and no copy of it could be made. It is left as it is; changes to the settings are not kept.</source>
        <translation>Δεν ήταν δυνατή η πλήρης ανάγνωση του αρχείου ρυθμίσεών σας %1 και δεν ήταν δυνατή η δημιουργία αντιγράφου του. Παραμένει ως έχει· οι αλλαγές στις ρυθμίσεις δεν διατηρούνται.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. An unchanged copy of it is kept as %1; the settings that could still be read are used.</source>
        <translation>Δεν ήταν δυνατή η πλήρης ανάγνωση του αρχείου ρυθμίσεών σας. Ένα αναλλοίωτο αντίγραφό του διατηρείται ως %1· χρησιμοποιούνται οι ρυθμίσεις που ήταν δυνατό να διαβαστούν.</translation>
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
        <translation>Το [app_name] δεν μπόρεσε να συνδεθεί. Βεβαιωθείτε ότι είστε συνδεδεμένοι στο Internet.
&lt;br&gt;&lt;br&gt;
Εάν χρησιμοποιείτε προσωπικό τείχος προστασίας στον υπολογιστή σας, βεβαιωθείτε ότι το [app_name] είναι ενεργοποιημένο και επιτρέπεται να συνδέεται στο Internet.
&lt;br&gt;&lt;br&gt;
Εάν χρειάζεστε οδηγίες για την ενεργοποίηση του [app_name] στο προσωπικό τείχος προστασίας σας, επισκεφθείτε την ακόλουθη τοποθεσία:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Εάν δεν έχετε προσωπικό τείχος προστασίας, πιθανότατα εργάζεστε σε εταιρικό δίκτυο και το [app_name] δεν μπόρεσε να εντοπίσει αυτόματα τη διαμόρφωση του διακομιστή μεσολάβησης. Σε αυτήν την περίπτωση, εισαγάγετε μη αυτόματα τα στοιχεία του διακομιστή μεσολάβησης.</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Διεύθυνση διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Θύρα διακομιστή μεσολάβησης</translation>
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
        <translation>Εάν δεν γνωρίζετε τα στοιχεία του διακομιστή μεσολάβησης του εταιρικού σας δικτύου, επικοινωνήστε με τον διαχειριστή συστήματος ή το γραφείο υποστήριξης IT.
&lt;br/&gt;&lt;br/&gt;
Εάν εξακολουθείτε να μην μπορείτε να συνδεθείτε, αναζητήστε λύση στην ενότητα Υποστήριξη της τοποθεσίας μας ή επικοινωνήστε με την ομάδα υποστήριξης του [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Τύπος διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Χρήση δέσμης ενεργειών αυτόματης διαμόρφωσης</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Χρήση διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Αυτόματος εντοπισμός ρυθμίσεων</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Αυτή η επιλογή απέτυχε. Δοκιμάστε μια άλλη.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Χωρίς διακομιστή μεσολάβησης</translation>
    </message>
</context>
<context>
    <name>CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Νέες εφαρμογές</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Επιφάνεια εργασίας</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Γραμμή εργασιών &amp; παράθυρα συστήματος</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Γραμμή εργασιών και παράθυρα συστήματος</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Ταπετσαρία</translation>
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
        <translation>Εισαγάγετε το όνομά σας.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Φωνητική διάσκεψη Trelio</translation>
    </message>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Αυτό θα κλείσει τις πληροφορίες της φωνητικής διάσκεψης για εσάς και όλους τους συμμετέχοντες. Μπορείτε να ανοίξετε ξανά αυτές τις πληροφορίες οποιαδήποτε στιγμή αργότερα. Θέλετε σίγουρα να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Φωνητική διάσκεψη Trelio</translation>
    </message>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Θέλετε σίγουρα να τερματίσετε τη φωνητική διάσκεψη για όλους τους συμμετέχοντες;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Μεταφορά αρχείων</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Αποδοχή</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Απόρριψη</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Να εφαρμόζεται πάντα στα αρχεία που μεταφέρει αυτός ο χρήστης</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>Ο χρήστης %1 θέλει να μεταφέρει %2 αρχείο(α) στον υπολογιστή σας.
Το συνολικό μέγεθος όλων των αρχείων είναι %3</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Επιλογή φακέλου</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Ο φάκελος επιλέχθηκε.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του φακέλου.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Υπάρχουν ήδη αρχεία με το ίδιο όνομα σε αυτήν τη θέση. Θέλετε να αντικατασταθούν;</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Για να μεταφέρετε αρχεία σε συμμετέχοντες, κάντε κλικ στο κουμπί «Προσθήκη», επιλέξτε τα αρχεία που θέλετε να μεταφέρετε, επιλέξτε τους παραλήπτες και, στη συνέχεια, κάντε κλικ στο «Αποστολή».[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Αρχεία</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Κατάργηση</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Παραλήπτες</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Μεταφορά αρχείων</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Επιλογή αρχείων</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Η λήψη των αρχείων ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Η λήψη των αρχείων ακυρώθηκε.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Η αποστολή των αρχείων ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Η αποστολή των αρχείων ακυρώθηκε.</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>Ο χρήστης %1 απέρριψε τα αρχεία.</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Αποστολή αρχείου: %1  %2%
Συνολική πρόοδος: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Λήψη αρχείου: %1 %2%
Συνολική πρόοδος: %3%</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Ο πίνακας σχεδίασης σάς επιτρέπει να σχεδιάζετε στην οθόνη σας.[newline][newline]Κάντε δεξί κλικ οπουδήποτε στην οθόνη για να επιστρέψετε στον κανονικό δείκτη του ποντικιού.[newline][newline]Μπορείτε επίσης να επιτρέψετε σε άλλους συμμετέχοντες να χρησιμοποιούν τον πίνακα σχεδίασης.[newline][newline]</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Ελεύθερο σχέδιο</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Γραμμή</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Ορθογώνιο</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Γεμάτο ορθογώνιο</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Έλλειψη</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Γεμάτη έλλειψη</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Βέλος δεξιά</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Βέλος αριστερά</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Γεμάτο βέλος δεξιά</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Γεμάτο βέλος αριστερά</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Δείκτης λέιζερ</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Διαγραφή όλων</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Γόμα</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Όλοι οι χρήστες</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Αποθήκευση αρχείου</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της εικόνας.</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Για να ενεργοποιήσετε αυτήν τη λειτουργία, &lt;a href=&quot;[url_pricing]&quot;&gt;κάντε κλικ εδώ&lt;/a&gt; και επιλέξτε ένα επαγγελματικό πρόγραμμα.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Εργαλεία</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Χρώμα</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Πάχος</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Συμμετέχοντες</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Πίνακας σχεδίασης</translation>
    </message>
</context>
<context>
    <name>HighlightWndClass</name>
    <message>
        <source>Tools</source>
        <translation>Εργαλεία</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Χρώμα</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Πάχος</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Γόμα</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Συμμετέχοντες</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Για να ενεργοποιήσετε αυτήν τη λειτουργία, &lt;a href=&quot;[url_pricing]&quot;&gt;κάντε κλικ εδώ&lt;/a&gt; και επιλέξτε ένα επαγγελματικό πρόγραμμα.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Για να συμμετάσχουν στη σύνοδό σας, οι συμμετέχοντες ανοίγουν τη διεύθυνση URL σύνδεσης στο πρόγραμμα περιήγησης, εισάγουν το αναγνωριστικό συνόδου, τον κωδικό πρόσβασης συνόδου (μόνο αν έχετε ορίσει κωδικό) και το όνομά τους και, στη συνέχεια, κάνουν κλικ στο κουμπί «Συμμετοχή σε σύνοδο». Λίγα δευτερόλεπτα αργότερα, οι συμμετέχοντες θα βλέπουν την οθόνη σας.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Αναμονή για τον παρουσιαστή...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Σύνδεση στη σύνοδο...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Συμμετοχή σε σύνοδο</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Για να συμμετάσχετε σε μια σύνοδο, ζητήστε από τον διοργανωτή το 9ψήφιο αναγνωριστικό συνόδου και εισαγάγετέ το εδώ.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Αναγνωριστικό συνόδου</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Το όνομά σας</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Συμμετοχή σε σύνοδο</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Η σύνοδος κλειδώθηκε.</translation>
    </message>
</context>
<context>
    <name>LayeredWindow</name>
    <message>
        <source>Whiteboard</source>
        <translation>Πίνακας σχεδίασης</translation>
    </message>
    <message>
        <source>Drawing on the screen needs a compositing window manager.</source>
        <translation>Για τη σχεδίαση στην οθόνη απαιτείται διαχειριστής παραθύρων με σύνθεση (compositing).</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Ο διοργανωτής αποχωρεί από τη σύνοδο</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Είστε ο διοργανωτής της συνόδου. Όταν αποχωρήσετε από τη σύνοδο, μπορείτε να τερματίσετε τη σύνοδο για όλους τους συμμετέχοντες ή να μεταβιβάσετε τον ρόλο του διοργανωτή σε κάποιον άλλο.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Τι θέλετε να κάνετε;</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Επιστροφή στη σύνοδο.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Τερματισμός της συνόδου για όλους.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Μεταβίβαση του ρόλου διοργανωτή σε</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (Παρουσιαστής)</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Αλλαγή παρουσιαστή...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>Το [app_name] μπορεί να χρησιμοποιηθεί για ποικίλες χρήσεις. Η διαχείριση προφίλ σάς επιτρέπει να προσαρμόσετε το [app_name] και να ορίσετε εκ των προτέρων προφίλ για κάθε χρήση σας.[newline][newline]Για κάθε προφίλ μπορείτε να ορίσετε ποιες λειτουργίες θα είναι διαθέσιμες κατά τη σύνοδο και να ρυθμίσετε προτιμήσεις όπως η ποιότητα οθόνης και οι ρυθμίσεις επιλογής εφαρμογών.[newline][newline]Για να δημιουργήσετε ένα προφίλ, κάντε κλικ στο [icon1], επιλέξτε τις προτιμήσεις και τις λειτουργίες της συνόδου και κάντε κλικ στο «Αποθήκευση».</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Νέο</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Ορισμός ως προεπιλογή</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Για να ενεργοποιήσετε αυτήν τη λειτουργία, &lt;a href=&quot;[url_pricing]&quot;&gt;κάντε κλικ εδώ&lt;/a&gt; και επιλέξτε ένα επαγγελματικό πρόγραμμα.</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Όνομα προφίλ</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Προτιμήσεις</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Λειτουργίες</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Ποιότητα εικόνας</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Καλύτερη ταχύτητα</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Καλύτερη ποιότητα</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Επιλογή εφαρμογών</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Νέες εφαρμογές</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Επιφάνεια εργασίας</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Γραμμή εργασιών &amp;&amp; σύστημα</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Ταπετσαρία</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Διαμόρφωση</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Άμεση δημιουργία οθόνης</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Ορισμός κωδικού πρόσβασης συνόδου</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Αυτόματη έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Διαχείριση προφίλ</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Θέλετε σίγουρα να διαγράψετε το προφίλ: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Παρουσιαστής</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Μεταφορά αρχείων</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Πίνακας σχεδίασης</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Ειδοποιήσεις</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Συνομιλία</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Θεατής</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Λίστα συμμετεχόντων</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Δείκτης</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Αρχική κατεύθυνση προβολής</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Προβολή &amp;&amp; έλεγχος</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Ορισμός κατά την έναρξη συνόδου</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Αυτός ο διακομιστής μεσολάβησης απαιτεί έλεγχο ταυτότητας</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Ο διακομιστής μεσολάβησης ή η πρόσβασή σας στο Internet προστατεύεται με κωδικό πρόσβασης.

Εισαγάγετε το όνομα και τον κωδικό πρόσβασης που χρησιμοποιείτε για να συνδεθείτε στο Internet ή στα Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Όνομα χρήστη διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Κωδικός πρόσβασης διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Τομέας</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Λανθασμένο όνομα χρήστη ή κωδικός πρόσβασης.</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Όλοι</translation>
    </message>
</context>
<context>
    <name>PushUrlDialogClass</name>
    <message>
        <source>To:</source>
        <translation>Προς:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλοι</translation>
    </message>
</context>
<context>
    <name>QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
</context>
<context>
    <name>QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Αναζήτηση σε:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Εμπρός</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Γονικός κατάλογος</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Δημιουργία νέου φακέλου</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Προβολή λίστας</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Προβολή λεπτομερειών</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Κατάλογος:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Όνομα &amp;αρχείου:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Αρχεία τύπου:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Κατάλογοι</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Επιλογή</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ά&amp;νοιγμα</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Αποθή&amp;κευση</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Φάκελος</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Υπολογιστής</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ημερομηνία τροποποίησης</translation>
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
        <translation>Τυπικό προφίλ</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Ανδόρα</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Ηνωμένα Αραβικά Εμιράτα</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Αφγανιστάν</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Αντίγκουα και Μπαρμπούντα</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Ανγκουίλα</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Αλβανία</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Αρμενία</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Ολλανδικές Αντίλλες</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Αγκόλα</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Ανταρκτική</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Αργεντινή</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Αμερικανική Σαμόα</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Αυστρία</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Αυστραλία</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Αρούμπα</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Αζερμπαϊτζάν</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Βοσνία και Ερζεγοβίνη</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Μπαρμπάντος</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Μπανγκλαντές</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Βέλγιο</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Μπουρκίνα Φάσο</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Βουλγαρία</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Μπαχρέιν</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>Μπουρούντι</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Μπενίν</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Βερμούδες</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>Μπρουνέι Νταρουσαλάμ</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Βολιβία</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Βραζιλία</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Μπαχάμες</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Μπουτάν</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Νήσος Μπουβέ</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Μποτσουάνα</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Λευκορωσία</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Μπελίζ</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Καναδάς</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Νήσοι Κόκος</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Κεντροαφρικανική Δημοκρατία</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Κονγκό</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Ελβετία</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Ακτή Ελεφαντοστού</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Νήσοι Κουκ</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Χιλή</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Καμερούν</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Κίνα</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Κολομβία</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Κόστα Ρίκα</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Κούβα</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Πράσινο Ακρωτήριο</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Νήσος των Χριστουγέννων</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Κύπρος</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Τσεχική Δημοκρατία</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Γερμανία</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Τζιμπουτί</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Δανία</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Ντομίνικα</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Δομινικανή Δημοκρατία</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Αλγερία</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ισημερινός</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Εσθονία</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Αίγυπτος</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Δυτική Σαχάρα</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Ερυθραία</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Ισπανία</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Αιθιοπία</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Φινλανδία</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Φίτζι</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Νήσοι Φόκλαντ</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Μικρονησία</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Νήσοι Φερόες</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Γαλλία</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Γκαμπόν</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Ηνωμένο Βασίλειο</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>Χώρες του ΣΣΚ</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Γρενάδα</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Γεωργία</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Γαλλική Γουιάνα</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Γκάνα</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Γιβραλτάρ</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Γροιλανδία</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Γκάμπια</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Γουινέα</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Γουαδελούπη</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Ισημερινή Γουινέα</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Ελλάδα</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Γουατεμάλα</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Γκουάμ</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Γουινέα-Μπισάου</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Γουιάνα</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Χονγκ Κονγκ</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>Νήσοι Χερντ και Μακντόναλντ</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Ονδούρα</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Κροατία</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Αϊτή</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ουγγαρία</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Ινδονησία</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Ιρλανδία</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Ισραήλ</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Ινδία</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Βρετανικό Έδαφος Ινδικού Ωκεανού</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Ιράκ</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Ιράν</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Ισλανδία</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Ιταλία</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Τζαμάικα</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Ιορδανία</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Ιαπωνία</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Κένυα</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Κιργιστάν</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Καμπότζη</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Κιριμπάτι</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Κομόρες</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Άγιος Χριστόφορος και Νέβις</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Βόρεια Κορέα</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Νότια Κορέα</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Κουβέιτ</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Νήσοι Κέιμαν</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Καζακστάν</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Λάος</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Λίβανος</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Αγία Λουκία</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Λιχτενστάιν</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Σρι Λάνκα</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Λιβερία</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Λεσότο</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Λιθουανία</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Λουξεμβούργο</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Λετονία</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Λιβύη</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Μαρόκο</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Μονακό</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Μολδαβία</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Μαδαγασκάρη</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Νήσοι Μάρσαλ</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Μακεδονία</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Μάλι</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Μιανμάρ</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Μογγολία</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Μακάο</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Νήσοι Βόρειες Μαριάνες</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Μαρτινίκα</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Μαυριτανία</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Μονσεράτ</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Μάλτα</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Μαυρίκιος</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Μαλδίβες</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Μαλάουι</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Μεξικό</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Μαλαισία</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Μοζαμβίκη</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Ναμίμπια</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Νέα Καληδονία</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Νίγηρας</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Νήσος Νόρφολκ</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Νιγηρία</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Νικαράγουα</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Ολλανδία</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Νορβηγία</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Νεπάλ</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>Ναουρού</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>Νιούε</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Νέα Ζηλανδία</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Ομάν</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Παναμάς</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Περού</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Γαλλική Πολυνησία</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Παπούα Νέα Γουινέα</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Φιλιππίνες</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Πακιστάν</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Πολωνία</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Σεν Πιερ και Μικελόν</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Νήσοι Πίτκερν</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Πουέρτο Ρίκο</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Πορτογαλία</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Παλάου</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Παραγουάη</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Κατάρ</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Ρεϊνιόν</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Ρουμανία</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Ρωσική Ομοσπονδία</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Ρουάντα</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Σαουδική Αραβία</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Νήσοι Σολομώντα</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Σεϋχέλλες</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Σουδάν</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Σουηδία</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Σιγκαπούρη</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Αγία Ελένη</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Σλοβενία</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Σβάλμπαρντ και Γιαν Μαγιέν</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Σλοβακία</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Σιέρα Λεόνε</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>Άγιος Μαρίνος</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Σενεγάλη</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Σομαλία</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Σουρινάμ</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>Σάο Τομέ και Πρίνσιπε</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Ελ Σαλβαδόρ</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Αραβική Δημοκρατία της Συρίας</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Σουαζιλάνδη</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Νήσοι Τερκς και Κάικος</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Τσαντ</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Γαλλικά Νότια Εδάφη</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Τόγκο</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Ταϊλάνδη</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Τατζικιστάν</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Τοκελάου</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Ανατολικό Τιμόρ</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Τουρκμενιστάν</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Τυνησία</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Τόνγκα</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Τουρκία</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Τρινιντάντ και Τομπάγκο</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Τουβαλού</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Ταϊβάν</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Τανζανία</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ουκρανία</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Ουγκάντα</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Ηνωμένες Πολιτείες</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Ουρουγουάη</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Ουζμπεκιστάν</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Βατικανό</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Άγιος Βικέντιος και Γρεναδίνες</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Βενεζουέλα</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Βρετανικές Παρθένοι Νήσοι</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Αμερικανικές Παρθένοι Νήσοι</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Βιετνάμ</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Βανουάτου</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>Νήσοι Ουάλις και Φουτούνα</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Σαμόα</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Υεμένη</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Μαγιότ</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Νότια Αφρική</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Ζάμπια</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>Ζαΐρ</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Ζιμπάμπουε</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Πλαίσια</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Πληροφορίες λογαριασμού</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Συμμετοχή σε σύνοδο</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Έχετε τον απομακρυσμένο έλεγχο πληκτρολογίου και ποντικιού.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Ο απομακρυσμένος έλεγχος πληκτρολογίου και ποντικιού απενεργοποιήθηκε.</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Για να συμμετάσχετε στην τηλεδιάσκεψη, καλέστε έναν από τους παρακάτω αριθμούς τηλεφώνου και εισαγάγετε τον ακόλουθο κωδικό πρόσβασης όταν σας ζητηθεί:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Επιπλέον αριθμούς κλήσης και περισσότερες πληροφορίες για την υπηρεσία φωνητικής διάσκεψης θα βρείτε στη διεύθυνση </translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Κάντε κλικ στον παρακάτω σύνδεσμο για να συμμετάσχετε στη σύνοδό μου &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Εάν ο παραπάνω σύνδεσμος δεν λειτουργεί, μπορείτε να ακολουθήσετε τα εξής βήματα για να συμμετάσχετε σε μια σύνοδο:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Μεταβείτε στη διεύθυνση &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Εισαγάγετε το αναγνωριστικό συνόδου: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Εισαγάγετε το όνομά σας</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Κάντε κλικ στο «Συμμετοχή σε σύνοδο»</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Εισαγάγετε τον κωδικό πρόσβασης συνόδου: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Κάντε κλικ στο «Συμμετοχή σε σύνοδο»&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Έχετε προσκληθεί σε μια σύνοδο &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Θέμα: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Ημερομηνία και ώρα: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; στις &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Διάρκεια: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Κάντε κλικ στον παρακάτω σύνδεσμο για να κατεβάσετε έναν σύντομο οδηγό για τους συμμετέχοντες:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Μάθετε περισσότερα για το &lt;app_name&gt; στη διεύθυνση &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>Γεια σας,</translation>
    </message>
    <message>
        <source>Please join my &lt;app_name&gt; session by following the link below.</source>
        <translation>Συμμετάσχετε στη σύνοδό μου &lt;app_name&gt; ακολουθώντας τον παρακάτω σύνδεσμο.</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Οθόνη ελέγχου</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Συνομιλία</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Κάντε κλικ εδώ για συνομιλία</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Απομακρυσμένο πληκτρολόγιο</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Λίστα συμμετεχόντων</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Κάτοχος λογαριασμού:</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Γραμμή εργαλείων συνόδου</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Διαχείριση προφίλ</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Έναρξη συνόδου</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Επιλέξτε τη χώρα σας</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Πίνακας σχεδίασης</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Μεταφορά αρχείων</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Χρονοπρογραμματιστής</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Δεν είναι δυνατή η επικοινωνία με τον διακομιστή.</translation>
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
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ναι</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>Ό&amp;χι</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Αίτημα απομακρυσμένου ελέγχου</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Ναι, παραχώρηση απομακρυσμένου ελέγχου</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Για να ανακτήσετε τον έλεγχο πληκτρολογίου και ποντικιού, πατήστε Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Θέλετε να παραχωρήσετε τον έλεγχο πληκτρολογίου και ποντικιού στον χρήστη</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name];</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>Ελέγχετε απομακρυσμένα έναν υπολογιστή Linux. Οι απομακρυσμένοι συνδυασμοί πλήκτρων δεν υποστηρίζονται ακόμη για Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Απομακρυσμένα πλήκτρα</translation>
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
        <translation>μ/δ</translation>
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
        <translation>Έναρξη συνόδου</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Έναρξη συνόδου</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Κάτοχος λογαριασμού:</translation>
    </message>
</context>
<context>
    <name>SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Σημερινές προγραμματισμένες σύνοδοι</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Χρονοπρογραμματιστής</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Θέμα</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Ζώνη ώρας</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Διάρκεια</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Το όνομά σας</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Κωδικός πρόσβασης συνόδου</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Συμπερίληψη πληροφοριών τηλεδιάσκεψης</translation>
    </message>
    <message>
        <source>Use default Conference Call Service</source>
        <translation>Χρήση της προεπιλεγμένης υπηρεσίας τηλεδιάσκεψης</translation>
    </message>
    <message>
        <source>Use custom Conference Call Service</source>
        <translation>Χρήση προσαρμοσμένης υπηρεσίας τηλεδιάσκεψης</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Ορισμός ως προεπιλογή</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>Φόρτωση προεπιλογής</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Υπενθύμιση</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Διεύθυνση email</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>min</source>
        <translation>λεπ.</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ώρα</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ώρες</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>μία φορά</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>καθημερινά</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>εβδομαδιαία</translation>
    </message>
    <message>
        <source>  AM</source>
        <translation>  π.μ.</translation>
    </message>
    <message>
        <source>  PM</source>
        <translation>  μ.μ.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Μη έγκυρη διεύθυνση email.</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Ο χρονοπρογραμματιστής δεν μπόρεσε να δημιουργήσει σύνδεση.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Λανθασμένο όνομα χρήστη ή κωδικός πρόσβασης.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Χρονοπρογραμματιστής</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Σύνδεση...</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Email Invitation</source>
        <translation>Αποστολή πρόσκλησης με email</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Αντιγραφή πρόσκλησης</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Προσθήκη στο ημερολόγιο</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Έχετε προσκληθεί σε μια σύνοδο [app_name]</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Αναγνωριστικό συνόδου</translation>
    </message>
    <message>
        <source>The calendar entry could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή της καταχώρισης ημερολογίου.</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Ο χρονοπρογραμματιστής σάς επιτρέπει να οργανώσετε μια επερχόμενη ή επαναλαμβανόμενη σύνοδο και να στείλετε εκ των προτέρων τις λεπτομέρειες στους συμμετέχοντες.[newline][newline]Για να προγραμματίσετε μια σύνοδο, κάντε κλικ στο [icon1], συμπληρώστε τις απαιτούμενες πληροφορίες και κάντε κλικ στο «Αποθήκευση». Για να προσκαλέσετε συμμετέχοντες, κάντε κλικ στο [icon2].[newline][newline]Για να ξεκινήσετε μια προγραμματισμένη σύνοδο, κάντε διπλό κλικ στη σχετική σύνοδο.</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Χρονοπρογραμματιστής</translation>
    </message>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>Δευτέρα Τρίτη Τετάρτη Πέμπτη Παρασκευή Σάββατο Κυριακή</translation>
    </message>
    <message>
        <source>min</source>
        <translation>λεπ.</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ώρα</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ώρες</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>μία φορά</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>καθημερινά</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>εβδομαδιαία</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Δεν είναι δυνατός ο προγραμματισμός της συνόδου. Σφάλμα διακομιστή.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Έχετε φτάσει το όριο προγραμματισμένων συνόδων.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Η ενημέρωση απέτυχε επειδή η σύνοδος έχει διαγραφεί.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Δεν είναι δυνατός ο προγραμματισμός της συνόδου. Η σύνοδος αυτή έχει ήδη προγραμματιστεί.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Η ενημέρωση απέτυχε επειδή η σύνοδος βρίσκεται σε εξέλιξη.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Η διαγραφή απέτυχε επειδή η σύνοδος βρίσκεται σε εξέλιξη.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε αυτή την προγραμματισμένη σύνοδο;</translation>
    </message>
    <message>
        <source>To enable this feature please &lt;a href=&quot;[url_pricing]&quot;&gt;click here&lt;/a&gt; to choose a business plan.</source>
        <translation>Για να ενεργοποιήσετε αυτήν τη λειτουργία, &lt;a href=&quot;[url_pricing]&quot;&gt;κάντε κλικ εδώ&lt;/a&gt; και επιλέξτε ένα επαγγελματικό πρόγραμμα.</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsListClass</name>
    <message>
        <source>Date</source>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Νέα</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Αποστολή/αντιγραφή πρόσκλησης</translation>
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
        <translation>Εισαγάγετε ένα αναγνωριστικό συνόδου.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Εισαγάγετε ένα 9ψήφιο αναγνωριστικό συνόδου.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Email Session Information</source>
        <translation>Αποστολή πληροφοριών συνόδου με email</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Αντιγραφή/επικόλληση πληροφοριών συνόδου</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Αντιγραφή/επικόλληση αναγνωριστικού συνόδου</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Συμμετάσχετε στη σύνοδό μου &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Κατάργηση σίγασης</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Σίγαση</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Αναγκαστική σίγαση </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Σίγαση όλων εκτός από εμένα</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Χωρίς φατσούλα</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Συμφωνώ</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Διαφωνώ</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Πιο γρήγορα, παρακαλώ</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Πιο αργά, παρακαλώ</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Είμαι ικανοποιημένος</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Δεν είμαι ικανοποιημένος</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Έχω μια ερώτηση</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Θα ήθελα να πω κάτι</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Απών</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Μετονομασία</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Αποστολή URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Αλλαγή χρώματος</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Εισαγάγετε νέο όνομα</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Θέλετε σίγουρα να αποσυνδέσετε τον χρήστη 
 &lt;participant&gt;;</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Ζητήστε από τους προσκεκλημένους σας να μεταβούν στη διεύθυνση URL σύνδεσης και να εισαγάγουν το 9ψήφιο αναγνωριστικό συνόδου ή κάντε κλικ στο ακόλουθο εικονίδιο για να προσκαλέσετε συμμετέχοντες:[newline][icon1].[newline][newline]Για να αλλάξετε παρουσιαστή, κάντε κλικ στο αναπτυσσόμενο μενού και επιλέξτε τον νέο παρουσιαστή. Για να επιτρέψετε τον απομακρυσμένο έλεγχο, κάντε κλικ στο αναπτυσσόμενο μενού και επιλέξτε τον συμμετέχοντα που θα μπορεί να ελέγχει το πληκτρολόγιο και το ποντίκι σας.[newline][newline]Η γραμμή ελέγχου συνόδου σάς επιτρέπει να θέσετε σε παύση, να καταγράψετε και να κλειδώσετε τη σύνοδο.[newline][newline]Η κύρια γραμμή μενού σάς επιτρέπει να χρησιμοποιείτε πρόσθετες λειτουργίες, όπως πίνακα σχεδίασης, συνομιλία και μεταφορά αρχείων.[newline]</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Χωρίς σίγαση</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Σε σίγαση</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Μιλάει</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Αναγκαστική σίγαση</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Παρουσιαστής</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Έλεγχος</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Σύνοδος</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Σύνδεση</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Αυτή η σύνοδος προστατεύεται με κωδικό πρόσβασης.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Εισαγάγετε τον κωδικό πρόσβασης συνόδου.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Αναγνωριστικό συνόδου</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Συμμετοχή σε σύνοδο</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Προτιμήσεις</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Διαμόρφωση</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Εμφάνιση πλαισίου πάντα στο προσκήνιο</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Εμφάνιση συμβουλών βοήθειας σε μπαλόνια</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Δημιουργία αρχείου καταγραφής σύνδεσης</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] έκδοση [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>File Transfer</source>
        <translation>Μεταφορά αρχείων</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Πίνακας σχεδίασης</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Ειδοποιήσεις</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Συνομιλία</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Λίστα συμμετεχόντων</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Δείκτης</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Λειτουργίες</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Ποιότητα εικόνας</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Καλύτερη ταχύτητα</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Καλύτερη ποιότητα</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Απενεργοποίηση εφέ Windows Aero</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Άμεση δημιουργία οθόνης</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Κλίμακα παρουσιαστή</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ορισμός</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Ενεργοποίηση υπηρεσίας</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Παρουσιαστής</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Θεατής</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Προτιμήσεις</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Διαμόρφωση</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Εμφάνιση πλαισίου πάντα στο προσκήνιο</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Εμφάνιση συμβουλών βοήθειας σε μπαλόνια</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Δημιουργία αρχείου καταγραφής σύνδεσης</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] έκδοση [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Παύση κοινής χρήσης οθόνης</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Συνέχιση κοινής χρήσης οθόνης</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Κλείδωμα συνόδου</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Ξεκλείδωμα συνόδου</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Ενεργοποίηση ζουμ</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Απενεργοποίηση ζουμ</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Τερματισμός συνόδου</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Αποχώρηση από τη σύνοδο</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Θέλετε σίγουρα να τερματίσετε τη σύνοδο;</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Θέλετε σίγουρα να αποχωρήσετε από τη σύνοδο;</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Δεν έχετε δικαίωμα να δημιουργήσετε σύνοδο.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Δεν είναι δυνατή η σύνδεση με τον διακομιστή &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Η προηγούμενη σύνοδος είναι ακόμη συνδεδεμένη.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Έναρξη συνόδου...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Συμμετοχή στη σύνοδο...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Έλεγχος για ενημερώσεις</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Χωρίς διακομιστή μεσολάβησης</translation>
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
        <translation>Προτιμήσεις</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Διαμόρφωση</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation>Απενεργοποίηση εφέ Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Εμφάνιση πλαισίου πάντα στο προσκήνιο</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Εκκίνηση προγράμματος κατά την εκκίνηση του υπολογιστή</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Εμφάνιση συμβουλών βοήθειας σε μπαλόνια</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Δημιουργία αρχείου καταγραφής σύνδεσης</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Κλίμακα παρουσιαστή</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Κείμενο παύσης</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Θέση αποθήκευσης εγγραφών</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Στοιχεία διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Διεύθυνση διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Θύρα διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Τύπος διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>No WPAD/PAC file found at this address</source>
        <translation>Δεν βρέθηκε αρχείο WPAD/PAC σε αυτήν τη διεύθυνση</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Δεν βρέθηκε διακομιστής μεσολάβησης σε αυτήν τη διεύθυνση</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] έκδοση [version]</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Αυτόματος εντοπισμός ρυθμίσεων</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Χρήση διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Επιλέξτε πού θα αποθηκεύονται οι εγγεγραμμένες σύνοδοι</translation>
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
        <translation>Το όνομα χρήστη ή/και ο κωδικός πρόσβασης που εισαγάγατε είναι λανθασμένα. Ελέγξτε τα στοιχεία που εισαγάγατε στις Πληροφορίες λογαριασμού. Εναλλακτικά, θέλετε να ξεκινήσετε τώρα μια σύνοδο με βασικές λειτουργίες χρησιμοποιώντας τον ενσωματωμένο δωρεάν λογαριασμό;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Χρήση τυπικού προφίλ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Αυτός ο κωδικός πρόσβασης είναι λανθασμένος.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Ελέγξτε τον κωδικό πρόσβασής σας.</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Κάντε κλικ εδώ εάν ξεχάσατε τον κωδικό πρόσβασης.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Το όνομά σας</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Ξεχάσατε τον κωδικό πρόσβασης;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Don&apos;t have an account?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Δεν έχετε λογαριασμό;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Έναρξη συνόδου</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Δεν ήταν δυνατή η έναρξη της συνόδου.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Αυτό το όνομα χρήστη είναι λανθασμένο.</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>Για να ξεκινήσετε μια σύνοδο, επιλέξτε τον τύπο συνόδου που προτιμάτε από το αναπτυσσόμενο μενού και, στη συνέχεια, κάντε κλικ στο κουμπί «Έναρξη συνόδου».</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Έναρξη συνόδου</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Set Session Password</source>
        <translation>Ορισμός κωδικού πρόσβασης συνόδου</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Έναρξη συνόδου</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Starting session...</source>
        <translation>Έναρξη συνόδου...</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Έναρξη συνόδου</translation>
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
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Προβολή &amp;&amp; έλεγχος</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Έναρξη συνόδου</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Κατεύθυνση προβολής</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>Dial-in Number</source>
        <translation>Αριθμός κλήσης</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Κωδικός πρόσβασης κλήσης</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Πλήκτρα λειτουργιών</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Σίγαση/κατάργηση σίγασης όλων των συμμετεχόντων</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Σίγαση/κατάργηση σίγασης του εαυτού μου</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Κλείδωμα/ξεκλείδωμα φωνητικής διάσκεψης</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Τερματισμός φωνητικής διάσκεψης</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>Για να συμμετάσχετε στην τηλεδιάσκεψη, καλέστε τον αριθμό της χώρας στην οποία βρίσκεστε και εισαγάγετε τον κωδικό πρόσβασης ακολουθούμενο από το πλήκτρο *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Για να συμμετάσχετε στην τηλεδιάσκεψη, καλέστε τον αριθμό της χώρας στην οποία βρίσκεστε και εισαγάγετε τον κωδικό πρόσβασης ακολουθούμενο από το πλήκτρο #.</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Φωνητική διάσκεψη</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Κάντε κλικ εδώ για οδηγίες διάσκεψης</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Γραμματοσειρές</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Έντονα</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Πλάγια</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Υπογράμμιση</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Η σύνοδος θα λήξει σε
10 λεπτά.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Η σύνοδος θα λήξει σε
5 λεπτά.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Η σύνοδος θα λήξει σε
ένα λεπτό.</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Αλλαγή παρουσιαστή</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Παραχώρηση ελέγχου</translation>
    </message>
    <message>
        <source>Pandello+</source>
        <translation>Pandello+</translation>
    </message>
    <message>
        <source>Session ID: %1</source>
        <translation>Αναγνωριστικό συνόδου: %1</translation>
    </message>
    <message>
        <source>Switching the presenter to %1</source>
        <translation>Αλλαγή παρουσιαστή σε %1</translation>
    </message>
    <message>
        <source>Leave Session</source>
        <translation>Αποχώρηση από τη σύνοδο</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Συμμετοχή σε σύνοδο</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Έναρξη συνόδου</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Πληροφορίες λογαριασμού</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Διαχείριση προφίλ</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Διακοπή απομακρυσμένου ελέγχου</translation>
    </message>
    <message>
        <source>Show Viewer Window</source>
        <translation>Εμφάνιση παραθύρου θεατή</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Κλείδωμα συνόδου</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Παύση συνόδου</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Τερματισμός συνόδου</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Cancel Presenter Switch</source>
        <translation>Ακύρωση αλλαγής παρουσιαστή</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«κανένας θεατής»</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Απενεργοποίηση (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Connection to the session was lost. Reconnecting...</source>
        <translation>Η σύνδεση με τη σύνοδο χάθηκε. Επανασύνδεση...</translation>
    </message>
    <message>
        <source>Request Remote Control</source>
        <translation>Αίτηση απομακρυσμένου ελέγχου</translation>
    </message>
    <message>
        <source>Become Presenter</source>
        <translation>Ανάληψη ρόλου παρουσιαστή</translation>
    </message>
    <message>
        <source>Floating Back Monitor</source>
        <translation>Αιωρούμενη οθόνη ελέγχου</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The link could not be opened: no web browser answered.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του συνδέσμου: κανένα πρόγραμμα περιήγησης δεν απάντησε.</translation>
    </message>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Ο παρουσιαστής σάς έστειλε τον παρακάτω σύνδεσμο.
Θέλετε να ανοίξετε αυτόν τον σύνδεσμο στο πρόγραμμα περιήγησης;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
</context>
<context>
    <name>VESKInfoDialog</name>
    <message>
        <source>[app_name] is offered to you by</source>
        <translation>Το [app_name] σάς προσφέρεται από</translation>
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
        <translation>Αναζήτηση φακέλου</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Αποτυχία ελέγχου ταυτότητας (λανθασμένο όνομα χρήστη ή κωδικός πρόσβασης).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Ο λογαριασμός έχει απενεργοποιηθεί.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Συμπληρώθηκε ο μέγιστος αριθμός ταυτόχρονων συνόδων.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>Το αναγνωριστικό συνόδου δεν είναι διαθέσιμο.</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Εντοπισμός σύνδεσης...</translation>
    </message>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Αποτυχία ελέγχου ταυτότητας διακομιστή μεσολάβησης: Το όνομα χρήστη ή ο κωδικός πρόσβασης είναι λανθασμένος.</translation>
    </message>
    <message>
        <source>The session address could not be read: it names no valid session id.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση της διεύθυνσης συνόδου: δεν περιέχει έγκυρο αναγνωριστικό συνόδου.</translation>
    </message>
    <message>
        <source>An address asks to start the session %1. Starting it shares your screen with the participants who join. Do you want to start the session?</source>
        <translation>Μια διεύθυνση ζητά την έναρξη της συνόδου %1. Με την έναρξή της, η οθόνη σας γίνεται ορατή στους συμμετέχοντες που συνδέονται. Θέλετε να ξεκινήσετε τη σύνοδο;</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt;
 cannot become the presenter. This participant can only view the presenter&apos;s screen.</source>
        <translation>Ο χρήστης &lt;screen_name&gt;
 δεν μπορεί να γίνει παρουσιαστής. Αυτός ο συμμετέχων μπορεί μόνο να βλέπει την οθόνη του παρουσιαστή.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Δεν ήταν δυνατή η έναρξη της συνόδου.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Έναρξη συνόδου...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Συμμετοχή στη σύνοδο...</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Περιμένετε...
Δεν μπορείτε να δείτε την οθόνη του απομακρυσμένου υπολογιστή.
Ο απομακρυσμένος υπολογιστής ενδέχεται να απαιτεί τοπική ενέργεια για να συνεχίσει.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Αποστολή αρχείων</translation>
    </message>
    <message>
        <source>&lt;participant name&gt; is recording the session</source>
        <translation>Ο χρήστης &lt;participant name&gt; καταγράφει τη σύνοδο</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Αυτή η σύνοδος καταγράφεται</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Ο απομακρυσμένος έλεγχος πληκτρολογίου και ποντικιού απενεργοποιήθηκε.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Δεν είναι δυνατή η σύνδεση με τον διακομιστή ήχου.</translation>
    </message>
    <message>
        <source>Unable to connect to the serverl</source>
        <translation>Δεν είναι δυνατή η σύνδεση με τον διακομιστή.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server. Channel has been terminated.</source>
        <translation>Δεν είναι δυνατή η επικοινωνία με τον διακομιστή. Το κανάλι τερματίστηκε.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Η συνεδρία έληξε.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Η συμμετοχή στη συνεδρία απέτυχε.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Σύνδεση με τον διακομιστή ήχου ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Ο διακομιστής ήχου τερματίστηκε!</translation>
    </message>
</context>
<context>
    <name>ViewerDlg</name>
    <message>
        <source>Windows UAC is active.
Please wait...</source>
        <translation>Ο Έλεγχος λογαριασμού χρήστη (UAC) των Windows είναι ενεργός.
Περιμένετε...</translation>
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
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>VoiceConferenceDialog</name>
    <message>
        <source>Trelio Voice Conference</source>
        <translation>Φωνητική διάσκεψη Trelio</translation>
    </message>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Σας ζητήθηκε να συμμετάσχετε σε φωνητική διάσκεψη. Ρυθμίστε το μικρόφωνο και τα ηχεία σας πριν από τη συμμετοχή ανοίγοντας τα παρακάτω αναπτυσσόμενα μενού. </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Συμμετοχή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Ένταση μικροφώνου</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Ένταση ηχείων</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Θέμα:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Διοργανωτής:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Συμμετέχων:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Έναρξη:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Ζώνη ώρας:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Διάρκεια:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>Αναγνωριστικό συνόδου:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Περιμένετε.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Η σύνοδος δεν έχει ξεκινήσει ακόμη.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Θα συνδεθείτε αυτόματα
μόλις ο διοργανωτής ξεκινήσει τη σύνοδο.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Πληροφορίες τηλεδιάσκεψης</translation>
    </message>
    <message>
        <source>min</source>
        <translation>λεπ.</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ώρα</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ώρες</translation>
    </message>
</context>
</TS>
