#include "CalcHelpers.h"
#include "prayer_calc/calculation_methods.h"
#include "prayer_calc/day_times.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

using namespace calc_test;
using tptl::TPTLAsrMethod;
using tptl::TPTLDate;
using tptl::TPTLHighLats;
using tptl::TPTLPrayerFormat;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();
constexpr int32_t kMinInt = std::numeric_limits<int32_t>::min();

const Place kIstanbul{"Istanbul", 41.0082, 28.9784, 39};

// The codes the application's method table passes, one per method.
const char* const kMethodCodes[] = {
    "egypt", "isna", "mwl", "makkah", "karachi", "algeria", "malaysia", "austria", "belgium",
    "canadacalgary", "canadamississauga", "canadamontreal", "czech", "orleans", "lyon",
    "paris", "toulouse", "uoif", "germanynurnberg", "germanyaachen", "germanymunchen", "iraq",
    "jordan", "kazakhstan", "kuwait", "libya", "luxembourg", "maldives", "morocco", "oman",
    "palestine", "qatar", "moscow", "sudan", "switzerland", "syria", "tajikistan", "tunisia",
    "turkey", "emirates", "englandbirmingham", "blackburn", "englandlondon", "azrou",
    "malaysia2", "indonesia", "omanMuscat", "fribourg", "southkorea",
};

void expectValidTexts(const tptl::TPTLPrayerTimes& t, bool twelveHour = false)
{
    for (const std::string& text : texts(t))
        EXPECT_TRUE(isClockText(text, twelveHour)) << "'" << text << "'";
}

TEST(Methods, EveryCodeHasItsOwnRowAndSixTimesInOrder)
{
    EXPECT_EQ(std::size(kMethodCodes), 49u);
    EXPECT_EQ(tptl::detail::methodTable().size(), 49u);
    std::set<int> rows;
    for (const char* code : kMethodCodes) {
        SCOPED_TRACE(code);
        const int row = tptl::detail::findMethod(code);
        ASSERT_GE(row, 0);
        EXPECT_EQ(tptl::detail::methodTable()[size_t(row)].code, code);
        rows.insert(row);

        for (int month : {1, 4, 7, 10}) {
            for (TPTLAsrMethod asr : {TPTLAsrMethod::SHAFII, TPTLAsrMethod::HANAFI}) {
                Settings s;
                s.method = code;
                s.asr = asr;
                const auto t = texts(
                    compute({2026, month, 15}, kIstanbul.latitude, kIstanbul.longitude,
                            kIstanbul.altitude, 3.0, s));
                for (int i = 0; i < 6; ++i)
                    ASSERT_TRUE(isClockText(t[i])) << t[i];
                for (int i = 1; i < 6; ++i)
                    EXPECT_LT(minutesOf(t[i - 1]), minutesOf(t[i]))
                        << "month " << month << ": " << t[i - 1] << " then " << t[i];
            }
        }
    }
    EXPECT_EQ(rows.size(), 49u);
}

TEST(Methods, UnknownOrEmptyCodeComputesWithMwl)
{
    const auto reference = texts(compute({2026, 3, 10}, 41.0, 29.0, 0, 3.0, Settings{}));
    for (const char* code :
         {"", "unknown", "mwl2", " mwl", "Umm al-Qura", "mwlmwlmwlmwlmwlmwlmwlmwlmwlmwl"}) {
        Settings s;
        s.method = code;
        EXPECT_EQ(texts(compute({2026, 3, 10}, 41.0, 29.0, 0, 3.0, s)), reference) << code;
        const tptl::TPTLPrayerPreference pref(0, 0, 0, 0, 0, 0, false, false, code,
                                              TPTLAsrMethod::SHAFII, TPTLHighLats::angleNight,
                                              tptl::TPTLBoolean(false));
        EXPECT_EQ(pref.calcMethod(), "mwl");
    }
    EXPECT_EQ(tptl::kDefaultMethodCode, "mwl");
}

TEST(Methods, CodesIgnoreLetterCase)
{
    for (const auto& [given, known] : {std::pair{"OMANMUSCAT", "omanMuscat"},
                                       std::pair{"omanmuscat", "omanMuscat"},
                                       std::pair{"Makkah", "makkah"}}) {
        Settings a;
        a.method = given;
        Settings b;
        b.method = known;
        EXPECT_EQ(texts(compute({2026, 3, 10}, 23.6, 58.4, 0, 4.0, a)),
                  texts(compute({2026, 3, 10}, 23.6, 58.4, 0, 4.0, b)))
            << given;
        EXPECT_EQ(tptl::detail::findMethod(given), tptl::detail::findMethod(known));
    }
}

TEST(Asr, HanafiIsLaterThanShafiiAndBeforeMaghrib)
{
    const Place places[] = {{"Karachi", 24.86, 67.01, 10},
                            {"Istanbul", 41.01, 28.98, 39},
                            {"Jakarta", -6.21, 106.85, 8},
                            {"Cape Town", -33.92, 18.42, 0},
                            {"Oslo", 59.91, 10.75, 0}};
    for (const Place& p : places) {
        for (int month = 1; month <= 12; ++month) {
            Settings shafii;
            Settings hanafi;
            hanafi.asr = TPTLAsrMethod::HANAFI;
            const TPTLDate date{2026, month, 5};
            const auto s = compute(date, p.latitude, p.longitude, p.altitude, 0, shafii);
            const auto h = compute(date, p.latitude, p.longitude, p.altitude, 0, hanafi);
            // Only Asr moves.
            EXPECT_EQ(s.fajr, h.fajr);
            EXPECT_EQ(s.maghrib, h.maghrib);
            // A whole shadow length later: twenty minutes even in Oslo's winter, when the
            // low sun's shadow grows fast.
            const int dh = (minutesOf(h.asr) - minutesOf(s.asr) + 1440) % 1440;
            EXPECT_GE(dh, 15) << p.name << " month " << month << ": " << s.asr << " " << h.asr;
            EXPECT_LT(dh, 180) << p.name << " month " << month;
            const int toMaghrib = (minutesOf(s.maghrib) - minutesOf(h.asr) + 1440) % 1440;
            EXPECT_GT(toMaghrib, 0) << p.name << " month " << month;
            EXPECT_LT(toMaghrib, 720) << p.name << " month " << month;
        }
    }
}

// Authorities' own minutes on top of the astronomical times, against a method of the
// same angles and none: ISNA Canada's Mississauga tables put Dhuhr 5 minutes after
// transit and Maghrib 3 after sunset; Morocco's ministry Dhuhr and Maghrib 5 minutes
// later; the Qatar Calendar House Maghrib 3 minutes later.
TEST(MethodOffsets, PublishedMinutesOnTopOfTheSunsTimes)
{
    struct Row
    {
        const char* method;
        const char* plain;  // same sun events, no minutes of its own
        int dhuhr;
        int maghrib;
    };
    const Row rows[] = {{"canadamississauga", "canadacalgary", 5, 3},
                        {"morocco", "mwl", 5, 5},
                        {"qatar", "mwl", 0, 3}};
    for (const Row& row : rows) {
        Settings a;
        a.method = row.method;
        Settings b;
        b.method = row.plain;
        const auto t = compute({2026, 6, 1}, 43.589, -79.6441, 0, -4.0, a);
        const auto p = compute({2026, 6, 1}, 43.589, -79.6441, 0, -4.0, b);
        EXPECT_EQ(minutesOf(t.dhuhr) - minutesOf(p.dhuhr), row.dhuhr) << row.method;
        EXPECT_EQ(minutesOf(t.maghrib) - minutesOf(p.maghrib), row.maghrib) << row.method;
    }
}

// Authorities whose Isha is a fixed interval after Maghrib ("Isha is 90 minutes after
// Maghrib, 120 in Ramadan" for Umm al-Qura; 90 all year for the Qatar Calendar House).
TEST(Ramadan, LengthensOnlyTheFixedIshaInterval)
{
    struct Row
    {
        const char* method;
        int normal;
        int ramadan; // minutes from Maghrib to Isha; -1 where Isha is by angle
    };
    const Row rows[] = {{"makkah", 90, 120},
                        {"qatar", 90, 90},
                        {"englandlondon", 60, 60},
                        {"mwl", -1, -1},
                        {"turkey", -1, -1}};
    for (const Row& row : rows) {
        for (int month : {3, 9}) {
            Settings normal;
            normal.method = row.method;
            Settings ramadan = normal;
            ramadan.ramadan = true;
            const auto n = compute({2026, month, 1}, 21.4225, 39.8262, 277, 3.0, normal);
            const auto r = compute({2026, month, 1}, 21.4225, 39.8262, 277, 3.0, ramadan);
            EXPECT_EQ(n.fajr, r.fajr);
            EXPECT_EQ(n.maghrib, r.maghrib);
            if (row.normal < 0) {
                EXPECT_EQ(n.ishaa, r.ishaa) << row.method;
                continue;
            }
            EXPECT_EQ(minutesOf(n.ishaa) - minutesOf(n.maghrib), row.normal) << row.method;
            EXPECT_EQ(minutesOf(r.ishaa) - minutesOf(r.maghrib), row.ramadan) << row.method;
        }
    }
}

TEST(DaylightSavingFlag, AddsNothing)
{
    Settings off;
    Settings on;
    on.dst = true;
    for (int month : {1, 7}) {
        EXPECT_EQ(texts(compute({2026, month, 1}, 52.52, 13.40, 34, 2.0, on)),
                  texts(compute({2026, month, 1}, 52.52, 13.40, 34, 2.0, off)));
    }
}

TEST(Adjustments, MoveEachTimeByItsOwnMinutesAndWrap)
{
    const TPTLDate day{2026, 5, 20};
    const auto base = texts(compute(day, 41.0, 29.0, 0, 3.0, Settings{}));
    struct Row
    {
        std::array<int32_t, 6> adjust;
    };
    const Row rows[] = {
        {{1, 2, 3, 4, 5, 6}},
        {{-30, 0, 0, 0, 0, 120}},
        {{1440, -1440, 0, 0, 0, 0}},
        {{kMaxInt, kMinInt, kMaxInt, kMinInt, kMaxInt, kMinInt}},
    };
    for (const Row& row : rows) {
        Settings s;
        s.adjust = row.adjust;
        const auto moved = texts(compute(day, 41.0, 29.0, 0, 3.0, s));
        for (int i = 0; i < 6; ++i) {
            ASSERT_TRUE(isClockText(moved[i])) << moved[i];
            const int64_t expected =
                ((minutesOf(base[i]) + int64_t(row.adjust[i])) % 1440 + 1440) % 1440;
            EXPECT_EQ(minutesOf(moved[i]), expected) << i << " by " << row.adjust[i];
        }
    }
}

struct PolarPlace
{
    Place place;
    double summerZone; // offsets in force in June and December
    double winterZone;
};

const PolarPlace kPolarPlaces[] = {
    {{"Tromso", 69.6492, 18.9553, 0}, 2.0, 1.0},
    {{"Longyearbyen", 78.2232, 15.6267, 0}, 2.0, 1.0},
    {{"Alert", 82.5018, -62.3481, 0}, -4.0, -5.0},
    {{"North Pole", 90.0, 0.0, 0}, 0.0, 0.0},
    {{"McMurdo", -77.8419, 166.6863, 0}, 12.0, 13.0},
    {{"Ushuaia", -54.8019, -68.3030, 0}, -3.0, -3.0},
};

// Polar day and night, light summer nights and every day in between: every rule, with
// angle, fixed-interval and latitude-held methods, yields six valid texts.
TEST(HighLatitudes, EveryRuleGivesValidTextsAllYear)
{
    const TPTLHighLats rules[] = {TPTLHighLats::angleNight, TPTLHighLats::midNight,
                                  TPTLHighLats::oneSevNight, TPTLHighLats::none};
    const char* methods[] = {"mwl", "makkah", "paris", "blackburn", "englandlondon", "turkey",
                             "indonesia", "isna"};
    for (const PolarPlace& pp : kPolarPlaces) {
        for (TPTLHighLats rule : rules) {
            for (const char* method : methods) {
                Settings s;
                s.method = method;
                s.highLats = rule;
                for (int day = 1; day <= 365; day += 4) {
                    const TPTLDate date{2026, 1, day};
                    const auto t = compute(date, pp.place.latitude, pp.place.longitude,
                                           pp.place.altitude, pp.summerZone, s);
                    for (const std::string& text : texts(t))
                        ASSERT_TRUE(isClockText(text))
                            << pp.place.name << " " << method << " day " << day << " rule "
                            << int(rule) << ": '" << text << "'";
                }
            }
        }
    }
}

// Where the sun does not reach an event's altitude the event falls where the sun comes
// closest: solar midnight in the light half of the year, solar noon in polar night.
TEST(HighLatitudes, UnreachedEventsFallAtSolarMidnightOrNoon)
{
    struct Row
    {
        const char* what;
        Place place;
        TPTLDate date;
        double tZone;
        bool sunRises;
        bool sunSets;
    };
    const Row rows[] = {
        {"midnight sun", {"Tromso", 69.6492, 18.9553, 0}, {2026, 6, 21}, 2.0, true, false},
        {"polar night", {"Tromso", 69.6492, 18.9553, 0}, {2026, 12, 21}, 1.0, false, true},
        {"midnight sun", {"Longyearbyen", 78.2232, 15.6267, 0}, {2026, 6, 21}, 2.0, true, false},
        {"polar night", {"Longyearbyen", 78.2232, 15.6267, 0}, {2026, 12, 21}, 1.0, false, true},
        {"midnight sun", {"McMurdo", -77.8419, 166.6863, 0}, {2026, 12, 21}, 13.0, true, false},
        {"polar night", {"McMurdo", -77.8419, 166.6863, 0}, {2026, 6, 21}, 12.0, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.what << " " << row.place.name);
        for (TPTLHighLats rule : {TPTLHighLats::angleNight, TPTLHighLats::midNight,
                                  TPTLHighLats::oneSevNight, TPTLHighLats::none}) {
            Settings s;
            s.highLats = rule;
            const auto t = compute(row.date, row.place.latitude, row.place.longitude, 0,
                                   row.tZone, s);
            expectValidTexts(t);
            const int noon = minutesOf(t.dhuhr);
            if (row.sunSets) {
                // Polar night: sunrise and sunset meet at noon, Asr with them.
                EXPECT_LE(clockDistance(t.shoruk, t.dhuhr), 1);
                EXPECT_LE(clockDistance(t.maghrib, t.dhuhr), 1);
                EXPECT_LE(clockDistance(t.asr, t.dhuhr), 1);
            } else {
                // Midnight sun: the night has no length; Fajr, sunrise, sunset and Isha all
                // fall at solar midnight, twelve hours from noon.
                const std::string midnight = t.fajr;
                EXPECT_LE(std::abs((minutesOf(midnight) - noon + 1440) % 1440 - 720), 2);
                EXPECT_LE(clockDistance(t.shoruk, midnight), 1);
                EXPECT_LE(clockDistance(t.maghrib, midnight), 1);
                EXPECT_LE(clockDistance(t.ishaa, midnight), 1);
            }
        }
    }
}

// Light summer nights (at 50 N in June the sun stays above 17-18 degrees below the
// horizon): each rule holds Fajr and Isha to its portion of the night; "none" puts them at
// solar midnight. In winter the angles are reached well inside those portions and every
// rule agrees.
TEST(HighLatitudes, RulesHoldFajrAndIshaToTheirPortionOfTheNight)
{
    struct Row
    {
        TPTLHighLats rule;
        double fajrPortion; // of the night sunset -> sunrise; MWL: Fajr 18, Isha 17 degrees
        double ishaPortion;
    };
    const Row rows[] = {{TPTLHighLats::angleNight, 18.0 / 60.0, 17.0 / 60.0},
                        {TPTLHighLats::midNight, 0.5, 0.5},
                        {TPTLHighLats::oneSevNight, 1.0 / 7.0, 1.0 / 7.0}};
    const Place frankfurt{"Frankfurt", 50.1109, 8.6821, 0};
    using tptl::detail::Event;
    tptl::detail::DayInput in;
    in.latitude = frankfurt.latitude;
    in.longitude = frankfurt.longitude;
    in.tZone = 2.0;
    in.methodRow = tptl::detail::findMethod("mwl");

    in.date = {2026, 6, 21};
    in.highLats = TPTLHighLats::none;
    const auto none = tptl::detail::computeDay(in);
    const double noon = none.minutes[Event::Dhuhr];
    EXPECT_NEAR(none.minutes[Event::Fajr], noon - 720.0, 1.0);
    EXPECT_NEAR(none.minutes[Event::Isha], noon + 720.0, 1.0);

    for (const Row& row : rows) {
        in.highLats = row.rule;
        const auto held = tptl::detail::computeDay(in);
        const double sunrise = held.minutes[Event::Sunrise];
        const double sunset = held.minutes[Event::Maghrib];
        const double night = 1440.0 - (sunset - sunrise);
        // Within a few seconds: the middle of the night and solar midnight differ by that.
        EXPECT_NEAR(held.minutes[Event::Fajr], sunrise - row.fajrPortion * night, 0.1)
            << int(row.rule);
        EXPECT_NEAR(held.minutes[Event::Isha], sunset + row.ishaPortion * night, 0.1)
            << int(row.rule);
    }

    in.date = {2026, 12, 21};
    in.tZone = 1.0;
    in.highLats = TPTLHighLats::none;
    const auto winter = tptl::detail::computeDay(in);
    for (const Row& row : rows) {
        in.highLats = row.rule;
        const auto held = tptl::detail::computeDay(in);
        for (int i = 0; i < tptl::detail::EventCount; ++i)
            EXPECT_DOUBLE_EQ(held.minutes[i], winter.minutes[i]) << int(row.rule) << " " << i;
    }
}

// The Grand Mosque of Paris holds Fajr and Isha to their values at latitude 45 north of
// it; south of 45 degrees the place's own angles stand.
TEST(HighLatitudes, LatitudeHeldMethodsUseFortyFiveDegreesAboveIt)
{
    // Without a night rule: at 45 degrees itself the rule would act on 45's own night.
    Settings paris;
    paris.method = "paris";
    paris.highLats = TPTLHighLats::none;
    const auto atParis = compute({2026, 6, 15}, 48.8566, 2.3522, 0, 2.0, paris);
    const auto at45 = compute({2026, 6, 15}, 45.0, 2.3522, 0, 2.0, paris);
    EXPECT_EQ(atParis.fajr, at45.fajr);
    EXPECT_EQ(atParis.ishaa, at45.ishaa);
    EXPECT_NE(atParis.maghrib, at45.maghrib);

    // Toulouse (43.6 N) in winter: its own latitude, not 45.
    Settings toulouseMethod;
    toulouseMethod.method = "toulouse";
    const auto toulouse = compute({2026, 1, 15}, 43.6047, 1.4442, 0, 1.0, toulouseMethod);
    const auto toulouseAt45 = compute({2026, 1, 15}, 45.0, 1.4442, 0, 1.0, toulouseMethod);
    EXPECT_NE(toulouse.fajr, toulouseAt45.fajr);
}

TEST(SouthernHemisphere, SeasonsAreReversed)
{
    struct Row
    {
        Place place;
        double tZone;
    };
    const Row rows[] = {{{"Sydney", -33.8688, 151.2093, 0}, 10.0},
                        {{"Cape Town", -33.9249, 18.4241, 0}, 2.0},
                        {{"Buenos Aires", -34.6037, -58.3816, 0}, -3.0},
                        {{"Jakarta", -6.2088, 106.8456, 0}, 7.0}};
    for (const Row& row : rows) {
        const Place& p = row.place;
        const auto dec = compute({2026, 12, 21}, p.latitude, p.longitude, 0, row.tZone);
        const auto jun = compute({2026, 6, 21}, p.latitude, p.longitude, 0, row.tZone);
        expectValidTexts(dec);
        expectValidTexts(jun);
        const int dayDec = minutesOf(dec.maghrib) - minutesOf(dec.shoruk);
        const int dayJun = minutesOf(jun.maghrib) - minutesOf(jun.shoruk);
        EXPECT_GT(dayDec, dayJun) << row.place.name;
        // Asr is later after noon in the southern summer.
        EXPECT_GT(minutesOf(dec.asr) - minutesOf(dec.dhuhr),
                  minutesOf(jun.asr) - minutesOf(jun.dhuhr))
            << row.place.name;
    }
}

// The offset is applied as given, fractions kept: the clock texts move by exactly the
// offset's minutes.
TEST(TimeZones, FractionalOffsetsMoveTheClockTextsExactly)
{
    struct Row
    {
        Place place;
        double tZone;
        int minutes;
    };
    const Row rows[] = {{{"Kathmandu", 27.7172, 85.3240, 1400}, 5.75, 345},
                        {{"St John's", 47.5615, -52.7126, 0}, -3.5, -210},
                        {{"Adelaide", -34.9285, 138.6007, 0}, 10.5, 630}};
    for (const Row& row : rows) {
        for (int month : {1, 7}) {
            const TPTLDate d{2026, month, 10};
            const auto utc = texts(compute(d, row.place.latitude, row.place.longitude,
                                           row.place.altitude, 0.0));
            const auto local = texts(compute(d, row.place.latitude, row.place.longitude,
                                             row.place.altitude, row.tZone));
            for (int i = 0; i < 6; ++i) {
                EXPECT_EQ(((minutesOf(utc[i]) + row.minutes) % 1440 + 1440) % 1440,
                          minutesOf(local[i]))
                    << row.place.name << " " << i;
            }
        }
    }
}

// Inputs that do not fit give the documented stand-in value.
TEST(BadInputs, AreReplacedByTheirDocumentedValues)
{
    struct Input
    {
        TPTLDate date{2026, 3, 10};
        double latitude = 41.0;
        double longitude = 29.0;
        int32_t altitude = 100;
        double tZone = 3.0;
    };
    struct Row
    {
        const char* what;
        Input bad;
        Input same;
    };
    const Row rows[] = {
        {"latitude NaN", {.latitude = kNaN}, {.latitude = 0.0}},
        {"latitude inf", {.latitude = kInf}, {.latitude = 0.0}},
        {"latitude 1000", {.latitude = 1000.0}, {.latitude = 90.0}},
        {"latitude -1000", {.latitude = -1000.0}, {.latitude = -90.0}},
        {"latitude 90", {.latitude = 90.0}, {.latitude = 89.99}},
        {"longitude NaN", {.longitude = kNaN}, {.longitude = 0.0}},
        {"longitude -inf", {.longitude = -kInf}, {.longitude = 0.0}},
        {"longitude 389", {.longitude = 389.0}, {.longitude = 29.0}},
        {"longitude -331", {.longitude = -331.0}, {.longitude = 29.0}},
        {"offset NaN", {.tZone = kNaN}, {.tZone = 0.0}},
        {"offset inf", {.tZone = kInf}, {.tZone = 0.0}},
        {"offset 1e9", {.tZone = 1e9}, {.tZone = 14.0}},
        {"offset -1e300", {.tZone = -1e300}, {.tZone = -14.0}},
        {"altitude negative", {.altitude = -430}, {.altitude = 0}},
        {"altitude min", {.altitude = kMinInt}, {.altitude = 0}},
        {"altitude max", {.altitude = kMaxInt}, {.altitude = 10000}},
        {"30 February", {.date = {2023, 2, 30}}, {.date = {2023, 3, 2}}},
        {"month 13", {.date = {2023, 13, 1}}, {.date = {2024, 1, 1}}},
        {"month 0", {.date = {2024, 0, 10}}, {.date = {2023, 12, 10}}},
        {"day 0", {.date = {2024, 3, 0}}, {.date = {2024, 2, 29}}},
        {"day -1", {.date = {2023, 1, -1}}, {.date = {2022, 12, 30}}},
        {"day 400", {.date = {2023, 1, 400}}, {.date = {2024, 2, 4}}},
        {"year max", {.date = {kMaxInt, kMaxInt, kMaxInt}}, {.date = {9999, 12, 31}}},
        {"year min", {.date = {kMinInt, kMinInt, kMinInt}}, {.date = {1, 1, 1}}},
    };
    for (const Row& row : rows) {
        const auto bad = compute(row.bad.date, row.bad.latitude, row.bad.longitude,
                                 row.bad.altitude, row.bad.tZone);
        const auto same = compute(row.same.date, row.same.latitude, row.same.longitude,
                                  row.same.altitude, row.same.tZone);
        expectValidTexts(bad);
        EXPECT_EQ(texts(bad), texts(same)) << row.what;
    }

    // Finite but absurd coordinates still give texts.
    expectValidTexts(compute({2026, 3, 10}, -1e308, 1e308, kMaxInt, -1e-308));
}

TEST(DateHelper, NormalisesDaysThatDoNotExist)
{
    struct Row
    {
        TPTLDate given;
        TPTLDate expected;
    };
    const Row rows[] = {
        {{2024, 2, 29}, {2024, 2, 29}},     {{2023, 2, 29}, {2023, 3, 1}},
        {{2023, 2, 30}, {2023, 3, 2}},      {{2023, 13, 1}, {2024, 1, 1}},
        {{2023, -1, 15}, {2022, 11, 15}},   {{2023, 12, 32}, {2024, 1, 1}},
        {{2000, 3, 0}, {2000, 2, 29}},      {{1900, 3, 0}, {1900, 2, 28}},
        {{0, 1, 1}, {1, 1, 1}},             {{10000, 1, 1}, {9999, 12, 31}},
        {{kMaxInt, 1, 1}, {9999, 12, 31}},  {{kMinInt, kMinInt, kMinInt}, {1, 1, 1}},
    };
    const tptl::TPTLDateHelper helper;
    for (const Row& row : rows) {
        const TPTLDate got = helper.getDate(row.given.year, row.given.month, row.given.day);
        EXPECT_EQ(got, row.expected) << row.given.year << "-" << row.given.month << "-"
                                     << row.given.day << " gave " << got.year << "-"
                                     << got.month << "-" << got.day;
    }

    const TPTLDate now = helper.getNowDate();
    EXPECT_EQ(helper.getDate(now.year, now.month, now.day), now);
    EXPECT_GE(now.year, 2024);
}

// TIME_12 is "hh:mm": two-digit hour 01..12 and no suffix, the same minute as TIME_24.
TEST(Format, TwelveHourTextKeepsFiveCharacters)
{
    struct Row
    {
        int hour24;
        const char* hour12;
    };
    const Row rows[] = {{0, "12"}, {1, "01"}, {9, "09"}, {11, "11"},
                        {12, "12"}, {13, "01"}, {21, "09"}, {23, "11"}};
    for (int day = 1; day <= 365; day += 7) {
        for (double zone : {-11.0, -3.5, 0.0, 5.75, 12.0}) {
            Settings h24;
            h24.format = TPTLPrayerFormat::TIME_24;
            Settings h12;
            h12.format = TPTLPrayerFormat::TIME_12;
            Settings none;
            const auto a = texts(compute({2026, 1, day}, 30.0, 31.0, 0, zone, h24));
            const auto b = texts(compute({2026, 1, day}, 30.0, 31.0, 0, zone, h12));
            EXPECT_EQ(a, texts(compute({2026, 1, day}, 30.0, 31.0, 0, zone, none)));
            for (int i = 0; i < 6; ++i) {
                ASSERT_TRUE(isClockText(b[i], true)) << b[i];
                EXPECT_EQ(a[i].substr(2), b[i].substr(2));
                const int hour = std::stoi(a[i].substr(0, 2));
                for (const Row& row : rows) {
                    if (row.hour24 == hour) {
                        EXPECT_EQ(b[i].substr(0, 2), row.hour12) << a[i] << " " << b[i];
                    }
                }
                const int h12hour = std::stoi(b[i].substr(0, 2));
                EXPECT_EQ(h12hour % 12, hour % 12);
            }
        }
    }
}

TEST(Companions, ParseTheStoredNamesAndFallBack)
{
    const auto& asr = tptl::TPTLAsrMethodCompanion::companion();
    EXPECT_EQ(asr.fromStringMethod("SHAFII"), TPTLAsrMethod::SHAFII);
    EXPECT_EQ(asr.fromStringMethod("HANAFI"), TPTLAsrMethod::HANAFI);
    EXPECT_EQ(asr.fromStringMethod("hanafi"), TPTLAsrMethod::HANAFI);
    EXPECT_EQ(asr.fromStringMethod(""), TPTLAsrMethod::SHAFII);
    EXPECT_EQ(asr.fromStringMethod("MALIKI"), TPTLAsrMethod::SHAFII);

    const auto& lats = tptl::TPTLHighLatsCompanion::companion();
    EXPECT_EQ(lats.fromStringMethod("angleNight"), TPTLHighLats::angleNight);
    EXPECT_EQ(lats.fromStringMethod("midNight"), TPTLHighLats::midNight);
    EXPECT_EQ(lats.fromStringMethod("oneSevNight"), TPTLHighLats::oneSevNight);
    EXPECT_EQ(lats.fromStringMethod("none"), TPTLHighLats::none);
    EXPECT_EQ(lats.fromStringMethod("NONE"), TPTLHighLats::none);
    EXPECT_EQ(lats.fromStringMethod(""), TPTLHighLats::angleNight);
    EXPECT_EQ(lats.fromStringMethod("seventh"), TPTLHighLats::angleNight);

    const auto& format = tptl::TPTLPrayerFormatCompanion::companion();
    EXPECT_EQ(format.fromStringMethod("TIME_24"), TPTLPrayerFormat::TIME_24);
    EXPECT_EQ(format.fromStringMethod("TIME_12"), TPTLPrayerFormat::TIME_12);
    EXPECT_EQ(format.fromStringMethod(""), TPTLPrayerFormat::TIME_24);
    EXPECT_EQ(format.fromStringMethod("12h"), TPTLPrayerFormat::TIME_24);

    EXPECT_FALSE(tptl::TPTLBoolean(false).boolValue());
    EXPECT_TRUE(tptl::TPTLBoolean(true).boolValue());
}

} // namespace
