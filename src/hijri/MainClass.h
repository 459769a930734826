#pragma once

// The main view's helper for today's Hijri date.
class MainClass
{
public:
    // Stores today plus the user's day correction "value_day_hijri" (in the Hijri
    // calendar, device time zone) as three strings: "day_hijri_number_prayer_list"
    // ("dd", 01..30), "month_hijri_number_prayer_list" ("M", 1..12) and
    // "year_hijri_number_list" ("yyyy"), always with the digits 0-9. Today itself is
    // stored when the corrected date cannot be formed.
    static void saveTodayHijriDate();
};
