#include "prayer_calc/day_times.h"

#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace tptl::detail {
namespace {

// Code elsewhere in the process (a library's start-up, say) may leave the upper halves of
// the AVX registers in use without clearing them. Every SSE instruction of the arithmetic
// below then waits on a merge, which triples the cost of a day. Clearing them is one
// instruction, on processors that have them.
#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx"))) void clearUpperVectorHalves()
{
    _mm256_zeroupper();
}

void prepareVectorUnit()
{
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        clearUpperVectorHalves();
}
#else
void prepareVectorUnit() {}
#endif

constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = kPi / 180.0;
// Days from 1970-01-01 to 2000-01-01.
constexpr int64_t kDaysTo2000 = 10957;

// 0001-01-01 and 9999-12-31, days from 1970-01-01.
constexpr int64_t kFirstDay = -719162;
constexpr int64_t kLastDay = 2932896;

// Standard refraction (34') plus the sun's semi-diameter (16'), degrees.
constexpr double kHorizonDepression = 0.833;
// The poles themselves are computed a little off the axis: there the sun's altitude
// would not depend on the hour and the hour-angle formula divides by zero.
constexpr double kMaxLatitude = 89.99;
constexpr double kMaxAltitude = 10000.0;
// UTC offsets in use on Earth lie within -12 .. +14 hours.
constexpr double kMaxOffset = 14.0;

int64_t floorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

double finiteOr(double value, double fallback)
{
    return std::isfinite(value) ? value : fallback;
}

double normaliseDegrees(double x)
{
    return x - 360.0 * std::floor(x / 360.0);
}

// The sun over one day: its position at one moment and its rate of change, accurate to
// well under a second of time across the day (the declination's curvature over 12 hours
// is below 0.001 degree).
struct SunTrack
{
    double t0;      // UT hours after the date's 0h of the sample
    double sinDec;  // at t0
    double cosDec;
    double decRate; // radians per hour
    double eqt;     // equation of time at t0, hours
    double eqtRate; // hours per hour

    void at(double t, double& sinD, double& cosD, double& e) const
    {
        const double dt = t - t0;
        const double dd = decRate * dt;
        const double half = 0.5 * dd * dd;
        sinD = sinDec + cosDec * dd - sinDec * half;
        cosD = cosDec - sinDec * dd - cosDec * half;
        e = eqt + eqtRate * dt;
    }
};

// Low-precision solar coordinates of the Astronomical Almanac (about 1' within two
// centuries of 2000). d: days from J2000.0 (2000-01-01 12h).
SunTrack sunTrack(double d, double t0)
{
    constexpr double gRate = 0.98560028; // mean anomaly, degrees per day
    constexpr double qRate = 0.98564736; // mean longitude, degrees per day
    const double g = normaliseDegrees(357.529 + gRate * d) * kRad;
    const double q = normaliseDegrees(280.459 + qRate * d);
    const double sg = std::sin(g);
    const double cg = std::cos(g);
    const double s2g = 2.0 * sg * cg;
    const double c2g = cg * cg - sg * sg;
    const double lambda = (q + 1.915 * sg + 0.020 * s2g) * kRad; // apparent longitude
    const double sl = std::sin(lambda);
    const double cl = std::cos(lambda);
    // Obliquity 23.439 - 0.00000036 d degrees: it drifts about a hundredth of a degree a
    // century, so a first-order step from the constant's sine and cosine is exact enough.
    static const double sinE0 = std::sin(23.439 * kRad);
    static const double cosE0 = std::cos(23.439 * kRad);
    const double de = -0.00000036 * d * kRad;
    const double sinE = sinE0 + cosE0 * de;
    const double cosE = cosE0 - sinE0 * de;

    SunTrack s;
    s.t0 = t0;
    s.sinDec = sinE * sl;
    s.cosDec = std::sqrt(std::max(0.0, 1.0 - s.sinDec * s.sinDec));
    const double ra = std::atan2(cosE * sl, cl) / kRad; // degrees
    double eqtDeg = q - ra;
    eqtDeg -= 360.0 * std::floor((eqtDeg + 180.0) / 360.0);
    s.eqt = eqtDeg / 15.0;

    const double lambdaRate = (qRate + (1.915 * cg + 0.040 * c2g) * gRate * kRad) * kRad; // rad/day
    const double cos2Dec = std::max(s.cosDec * s.cosDec, 1e-12);
    s.decRate = sinE * cl * lambdaRate / s.cosDec / 24.0;
    const double raRate = cosE * lambdaRate / cos2Dec; // rad/day
    s.eqtRate = (qRate * kRad - raRate) / kRad / 15.0 / 24.0;
    return s;
}

// arccos to 2e-8 radians (Abramowitz & Stegun 4.4.46), a third of a millisecond of hour
// angle; several times cheaper than the library's correctly rounded one.
double arcCos(double x)
{
    const double a = std::fabs(x);
    const double p =
        ((((((-0.0012624911 * a + 0.0066700901) * a - 0.0170881256) * a + 0.0308918810) * a
           - 0.0501743046) * a + 0.0889789874) * a - 0.2145988016) * a + 1.5707963050;
    const double r = std::sqrt(1.0 - a) * p;
    return x < 0 ? kPi - r : r;
}

struct Observer
{
    double sinPhi;
    double cosPhi;
};

Observer observerAt(double latitudeDegrees)
{
    return {std::sin(latitudeDegrees * kRad), std::cos(latitudeDegrees * kRad)};
}

// Sine of the sun's altitude at Asr, when an object's shadow is `factor` times its length
// plus its shadow at transit: cot a = factor + tan(zenith distance at transit).
double asrSinAltitude(double sinPhi, double cosPhi, double sinD, double cosD, double factor)
{
    const double c = cosPhi * cosD + sinPhi * sinD; // cos of the zenith distance at transit
    if (c <= 0.0)
        return 0.0; // the sun does not rise: no shadow, and Asr falls to noon
    const double s = std::fabs(sinPhi * cosD - cosPhi * sinD);
    const double k = factor * c + s;
    return c / std::sqrt(c * c + k * k);
}

// The day's events, solved together so that the processor overlaps their independent
// arithmetic. Each event is the moment the sun's centre stands at a given altitude, before
// (side -1) or after (side +1) transit. Two passes: the second evaluates the sun at the
// time the first found. Where the sun never reaches the altitude, the hour angle is held
// at 0 (noon) or 12 hours (midnight): the moment the sun comes closest to it.
class EventBatch
{
public:
    static constexpr int kMax = 8;

    // sinAlt: sine of the altitude (negative below the horizon). With asrFactor > 0 the
    // altitude is Asr's for that shadow factor instead.
    int add(const Observer& o, double side, double sinAlt, double asrFactor = 0.0)
    {
        const int i = m_count++;
        m_sinPhi[i] = o.sinPhi;
        m_cosPhi[i] = o.cosPhi;
        m_side[i] = side;
        m_sinAlt[i] = sinAlt;
        m_asrFactor[i] = asrFactor;
        return i;
    }

    void solve(const SunTrack& sun, double tStart)
    {
        for (int i = 0; i < m_count; ++i)
            m_t[i] = tStart;
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < m_count; ++i) {
                double sinD, cosD, e;
                sun.at(m_t[i], sinD, cosD, e);
                const double sinAlt =
                    m_asrFactor[i] > 0.0
                        ? asrSinAltitude(m_sinPhi[i], m_cosPhi[i], sinD, cosD, m_asrFactor[i])
                        : m_sinAlt[i];
                double x = (sinAlt - m_sinPhi[i] * sinD) / (m_cosPhi[i] * cosD);
                x = std::clamp(x, -1.0, 1.0);
                m_t[i] = sun.t0 - e + m_side[i] * arcCos(x) / (15.0 * kRad);
            }
        }
    }

    double time(int i) const { return m_t[i]; }

private:
    int m_count = 0;
    double m_sinPhi[kMax];
    double m_cosPhi[kMax];
    double m_side[kMax];
    double m_sinAlt[kMax];
    double m_asrFactor[kMax];
    double m_t[kMax];
};

struct MethodSines
{
    double fajr;
    double isha;
};

// Sines of each method's depression angles, worked out once.
const MethodSines& methodSines(size_t row)
{
    static const std::vector<MethodSines> sines = [] {
        std::vector<MethodSines> out;
        for (const MethodParams& m : methodTable())
            out.push_back({-std::sin(m.fajrAngle * kRad), -std::sin(m.ishaAngle * kRad)});
        return out;
    }();
    return sines[row];
}

double nightPortion(TPTLHighLats rule, double angle)
{
    switch (rule) {
    case TPTLHighLats::angleNight:
        return angle / 60.0;
    case TPTLHighLats::midNight:
        return 0.5;
    case TPTLHighLats::oneSevNight:
        return 1.0 / 7.0;
    case TPTLHighLats::none:
        break;
    }
    return -1.0;
}

} // namespace

int64_t daysFromCivil(int64_t year, int64_t month, int64_t day)
{
    // Month carried into the year first; the day is then a plain count from the 1st.
    const int64_t m0 = month - 1;
    int64_t y = year + floorDiv(m0, 12);
    const int64_t m = m0 - 12 * floorDiv(m0, 12) + 1; // 1..12
    y -= (m <= 2) ? 1 : 0;
    const int64_t era = floorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + (day - 1);
}

TPTLDate civilFromDays(int64_t days)
{
    const int64_t z = days + 719468;
    const int64_t era = floorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    // Callers keep days within years 1..9999, so the narrowing is exact.
    return TPTLDate{int32_t(y), int32_t(m), int32_t(d)};
}

TPTLDate normaliseDate(const TPTLDate& date)
{
    const int64_t days = daysFromCivil(date.year, date.month, date.day);
    return civilFromDays(std::clamp(days, kFirstDay, kLastDay));
}

DayMinutes computeDay(const DayInput& in)
{
    prepareVectorUnit();
    const auto methods = methodTable();
    const int row = (in.methodRow >= 0 && size_t(in.methodRow) < methods.size())
                        ? in.methodRow
                        : resolveMethod(kDefaultMethodCode);
    const MethodParams& method = methods[size_t(row)];

    const double latitude = std::clamp(finiteOr(in.latitude, 0.0), -kMaxLatitude, kMaxLatitude);
    double longitude = std::fmod(finiteOr(in.longitude, 0.0) + 180.0, 360.0);
    if (longitude < 0)
        longitude += 360.0;
    longitude -= 180.0;
    const double altitude = std::clamp(finiteOr(in.altitude, 0.0), 0.0, kMaxAltitude);
    const double zone = std::clamp(finiteOr(in.tZone, 0.0), -kMaxOffset, kMaxOffset);

    const int64_t days = std::clamp(daysFromCivil(in.date.year, in.date.month, in.date.day),
                                    kFirstDay, kLastDay);

    // The transit that falls on this civil date at this offset: near 12 - longitude/15
    // hours UT, moved by a day where offset and longitude disagree (Samoa, Kiribati).
    double t0 = 12.0 - longitude / 15.0;
    t0 -= 24.0 * std::floor((t0 + zone) / 24.0);
    const double d = double(days - kDaysTo2000) - 0.5 + t0 / 24.0;
    const SunTrack sun = sunTrack(d, t0);
    const Observer here = observerAt(latitude);

    double sinD, cosD, e;
    sun.at(t0, sinD, cosD, e);
    double noon = t0 - e;
    sun.at(noon, sinD, cosD, e);
    noon = t0 - e;

    const double horizon = kHorizonDepression + 0.0347 * std::sqrt(altitude);
    const double sinHorizon = -std::sin(horizon * kRad);
    const double asrFactor = in.asrMethod == TPTLAsrMethod::HANAFI ? 2.0 : 1.0;
    const bool ishaByAngle = method.ishaMinutes == 0;
    const MethodSines& sines = methodSines(size_t(row));
    const bool holdToLatitude =
        method.nearestLatitude > 0 && std::fabs(latitude) > method.nearestLatitude;
    const Observer near =
        holdToLatitude ? observerAt(std::copysign(method.nearestLatitude, latitude)) : here;

    EventBatch events;
    const int sunriseEvent = events.add(here, -1.0, sinHorizon);
    const int sunsetEvent = events.add(here, 1.0, sinHorizon);
    const int asrEvent = events.add(here, 1.0, 0.0, asrFactor);
    const int fajrEvent = events.add(here, -1.0, sines.fajr);
    const int ishaEvent = ishaByAngle ? events.add(here, 1.0, sines.isha) : -1;
    const int fajrNearEvent = holdToLatitude ? events.add(near, -1.0, sines.fajr) : -1;
    const int ishaNearEvent =
        holdToLatitude && ishaByAngle ? events.add(near, 1.0, sines.isha) : -1;
    events.solve(sun, noon);

    const double sunrise = events.time(sunriseEvent);
    const double sunset = events.time(sunsetEvent);
    const double asr = events.time(asrEvent);
    double fajr = events.time(fajrEvent);
    double isha = ishaEvent >= 0 ? events.time(ishaEvent) : 0.0;
    if (fajrNearEvent >= 0)
        fajr = std::max(fajr, events.time(fajrNearEvent));
    if (ishaNearEvent >= 0)
        isha = std::min(isha, events.time(ishaNearEvent));

    // Sunset to the next sunrise, taken as today's sunrise a day later.
    const double night = std::clamp(24.0 - (sunset - sunrise), 0.0, 24.0);
    const double fajrPortion = nightPortion(in.highLats, method.fajrAngle);
    if (fajrPortion >= 0)
        fajr = std::max(fajr, sunrise - fajrPortion * night);
    if (ishaByAngle) {
        const double ishaPortion = nightPortion(in.highLats, method.ishaAngle);
        if (ishaPortion >= 0)
            isha = std::min(isha, sunset + ishaPortion * night);
        if (method.ishaAtMostSeventh)
            isha = std::min(isha, sunset + night / 7.0);
    }

    const auto local = [zone](double utHours) { return (utHours + zone) * 60.0; };
    DayMinutes out;
    double* m = out.minutes;
    m[Sunrise] = local(sunrise) + method.offsets[Sunrise];
    m[Dhuhr] = local(noon) + method.offsets[Dhuhr];
    m[Asr] = local(asr) + method.offsets[Asr];
    m[Maghrib] = local(sunset) + method.offsets[Maghrib];
    m[Fajr] = std::min(local(fajr) + method.offsets[Fajr], m[Sunrise]);
    if (ishaByAngle) {
        m[Isha] = local(isha) + method.offsets[Isha];
    } else {
        const int interval = in.isRamadan ? method.ishaMinutesRamadan : method.ishaMinutes;
        m[Isha] = m[Maghrib] + interval + method.offsets[Isha];
    }
    m[Isha] = std::max(m[Isha], m[Maghrib]);
    return out;
}

} // namespace tptl::detail
