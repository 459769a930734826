#pragma once

#include "platform/Setting.h"

// The settings the prayer times tab reads and writes besides the athan keys.
namespace PrayerTimesKeys {

// Start-up request flag; a home screen that comes on screen clears it.
inline const Setting<bool> OpenAppSavePrayerTimes{"open_app_save_prayer_times", false};
// The shown home screen for the tab bar and the side menu.
inline const Setting<int> TagView{"tag_view", 0};
inline const Setting<QString> TimeFormatValue{"time_format_value", QString()};
// The user's Hijri correction in days.
inline const Setting<int> ValueDayHijri{"value_day_hijri", 0};
// Re-arm request addressed to this tab (place changes, Hijri correction).
inline const Setting<bool> IsChangedDateHijriClicked{"is_changed_date_hijri_clicked", false};
// Written by the Hijri correction panel while it is open.
inline const Setting<bool> AdjustHijriOnAppear{"adjust_hijiri_display_prayer_list_on_appear", false};
inline const Setting<double> AdjustHijriOpacity{"adjust_hijiri_display_prayer_list_opacity", 10.0};
inline const Setting<int> AdjustHijriDisplay{"adjust_hijiri_display_prayer_list", 0};
// Today's Hijri day ("dd"), month number ("M") and year with the user's correction.
inline const Setting<QString> DayHijri{"day_hijri_number_prayer_list", QString()};
inline const Setting<QString> MonthHijri{"month_hijri_number_prayer_list", QString()};
inline const Setting<QString> YearHijri{"year_hijri_number_list", QString()};
inline const Setting<QString> MsgLocationRedNot{"msg_location_red_not", QString()};
inline const Setting<QString> CityCountry{"city_country", QString()};
inline const Setting<QString> ImagePosition{"image_position", QStringLiteral("location")};
inline const Setting<bool> ClickedMenuBar{"clicked_menu_bar", false};

} // namespace PrayerTimesKeys
