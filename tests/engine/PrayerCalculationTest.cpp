#include "EngineTestPlaces.h"
#include "engine/hijri/HijriDates.h"
#include "engine/PrayerCalculation.h"
#include "TuvalekTest.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <limits>

namespace {

class PrayerCalculationTest : public TuvalekTest
{
};

TEST(PrayerCalculationConversions, TruncatesTowardZeroInto32Bits)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double value;
        int32_t expected;
    } cases[] = {
        {277.9, 277},
        {-12.7, -12},
        {0.0, 0},
        {std::nan(""), 0},
        {1e12, std::numeric_limits<int32_t>::max()},
        {-1e12, std::numeric_limits<int32_t>::min()},
        {inf, std::numeric_limits<int32_t>::max()},
        {-inf, std::numeric_limits<int32_t>::min()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(PrayerCalculation::toInt32(c.value), c.expected);
    }
    EXPECT_EQ(PrayerCalculation::toInt32(qint64(5'000'000'000)), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(PrayerCalculation::toInt32(qint64(-5'000'000'000)), std::numeric_limits<int32_t>::min());
}

TEST_F(PrayerCalculationTest, StoredInputReadsThePlaceAndSettings)
{
    kNewYork.store(store());
    store().setBool("is_dst_offset", true); // manual offset: -5 + 1
    store().setDouble("altitude", 35.9);
    store().setDouble("times_adjustment_Fajr", 2.5);
    store().setDouble("times_adjustment_Sunrise", -2.5);
    store().setInt("times_adjustment_Dhuhr", 3);
    store().setDouble("times_adjustment_Ishaa", 1e15);
    store().setString("al_asr_juristic_method_value", "hanafi");

    const PrayerCalculationInput in = PrayerCalculation::storedInput();
    EXPECT_EQ(in.countryCode, "US");
    EXPECT_EQ(in.cityName, "New York");
    EXPECT_DOUBLE_EQ(in.latitude, 40.7128);
    EXPECT_DOUBLE_EQ(in.longitude, -74.0060);
    EXPECT_DOUBLE_EQ(in.utcOffset, -4.0);
    EXPECT_TRUE(in.isDstOffset);
    EXPECT_EQ(PrayerCalculation::toInt32(in.altitude), 35);
    const std::array<int32_t, 6> adjustments{2, -2, 3, 0, 0, std::numeric_limits<int32_t>::max()};
    EXPECT_EQ(in.adjustments, adjustments);
    EXPECT_EQ(in.methodCode, "isna");
    EXPECT_EQ(in.asrMethod, "hanafi");
    EXPECT_EQ(in.highLats, "angleNight");
    EXPECT_FALSE(in.timeFormat.has_value());
}

TEST_F(PrayerCalculationTest, RamadanIsHijriMonthNine)
{
    const struct
    {
        QDate day;
        bool ramadan;
    } cases[] = {
        {QDate(2025, 3, 10), true},  // 10 Ramadan 1446
        {QDate(2025, 4, 10), false}, // Shawwal 1446
        {QDate(2025, 2, 10), false}, // Sha'ban 1446
        {QDate(), false},            // no Hijri month
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(PrayerCalculation::isRamadan(c.day, 0), c.ramadan);
        if (c.day.isValid()) {
            EXPECT_EQ(DateExt::hijriMonthNumber(c.day) == 9, c.ramadan);
        }
    }
}

// The flag belongs to the day computed, not to today (the fixture's today, 2026-03-10,
// is itself in Ramadan 1447).
TEST_F(PrayerCalculationTest, RamadanFlagIsThatOfTheDayComputed)
{
    kMakkah.store(store());
    const PrayerCalculationInput in = PrayerCalculation::storedInput();
    const struct
    {
        QDate today;
        QDate day;
        int ishaAfterMaghrib;
    } cases[] = {
        {QDate(2026, 3, 10), QDate(2025, 4, 10), 90},
        {QDate(2025, 6, 1), QDate(2025, 3, 10), 120},
        {QDate(2025, 2, 27), QDate(2025, 3, 5), 120},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString());
        clock().setNow(QDateTime(c.today, QTime(12, 0), QTimeZone("UTC")));
        const PrayerDayTimes t = PrayerCalculation::compute(in, c.day);
        EXPECT_EQ(clockMinutes(t.ishaa) - clockMinutes(t.maghrib), c.ishaAfterMaghrib);
    }
}

// The Hijri correction moves the Ramadan days with the dates the user sees: with +1,
// 17 February 2026 is shown as 1 Ramadan 1447 and Makkah's Isha is Maghrib + 120. First-open
// place settings: the offset follows the place's zone.
TEST_F(PrayerCalculationTest, RamadanFollowsTheHijriCorrection)
{
    kMakkah.store(store());
    store().setString("time_zone", "Asia/Riyadh");
    const struct
    {
        QDate day;
        int correction;
        bool ramadan;
        int ishaAfterMaghrib;
    } cases[] = {
        {QDate(2026, 2, 17), 0, false, 90},
        {QDate(2026, 2, 17), 1, true, 120},  // shown as 01 Ramadan 1447
        {QDate(2026, 2, 18), -1, false, 90}, // the calendar's 1 Ramadan, shown as Sha'ban
        {QDate(2026, 2, 18), 0, true, 120},
        {QDate(2026, 3, 20), -1, true, 120}, // the calendar's 1 Shawwal, shown as Ramadan
        {QDate(2026, 3, 20), 0, false, 90},
        {QDate(2026, 2, 16), 2, true, 120},
        {QDate(2026, 2, 16), 9, true, 120},  // held to +2
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString() + " correction " + std::to_string(c.correction));
        store().setInt("value_day_hijri", c.correction);
        const PrayerCalculationInput in = PrayerCalculation::storedInput();
        EXPECT_EQ(in.hijriCorrection, std::clamp(c.correction, -2, 2));
        EXPECT_EQ(PrayerCalculation::isRamadan(c.day, c.correction), c.ramadan);
        const PrayerDayTimes t = PrayerCalculation::compute(in, c.day);
        EXPECT_EQ(clockMinutes(t.ishaa) - clockMinutes(t.maghrib), c.ishaAfterMaghrib);
    }
    store().setInt("value_day_hijri", 1);
    const PrayerDayTimes t = PrayerCalculation::compute(PrayerCalculation::storedInput(), QDate(2026, 2, 17));
    EXPECT_EQ(t.maghrib, "18:22");
    EXPECT_EQ(t.ishaa, "20:22");
}

TEST_F(PrayerCalculationTest, InputsReachTheLibrary)
{
    kMakkah.store(store());
    const QDate day(2025, 4, 10);
    PrayerCalculationInput in = PrayerCalculation::storedInput();
    const PrayerDayTimes base = PrayerCalculation::compute(in, day);

    // The Asr method is stored in lower case.
    PrayerCalculationInput hanafi = in;
    hanafi.asrMethod = "hanafi";
    EXPECT_GT(clockMinutes(PrayerCalculation::compute(hanafi, day).asr), clockMinutes(base.asr));

    // The offset in force shifts every time.
    PrayerCalculationInput east = in;
    east.utcOffset = in.utcOffset + 1.0;
    EXPECT_EQ(clockMinutes(PrayerCalculation::compute(east, day).dhuhr), clockMinutes(base.dhuhr) + 60);

    // A 12-hour format gives "hh:mm".
    PrayerCalculationInput twelve = in;
    twelve.timeFormat = QStringLiteral("TIME_12");
    const PrayerDayTimes t12 = PrayerCalculation::compute(twelve, day);
    EXPECT_EQ(t12.maghrib.size(), 5);
    EXPECT_EQ(clockMinutes(t12.maghrib) + 12 * 60, clockMinutes(base.maghrib));

    // Odd stored values never reach the library unchecked.
    PrayerCalculationInput odd = in;
    odd.altitude = std::nan("");
    odd.utcOffset = std::nan("");
    const PrayerDayTimes t = PrayerCalculation::compute(odd, day);
    for (const QString &text : t.inOrder())
        EXPECT_TRUE(QTime::fromString(text, "HH:mm").isValid()) << text.toStdString();
}

} // namespace
