#include "qibla/QiblaBearing.h"

#include <cmath>
#include <numbers>

namespace {

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

double normalised(double degrees)
{
    double d = std::fmod(degrees, 360.0);
    if (d < 0.0)
        d += 360.0;
    return d >= 360.0 ? 0.0 : d;
}

} // namespace

double QiblaBearing::initialBearing(double latitude1, double longitude1, double latitude2, double longitude2)
{
    const double phi1 = radians(latitude1);
    const double phi2 = radians(latitude2);
    const double deltaLambda = radians(longitude2) - radians(longitude1);
    const double y = std::sin(deltaLambda) * std::cos(phi2);
    const double x = std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(deltaLambda);
    return std::atan2(y, x) * 180.0 / std::numbers::pi;
}

double QiblaBearing::qiblaAngle(double latitude, double longitude)
{
    return normalised(initialBearing(latitude, longitude, kKaabaLatitude, kKaabaLongitude));
}

double QiblaBearing::angularDistance(double a, double b)
{
    const double d = std::abs(normalised(a) - normalised(b));
    return d > 180.0 ? 360.0 - d : d;
}

bool QiblaBearing::isAligned(double heading, double qiblaAngle)
{
    return angularDistance(heading, qiblaAngle) <= kAlignmentDegrees;
}

double QiblaBearing::pointerPosition(double qiblaAngle)
{
    static constexpr double positions[8] = {5, 50, 100, 144, 190, 234, 280, 325};
    const double a = normalised(qiblaAngle);
    const int sector = int(std::floor((a + 22.5) / 45.0)) % 8;
    return positions[sector];
}
