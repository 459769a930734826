#include "LocationScreensFixture.h"

#include "coordinators/HomeRefreshService.h"
#include "coordinators/RearmScheduler.h"
#include "coordinators/StartupSettings.h"
#include "engine/AlarmEntry.h"
#include "engine/PrayerCalculation.h"
#include "location/ButtonLocationManuallyAndAutomaticallyViewModel.h"
#include "location/CitySearchModel.h"
#include "location/SearchBarListCityViewModel.h"
#include "platform/FakeAudioPlayer.h"
#include "platform/AudioPlayer.h"
#include "reminders/ChangeOrderRemindersViewModel.h"
#include "reminders/DeleteRemindersViewModel.h"
#include "reminders/RemindersViewModel.h"
#include "reminders/editor/ReminderFormViewModel.h"
#include "screens/next_prayer/RemainingPrayerTimeViewModel.h"
#include "screens/prayer_times/PrayerRowsModel.h"
#include "screens/prayer_times/PrayerTimesViewModel.h"
#include "settings/ChoiceScreens.h"
#include "settings/LanguageSettingsViewModel.h"
#include "settings/PrayerTimesCalculationMethodViewModel.h"
#include "settings/PrayerTimesCalculationViewModel.h"
#include "shell/SettingsSaveStatusViewModel.h"
#include "components/LanguageManager.h"
#include "components/AppLanguage.h"
#include "world_cities/WorldCitiesViewModel.h"
#include "world_cities/WorldCityCardsModel.h"

#include "UserSettingsFile.h"

#include <QSet>
#include <QTimeZone>

using namespace Qt::StringLiterals;

// The application as a user lives with it: the screens' view models made as the shell
// makes them, the home refresh service and the re-arm scheduler of the running
// application, a fixed clock and an in-memory notification centre.
namespace {

const char *const kTimeKeys[6] = {"prayer_time_fajr", "prayer_time_sunrise", "prayer_time_dhuhr",
                                  "prayer_time_asr", "prayer_time_maghrib", "prayer_time_ishaa"};

QStringList listOf(const PrayerDayTimes &times)
{
    const auto all = times.inOrder();
    return QStringList(all.begin(), all.end());
}

class UserFlowsTest : public LocationScreensTest
{
protected:
    void SetUp() override
    {
        LocationScreensTest::SetUp();
        AppLanguage::setAppLanguageIndex(2);
        AudioPlayer::setCurrent(&m_player);
        notifications().setUserDecision(true);
        m_home = std::make_unique<HomeRefreshService>(nullptr);
        HomeRefreshService::setInstance(m_home.get());
    }
    void TearDown() override
    {
        processEvents();
        m_home->stop();
        HomeRefreshService::setInstance(nullptr);
        m_home.reset();
        AudioPlayer::setCurrent(nullptr);
        LanguageManager::instance()->apply(2);
        AppLanguage::setAppLanguageIndex(0);
        LocationScreensTest::TearDown();
    }

    void setLocalNow(const QDate &date, const QTime &time, const char *zone)
    {
        const QTimeZone tz(zone);
        clock().setTimeZone(tz);
        clock().setNow(QDateTime(date, time, tz));
    }

    // The first launch up to a city picked from the search list.
    void firstLaunchWithCity(const QString &typed, const QString &city)
    {
        StartupSettings::applyStartupSettings();
        ASSERT_NO_FATAL_FAILURE(pickCity(typed, city));
        home().start();
        settleHome();
    }

    // On the location screen: `typed` in its field, then `city` picked from the list.
    void pickCity(const QString &typed, const QString &city)
    {
        LocationManuallyAndAutomaticallyViewModel screen;
        screen.setYourLocationManually(typed);
        SearchBarListCityViewModel list;
        list.setCitiesData(screen.cities());
        list.appear();
        int row = -1;
        for (int r = 0; r < screen.cities()->rowCount(); ++r) {
            if (row < 0 &&
                screen.cities()->data(screen.cities()->index(r, 0), CitySearchModel::CityNameRole).toString() == city)
                row = r;
        }
        ASSERT_GE(row, 0) << city.toStdString();
        list.selectCity(row);
        settle();
    }

    // What the running application does within a few seconds: the re-arm scheduler's
    // debounce, the home refresh and its delayed week save.
    void settleHome()
    {
        settle();
        RearmScheduler::instance().flush();
        settle();
        home().flushPendingSave();
        settle();
    }

    QStringList storedTimes()
    {
        QStringList times;
        for (const char *key : kTimeKeys)
            times << store().string(QString::fromLatin1(key));
        return times;
    }

    QStringList shownTimes(PrayerTimesViewModel &tab)
    {
        QStringList times;
        for (int r = 0; r < tab.rows()->rowCount(); ++r)
            times << tab.rows()->data(tab.rows()->index(r, 0), PrayerRowsModel::TimeRole).toString();
        return times;
    }

    QList<NotificationRequest> pending() { return notifications().pendingRequests(); }

    // The armed athans' bodies, "City | Athan of X", by prayer.
    QStringList armedBodies()
    {
        QStringList bodies;
        for (const NotificationRequest &r : pending())
            bodies << r.body;
        return bodies;
    }

    QList<NotificationRequest> armedTitled(const QString &title)
    {
        QList<NotificationRequest> found;
        for (const NotificationRequest &r : pending()) {
            if (r.title == title)
                found << r;
        }
        return found;
    }

    HomeRefreshService &home() { return *m_home; }

private:
    FakeAudioPlayer m_player;
    std::unique_ptr<HomeRefreshService> m_home;
};

TEST_F(UserFlowsTest, FirstLaunchPlaceBySearchShowsTheDayAndArms)
{
    const QDate today(2026, 3, 10);
    setLocalNow(today, QTime(10, 0), "Asia/Riyadh");
    firstLaunchWithCity(u"Makk"_s, u"Makkah"_s);

    EXPECT_EQ(store().string(u"city_country"_s), u"Makkah"_s);
    const PrayerDayTimes expected = PrayerCalculation::compute(PrayerCalculation::storedInput(), today);
    const QStringList times = storedTimes();
    EXPECT_EQ(times, listOf(expected));

    RemainingPrayerTimeViewModel next;
    next.setShown(true);
    processEvents();
    EXPECT_EQ(next.prayerName(), u"Dhuhr"_s);
    EXPECT_EQ(next.sign(), u"-"_s);
    EXPECT_FALSE(next.remainingPrayerString().isEmpty());
    // Showing the home tab asks for notifications; the answer arms the week.
    settleHome();
    next.setShown(false);

    PrayerTimesViewModel tab;
    tab.appear();
    processEvents();
    EXPECT_EQ(tab.rows()->rowCount(), 6);
    EXPECT_EQ(shownTimes(tab), times);
    tab.disappear();
    // The tab's appearance asks for a re-arm too; the scheduler's save follows.
    settleHome();

    // The athans of the seven days (the in-memory centre keeps this morning's too) and
    // the notice.
    EXPECT_EQ(pending().size(), 7 * 6 + 1);
    EXPECT_TRUE(armedBodies().contains(u"Makkah | Athan of Dhuhr"_s));
    EXPECT_EQ(store().intValue(u"save_alarm_state"_s), 0);
}

TEST_F(UserFlowsTest, CalculationSettingsMoveTimesTabsCitiesAndArmed)
{
    const QDate today(2026, 3, 10);
    setLocalNow(today, QTime(10, 0), "Asia/Riyadh");
    firstLaunchWithCity(u"Makk"_s, u"Makkah"_s);
    const QStringList before = storedTimes();
    const QList<NotificationRequest> armedBefore = pending();

    PrayerTimesViewModel tab;
    tab.appear();
    WorldCitiesViewModel cities(nullptr, &store());
    cities.appear();
    processEvents();
    ASSERT_GT(cities.cards()->rowCount(), 0);
    const QVariant cardTimesBefore = cities.cards()->data(cities.cards()->index(0, 0), WorldCityCardsModel::TimesRole);

    // Asr by the Hanafi school: later Asr everywhere.
    AsrJuristicMethodViewModel asr;
    asr.appear();
    asr.choose(1);
    settleHome();
    const QStringList hanafi = storedTimes();
    EXPECT_GT(hanafi[3], before[3]);
    EXPECT_EQ(hanafi[2], before[2]);
    EXPECT_EQ(shownTimes(tab), hanafi);
    cities.reload();
    processEvents();
    EXPECT_NE(cities.cards()->data(cities.cards()->index(0, 0), WorldCityCardsModel::TimesRole), cardTimesBefore);
    EXPECT_EQ(pending().size(), armedBefore.size());
    EXPECT_TRUE(armedTitled(u"Tuvalek(%1)"_s.arg(hanafi[3])).size() >= 1) << hanafi[3].toStdString();

    // Another calculation method: Fajr and Ishaa move.
    PrayerTimesCalculationViewModel calculation;
    calculation.appear();
    calculation.setDefaultSettings(false);
    settleHome();
    PrayerTimesCalculationMethodViewModel method;
    const int current = method.selectedIndex();
    method.choose(current == 0 ? 1 : 0);
    settleHome();
    const QStringList otherMethod = storedTimes();
    EXPECT_NE(otherMethod, hanafi);
    EXPECT_EQ(shownTimes(tab), otherMethod);

    // The high-latitude rule (no visible change this far south, but stored and re-armed).
    AdjustmentHigherLatitudesViewModel high;
    high.choose(1);
    settleHome();
    EXPECT_EQ(store().string(u"fajr_ishaa_time_adjustments_value"_s), u"midNight"_s);
    EXPECT_EQ(pending().size(), armedBefore.size());

    // A ten-minute adjustment of Dhuhr.
    store().setInt(u"enable_prayer_times_adjustment"_s, 1);
    store().setDouble(u"times_adjustment_Dhuhr"_s, 10.0);
    RearmScheduler::instance().request();
    settleHome();
    const QStringList adjusted = storedTimes();
    EXPECT_EQ(QTime::fromString(adjusted[2], u"HH:mm"_s), QTime::fromString(otherMethod[2], u"HH:mm"_s).addSecs(600));
    EXPECT_EQ(shownTimes(tab), adjusted);

    // The 12-hour format: the titles of the armed athans follow.
    TimeFormatViewModel format;
    format.choose(1);
    settleHome();
    EXPECT_EQ(pending().size(), armedBefore.size());
    bool twelveHour = false;
    for (const NotificationRequest &r : pending())
        twelveHour = twelveHour || r.title.contains(u"PM"_s) || r.title.contains(u"AM"_s);
    EXPECT_TRUE(twelveHour);
    tab.disappear();
    cities.disappear();
}

TEST_F(UserFlowsTest, RemindersAddEditReorderSwitchOffAndDeleteFollowTheArmed)
{
    setLocalNow(QDate(2026, 3, 10), QTime(0, 30), "Asia/Riyadh");
    firstLaunchWithCity(u"Makk"_s, u"Makkah"_s);
    const int athans = pending().size();

    RemindersViewModel list(&store(), &notifications());
    QObject::connect(&list, &RemindersViewModel::weekSaveRequested, &home(), &HomeRefreshService::requestRefresh);
    list.appear();
    list.addReminder();
    {
        ReminderFormViewModel form(&store(), &notifications());
        form.appear();
        form.setName(u"Istighfar"_s);
        form.toggleApplyTo(3);
        for (int d = 0; d < 7; ++d)
            form.toggleRepeatOn(d);
        form.setEnterTime(u"10"_s);
        ASSERT_TRUE(form.saveReminder());
    }
    list.coverClosed();
    settleHome();
    const int withReminder = armedTitled(u"Istighfar"_s).size();
    EXPECT_GE(withReminder, 1);
    EXPECT_EQ(list.rowsModel().numbers(), QList<int>{1});

    // Edited: renamed and moved to twenty minutes; the armed reminder follows.
    const QList<NotificationRequest> tenBefore = armedTitled(u"Istighfar"_s);
    list.openEditor(1);
    {
        ReminderFormViewModel form(&store(), &notifications());
        form.setEditing(true);
        form.appear();
        form.setName(u"Dhikr"_s);
        form.setEnterTime(u"20"_s);
        ASSERT_TRUE(form.saveReminder());
    }
    list.coverClosed();
    settleHome();
    EXPECT_TRUE(armedTitled(u"Istighfar"_s).isEmpty());
    const QList<NotificationRequest> twentyBefore = armedTitled(u"Dhikr"_s);
    ASSERT_EQ(twentyBefore.size(), withReminder);
    const auto minuteOf = [](const NotificationRequest &r) { return r.trigger.hour * 60 + r.trigger.minute; };
    EXPECT_EQ(minuteOf(tenBefore[0]) - minuteOf(twentyBefore[0]), 10);

    // A second reminder, then the order changed: both stay armed, in the new order.
    list.addReminder();
    {
        ReminderFormViewModel form(&store(), &notifications());
        form.appear();
        form.setName(u"Tasbih"_s);
        form.toggleApplyTo(0);
        for (int d = 0; d < 7; ++d)
            form.toggleRepeatOn(d);
        form.setEnterTime(u"5"_s);
        ASSERT_TRUE(form.saveReminder());
    }
    list.coverClosed();
    settleHome();
    const QList<int> order = list.rowsModel().numbers();
    ASSERT_EQ(order.size(), 2);
    list.changeOrderReminders();
    {
        ChangeOrderRemindersViewModel screen(&store());
        screen.appear();
        screen.dragChanged(order[0]);
        screen.dragEnded(order[0], 500, 105);
        screen.saveOrder();
    }
    list.coverClosed();
    settleHome();
    EXPECT_EQ(list.rowsModel().numbers(), (QList<int>{order[1], order[0]}));
    EXPECT_FALSE(armedTitled(u"Dhikr"_s).isEmpty());
    EXPECT_FALSE(armedTitled(u"Tasbih"_s).isEmpty());
    // The second reminder goes again, so the rest of the flow has one.
    list.deleteReminders();
    {
        DeleteRemindersViewModel del(&store(), &notifications());
        del.appear();
        del.iconTapped(order.contains(2) ? 2 : order[1]);
        del.deleteChosenReminders();
    }
    list.coverClosed();
    settleHome();
    ASSERT_EQ(list.rowsModel().numbers(), QList<int>{1});
    ASSERT_TRUE(armedTitled(u"Tasbih"_s).isEmpty());

    // Switched off: no reminder armed, the athans stay.
    list.setReminderOn(1, false);
    settleHome();
    EXPECT_TRUE(armedTitled(u"Dhikr"_s).isEmpty());
    EXPECT_EQ(pending().size(), athans);
    list.setReminderOn(1, true);
    settleHome();
    EXPECT_EQ(armedTitled(u"Dhikr"_s).size(), withReminder);

    // Deleted: gone from the list and from what is armed.
    list.deleteReminders();
    {
        DeleteRemindersViewModel del(&store(), &notifications());
        del.appear();
        del.iconTapped(1);
        del.deleteChosenReminders();
    }
    list.coverClosed();
    settleHome();
    EXPECT_TRUE(list.rowsModel().numbers().isEmpty());
    EXPECT_TRUE(armedTitled(u"Dhikr"_s).isEmpty());
    EXPECT_EQ(pending().size(), athans);
}

TEST_F(UserFlowsTest, ArabicReArmsTheNotificationTextsInArabic)
{
    setLocalNow(QDate(2026, 3, 10), QTime(0, 30), "Asia/Riyadh");
    firstLaunchWithCity(u"Makk"_s, u"Makkah"_s);
    const int armed = pending().size();
    ASSERT_TRUE(armedBodies().contains(u"Makkah | Athan of Fajr"_s));

    // The language follows the store, as in the running application.
    store().setInt(u"language_index"_s, 2);
    LanguageManager::instance()->followStoredLanguage();
    settle();
    LanguageSettingsViewModel language;
    language.appear();
    language.choose(1);
    settleHome();
    EXPECT_EQ(pending().size(), armed);
    for (const NotificationRequest &r : pending()) {
        EXPECT_FALSE(r.body.contains(u"Athan of"_s)) << r.body.toStdString();
        bool arabic = false;
        for (const QChar c : r.title + r.body)
            arabic = arabic || (c.unicode() >= 0x0600 && c.unicode() <= 0x06FF);
        EXPECT_TRUE(arabic) << r.title.toStdString() << " / " << r.body.toStdString();
    }
}

TEST_F(UserFlowsTest, ReopeningDoublesNothing)
{
    setLocalNow(QDate(2026, 3, 10), QTime(0, 30), "Asia/Riyadh");
    firstLaunchWithCity(u"Makk"_s, u"Makkah"_s);
    const QList<NotificationRequest> first = pending();
    ASSERT_FALSE(first.isEmpty());

    // Closed and opened again: a second start-up and the home refresh of a new run.
    home().stop();
    setLocalNow(QDate(2026, 3, 10), QTime(0, 40), "Asia/Riyadh");
    StartupSettings::applyStartupSettings();
    HomeRefreshService second(nullptr);
    HomeRefreshService::setInstance(&second);
    second.start();
    settle();
    RearmScheduler::instance().flush();
    second.flushPendingSave();
    settle();
    second.stop();
    HomeRefreshService::setInstance(&home());
    EXPECT_EQ(pending().size(), first.size());
    QSet<QString> ids;
    for (const NotificationRequest &r : pending())
        ids.insert(r.title + r.body + QString::number(r.trigger.day) + QString::number(r.trigger.hour) +
                   QString::number(r.trigger.minute));
    EXPECT_EQ(ids.size(), pending().size());
}

TEST_F(UserFlowsTest, OpenAcrossMidnightAndTheClockChange)
{
    // Berlin with the automatic offset, Saturday 28 March 2026 late evening (CET); the
    // clocks go forward at 02:00 on Sunday 29.
    setLocalNow(QDate(2026, 3, 28), QTime(23, 58), "Europe/Berlin");
    firstLaunchWithCity(u"Berl"_s, u"Berlin"_s);
    ASSERT_EQ(store().string(u"utc_Offset_auto"_s), u"ON"_s);
    ASSERT_EQ(store().string(u"time_zone"_s), u"Europe/Berlin"_s);

    PrayerTimesViewModel tab;
    tab.appear();
    processEvents();
    const QString dateBefore = tab.todayDate();
    const QString hijriBefore = tab.dayHijri();
    const QStringList saturday = storedTimes();
    EXPECT_EQ(saturday, listOf(PrayerCalculation::compute(PrayerCalculation::storedInput(), QDate(2026, 3, 28))));

    // Past midnight and past the change, the application left open: the minute refresh.
    setLocalNow(QDate(2026, 3, 29), QTime(3, 5), "Europe/Berlin");
    home().requestRefresh();
    settleHome();
    tab.tick();
    processEvents();
    const QStringList sunday = storedTimes();
    EXPECT_NE(tab.todayDate(), dateBefore);
    EXPECT_NE(tab.dayHijri(), hijriBefore);
    EXPECT_EQ(shownTimes(tab), sunday);
    // Summer time: Dhuhr about an hour later on the wall clock.
    const int moved = QTime::fromString(saturday[2], u"HH:mm"_s).secsTo(QTime::fromString(sunday[2], u"HH:mm"_s));
    EXPECT_GE(moved, 55 * 60);
    EXPECT_LE(moved, 60 * 60);
    const PrayerDayTimes expected = PrayerCalculation::compute(PrayerCalculation::storedInput(), QDate(2026, 3, 29));
    EXPECT_EQ(sunday, listOf(expected));
    bool armedSummerDhuhr = false;
    for (const NotificationRequest &r : pending())
        armedSummerDhuhr = armedSummerDhuhr || (r.trigger.day == 30 && r.body == u"Berlin | Athan of Dhuhr"_s &&
                                                r.trigger.hour == 13);
    EXPECT_TRUE(armedSummerDhuhr);
    tab.disappear();
}

// A damaged settings file whose salvage lost the place (its page held the place, the
// time zone and today's times) while the place's mode survived, "Manually" or
// "Automatically": the notice says that the place must be chosen again, and once it is
// closed the location screen opens by itself, asking for the position only where that
// answer was lost too; the place line shows no spinner while nothing is looked up; a
// start before a place is chosen asks again; a city picked arms the whole week; the rest
// of what was kept stays. Before, home spun beside "Locate automatically" for good with
// nothing armed, and only a tap on the place line opened the location screen.
TEST_F(UserFlowsTest, APlaceADamageTookIsAskedForAgainAndThePickArmsTheWeek)
{
    using Line = ButtonLocationManuallyAndAutomaticallyViewModel;
    const QString answerKey = QString::fromLatin1(DeviceLocationManager::kAuthorizationKey);
    const QStringList lost = {u"city_country"_s, u"latitude"_s, u"longitude"_s, u"time_zone"_s,
                              u"utc_offset"_s, u"method_calcul_used_db"_s,
                              u"prayer_time_fajr"_s, u"prayer_time_sunrise"_s, u"prayer_time_dhuhr"_s,
                              u"prayer_time_asr"_s, u"prayer_time_maghrib"_s, u"prayer_time_ishaa"_s};
    // What a new place, the home tab and the start-up settings write besides.
    const QStringList rewritten = {u"code_country"_s, u"altitude"_s, u"location_automatically_manually"_s,
                                   u"tag_view"_s, u"index_recent_location"_s};
    const struct
    {
        const char *name;
        const char *mode;
        bool positionAnswerKept;
    } rows[] = {
        {"chosen by hand, the position's answer kept", "Manually", true},
        {"following the device, the position's answer kept", "Automatically", true},
        {"following the device, the position's answer lost too", "Automatically", false},
    };
    int n = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        setLocalNow(QDate(2026, 3, 10), QTime(0, 30), "Europe/Paris");
        SettingsSaveStatusViewModel::forgetToldForTests();
        const QString dir = tempPath(u"place-lost%1"_s.arg(n++));
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString path = dir + u"/settings.sqlite"_s;
        UserSettingsFile::write(path);
        {
            SettingsStore before(path);
            before.setString(u"location_automatically_manually"_s, QString::fromLatin1(row.mode));
            before.setInt(answerKey, int(DeviceLocationManager::Authorization::AuthorizedWhenInUse));
            before.setBool(u"network_device"_s, true);
        }
        ASSERT_TRUE(UserSettingsFile::damageTaking(
            path, lost + (row.positionAnswerKept ? QStringList() : QStringList{answerKey})));
        auto damaged = std::make_unique<SettingsStore>(path);
        ASSERT_GT(damaged->keptFromDamagedFile().value_or(0), 0);
        SettingsStore::install(damaged.get(), &suite());
        StartupSettings::repairAtOpen(*damaged);

        // The main view: the notice, then the start-up settings, then the home tab under it.
        auto notice = std::make_unique<SettingsSaveStatusViewModel>(damaged.get(), &suite());
        ASSERT_TRUE(notice->alertShown());
        EXPECT_TRUE(notice->message().endsWith(qtTrId("SETTINGS_FILE_DAMAGED_PLACE_LOST")))
            << notice->message().toStdString();
        StartupSettings::applyStartupSettings();
        settle();
        EXPECT_EQ(damaged->string(u"location_automatically_manually"_s), QString::fromLatin1(row.mode));
        EXPECT_FALSE(damaged->contains(u"latitude"_s));
        EXPECT_FALSE(damaged->contains(u"city_country"_s));
        {
            auto tab = std::make_unique<RemainingPrayerTimeViewModel>();
            tab->setShown(true);
            settle();
            for (int i = 0; i < RemainingPrayerTimeViewModel::kCityTickSeconds; ++i)
                tab->secondTick();
            settle();
            EXPECT_FALSE(tab->manualLocationShown()) << "not over the notice";
            Line line;
            line.setYourPositionCity(tab->placeText());
            line.setCheckMsgLocation(damaged->string(u"msg_location_red_not"_s));
            EXPECT_TRUE(line.label() != Line::Locating || AutomaticLocationPanelViewModel::locationData().locating())
                << "a spinner while nothing is looked up";

            notice->dismiss();
            settle();
            EXPECT_TRUE(tab->manualLocationShown()) << "once the notice is closed";
            // Closed without a place, and the application quit.
            tab->closeManualLocation();
            tab->setShown(false);
            settle();
        }
        notice.reset();
        SettingsStore::install(&store(), &suite());
        damaged.reset();

        // The next start: nothing more to tell, and the place is asked for again.
        damaged = std::make_unique<SettingsStore>(path);
        EXPECT_FALSE(damaged->keptFromDamagedFile().has_value());
        SettingsStore::install(damaged.get(), &suite());
        StartupSettings::repairAtOpen(*damaged);
        SettingsSaveStatusViewModel::forgetToldForTests();
        SettingsSaveStatusViewModel again(damaged.get(), &suite());
        EXPECT_FALSE(again.alertShown());
        StartupSettings::applyStartupSettings();
        settle();
        RemainingPrayerTimeViewModel tab;
        tab.setShown(true);
        settle();
        ASSERT_TRUE(tab.manualLocationShown());
        {
            LocationManuallyAndAutomaticallyViewModel screen;
            screen.appear();
            settle();
            EXPECT_EQ(screen.automaticLocation()->positionQuestion(), !row.positionAnswerKept);
            screen.disappear();
        }
        ASSERT_NO_FATAL_FAILURE(pickCity(u"Pari"_s, u"Paris"_s));
        tab.closeManualLocation();
        home().start();
        settleHome();

        EXPECT_EQ(damaged->string(u"city_country"_s), u"Paris"_s);
        int athans = 0;
        for (const QString &body : armedBodies())
            athans += body.startsWith(u"Paris | Athan of "_s) || body == u"Paris | Sunrise"_s ? 1 : 0;
        EXPECT_EQ(athans, 7 * 6) << armedBodies().join(u'\n').toStdString();
        EXPECT_EQ(damaged->intValue(u"save_alarm_state"_s), 0);
        for (const auto &[key, value] : UserSettingsFile::usersChoices()) {
            if (!lost.contains(key) && !rewritten.contains(key)) {
                EXPECT_EQ(damaged->value(key), value) << key.toStdString();
            }
        }
        // The recent places stay as they were.
        const char *const recent[] = {"Bandung", "Jakarta", "Surabaya"};
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ(damaged->string(u"city_country_recent_"_s + QString::number(slot)), QLatin1String(recent[slot]));

        // Chosen: not asked again, at this showing or the next start.
        tab.setShown(false);
        StartupSettings::repairAtOpen(*damaged);
        StartupSettings::applyStartupSettings();
        settle();
        EXPECT_FALSE(damaged->contains(u"place_to_choose_again"_s));
        tab.setShown(true);
        settle();
        EXPECT_FALSE(tab.manualLocationShown());
        tab.setShown(false);
        home().stop();
        settle();
        SettingsStore::install(&store(), &suite());
    }
}

} // namespace
