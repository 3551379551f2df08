<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Anfrage zur Fernsteuerung</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Ja, Tastatur und Maus für die Fernsteuerung freigeben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen und nicht freigeben</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name]?</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Präsentator wird gewechselt...</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>Join Session</source>
        <translation>Sitzung beitreten</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>End the session for all.</source>
        <translation>Die Sitzung für alle beenden.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (Präsentator)</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pandello+</source>
        <translation>Pandello Plus</translation>
    </message>
</context>
</TS>
