#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace {

TEST(ClockTest, FixedClockGivesItsMomentInItsZone)
{
    const QDateTime noonUtc(QDate(2026, 3, 10), QTime(12, 0), QTimeZone("UTC"));
    FixedClock clock(noonUtc, QTimeZone("Asia/Riyadh"));
    EXPECT_EQ(clock.now(), noonUtc);
    EXPECT_EQ(clock.now().time(), QTime(15, 0));
    EXPECT_EQ(clock.now().timeZone(), QTimeZone("Asia/Riyadh"));

    clock.advanceSecs(-13 * 3600);
    EXPECT_EQ(clock.now().date(), QDate(2026, 3, 10));
    EXPECT_EQ(clock.now().time(), QTime(2, 0));

    // Crossing New York's spring change: 2026-03-08 02:00 local does not exist.
    clock.setTimeZone(QTimeZone("America/New_York"));
    clock.setNow(QDateTime(QDate(2026, 3, 8), QTime(6, 30), QTimeZone("UTC")));
    EXPECT_EQ(clock.now().time(), QTime(1, 30));
    clock.advanceSecs(3600);
    EXPECT_EQ(clock.now().time(), QTime(3, 30));
}

TEST(ClockTest, InstalledClockAndTheSystemClock)
{
    FixedClock fixed(QDateTime(QDate(2026, 3, 10), QTime(12, 0), QTimeZone("UTC")));
    Clock::setInstance(&fixed);
    EXPECT_EQ(&Clock::instance(), &fixed);

    Clock::setInstance(nullptr);
    Clock &system = Clock::instance();
    EXPECT_NE(dynamic_cast<SystemClock *>(&system), nullptr);
    EXPECT_EQ(system.timeZone(), QTimeZone::systemTimeZone());
    EXPECT_EQ(system.locale(), QLocale::system());
    EXPECT_EQ(system.now().timeZone(), QTimeZone::systemTimeZone());
    // Not a timing check: only that "now" is the real moment, not a fixed one.
    EXPECT_LT(qAbs(system.now().toMSecsSinceEpoch() - QDateTime::currentMSecsSinceEpoch()), 60000);
}

} // namespace
