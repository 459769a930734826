#pragma once

#include <QDateTime>

class SettingsStore;

// The main view's helper for today's Hijri date.
class TodayHijriDate
{
public:
    // The moment that stands for the stored place's date at `instant` (the place's
    // offset then): noon of that date in the device's zone, the zone the Hijri calendar
    // reads a civil day in. "Today" for the Hijri texts and the calendars is the place's
    // day, which turns at the place's midnight as its prayer times do, whatever zone the
    // device is set to.
    static QDateTime placeDay(const QDateTime &instant, SettingsStore *store = nullptr);

    // Stores today at the stored place (the place's date, which turns at the place's
    // midnight) plus the user's day correction "value_day_hijri" in the Hijri calendar,
    // as three strings: "day_hijri_number_prayer_list"
    // ("dd", 01..30), "month_hijri_number_prayer_list" ("M", 1..12) and
    // "year_hijri_number_list" ("yyyy"), always with the digits 0-9. Today itself is
    // stored when the corrected date cannot be formed.
    static void saveTodayHijriDate();
};
