#include "LocationServicesFixture.h"
#include "CommittedStates.h"

#include "engine/EffectiveOffset.h"
#include "location/Cities.h"
#include "location/PlaceRecord.h"
#include "platform/DeviceLocationManager.h"
#include "location/RecentLocations.h"
#include "location/StoredPlace.h"
#include "location/CalculationSettingsReset.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <sqlite3.h>
#include <utility>

namespace {

class StoredPlaceTest : public LocationServicesTest
{
protected:
    void SetUp() override
    {
        LocationServicesTest::SetUp();
        // 1 July 2026 in Paris: summer time.
        clock().setNow(QDateTime(QDate(2026, 7, 1), QTime(10, 0), QTimeZone("UTC")));
        clock().setTimeZone(QTimeZone("Europe/Paris"));
        auto source = std::make_unique<FakePositionSource>();
        m_source = source.get();
        m_manager = std::make_unique<DeviceLocationManager>(nullptr, std::move(source));
    }
    void TearDown() override
    {
        m_manager.reset();
        LocationServicesTest::TearDown();
    }

    StoredPlace place() { return StoredPlace(&store(), citiesPath()); }
    DeviceLocationManager &manager() { return *m_manager; }
    FakePositionSource &source() { return *m_source; }

    static QStringList withoutPermission(QStringList keys)
    {
        keys.removeAll(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey));
        return keys;
    }

    static Cities row(const QString &name, double latitude, double longitude, const QString &code)
    {
        Cities city;
        city.city_name = name;
        city.latitude = latitude;
        city.longitude = longitude;
        city.country_code = code;
        return city;
    }

    void storeOldPlace()
    {
        store().setString(u"city_country"_qs, u"Kathmandu"_qs);
        store().setString(u"code_country"_qs, u"NP"_qs);
        store().setDouble(u"latitude"_qs, 27.70169);
        store().setDouble(u"longitude"_qs, 85.3206);
        store().setDouble(u"utc_offset"_qs, 5.75);
        store().setDouble(u"altitude"_qs, 1337);
        store().setString(u"time_zone"_qs, u"Asia/Kathmandu"_qs);
        store().setBool(u"is_dst_offset"_qs, false);
        store().setInt(u"index_recent_location"_qs, -1);
    }

private:
    FakePositionSource *m_source = nullptr;
    std::unique_ptr<DeviceLocationManager> m_manager;
};

TEST_F(StoredPlaceTest, AutomaticSaveWritesThePlaceThenFinishes)
{
    store().setString(u"utc_Offset_auto"_qs, u"ON"_qs);
    source().setLastKnownPosition(PositionFix{48.86, 2.34, 35.0, {}});
    // Allowed at the location screen's question, which came before the fix.
    manager().setUserAuthorization(DeviceLocationManager::Authorization::AuthorizedWhenInUse);
    settle();
    KeyRecorder writes(store());
    const PlaceChange result = place().saveAutomaticLocation(
        {48.86, 2.34, 0.0, u"Paris"_qs, u"France"_qs, false}, manager());
    settle();
    EXPECT_EQ(result, PlaceChange::Finished);
    const QStringList expected = {
        u"location_permission_denied"_qs, u"msg_location_red_not"_qs,
        u"latitude"_qs, u"first_latitude"_qs, u"longitude"_qs, u"first_longitude"_qs,
        u"city_country"_qs, u"code_country"_qs, u"time_zone"_qs, u"is_dst_offset"_qs, u"utc_offset"_qs,
        u"altitude"_qs, u"image_position"_qs, u"kind_location"_qs, u"location_automatically_manually"_qs,
        u"method_calcul_used_db"_qs, u"save_alarm_state"_qs,
        u"persistent_notification"_qs, u"persistent_notification_with_time"_qs,
        u"frist_open_persistent_notification"_qs,
        u"permission_by_Location"_qs, u"is_time_calculation_progress"_qs, u"i_use_location"_qs,
        u"is_changed_date_hijri_clicked"_qs, u"permission_to_go_manually_location"_qs,
    };
    EXPECT_EQ(withoutPermission(writes.keys()), expected);
    EXPECT_EQ(store().string(u"code_country"_qs), u"FR"_qs);
    EXPECT_EQ(store().string(u"time_zone"_qs), u"Europe/Paris"_qs);
    EXPECT_TRUE(store().boolValue(u"is_dst_offset"_qs));
    EXPECT_EQ(store().doubleValue(u"altitude"_qs), 35.0);
    EXPECT_EQ(store().doubleValue(u"first_latitude"_qs), 48.86);
    EXPECT_EQ(store().string(u"location_automatically_manually"_qs), u"Automatically"_qs);
    EXPECT_EQ(store().string(u"image_position"_qs), u"location"_qs);
    EXPECT_EQ(store().intValue(u"save_alarm_state"_qs), 1);
    // The offset follows the device's zone, summer hour included.
    EXPECT_EQ(store().doubleValue(u"utc_offset"_qs), 2.0);
    // The pending notifications stay until the next seven-day save replaces them.
    EXPECT_EQ(notifications().removeAllCount(), 0);
    // Updates started on the location manager it was given, whose access stays as it was.
    EXPECT_EQ(manager().authorizationStatus(), DeviceLocationManager::Authorization::AuthorizedWhenInUse);
    EXPECT_EQ(source().startCount(), 1);
    EXPECT_EQ(lines().filter(u"Place found by position: Paris (FR)"_qs).size(), 1) << lines().join(u'\n').toStdString();
}

// The country's code comes from its name, else from the database city near the fix.
// The device's zone, by the name the system gives it: a link name of the zone database
// (Etc/UTC, Debian's own zone; Europe/Kiev, Asia/Calcutta) is a zone the place follows,
// and the place is whole. A device on a rule of its own (TZ) takes the zone of the
// database city near the fix. 1 July: summer time in Kyiv and Paris.
TEST_F(StoredPlaceTest, APlaceFoundByPositionTakesTheDevicesZoneByItsName)
{
    const struct
    {
        const char *device;
        double latitude, longitude;
        const char *city, *country;
        const char *zone;
        double offset;
    } rows[] = {
        {"Etc/UTC", 5.55602, -0.1969, "Accra", "Ghana", "Etc/UTC", 0.0},
        {"Europe/Kiev", 50.45466, 30.5238, "Kyiv", "Ukraine", "Europe/Kiev", 3.0},
        {"Asia/Calcutta", 22.56263, 88.36304, "Kolkata", "India", "Asia/Calcutta", 5.5},
        {"ABC-1", 48.86, 2.34, "Paris", "France", "Europe/Paris", 2.0},
    };
    store().setString(u"utc_Offset_auto"_qs, u"ON"_qs);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.device);
        clock().setTimeZone(QTimeZone(row.device));
        ASSERT_TRUE(clock().timeZone().isValid());
        place().saveAutomaticLocation({row.latitude, row.longitude, 10.0, QString::fromUtf8(row.city),
                                       QString::fromUtf8(row.country), false},
                                      manager());
        EXPECT_EQ(store().string(u"time_zone"_qs), QString::fromLatin1(row.zone));
        EXPECT_EQ(PlaceRecord::missingKeys(store()), QStringList());
        EXPECT_TRUE(place().computable());
        EXPECT_EQ(store().doubleValue(u"utc_offset"_qs), row.offset);
        EXPECT_EQ(EffectiveOffset::ofStoredPlace(&store()), row.offset);
    }
}

// Cities of the database whose zone is a link of the zone database (Yellowknife's and
// Choibalsan's since tzdata 2023d and 2024b): a pick is a whole place on its zone's rules.
TEST_F(StoredPlaceTest, ACityWhoseZoneIsALinkNameIsAWholePlace)
{
    {
        SQLite::Database db(citiesPath().toStdString(), SQLite::OPEN_READWRITE);
        db.exec("INSERT INTO cities VALUES "
                "('Yellowknife', 'يلونايف', 'Yellowknife', 62.45411, -114.37248, 'CA', 206, "
                "'America/Yellowknife', -7, NULL), "
                "('Choibalsan', 'تشويبالسان', 'Choibalsan', 48.07257, 114.53264, 'MN', 749, "
                "'Asia/Choibalsan', 8, NULL)");
    }
    const struct
    {
        Cities city;
        const char *zone;
        double offset;
        bool daylightSaving;
    } rows[] = {
        {row(u"Yellowknife"_qs, 62.45411, -114.37248, u"CA"_qs), "America/Yellowknife", -6.0, true},
        {row(u"Choibalsan"_qs, 48.07257, 114.53264, u"MN"_qs), "Asia/Choibalsan", 8.0, false},
    };
    store().setString(u"utc_Offset_auto"_qs, u"ON"_qs);
    // The place the pick replaces had been lost to a damage: a whole place ends that.
    store().setBool(u"place_to_choose_again"_qs, true);
    for (const auto &r : rows) {
        SCOPED_TRACE(r.zone);
        place().saveChosenCity(r.city, false);
        EXPECT_EQ(store().string(u"time_zone"_qs), QString::fromLatin1(r.zone));
        EXPECT_EQ(store().kind(u"utc_offset"_qs), SettingsStore::Kind::Double);
        EXPECT_EQ(store().doubleValue(u"utc_offset"_qs), r.offset);
        EXPECT_EQ(store().boolValue(u"is_dst_offset"_qs), r.daylightSaving);
        EXPECT_EQ(PlaceRecord::missingKeys(store()), QStringList());
        EXPECT_TRUE(place().computable());
        EXPECT_TRUE(EffectiveOffset::followedZone(&store()).has_value());
    }
}

TEST_F(StoredPlaceTest, AutomaticSaveCountryCode)
{
    struct Case
    {
        const char *name;
        double latitude, longitude;
        QString country;
        QString code;
    };
    const QList<Case> cases = {
        {"known country", 40.75, -73.99, u"United States"_qs, u"US"_qs},
        {"unknown name near Paris", 48.85, 2.35, u"Narnia"_qs, u"FR"_qs},
        {"no name near Paris", 48.85, 2.35, QString(), u"FR"_qs},
        {"a quote in the name", 48.85, 2.35, u"Côte d'Ivoire"_qs, u"FR"_qs},
        {"unknown name far from any city", 10.0, 10.0, u"Narnia"_qs, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        place().saveAutomaticLocation({c.latitude, c.longitude, 0.0, u"X"_qs, c.country, false}, manager());
        EXPECT_EQ(store().string(u"code_country"_qs), c.code);
    }
}

// A hand-set offset that a damaged file took (none stored) starts from the device's zone
// as a switch to a hand-set offset does, rather than leave the place on UTC.
TEST_F(StoredPlaceTest, AutomaticSaveStartsAHandSetOffsetNoneStoredFromTheZone)
{
    clock().setTimeZone(QTimeZone("Asia/Kathmandu"));
    store().setString(u"utc_Offset_auto"_qs, u"OFF"_qs);
    store().remove(u"utc_offset"_qs);
    store().setBool(u"is_dst_offset"_qs, true);
    place().saveAutomaticLocation({27.70169, 85.3206, 1300.0, u"Kathmandu"_qs, u"Nepal"_qs, false}, manager());
    EXPECT_EQ(store().doubleValue(u"utc_offset"_qs), 5.75);
    EXPECT_FALSE(store().boolValue(u"is_dst_offset"_qs));
    EXPECT_EQ(store().string(u"manual_time_zone_string"_qs), u"UTC+05:45"_qs);
}

TEST_F(StoredPlaceTest, AutomaticSaveLeavesAHandSetOffsetAlone)
{
    for (const char *mode : std::initializer_list<const char *>{"OFF", nullptr}) {
        SCOPED_TRACE(mode ? mode : "missing");
        if (mode)
            store().setString(u"utc_Offset_auto"_qs, QString::fromLatin1(mode));
        else
            store().remove(u"utc_Offset_auto"_qs);
        store().setDouble(u"utc_offset"_qs, 4.5);
        store().setBool(u"is_dst_offset"_qs, false);
        place().saveAutomaticLocation({48.86, 2.34, 12.0, u"Paris"_qs, u"France"_qs, false}, manager());
        EXPECT_EQ(store().doubleValue(u"utc_offset"_qs), 4.5);
        EXPECT_FALSE(store().boolValue(u"is_dst_offset"_qs));
        // No fix known: the altitude the screen had.
        EXPECT_EQ(store().doubleValue(u"altitude"_qs), 12.0);
    }
}

TEST_F(StoredPlaceTest, AutomaticSaveFilesTheReplacedPlaceFirst)
{
    storeOldPlace();
    place().saveAutomaticLocation({48.86, 2.34, 0.0, u"Paris"_qs, u"France"_qs, true}, manager());
    EXPECT_EQ(store().intValue(u"index_recent_location"_qs), 0);
    const std::optional<RecentPlace> recent = RecentLocations(&store()).slot(0);
    ASSERT_TRUE(recent.has_value());
    EXPECT_EQ(recent->city, u"Kathmandu"_qs);
    EXPECT_EQ(recent->utcOffset, 5.75);
    EXPECT_EQ(store().string(u"city_country"_qs), u"Paris"_qs);
}

TEST_F(StoredPlaceTest, SettingsChangedByHandRaiseTheQuestionInsteadOfFinishing)
{
    store().setBool(u"permission_alert_setting_parameters"_qs, true);
    EXPECT_EQ(place().saveAutomaticLocation({48.86, 2.34, 0.0, u"Paris"_qs, u"France"_qs, false}, manager()),
              PlaceChange::AwaitingResetAnswer);
    EXPECT_TRUE(store().boolValue(u"alert_setting_parameters"_qs));
    EXPECT_EQ(store().string(u"kind_location"_qs), u"Location Automatically"_qs);
    EXPECT_FALSE(store().contains(u"save_alarm_state"_qs));
    EXPECT_FALSE(store().contains(u"permission_by_Location"_qs));

    store().setBool(u"alert_setting_parameters"_qs, false);
    EXPECT_EQ(place().saveChosenCity(row(u"Paris"_qs, 48.85341, 2.3488, u"FR"_qs), false),
              PlaceChange::AwaitingResetAnswer);
    EXPECT_TRUE(store().boolValue(u"alert_setting_parameters"_qs));
    EXPECT_EQ(store().string(u"kind_location"_qs), u"Location Manually"_qs);
    EXPECT_FALSE(store().contains(u"save_alarm_state"_qs));
    EXPECT_EQ(notifications().removeAllCount(), 0);
}

TEST_F(StoredPlaceTest, ChosenCityWritesThePlaceThenRearms)
{
    store().setString(u"utc_Offset_auto"_qs, u"ON"_qs);
    storeOldPlace();
    KeyRecorder writes(store());
    EXPECT_EQ(place().saveChosenCity(row(u"Paris"_qs, 48.85341, 2.3488, u"FR"_qs), true), PlaceChange::Finished);
    settle();
    const QStringList expected = {
        u"index_recent_location"_qs,
        u"city_country_recent_0"_qs, u"code_country_recent_0"_qs, u"latitude_recent_0"_qs,
        u"longitude_recent_0"_qs, u"utc_offset_recent_0"_qs, u"altitude_recent_0"_qs,
        u"time_zone_recent_0"_qs, u"is_dst_offset_recent_0"_qs,
        u"city_country"_qs, u"latitude"_qs, u"longitude"_qs, u"first_latitude"_qs, u"first_longitude"_qs,
        u"code_country"_qs, u"altitude"_qs, u"time_zone"_qs, u"utc_offset"_qs, u"is_dst_offset"_qs,
        u"image_position"_qs, u"kind_location"_qs, u"location_automatically_manually"_qs,
        u"method_calcul_used_db"_qs, u"save_alarm_state"_qs,
        u"persistent_notification"_qs, u"persistent_notification_with_time"_qs,
        u"frist_open_persistent_notification"_qs,
        u"permission_by_Location"_qs, u"is_time_calculation_progress"_qs, u"i_use_location"_qs,
        u"is_changed_date_hijri_clicked"_qs, u"permission_to_go_manually_location"_qs,
        u"location_permission_denied"_qs,
    };
    EXPECT_EQ(writes.keys(), expected);
    EXPECT_EQ(store().intValue(u"altitude"_qs), 42);
    EXPECT_EQ(store().kind(u"altitude"_qs), SettingsStore::Kind::Int);
    EXPECT_EQ(store().string(u"time_zone"_qs), u"Europe/Paris"_qs);
    EXPECT_EQ(store().doubleValue(u"utc_offset"_qs), 2.0);
    EXPECT_TRUE(store().boolValue(u"is_dst_offset"_qs));
    EXPECT_EQ(store().string(u"image_position"_qs), u"baseline_push_pin"_qs);
    EXPECT_EQ(store().string(u"location_automatically_manually"_qs), u"Manually"_qs);
    EXPECT_EQ(store().intValue(u"first_latitude"_qs), 0);
    EXPECT_EQ(notifications().removeAllCount(), 0);  // the save replaces what is armed
    EXPECT_EQ(store().intValue(u"save_alarm_state"_qs), 1);
    EXPECT_TRUE(lines().contains(u"Re-arm requested; what is armed stays until the save replaces it."_qs));
    EXPECT_EQ(lines().filter(QRegularExpression(u"^Place chosen: .*, UTC offset 2.0$"_qs)).size(), 1)
        << lines().join(u'\n').toStdString();
}

TEST_F(StoredPlaceTest, ChosenCityOffsetByMode)
{
    struct Case
    {
        const char *name;
        const char *mode;
        Cities city;
        double offset;
        SettingsStore::Kind offsetKind;
        bool dst;
        bool invalidZoneLine;
        bool offsetStored = true;  // a damaged file may have taken a hand-set one
    };
    const QList<Case> cases = {
        {"zone known", "ON", row(u"Kathmandu"_qs, 27.70169, 85.3206, u"NP"_qs), 5.75, SettingsStore::Kind::Double,
         false, false},
        {"zone unknown: the database's whole hours", "ON", row(u"Atlantis"_qs, 30.0, -40.0, u"ZZ"_qs), 3.0,
         SettingsStore::Kind::Int, false, true},
        {"not a database row", "ON", row(u"Nowhere"_qs, 1.0, 1.0, u"ZZ"_qs), 0.0, SettingsStore::Kind::Int, false,
         true},
        {"hand-set offset kept", "OFF", row(u"Kathmandu"_qs, 27.70169, 85.3206, u"NP"_qs), -3.5,
         SettingsStore::Kind::Double, true, false},
        {"hand-set offset none stored: the zone's, as a switch to a hand-set one starts", "OFF",
         row(u"Kathmandu"_qs, 27.70169, 85.3206, u"NP"_qs), 5.75, SettingsStore::Kind::Double, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        clearLines();
        store().setString(u"utc_Offset_auto"_qs, QString::fromLatin1(c.mode));
        store().setDouble(u"utc_offset"_qs, -3.5);
        store().setBool(u"is_dst_offset"_qs, true);
        if (!c.offsetStored)
            store().remove(u"utc_offset"_qs);
        place().saveChosenCity(c.city, false);
        EXPECT_EQ(store().doubleValue(u"utc_offset"_qs), c.offset);
        EXPECT_EQ(store().kind(u"utc_offset"_qs), c.offsetKind);
        EXPECT_EQ(store().boolValue(u"is_dst_offset"_qs), c.dst);
        EXPECT_EQ(!lines().filter(u"Invalid time zone identifier"_qs).isEmpty(), c.invalidZoneLine);
        if (!c.offsetStored) {
            EXPECT_EQ(store().string(u"manual_time_zone_string"_qs), u"UTC+05:45"_qs);
        }
    }
}

TEST_F(StoredPlaceTest, CountryNamesThatAreReplaced)
{
    struct Case
    {
        const char *given;
        const char *kept;
    };
    const QList<Case> cases = {
        {"", "Morocco"},
        {"Western Sahara", "Morocco"},
        {"Sahara occidental", "Morocco"},
        {"\u0627\u0644\u0635\u062D\u0631\u0627\u0621 \u0627\u0644\u063A\u0631\u0628\u064A\u0629", "Morocco"},
        {"Israel", "Palestine"},
        {"Isra\u00EBl", "Palestine"},
        {"Morocco", "Morocco"},
        {"Palestine", "Palestine"},
        {"western sahara", "western sahara"},
        {"France", "France"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StoredPlace::substituteCountryName(QString::fromUtf8(c.given)), QString::fromUtf8(c.kept)) << c.given;
}

TEST_F(StoredPlaceTest, PersistentNotificationIsSwitchedOnOnlyTheFirstTime)
{
    StoredPlace p = place();
    p.switchOnPersistentNotificationFirstTime();
    EXPECT_TRUE(store().boolValue(u"persistent_notification"_qs));
    EXPECT_EQ(store().intValue(u"persistent_notification_with_time"_qs), 0);
    EXPECT_EQ(store().intValue(u"frist_open_persistent_notification"_qs), 1);

    // The user turned it off later: no place writer turns it on again.
    store().setBool(u"persistent_notification"_qs, false);
    store().setInt(u"persistent_notification_with_time"_qs, 1);
    p.switchOnPersistentNotificationFirstTime();
    p.saveChosenCity(row(u"Paris"_qs, 48.85341, 2.3488, u"FR"_qs), false);
    EXPECT_FALSE(store().boolValue(u"persistent_notification"_qs));
    EXPECT_EQ(store().intValue(u"persistent_notification_with_time"_qs), 1);
}

// A new place and the method it is computed with reach the settings file in one commit,
// from each of the writers of the place: a reader of the file, or a start after a kill at
// any moment, finds the place before with its method or the new one with its own, never
// the new place with the method of the one before (Kathmandu computed with Paris's method
// until the week's save chose again). The reset of the calculation settings after a change
// of place likewise writes the switch that makes the method follow the place with the
// place's method.
TEST_F(StoredPlaceTest, ANewPlaceAndItsMethodAreOneCommit)
{
    const struct
    {
        const char *writer;
        const char *placeKey;
        const char *before;
        const char *after;
    } rows[] = {
        {"a city chosen in the search", "city_country", "Paris|paris", "Kathmandu|makkah"},
        {"a recent place restored", "city_country", "Paris|paris", "Kathmandu|makkah"},
        {"the place found by position", "city_country", "Paris|paris", "New York|isna"},
        {"the reset of a method chosen by hand", "default_settings_on_off", "0|mwl", "1|makkah"},
    };
    manager().setUserAuthorization(DeviceLocationManager::Authorization::AuthorizedWhenInUse);
    int files = 0;
    for (const auto &r : rows) {
        SCOPED_TRACE(r.writer);
        const QString path = tempPath(QStringLiteral("watched-%1.sqlite").arg(files++));
        CommittedStates file(path, {QString::fromLatin1(r.placeKey), u"method_calcul_used_db"_qs});
        SettingsStore watched(path);
        const bool reset = QByteArray(r.placeKey) == "default_settings_on_off";
        const Cities from = reset ? row("Kathmandu", 27.70169, 85.3206, "NP") : row("Paris", 48.85341, 2.3488, "FR");
        StoredPlace(&watched, citiesPath()).saveChosenCity(from, false);
        if (reset) {
            // The Muslim World League's method, chosen by hand before the change of place.
            watched.setInt(u"default_settings_on_off"_qs, 0);
            watched.setInt(u"prayer_times_calculation_method_value_Integer"_qs, 2);
            watched.setString(u"method_calcul_used_db"_qs, u"mwl"_qs);
        }
        // Kathmandu, filed among the recent places.
        watched.setString(u"city_country_recent_0"_qs, u"Kathmandu"_qs);
        watched.setString(u"code_country_recent_0"_qs, u"NP"_qs);
        watched.setDouble(u"latitude_recent_0"_qs, 27.70169);
        watched.setDouble(u"longitude_recent_0"_qs, 85.3206);
        watched.setDouble(u"utc_offset_recent_0"_qs, 5.75);
        watched.setDouble(u"altitude_recent_0"_qs, 1337);
        watched.setString(u"time_zone_recent_0"_qs, u"Asia/Kathmandu"_qs);
        watched.setBool(u"is_dst_offset_recent_0"_qs, false);
        watched.setInt(u"index_recent_location"_qs, 0);
        settle();

        file.record(true);
        const QString writer = QString::fromLatin1(r.writer);
        if (writer.startsWith(u"a city"))
            StoredPlace(&watched, citiesPath()).saveChosenCity(row("Kathmandu", 27.70169, 85.3206, "NP"), false);
        else if (writer.startsWith(u"a recent"))
            RecentLocations(&watched, citiesPath()).restoreRecentLocation(0);
        else if (writer.startsWith(u"the place"))
            StoredPlace(&watched, citiesPath()).saveAutomaticLocation(
                {40.71427, -74.00597, 0.0, u"New York"_qs, u"United States"_qs, false}, manager());
        else
            CalculationSettingsReset(&watched, citiesPath()).resetCalculationSettings(false);
        file.record(false);

        const QStringList seen = file.states();
        ASSERT_FALSE(seen.isEmpty());
        EXPECT_EQ(seen.last(), QString::fromLatin1(r.after));
        QStringList strays;
        for (const QString &state : seen) {
            if (state != QLatin1String(r.before) && state != QLatin1String(r.after))
                strays.append(state);
        }
        EXPECT_EQ(strays, QStringList()) << "a reader of the file found: " << seen.join(u", ").toStdString();
        settle();
    }
}

} // namespace
