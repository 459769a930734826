#include "coordinators/StartupSettings.h"
#include "shell/FirstScreenViewModel.h"
#include "shell/SettingsSaveStatusViewModel.h"
#include "ShellAppFixture.h"
#include "UserSettingsFile.h"

#include "PrintedLines.h"

#include <QSignalSpy>
#include <SQLiteCpp/SQLiteCpp.h>
#include <functional>

namespace {

class FirstScreenTest : public ShellAppTest
{
protected:
    void ticks(FirstScreenViewModel &vm, int count)
    {
        for (int i = 0; i < count; ++i)
            vm.tick();
    }
    // Place keys are written only when the place is automatic; a manual one keeps the
    // first fix from running.
    void manualPlace() { store().setString("location_automatically_manually", "Manually"); }

    // Opens the settings file at `path` as the standard store for the rest of the test.
    // The file opened as the application opens it, and repaired before anything reads
    // it; or left as it was read, for the caller to look at first.
    enum class Repair { AtOnce, Later };
    SettingsStore &openAsStandard(const QString &path, Repair repair = Repair::AtOnce)
    {
        m_fileStore = std::make_unique<SettingsStore>(path);
        SettingsStore::install(m_fileStore.get(), &suite());
        if (repair == Repair::AtOnce)
            StartupSettings::repairAtOpen(*m_fileStore);
        return *m_fileStore;
    }
    void TearDown() override
    {
        SettingsStore::install(&store(), &suite());
        m_fileStore.reset();
        SettingsSaveStatusViewModel::forgetToldForTests();
        ShellAppTest::TearDown();
    }

    // The road the splash screen takes within the ten ticks of an ordinary launch.
    enum class Road { LanguageChooser, MainView, None };
    Road roadAfterTenTicks()
    {
        FirstScreenViewModel vm;
        ticks(vm, 10);
        if (vm.goToMain() && !vm.goToLanguageSettings())
            return Road::MainView;
        if (vm.goToLanguageSettings() && !vm.goToMain())
            return Road::LanguageChooser;
        return Road::None;
    }

private:
    std::unique_ptr<SettingsStore> m_fileStore;
};

// The user's own choices are all in `s`, as the user left them (`but` aside).
void expectUsersSettingsChoices(const SettingsStore &s, const QString &but = QString())
{
    for (const auto &[key, value] : UserSettingsFile::usersChoices()) {
        SCOPED_TRACE(key.toStdString());
        if (key != but) {
            EXPECT_EQ(s.value(key).toString(), value.toString());
        }
    }
}

// The three roads a launch can take, chosen by ("first_open_app", "first_open"), and a
// pair the application never writes, which takes the first-launch road. Each row: the
// state after `ticks` ticks.
TEST_F(FirstScreenTest, StoredPairChoosesTheRoad)
{
    struct Row
    {
        const char *name;
        bool firstOpenApp;
        int firstOpen;
        int ticks;
        double bar;
        bool main;
        bool languageChooser;
        bool saveFlagWritten;
        bool warned;
    };
    const Row rows[] = {
        {"first launch, bar filling", false, 0, 9, 108, false, false, false, false},
        {"first launch, tenth tick", false, 0, 10, 108, false, true, false, false},
        {"language chosen, defaults not written", true, 0, 1, 99, true, false, false, false},
        {"ordinary launch, bar filling", true, 1, 9, 108, false, false, false, false},
        {"ordinary launch, tenth tick", true, 1, 10, 108, true, false, true, false},
        {"pair never written", false, 1, 10, 108, false, true, false, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        store().remove("show_language_settings");
        store().remove("open_app_save_prayer_times");
        store().setBool("first_open_app", row.firstOpenApp);
        store().setInt("first_open", row.firstOpen);
        // Before the first-open defaults there is no place of the user's, nor in a store
        // whose language was never chosen.
        if (row.firstOpen == 1 && row.firstOpenApp)
            manualPlace();
        else
            store().remove("location_automatically_manually");
        PrintedLines lines(QtWarningMsg);

        FirstScreenViewModel vm;
        ticks(vm, row.ticks);

        EXPECT_EQ(lines.lines().size(), row.warned ? 1 : 0) << lines.lines().join(u'\n').toStdString();
        EXPECT_DOUBLE_EQ(vm.downloadAmount(), row.bar);
        EXPECT_EQ(vm.goToMain(), row.main);
        EXPECT_EQ(vm.goToLanguageSettings(), row.languageChooser);
        EXPECT_EQ(store().boolValue("show_language_settings"), row.languageChooser);
        EXPECT_EQ(store().contains("open_app_save_prayer_times"), row.saveFlagWritten);
        EXPECT_LE(vm.shownProgress(), 100.0);
    }
}

// A damaged store may hold any pair. Each one leads somewhere within the ten ticks of an
// ordinary launch (when unsure, the first-launch road: the language chooser, which then
// opens the main view; beside settings of the user's, the road of an existing user),
// says once why, and never takes the road on which the main view writes the first-open
// defaults unless "first_open" is 0 or absent in a store without settings of the user's
// (StartupSettingsTest has the other half).
TEST_F(FirstScreenTest, EveryStoredPairLeadsSomewhere)
{
    enum class Road { LanguageChooser, MainView };
    const struct
    {
        const char *name;
        std::function<void(SettingsStore &)> firstOpenApp;
        std::function<void(SettingsStore &)> firstOpen;
        bool usersPlace;  // a manual place, a setting of the user's, beside the pair
        Road road;
        bool saveFlagWritten;  // "open_app_save_prayer_times", once the main view opens
    } rows[] = {
        {"false, 1", [](SettingsStore &s) { s.setBool("first_open_app", false); },
         [](SettingsStore &s) { s.setInt("first_open", 1); }, false, Road::LanguageChooser, true},
        {"absent, 1", [](SettingsStore &s) { s.remove("first_open_app"); },
         [](SettingsStore &s) { s.setInt("first_open", 1); }, false, Road::LanguageChooser, true},
        {"false, 2", [](SettingsStore &s) { s.setBool("first_open_app", false); },
         [](SettingsStore &s) { s.setInt("first_open", 2); }, false, Road::LanguageChooser, false},
        {"false, text", [](SettingsStore &s) { s.setBool("first_open_app", false); },
         [](SettingsStore &s) { s.setString("first_open", "x"); }, false, Road::LanguageChooser, false},
        {"true, 2", [](SettingsStore &s) { s.setBool("first_open_app", true); },
         [](SettingsStore &s) { s.setInt("first_open", 2); }, true, Road::MainView, false},
        {"true, -1", [](SettingsStore &s) { s.setBool("first_open_app", true); },
         [](SettingsStore &s) { s.setInt("first_open", -1); }, true, Road::MainView, false},
        {"true, 0.5", [](SettingsStore &s) { s.setBool("first_open_app", true); },
         [](SettingsStore &s) { s.setDouble("first_open", 0.5); }, true, Road::MainView, false},
        {"true, text", [](SettingsStore &s) { s.setBool("first_open_app", true); },
         [](SettingsStore &s) { s.setString("first_open", "x"); }, true, Road::MainView, false},
        {"text, 1", [](SettingsStore &s) { s.setString("first_open_app", "yes"); },
         [](SettingsStore &s) { s.setInt("first_open", 1); }, true, Road::MainView, true},
        // Beside the user's settings: how an unreadable "first_open" or "first_open_app"
        // reads, and values the application would not leave there.
        {"true, absent", [](SettingsStore &s) { s.setBool("first_open_app", true); },
         [](SettingsStore &s) { s.remove("first_open"); }, true, Road::MainView, false},
        {"true, 0", [](SettingsStore &s) { s.setBool("first_open_app", true); },
         [](SettingsStore &s) { s.setInt("first_open", 0); }, true, Road::MainView, false},
        {"absent, absent", [](SettingsStore &s) { s.remove("first_open_app"); },
         [](SettingsStore &s) { s.remove("first_open"); }, true, Road::MainView, false},
        {"false, 1 beside the user's place", [](SettingsStore &s) { s.setBool("first_open_app", false); },
         [](SettingsStore &s) { s.setInt("first_open", 1); }, true, Road::MainView, true},
        {"absent, 1 beside the user's place", [](SettingsStore &s) { s.remove("first_open_app"); },
         [](SettingsStore &s) { s.setInt("first_open", 1); }, true, Road::MainView, true},
        {"false, 2 beside the user's place", [](SettingsStore &s) { s.setBool("first_open_app", false); },
         [](SettingsStore &s) { s.setInt("first_open", 2); }, true, Road::MainView, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        store().remove("show_language_settings");
        store().remove("open_app_save_prayer_times");
        row.firstOpenApp(store());
        row.firstOpen(store());
        if (row.usersPlace)
            manualPlace();
        else
            store().remove("location_automatically_manually");
        PrintedLines lines;

        FirstScreenViewModel vm;
        ticks(vm, 10);

        // The bar filled: no jump to 99, which opens the main view for the defaults.
        EXPECT_DOUBLE_EQ(vm.downloadAmount(), 108);
        EXPECT_EQ(vm.goToLanguageSettings(), row.road == Road::LanguageChooser);
        EXPECT_EQ(vm.goToMain(), row.road == Road::MainView);
        if (row.road == Road::LanguageChooser) {
            // What the chooser writes on a tap; the next tick opens the main view.
            store().setBool("show_language_settings", false);
            store().setBool("first_open_app", true);
            vm.tick();
            EXPECT_TRUE(vm.goToMain());
            EXPECT_FALSE(vm.goToLanguageSettings());
        }
        EXPECT_EQ(store().contains("open_app_save_prayer_times"), row.saveFlagWritten);

        int told = 0;
        for (const PrintedLines::Entry &e : lines.entries()) {
            if (e.type == QtWarningMsg && e.category == u"tuvalek.settings"
                && e.message.contains(u"is none the application writes"))
                ++told;
        }
        EXPECT_EQ(told, 1);
    }
}

// "first_open_app" as a damaged or hand-edited file may hold it, in a form the store
// reads as absent. Beside the user's values the language was chosen long ago: the start
// takes the road of an existing user, by the rule "first_open" follows, and the
// first-open defaults are not written over the user's choices. Beside none it is a
// first launch.
TEST_F(FirstScreenTest, UnreadableLanguageChoiceBesideTheUsersValuesTakesTheirRoad)
{
    const struct
    {
        const char *name;
        const char *row;  // kind and value of "first_open_app" in the file
    } rows[] = {
        {"text '1' under the Boolean kind", "1, '1'"},
        {"text 'true' under the Boolean kind", "1, 'true'"},
        {"a blob under the Boolean kind", "1, x'01'"},
        {"an unknown kind, 7", "7, 1"},
    };
    int n = 0;
    for (const auto &row : rows) {
        for (const bool besideUsersValues : {true, false}) {
            SCOPED_TRACE(std::string(row.name) + (besideUsersValues ? ", beside the user's values" : ", beside none"));
            const QString dir = tempPath(QStringLiteral("road%1").arg(n++));
            QDir().mkpath(dir);
            const QString path = dir + "/settings.sqlite";
            if (besideUsersValues)
                UserSettingsFile::write(path);
            else
                { SettingsStore created(path); }
            {
                SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
                db.exec("DELETE FROM settings WHERE key = 'first_open_app'");
                db.exec(std::string("INSERT INTO settings VALUES('first_open_app', ") + row.row + ")");
            }
            SettingsStore &s = openAsStandard(path);
            ASSERT_FALSE(s.contains("first_open_app")) << "the store reads it as absent";

            if (besideUsersValues) {
                EXPECT_EQ(roadAfterTenTicks(), Road::MainView);
                EXPECT_FALSE(s.boolValue("show_language_settings"));
                EXPECT_TRUE(s.boolValue("open_app_save_prayer_times"));
                StartupSettings::applyStartupSettings();
                expectUsersSettingsChoices(s, QStringLiteral("first_open_app"));
                EXPECT_FALSE(s.contains("first_open_app")) << "nothing is written over it";
            } else {
                EXPECT_EQ(roadAfterTenTicks(), Road::LanguageChooser);
                EXPECT_TRUE(s.boolValue("show_language_settings"));
            }
        }
    }
}

// A user's settings file with random bytes over one of its pages: what still reads is
// kept, so the start takes the existing user's road (no language chooser, no first-launch
// notice, no defaults over the user's choices), and the main view says once what
// happened. Only a file of which nothing reads starts as a first launch.
TEST_F(FirstScreenTest, DamagedSettingsFileOfAUserKeepsTheirRoad)
{
    // The first leaf of the table holds the rows written first: the first-open block,
    // "first_open" and "first_open_app" among them, the place and its mode.
    const QString model = tempPath(QStringLiteral("model.sqlite"));
    UserSettingsFile::write(model);
    const QList<std::pair<int, QStringList>> leaves = UserSettingsFile::tableLeaves(model);
    ASSERT_GE(leaves.size(), 2);
    const QStringList firstLeaf = leaves.first().second;
    for (const char *key : {"first_open", "first_open_app", "location_automatically_manually", "city_country"})
        ASSERT_TRUE(firstLeaf.contains(key)) << key << " in " << firstLeaf.join(' ').toStdString();
    ASSERT_FALSE(leaves.last().second.contains("city_country"));

    enum class Place { Kept, Lost };
    const struct
    {
        const char *name;
        int page;  // scribbled over; 0 the last
        const char *lostBefore;  // rows the damage also took, deleted before the scribble
        Road road;
        const char *notice;
        Place place;
    } rows[] = {
        {"the last page", 0, "", Road::MainView, "SETTINGS_FILE_DAMAGED_KEPT", Place::Kept},
        {"the last page, the first-open rows and the place mode lost beside it", 0,
         "'first_open', 'first_open_app', 'location_automatically_manually'", Road::MainView,
         "SETTINGS_FILE_DAMAGED_KEPT", Place::Kept},
        {"the first leaf of the table", leaves.first().first, "", Road::MainView, "SETTINGS_FILE_DAMAGED_KEPT",
         Place::Lost},
        {"the first page", 1, "", Road::LanguageChooser, "SETTINGS_FILE_DAMAGED_NOTHING_READ", Place::Lost},
    };
    int n = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        SettingsSaveStatusViewModel::forgetToldForTests();
        const QString dir = tempPath(QStringLiteral("damaged%1").arg(n++));
        QDir().mkpath(dir);
        const QString path = dir + "/settings.sqlite";
        ASSERT_TRUE(QFile::copy(model, path));
        if (*row.lostBefore) {
            SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
            db.exec(std::string("DELETE FROM settings WHERE key IN (") + row.lostBefore + ")");
        }
        UserSettingsFile::scribble(path, row.page);

        SettingsStore &s = openAsStandard(path, Repair::Later);
        ASSERT_TRUE(s.keptFromDamagedFile().has_value());
        QList<std::pair<QString, QVariant>> spared;
        for (const auto &choice : UserSettingsFile::usersChoices()) {
            if (s.contains(choice.first))
                spared.append(choice);
        }
        const QString recentPlace = s.string("city_country_recent_1");
        const bool modeLost = !s.contains("location_automatically_manually");
        StartupSettings::repairAtOpen(s);
        EXPECT_EQ(roadAfterTenTicks(), row.road);
        if (row.road == Road::MainView) {
            // What the damage spared stays the user's; what it took reads its default
            // again, but for the first-launch notice, and for the place mode beside a
            // kept place: "Automatically" would replace that place by a fix of the
            // device's position at the next start. A place at a row of the cities
            // database was chosen from it, by hand: so it is again.
            StartupSettings::applyStartupSettings();
            for (const auto &[key, value] : spared) {
                SCOPED_TRACE(key.toStdString());
                EXPECT_EQ(s.value(key).toString(), value.toString());
            }
            EXPECT_EQ(s.intValue("first_open"), 1);
            EXPECT_FALSE(s.boolValue("show_important_notice"));
            if (row.place == Place::Kept) {
                EXPECT_EQ(s.string("city_country"), "Bandung");
                EXPECT_EQ(s.string("location_automatically_manually"), "Manually") << "mode lost: " << modeLost;
            } else {
                EXPECT_FALSE(s.contains("city_country"));
                EXPECT_FALSE(recentPlace.isEmpty()) << "the recent places of the next leaf are kept";
                EXPECT_EQ(s.string("city_country_recent_1"), recentPlace);
                EXPECT_EQ(s.string("location_automatically_manually"), "Automatically");
                EXPECT_EQ(s.string("fajr_mode_volume"), "ON") << "a lost choice reads its default";
            }
        } else {
            EXPECT_EQ(*s.keptFromDamagedFile(), 0);
            // The chooser's tap, then the main view's first open.
            s.setBool("first_open_app", true);
            StartupSettings::applyStartupSettings();
            EXPECT_TRUE(s.boolValue("show_important_notice"));
        }

        {
            SettingsSaveStatusViewModel vm(&s, &suite());
            EXPECT_TRUE(vm.alertShown());
            EXPECT_EQ(vm.messageKey(), row.notice);
            vm.dismiss();
        }
        SettingsSaveStatusViewModel again(&s, &suite());
        EXPECT_FALSE(again.alertShown()) << "said once, and closed";
    }
}

TEST_F(FirstScreenTest, FirstLaunchOpensTheMainViewOneTickAfterTheLanguageIsChosen)
{
    FirstScreenViewModel vm;
    ticks(vm, 10);
    ASSERT_TRUE(vm.goToLanguageSettings());

    // What the chooser writes on a tap.
    store().setInt("language_index", 5);
    store().setBool("show_language_settings", false);
    store().setBool("first_open_app", true);
    vm.tick();

    EXPECT_TRUE(vm.goToMain());
    EXPECT_FALSE(vm.goToLanguageSettings());
    EXPECT_EQ(AppLanguage::appLanguageIndex(), 5);
    // "first_open" is still 0 in this launch, and there is no first fix.
    EXPECT_FALSE(store().contains("open_app_save_prayer_times"));
    EXPECT_FALSE(store().contains("first_latitude"));

    // Later ticks only refresh the language index.
    store().setInt("language_index", 3);
    ticks(vm, 3);
    EXPECT_TRUE(vm.goToMain());
    EXPECT_EQ(AppLanguage::appLanguageIndex(), 3);
}

TEST_F(FirstScreenTest, LanguageIndexFollowsTheSettingFromTheFirstTick)
{
    store().setInt("language_index", 1);
    FirstScreenViewModel vm;
    EXPECT_EQ(AppLanguage::appLanguageIndex(), 0);
    vm.tick();
    EXPECT_EQ(AppLanguage::appLanguageIndex(), 1);
}

TEST_F(FirstScreenTest, TicksRunOnlyWhileTheScreenIsShown)
{
    FirstScreenViewModel vm;
    EXPECT_FALSE(vm.isTicking());
    vm.appear();
    EXPECT_TRUE(vm.onAppearFirstScreen());
    EXPECT_TRUE(vm.isTicking());
    EXPECT_DOUBLE_EQ(vm.spacingValue(), -0.055);  // the offscreen screen is no tablet
    ASSERT_TRUE(waitFor([&] { return vm.downloadAmount() >= 24; }));
    vm.disappear();
    EXPECT_FALSE(vm.isTicking());
    EXPECT_FALSE(vm.onAppearFirstScreen());
}

// Ordinary launch with an automatic place: the last known position is kept and its
// place stored. Near Los Angeles the time zone is that of the nearest database city,
// not of the first United States row of the database (which lies on the east coast).
TEST_F(FirstScreenTest, OrdinaryLaunchStoresTheFirstFixWithTheNearestCitysTimeZone)
{
    sharedPosition().setLastKnownPosition(PositionFix{34.0522, -118.2437, 89.0, clock().now()});
    store().setBool("first_open_app", true);
    store().setInt("first_open", 1);
    store().setString("location_automatically_manually", "Automatically");

    FirstScreenViewModel vm;
    ticks(vm, 10);
    ASSERT_TRUE(vm.goToMain());
    EXPECT_TRUE(store().boolValue("open_app_save_prayer_times"));
    EXPECT_DOUBLE_EQ(store().doubleValue("first_latitude"), 34.0522);
    EXPECT_DOUBLE_EQ(store().doubleValue("first_longitude"), -118.2437);

    ASSERT_TRUE(waitFor([&] { return store().contains("time_zone"); }));
    EXPECT_EQ(store().string("city_country"), "Los Angeles");
    EXPECT_EQ(store().string("code_country"), "US");
    EXPECT_EQ(store().string("time_zone"), "America/Los_Angeles");
}

TEST_F(FirstScreenTest, WithoutAKnownPositionTheFirstFixForgetsTheOldOne)
{
    sharedPosition().setLastKnownPosition(std::nullopt);
    auto fake = std::make_shared<QList<FakeReverseGeocoder::Request>>();
    ReverseGeocoder::setFactory([fake] {
        auto geocoder = std::make_unique<FakeReverseGeocoder>();
        geocoder->setRequestLog(fake);
        geocoder->setAnswer({{}, GeocodingError{GeocodingError::kNetwork, "offline"}});
        return geocoder;
    });
    store().setDouble("first_latitude", 48.85);
    store().setDouble("first_longitude", 2.35);
    store().setString("city_country", "Paris");
    store().setBool("first_open_app", true);
    store().setInt("first_open", 1);
    store().setString("location_automatically_manually", "Automatically");

    FirstScreenViewModel vm;
    ticks(vm, 10);

    EXPECT_FALSE(store().contains("first_latitude"));
    EXPECT_FALSE(store().contains("first_longitude"));
    ASSERT_TRUE(waitFor([&] { return printed().contains("No internet connection: the place has no name."); }));
    ASSERT_EQ(fake->size(), 1);
    EXPECT_EQ(fake->first().latitude, 0.0);
    EXPECT_EQ(fake->first().longitude, 0.0);
    // A failed answer leaves the stored place as it was.
    EXPECT_EQ(store().string("city_country"), "Paris");
}

} // namespace
