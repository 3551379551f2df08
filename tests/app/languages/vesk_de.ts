<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>LanguageTest</name>
    <message>
        <source>Both</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>General only</source>
        <translation>Nur allgemein</translation>
    </message>
</context>
</TS>
