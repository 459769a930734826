/*
 * Runs CalendarExporter against a fake calendar, a settings store and a clock that the tests set,
 * and checks what comes out. A fixture stores Berlin as the place and 27 December 2026 as now;
 * each test then changes the settings it is about, builds an exporter and reads back events,
 * stored keys or file text. Expected prayer times are either computed with PrayerCalculation from
 * the same stored input or written out as fixed instants. Events come back as one flat list, five
 * to a day in the order fajr, dhuhr, asr, maghrib, ishaa, so tests reach prayer p of day d at
 * index d * 5 + p.
 */
#include "ChoicesWatched.h"
#include "PrintedLines.h"
#include "EnabledLogs.h"
#include "calendar_export/CalendarExportKeys.h"
#include "calendar_export/CalendarExporter.h"
#include "engine/PrayerCalculation.h"
#include "platform/CalendarStore.h"
#include "components/AppLanguage.h"
#include "TuvalekTest.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QTimeZone>

#include <optional>

// The calendar export: which days, which events at which instants, what is stored.
namespace {

using Outcome = CalendarExporter::Outcome;

// The place, the clock and the interface language are set before each test, so a test that needs
// others overrides them in its body, before it asks the exporter for anything that depends on
// them.
class CalendarExportTest : public TuvalekTest
{
protected:
    // The base class goes first because the lines after it use store() and clock(), which come
    // from there. Language index 2 gives the English titles.
    void SetUp() override
    {
        TuvalekTest::SetUp();
        AppLanguage::setAppLanguageIndex(2);
        storeBerlin();
        setDeviceNow(QDate(2026, 12, 27), QTime(9, 0), "Europe/Berlin");
    }
    // Pending events are delivered while the store and the clock are still up, and the language
    // goes back to 0 because it is set through a static call and would otherwise carry over into
    // the next test.
    void TearDown() override
    {
        processEvents();
        AppLanguage::setAppLanguageIndex(0);
        TuvalekTest::TearDown();
    }

    // Berlin as the city search stores it: automatic offset following its zone.
    void storeBerlin()
    {
        store().setString("city_country", "Berlin");
        store().setString("code_country", "DE");
        store().setDouble("latitude", 52.52437);
        store().setDouble("longitude", 13.41053);
        store().setDouble("altitude", 74.0);
        store().setString("time_zone", "Europe/Berlin");
        // The winter offset of Berlin. With the automatic mode on, the zone decides instead: the
        // tests expect a day in July to come out at +2 although 1.0 is stored here.
        store().setDouble("utc_offset", 1.0);
        store().setString("utc_Offset_auto", "ON");
        store().setBool("is_dst_offset", false);
        store().setString("al_asr_juristic_method_value", "shafii");
        store().setString("fajr_ishaa_time_adjustments_value", "angleNight");
        store().setString("time_format_value", "TIME_24");
        // With 1 the export method is looked up from the stored country and city; tests that want
        // a method picked by its number set this to 0.
        store().setInt("default_settings_on_off", 1);
    }

    // The date and time are wall clock in the given zone, and the clock gets that same zone, so
    // 9:00 in "Asia/Tokyo" is 9:00 on a device in Tokyo. The place's own zone in the settings is
    // not touched.
    void setDeviceNow(const QDate &date, const QTime &time, const char *zone)
    {
        const QTimeZone tz(zone);
        clock().setTimeZone(tz);
        clock().setNow(QDateTime(date, time, tz));
    }

    // Starts an export and waits for its callback, which may come during the call or from the
    // event loop. Up to ten rounds of events are processed, stopping as soon as a result is there.
    CalendarExporter::Result runExport(CalendarExporter &exporter, int days)
    {
        std::optional<CalendarExporter::Result> result;
        exporter.exportPrayerTimesToCalendar(days, [&](const CalendarExporter::Result &r) { result = r; });
        for (int i = 0; i < 10 && !result; ++i)
            processEvents();
        EXPECT_TRUE(result.has_value());
        // Without an answer the expectation above has already failed the test; a default result
        // keeps the caller from reading an empty optional.
        return result.value_or(CalendarExporter::Result{});
    }

    // Puts the last exported day together from its three keys. Keys holding 2, 1 and 2027 give 2
    // January 2027; three zeros give an invalid date.
    QDate storedDay()
    {
        return QDate(Keys::ExportCalendarYear.read(&store()), Keys::ExportCalendarMonth.read(&store()),
                     Keys::ExportCalendarDay.read(&store()));
    }

    // GoogleTest builds a new fixture object for each test, so this calendar starts empty every
    // time.
    FakeCalendarStore calendar;
};

TEST_F(CalendarExportTest, DaysAndStoredLastDayAcrossTheYearEnd)
{
    // Rows: the count chosen and the last day stored, from 27 December 2026.
    const struct
    {
        int days;
        // Today counts as the first day, so the last is today plus days - 1: 27 December plus 6 is
        // 2 January, plus 14 is 10 January.
        QDate last;
    } cases[] = {
        {7, QDate(2027, 1, 2)},
        {15, QDate(2027, 1, 10)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.days);
        const QList<QDate> list = CalendarExporter::exportDays(QDate(2026, 12, 27), c.days);
        // An assertion, not an expectation, because first() and last() below must not be called on
        // an empty list.
        ASSERT_EQ(list.size(), c.days);
        EXPECT_EQ(list.first(), QDate(2026, 12, 27));
        EXPECT_EQ(list.last(), c.last);

        // A calendar per row keeps the counts apart: 7 days make 35 events and 15 make 75, with
        // nothing left over from the row before.
        FakeCalendarStore fresh;
        CalendarExporter exporter(nullptr, &fresh);
        const auto result = runExport(exporter, c.days);
        EXPECT_EQ(result.outcome, Outcome::Exported);
        EXPECT_EQ(result.saved, c.days * 5);
        EXPECT_EQ(fresh.stored().size(), c.days * 5);
        EXPECT_EQ(storedDay(), c.last);
        EXPECT_TRUE(Keys::FirstPermissionExportAfter.read(&store()));
        EXPECT_EQ(Keys::NumberDaysCalendar.read(&store()), c.days);
    }
}

// The last day exported is read as one date from three keys: an export writes them in one
// commit, so a reader at any commit finds the period before or the one exported.
TEST_F(CalendarExportTest, TheLastDayExportedReachesTheFileInOneCommit)
{
    // The two strings at the end of the entry are the values of the listed keys before and after
    // the export, in the order of the key list: day, month, year, flag. "31|12|2026|1" becomes
    // "2|1|2027|1", where each of the three date parts changes, so a half-written date would show
    // as a mixture of the two.
    const QList<WatchedChoice> choices = {
        {"seven days exported over the year's end",
         {"export_google_calendar_day", "export_google_calendar_month", "export_google_calendar_year",
          "first_permission_Export_After"},
         [this](SettingsStore &s) {
             // The export needs the place and the method settings, so the fixture's keys are
             // copied into this store first. The period before is written after them, so that a
             // copied key can't replace it.
             for (const QString &key : store().keys())
                 s.setValue(key, store().value(key));
             s.setInt("export_google_calendar_day", 31);
             s.setInt("export_google_calendar_month", 12);
             s.setInt("export_google_calendar_year", 2026);
             s.setBool("first_permission_Export_After", true);
         },
         [](SettingsStore &s) {
             FakeCalendarStore fresh;
             CalendarExporter exporter(&s, &fresh);
             std::optional<CalendarExporter::Result> result;
             QEventLoop answered;
             exporter.exportPrayerTimesToCalendar(7, [&](const CalendarExporter::Result &r) {
                 result = r;
                 answered.quit();
             });
             // A calendar that never answers fails the test instead of holding it.
             QTimer::singleShot(60000, &answered, &QEventLoop::quit);
             // The loop is entered only while there is no result. If the callback came during the
             // call, its quit() ran before exec() and would not end it, and the wait would last
             // until the timer.
             if (!result)
                 answered.exec();
             // A failed assertion returns from this lambda, not from the test, and keeps the next
             // line from reading an empty optional.
             ASSERT_TRUE(result.has_value());
             EXPECT_EQ(result->outcome, Outcome::Exported);
         },
         "31|12|2026|1",
         "2|1|2027|1"},
    };
    // The index gives each database its own file name, so no two runs share a store.
    expectEachWrittenWhole(
        choices, [this](int i) { return tempPath(QStringLiteral("calendar-%1.sqlite").arg(i)); }, store());
}

// A period is valid when an export was saved, the stored day is a real date and today is not after
// it. The rows step over the end of a month and of a year, where comparing day or month numbers
// alone would go wrong: 1 April has a smaller day number than 31 March but is later.
TEST_F(CalendarExportTest, PeriodRule)
{
    // Rows: whether an export was ever saved, the stored day, today, and the answer.
    const struct
    {
        bool exported;
        QDate stored;
        QDate today;
        bool valid;
    } cases[] = {
        {true, QDate(2027, 1, 2), QDate(2026, 12, 31), true},
        {true, QDate(2027, 1, 2), QDate(2027, 1, 2), true},   // the last day still counts
        {true, QDate(2027, 1, 2), QDate(2027, 1, 3), false},
        {true, QDate(2027, 3, 31), QDate(2027, 4, 1), false},
        {true, QDate(2027, 3, 31), QDate(2028, 1, 1), false},
        {false, QDate(2027, 1, 2), QDate(2026, 12, 31), false}, // before any export
        {true, QDate(), QDate(2026, 12, 31), false},              // no day stored
    };
    CalendarExporter exporter(nullptr, &calendar);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        Keys::FirstPermissionExportAfter.write(c.exported, &store());
        // A row without a stored day writes 0 to the three keys, which together form no valid
        // date.
        Keys::ExportCalendarDay.write(c.stored.isValid() ? c.stored.day() : 0, &store());
        Keys::ExportCalendarMonth.write(c.stored.isValid() ? c.stored.month() : 0, &store());
        Keys::ExportCalendarYear.write(c.stored.isValid() ? c.stored.year() : 0, &store());
        EXPECT_EQ(exporter.isExportStillValid(c.today), c.valid);
    }
}

// Titles are checked twice for each row: from eventTitle with the language and place passed in,
// then from events built out of the stored settings, so both ways must agree. Indexes 0 and 6 are
// expected to give the English titles.
TEST_F(CalendarExportTest, TitlesInFiveLanguages)
{
    // Rows: language index, place, and the five titles.
    const struct
    {
        int language;
        const char *place;
        // Indexed by prayer in the same order as the events of a day.
        std::array<const char *, 5> titles;
    } cases[] = {
        {1, "Berlin", {"Berlin الفجر في", "Berlin الظهر في", "Berlin العصر في", "Berlin المغرب في", "Berlin العشاء في"}},
        {2, "Berlin", {"Fajr at Berlin", "Dhuhr at Berlin", "Asr at Berlin", "Maghrib at Berlin", "Isha at Berlin"}},
        {3, "Berlin", {"Fajr à Berlin", "Dohr à Berlin", "Asr à Berlin", "Maghrib à Berlin", "Icha à Berlin"}},
        {4, "Berlin", {"Subuh, Berlin", "Zuhur, Berlin", "Asar, Berlin", "Magrib, Berlin", "Isya, Berlin"}},
        {5, "Berlin", {"İmsak, Berlin", "Öğle, Berlin", "İkindi, Berlin", "Akşam, Berlin", "Yatsı, Berlin"}},
        {0, "Berlin", {"Fajr at Berlin", "Dhuhr at Berlin", "Asr at Berlin", "Maghrib at Berlin", "Isha at Berlin"}},
        {6, "", {"Fajr at ", "Dhuhr at ", "Asr at ", "Maghrib at ", "Isha at "}},
        {1, "", {" الفجر في", " الظهر في", " العصر في", " المغرب في", " العشاء في"}},
        // A place name is text, never a format.
        {2, "%1 %2", {"Fajr at %1 %2", "Dhuhr at %1 %2", "Asr at %1 %2", "Maghrib at %1 %2", "Isha at %1 %2"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        for (int p = 0; p < 5; ++p) {
            // With "%1 %2" as the place, a title built by filling placeholders one after another
            // would replace parts of the name itself; the row expects the name back unchanged.
            EXPECT_EQ(CalendarExporter::eventTitle(c.language, p, QString::fromUtf8(c.place)),
                      QString::fromUtf8(c.titles[size_t(p)]));
        }

        // From here on language and place come from the settings, the way a real export reads
        // them.
        AppLanguage::setAppLanguageIndex(c.language);
        store().setString("city_country", QString::fromUtf8(c.place));
        CalendarExporter exporter(nullptr, &calendar);
        const QList<CalendarEvent> events = exporter.eventsForDays({QDate(2026, 12, 27)});
        ASSERT_EQ(events.size(), 5);
        for (int p = 0; p < 5; ++p)
            EXPECT_EQ(events[p].title, QString::fromUtf8(c.titles[size_t(p)]));
    }
}

TEST_F(CalendarExportTest, FiveHalfHourEventsPerDayAtThePlacesTimes)
{
    CalendarExporter exporter(nullptr, &calendar);
    const QDate day(2026, 12, 27);
    const QList<CalendarEvent> events = exporter.eventsForDays({day, day.addDays(1)});
    ASSERT_EQ(events.size(), 10);

    // The expected times come from the engine with the stored input, but with the method the
    // exporter chose, since the comparison holds only if both sides use the same one.
    PrayerCalculationInput input = PrayerCalculation::storedInput();
    input.methodCode = exporter.exportMethod();
    const PrayerDayTimes times = PrayerCalculation::compute(input, day);
    const QStringList expected{times.fajr, times.dhuhr, times.asr, times.maghrib, times.ishaa};
    const QStringList uids{"tuvalek-prayer-20261227-fajr", "tuvalek-prayer-20261227-dhuhr",
                           "tuvalek-prayer-20261227-asr", "tuvalek-prayer-20261227-maghrib",
                           "tuvalek-prayer-20261227-ishaa"};
    const QTimeZone berlin("Europe/Berlin");
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(events[p].uid, uids[p]);
        // The event's start is an instant, so it is turned into Berlin time before it is compared
        // with the engine's text. An event at 11:10 UTC in December would read 12:10 here.
        EXPECT_EQ(events[p].start.toTimeZone(berlin).toString("HH:mm"), expected[p]);
        EXPECT_EQ(events[p].start.toTimeZone(berlin).date(), day);
        // Half an hour in seconds.
        EXPECT_EQ(events[p].start.secsTo(events[p].end), 1800);
    }
    // Index 5 is the first event of the second day, which shows that days follow one another in
    // the list and that the uid carries the event's own date.
    EXPECT_EQ(events[5].uid, "tuvalek-prayer-20261228-fajr");
}

TEST_F(CalendarExportTest, TwelveHourSettingStillGivesEveningEvents)
{
    // The setting changes how times are written for display. An evening time taken from such text
    // without its half of the day would land twelve hours early, for example 21:30 at 9:30, and
    // fail the hour checks below.
    store().setString("time_format_value", "TIME_12");
    CalendarExporter exporter(nullptr, &calendar);
    const QList<CalendarEvent> events = exporter.eventsForDays({QDate(2026, 6, 21)});
    ASSERT_EQ(events.size(), 5);
    const QTimeZone berlin("Europe/Berlin");
    // Maghrib in Berlin in June is after nine in the evening, Ishaa later still.
    EXPECT_GE(events[3].start.toTimeZone(berlin).time().hour(), 21);
    EXPECT_GE(events[4].start.toTimeZone(berlin).time().hour(), 22);
    // Fajr must stay in the morning too, before Dhuhr.
    EXPECT_LT(events[0].start, events[1].start);
}

TEST_F(CalendarExportTest, EventsSitAtThePlacesWallClockWhateverTheDevicesZone)
{
    // Rows: device zone; the place's offset mode, stored offset and switch; the offset
    // the events must be at on 1 July 2026.
    const struct
    {
        const char *deviceZone;
        const char *mode;
        double stored;
        bool dst;
        // In automatic mode the zone's offset on the day counts and the stored 1.0 does not. In
        // manual mode it is the stored offset plus one hour when the switch is on: 1.0 + 1 = 2.0,
        // and 1.0 without it.
        double expectedHours;
    } cases[] = {
        {"Asia/Tokyo", "ON", 1.0, false, 2.0},       // follows Europe/Berlin: summer time
        {"America/New_York", "ON", 1.0, false, 2.0},
        {"Asia/Tokyo", "OFF", 1.0, true, 2.0},       // manual offset with the switch
        {"Asia/Tokyo", "OFF", 1.0, false, 1.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.deviceZone << " " << c.mode << " " << c.dst);
        // The device's zone changes while the place stays Berlin, so an event built from the
        // device's wall clock would be hours off.
        setDeviceNow(QDate(2026, 6, 30), QTime(9, 0), c.deviceZone);
        store().setString("utc_Offset_auto", c.mode);
        store().setDouble("utc_offset", c.stored);
        store().setBool("is_dst_offset", c.dst);
        CalendarExporter exporter(nullptr, &calendar);
        const QDate day(2026, 7, 1);
        const QList<CalendarEvent> events = exporter.eventsForDays({day});
        ASSERT_EQ(events.size(), 5);
        PrayerCalculationInput input = PrayerCalculation::storedInput();
        input.methodCode = exporter.exportMethod();
        // The engine is given the offset directly here, so the expectation does not depend on how
        // the exporter works out its own.
        const PrayerDayTimes times = PrayerCalculation::computeAtOffset(input, day, c.expectedHours);
        // The wall clock time is first read as if it were UTC, then moved back by the offset:
        // 13:10 at +2 becomes 13:10 UTC less 7200 s, which is 11:10 UTC.
        const QDateTime dhuhrUtc = QDateTime(day, QTime::fromString(times.dhuhr, "HH:mm"), Qt::UTC)
                                       .addSecs(-qint64(c.expectedHours * 3600));
        EXPECT_EQ(events[1].start, dhuhrUtc);
    }
}

TEST_F(CalendarExportTest, EachDayTakesItsOwnRamadanFlag)
{
    // Umm al-Qura: Isha 90 minutes after Maghrib, 120 in Ramadan (1 Ramadan 1447 is
    // about 18 February 2026). An export started before Ramadan spans both.
    store().setInt("default_settings_on_off", 0);
    // Takes effect because the line above turns the lookup by place off; the assertion below makes
    // sure the method is the one whose Isha depends on Ramadan before intervals are measured.
    store().setInt("prayer_times_calculation_method_value_Integer", 3);
    ASSERT_EQ(CalendarExporter(nullptr, &calendar).exportMethod(), "makkah");
    setDeviceNow(QDate(2026, 2, 14), QTime(9, 0), "Europe/Berlin");
    CalendarExporter exporter(nullptr, &calendar);
    // 14 to 28 February, so the range begins before Ramadan and ends within it.
    const QList<QDate> days = CalendarExporter::exportDays(QDate(2026, 2, 14), 15);
    const QList<CalendarEvent> events = exporter.eventsForDays(days);
    ASSERT_EQ(events.size(), 75);
    for (int d = 0; d < days.size(); ++d) {
        SCOPED_TRACE(days[d].toString(Qt::ISODate).toStdString());
        // Maghrib and Isha of day d: for d = 2 these are events 13 and 14.
        const qint64 minutes = events[d * 5 + 3].start.secsTo(events[d * 5 + 4].start) / 60;
        EXPECT_EQ(minutes, PrayerCalculation::isRamadan(days[d], 0) ? 120 : 90);
    }
    // The loop takes its expectation from isRamadan, so it would also pass if the flag never
    // changed. These two lines prove that the range really holds days of both kinds.
    EXPECT_FALSE(PrayerCalculation::isRamadan(days.first(), 0));
    EXPECT_TRUE(PrayerCalculation::isRamadan(days.last(), 0));
}

// The export's Ramadan is that of the corrected Hijri date, as everywhere: with +1,
// 17 February 2026 is 1 Ramadan. And Makkah stored under its Arabic name (chosen from an
// Arabic search) is exported with its own method. Arabic interface.
TEST_F(CalendarExportTest, RamadanFollowsTheCorrectionAndTheMethodTheRow)
{
    AppLanguage::setAppLanguageIndex(1);
    store().setString("city_country", QString::fromUtf8("\u0645\u0643\u0629 \u0627\u0644\u0645\u0643\u0631\u0645\u0629"));
    store().setString("code_country", "SA");
    store().setDouble("latitude", 21.42664);
    store().setDouble("longitude", 39.82563);
    store().setDouble("altitude", 333.0);
    store().setString("time_zone", "Asia/Riyadh");
    store().setDouble("utc_offset", 3.0);
    CalendarExporter exporter(nullptr, &calendar);
    // The fixture leaves the lookup by place on, so the method is found from the country and the
    // Arabic city name.
    EXPECT_EQ(exporter.exportMethod(), "makkah");

    const struct
    {
        int correction;
        // Minutes from Maghrib to Isha: 120 when the corrected date falls in Ramadan, otherwise
        // 90. Only +1 brings this day into the month.
        qint64 ishaAfterMaghrib;
    } cases[] = {{0, 90}, {1, 120}, {-1, 90}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.correction);
        store().setInt("value_day_hijri", c.correction);
        const QList<CalendarEvent> events = exporter.eventsForDays({QDate(2026, 2, 17)});
        ASSERT_EQ(events.size(), 5);
        EXPECT_EQ(events[3].start.secsTo(events[4].start) / 60, c.ishaAfterMaghrib);
        // Maghrib is at 15:22 UTC, so 90 minutes give 16:52 and 120 give 17:22, which is 19:52 and
        // 20:22 on a clock in Riyadh at +3. Fixed instants catch a shift of both events that the
        // interval alone would not show.
        EXPECT_EQ(events[4].start, QDateTime(QDate(2026, 2, 17), QTime(c.correction == 1 ? 17 : 16, c.correction == 1 ? 22 : 52), Qt::UTC));
    }
}

TEST_F(CalendarExportTest, MethodLookupThatFindsNothingUsesTheEnginesFallback)
{
    // Neither the country nor the city is one the lookup is expected to know.
    store().setString("code_country", "ZZ");
    store().setString("city_country", "Nowhere");
    EXPECT_EQ(CalendarExporter(nullptr, &calendar).exportMethod(), "mwl");
    store().setInt("default_settings_on_off", 0);
    // The same fallback for the other way of choosing: a method number that matches no method.
    store().setInt("prayer_times_calculation_method_value_Integer", 99);
    EXPECT_EQ(CalendarExporter(nullptr, &calendar).exportMethod(), "mwl");
}

// Exporting twice must leave one event for each prayer of each day. The uid holds just the date
// and the prayer, so a day exported again gives the same uids.
TEST_F(CalendarExportTest, ExportingAgainReplacesInsteadOfDoubling)
{
    CalendarExporter exporter(nullptr, &calendar);
    EXPECT_EQ(runExport(exporter, 7).outcome, Outcome::Exported);
    EXPECT_EQ(calendar.stored().size(), 35);
    // Two days later, 15 days: the five shared days are replaced, the rest added.
    setDeviceNow(QDate(2026, 12, 29), QTime(9, 0), "Europe/Berlin");
    EXPECT_EQ(runExport(exporter, 15).outcome, Outcome::Exported);
    // The first export covers 27 December to 2 January and the second 29 December to 12 January.
    // They share five days, so 7 + 15 - 5 = 17 days remain, including the two that only the first
    // one covered.
    EXPECT_EQ(calendar.stored().size(), 17 * 5);
    EXPECT_EQ(storedDay(), QDate(2027, 1, 12));
}

// An export that can't be saved must report why, print its line and leave the earlier period as it
// was, so that the settings never claim days the calendar does not hold.
TEST_F(CalendarExportTest, RefusedOrFailedExportStoresNothing)
{
    // Rows: the calendar's access, a save error, the outcome.
    const struct
    {
        CalendarAccess access;
        const char *saveError;
        Outcome outcome;
        const char *line;
    } cases[] = {
        {CalendarAccess::Unavailable, "", Outcome::Unavailable, "No calendar store to write to."},
        {CalendarAccess::ReadOnly, "", Outcome::ReadOnly, "The calendar store is read-only."},
        {CalendarAccess::Authorized, "Disk full", Outcome::Failed, "Disk full"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        // Known values are written before each export, so that an unwanted write shows: a
        // successful one would set the flag to true and the day to 2 January 2027.
        Keys::FirstPermissionExportAfter.write(false, &store());
        Keys::ExportCalendarDay.write(5, &store());
        Keys::ExportCalendarMonth.write(6, &store());
        Keys::ExportCalendarYear.write(2026, &store());
        FakeCalendarStore refusing(c.access);
        refusing.setSaveError(QString::fromUtf8(c.saveError));
        CalendarExporter exporter(nullptr, &refusing);
        // Turns the category's info messages on and must be in place before the export, as must
        // the object that collects the printed lines.
        const EnabledLogs logs("tuvalek.calendar.info=true");
        PrintedLines printed;
        const auto result = runExport(exporter, 7);
        const QString out = printed.lines().join(u'\n');
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_TRUE(out.contains(QString::fromUtf8(c.line))) << out.toStdString();
        EXPECT_TRUE(refusing.stored().isEmpty());
        EXPECT_FALSE(Keys::FirstPermissionExportAfter.read(&store()));
        EXPECT_EQ(storedDay(), QDate(2026, 6, 5));
    }
}

TEST_F(CalendarExportTest, IcsFileHoldsTheSameEvents)
{
    AppLanguage::setAppLanguageIndex(4);  // "Subuh, Berlin": a comma to escape
    // Together with the comma of the title this puts three characters that iCalendar text must
    // escape into one summary: comma, semicolon and backslash. The last is written twice here
    // because of the C++ literal.
    store().setString("city_country", "Berlin; Mitte\\Nord");
    CalendarExporter exporter(nullptr, &calendar);
    QString error;
    const QString path = exporter.exportToIcsFile(7, tempPath("Documents"), &error);
    ASSERT_FALSE(path.isEmpty()) << error.toStdString();
    EXPECT_TRUE(path.endsWith("/Documents/tuvalek-prayer-times.ics"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"));
    EXPECT_TRUE(text.endsWith("END:VCALENDAR\r\n"));
    // Seven days of five events.
    EXPECT_EQ(text.count("BEGIN:VEVENT"), 35);
    EXPECT_TRUE(text.contains("UID:tuvalek-prayer-20261227-fajr\r\n"));
    EXPECT_TRUE(text.contains("SUMMARY:Subuh\\, Berlin\\; Mitte\\\\Nord\r\n"));
    // Splitting at the line feed leaves the carriage return on each line, which is why the bound
    // is one above the 75 octets allowed.
    for (const QByteArray &line : text.split('\n'))
        EXPECT_LE(line.size(), 76) << line.toStdString();  // 75 octets and the CR

    // A long Arabic title is folded between characters, never inside one.
    const CalendarEvent longTitle{"u", QString(60, QChar(0x0627)), QDateTime(QDate(2026, 1, 1), QTime(5, 0), Qt::UTC),
                                  QDateTime(QDate(2026, 1, 1), QTime(5, 30), Qt::UTC)};
    // Each of the 60 letters takes two octets in UTF-8, so with "SUMMARY:" the line has 128 and
    // must be folded. After the 8 octets of the name, 67 are left up to the limit, an odd number,
    // so a cut made purely by octets at 75 would split the 34th letter.
    const QByteArray folded = CalendarExporter::icsText({longTitle}, QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC));
    QByteArray unfolded = folded;
    // A fold is a line break followed by one space; taking both out must give the title back
    // whole.
    unfolded.replace("\r\n ", "");
    EXPECT_TRUE(unfolded.contains("SUMMARY:" + QString(60, QChar(0x0627)).toUtf8()));
    // Each line is decoded on its own, so half a letter at either side of a fold would turn into
    // the replacement character.
    for (const QByteArray &line : folded.split('\n'))
        EXPECT_FALSE(QString::fromUtf8(line).contains(QChar::ReplacementCharacter));
}

} // namespace
