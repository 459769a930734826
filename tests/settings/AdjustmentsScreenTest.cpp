/*
 * Exercises the offset list and the single-prayer sheet against a real settings store, checking
 * what they show, what they write and when they ask for a re-arm. The two view models never meet
 * directly here: a row tap stores the prayer's name under "prayer_times_adjustment", and the sheet
 * reads that key in appear(). Offsets live as doubles under "times_adjustment_" plus the prayer
 * name, and both sides cut them to whole minutes for display. Edits in the sheet stay in memory
 * until save(), while the switch writes at once.
 */
#include "CapturedLog.h"
#include "EnabledLogs.h"
#include "PrintedLines.h"
#include "SettingsScreensFixture.h"
#include "settings/AdjustPrayerTimesViewModel.h"
#include "components/LanguageManager.h"

#include <QSignalSpy>
#include <limits>

// The adjustments screen and one prayer's sheet: the offset texts, the switch, the row
// taps, the re-arm on leaving and on saving, and damaged stored values.
namespace {

// The offsets are written in the application's language; these tests read them in English
// unless they choose another.
class AdjustmentsScreenTest : public SettingsScreensTest
{
protected:
    void SetUp() override
    {
        SettingsScreensTest::SetUp();
        LanguageManager::instance()->apply(2);
    }
    // LanguageManager is one instance shared by the tests in this process, and the per-language
    // test ends with language 5 applied. Going back to 2 here keeps later tests from reading their
    // texts in Turkish.
    void TearDown() override
    {
        LanguageManager::instance()->apply(2);
        SettingsScreensTest::TearDown();
    }
};

TEST_F(AdjustmentsScreenTest, OffsetTexts)
{
    const double inf = std::numeric_limits<double>::infinity();
    // The fraction is cut towards zero, not rounded: 12.9 gives 12 and -7.5 gives -7. The adjusted
    // flag follows the cut value, so 0.4 and -0.9 both count as not adjusted. A huge finite value
    // is held at 1440 minutes, while infinity and NaN are treated as no offset at all.
    const struct { double minutes; const char *text; bool adjusted; } cases[] = {
        {12.9, "12 min", true},        {-7.5, "-7 min", true},          {0.4, "NOT_ADJUSTED", false},
        {-0.9, "NOT_ADJUSTED", false}, {0.0, "NOT_ADJUSTED", false},    {120, "120 min", true},
        {-120, "-120 min", true},      {1.0, "1 min", true},            {1e300, "1440 min", true},
        {-inf, "NOT_ADJUSTED", false}, {std::nan(""), "NOT_ADJUSTED", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.minutes);
        EXPECT_EQ(AdjustPrayerTimesViewModel::offsetText(c.minutes), c.text);
        EXPECT_EQ(AdjustPrayerTimesViewModel::isAdjusted(c.minutes), c.adjusted);
    }
}

// The rows and the sheet write the minutes as the reminder lists do in each language: an
// Arabic screen never shows the English "min", and its minus stays before the digits
// (marks keep the line right to left and the number left to right).
TEST_F(AdjustmentsScreenTest, OffsetTextsInEachLanguage)
{
    const struct { int language; const char *row; const char *negative; const char *sheet; } rows[] = {
        {1, "12 د", "\u200F\u200E-7 د", "37 د"},
        {2, "12 min", "-7 min", "37 min"},
        {3, "12 min", "-7 min", "37 min"},
        {4, "12 mnt", "-7 mnt", "37 mnt"},
        {5, "12 dk", "-7 dk", "37 dk"},
    };
    store().setString("prayer_times_adjustment", "Fajr");
    store().setDouble("times_adjustment_Fajr", 37.8);
    store().setDouble("times_adjustment_Dhuhr", 12.9);
    // Sunrise is left without an offset on purpose, so that one list shows a positive, a negative
    // and an unset row. In the loop below, index 1 is Sunrise, 2 is Dhuhr and 3 is Asr.
    store().setDouble("times_adjustment_Asr", -7.5);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.language);
        LanguageManager::instance()->apply(row.language);
        // The list and the sheet are built anew after each language is applied, so this test says
        // nothing about a screen that is already open when the language changes.
        AdjustPrayerTimesViewModel vm;
        const QVariantList list = vm.rows();
        EXPECT_EQ(list[2].toMap().value("value").toString(), QString::fromUtf8(row.row));
        EXPECT_EQ(list[3].toMap().value("value").toString(), QString::fromUtf8(row.negative));
        EXPECT_EQ(list[1].toMap().value("value").toString(), "NOT_ADJUSTED");
        ChangeTimesAdjustmentViewModel sheet;
        sheet.appear();
        EXPECT_EQ(sheet.minuteText(), QString::fromUtf8(row.sheet));
    }
}

TEST_F(AdjustmentsScreenTest, RowsFollowTheStoredOffsets)
{
    store().setDouble("times_adjustment_Fajr", 12.9);
    store().setDouble("times_adjustment_Sunrise", -7.5);
    AdjustPrayerTimesViewModel vm;
    const QVariantList rows = vm.rows();
    // A fatal check, because the lines below index the list directly and a shorter list would be
    // read past its end.
    ASSERT_EQ(rows.size(), 6);
    // This order is also the meaning of the row number passed to tapRow(): 1 opens Sunrise and 3
    // opens Asr. Moving a row therefore changes which prayer a tap edits.
    const char *names[] = {"Fajr", "Sunrise", "Dhuhr", "Asr", "Maghrib", "Ishaa"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(rows[i].toMap().value("name").toString(), names[i]);
    EXPECT_EQ(rows[0].toMap().value("value").toString(), "12 min");
    EXPECT_EQ(rows[1].toMap().value("value").toString(), "-7 min");
    EXPECT_EQ(rows[2].toMap().value("value").toString(), "NOT_ADJUSTED");

    QSignalSpy changed(&vm, &AdjustPrayerTimesViewModel::rowsChanged);
    store().setDouble("times_adjustment_Ishaa", 3.0);
    // The event loop is run before counting, so a change notice that is delivered late still
    // arrives. At least one signal is asked for, not exactly one, which leaves room for repeated
    // notices.
    processEvents();
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(vm.rows()[5].toMap().value("value").toString(), "3 min");
}

TEST_F(AdjustmentsScreenTest, ShowingTheScreenWritesNothing)
{
    // Only a stored 1 reads as on. A stored 2 shows as off but must still be 2 afterwards, so
    // showing the screen may not tidy the value up.
    const struct { int stored; bool on; } cases[] = {{1, true}, {0, false}, {2, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        store().setInt("enable_prayer_times_adjustment", c.stored);
        AdjustPrayerTimesViewModel vm;
        vm.appear();
        EXPECT_EQ(vm.enabled(), c.on);
        EXPECT_FALSE(store().contains("permission_alert_setting_parameters"));
        EXPECT_EQ(store().intValue("enable_prayer_times_adjustment"), c.stored);
    }
    expectNoRearm();
}

TEST_F(AdjustmentsScreenTest, SwitchOffZeroesEveryOffset)
{
    store().setInt("enable_prayer_times_adjustment", 1);
    for (const char *p : {"Fajr", "Sunrise", "Dhuhr", "Asr", "Maghrib", "Ishaa"})
        store().setDouble(QStringLiteral("times_adjustment_") + p, 9.5);
    AdjustPrayerTimesViewModel vm;
    vm.appear();
    // Opens a sheet first, so that switching off can be seen to close it as well as to zero the
    // offsets.
    vm.tapRow(1);
    EXPECT_EQ(vm.sheetPrayer(), "Sunrise");

    vm.setEnabled(false);
    EXPECT_EQ(vm.sheetPrayer(), "");
    for (const char *p : {"Fajr", "Sunrise", "Dhuhr", "Asr", "Maghrib", "Ishaa"})
        EXPECT_EQ(store().doubleValue(QStringLiteral("times_adjustment_") + p), 0.0) << p;
    EXPECT_EQ(store().intValue("enable_prayer_times_adjustment"), 0);
    // Rows cannot be opened while off.
    vm.tapRow(0);
    EXPECT_EQ(vm.sheetPrayer(), "");

    // The row tap above has already set this flag. Removing it makes sure that the true found
    // below was written by switching on.
    store().remove("permission_alert_setting_parameters");
    vm.setEnabled(true);
    EXPECT_EQ(store().intValue("enable_prayer_times_adjustment"), 1);
    EXPECT_TRUE(store().boolValue("permission_alert_setting_parameters"));
    EXPECT_EQ(store().doubleValue("times_adjustment_Fajr"), 0.0) << "switching on brings nothing back";
}

TEST_F(AdjustmentsScreenTest, RowTapNamesThePrayerAndLeavingRearms)
{
    store().setInt("enable_prayer_times_adjustment", 1);
    AdjustPrayerTimesViewModel vm;
    vm.appear();
    vm.tapRow(3);
    EXPECT_EQ(store().string("prayer_times_adjustment"), "Asr");
    EXPECT_EQ(vm.sheetPrayer(), "Asr");
    EXPECT_TRUE(store().boolValue("permission_alert_setting_parameters"));
    // Closing the sheet clears the open prayer but asks for nothing. The re-arm waits for
    // disappear(), so several sheets can be opened and closed in one visit before a request is
    // made.
    vm.sheetClosed();
    EXPECT_EQ(vm.sheetPrayer(), "");
    expectNoRearm();

    vm.disappear();
    expectRearmRequested();
}

TEST_F(AdjustmentsScreenTest, SheetLoadsStepsAndSaves)
{
    store().setString("prayer_times_adjustment", "Fajr");
    // The stored time uses the lower-case prayer name while the offset key keeps the capital, so
    // the sheet has to build the two keys differently.
    store().setString("prayer_time_fajr", "05:12");
    store().setDouble("times_adjustment_Fajr", 37.8);
    ChangeTimesAdjustmentViewModel sheet;
    sheet.appear();
    EXPECT_EQ(sheet.heading(), "Fajr 05:12");
    EXPECT_DOUBLE_EQ(sheet.variableMinute(), 37.8);
    EXPECT_EQ(sheet.minuteText(), "37 min");

    // 120 is no upper bound for the sheet: one step up gives 121.
    sheet.setVariableMinute(120);
    sheet.plus();
    EXPECT_EQ(sheet.minuteText(), "121 min");
    // Unlike the list, the sheet writes a number even when the cut value is zero, and -0.5 becomes
    // "0 min" with no minus sign.
    sheet.setVariableMinute(-0.5);
    EXPECT_EQ(sheet.minuteText(), "0 min");
    sheet.setVariableMinute(-37.8);
    EXPECT_EQ(sheet.minuteText(), "-37 min");
    sheet.minus();
    // Steps act on the full value, not on the shown one: -37.8 less 1 is -38.8, although the text
    // before the step read -37. Saving stores that fraction too.
    EXPECT_DOUBLE_EQ(sheet.variableMinute(), -38.8);
    EXPECT_DOUBLE_EQ(store().doubleValue("times_adjustment_Fajr"), 37.8) << "nothing is written before SAVE";
    expectNoRearm();

    QSignalSpy dismissed(&sheet, &ChangeTimesAdjustmentViewModel::dismissRequested);
    {
        // One line for the one re-arm request, and only when asked for.
        const EnabledLogs logs("tuvalek.*.info=true");
        // Must exist before save() to catch the line. It and the log rule above are local to this
        // block, so both end before the checks that follow.
        PrintedLines printed;
        sheet.save();
        EXPECT_EQ(printed.lines().count(u"Re-arm requested; what is armed stays until the save replaces it."_qs), 1)
            << printed.lines().join(u'\n').toStdString();
    }
    EXPECT_DOUBLE_EQ(store().doubleValue("times_adjustment_Fajr"), -38.8);
    EXPECT_EQ(dismissed.count(), 1);
    // Removed and re-armed shortly, without waiting for a home screen.
    expectRearmRequested(false);
}

// The heading writes today's time as every other screen does: in the 12-hour form when it
// is chosen, with the Arabic marker in Arabic.
TEST_F(AdjustmentsScreenTest, SheetHeadingFollowsTheTimeFormat)
{
    store().setString("prayer_times_adjustment", "Ishaa");
    store().setString("prayer_time_ishaa", "18:37");
    // "18:37" becomes 6:37 with a marker for TIME_12 and stays as stored for TIME_24. An empty
    // format falls back to the 24-hour form.
    const struct { const char *format; int language; const char *heading; } rows[] = {
        {"TIME_12", 2, "Ishaa 6:37 PM"},
        {"TIME_12", 1, "Ishaa 6:37 \u0645"},
        {"TIME_24", 2, "Ishaa 18:37"},
        {"", 2, "Ishaa 18:37"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.format) + " " + std::to_string(row.language));
        store().setString("time_format_value", row.format);
        // Only the stored index changes here, while the applied language remains 2. The marker in
        // the heading therefore follows "language_index".
        store().setInt("language_index", row.language);
        ChangeTimesAdjustmentViewModel sheet;
        sheet.appear();
        EXPECT_EQ(sheet.heading(), QString::fromUtf8(row.heading));
    }
}

TEST_F(AdjustmentsScreenTest, SheetRefusesOrHoldsValuesOutOfRange)
{
    store().setString("prayer_times_adjustment", "Maghrib");
    store().setDouble("times_adjustment_Maghrib", 1e9);
    ChangeTimesAdjustmentViewModel sheet;
    sheet.appear();
    EXPECT_EQ(sheet.variableMinute(), ChangeTimesAdjustmentViewModel::kLimit);
    // NaN is refused outright and the previous value stays, whereas a number beyond the range is
    // pulled to the nearer limit. A step up from the limit stays there too.
    sheet.setVariableMinute(std::nan(""));
    EXPECT_EQ(sheet.variableMinute(), ChangeTimesAdjustmentViewModel::kLimit);
    sheet.plus();
    EXPECT_EQ(sheet.variableMinute(), ChangeTimesAdjustmentViewModel::kLimit);
    sheet.setVariableMinute(-1e12);
    EXPECT_EQ(sheet.minuteText(), "-1440 min");
    EXPECT_EQ(store().doubleValue("times_adjustment_Maghrib"), 1e9) << "kept until saved";

    // With no earlier value to fall back on, a stored NaN loads as zero instead of reaching the
    // steps and the text.
    store().setDouble("times_adjustment_Maghrib", std::nan(""));
    ChangeTimesAdjustmentViewModel damaged;
    damaged.appear();
    EXPECT_EQ(damaged.variableMinute(), 0.0);
}

TEST_F(AdjustmentsScreenTest, SheetForAnUnknownPrayerStoresNothing)
{
    store().setString("prayer_times_adjustment", "Jumuah");
    ChangeTimesAdjustmentViewModel sheet;
    sheet.appear();
    // The trailing space stands before the time, which is empty because none is stored for this
    // name.
    EXPECT_EQ(sheet.heading(), "Jumuah ");
    sheet.plus();
    sheet.save();
    EXPECT_FALSE(store().contains("times_adjustment_Jumuah"));
}

} // namespace
