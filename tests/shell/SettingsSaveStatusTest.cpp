#include "FaultyFileSystem.h"
#include "PrintedLines.h"
#include "shell/SettingsSaveStatusViewModel.h"
#include "TuvalekTest.h"

#include <QDir>
#include <QSignalSpy>

#include <memory>

// The main view says once per session, and per cause, that changes to the settings
// cannot be saved.
namespace {

class SettingsSaveStatusTest : public TuvalekTest
{
protected:
    void SetUp() override
    {
        TuvalekTest::SetUp();
        SettingsSaveStatusViewModel::forgetToldForTests();
        dir = tempPath("stores");
        QDir().mkpath(dir);
        {
            SettingsStore first(dir + "/settings.sqlite");
            first.setInt("language_index", 1);
        }
        files = std::make_unique<FaultyFileSystem>(dir);
    }
    void TearDown() override
    {
        files.reset();
        SettingsSaveStatusViewModel::forgetToldForTests();
        TuvalekTest::TearDown();
    }

    QString dir;
    std::unique_ptr<FaultyFileSystem> files;
    PrintedLines printed;
};

} // namespace

TEST_F(SettingsSaveStatusTest, NothingToSayWhileSaving)
{
    SettingsStore store(dir + "/settings.sqlite");
    SettingsSaveStatusViewModel vm(&store, nullptr);
    EXPECT_FALSE(vm.alertShown());
    EXPECT_EQ(vm.messageKey(), QString());
}

TEST_F(SettingsSaveStatusTest, ReadOnlyFileIsToldOnceWithItsCause)
{
    files->setFault(FaultyFileSystem::Fault::ReadOnlyFile);
    SettingsStore store(dir + "/settings.sqlite");
    ASSERT_EQ(store.intValue("language_index"), 1);
    {
        SettingsSaveStatusViewModel vm(&store, nullptr);
        EXPECT_TRUE(vm.alertShown());
        EXPECT_EQ(vm.titleKey(), "SETTINGS_CANNOT_BE_SAVED");
        EXPECT_EQ(vm.messageKey(), "SETTINGS_READ_ONLY");
        vm.dismiss();
        EXPECT_FALSE(vm.alertShown());
    }
    // The main view shown again: said already.
    SettingsSaveStatusViewModel again(&store, nullptr);
    EXPECT_FALSE(again.alertShown());
}

TEST_F(SettingsSaveStatusTest, DiskThatFillsLaterIsToldWhenItHappens)
{
    SettingsStore store(dir + "/settings.sqlite");
    SettingsSaveStatusViewModel vm(&store, nullptr);
    QSignalSpy changes(&vm, &SettingsSaveStatusViewModel::alertChanged);
    EXPECT_FALSE(vm.alertShown());

    files->setFault(FaultyFileSystem::Fault::DiskFull);
    for (int i = 0; i < 10; ++i)
        store.setInt("permission_auto_refresh_home_value", i);
    processEvents();
    EXPECT_TRUE(vm.alertShown());
    EXPECT_EQ(vm.messageKey(), "SETTINGS_DISK_FULL");
    EXPECT_EQ(changes.count(), 1);
    vm.dismiss();

    // Saving comes back and stops again: already told in this session.
    files->setFault(FaultyFileSystem::Fault::None);
    store.setInt("permission_auto_refresh_home_value", 20);
    files->setFault(FaultyFileSystem::Fault::DiskFull);
    store.setInt("permission_auto_refresh_home_value", 21);
    processEvents();
    EXPECT_FALSE(vm.alertShown());
}

TEST_F(SettingsSaveStatusTest, TheSuiteSharedWithTheWidgetCountsToo)
{
    const QString suitePath = dir + "/group.com.vantoreapp.tuvalek.sqlite";
    {
        SettingsStore first(suitePath);
        first.setInt("widgets_language_index", 1);
    }
    SettingsStore store(dir + "/settings.sqlite");
    files->setFault(FaultyFileSystem::Fault::ReadOnlyFolder);
    SettingsStore suite(suitePath);
    ASSERT_EQ(suite.saveState(), SettingsStore::SaveState::ReadOnly);
    SettingsSaveStatusViewModel vm(&store, &suite);
    EXPECT_TRUE(vm.alertShown());
    EXPECT_EQ(vm.messageKey(), "SETTINGS_READ_ONLY");
}
