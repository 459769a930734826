#include "CapturedLog.h"
#include "EnabledLogs.h"
#include "LibcZone.h"
#include "PrivateMounts.h"
#include "engine/AlarmEntry.h"
#include "platform/DesktopNotifier.h"
#include "platform/FakeAudioPlayer.h"
#include "platform/LinuxNotificationCenter.h"
#include "platform/NotificationStore.h"
#include "engine/PrayerCalculation.h"
#include "engine/PrayerManagement.h"
#include "platform/DesktopAppearance.h"
#include "screens/next_prayer/RemainingPrayerTimeViewModel.h"
#include "coordinators/SavePrayerTimes.h"
#include "SaveTestSupport.h"
#include "coordinators/StartupSettings.h"

#include <QMap>
#include <QSet>

// From a fresh store to a delivered athan: the start-up settings, one seven-day save on
// the desktop's notification centre (persisted requests, a fake desktop and player),
// then the clock at the prayer's minute.
namespace {

class EndToEndTest : public SaveTest
{
protected:
    void SetUp() override
    {
        SaveTest::SetUp();
        m_centre = std::make_unique<LinuxNotificationCenter>(
            std::make_unique<NotificationStore>(tempPath("notifications.sqlite")), m_notifier, m_player);
        // The user allowed notifications when the application asked.
        m_centre->setUserDecision(true);
        NotificationCenter::setCurrent(m_centre.get());
    }
    void TearDown() override
    {
        m_centre.reset();
        SaveTest::TearDown();
    }

    FakeDesktopNotifier m_notifier;
    FakeAudioPlayer m_player;
    std::unique_ptr<LinuxNotificationCenter> m_centre;
};

TEST_F(EndToEndTest, OneSaveThenThePrayerMinuteDeliversOneAthan)
{
    const QDate today(2026, 3, 10);
    setLocalNow(today, QTime(0, 30), "Asia/Riyadh");

    // A fresh store with a place chosen by hand, then the main view's first appearance.
    store().setString("city_country", "Makkah");
    store().setString("code_country", "SA");
    store().setDouble("latitude", 21.42664);
    store().setDouble("longitude", 39.82563);
    store().setDouble("altitude", 333.0);
    store().setDouble("utc_offset", 3.0);
    StartupSettings::applyStartupSettings();
    ASSERT_EQ(store().intValue("save_alarm_state"), 1);

    SavePrayerTimes().savePrayerTimesForDays(7);
    processEvents();
    EXPECT_EQ(store().intValue("save_alarm_state"), 0);
    // The athans of seven days and the notice, all in the future here.
    EXPECT_EQ(m_centre->pendingRequests().size(), 7 * 6 + 1);

    // The same store and settings compute today's Fajr.
    const PrayerDayTimes times = PrayerCalculation::compute(PrayerCalculation::storedInput(), today);
    const HourMinute fajr = clockTextParts(times.fajr);
    const QString clockText =
        QStringLiteral("%1:%2").arg(fajr.hour, 2, 10, QLatin1Char('0')).arg(fajr.minute, 2, 10, QLatin1Char('0'));

    setLocalNow(today, QTime(fajr.hour, fajr.minute).addSecs(-60), "Asia/Riyadh");
    EXPECT_EQ(m_centre->deliverDue(), 0);

    setLocalNow(today, QTime(fajr.hour, fajr.minute, 5), "Asia/Riyadh");
    EXPECT_EQ(m_centre->deliverDue(), 1);
    ASSERT_EQ(m_notifier.shown().size(), 1);
    EXPECT_EQ(m_notifier.shown()[0].title, QStringLiteral("Tuvalek(%1)").arg(clockText));
    EXPECT_EQ(m_notifier.shown()[0].body, "Makkah | Athan of Fajr");
    EXPECT_EQ(m_player.played(), QStringList{"1_Athan Makkah.m4a"});

    // Delivered once: the same minute again delivers nothing.
    EXPECT_EQ(m_centre->deliverDue(), 0);
    EXPECT_EQ(m_centre->pendingRequests().size(), 7 * 6);
}

// Before the user has answered the application's question the seven-day save arms
// nothing and records nothing; the answer arms the week (allowed) or leaves the re-arm
// request standing (not allowed). Before, the save's own request recorded "allowed".
TEST_F(EndToEndTest, TheSaveWaitsForTheUsersAnswer)
{
    for (const bool allow : {true, false}) {
        SCOPED_TRACE(allow ? "allowed" : "not allowed");
        setLocalNow(QDate(2026, 3, 10), QTime(0, 30), "Asia/Riyadh");
        storeMakkah(store());
        FakeDesktopNotifier notifier;
        FakeAudioPlayer player;
        LinuxNotificationCenter desktop(
            std::make_unique<NotificationStore>(tempPath(allow ? "allowed.sqlite" : "refused.sqlite")), notifier, player);
        NotificationCenter::setCurrent(&desktop);
        store().setInt("save_alarm_state", 1);
        captureLog();
        SavePrayerTimes().savePrayerTimesForDays(7);
        processEvents();
        capturedLog();
        EXPECT_EQ(desktop.authorizationStatus(), AuthorizationStatus::NotDetermined);
        EXPECT_EQ(desktop.waitingForDecision(), 7);
        EXPECT_TRUE(desktop.pendingRequests().isEmpty());

        captureLog();
        desktop.setUserDecision(allow);
        processEvents();
        capturedLog();
        EXPECT_EQ(desktop.waitingForDecision(), 0);
        EXPECT_EQ(desktop.pendingRequests().isEmpty(), !allow);
        if (allow) {
            EXPECT_GE(desktop.pendingRequests().size(), 6 * 6);
        }
        EXPECT_EQ(store().intValue("save_alarm_state"), allow ? 0 : 1);
        NotificationCenter::setCurrent(m_centre.get());
    }
}

TEST_F(EndToEndTest, RefusedInTheApplicationArmsNothing)
{
    setLocalNow(QDate(2026, 3, 10), QTime(0, 30), "Asia/Riyadh");
    storeMakkah(store());
    m_centre->setUserDecision(false);
    store().setInt("save_alarm_state", 1);
    captureLog();
    SavePrayerTimes().savePrayerTimesForDays(7);
    processEvents();
    capturedLog();
    EXPECT_TRUE(m_centre->pendingRequests().isEmpty());
    EXPECT_EQ(store().intValue("save_alarm_state"), 1);
}

TEST_F(EndToEndTest, BerlinSavedBeforeTheClockChangeFiresOnceAtSummerDhuhr)
{
    // A fresh store, Berlin with the automatic offset saved on Thursday 26 March 2026
    // (CET, +1), one save; the clocks go forward on Sunday 29 March.
    const QDate savedOn(2026, 3, 26);
    setLocalNow(savedOn, QTime(9, 0), "Europe/Berlin");
    store().setString("city_country", "Berlin");
    store().setString("code_country", "DE");
    store().setDouble("latitude", 52.52437);
    store().setDouble("longitude", 13.41053);
    store().setDouble("altitude", 74.0);
    store().setString("time_zone", "Europe/Berlin");
    store().setDouble("utc_offset", 1.0);
    StartupSettings::applyStartupSettings();
    ASSERT_EQ(store().string("utc_Offset_auto"), "ON");
    SavePrayerTimes().savePrayerTimesForDays(7);
    processEvents();

    const QDate monday(2026, 3, 30);
    QList<NotificationRequest> dhuhr;
    for (const NotificationRequest &r : m_centre->pendingRequests()) {
        if (r.trigger.day == 30 && r.body == "Berlin | Athan of Dhuhr")
            dhuhr.append(r);
    }
    ASSERT_EQ(dhuhr.size(), 1);
    EXPECT_EQ(dhuhr[0].trigger.hour, 13);
    EXPECT_EQ(dhuhr[0].trigger.minute, 11);

    setLocalNow(monday, QTime(12, 11, 5), "Europe/Berlin");
    EXPECT_EQ(m_centre->deliverDue(), 0);
    setLocalNow(monday, QTime(13, 11, 5), "Europe/Berlin");
    EXPECT_EQ(m_centre->deliverDue(), 1);
    ASSERT_EQ(m_notifier.shown().size(), 1);
    EXPECT_EQ(m_notifier.shown()[0].title, "Tuvalek(13:11)");
    EXPECT_EQ(m_notifier.shown()[0].body, "Berlin | Athan of Dhuhr");
}

TEST_F(EndToEndTest, ReArmsReplaceThePendingSetAndNeverLeaveItEmpty)
{
    setLocalNow(QDate(2026, 3, 10), QTime(0, 30), "Asia/Riyadh");
    storeMakkah(store());
    store().setInt("first_open", 1);
    store().setInt("save_alarm_state", 1);
    SavePrayerTimes().savePrayerTimesForDays(7);
    processEvents();
    ASSERT_EQ(m_centre->pendingRequests().size(), 43);

    // The main view appears again: what is armed stays armed until the save.
    StartupSettings::applyStartupSettings();
    EXPECT_EQ(m_centre->pendingRequests().size(), 43);

    // The automatic place save only asks for a re-arm; the place moved to Medina.
    store().setString("city_country", "Medina");
    store().setDouble("latitude", 24.46861);
    store().setDouble("longitude", 39.61417);
    store().setInt("save_alarm_state", 1);
    SavePrayerTimes().savePrayerTimesForDays(7);
    processEvents();
    const QList<NotificationRequest> pending = m_centre->pendingRequests();
    EXPECT_EQ(pending.size(), 43);
    for (const NotificationRequest &r : pending)
        EXPECT_FALSE(r.body.startsWith("Makkah")) << r.body.toStdString();
}

TEST_F(EndToEndTest, WindowKeepsRollingWhileTheApplicationStaysOpen)
{
    setLocalNow(QDate(2026, 3, 10), QTime(8, 0), "Asia/Riyadh");
    storeMakkah(store());
    store().setInt("save_alarm_state", 1);
    SavePrayerTimes().savePrayerTimesForDays(7);
    processEvents();
    const auto armedDays = [&] {
        QSet<int> days;
        for (const NotificationRequest &r : m_centre->pendingRequests())
            days.insert(r.trigger.day);
        return days;
    };
    EXPECT_EQ(armedDays(), (QSet<int>{10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(store().intValue("save_last_day"), 11);

    // The home refresh runs the save every minute without a request: nothing again the
    // same day, and each new day the week moves on by a day.
    setLocalNow(QDate(2026, 3, 10), QTime(20, 0), "Asia/Riyadh");
    const qsizetype armedBefore = m_centre->pendingRequests().size();
    SavePrayerTimes().savePrayerTimesForDays(7);
    processEvents();
    EXPECT_EQ(m_centre->pendingRequests().size(), armedBefore);
    EXPECT_EQ(store().intValue("save_last_day"), 11);
    for (const int day : {11, 12, 15}) {
        setLocalNow(QDate(2026, 3, day), QTime(0, 1), "Asia/Riyadh");
        SavePrayerTimes().savePrayerTimesForDays(7);
        processEvents();
        QSet<int> expected;
        for (int d = day; d < day + 7; ++d)
            expected.insert(d);
        EXPECT_EQ(armedDays(), expected) << day;
        EXPECT_EQ(store().intValue("save_last_day"), day + 1);
    }
}

// The application is closed after one save; the companion alone delivers from the store
// for seven days, minute by minute on the fixed clock: every athan and reminder of the
// week once, then the notice.
TEST_F(EndToEndTest, CompanionAloneDeliversTheWholeWeekOnceThenTheNotice)
{
    const QDate first(2026, 3, 10);
    setLocalNow(first, QTime(0, 30), "Asia/Riyadh");
    storeMakkah(store());
    storeReminder(store(), 1, {.name = "Before Fajr", .prayers = {0}, .amount = "15"});
    storeReminder(store(), 2, {.name = "Friday", .prayers = {2}, .amount = "30", .days = {4}});
    storeReminder(store(), 3, {.name = "After Ishaa", .prayers = {5}, .amount = "1", .unit = "h",
                               .relation = "after"});
    store().setInt("increment_value_reminders", 4);
    store().setInt("save_alarm_state", 1);
    SavePrayerTimes().savePrayerTimesForDays(7);
    processEvents();
    const QList<NotificationRequest> armed = m_centre->pendingRequests();
    m_centre.reset();  // the application quits

    FakeDesktopNotifier notifier;
    FakeAudioPlayer player;
    LinuxNotificationCenter companion(std::make_unique<NotificationStore>(tempPath("notifications.sqlite")), notifier,
                                      player, LinuxNotificationCenter::Role::Companion);
    // Each armed minute in turn, a second into it (a pass every minute of the week
    // would cost an fsync a minute); each delivers exactly what was armed for it.
    QMap<qint64, int> perMinute;
    for (const NotificationRequest &r : armed)
        ++perMinute[r.trigger.minuteKey()];
    const QTimeZone riyadh("Asia/Riyadh");
    for (const NotificationRequest &r : armed) {
        const qint64 key = r.trigger.minuteKey();
        if (!perMinute.contains(key))
            continue;
        const QDateTime now(QDate(r.trigger.year, r.trigger.month, r.trigger.day),
                            QTime(r.trigger.hour, r.trigger.minute, 1), riyadh);
        clock().setNow(now.addSecs(-61));
        EXPECT_EQ(companion.deliverDue(), 0);
        clock().setNow(now);
        EXPECT_EQ(companion.deliverDue(), perMinute.take(key)) << now.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(companion.deliverDue(), 0);
    }
    clock().setNow(QDateTime(first.addDays(8), QTime(12, 0), riyadh));
    EXPECT_EQ(companion.deliverDue(), 0);

    // 6 athans a day, the Fajr reminder daily, the Friday one once, the Ishaa one daily,
    // and the notice.
    ASSERT_EQ(armed.size(), 7 * 6 + 7 + 1 + 7 + 1);
    QStringList expected;
    for (const NotificationRequest &r : armed)
        expected.append(r.title + QStringLiteral(" / ") + r.body);
    QStringList delivered;
    for (const auto &shown : notifier.shown())
        delivered.append(shown.title + QStringLiteral(" / ") + shown.body);
    ASSERT_EQ(delivered.size(), expected.size());
    EXPECT_EQ(notifier.shown().last().title, "Alert");
    expected.sort();
    delivered.sort();
    EXPECT_EQ(delivered, expected);
    EXPECT_EQ(delivered.filter(QStringLiteral("Friday / ")).size(), 1);
    EXPECT_TRUE(companion.pendingRequests().isEmpty());
}

// A language change during the minute of an athan re-arms the week in the new language:
// the athan that was shown is not shown, nor heard, again.
TEST_F(EndToEndTest, LanguageChangeInTheAthansMinuteDoesNotShowItAgain)
{
    const QDate today(2026, 3, 10);
    setLocalNow(today, QTime(0, 30), "Asia/Riyadh");
    storeMakkah(store());
    AppLanguage::setAppLanguageIndex(3);  // French
    store().setInt("save_alarm_state", 1);
    SavePrayerTimes().savePrayerTimesForDays(7);
    processEvents();

    const PrayerDayTimes times = PrayerCalculation::compute(PrayerCalculation::storedInput(), today);
    const HourMinute fajr = clockTextParts(times.fajr);
    setLocalNow(today, QTime(fajr.hour, fajr.minute, 0), "Asia/Riyadh");
    ASSERT_EQ(m_centre->deliverDue(), 1);
    EXPECT_EQ(m_notifier.shown().last().body, "Makkah | Adhan du Fajr");

    // Seven seconds later the user picks English; the re-arm runs in the same minute.
    setLocalNow(today, QTime(fajr.hour, fajr.minute, 7), "Asia/Riyadh");
    AppLanguage::setAppLanguageIndex(2);
    store().setInt("save_alarm_state", 1);
    SavePrayerTimes().savePrayerTimesForDays(7);
    processEvents();
    EXPECT_EQ(m_centre->deliverDue(), 0);
    EXPECT_EQ(m_notifier.shown().size(), 1);
    EXPECT_EQ(m_player.played().size(), 1);
}

// A damaged settings file that keeps "first_open" but loses athan settings (what one
// damaged page held), or holds a choice that is no sound of the application: the seven-day
// save arms the whole week on the desktop's centre, each athan whose choice is gone with
// the default athan, and says so; nothing is left to be tried again each minute. Before,
// an athan without a chosen file was refused at every try.
TEST_F(EndToEndTest, WeekIsArmedWholeWhateverAthanSettingsADamageTook)
{
    const QString kept = QStringLiteral("2_Athan Madinah.m4a");
    const QString fallback = QStringLiteral("1_Athan Makkah.m4a");
    static const char *const athanKeys[6] = {"choose_athan_fajr", nullptr, "choose_athan_dhuhr",
                                             "choose_athan_asr", "choose_athan_maghrib", "choose_athan_ishaa"};
    const struct
    {
        const char *name;
        std::vector<const char *> lost;
        std::vector<std::pair<const char *, const char *>> changed;
    } cases[] = {
        {"the rows of one damaged page",
         {"choose_athan_fajr", "choose_athan_dhuhr", "choose_athan_asr", "choose_athan_maghrib", "choose_athan_ishaa",
          "sunrise_mode_volume", "image_volume_sunrise", "jumuah_mode_volume", "image_volume_jumuah"},
         {}},
        {"Fajr's athan", {"choose_athan_fajr"}, {}},
        {"Dhuhr's and Jumu'ah's athans", {"choose_athan_dhuhr", "choose_athan_jumuha"}, {}},
        {"Jumu'ah's mode and icon", {"jumuah_mode_volume", "image_volume_jumuah"}, {}},
        {"Maghrib's athan and Sunrise's mode", {"choose_athan_maghrib", "sunrise_mode_volume"}, {}},
        {"Ishaa's athan left empty, Asr's a path", {},
         {{"choose_athan_ishaa", ""}, {"choose_athan_asr", "../../etc/passwd"}}},
        {"Dhuhr's athan no longer shipped", {}, {{"choose_athan_dhuhr", "4_Athan Removed.m4a"}}},
    };
    const QDate today(2026, 3, 10);
    setLocalNow(today, QTime(0, 30), "Asia/Riyadh");
    StartupSettings::applyStartupSettings();
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        m_centre = std::make_unique<LinuxNotificationCenter>(
            std::make_unique<NotificationStore>(tempPath(QStringLiteral("damaged%1/notifications.sqlite").arg(n++))),
            m_notifier, m_player);
        m_centre->setUserDecision(true);
        NotificationCenter::setCurrent(m_centre.get());
        // What the user chose, then what the damage took.
        storeMakkah(store());
        for (const char *key : {"choose_athan_fajr", "choose_athan_dhuhr", "choose_athan_asr", "choose_athan_maghrib",
                                "choose_athan_ishaa", "choose_athan_jumuha"})
            store().setString(key, kept);
        for (const char *key : c.lost)
            store().remove(key);
        for (const auto &[key, value] : c.changed)
            store().setString(key, value);
        ASSERT_EQ(store().intValue("first_open"), 1);
        const bool sunriseModeLost = store().string("sunrise_mode_volume").isEmpty();

        store().setInt("save_alarm_state", 1);
        const EnabledLogs informational("tuvalek.notifications.info=true");
        captureLog();
        SavePrayerTimes().savePrayerTimesForDays(7);
        processEvents();
        const QString said = QString::fromStdString(capturedLog());
        EXPECT_TRUE(said.contains("Prayer notifications armed from 2026-03-10 to 2026-03-16 (43 notifications)."))
            << said.toStdString();
        EXPECT_FALSE(said.contains("could not be stored")) << said.toStdString();
        EXPECT_EQ(store().intValue("save_alarm_state"), 0) << "nothing to try again";

        const QList<NotificationRequest> armed = m_centre->pendingRequests();
        ASSERT_EQ(armed.size(), 7 * 6 + 1);
        for (const NotificationRequest &r : armed) {
            const QDate date(r.trigger.year, r.trigger.month, r.trigger.day);
            SCOPED_TRACE(r.slot.toStdString() + " " + date.toString(Qt::ISODate).toStdString());
            if (r.slot == NotificationSlot::notice())
                continue;
            const int prayer = r.slot.mid(QStringLiteral("athan/").size()).toInt();
            if (prayer == 1) {
                EXPECT_EQ(r.sound, sunriseModeLost ? NotificationSound::none()
                                                   : NotificationSound::named("vibration.m4a"));
                continue;
            }
            // Friday's Dhuhr takes Jumu'ah's athan, and Dhuhr's while Jumu'ah's is gone.
            const bool jumuah = prayer == 2 && date.dayOfWeek() == Qt::Friday;
            const QString athanKey = jumuah && !store().string("choose_athan_jumuha").isEmpty()
                ? QStringLiteral("choose_athan_jumuha")
                : QString::fromLatin1(athanKeys[prayer]);
            const bool lost = store().string(athanKey) != kept;
            EXPECT_EQ(r.sound, NotificationSound::named(lost ? fallback : kept));
        }
    }
}

// The data folder full, or read-only, while the application is open, for real (a small
// file system of the test's own), with the place changed to Medina meanwhile. Every
// minute is what the open application does each minute on its own: its centre's claim,
// then the home refresh's seven-day save. No save says that the week was armed while it
// was not, the request to arm it stands, and within two minutes of the folder having
// room (or being writable) again the whole week of Medina is in the file, where the
// companion reads it.
TEST_F(EndToEndTest, WeekThatCouldNotBeStoredIsArmedOnceTheFolderCanBeWrittenAgain)
{
    enum class Fault { FullAtTen, FullAtStart, ReadOnlyAtStart, ReadOnlyWithoutTheFileAtStart };
    const struct
    {
        const char *name;
        Fault fault;
        bool saveFails;  // otherwise the week is held in memory until the file can be opened
    } cases[] = {
        {"disk full at 10:00", Fault::FullAtTen, true},
        {"disk full at the start", Fault::FullAtStart, true},
        {"read-only folder at the start", Fault::ReadOnlyAtStart, true},
        {"read-only folder without the file at the start", Fault::ReadOnlyWithoutTheFileAtStart, false},
    };
    const QTimeZone riyadh("Asia/Riyadh");
    const auto moveToMedina = [this] {
        store().setString("city_country", "Medina");
        store().setDouble("latitude", 24.46861);
        store().setDouble("longitude", 39.61417);
        store().setInt("save_alarm_state", 1);
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SmallTmpfs folder(tempPath(QStringLiteral("data%1").arg(n++)), 512 * 1024);
        if (!folder.isMounted())
            GTEST_SKIP() << "no mount namespace of its own here: a full disk and a read-only folder are not made";
        const QString file = folder.filePath(QStringLiteral("notifications.sqlite"));
        storeMakkah(store());
        const auto armWeek = [&](LinuxNotificationCenter &centre) {
            NotificationCenter::setCurrent(&centre);
            SavePrayerTimes().savePrayerTimesForDays(7);
            processEvents();
        };
        if (c.fault != Fault::ReadOnlyWithoutTheFileAtStart) {
            // The day before, Makkah's week was armed.
            setLocalNow(QDate(2026, 3, 9), QTime(0, 30), "Asia/Riyadh");
            LinuxNotificationCenter dayBefore(std::make_unique<NotificationStore>(file), m_notifier, m_player);
            dayBefore.setUserDecision(true);
            store().setInt("save_alarm_state", 1);
            armWeek(dayBefore);
            ASSERT_EQ(dayBefore.pendingRequests().size(), 43);
        }
        setLocalNow(QDate(2026, 3, 10), QTime(10, 0), "Asia/Riyadh");
        if (c.fault == Fault::FullAtStart)
            folder.fill();
        if (c.fault == Fault::ReadOnlyAtStart || c.fault == Fault::ReadOnlyWithoutTheFileAtStart) {
            ASSERT_TRUE(folder.setReadOnly(true));
        }

        captureLog();
        LinuxNotificationCenter centre(std::make_unique<NotificationStore>(file), m_notifier, m_player);
        centre.setUserDecision(true);
        store().setInt("save_alarm_state", 1);  // as every start of the main view leaves it
        armWeek(centre);
        if (c.fault == Fault::FullAtTen) {
            ASSERT_EQ(centre.pendingRequests().size(), 41);  // Fajr and Sunrise are over
            folder.fill();
        }
        moveToMedina();
        // What the start said, when the fault was there already.
        const QString atStart = c.fault == Fault::FullAtTen ? QString() : QString::fromStdString(capturedLog());
        if (c.fault == Fault::FullAtTen)
            capturedLog();
        captureLog();

        // Two minutes with the fault.
        int minute = 0;
        const auto nextMinute = [&] {
            clock().setNow(QDateTime(QDate(2026, 3, 10), QTime(10, ++minute, 1), riyadh));
            centre.deliverDue();
            SavePrayerTimes().savePrayerTimesForDays(7);
            processEvents();
        };
        nextMinute();
        nextMinute();
        const QString duringFault = atStart + QString::fromStdString(capturedLog());
        if (c.saveFails) {
            EXPECT_EQ(duringFault.count(QStringLiteral("Prayer notifications from 2026-03-10 to 2026-03-16 not armed")),
                      1)
                << duringFault.toStdString();
            EXPECT_FALSE(duringFault.contains(QStringLiteral("armed from"))) << duringFault.toStdString();
            EXPECT_EQ(store().intValue("save_alarm_state"), 1);
        } else {
            EXPECT_TRUE(centre.deliversOnlyWhileOpen());
        }

        if (c.fault == Fault::FullAtTen || c.fault == Fault::FullAtStart)
            folder.makeRoom();
        else
            ASSERT_TRUE(folder.setReadOnly(false));
        nextMinute();
        nextMinute();
        capturedLog();

        const QList<NotificationRequest> armed = NotificationStore(file).pending();
        EXPECT_EQ(armed.size(), 41);
        for (const NotificationRequest &r : armed) {
            if (r.slot != NotificationSlot::notice()) {
                EXPECT_TRUE(r.body.startsWith(QStringLiteral("Medina | "))) << r.body.toStdString();
            }
        }
        EXPECT_EQ(store().intValue("save_alarm_state"), 0);
        EXPECT_FALSE(centre.deliversOnlyWhileOpen());
        NotificationCenter::setCurrent(m_centre.get());
    }
}

// A place of the tests below: the settings of a first open with the place chosen by hand,
// its offset following its zone.
struct TestPlace
{
    const char *city;
    const char *code;
    double latitude;
    double longitude;
    double altitude;
    const char *zone;
};
const TestPlace kParis{"Paris", "FR", 48.85341, 2.3488, 35.0, "Europe/Paris"};
const TestPlace kMakkah{"Makkah", "SA", 21.42664, 39.82563, 333.0, "Asia/Riyadh"};

void storePlace(SettingsStore &s, const TestPlace &place, double offsetHours)
{
    storeMakkah(s);
    s.setString("city_country", QString::fromLatin1(place.city));
    s.setString("code_country", QString::fromLatin1(place.code));
    s.setDouble("latitude", place.latitude);
    s.setDouble("longitude", place.longitude);
    s.setDouble("altitude", place.altitude);
    s.setString("time_zone", QString::fromLatin1(place.zone));
    s.setDouble("utc_offset", offsetHours);
    s.setString("method_calcul_used_db", QString());
}

QString clockText(const HourMinute &t)
{
    return QStringLiteral("%1:%2").arg(t.hour, 2, 10, QLatin1Char('0')).arg(t.minute, 2, 10, QLatin1Char('0'));
}

// The device's zone is not the place's (a laptop that travels, a system zone set
// elsewhere): each athan of the place's day rings at the prayer's moment at the place,
// the one its countdown ends at (worked out here by the C library from the place's zone),
// with the companion alone; its text keeps the place's clock.
TEST_F(EndToEndTest, AthansRingAtThePlacesMomentWhateverTheDevicesZone)
{
    struct Case
    {
        const TestPlace *place;
        const char *deviceZone;
        QDate day;
        QTime placeNow;  // when the application arms the week
        int hijriCorrection = 0;
    } cases[] = {
        // 17:30 in Paris is 01:30 of the next day in Tokyo.
        {&kParis, "Asia/Tokyo", QDate(2026, 12, 13), QTime(17, 30)},
        {&kParis, "UTC", QDate(2026, 12, 13), QTime(3, 0)},
        {&kMakkah, "UTC", QDate(2026, 12, 13), QTime(12, 0)},
        // 01:00 in Makkah is the evening before in New York.
        {&kMakkah, "America/New_York", QDate(2026, 12, 13), QTime(1, 0)},
        // Paris puts its clocks forward at 02:00 that night, and back at 03:00 in October.
        {&kParis, "Asia/Tokyo", QDate(2026, 3, 29), QTime(0, 30)},
        {&kParis, "America/New_York", QDate(2026, 10, 25), QTime(0, 30)},
        // A day the user's Hijri correction makes the first of Ramadan (Isha later), the
        // device still on the day before.
        {&kMakkah, "America/New_York", QDate(2026, 2, 17), QTime(1, 0), 1},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.place->city) + " on " + c.day.toString(Qt::ISODate).toStdString() + ", device in "
                     + c.deviceZone);
        LibcZone::Scoped device(c.deviceZone);
        const QTimeZone deviceZone(c.deviceZone);
        clock().setTimeZone(deviceZone);
        const LibcZone placeZone(c.place->zone);
        const QDateTime armedAt = placeZone.instantOf(c.day, c.placeNow);
        clock().setNow(armedAt.toTimeZone(deviceZone));
        storePlace(store(), *c.place, placeZone.offsetHoursAt(armedAt));
        store().setInt("value_day_hijri", c.hijriCorrection);
        if (c.hijriCorrection != 0) {
            ASSERT_TRUE(PrayerCalculation::isRamadan(c.day, c.hijriCorrection));
            ASSERT_FALSE(PrayerCalculation::isRamadan(c.day, 0));
        }
        store().setInt("save_alarm_state", 1);

        const QString file = tempPath(QStringLiteral("case%1.sqlite").arg(n++));
        {
            FakeDesktopNotifier appNotifier;
            FakeAudioPlayer appPlayer;
            LinuxNotificationCenter app(std::make_unique<NotificationStore>(file), appNotifier, appPlayer);
            app.setUserDecision(true);
            NotificationCenter::setCurrent(&app);
            SavePrayerTimes().savePrayerTimesForDays(7);
            processEvents();
            NotificationCenter::setCurrent(m_centre.get());
        }

        FakeDesktopNotifier notifier;
        FakeAudioPlayer player;
        LinuxNotificationCenter companion(std::make_unique<NotificationStore>(file), notifier, player,
                                          LinuxNotificationCenter::Role::Companion);
        const PrayerDayTimes times = PrayerCalculation::compute(PrayerCalculation::storedInput(), c.day);
        QStringList expected;
        for (const QString &text : times.inOrder()) {
            const HourMinute t = clockTextParts(text);
            const QDateTime moment = placeZone.instantOf(c.day, QTime(t.hour, t.minute));
            if (moment <= armedAt)
                continue;
            SCOPED_TRACE(text.toStdString());
            clock().setNow(moment.addSecs(-60).toTimeZone(deviceZone));
            EXPECT_EQ(companion.deliverDue(), 0);
            clock().setNow(moment.addSecs(1).toTimeZone(deviceZone));
            EXPECT_EQ(companion.deliverDue(), 1);
            expected.append(QStringLiteral("Tuvalek(%1)").arg(clockText(t)));
        }
        EXPECT_FALSE(expected.isEmpty());
        QStringList shown;
        for (const auto &one : notifier.shown())
            shown.append(one.title);
        EXPECT_EQ(shown, expected);
    }
}

// The same with the application open on the home tab: the notification, the tab's athan
// alert and its one sound come at the prayer's moment at the place.
TEST_F(EndToEndTest, TheOpenApplicationRingsAtThePlacesMoment)
{
    LibcZone::Scoped device("Asia/Tokyo");
    const QTimeZone tokyo("Asia/Tokyo");
    clock().setTimeZone(tokyo);
    const LibcZone paris(kParis.zone);
    const QDate day(2026, 12, 13);
    clock().setNow(paris.instantOf(day, QTime(9, 0)).toTimeZone(tokyo));
    storePlace(store(), kParis, 1.0);
    store().setString("dhuhr_mode_volume", "ON");
    store().setInt("save_alarm_state", 1);
    SavePrayerTimes().savePrayerTimesForDays(7);
    processEvents();
    PrayerManagement().computeTodayPrayerTimes();

    FakeDesktopAppearance appearance;
    DesktopAppearance::setCurrent(&appearance);
    AudioPlayer::setCurrent(&m_player);
    const HourMinute dhuhr = clockTextParts(PrayerCalculation::compute(PrayerCalculation::storedInput(), day).dhuhr);
    const QDateTime moment = paris.instantOf(day, QTime(dhuhr.hour, dhuhr.minute));

    clock().setNow(moment.addSecs(-60).toTimeZone(tokyo));
    RemainingPrayerTimeViewModel home;
    home.setShown(true);
    processEvents();
    EXPECT_EQ(home.prayerName(), "Dhuhr");
    EXPECT_EQ(home.remainingPrayerString(), "0:1");
    clock().setNow(moment.addSecs(-1).toTimeZone(tokyo));
    home.secondTick();
    EXPECT_EQ(m_centre->deliverDue(), 0);
    EXPECT_EQ(home.alertKind(), RemainingPrayerTimeViewModel::AlertKind::None);

    clock().setNow(moment.toTimeZone(tokyo));
    EXPECT_EQ(m_centre->deliverDue(), 1);
    home.secondTick();
    EXPECT_EQ(home.alertKind(), RemainingPrayerTimeViewModel::AlertKind::Athan);
    EXPECT_EQ(home.alertTitle(), "ATHAN_DHUHR");
    ASSERT_EQ(m_notifier.shown().size(), 1);
    EXPECT_EQ(m_notifier.shown()[0].title, QStringLiteral("Tuvalek(%1)").arg(clockText(dhuhr)));
    EXPECT_EQ(m_notifier.shown()[0].body, "Paris | Athan of Dhuhr");
    EXPECT_EQ(m_player.played(), QStringList{"1_Athan Makkah.m4a"}) << "the athan sounds once";
    home.setShown(false);
    home.stopAthan();
    AudioPlayer::setCurrent(nullptr);
    DesktopAppearance::setCurrent(nullptr);
}

} // namespace
