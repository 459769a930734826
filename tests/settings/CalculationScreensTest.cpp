/*
 * Checks how a calculation method gets from the list file to the stored times.
 * PrayerTimesCalculationMethodViewModel splits the file into lines and uses the line number as the
 * method's identity; choose() stores name, index and flags and asks RearmScheduler for a save,
 * which recomputes the times and arms the week. PrayerTimesCalculationViewModel shows the stored
 * choice and, while default settings are on, puts in the method of the stored country and the
 * Shafii Asr pair. The request is delayed, so tests either flush it or wait for it before reading
 * results.
 */
#include "CapturedLog.h"
#include "SettingsScreensFixture.h"
#include "Settle.h"
#include "engine/DefaultCalculationMethod.h"
#include "engine/SettingsManager.h"
#include "settings/PrayerTimesCalculationMethodViewModel.h"
#include "settings/PrayerTimesCalculationViewModel.h"

#include <QFile>
#include <QTest>

// The calculation screen and the method list: the shipped list, ticking by index, the
// writes of a tap, the default-settings switch, and a method change reaching today's
// stored times through the re-arm.
namespace {

class CalculationScreensTest : public SettingsScreensTest
{
protected:
    // Returns the path even if opening failed. A fatal check cannot be used in a function that
    // returns a value, so a failure is only recorded here. The file is closed when it goes out of
    // scope, before the caller reads it.
    QString writeList(const QByteArray &text)
    {
        const QString path = tempPath("methods");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }
};

TEST_F(CalculationScreensTest, ShippedListHasEveryMethodAtItsIndex)
{
    QFile file(PrayerTimesCalculationMethodViewModel::resourcePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the resource ships beside the cities database";
    const QByteArray bytes = file.readAll();
    // Looks at the raw bytes, because splitLines() drops a carriage return before a line feed and
    // would hide one in the file.
    EXPECT_FALSE(bytes.contains('\r'));
    const QStringList lines = PrayerTimesCalculationMethodViewModel::splitLines(QString::fromUtf8(bytes));
    // Fatal, since the loop and the fixed index 47 below rely on the full length. The order
    // matters as much as the count: the stored index picks the method, so an inserted line would
    // shift the meaning of those after it.
    ASSERT_EQ(lines.size(), SettingsManager::kMethodCount);
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], DefaultCalculationMethod::displayName(i)) << "line " << i;
    EXPECT_EQ(lines[47], "Malasia");
}

TEST_F(CalculationScreensTest, LinesAreCutAtLineFeeds)
{
    // A final line feed ends the last line and does not begin an empty one, so "A\nB\n" and "A\nB"
    // give the same two lines. Leading spaces are kept, and empty text gives no line at all.
    const struct { const char *text; QStringList lines; } cases[] = {
        {"A\nB\n", {"A", "B"}},
        {"A\nB", {"A", "B"}},
        {"A\r\nB\r\n", {"A", "B"}},  // a carriage return before the line feed adds no line
        {"A\n\nC\n", {"A", "", "C"}},  // an empty line keeps its index
        {" Umm al-Qura, Makkah\n", {" Umm al-Qura, Makkah"}},
        {"", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PrayerTimesCalculationMethodViewModel::splitLines(QString::fromUtf8(c.text)), c.lines);
    }
}

TEST_F(CalculationScreensTest, MissingListShowsNoRows)
{
    PrayerTimesCalculationMethodViewModel vm(tempPath("absent"), nullptr);
    EXPECT_TRUE(vm.rows().isEmpty());
    // Index 0 has no line behind it here, so the tap has to be ignored without a re-arm.
    vm.choose(0);
    expectNoRearm();
}

TEST_F(CalculationScreensTest, TicksTheRowOfTheStoredIndex)
{
    // Lines 1 and 3 carry the same name; line 2 is empty and shows no row.
    const QString path = writeList("Alpha\nShared\n\nShared\nOmega\n");
    const struct { const char *name; int index; int ticked; } cases[] = {
        {nullptr, -1, -1},    // never chosen: nothing ticked
        {"Shared", 3, 3},     // the stored index, not the first line of that name
        {"Shared", 1, 1},
        {"Shared", -1, 1},    // a name stored without its index: its first line
        {"Shared", 4, 1},     // an index whose line has another name
        {"Omega", 4, 4},
        {"omega", 4, -1},     // letter case counts
        {"Unknown", 0, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.name ? c.name : "(absent)") << " " << c.index);
        store().remove("prayer_times_calculation_method");
        store().remove("prayer_times_calculation_method_value_Integer");
        if (c.name)
            store().setString("prayer_times_calculation_method", c.name);
        if (c.index >= 0)
            store().setInt("prayer_times_calculation_method_value_Integer", c.index);
        PrayerTimesCalculationMethodViewModel vm(path, nullptr);
        // Five lines give four rows, yet the selection is counted in lines: "Omega" is the fourth
        // row but is reported as 4, its place in the file with the empty line included.
        EXPECT_EQ(vm.rows().size(), 4);
        EXPECT_EQ(vm.selectedIndex(), c.ticked);
    }
}

TEST_F(CalculationScreensTest, TapStoresNameIndexAndMalasiaFlag)
{
    const QString path = writeList("Alpha\nMalasia\nMALASIA\nMalasia \n");
    // The flag compares the whole line without regard to letter case: "MALASIA" sets it, but
    // "Malasia " with its trailing space does not.
    const struct { int index; bool malasia; } cases[] = {{0, false}, {1, true}, {2, true}, {3, false}};
    PrayerTimesCalculationMethodViewModel vm(path, nullptr);
    int raised = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        vm.choose(c.index);
        EXPECT_EQ(store().string("prayer_times_calculation_method"), vm.lines().at(c.index));
        EXPECT_EQ(store().intValue("prayer_times_calculation_method_value_Integer"), c.index);
        EXPECT_EQ(store().boolValue("prayer_times_calculation_method_malasia"), c.malasia);
        EXPECT_TRUE(store().boolValue("permission_alert_setting_parameters"));
        EXPECT_EQ(vm.selectedIndex(), c.index);
        // Each tap raises the counter by exactly one.
        EXPECT_EQ(store().intValue("permission_auto_refresh_home_value"), ++raised);
    }
}

TEST_F(CalculationScreensTest, MethodChangeMovesTodaysStoredTimes)
{
    storeMakkah(store());
    // With default settings on, the method would be taken from the place, so they are off to let
    // the tapped method reach the calculation.
    store().setInt("default_settings_on_off", 0);
    captureLog();
    PrayerTimesCalculationMethodViewModel vm;
    vm.choose(0);  // Egyptian General Survey Authority: Fajr at 19.5 degrees
    // Runs the waiting save now instead of sitting out the delay.
    RearmScheduler::instance().flush();
    processEvents();
    const QString egyptFajr = store().string("prayer_time_fajr");
    EXPECT_EQ(store().string("method_calcul_used_db"), "egypt");
    // The save clears the request flag once it has been carried out.
    EXPECT_EQ(store().intValue("save_alarm_state"), 0);
    EXPECT_FALSE(center().pendingRequests().isEmpty());

    vm.choose(2);  // Muslim World League: Fajr at 18 degrees, later
    const QList<NotificationRequest> egyptWeek = center().pendingRequests();
    EXPECT_FALSE(egyptWeek.isEmpty()) << "the old week stays armed until the save replaces it";
    RearmScheduler::instance().flush();
    processEvents();
    capturedLog();
    EXPECT_EQ(store().string("method_calcul_used_db"), "mwl");
    // Guards the comparison that follows: any time would be greater than an empty string.
    EXPECT_FALSE(egyptFajr.isEmpty());
    // Comparing as text works because the stored times are zero-padded 24-hour texts, whose
    // alphabetical order is their order in the day.
    EXPECT_GT(store().string("prayer_time_fajr"), egyptFajr);
    ASSERT_FALSE(center().pendingRequests().isEmpty());
    // The requests may be equal in number for both methods, so a different first identifier is
    // what shows that the week was replaced.
    EXPECT_NE(center().pendingRequests().first().identifier, egyptWeek.first().identifier);
}

TEST_F(CalculationScreensTest, BurstOfChangesSavesOnce)
{
    storeMakkah(store());
    store().setInt("default_settings_on_off", 0);
    captureLog();
    PrayerTimesCalculationMethodViewModel vm;
    // The scheduler and its count outlive a single test, so runs are measured from this starting
    // value rather than from zero.
    const int runs = RearmScheduler::instance().runCount();
    for (int i : {0, 1, 2, 3})
        vm.choose(i);
    EXPECT_EQ(RearmScheduler::instance().runCount(), runs);
    // Until the wait after the last change has ended and its save has run; then whatever
    // that save queued, which would start another wait if it asked again.
    ASSERT_TRUE(Settle::until([&] {
        return RearmScheduler::instance().runCount() > runs && !RearmScheduler::instance().isPending();
    }));
    Settle::events();
    capturedLog();
    EXPECT_EQ(RearmScheduler::instance().runCount(), runs + 1);
    EXPECT_FALSE(RearmScheduler::instance().isPending());
    // Index 3 was tapped last, so the single save used the final choice and not the one that
    // started the wait.
    EXPECT_EQ(store().string("method_calcul_used_db"), "makkah");
}

TEST_F(CalculationScreensTest, NoPlaceNoSave)
{
    PrayerTimesCalculationMethodViewModel vm;
    captureLog();
    vm.choose(1);
    // Even a forced run computes nothing without a place, and it leaves the request flag at 1
    // instead of using it up.
    RearmScheduler::instance().flush();
    capturedLog();
    EXPECT_FALSE(store().contains("prayer_time_fajr"));
    EXPECT_EQ(store().intValue("save_alarm_state"), 1) << "the request stays for when a place exists";
}

TEST_F(CalculationScreensTest, CalculationScreenLines)
{
    PrayerTimesCalculationViewModel vm;
    // Nothing is stored yet: the method line falls back to a default name, the Asr line stays
    // empty after its label, and a missing switch value counts as 0, which leaves the rows open.
    EXPECT_EQ(vm.methodLine(), "Method:Morocco, Ministry of Endowments and islamic Affairs");
    EXPECT_EQ(vm.asrLine(), "Madhhab : ");
    EXPECT_TRUE(vm.methodRowsOpen());
    store().setString("prayer_times_calculation_method", "Indonesia");
    store().setString("al_asr_juristic_method", "HANAFI");
    store().setString("fajr_ishaa_time_adjustments", "NONE");
    // No appear() in between: the lines are read from the store on each call, so they follow a
    // change made elsewhere.
    EXPECT_EQ(vm.methodLine(), "Method:Indonesia");
    EXPECT_EQ(vm.asrLine(), "Madhhab : HANAFI");
    EXPECT_EQ(vm.highLatitudeLine(), "NONE");
    store().setInt("default_settings_on_off", 2);  // anything but 0 closes the rows
    EXPECT_FALSE(vm.methodRowsOpen());
}

TEST_F(CalculationScreensTest, OpeningWithDefaultSettingsStoresThePlacesMethodOnly)
{
    store().setString("code_country", "EG");
    store().setInt("default_settings_on_off", 1);
    // The Asr pair already has the default values, so opening has nothing to correct there. That
    // is what keeps this case free of a re-arm, unlike the next test, where HANAFI is stored.
    store().setString("al_asr_juristic_method", "SHAFII_MALIKI_HANBALI");
    store().setString("al_asr_juristic_method_value", "shafii");
    PrayerTimesCalculationViewModel vm;
    captureLog();
    vm.appear();
    const std::string printed = capturedLog();
    EXPECT_TRUE(vm.defaultSettings());
    EXPECT_FALSE(vm.methodRowsOpen());
    EXPECT_EQ(store().string("prayer_times_calculation_method"), "Egyptian General Survey Authority");
    EXPECT_EQ(store().intValue("prayer_times_calculation_method_value_Integer"), 0);
    // Looking is no change: nothing marked by hand, nothing re-armed.
    EXPECT_FALSE(store().contains("permission_alert_setting_parameters"));
    expectNoRearm();
}

TEST_F(CalculationScreensTest, OpeningWithDefaultSettingsPutsAsrBackToShafii)
{
    store().setInt("default_settings_on_off", 1);
    store().setString("al_asr_juristic_method", "HANAFI");
    store().setString("al_asr_juristic_method_value", "hanafi");
    PrayerTimesCalculationViewModel vm;
    captureLog();
    vm.appear();
    capturedLog();
    EXPECT_EQ(store().string("al_asr_juristic_method"), "SHAFII_MALIKI_HANBALI");
    EXPECT_EQ(store().string("al_asr_juristic_method_value"), "shafii");
    // Here opening does ask for a re-arm, because putting the pair back changes the Asr time that
    // was armed.
    expectRearmRequested();
}

TEST_F(CalculationScreensTest, SwitchFlipsRearmAndSetTheAsrPair)
{
    store().setString("code_country", "TR");
    store().setString("al_asr_juristic_method", "HANAFI");
    store().setString("al_asr_juristic_method_value", "hanafi");
    PrayerTimesCalculationViewModel vm;
    vm.appear();
    EXPECT_FALSE(vm.defaultSettings());

    vm.setDefaultSettings(true);
    EXPECT_EQ(store().intValue("default_settings_on_off"), 1);
    EXPECT_EQ(store().string("al_asr_juristic_method"), "SHAFII_MALIKI_HANBALI");
    EXPECT_EQ(store().string("al_asr_juristic_method_value"), "shafii");
    EXPECT_EQ(store().string("prayer_times_calculation_method"), "Turkey, Presidency of Religious Affairs");
    // Switching default settings on is not a choice by hand, so the flag stays unwritten.
    // Switching them off, further down, sets it.
    EXPECT_FALSE(store().contains("permission_alert_setting_parameters"));
    expectRearmRequested();

    vm.setDefaultSettings(false);
    EXPECT_EQ(store().intValue("default_settings_on_off"), 0);
    EXPECT_TRUE(store().boolValue("permission_alert_setting_parameters"));
    // One for each of the two flips; the appear() at the start added none.
    EXPECT_EQ(store().intValue("permission_auto_refresh_home_value"), 2);
}

} // namespace
