#include "CapturedLog.h"
#include "coordinators/HomeRefreshService.h"
#include "coordinators/RearmScheduler.h"

#include "coordinators/SavePrayerTimes.h"
#include "platform/DesktopNotifier.h"
#include "platform/FakeAudioPlayer.h"
#include "platform/LinuxNotificationCenter.h"
#include "platform/NotificationStore.h"
#include "platform/QuitOnSignals.h"
#include "SaveTestSupport.h"
#include "Settle.h"

#include <QElapsedTimer>
#include <QTimer>
#include <SQLiteCpp/SQLiteCpp.h>
#include <csignal>
#include <functional>
#include <unistd.h>

#include <QSignalSpy>
#include <QTest>

// The prompt re-arm after a settings change: nothing removed, one save per burst (at the
// latest a few seconds after its first change), run by the application's home refresh
// service when there is one.
namespace {

using RearmSchedulerTest = SaveTest;

TEST_F(RearmSchedulerTest, BurstRemovesNothingAndSavesOnceThroughTheHomeRefresh)
{
    storeMakkah(store());
    HomeRefreshService service(nullptr);
    HomeRefreshService::setInstance(&service);
    QSignalSpy saved(&service, &HomeRefreshService::weekSaved);
    QSignalSpy rearmed(&RearmScheduler::instance(), &RearmScheduler::rearmed);
    captureLog();

    // A change every quarter of the wait, as a user's clicks come.
    for (int i = 0; i < 3; ++i) {
        RearmScheduler::instance().request();
        EXPECT_EQ(center().removeAllCount(), 0);
        EXPECT_EQ(store().intValue("save_alarm_state"), 1);
        QTest::qWait(RearmScheduler::kDebounceMs / 4);
    }
    EXPECT_EQ(saved.count(), 0);
    // Until the wait after the last change has ended in a save; then whatever that save
    // queued, which would start another wait if it asked again.
    ASSERT_TRUE(Settle::until([&] { return rearmed.count() > 0 && !RearmScheduler::instance().isPending(); }));
    Settle::events();
    capturedLog();

    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(rearmed.count(), 1);
    EXPECT_EQ(store().intValue("save_alarm_state"), 0);
    EXPECT_FALSE(store().string("prayer_time_fajr").isEmpty());
    EXPECT_FALSE(center().pendingRequests().isEmpty());
    EXPECT_EQ(store().intValue("permission_auto_refresh_home_value"), 1);
    HomeRefreshService::setInstance(nullptr);
}

// A place that the save refuses (to be chosen again after a damage, or whose coordinates do
// not read) is re-armed by nobody: the request stays until a place is chosen, and nothing
// says "re-armed" meanwhile, nor raises the home screens' counter.
TEST_F(RearmSchedulerTest, APlaceTheSaveRefusesIsNotReportedRearmed)
{
    const struct
    {
        const char *name;
        std::function<void(SettingsStore &)> damage;
    } rows[] = {
        {"to be chosen again",
         [](SettingsStore &s) {
             s.remove("time_zone");
             s.setBool("place_to_choose_again", true);
         }},
        {"coordinates that do not read", [](SettingsStore &s) { s.setString("longitude", "east"); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        storeMakkah(store());
        store().remove("place_to_choose_again");
        row.damage(store());
        store().setInt("permission_auto_refresh_home_value", 0);
        HomeRefreshService service(nullptr);
        HomeRefreshService::setInstance(&service);
        QSignalSpy saved(&service, &HomeRefreshService::weekSaved);
        QSignalSpy rearmed(&RearmScheduler::instance(), &RearmScheduler::rearmed);
        captureLog();

        RearmScheduler::instance().request();
        // Until the wait has ended and the save has had its say.
        ASSERT_TRUE(Settle::until([] { return !RearmScheduler::instance().isPending(); }));
        Settle::events();
        capturedLog();

        EXPECT_EQ(saved.count(), 0);
        EXPECT_EQ(rearmed.count(), 0);
        EXPECT_EQ(store().intValue("save_alarm_state"), 1) << "the request stays";
        EXPECT_EQ(store().intValue("permission_auto_refresh_home_value"), 0);
        EXPECT_TRUE(center().pendingRequests().isEmpty());
        HomeRefreshService::setInstance(nullptr);
    }
}

// Maghrib's athan turned off (silent), as the athan sheet does, while another program holds
// the settings file: the week follows the choice at once. The application quits and the hold
// outlasts the quit's last try of the file: the choice is lost, the console names it, and the
// week is armed again on what the file holds, Maghrib's athans back. Before, the week stayed
// armed without them while the file held them on, until the next start.
TEST_F(RearmSchedulerTest, AChoiceTheFileDoesNotTakeAtTheQuitLeavesTheWeekArmedOnWhatTheFileHolds)
{
    // The quit's last try, cut short: the hold outlasts it whatever its length.
    constexpr int kLastTryMs = 500;
    storeMakkah(store());
    HomeRefreshService service(nullptr);
    HomeRefreshService::setInstance(&service);
    // Maghrib's athans that sound (off, they come silent).
    const auto maghribAthans = [this] {
        int n = 0;
        for (const NotificationRequest &r : center().pendingRequests())
            n += r.slot == NotificationSlot::athan(4) && !(r.sound == NotificationSound::none()) ? 1 : 0;
        return n;
    };
    const auto rearmNow = [] {
        RearmScheduler::instance().request();
        RearmScheduler::instance().flush();
        Settle::events();
    };
    rearmNow();
    const int armed = maghribAthans();
    ASSERT_GT(armed, 0);

    SQLite::Database other(store().filePath().toStdString(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN IMMEDIATE");
    captureLog();
    store().setString("maghrib_mode_volume", "OFF");
    rearmNow();
    ASSERT_EQ(maghribAthans(), 0) << "the week did not follow the choice";

    const QStringList lost = RearmScheduler::instance().finishWriting(QDeadlineTimer(kLastTryMs));
    Settle::events();
    const std::string log = capturedLog();
    other.exec("ROLLBACK");

    EXPECT_TRUE(lost.contains("maghrib_mode_volume")) << lost.join(", ").toStdString();
    EXPECT_NE(log.find("\"maghrib_mode_volume\""), std::string::npos) << log;
    EXPECT_NE(log.find("could not be saved"), std::string::npos) << log;
    SQLite::Statement inFile(other, "SELECT value FROM settings WHERE key = 'maghrib_mode_volume'");
    ASSERT_TRUE(inFile.executeStep());
    EXPECT_EQ(inFile.getColumn(0).getString(), "ON");
    EXPECT_EQ(store().string("maghrib_mode_volume"), "ON");
    EXPECT_EQ(maghribAthans(), armed) << "the week is not armed on what the file holds";
    HomeRefreshService::setInstance(nullptr);
}

TEST_F(RearmSchedulerTest, QuittingRunsAWaitingSave)
{
    storeMakkah(store());
    captureLog();
    RearmScheduler::instance().request();
    ASSERT_TRUE(RearmScheduler::instance().isPending());
    QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit");
    capturedLog();
    EXPECT_FALSE(RearmScheduler::instance().isPending());
    EXPECT_EQ(store().intValue("save_alarm_state"), 0);
}

TEST_F(RearmSchedulerTest, LongBurstIsSavedAtTheLatestAFewSecondsAfterItsFirstChange)
{
    storeMakkah(store());
    HomeRefreshService service(nullptr);
    HomeRefreshService::setInstance(&service);
    captureLog();
    // A change every half debounce for twice the longest wait.
    QElapsedTimer burst;
    burst.start();
    qint64 savedAfter = -1;
    // Read as the save comes, not after the half wait in which it came.
    QObject::connect(&service, &HomeRefreshService::weekSaved, [&] {
        if (savedAfter < 0)
            savedAfter = burst.elapsed();
    });
    while (burst.elapsed() < 2 * RearmScheduler::kMaxWaitMs) {
        RearmScheduler::instance().request();
        QTest::qWait(RearmScheduler::kDebounceMs / 2);
    }
    capturedLog();
    ASSERT_GE(savedAfter, 0) << "the burst put the save off for good";
    EXPECT_LE(savedAfter, RearmScheduler::kMaxWaitMs + RearmScheduler::kDebounceMs);
    HomeRefreshService::setInstance(nullptr);
}

// A change, then the quit signal while its save waits: the application quits as from its
// window, the waiting save runs, and at no moment was nothing armed.
TEST_F(RearmSchedulerTest, QuitSignalWithinTheWaitLeavesAWholeWeekArmed)
{
    FakeDesktopNotifier notifier;
    FakeAudioPlayer player;
    const QString file = tempPath("notifications.sqlite");
    LinuxNotificationCenter desktop(std::make_unique<NotificationStore>(file), notifier, player);
    desktop.setUserDecision(true);
    NotificationCenter::setCurrent(&desktop);
    setLocalNow(QDate(2026, 3, 10), QTime(0, 30), "Asia/Riyadh");
    storeMakkah(store());
    store().setInt("save_alarm_state", 1);
    captureLog();
    SavePrayerTimes().savePrayerTimesForDays(7);
    processEvents();
    const int week = int(NotificationStore(file).pending().size());
    ASSERT_EQ(week, 7 * 6 + 1);

    // Jumu'ah's athan changes: the old week stays armed while the save waits.
    store().setString("choose_athan_jumuha", "3_Athan Al-Aqsa.m4a");
    RearmScheduler::instance().request();
    EXPECT_EQ(NotificationStore(file).pending().size(), week);
    EXPECT_EQ(store().intValue("save_alarm_state"), 1);

    QuitOnSignals quitOnSignals;
    ASSERT_TRUE(quitOnSignals.isInstalled());
    QSignalSpy asked(&quitOnSignals, &QuitOnSignals::quitRequested);
    QTimer::singleShot(RearmScheduler::kDebounceMs / 4, [] { ::raise(SIGTERM); });
    // Stands for a hang: the test fails rather than waits.
    QTimer::singleShot(Settle::kMsecs, [] { QCoreApplication::exit(2); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    ::alarm(0);  // the watchdog of the quit, in this test process
    Settle::events();
    capturedLog();

    EXPECT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.value(0).value(0).toInt(), SIGTERM);
    EXPECT_FALSE(RearmScheduler::instance().isPending());
    EXPECT_EQ(store().intValue("save_alarm_state"), 0);
    const QList<NotificationRequest> pending = NotificationStore(file).pending();
    EXPECT_EQ(pending.size(), week);
    bool jumuahAthan = false;
    for (const NotificationRequest &r : pending)
        jumuahAthan = jumuahAthan || r.sound == NotificationSound::named("3_Athan Al-Aqsa.m4a");
    EXPECT_TRUE(jumuahAthan) << "the waiting save ran";
    NotificationCenter::setCurrent(&center());
}

} // namespace
