#include "NoaaReference.h"

#include <cmath>

namespace noaa {
namespace {

constexpr double kPi = 3.14159265358979323846;
double rad(double deg) { return deg * kPi / 180.0; }
double deg(double r) { return r * 180.0 / kPi; }

} // namespace

double julianDay(int year, int month, int day)
{
    if (month <= 2) {
        year -= 1;
        month += 12;
    }
    const int a = year / 100;
    const int b = 2 - a + a / 4;
    return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + b
           - 1524.5;
}

Sun sunAt(double jd)
{
    const double t = (jd - 2451545.0) / 36525.0;
    const double l0 = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360.0);
    const double m = 357.52911 + t * (35999.05029 - 0.0001537 * t);
    const double e = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
    const double c = std::sin(rad(m)) * (1.914602 - t * (0.004817 + 0.000014 * t))
                     + std::sin(rad(2 * m)) * (0.019993 - 0.000101 * t)
                     + std::sin(rad(3 * m)) * 0.000289;
    const double trueLong = l0 + c;
    const double omega = 125.04 - 1934.136 * t;
    const double lambda = trueLong - 0.00569 - 0.00478 * std::sin(rad(omega));
    const double eps0 =
        23.0 + (26.0 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60.0) / 60.0;
    const double eps = eps0 + 0.00256 * std::cos(rad(omega));

    Sun sun;
    sun.declination = deg(std::asin(std::sin(rad(eps)) * std::sin(rad(lambda))));
    const double y = std::pow(std::tan(rad(eps / 2.0)), 2);
    const double eq = y * std::sin(2 * rad(l0)) - 2 * e * std::sin(rad(m))
                      + 4 * e * y * std::sin(rad(m)) * std::cos(2 * rad(l0))
                      - 0.5 * y * y * std::sin(4 * rad(l0)) - 1.25 * e * e * std::sin(2 * rad(m));
    sun.eqTimeMinutes = 4.0 * deg(eq);
    return sun;
}

double transitUtcMinutes(double jd0, double longitude)
{
    double minutes = 720.0 - 4.0 * longitude;
    for (int i = 0; i < 8; ++i)
        minutes = 720.0 - 4.0 * longitude - sunAt(jd0 + minutes / 1440.0).eqTimeMinutes;
    return minutes;
}

std::optional<double> eventUtcMinutes(double jd0, double latitude,
                                      double longitude, bool morning,
                                      const std::function<double(double)>& altitudeOf,
                                      double marginDegrees)
{
    double minutes = transitUtcMinutes(jd0, longitude);
    double hourAngle = 0;
    for (int i = 0; i < 10; ++i) {
        const Sun sun = sunAt(jd0 + minutes / 1440.0);
        const double phi = rad(latitude);
        const double dec = rad(sun.declination);
        const double x = (std::sin(rad(altitudeOf(sun.declination)))
                          - std::sin(phi) * std::sin(dec))
                         / (std::cos(phi) * std::cos(dec));
        if (x < -1.0 || x > 1.0)
            return std::nullopt;
        hourAngle = deg(std::acos(x));
        minutes = 720.0 - 4.0 * (longitude + (morning ? hourAngle : -hourAngle))
                  - sun.eqTimeMinutes;
    }
    if (hourAngle < marginDegrees || hourAngle > 180.0 - marginDegrees)
        return std::nullopt;
    return minutes;
}

double asrAltitude(double latitude, double declination, double factor)
{
    return deg(std::atan(1.0 / (factor + std::tan(rad(std::fabs(latitude - declination))))));
}

} // namespace noaa
