#pragma once

#include "platform/Setting.h"

// The settings the Qibla tab reads and writes besides the shared ones.
namespace QiblaKeys {

// The look editor is shown over the Qibla tab while true; it writes false when it closes.
inline const Setting<bool> ClickCompass{"click_compass", false};
inline const Setting<bool> OpenAppSavePrayerTimes{"open_app_save_prayer_times", false};
inline const Setting<int> TagView{"tag_view", 0};
inline const Setting<int> ShowMenuButton{"show_menuButton", 0};
inline const Setting<QString> CityCountry{"city_country", ""};
inline const Setting<double> Latitude{"latitude", 0.0};
inline const Setting<double> Longitude{"longitude", 0.0};
inline const Setting<double> Altitude{"altitude", 0.0};

} // namespace QiblaKeys
