#pragma once

#include "platform/Setting.h"

// Keys of the analog clock and the home looks. A missing key reads as its default here
// (the first-open defaults are written by the start-up settings).
namespace ClockKeys {

// The clock face: kind 1..3, "_", face 1..4 ("2_3").
inline const Setting<QString> ChooseClock{"choose_clock", ""};
// The look editor's clock group, 1..3.
inline const Setting<int> TabNumBottomClock{"tab_num_bottom_clock", 0};
// Dial and second-hand style of the light looks, written by the look editor's card.
inline const Setting<QString> SelectClockImageBackground{"select_clock_image_background", ""};
inline const Setting<QString> SelectSecondIndicatorStyle{"select_second_indicator_style", ""};

// The home refresh counter: every change asks the home screens (and the clock's arcs)
// to follow the stored times again.
inline const Setting<int> HomeRefreshCounter{"permission_auto_refresh_home_value", 0};

// Today's stored prayer times ("HH:mm"), with the texts the dial falls back on.
inline const Setting<QString> PrayerTimeFajr{"prayer_time_fajr", "04:00"};
inline const Setting<QString> PrayerTimeSunrise{"prayer_time_sunrise", "06:00"};
inline const Setting<QString> PrayerTimeDhuhr{"prayer_time_dhuhr", "13:02"};
inline const Setting<QString> PrayerTimeAsr{"prayer_time_asr", "17:02"};
inline const Setting<QString> PrayerTimeMaghrib{"prayer_time_maghrib", "19:32"};
inline const Setting<QString> PrayerTimeIshaa{"prayer_time_ishaa", "20:42"};

} // namespace ClockKeys

namespace ClockKeys {

// The look editor.
inline const Setting<int> LookPosition{"look_position", 0};
// Face index 1..12: face + 4 × (clock group − 1).
inline const Setting<int> ChooseClockValue{"choose_clock_value", 0};
// The clock group current when the editor came on screen.
inline const Setting<int> CheckColorWhite{"check_color_white", 0};
// Change signals of the preview cards: a counter and a flag the cards clear again.
inline const Setting<int> AutoRefreshLookCus{"auto_refresh_look_cus", 0};
inline const Setting<bool> AutoRefreshLookCusComp{"auto_refresh_look_cus_comp", false};
// The editor's hosts: shown while one of these is true.
inline const Setting<bool> ClickAnalogClock{"click_analog_clock", false};
inline const Setting<bool> ClickCompass{"click_compass", false};
inline const Setting<bool> LookCusDisHome{"look_cus_dis_home", false};
// The main view's hidden tab-bar items.
inline const Setting<bool> IsDisabledHome{"is_disabled_home", false};
inline const Setting<bool> IsDisabledPrayerList{"is_disabled_prayer_list", false};
inline const Setting<bool> IsDisabledPrayerReminders{"is_disabled_prayer_reminders", false};
inline const Setting<bool> IsDisabledPrayerWorldCities{"is_disabled_prayer_world_cities", false};
inline const Setting<bool> IsDisabledPrayerWorldQibla{"is_disabled_prayer_world_qibla", false};

// The snapshot of the home tab the preview cards show.
inline const Setting<QString> PrayerNowCusLook{"auto_refresh_prayer_now_cus_look", ""};
inline const Setting<QString> PrayerTimeCusLook{"auto_refresh_prayer_time_cus_look", ""};
inline const Setting<QString> PrayerSignCusLook{"auto_refresh_prayer_sign_cus_look", ""};
inline const Setting<QString> RemainingCusLook{"remaining_prayer_string_cus_look", ""};
inline const Setting<int> MinutesCusLook{"minutes_cus_look", 0};
inline const Setting<QString> ImagePosition{"image_position", "location"};
inline const Setting<QString> CityCountry{"city_country", "Locate me automatically"};

} // namespace ClockKeys
