#pragma once

#include "platform/Setting.h"
#include "platform/SettingsKeys.h"

// The keys the settings screens choose, each with its type and the default it reads as
// while never written. Stored names and formats are those the engine and the widget read.
namespace SettingsScreenKeys {

// 1: the method follows the stored place and Asr is Shafii; 0: chosen by hand.
inline const Setting<int> &DefaultSettingsOnOff = Keys::DefaultSettingsOnOff;
// The method's name as the method list writes it, and its index in that list.
inline const Setting<QString> &CalculationMethod = Keys::PrayerTimesCalculationMethod;
inline const Setting<int> &CalculationMethodIndex = Keys::PrayerTimesCalculationMethodValueInteger;
// Whether the hand-chosen method was "Malasia" (decides the default method for "MY").
inline const Setting<bool> &CalculationMethodMalasia = Keys::PrayerTimesCalculationMethodMalaysia;
// Display key and calculation code of the Asr method and of the high-latitude rule.
inline const Setting<QString> &AsrMethod = Keys::AlAsrJuristicMethod;
inline const Setting<QString> &AsrMethodValue = Keys::AlAsrJuristicMethodValue;
inline const Setting<QString> &HighLatitudeRule = Keys::FajrIshaaTimeAdjustments;
inline const Setting<QString> &HighLatitudeRuleValue = Keys::FajrIshaaTimeAdjustmentsValue;
// The user changed a calculation setting by hand; a change of place then offers a reset.
inline const Setting<bool> &ManualChange = Keys::PermissionAlertSettingParameters;

// Manual per-prayer offsets in minutes ("times_adjustment_Fajr" .. "_Ishaa"), the master
// switch (1 on) and the prayer whose adjustment sheet is open ("Fajr" .. "Ishaa").
inline const SettingFamily<int> &TimesAdjustment = Keys::TimesAdjustment;
inline const Setting<int> &AdjustmentEnabled = Keys::EnablePrayerTimesAdjustment;
inline const Setting<QString> AdjustedPrayer{"prayer_times_adjustment", QString()};
// Today's computed clock texts: "prayer_time_" + "fajr" .. "ishaa".
inline const SettingFamily<QString> PrayerTime{"prayer_time_", QString()};

// 0 follows the device, 1 12-hour, 2 24-hour; the format itself ("TIME_12"/"TIME_24")
// and the chosen row's text key.
inline const Setting<int> &TimeFormat = Keys::TimeFormat;
inline const Setting<QString> &TimeFormatValue = Keys::TimeFormatValue;
inline const Setting<QString> &TimeFormatMessage = Keys::TimeFormatValueMsg;

// Dark mode: the three exclusive modes, the scheduled mode's window, whether the next
// switch-on of the scheduled mode picks Maghrib-to-Fajr (0), and the request flag of
// the scheduled evaluation.
inline const Setting<bool> &DarkNow = Keys::IsTurnOnNowDarkMode;
inline const Setting<bool> &AutoMode = Keys::AutoMode;
inline const Setting<bool> &DarkScheduled = Keys::IsTurnOnScheduled;
inline const Setting<bool> &WindowMaghribToFajr = Keys::ChooseMaghribToFajr;
inline const Setting<bool> &WindowIshaaToFajr = Keys::ChooseIshaaToFajr;
inline const Setting<bool> WindowMaghribToShurooq{"choose_maghrib_to_shurooq", false};
inline const Setting<int> FirstViewInDarkMode{"first_view_in_dark_mode", 0};
inline const Setting<bool> &ShowUiDarkMode = Keys::ShowUiDarkMode;

} // namespace SettingsScreenKeys
