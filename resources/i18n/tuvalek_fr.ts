<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="ATHAN_AND_REMINDERS">
        <source>ATHAN_AND_REMINDERS</source>
        <translation>Adhan et rappels</translation>
    </message>
    <message id="AUTOMATIC_BASED_ON_PHONE_SETTINGS">
        <source>AUTOMATIC_BASED_ON_PHONE_SETTINGS</source>
        <translation>Automatique (selon les réglages du téléphone)</translation>
    </message>
    <message id="Asr">
        <source>Asr</source>
        <translation>Asr</translation>
    </message>
    <message id="Dhuhr">
        <source>Dhuhr</source>
        <translation>Dohr</translation>
    </message>
    <message id="Fajr">
        <source>Fajr</source>
        <translation>Fajr</translation>
    </message>
    <message id="HIJRI_CALENDAR">
        <source>HIJRI_CALENDAR</source>
        <translation>Calendrier hégirien</translation>
    </message>
    <message id="Ishaa">
        <source>Ishaa</source>
        <translation>Icha</translation>
    </message>
    <message id="Maghrib">
        <source>Maghrib</source>
        <translation>Maghrib</translation>
    </message>
    <message id="SETTINGS">
        <source>SETTINGS</source>
        <translation>Réglages</translation>
    </message>
    <message id="Sunrise">
        <source>Sunrise</source>
        <translation>Chourouk</translation>
    </message>
    <message id="USE_12_HOUR_FORMAT_1_PM">
        <source>USE_12_HOUR_FORMAT_1_PM</source>
        <translation>Format 12 heures (1:00 PM)</translation>
    </message>
    <message id="USE_24_HOUR_FORMAT_13_00">
        <source>USE_24_HOUR_FORMAT_13_00</source>
        <translation>Format 24 heures (13:00)</translation>
    </message>
    <message id="WORLD_CITIES">
        <source>WORLD_CITIES</source>
        <translation>Villes du monde</translation>
    </message>
</context>
</TS>
