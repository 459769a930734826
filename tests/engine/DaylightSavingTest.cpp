#include "engine/EffectiveOffset.h"
#include "engine/PrayerCalculation.h"
#include "EngineTestPlaces.h"
#include "TuvalekTest.h"

#include <QTimeZone>

// An automatic offset follows the place's zone day by day: the stored "utc_offset" is
// only the offset of the day the place was saved. Zone rules from the tz database
// (IANA), as the system knows them.
namespace {

class DaylightSavingTest : public TuvalekTest
{
protected:
    // A place saved by the automatic writers on `savedOn`: the zone and the offset in
    // force that day.
    void storePlace(const TestPlace &place, const char *zone, const QDate &savedOn)
    {
        place.store(store());
        store().setString("time_zone", QString::fromLatin1(zone));
        const QTimeZone tz(zone);
        store().setDouble("utc_offset", tz.offsetFromUtc(QDateTime(savedOn, QTime(12, 0), tz)) / 3600.0);
        clock().setTimeZone(tz);
        clock().setNow(QDateTime(savedOn, QTime(12, 0), tz));
    }
};

// As the cities database has it.
const TestPlace kBerlin{"Berlin", "DE", 52.52437, 13.41053, 74.0, 1.0, "ON", false, "germanymunchen"};

TEST_F(DaylightSavingTest, EachDayTakesTheOffsetInForceOnThatDay)
{
    // Rows: a place with its zone, the day it was saved, a later day computed, and the
    // offset in force that day.
    const struct
    {
        TestPlace place;
        const char *zone;
        QDate savedOn;
        QDate day;
        double expected;
    } cases[] = {
        // Europe/Berlin: CET +1, CEST +2 from 29 March to 25 October 2026.
        {kBerlin, "Europe/Berlin", QDate(2026, 3, 26), QDate(2026, 3, 28), 1.0},
        {kBerlin, "Europe/Berlin", QDate(2026, 3, 26), QDate(2026, 3, 29), 2.0},
        {kBerlin, "Europe/Berlin", QDate(2026, 3, 26), QDate(2026, 3, 30), 2.0},
        {kBerlin, "Europe/Berlin", QDate(2026, 1, 10), QDate(2026, 4, 15), 2.0},
        {kBerlin, "Europe/Berlin", QDate(2026, 7, 1), QDate(2026, 10, 25), 1.0},
        // America/New_York: EDT from 8 March, EST again from 1 November 2026.
        {{"New York", "US", 40.7128, -74.0060, 10.0, 0, "ON", false, "isna"}, "America/New_York",
         QDate(2026, 3, 5), QDate(2026, 3, 8), -4.0},
        {{"New York", "US", 40.7128, -74.0060, 10.0, 0, "ON", false, "isna"}, "America/New_York",
         QDate(2026, 10, 30), QDate(2026, 11, 1), -5.0},
        // Australia/Sydney, southern: AEDT +11 until 5 April, AEST +10, AEDT from 4 October.
        {{"Sydney", "AU", -33.8688, 151.2093, 0.0, 0, "ON", false, "mwl"}, "Australia/Sydney",
         QDate(2026, 4, 1), QDate(2026, 4, 5), 10.0},
        {{"Sydney", "AU", -33.8688, 151.2093, 0.0, 0, "ON", false, "mwl"}, "Australia/Sydney",
         QDate(2026, 7, 1), QDate(2026, 10, 4), 11.0},
        // Australia/Lord_Howe: a half-hour change, +11 in summer, +10:30 in winter.
        {{"Lord Howe Island", "AU", -31.5553, 159.0821, 0.0, 0, "ON", false, "mwl"}, "Australia/Lord_Howe",
         QDate(2026, 3, 1), QDate(2026, 4, 5), 10.5},
        {{"Lord Howe Island", "AU", -31.5553, 159.0821, 0.0, 0, "ON", false, "mwl"}, "Australia/Lord_Howe",
         QDate(2026, 6, 1), QDate(2026, 10, 4), 11.0},
        // Africa/Casablanca: +1 all year except around Ramadan, when the clock goes back to
        // +0 (15 February to 22 March 2026).
        {{"Casablanca", "MA", 33.5731, -7.5898, 50.0, 0, "ON", false, "morocco"}, "Africa/Casablanca",
         QDate(2026, 2, 1), QDate(2026, 3, 1), 0.0},
        {{"Casablanca", "MA", 33.5731, -7.5898, 50.0, 0, "ON", false, "morocco"}, "Africa/Casablanca",
         QDate(2026, 3, 1), QDate(2026, 3, 25), 1.0},
        // Asia/Tehran: no daylight saving since 2022, +3:30 all year.
        {{"Tehran", "IR", 35.6892, 51.3890, 1190.0, 0, "ON", false, "tehran"}, "Asia/Tehran",
         QDate(2026, 1, 5), QDate(2026, 6, 21), 3.5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.zone << " saved " << c.savedOn.toString(Qt::ISODate).toStdString()
                                        << " day " << c.day.toString(Qt::ISODate).toStdString());
        storePlace(c.place, c.zone, c.savedOn);
        EXPECT_DOUBLE_EQ(EffectiveOffset::ofStoredPlaceOnDay(c.day), c.expected);

        const PrayerCalculationInput input = PrayerCalculation::storedInput();
        ASSERT_TRUE(input.zone.has_value());
        EXPECT_EQ(PrayerCalculation::compute(input, c.day).dhuhr,
                  PrayerCalculation::computeAtOffset(input, c.day, c.expected).dhuhr);
    }
}

TEST_F(DaylightSavingTest, BerlinSavedInWinterShowsSummerTimes)
{
    // Rows: the day, then Dhuhr and Maghrib as the clock on the wall shows them (18°/17°,
    // Shafi'i Asr).
    const struct
    {
        QDate savedOn;
        QDate day;
        const char *dhuhr;
        const char *maghrib;
    } cases[] = {
        {QDate(2026, 3, 26), QDate(2026, 3, 29), "13:11", nullptr},
        {QDate(2026, 3, 26), QDate(2026, 3, 30), "13:11", nullptr},
        {QDate(2026, 1, 15), QDate(2026, 4, 15), "13:06", "20:07"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString());
        storePlace(kBerlin, "Europe/Berlin", c.savedOn);
        ASSERT_DOUBLE_EQ(store().doubleValue("utc_offset"), 1.0);
        const PrayerDayTimes times = PrayerCalculation::compute(PrayerCalculation::storedInput(), c.day);
        EXPECT_EQ(times.dhuhr, c.dhuhr);
        if (c.maghrib) {
            EXPECT_EQ(times.maghrib, c.maghrib);
        }
    }
}

TEST_F(DaylightSavingTest, StoredOffsetStandsWithoutAKnownZone)
{
    // Rows: mode, zone, stored offset, daylight-saving switch, offset used in summer.
    const struct
    {
        const char *mode;
        const char *zone;
        double stored;
        bool dst;
        double expected;
    } cases[] = {
        {"OFF", "Europe/Berlin", 1.0, false, 1.0},  // manual: the hand-set offset
        {"OFF", "Europe/Berlin", 1.0, true, 2.0},   // manual with the switch
        {"ON", "", 1.0, false, 1.0},                // no zone stored
        {"ON", "Mars/Olympus_Mons", 1.0, false, 1.0}, // a zone the system does not know
        {"ON", "../../etc/passwd", 1.0, false, 1.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.zone);
        kBerlin.store(store());
        store().setString("utc_Offset_auto", c.mode);
        store().setString("time_zone", c.zone);
        store().setDouble("utc_offset", c.stored);
        store().setBool("is_dst_offset", c.dst);
        EXPECT_FALSE(EffectiveOffset::followedZone().has_value());
        EXPECT_DOUBLE_EQ(EffectiveOffset::ofStoredPlaceOnDay(QDate(2026, 7, 1)), c.expected);
        const PrayerCalculationInput input = PrayerCalculation::storedInput();
        EXPECT_EQ(PrayerCalculation::compute(input, QDate(2026, 7, 1)),
                  PrayerCalculation::computeAtOffset(input, QDate(2026, 7, 1), c.expected));
    }
}

TEST_F(DaylightSavingTest, EventBeforeTheNightsChangeKeepsTheOldOffset)
{
    // Tromsø, 69.6° N, on 29 March 2026: the clock goes from 02:00 CET to 03:00 CEST. The
    // twilight rule puts Fajr before the change, so it is read at +1 while the rest of
    // the day is at +2. The 12-hour texts follow the same rule.
    const TestPlace tromso{"Tromso", "NO", 69.6492, 18.9553, 0.0, 1.0, "ON", false, "mwl"};
    const QDate day(2026, 3, 29);
    storePlace(tromso, "Europe/Oslo", QDate(2026, 3, 1));
    PrayerCalculationInput input = PrayerCalculation::storedInput();
    const PrayerDayTimes before = PrayerCalculation::computeAtOffset(input, day, 1.0);
    const PrayerDayTimes after = PrayerCalculation::computeAtOffset(input, day, 2.0);
    // Fajr before 01:00 UTC, the instant of the change.
    ASSERT_LT(clockMinutes(before.fajr), 2 * 60) << before.fajr.toStdString();

    const PrayerDayTimes times = PrayerCalculation::compute(input, day);
    EXPECT_EQ(times.fajr, before.fajr);
    EXPECT_EQ(times.sunrise, after.sunrise);
    EXPECT_EQ(times.dhuhr, after.dhuhr);
    EXPECT_EQ(times.ishaa, after.ishaa);

    input.timeFormat = QStringLiteral("TIME_12");
    const PrayerDayTimes twelve = PrayerCalculation::compute(input, day);
    EXPECT_EQ(twelve.fajr, PrayerCalculation::computeAtOffset(input, day, 1.0).fajr);
    EXPECT_EQ(twelve.dhuhr, PrayerCalculation::computeAtOffset(input, day, 2.0).dhuhr);
}

TEST_F(DaylightSavingTest, NowAtThePlaceFollowsTheZone)
{
    storePlace(kBerlin, "Europe/Berlin", QDate(2026, 3, 26));
    const QTimeZone berlin("Europe/Berlin");
    clock().setNow(QDateTime(QDate(2026, 3, 30), QTime(13, 11), berlin));
    EXPECT_DOUBLE_EQ(EffectiveOffset::ofStoredPlace(), 2.0);
    EXPECT_EQ(EffectiveOffset::placeNow().time(), QTime(13, 11));
}

} // namespace
