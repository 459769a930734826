#pragma once

// The authorities' calculation parameters, one row per method code.

#include <cstdint>
#include <span>
#include <string_view>

namespace tptl::detail {

enum class Rounding : uint8_t {
    Nearest, // to the nearest minute
    Up,      // any seconds count as a whole minute (the authority's own tables do so)
};

// Index into MethodParams::offsets and the day's six times.
enum Event : int { Fajr = 0, Sunrise, Dhuhr, Asr, Maghrib, Isha, EventCount };

struct MethodParams
{
    std::string_view code;
    // Depression of the sun's centre below the horizon, degrees.
    double fajrAngle;
    double ishaAngle; // used when ishaMinutes is 0
    // Isha as a fixed interval after Maghrib, in minutes; 0 when Isha is by angle.
    int ishaMinutes;
    int ishaMinutesRamadan; // the interval during Ramadan
    // The authority's fixed minutes added to each computed time (Maghrib's is its
    // distance from sunset), in the order of Event.
    int offsets[EventCount];
    // When not 0 and the place is farther from the equator than this latitude, Fajr and
    // Isha are also computed at this latitude (same longitude and day): the later Fajr
    // and the earlier Isha are kept.
    double nearestLatitude;
    // Isha no later than the end of the first seventh of the night.
    bool ishaAtMostSeventh;
    Rounding rounding;
};

std::span<const MethodParams> methodTable();

// ASCII comparison without regard to letter case.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

// Row of the code (letter case ignored), or -1 when the code is not in the table.
int findMethod(std::string_view code);

// Row of the code, or of the default method when the code is empty or unknown.
int resolveMethod(std::string_view code);

} // namespace tptl::detail
