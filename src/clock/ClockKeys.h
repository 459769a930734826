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
