<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Check for updates</source>
        <translation>Look for a newer version</translation>
    </message>
</context>
</TS>
