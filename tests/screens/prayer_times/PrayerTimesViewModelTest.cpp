/*
 * Exercises the view model behind the prayer list against a controlled clock, an editable
 * key-value store and fake notification and widget centers. A test writes settings and the time
 * first, lets view() build the model, drives it with appear(), tick(), the day arrows or a store
 * change, then compares rows and header with times and Hijri texts worked out separately. Store
 * changes and day steps are mostly followed by processEvents() before the results are read.
 * Table-driven tests build a new model for each case or reset the shared one, so that one case's
 * shown day doesn't leak into the next.
 */
#include "engine/hijri/HijriCorrection.h"
#include "location/CalculationSettingsReset.h"
#include "location/StoredPlace.h"
#include "EngineTestPlaces.h"
#include "SearchedCity.h"
#include "TuvalekTest.h"

#include "engine/PrayerCalculation.h"
#include "engine/PrayerManagement.h"
#include "engine/hijri/HijriDates.h"
#include "hijri/TodayHijriDate.h"
#include "coordinators/HomeRefreshService.h"
#include "engine/RearmRequest.h"
#include "platform/FakeNotificationCenter.h"
#include "platform/WidgetCenter.h"
#include "screens/prayer_times/PrayerTimesViewModel.h"

#include <QLocale>
#include <memory>
#include <vector>
#include <string>

namespace {

// Makkah keeps UTC+3 all year: a place time is the UTC instant three hours earlier.
QDateTime makkahTime(const QDate &date, int hour, int minute, int second = 0)
{
    // The date can change in the shift: 00:00:10 on 16 March in Makkah becomes 21:00:10 UTC on 15
    // March. The midnight tests rely on this gap between the place's date and the UTC date.
    return QDateTime(date, QTime(hour, minute, second), QTimeZone("UTC")).addSecs(-3 * 3600);
}

// Turns a clock text into minutes since midnight, so that tests can add, subtract and split them
// with / 60 and % 60. Text that doesn't parse gives -1, which no real time of day can equal.
int clockMinutesOf(const QString &text)
{
    return PrayerManagement::minutesOfClockText(text).value_or(-1);
}

// Shared ground for the tests: Makkah is the stored place and it is 09:00 there on Tuesday 10
// March 2026, unless a test moves the clock or chooses another city.
class PrayerTimesViewModelTest : public TuvalekTest
{
protected:
    // The base class goes first because store() and clock() are used right after it. The fakes are
    // registered before any model exists, so a model built later by view() finds them as the
    // current centers.
    void SetUp() override
    {
        TuvalekTest::SetUp();
        NotificationCenter::setCurrent(&m_center);
        WidgetCenter::setCurrent(&m_widgets);
        kMakkah.store(store());
        setNow(QDate(2026, 3, 10), 9, 0);
    }
    // Takes things down in the opposite order: the model goes while the fake centers are still
    // registered and the base fixture still stands. Clearing the current centers afterwards keeps
    // the static pointers from outliving the members they point to.
    void TearDown() override
    {
        m_view.reset();
        NotificationCenter::setCurrent(nullptr);
        WidgetCenter::setCurrent(nullptr);
        TuvalekTest::TearDown();
    }

    void setNow(const QDate &date, int hour, int minute, int second = 0)
    {
        // Takes the hour and minute as read in Makkah, even though the clock itself is set to an
        // instant in UTC.
        clock().setNow(makkahTime(date, hour, minute, second));
    }
    // Builds the model on first use, not in SetUp, so a test can still change the store or the
    // clock beforehand and have the model start from those values. After m_view.reset() the next
    // call starts a new model, and references to the former one are dangling.
    PrayerTimesViewModel &view()
    {
        if (!m_view)
            m_view = std::make_unique<PrayerTimesViewModel>();
        return *m_view;
    }
    // The marked rows (opacity 10).
    QList<int> markedRows()
    {
        QList<int> marked;
        // Ordinary rows have opacity 0.6 and empty ones 0.0, so a limit of 1.0 separates the
        // marked row's 10 from both.
        for (int i = 0; i < 6; ++i) {
            if (view().rows()->row(i).opacity > 1.0)
                marked << i;
        }
        return marked;
    }
    // Reads the stored settings at the moment of the call. Expected times must therefore be taken
    // while the settings under test are in force; a later call after a store change can give other
    // times.
    PrayerDayTimes timesOf(const QDate &date)
    {
        return PrayerCalculation::compute(PrayerCalculation::storedInput(), date);
    }
    // Leaves one pending request in the fake center, so the re-arm test has something armed that a
    // removal could take away. The trigger lies months after the fixture's date.
    void armOneRequest()
    {
        NotificationRequest request;
        request.identifier = NotificationCenter::newIdentifier();
        request.title = QStringLiteral("Fajr");
        request.trigger = {2026, 12, 1, 5, 0};
        m_center.add(request);
        processEvents();
    }

    FakeNotificationCenter m_center;
    FakeWidgetCenter m_widgets;
    // Declared after the fakes, so it would be destroyed before them even if TearDown had not
    // already reset it.
    std::unique_ptr<PrayerTimesViewModel> m_view;
};

TEST_F(PrayerTimesViewModelTest, AppearingShowsTheDayAtOnceWithoutAnyCounterRaise)
{
    // No processEvents() follows: the rows, the mark and the place name must be ready when
    // appear() returns, not one event loop turn later.
    view().appear();
    const PrayerDayTimes times = timesOf(QDate(2026, 3, 10));
    EXPECT_EQ(view().rows()->row(0).time, times.fajr);
    EXPECT_EQ(view().rows()->row(5).time, times.ishaa);
    EXPECT_EQ(markedRows().size(), 1);
    EXPECT_TRUE(view().isTicking());
    EXPECT_EQ(view().placeText(), QStringLiteral("Makkah"));
    EXPECT_EQ(store().intValue(QStringLiteral("tag_view")), 0);
    view().disappear();
    EXPECT_FALSE(view().isTicking());
}

TEST_F(PrayerTimesViewModelTest, NoPlaceStoredLeavesTheRowsEmpty)
{
    // Without coordinates there is nothing to compute from. Opacity 0.0 then tells an empty row
    // from an ordinary one at 0.6, and no Fajr time may be written to the store either.
    store().remove(QStringLiteral("latitude"));
    store().remove(QStringLiteral("longitude"));
    view().appear();
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(view().rows()->row(i).time.isEmpty());
        EXPECT_EQ(view().rows()->row(i).opacity, 0.0);
    }
    EXPECT_FALSE(store().contains(QStringLiteral("prayer_time_fajr")));
}

TEST_F(PrayerTimesViewModelTest, TimeLeftOrSinceTodaysPrayer)
{
    const QDate day(2026, 3, 10);
    const PrayerDayTimes t = timesOf(day);
    struct Case
    {
        const char *what;
        int nowMinutes;   // place clock
        int markedRow;
        QString sign;
        QString expected; // remaining text; minutes when the sign is "+"
        int minutes;
    };
    const int asr = clockMinutesOf(t.asr);
    const int dhuhr = clockMinutesOf(t.dhuhr);
    const int ishaa = clockMinutesOf(t.ishaa);
    // After Dhuhr the text depends on whether the clock hour has changed. With Dhuhr at 12:28, 25
    // minutes later is 12:53 and the text is "25"; with Dhuhr at 12:40 it is 13:05 and the text is
    // "0:25". The expectation is derived from the computed time, so it holds for either.
    const int dhuhrLater = dhuhr + 25;
    const bool sameHour = dhuhrLater / 60 == dhuhr / 60;
    // Before a prayer the coming row is marked and the text is hours and minutes without padding:
    // 125 minutes gives "2:5", not "2:05". After Ishaa the text stays in plain minutes even past
    // the hour, so 75 minutes is "75" and not "1:15".
    const Case cases[] = {
        {"20 minutes before Asr", asr - 20, 3, "-", "0:20", 0},
        {"25 minutes after Dhuhr", dhuhrLater, 2, "+", sameHour ? "25" : "0:25", 25},
        {"75 minutes after Ishaa", ishaa + 75, 5, "+", "75", 75},
        {"two hours before Asr", asr - 125, 3, "-", "2:5", 0},
    };
    for (const Case &c : cases) {
        setNow(day, c.nowMinutes / 60, c.nowMinutes % 60);
        // A separate model for each case, computed directly without appear(), so no running tick
        // or earlier state takes part in the result.
        PrayerTimesViewModel model;
        model.calculateDayPrayerTimes();
        EXPECT_EQ(model.sign(), c.sign) << c.what;
        EXPECT_EQ(model.remainingPrayerString(), c.expected) << c.what;
        if (c.sign == QLatin1String("+")) {
            EXPECT_EQ(model.minutes(), c.minutes) << c.what;
        }
        const PrayerRowsModel::Row &row = model.rows()->row(c.markedRow);
        EXPECT_EQ(row.opacity, 10.0) << c.what;
        EXPECT_EQ(row.font, QStringLiteral("Roboto-Medium")) << c.what;
        // The marked row carries the countdown text itself; the loop below makes sure that no
        // second row shows one.
        EXPECT_EQ(row.timeLeft, model.remainingPrayerString()) << c.what;
        for (int i = 0; i < 6; ++i) {
            if (i == c.markedRow)
                continue;
            EXPECT_EQ(model.rows()->row(i).opacity, 0.6) << c.what;
            EXPECT_EQ(model.rows()->row(i).font, QStringLiteral("Roboto-Light")) << c.what;
            EXPECT_TRUE(model.rows()->row(i).timeLeft.isEmpty()) << c.what;
        }
    }
}

TEST_F(PrayerTimesViewModelTest, CountdownColourAndElapsedText)
{
    struct Urgent { const char *text; const char *sign; bool urgent; };
    // The pairs sit on both sides of the limits. Before a prayer, 30 minutes is urgent and 31 is
    // not; after it, 39 is urgent and 40 is not. "1:05" guards against looking at the minutes
    // alone, and "39" and "0:39" must be read alike. Unreadable text or a missing sign gives
    // false.
    const Urgent urgent[] = {
        {"0:30", "-", true}, {"0:31", "-", false}, {"1:05", "-", false}, {"39", "+", true},
        {"40", "+", false}, {"0:39", "+", true}, {"75", "+", false}, {"x", "-", false}, {"0:5", "", false},
    };
    for (const Urgent &u : urgent) {
        EXPECT_EQ(PrayerTimesViewModel::isCountdownUrgent(QString::fromLatin1(u.text), QString::fromLatin1(u.sign)),
                  u.urgent) << u.text << u.sign;
    }
    struct Elapsed { int minutes; int seconds; const char *text; };
    // Minutes of 60 and over are carried into hours, but hours aren't wrapped at 24: 75 minutes
    // and 5 seconds is 01:15:05, and 1500 minutes is 25:00:00.
    const Elapsed elapsed[] = {{75, 5, "01:15:05"}, {1500, 0, "25:00:00"}, {0, 59, "00:00:59"}, {1, 0, "00:01:00"}};
    for (const Elapsed &e : elapsed)
        EXPECT_EQ(PrayerTimesViewModel::elapsedText(e.minutes, e.seconds), QString::fromLatin1(e.text));
}

TEST_F(PrayerTimesViewModelTest, TickFollowsThePlaceClockAndRecomputesEachNewMinute)
{
    const QDate day(2026, 3, 10);
    const int dhuhr = clockMinutesOf(timesOf(day).dhuhr);
    // Starts 3 minutes and 10 seconds after Dhuhr, in the middle of a minute, so the first tick
    // can move the seconds without reaching a new minute.
    setNow(day, (dhuhr + 3) / 60, (dhuhr + 3) % 60, 10);
    view().appear();
    EXPECT_EQ(view().sign(), QStringLiteral("+"));
    EXPECT_EQ(view().remainingTimeText(), QStringLiteral("00:03:10"));
    const int computations = view().computations();

    // From second 10 to second 15 of the same minute: the text moves on, but the day isn't
    // computed again.
    clock().advanceSecs(5);
    view().tick();
    EXPECT_EQ(view().remainingTimeText(), QStringLiteral("00:03:15"));
    EXPECT_EQ(view().computations(), computations);

    // 15 + 50 seconds is 65, which is second 5 of the next minute. That crossing costs exactly one
    // computation, and the elapsed text goes from 00:03:15 to 00:04:05.
    clock().advanceSecs(50);
    view().tick();
    EXPECT_EQ(view().computations(), computations + 1);
    EXPECT_EQ(view().remainingTimeText(), QStringLiteral("00:04:05"));
}

TEST_F(PrayerTimesViewModelTest, ShownDayUsesTheStoredMethodAdjustmentsAndItsOwnDay)
{
    store().setInt(QStringLiteral("times_adjustment_Fajr"), 5);
    view().appear();
    view().showNextDay();
    processEvents();
    const QDate tomorrow(2026, 3, 11);
    EXPECT_EQ(view().shownDate(), tomorrow);
    // Has to be taken while the 5 minute adjustment is still stored, because timesOf() reads the
    // store as it is now.
    const PrayerDayTimes expected = timesOf(tomorrow);
    EXPECT_EQ(view().rows()->row(0).time, expected.fajr);
    EXPECT_EQ(view().rows()->row(3).time, expected.asr);
    // Removing the adjustment and computing the same day again proves that the 5 minutes really
    // were part of the expected Fajr. Otherwise the row check could pass with both sides ignoring
    // the setting.
    store().setInt(QStringLiteral("times_adjustment_Fajr"), 0);
    EXPECT_EQ(clockMinutesOf(expected.fajr) - clockMinutesOf(timesOf(tomorrow).fajr), 5);

    // A paged day marks no row and counts nothing down.
    EXPECT_TRUE(markedRows().isEmpty());
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(view().rows()->row(i).font, QStringLiteral("Roboto-Light"));
        EXPECT_TRUE(view().rows()->row(i).timeLeft.isEmpty());
    }
}

TEST_F(PrayerTimesViewModelTest, RamadanAndFridayAreThoseOfTheShownDay)
{
    struct Case { QDate today; int steps; bool ramadan; const char *noon; };
    // The steps are presses of the next-day arrow, and the label must come from the day reached.
    // Three steps from Tuesday give Friday's label, although today is still Tuesday; one step from
    // 9 April does the same outside Ramadan.
    const Case cases[] = {
        {QDate(2026, 3, 10), 0, true, "Dhuhr"},     // 21 Ramadan 1447, a Tuesday
        {QDate(2026, 3, 10), 3, true, "Jumu'ah"},   // Friday 13 March
        {QDate(2026, 3, 10), 4, true, "Dhuhr"},     // Saturday
        {QDate(2026, 4, 9), 1, false, "Jumu'ah"},   // Friday 10 April, Shawwal
        {QDate(2026, 4, 10), 0, false, "Jumu'ah"},
    };
    for (const Case &c : cases) {
        setNow(c.today, 9, 0);
        PrayerTimesViewModel model;
        model.appear();
        for (int i = 0; i < c.steps; ++i) {
            model.showNextDay();
            processEvents();
        }
        EXPECT_EQ(model.isRamadan(), c.ramadan) << c.today.toString(Qt::ISODate).toStdString() << "+" << c.steps;
        EXPECT_EQ(model.dhuhrOrJumuah(), QString::fromUtf8(c.noon)) << c.today.toString(Qt::ISODate).toStdString() << "+" << c.steps;
    }
}

// The list's Ramadan, and with it Makkah's Isha, follows the corrected Hijri date the
// header shows: with +1, 17 February 2026 is 1 Ramadan 1447 and Isha is Maghrib + 120.
// Arabic interface, automatic offset with the place's zone.
TEST_F(PrayerTimesViewModelTest, RamadanFollowsTheHijriCorrection)
{
    store().setInt(QStringLiteral("language_index"), 1);
    store().setString(QStringLiteral("time_zone"), QStringLiteral("Asia/Riyadh"));
    // The 24-hour form lets the row texts be compared with the literal times below and parsed back
    // into minutes.
    store().setString(QStringLiteral("time_format_value"), QStringLiteral("TIME_24"));
    struct Case { QDate today; int steps; int correction; bool ramadan; const char *isha; };
    // Maghrib on 17 February is 18:22 in both of the first two cases: plus 90 minutes is 19:52,
    // plus 120 in Ramadan is 20:22. The third must give the same as the second although the day is
    // reached by paging. The last has no literal time, so only the gap between the two prayers is
    // checked.
    const Case cases[] = {
        {QDate(2026, 2, 17), 0, 0, false, "19:52"},
        {QDate(2026, 2, 17), 0, 1, true, "20:22"},
        {QDate(2026, 2, 16), 1, 1, true, "20:22"},  // paged to 17 February
        {QDate(2026, 2, 16), 2, -1, false, nullptr}, // 18 February shown as 30 Sha'ban
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString() + "+" + std::to_string(c.steps) + " correction "
                     + std::to_string(c.correction));
        store().setInt(QStringLiteral("value_day_hijri"), c.correction);
        setNow(c.today, 9, 0);
        PrayerTimesViewModel model;
        model.appear();
        for (int i = 0; i < c.steps; ++i) {
            model.showNextDay();
            processEvents();
        }
        EXPECT_EQ(model.isRamadan(), c.ramadan);
        const int maghrib = clockMinutesOf(model.rows()->row(4).time);
        const int isha = clockMinutesOf(model.rows()->row(5).time);
        // Measures the gap and not just the flag, so a list that says Ramadan but still computes
        // Isha the ordinary way fails here.
        EXPECT_EQ(isha - maghrib, c.ramadan ? 120 : 90);
        if (c.isha) {
            EXPECT_EQ(model.rows()->row(5).time, QLatin1String(c.isha));
        }
    }
}

TEST_F(PrayerTimesViewModelTest, FridayLabelGoesAfterMidnight)
{
    setNow(QDate(2026, 3, 13), 23, 59, 30);
    view().appear();
    EXPECT_EQ(view().dhuhrOrJumuah(), QStringLiteral("Jumu'ah"));
    // 23:59:30 plus 60 seconds is 00:00:30 on Saturday. One tick has to move the shown day, the
    // noon label and the day number together.
    clock().advanceSecs(60);
    view().tick();
    EXPECT_EQ(view().shownDate(), QDate(2026, 3, 14));
    EXPECT_EQ(view().dhuhrOrJumuah(), QStringLiteral("Dhuhr"));
    EXPECT_EQ(view().dayG(), QStringLiteral("14"));
}

TEST_F(PrayerTimesViewModelTest, DaySteppingAcrossMonthAndYearEndsAndBack)
{
    struct Case { QDate today; QString day; QString month; QString year; };
    // One step forward from each: out of a 31-day month, out of the year, and into 29 February of
    // a leap year. The texts are expected without leading zeros.
    const Case cases[] = {
        {QDate(2026, 1, 31), "1", "2", "2026"},
        {QDate(2026, 12, 31), "1", "1", "2027"},
        {QDate(2028, 2, 28), "29", "2", "2028"},
    };
    for (const Case &c : cases) {
        setNow(c.today, 10, 0);
        PrayerTimesViewModel model;
        model.appear();
        model.showNextDay();
        processEvents();
        EXPECT_EQ(model.dayG(), c.day);
        EXPECT_EQ(model.monthG(), c.month);
        EXPECT_EQ(model.yearG(), c.year);
        // The tab index is the distance in days from today, so one step gives 1 and coming back
        // gives 0.
        EXPECT_EQ(model.selectedTab(), 1);
        EXPECT_TRUE(model.isClickedInArrow());

        model.showPreviousDay();
        processEvents();
        EXPECT_EQ(model.shownDate(), c.today);
        EXPECT_EQ(model.selectedTab(), 0);
        EXPECT_FALSE(model.isClickedInArrow());
        EXPECT_EQ(model.dayG(), QString::number(c.today.day()));

        // At today the previous-day arrow moves nothing and raises nothing.
        const qint64 counter = store().intValue(QStringLiteral("permission_auto_refresh_home_value"));
        model.showPreviousDay();
        processEvents();
        EXPECT_EQ(model.shownDate(), c.today);
        EXPECT_EQ(store().intValue(QStringLiteral("permission_auto_refresh_home_value")), counter);
    }
}

TEST_F(PrayerTimesViewModelTest, ThreeStepsForwardOneBackThenToday)
{
    view().appear();
    // The steps are taken back to back without letting events run between them, so each must build
    // on the day the previous one reached: 10 + 3 - 1 is 12 March, tab 2.
    for (int i = 0; i < 3; ++i)
        view().showNextDay();
    view().showPreviousDay();
    processEvents();
    EXPECT_EQ(view().shownDate(), QDate(2026, 3, 12));
    EXPECT_EQ(view().selectedTab(), 2);
    view().showToday();
    processEvents();
    EXPECT_EQ(view().shownDate(), QDate(2026, 3, 10));
    EXPECT_EQ(view().selectedTab(), 0);
    EXPECT_FALSE(view().isClickedInArrow());
    EXPECT_EQ(markedRows().size(), 1);
}

TEST_F(PrayerTimesViewModelTest, APagedDayThatBecomesTodayShowsTodayAgain)
{
    // 31 January paged from 30 January; midnight then passes twice.
    setNow(QDate(2026, 1, 30), 22, 0);
    view().appear();
    view().showNextDay();
    processEvents();
    EXPECT_TRUE(view().isClickedInArrow());
    // The paged 31 January is now yesterday. Since a day behind today can't stay shown, the list
    // must fall back to 1 February with the arrow state and the tab cleared.
    setNow(QDate(2026, 2, 1), 0, 5);
    view().calculateDayPrayerTimes();
    EXPECT_EQ(view().shownDate(), QDate(2026, 2, 1));
    EXPECT_FALSE(view().isClickedInArrow());
    EXPECT_EQ(view().selectedTab(), 0);
    EXPECT_EQ(markedRows().size(), 1);
}

TEST_F(PrayerTimesViewModelTest, HijriTextsKeepTheCorrectionOnEveryPagedDay)
{
    store().setInt(QStringLiteral("value_day_hijri"), 1);
    // These are the corrected texts for today: 10 March is 21 Ramadan, and the correction of +1
    // makes it 22.
    store().setString(QStringLiteral("day_hijri_number_prayer_list"), QStringLiteral("22"));
    store().setString(QStringLiteral("month_hijri_number_prayer_list"), QStringLiteral("9"));
    store().setString(QStringLiteral("year_hijri_number_list"), QStringLiteral("1447"));
    view().appear();
    EXPECT_EQ(view().dayHijri(), QStringLiteral("22"));
    EXPECT_EQ(view().hijriMonthName(), QStringLiteral("Ramadan"));

    // Noon in the clock's own zone keeps the conversion well away from midnight, where a shift of
    // a few hours would pick another day.
    const auto hijriDay = [](const QDate &date) {
        return DateExt::hijriDateText(QDateTime(date, QTime(12, 0), Clock::instance().timeZone()), QStringLiteral("dd"));
    };
    // The second round shows that going back to today restores "22" and that the correction isn't
    // added again with every trip.
    for (int round = 0; round < 2; ++round) {
        view().showNextDay();
        processEvents();
        // The shown day is 11 March; with the correction of +1 its Hijri day is that of 12 March.
        EXPECT_EQ(view().dayHijri(), hijriDay(QDate(2026, 3, 12))) << round;
        view().showToday();
        processEvents();
        EXPECT_EQ(view().dayHijri(), QStringLiteral("22")) << round;
    }
}

// The "RESET" answer of a change of place sets the correction back to 0: the header
// must show the uncorrected date, not the corrected texts stored with the old value.
TEST_F(PrayerTimesViewModelTest, ResetOfTheCorrectionUpdatesTheHeader)
{
    // A correction is expressed by moving the Gregorian day before converting: for -2 the header
    // must show the Hijri day of 8 March.
    const auto hijriDay = [](int correction) {
        return DateExt::hijriDateText(QDateTime(QDate(2026, 3, 10).addDays(correction), QTime(12, 0),
                                                Clock::instance().timeZone()),
                                      QStringLiteral("dd"));
    };
    // Zero is left out, because then the header would be the same before and after the reset.
    for (int correction : {2, 1, -1, -2}) {
        SCOPED_TRACE(correction);
        ASSERT_TRUE(HijriCorrection::apply(clock().now(), correction, &store()));
        // The former model is dropped after the correction is applied, so the new one starts from
        // the corrected state, as after a fresh opening.
        m_view.reset();
        view().appear();
        // An assertion that stops the test: the reset below proves something only if the header
        // showed the corrected day first.
        ASSERT_EQ(view().dayHijri(), hijriDay(correction));
        CalculationSettingsReset(&store()).resetCalculationSettings(false);
        processEvents();
        EXPECT_EQ(store().intValue(QStringLiteral("value_day_hijri")), 0);
        EXPECT_EQ(view().dayHijri(), hijriDay(0));
        view().disappear();
    }
}

TEST_F(PrayerTimesViewModelTest, HeaderTextsUseLatinDigitsAndTheLanguagesNames)
{
    store().setInt(QStringLiteral("language_index"), 1);
    view().appear();
    EXPECT_EQ(view().dayG(), QStringLiteral("10"));
    EXPECT_EQ(view().yearG(), QStringLiteral("2026"));
    EXPECT_EQ(view().monthGName(), QLocale(QLocale::Arabic, QLocale::SaudiArabia).standaloneMonthName(3));
    // Arabic is the chosen language here, so this checks that the language changes the names but
    // leaves the digits as 0 to 9.
    for (const QChar c : view().dayHijri() + view().yearHijri())
        EXPECT_TRUE(c.unicode() >= '0' && c.unicode() <= '9');
}

// The header turns at the place's midnight, weekday and Hijri day together, without
// waiting for the device's date or the home refresh: the device in UTC, Makkah with the
// first-open defaults, Sunday 15 March 2026 becoming Monday at 21:00 UTC.
TEST_F(PrayerTimesViewModelTest, HeaderTurnsAtThePlacesMidnight)
{
    // Language index 1 goes with the Arabic locale and 2 with the English one; the locale supplies
    // the weekday name expected in the header.
    struct Row { const char *what; int language; int correction; const char *timeFormat; QLocale locale; };
    const Row rows[] = {
        {"English, 24-hour", 2, 0, "TIME_24", QLocale(QLocale::English, QLocale::UnitedStates)},
        {"Arabic, 12-hour", 1, 0, "TIME_12", QLocale(QLocale::Arabic, QLocale::SaudiArabia)},
        {"a correction of +1", 2, 1, "TIME_12", QLocale(QLocale::English, QLocale::UnitedStates)},
        {"Arabic, a correction of -2", 1, -2, "TIME_24", QLocale(QLocale::Arabic, QLocale::SaudiArabia)},
    };
    const QDate sunday(2026, 3, 15);
    const QDate monday = sunday.addDays(1);
    store().setString(QStringLiteral("time_zone"), QStringLiteral("Asia/Riyadh"));
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        store().setInt(QStringLiteral("language_index"), row.language);
        store().setInt(QStringLiteral("value_day_hijri"), row.correction);
        store().setString(QStringLiteral("time_format_value"), QString::fromLatin1(row.timeFormat));
        // Applies the row's correction to the Gregorian date before converting. Noon in UTC makes
        // the expected text independent of the place's midnight, which is the thing under test.
        const auto hijri = [&row](const QDate &date, const char *pattern) {
            return DateExt::hijriDateText(QDateTime(date.addDays(row.correction), QTime(12, 0), QTimeZone("UTC")),
                                          QString::fromLatin1(pattern));
        };
        // If both days gave the same Hijri day, the later check could not tell a header that
        // turned from one that stood still.
        ASSERT_NE(hijri(sunday, "dd"), hijri(monday, "dd"));

        setNow(sunday, 23, 59, 50);
        TodayHijriDate::saveTodayHijriDate();  // the start-up's texts
        // The settings and today's saved texts belong to this row by now; a model kept from the
        // former row would bring its own shown day along.
        m_view.reset();
        view().appear();
        processEvents();
        EXPECT_EQ(view().todayDate(), row.locale.standaloneDayName(Qt::Sunday, QLocale::LongFormat));
        EXPECT_EQ(view().dayHijri(), hijri(sunday, "dd"));

        // Only 20 seconds pass, yet the place's date changes: the instant is 21:00:10 UTC, still
        // Sunday on the device.
        setNow(monday, 0, 0, 10);
        ASSERT_EQ(clock().now().date(), sunday);  // the device's date has not turned
        view().tick();
        processEvents();
        EXPECT_EQ(view().todayDate(), row.locale.standaloneDayName(Qt::Monday, QLocale::LongFormat));
        EXPECT_EQ(view().dayG(), QStringLiteral("16"));
        EXPECT_EQ(view().dayHijri(), hijri(monday, "dd"));
        EXPECT_EQ(view().hijriMonthName(), hijriMonthName(hijri(monday, "M").toInt()));
        EXPECT_EQ(view().yearHijri(), hijri(monday, "yyyy"));
        view().disappear();
    }
}

TEST_F(PrayerTimesViewModelTest, RefreshRoadCounterRaiseAndReArmRequest)
{
    view().appear();
    processEvents();
    int computations = view().computations();

    // The screen as the tab wires it to the home refresh.
    HomeRefreshService service(nullptr);
    service.start();
    // Closes the loop between the two: the model asks for a save, the service carries it out and
    // answers with weekSaved, and the model computes again. The expected counts below include this
    // answer.
    QObject::connect(&view(), &PrayerTimesViewModel::weekSaveRequested, &service, &HomeRefreshService::requestRefresh);
    QObject::connect(&service, &HomeRefreshService::weekSaved, &view(), &PrayerTimesViewModel::weekSaved);
    int saves = 0;
    QObject::connect(&service, &HomeRefreshService::weekSaved, &view(), [&saves] { ++saves; });
    // Runs whatever starting the service has scheduled, so that it can't be counted later; the
    // save count is then set back to 0.
    service.flushPendingSave();
    processEvents();
    saves = 0;

    // A counter raise by any screen recomputes the shown day, widgets reloaded.
    computations = view().computations();
    const int reloads = m_widgets.reloadAllCount();
    RearmRequest::raiseRefreshCounter();
    processEvents();
    EXPECT_EQ(view().computations(), computations + 1);
    EXPECT_EQ(m_widgets.reloadAllCount(), reloads + 1);
    // Clears any save left by the plain counter raise, so that the next part starts with nothing
    // scheduled.
    service.flushPendingSave();
    processEvents();
    saves = 0;

    // A re-arm request: removal at once, the save 3 s later, one more computation.
    armOneRequest();
    ASSERT_EQ(m_center.pendingRequests().size(), 1);
    // With this flag set, the next raise does more than recompute: it leaves save_alarm_state at
    // 1, takes the flag back to false so the request isn't made twice, and schedules a save.
    store().setBool(QStringLiteral("is_changed_date_hijri_clicked"), true);
    computations = view().computations();
    RearmRequest::raiseRefreshCounter();
    processEvents();
    EXPECT_EQ(view().computations(), computations + 1);
    EXPECT_EQ(m_center.removeAllCount(), 0);  // the save replaces what is armed
    EXPECT_EQ(store().intValue(QStringLiteral("save_alarm_state")), 1);
    EXPECT_FALSE(store().boolValue(QStringLiteral("is_changed_date_hijri_clicked")));
    EXPECT_TRUE(service.isSaveScheduled());

    // Carries out the scheduled save at once, so the test doesn't have to wait for the delay.
    service.flushPendingSave();
    processEvents();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(store().intValue(QStringLiteral("save_alarm_state")), 0);
    // One computation came from the counter raise and the second from weekSaved after the save.
    EXPECT_EQ(view().computations(), computations + 2);
    EXPECT_FALSE(service.isSaveScheduled());
    service.stop();
}

TEST_F(PrayerTimesViewModelTest, SignalsOfOtherSettingsRaiseTheCounter)
{
    view().appear();
    processEvents();
    // Read before and after each change; the difference must be exactly one, so a setting that
    // raises the counter twice also fails.
    const auto counter = [this] { return store().intValue(QStringLiteral("permission_auto_refresh_home_value")); };
    qint64 before = counter();
    // The rows must follow as well as the counter: Fajr in the morning and Asr in the afternoon
    // cover both suffixes.
    store().setString(QStringLiteral("time_format_value"), QStringLiteral("TIME_12"));
    processEvents();
    EXPECT_EQ(counter(), before + 1);
    EXPECT_TRUE(view().rows()->row(0).time.endsWith(QStringLiteral(" AM")));
    EXPECT_TRUE(view().rows()->row(3).time.endsWith(QStringLiteral(" PM")));

    before = counter();
    store().setBool(QStringLiteral("clicked_menu_bar"), true);
    processEvents();
    EXPECT_EQ(counter(), before + 1);
}

// The rows are written as every home text is: the chosen form in the application's
// language, whatever the widget's copies in the suite still say, and a new choice shows
// at once.
TEST_F(PrayerTimesViewModelTest, RowsFollowTheChosenFormatInEachLanguage)
{
    const PrayerDayTimes times = timesOf(QDate(2026, 3, 10));
    // The suffixes include the space before them. The Arabic ones are the single letters used for
    // morning and evening.
    const struct { int language; const char *morning; const char *evening; } rows[] = {
        {1, " \u0635", " \u0645"},
        {2, " AM", " PM"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.language);
        store().setInt(QStringLiteral("language_index"), row.language);
        store().setString(QStringLiteral("time_format_value"), QStringLiteral("TIME_12"));
        // The widget's copies are set to the opposite format and language, so a row that reads
        // them instead of the application's own settings comes out wrong.
        suite().setString(QStringLiteral("widgets_time_format"), QStringLiteral("TIME_24"));
        suite().setInt(QStringLiteral("widgets_language_index"), row.language == 1 ? 2 : 1);
        m_view.reset();
        view().appear();
        processEvents();
        const auto clock24 = times.inOrder();
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            const int minutes = clockMinutesOf(clock24[size_t(i)]);
            const int hour = minutes / 60;
            // Hours 0 and 12 are both written as 12, the others modulo 12, and minutes are padded
            // to two digits. For example 1085 minutes is hour 18, minute 5, which gives "6:05" and
            // the evening suffix.
            const QString expected = QString::number(hour % 12 == 0 ? 12 : hour % 12) + u':'
                                     + QStringLiteral("%1").arg(minutes % 60, 2, 10, QLatin1Char('0'))
                                     + QString::fromUtf8(hour < 12 ? row.morning : row.evening);
            EXPECT_EQ(view().rows()->row(i).time, expected);
        }

        // Changed on the model already on screen, with no reset or second appear(), so the rows
        // have to react to the store itself.
        store().setString(QStringLiteral("time_format_value"), QStringLiteral("TIME_24"));
        suite().setString(QStringLiteral("widgets_time_format"), QStringLiteral("TIME_12"));
        processEvents();
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(view().rows()->row(i).time, clock24[size_t(i)]) << i;
        view().disappear();
    }
}

TEST_F(PrayerTimesViewModelTest, HeaderTapsAreHooksAndTheListOpensTheAthanSheet)
{
    int calendar = 0;
    int panel = 0;
    QObject::connect(&view(), &PrayerTimesViewModel::calendarSheetRequested, [&calendar] { ++calendar; });
    QObject::connect(&view(), &PrayerTimesViewModel::hijriAdjustPanelRequested, [&panel] { ++panel; });
    // The model opens nothing itself; it only emits a signal, which is why plain counters are
    // enough to observe the taps.
    view().openCalendarSheet();
    view().openHijriAdjustPanel();
    EXPECT_EQ(calendar, 1);
    EXPECT_EQ(panel, 1);
    store().setInt(QStringLiteral("adjust_hijiri_display_prayer_list"), 1);
    // Closing works through the store: the display key that was 1 must be back at 0.
    view().closeHijriAdjustPanel();
    EXPECT_EQ(store().intValue(QStringLiteral("adjust_hijiri_display_prayer_list")), 0);

    view().openAthanSettings();
    EXPECT_TRUE(view().isClickedInPrayerTimes());
    view().athanSettingsClosed();
    EXPECT_FALSE(view().isClickedInPrayerTimes());

    // While this flag is set the content behind the panel is disabled, and its opacity is taken
    // from the second key.
    store().setBool(QStringLiteral("adjust_hijiri_display_prayer_list_on_appear"), true);
    store().setDouble(QStringLiteral("adjust_hijiri_display_prayer_list_opacity"), 0.4);
    processEvents();
    EXPECT_FALSE(view().contentEnabled());
    EXPECT_DOUBLE_EQ(view().contentOpacity(), 0.4);
}

TEST_F(PrayerTimesViewModelTest, IconsFollowTheStoredModes)
{
    store().setString(QStringLiteral("image_volume_fajr"), QStringLiteral("volume_off_1"));
    store().setString(QStringLiteral("image_volume_dhuhr"), QStringLiteral("vibration_up"));
    store().setString(QStringLiteral("image_volume_jumuah"), QStringLiteral("volume_up_2"));
    processEvents();
    // The model is first built here, after the modes were stored, and appear() isn't called: the
    // icons don't depend on the screen being shown.
    EXPECT_EQ(view().rows()->icon(0), QStringLiteral("volume_off_1"));
    // Today is a Tuesday, so the noon row takes the Dhuhr mode and ignores the different Jumu'ah
    // one. Row 1, sunrise, has no mode and gives an empty name.
    EXPECT_EQ(view().rows()->icon(2), QStringLiteral("vibration_up"));
    EXPECT_EQ(view().rows()->icon(1), QString());
}

} // namespace

namespace {

// On a Friday the noon row is Jumu'ah: its icon is the Jumu'ah mode's and follows a new
// choice at once; the day after, Dhuhr's again.
TEST_F(PrayerTimesViewModelTest, FridaysNoonRowShowsTheJumuahIcon)
{
    // The two modes differ, so the icon tells which of the keys was read.
    store().setString(QStringLiteral("image_volume_dhuhr"), QStringLiteral("volume_up_2"));
    store().setString(QStringLiteral("image_volume_jumuah"), QStringLiteral("volume_off_1"));
    setNow(QDate(2026, 3, 13), 9, 0);
    view().appear();
    processEvents();
    EXPECT_EQ(view().dhuhrOrJumuah(), QStringLiteral("Jumu'ah"));
    EXPECT_EQ(view().rows()->icon(2), QStringLiteral("volume_off_1"));
    // The same icon has to come through the model's role too, since a list view reads data() and
    // not icon().
    EXPECT_EQ(view().rows()->data(view().rows()->index(2), PrayerRowsModel::IconRole).toString(),
              QStringLiteral("volume_off_1"));

    // Created after the first events have run, so it records only what the new choice causes.
    // Without a dataChanged for row 2 a view would keep drawing the old icon.
    QSignalSpy changed(view().rows(), &QAbstractItemModel::dataChanged);
    store().setString(QStringLiteral("image_volume_jumuah"), QStringLiteral("vibration_up"));
    processEvents();
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.last().at(0).value<QModelIndex>().row(), 2);
    EXPECT_EQ(view().rows()->icon(2), QStringLiteral("vibration_up"));

    // Saturday's noon row is Dhuhr again, so the icon goes back to the Dhuhr mode, which was not
    // touched in between.
    view().showNextDay();
    processEvents();
    EXPECT_EQ(view().dhuhrOrJumuah(), QStringLiteral("Dhuhr"));
    EXPECT_EQ(view().rows()->icon(2), QStringLiteral("volume_up_2"));
}

// A change of place moves the place's date either way: the list shows the new place's
// today, unless a later day was reached with the arrows, which stays while it is still
// ahead of that today. The header (weekday, Gregorian and Hijri date), the rows, the marks
// and the back arrow describe one and the same day, at once and after Home and back, with
// a Hijri correction too. The device is in Paris; Jakarta is a day ahead of Paris at 18:55
// there, Los Angeles and Honolulu a day behind at 08:30.
TEST_F(PrayerTimesViewModelTest, AChangeOfPlaceShowsOneDayWholeOfTheNewPlace)
{
    // A journey is a list of these steps: choose a city, press an arrow, or leave the screen and
    // return.
    enum class Step { Paris, Jakarta, LosAngeles, Honolulu, Next, Previous, HomeAndBack };
    const QDate sunday(2026, 12, 13), monday(2026, 12, 14), tuesday(2026, 12, 15), wednesday(2026, 12, 16);
    struct Expected
    {
        Step step;
        QDate shown;
        QDate today;  // the place's
    };
    // At 18:55 in Paris it is 00:55 on Tuesday in Jakarta and 07:55 on Monday in Honolulu. At
    // 08:30 it is 23:30 on Sunday in Los Angeles and 14:30 on Monday in Jakarta. In the first
    // journey Tuesday was Jakarta's today and not a paged day, so going back to Paris must give
    // Monday. In the third, Wednesday was reached with the arrows and stays for Jakarta and
    // Honolulu.
    const struct
    {
        const char *name;
        QTime parisTime;
        std::vector<Expected> journey;
        int hijriCorrection = 0;  // days
    } rows[] = {
        {"a place a day ahead and back", QTime(18, 55),
         {{Step::Jakarta, tuesday, tuesday}, {Step::Paris, monday, monday}, {Step::HomeAndBack, monday, monday},
          {Step::Jakarta, tuesday, tuesday}, {Step::HomeAndBack, tuesday, tuesday},
          {Step::Honolulu, monday, monday}}, 1},
        {"a place a day behind and ahead", QTime(8, 30),
         {{Step::LosAngeles, sunday, sunday}, {Step::HomeAndBack, sunday, sunday}, {Step::Jakarta, monday, monday},
          {Step::Paris, monday, monday}, {Step::LosAngeles, sunday, sunday}, {Step::Paris, monday, monday}}},
        {"a day paged to stays while ahead", QTime(18, 55),
         {{Step::Next, tuesday, monday}, {Step::Next, wednesday, monday}, {Step::Jakarta, wednesday, tuesday},
          {Step::HomeAndBack, wednesday, tuesday}, {Step::Previous, tuesday, tuesday},
          {Step::Paris, monday, monday}, {Step::Next, tuesday, monday}, {Step::Jakarta, tuesday, tuesday},
          {Step::Next, wednesday, tuesday}, {Step::Honolulu, wednesday, monday},
          {Step::Previous, tuesday, monday}, {Step::Previous, monday, monday}}, -2},
    };
    // Stores the city and then raises the counter, the two things the model sees when a place is
    // chosen.
    const auto choose = [this](const char *name, const char *code, double latitude, double longitude) {
        StoredPlace(&store()).saveChosenCity(searchedCity(name, code, latitude, longitude), false);
        // As the home screens do on the new place's flag.
        RearmRequest::raiseRefreshCounter();
        processEvents();
    };
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Each journey begins with a new model, the clock set back to Monday and Paris as the
        // place, so the end of one journey has no say in the next.
        m_view.reset();
        clock().setTimeZone(QTimeZone("Europe/Paris"));
        clock().setNow(QDateTime(monday, row.parisTime, QTimeZone("Europe/Paris")));
        // The offset has to follow the chosen city by itself, as the journeys change only the city
        // and expect the date to move with it.
        store().setString("utc_Offset_auto", "ON");
        store().setInt("value_day_hijri", row.hijriCorrection);
        choose("Paris", "FR", 48.85341, 2.3488);
        TodayHijriDate::saveTodayHijriDate();
        view().appear();
        int n = 0;
        for (const Expected &e : row.journey) {
            SCOPED_TRACE(n++);
            switch (e.step) {
            case Step::Paris: choose("Paris", "FR", 48.85341, 2.3488); break;
            case Step::Jakarta: choose("Jakarta", "ID", -6.21462, 106.84513); break;
            case Step::LosAngeles: choose("Los Angeles", "US", 34.05223, -118.24368); break;
            case Step::Honolulu: choose("Honolulu", "US", 21.30694, -157.85833); break;
            case Step::Next: view().showNextDay(); break;
            case Step::Previous: view().showPreviousDay(); break;
            // The counter is raised while the screen is away, so the model must show the right day
            // again on return; a paged day that is still ahead has to survive this.
            case Step::HomeAndBack:
                view().disappear();
                RearmRequest::raiseRefreshCounter();
                processEvents();
                view().appear();
                break;
            }
            processEvents();
            // Checks the table's own idea of today first. If the place's date were wrong, the
            // comparisons below would say nothing about the model.
            ASSERT_EQ(PrayerTimesViewModel::placeToday(), e.today);
            const bool today = e.shown == e.today;
            EXPECT_EQ(view().shownDate(), e.shown);
            EXPECT_EQ(view().todayDate(), english.standaloneDayName(e.shown.dayOfWeek(), QLocale::LongFormat));
            EXPECT_EQ(view().dayG(), QString::number(e.shown.day()));
            EXPECT_EQ(view().monthG(), QString::number(e.shown.month()));
            EXPECT_EQ(view().yearG(), QString::number(e.shown.year()));
            // The correction is added to the shown day, paged or not, and noon keeps the
            // conversion clear of midnight.
            const QDateTime noon(e.shown.addDays(row.hijriCorrection), QTime(12, 0), clock().timeZone());
            EXPECT_EQ(view().dayHijri(), DateExt::hijriDateText(noon, QStringLiteral("dd")));
            const PrayerDayTimes times = timesOf(e.shown);
            EXPECT_EQ(view().rows()->row(0).time, times.fajr);
            EXPECT_EQ(view().rows()->row(1).time, times.sunrise);
            EXPECT_EQ(view().rows()->row(2).time, times.dhuhr);
            EXPECT_EQ(view().rows()->row(5).time, times.ishaa);
            EXPECT_EQ(markedRows().size(), today ? 1 : 0);
            EXPECT_EQ(view().isClickedInArrow(), !today) << "the back arrow";
            // The tab counts from the new place's today, so it can change while the shown day
            // stays: Wednesday is tab 1 in Jakarta and tab 2 in Honolulu.
            EXPECT_EQ(view().selectedTab(), e.today.daysTo(e.shown));
        }
        view().disappear();
    }
}

} // namespace
