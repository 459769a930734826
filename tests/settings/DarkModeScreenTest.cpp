/*
 * Drives DarkModeViewModel through its automatic, immediate and scheduled modes and checks what it
 * leaves in the store, above all the resulting look in dark_light. The fixture writes fixed prayer
 * times, puts a fake desktop in place of the real one and sets the clock through at(), so each
 * look follows from known inputs. Time and desktop are set before the call under test, because the
 * checks read the look right after it. View models made within one test share the store, so a mode
 * set by one is still there for the next.
 */
#include "CapturedLog.h"
#include "SettingsScreensFixture.h"
#include "platform/DesktopAppearance.h"
#include "settings/DarkModeViewModel.h"

// The dark-mode sheet: the three modes exclude one another once per action, the
// automatic mode follows the desktop, the scheduled windows at their edges.
namespace {

class DarkModeScreenTest : public SettingsScreensTest
{
protected:
    void SetUp() override
    {
        SettingsScreensTest::SetUp();
        // With an offset of 0 the UTC times given to at() and the prayer times below are on the
        // same clock, so 18:30 in a test is exactly Maghrib.
        store().setDouble("utc_offset", 0.0);
        store().setString("utc_Offset_auto", "ON");
        store().setString("prayer_time_fajr", "05:00");
        store().setString("prayer_time_sunrise", "06:10");
        store().setString("prayer_time_maghrib", "18:30");
        store().setString("prayer_time_ishaa", "20:00");
        DesktopAppearance::setCurrent(&desktop);
        captureLog();
    }
    void TearDown() override
    {
        capturedLog();
        // The fake is a member of the fixture and dies with it, so the global pointer must be
        // cleared first or it would dangle.
        DesktopAppearance::setCurrent(nullptr);
        SettingsScreensTest::TearDown();
    }

    void at(QTime time) { clock().setNow(QDateTime(QDate(2026, 3, 10), time, QTimeZone("UTC"))); }
    bool key(const char *name) { return store().boolValue(name); }
    // 1 is the dark look and 0 the light one.
    int darkLight() { return int(store().intValue("dark_light")); }

    FakeDesktopAppearance desktop;
};

TEST_F(DarkModeScreenTest, AutomaticModeSwitchesTheOthersOffOnce)
{
    const struct { const char *other; } cases[] = {{"now"}, {"scheduled"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.other);
        DarkModeViewModel vm;
        // The second pass finds the automatic mode the first one left in the store. Switching it
        // off makes the later switch on a real change again.
        vm.setAutoMode(false);
        if (QLatin1String(c.other) == QLatin1String("now"))
            vm.setTurnOnNow(true);
        else
            vm.setScheduled(true);
        desktop.setPrefersDark(true);
        vm.setAutoMode(true);
        // Lets queued events run before the checks, so that a late second change by one of the
        // modes would be seen.
        processEvents();
        EXPECT_TRUE(vm.autoMode());
        EXPECT_FALSE(vm.turnOnNow());
        EXPECT_FALSE(vm.scheduled());
        EXPECT_FALSE(key("choose_maghrib_to_fajr"));
        EXPECT_EQ(store().intValue("first_view_in_dark_mode"), 0);
        EXPECT_EQ(darkLight(), 1) << "the desktop is dark";
    }
    // A change of look moves no prayer time, so none of these switches may ask for a re-arm.
    expectNoRearm();
}

TEST_F(DarkModeScreenTest, EachModeEndsTheOthers)
{
    DarkModeViewModel vm;
    desktop.setPrefersDark(false);
    vm.setAutoMode(true);
    EXPECT_EQ(darkLight(), 0);

    vm.setTurnOnNow(true);
    EXPECT_FALSE(vm.autoMode());
    EXPECT_EQ(darkLight(), 1);

    // The clock is set first because setScheduled() decides the look at once, for the current
    // time.
    at(QTime(12, 0));
    vm.setScheduled(true);
    EXPECT_FALSE(vm.turnOnNow());
    EXPECT_TRUE(vm.scheduled());
    EXPECT_EQ(vm.window(), DarkModeViewModel::MaghribToFajr);
    EXPECT_EQ(store().intValue("first_view_in_dark_mode"), 1);
    EXPECT_EQ(darkLight(), 0) << "noon lies outside Maghrib to Fajr";

    // Ending the schedule forgets its window too and brings back no earlier mode: all three end up
    // off.
    vm.setScheduled(false);
    EXPECT_FALSE(key("choose_maghrib_to_fajr"));
    EXPECT_EQ(store().intValue("first_view_in_dark_mode"), 0);
    EXPECT_EQ(darkLight(), 0);
    EXPECT_FALSE(vm.autoMode() || vm.turnOnNow() || vm.scheduled());
}

TEST_F(DarkModeScreenTest, LeavingAutomaticModeKeepsTheLook)
{
    // The look taken from the desktop stays after the automatic mode ends: a dark desktop leaves 1
    // and a light one 0.
    const struct { bool desktopDark; int look; } cases[] = {{true, 1}, {false, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.desktopDark);
        desktop.setPrefersDark(c.desktopDark);
        DarkModeViewModel vm;
        vm.setAutoMode(true);
        vm.setAutoMode(false);
        EXPECT_FALSE(vm.autoMode());
        EXPECT_EQ(darkLight(), c.look);
        vm.setAutoMode(false);
    }
}

TEST_F(DarkModeScreenTest, ScheduledWindowsAtTheirEdgesAndAcrossMidnight)
{
    // Both ends of a window belong to it: 18:30 and 05:00 are dark, 18:29 and 05:01 are light.
    // Each window starts later in the day than it ends, so a time is inside when it is at or after
    // the start, or at or before the end. That is how 23:59 and 00:00 both come out dark.
    const struct { int window; QTime time; int dark; } cases[] = {
        {DarkModeViewModel::MaghribToFajr, QTime(18, 30), 1},    {DarkModeViewModel::MaghribToFajr, QTime(18, 29), 0},
        {DarkModeViewModel::MaghribToFajr, QTime(5, 0), 1},      {DarkModeViewModel::MaghribToFajr, QTime(5, 1), 0},
        {DarkModeViewModel::MaghribToFajr, QTime(0, 0), 1},      {DarkModeViewModel::MaghribToFajr, QTime(23, 59), 1},
        {DarkModeViewModel::IshaaToFajr, QTime(19, 59), 0},      {DarkModeViewModel::IshaaToFajr, QTime(20, 0), 1},
        {DarkModeViewModel::IshaaToFajr, QTime(2, 0), 1},        {DarkModeViewModel::IshaaToFajr, QTime(5, 1), 0},
        {DarkModeViewModel::MaghribToShurooq, QTime(6, 10), 1},  {DarkModeViewModel::MaghribToShurooq, QTime(6, 11), 0},
        {DarkModeViewModel::MaghribToShurooq, QTime(18, 30), 1}, {DarkModeViewModel::MaghribToShurooq, QTime(0, 30), 1},
    };
    DarkModeViewModel vm;
    vm.setScheduled(true);
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.window << " " << c.time.toString().toStdString());
        // The clock moves before the window is chosen, since chooseWindow() works out the look for
        // the time it finds.
        at(c.time);
        vm.chooseWindow(c.window);
        EXPECT_EQ(vm.window(), c.window);
        EXPECT_EQ(darkLight(), c.dark);
        EXPECT_FALSE(key("show_ui_dark_mode"));
    }
}

TEST_F(DarkModeScreenTest, UnreadableTimesLeaveTheLook)
{
    store().setString("prayer_time_maghrib", "--:--");
    // Starts dark because noon with readable times would give 0, so a look still at 1 shows that
    // it was left alone.
    store().setInt("dark_light", 1);
    at(QTime(12, 0));
    DarkModeViewModel vm;
    vm.setScheduled(true);
    EXPECT_EQ(darkLight(), 1);
}

TEST_F(DarkModeScreenTest, ScheduledModeKeepsAChosenWindow)
{
    DarkModeViewModel vm;
    vm.setScheduled(true);
    vm.chooseWindow(DarkModeViewModel::IshaaToFajr);
    vm.setTurnOnNow(true);  // the scheduled mode ends and forgets its window
    vm.setTurnOnNow(false);
    // A schedule switched on anew starts with Maghrib to Fajr, not with the Ishaa to Fajr picked
    // before it ended.
    vm.setScheduled(true);
    EXPECT_EQ(vm.window(), DarkModeViewModel::MaghribToFajr);

    vm.chooseWindow(DarkModeViewModel::MaghribToShurooq);
    // Writing this flag again must not bring the first window back over the one just chosen, so
    // both window keys are checked after it.
    store().setInt("first_view_in_dark_mode", 1);
    EXPECT_TRUE(key("choose_maghrib_to_shurooq"));
    EXPECT_FALSE(key("choose_maghrib_to_fajr"));
}

TEST_F(DarkModeScreenTest, ImagesOnlyWhenTheyShip)
{
    // A known name becomes a path to its picture. A name without a picture gives no path, so the
    // caller is never sent to a missing file.
    EXPECT_EQ(DarkModeViewModel::imageSource("back_blue"), "qrc:/images/back_blue.svg");
    EXPECT_EQ(DarkModeViewModel::imageSource("no_such_picture"), "");
    EXPECT_EQ(DarkModeViewModel::imageSource(""), "");
}

} // namespace
