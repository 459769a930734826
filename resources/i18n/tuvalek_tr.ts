<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="ATHAN_AND_REMINDERS">
        <source>ATHAN_AND_REMINDERS</source>
        <translation>Ezan ve Hatırlatıcılar</translation>
    </message>
    <message id="AUTOMATIC_BASED_ON_PHONE_SETTINGS">
        <source>AUTOMATIC_BASED_ON_PHONE_SETTINGS</source>
        <translation>Otomatik (telefon ayarlarına göre)</translation>
    </message>
    <message id="Asr">
        <source>Asr</source>
        <translation>İkindi</translation>
    </message>
    <message id="Dhuhr">
        <source>Dhuhr</source>
        <translation>Öğle</translation>
    </message>
    <message id="Fajr">
        <source>Fajr</source>
        <translation>İmsak</translation>
    </message>
    <message id="HIJRI_CALENDAR">
        <source>HIJRI_CALENDAR</source>
        <translation>Hicri Takvim</translation>
    </message>
    <message id="Ishaa">
        <source>Ishaa</source>
        <translation>Yatsı</translation>
    </message>
    <message id="Maghrib">
        <source>Maghrib</source>
        <translation>Akşam</translation>
    </message>
    <message id="SETTINGS">
        <source>SETTINGS</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="Sunrise">
        <source>Sunrise</source>
        <translation>Güneş</translation>
    </message>
    <message id="USE_12_HOUR_FORMAT_1_PM">
        <source>USE_12_HOUR_FORMAT_1_PM</source>
        <translation>12 saat biçimi (1:00 ÖS)</translation>
    </message>
    <message id="USE_24_HOUR_FORMAT_13_00">
        <source>USE_24_HOUR_FORMAT_13_00</source>
        <translation>24 saat biçimi (13:00)</translation>
    </message>
    <message id="WORLD_CITIES">
        <source>WORLD_CITIES</source>
        <translation>Dünya Şehirleri</translation>
    </message>
</context>
</TS>
