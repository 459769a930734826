#pragma once

// Tuvalek prayer-times library: one day's Fajr, Sunrise, Dhuhr, Asr, Maghrib and Ishaa
// for a place, as clock texts. Plain C++, no Qt.
//
// Usage, one computation:
//   tptl::TPTLDate day = tptl::TPTLDateHelper().getDate(2026, 3, 10);
//   tptl::TPTLPrayerPreference pref(0, 0, 0, 0, 0, 0, false, false, "mwl",
//       tptl::TPTLAsrMethodCompanion::companion().fromStringMethod("SHAFII"),
//       tptl::TPTLHighLatsCompanion::companion().fromStringMethod("angleNight"),
//       std::nullopt, tptl::TPTLBoolean(false));
//   tptl::TPTLPrayerTimes t = tptl::TPTLPrayerCalculator().getPrayerTimes(
//       day, "TR", "istanbul", 41.01, 28.98, 39, 3.0, pref);
//
// Conventions and documented fallbacks
//
// * Astronomy. The sun's place comes from the Astronomical Almanac's low-precision
//   formulas (about 1' within two centuries of 2000), taken again at the time of each
//   event (two passes). Sunrise and sunset are the moments the sun's upper limb touches
//   the horizon: 0.833 degrees of refraction and semi-diameter, plus the altitude's dip.
//   Dhuhr is the sun's transit, Maghrib sunset, each with its authority's minutes.
//
// * Output. Without a format (or with TIME_24) every time is "HH:mm": two-digit hour
//   00..23, ":", two-digit minute, rounded to the nearest minute and wrapped into one day.
//   The authorities whose own tables count any seconds as a whole minute ("malaysia",
//   "malaysia2", "indonesia", "oman", "omanMuscat") are rounded up instead.
//   TIME_12 gives "hh:mm" with a two-digit 12-hour hour 01..12 and no AM/PM suffix, so the
//   text is always five characters and every reader (first two / last two characters, or
//   a split at ":") reads it the same way; whoever shows the text adds the suffix in the
//   user's language.
//
// * Method codes. Every code of the application's method table is known (49 codes; see
//   calculation_methods.cpp, one row per code with the authority's angles, fixed Isha
//   interval and minute offsets). Codes are matched without regard to letter case. An
//   unknown or empty code computes with kDefaultMethodCode, "mwl" (Muslim World League:
//   Fajr 18 degrees, Isha 17 degrees, no offsets).
//
// * Ramadan. The flag matters only for authorities whose Isha is a fixed interval after
//   Maghrib with a Ramadan variant ("makkah", "qatar": 90 minutes, 120 in Ramadan).
//
// * Time zone. tZone is the UTC offset in force at the place that day, in hours, fractions
//   kept (+5.75 Kathmandu, -3.5 St John's). isDSTOffset is informational only and adds
//   nothing: whoever calls the library already includes daylight saving in tZone.
//
// * High latitudes. The night is sunset to the next sunrise. With angleNight, midNight and
//   oneSevNight, Fajr is never earlier than sunrise minus a portion of the night and an
//   angle-based Isha never later than sunset plus that portion (the angle over 60, one
//   half, one seventh). A fixed-interval Isha is not limited. With none the angles are
//   used as they are.
//   Where the sun does not reach an event's altitude that day, the event is placed where
//   the sun comes closest to it: at solar midnight when the sun stays above it (light
//   summer nights, midnight sun: Fajr and Isha then fall together at solar midnight, and
//   sunrise and sunset meet there too), at solar noon when it stays below it (polar
//   night: sunrise, Asr and sunset meet at noon). Every rule therefore yields six valid
//   texts on every day at every latitude. Fajr is never put after sunrise, nor Isha
//   before Maghrib, before the adjustments are added.
//
// * Altitude. Metres above the surrounding horizon; it lowers the apparent horizon by
//   0.0347 * sqrt(h) degrees for sunrise and sunset (and so for Maghrib). Values below 0
//   count as 0, values above 10000 as 10000.
//
// * Inputs that do not fit:
//   - latitude: NaN or infinite counts as 0; beyond +-90 it is clamped to +-90, and the
//     poles themselves are computed at +-89.99 (at the pole the sun's altitude does not
//     depend on the hour);
//   - longitude: NaN or infinite counts as 0; other values are brought into -180..180;
//   - tZone: NaN or infinite counts as 0; beyond -14..+14 hours (the offsets in use on
//     Earth) it is clamped to that range;
//   - per-prayer adjustments: any 32-bit value is added as minutes, the result wrapped
//     into the day;
//   - dates are normalised the way a lenient calendar does: 2023-02-30 is 2023-03-02,
//     month 13 of 2023 is January 2024, month 0 is December of the year before, day 0 is
//     the last day of the previous month; the result is kept within the years 1..9999
//     (earlier dates count as 0001-01-01, later ones as 9999-12-31).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tptl {

// Method code used when the given code is empty or unknown.
inline constexpr std::string_view kDefaultMethodCode = "mwl";

// A Gregorian calendar day. Built by TPTLDateHelper, which normalises it; a date filled
// in by hand is normalised the same way when it is used.
struct TPTLDate
{
    int32_t year = 2000;
    int32_t month = 1;
    int32_t day = 1;

    friend bool operator==(const TPTLDate&, const TPTLDate&) = default;
};

class TPTLDateHelper
{
public:
    // Today in the device's time zone.
    TPTLDate getNowDate() const;
    // The given day, normalised (see the conventions above).
    TPTLDate getDate(int32_t year, int32_t monthNumber, int32_t dayOfMonth) const;
};

// Boxed Boolean of the preference's debug switch.
class TPTLBoolean
{
public:
    constexpr explicit TPTLBoolean(bool value = false) : m_value(value) {}
    constexpr bool boolValue() const { return m_value; }
    constexpr explicit operator bool() const { return m_value; }

private:
    bool m_value;
};

// Shadow factor of Asr: 1 for SHAFII (Shafi'i, Maliki, Hanbali), 2 for HANAFI.
enum class TPTLAsrMethod { SHAFII, HANAFI };

class TPTLAsrMethodCompanion
{
public:
    static const TPTLAsrMethodCompanion& companion();
    // "SHAFII" or "HANAFI", any letter case; anything else gives SHAFII.
    TPTLAsrMethod fromStringMethod(std::string_view name) const;
};

enum class TPTLHighLats { angleNight, midNight, oneSevNight, none };

class TPTLHighLatsCompanion
{
public:
    static const TPTLHighLatsCompanion& companion();
    // "angleNight", "midNight", "oneSevNight" or "none", any letter case; anything else
    // gives angleNight.
    TPTLHighLats fromStringMethod(std::string_view name) const;
};

enum class TPTLPrayerFormat { TIME_24, TIME_12 };

class TPTLPrayerFormatCompanion
{
public:
    static const TPTLPrayerFormatCompanion& companion();
    // "TIME_24" or "TIME_12", any letter case; anything else gives TIME_24.
    TPTLPrayerFormat fromStringMethod(std::string_view name) const;
};

class TPTLPrayerPreference
{
public:
    // The six adjustments are minutes added to each time after the calculation.
    TPTLPrayerPreference(int32_t fajrAdjust, int32_t sunriseAdjust, int32_t dhuhrAdjust,
                         int32_t asrAdjust, int32_t maghrebAdjust, int32_t ishaAdjust,
                         bool isDSTOffset, bool isRamadan, std::string_view calcMethod,
                         TPTLAsrMethod asrMethod, TPTLHighLats highLats,
                         std::optional<TPTLPrayerFormat> prayerFormat,
                         TPTLBoolean showDebugLogs);
    // Without an output format: 24-hour texts.
    TPTLPrayerPreference(int32_t fajrAdjust, int32_t sunriseAdjust, int32_t dhuhrAdjust,
                         int32_t asrAdjust, int32_t maghrebAdjust, int32_t ishaAdjust,
                         bool isDSTOffset, bool isRamadan, std::string_view calcMethod,
                         TPTLAsrMethod asrMethod, TPTLHighLats highLats,
                         TPTLBoolean showDebugLogs);

    int32_t fajrAdjust() const { return m_adjust[0]; }
    int32_t sunriseAdjust() const { return m_adjust[1]; }
    int32_t dhuhrAdjust() const { return m_adjust[2]; }
    int32_t asrAdjust() const { return m_adjust[3]; }
    int32_t maghrebAdjust() const { return m_adjust[4]; }
    int32_t ishaAdjust() const { return m_adjust[5]; }
    bool isDSTOffset() const { return m_isDSTOffset; }
    bool isRamadan() const { return m_isRamadan; }
    // The method code computed with: the given one as the method table spells it, or
    // kDefaultMethodCode when the given one is empty or unknown.
    std::string_view calcMethod() const;
    TPTLAsrMethod asrMethod() const { return m_asrMethod; }
    TPTLHighLats highLats() const { return m_highLats; }
    std::optional<TPTLPrayerFormat> prayerFormat() const { return m_prayerFormat; }
    TPTLBoolean showDebugLogs() const { return m_showDebugLogs; }

private:
    friend class TPTLPrayerCalculator;

    int32_t m_adjust[6];
    bool m_isDSTOffset;
    bool m_isRamadan;
    int m_methodIndex; // row of the method table, resolved once here
    TPTLAsrMethod m_asrMethod;
    TPTLHighLats m_highLats;
    std::optional<TPTLPrayerFormat> m_prayerFormat;
    TPTLBoolean m_showDebugLogs;
};

struct TPTLPrayerTimes
{
    std::string fajr;
    std::string shoruk; // sunrise
    std::string dhuhr;
    std::string asr;
    std::string maghrib;
    std::string ishaa;
};

class TPTLPrayerCalculator
{
public:
    // countryCode and cityName are accepted for the caller's convenience; the method code
    // of the preference alone decides the method. altitude in metres, tZone in hours.
    TPTLPrayerTimes getPrayerTimes(const TPTLDate& date, std::string_view countryCode,
                                   std::string_view cityName, double latitude,
                                   double longitude, int32_t altitude, double tZone,
                                   const TPTLPrayerPreference& pref) const;
};

} // namespace tptl
