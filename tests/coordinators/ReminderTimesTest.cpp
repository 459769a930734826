/*
 * Checks how a stored reminder turns into clock times and display texts. The clock-time tests
 * write a reminder with storeReminder, put athan times into a DayClockTimes and pass both to
 * RemindersControlSound, whose result stays readable until the next reminderTimes call replaces
 * it. The last two tests read stored keys through ReminderTexts and ReminderRecord instead.
 * Everything goes through the fixture's settings store, so the keys must be written before the
 * call that reads them.
 */
#include "PrintedLines.h"
#include "reminders/ReminderRecord.h"
#include "reminders/RemindersControlSound.h"
#include "SaveTestSupport.h"
#include "components/LanguageManager.h"

// A reminder's clock time at its prayer: minutes or hours before or after the athan,
// with times that cross midnight moved to the day before or after.
namespace {

struct TimeCase
{
    const char *what;
    int prayer;          // 0 Fajr .. 5 Ishaa
    HourMinute athan;
    const char *amount;  // as the form stores it
    const char *unit;    // "min" or "h" ("reminder_time_form_min_h_")
    const char *relation;
    // The third number is the day shift. 23:30 plus 45 minutes is 00:15 with +1, and 00:10 less 30
    // minutes is 23:40 with -1. A result of exactly 00:00 reached backwards stays on the same day
    // with 0.
    ReminderClockTime expected;
};

class ReminderTimesTest : public SaveTest
{
};

TEST_F(ReminderTimesTest, ClockTimeOfEachCase)
{
    // Rows: the reminder-time table of the reminders' design, with the midnight rows
    // moved to the neighbouring day and 00:00 kept as a time.
    const TimeCase cases[] = {
        {"10 min before Fajr", 0, {5, 30}, "10", "min", "before", {5, 20, 0}},
        {"10 min after Fajr", 0, {5, 30}, "10", "min", "after", {5, 40, 0}},
        {"30 min after Dhuhr", 2, {12, 30}, "30", "min", "after", {13, 0, 0}},
        {"15 min after Dhuhr", 2, {12, 10}, "15", "min", "after", {12, 25, 0}},
        {"70 min before", 0, {4, 10}, "70", "min", "before", {3, 0, 0}},
        {"130 min before 04:10", 0, {4, 10}, "130", "min", "before", {2, 0, 0}},
        {"120 min before noon", 2, {12, 0}, "120", "min", "before", {10, 0, 0}},
        {"130 min before 04:05", 0, {4, 5}, "130", "min", "before", {1, 55, 0}},
        {"20 min after Ishaa", 5, {20, 50}, "20", "min", "after", {21, 10, 0}},
        {"45 min after Ishaa 23:30", 5, {23, 30}, "45", "min", "after", {0, 15, +1}},
        {"30 min before Fajr 00:10", 0, {0, 10}, "30", "min", "before", {23, 40, -1}},
        {"5 h before Fajr 05:00", 0, {5, 0}, "5", "h", "before", {0, 0, 0}},
        {"5 h before Fajr 05:30", 0, {5, 30}, "5", "h", "before", {0, 30, 0}},
        {"5 h before Fajr 04:30", 0, {4, 30}, "5", "h", "before", {23, 30, -1}},
        {"5 h before Sunrise 04:30", 1, {4, 30}, "5", "h", "before", {23, 30, -1}},
        {"4 h after Maghrib 20:00", 4, {20, 0}, "4", "h", "after", {0, 0, +1}},
        {"30 min before Fajr 00:30", 0, {0, 30}, "30", "min", "before", {0, 0, 0}},
        {"amount 0", 3, {15, 45}, "0", "min", "before", {15, 45, 0}},
        {"empty unit counts as hours", 3, {15, 45}, "2", "", "before", {13, 45, 0}},
        {"empty relation counts as after", 3, {15, 45}, "2", "h", "", {17, 45, 0}},
        {"negative amount before lands after", 3, {15, 45}, "-10", "min", "before", {15, 55, 0}},
        {"amount that is not a number", 3, {15, 45}, "ten", "min", "before", {15, 45, 0}},
    };

    // Rows share reminder number 1, which works because storeReminder clears the six prayer keys
    // before it marks the row's own. The sign of the amount counts too: -10 minutes "before" 15:45
    // is 15:45 + 10, so 15:55.
    for (const TimeCase &c : cases) {
        SCOPED_TRACE(c.what);
        storeReminder(store(), 1, {.name = "R", .prayers = {c.prayer}, .amount = c.amount, .unit = c.unit,
                                   .relation = c.relation});
        DayClockTimes times{};
        times[c.prayer] = c.athan;
        RemindersControlSound control;
        control.reminderTimes(1, times);
        for (int p = 0; p < 6; ++p) {
            if (p == c.prayer) {
                // Stops the test on an empty optional, which the next line would otherwise
                // dereference.
                ASSERT_TRUE(control.times()[p].has_value());
                EXPECT_EQ(*control.times()[p], c.expected);
            } else {
                // A prayer the reminder was not stored for must stay empty, even though the day's
                // times were handed over for the whole day.
                EXPECT_FALSE(control.times()[p].has_value()) << "prayer " << p;
            }
        }
    }
}

TEST_F(ReminderTimesTest, ReminderThatIsNotOnHasNoTimesAndDropsThePreviousOnes)
{
    storeReminder(store(), 1, {.name = "On", .prayers = {0, 4}, .amount = "10"});
    storeReminder(store(), 2, {.name = "Off", .prayers = {0, 4}, .amount = "20", .on = false});
    DayClockTimes times{};
    times[0] = {5, 0};
    times[4] = {18, 0};

    // One control object serves the whole test, so times left over from reminder 1 would show up
    // in the checks after it.
    RemindersControlSound control;
    control.reminderTimes(1, times);
    ASSERT_TRUE(control.fajr() && control.maghrib());
    EXPECT_EQ(*control.fajr(), (ReminderClockTime{4, 50, 0}));
    EXPECT_EQ(*control.maghrib(), (ReminderClockTime{17, 50, 0}));
    EXPECT_FALSE(control.sunrise() || control.dhuhr() || control.asr() || control.ishaa());

    // Switched off, absent, or any text but "ON": nothing, not reminder 1's times.
    control.reminderTimes(2, times);
    for (const auto &time : control.times())
        EXPECT_FALSE(time.has_value());
    // Fills the object again, so that the next call has times to drop.
    control.reminderTimes(1, times);
    // Changes the text key alone. The boolean toggle that storeReminder wrote stays true, so the
    // exact text "ON" must decide, capitals included.
    store().setString("reminder_on_off_1", "on");
    control.reminderTimes(1, times);
    for (const auto &time : control.times())
        EXPECT_FALSE(time.has_value());
    control.reminderTimes(7, times);
    for (const auto &time : control.times())
        EXPECT_FALSE(time.has_value());
}

TEST_F(ReminderTimesTest, OffsetBeyondAYearGivesNoTime)
{
    // The amount does not fit a 32-bit integer, and the warning below must still print it in full,
    // so it has to be read into a wider type.
    storeReminder(store(), 1, {.name = "Huge", .prayers = {2}, .amount = "999999999999", .unit = "h"});
    DayClockTimes times{};
    times[2] = {12, 0};
    RemindersControlSound control;
    // Collects warnings from here on. Comparing the whole list below also proves that exactly one
    // line is printed.
    PrintedLines printed(QtWarningMsg);
    control.reminderTimes(1, times);
    EXPECT_EQ(printed.lines(), QStringList{"Reminder 1: offset 999999999999 is out of range, no reminder times"});
    EXPECT_FALSE(control.dhuhr().has_value());
}

TEST_F(ReminderTimesTest, TimeTextOfTheLists)
{
    // Rows: the time texts of the reminder record (minutes above 59 split into hours).
    const struct
    {
        const char *amount;
        const char *unit;
        const char *expected;
    } cases[] = {
        {"75", "min", "1 h : 15 min"}, {"60", "min", "1 h : 0 min"}, {"480", "min", "8 h : 0 min"},
        {"59", "min", "59 min"},       {"15", "min", "15 min"},      {"0", "min", "0 min"},
        {"-5", "min", "-5 min"},       {"3", "h", "3 h"},            {"2", "", "2 h"},
        {"abc", "min", "0 min"},       {"abc", "h", "0 h"},
    };
    // In English, as the application shows them when English is its language.
    LanguageManager::instance()->apply(2);
    ReminderTexts manager;
    // 75 minutes is 1 h and 15 min, and 60 keeps its zero minutes. A negative amount is not split,
    // text that is not a number counts as 0, and an empty unit reads as hours.
    for (const auto &c : cases) {
        // Reminder 4 gets its amount and unit only, so the text must not depend on a name, a
        // prayer or the on state.
        store().setString("reminder_time_4", c.amount);
        store().setString("reminder_time_form_min_h_4", c.unit);
        EXPECT_EQ(manager.timeText(4), QString::fromUtf8(c.expected)) << c.amount << " " << c.unit;
    }
}

TEST_F(ReminderTimesTest, RecordOfATwoDigitNumber)
{
    // Day 4 is Friday, as days count from Monday at 0. The two-digit number checks that 12 is used
    // whole when the keys are built.
    storeReminder(store(), 12, {.name = "Twelve", .prayers = {2, 5}, .amount = "15", .days = {4}});
    const ReminderRecord record = ReminderRecord::read(12);
    EXPECT_EQ(record.name, "Twelve");
    EXPECT_TRUE(record.isOn());
    EXPECT_TRUE(record.appliesTo(2));
    EXPECT_TRUE(record.appliesTo(5));
    EXPECT_FALSE(record.appliesTo(0));
    EXPECT_TRUE(record.repeatsOn("Friday"));
    EXPECT_FALSE(record.repeatsOn("Monday"));
    EXPECT_EQ(record.amount, 15);
    // Number 1 was not stored here, so its name must come back empty and not pick up anything from
    // number 12.
    EXPECT_EQ(ReminderRecord::read(1).name, "");
}

} // namespace
