#include "CitiesTables.h"
#include "CommittedStates.h"
#include "LibcZone.h"
#include "SaveTestSupport.h"
#include "SearchedCity.h"
#include "UserSettingsFile.h"
#include "coordinators/SavePrayerTimes.h"
#include "engine/EffectiveOffset.h"
#include "platform/NotificationCenter.h"
#include "coordinators/StartupSettings.h"
#include "components/LanguageManager.h"
#include "location/CitiesController.h"
#include "location/HomeFunctions.h"
#include "location/PlaceCalculationMethod.h"
#include "location/Cities.h"
#include "location/RecentLocations.h"
#include "location/StoredPlace.h"
#include "location/TimeZoneManually.h"
#include "reminders/ReminderList.h"
#include "settings/PrayerTimesCalculationMethodViewModel.h"
#include "settings/PrayerTimesCalculationViewModel.h"
#include "world_cities/WorldCitySlots.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <QStringList>
#include <QVariant>
#include <SQLiteCpp/SQLiteCpp.h>
#include <functional>

// The routine the main view runs at each appearance, and the first-open defaults.
namespace {

class StartupSettingsTest : public SaveTest
{
protected:
    // The keys whose stored value changed, in the order they were written: by an
    // appearance of the main view, or by a whole start (the repair of the store as it is
    // opened, then the main view's first appearance).
    enum class From { Appearance, Start };
    QStringList applyAndRecord(From from = From::Appearance)
    {
        processEvents();
        QStringList written;
        const QMetaObject::Connection c = QObject::connect(
            &store(), &SettingsStore::valueChanged, [&](const QString &key) { written.append(key); });
        if (from == From::Start)
            StartupSettings::repairAtOpen(store());
        selectedTab = StartupSettings::applyStartupSettings();
        processEvents();
        QObject::disconnect(c);
        return written;
    }

    // A start on the file `s`: the application opens it, repairs it (repairAtOpen), and
    // only then reads it.
    void startOn(SettingsStore &s)
    {
        SettingsStore::install(&s, &suite());
        StartupSettings::repairAtOpen(s);
    }

    // Every request armed, with its texts, sound and instant, in the order armed.
    QStringList armedWeek()
    {
        QStringList week;
        for (const NotificationRequest &r : center().pendingRequests()) {
            const NotificationDateComponents &t = r.trigger;
            week << QStringLiteral("%1 | %2 | %3 | %4 | %5-%6-%7 %8:%9 %10")
                        .arg(r.slot, r.title, r.body, r.sound.name())
                        .arg(t.year).arg(t.month).arg(t.day).arg(t.hour).arg(t.minute).arg(t.utcOffsetSeconds);
        }
        return week;
    }

    // The user's settings file (UserSettingsFile) in a folder of its own; its path.
    QString userFileIn(const QString &folder)
    {
        const QString dir = tempPath(folder);
        EXPECT_TRUE(QDir().mkpath(dir));
        const QString path = dir + "/settings.sqlite";
        UserSettingsFile::write(path);
        return path;
    }

    int selectedTab = -1;
};

// The first-open defaults in the order they are written, with their values; the world
// cities' offsets are those of the shipped cities database's zones.
const QStringList kFirstOpenOrder = {
    "auto_mode", "permission_to_go_manually_location", "location_permission_denied",
    "look_position", "look_customization", "choose_clock", "tab_num_bottom_clock",
    "select_clock_image_background", "select_second_indicator_style",
    "show_important_notice", "tag_view",
    "location_automatically_manually", "index_recent_location",
    "prayer_times_calculation_method_malasia",
    "fajr_mode_volume", "image_volume_fajr", "dhuhr_mode_volume", "image_volume_dhuhr",
    "asr_mode_volume", "image_volume_asr", "maghrib_mode_volume", "image_volume_maghrib",
    "ishaa_mode_volume", "image_volume_ishaa", "jumuah_mode_volume", "image_volume_jumuah",
    "sunrise_mode_volume", "image_volume_sunrise",
    "choose_athan_fajr", "choose_athan_dhuhr", "choose_athan_asr", "choose_athan_maghrib",
    "choose_athan_ishaa", "choose_athan_jumuha",
    "image_position",
    "increment_value_reminders", "default_settings_on_off",
    "al_asr_juristic_method", "al_asr_juristic_method_value",
    "fajr_ishaa_time_adjustments", "fajr_ishaa_time_adjustments_value",
    "enable_prayer_times_adjustment", "times_adjustment_Fajr", "times_adjustment_Sunrise",
    "times_adjustment_Dhuhr", "times_adjustment_Asr", "times_adjustment_Maghrib", "times_adjustment_Ishaa",
    "value_day_hijri",
    "utc_Offset_auto", "manual_time_zone_string",
    "time_format", "athan_alarm_mode",
    "first_permission_Export_After",
    "all_change_order_cities_2", "city_world_2", "latitude_world_city_2", "longitude_world_city_2",
    "code_country_world_city_2", "altitude_world_city_2", "utc_offset_world_city_2",
    "all_change_order_cities_1", "city_world_1", "latitude_world_city_1", "longitude_world_city_1",
    "code_country_world_city_1", "altitude_world_city_1", "utc_offset_world_city_1",
    "all_change_order_cities_0", "city_world_0", "latitude_world_city_0", "longitude_world_city_0",
    "code_country_world_city_0", "altitude_world_city_0", "utc_offset_world_city_0",
    "index_city_world_recent", "increment_value_world_cities",
    "first_open",
};

TEST_F(StartupSettingsTest, FirstOpenWritesTheDefaultsInOrderWithFirstOpenLast)
{
    const QStringList written = applyAndRecord();

    // The defaults appear in this order, with nothing of theirs after "first_open" but
    // the closing writes.
    qsizetype at = -1;
    for (const QString &key : kFirstOpenOrder) {
        const qsizetype i = written.indexOf(key);
        ASSERT_GE(i, 0) << key.toStdString();
        EXPECT_GT(i, at) << key.toStdString();
        at = i;
    }
    EXPECT_EQ(written.mid(written.indexOf("first_open") + 1),
              (QStringList{"save_alarm_state", "click_analog_clock", "clicked_menu_bar"}));

    // Rows: a sample of the values, with their kinds.
    EXPECT_EQ(store().intValue("first_open"), 1);
    EXPECT_EQ(store().kind("times_adjustment_Fajr"), SettingsStore::Kind::Int);
    EXPECT_EQ(store().string("choose_clock"), "1_1");
    EXPECT_EQ(store().string("select_second_indicator_style"), "orangeWithCirlce");
    EXPECT_EQ(store().string("sunrise_mode_volume"), "VIBRATION");
    EXPECT_EQ(store().string("image_volume_jumuah"), "volume_up_2");
    EXPECT_EQ(store().string("choose_athan_jumuha"), "1_Athan Makkah.m4a");
    EXPECT_EQ(store().string("manual_time_zone_string"), "UTC±00:00");
    EXPECT_EQ(store().intValue("index_recent_location"), -1);
    EXPECT_EQ(store().intValue("increment_value_world_cities"), 3);
    EXPECT_EQ(store().string("city_world_2"), "Al Quds");
    EXPECT_EQ(store().string("code_country_world_city_2"), "PS");
    EXPECT_DOUBLE_EQ(store().doubleValue("latitude_world_city_0"), 21.42664);
    EXPECT_EQ(store().kind("altitude_world_city_1"), SettingsStore::Kind::Int);
    EXPECT_EQ(store().intValue("altitude_world_city_1"), 589);
    EXPECT_DOUBLE_EQ(store().doubleValue("utc_offset_world_city_0"), 3.0);
    EXPECT_DOUBLE_EQ(store().doubleValue("utc_offset_world_city_1"), 3.0);
    const double quds = store().doubleValue("utc_offset_world_city_2");
    EXPECT_TRUE(quds == 2.0 || quds == 3.0) << quds;

    // Every appearance: the re-arm request and the transient values; what is pending
    // stays armed until the save replaces it.
    EXPECT_EQ(center().removeAllCount(), 0);
    EXPECT_EQ(store().intValue("save_alarm_state"), 1);
    EXPECT_EQ(store().string("time_format_value"), "TIME_24");
    EXPECT_EQ(store().string("time_format_value_msg"), "AUTOMATIC_BASED_ON_PHONE_SETTINGS");
    EXPECT_EQ(store().kind("adjust_hijiri_display_prayer_list_opacity"), SettingsStore::Kind::Int);
    EXPECT_EQ(store().intValue("adjust_hijiri_display_prayer_list_opacity"), 10);
    EXPECT_EQ(store().string("current_version_tuvalek"), "2.1.1");
    EXPECT_FALSE(store().string("month_hijri_number_prayer_list").isEmpty());
    EXPECT_EQ(selectedTab, 0);
}

TEST_F(StartupSettingsTest, LaterAppearancesKeepTheUsersValues)
{
    applyAndRecord();
    store().setString("fajr_mode_volume", "OFF");
    store().setInt("tag_view", 3);
    store().setInt("time_format", 2);
    store().setString("time_format_value", "TIME_12");
    store().setInt("save_alarm_state", 0);
    store().setBool("is_time_calculation_progress", true);

    const QStringList written = applyAndRecord();
    for (const QString &key : kFirstOpenOrder)
        EXPECT_FALSE(written.contains(key)) << key.toStdString();
    EXPECT_EQ(store().string("fajr_mode_volume"), "OFF");
    EXPECT_EQ(store().string("time_format_value"), "TIME_12");
    EXPECT_EQ(selectedTab, 3);
    EXPECT_EQ(store().intValue("save_alarm_state"), 1);
    EXPECT_FALSE(store().boolValue("is_time_calculation_progress"));
    EXPECT_EQ(center().removeAllCount(), 0);
}

// A "first_open" the application never writes (another number, a fraction, a text, a
// Boolean) says nothing about whether the defaults were written: they are not written
// again, so the user's world cities, reminders and athan choices stay. Nor are they
// written when it reads as absent or 0 beside such settings of the user's.
TEST_F(StartupSettingsTest, DamagedFirstOpenNeverWritesTheDefaultsAgain)
{
    const struct
    {
        const char *name;
        std::function<void(SettingsStore &)> store;
        StartupSettings::FirstOpen state;
    } rows[] = {
        {"absent", [](SettingsStore &s) { s.remove("first_open"); }, StartupSettings::FirstOpen::Unknown},
        {"0", [](SettingsStore &s) { s.setInt("first_open", 0); }, StartupSettings::FirstOpen::Unknown},
        {"1", [](SettingsStore &s) { s.setInt("first_open", 1); }, StartupSettings::FirstOpen::DefaultsWritten},
        {"2", [](SettingsStore &s) { s.setInt("first_open", 2); }, StartupSettings::FirstOpen::Unknown},
        {"-1", [](SettingsStore &s) { s.setInt("first_open", -1); }, StartupSettings::FirstOpen::Unknown},
        {"0.5", [](SettingsStore &s) { s.setDouble("first_open", 0.5); }, StartupSettings::FirstOpen::Unknown},
        {"text", [](SettingsStore &s) { s.setString("first_open", "yes"); }, StartupSettings::FirstOpen::Unknown},
        {"false", [](SettingsStore &s) { s.setBool("first_open", false); }, StartupSettings::FirstOpen::Unknown},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        store().setString("city_world_0", "Istanbul");
        store().setInt("increment_value_world_cities", 5);
        store().setInt("increment_value_reminders", 4);
        store().setString("choose_athan_fajr", "3_Athan Madinah.m4a");
        row.store(store());
        EXPECT_EQ(StartupSettings::firstOpenState(store()), row.state);

        const QStringList written = applyAndRecord();

        const bool defaults = row.state == StartupSettings::FirstOpen::DefaultsNotWritten;
        EXPECT_EQ(written.contains("city_world_0"), defaults);
        EXPECT_EQ(store().string("city_world_0"), defaults ? "Makkah" : "Istanbul");
        EXPECT_EQ(store().intValue("increment_value_world_cities"), defaults ? 3 : 5);
        EXPECT_EQ(store().intValue("increment_value_reminders"), defaults ? 1 : 4);
        EXPECT_EQ(store().string("choose_athan_fajr"), defaults ? "1_Athan Makkah.m4a" : "3_Athan Madinah.m4a");
        EXPECT_EQ(store().intValue("save_alarm_state"), 1);
    }
}

// A store file whose start key cannot be read ("first_open" kept as a text under the
// integer kind, and the like) reads it as absent. Beside the user's settings that is the
// road of an existing user: nothing of theirs is replaced by a first-open default, and
// the unreadable row stays as it is. In a store holding nothing of the user's, or only
// what a first run cut short had written, the defaults are written whole.
TEST_F(StartupSettingsTest, UnreadableStartKeyNeverBringsTheDefaultsBackOverTheUsersSettings)
{
    // The user's settings, as a year of use leaves them.
    const auto usersSettings = [](SettingsStore &s) {
        s.setBool("first_open_app", true);
        s.setInt("language_index", 2);
        s.setString("city_country", "Paris");
        s.setString("code_country", "FR");
        s.setDouble("latitude", 48.85341);
        s.setDouble("longitude", 2.3488);
        s.setString("time_zone", "Europe/Paris");
        s.setString("location_automatically_manually", "Manually");
        s.setString("image_position", "baseline_push_pin");
        s.setInt("index_recent_location", 2);
        s.setBool("show_important_notice", false);
        s.setInt("permission_auto_refresh_home_value", 17);
        s.setString("utc_Offset_auto", "OFF");
        s.setInt("increment_value_reminders", 3);
    };
    // Without a place: only values of the first-open keys tell the user's settings.
    const auto usersChoicesWithoutAPlace = [](SettingsStore &s) {
        s.setBool("first_open_app", true);
        s.setString("fajr_mode_volume", "OFF");
        s.setInt("tag_view", 2);
    };
    // The first twenty writes of a first open, then the application was killed.
    const auto firstRunCutShort = [](SettingsStore &s) {
        s.setBool("first_open_app", true);
        SettingsStore full(QString{});
        StartupSettings::writeFirstOpenDefaults(full);
        for (const QString &key : kFirstOpenOrder.mid(0, 20))
            s.setValue(key, full.value(key));
    };
    const auto languageChosenOnly = [](SettingsStore &s) { s.setBool("first_open_app", true); };
    // A place and the defaults' own values: the defaults change nothing of it.
    const auto placeOnly = [](SettingsStore &s) {
        s.setBool("first_open_app", true);
        s.setString("city_country", "Paris");
        s.setDouble("latitude", 48.85341);
        s.setString("location_automatically_manually", "Automatically");
    };
    const struct
    {
        const char *name;
        std::function<void(SettingsStore &)> settings;
        const char *unreadable;  // rows put into the file as it is, none read back
        bool defaults;
    } rows[] = {
        {"first_open as text under the integer kind", usersSettings,
         "INSERT OR REPLACE INTO settings VALUES('first_open', 2, '7')", false},
        {"first_open as a blob", usersSettings,
         "INSERT OR REPLACE INTO settings VALUES('first_open', 2, x'01')", false},
        {"first_open of an unknown kind", usersSettings,
         "INSERT OR REPLACE INTO settings VALUES('first_open', 9, 1)", false},
        {"first_open removed", usersSettings, "DELETE FROM settings WHERE key = 'first_open'", false},
        {"first_open 0", usersSettings, "INSERT OR REPLACE INTO settings VALUES('first_open', 2, 0)", false},
        {"first_open and first_open_app as texts", usersSettings,
         "INSERT OR REPLACE INTO settings VALUES('first_open', 2, '7');"
         "INSERT OR REPLACE INTO settings VALUES('first_open_app', 1, 'yes')", false},
        {"first_open as text, the user's choices without a place", usersChoicesWithoutAPlace,
         "INSERT OR REPLACE INTO settings VALUES('first_open', 2, '7')", false},
        {"first_open as text, nothing of the user's", languageChosenOnly,
         "INSERT OR REPLACE INTO settings VALUES('first_open', 2, '7')", true},
        {"first run cut short", firstRunCutShort, "DELETE FROM settings WHERE key = 'first_open'", true},
        {"first_open as text beside a place", placeOnly,
         "INSERT OR REPLACE INTO settings VALUES('first_open', 2, '7')", true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = tempPath(QStringLiteral("damaged-%1.sqlite").arg(&row - rows));
        {
            SettingsStore s(path);
            row.settings(s);
        }
        {
            SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
            db.exec(row.unreadable);
        }
        SettingsStore damaged(path);
        startOn(damaged);
        const QVariant stored[] = {damaged.value("location_automatically_manually"),
                                   damaged.value("image_position"), damaged.value("index_recent_location"),
                                   damaged.value("show_important_notice"),
                                   damaged.value("permission_auto_refresh_home_value"),
                                   damaged.value("utc_Offset_auto"), damaged.value("increment_value_reminders"),
                                   damaged.value("fajr_mode_volume"), damaged.value("tag_view"),
                                   damaged.value("first_open")};
        const QVariant place = damaged.value("city_country");

        EXPECT_EQ(StartupSettings::firstOpenState(damaged) == StartupSettings::FirstOpen::DefaultsNotWritten,
                  row.defaults);
        StartupSettings::applyStartupSettings();
        processEvents();

        if (row.defaults) {
            EXPECT_EQ(damaged.intValue("first_open"), 1);
            EXPECT_EQ(damaged.string("city_world_0"), "Makkah");
            EXPECT_EQ(damaged.intValue("increment_value_world_cities"), 3);
        } else {
            EXPECT_EQ(damaged.value("location_automatically_manually"), stored[0]);
            EXPECT_EQ(damaged.value("image_position"), stored[1]);
            EXPECT_EQ(damaged.value("index_recent_location"), stored[2]);
            EXPECT_EQ(damaged.value("show_important_notice"), stored[3]);
            EXPECT_EQ(damaged.value("permission_auto_refresh_home_value"), stored[4]);
            EXPECT_EQ(damaged.value("utc_Offset_auto"), stored[5]);
            EXPECT_EQ(damaged.value("increment_value_reminders"), stored[6]);
            EXPECT_EQ(damaged.value("fajr_mode_volume"), stored[7]);
            EXPECT_EQ(damaged.value("tag_view"), stored[8]);
            EXPECT_EQ(damaged.value("first_open"), stored[9]);
            EXPECT_FALSE(damaged.contains("city_world_0"));
        }
        EXPECT_EQ(damaged.value("city_country"), place);
        EXPECT_EQ(damaged.intValue("save_alarm_state"), 1);
        SettingsStore::install(&store(), &suite());
    }
}

// A damage that spares "first_open" but takes per-prayer keys: each key it took reads its
// first-open default again, as after a damage that takes "first_open" too, and what it
// spared stays the user's. Every athan of the week then has its sound. A default world
// city the user deleted stays deleted; one whose name survived gets back what it lost.
TEST_F(StartupSettingsTest, DamageThatKeepsFirstOpenGivesWhatItTookItsDefault)
{
    const struct
    {
        const char *name;
        QStringList lost;        // rows the damage took
        QStringList deleted;     // rows the user had removed before it
        QStringList stayAbsent;  // keys that read absent after the start
    } rows[] = {
        {"five athans, Sunrise's and Friday's modes and icons",
         {"choose_athan_fajr", "choose_athan_dhuhr", "choose_athan_asr", "choose_athan_maghrib",
          "choose_athan_ishaa", "sunrise_mode_volume", "image_volume_sunrise", "jumuah_mode_volume",
          "image_volume_jumuah"},
         {},
         {}},
        {"Friday's athan and the modes of Fajr and Ishaa",
         {"choose_athan_jumuha", "fajr_mode_volume", "ishaa_mode_volume", "image_volume_ishaa"},
         {},
         {}},
        {"the icons of Dhuhr and Asr, and a world city's coordinates",
         {"image_volume_dhuhr", "image_volume_asr", "latitude_world_city_1", "longitude_world_city_1"},
         {},
         {}},
        {"a world city the user had deleted, and Maghrib's athan",
         {"choose_athan_maghrib"},
         {"city_world_2", "latitude_world_city_2", "longitude_world_city_2", "code_country_world_city_2",
          "altitude_world_city_2", "utc_offset_world_city_2", "time_zone_world_city_2"},
         {"city_world_2", "latitude_world_city_2", "longitude_world_city_2"}},
    };
    SettingsStore defaults{QString()};
    StartupSettings::writeFirstOpenDefaults(defaults);
    int n = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString dir = tempPath(QStringLiteral("kept-first-open%1").arg(n++));
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString path = dir + "/settings.sqlite";
        UserSettingsFile::write(path);
        // The key index damaged: the store reads every row that is left, and no more.
        ASSERT_TRUE(UserSettingsFile::damageTaking(path, row.lost + row.deleted));
        SettingsStore damaged(path);
        ASSERT_TRUE(damaged.keptFromDamagedFile().has_value());
        ASSERT_EQ(damaged.intValue("first_open"), 1);
        startOn(damaged);

        StartupSettings::applyStartupSettings();
        processEvents();

        for (const QString &key : row.lost) {
            SCOPED_TRACE(key.toStdString());
            if (row.stayAbsent.contains(key))
                continue;
            EXPECT_EQ(damaged.value(key), defaults.value(key));
        }
        for (const QString &key : row.stayAbsent)
            EXPECT_FALSE(damaged.contains(key)) << key.toStdString();
        for (const auto &[key, value] : UserSettingsFile::usersChoices()) {
            if (!row.lost.contains(key)) {
                EXPECT_EQ(damaged.value(key), value) << key.toStdString();
            }
        }
        EXPECT_FALSE(damaged.boolValue("show_important_notice"));
        EXPECT_EQ(damaged.intValue("first_open"), 1);

        // The week's athans, each with the sound it is armed with.
        setLocalNow(QDate(2026, 3, 10), QTime(0, 30), "Asia/Jakarta");
        center().clearRecords();
        SavePrayerTimes().savePrayerTimesForDays(7);
        processEvents();
        int athans = 0;
        for (const NotificationRequest &request : center().addedRequests()) {
            EXPECT_FALSE(request.sound.kind() == NotificationSound::Kind::Named && request.sound.name().isEmpty())
                << request.identifier.toStdString() << " has no sound";
            const bool athan = request.body.contains(QStringLiteral("| Athan of "))
                || request.body.endsWith(QStringLiteral("| Sunrise"));
            athans += athan ? 1 : 0;
        }
        EXPECT_EQ(athans, 7 * 6);
        SettingsStore::install(&store(), &suite());
    }
}

// A damage that takes a list's counter while the list's entries survive: the counter reads
// its first-open value raised past them. The first-open value alone hid the reminders and
// world cities numbered beyond it (a reminder so hidden is not armed either), and had the
// next recent place or world city written over one that was kept.
TEST_F(StartupSettingsTest, DamageThatTakesAListsCounterKeepsEveryEntryOfTheList)
{
    const struct
    {
        const char *counter;
        qint64 expected;
    } rows[] = {
        {"increment_value_reminders", 4},       // reminders 0 and 3
        {"increment_value_world_cities", 6},    // slots 0 to 3 and 5
        {"index_recent_location", 2},           // recent places 0 to 2
        {"index_city_world_recent", 1},         // recent world cities 0 and 1
    };
    int n = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.counter);
        const QString dir = tempPath(QStringLiteral("counter-lost%1").arg(n++));
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString path = dir + "/settings.sqlite";
        UserSettingsFile::write(path);
        {
            SettingsStore before(path);
            // Reminder 0 as the form writes it (a quarter of an hour after Fajr), and
            // reminder 3, a copy of it.
            before.setString("reminder_fajr_0", "RemindersFajr");
            before.setString("reminder_time_form_0", "minutes");
            before.setString("reminder_time_form_min_h_0", "min");
            before.setString("reminder_before_or_after_0", "after");
            for (const QString &prefix : ReminderList::recordKeyPrefixes()) {
                if (before.contains(prefix + "0"))
                    before.setValue(prefix + "3", before.value(prefix + "0"));
            }
            before.setInt("increment_value_reminders", 4);
            WorldCitySlots worldCities(&before);
            before.setInt("increment_value_world_cities", 5);
            ASSERT_EQ(worldCities.appendCity({"Cairo", "EG", 30.06263, 31.24967, 23.0, 2.0, "Africa/Cairo"}, true), 5);
            worldCities.addRecentCity({"Cairo", "EG", 30.06263, 31.24967, 23.0, 2.0, "Africa/Cairo"});
            worldCities.addRecentCity({"Dakar", "SN", 14.6937, -17.44406, 12.0, 0.0, "Africa/Dakar"});
        }
        ASSERT_TRUE(UserSettingsFile::damageTaking(path, {row.counter}));
        SettingsStore damaged(path);
        ASSERT_GT(damaged.keptFromDamagedFile().value_or(0), 0);
        startOn(damaged);

        StartupSettings::applyStartupSettings();
        processEvents();

        EXPECT_EQ(damaged.intValue(row.counter), row.expected);
        const WorldCitySlots worldCities(&damaged);
        EXPECT_EQ(worldCities.orderedSlots(), (QList<int>{0, 1, 2, 3, 5}));
        EXPECT_EQ(worldCities.recentNumbers(), (QList<int>{1, 0}));
        RecentLocations recents(&damaged);
        EXPECT_EQ(recents.recentLocationSlots().size(), 3);

        // Both reminders are armed for each day they repeat on.
        setLocalNow(QDate(2026, 3, 10), QTime(0, 30), "Asia/Jakarta");
        center().clearRecords();
        SavePrayerTimes().savePrayerTimesForDays(7);
        processEvents();
        int reminder0 = 0, reminder3 = 0;
        for (const NotificationRequest &request : center().addedRequests()) {
            reminder0 += request.slot.startsWith(QLatin1String("reminder/0/")) ? 1 : 0;
            reminder3 += request.slot.startsWith(QLatin1String("reminder/3/")) ? 1 : 0;
        }
        EXPECT_GT(reminder0, 0);
        EXPECT_EQ(reminder3, reminder0);

        // The next recent place and world city take new numbers.
        recents.fileCurrentPlace();
        EXPECT_EQ(damaged.intValue("index_recent_location"), 3);
        EXPECT_EQ(damaged.string("city_country_recent_0"), QStringLiteral("Bandung"));
        WorldCitySlots(&damaged).appendCity({"Rabat", "MA", 34.01325, -6.83255, 75.0, 1.0, "Africa/Casablanca"}, true);
        EXPECT_EQ(damaged.string("city_world_5"), QStringLiteral("Cairo"));
        EXPECT_EQ(damaged.string("city_world_6"), QStringLiteral("Rabat"));
        SettingsStore::install(&store(), &suite());
    }
}

// A damage that takes the place's coordinates: the start marks the place to be chosen
// again and selects the home tab, which asks for it; it writes nothing over what is left
// of the place, keeps the place's mode as the user had it and every other setting that
// survived. One coordinate is no place either. A damage that spares the coordinates (only
// the name gone: it comes back from the place's row) and one whose first-launch notice is
// still to come mark nothing. The mark goes at the first start with a place stored.
TEST_F(StartupSettingsTest, DamageThatTakesThePlaceMarksItToBeChosenAgain)
{
    const struct
    {
        const char *name;
        QStringList lost;
        const char *mode;                // written before the damage; nullptr for none
        bool noticeStillToCome = false;  // "show_important_notice" true
        bool marked;
    } rows[] = {
        {"the place, chosen by hand", {"city_country", "latitude", "longitude", "time_zone", "utc_offset"}, "Manually",
         false, true},
        {"the place, following the device", {"city_country", "latitude", "longitude"}, "Automatically", false, true},
        {"the longitude alone", {"longitude"}, "Manually", false, true},
        {"the place and its mode", {"city_country", "latitude", "longitude", "location_automatically_manually"}, nullptr,
         false, true},
        {"the name alone", {"city_country"}, "Manually", false, false},
        {"the place, before the first-launch notice was answered", {"latitude", "longitude"}, "Automatically", true,
         false},
    };
    int n = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString dir = tempPath(QStringLiteral("place-lost%1").arg(n++));
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString path = dir + "/settings.sqlite";
        UserSettingsFile::write(path);
        {
            SettingsStore before(path);
            if (row.mode)
                before.setString("location_automatically_manually", row.mode);
            before.setBool("show_important_notice", row.noticeStillToCome);
        }
        ASSERT_TRUE(UserSettingsFile::damageTaking(path, row.lost));
        SettingsStore damaged(path);
        ASSERT_GT(damaged.keptFromDamagedFile().value_or(0), 0);
        startOn(damaged);
        EXPECT_EQ(StartupSettings::placeLostInDamage(damaged), row.marked);

        // The home tab, which asks for the place, rather than the user's last tab.
        EXPECT_EQ(StartupSettings::applyStartupSettings(), row.marked ? 0 : 3);
        processEvents();

        EXPECT_EQ(StartupSettings::placeLostInDamage(damaged), row.marked) << "the same after the start";
        EXPECT_EQ(damaged.boolValue("place_to_choose_again"), row.marked);
        for (const QString &key : row.lost) {
            if (key != "location_automatically_manually" && row.marked) {
                EXPECT_FALSE(damaged.contains(key)) << key.toStdString();
            }
        }
        if (!row.noticeStillToCome && !row.marked) {
            EXPECT_EQ(damaged.string("city_country"), "Bandung");
        }
        // A mode lost with the place reads its first-open default; one that survived stays.
        EXPECT_EQ(damaged.string("location_automatically_manually"), row.mode ? row.mode : "Automatically");
        for (const auto &[key, value] : UserSettingsFile::usersChoices()) {
            if (!row.lost.contains(key) && key != "location_automatically_manually" && key != "show_important_notice") {
                EXPECT_EQ(damaged.value(key), value) << key.toStdString();
            }
        }

        // A place chosen since: the next start takes the mark away.
        const Cities paris = searchedCity("Paris", "FR", 48.85341, 2.3488);
        StoredPlace(&damaged).saveChosenCity(paris, false);
        startOn(damaged);
        EXPECT_EQ(StartupSettings::applyStartupSettings(), 3);
        processEvents();
        EXPECT_FALSE(damaged.contains("place_to_choose_again"));
        SettingsStore::install(&store(), &suite());
    }
}

// A damage that spares the place's coordinates and takes some of the rest of its record,
// with the device in another zone than the place, in winter and in summer: the start makes
// the record whole again as a new choice of the same place writes it, and the week armed
// is the week the undamaged file arms (on the place's clock, by the place's method), never
// one on the device's clock or by the default method. Where nothing can make it whole (a
// place found by the device's position, whose name, country and zone came from the device
// then), the place is asked for again, the home tab selected, and nothing new is armed.
TEST_F(StartupSettingsTest, DamageThatLeavesThePlaceInPartMakesItWholeOrAsksForIt)
{
    enum class Place { Chosen, ChosenWithHandSetOffset, ChosenWithMethodByHand, FoundByPosition };
    const QStringList recipe = {"code_country", "time_zone", "utc_offset", "is_dst_offset", "kind_location",
                                "altitude", "method_calcul_used_db", "prayer_time_fajr", "prayer_time_sunrise",
                                "prayer_time_dhuhr", "prayer_time_asr", "prayer_time_maghrib", "prayer_time_ishaa"};
    const QDate winter(2026, 12, 14), summer(2026, 7, 6);
    const struct
    {
        const char *name;
        Place place;
        QStringList lost;
        QDate day;
        bool askedAgain = false;
        // Kept, but with bytes that are not UTF-8 where the damage fell.
        QStringList garbled = {};
    } rows[] = {
        {"the name", Place::Chosen, {"city_country"}, winter},
        {"the country", Place::Chosen, {"code_country"}, winter},
        {"the altitude", Place::Chosen, {"altitude"}, winter},
        {"the zone", Place::Chosen, {"time_zone"}, summer},
        {"the offset", Place::Chosen, {"utc_offset"}, winter},
        {"the daylight-saving flag", Place::Chosen, {"is_dst_offset"}, summer},
        {"the kind", Place::Chosen, {"kind_location"}, winter},
        {"the mode", Place::Chosen, {"location_automatically_manually"}, winter},
        {"the pin", Place::Chosen, {"image_position"}, winter},
        {"the offset mode", Place::Chosen, {"utc_Offset_auto"}, winter},
        {"the method", Place::Chosen, {"method_calcul_used_db"}, winter},
        {"all but the coordinates and the name, in winter", Place::Chosen, recipe, winter},
        {"all but the coordinates and the name, in summer", Place::Chosen, recipe, summer},
        {"a hand-set offset", Place::ChosenWithHandSetOffset, {"utc_offset"}, summer},
        {"a hand-set offset, its label and mode", Place::ChosenWithHandSetOffset,
         {"utc_offset", "manual_time_zone_string", "utc_Offset_auto", "is_dst_offset"}, summer},
        {"the switch of a method chosen by hand", Place::ChosenWithMethodByHand, {"default_settings_on_off"}, winter},
        {"a place found by position, its pin", Place::FoundByPosition, {"image_position"}, winter},
        {"a place found by position, its offset", Place::FoundByPosition, {"utc_offset"}, summer},
        {"a place found by position, its zone", Place::FoundByPosition, {"time_zone"}, winter, true},
        {"a place found by position, its country", Place::FoundByPosition, {"code_country"}, winter, true},
        {"a place found by position, all but the name", Place::FoundByPosition, recipe, winter, true},
        {"the name garbled", Place::Chosen, {}, winter, false, {"city_country"}},
        {"the name garbled, the rest lost", Place::Chosen, recipe, summer, false, {"city_country"}},
        {"the zone garbled", Place::Chosen, {}, summer, false, {"time_zone"}},
        {"a place found by position, its name garbled", Place::FoundByPosition, {}, winter, true, {"city_country"}},
    };
    const QStringList placeKeys = {"city_country", "code_country", "latitude", "longitude", "altitude",
                                   "time_zone", "utc_offset", "is_dst_offset", "utc_Offset_auto",
                                   "manual_time_zone_string", "location_automatically_manually",
                                   "image_position", "method_calcul_used_db", "default_settings_on_off"};

    int n = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // The device in New York, the place in Paris.
        setLocalNow(row.day, QTime(6, 30), "America/New_York");
        const QString path = userFileIn(QStringLiteral("place-in-part%1").arg(n++));
        const QString undamagedPath = QFileInfo(path).dir().filePath("undamaged.sqlite");
        {
            SettingsStore before(path);
            SettingsStore::install(&before, &suite());
            const Cities paris = searchedCity("Paris", "FR", 48.85341, 2.3488);
            StoredPlace(&before).saveChosenCity(paris, false);
            if (row.place == Place::ChosenWithHandSetOffset) {
                // As the time-zone screen leaves a switch to a hand-set offset.
                TimeZoneManually seed(nullptr, &before);
                const double offset = seed.updateMsgTimeZoneManually();
                before.setDouble("utc_offset", offset);
                before.setBool("is_dst_offset", seed.daylightSaving());
                before.setString("manual_time_zone_string", seed.msgTimeZoneManually());
                before.setInt("frist_click_manual_time_zone", 1);
                before.setString("utc_Offset_auto", "OFF");
            } else if (row.place == Place::ChosenWithMethodByHand) {
                // As the method list leaves a method chosen by hand (the Muslim World League).
                before.setInt("default_settings_on_off", 0);
                before.setInt("prayer_times_calculation_method_value_Integer", 2);
                before.setString("prayer_times_calculation_method", "Muslim World League (MWL)");
            } else if (row.place == Place::FoundByPosition) {
                // A fix that is no row of the database, named and zoned as the device
                // named it then (in Paris).
                before.setDouble("latitude", 48.8566);
                before.setDouble("longitude", 2.3522);
                before.setDouble("altitude", 35.0);
                before.setString("time_zone", "Europe/Paris");
                before.setString("kind_location", "Location Automatically");
                before.setString("image_position", "location");
                before.setString("location_automatically_manually", "Automatically");
            }
            StartupSettings::applyStartupSettings();
            SavePrayerTimes().savePrayerTimesForDays(7);
            processEvents();
            SettingsStore::install(&store(), &suite());
        }
        ASSERT_TRUE(QFile::copy(path, undamagedPath));

        // What the undamaged file arms at the next start, and its place.
        QStringList undamagedWeek;
        QMap<QString, std::pair<QVariant, SettingsStore::Kind>> undamagedPlace;
        {
            SettingsStore undamaged(undamagedPath);
            startOn(undamaged);
            EXPECT_EQ(StartupSettings::applyStartupSettings(), 3);
            SavePrayerTimes().savePrayerTimesForDays(7);
            processEvents();
            undamagedWeek = armedWeek();
            for (const QString &key : placeKeys)
                undamagedPlace.insert(key, {undamaged.value(key), undamaged.kind(key)});
            SettingsStore::install(&store(), &suite());
        }
        ASSERT_GE(undamagedWeek.size(), 30) << undamagedWeek.join('\n').toStdString();

        ASSERT_TRUE(UserSettingsFile::damageGarbling(path, row.garbled));
        ASSERT_TRUE(UserSettingsFile::damageTaking(path, row.lost));
        SettingsStore damaged(path);
        ASSERT_GT(damaged.keptFromDamagedFile().value_or(0), 0);
        for (const QString &key : row.garbled)
            EXPECT_FALSE(damaged.contains(key)) << "a garbled text reads as lost: " << key.toStdString();
        startOn(damaged);
        EXPECT_EQ(StartupSettings::placeLostInDamage(damaged), row.askedAgain);
        EXPECT_EQ(StartupSettings::applyStartupSettings(), row.askedAgain ? 0 : 3);
        EXPECT_EQ(StartupSettings::placeLostInDamage(damaged), row.askedAgain) << "the same after the start";
        EXPECT_EQ(damaged.boolValue("place_to_choose_again"), row.askedAgain);
        center().clearRecords();
        SavePrayerTimes().savePrayerTimesForDays(7);
        processEvents();
        if (row.askedAgain) {
            EXPECT_TRUE(center().addedRequests().isEmpty());
            for (const QString &key : row.lost + row.garbled)
                EXPECT_FALSE(damaged.contains(key)) << "nothing written over what is left: " << key.toStdString();
        } else {
            EXPECT_EQ(armedWeek(), undamagedWeek);
            for (const QString &key : placeKeys) {
                // An automatic offset reads no daylight-saving flag: a record without it is
                // whole, and is left as it is.
                if (key == "is_dst_offset" && !damaged.contains(key) && damaged.string("utc_Offset_auto") == "ON")
                    continue;
                EXPECT_EQ(damaged.value(key), undamagedPlace.value(key).first) << key.toStdString();
                EXPECT_EQ(damaged.kind(key), undamagedPlace.value(key).second) << key.toStdString();
            }
        }
        SettingsStore::install(&store(), &suite());
    }
}

// The store is put right at every start, not only after a salvage: a value that reads as
// lost in a sound file (bytes that are not UTF-8), a key gone from it, or a value outside
// what its key may hold (a zone the system does not know, an offset beyond the range in
// use, coordinates beyond ±90 / ±180, a mode none of its writers writes) is rebuilt as a
// lost one is, or the place is asked for again. Paris, chosen from the search, on a July
// day with the device in New York: the week armed is the week the undamaged file arms.
// Where no place was ever chosen (the splash screen's first fix named a city, nothing
// more), nothing is written and nothing is asked.
TEST_F(StartupSettingsTest, APlaceTheFileHoldsInPartOrOutOfPlaceIsPutRightAtEveryStart)
{
    enum class Outcome { MadeWhole, AskedAgain, LeftAlone };
    // A row that still reads, with a value of its kind that its key may not hold.
    const auto setRow = [](const char *key, int kind, const QVariant &value) {
        return [=](const QString &path) {
            SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
            SQLite::Statement update(db, "UPDATE settings SET kind = ?, value = ? WHERE key = ?");
            update.bind(1, kind);
            if (value.typeId() == QMetaType::Double)
                update.bind(2, value.toDouble());
            else
                update.bind(2, value.toString().toStdString());
            update.bind(3, key);
            return update.exec() == 1;
        };
    };
    const auto garbling = [](const char *key) {
        return [=](const QString &path) { return UserSettingsFile::damageGarbling(path, {QString::fromLatin1(key)}); };
    };
    const auto deleting = [](QStringList keys) {
        return [=](const QString &path) {
            SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
            for (const QString &key : keys)
                db.exec("DELETE FROM settings WHERE key = '" + key.toStdString() + "'");
            return true;
        };
    };
    const auto thenSalvaged = [](std::function<bool(const QString &)> first, const char *lostKey) {
        return [=](const QString &path) {
            return first(path) && UserSettingsFile::damageTaking(path, {QString::fromLatin1(lostKey)});
        };
    };
    constexpr int kDouble = 3, kString = 4;
    const struct
    {
        const char *name;
        std::function<bool(const QString &)> damage;
        Outcome outcome;
        bool noPlaceChosen = false;  // the file of a first run whose place was never chosen
    } rows[] = {
        {"the zone's bytes, a sound file", garbling("time_zone"), Outcome::MadeWhole},
        {"the name's bytes, a sound file", garbling("city_country"), Outcome::MadeWhole},
        {"a zone the system does not know, a sound file", setRow("time_zone", kString, "Europe/Parks"),
         Outcome::MadeWhole},
        {"a zone the system does not know, salvaged",
         thenSalvaged(setRow("time_zone", kString, "Europe/Parks"), "kind_location"), Outcome::MadeWhole},
        {"no zone beside an offset that follows it, a sound file", setRow("time_zone", kString, ""),
         Outcome::MadeWhole},
        {"an offset beyond a day", setRow("utc_offset", kDouble, 99.0), Outcome::MadeWhole},
        {"an offset mode none writes", setRow("utc_Offset_auto", kString, "OXF"), Outcome::MadeWhole},
        {"a place mode none writes", setRow("location_automatically_manually", kString, "Sideways"),
         Outcome::MadeWhole},
        {"an altitude beyond the sky", setRow("altitude", kDouble, 1e300), Outcome::MadeWhole},
        {"the country and the altitude gone", deleting({"code_country", "altitude"}), Outcome::MadeWhole},
        {"the coordinates gone, a sound file", deleting({"latitude", "longitude"}), Outcome::AskedAgain},
        {"a latitude beyond the pole", setRow("latitude", kDouble, 95.5), Outcome::AskedAgain},
        {"a longitude that is no number", setRow("longitude", kString, "east"), Outcome::AskedAgain},
        {"no place chosen yet, the first fix named a city", [](const QString &) { return true; }, Outcome::LeftAlone,
         true},
    };
    const QStringList placeKeys = {"city_country", "code_country", "latitude", "longitude", "altitude", "time_zone",
                                   "utc_offset", "is_dst_offset", "utc_Offset_auto", "location_automatically_manually",
                                   "image_position", "kind_location", "method_calcul_used_db"};

    int n = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // The device in New York, the place in Paris, chosen in winter: its stored offset
        // is +1, the zone's in July +2.
        setLocalNow(QDate(2026, 1, 12), QTime(6, 30), "America/New_York");
        const QString path = userFileIn(QStringLiteral("put-right%1").arg(n++));
        const QString undamagedPath = QFileInfo(path).dir().filePath("undamaged.sqlite");
        {
            SettingsStore before(path);
            if (row.noPlaceChosen) {
                for (const QString &key : placeKeys)
                    before.remove(key);
                before.remove("i_use_location");
                // What the splash screen's first fix writes.
                before.setString("city_country", "Paris");
                before.setString("code_country", "FR");
                before.setString("time_zone", "Europe/Paris");
                before.setString("location_automatically_manually", "Automatically");
            } else {
                StoredPlace(&before).saveChosenCity(searchedCity("Paris", "FR", 48.85341, 2.3488), false);
            }
        }
        ASSERT_TRUE(QFile::copy(path, undamagedPath));
        setLocalNow(QDate(2026, 7, 10), QTime(6, 30), "America/New_York");

        QStringList undamagedWeek;
        QMap<QString, QVariant> undamagedPlace;
        {
            SettingsStore undamaged(undamagedPath);
            startOn(undamaged);
            StartupSettings::applyStartupSettings();
            SavePrayerTimes().savePrayerTimesForDays(7);
            processEvents();
            undamagedWeek = armedWeek();
            for (const QString &key : placeKeys)
                undamagedPlace.insert(key, undamaged.value(key));
            SettingsStore::install(&store(), &suite());
        }
        if (row.outcome != Outcome::LeftAlone) {
            ASSERT_GE(undamagedWeek.size(), 30);
        }

        ASSERT_TRUE(row.damage(path));
        SettingsStore damaged(path);
        QMap<QString, QVariant> beforeTheStart;
        for (const QString &key : damaged.keys())
            beforeTheStart.insert(key, damaged.value(key));
        startOn(damaged);
        EXPECT_EQ(StartupSettings::applyStartupSettings(), row.outcome == Outcome::AskedAgain ? 0 : 3);
        center().clearRecords();
        SavePrayerTimes().savePrayerTimesForDays(7);
        processEvents();
        switch (row.outcome) {
        case Outcome::MadeWhole:
            // The offset in force is in every athan's trigger; a rebuilt offset is the
            // zone's of the day, as a new choice of the place writes it, not the one stored
            // in winter.
            EXPECT_EQ(armedWeek(), undamagedWeek);
            for (const QString &key : placeKeys) {
                if (key != "utc_offset" && key != "is_dst_offset") {
                    EXPECT_EQ(damaged.value(key), undamagedPlace.value(key)) << key.toStdString();
                }
            }
            EXPECT_FALSE(damaged.contains("place_to_choose_again"));
            break;
        case Outcome::AskedAgain:
            EXPECT_TRUE(damaged.boolValue("place_to_choose_again"));
            EXPECT_FALSE(StoredPlace(&damaged).computable());
            EXPECT_TRUE(center().addedRequests().isEmpty());
            EXPECT_EQ(damaged.string("city_country"), "Paris") << "what survived stays where it is";
            break;
        case Outcome::LeftAlone:
            EXPECT_FALSE(damaged.contains("place_to_choose_again"));
            EXPECT_TRUE(center().addedRequests().isEmpty());
            for (const QString &key : placeKeys)
                EXPECT_EQ(damaged.value(key), beforeTheStart.value(key)) << key.toStdString();
            break;
        }
        SettingsStore::install(&store(), &suite());
    }
}

// A first run that chose no place, where an earlier version's time-zone switch (Automatic
// off and on again) stored an automatic offset of 0: every clock stayed on UTC across
// starts. The start gives the device's zone back; a hand-set offset, or an offset beside a
// place, stays. The device in Paris in July.
TEST_F(StartupSettingsTest, AnAutomaticOffsetStoredWithoutAPlaceGivesWayToTheDevicesZone)
{
    const struct
    {
        const char *name;
        const char *mode;
        bool place;
        bool kept;
        double inForce;
    } rows[] = {
        {"automatic, no place", "ON", false, false, 2.0},
        {"set by hand, no place", "OFF", false, true, 0.0},
        {"automatic, beside a place", "ON", true, true, 2.0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        setLocalNow(QDate(2026, 7, 10), QTime(10, 4), "Europe/Paris");
        SettingsStore s(QString{});
        StartupSettings::writeFirstOpenDefaults(s);
        s.setBool("first_open_app", true);
        s.setInt("first_open", 1);
        s.setString("utc_Offset_auto", row.mode);
        s.setInt("frist_click_manual_time_zone", row.mode == std::string("OFF") ? 1 : 0);
        if (row.place)
            StoredPlace(&s).saveChosenCity(searchedCity("Paris", "FR", 48.85341, 2.3488), false);
        s.setDouble("utc_offset", row.place ? 2.0 : 0.0);
        s.setBool("is_dst_offset", false);
        startOn(s);
        EXPECT_EQ(s.contains("utc_offset"), row.kept);
        EXPECT_EQ(EffectiveOffset::ofStoredPlace(&s), row.inForce);
        SettingsStore::install(&store(), &suite());
    }
}

// Places whose zone the database files under a link name start untouched: nothing is
// "made whole", the place is not asked for again, and the week is armed on the zone's rules
// of each day, not on the offset stored in summer. Yellowknife and Choibalsan picked from
// the search in July (their database zones are links since tzdata 2023d and 2024b); Accra
// found by position on a device in Etc/UTC, the zone such a fix stores. Started on 20
// December with the device in New York.
TEST_F(StartupSettingsTest, PlacesOnALinkNamedZoneStartUntouched)
{
    const struct
    {
        const char *name;
        std::function<void(SettingsStore &)> place;
        const char *zone;
    } rows[] = {
        {"Yellowknife, picked in July",
         [](SettingsStore &s) {
             StoredPlace(&s).saveChosenCity(searchedCity("Yellowknife", "CA", 62.45411, -114.37248), false);
         },
         "America/Yellowknife"},
        {"Choibalsan, picked in July",
         [](SettingsStore &s) {
             StoredPlace(&s).saveChosenCity(searchedCity("Choibalsan", "MN", 48.07257, 114.53264), false);
         },
         "Asia/Choibalsan"},
        {"Accra, found by position on a device in Etc/UTC",
         [](SettingsStore &s) {
             s.setString("city_country", "Accra");
             s.setString("code_country", "GH");
             s.setDouble("latitude", 5.55602);
             s.setDouble("longitude", -0.1969);
             s.setDouble("altitude", 61.0);
             s.setString("time_zone", "Etc/UTC");
             s.setDouble("utc_offset", 0.0);
             s.setBool("is_dst_offset", false);
             s.setString("utc_Offset_auto", "ON");
             s.setString("location_automatically_manually", "Automatically");
             s.setString("image_position", "location");
             s.setString("kind_location", "Location Automatically");
         },
         "Etc/UTC"},
    };
    int n = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        setLocalNow(QDate(2026, 7, 10), QTime(9, 0), "America/New_York");
        const QString path = userFileIn(QStringLiteral("link-zone%1").arg(n++));
        QMap<QString, QVariant> before;
        {
            SettingsStore user(path);
            row.place(user);
            for (const QString &key : user.keys())
                before.insert(key, user.value(key));
        }
        ASSERT_EQ(before.value("time_zone").toString(), QString::fromLatin1(row.zone));
        setLocalNow(QDate(2026, 12, 20), QTime(9, 0), "America/New_York");

        SettingsStore user(path);
        startOn(user);
        EXPECT_FALSE(user.contains("place_to_choose_again"));
        for (const char *key : {"city_country", "code_country", "latitude", "longitude", "altitude", "time_zone",
                                "utc_offset", "is_dst_offset", "utc_Offset_auto", "location_automatically_manually",
                                "image_position", "kind_location"})
            EXPECT_EQ(user.value(key), before.value(key)) << key;
        StartupSettings::applyStartupSettings();
        center().clearRecords();
        SavePrayerTimes().savePrayerTimesForDays(7);
        processEvents();
        const LibcZone zone(row.zone);
        int athans = 0;
        for (const NotificationRequest &r : center().pendingRequests()) {
            if (!r.slot.startsWith("athan"))
                continue;
            ++athans;
            const QDateTime noon(QDate(r.trigger.year, r.trigger.month, r.trigger.day), QTime(12, 0), QTimeZone::utc());
            EXPECT_EQ(r.trigger.utcOffsetSeconds, qRound(zone.offsetHoursAt(noon) * 3600)) << r.slot.toStdString();
        }
        EXPECT_GE(athans, 30);
        SettingsStore::install(&store(), &suite());
    }
}

// The method a start computes the week with, after a salvage or from a file otherwise sound:
// the one the user had, read from whichever of the method last used, the index and its name
// survived (a value none of their writers writes counts as lost) beside what the switch
// says; when
// nothing tells a method chosen by hand, the place's own, with the switch following the
// place again. Never index 0 (the Egyptian method) for a lost index, never an index that a
// place followed before left behind. Paris, whose own method is the Grand Mosque of
// Paris's; the Muslim World League by hand moves most of the week. A choice by hand that is
// kept has all four of its keys again, as the method list and the computation write them,
// so Settings → calculation names it, in every language, and the method list ticks it.
TEST_F(StartupSettingsTest, DamageToTheMethodKeepsTheOneTheUserHad)
{
    enum class User { ChoseByHand, FollowsThePlace };
    enum class Week { Undamaged, PlacesOwn };
    const QString index = "prayer_times_calculation_method_value_Integer";
    const QString used = "method_calcul_used_db";
    const QString name = "prayer_times_calculation_method";
    const QString switchKey = "default_settings_on_off";
    // Left in place by a damage, with a value that none of their writers writes.
    using OutOfPlace = QList<std::pair<QString, QVariant>>;
    const struct
    {
        const char *name;
        User user;
        QStringList lost;
        Week week;
        OutOfPlace outOfPlace = {};
        bool salvaged = true;  // false: a file otherwise sound
        QStringList garbled = {};  // rows whose text is left with bytes that are not UTF-8
    } rows[] = {
        {"the index", User::ChoseByHand, {index}, Week::Undamaged},
        {"the index and its name", User::ChoseByHand, {index, name}, Week::Undamaged},
        {"the name", User::ChoseByHand, {name}, Week::Undamaged},
        {"the method last used", User::ChoseByHand, {used}, Week::Undamaged},
        {"the method last used and its name", User::ChoseByHand, {used, name}, Week::Undamaged},
        {"the switch, the index and its name", User::ChoseByHand, {switchKey, index, name}, Week::Undamaged},
        {"the name of another kind", User::ChoseByHand, {}, Week::Undamaged, {{name, qint64(2)}}},
        {"the name's bytes, a sound file", User::ChoseByHand, {}, Week::Undamaged, {}, false, {name}},
        {"the index and the method last used", User::ChoseByHand, {index, used}, Week::Undamaged},
        {"the index, the method last used and its name", User::ChoseByHand, {index, used, name}, Week::PlacesOwn},
        {"the switch and the index", User::ChoseByHand, {switchKey, index}, Week::Undamaged},
        {"the switch and the method last used", User::ChoseByHand, {switchKey, used}, Week::PlacesOwn},
        {"the switch, the index and the method last used", User::ChoseByHand, {switchKey, index, used},
         Week::PlacesOwn},
        {"an index left behind, the switch and the method last used", User::FollowsThePlace, {switchKey, used},
         Week::PlacesOwn},
        {"an index left behind, the switch", User::FollowsThePlace, {switchKey}, Week::PlacesOwn},
        {"an index left behind, its name and the method last used", User::FollowsThePlace, {name, used},
         Week::PlacesOwn},
        {"the index, and the method last used no method", User::ChoseByHand, {index}, Week::Undamaged,
         {{used, QStringLiteral("mwk")}}},
        {"the index outside the list", User::ChoseByHand, {}, Week::Undamaged, {{index, qint64(77)}}},
        {"the switch neither 0 nor 1", User::ChoseByHand, {}, Week::Undamaged, {{switchKey, qint64(7)}}},
        {"the index outside the list, a sound file", User::ChoseByHand, {}, Week::Undamaged, {{index, qint64(-3)}},
         false},
        {"the index gone, a sound file", User::ChoseByHand, {index}, Week::Undamaged, {}, false},
        {"the method last used no method, a sound file", User::FollowsThePlace, {}, Week::PlacesOwn,
         {{used, QStringLiteral("mwk")}}, false},
    };
    // The user's file, and the week it arms at its next start.
    const auto userFile = [&](const QString &path, User user) {
        UserSettingsFile::write(path);
        SettingsStore before(path);
        SettingsStore::install(&before, &suite());
        StoredPlace(&before).saveChosenCity(searchedCity("Paris", "FR", 48.85341, 2.3488), false);
        // Chosen in the method list; or shown by the calculation screen at a place followed
        // before (the switch on), whose index and name stay when the place changes.
        if (user == User::ChoseByHand)
            before.setInt(switchKey, 0);
        before.setInt(index, 2);
        before.setString(name, "Muslim World League (MWL)");
        StartupSettings::applyStartupSettings();
        SavePrayerTimes().savePrayerTimesForDays(7);
        processEvents();
        SettingsStore::install(&store(), &suite());
    };
    const auto weekAtNextStart = [&](const QString &path) {
        SettingsStore undamaged(path);
        startOn(undamaged);
        StartupSettings::applyStartupSettings();
        center().clearRecords();
        SavePrayerTimes().savePrayerTimesForDays(7);
        processEvents();
        const QStringList week = armedWeek();
        SettingsStore::install(&store(), &suite());
        return week;
    };

    // The device in New York, the place in Paris.
    setLocalNow(QDate(2026, 12, 14), QTime(6, 30), "America/New_York");
    QMap<User, QStringList> undamagedWeeks;
    for (const User user : {User::ChoseByHand, User::FollowsThePlace}) {
        const QString path = tempPath(QStringLiteral("method-undamaged-%1.sqlite").arg(int(user)));
        userFile(path, user);
        undamagedWeeks[user] = weekAtNextStart(path);
        ASSERT_GE(undamagedWeeks[user].size(), 30);
    }
    int moved = 0;
    for (qsizetype i = 0; i < undamagedWeeks[User::ChoseByHand].size(); ++i)
        moved += undamagedWeeks[User::ChoseByHand].value(i) != undamagedWeeks[User::FollowsThePlace].value(i);
    ASSERT_GE(moved, 10) << "the method chosen by hand moves the week";

    int n = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = tempPath(QStringLiteral("method-damaged-%1.sqlite").arg(n++));
        userFile(path, row.user);
        if (!row.outOfPlace.isEmpty()) {
            SettingsStore before(path);
            for (const auto &[key, value] : row.outOfPlace)
                before.setValue(key, value);
        }
        if (!row.garbled.isEmpty()) {
            ASSERT_TRUE(UserSettingsFile::damageGarbling(path, row.garbled));
        }
        if (row.salvaged) {
            ASSERT_TRUE(UserSettingsFile::damageTaking(path, row.lost));
        } else {
            SettingsStore before(path);
            for (const QString &key : row.lost)
                before.remove(key);
        }
        SettingsStore damaged(path);
        ASSERT_EQ(damaged.keptFromDamagedFile().value_or(0) > 0, row.salvaged);
        startOn(damaged);
        EXPECT_EQ(StartupSettings::applyStartupSettings(), 3);
        center().clearRecords();
        SavePrayerTimes().savePrayerTimesForDays(7);
        processEvents();
        const bool byHand = row.week == Week::Undamaged && row.user == User::ChoseByHand;
        EXPECT_EQ(armedWeek(), undamagedWeeks[byHand ? User::ChoseByHand : User::FollowsThePlace]);
        EXPECT_EQ(damaged.kind(switchKey), SettingsStore::Kind::Int);
        EXPECT_EQ(damaged.intValue(switchKey), byHand ? 0 : 1);
        EXPECT_EQ(damaged.string(used), byHand ? "mwl" : "paris");
        if (byHand) {
            EXPECT_EQ(damaged.kind(index), SettingsStore::Kind::Int);
            EXPECT_EQ(damaged.intValue(index), 2);
            EXPECT_EQ(damaged.kind(name), SettingsStore::Kind::String);
            EXPECT_EQ(damaged.string(name), "Muslim World League (MWL)");
        }

        // Settings → calculation as it is opened, and the method list under it: the place's
        // own is shown for the place followed (the screen stores it as it appears).
        const struct
        {
            int language;
            const char *methodLine;
        } shown[] = {
            {2, byHand ? "Method: Muslim World League (MWL)" : "Method: France, Grand Mosque of Paris"},
            {1, byHand ? "الطريقة: رابطة العالم الإسلامي" : "الطريقة: فرنسا، المسجد الكبير في باريس"},
        };
        for (const auto &language : shown) {
            SCOPED_TRACE(language.language);
            LanguageManager::instance()->apply(language.language);
            PrayerTimesCalculationViewModel calculation;
            calculation.appear();
            EXPECT_EQ(calculation.defaultSettings(), !byHand);
            EXPECT_EQ(qtTrId("CALCULATION_METHOD_LINE").arg(qtTrId(calculation.methodName().toUtf8().constData())),
                      QString::fromUtf8(language.methodLine));
            const PrayerTimesCalculationMethodViewModel list;
            EXPECT_EQ(list.selectedIndex(), byHand ? 2 : 16);
        }
        LanguageManager::instance()->apply(2);
        processEvents();
        SettingsStore::install(&store(), &suite());
    }
}

// A first run damaged after its language was chosen and before the defaults were written
// ("first_open" 0, nothing of the user's): the start writes them all, notice included, and
// "first_open" becomes 1, as on an undamaged first run. Filling only what is missing would
// leave "first_open" 0, and a later start would write the defaults over the user's choices.
TEST_F(StartupSettingsTest, DamagedFirstRunBeforeItsDefaultsWritesThemWhole)
{
    const QString dir = tempPath(QStringLiteral("damaged-first-run"));
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString path = dir + "/settings.sqlite";
    {
        SettingsStore first(path);
        first.setInt("language_index", 3);
        first.setBool("first_open_app", true);
        first.setInt("first_open", 0);
        first.setInt("show_language_settings", 1);
    }
    UserSettingsFile::scribble(path, UserSettingsFile::pageOf(path, "sqlite_autoindex_settings_1", "leaf"));
    SettingsStore damaged(path);
    ASSERT_GT(damaged.keptFromDamagedFile().value_or(0), 0);
    ASSERT_EQ(damaged.intValue("first_open"), 0);
    startOn(damaged);

    StartupSettings::applyStartupSettings();
    processEvents();

    EXPECT_EQ(damaged.intValue("first_open"), 1);
    EXPECT_TRUE(damaged.boolValue("show_important_notice"));
    EXPECT_EQ(damaged.string("location_automatically_manually"), "Automatically");
    EXPECT_EQ(damaged.intValue("language_index"), 3);
    // No place was ever chosen: the first run asks for one, as it always does.
    EXPECT_FALSE(damaged.contains("place_to_choose_again"));
    SettingsStore::install(&store(), &suite());
}

// Makkah chosen from an Arabic search was stored under its Arabic name and given its
// country's method (MWL). At start the default method is put right by the place's row;
// the name the user sees, and a method the user picked by hand, stay.
TEST_F(StartupSettingsTest, PlaceStoredUnderATranslatedNameGetsItsCitysMethod)
{
    const QString arabicMakkah = QString::fromUtf8("\u0645\u0643\u0629 \u0627\u0644\u0645\u0643\u0631\u0645\u0629");
    const struct
    {
        const char *what;
        int defaultSettings;
        int expectedIndex;
        const char *expectedMethod;
    } cases[] = {
        {"default settings", 1, 3, "makkah"},
        {"method picked by hand", 0, 2, "mwl"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        applyAndRecord(From::Start);
        storeMakkah(store());
        store().setInt("language_index", 1);
        store().setString("city_country", arabicMakkah);
        store().setInt("default_settings_on_off", c.defaultSettings);
        store().setInt("prayer_times_calculation_method_value_Integer", 2);
        store().setString("prayer_times_calculation_method", "Muslim World League (MWL)");
        store().setString("method_calcul_used_db", "mwl");

        applyAndRecord(From::Start);
        EXPECT_EQ(store().intValue("prayer_times_calculation_method_value_Integer"), c.expectedIndex);
        EXPECT_EQ(store().string("method_calcul_used_db"), c.expectedMethod);
        EXPECT_EQ(store().string("city_country"), arabicMakkah);
        EXPECT_EQ(store().intValue("save_alarm_state"), 1);
    }
    EXPECT_EQ(store().string("prayer_times_calculation_method"), "Muslim World League (MWL)");
    store().setInt("default_settings_on_off", 1);
    applyAndRecord(From::Start);
    EXPECT_EQ(store().string("prayer_times_calculation_method"), " Umm al-Qura, Makkah");

    // Once put right, a later start writes none of it again.
    const QStringList written = applyAndRecord(From::Start);
    EXPECT_FALSE(written.contains("method_calcul_used_db"));
    EXPECT_FALSE(written.contains("prayer_times_calculation_method_value_Integer"));
}

// A place left with the method of another, as a kill between the place and its method
// left it in an earlier version (Makkah with Paris's method): the start computes it with
// its own from the first moment, where only the week's save used to choose again. A
// method chosen by hand stays.
TEST_F(StartupSettingsTest, AStartComputesThePlaceWithItsOwnMethod)
{
    const struct
    {
        const char *what;
        int defaultSettings;
        const char *expected;
    } rows[] = {
        {"the place's own followed", 1, "makkah"},
        {"a method chosen by hand", 0, "paris"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        applyAndRecord(From::Start);
        storeMakkah(store());
        store().setInt("default_settings_on_off", row.defaultSettings);
        // The Grand Mosque of Paris's method, as the list stores it when picked.
        store().setInt("prayer_times_calculation_method_value_Integer", 16);
        store().setString("method_calcul_used_db", "paris");
        processEvents();
        const QStringList written = applyAndRecord(From::Start);
        EXPECT_EQ(store().string("method_calcul_used_db"), row.expected);
        EXPECT_EQ(written.contains("method_calcul_used_db"), row.defaultSettings == 1);
        EXPECT_EQ(store().string("city_country"), "Makkah");
    }
}

// A place chosen under its French name, whose row and country give no method: the times
// are computed with the library's default, stored as no code (""), as every writer of the
// method stores it. The start and the week's save agree on it, so neither writes it again;
// before, the start stored the default's own code and the save took it back, at every
// start.
TEST_F(StartupSettingsTest, APlaceUnderATranslatedNameWithoutAMethodStartsUntouched)
{
    const QString cities = tempPath(QStringLiteral("no-method-cities.db"));
    {
        SQLite::Database db(cities.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        createCitiesTables(db);
        db.exec(R"sql(
            INSERT INTO cities VALUES ('Pristina', 'بريشتينا', 'Priština', 42.67272, 21.16688, 'XK', 652,
                                       'Europe/Belgrade', 1, NULL);
            INSERT INTO countries VALUES ('Kosovo', 'كوسوفو', 'Kosovo', 'XK', '');
        )sql");
    }
    applyAndRecord();
    Cities pristina;
    pristina.city_name = QString::fromUtf8("Pri\u0161tina");
    pristina.latitude = 42.67272;
    pristina.longitude = 21.16688;
    pristina.country_code = QStringLiteral("XK");
    StoredPlace(&store(), cities).saveChosenCity(pristina, false);
    const auto weeksSave = [&] {
        CitiesController database(cities);
        PlaceCalculationMethod::storeForPlace(store(), database);
    };
    weeksSave();
    HomeFunctions(&store(), cities).saveDefaultCalculationMethod();
    processEvents();
    ASSERT_EQ(store().string("method_calcul_used_db"), "");
    ASSERT_EQ(store().kind("method_calcul_used_db"), SettingsStore::Kind::String);

    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        QStringList written;
        const QMetaObject::Connection c = QObject::connect(
            &store(), &SettingsStore::valueChanged, [&](const QString &key) { written.append(key); });
        StartupSettings::repairAtOpen(store(), cities);
        processEvents();
        EXPECT_EQ(written, QStringList());
        weeksSave();
        processEvents();
        EXPECT_EQ(written, QStringList());
        QObject::disconnect(c);
    }
    EXPECT_EQ(store().string("city_country"), QString::fromUtf8("Pri\u0161tina"));
}

// The flags that show the look editor over a tab last one session: a start with any of
// them left set opens on the tab, not on the editor.
TEST_F(StartupSettingsTest, LookEditorFlagsDoNotOutliveTheSession)
{
    applyAndRecord();
    for (const char *flag : {"click_compass", "click_analog_clock", "look_cus_dis_home"}) {
        store().setBool(flag, true);
        applyAndRecord();
        EXPECT_FALSE(store().boolValue(flag)) << flag;
    }
}

TEST_F(StartupSettingsTest, AutomaticTimeFormatFollowsTheDevice)
{
    clock().set24Hour(false);
    applyAndRecord();
    EXPECT_EQ(store().string("time_format_value"), "TIME_12");
    clock().set24Hour(true);
    applyAndRecord();
    EXPECT_EQ(store().string("time_format_value"), "TIME_24");
}

// A place that a damage left in part is made whole at the start in one commit with the
// method its times are computed with: a reader of the file, or a start after a kill at any
// moment of the repair, finds the place in part as the damage left it, or whole with its
// method, never a part of the repair. Before, each key rebuilt was a commit of its own, and
// the method followed in another.
TEST_F(StartupSettingsTest, APlaceMadeWholeAtTheStartIsOneCommitWithItsMethod)
{
    setLocalNow(QDate(2026, 12, 14), QTime(6, 30), "America/New_York");
    const QString path = userFileIn(QStringLiteral("repaired-in-one"));
    {
        SettingsStore before(path);
        SettingsStore::install(&before, &suite());
        StoredPlace(&before).saveChosenCity(searchedCity("Paris", "FR", 48.85341, 2.3488), false);
        StartupSettings::applyStartupSettings();
        processEvents();
        SettingsStore::install(&store(), &suite());
    }
    const QStringList repaired = {"code_country", "time_zone", "altitude", "method_calcul_used_db"};
    {
        // Rows gone from a sound file.
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
        for (const QString &key : repaired)
            db.exec("DELETE FROM settings WHERE key = '" + key.toStdString() + "'");
    }

    CommittedStates file(path, repaired);
    SettingsStore damaged(path);
    file.record(true);
    startOn(damaged);
    file.record(false);
    processEvents();
    SettingsStore::install(&store(), &suite());
    EXPECT_EQ(file.states(), QStringList{"FR|Europe/Paris|42|paris"});
}

} // namespace
