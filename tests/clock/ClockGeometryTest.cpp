/*
 * Checks the analog clock's dial in two layers: pure functions that turn an hour, a minute and the
 * day's prayer times into angles and arcs, and the view model that applies them to the store and
 * the test clock. Arc angles are degrees growing clockwise from 0 at 3 o'clock, about 270 at 12,
 * while the model's hand angles start from 0 at 12. The model tests set the clock and store, build
 * a model and set it running. After that, a change in the store is expected on the dial once the
 * refresh counter has changed and events have run, and a change of the clock once tick() is
 * called.
 */
#include "TuvalekTest.h"

#include "clock/AnalogClockViewModel.h"
#include "clock/ClockGeometry.h"

#include <cmath>
#include <functional>

using namespace ClockGeometry;

namespace {

TEST(DialAngleTest, HourMarksAndHalfDegreesPerTwoMinutes)
{
    // The hour picks a mark and the minutes add to it: 12 o'clock is 271 and 59 minutes add 29,
    // giving 300, while 3:01 is still at 0. The last minute before 12 is expected at 270.5, on a
    // half degree. Hours outside 0 to 23 give 0, which is also the angle of 3:00, so the result
    // alone does not tell a bad hour from a real one.
    const struct { int hour, minutes; double angle; } rows[] = {
        {0, 0, 271},  {12, 59, 300}, {3, 1, 0},    {15, 49, 24},   {13, 5, 304},
        {23, 59, 270.5}, {11, 59, 270.5}, {24, 0, 0}, {-1, 30, 0}, {6, 0, 88}, {10, 0, 205},
    };
    for (const auto &row : rows)
        EXPECT_DOUBLE_EQ(dialAngle(row.hour, row.minutes), row.angle) << row.hour << ":" << row.minutes;
}

// A readable time becomes minutes since midnight, 5 * 60 + 7 = 307, and anything else gives
// nullopt rather than 0, which would read as midnight.
TEST(MinutesOfDayTest, TwoDecimalIntegersOnly)
{
    EXPECT_EQ(minutesOfDay(QStringLiteral("05:07")), 307);
    EXPECT_EQ(minutesOfDay(QStringLiteral("5:7")), 307);
    // Empty parts around the colons are skipped, so stray colons do no harm, but a third number
    // makes the text unreadable.
    EXPECT_EQ(minutesOfDay(QStringLiteral(":5:7:")), 307);
    EXPECT_EQ(minutesOfDay(QStringLiteral("05:07:00")), std::nullopt);
    EXPECT_EQ(minutesOfDay(QStringLiteral("ab:cd")), std::nullopt);
    EXPECT_EQ(minutesOfDay(QString()), std::nullopt);
}

// Input is seconds since midnight and the result is a share of a full turn, with a different
// period for each kind of hand.
TEST(HandTest, TurnFractions)
{
    // The hour hand is not reduced to one turn: 46800 s over 43200 s is 13/12, a full turn and one
    // hour mark.
    EXPECT_DOUBLE_EQ(turnFraction(HandKind::Hour, 13 * 3600), 13.0 / 12.0);
    // Past the half turn the second hand is given backwards: 45 s is a quarter turn before 12, not
    // three quarters after it. The model's secondAngle() is still 270 for the same second.
    EXPECT_DOUBLE_EQ(turnFraction(HandKind::Second, 45), -0.25);
    // Whole hours drop out for the minute hand, so only the 30 minutes count.
    EXPECT_DOUBLE_EQ(turnFraction(HandKind::Minute, 10 * 3600 + 30 * 60), 0.5);
    EXPECT_DOUBLE_EQ(turnFraction(HandKind::Second, 15), 0.25);
}

const DayTimes kExampleDay{"05:10", "06:40", "12:30", "15:50", "18:20", "19:45"};

// One moment of kExampleDay and its arcs, in the order wholeStart, wholeSpan, aheadStart,
// aheadSpan. The first pair is the whole interval between two prayers, the second the part from
// now to its end.
struct ArcRow
{
    int hour, minute;
    PrayerArcs arcs;
};

// A span is half a degree per minute: at 13:05 the interval 12:30 to 15:50 is 200 minutes, so 100
// degrees, and the 165 minutes left are 82.5.
TEST(PrayerArcsTest, EachIntervalOfTheDay)
{
    // The night spans match an evening counted up to 23:59: 19:45 to 23:59 is 254 minutes,
    // midnight to 05:10 is 310, and half of 564 is 282. At 21:00 the same count leaves 179 + 310 =
    // 489 minutes, so 244.5. A start plus its span may pass 360, as 142 + 282 does.
    const ArcRow rows[] = {
        {3, 0, {142, 282, 0, 65}},       // night, after midnight: crosses 12 o'clock
        {6, 0, {65, 45, 91, 20}},
        {9, 0, {110.7, 175, 184, 105}},  // crosses 12 o'clock (270)
        {13, 5, {288, 100, 309, 82.5}},  // starts before and ends after 12 o'clock
        {17, 0, {27, 75, 61, 40}},
        {19, 0, {100, 42.5, 123, 22.5}},
        {21, 0, {142, 282, 179, 244.5}}, // night, before midnight
        {19, 46, {142, 282, 143, 281.5}},
        {12, 30, {110.7, 175, 291, 0}},  // a prayer's exact minute: the interval ending there
        {5, 10, {142, 282, 63, 0}},        // exactly at Fajr: the night, nothing ahead
        {0, 0, {142, 282, 271, 155}},
    };
    for (const ArcRow &row : rows) {
        SCOPED_TRACE(testing::Message() << row.hour << ":" << row.minute);
        const PrayerArcs arcs = prayerArcs(row.hour, row.minute, kExampleDay);
        EXPECT_NEAR(arcs.wholeStart, row.arcs.wholeStart, 1e-9);
        EXPECT_NEAR(arcs.wholeSpan, row.arcs.wholeSpan, 1e-9);
        EXPECT_NEAR(arcs.aheadStart, row.arcs.aheadStart, 1e-9);
        EXPECT_NEAR(arcs.aheadSpan, row.arcs.aheadSpan, 1e-9);
    }
}

// The day is passed in by hand here, without the store. From 13:05 to 17:02 is 237 minutes, so
// 118.5 degrees ahead, the number by which the model tests below recognise the default times.
TEST(PrayerArcsTest, DefaultTimesWhenNothingIsStored)
{
    const DayTimes defaults{"04:00", "06:00", "13:02", "17:02", "19:32", "20:42"};
    const PrayerArcs arcs = prayerArcs(13, 5, defaults);
    EXPECT_DOUBLE_EQ(arcs.wholeStart, 305);
    EXPECT_DOUBLE_EQ(arcs.wholeSpan, 120);
    EXPECT_DOUBLE_EQ(arcs.aheadStart, 309);
    EXPECT_DOUBLE_EQ(arcs.aheadSpan, 118.5);
}

// One bad time empties the arcs for the whole day, not just for the intervals it touches. With Asr
// at 11:50, 05:30 still lies between a good Fajr and Sunrise, yet gives no arcs. Ishaa at 23:59
// counts as bad too, though it comes after Maghrib.
TEST(PrayerArcsTest, TimesThatDoNotRiseGiveNoArcs)
{
    const DayTimes malformed[] = {
        {"05:10", "05:10", "12:30", "15:50", "18:20", "19:45"},
        {"05:10", "06:40", "12:30", "11:50", "18:20", "19:45"},
        {"05:10", "06:40", "xx", "15:50", "18:20", "19:45"},
        {"05:10", "06:40", "12:30", "15:50", "18:20", "23:59"},
        {"", "", "", "", "", ""},
    };
    for (const DayTimes &day : malformed) {
        for (int hour : {0, 5, 12, 23})
            EXPECT_EQ(prayerArcs(hour, 30, day), PrayerArcs{});
    }
}

// Gives the model tests store() and clock() from the base fixture. The pure function tests keep
// other suite names because GoogleTest wants one fixture class for a whole suite.
class AnalogClockTest : public TuvalekTest
{
};

TEST_F(AnalogClockTest, HandsStartAtTheCurrentTimeWithoutAFixedTurn)
{
    clock().setNow(QDateTime(QDate(2026, 3, 10), QTime(10, 30, 45), QTimeZone("UTC")));
    AnalogClockViewModel model;
    model.setRunning(true);
    // 45 seconds is 270 degrees, the minute hand includes the seconds (1845 of 3600, so 184.5),
    // and the hour hand includes both.
    EXPECT_DOUBLE_EQ(model.secondAngle(), 270);
    EXPECT_DOUBLE_EQ(model.minuteAngle(), (30 * 60 + 45) / 3600.0 * 360.0);
    EXPECT_NEAR(model.hourAngle(), (10.5 + 45 / 3600.0) * 30.0, 1e-9);
    clock().setNow(QDateTime(QDate(2026, 3, 10), QTime(13, 0, 0), QTimeZone("UTC")));
    model.tick();
    // 13:00 reads as one hour mark, 30 degrees: the model's angle starts again after 12 hours,
    // unlike turnFraction().
    EXPECT_NEAR(model.hourAngle(), 30.0, 1e-9);
    EXPECT_DOUBLE_EQ(model.secondAngle(), 0);
}

TEST_F(AnalogClockTest, TicksOnlyWhileRunningAndFollowsTheRefreshCounter)
{
    clock().setNow(QDateTime(QDate(2026, 3, 10), QTime(13, 5), QTimeZone("UTC")));
    AnalogClockViewModel model;
    EXPECT_FALSE(model.timerActive());
    model.setRunning(true);
    EXPECT_TRUE(model.timerActive());
    EXPECT_DOUBLE_EQ(model.aheadSpan(), 118.5);  // the default times
    for (auto [key, value] : {std::pair{"prayer_time_fajr", "05:10"}, {"prayer_time_sunrise", "06:40"},
                              {"prayer_time_dhuhr", "12:30"}, {"prayer_time_asr", "15:50"},
                              {"prayer_time_maghrib", "18:20"}, {"prayer_time_ishaa", "19:45"}})
        store().setString(QString::fromLatin1(key), QString::fromLatin1(value));
    // Computed for Makkah: the dial shows the times of a place it computes for.
    store().setDouble(QStringLiteral("latitude"), 21.42664);
    store().setDouble(QStringLiteral("longitude"), 39.82563);
    // The counter is changed after the times and coordinates are in place, so the refresh it sets
    // off finds a complete day. The span then goes from the default 118.5 to 82.5, the 165 minutes
    // from 13:05 to Asr at 15:50.
    store().setInt(QStringLiteral("permission_auto_refresh_home_value"), 1);
    processEvents();
    EXPECT_DOUBLE_EQ(model.aheadSpan(), 82.5);
    model.setRunning(false);
    EXPECT_FALSE(model.timerActive());
}

// Times stored for a place that is lost since (to be chosen again after a damage, or
// whose coordinates no longer read) belong to a day gone by: the dial shows what it shows
// before any place, not their arcs.
TEST_F(AnalogClockTest, APlaceLostSinceShowsTheDialsDefaults)
{
    clock().setNow(QDateTime(QDate(2026, 3, 10), QTime(13, 5), QTimeZone("UTC")));
    for (auto [key, value] : {std::pair{"prayer_time_fajr", "05:10"}, {"prayer_time_sunrise", "06:40"},
                              {"prayer_time_dhuhr", "12:30"}, {"prayer_time_asr", "15:50"},
                              {"prayer_time_maghrib", "18:20"}, {"prayer_time_ishaa", "19:45"}})
        store().setString(QString::fromLatin1(key), QString::fromLatin1(value));
    store().setString(QStringLiteral("city_country"), QStringLiteral("Makkah"));
    store().setDouble(QStringLiteral("latitude"), 21.42664);
    store().setDouble(QStringLiteral("longitude"), 39.82563);
    // Two ways to lose the place while its prayer times stay in the store. The second uses a
    // latitude beyond 90 degrees.
    const struct { const char *what; std::function<void()> lose; } rows[] = {
        {"to be chosen again", [this] { store().setBool(QStringLiteral("place_to_choose_again"), true); }},
        {"a latitude that does not read", [this] { store().setDouble(QStringLiteral("latitude"), 123.0); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        AnalogClockViewModel model;
        model.setRunning(true);
        EXPECT_DOUBLE_EQ(model.aheadSpan(), 82.5) << "the place's own";
        row.lose();
        // Raised from its current value, so that the second row changes the counter as well.
        store().setInt(QStringLiteral("permission_auto_refresh_home_value"),
                       store().intValue(QStringLiteral("permission_auto_refresh_home_value")) + 1);
        processEvents();
        EXPECT_DOUBLE_EQ(model.aheadSpan(), 118.5) << "the default times";
        // Undoes both kinds of loss, or the next row's new model would start on the defaults and
        // fail its first check.
        store().remove(QStringLiteral("place_to_choose_again"));
        store().setDouble(QStringLiteral("latitude"), 21.42664);
    }
}

// The place's clock, not the device's: the device keeps one zone while the stored place
// is elsewhere, written the ways users have it (the first-open automatic offset with its
// zone, a manual offset with and without the summer-time hour). The stored times are
// Makkah's of a March day; in every row the place's wall clock is 06:55:30, nine minutes
// after Sunrise, where the text under the clock says "Sunrise +00:09".
TEST_F(AnalogClockTest, HandsAndArcsFollowThePlacesClock)
{
    // Each row writes all of these settings, so nothing is carried over from the row before.
    struct Row
    {
        const char *what;
        const char *deviceZone;
        const char *placeZone;  // stored "time_zone"; empty for none
        const char *offsetMode;
        double utcOffset;
        bool dst;
        QDateTime utcNow;  // 06:55:30 at the place
        // Language and time format vary only to show that the hands and arcs do not depend on
        // them.
        int language;
        const char *timeFormat;
    };
    const QDate day(2026, 3, 10);
    auto utc = [day](int h, int m, int s, int dayShift = 0) {
        return QDateTime(day.addDays(dayShift), QTime(h, m, s), QTimeZone("UTC"));
    };
    const Row rows[] = {
        {"Makkah, first-open defaults, device UTC", "UTC", "Asia/Riyadh", "ON", 3.0, false, utc(3, 55, 30), 2, "TIME_24"},
        {"Makkah, Arabic, 12-hour, device UTC", "UTC", "Asia/Riyadh", "ON", 3.0, false, utc(3, 55, 30), 1, "TIME_12"},
        {"Jakarta, automatic, device in Paris", "Europe/Paris", "Asia/Jakarta", "ON", 7.0, false, utc(23, 55, 30, -1),
         2, "TIME_24"},
        {"Jakarta, manual offset, device UTC", "UTC", "", "OFF", 7.0, false, utc(23, 55, 30, -1), 2, "TIME_12"},
        // An automatic offset stored in winter follows the zone's summer time.
        {"New York, automatic, device in Riyadh", "Asia/Riyadh", "America/New_York", "ON", -5.0, false,
         utc(10, 55, 30), 2, "TIME_24"},
        {"New York, manual offset with summer time, device UTC", "UTC", "", "OFF", -5.0, true, utc(10, 55, 30), 1,
         "TIME_12"},
    };
    const DayTimes makkah{"05:16", "06:46", "12:27", "15:50", "18:29", "19:59"};
    const PrayerArcs expected = prayerArcs(6, 55, makkah);
    // 06:55 to 12:27 is 332 minutes, half of which is 166. This guards the test itself: an
    // expected value from the wrong interval would make the comparisons below prove little.
    ASSERT_DOUBLE_EQ(expected.aheadSpan, 166);  // from now to Dhuhr: after Sunrise, not before Fajr
    // Both hands move smoothly: 6.925 hours give 207.75 degrees, and 3330 seconds into the hour
    // give 333.
    const double hour = (6 + 55 / 60.0 + 30 / 3600.0) * 30.0;
    const double minute = (55 * 60 + 30) / 3600.0 * 360.0;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        for (auto [key, value] : {std::pair{"prayer_time_fajr", makkah.fajr}, {"prayer_time_sunrise", makkah.sunrise},
                                  {"prayer_time_dhuhr", makkah.dhuhr}, {"prayer_time_asr", makkah.asr},
                                  {"prayer_time_maghrib", makkah.maghrib}, {"prayer_time_ishaa", makkah.ishaa}})
            store().setString(QString::fromLatin1(key), value);
        // Makkah's coordinates stay in every row, even for Jakarta and New York, because the dial
        // needs a readable place to show stored times. The zone and offset settings alone move the
        // wall clock.
        store().setDouble(QStringLiteral("latitude"), 21.42664);
        store().setDouble(QStringLiteral("longitude"), 39.82563);
        store().setString(QStringLiteral("time_zone"), QString::fromLatin1(row.placeZone));
        store().setString(QStringLiteral("utc_Offset_auto"), QString::fromLatin1(row.offsetMode));
        store().setDouble(QStringLiteral("utc_offset"), row.utcOffset);
        store().setBool(QStringLiteral("is_dst_offset"), row.dst);
        store().setInt(QStringLiteral("language_index"), row.language);
        store().setString(QStringLiteral("time_format_value"), QString::fromLatin1(row.timeFormat));
        // The device's zone must not matter. In the automatic New York row the device in Riyadh
        // reads 13:55:30, and the stored offset of -5 alone would give 05:55:30 instead of
        // 06:55:30.
        clock().setTimeZone(QTimeZone(row.deviceZone));
        clock().setNow(row.utcNow);

        AnalogClockViewModel model;
        model.setRunning(true);
        EXPECT_NEAR(model.hourAngle(), hour, 1e-9);
        EXPECT_NEAR(model.minuteAngle(), minute, 1e-9);
        EXPECT_DOUBLE_EQ(model.secondAngle(), 180);
        EXPECT_EQ(model.arcs(), expected);

        // Past the place's midnight the hands go round from 12 and the night arc holds,
        // whatever the device's own date and hour.
        clock().setNow(row.utcNow.addSecs(17 * 3600 + 4 * 60 + 30));  // 00:00:00 at the place
        // The clock was moved without running the timer, so the tick is made by hand. 06:55:30
        // plus 17:04:30 is exactly midnight at the place.
        model.tick();
        EXPECT_NEAR(model.hourAngle(), 0, 1e-9);
        EXPECT_NEAR(model.minuteAngle(), 0, 1e-9);
        EXPECT_EQ(model.arcs(), prayerArcs(0, 0, makkah));
    }
}

TEST(SecondHandTest, PictureByStyle)
{
    // A bare "#" gets the same picture as a full colour, so the digits do not choose it. The other
    // styles are looked up by name, spelled as here, and an unknown one such as "purple" gives no
    // picture and is not tall.
    const struct { const char *style, *image; bool tall; } rows[] = {
        {"#2EB3E2", "clockwise_seconds_blue", false},     {"#", "clockwise_seconds_blue", false},
        {"orangeWithCirlce", "clockwise_seconds_dark_1", false},
        {"orangeWithoutCirlce", "clockwise_seconds_dark_3", false},
        {"whiteWithoutCirlce", "clockwise_seconds_6", false}, {"redWithoutCirlce", "clockwise_seconds_dark_10", false},
        {"goldenrodWithoutCirlce", "clockwise_seconds_9", true},
        {"yellowWithoutCirlce", "clockwise_seconds_dark_11", true},
        {"", "", false}, {"purple", "", false},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(AnalogClockViewModel::secondHandImage(QString::fromLatin1(row.style)), QString::fromLatin1(row.image));
        EXPECT_EQ(AnalogClockViewModel::secondHandTall(QString::fromLatin1(row.style)), row.tall);
    }
}

} // namespace
