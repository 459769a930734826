#pragma once

#include "platform/Setting.h"
#include "platform/SettingsKeys.h"

#include <QStringList>

// The saved and the recent world cities: families of numbered keys (slot, recent entry
// or list position appended in decimal, from 0).
namespace WorldCityKeys {

// Saved slot i; a slot is in use while its name is not empty.
inline const SettingFamily<QString> &CityName = Keys::CityWorld;
inline const SettingFamily<double> &Latitude = Keys::LatitudeWorldCity;
inline const SettingFamily<double> &Longitude = Keys::LongitudeWorldCity;
inline const SettingFamily<QString> &CountryCode = Keys::CodeCountryWorldCity;
// Written as an integer by the search and the first-open presets, as a double when
// copied from a recent entry; read as a double.
inline const SettingFamily<double> &Altitude = Keys::AltitudeWorldCity;
// Hours east of UTC when the city was added; kept for older readers.
inline const SettingFamily<double> &UtcOffset = Keys::UtcOffsetWorldCity;
// The city's zone ("Asia/Riyadh"), which its clock and its days follow.
inline const SettingFamily<QString> TimeZone{"time_zone_world_city_", QString()};
// Any value but 0: the card is expanded.
inline const SettingFamily<int> DisplayPrayerTimes{"display_city_prayer_times_", 0};
// The slot shown at list position k.
inline const SettingFamily<int> &OrderAtPosition = Keys::AllChangeOrderCities;

// Slots ever allocated: the number of the next free slot; never lowered.
inline const Setting<int> &SlotCount = Keys::IncrementValueWorldCities;

// Recent entry n (written by the search only).
inline const SettingFamily<QString> RecentCityName{"city_world_recent_", QString()};
inline const SettingFamily<QString> RecentCountryCode{"code_country_world_city_recent_", QString()};
inline const SettingFamily<double> RecentLatitude{"latitude_world_city_recent_", 0.0};
inline const SettingFamily<double> RecentLongitude{"longitude_world_city_recent_", 0.0};
inline const SettingFamily<double> RecentUtcOffset{"utc_offset_world_city_recent_", 0.0};
inline const SettingFamily<double> RecentAltitude{"altitude_world_city_recent_", 0.0};
inline const SettingFamily<QString> RecentTimeZone{"time_zone_world_city_recent_", QString()};
// The number of the newest recent entry; -1 when none was ever written.
inline const Setting<int> &RecentIndex = Keys::IndexCityWorldRecent;

// The prefixes of the numbered keys of a saved slot's city (its expanded flag aside), and
// of a recent entry's.
inline QStringList slotCityPrefixes()
{
    return {CityName.prefix, Latitude.prefix,  Longitude.prefix, CountryCode.prefix,
            Altitude.prefix, UtcOffset.prefix, TimeZone.prefix};
}
inline QStringList recentCityPrefixes()
{
    return {RecentCityName.prefix, RecentCountryCode.prefix, RecentLatitude.prefix, RecentLongitude.prefix,
            RecentUtcOffset.prefix, RecentAltitude.prefix, RecentTimeZone.prefix};
}

// Raised by the adding screens; the cards recompute and write it back to false.
inline const Setting<bool> AddedSignal{"permission_by_world_cities", false};
// The cards' refresh counter.
inline const Setting<int> RefreshCounter{"permission_auto_refresh_world_city_value", 0};
// Shows the next-prayer tab's recomputation cover.
inline const Setting<bool> &CalculationProgress = Keys::IsTimeCalculationProgress;
// The slot whose delete cross was tapped last.
inline const Setting<int> DeleteWorldCity{"delete_world_city", 0};

} // namespace WorldCityKeys
