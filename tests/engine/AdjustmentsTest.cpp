/*
 * Checks how per-prayer minute adjustments travel through the settings store. A value saved under
 * a prayer's name must come back unchanged as a double, while the prayer calculation picks up the
 * same entry as whole minutes. Names outside the six known ones and non-finite minutes must leave
 * the store as it was and print a line instead.
 */
#include "engine/PrayerTimeAdjustments.h"
#include "engine/PrayerCalculation.h"
#include "PrintedLines.h"
#include "TuvalekTest.h"

#include <QStringList>
#include <cmath>

namespace {

class AdjustmentsTest : public TuvalekTest
{
};

TEST_F(AdjustmentsTest, SavesAndLoadsByPrayerName)
{
    PrayerTimeAdjustments adjust;
    const struct
    {
        const char *prayer;
        double minutes;
        // The fraction is dropped toward zero, not rounded: 2.5 gives 2 and -2.5 gives -2.
        qint64 asInteger; // what the computations read
    } cases[] = {
        {"Fajr", 2.0, 2},
        {"Sunrise", 2.5, 2},
        {"Dhuhr", -3.0, -3},
        {"Asr", -2.5, -2},
        {"Maghrib", 0.0, 0},
        {"Ishaa", 15.0, 15},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.prayer);
        const QString name = QString::fromLatin1(c.prayer);
        adjust.saveAdjustment(name, c.minutes);
        EXPECT_DOUBLE_EQ(adjust.loadAdjustment(name), c.minutes);
        EXPECT_EQ(store().intValue("times_adjustment_" + name), c.asInteger);
    }
    // Same order as the rows above, Fajr first and Ishaa last.
    const std::array<int32_t, 6> expected{2, 2, -3, -2, 0, 15};
    EXPECT_EQ(PrayerCalculation::storedInput().adjustments, expected);
}

TEST_F(AdjustmentsTest, MissingAdjustmentReadsZero)
{
    EXPECT_DOUBLE_EQ(PrayerTimeAdjustments().loadAdjustment("Asr"), 0.0);
    store().setInt("times_adjustment_Asr", 4); // as the first-open defaults write it
    EXPECT_DOUBLE_EQ(PrayerTimeAdjustments().loadAdjustment("Asr"), 4.0);
}

TEST_F(AdjustmentsTest, OtherNamesStoreNothingAndPrintALine)
{
    PrayerTimeAdjustments adjust;
    // Gives "fajr" and "FAJR" a real value to hit, so a case-insensitive match would load 5
    // instead of 0 or overwrite it with 7.
    store().setDouble("times_adjustment_Fajr", 5.0);
    for (const char *name : {"fajr", "Jumuah", "", "FAJR"}) {
        SCOPED_TRACE(name);
        PrintedLines printed;
        adjust.saveAdjustment(QString::fromLatin1(name), 7.0);
        EXPECT_DOUBLE_EQ(adjust.loadAdjustment(QString::fromLatin1(name)), 0.0);
        const QString line = QStringLiteral("No prayer times adjustment for an unknown prayer: %1").arg(QLatin1String(name));
        // One line comes from the save and an identical one from the load.
        EXPECT_EQ(printed.lines(), QStringList({line, line}));
    }
    EXPECT_FALSE(store().contains("times_adjustment_Jumuah"));
    EXPECT_FALSE(store().contains("times_adjustment_fajr"));
    EXPECT_DOUBLE_EQ(store().doubleValue("times_adjustment_Fajr"), 5.0);
}

TEST_F(AdjustmentsTest, NonFiniteMinutesAreNotStored)
{
    PrayerTimeAdjustments adjust;
    adjust.saveAdjustment("Fajr", 3.0);
    PrintedLines printed;
    adjust.saveAdjustment("Fajr", std::nan(""));
    adjust.saveAdjustment("Fajr", INFINITY);
    EXPECT_DOUBLE_EQ(adjust.loadAdjustment("Fajr"), 3.0);
    // One line per rejected save; the successful load adds none.
    EXPECT_EQ(printed.lines().size(), 2);
}

} // namespace
