#pragma once

#include "platform/Setting.h"
#include "platform/SettingsKeys.h"

// The settings of the Hijri date: the user's day correction, today's corrected Hijri
// date as three texts, and the signals of the calendar sheet and the correction panel.
namespace HijriKeys {

// Whole days added to the Hijri date, -2 .. +2.
inline const Setting<int> &ValueDayHijri = Keys::ValueDayHijri;
// Today's corrected Hijri date: "dd" (01..30), "M" (1..12), "yyyy"; always digits 0-9.
inline const Setting<QString> &DayHijriNumberPrayerList = Keys::DayHijriNumberPrayerList;
inline const Setting<QString> &MonthHijriNumberPrayerList = Keys::MonthHijriNumberPrayerList;
inline const Setting<QString> &YearHijriNumberList = Keys::YearHijriNumberList;

// The correction panel of the prayer list and the prayer times screen under it.
inline const Setting<int> &HijriCorrectionPanelDisplay = Keys::HijriCorrectionPanelDisplay;
inline const Setting<bool> &HijriCorrectionPanelDisplayOnAppear = Keys::HijriCorrectionPanelDisplayOnAppear;
// 0.4 while the panel is shown (stored as a double), 10 otherwise (stored as an integer).
inline const Setting<double> &HijriCorrectionPanelDisplayOpacity = Keys::HijriCorrectionPanelDisplayOpacity;
inline const Setting<bool> &IsChangedDateHijriClicked = Keys::IsChangedDateHijriClicked;
inline const Setting<int> &PermissionAutoRefreshHomeValue = Keys::PermissionAutoRefreshHomeValue;

// The calendar sheet: true while a chosen day's computation is asked for and not done.
inline const Setting<bool> PermissionAutoRefreshCalendar{"permission_auto_refresh_calendar_hijri_gregorian", false};
// 1 while the grid of that tab holds a tapped day.
inline const Setting<int> TapCalendarHijri{"tap_calendar_hijri", 0};
inline const Setting<int> TapCalendarGregorian{"tap_calendar_gregorian", 0};

} // namespace HijriKeys
