#include "qibla/MagneticDeclination.h"

#include <array>
#include <QTimeZone>
#include <cmath>
#include <numbers>

namespace {

// World Magnetic Model 2025 (epoch 2025.0, valid to 2030.0), degree and order 12:
// n, m, g, h (nT), secular change of g, h (nT a year). The coefficients are published
// by NOAA NCEI and the British Geological Survey and are in the public domain.
struct Coefficient
{
    int n, m;
    double g, h, gDot, hDot;
};

constexpr Coefficient kWmm2025[] = {
    {1, 0, -29351.8, 0.0, 12.0, 0.0},
    {1, 1, -1410.8, 4545.4, 9.7, -21.5},
    {2, 0, -2556.6, 0.0, -11.6, 0.0},
    {2, 1, 2951.1, -3133.6, -5.2, -27.7},
    {2, 2, 1649.3, -815.1, -8.0, -12.1},
    {3, 0, 1361.0, 0.0, -1.3, 0.0},
    {3, 1, -2404.1, -56.6, -4.2, 4.0},
    {3, 2, 1243.8, 237.5, 0.4, -0.3},
    {3, 3, 453.6, -549.5, -15.6, -4.1},
    {4, 0, 895.0, 0.0, -1.6, 0.0},
    {4, 1, 799.5, 278.6, -2.4, -1.1},
    {4, 2, 55.7, -133.9, -6.0, 4.1},
    {4, 3, -281.1, 212.0, 5.6, 1.6},
    {4, 4, 12.1, -375.6, -7.0, -4.4},
    {5, 0, -233.2, 0.0, 0.6, 0.0},
    {5, 1, 368.9, 45.4, 1.4, -0.5},
    {5, 2, 187.2, 220.2, 0.0, 2.2},
    {5, 3, -138.7, -122.9, 0.6, 0.4},
    {5, 4, -142.0, 43.0, 2.2, 1.7},
    {5, 5, 20.9, 106.1, 0.9, 1.9},
    {6, 0, 64.4, 0.0, -0.2, 0.0},
    {6, 1, 63.8, -18.4, -0.4, 0.3},
    {6, 2, 76.9, 16.8, 0.9, -1.6},
    {6, 3, -115.7, 48.8, 1.2, -0.4},
    {6, 4, -40.9, -59.8, -0.9, 0.9},
    {6, 5, 14.9, 10.9, 0.3, 0.7},
    {6, 6, -60.7, 72.7, 0.9, 0.9},
    {7, 0, 79.5, 0.0, 0.0, 0.0},
    {7, 1, -77.0, -48.9, -0.1, 0.6},
    {7, 2, -8.8, -14.4, -0.1, 0.5},
    {7, 3, 59.3, -1.0, 0.5, -0.8},
    {7, 4, 15.8, 23.4, -0.1, 0.0},
    {7, 5, 2.5, -7.4, -0.8, -1.0},
    {7, 6, -11.1, -25.1, -0.8, 0.6},
    {7, 7, 14.2, -2.3, 0.8, -0.2},
    {8, 0, 23.2, 0.0, -0.1, 0.0},
    {8, 1, 10.8, 7.1, 0.2, -0.2},
    {8, 2, -17.5, -12.6, 0.0, 0.5},
    {8, 3, 2.0, 11.4, 0.5, -0.4},
    {8, 4, -21.7, -9.7, -0.1, 0.4},
    {8, 5, 16.9, 12.7, 0.3, -0.5},
    {8, 6, 15.0, 0.7, 0.2, -0.6},
    {8, 7, -16.8, -5.2, 0.0, 0.3},
    {8, 8, 0.9, 3.9, 0.2, 0.2},
    {9, 0, 4.6, 0.0, 0.0, 0.0},
    {9, 1, 7.8, -24.8, -0.1, -0.3},
    {9, 2, 3.0, 12.2, 0.1, 0.3},
    {9, 3, -0.2, 8.3, 0.3, -0.3},
    {9, 4, -2.5, -3.3, -0.3, 0.3},
    {9, 5, -13.1, -5.2, 0.0, 0.2},
    {9, 6, 2.4, 7.2, 0.3, -0.1},
    {9, 7, 8.6, -0.6, -0.1, -0.2},
    {9, 8, -8.7, 0.8, 0.1, 0.4},
    {9, 9, -12.9, 10.0, -0.1, 0.1},
    {10, 0, -1.3, 0.0, 0.1, 0.0},
    {10, 1, -6.4, 3.3, 0.0, 0.0},
    {10, 2, 0.2, 0.0, 0.1, 0.0},
    {10, 3, 2.0, 2.4, 0.1, -0.2},
    {10, 4, -1.0, 5.3, 0.0, 0.1},
    {10, 5, -0.6, -9.1, -0.3, -0.1},
    {10, 6, -0.9, 0.4, 0.0, 0.1},
    {10, 7, 1.5, -4.2, -0.1, 0.0},
    {10, 8, 0.9, -3.8, -0.1, -0.1},
    {10, 9, -2.7, 0.9, 0.0, 0.2},
    {10, 10, -3.9, -9.1, 0.0, 0.0},
    {11, 0, 2.9, 0.0, 0.0, 0.0},
    {11, 1, -1.5, 0.0, 0.0, 0.0},
    {11, 2, -2.5, 2.9, 0.0, 0.1},
    {11, 3, 2.4, -0.6, 0.0, 0.0},
    {11, 4, -0.6, 0.2, 0.0, 0.1},
    {11, 5, -0.1, 0.5, -0.1, 0.0},
    {11, 6, -0.6, -0.3, 0.0, 0.0},
    {11, 7, -0.1, -1.2, 0.0, 0.1},
    {11, 8, 1.1, -1.7, -0.1, 0.0},
    {11, 9, -1.0, -2.9, -0.1, 0.0},
    {11, 10, -0.2, -1.8, -0.1, 0.0},
    {11, 11, 2.6, -2.3, -0.1, 0.0},
    {12, 0, -2.0, 0.0, 0.0, 0.0},
    {12, 1, -0.2, -1.3, 0.0, 0.0},
    {12, 2, 0.3, 0.7, 0.0, 0.0},
    {12, 3, 1.2, 1.0, 0.0, -0.1},
    {12, 4, -1.3, -1.4, 0.0, 0.1},
    {12, 5, 0.6, 0.0, 0.0, 0.0},
    {12, 6, 0.6, 0.6, 0.1, 0.0},
    {12, 7, 0.5, -0.1, 0.0, 0.0},
    {12, 8, -0.1, 0.8, 0.0, 0.0},
    {12, 9, -0.4, 0.1, 0.0, 0.0},
    {12, 10, -0.2, -1.0, -0.1, 0.0},
    {12, 11, -1.3, 0.1, 0.0, 0.0},
    {12, 12, -0.7, 0.2, -0.1, -0.1},
};

constexpr int kDegree = 12;
constexpr double kEpoch = 2025.0;
// WGS 84 ellipsoid, km, and the model's reference radius.
constexpr double kSemiMajor = 6378.137;
constexpr double kFlattening = 1.0 / 298.257223563;
constexpr double kReferenceRadius = 6371.2;
double toRadians(double degrees) { return degrees * std::numbers::pi / 180.0; }
double toDegrees(double radians) { return radians * 180.0 / std::numbers::pi; }

} // namespace

std::optional<double> MagneticDeclination::degreesAt(double latitude, double longitude, double altitudeKm,
                                                     double decimalYear)
{
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || !std::isfinite(altitudeKm)
        || !std::isfinite(decimalYear) || latitude < -90.0 || latitude > 90.0)
        return std::nullopt;
    // At the geographic poles the direction of north is undefined.
    if (std::abs(latitude) > 89.999)
        return std::nullopt;
    const double dt = decimalYear - kEpoch;

    // Geodetic to geocentric spherical coordinates.
    const double phi = toRadians(latitude);
    const double lambda = toRadians(longitude);
    const double e2 = kFlattening * (2.0 - kFlattening);
    const double sinPhi = std::sin(phi);
    const double rc = kSemiMajor / std::sqrt(1.0 - e2 * sinPhi * sinPhi);
    const double p = (rc + altitudeKm) * std::cos(phi);
    const double z = (rc * (1.0 - e2) + altitudeKm) * sinPhi;
    const double r = std::sqrt(p * p + z * z);
    const double phiC = std::asin(z / r);

    // Associated Legendre functions of cos(colatitude), Schmidt semi-normalised, and
    // their derivatives with respect to colatitude.
    const double ct = std::sin(phiC);
    const double st = std::cos(phiC);
    std::array<std::array<double, kDegree + 1>, kDegree + 1> P{}, dP{}, S{};
    P[0][0] = 1.0;
    for (int n = 1; n <= kDegree; ++n) {
        for (int m = 0; m <= n; ++m) {
            if (n == m) {
                P[n][m] = st * P[n - 1][m - 1];
                dP[n][m] = st * dP[n - 1][m - 1] + ct * P[n - 1][m - 1];
            } else if (n == 1) {
                P[n][m] = ct * P[n - 1][m];
                dP[n][m] = ct * dP[n - 1][m] - st * P[n - 1][m];
            } else {
                const double k = m > n - 2 ? 0.0
                                           : double((n - 1) * (n - 1) - m * m) / double((2 * n - 1) * (2 * n - 3));
                const double p2 = m > n - 2 ? 0.0 : P[n - 2][m];
                const double dp2 = m > n - 2 ? 0.0 : dP[n - 2][m];
                P[n][m] = ct * P[n - 1][m] - k * p2;
                dP[n][m] = ct * dP[n - 1][m] - st * P[n - 1][m] - k * dp2;
            }
        }
    }
    S[0][0] = 1.0;
    for (int n = 1; n <= kDegree; ++n) {
        S[n][0] = S[n - 1][0] * double(2 * n - 1) / double(n);
        for (int m = 1; m <= n; ++m)
            S[n][m] = S[n][m - 1] * std::sqrt(double((n - m + 1) * (m == 1 ? 2 : 1)) / double(n + m));
    }

    // Field components in the geocentric frame (north, east, down).
    double xc = 0.0, yc = 0.0, zc = 0.0;
    for (const Coefficient &c : kWmm2025) {
        const double g = c.g + dt * c.gDot;
        const double h = c.h + dt * c.hDot;
        const double ar = std::pow(kReferenceRadius / r, c.n + 2);
        const double cosM = std::cos(c.m * lambda);
        const double sinM = std::sin(c.m * lambda);
        const double pnm = S[c.n][c.m] * P[c.n][c.m];
        const double dpnm = S[c.n][c.m] * dP[c.n][c.m];
        xc += ar * (g * cosM + h * sinM) * dpnm;
        yc += ar * c.m * (g * sinM - h * cosM) * pnm;
        zc -= ar * (c.n + 1) * (g * cosM + h * sinM) * pnm;
    }
    yc /= st;

    // Back to the geodetic frame: only north turns with the latitude difference.
    const double psi = phiC - phi;
    const double x = xc * std::cos(psi) - zc * std::sin(psi);
    const double y = yc;
    if (x == 0.0 && y == 0.0)
        return std::nullopt;
    return toDegrees(std::atan2(y, x));
}

double MagneticDeclination::decimalYear(const QDateTime &moment)
{
    const QDateTime utc = moment.toUTC();
    const int year = utc.date().year();
    const QDateTime start(QDate(year, 1, 1), QTime(0, 0), QTimeZone("UTC"));
    const QDateTime end(QDate(year + 1, 1, 1), QTime(0, 0), QTimeZone("UTC"));
    return year + double(start.msecsTo(utc)) / double(start.msecsTo(end));
}

double MagneticDeclination::trueHeading(double magneticHeading, double declination)
{
    double heading = std::fmod(magneticHeading + declination, 360.0);
    if (heading < 0.0)
        heading += 360.0;
    return heading;
}
