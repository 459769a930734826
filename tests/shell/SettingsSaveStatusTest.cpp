#include "FaultyFileSystem.h"
#include "PrintedLines.h"
#include "Settle.h"
#include "components/LanguageManager.h"
#include "platform/DesktopNotifier.h"
#include "platform/FakeAudioPlayer.h"
#include "platform/LinuxNotificationCenter.h"
#include "shell/SettingsSaveStatusViewModel.h"
#include "TuvalekTest.h"
#include "UserSettingsFile.h"
#include "Waits.h"

#include <QDir>
#include <QSignalSpy>
#include <QTimer>

#include <memory>
#include <vector>

// The main view says once per session, and per cause, that changes to the settings
// cannot be saved.
namespace {

// What an alert says, in English and in Arabic, of coming days that cannot be armed.
const char *const kUnarmedDaysEnglish = "athans sound only while Tuvalek is open";
const char *const kUnarmedDaysArabic = "لن يُسمع الأذان إلا ما دام توفالك مفتوحًا";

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

    // The damaged file's read-only folder becomes writable just as another program changes
    // the file: the store, asked to save a change, gives the file up.
    void writableAsAnotherProgramChanges(SettingsStore &store, const QString &path)
    {
        files->setFault(FaultyFileSystem::Fault::None);
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::Append));
            file.write(QByteArray(4096, 'x'));
        }
        store.setString("city_country", "Paris");
        ASSERT_TRUE(Waits::until([&] { return !store.savesChangesLater(); }, Settle::kMsecs, &store,
                                 &SettingsStore::saveStateChanged));
        processEvents();
    }

    // The data folder `name` of a user in English who allowed notifications: its settings
    // file, its notification file and, with `suite`, the suite shared with the widget.
    QString englishUserAllowingNotifications(const QString &name, bool suite = false)
    {
        const QString userDir = tempPath(name);
        QDir().mkpath(userDir);
        SettingsStore(userDir + "/settings.sqlite").setInt("language_index", 2);
        if (suite)
            SettingsStore(userDir + "/group.com.vantoreapp.tuvalek.sqlite").setInt("widgets_language_index", 2);
        NotificationStore(userDir + "/notifications.sqlite").setAuthorization(AuthorizationStatus::Authorized);
        return userDir;
    }

    // Time passes: the clock moves on by `secs`, and the alert's wait for a stretch to last,
    // when one is under way, ends now rather than in real time.
    void letTimePass(SettingsSaveStatusViewModel &vm, int secs)
    {
        clock().advanceSecs(secs);
        if (auto *wait = vm.findChild<QTimer *>(QStringLiteral("settings-save-alert-wait")); wait && wait->isActive()) {
            QSignalSpy woken(wait, &QTimer::timeout);
            wait->start(0);
            EXPECT_TRUE(woken.wait(Settle::kMsecs));
        }
        processEvents();
    }

    // An athan for tomorrow's Fajr: what the tests ask the notification centre to arm.
    NotificationRequest tomorrowsFajrAthan()
    {
        NotificationRequest athan;
        athan.identifier = NotificationCenter::newIdentifier();
        athan.title = QStringLiteral("Fajr");
        athan.body = QStringLiteral("It is time for Fajr");
        athan.slot = NotificationSlot::athan(0);
        athan.trigger = NotificationDateComponents::fromDateTime(clock().now().addDays(1));
        return athan;
    }

    QString dir;
    std::unique_ptr<FaultyFileSystem> files;
    PrintedLines printed;
};

// Runs the event loop until the store saves again (it tries again within a second of a
// change) or a generous deadline passes.
bool waitForSettingsSaving(SettingsStore &store)
{
    return Waits::until([&] { return store.saveState() == SettingsStore::SaveState::Saving; }, 30000, &store,
                        &SettingsStore::saveStateChanged);
}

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
    // Once it lasts.
    letTimePass(vm, SettingsSaveStatusViewModel::kLastingSecs);
    EXPECT_TRUE(vm.alertShown());
    EXPECT_EQ(vm.messageKey(), "SETTINGS_DISK_FULL");
    EXPECT_EQ(changes.count(), 1);
    vm.dismiss();

    // The disk stays full: told already.
    store.setInt("permission_auto_refresh_home_value", 20);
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

// A settings file found damaged at start-up is told once, in the user's language, with
// what could be kept; then, never over it, the alert that changes cannot be saved.
TEST_F(SettingsSaveStatusTest, DamagedFileIsToldOnceBeforeTheSaveAlert)
{
    LanguageManager::instance()->apply(2);
    struct Case
    {
        const char *name;
        int page;  // scribbled over
        const char *messageKey;
        const char *words;  // of the English message
    } cases[] = {
        {"rows still read", 0, "SETTINGS_FILE_DAMAGED_KEPT", "settings that could still be read were kept"},
        {"nothing reads", 1, "SETTINGS_FILE_DAMAGED_NOTHING_READ", "nothing could be read"},
    };
    const QString suitePath = dir + "/group.com.vantoreapp.tuvalek.sqlite";
    {
        SettingsStore first(suitePath);
        first.setInt("widgets_language_index", 4);
    }
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SettingsSaveStatusViewModel::forgetToldForTests();
        const QString userDir = tempPath(QStringLiteral("user%1").arg(n++));
        QDir().mkpath(userDir);
        const QString path = userDir + "/settings.sqlite";
        UserSettingsFile::write(path);
        UserSettingsFile::scribble(path, c.page);
        SettingsStore store(path);
        ASSERT_TRUE(store.keptFromDamagedFile().has_value());
        files->setFault(FaultyFileSystem::Fault::ReadOnlyFolder);
        SettingsStore suite(suitePath);
        ASSERT_EQ(suite.saveState(), SettingsStore::SaveState::ReadOnly);
        files->setFault(FaultyFileSystem::Fault::None);

        {
            SettingsSaveStatusViewModel vm(&store, &suite);
            ASSERT_TRUE(vm.alertShown());
            EXPECT_EQ(vm.titleKey(), "SETTINGS_FILE_DAMAGED_TITLE");
            EXPECT_EQ(vm.messageKey(), c.messageKey);
            EXPECT_TRUE(vm.message().contains(c.words)) << vm.message().toStdString();
            if (*store.keptFromDamagedFile() > 0) {
                EXPECT_TRUE(vm.message().contains(QString::number(*store.keptFromDamagedFile())))
                    << vm.message().toStdString();
            }

            // Then the other alert, in turn.
            vm.dismiss();
            ASSERT_TRUE(vm.alertShown());
            EXPECT_EQ(vm.titleKey(), "SETTINGS_CANNOT_BE_SAVED");
            EXPECT_EQ(vm.messageKey(), "SETTINGS_READ_ONLY");
            vm.dismiss();
            EXPECT_FALSE(vm.alertShown());
        }
        // The main view made again: all said.
        SettingsSaveStatusViewModel again(&store, &suite);
        EXPECT_FALSE(again.alertShown());
    }
}

// A damage whose salvage lost the place: the notice says that it must be chosen again,
// in every language and also where the damaged file stays in its place. A damage that
// spared the place says nothing of it.
TEST_F(SettingsSaveStatusTest, TheDamageNoticeSaysWhenThePlaceMustBeChosenAgain)
{
    const struct
    {
        const char *name;
        QStringList lost;
        bool readOnlyFolder;
        const char *messageKey;
        bool placeToChoose;
    } cases[] = {
        {"the place lost", {"city_country", "latitude", "longitude"}, false, "SETTINGS_FILE_DAMAGED_KEPT", true},
        {"the place lost, the file left in place", {"latitude", "longitude"}, true,
         "SETTINGS_FILE_DAMAGED_KEPT_IN_PLACE", true},
        {"the place kept", {"choose_athan_fajr"}, false, "SETTINGS_FILE_DAMAGED_KEPT", false},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SettingsSaveStatusViewModel::forgetToldForTests();
        const QString userDir = tempPath(QStringLiteral("place%1").arg(n++));
        QDir().mkpath(userDir);
        const QString path = userDir + "/settings.sqlite";
        UserSettingsFile::write(path);
        ASSERT_TRUE(UserSettingsFile::damageTaking(path, c.lost));
        std::unique_ptr<FaultyFileSystem> folder;
        if (c.readOnlyFolder) {
            files.reset(); // one at a time
            folder = std::make_unique<FaultyFileSystem>(userDir);
            folder->setFault(FaultyFileSystem::Fault::ReadOnlyFolder);
        }
        SettingsStore store(path);
        ASSERT_GT(store.keptFromDamagedFile().value_or(0), 0);

        SettingsSaveStatusViewModel vm(&store, nullptr);
        ASSERT_TRUE(vm.alertShown());
        EXPECT_EQ(vm.messageKey(), c.messageKey);
        LanguageManager::instance()->apply(2);
        EXPECT_EQ(vm.message().contains("must be chosen again"), c.placeToChoose) << vm.message().toStdString();
        EXPECT_TRUE(vm.message().contains(QString::number(*store.keptFromDamagedFile())));
        LanguageManager::instance()->apply(1);
        EXPECT_EQ(vm.message().contains(QString::fromUtf8("يجب اختياره من جديد")), c.placeToChoose)
            << vm.message().toStdString();
        LanguageManager::instance()->apply(2);
        vm.dismiss();
        folder.reset();
    }
}

// Once changes are saved again the alert that they cannot be has nothing more to say.
TEST_F(SettingsSaveStatusTest, AlertGoesWhenSavingWorksAgain)
{
    files->setFault(FaultyFileSystem::Fault::DiskFull);
    SettingsStore store(dir + "/settings.sqlite");
    SettingsSaveStatusViewModel vm(&store, nullptr);
    ASSERT_TRUE(vm.alertShown());
    EXPECT_EQ(vm.messageKey(), "SETTINGS_DISK_FULL");

    files->setFault(FaultyFileSystem::Fault::None);
    store.setInt("language_index", 2);
    ASSERT_TRUE(waitForSettingsSaving(store));
    processEvents();
    EXPECT_FALSE(vm.alertShown());
}

// The suite shared with the widget holds copies that the next computation writes again:
// its damage is mended the same way, without a word on screen.
TEST_F(SettingsSaveStatusTest, DamagedSuiteIsNotTold)
{
    const QString suiteDir = tempPath("suite");
    QDir().mkpath(suiteDir);
    const QString suitePath = suiteDir + "/group.com.vantoreapp.tuvalek.sqlite";
    UserSettingsFile::write(suitePath);
    UserSettingsFile::scribble(suitePath, 0);
    SettingsStore suite(suitePath);
    ASSERT_TRUE(suite.keptFromDamagedFile().has_value());
    EXPECT_GT(*suite.keptFromDamagedFile(), 0);
    SettingsStore store(dir + "/settings.sqlite");
    SettingsSaveStatusViewModel vm(&store, &suite);
    EXPECT_FALSE(vm.alertShown());
}

// A main view that goes while its alert is still up (a language change makes the main
// view anew, also in the very moment a change cannot be saved) has not told the user:
// the next main view says it. Once the user has closed it, it is told.
TEST_F(SettingsSaveStatusTest, AlertThatWentWithItsMainViewIsToldByTheNextOne)
{
    struct Case
    {
        const char *name;
        bool damaged;
        const char *messageKey;
    } cases[] = {
        {"disk full", false, "SETTINGS_DISK_FULL"},
        {"damaged file", true, "SETTINGS_FILE_DAMAGED_KEPT"},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SettingsSaveStatusViewModel::forgetToldForTests();
        QString path = dir + "/settings.sqlite";
        if (c.damaged) {
            const QString userDir = tempPath(QStringLiteral("damaged%1").arg(n++));
            QDir().mkpath(userDir);
            path = userDir + "/settings.sqlite";
            UserSettingsFile::write(path);
            UserSettingsFile::scribble(path, 0);
        }
        SettingsStore store(path);
        if (!c.damaged) {
            files->setFault(FaultyFileSystem::Fault::DiskFull);
            store.setInt("language_index", 2);
            processEvents();
            // It has lasted by the time the main view comes.
            clock().advanceSecs(SettingsSaveStatusViewModel::kLastingSecs);
        }
        {
            SettingsSaveStatusViewModel gone(&store, nullptr);
            ASSERT_TRUE(gone.alertShown());
            ASSERT_EQ(gone.messageKey(), c.messageKey);
        }
        SettingsSaveStatusViewModel next(&store, nullptr);
        EXPECT_TRUE(next.alertShown());
        EXPECT_EQ(next.messageKey(), c.messageKey);
        next.dismiss();
        SettingsSaveStatusViewModel after(&store, nullptr);
        EXPECT_FALSE(after.alertShown());
    }
}

// What the alert promises is what the stores do, in English and in Arabic: on a full disk
// at start-up (the suite shared with the widget cannot even be made) and in a folder that
// cannot be written, one alert, saying that changes are kept and saved once the file can
// be written; the change is then in the files. Where the store cannot try again (a folder
// stands where the file should be), the alert says that changes go with the application.
TEST_F(SettingsSaveStatusTest, OneAlertPerCauseWithThePromiseThatHolds)
{
    struct Case
    {
        const char *name;
        FaultyFileSystem::Fault fault;
        bool folderInPlace;
        const char *messageKey;
        const char *english;
        const char *arabic;
    } cases[] = {
        {"full disk", FaultyFileSystem::Fault::DiskFull, false, "SETTINGS_DISK_FULL",
         "kept and saved as soon as there is space again", "حالما تتوفر المساحة"},
        {"read-only folder", FaultyFileSystem::Fault::ReadOnlyFolder, false, "SETTINGS_READ_ONLY",
         "kept and saved as soon as it can be written again", "حالما تمكن الكتابة فيه"},
        {"a folder where the file should be", FaultyFileSystem::Fault::None, true,
         "SETTINGS_NOT_SAVED_THIS_SESSION", "will be lost when the application closes", "عند إغلاق التطبيق"},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SettingsSaveStatusViewModel::forgetToldForTests();
        const QString userDir = tempPath(QStringLiteral("cause%1").arg(n++));
        QDir().mkpath(userDir);
        const QString path = userDir + "/settings.sqlite";
        const QString suitePath = userDir + "/group.com.vantoreapp.tuvalek.sqlite";
        if (c.folderInPlace) {
            QDir().mkpath(path);
        } else {
            SettingsStore first(path);
            first.setInt("language_index", 2);
        }
        files.reset(); // one at a time
        files = std::make_unique<FaultyFileSystem>(userDir);
        files->setFault(c.fault);
        SettingsStore store(path);
        SettingsStore suite(suitePath);
        {
            SettingsSaveStatusViewModel vm(&store, &suite);
            ASSERT_TRUE(vm.alertShown());
            EXPECT_EQ(vm.titleKey(), "SETTINGS_CANNOT_BE_SAVED");
            EXPECT_EQ(vm.messageKey(), c.messageKey);
            LanguageManager::instance()->apply(2);
            EXPECT_TRUE(vm.message().contains(c.english)) << vm.message().toStdString();
            LanguageManager::instance()->apply(1);
            EXPECT_TRUE(vm.message().contains(QString::fromUtf8(c.arabic))) << vm.message().toStdString();
            LanguageManager::instance()->apply(2);
            // The suite's cause is the same: not told twice.
            vm.dismiss();
            EXPECT_FALSE(vm.alertShown()) << vm.messageKey().toStdString();
        }
        if (c.folderInPlace) {
            EXPECT_FALSE(store.savesChangesLater());
            continue;
        }
        EXPECT_EQ(suite.saveState(), store.saveState());
        EXPECT_TRUE(store.savesChangesLater());
        EXPECT_TRUE(suite.savesChangesLater());

        // Kept, then saved once the files can be written.
        store.setString("city_country", "Paris");
        suite.setInt("widgets_language_index", 3);
        files->setFault(FaultyFileSystem::Fault::None);
        store.setInt("permission_auto_refresh_home_value", 1);
        suite.setInt("widgets_time_format", 1);
        ASSERT_TRUE(waitForSettingsSaving(store));
        ASSERT_TRUE(waitForSettingsSaving(suite));
        files.reset();
        SettingsStore storeFile(path);
        EXPECT_EQ(storeFile.string("city_country"), "Paris");
        SettingsStore suiteFile(suitePath);
        EXPECT_EQ(suiteFile.intValue("widgets_language_index"), 3);
    }
}

// A damaged file in a folder that cannot be written stays where it is: the notice says so,
// and that it is set aside once the folder can be written, which then happens, and the
// alert that changes cannot be saved goes.
TEST_F(SettingsSaveStatusTest, DamagedFileThatCannotBeSetAsideIsToldAsItIs)
{
    LanguageManager::instance()->apply(2);
    const QString userDir = tempPath("damaged-in-place");
    QDir().mkpath(userDir);
    const QString path = userDir + "/settings.sqlite";
    UserSettingsFile::write(path);
    UserSettingsFile::scribble(path, 0);
    files.reset(); // one at a time
    files = std::make_unique<FaultyFileSystem>(userDir);
    files->setFault(FaultyFileSystem::Fault::ReadOnlyFolder);
    SettingsStore store(path);
    ASSERT_TRUE(store.keptFromDamagedFile().has_value());
    ASSERT_GT(*store.keptFromDamagedFile(), 0);
    EXPECT_FALSE(store.damagedFileSetAside());
    EXPECT_TRUE(QDir(userDir).entryList({"settings.sqlite.corrupt-*"}, QDir::Files).isEmpty());

    SettingsSaveStatusViewModel vm(&store, nullptr);
    ASSERT_TRUE(vm.alertShown());
    EXPECT_EQ(vm.titleKey(), "SETTINGS_FILE_DAMAGED_TITLE");
    EXPECT_EQ(vm.messageKey(), "SETTINGS_FILE_DAMAGED_KEPT_IN_PLACE");
    EXPECT_TRUE(vm.message().contains("still in its place")) << vm.message().toStdString();
    EXPECT_FALSE(vm.message().contains("was set aside")) << vm.message().toStdString();
    EXPECT_TRUE(vm.message().contains(QString::number(*store.keptFromDamagedFile())));
    LanguageManager::instance()->apply(1);
    EXPECT_TRUE(vm.message().contains(QString::fromUtf8("ما زال الملف التالف في مكانه"))) << vm.message().toStdString();
    LanguageManager::instance()->apply(2);
    vm.dismiss();
    ASSERT_TRUE(vm.alertShown());
    EXPECT_EQ(vm.messageKey(), "SETTINGS_READ_ONLY");

    files->setFault(FaultyFileSystem::Fault::None);
    store.setString("city_country", "Paris");
    ASSERT_TRUE(waitForSettingsSaving(store));
    processEvents();
    EXPECT_FALSE(vm.alertShown());
    EXPECT_TRUE(store.damagedFileSetAside());
    EXPECT_EQ(QDir(userDir).entryList({"settings.sqlite.corrupt-*"}, QDir::Files).size(), 1);
    files.reset();
    SettingsStore reopened(path);
    EXPECT_FALSE(reopened.keptFromDamagedFile().has_value());
    EXPECT_EQ(reopened.string("city_country"), "Paris");
    EXPECT_EQ(reopened.intValue("first_open"), 1);
}

// A store that stops trying the file keeps the session's changes only until the
// application closes: another program changed the damaged file left in a read-only folder
// just as the folder became writable. The alert says that the changes are lost at quit, in
// place of the read-only promise still up, or anew once that alert was closed. Before,
// the promise stayed, or nothing was said.
TEST_F(SettingsSaveStatusTest, StoreThatStopsTryingTellsThatChangesGoWithTheApplication)
{
    LanguageManager::instance()->apply(2);
    int n = 0;
    for (const bool readOnlyAlertClosed : {false, true}) {
        SCOPED_TRACE(readOnlyAlertClosed ? "the read-only alert closed" : "the read-only alert up");
        SettingsSaveStatusViewModel::forgetToldForTests();
        const QString userDir = tempPath(QStringLiteral("stops-trying%1").arg(n++));
        QDir().mkpath(userDir);
        const QString path = userDir + "/settings.sqlite";
        UserSettingsFile::write(path);
        UserSettingsFile::scribble(path, 0);
        files.reset(); // one at a time
        files = std::make_unique<FaultyFileSystem>(userDir);
        files->setFault(FaultyFileSystem::Fault::ReadOnlyFolder);
        SettingsStore store(path);
        SettingsSaveStatusViewModel vm(&store, nullptr);
        ASSERT_EQ(vm.messageKey(), "SETTINGS_FILE_DAMAGED_KEPT_IN_PLACE");
        vm.dismiss();
        ASSERT_EQ(vm.messageKey(), "SETTINGS_READ_ONLY");
        if (readOnlyAlertClosed) {
            vm.dismiss();
            ASSERT_FALSE(vm.alertShown());
        }

        ASSERT_NO_FATAL_FAILURE(writableAsAnotherProgramChanges(store, path));
        ASSERT_TRUE(vm.alertShown());
        EXPECT_EQ(vm.titleKey(), "SETTINGS_CANNOT_BE_SAVED");
        EXPECT_EQ(vm.messageKey(), "SETTINGS_NOT_SAVED_THIS_SESSION");
        EXPECT_TRUE(vm.message().contains("will be lost when the application closes")) << vm.message().toStdString();
        vm.dismiss();
        SettingsSaveStatusViewModel next(&store, nullptr);
        EXPECT_FALSE(next.alertShown()) << next.messageKey().toStdString();
    }
}

// Each stretch of changes that cannot be saved is told, once, for as long as it lasts. An
// alert that went by itself when saving came back (a nearly full disk, under the user's
// clicks) told nothing of the stretch that comes next; a stretch after saving worked is
// told anew, also when the user closed the one before. Before, a cause once shown was
// never told again in the session: the later refusals went unsaid.
TEST_F(SettingsSaveStatusTest, EachStretchOfUnsavedChangesIsTold)
{
    enum class Step {
        Refused,      // a change the full disk refuses
        Saved,        // the disk has room again, and a change is saved
        Closed,       // the user closes the alert
        MainViewAgain, // the main view is made anew (a language change)
        Lasts,        // the refusal goes on for a while
        Told,         // the alert is up
        Untold,       // no alert
    };
    using S = Step;
    const struct
    {
        const char *name;
        std::vector<Step> steps;
    } cases[] = {
        {"a lasting refusal saved, then lasting again",
         {S::Refused, S::Lasts, S::Told, S::Saved, S::Untold, S::Refused, S::Lasts, S::Told}},
        {"a lasting refusal closed, saved, then lasting again",
         {S::Refused, S::Lasts, S::Told, S::Closed, S::Untold, S::Saved, S::Untold, S::Refused, S::Lasts, S::Told}},
        {"closed, and the same stretch goes on",
         {S::Refused, S::Lasts, S::Told, S::Closed, S::Refused, S::Lasts, S::Untold, S::MainViewAgain, S::Untold,
          S::Refused, S::Untold}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SettingsSaveStatusViewModel::forgetToldForTests();
        files->setFault(FaultyFileSystem::Fault::None);
        SettingsStore store(dir + "/settings.sqlite");
        ASSERT_EQ(store.saveState(), SettingsStore::SaveState::Saving);
        auto vm = std::make_unique<SettingsSaveStatusViewModel>(&store, nullptr);
        // Values the file never held: each change is one to save.
        qint64 change = store.intValue("permission_auto_refresh_home_value") + 1000;
        int n = 0;
        for (const Step step : c.steps) {
            SCOPED_TRACE(n++);
            switch (step) {
            case S::Refused:
                files->setFault(FaultyFileSystem::Fault::DiskFull);
                store.setInt("permission_auto_refresh_home_value", ++change);
                processEvents();
                ASSERT_EQ(store.saveState(), SettingsStore::SaveState::DiskFull);
                break;
            case S::Saved:
                files->setFault(FaultyFileSystem::Fault::None);
                store.setInt("permission_auto_refresh_home_value", ++change);
                ASSERT_TRUE(waitForSettingsSaving(store));
                processEvents();
                break;
            case S::Closed:
                vm->dismiss();
                break;
            case S::MainViewAgain:
                vm = std::make_unique<SettingsSaveStatusViewModel>(&store, nullptr);
                break;
            case S::Lasts:
                letTimePass(*vm, SettingsSaveStatusViewModel::kLastingSecs);
                break;
            case S::Told:
                EXPECT_TRUE(vm->alertShown());
                EXPECT_EQ(vm->messageKey(), "SETTINGS_DISK_FULL");
                break;
            case S::Untold:
                EXPECT_FALSE(vm->alertShown()) << vm->messageKey().toStdString();
                break;
            }
        }
        vm.reset();
        files->setFault(FaultyFileSystem::Fault::None);
    }
}

// A full disk or a read-only data folder at start-up: the notification file cannot take
// the coming days either. The alert says so beside the settings, in the user's language;
// once the days are armed those words go, and what still holds of the settings stays. So
// when the disk fills while the application runs and the week's save fails after the
// settings' alert came; with that alert closed before, an alert of its own says it, and
// goes once the days are armed. Before, only the log said that nothing was armed.
TEST_F(SettingsSaveStatusTest, TheComingDaysThatCannotBeArmedAreTold)
{
    using Fault = FaultyFileSystem::Fault;
    const struct
    {
        const char *name;
        Fault fault;
        bool atStart;  // else the disk fills while the application runs
        const char *settingsMessage;
        bool settingsAlertClosedFirst;
    } cases[] = {
        {"full disk at start", Fault::DiskFull, true, "SETTINGS_DISK_FULL", false},
        {"read-only folder at start", Fault::ReadOnlyFolder, true, "SETTINGS_READ_ONLY", false},
        {"the disk fills, then the week fails", Fault::DiskFull, false, "SETTINGS_DISK_FULL", false},
        {"the disk fills, the settings' alert is closed, then the week fails", Fault::DiskFull, false,
         "SETTINGS_DISK_FULL", true},
    };
    const auto says = [](const SettingsSaveStatusViewModel &vm, const char *words) {
        return vm.message().contains(QString::fromUtf8(words));
    };
    FakeDesktopNotifier notifier;
    FakeAudioPlayer player;
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SettingsSaveStatusViewModel::forgetToldForTests();
        LanguageManager::instance()->apply(2);
        const QString userDir = englishUserAllowingNotifications(QStringLiteral("week%1").arg(n++));
        const QString settingsPath = userDir + "/settings.sqlite";
        const QString notificationsPath = userDir + "/notifications.sqlite";
        files.reset();
        files = std::make_unique<FaultyFileSystem>(userDir);
        if (c.atStart)
            files->setFault(c.fault);
        SettingsStore store(settingsPath);
        LinuxNotificationCenter center(std::make_unique<NotificationStore>(notificationsPath), notifier, player);
        const NotificationRequest athan = tomorrowsFajrAthan();
        const auto armWeek = [&] {
            center.replacePendingRequests({athan});
            processEvents();
        };

        SettingsSaveStatusViewModel vm(&store, nullptr, &center);
        if (!c.atStart) {
            EXPECT_FALSE(vm.alertShown());
            files->setFault(c.fault);
            store.setInt("permission_auto_refresh_home_value", 1000);
            processEvents();
            letTimePass(vm, SettingsSaveStatusViewModel::kLastingSecs);
            ASSERT_TRUE(vm.alertShown());
            EXPECT_FALSE(says(vm, kUnarmedDaysEnglish));
            if (c.settingsAlertClosedFirst)
                vm.dismiss();
        }
        armWeek();
        ASSERT_TRUE(center.cannotArm());
        letTimePass(vm, SettingsSaveStatusViewModel::kLastingSecs);
        ASSERT_TRUE(vm.alertShown());
        if (c.settingsAlertClosedFirst) {
            EXPECT_EQ(vm.titleKey(), "NOTIFICATIONS_NOT_ARMED_TITLE");
            EXPECT_EQ(vm.messageKey(), "NOTIFICATIONS_NOT_ARMED");
        } else {
            EXPECT_EQ(vm.titleKey(), "SETTINGS_CANNOT_BE_SAVED");
            EXPECT_EQ(vm.messageKey(), c.settingsMessage);
        }
        EXPECT_TRUE(says(vm, kUnarmedDaysEnglish)) << vm.message().toStdString();
        LanguageManager::instance()->apply(1);
        EXPECT_TRUE(says(vm, kUnarmedDaysArabic)) << vm.message().toStdString();
        LanguageManager::instance()->apply(2);

        // The notification file takes the week; the settings file is not written yet.
        files->setFault(Fault::None);
        armWeek();
        EXPECT_FALSE(center.cannotArm());
        EXPECT_EQ(center.pendingRequests().size(), 1);
        EXPECT_FALSE(says(vm, kUnarmedDaysEnglish)) << vm.message().toStdString();
        if (c.settingsAlertClosedFirst) {
            EXPECT_FALSE(vm.alertShown());
        } else {
            EXPECT_TRUE(vm.alertShown());
            EXPECT_EQ(vm.messageKey(), c.settingsMessage);
        }
    }
    files.reset();
}

// The words on the coming days, carried by the settings' alert, count as told once that
// alert has been up long enough, even when it goes by itself as the settings are saved
// again; up for a moment only, they are said again by an alert of their own, which goes
// once the days are armed.
TEST_F(SettingsSaveStatusTest, TheComingDaysAreToldAgainWhenTheirAlertWentAtOnce)
{
    const struct
    {
        const char *name;
        int secondsUp;
        bool toldAgain;
    } cases[] = {
        {"up a moment", 2, true},
        {"up long enough", SettingsSaveStatusViewModel::kSeenLongEnoughSecs, false},
    };
    LanguageManager::instance()->apply(2);
    FakeDesktopNotifier notifier;
    FakeAudioPlayer player;
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SettingsSaveStatusViewModel::forgetToldForTests();
        const QString userDir = englishUserAllowingNotifications(QStringLiteral("seen%1").arg(n++));
        files.reset();
        files = std::make_unique<FaultyFileSystem>(userDir);
        files->setFault(FaultyFileSystem::Fault::DiskFull);
        SettingsStore store(userDir + "/settings.sqlite");
        LinuxNotificationCenter center(std::make_unique<NotificationStore>(userDir + "/notifications.sqlite"),
                                       notifier, player);
        SettingsSaveStatusViewModel vm(&store, nullptr, &center);
        const NotificationRequest athan = tomorrowsFajrAthan();
        center.replacePendingRequests({athan});
        processEvents();
        letTimePass(vm, SettingsSaveStatusViewModel::kLastingSecs);
        ASSERT_EQ(vm.messageKey(), "SETTINGS_DISK_FULL");
        ASSERT_TRUE(vm.message().contains(kUnarmedDaysEnglish));

        clock().advanceSecs(c.secondsUp);
        files->setFault(FaultyFileSystem::Fault::None);
        store.setInt("permission_auto_refresh_home_value", 1000 + n);
        ASSERT_TRUE(waitForSettingsSaving(store));
        processEvents();
        ASSERT_TRUE(center.cannotArm());
        EXPECT_EQ(vm.alertShown(), c.toldAgain);
        if (c.toldAgain) {
            EXPECT_EQ(vm.titleKey(), "NOTIFICATIONS_NOT_ARMED_TITLE");
            EXPECT_EQ(vm.messageKey(), "NOTIFICATIONS_NOT_ARMED");
        }
        center.replacePendingRequests({athan});
        processEvents();
        EXPECT_FALSE(center.cannotArm());
        EXPECT_FALSE(vm.alertShown());
    }
    files.reset();
}

// The coming days' own alert is up (the notification file refused the week first) when a
// change to the settings, or to the suite shared with the widget, cannot be saved either.
// Once that lasts, the alert says it, with the words on the days beside it, as when the
// settings were refused first: a days' alert standing alone until the days are armed
// would never tell the user who goes on changing settings that they may be lost.
TEST_F(SettingsSaveStatusTest, SettingsRefusedWhileTheComingDaysAlertIsUpAreTold)
{
    const struct
    {
        const char *name;
        bool suite;
    } cases[] = {
        {"the settings file", false},
        {"the suite shared with the widget", true},
    };
    LanguageManager::instance()->apply(2);
    FakeDesktopNotifier notifier;
    FakeAudioPlayer player;
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SettingsSaveStatusViewModel::forgetToldForTests();
        const QString userDir = englishUserAllowingNotifications(QStringLiteral("daysfirst%1").arg(n++), true);
        files.reset();
        files = std::make_unique<FaultyFileSystem>(userDir);
        SettingsStore store(userDir + "/settings.sqlite");
        SettingsStore suite(userDir + "/group.com.vantoreapp.tuvalek.sqlite");
        LinuxNotificationCenter center(std::make_unique<NotificationStore>(userDir + "/notifications.sqlite"), notifier,
                                       player);
        SettingsSaveStatusViewModel vm(&store, &suite, &center);
        const NotificationRequest athan = tomorrowsFajrAthan();

        files->setFault(FaultyFileSystem::Fault::DiskFull);
        center.replacePendingRequests({athan});
        processEvents();
        ASSERT_TRUE(center.cannotArm());
        letTimePass(vm, SettingsSaveStatusViewModel::kLastingSecs);
        ASSERT_EQ(vm.messageKey(), "NOTIFICATIONS_NOT_ARMED");

        SettingsStore &refused = c.suite ? suite : store;
        refused.setString(c.suite ? "widgets_time_format" : "time_format_value", QStringLiteral("TIME_12"));
        processEvents();
        ASSERT_EQ(refused.saveState(), SettingsStore::SaveState::DiskFull);
        letTimePass(vm, 2);
        EXPECT_EQ(vm.messageKey(), "NOTIFICATIONS_NOT_ARMED") << "a refusal told only once it lasts";
        letTimePass(vm, SettingsSaveStatusViewModel::kLastingSecs);
        ASSERT_TRUE(vm.alertShown());
        EXPECT_EQ(vm.titleKey(), "SETTINGS_CANNOT_BE_SAVED");
        EXPECT_EQ(vm.messageKey(), "SETTINGS_DISK_FULL");
        EXPECT_TRUE(vm.message().contains(kUnarmedDaysEnglish)) << vm.message().toStdString();
        files->setFault(FaultyFileSystem::Fault::None);
    }
    files.reset();
}

// The suite shared with the widget, refused at start-up with the settings, has nothing of
// its own to save afterwards and stays refused. The settings saved again and then refused
// once more are a new stretch, told anew; the suite's standing cause does not hide it.
TEST_F(SettingsSaveStatusTest, TheSettingsNextStretchIsToldBesideASuiteStillRefused)
{
    const QString suitePath = dir + "/group.com.vantoreapp.tuvalek.sqlite";
    {
        SettingsStore first(suitePath);
        first.setInt("widgets_language_index", 2);
    }
    files->setFault(FaultyFileSystem::Fault::DiskFull);
    SettingsStore store(dir + "/settings.sqlite");
    SettingsStore suite(suitePath);
    store.setInt("permission_auto_refresh_home_value", 1000);
    processEvents();
    ASSERT_EQ(suite.saveState(), SettingsStore::SaveState::DiskFull);
    SettingsSaveStatusViewModel vm(&store, &suite);
    ASSERT_TRUE(vm.alertShown());
    EXPECT_EQ(vm.messageKey(), "SETTINGS_DISK_FULL");
    vm.dismiss();
    EXPECT_FALSE(vm.alertShown());

    files->setFault(FaultyFileSystem::Fault::None);
    store.setInt("permission_auto_refresh_home_value", 1001);
    ASSERT_TRUE(waitForSettingsSaving(store));
    processEvents();
    EXPECT_FALSE(vm.alertShown());
    files->setFault(FaultyFileSystem::Fault::DiskFull);
    store.setInt("permission_auto_refresh_home_value", 1002);
    processEvents();
    ASSERT_EQ(store.saveState(), SettingsStore::SaveState::DiskFull);
    letTimePass(vm, SettingsSaveStatusViewModel::kLastingSecs);
    EXPECT_TRUE(vm.alertShown());
    EXPECT_EQ(vm.messageKey(), "SETTINGS_DISK_FULL");
    files->setFault(FaultyFileSystem::Fault::None);
}

// A disk with hardly any room refuses a change, and the next write, or the store's own try
// a few seconds later, takes it: the refusal ended by itself, and nothing opens, however
// much time then passes; the file holds the change. A refusal that lasts is told once,
// whatever more is refused meanwhile. Before, every refusal opened the alert at once, and
// it went by itself a few seconds later, under the user's clicks.
TEST_F(SettingsSaveStatusTest, ARefusalThatEndsByItselfOpensNothing)
{
    enum class End { NextChange, StoresOwnTry, Never };
    const struct
    {
        const char *name;
        End end;
    } cases[] = {
        {"the next change is saved", End::NextChange},
        {"the store's own try saves it, with no change after", End::StoresOwnTry},
        {"it lasts", End::Never},
    };
    const QString path = dir + "/settings.sqlite";
    qint64 change = 1000;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SettingsSaveStatusViewModel::forgetToldForTests();
        files->setFault(FaultyFileSystem::Fault::None);
        SettingsStore store(path);
        ASSERT_EQ(store.saveState(), SettingsStore::SaveState::Saving);
        SettingsSaveStatusViewModel vm(&store, nullptr);
        QSignalSpy changes(&vm, &SettingsSaveStatusViewModel::alertChanged);

        files->setFault(FaultyFileSystem::Fault::DiskFull);
        const qint64 refused = ++change;
        store.setInt("permission_auto_refresh_home_value", refused);
        processEvents();
        ASSERT_EQ(store.saveState(), SettingsStore::SaveState::DiskFull);
        EXPECT_FALSE(vm.alertShown()) << "at once";
        letTimePass(vm, 2);
        EXPECT_FALSE(vm.alertShown()) << "within moments";

        switch (c.end) {
        case End::NextChange:
            files->setFault(FaultyFileSystem::Fault::None);
            store.setString("city_country", QStringLiteral("Paris %1").arg(change));
            break;
        case End::StoresOwnTry: {
            files->setFault(FaultyFileSystem::Fault::None);
            // Tried again before the refusal would be told.
            auto *retry = store.findChild<QTimer *>(QStringLiteral("settings-save-retry"));
            ASSERT_NE(retry, nullptr);
            ASSERT_TRUE(retry->isActive());
            EXPECT_LE(retry->remainingTime(), (SettingsSaveStatusViewModel::kLastingSecs - 2) * 1000);
            retry->start(0);
            break;
        }
        case End::Never:
            for (int i = 0; i < 3; ++i) {
                store.setInt("permission_auto_refresh_home_value", ++change);
                processEvents();
            }
            break;
        }
        if (c.end != End::Never) {
            ASSERT_TRUE(waitForSettingsSaving(store));
        }
        processEvents();
        letTimePass(vm, SettingsSaveStatusViewModel::kLastingSecs);
        letTimePass(vm, 60);
        if (c.end == End::Never) {
            EXPECT_TRUE(vm.alertShown());
            EXPECT_EQ(vm.messageKey(), "SETTINGS_DISK_FULL");
            EXPECT_EQ(changes.count(), 1);
            files->setFault(FaultyFileSystem::Fault::None);
            continue;
        }
        EXPECT_FALSE(vm.alertShown()) << vm.messageKey().toStdString();
        EXPECT_EQ(changes.count(), 0);
        EXPECT_EQ(SettingsStore(path).intValue("permission_auto_refresh_home_value"), refused);
    }
}

// The notice of a damaged file left in a folder that cannot be written promises that it is
// set aside and the settings saved once the folder can be written. When the store gives
// the file up meanwhile (another program changed it as the folder became writable), the
// notice up no longer promises it: it says that changes are lost when the application
// closes, in English and Arabic, and no second alert says it again. Before, the promise
// stayed until the user closed the notice.
TEST_F(SettingsSaveStatusTest, TheDamageNoticeStopsPromisingOnceTheStoreGivesTheFileUp)
{
    struct Language
    {
        int index;
        const char *promise;
        const char *lost;
    };
    const Language languages[] = {
        {2, "it will be set aside and your settings saved as soon as the folder can be written",
         "will be lost when the application closes"},
        {1, "وسيُنقل جانبًا وتُحفظ إعداداتك حالما تمكن الكتابة في المجلد", "ستضيع التغييرات التي تجريها الآن عند إغلاق التطبيق"},
    };
    const struct
    {
        const char *name;
        int page;  // scribbled over
        bool kept;
    } cases[] = {
        {"settings kept", 0, true},
        {"nothing read", 1, false},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SettingsSaveStatusViewModel::forgetToldForTests();
        LanguageManager::instance()->apply(2);
        const QString userDir = tempPath(QStringLiteral("promise%1").arg(n++));
        QDir().mkpath(userDir);
        const QString path = userDir + "/settings.sqlite";
        UserSettingsFile::write(path);
        UserSettingsFile::scribble(path, c.page);
        files.reset(); // one at a time
        files = std::make_unique<FaultyFileSystem>(userDir);
        files->setFault(FaultyFileSystem::Fault::ReadOnlyFolder);
        SettingsStore store(path);
        ASSERT_TRUE(store.keptFromDamagedFile().has_value());
        ASSERT_EQ(*store.keptFromDamagedFile() > 0, c.kept);
        const QString kept = QString::number(*store.keptFromDamagedFile());
        SettingsSaveStatusViewModel vm(&store, nullptr);
        ASSERT_EQ(vm.titleKey(), "SETTINGS_FILE_DAMAGED_TITLE");
        for (const Language &l : languages) {
            LanguageManager::instance()->apply(l.index);
            EXPECT_TRUE(vm.message().contains(QString::fromUtf8(l.promise))) << vm.message().toStdString();
        }

        ASSERT_NO_FATAL_FAILURE(writableAsAnotherProgramChanges(store, path));

        ASSERT_TRUE(vm.alertShown());
        EXPECT_EQ(vm.titleKey(), "SETTINGS_FILE_DAMAGED_TITLE");
        for (const Language &l : languages) {
            SCOPED_TRACE(l.index);
            LanguageManager::instance()->apply(l.index);
            EXPECT_FALSE(vm.message().contains(QString::fromUtf8(l.promise))) << vm.message().toStdString();
            EXPECT_TRUE(vm.message().contains(QString::fromUtf8(l.lost))) << vm.message().toStdString();
            if (c.kept) {
                EXPECT_TRUE(vm.message().contains(kept)) << vm.message().toStdString();
            }
        }
        LanguageManager::instance()->apply(2);
        vm.dismiss();
        EXPECT_FALSE(vm.alertShown()) << vm.messageKey().toStdString();
        SettingsSaveStatusViewModel next(&store, nullptr);
        EXPECT_FALSE(next.alertShown()) << next.messageKey().toStdString();
    }
    files.reset();
}

// While the notice of a damaged file is up, coming days that cannot be armed are said in
// it, once that lasts, in the user's language; the words go once the days are armed. So
// when the notification file is only read from the start (the data folder cannot be
// written), and when the disk fills while the notice is up. Before, the notice never
// said it, and it was told only once the notice was closed.
TEST_F(SettingsSaveStatusTest, TheDamageNoticeSaysThatTheComingDaysCannotBeArmed)
{
    using Fault = FaultyFileSystem::Fault;
    const struct
    {
        const char *name;
        Fault fault;
        bool atStart;  // else the disk fills while the notice is up
    } cases[] = {
        {"a data folder that cannot be written", Fault::ReadOnlyFolder, true},
        {"the disk fills while the notice is up", Fault::DiskFull, false},
    };
    FakeDesktopNotifier notifier;
    FakeAudioPlayer player;
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SettingsSaveStatusViewModel::forgetToldForTests();
        LanguageManager::instance()->apply(2);
        const QString userDir = tempPath(QStringLiteral("notice-week%1").arg(n++));
        QDir().mkpath(userDir);
        const QString path = userDir + "/settings.sqlite";
        const QString notificationsPath = userDir + "/notifications.sqlite";
        UserSettingsFile::write(path);
        UserSettingsFile::scribble(path, 0);
        NotificationStore(notificationsPath).setAuthorization(AuthorizationStatus::Authorized);
        files.reset();
        files = std::make_unique<FaultyFileSystem>(userDir);
        if (c.atStart)
            files->setFault(c.fault);
        SettingsStore store(path);
        ASSERT_TRUE(store.keptFromDamagedFile().has_value());
        LinuxNotificationCenter center(std::make_unique<NotificationStore>(notificationsPath), notifier, player);
        const NotificationRequest athan = tomorrowsFajrAthan();
        const auto armWeek = [&] {
            center.replacePendingRequests({athan});
            processEvents();
        };

        SettingsSaveStatusViewModel vm(&store, nullptr, &center);
        ASSERT_EQ(vm.titleKey(), "SETTINGS_FILE_DAMAGED_TITLE");
        const QString notice = vm.messageKey();
        if (!c.atStart) {
            EXPECT_FALSE(vm.message().contains(kUnarmedDaysEnglish)) << vm.message().toStdString();
            files->setFault(c.fault);
        }
        armWeek();
        ASSERT_TRUE(center.cannotArm());
        letTimePass(vm, SettingsSaveStatusViewModel::kLastingSecs);
        ASSERT_TRUE(vm.alertShown());
        EXPECT_EQ(vm.messageKey(), notice);
        EXPECT_TRUE(vm.message().contains(kUnarmedDaysEnglish)) << vm.message().toStdString();
        LanguageManager::instance()->apply(1);
        EXPECT_TRUE(vm.message().contains(QString::fromUtf8(kUnarmedDaysArabic))) << vm.message().toStdString();
        LanguageManager::instance()->apply(2);

        files->setFault(Fault::None);
        armWeek();
        EXPECT_FALSE(center.cannotArm());
        EXPECT_EQ(vm.messageKey(), notice);
        EXPECT_FALSE(vm.message().contains(kUnarmedDaysEnglish)) << vm.message().toStdString();
    }
    files.reset();
}
