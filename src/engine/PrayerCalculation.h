#pragma once

#include <QDate>
#include <QString>
#include <QTimeZone>
#include <array>
#include <cstdint>
#include <optional>

class SettingsChanges;
class SettingsStore;

// One day's six clock texts as the calculation library gives them: "HH:mm", 24-hour,
// at the offset passed in (or "hh:mm" when a 12-hour output format was asked for).
struct PrayerDayTimes
{
    QString fajr;
    QString sunrise;
    QString dhuhr;
    QString asr;
    QString maghrib;
    QString ishaa;

    // Fajr, Sunrise, Dhuhr, Asr, Maghrib, Ishaa.
    std::array<QString, 6> inOrder() const { return {fajr, sunrise, dhuhr, asr, maghrib, ishaa}; }
    friend bool operator==(const PrayerDayTimes &, const PrayerDayTimes &) = default;
};

// Everything the calculation library is given besides the day.
struct PrayerCalculationInput
{
    QString countryCode;   // two letters, as stored
    QString cityName;      // as stored; handed over lower-cased
    double latitude = 0.0;
    double longitude = 0.0;
    double altitude = 0.0; // metres; handed over truncated to a 32-bit integer
    double utcOffset = 0.0; // hours in force at the place, daylight saving included
    // When set, the offset follows this zone instead: each day takes the zone's offset of
    // that day, and an event on the other side of a daylight-saving change its own
    // (EffectiveOffset). utcOffset is then the offset in force now.
    std::optional<QTimeZone> zone;
    bool isDstOffset = false;
    // Minutes added to Fajr, Sunrise, Dhuhr, Asr, Maghrib, Ishaa.
    std::array<int32_t, 6> adjustments{};
    QString methodCode;    // e.g. "mwl"; empty computes with the library's default
    QString asrMethod;     // as stored ("shafii", "hanafi"); handed over upper-cased
    QString highLats;      // "angleNight", "midNight", "oneSevNight", "none"
    // No format: 24-hour "HH:mm". Otherwise "TIME_24" or "TIME_12".
    std::optional<QString> timeFormat;
    // The user's Hijri day correction (-2 .. +2): the corrected Hijri month of a day
    // decides whether it is a Ramadan day, as the dates shown to the user do.
    int hijriCorrection = 0;
};

// The one way the application calls the calculation library. Every computation of
// prayer times (today's, the seven-day save, the prayer times screen, world cities,
// calendar export) builds its input here and computes with compute(), so the library
// is always given the same kind of values. Main thread only (the Hijri month lookup
// shares one calendar).
class PrayerCalculation
{
public:
    // The stored place and calculation settings of the standard store (or the given one):
    // "code_country", "city_country", "latitude", "longitude", "altitude", the effective
    // UTC offset of the place (and the zone an automatic offset follows), "is_dst_offset", the six "times_adjustment_" minutes read
    // as integers (a stored 2.5 counts as 2), "al_asr_juristic_method_value",
    // "fajr_ishaa_time_adjustments_value", the Hijri correction "value_day_hijri", and as
    // method code "method_calcul_used_db"
    // (the code the last seven-day save chose). No output format: callers that want one
    // set timeFormat, e.g. to storedTimeFormat().
    static PrayerCalculationInput storedInput(const SettingsStore *store = nullptr);
    // Whether the stored place can be computed for: its latitude and longitude are each
    // absent (no place chosen yet, read as 0) or a finite number within ±90 / ±180. A
    // NaN, a text or a value out of range left by a damaged store is no place: the
    // input then carries a NaN coordinate and compute() gives no times.
    static bool storedPlaceReadable(const SettingsStore *store = nullptr);
    // One stored coordinate as the calculation reads it: 0 when absent; none when it is
    // not a finite number (or the text of one) within ±limit degrees.
    static std::optional<double> storedCoordinate(const SettingsStore &store, const QString &key, double limit);
    // The same through a choice's changes, as a city kept beside the place is read.
    static std::optional<double> storedCoordinate(const SettingsChanges &changes, const QString &key, double limit);

    // The stored "time_format_value".
    static QString storedTimeFormat(const SettingsStore *store = nullptr);

    // The day's times for the input. The Ramadan flag is that of the day computed, by
    // its corrected Hijri month (isRamadan with the input's correction); the offset that
    // of the day (see PrayerCalculationInput::zone).
    // No times (empty texts) for a place whose coordinates are not finite or out of range.
    static PrayerDayTimes compute(const PrayerCalculationInput &input, const QDate &date);
    // The same at a fixed offset in hours, whatever the input's zone.
    static PrayerDayTimes computeAtOffset(const PrayerCalculationInput &input, const QDate &date, double utcOffset);

    // True when the day, moved by the Hijri correction (held to -2 .. +2), falls in
    // Ramadan (Hijri month 9): the one Ramadan rule of every computation and screen.
    // False when the Hijri month cannot be formed.
    static bool isRamadan(const QDate &date, int hijriCorrection);

    // Truncation toward zero into 32 bits: NaN gives 0, values beyond the range the
    // nearest bound.
    static int32_t toInt32(double value);
    static int32_t toInt32(qint64 value);
};
