#pragma once

#include "platform/Setting.h"

#include <QDate>
#include <QString>

// The athan settings that hold for a prayer on a date of the place's calendar, one rule
// for the notification, the athan of the open application and the icon of the prayer
// list: Friday's Dhuhr is Jumu'ah, which has its own row on the athan settings sheet,
// so it takes that row's mode, athan and icon. A Jumu'ah value never set (empty) falls
// back to Dhuhr's, value by value.
namespace PrayerAthanSettings {

struct PrayerKeys
{
    const Setting<QString> *mode;
    const Setting<QString> *athan;  // none for Sunrise, which has no athan
    const Setting<QString> *icon;
};

struct Values
{
    QString mode;   // "ON", "VIBRATION", "OFF", or empty when never set
    QString athan;  // the athan's file name, such as "1_Athan Makkah.m4a"
    QString icon;   // "volume_up_2", "vibration_up", "volume_off_1", or empty
};

// Whether `prayer` (0 Fajr .. 5 Ishaa) on `date` is Friday's Jumu'ah.
bool isJumuah(int prayer, const QDate &date);

// The prayer's own keys, whatever the day.
PrayerKeys ownKeys(int prayer);
// The keys that hold on `date`: the Jumu'ah row's on a Friday's Dhuhr.
PrayerKeys keysOn(int prayer, const QDate &date);

// The values that hold on `date`, read from `store` (the standard one when null).
Values valuesOn(int prayer, const QDate &date, SettingsStore *store = nullptr);

} // namespace PrayerAthanSettings
