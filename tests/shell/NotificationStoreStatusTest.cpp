#include "CapturedLog.h"
#include "NewerNotificationFile.h"
#include "platform/DesktopNotifier.h"
#include "platform/FakeAudioPlayer.h"
#include "platform/FakeNotificationCenter.h"
#include "platform/LinuxNotificationCenter.h"
#include "shell/NotificationStoreStatusViewModel.h"
#include "TuvalekTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <memory>

// The main view says once that athans ring only while the application is open, when the
// notification file cannot be opened and the companion cannot read what is armed; and once
// that athans cannot be armed in a notification file of a newer version.
namespace {

class NotificationStoreStatusTest : public TuvalekTest
{
protected:
    void SetUp() override
    {
        TuvalekTest::SetUp();
        NotificationStoreStatusViewModel::forgetToldForTests();
    }
    void TearDown() override
    {
        NotificationStoreStatusViewModel::forgetToldForTests();
        TuvalekTest::TearDown();
    }

    std::unique_ptr<LinuxNotificationCenter> centerOn(const QString &file,
                                                      LinuxNotificationCenter::Role role = LinuxNotificationCenter::Role::Application)
    {
        captureLog();
        auto center = std::make_unique<LinuxNotificationCenter>(std::make_unique<NotificationStore>(file), notifier,
                                                                player, role);
        capturedLog();
        return center;
    }

    FakeDesktopNotifier notifier;
    FakeAudioPlayer player;
};

} // namespace

TEST_F(NotificationStoreStatusTest, ToldOnceWhenTheCompanionCannotReadWhatIsArmed)
{
    const QString file = tempPath(QStringLiteral("data/notifications.sqlite"));
    ASSERT_TRUE(QDir().mkpath(file));  // a folder where the file should be
    auto center = centerOn(file);
    ASSERT_TRUE(center->deliversOnlyWhileOpen());

    NotificationStoreStatusViewModel first(center.get());
    EXPECT_TRUE(first.alertShown());
    EXPECT_EQ(first.titleKey(), QStringLiteral("NOTIFICATIONS_ONLY_WHILE_OPEN_TITLE"));
    EXPECT_EQ(first.messageKey(), QStringLiteral("NOTIFICATIONS_ONLY_WHILE_OPEN"));
    first.dismiss();
    EXPECT_FALSE(first.alertShown());
    // The main view made again (a language change): not told again.
    NotificationStoreStatusViewModel again(center.get());
    EXPECT_FALSE(again.alertShown());
}

TEST_F(NotificationStoreStatusTest, NothingToSayWhenTheCompanionReadsTheFile)
{
    auto center = centerOn(tempPath(QStringLiteral("notifications.sqlite")));
    EXPECT_FALSE(center->deliversOnlyWhileOpen());
    EXPECT_FALSE(NotificationStoreStatusViewModel(center.get()).alertShown());
    FakeNotificationCenter fake;
    EXPECT_FALSE(NotificationStoreStatusViewModel(&fake).alertShown());
    // The companion itself shows nothing; it is the application that tells.
    const QString folder = tempPath(QStringLiteral("other/notifications.sqlite"));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_FALSE(centerOn(folder, LinuxNotificationCenter::Role::Companion)->deliversOnlyWhileOpen());
}

// A notification file written by a newer version that refuses what this one arms: the
// main view says so once, from the start when the file's layout or a trial write at open
// shows it, else after the first save that fails or is not kept whole (a trigger that only
// some rows meet); nothing is said while the newer file takes what is armed.
TEST_F(NotificationStoreStatusTest, ToldOnceWhenAFileOfANewerVersionRefusesWhatIsArmed)
{
    const struct
    {
        const char *name;
        const char *extraColumn;
        const char *trigger;  // empty: none
        bool toldAtOnce;
        bool told;
    } cases[] = {
        {"extra column that must be filled", "priority INTEGER NOT NULL", "", true, true},
        {"a trigger that refuses what is armed", "priority INTEGER",
         "CREATE TRIGGER armed_by_the_newer_version BEFORE INSERT ON requests"
         " BEGIN SELECT RAISE(ABORT, 'armed by the newer version only'); END",
         true, true},
        {"a trigger that refuses some of what is armed", "priority INTEGER",
         "CREATE TRIGGER asr_by_the_newer_version BEFORE INSERT ON requests WHEN NEW.body LIKE '%Asr'"
         " BEGIN SELECT RAISE(ABORT, 'armed by the newer version only'); END",
         false, true},
        {"a trigger that silently drops what is armed", "priority INTEGER",
         "CREATE TRIGGER dropped_by_the_newer_version BEFORE INSERT ON requests BEGIN SELECT RAISE(IGNORE); END",
         true, true},
        {"a trigger that silently drops some of what is armed", "priority INTEGER",
         "CREATE TRIGGER asr_dropped_by_the_newer_version BEFORE INSERT ON requests WHEN NEW.body LIKE '%Asr'"
         " BEGIN SELECT RAISE(IGNORE); END",
         false, true},
        {"extra column that may stay empty", "priority INTEGER", "", false, false},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        NotificationStoreStatusViewModel::forgetToldForTests();
        const QString file = tempPath(QStringLiteral("newer%1.sqlite").arg(n++));
        writeNewerNotificationFile(file, kRequestColumnsOfFormat5 + ", " + c.extraColumn);
        if (*c.trigger)
            SQLite::Database(QFile::encodeName(file).toStdString(), SQLite::OPEN_READWRITE).exec(c.trigger);
        auto center = centerOn(file);
        NotificationStoreStatusViewModel status(center.get());
        QSignalSpy changed(&status, &NotificationStoreStatusViewModel::alertChanged);
        EXPECT_EQ(status.alertShown(), c.toldAtOnce);

        NotificationRequest asr;
        asr.identifier = NotificationCenter::newIdentifier();
        asr.title = QStringLiteral("Tuvalek(15:52)");
        asr.body = QStringLiteral("Makkah | Athan of Asr");
        asr.trigger = {2026, 3, 10, 15, 52};
        captureLog();
        center->replacePendingRequests({asr});
        processEvents();
        capturedLog();
        EXPECT_EQ(center->refusedByNewerVersion(), c.told);
        EXPECT_EQ(status.alertShown(), c.told);
        if (!c.told)
            continue;
        EXPECT_EQ(changed.count(), c.toldAtOnce ? 0 : 1);
        EXPECT_EQ(status.titleKey(), QStringLiteral("NOTIFICATIONS_NEWER_STORE_TITLE"));
        EXPECT_EQ(status.messageKey(), QStringLiteral("NOTIFICATIONS_NEWER_STORE"));
        status.dismiss();
        processEvents();
        EXPECT_FALSE(status.alertShown());
        // The next save fails the same way; the main view made again: not told again.
        captureLog();
        center->replacePendingRequests({asr});
        processEvents();
        capturedLog();
        EXPECT_FALSE(status.alertShown());
        EXPECT_FALSE(NotificationStoreStatusViewModel(center.get()).alertShown());
    }
}

// Both at once (a file of a newer version that cannot be used, so what is armed lives in
// memory): one alert, then the other once it is dismissed.
TEST_F(NotificationStoreStatusTest, OneAlertAtATime)
{
    const QString file = tempPath(QStringLiteral("newer.sqlite"));
    writeNewerNotificationFile(file, "id INTEGER PRIMARY KEY, identifier TEXT NOT NULL, at_secs INTEGER NOT NULL", 7);
    auto center = centerOn(file);
    ASSERT_TRUE(center->refusedByNewerVersion());
    ASSERT_TRUE(center->deliversOnlyWhileOpen());
    NotificationStoreStatusViewModel status(center.get());
    EXPECT_TRUE(status.alertShown());
    EXPECT_EQ(status.messageKey(), QStringLiteral("NOTIFICATIONS_NEWER_STORE"));
    status.dismiss();
    EXPECT_FALSE(status.alertShown());
    processEvents();
    EXPECT_TRUE(status.alertShown());
    EXPECT_EQ(status.messageKey(), QStringLiteral("NOTIFICATIONS_ONLY_WHILE_OPEN"));
    status.dismiss();
    processEvents();
    EXPECT_FALSE(status.alertShown());
}

// The file that could not be opened opens at a later try: the companion reads what is
// armed again, and the alert that athans ring only while the application is open goes.
TEST_F(NotificationStoreStatusTest, OnlyWhileOpenGoesOnceTheFileOpens)
{
    const QString file = tempPath(QStringLiteral("data/notifications.sqlite"));
    ASSERT_TRUE(QDir().mkpath(file));  // a folder where the file should be
    auto center = centerOn(file);
    NotificationStoreStatusViewModel vm(center.get());
    ASSERT_TRUE(vm.alertShown());
    QSignalSpy changes(&vm, &NotificationStoreStatusViewModel::alertChanged);

    ASSERT_TRUE(QDir().rmdir(file));
    captureLog();
    NotificationRequest request;
    request.identifier = QStringLiteral("athan-test");
    request.title = QStringLiteral("Asr");
    request.trigger = NotificationDateComponents{2026, 3, 10, 15, 30, 0};
    center->add(request, {});
    capturedLog();
    ASSERT_FALSE(center->deliversOnlyWhileOpen());
    EXPECT_FALSE(vm.alertShown());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(QFileInfo(file).isFile());
}
