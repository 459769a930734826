/*
 * Checks the user's Hijri date correction from its calculation through to the screens that change
 * it. Most tests set a fake clock and seed a settings store, call the correction functions or a
 * view model, then read the day, month and year texts back from that store. The number of days
 * sits under one key, value_day_hijri, which the calculation, the correction screen and the prayer
 * list panel share, so the seeding has to come before a view model reads it. The footer tests use
 * neither fixture nor store: they pass a number in and compare the text, size and plural wording
 * that come out.
 */
#include "hijri/HijriCorrectionPanelViewModel.h"
#include "hijri/HijriCalendarViewModel.h"
#include "engine/hijri/HijriCorrection.h"
#include "hijri/LocalizedDateNames.h"
#include "components/AppLanguage.h"

#include "components/LanguageManager.h"
#include "TuvalekTest.h"

#include <gtest/gtest.h>

using Texts = HijriCorrection::Texts;

// GoogleTest prints values of a failed comparison through a PrintTo overload. The quotes around
// each part make an empty text visible in the message.
inline void PrintTo(const Texts &t, std::ostream *out)
{
    *out << '"' << t.day.toStdString() << "\" \"" << t.month.toStdString() << "\" \"" << t.year.toStdString() << '"';
}

namespace {

// Noon keeps the calendar date the same in zones less than twelve hours from UTC, so a row's date
// does not hinge on the zone it is read in.
QDateTime noonUtc(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(12, 0), QTimeZone("UTC")); }

class HijriCorrectionTest : public TuvalekTest
{
protected:
    // Reads back what the code under test wrote, as one value that compares with an expected row.
    // The year's key does not follow the pattern of the other two, so the names can't be built
    // from a common suffix.
    Texts stored()
    {
        return {store().string("day_hijri_number_prayer_list"), store().string("month_hijri_number_prayer_list"),
                store().string("year_hijri_number_list")};
    }
};

} // namespace

// The corrected date at -2 .. +2 across month and year ends, in ICU's "islamic"
// calendar (CLDR 42): 2024-12-31 is 1 Rajab 1446 after a 29-day Jumada II; 2025-06-26 is
// 1 Muharram 1447 after a 29-day Dhu al-Hijjah; Rajab 1446 has 30 days (2025-01-29 is
// 30 Rajab) and Ramadan 1446 29 (2025-03-30 is 1 Shawwal). Day, month and year always come from the same corrected date.
TEST_F(HijriCorrectionTest, CorrectionAcrossMonthAndYearEnds)
{
    struct Row { QDateTime moment; int correction; Texts expected; };
    // Days are padded to two digits and months are not. For example, 2024-12-30 is 29 Jumada II,
    // the month's last day, so +1 gives "01", "7" and +2 gives "02", "7".
    const Row rows[] = {
        {noonUtc(2024, 12, 30), -2, {"27", "6", "1446"}},
        {noonUtc(2024, 12, 30), -1, {"28", "6", "1446"}},
        {noonUtc(2024, 12, 30), 0, {"29", "6", "1446"}},
        {noonUtc(2024, 12, 30), 1, {"01", "7", "1446"}},
        {noonUtc(2024, 12, 30), 2, {"02", "7", "1446"}},
        {noonUtc(2024, 12, 31), -2, {"28", "6", "1446"}},
        {noonUtc(2024, 12, 31), -1, {"29", "6", "1446"}},
        {noonUtc(2025, 1, 29), 0, {"30", "7", "1446"}},
        {noonUtc(2025, 1, 29), 1, {"01", "8", "1446"}},
        {noonUtc(2025, 1, 28), 2, {"01", "8", "1446"}},
        {noonUtc(2025, 1, 30), -1, {"30", "7", "1446"}},
        {noonUtc(2025, 1, 30), -2, {"29", "7", "1446"}},
        {noonUtc(2025, 3, 29), 1, {"01", "10", "1446"}},
        {noonUtc(2025, 6, 25), 1, {"01", "1", "1447"}},
        {noonUtc(2025, 6, 24), 2, {"01", "1", "1447"}},
        {noonUtc(2025, 6, 26), -1, {"29", "12", "1446"}},
        {noonUtc(2025, 6, 26), -2, {"28", "12", "1446"}},
        {noonUtc(2025, 6, 26), 2, {"03", "1", "1447"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.moment.toString(Qt::ISODate).toStdString() << " " << row.correction);
        // The calculation is checked on its own first, then again through apply, which must store
        // the same three texts together with the correction.
        const auto texts = HijriCorrection::textsFor(row.moment, row.correction);
        // The optional is dereferenced on the next line, so an empty result has to end the test
        // here.
        ASSERT_TRUE(texts.has_value());
        EXPECT_EQ(*texts, row.expected);
        ASSERT_TRUE(HijriCorrection::apply(row.moment, row.correction));
        EXPECT_EQ(stored(), row.expected);
        EXPECT_EQ(store().intValue("value_day_hijri"), row.correction);
    }
}

TEST_F(HijriCorrectionTest, CorrectionIsHeldToTwoDays)
{
    struct Row { qint64 stored; int expected; };
    // The last value, 2 to the power 40, has only zeros in its lower 32 bits. Narrowed to an int
    // before being limited it would read as 0, so the expected 2 also fixes the order of those two
    // steps.
    const Row rows[] = {{-9, -2}, {-3, -2}, {-2, -2}, {0, 0}, {1, 1}, {2, 2}, {5, 2}, {1LL << 40, 2}};
    for (const Row &row : rows) {
        store().setInt("value_day_hijri", row.stored);
        EXPECT_EQ(HijriCorrection::stored(), row.expected) << row.stored;
    }
    // With no stored value the correction is 0, the same as none chosen.
    store().remove("value_day_hijri");
    EXPECT_EQ(HijriCorrection::stored(), 0);
    // The limit holds on writing too: 7 is stored as 2, not stored raw and limited only when read.
    ASSERT_TRUE(HijriCorrection::apply(noonUtc(2025, 3, 5), 7));
    EXPECT_EQ(store().intValue("value_day_hijri"), 2);
}

TEST_F(HijriCorrectionTest, UnformedDateWritesNothing)
{
    // The seeds differ from what a write would leave: 1 against the requested -1, and a day text
    // that must survive. The month key stays unset, so its absence afterwards shows that no part
    // was written.
    store().setInt("value_day_hijri", 1);
    store().setString("day_hijri_number_prayer_list", "05");
    EXPECT_FALSE(HijriCorrection::apply(QDateTime(), -1));
    EXPECT_EQ(store().intValue("value_day_hijri"), 1);
    EXPECT_EQ(store().string("day_hijri_number_prayer_list"), "05");
    EXPECT_FALSE(store().contains("month_hijri_number_prayer_list"));
}

// The correction screen: the stored value ticked (a damaged one as its nearest bound);
// a tap stores the date of the opening moment moved by the row's value and asks for
// the re-arm.
TEST_F(HijriCorrectionTest, CorrectionScreenTicksAndStores)
{
    // An empty optional stands for a missing key, which is different from a stored 0 but must tick
    // the same row.
    const struct { std::optional<qint64> stored; int ticked; } ticks[] = {
        {std::nullopt, 0}, {-1, -1}, {2, 2}, {-2, -2}, {7, 2}, {-4, -2}};
    for (const auto &row : ticks) {
        if (row.stored)
            store().setInt("value_day_hijri", *row.stored);
        else
            store().remove("value_day_hijri");
        HijriCalendarViewModel vm;
        vm.applyStoredCorrection();
        EXPECT_EQ(vm.selectedValue(), row.ticked);
    }

    clock().setNow(noonUtc(2024, 12, 31));  // 1 Rajab 1446
    store().setInt("value_day_hijri", 0);
    store().setInt("permission_auto_refresh_home_value", 4);
    HijriCalendarViewModel vm;
    vm.applyStoredCorrection();
    // If taps used the current time, the last one would count from 4 Rajab and store 3 Rajab.
    clock().advanceSecs(3 * 24 * 3600);  // taps count from the opening moment
    ASSERT_TRUE(vm.selectCorrection(2));
    // Each tap replaces the previous correction instead of adding to it. From 1 Rajab, -1 gives 29
    // Jumada II; added to the earlier +2 it would give 2 Rajab.
    ASSERT_TRUE(vm.selectCorrection(-1));
    EXPECT_EQ(vm.selectedValue(), -1);
    EXPECT_EQ(store().intValue("value_day_hijri"), -1);
    EXPECT_EQ(stored(), (Texts{"29", "6", "1446"}));
    // The counter goes up by one per accepted tap, so two taps take it from 4 to 6.
    EXPECT_EQ(store().intValue("permission_auto_refresh_home_value"), 6);
    EXPECT_EQ(store().intValue("save_alarm_state"), 1);
}

TEST(FooterHijriTest, SignAndSize)
{
    // Only positive values carry a plus sign and the larger size; zero has no sign and shares the
    // size of the negatives. Values out of range show as the nearest bound, 5 as "+2" and -9 as
    // "-2".
    const struct { int value; const char *text; int size; } rows[] = {
        {2, "+2", 14}, {1, "+1", 14}, {0, "0", 13}, {-1, "-1", 13}, {-2, "-2", 13},
        {5, "+2", 14}, {-9, "-2", 13}};
    for (const auto &row : rows) {
        FooterHijriViewModel footer;
        footer.setValueH(row.value);
        EXPECT_EQ(footer.valueText(), QString::fromLatin1(row.text));
        EXPECT_EQ(footer.valueSize(), row.size);
    }
}

// The words after the number take the plural form of its size in each language; in
// Arabic two days is the dual, never the singular.
TEST(FooterHijriTest, WordsFollowTheNumberOfDays)
{
    const struct { int language; int value; const char *words; } rows[] = {
        {1, 0, "يوم لتصحيح التاريخ الهجري"},
        {1, 1, "يوم لتصحيح التاريخ الهجري"},
        {1, -1, "يوم لتصحيح التاريخ الهجري"},
        {1, 2, "يومان لتصحيح التاريخ الهجري"},
        {1, -2, "يومان لتصحيح التاريخ الهجري"},
        {2, 0, "days of Hijri date correction"},
        {2, 1, "day of Hijri date correction"},
        {2, -2, "days of Hijri date correction"},
        {3, 1, "jour de correction de la date hégirienne"},
        {3, 2, "jours de correction de la date hégirienne"},
        {4, 2, "hari koreksi tanggal Hijriah"},
        {5, -1, "gün Hicri tarih düzeltmesi"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.language << " " << row.value);
        LanguageManager::instance()->apply(row.language);
        FooterHijriViewModel footer;
        footer.setValueH(row.value);
        // qtTrId picks the plural form from the count it is given. The rows for -1 and -2 expect
        // the wording of 1 and 2, so the sign must not reach the plural rule.
        EXPECT_EQ(qtTrId("VALUE_ADJUSTEMENT_HIJRI", footer.dayCount()), QString::fromUtf8(row.words));
    }
    // The language manager is a single shared instance, so the last row's language would otherwise
    // carry over into later tests.
    LanguageManager::instance()->apply(2);
}

// The panel of the prayer list: presses within -2 .. +2 move the correction by one,
// presses beyond are refused with the alert; leaving after any press asks for the
// recomputation.
TEST_F(HijriCorrectionTest, PanelStepsWithinRange)
{
    clock().setNow(noonUtc(2025, 3, 5));  // 5 Ramadan 1446
    struct Row { qint64 stored; const char *presses; int expected; bool alerted; Texts texts; };
    // Empty texts mark rows whose only press is refused. In the row 0 with "---", two presses
    // reach -2 and the third is refused, so the texts stay at 3 Ramadan. A refused press leaves
    // the stored number alone, even a damaged 5.
    const Row rows[] = {
        {0, "-", -1, false, {"04", "9", "1446"}},
        {-1, "-", -2, false, {"03", "9", "1446"}},
        {-2, "-", -2, true, {}},
        {1, "+", 2, false, {"07", "9", "1446"}},
        {2, "+", 2, true, {}},
        {0, "--+", -1, false, {"04", "9", "1446"}},
        {0, "---", -2, true, {"03", "9", "1446"}},
        {5, "-", 1, false, {"06", "9", "1446"}},   // a damaged value counts as +2
        {5, "+", 5, true, {}},
        {-5, "+", -1, false, {"04", "9", "1446"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.stored << " " << row.presses);
        store().setInt("value_day_hijri", row.stored);
        // Clearing the texts keeps those of the previous row from passing as this row's result.
        for (const char *key : {"day_hijri_number_prayer_list", "month_hijri_number_prayer_list", "year_hijri_number_list"})
            store().remove(key);
        HijriCorrectionPanelViewModel vm;
        for (const char *p = row.presses; *p; ++p)
            *p == '-' ? vm.minusDay() : vm.addDay();
        EXPECT_EQ(store().intValue("value_day_hijri"), row.expected);
        EXPECT_EQ(vm.isAlerted(), row.alerted);
        if (row.alerted) {
            EXPECT_EQ(vm.messageAlert(), "ADJUST_HIJIRI_USER_MSG2");
        }
        if (!row.texts.day.isEmpty()) {
            EXPECT_EQ(stored(), row.texts);
        }
    }
}

TEST_F(HijriCorrectionTest, PanelAppearsAndLeaves)
{
    clock().setNow(noonUtc(2025, 3, 5));
    store().setInt("value_day_hijri", 1);
    store().setInt("permission_auto_refresh_home_value", 3);
    HijriCorrectionPanelViewModel vm;
    vm.panelAppeared();
    // The same key changes its type as well as its value: a double while the panel is shown, an
    // integer once it has gone. A reader of this key has to cope with both.
    EXPECT_EQ(store().kind("adjust_hijiri_display_prayer_list_opacity"), SettingsStore::Kind::Double);
    EXPECT_DOUBLE_EQ(store().doubleValue("adjust_hijiri_display_prayer_list_opacity"), 0.4);
    EXPECT_TRUE(store().boolValue("adjust_hijiri_display_prayer_list_on_appear"));
    EXPECT_EQ(store().intValue("adjust_hijiri_display_prayer_list"), 1);
    // Missing texts are filled in, so the screen under the panel shows a date.
    EXPECT_EQ(stored(), (Texts{"06", "9", "1446"}));
    EXPECT_EQ(vm.monthHijriName(), "Ramadan");
    // A correction in force is explained at once, with today's uncorrected date.
    EXPECT_TRUE(vm.isAlerted());
    EXPECT_EQ(vm.messageAlert(), "ADJUST_HIJIRI_USER_MSG");
    EXPECT_EQ(vm.messageAlert2(), "5 Ramadan 1446");

    vm.panelDisappeared();
    EXPECT_EQ(store().kind("adjust_hijiri_display_prayer_list_opacity"), SettingsStore::Kind::Int);
    EXPECT_EQ(store().intValue("adjust_hijiri_display_prayer_list_opacity"), 10);
    EXPECT_FALSE(store().boolValue("adjust_hijiri_display_prayer_list_on_appear"));
    // Opening and leaving without a press must not ask for a recomputation, so the counter stays
    // at 3 and the flag is not even created.
    EXPECT_EQ(store().intValue("permission_auto_refresh_home_value"), 3);
    EXPECT_FALSE(store().contains("is_changed_date_hijri_clicked"));

    vm.panelAppeared();
    vm.addDay();
    vm.addDay();  // refused, still a press
    vm.panelDisappeared();
    // The request is made once on leaving, not once per press: two presses raise the counter from
    // 3 to 4.
    EXPECT_EQ(store().intValue("permission_auto_refresh_home_value"), 4);
    EXPECT_TRUE(store().boolValue("is_changed_date_hijri_clicked"));
    // No press happens this time, yet the counter reaches 5, because a press from an earlier
    // showing still counts.
    vm.panelAppeared();
    vm.panelDisappeared();
    EXPECT_EQ(store().intValue("permission_auto_refresh_home_value"), 5);

    vm.closePanel();
    EXPECT_EQ(store().intValue("adjust_hijiri_display_prayer_list"), 0);

    store().setInt("value_day_hijri", 0);
    // A new view model is needed here, since the first one has already raised its alert.
    HijriCorrectionPanelViewModel quiet;
    quiet.panelAppeared();
    EXPECT_FALSE(quiet.isAlerted());
}

// The panel and the correction screen take "today" from the stored place's clock, as
// the header under them does: the device in UTC, the place Makkah (first-open defaults)
// half an hour past its midnight, Tuesday 31 December 2024, 1 Rajab 1446, while the
// device's date is still Monday the 30th (29 Jumada II).
TEST_F(HijriCorrectionTest, TodayIsThePlacesDay)
{
    const QDateTime afterMakkahMidnight(QDate(2024, 12, 30), QTime(21, 30), QTimeZone("UTC"));
    struct Row { const char *what; int language; const char *deviceZone; };
    const Row rows[] = {
        {"English, device UTC", 2, "UTC"},
        {"Arabic, device UTC", 1, "UTC"},
        {"English, device in New York", 2, "America/New_York"},
    };
    store().setString("time_zone", "Asia/Riyadh");
    store().setString("utc_Offset_auto", "ON");
    store().setDouble("utc_offset", 3.0);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // The language is set before the view models are built and before the expected names are
        // looked up, so that both sides use the same one.
        AppLanguage::setAppLanguageIndex(row.language);
        clock().setTimeZone(QTimeZone(row.deviceZone));
        clock().setNow(afterMakkahMidnight);
        store().setInt("value_day_hijri", 1);
        for (const char *key : {"day_hijri_number_prayer_list", "month_hijri_number_prayer_list", "year_hijri_number_list"})
            store().remove(key);

        HijriCorrectionPanelViewModel panel;
        EXPECT_EQ(panel.todayName(), LocalizedDateNames::weekday(Qt::Tuesday));
        EXPECT_EQ(panel.todayDay(), "31");
        EXPECT_EQ(panel.todayMonth(), LocalizedDateNames::gregorianMonth(12));
        panel.panelAppeared();
        // One day after 1 Rajab. Counted from the device's date, 29 Jumada II, the same correction
        // would give "01", "7".
        EXPECT_EQ(stored(), (Texts{"02", "7", "1446"}));
        EXPECT_EQ(panel.messageAlert2(), "1 " + LocalizedDateNames::hijriMonth(7) + " 1446");
        panel.minusDay();
        EXPECT_EQ(stored(), (Texts{"01", "7", "1446"}));

        HijriCalendarViewModel screen;
        // The screen is used without loading the stored correction first; a tap needs only the
        // opening moment and the row's value.
        ASSERT_TRUE(screen.selectCorrection(-1));
        EXPECT_EQ(stored(), (Texts{"29", "6", "1446"}));
        ASSERT_TRUE(screen.selectCorrection(0));
        EXPECT_EQ(stored(), (Texts{"01", "7", "1446"}));
    }
    AppLanguage::setAppLanguageIndex(0);
}
