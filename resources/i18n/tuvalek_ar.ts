<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="ATHAN_AND_REMINDERS">
        <source>ATHAN_AND_REMINDERS</source>
        <translation>الأذان والتذكيرات</translation>
    </message>
    <message id="AUTOMATIC_BASED_ON_PHONE_SETTINGS">
        <source>AUTOMATIC_BASED_ON_PHONE_SETTINGS</source>
        <translation>تلقائي (حسب إعدادات الهاتف)</translation>
    </message>
    <message id="Asr">
        <source>Asr</source>
        <translation>العصر</translation>
    </message>
    <message id="Dhuhr">
        <source>Dhuhr</source>
        <translation>الظهر</translation>
    </message>
    <message id="Fajr">
        <source>Fajr</source>
        <translation>الفجر</translation>
    </message>
    <message id="HIJRI_CALENDAR">
        <source>HIJRI_CALENDAR</source>
        <translation>التقويم الهجري</translation>
    </message>
    <message id="Ishaa">
        <source>Ishaa</source>
        <translation>العشاء</translation>
    </message>
    <message id="Maghrib">
        <source>Maghrib</source>
        <translation>المغرب</translation>
    </message>
    <message id="SETTINGS">
        <source>SETTINGS</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="Sunrise">
        <source>Sunrise</source>
        <translation>الشروق</translation>
    </message>
    <message id="USE_12_HOUR_FORMAT_1_PM">
        <source>USE_12_HOUR_FORMAT_1_PM</source>
        <translation>نظام 12 ساعة (1:00 م)</translation>
    </message>
    <message id="USE_24_HOUR_FORMAT_13_00">
        <source>USE_24_HOUR_FORMAT_13_00</source>
        <translation>نظام 24 ساعة (13:00)</translation>
    </message>
    <message id="WORLD_CITIES">
        <source>WORLD_CITIES</source>
        <translation>مدن العالم</translation>
    </message>
</context>
</TS>
