#pragma once

#include "prayer_calc/tptl.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace calc_test {

struct Place
{
    const char* name;
    double latitude;
    double longitude;
    int32_t altitude;
};

struct Settings
{
    std::string_view method = "mwl";
    tptl::TPTLAsrMethod asr = tptl::TPTLAsrMethod::SHAFII;
    tptl::TPTLHighLats highLats = tptl::TPTLHighLats::angleNight;
    bool ramadan = false;
    bool dst = false;
    std::optional<tptl::TPTLPrayerFormat> format;
    std::array<int32_t, 6> adjust{};
};

inline tptl::TPTLPrayerTimes compute(const tptl::TPTLDate& date, double latitude,
                                     double longitude, int32_t altitude, double tZone,
                                     const Settings& s = {})
{
    const tptl::TPTLPrayerPreference pref(s.adjust[0], s.adjust[1], s.adjust[2], s.adjust[3],
                                          s.adjust[4], s.adjust[5], s.dst, s.ramadan, s.method,
                                          s.asr, s.highLats, s.format, tptl::TPTLBoolean(false));
    return tptl::TPTLPrayerCalculator().getPrayerTimes(date, "", "", latitude, longitude,
                                                       altitude, tZone, pref);
}

inline std::array<std::string, 6> texts(const tptl::TPTLPrayerTimes& t)
{
    return {t.fajr, t.shoruk, t.dhuhr, t.asr, t.maghrib, t.ishaa};
}

// "HH:mm", hour 00..23 (or 01..12 for the 12-hour form), minute 00..59.
inline bool isClockText(const std::string& text, bool twelveHour = false)
{
    if (text.size() != 5 || text[2] != ':')
        return false;
    for (int i : {0, 1, 3, 4}) {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    const int hour = (text[0] - '0') * 10 + (text[1] - '0');
    const int minute = (text[3] - '0') * 10 + (text[4] - '0');
    const bool hourOk = twelveHour ? (hour >= 1 && hour <= 12) : hour <= 23;
    return hourOk && minute <= 59;
}

inline int minutesOf(const std::string& text)
{
    return ((text[0] - '0') * 10 + (text[1] - '0')) * 60 + (text[3] - '0') * 10 + (text[4] - '0');
}

// Distance between two clock texts in minutes, across midnight: 0..720.
inline int clockDistance(const std::string& a, const std::string& b)
{
    int d = minutesOf(a) - minutesOf(b);
    d = ((d % 1440) + 1440) % 1440;
    return d > 720 ? 1440 - d : d;
}

} // namespace calc_test
