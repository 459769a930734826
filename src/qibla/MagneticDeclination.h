#pragma once

#include <QDateTime>
#include <optional>

// The magnetic declination (the angle from true north to magnetic north, east
// positive) from the World Magnetic Model 2025, evaluated to degree 12. The model is
// made for 2025.0 to 2030.0; outside that period it is extrapolated and loses accuracy.
class MagneticDeclination
{
public:
    // Degrees at a WGS 84 latitude and longitude (degrees), an altitude above the
    // ellipsoid in km and a decimal year (2027.5 is mid-2027). None for coordinates
    // that are not numbers, off the globe, or at a pole.
    static std::optional<double> degreesAt(double latitude, double longitude, double altitudeKm, double decimalYear);

    // The year of a moment with its elapsed fraction, in UTC.
    static double decimalYear(const QDateTime &moment);

    // A magnetic heading turned into a true one, 0 <= result < 360.
    static double trueHeading(double magneticHeading, double declination);
};
