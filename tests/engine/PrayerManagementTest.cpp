#include "EngineTestPlaces.h"
#include "LibcZone.h"
#include "engine/PrayerCalculation.h"
#include "engine/PrayerManagement.h"
#include "TuvalekTest.h"

namespace {

class PrayerManagementTest : public TuvalekTest
{
};

TEST(PrayerManagementText, MinutesOfClockText)
{
    const struct
    {
        const char *text;
        std::optional<int> minutes;
    } cases[] = {
        {"04:50", 290},
        {"4:05", 245},
        {"00:00", 0},
        {"23:59", 1439},
        {"::4::5:", 245}, // empty pieces are dropped
        {"12", std::nullopt},
        {"1:2:3", std::nullopt},
        {"ab:10", std::nullopt},
        {"4:5x", std::nullopt},
        {" 4:50", std::nullopt},
        {"", std::nullopt},
        {"99999999999999999999:00", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PrayerManagement::minutesOfClockText(QString::fromLatin1(c.text)), c.minutes);
    }
}

// Each prayer stays chosen until 40 minutes after its time; Sunrise counts.
TEST(PrayerManagementChoice, ChoosesCurrentOrNextPrayer)
{
    const PrayerDayTimes day{"04:50", "06:10", "12:15", "15:40", "18:20", "19:50"};
    const struct
    {
        QTime now;
        const char *prayer;
    } cases[] = {
        {QTime(0, 0), "Fajr"},
        {QTime(5, 20), "Fajr"},
        {QTime(5, 30), "Fajr"},
        {QTime(5, 31), "Sunrise"},
        {QTime(6, 50), "Sunrise"},
        {QTime(6, 51), "Dhuhr"},
        {QTime(12, 55), "Dhuhr"},
        {QTime(12, 56), "Asr"},
        {QTime(16, 20), "Asr"},
        {QTime(16, 21), "Maghrib"},
        {QTime(19, 0), "Maghrib"},
        {QTime(19, 1), "Ishaa"},
        {QTime(23, 59), "Ishaa"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.now.toString().toStdString());
        EXPECT_EQ(PrayerManagement::choosePrayer(c.now.hour() * 60 + c.now.minute(), day),
                  QString::fromLatin1(c.prayer));
    }

    // A text that does not read counts as midnight.
    const PrayerDayTimes broken{"--:--", "06:10", "12:15", "15:40", "18:20", "19:50"};
    EXPECT_EQ(PrayerManagement::choosePrayer(40, broken), "Fajr");
    EXPECT_EQ(PrayerManagement::choosePrayer(41, broken), "Sunrise");
}

TEST(PrayerManagementDifference, EightCasesOfTheDifference)
{
    const struct
    {
        int h, m, H, M;
        PrayerManagement::Difference expected;
    } cases[] = {
        {4, 10, 6, 30, {2, 20, "-"}},  // h < H, m < M
        {4, 30, 6, 30, {2, 0, "-"}},   // h < H, m = M
        {13, 5, 14, 0, {0, 55, "-"}},  // h < H, m > M: the 60-minute borrow
        {5, 31, 6, 10, {0, 39, "-"}},  // Sunrise ahead
        {6, 10, 6, 30, {0, 20, "-"}},  // h = H, m < M
        {6, 30, 6, 30, {0, 0, "+"}},   // exactly at the prayer's minute
        {6, 45, 6, 30, {0, 15, "+"}},  // h = H, m > M
        {5, 20, 4, 50, {0, 30, "+"}},  // h > H, m < M: Fajr 30 minutes ago
        {23, 59, 19, 50, {4, 9, "+"}}, // h > H, m > M: late after Ishaa
        {20, 50, 19, 50, {1, 0, "+"}}, // h > H, m = M
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.h << ":" << c.m << " -> " << c.H << ":" << c.M);
        const PrayerManagement::Difference d = PrayerManagement::difference(c.h, c.m, c.H, c.M);
        EXPECT_EQ(d.hours, c.expected.hours);
        EXPECT_EQ(d.minutes, c.expected.minutes);
        EXPECT_EQ(d.sign, c.expected.sign);
    }
}

TEST_F(PrayerManagementTest, RemainingTimeFromThePrayerText)
{
    store().setDouble("utc_offset", 0.0);
    store().setString("utc_Offset_auto", "ON");
    clock().setNow(QDateTime(QDate(2026, 3, 10), QTime(5, 20), QTimeZone("UTC")));
    const struct
    {
        const char *prayerTime;
        int hours, minutes, H, M;
        const char *sign;
    } cases[] = {
        {"04:50", 0, 30, 4, 50, "+"},
        {"06:10", 0, 50, 6, 10, "-"},
        {"05:20", 0, 0, 5, 20, "+"},
        {"ab:cd", 5, 20, 0, 0, "+"}, // unreadable: 00:00
        {"", 5, 20, 0, 0, "+"},
        {"27:75", 5, 20, 0, 0, "+"}, // not a clock time: 00:00, never negative
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.prayerTime);
        PrayerManagement pm;
        pm.prayerTime = QString::fromLatin1(c.prayerTime);
        EXPECT_EQ(pm.updateRemainingTime(), c.hours);
        EXPECT_EQ(pm.remainingPrayerInMinute, c.minutes);
        EXPECT_EQ(pm.hourPrayerInteger, c.H);
        EXPECT_EQ(pm.minutePrayerInteger, c.M);
        EXPECT_EQ(pm.sign, QString::fromLatin1(c.sign));
    }
}

TEST_F(PrayerManagementTest, StoresTodaysTextsAndNamesThePrayer)
{
    kMakkah.store(store());
    PrayerManagement pm;
    const QString name = pm.computeTodayPrayerTimes();

    const PrayerDayTimes expected =
        PrayerCalculation::compute(PrayerCalculation::storedInput(), QDate(2026, 3, 10));
    EXPECT_EQ(pm.times(), expected);
    EXPECT_EQ(store().string("prayer_time_fajr"), expected.fajr);
    EXPECT_EQ(store().string("prayer_time_sunrise"), expected.sunrise);
    EXPECT_EQ(store().string("prayer_time_dhuhr"), expected.dhuhr);
    EXPECT_EQ(store().string("prayer_time_asr"), expected.asr);
    EXPECT_EQ(store().string("prayer_time_maghrib"), expected.maghrib);
    EXPECT_EQ(store().string("prayer_time_ishaa"), expected.ishaa);
    for (const QString &t : expected.inOrder())
        EXPECT_TRUE(QTime::fromString(t, "HH:mm").isValid()) << t.toStdString();

    EXPECT_EQ(name, pm.prayerName);
    EXPECT_EQ(pm.prayerTime, expected.asr);
}

// The device is in UTC; the place's prayer texts are clock times at the place's offset,
// so "now" must be read there too.
TEST_F(PrayerManagementTest, NowIsTakenAtThePlacesOffset)
{
    const struct
    {
        TestPlace place;
        QDateTime utcNow;
        QTime placeTime;
        const char *prayer;          // at the place's time
        const char *atDeviceTime;    // what the device's 12:00 would have chosen
    } cases[] = {
        {kMakkah, QDateTime(QDate(2026, 3, 10), QTime(12, 0), QTimeZone("UTC")), QTime(15, 0),
         "Asr", "Dhuhr"},
        {kNewYork, QDateTime(QDate(2026, 3, 10), QTime(17, 0), QTimeZone("UTC")), QTime(12, 0),
         "Dhuhr", "Maghrib"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.place.city.toStdString());
        c.place.store(store());
        clock().setNow(c.utcNow);

        PrayerManagement pm;
        EXPECT_EQ(pm.computeTodayPrayerTimes(), QString::fromLatin1(c.prayer));
        EXPECT_EQ(pm.date().time(), c.placeTime);
        const PrayerDayTimes times = pm.times();
        const QTime device = c.utcNow.time();
        EXPECT_EQ(PrayerManagement::choosePrayer(device.hour() * 60 + device.minute(), times),
                  QString::fromLatin1(c.atDeviceTime));

        const int hours = pm.updateRemainingTime();
        const int signedMinutes = clockMinutes(pm.prayerTime)
                                  - (c.placeTime.hour() * 60 + c.placeTime.minute());
        EXPECT_EQ(pm.sign, signedMinutes > 0 ? "-" : "+");
        EXPECT_EQ(hours * 60 + pm.remainingPrayerInMinute, std::abs(signedMinutes));
    }
}

// The night a place's clocks change, the time left to Fajr (the prayer times tab's
// countdown) is the real one: Fajr's instant is at the offset in force then, as the C
// library gives it, whatever the device's zone.
TEST_F(PrayerManagementTest, TheTimeLeftAcrossAClockChangeCountsTheChange)
{
    const struct
    {
        TestPlace place;
        const char *zone;
        QDateTime utcNow; // 00:59 at the place
        const char *deviceZone;
    } cases[] = {
        {kNewYork, "America/New_York", QDateTime(QDate(2026, 3, 8), QTime(5, 59), QTimeZone("UTC")), "UTC"},
        {kNewYork, "America/New_York", QDateTime(QDate(2026, 11, 1), QTime(4, 59), QTimeZone("UTC")), "Asia/Tokyo"},
        {{"Lord Howe Island", "AU", -31.55, 159.08, 0.0, 11.0, "ON", false, "mwl"}, "Australia/Lord_Howe",
         QDateTime(QDate(2026, 4, 4), QTime(13, 59), QTimeZone("UTC")), "Europe/Paris"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.deviceZone);
        LibcZone::Scoped device(c.deviceZone);
        clock().setTimeZone(QTimeZone(c.deviceZone));
        clock().setNow(c.utcNow.toTimeZone(QTimeZone(c.deviceZone)));
        c.place.store(store());
        store().setString("utc_Offset_auto", "ON");
        store().setString("time_zone", c.zone);

        PrayerManagement pm;
        ASSERT_EQ(pm.computeTodayPrayerTimes(), "Fajr");
        const int hours = pm.updateRemainingTime();
        EXPECT_EQ(pm.sign, "-");
        const LibcZone zone(c.zone);
        const QDateTime fajr = zone.instantOf(zone.wallClockAt(c.utcNow).date(),
                                              QTime::fromString(pm.prayerTime, "HH:mm"));
        EXPECT_EQ(hours * 60 + pm.remainingPrayerInMinute, c.utcNow.secsTo(fajr) / 60);
    }
}

// Late in the evening in UTC it is already tomorrow at +3: the day computed is the
// place's day.
TEST_F(PrayerManagementTest, TheDayComputedIsThePlacesDay)
{
    kMakkah.store(store());
    clock().setNow(QDateTime(QDate(2026, 3, 10), QTime(22, 30), QTimeZone("UTC")));
    PrayerManagement pm;
    EXPECT_EQ(pm.computeTodayPrayerTimes(), "Fajr");
    EXPECT_EQ(pm.date().date(), QDate(2026, 3, 11));
    EXPECT_EQ(pm.times(),
              PrayerCalculation::compute(PrayerCalculation::storedInput(), QDate(2026, 3, 11)));
}

TEST_F(PrayerManagementTest, FractionalAdjustmentCountsAsItsWholeMinutes)
{
    kMakkah.store(store());
    store().setInt("times_adjustment_Fajr", 0);
    PrayerManagement().computeTodayPrayerTimes();
    const QString plain = store().string("prayer_time_fajr");

    store().setDouble("times_adjustment_Fajr", 2.5);
    PrayerManagement().computeTodayPrayerTimes();
    EXPECT_EQ(clockMinutes(store().string("prayer_time_fajr")), clockMinutes(plain) + 2);

    store().setDouble("times_adjustment_Fajr", -2.5);
    PrayerManagement().computeTodayPrayerTimes();
    EXPECT_EQ(clockMinutes(store().string("prayer_time_fajr")), clockMinutes(plain) - 2);
}

// Umm al-Qura puts Ishaa 90 minutes after Maghrib, 120 in Ramadan.
TEST_F(PrayerManagementTest, RamadanFlagFollowsTheDayComputed)
{
    kMakkah.store(store());
    const struct
    {
        QDate day;
        int ishaAfterMaghrib;
    } cases[] = {
        {QDate(2025, 3, 10), 120}, // 10 Ramadan 1446
        {QDate(2025, 4, 10), 90},  // Shawwal 1446
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString());
        clock().setNow(QDateTime(c.day, QTime(9, 0), QTimeZone("UTC")));
        PrayerManagement pm;
        pm.computeTodayPrayerTimes();
        EXPECT_EQ(clockMinutes(pm.times().ishaa) - clockMinutes(pm.times().maghrib),
                  c.ishaAfterMaghrib);
    }
}

} // namespace
