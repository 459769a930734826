#include "EnabledLogs.h"
#include "PrintedLines.h"
#include "coordinators/DayPrayerComputation.h"
#include "engine/PrayerCalculation.h"
#include "coordinators/SavePrayerTimes.h"
#include "SaveTestSupport.h"

#include <QFile>
#include <QLocale>
#include <QMap>
#include <SQLiteCpp/SQLiteCpp.h>
#include <QSet>
#include <functional>
#include <limits>
#include <memory>

#include <optional>
#include <string>

// The seven-day save: which days it computes, the next-save day it stores, when it runs
// without a request, and what one computed day hands over.
namespace {

class SevenDaySaveTest : public SaveTest
{
protected:
    void SetUp() override
    {
        SaveTest::SetUp();
        storeMakkah(store());
    }

    // Runs a save and its permission answers; returns the days that were computed
    // (one permission request each).
    int save(int days = 7)
    {
        const int before = int(center().authorizationRequests().size());
        SavePrayerTimes(nullptr, nullptr, &center()).savePrayerTimesForDays(days);
        processEvents();
        return int(center().authorizationRequests().size()) - before;
    }
};

TEST_F(SevenDaySaveTest, RequestedSaveArmsSevenDaysWholeAndComesBackTheNextDay)
{
    // Rows: the day of a requested save and the next-save day it stores: the next day,
    // across month and year ends, so the armed week keeps rolling while the application
    // runs. Every one of the seven days is armed whole, the notice after the last.
    const struct
    {
        QDate today;
        int storedDay;
        int storedMonth;
    } cases[] = {
        {QDate(2025, 12, 29), 30, 12},
        {QDate(2025, 12, 31), 1, 1},
        {QDate(2026, 3, 10), 11, 3},
        {QDate(2026, 3, 25), 26, 3},
        {QDate(2026, 3, 31), 1, 4},
        {QDate(2028, 2, 28), 29, 2},   // a leap year
        {QDate(2026, 2, 28), 1, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        center().clearRecords();
        setLocalNow(c.today, QTime(0, 5), "Asia/Riyadh");
        store().setInt("save_alarm_state", 1);
        EXPECT_EQ(save(), 7);
        EXPECT_EQ(store().intValue("save_last_day"), c.storedDay);
        EXPECT_EQ(store().intValue("save_last_Month"), c.storedMonth);
        EXPECT_EQ(store().intValue("save_alarm_state"), 0);
        QMap<QDate, int> perDay;
        for (const NotificationRequest &r : center().pendingRequests())
            ++perDay[QDate(r.trigger.year, r.trigger.month, r.trigger.day)];
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(perDay.value(c.today.addDays(i)), 6) << i;
        EXPECT_EQ(perDay.value(c.today.addDays(6)), 7) << "six athans and the notice";
        EXPECT_EQ(center().pendingRequests().last().slot, NotificationSlot::notice());
    }
}

TEST_F(SevenDaySaveTest, FridayOnlyReminderAddedOnSundayIsArmedForFriday)
{
    // Sunday 8 March: a reminder for Friday's Dhuhr (Jumu'ah) only, then the save its
    // adding asks for. Friday is the sixth day of the week saved.
    setLocalNow(QDate(2026, 3, 8), QTime(10, 0), "Asia/Riyadh");
    storeReminder(store(), 1, {.name = "Kahf", .prayers = {2}, .amount = "30", .days = {4}});
    store().setInt("increment_value_reminders", 2);
    store().setInt("save_alarm_state", 1);
    EXPECT_EQ(save(), 7);
    QList<NotificationRequest> kahf;
    for (const NotificationRequest &r : center().pendingRequests()) {
        if (r.title == "Kahf")
            kahf.append(r);
    }
    ASSERT_EQ(kahf.size(), 1);
    EXPECT_EQ(QDate(kahf[0].trigger.year, kahf[0].trigger.month, kahf[0].trigger.day), QDate(2026, 3, 13));
    EXPECT_EQ(kahf[0].slot, NotificationSlot::reminder(1, 2));
}

// A place a damaged store left unreadable is no place: nothing is armed (before, it was
// computed as latitude 0 and 31 athans were armed for the equator), and the request to
// arm stays for when a place is stored.
TEST_F(SevenDaySaveTest, UnreadablePlaceArmsNothing)
{
    setLocalNow(QDate(2026, 3, 10), QTime(9, 0), "Asia/Riyadh");
    const struct { const char *name; std::function<void(SettingsStore &)> spoil; } rows[] = {
        {"NaN latitude", [](SettingsStore &s) { s.setDouble("latitude", std::numeric_limits<double>::quiet_NaN()); }},
        {"text latitude", [](SettingsStore &s) { s.setString("latitude", "north"); }},
        {"infinite longitude", [](SettingsStore &s) { s.setDouble("longitude", std::numeric_limits<double>::infinity()); }},
        {"latitude beyond the pole", [](SettingsStore &s) { s.setDouble("latitude", 91.0); }},
        {"Boolean longitude", [](SettingsStore &s) { s.setBool("longitude", true); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        storeMakkah(store());
        row.spoil(store());
        center().clearRecords();
        store().setInt("save_alarm_state", 1);
        EXPECT_EQ(save(), 0);
        EXPECT_TRUE(center().addedRequests().isEmpty());
        EXPECT_EQ(store().intValue("save_alarm_state"), 1);
        EXPECT_FALSE(PrayerCalculation::storedPlaceReadable(&store()));
        EXPECT_EQ(PrayerCalculation::compute(PrayerCalculation::storedInput(&store()), QDate(2026, 3, 10)).fajr,
                  QString());
    }

    // A readable place, including a latitude stored as text, arms again.
    storeMakkah(store());
    store().setString("latitude", "21.42664");
    center().clearRecords();
    store().setInt("save_alarm_state", 1);
    EXPECT_EQ(save(), 7);
    EXPECT_FALSE(center().addedRequests().isEmpty());
}

// The week armed before an unreadable place stays armed (nothing removes it before a
// new place replaces it), and the log says so with its count. Before, the log said that
// no prayer notification was armed while the week armed earlier still rang.
TEST_F(SevenDaySaveTest, UnreadablePlaceKeepsTheWeekArmedBeforeAndSaysSo)
{
    setLocalNow(QDate(2026, 3, 10), QTime(9, 0), "Asia/Riyadh");
    store().setInt("save_alarm_state", 1);
    ASSERT_EQ(save(), 7);
    const QList<NotificationRequest> armed = center().pendingRequests();
    ASSERT_GT(armed.size(), 1);

    const struct { const char *name; std::function<void(SettingsStore &)> spoil; } rows[] = {
        {"NaN latitude", [](SettingsStore &s) { s.setDouble("latitude", std::numeric_limits<double>::quiet_NaN()); }},
        {"text latitude", [](SettingsStore &s) { s.setString("latitude", "north"); }},
        {"latitude 91", [](SettingsStore &s) { s.setDouble("latitude", 91.0); }},
        {"longitude -181", [](SettingsStore &s) { s.setDouble("longitude", -181.0); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        storeMakkah(store());
        row.spoil(store());
        store().setInt("save_alarm_state", 1);
        const int replacedBefore = center().replaceCount();
        PrintedLines warnings(QtWarningMsg);
        EXPECT_EQ(save(), 0);
        EXPECT_EQ(center().pendingRequests(), armed);
        EXPECT_EQ(center().removeAllCount(), 0);
        EXPECT_EQ(center().replaceCount(), replacedBefore);
        const QStringList lines = warnings.lines();
        ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
        EXPECT_TRUE(lines[0].contains(QStringLiteral("the %1 notifications armed before stay armed until a place is chosen")
                                          .arg(armed.size())))
            << lines[0].toStdString();
    }

    // A new place replaces the week.
    storeMakkah(store());
    store().setDouble("latitude", 24.46861);
    store().setDouble("longitude", 39.61417);
    store().setInt("save_alarm_state", 1);
    EXPECT_EQ(save(), 7);
    EXPECT_NE(center().pendingRequests(), armed);
    EXPECT_FALSE(center().pendingRequests().isEmpty());
}

TEST_F(SevenDaySaveTest, SaveWithoutRequestRunsOnceTheSavedDaysHaveRunOut)
{
    // Rows: the stored next-save day, today, and whether a save without request runs.
    const struct
    {
        int storedDay;
        int storedMonth;
        QDate today;
        bool runs;
    } cases[] = {
        {30, 3, QDate(2026, 3, 25), false},  // saved on 29 March
        {30, 3, QDate(2026, 3, 29), false},
        {30, 3, QDate(2026, 3, 30), true},
        {30, 3, QDate(2026, 4, 20), true},   // the month changed since
        {15, 3, QDate(2026, 3, 14), false},
        {15, 3, QDate(2026, 3, 15), true},
        {15, 3, QDate(2026, 5, 2), true},
        {3, 1, QDate(2025, 12, 30), false},  // saved on 2 January
        {3, 1, QDate(2026, 1, 2), false},
        {3, 1, QDate(2026, 1, 3), true},
        {3, 1, QDate(2026, 2, 10), true},
        {0, 0, QDate(2026, 3, 10), false},  // nothing saved yet
        {1, 0, QDate(2026, 3, 10), false},
        {31, 2, QDate(2026, 3, 10), false}, // names no day
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString() + " stored " + std::to_string(c.storedDay) + "/"
                     + std::to_string(c.storedMonth));
        center().clearRecords();
        setLocalNow(c.today, QTime(9, 0), "Asia/Riyadh");
        store().setInt("save_alarm_state", 0);
        store().setInt("save_last_day", c.storedDay);
        store().setInt("save_last_Month", c.storedMonth);
        EXPECT_EQ(save(), c.runs ? 7 : 0);
        if (c.runs) {
            const QDate next = c.today.addDays(1);
            EXPECT_EQ(store().intValue("save_last_day"), next.day());
            EXPECT_EQ(store().intValue("save_last_Month"), next.month());
        }
    }
}

TEST_F(SevenDaySaveTest, SecondRunOnTheSameDayComputesNothing)
{
    setLocalNow(QDate(2026, 3, 25), QTime(8, 0), "Asia/Riyadh");
    store().setInt("save_alarm_state", 1);
    EXPECT_EQ(save(), 7);
    EXPECT_EQ(save(), 0);
    setLocalNow(QDate(2026, 4, 1), QTime(8, 0), "Asia/Riyadh");
    EXPECT_EQ(save(), 7);
    EXPECT_EQ(store().intValue("save_last_day"), 2);
    EXPECT_EQ(store().intValue("save_last_Month"), 4);
}

TEST_F(SevenDaySaveTest, RefusedPermissionKeepsTheRequestPending)
{
    setLocalNow(QDate(2026, 3, 10), QTime(8, 0), "Asia/Riyadh");
    center().setAuthorizationAnswer(false);
    store().setInt("save_alarm_state", 1);
    {
        // One line for the refused run, not one per day (quiet unless the category is on).
        const EnabledLogs logs("tuvalek.notifications.info=true");
        PrintedLines printed;
        EXPECT_EQ(save(), 7);
        EXPECT_EQ(printed.lines().count(u"User denied permission to display notifications."_qs), 1)
            << printed.lines().join(u'\n').toStdString();
    }
    EXPECT_TRUE(center().addedRequests().isEmpty());
    EXPECT_EQ(store().intValue("save_alarm_state"), 1);

    // Once allowed, the next save arms and the request is done.
    center().setAuthorizationAnswer(true);
    EXPECT_EQ(save(), 7);
    EXPECT_EQ(center().addedRequests().size(), 7 * 6 + 1);
    EXPECT_EQ(store().intValue("save_alarm_state"), 0);
}

// A save run on a store of its own (a test's file, a screen's) whose answers come after
// that store has closed: they are dropped, and nothing is read from or armed for the store
// that is gone. Before, the answers read the place through the closed store.
TEST_F(SevenDaySaveTest, AnswersAfterTheirStoreHasClosedAreDropped)
{
    setLocalNow(QDate(2026, 3, 10), QTime(8, 0), "Asia/Riyadh");
    for (const bool granted : {true, false}) {
        SCOPED_TRACE(granted ? "allowed" : "refused");
        center().setAuthorizationAnswer(granted);
        const qsizetype asked = center().authorizationRequests().size();
        const qsizetype added = center().addedRequests().size();
        {
            auto own = std::make_unique<SettingsStore>(tempPath(QStringLiteral("own-%1.sqlite").arg(granted)));
            storeMakkah(*own);
            own->setInt("save_alarm_state", 1);
            SavePrayerTimes(own.get(), &suite(), &center()).savePrayerTimesForDays(7);
            EXPECT_EQ(center().authorizationRequests().size() - asked, 7);
        }
        processEvents();
        EXPECT_EQ(center().addedRequests().size(), added);
    }
}

TEST_F(SevenDaySaveTest, WeekdayAndDatesAreGregorianWhateverTheDeviceLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    EXPECT_EQ(SavePrayerTimes::englishWeekdayName(13, 3, 2026), "Friday");
    setLocalNow(QDate(2026, 3, 13), QTime(0, 1), "Asia/Riyadh");
    store().setInt("save_alarm_state", 1);
    EXPECT_EQ(save(), 7);
    QLocale::setDefault(saved);
    EXPECT_EQ(store().intValue("save_last_day"), 14);
    EXPECT_EQ(store().intValue("save_last_Month"), 3);
    // The Friday's Dhuhr request carries its Jumu'ah texts on the Gregorian date.
    bool sawJumuah = false;
    for (const NotificationRequest &r : center().addedRequests()) {
        if (r.body == "Makkah | Athan of Jumu'ah") {
            sawJumuah = true;
            EXPECT_EQ(r.trigger.day, 13);
            EXPECT_EQ(r.trigger.month, 3);
        }
    }
    EXPECT_TRUE(sawJumuah);
}

TEST_F(SevenDaySaveTest, DaysInMonthAndNextSaveDay)
{
    EXPECT_EQ(SavePrayerTimes::daysInMonth(2, 2028), 29);
    EXPECT_EQ(SavePrayerTimes::daysInMonth(2, 2026), 28);
    EXPECT_EQ(SavePrayerTimes::daysInMonth(13, 2026), 31);
    EXPECT_EQ(SavePrayerTimes::nextSaveDay(31, 3, 2026), 1);
    EXPECT_EQ(SavePrayerTimes::nextSaveDay(30, 3, 2026), 31);
    EXPECT_EQ(SavePrayerTimes::nextSaveDay(28, 2, 2026), 1);
}

class DayComputationTest : public SaveTest
{
protected:
    void SetUp() override
    {
        SaveTest::SetUp();
        storeMakkah(store());
        setLocalNow(QDate(2026, 3, 10), QTime(9, 0), "Asia/Riyadh");
    }
};

TEST_F(DayComputationTest, MethodFromThePlaceOrTheChosenIndex)
{
    DayPrayerComputation day;
    // "default_settings_on_off" 1: the place's own method whatever the index says.
    store().setInt("default_settings_on_off", 1);
    store().setInt("prayer_times_calculation_method_value_Integer", 2);
    const QString placeMethod = day.chooseMethod();
    EXPECT_FALSE(placeMethod.isEmpty());
    EXPECT_EQ(store().string("method_calcul_used_db"), placeMethod);

    store().setInt("default_settings_on_off", 0);
    EXPECT_EQ(day.chooseMethod(), "mwl");
    store().setInt("prayer_times_calculation_method_value_Integer", 99);
    EXPECT_EQ(day.chooseMethod(), placeMethod);

    // A place the database does not know: no method, stored as it is.
    store().setString("code_country", "ZZ");
    store().setString("city_country", "Nowhere");
    EXPECT_EQ(day.chooseMethod(), "");
}

// A cities database that cannot be read says nothing about the place: the method chosen
// from it before ("englandlondon" for London) stays, and so do the times armed. Before,
// the choice was cleared and the library's default method moved London's Fajr by half
// an hour and its Isha by almost an hour.
TEST_F(DayComputationTest, UnreadableCitiesDatabaseKeepsTheStoredMethodAndItsTimes)
{
    store().setString("city_country", "London");
    store().setString("code_country", "GB");
    store().setDouble("latitude", 51.50853);
    store().setDouble("longitude", -0.12574);
    store().setDouble("altitude", 25.0);
    store().setString("time_zone", "Europe/London");
    store().setDouble("utc_offset", 0.0);
    setLocalNow(QDate(2026, 12, 13), QTime(9, 0), "Europe/London");

    const auto athanTimes = [](const DayHandOver &day) {
        QStringList times;
        for (const AthanText &athan : day.athans)
            times << QStringLiteral("%1:%2").arg(athan.time.hour, 2, 10, QLatin1Char('0'))
                                             .arg(athan.time.minute, 2, 10, QLatin1Char('0'));
        return times;
    };
    const QStringList withDatabase = athanTimes(DayPrayerComputation().compute(2026, 12, 13, "Sunday", 0));
    ASSERT_EQ(store().string("method_calcul_used_db"), "englandlondon");
    PrayerCalculationInput fallback = PrayerCalculation::storedInput(&store());
    fallback.methodCode.clear();
    const std::array<QString, 6> defaultTimes = PrayerCalculation::compute(fallback, QDate(2026, 12, 13)).inOrder();
    ASSERT_NE(withDatabase.first(), defaultTimes[0]) << "the case must tell the methods apart";

    // A database of other tables whose pages past the first are noise: it opens, and
    // every query on it fails.
    const QString damaged = tempPath("damaged.db");
    {
        SQLite::Database db(damaged.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("CREATE TABLE cities(city_name TEXT, country_code TEXT, calc_method TEXT, latitude REAL,"
                " longitude REAL, timezone TEXT, altitude INTEGER, utc_offset INTEGER)");
        db.exec("CREATE TABLE countries(country_code TEXT, country_name TEXT, calc_method TEXT)");
        db.exec("BEGIN");
        for (int i = 0; i < 2000; ++i)
            db.exec("INSERT INTO cities VALUES('London', 'GB', NULL, 51.5, -0.1, 'Europe/London', 25, 0)");
        for (int i = 0; i < 500; ++i)
            db.exec("INSERT INTO countries VALUES('GB', 'United Kingdom', 'mwl')");
        db.exec("COMMIT");
    }
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const qint64 size = f.size();
        ASSERT_GT(size, 3 * 4096);
        f.seek(4096);
        f.write(QByteArray(int(size - 4096), char(0xa5)));
    }
    const QString noise = tempPath("noise.db");
    {
        QFile f(noise);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, char(0x3c)));
    }

    const struct { const char *name; QString path; } cases[] = {
        {"missing", tempPath("absent/TuvalekDB.db")},
        {"not a database", noise},
        {"damaged pages", damaged},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        store().setString("method_calcul_used_db", "englandlondon");
        DayPrayerComputation day(nullptr, nullptr, c.path);
        EXPECT_EQ(athanTimes(day.compute(2026, 12, 13, "Sunday", 0)), withDatabase);
        EXPECT_EQ(store().string("method_calcul_used_db"), "englandlondon");
        EXPECT_EQ(suite().string("widgets_calcul_method"), "englandlondon");
    }

    // A place the database can read but does not know still takes no method, as before.
    store().setString("code_country", "ZZ");
    store().setString("city_country", "Nowhere");
    EXPECT_EQ(DayPrayerComputation().chooseMethod(), "");
}

TEST_F(DayComputationTest, SharedSuiteCopies)
{
    store().setDouble("times_adjustment_Fajr", 2.0);
    store().setDouble("times_adjustment_Asr", 2.5);  // no whole number: copied as 0
    store().setInt("value_day_hijri", -1);
    store().setString("al_asr_juristic_method_value", "hanafi");
    store().remove("utc_Offset_auto");
    DayPrayerComputation day;
    const DayHandOver out = day.compute(2026, 3, 10, "Tuesday", 1);
    EXPECT_EQ(suite().string("widgets_city"), "Makkah");
    EXPECT_EQ(suite().string("widgets_code_country"), "SA");
    EXPECT_DOUBLE_EQ(suite().doubleValue("widgets_latitude"), 21.42664);
    EXPECT_DOUBLE_EQ(suite().doubleValue("widgets_utc_offset"), 3.0);
    EXPECT_EQ(suite().intValue("widgets_fajr_adjust"), 2);
    EXPECT_EQ(suite().intValue("widgets_asr_adjust"), 0);
    EXPECT_EQ(suite().string("widgets_asr_method"), "hanafi");
    EXPECT_EQ(suite().string("widgets_high_lats"), "angleNight");
    EXPECT_EQ(suite().string("widgets_time_format"), "TIME_24");
    EXPECT_EQ(suite().string("widgets_utc_Offset_auto"), "OFF");
    EXPECT_EQ(suite().intValue("widgets_value_day_hijri"), -1);
    EXPECT_EQ(suite().string("widgets_calcul_method"), store().string("method_calcul_used_db"));
    EXPECT_EQ(suite().kind("widgets_is_ramadan"), SettingsStore::Kind::Bool);
    EXPECT_FALSE(suite().contains("widgets_language_index"));
    EXPECT_EQ(out.athans[0].name, "Fajr");
}

TEST_F(DayComputationTest, RamadanFlagOfTheComputedDay)
{
    // 1 Ramadan 1447 falls about 18 February 2026; Makkah computes Isha as a fixed
    // interval after Maghrib, longer in Ramadan. The day before Ramadan and the first
    // days of Ramadan, computed on one and the same day, differ by that.
    const QDate before(2026, 2, 10);
    const QDate inRamadan(2026, 3, 1);
    ASSERT_FALSE(PrayerCalculation::isRamadan(before, 0));
    ASSERT_TRUE(PrayerCalculation::isRamadan(inRamadan, 0));
    setLocalNow(before, QTime(9, 0), "Asia/Riyadh");
    store().setInt("default_settings_on_off", 0);
    store().setInt("prayer_times_calculation_method_value_Integer", 3);  // "makkah"

    DayPrayerComputation day;
    const auto ishaaAfterMaghrib = [&](const QDate &d) {
        const DayHandOver out = day.compute(d.year(), d.month(), d.day(), "", 0);
        return (out.athans[5].time.hour * 60 + out.athans[5].time.minute)
            - (out.athans[4].time.hour * 60 + out.athans[4].time.minute);
    };
    EXPECT_EQ(ishaaAfterMaghrib(before), 90);
    EXPECT_EQ(ishaaAfterMaghrib(inRamadan), 120);
}

// The Hijri correction the user set decides the Ramadan days of the saved times and the
// notifications: with +1, 17 February 2026 is 1 Ramadan 1447 and Makkah's Isha comes
// 120 minutes after Maghrib (20:22, not 19:52). Arabic interface, first-open offset
// settings (automatic, with the place's zone).
TEST_F(DayComputationTest, RamadanFollowsTheHijriCorrection)
{
    store().setInt("language_index", 1);
    const struct
    {
        QDate day;
        int correction;
        const char *isha;
        bool widgetRamadan;
    } cases[] = {
        {QDate(2026, 2, 17), 0, "19:52", false},
        {QDate(2026, 2, 17), 1, "20:22", true},
        {QDate(2026, 2, 18), -1, "19:53", false},
        {QDate(2026, 2, 18), 0, "20:23", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString() + " correction " + std::to_string(c.correction));
        setLocalNow(c.day, QTime(9, 0), "Asia/Riyadh");
        store().setInt("value_day_hijri", c.correction);
        DayPrayerComputation day;
        const DayHandOver out = day.compute(c.day.year(), c.day.month(), c.day.day(), "", 0);
        ASSERT_EQ(out.athans.size(), 6u);
        EXPECT_EQ(QStringLiteral("%1:%2")
                      .arg(out.athans[5].time.hour, 2, 10, QLatin1Char('0'))
                      .arg(out.athans[5].time.minute, 2, 10, QLatin1Char('0')),
                  QLatin1String(c.isha));
        EXPECT_EQ(suite().boolValue("widgets_is_ramadan"), c.widgetRamadan);
    }
}

// The method of a place does not depend on the language it was searched in: Makkah
// under its default, Arabic or French name has its own method (Umm al-Qura), not its
// country's (MWL).
TEST_F(DayComputationTest, MethodOfAPlaceWhateverTheLanguageOfItsName)
{
    store().setInt("language_index", 1);
    const char *names[] = {"Makkah", "\u0645\u0643\u0629 \u0627\u0644\u0645\u0643\u0631\u0645\u0629", "La Mecque"};
    std::optional<DayHandOver> english;
    for (const char *name : names) {
        SCOPED_TRACE(name);
        store().setString("city_country", QString::fromUtf8(name));
        DayPrayerComputation day;
        EXPECT_EQ(day.chooseMethod(), "makkah");
        const DayHandOver out = day.compute(2026, 1, 10, "", 0);
        if (!english) {
            english = out;
            continue;
        }
        for (int p = 0; p < 6; ++p) {
            EXPECT_EQ(out.athans[p].time.hour, english->athans[p].time.hour);
            EXPECT_EQ(out.athans[p].time.minute, english->athans[p].time.minute);
        }
    }
}

TEST_F(DayComputationTest, ReminderEntriesOfSwitchedOnRemindersOnly)
{
    storeReminder(store(), 1, {.name = "Dhuhr only", .prayers = {2}, .amount = "15", .relation = "after"});
    storeReminder(store(), 2, {.name = "Off", .prayers = {0, 1, 2, 3, 4, 5}, .on = false});
    storeReminder(store(), 3, {.name = "Late", .prayers = {5}, .amount = "5", .unit = "h", .relation = "after"});
    storeReminder(store(), 10, {.name = "Ten", .prayers = {0}, .amount = "0"});
    store().setInt("increment_value_reminders", 11);

    DayPrayerComputation day;
    const DayHandOver out = day.compute(2026, 3, 10, "Tuesday", 11);
    ASSERT_EQ(out.reminders.size(), 3);

    const AlarmEntry &dhuhr = out.reminders[0];
    EXPECT_EQ(dhuhr.kind, "RemindersDhuhr");
    EXPECT_EQ(dhuhr.title, "Dhuhr only1");
    EXPECT_EQ(dhuhr.reminderNumber, 1);
    EXPECT_EQ(dhuhr.hour * 60 + dhuhr.minute, out.athans[2].time.hour * 60 + out.athans[2].time.minute + 15);
    EXPECT_EQ(dhuhr.body, "Makkah | Reminder 15 minutes elapsed since Dhuhr");

    // Five hours after Ishaa is past midnight: the next day.
    const AlarmEntry &late = out.reminders[1];
    EXPECT_EQ(late.kind, "RemindersIshaa");
    EXPECT_EQ(QDate(late.year, late.month, late.day), QDate(2026, 3, 11));

    const AlarmEntry &ten = out.reminders[2];
    EXPECT_EQ(ten.title, "Ten10");
    EXPECT_EQ(ten.reminderNumber, 10);
    EXPECT_EQ(ten.hour, out.athans[0].time.hour);
    EXPECT_EQ(ten.minute, out.athans[0].time.minute);
}

TEST_F(DayComputationTest, WidgetCopyTakesTodaysOffsetOfTheZone)
{
    // Rows: offset mode, stored offset, today in Berlin, and the copy for the widget.
    const struct
    {
        const char *mode;
        double stored;
        QDate today;
        double copied;
    } cases[] = {
        {"ON", 1.0, QDate(2026, 7, 1), 2.0},   // saved in winter, copied in summer
        {"ON", 2.0, QDate(2026, 12, 1), 1.0},
        {"OFF", 1.0, QDate(2026, 7, 1), 1.0},  // manual: as stored (the widget adds the switch)
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        store().setString("city_country", "Berlin");
        store().setString("code_country", "DE");
        store().setDouble("latitude", 52.52437);
        store().setDouble("longitude", 13.41053);
        store().setString("time_zone", "Europe/Berlin");
        store().setString("utc_Offset_auto", c.mode);
        store().setDouble("utc_offset", c.stored);
        setLocalNow(c.today, QTime(9, 0), "Europe/Berlin");
        DayPrayerComputation day;
        day.compute(c.today.year(), c.today.month(), c.today.day(), "", 0);
        EXPECT_DOUBLE_EQ(suite().doubleValue("widgets_utc_offset"), c.copied);
    }
}

} // namespace
