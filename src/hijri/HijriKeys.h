#pragma once

#include "platform/Setting.h"

// The settings of the Hijri date: the user's day correction, today's corrected Hijri
// date as three texts, and the signals of the calendar sheet and the correction panel.
namespace HijriKeys {

// Whole days added to the Hijri date, -2 .. +2.
inline const Setting<int> ValueDayHijri{"value_day_hijri", 0};
// Today's corrected Hijri date: "dd" (01..30), "M" (1..12), "yyyy"; always digits 0-9.
inline const Setting<QString> DayHijriNumberPrayerList{"day_hijri_number_prayer_list", ""};
inline const Setting<QString> MonthHijriNumberPrayerList{"month_hijri_number_prayer_list", ""};
inline const Setting<QString> YearHijriNumberList{"year_hijri_number_list", ""};

// The correction panel of the prayer list and the prayer times screen under it.
inline const Setting<int> AdjustHijiriDisplayPrayerList{"adjust_hijiri_display_prayer_list", 0};
inline const Setting<bool> AdjustHijiriDisplayPrayerListOnAppear{"adjust_hijiri_display_prayer_list_on_appear", false};
// 0.4 while the panel is shown (stored as a double), 10 otherwise (stored as an integer).
inline const Setting<double> AdjustHijiriDisplayPrayerListOpacity{"adjust_hijiri_display_prayer_list_opacity", 10.0};
inline const Setting<bool> IsChangedDateHijriClicked{"is_changed_date_hijri_clicked", false};
inline const Setting<int> PermissionAutoRefreshHomeValue{"permission_auto_refresh_home_value", 0};

// The calendar sheet: true while a chosen day's computation is asked for and not done.
inline const Setting<bool> PermissionAutoRefreshCalendar{"permission_auto_refresh_calendar_hijri_gregorian", false};
// 1 while the grid of that tab holds a tapped day.
inline const Setting<int> TapCalendarHijri{"tap_calendar_hijri", 0};
inline const Setting<int> TapCalendarGregorian{"tap_calendar_gregorian", 0};

} // namespace HijriKeys
