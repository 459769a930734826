#pragma once

// An independent reference for the sun's events: the equations of the NOAA Solar
// Calculator (after Meeus, "Astronomical Algorithms": apparent longitude with nutation
// and aberration, the full equation of time), solved by iterating until the time no
// longer moves. Slow and plain on purpose; it shares no code with the library.

#include <functional>
#include <optional>

namespace noaa {

struct Sun
{
    double declination;   // degrees
    double eqTimeMinutes; // apparent minus mean solar time
};

double julianDay(int year, int month, int day); // at 0h UT
Sun sunAt(double julianDay);

// Minutes after jd0 (0h UT of a day) at which the sun's centre stands at the altitude that
// altitudeOf(declination) gives (degrees), before (morning) or after transit.
// Empty when the sun does not reach it, or so nearly grazes it (hour angle within
// `marginDegrees` of 0 or 180) that the time is ill-conditioned.
std::optional<double> eventUtcMinutes(double jd0, double latitude,
                                      double longitude, bool morning,
                                      const std::function<double(double)>& altitudeOf,
                                      double marginDegrees = 0.0);

double transitUtcMinutes(double jd0, double longitude);

// Altitude of Asr with shadow factor `factor` for a sun of declination `declination`.
double asrAltitude(double latitude, double declination, double factor);

} // namespace noaa
