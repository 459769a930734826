#pragma once

#include "platform/Setting.h"

// The keys the settings screens choose, each with its type and the default it reads as
// while never written. Stored names and formats are those the engine and the widget read.
namespace SettingsScreenKeys {

// 1: the method follows the stored place and Asr is Shafii; 0: chosen by hand.
inline const Setting<int> DefaultSettingsOnOff{"default_settings_on_off", 0};
// The method's name as the method list writes it, and its index in that list.
inline const Setting<QString> CalculationMethod{"prayer_times_calculation_method", ""};
inline const Setting<int> CalculationMethodIndex{"prayer_times_calculation_method_value_Integer", 0};
// Whether the hand-chosen method was "Malasia" (decides the default method for "MY").
inline const Setting<bool> CalculationMethodMalasia{"prayer_times_calculation_method_malasia", false};
// Display key and calculation code of the Asr method and of the high-latitude rule.
inline const Setting<QString> AsrMethod{"al_asr_juristic_method", ""};
inline const Setting<QString> AsrMethodValue{"al_asr_juristic_method_value", ""};
inline const Setting<QString> HighLatitudeRule{"fajr_ishaa_time_adjustments", ""};
inline const Setting<QString> HighLatitudeRuleValue{"fajr_ishaa_time_adjustments_value", ""};
// The user changed a calculation setting by hand; a change of place then offers a reset.
inline const Setting<bool> ManualChange{"permission_alert_setting_parameters", false};

// Manual per-prayer offsets in minutes ("times_adjustment_Fajr" .. "_Ishaa"), the master
// switch (1 on) and the prayer whose adjustment sheet is open ("Fajr" .. "Ishaa").
inline const SettingFamily<double> TimesAdjustment{"times_adjustment_", 0.0};
inline const Setting<int> AdjustmentEnabled{"enable_prayer_times_adjustment", 0};
inline const Setting<QString> AdjustedPrayer{"prayer_times_adjustment", ""};
// Today's computed clock texts: "prayer_time_" + "fajr" .. "ishaa".
inline const SettingFamily<QString> PrayerTime{"prayer_time_", ""};

// 0 follows the device, 1 12-hour, 2 24-hour; the format itself ("TIME_12"/"TIME_24")
// and the chosen row's text key.
inline const Setting<int> TimeFormat{"time_format", 0};
inline const Setting<QString> TimeFormatValue{"time_format_value", ""};
inline const Setting<QString> TimeFormatMessage{"time_format_value_msg", ""};

// Dark mode: the three exclusive modes, the scheduled mode's window, whether the next
// switch-on of the scheduled mode picks Maghrib-to-Fajr (0), and the request flag of
// the scheduled evaluation.
inline const Setting<bool> DarkNow{"is_turn_on_now_dark_mode", false};
inline const Setting<bool> AutoMode{"auto_mode", false};
inline const Setting<bool> DarkScheduled{"is_turn_on_scheduled", false};
inline const Setting<bool> WindowMaghribToFajr{"choose_maghrib_to_fajr", false};
inline const Setting<bool> WindowIshaaToFajr{"choose_ishaa_to_fajr", false};
inline const Setting<bool> WindowMaghribToShurooq{"choose_maghrib_to_shurooq", false};
inline const Setting<int> FirstViewInDarkMode{"first_view_in_dark_mode", 0};
inline const Setting<bool> ShowUiDarkMode{"show_ui_dark_mode", false};

} // namespace SettingsScreenKeys
