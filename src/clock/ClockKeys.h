#pragma once

#include "platform/Setting.h"
#include "platform/SettingsKeys.h"

// Keys of the analog clock and the home looks. A missing key reads as its default here
// (the first-open defaults are written by the start-up settings).
namespace ClockKeys {

// The clock face: kind 1..3, "_", face 1..4 ("2_3").
inline const Setting<QString> &ChooseClock = Keys::ChooseClock;
// The look editor's clock group, 1..3.
inline const Setting<int> &TabNumBottomClock = Keys::TabNumBottomClock;
// Dial and second-hand style of the light looks, written by the look editor's card.
inline const Setting<QString> &SelectClockImageBackground = Keys::SelectClockImageBackground;
inline const Setting<QString> &SelectSecondIndicatorStyle = Keys::SelectSecondIndicatorStyle;

// The home refresh counter: every change asks the home screens (and the clock's arcs)
// to follow the stored times again.
inline const Setting<int> &HomeRefreshCounter = Keys::PermissionAutoRefreshHomeValue;

// Today's stored prayer times ("HH:mm"), with the texts the dial falls back on.
// Keys::PrayerTimeFajr read with this screen's own default.
inline const Setting<QString> PrayerTimeFajr{Keys::PrayerTimeFajr.key, QStringLiteral("04:00"), 0};
// Keys::PrayerTimeSunrise read with this screen's own default.
inline const Setting<QString> PrayerTimeSunrise{Keys::PrayerTimeSunrise.key, QStringLiteral("06:00"), 0};
// Keys::PrayerTimeDhuhr read with this screen's own default.
inline const Setting<QString> PrayerTimeDhuhr{Keys::PrayerTimeDhuhr.key, QStringLiteral("13:02"), 0};
// Keys::PrayerTimeAsr read with this screen's own default.
inline const Setting<QString> PrayerTimeAsr{Keys::PrayerTimeAsr.key, QStringLiteral("17:02"), 0};
// Keys::PrayerTimeMaghrib read with this screen's own default.
inline const Setting<QString> PrayerTimeMaghrib{Keys::PrayerTimeMaghrib.key, QStringLiteral("19:32"), 0};
// Keys::PrayerTimeIshaa read with this screen's own default.
inline const Setting<QString> PrayerTimeIshaa{Keys::PrayerTimeIshaa.key, QStringLiteral("20:42"), 0};

} // namespace ClockKeys

namespace ClockKeys {

// The look editor.
inline const Setting<int> &LookPosition = Keys::LookPosition;
// Face index 1..12: face + 4 × (clock group − 1).
inline const Setting<int> ChooseClockValue{"choose_clock_value", 0};
// The clock group current when the editor came on screen.
inline const Setting<int> CheckColorWhite{"check_color_white", 0};
// Change signals of the preview cards: a counter and a flag the cards clear again.
inline const Setting<int> AutoRefreshLookCus{"auto_refresh_look_cus", 0};
inline const Setting<bool> AutoRefreshLookCusComp{"auto_refresh_look_cus_comp", false};
// The editor's hosts: shown while one of these is true.
inline const Setting<bool> &ClickAnalogClock = Keys::ClickAnalogClock;
inline const Setting<bool> ClickCompass{"click_compass", false};
inline const Setting<bool> &LookCusDisHome = Keys::LookCusDisHome;
// The main view's hidden tab-bar items.
inline const Setting<bool> &IsDisabledHome = Keys::IsDisabledHome;
inline const Setting<bool> &IsDisabledPrayerList = Keys::IsDisabledPrayerList;
inline const Setting<bool> &IsDisabledPrayerReminders = Keys::IsDisabledPrayerReminders;
inline const Setting<bool> &IsDisabledPrayerWorldCities = Keys::IsDisabledPrayerWorldCities;
inline const Setting<bool> &IsDisabledPrayerWorldQibla = Keys::IsDisabledPrayerWorldQibla;

// The snapshot of the home tab the preview cards show.
inline const Setting<QString> PrayerNowCusLook{"auto_refresh_prayer_now_cus_look", QString()};
inline const Setting<QString> PrayerTimeCusLook{"auto_refresh_prayer_time_cus_look", QString()};
inline const Setting<QString> PrayerSignCusLook{"auto_refresh_prayer_sign_cus_look", QString()};
inline const Setting<QString> RemainingCusLook{"remaining_prayer_string_cus_look", QString()};
inline const Setting<int> MinutesCusLook{"minutes_cus_look", 0};
inline const Setting<QString> &ImagePosition = Keys::ImagePosition;
// Keys::CityCountry read with this screen's own default.
inline const Setting<QString> CityCountry{Keys::CityCountry.key, QStringLiteral("Locate me automatically"), 0};

} // namespace ClockKeys
