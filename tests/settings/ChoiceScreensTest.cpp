/*
 * Checks three screens that each offer a fixed set of rows and share one pattern: appear() turns
 * the stored value into the marked row, and choose() writes the row's values, marks it and raises
 * the refresh counter. The Asr and high-latitude screens store a text key for display beside a
 * short code. The time-format screen stores a row number with the format it stands for and a
 * message key. A last test ties the time-format labels to the way times are really written.
 */
#include "SettingsScreensFixture.h"
#include "components/LanguageManager.h"
#include "engine/ClockTextFormat.h"
#include "engine/TimeFormatManager.h"
#include "settings/ChoiceScreens.h"

// The Asr method, high-latitude and time-format screens: which row a stored value
// marks, and what a tap writes.
namespace {

using ChoiceScreensTest = SettingsScreensTest;

TEST_F(ChoiceScreensTest, AsrMarksTheStoredMethod)
{
    // An absent or empty value marks row 0, as does the exact Shafii key. Any other text marks row
    // 1, which is why the lower-case spelling lands there.
    const struct { const char *stored; int row; } cases[] = {
        {nullptr, 0},  // never written: the engine computes with Shafii
        {"", 0},
        {"SHAFII_MALIKI_HANBALI", 0},
        {"HANAFI", 1},
        {"shafii_maliki_hanbali", 1},  // letter case counts
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(absent)");
        if (c.stored)
            store().setString("al_asr_juristic_method", c.stored);
        else
            store().remove("al_asr_juristic_method");
        AsrJuristicMethodViewModel vm;
        // No row is marked until appear() has read the store.
        EXPECT_EQ(vm.selectedIndex(), -1);
        vm.appear();
        EXPECT_EQ(vm.selectedIndex(), c.row);
    }
    expectNoRearm();
}

TEST_F(ChoiceScreensTest, AsrTapStoresKeyAndCodeAndRearms)
{
    AsrJuristicMethodViewModel vm;
    vm.appear();
    vm.choose(1);
    EXPECT_EQ(store().string("al_asr_juristic_method"), "HANAFI");
    EXPECT_EQ(store().string("al_asr_juristic_method_value"), "hanafi");
    EXPECT_TRUE(store().boolValue("permission_alert_setting_parameters"));
    EXPECT_EQ(vm.selectedIndex(), 1);
    expectRearmRequested();

    // The marked row again: written and re-armed again.
    vm.choose(1);
    EXPECT_EQ(store().intValue("permission_auto_refresh_home_value"), 2);
    vm.choose(0);
    EXPECT_EQ(store().string("al_asr_juristic_method_value"), "shafii");
    vm.choose(2);  // no such row
    // The counter stays at 3 after the tap on row 2, so an index beyond the rows writes nothing.
    EXPECT_EQ(store().intValue("permission_auto_refresh_home_value"), 3);
}

TEST_F(ChoiceScreensTest, HighLatitudeMarksAndStores)
{
    // The first three keys must match exactly; everything else, including an empty text and the
    // lower-case "none", falls through to the angle-based row 3.
    const struct { const char *stored; int row; } marks[] = {
        {"NONE", 0}, {"MIDDLE_OF_THE_NIGHT_METHOD", 1}, {"ONE_SEVENTH_OF_THE_NIGHT_METHOD", 2},
        {"ANGLE_BASED_METHOD", 3}, {"", 3}, {"none", 3},
    };
    for (const auto &c : marks) {
        SCOPED_TRACE(c.stored);
        store().setString("fajr_ishaa_time_adjustments", c.stored);
        AdjustmentHigherLatitudesViewModel vm;
        vm.appear();
        EXPECT_EQ(vm.selectedIndex(), c.row);
    }

    const char *codes[] = {"none", "midNight", "oneSevNight", "angleNight"};
    // Never shown before its taps: choose() needs no earlier appear() to store a row and mark it.
    AdjustmentHigherLatitudesViewModel vm;
    for (int row = 0; row < 4; ++row) {
        vm.choose(row);
        EXPECT_EQ(store().string("fajr_ishaa_time_adjustments"), vm.rows().at(row));
        EXPECT_EQ(store().string("fajr_ishaa_time_adjustments_value"), codes[row]);
        EXPECT_EQ(vm.selectedIndex(), row);
    }
    EXPECT_TRUE(store().boolValue("permission_alert_setting_parameters"));
    // One per tap. The six view models shown above added nothing.
    EXPECT_EQ(store().intValue("permission_auto_refresh_home_value"), 4);
    EXPECT_TRUE(RearmScheduler::instance().isPending());
}

TEST_F(ChoiceScreensTest, TimeFormatRows)
{
    // -1 stands for a key that is removed, not for a stored -1. Stored numbers outside the rows,
    // such as 3 and -5, fall back to the automatic row 0.
    const struct { int stored; int row; } marks[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 0}, {-5, 0}};
    for (const auto &c : marks) {
        SCOPED_TRACE(c.stored);
        if (c.stored == -1)
            store().remove("time_format");
        else
            store().setInt("time_format", c.stored);
        TimeFormatViewModel vm;
        vm.appear();
        EXPECT_EQ(vm.selectedIndex(), c.row);
    }

    // The automatic row stores the format the device uses at the time of the tap, not a word for
    // "automatic". The expected value is therefore asked from the machine, so the test passes
    // under either setting.
    const QString device = TimeFormatManager::isDevice24Hour() ? "TIME_24" : "TIME_12";
    const struct { int row; QString value; const char *message; } taps[] = {
        {1, "TIME_12", "USE_12_HOUR_FORMAT_1_PM"},
        {2, "TIME_24", "USE_24_HOUR_FORMAT_13_00"},
        {0, device, "AUTOMATIC_BASED_ON_PHONE_SETTINGS"},
    };
    TimeFormatViewModel vm;
    int raised = 0;
    for (const auto &t : taps) {
        SCOPED_TRACE(t.row);
        vm.choose(t.row);
        EXPECT_EQ(store().intValue("time_format"), t.row);
        EXPECT_EQ(store().string("time_format_value"), t.value);
        EXPECT_EQ(store().string("time_format_value_msg"), t.message);
        EXPECT_EQ(vm.selectedIndex(), t.row);
        EXPECT_EQ(store().intValue("permission_auto_refresh_home_value"), ++raised);
    }
    // The widget's copy follows at the next save, not at the tap.
    EXPECT_FALSE(suite().contains("widgets_time_format"));
}

// The 12- and 24-hour rows show one o'clock in the afternoon as every time is then
// written in that language (Latin "PM" in all but Arabic: Turkish read "ÖS").
TEST_F(ChoiceScreensTest, TimeFormatRowsShowTimesAsTheyAreThenWritten)
{
    for (const int language : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(language);
        LanguageManager::instance()->apply(language);
        // Set besides the applied language because the two have different readers: the translated
        // label comes through qtTrId(), while the marker of a written time follows the stored
        // index.
        store().setInt("language_index", language);
        TimeFormatViewModel vm;
        for (const int row : {1, 2}) {
            // The tap has to come first, as it stores the format in which shownClockText() then
            // writes the time. In English, 13:00 is written with "PM" after row 1 and stays 13:00
            // after row 2.
            vm.choose(row);
            const QString written = ClockTextFormat::shownClockText(QStringLiteral("13:00"));
            const QString label = qtTrId(TimeFormatViewModel::kKeys[row]);
            // The brackets are part of the match, so the label must hold the whole written time
            // and not merely contain it within a longer one.
            EXPECT_TRUE(label.contains(u'(' + written + u')')) << label.toStdString() << " | " << written.toStdString();
        }
    }
    // This fixture does not reset the language itself. The checks above are non-fatal, so this
    // line is reached even when one of them fails.
    LanguageManager::instance()->apply(2);
}

} // namespace
