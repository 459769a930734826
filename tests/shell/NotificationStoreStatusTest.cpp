#include "CapturedLog.h"
#include "platform/DesktopNotifier.h"
#include "platform/FakeAudioPlayer.h"
#include "platform/FakeNotificationCenter.h"
#include "platform/LinuxNotificationCenter.h"
#include "shell/NotificationStoreStatusViewModel.h"
#include "TuvalekTest.h"

#include <QDir>

#include <memory>

// The main view says once that athans ring only while the application is open, when the
// notification file cannot be opened and the companion cannot read what is armed.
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
