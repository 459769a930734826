// Accuracy: against timetables that authorities and established libraries published, and
// against an independent solution of the NOAA Solar Calculator's equations.

#include "CalcHelpers.h"
#include "prayer_calc/day_times.h"
#include "NoaaReference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace calc_test;
using tptl::TPTLAsrMethod;
using tptl::TPTLDate;
using tptl::TPTLHighLats;

namespace {

struct PublishedDay
{
    const char* source;
    Place place;
    TPTLDate date;
    double tZone;
    const char* method;
    TPTLAsrMethod asr;
    // Fajr, Sunrise, Dhuhr, Asr, Maghrib, Ishaa as published; nullptr where the source
    // gives no time.
    std::array<const char*, 6> published;
};

// Sources:
// [adhan] batoulapps/adhan-js test suite, "prayer times" test: Raleigh NC, 12 July 2015,
//         North America (ISNA 15/15) with Hanafi Asr, printed in America/New_York. adhan
//         adds one minute to Dhuhr for this method by its own convention; ISNA does not.
// [oman]  Oman Ministry of Endowments and Religious Affairs, Ramadan 1447 timetable for
//         Muscat, as reported in the press for 19 February and 19 March 2026.
// [gmp]   Grand Mosque of Paris, 2015 prayer timetable for Paris (mosqueedeparis.net),
//         15 June: Fajr and Isha.
const PublishedDay kPublished[] = {
    {"adhan", {"Raleigh", 35.7750, -78.6336, 0}, {2015, 7, 12}, -4.0, "isna",
     TPTLAsrMethod::HANAFI, {"04:42", "06:08", "13:21", "18:22", "20:32", "21:57"}},
    {"oman", {"Muscat", 23.5880, 58.3829, 0}, {2026, 2, 19}, 4.0, "omanMuscat",
     TPTLAsrMethod::SHAFII, {"05:21", nullptr, nullptr, nullptr, "18:10", nullptr}},
    {"oman", {"Muscat", 23.5880, 58.3829, 0}, {2026, 3, 19}, 4.0, "omanMuscat",
     TPTLAsrMethod::SHAFII, {"04:57", nullptr, nullptr, nullptr, "18:23", nullptr}},
    {"gmp", {"Paris", 48.8566, 2.3522, 0}, {2015, 6, 15}, 2.0, "paris",
     TPTLAsrMethod::SHAFII, {"03:30", nullptr, nullptr, nullptr, nullptr, "23:46"}},
};

TEST(PublishedTimetables, AgreeWithinOneMinute)
{
    const char* names[] = {"Fajr", "Sunrise", "Dhuhr", "Asr", "Maghrib", "Ishaa"};
    for (const PublishedDay& row : kPublished) {
        Settings s;
        s.method = row.method;
        s.asr = row.asr;
        const auto got = texts(compute(row.date, row.place.latitude, row.place.longitude,
                                       row.place.altitude, row.tZone, s));
        for (int i = 0; i < 6; ++i) {
            if (row.published[i] == nullptr)
                continue;
            EXPECT_LE(clockDistance(got[i], row.published[i]), 1)
                << row.source << " " << row.place.name << " " << row.date.year << "-"
                << row.date.month << "-" << row.date.day << " " << names[i] << ": got "
                << got[i] << ", published " << row.published[i];
        }
    }
}

// Minutes the authorities put on top of the sun's times, as measured from their published
// timetables: each method against a method of the same angles (or, for the events that
// depend on no angle, any method) without minutes of its own, before rounding, in the
// authority's city. Ours minus published was: Habous sunrise +3; Qatar Maghrib -3 (Isha
// with it); ISNA Canada Maghrib -3; JAKIM about -1 on every prayer; Kemenag sunrise +1.6
// and Dhuhr -1; UAE Asr +1.5.
TEST(PublishedTimetables, AuthoritiesMinutesOnTheSunsTimes)
{
    using tptl::detail::Asr;
    using tptl::detail::Dhuhr;
    using tptl::detail::Fajr;
    using tptl::detail::Isha;
    using tptl::detail::Maghrib;
    using tptl::detail::Sunrise;
    constexpr int kNone = 1000; // an event not compared (no method of the same angle)
    struct Row
    {
        const char* method;
        const char* plain;
        Place place;
        double tZone;
        std::array<int, 6> minutes; // Fajr, Sunrise, Dhuhr, Asr, Maghrib, Isha
    };
    const Row rows[] = {
        {"morocco", "mwl", {"Rabat", 34.0209, -6.8416, 0}, 1.0, {kNone, -3, 5, 0, 5, kNone}},
        {"azrou", "mwl", {"Azrou", 33.4342, -5.2213, 0}, 1.0, {kNone, -3, 5, 0, 5, kNone}},
        {"qatar", "mwl", {"Doha", 25.2854, 51.5310, 0}, 3.0, {0, 0, 0, 0, 3, kNone}},
        {"canadamississauga", "canadacalgary", {"Mississauga", 43.5890, -79.6441, 0}, -4.0,
         {kNone, 0, 5, 0, 3, 0}},
        {"malaysia2", "karachi", {"Kuala Lumpur", 3.1390, 101.6869, 0}, 8.0, {1, -1, 2, 1, 1, 1}},
        {"indonesia", "iraq", {"Jakarta", -6.2088, 106.8456, 0}, 7.0, {2, -4, 3, 2, 2, 2}},
        {"emirates", "mwl", {"Abu Dhabi", 24.4539, 54.3773, 0}, 4.0, {kNone, -3, 3, 2, 3, kNone}},
    };
    const char* names[] = {"Fajr", "Sunrise", "Dhuhr", "Asr", "Maghrib", "Isha"};
    for (const Row& row : rows) {
        for (const TPTLDate date : {TPTLDate{2026, 1, 15}, TPTLDate{2026, 6, 21}, TPTLDate{2026, 10, 1}}) {
            tptl::detail::DayInput in;
            in.date = date;
            in.latitude = row.place.latitude;
            in.longitude = row.place.longitude;
            in.tZone = row.tZone;
            in.methodRow = tptl::detail::findMethod(row.method);
            ASSERT_GE(in.methodRow, 0) << row.method;
            const auto ours = tptl::detail::computeDay(in);
            in.methodRow = tptl::detail::findMethod(row.plain);
            const auto plain = tptl::detail::computeDay(in);
            for (int e : {Fajr, Sunrise, Dhuhr, Asr, Maghrib, Isha}) {
                if (row.minutes[size_t(e)] == kNone)
                    continue;
                EXPECT_NEAR(ours.minutes[e] - plain.minutes[e], row.minutes[size_t(e)], 1e-9)
                    << row.method << " " << row.place.name << " " << names[e] << " month " << date.month;
            }
        }
    }

    // Isha a fixed interval after the measured Maghrib.
    tptl::detail::DayInput doha;
    doha.date = {2026, 6, 21};
    doha.latitude = 25.2854;
    doha.longitude = 51.5310;
    doha.tZone = 3.0;
    doha.methodRow = tptl::detail::findMethod("qatar");
    const auto qatar = tptl::detail::computeDay(doha);
    EXPECT_NEAR(qatar.minutes[Isha] - qatar.minutes[Maghrib], 90.0, 1e-9);
    doha.methodRow = tptl::detail::findMethod("mwl");
    EXPECT_NEAR(qatar.minutes[Maghrib] - tptl::detail::computeDay(doha).minutes[Maghrib], 3.0, 1e-9);
}

struct ReferencePlace
{
    Place place;
    double tZone; // standard offset; daylight saving only shifts the clock
};

const ReferencePlace kReferencePlaces[] = {
    {{"Makkah", 21.4225, 39.8262, 0}, 3.0},
    {{"Cairo", 30.0444, 31.2357, 0}, 2.0},
    {{"Istanbul", 41.0082, 28.9784, 0}, 3.0},
    {{"London", 51.5074, -0.1278, 0}, 0.0},
    {{"New York", 40.7128, -74.0060, 0}, -5.0},
    {{"Reykjavik", 64.1466, -21.9426, 0}, 0.0},
    {{"Jakarta", -6.2088, 106.8456, 0}, 7.0},
    {{"Sydney", -33.8688, 151.2093, 0}, 10.0},
    {{"Cape Town", -33.9249, 18.4241, 0}, 2.0},
    {{"Buenos Aires", -34.6037, -58.3816, 0}, -3.0},
    {{"Kathmandu", 27.7172, 85.3240, 0}, 5.75},
    {{"St John's", 47.5615, -52.7126, 0}, -3.5},
    {{"Sana'a", 15.3694, 44.1910, 2250}, 3.0},
    {{"Apia", -13.8333, -171.7667, 0}, 13.0},
    {{"Kiritimati", 1.8721, -157.4278, 0}, 14.0},
};

// Sunrise, transit, sunset, the 18 and 17 degree twilights and both Asr shadows agree with
// the NOAA equations within 30 seconds, on the 1st and 15th of every month.
TEST(SolarEvents, AgreeWithNoaaEquationsWithinThirtySeconds)
{
    constexpr double kTolerance = 0.5; // minutes
    for (const ReferencePlace& ref : kReferencePlaces) {
        const Place& p = ref.place;
        for (int month = 1; month <= 12; ++month) {
            for (int day : {1, 15}) {
                const TPTLDate date{2025, month, day};
                SCOPED_TRACE(testing::Message() << p.name << " 2025-" << month << "-" << day);

                tptl::detail::DayInput in;
                in.date = date;
                in.latitude = p.latitude;
                in.longitude = p.longitude;
                in.altitude = p.altitude;
                in.tZone = ref.tZone;
                in.methodRow = tptl::detail::findMethod("mwl");
                in.highLats = TPTLHighLats::none;
                const auto shafii = tptl::detail::computeDay(in);
                in.asrMethod = TPTLAsrMethod::HANAFI;
                const auto hanafi = tptl::detail::computeDay(in);

                // The transit that falls on this civil date may lie on the UT day before or
                // after it.
                const double k =
                    std::floor((720.0 - 4.0 * p.longitude + 60.0 * ref.tZone) / 1440.0);
                const double jd0 = noaa::julianDay(date.year, date.month, date.day) - k;
                const auto local = [&](double utcMinutes) {
                    return utcMinutes - 1440.0 * k + 60.0 * ref.tZone;
                };
                const double horizon = -(0.833 + 0.0347 * std::sqrt(double(p.altitude)));
                const auto fixed = [](double altitude) {
                    return [altitude](double) { return altitude; };
                };
                const auto asr = [&p](double factor) {
                    return [&p, factor](double dec) {
                        return noaa::asrAltitude(p.latitude, dec, factor);
                    };
                };
                using tptl::detail::Event;
                struct Check
                {
                    const char* name;
                    std::optional<double> reference;
                    double got;
                };
                const Check checks[] = {
                    {"sunrise", noaa::eventUtcMinutes(jd0, p.latitude, p.longitude, true,
                                                      fixed(horizon)),
                     shafii.minutes[Event::Sunrise]},
                    {"transit", noaa::transitUtcMinutes(jd0, p.longitude),
                     shafii.minutes[Event::Dhuhr]},
                    {"sunset", noaa::eventUtcMinutes(jd0, p.latitude, p.longitude, false,
                                                     fixed(horizon)),
                     shafii.minutes[Event::Maghrib]},
                    // Twilights only where the sun passes the angle clearly; near the
                    // grazing days any small difference in the sun's place is magnified.
                    {"fajr 18", noaa::eventUtcMinutes(jd0, p.latitude, p.longitude, true,
                                                      fixed(-18.0), 15.0),
                     shafii.minutes[Event::Fajr]},
                    {"isha 17", noaa::eventUtcMinutes(jd0, p.latitude, p.longitude, false,
                                                      fixed(-17.0), 15.0),
                     shafii.minutes[Event::Isha]},
                    {"asr shadow 1", noaa::eventUtcMinutes(jd0, p.latitude, p.longitude, false,
                                                           asr(1.0)),
                     shafii.minutes[Event::Asr]},
                    {"asr shadow 2", noaa::eventUtcMinutes(jd0, p.latitude, p.longitude, false,
                                                           asr(2.0)),
                     hanafi.minutes[Event::Asr]},
                };
                for (const Check& c : checks) {
                    if (!c.reference)
                        continue;
                    EXPECT_NEAR(c.got, local(*c.reference), kTolerance) << c.name;
                }
            }
        }
    }
}

} // namespace
