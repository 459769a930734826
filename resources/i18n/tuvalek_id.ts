<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name></name>
    <message id="ATHAN_AND_REMINDERS">
        <source>ATHAN_AND_REMINDERS</source>
        <translation>Azan &amp; Pengingat</translation>
    </message>
    <message id="AUTOMATIC_BASED_ON_PHONE_SETTINGS">
        <source>AUTOMATIC_BASED_ON_PHONE_SETTINGS</source>
        <translation>Otomatis (sesuai pengaturan ponsel)</translation>
    </message>
    <message id="Asr">
        <source>Asr</source>
        <translation>Asar</translation>
    </message>
    <message id="Dhuhr">
        <source>Dhuhr</source>
        <translation>Zuhur</translation>
    </message>
    <message id="Fajr">
        <source>Fajr</source>
        <translation>Subuh</translation>
    </message>
    <message id="HIJRI_CALENDAR">
        <source>HIJRI_CALENDAR</source>
        <translation>Kalender Hijriah</translation>
    </message>
    <message id="Ishaa">
        <source>Ishaa</source>
        <translation>Isya</translation>
    </message>
    <message id="Maghrib">
        <source>Maghrib</source>
        <translation>Magrib</translation>
    </message>
    <message id="SETTINGS">
        <source>SETTINGS</source>
        <translation>Pengaturan</translation>
    </message>
    <message id="Sunrise">
        <source>Sunrise</source>
        <translation>Terbit</translation>
    </message>
    <message id="USE_12_HOUR_FORMAT_1_PM">
        <source>USE_12_HOUR_FORMAT_1_PM</source>
        <translation>Gunakan format 12 jam (1:00 PM)</translation>
    </message>
    <message id="USE_24_HOUR_FORMAT_13_00">
        <source>USE_24_HOUR_FORMAT_13_00</source>
        <translation>Gunakan format 24 jam (13:00)</translation>
    </message>
    <message id="WORLD_CITIES">
        <source>WORLD_CITIES</source>
        <translation>Kota Dunia</translation>
    </message>
</context>
</TS>
