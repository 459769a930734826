/*
 * Checks two separate things: the choice between light and dark look by settings and time of day,
 * and the numeric codes and stream format of the widget's configuration response. The dark mode
 * tests share one path: SetUp() stores the prayer times, a test sets the switches, and evaluate()
 * fixes the clock, raises the request flag, runs DarkModeManager and returns the resulting
 * "dark_light". The store keeps its values between calls of evaluate() within a test, so each step
 * starts from what the one before left.
 */
#include "CapturedLog.h"
#include "engine/ConfigurationIntent.h"
#include "engine/DarkModeManager.h"
#include "SaveTestSupport.h"

#include <QBuffer>

// The scheduled dark mode and the widget's configuration response.
namespace {

class DarkModeTest : public SaveTest
{
protected:
    void SetUp() override
    {
        SaveTest::SetUp();
        // The place's wall clock is the device's: UTC, offset 0.
        store().setDouble("utc_offset", 0.0);
        store().setString("utc_Offset_auto", "ON");
        store().setString("prayer_time_fajr", "05:00");
        store().setString("prayer_time_sunrise", "06:10");
        store().setString("prayer_time_maghrib", "18:30");
        store().setString("prayer_time_ishaa", "20:00");
    }

    int evaluate(QTime at)
    {
        clock().setNow(QDateTime(QDate(2026, 3, 10), at, QTimeZone("UTC")));
        // The manager acts only while this flag is set and clears it when done, so it is raised
        // anew for each call.
        store().setBool("show_ui_dark_mode", true);
        captureLog();
        DarkModeManager().updateScheduledDarkMode();
        capturedLog();
        // The request must be used up whatever the outcome, also when the look is left alone.
        EXPECT_FALSE(store().boolValue("show_ui_dark_mode"));
        return int(store().intValue("dark_light"));
    }
};

TEST_F(DarkModeTest, ScheduleChoices)
{
    // Rows: the schedule choice, the time and the look (both ends of a period included).
    enum Choice { MaghribToSunrise, MaghribToFajr, IshaaToFajr, Both };
    // For Maghrib to Sunrise, 18:30 and 06:10 are the ends and still dark, while 18:29 and 06:11
    // lie a minute outside; 00:00 shows that the period runs across midnight. At 05:30 Maghrib to
    // Fajr is already light, though Sunrise is still to come. At 19:00 Ishaa to Fajr alone gives
    // light, so the last row can be dark only through the other choice.
    const struct
    {
        Choice choice;
        QTime at;
        int dark;
    } cases[] = {
        {MaghribToSunrise, QTime(18, 30), 1}, {MaghribToSunrise, QTime(6, 10), 1},
        {MaghribToSunrise, QTime(6, 11), 0},  {MaghribToSunrise, QTime(18, 29), 0},
        {MaghribToSunrise, QTime(0, 0), 1},   {MaghribToFajr, QTime(5, 30), 0},
        {MaghribToFajr, QTime(5, 0), 1},      {MaghribToFajr, QTime(23, 0), 1},
        {IshaaToFajr, QTime(19, 0), 0},       {IshaaToFajr, QTime(20, 0), 1},
        {Both, QTime(19, 0), 1},  // Maghrib to Fajr wins
    };
    store().setBool("is_turn_on_scheduled", true);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.at.toString().toStdString());
        // Maghrib to Sunrise has no switch of its own: it applies when both of these are false.
        store().setBool("choose_maghrib_to_fajr", c.choice == MaghribToFajr || c.choice == Both);
        store().setBool("choose_ishaa_to_fajr", c.choice == IshaaToFajr || c.choice == Both);
        EXPECT_EQ(evaluate(c.at), c.dark);
    }
}

TEST_F(DarkModeTest, OnNowAutomaticAndRequestFlag)
{
    store().setBool("is_turn_on_now_dark_mode", true);
    store().setBool("is_turn_on_scheduled", true);
    // Noon lies outside the scheduled periods, so the dark look can come only from the "on now"
    // switch.
    EXPECT_EQ(evaluate(QTime(12, 0)), 1);  // on now wins

    store().setBool("is_turn_on_now_dark_mode", false);
    store().setBool("is_turn_on_scheduled", false);
    store().setBool("auto_mode", false);
    // With all three switches off the look is set back to light, even at night: the step before
    // had left it at 1.
    EXPECT_EQ(evaluate(QTime(23, 0)), 0);

    store().setInt("dark_light", 1);
    store().setBool("auto_mode", true);
    EXPECT_EQ(evaluate(QTime(12, 0)), 1);  // automatic: the look is left alone

    // Without the request flag nothing happens at all.
    store().setBool("auto_mode", false);
    store().setBool("show_ui_dark_mode", false);
    // Called directly because evaluate() would raise the flag. With these switches a run would set
    // the look to 0, as at 23:00 above, so the 1 that remains shows that nothing ran.
    DarkModeManager().updateScheduledDarkMode();
    EXPECT_EQ(store().intValue("dark_light"), 1);
}

TEST_F(DarkModeTest, MissingOrUnreadableTimesLeaveTheLookAsItIs)
{
    store().setBool("is_turn_on_scheduled", true);
    store().setBool("choose_ishaa_to_fajr", true);
    // Both starting looks are needed: with one alone, a manager that always wrote that value would
    // pass.
    for (int look : {0, 1}) {
        store().setInt("dark_light", look);
        // Removed in each round, because the round before left its unreadable text here.
        store().remove("prayer_time_ishaa");
        EXPECT_EQ(evaluate(QTime(12, 0)), look);
        store().setString("prayer_time_ishaa", "08:00 PM");
        // Read as 20:00, the text would make 23:00 dark; the look 0 that stays 0 shows it was not
        // read at all.
        EXPECT_EQ(evaluate(QTime(23, 0)), look);
    }
    // The result is in minutes since midnight: 5 * 60 + 7 = 307, with or without leading zeros.
    EXPECT_EQ(DarkModeManager::clockTimeComponents("05:07"), 307);
    EXPECT_EQ(DarkModeManager::clockTimeComponents("5:7"), 307);
    EXPECT_FALSE(DarkModeManager::clockTimeComponents("05:07 PM").has_value());
}

TEST(ConfigurationIntentTest, ResponseCodes)
{
    EXPECT_EQ(ConfigurationIntentResponse().code, ConfigurationIntentResponseCode::Code0);
    EXPECT_EQ(configurationIntentResponseCode(6), ConfigurationIntentResponseCode::Code6);
    // The codes run from 0 to 6; the numbers just outside give no value instead of a nearby code.
    EXPECT_FALSE(configurationIntentResponseCode(7).has_value());
    EXPECT_FALSE(configurationIntentResponseCode(-1).has_value());

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << ConfigurationIntentResponse(ConfigurationIntentResponseCode::Code4, "widget");
    }
    ConfigurationIntentResponse back;
    QDataStream in(bytes);
    in >> back;
    // The code and the activity text must both survive being written and read back; Code4 differs
    // from the default Code0, so a read that did nothing would fail.
    EXPECT_EQ(back.code, ConfigurationIntentResponseCode::Code4);
    EXPECT_EQ(back.userActivity, "widget");
}

} // namespace
