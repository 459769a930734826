#include "engine/EffectiveOffset.h"
#include "engine/PrayerCalculation.h"
#include "hijri/CalendarHijriAndGregorianViewModel.h"
#include "hijri/MonthGridViewModel.h"
#include "components/AppLanguage.h"
#include "components/LanguageManager.h"

#include "TuvalekTest.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>
#include <functional>

namespace {

QDateTime sheetNoon(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(12, 0), QTimeZone("UTC")); }

class CalendarSheetTest : public TuvalekTest
{
protected:
    void SetUp() override
    {
        TuvalekTest::SetUp();
        AppLanguage::setAppLanguageIndex(2);
        // Paris, automatic offset, stored in winter.
        store().setString("city_country", "Paris");
        store().setString("code_country", "FR");
        store().setDouble("latitude", 48.85341);
        store().setDouble("longitude", 2.3488);
        store().setDouble("altitude", 35.0);
        store().setDouble("utc_offset", 1.0);
        store().setString("utc_Offset_auto", "ON");
        store().setString("time_zone", "Europe/Paris");
        store().setString("method_calcul_used_db", "uoif");
        store().setString("al_asr_juristic_method_value", "shafii");
        store().setString("fajr_ishaa_time_adjustments_value", "angleNight");
        store().setString("time_format_value", "TIME_24");
        store().setInt("times_adjustment_Maghrib", 3);
    }
    void TearDown() override
    {
        LanguageManager::instance()->apply(2);
        AppLanguage::setAppLanguageIndex(0);
        TuvalekTest::TearDown();
    }

    // What every screen computes for the stored place on a day.
    static PrayerDayTimes engineTimes(const QDate &day)
    {
        PrayerCalculationInput input = PrayerCalculation::storedInput();
        input.utcOffset = EffectiveOffset::ofStoredPlaceOn(day);
        input.timeFormat = PrayerCalculation::storedTimeFormat();
        return PrayerCalculation::compute(input, day);
    }
};

} // namespace

// Opening computes today's texts and times at once; a second opening computes again
// (also when an earlier request was left pending in the store).
TEST_F(CalendarSheetTest, OpensOnTodayWithItsTimes)
{
    clock().setNow(sheetNoon(2026, 3, 10));
    for (int opening = 0; opening < 2; ++opening) {
        store().setBool("permission_auto_refresh_calendar_hijri_gregorian", true);
        CalendarHijriAndGregorianViewModel vm;
        vm.appear();
        EXPECT_TRUE(vm.isClickedInHijri());
        EXPECT_EQ(vm.chosenDate(), QDate(2026, 3, 10));
        EXPECT_EQ(vm.times(), engineTimes(QDate(2026, 3, 10)));
        EXPECT_FALSE(vm.fajrTime().isEmpty());
        EXPECT_NE(vm.fajrTime(), CalendarHijriAndGregorianViewModel::kNoTime);
        EXPECT_EQ(vm.dateName(), "Tuesday");
        EXPECT_EQ(vm.dayNumG(), "10");
        EXPECT_EQ(vm.monthG(), "March");
        EXPECT_EQ(vm.yearG(), "2026");
        EXPECT_TRUE(vm.refreshing());
        vm.disappear();
        EXPECT_FALSE(vm.refreshing());
        EXPECT_FALSE(store().boolValue("permission_auto_refresh_calendar_hijri_gregorian"));
    }
}

// The chosen day's times are the engine's for that day, with that day's Ramadan flag
// and the offset in force on that day (summer time in July, winter time in March).
TEST_F(CalendarSheetTest, ChosenDayTimesAreTheEngines)
{
    clock().setNow(sheetNoon(2026, 3, 10));
    CalendarHijriAndGregorianViewModel vm;
    vm.appear();
    const QDate days[] = {QDate(2026, 3, 10), QDate(2026, 2, 25), QDate(2025, 3, 5), QDate(2026, 7, 14),
                          QDate(2026, 12, 31), QDate(2027, 1, 1)};
    for (const QDate &day : days) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        vm.chooseDay(day);
        EXPECT_EQ(vm.chosenDate(), day);
        EXPECT_EQ(vm.times(), engineTimes(day));
        EXPECT_EQ(vm.isRamadan(), PrayerCalculation::isRamadan(day, 0));
    }
    EXPECT_DOUBLE_EQ(EffectiveOffset::ofStoredPlaceOn(QDate(2026, 7, 14)), 2.0);
    EXPECT_DOUBLE_EQ(EffectiveOffset::ofStoredPlaceOn(QDate(2026, 3, 10)), 1.0);
    // A hand-set offset does not follow the seasons.
    store().setString("utc_Offset_auto", "OFF");
    EXPECT_DOUBLE_EQ(EffectiveOffset::ofStoredPlaceOn(QDate(2026, 7, 14)), 1.0);
}

// In 12-hour format the day's times carry the before-noon/after-noon mark the rest of the
// application shows ("3:19 PM", "3:19 م" in Arabic); the library's own 12-hour texts
// ("03:19") said neither.
TEST_F(CalendarSheetTest, TwelveHourTimesCarryTheirMark)
{
    clock().setNow(sheetNoon(2026, 3, 10));
    const struct { int language; const char *morning; const char *evening; } rows[] = {
        {2, " AM", " PM"},
        {1, " \u0635", " \u0645"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.language);
        AppLanguage::setAppLanguageIndex(row.language);
        suite().setInt("widgets_language_index", row.language);
        store().setInt("language_index", row.language);
        store().setString("time_format_value", "TIME_12");
        CalendarHijriAndGregorianViewModel vm;
        vm.appear();
        const PrayerDayTimes times24 = vm.times();
        const QString shown[] = {vm.fajrTime(), vm.sunriseTime(), vm.dhuhrTime(),
                                 vm.asrTime(), vm.maghribTime(), vm.ishaaTime()};
        const auto clock24 = times24.inOrder();
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            const int hour = clock24[size_t(i)].left(2).toInt();
            const int minute = clock24[size_t(i)].right(2).toInt();
            const QString expected = QString::number(hour % 12 == 0 ? 12 : hour % 12) + u':'
                                     + QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0'))
                                     + QString::fromUtf8(hour < 12 ? row.morning : row.evening);
            EXPECT_EQ(shown[i], expected);
        }
        EXPECT_TRUE(vm.asrTime().endsWith(QString::fromUtf8(row.evening))) << vm.asrTime().toStdString();
        vm.disappear();
    }
}

// The date line and title come from one corrected Hijri date.
TEST_F(CalendarSheetTest, DateLineAndTitle)
{
    clock().setNow(sheetNoon(2026, 3, 10));
    struct Row { QDate day; int correction; int language; const char *day_, *month, *year, *title; bool ramadan; };
    const Row rows[] = {
        // 2025-03-29 is 29 Ramadan 1446, the month's last day, in the islamic calendar.
        {QDate(2025, 3, 29), 0, 2, "29", "Ramadan", "1446", "Last ten days of Ramadan", true},
        // +1 on the last day: the 1st of the next month, with its title.
        {QDate(2025, 3, 29), 1, 2, "1", "Shawwal", "1446", "Eid el-Fitr - first day", true},
        {QDate(2025, 3, 30), 0, 3, "1", "Chawwal", "1446", "Eid el-Fitr - first day", false},
        {QDate(2025, 1, 29), 0, 5, "30", "Recep", "1446", "", false},
        {QDate(2025, 1, 29), 1, 4, "1", "Syakban", "1446", "", false},
        {QDate(2025, 6, 5), 0, 2, "9", "Dhu al-Hijjah", "1446", "Hajj days, Arafa day", false},
        {QDate(2025, 6, 25), 1, 2, "1", "Muharram", "1447", "Hijri new year", false},
        {QDate(2025, 3, 5), 0, 1, "5", "رمضان", "1446", "", true},
        {QDate(2025, 3, 26), 0, 1, "26", "رمضان", "1446", "العشر الأواخر من رمضان", true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.day.toString(Qt::ISODate).toStdString());
        LanguageManager::instance()->apply(row.language);
        store().setInt("value_day_hijri", row.correction);
        CalendarHijriAndGregorianViewModel vm;
        vm.chooseDay(row.day);
        EXPECT_EQ(vm.dayHijri(), row.day_);
        EXPECT_EQ(vm.monthHijri(), QString::fromUtf8(row.month));
        EXPECT_EQ(vm.yearHijri(), row.year);
        EXPECT_EQ(vm.message(), QString::fromUtf8(row.title));
        // The times keep the Gregorian day's own Ramadan flag.
        EXPECT_EQ(vm.times(), engineTimes(row.day));
    }
}

// A day that is not a date shows today with empty times, never another day's.
TEST_F(CalendarSheetTest, UnreadableDayFallsBackToToday)
{
    clock().setNow(sheetNoon(2026, 3, 10));
    CalendarHijriAndGregorianViewModel vm;
    vm.chooseDay(QDate());
    EXPECT_EQ(vm.chosenDate(), QDate(2026, 3, 10));
    EXPECT_EQ(vm.dayNumG(), "10");
    EXPECT_EQ(vm.times(), PrayerDayTimes{});
    EXPECT_EQ(vm.fajrTime(), CalendarHijriAndGregorianViewModel::kNoTime);
    EXPECT_EQ(vm.ishaaTime(), CalendarHijriAndGregorianViewModel::kNoTime);
}

// With no place to compute for, the sheet shows the chosen day's dates and no times, as
// the prayer list does: a first run whose user refused the position and closed the
// location screen, a place a damaged file lost or left in part, coordinates that do not
// read. Times for latitude and longitude 0 on the device's clock would mislead. The times
// come with the place.
TEST_F(CalendarSheetTest, NoTimesWithoutAPlaceToComputeFor)
{
    const QStringList placeKeys = {"city_country", "code_country", "latitude", "longitude", "altitude",
                                   "time_zone", "utc_offset"};
    const struct
    {
        const char *name;
        std::function<void(SettingsStore &)> damage;
    } rows[] = {
        {"none chosen yet", [&](SettingsStore &s) { for (const QString &k : placeKeys) s.remove(k); }},
        {"to be chosen again",
         [](SettingsStore &s) {
             s.remove("time_zone");
             s.setBool("place_to_choose_again", true);
         }},
        {"coordinates that do not read", [](SettingsStore &s) { s.setString("latitude", "48,85"); }},
    };
    clock().setNow(sheetNoon(2026, 12, 20));
    CalendarHijriAndGregorianViewModel withPlace;
    withPlace.appear();
    const PrayerDayTimes placesTimes = withPlace.times();
    ASSERT_FALSE(placesTimes.fajr.isEmpty());
    withPlace.disappear();

    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QHash<QString, QVariant> kept;
        for (const QString &key : store().keys())
            kept.insert(key, store().value(key));
        row.damage(store());

        CalendarHijriAndGregorianViewModel vm;
        vm.appear();
        EXPECT_EQ(vm.dateName(), "Sunday");
        EXPECT_EQ(vm.dayNumG(), "20");
        EXPECT_EQ(vm.monthG(), "December");
        EXPECT_FALSE(vm.dayHijri().isEmpty());
        EXPECT_EQ(vm.times(), PrayerDayTimes{});
        for (const QString &time : {vm.fajrTime(), vm.sunriseTime(), vm.dhuhrTime(), vm.asrTime(), vm.maghribTime(),
                                    vm.ishaaTime()})
            EXPECT_EQ(time, CalendarHijriAndGregorianViewModel::kNoTime);
        vm.chooseDay(QDate(2026, 12, 24));
        EXPECT_EQ(vm.dayNumG(), "24");
        EXPECT_EQ(vm.times(), PrayerDayTimes{});

        // The place chosen again: the next refresh has its times.
        for (auto it = kept.cbegin(); it != kept.cend(); ++it)
            store().setValue(it.key(), it.value());
        store().remove("place_to_choose_again");
        vm.chooseDay(QDate(2026, 12, 20));
        EXPECT_EQ(vm.times(), placesTimes);
        vm.disappear();
    }
}

// A tap in a grid chooses the day; a change of tab returns to today.
TEST_F(CalendarSheetTest, GridTapsAndTabs)
{
    clock().setNow(sheetNoon(2026, 3, 10));
    CalendarHijriAndGregorianViewModel vm;
    vm.appear();
    SelectableCalendarGregorianViewModel grid;
    grid.appear();
    vm.followGrid(&grid);
    const auto &cells = grid.days()->cells();
    int row = -1;
    for (int i = 0; i < cells.size(); ++i)
        if (cells[i].shown && cells[i].date == QDate(2026, 3, 20))
            row = i;
    ASSERT_GE(row, 0);
    grid.selectDay(row);
    EXPECT_EQ(vm.chosenDate(), QDate(2026, 3, 20));
    EXPECT_EQ(grid.selectedDate(), QDate(2026, 3, 20));
    EXPECT_EQ(store().intValue("tap_calendar_gregorian"), 1);
    EXPECT_EQ(vm.times(), engineTimes(QDate(2026, 3, 20)));
    vm.selectTab(false);
    EXPECT_TRUE(vm.isClickedInGregorian());
    EXPECT_EQ(vm.chosenDate(), QDate(2026, 3, 10));
}

// The sheet and its grids open on the place's day: Paris is past its midnight on Sunday
// 1 March 2026 while the device, set to New York, is still on Saturday evening.
TEST_F(CalendarSheetTest, TodayIsThePlacesDay)
{
    clock().setTimeZone(QTimeZone("America/New_York"));
    clock().setNow(QDateTime(QDate(2026, 2, 28), QTime(23, 30), QTimeZone("UTC")));  // 00:30 in Paris
    CalendarHijriAndGregorianViewModel vm;
    vm.appear();
    EXPECT_EQ(vm.chosenDate(), QDate(2026, 3, 1));
    EXPECT_EQ(vm.dateName(), "Sunday");
    EXPECT_EQ(vm.monthG(), "March");
    vm.disappear();

    SelectableCalendarGregorianViewModel gregorian;
    gregorian.appear();
    EXPECT_EQ(gregorian.days()->today(), QDate(2026, 3, 1));
    EXPECT_EQ(gregorian.selectedDate(), QDate(2026, 3, 1));
    EXPECT_EQ(gregorian.monthTitle(), "March");
    EXPECT_FALSE(gregorian.showReset());
    SelectableCalendarHijriViewModel hijri;
    hijri.appear();
    EXPECT_EQ(hijri.days()->today(), QDate(2026, 3, 1));
}

// The chosen day's Ramadan, for its date line and its times, is that of its corrected
// Hijri date: with +1, 17 February 2026 reads 1 Ramadan 1447 and Makkah's Isha is
// Maghrib + 120. Arabic interface, automatic offset with the place's zone.
TEST_F(CalendarSheetTest, RamadanTimesFollowTheHijriCorrection)
{
    AppLanguage::setAppLanguageIndex(1);
    store().setString("city_country", "Makkah");
    store().setString("code_country", "SA");
    store().setDouble("latitude", 21.42664);
    store().setDouble("longitude", 39.82563);
    store().setDouble("altitude", 333.0);
    store().setDouble("utc_offset", 3.0);
    store().setString("time_zone", "Asia/Riyadh");
    store().setString("method_calcul_used_db", "makkah");
    store().setInt("times_adjustment_Maghrib", 0);
    clock().setNow(sheetNoon(2026, 2, 10));
    const struct
    {
        int correction;
        bool ramadan;
        const char *isha;
    } cases[] = {{0, false, "19:52"}, {1, true, "20:22"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.correction);
        store().setInt("value_day_hijri", c.correction);
        CalendarHijriAndGregorianViewModel vm;
        vm.appear();
        vm.chooseDay(QDate(2026, 2, 17));
        EXPECT_EQ(vm.isRamadan(), c.ramadan);
        EXPECT_EQ(vm.dayHijri(), c.ramadan ? "1" : "30");
        EXPECT_EQ(vm.maghribTime(), "18:22");
        EXPECT_EQ(vm.ishaaTime(), c.isha);
        vm.disappear();
    }
}
