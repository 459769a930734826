#pragma once

#include "platform/Setting.h"
#include "platform/SettingsKeys.h"

// The settings the prayer times tab reads and writes besides the athan keys.
namespace PrayerTimesKeys {

// Start-up request flag; a home screen that comes on screen clears it.
inline const Setting<bool> &OpenAppSavePrayerTimes = Keys::OpenAppSavePrayerTimes;
// The shown home screen for the tab bar and the side menu.
inline const Setting<int> &TagView = Keys::TagView;
inline const Setting<QString> &TimeFormatValue = Keys::TimeFormatValue;
// The user's Hijri correction in days.
inline const Setting<int> &ValueDayHijri = Keys::ValueDayHijri;
// Re-arm request addressed to this tab (place changes, Hijri correction).
inline const Setting<bool> &IsChangedDateHijriClicked = Keys::IsChangedDateHijriClicked;
// Written by the Hijri correction panel while it is open.
inline const Setting<bool> &AdjustHijriOnAppear = Keys::HijriCorrectionPanelDisplayOnAppear;
inline const Setting<double> &AdjustHijriOpacity = Keys::HijriCorrectionPanelDisplayOpacity;
inline const Setting<int> &AdjustHijriDisplay = Keys::HijriCorrectionPanelDisplay;
// Today's Hijri day ("dd"), month number ("M") and year with the user's correction.
inline const Setting<QString> &DayHijri = Keys::DayHijriNumberPrayerList;
inline const Setting<QString> &MonthHijri = Keys::MonthHijriNumberPrayerList;
inline const Setting<QString> &YearHijri = Keys::YearHijriNumberList;
inline const Setting<QString> &MsgLocationRedNot = Keys::MsgLocationRedNot;
inline const Setting<QString> &CityCountry = Keys::CityCountry;
inline const Setting<QString> &ImagePosition = Keys::ImagePosition;
inline const Setting<bool> &ClickedMenuBar = Keys::ClickedMenuBar;

} // namespace PrayerTimesKeys
