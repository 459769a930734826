#pragma once

#include "platform/Setting.h"
#include "clock/ClockKeys.h"
#include "platform/SettingsKeys.h"

// The settings the Qibla tab reads and writes besides the shared ones.
namespace QiblaKeys {

// The look editor is shown over the Qibla tab while true; it writes false when it closes.
inline const Setting<bool> &ClickCompass = ClockKeys::ClickCompass;
inline const Setting<bool> &OpenAppSavePrayerTimes = Keys::OpenAppSavePrayerTimes;
inline const Setting<int> &TagView = Keys::TagView;
inline const Setting<int> ShowMenuButton{"show_menuButton", 0};
inline const Setting<QString> &CityCountry = Keys::CityCountry;
inline const Setting<double> &Latitude = Keys::Latitude;
inline const Setting<double> &Longitude = Keys::Longitude;
inline const Setting<double> &Altitude = Keys::Altitude;
inline const Setting<QString> &LocationAutomaticallyManually = Keys::LocationAutomaticallyManually;

} // namespace QiblaKeys
