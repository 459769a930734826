#include "ChoicesWatched.h"
#include "LocationServicesFixture.h"

#include "location/RecentLocations.h"
#include "location/Cities.h"
#include "location/StoredPlace.h"
#include "engine/EffectiveOffset.h"
#include "platform/DeviceLocationManager.h"
#include "platform/PositionSource.h"

#include <QHash>
#include <limits>

namespace {

class RecentLocationsTest : public LocationServicesTest
{
protected:
    RecentLocations recent() { return RecentLocations(&store()); }

    void putSlot(int n, const QString &city, const QString &code, double latitude)
    {
        putSlot(store(), n, city, code, latitude);
    }
    static void putSlot(SettingsStore &into, int n, const QString &city, const QString &code, double latitude)
    {
        const QString s = QString::number(n);
        into.setString(u"city_country_recent_"_qs + s, city);
        into.setString(u"code_country_recent_"_qs + s, code);
        into.setDouble(u"latitude_recent_"_qs + s, latitude);
        into.setDouble(u"longitude_recent_"_qs + s, 2.0);
        into.setDouble(u"utc_offset_recent_"_qs + s, 1.0);
        into.setDouble(u"altitude_recent_"_qs + s, 40.0);
        into.setString(u"time_zone_recent_"_qs + s, u"Europe/Paris"_qs);
        into.setBool(u"is_dst_offset_recent_"_qs + s, true);
        if (into.intValue(u"index_recent_location"_qs) < n)
            into.setInt(u"index_recent_location"_qs, n);
    }
};

// The listed slots: newest first, one per place (city name and country code), the newest
// copy of each, no empty slot, at most twenty.
TEST_F(RecentLocationsTest, ListsEachPlaceOnceNewestFirst)
{
    struct Slot
    {
        int n;
        const char *city;
        const char *code;
        double latitude;
    };
    struct Case
    {
        const char *name;
        int index;
        QList<Slot> filled;
        QList<int> listed;
    };
    const QList<Case> cases = {
        {"nothing filed yet", -1, {}, {}},
        {"four places", 3, {{0, "Paris", "FR", 48.8}, {1, "Lyon", "FR", 45.7}, {2, "Rome", "IT", 41.9},
                            {3, "Oslo", "NO", 59.9}}, {3, 2, 1, 0}},
        {"the same place twice: the newest copy", 5,
         {{2, "Paris", "FR", 48.8}, {3, "Lyon", "FR", 45.7}, {5, "Paris", "FR", 48.9}}, {5, 3}},
        {"same name, other country", 1, {{0, "Paris", "FR", 48.8}, {1, "Paris", "US", 33.6}}, {1, 0}},
        {"empty and never written slots", 4,
         {{0, "", "", 0.0}, {1, "Lyon", "FR", 45.7}, {3, "Rome", "IT", 0.0}}, {1}},
        {"a fix without a city name is still a place", 1, {{0, "", "FR", 48.8}, {1, "Lyon", "FR", 45.7}}, {1, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SettingsStore fresh{QString()}; // in memory
        for (const Slot &s : c.filled)
            putSlot(fresh, s.n, QString::fromUtf8(s.city), QString::fromLatin1(s.code), s.latitude);
        fresh.setInt(u"index_recent_location"_qs, c.index);
        EXPECT_EQ(RecentLocations(&fresh).recentLocationSlots(), c.listed);
    }
}

TEST_F(RecentLocationsTest, ListsTheTwentyNewestPlaces)
{
    for (int n = 0; n < 25; ++n)
        putSlot(n, u"City "_qs + QString::number(n), u"FR"_qs, 40.0 + n * 0.1);
    QList<int> expected;
    for (int n = 24; n >= 5; --n)
        expected.append(n);
    EXPECT_EQ(recent().recentLocationSlots(), expected);

    // Duplicates do not use up places: slot 24 repeats slot 23's place.
    putSlot(24, u"City 23"_qs, u"FR"_qs, 42.3);
    expected = {24};
    for (int n = 22; n >= 4; --n)
        expected.append(n);
    EXPECT_EQ(recent().recentLocationSlots(), expected);
}

TEST_F(RecentLocationsTest, FilingCopiesThePlaceIntoANewSlot)
{
    store().setInt(u"index_recent_location"_qs, -1);
    store().setString(u"city_country"_qs, u"Kathmandu"_qs);
    store().setString(u"code_country"_qs, u"NP"_qs);
    store().setDouble(u"latitude"_qs, 27.70169);
    store().setDouble(u"longitude"_qs, 85.3206);
    store().setDouble(u"utc_offset"_qs, 5.75);
    store().setInt(u"altitude"_qs, 1337);
    store().setString(u"time_zone"_qs, u"Asia/Kathmandu"_qs);
    store().setBool(u"is_dst_offset"_qs, false);

    recent().fileCurrentPlace();
    recent().fileCurrentPlace();
    EXPECT_EQ(store().intValue(u"index_recent_location"_qs), 1);
    for (int n : {0, 1}) {
        const std::optional<RecentPlace> slot = recent().slot(n);
        ASSERT_TRUE(slot.has_value());
        EXPECT_EQ(slot->city, u"Kathmandu"_qs);
        EXPECT_EQ(slot->countryCode, u"NP"_qs);
        EXPECT_EQ(slot->latitude, 27.70169);
        EXPECT_EQ(slot->longitude, 85.3206);
        EXPECT_EQ(slot->utcOffset, 5.75);
        EXPECT_EQ(slot->altitude, 1337.0);
        EXPECT_EQ(store().kind(u"altitude_recent_"_qs + QString::number(n)), SettingsStore::Kind::Double);
        EXPECT_EQ(slot->timeZone, u"Asia/Kathmandu"_qs);
        EXPECT_FALSE(slot->isDstOffset);
    }
    EXPECT_EQ(recent().recentLocationSlots(), QList<int>{1});

    // An empty place is copied too, and never listed.
    store().remove(u"latitude"_qs);
    store().remove(u"city_country"_qs);
    recent().fileCurrentPlace();
    EXPECT_EQ(store().string(u"city_country_recent_2"_qs), QString());
    EXPECT_EQ(store().kind(u"city_country_recent_2"_qs), SettingsStore::Kind::String);
    EXPECT_EQ(recent().recentLocationSlots(), QList<int>{1});
}

TEST_F(RecentLocationsTest, DeletingForgetsExactlyThatSlot)
{
    putSlot(2, u"Paris"_qs, u"FR"_qs, 48.8);
    putSlot(5, u"Paris"_qs, u"FR"_qs, 48.9);
    putSlot(6, u"Lyon"_qs, u"FR"_qs, 45.7);
    store().setString(u"city_country"_qs, u"Paris"_qs);
    EXPECT_EQ(recent().recentLocationSlots(), (QList<int>{6, 5}));

    recent().deleteRecentLocation(5);
    for (const char *prefix : {"city_country_recent_", "code_country_recent_", "latitude_recent_",
                               "longitude_recent_", "utc_offset_recent_", "altitude_recent_",
                               "time_zone_recent_", "is_dst_offset_recent_"}) {
        EXPECT_FALSE(store().contains(QString::fromLatin1(prefix) + u"5"_qs)) << prefix;
        EXPECT_TRUE(store().contains(QString::fromLatin1(prefix) + u"2"_qs)) << prefix;
    }
    EXPECT_EQ(store().intValue(u"index_recent_location"_qs), 6);
    EXPECT_EQ(store().string(u"city_country"_qs), u"Paris"_qs);
    // The older copy of the same place comes back.
    EXPECT_EQ(recent().recentLocationSlots(), (QList<int>{6, 2}));
}

// A file that holds twelve places (slots 0 to 11) beside an index a damage lost, zeroed, made
// negative or raised to two thousand million or to the top of int: the list shows the twelve,
// the place filed next takes a slot past them and past the index (when a number is left
// after it) and lists first, the index is never lowered, and a row's delete forgets its slot.
// The list and the delete read the slots the file holds: they walked every number from the
// index down to 0, two thousand million of them (minutes with the window frozen), and a lost
// index listed nothing and had the next place filed over slot 1. A place in the slot at the
// top of int leaves no number after it: the next place is not filed, and the log says so.
TEST_F(RecentLocationsTest, ADamagedIndexNeitherHoldsUpTheListNorTakesAPlace)
{
    constexpr int kTop = std::numeric_limits<int>::max();
    const struct
    {
        const char *damage;
        std::optional<qint64> index;
        bool placeAtTheTop;      // a place filed in slot kTop
        std::optional<int> filedIn;
        qint64 indexAfter;
    } rows[] = {
        {"the index lost", std::nullopt, false, 12, 12},
        {"the index at 0", 0, false, 12, 12},
        {"a negative index", -5, false, 12, 12},
        {"an index of two thousand million", 2000000000, false, 2000000001, 2000000001},
        {"the index at the top of int", kTop, false, 12, kTop},
        {"a place in the slot at the top of int", kTop, true, std::nullopt, kTop},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.damage);
        for (const QString &key : store().keys())
            store().remove(key);
        clearLines();
        QList<int> listed;
        for (int n = 0; n < 12; ++n) {
            putSlot(n, u"City "_qs + QString::number(n), u"FR"_qs, 40.0 + n * 0.1);
            listed.prepend(n);
        }
        if (row.placeAtTheTop) {
            putSlot(kTop, u"Oslo"_qs, u"NO"_qs, 59.9);
            listed.prepend(kTop);
        }
        if (row.index)
            store().setInt(u"index_recent_location"_qs, *row.index);
        else
            store().remove(u"index_recent_location"_qs);
        EXPECT_EQ(recent().recentLocationSlots(), listed);

        // Lyon is the place about to be replaced.
        store().setString(u"city_country"_qs, u"Lyon"_qs);
        store().setString(u"code_country"_qs, u"FR"_qs);
        store().setDouble(u"latitude"_qs, 45.75);
        store().setDouble(u"longitude"_qs, 4.85);
        QStringList keysBefore = store().keys();
        keysBefore.sort();
        recent().fileCurrentPlace();
        for (int n = 0; n < 12; ++n)
            EXPECT_EQ(recent().slot(n).value_or(RecentPlace{}).city, u"City "_qs + QString::number(n)) << n;
        if (row.filedIn) {
            EXPECT_EQ(recent().slot(*row.filedIn).value_or(RecentPlace{}).city, u"Lyon"_qs);
            listed.prepend(*row.filedIn);
        } else {
            QStringList keysAfter = store().keys();
            keysAfter.sort();
            EXPECT_EQ(keysAfter, keysBefore) << "nothing is written";
            EXPECT_EQ(lines().filter(u"The place Lyon is not filed among the recent places"_qs).size(), 1)
                << lines().join(u'\n').toStdString();
        }
        EXPECT_EQ(store().intValue(u"index_recent_location"_qs), row.indexAfter);
        EXPECT_EQ(recent().recentLocationSlots(), listed);

        recent().deleteRecentPlace(5);
        EXPECT_FALSE(store().contains(u"latitude_recent_5"_qs));
        listed.removeOne(5);
        EXPECT_EQ(recent().recentLocationSlots(), listed);
    }
}

TEST_F(RecentLocationsTest, RestoringMakesTheSlotThePlaceAndRearms)
{
    putSlot(3, u"Lyon"_qs, u"FR"_qs, 45.75);
    KeyRecorder writes(store());
    EXPECT_EQ(recent().restoreRecentLocation(3), PlaceChange::Finished);
    settle();
    const QStringList expected = {
        u"city_country"_qs, u"code_country"_qs, u"latitude"_qs, u"longitude"_qs, u"utc_offset"_qs,
        u"altitude"_qs, u"time_zone"_qs, u"is_dst_offset"_qs,
        u"kind_location"_qs, u"image_position"_qs, u"location_automatically_manually"_qs,
        u"first_latitude"_qs, u"first_longitude"_qs, u"method_calcul_used_db"_qs,
        u"save_alarm_state"_qs,
        u"permission_by_Location"_qs, u"is_time_calculation_progress"_qs, u"i_use_location"_qs,
        u"is_changed_date_hijri_clicked"_qs, u"permission_to_go_manually_location"_qs,
        u"location_permission_denied"_qs,
    };
    EXPECT_EQ(writes.keys(), expected);
    EXPECT_EQ(store().string(u"city_country"_qs), u"Lyon"_qs);
    EXPECT_EQ(store().doubleValue(u"latitude"_qs), 45.75);
    EXPECT_EQ(store().string(u"kind_location"_qs), u"Recent Locations"_qs);
    EXPECT_EQ(notifications().removeAllCount(), 0);  // the save replaces what is armed
    // The slot stays, no new slot is filed, the persistent notification is not touched.
    EXPECT_EQ(store().intValue(u"index_recent_location"_qs), 3);
    EXPECT_TRUE(recent().slot(3).has_value());
    EXPECT_FALSE(store().contains(u"persistent_notification"_qs));
}

// A recent place that a damaged settings file left in part is restored whole, or not
// listed at all. Paris chosen from the database is made whole from its row and its zone,
// as a new pick of it writes it; a place found by the device's position has only its zone
// to rebuild an offset from. Restoring the slot that lost its zone and offset used to put
// every time on UTC under an empty zone. The device in New York, in winter.
// A place filed with a zone the database names by a link (a fix on a device in Etc/UTC or
// Asia/Calcutta, a pick of Yellowknife) is a whole slot: listed, and restored as it was.
// No row of the cities database stands at these coordinates, so none could rebuild them.
TEST_F(RecentLocationsTest, ASlotOnALinkNamedZoneIsListedAndRestored)
{
    const char *zones[] = {"Etc/UTC", "Asia/Calcutta", "America/Yellowknife", "Asia/Choibalsan"};
    int n = 0;
    for (const char *zone : zones) {
        putSlot(n, QString::fromLatin1(zone).section(u'/', -1), u"ZZ"_qs, 10.0 + n);
        store().setString(u"time_zone_recent_"_qs + QString::number(n), QString::fromLatin1(zone));
        store().setBool(u"is_dst_offset_recent_"_qs + QString::number(n), false);
        ++n;
    }
    EXPECT_EQ(recent().recentLocationSlots(), QList<int>({3, 2, 1, 0}));
    for (int slot = 0; slot < n; ++slot) {
        SCOPED_TRACE(zones[slot]);
        recent().restoreRecentLocation(slot);
        EXPECT_EQ(store().string(u"time_zone"_qs), QString::fromLatin1(zones[slot]));
        EXPECT_EQ(store().doubleValue(u"latitude"_qs), 10.0 + slot);
    }
}

TEST_F(RecentLocationsTest, ASlotADamageLeftInPartIsRestoredWholeOrNotListed)
{
    clock().setNow(QDateTime(QDate(2026, 12, 14), QTime(10, 0), QTimeZone("UTC")));
    clock().setTimeZone(QTimeZone("America/New_York"));
    enum class Slot { ChosenFromTheDatabase, FoundByPosition };
    const QStringList allButTheCoordinates = {"city_country_recent_", "code_country_recent_", "utc_offset_recent_",
                                              "altitude_recent_", "time_zone_recent_", "is_dst_offset_recent_"};
    const struct
    {
        const char *name;
        Slot slot;
        QStringList lost;
        bool listed;
        bool databaseReadable = true;
    } rows[] = {
        {"nothing lost", Slot::ChosenFromTheDatabase, {}, true},
        {"the zone and the offset", Slot::ChosenFromTheDatabase, {"time_zone_recent_", "utc_offset_recent_"}, true},
        {"the name", Slot::ChosenFromTheDatabase, {"city_country_recent_"}, true},
        {"the country and the altitude", Slot::ChosenFromTheDatabase, {"code_country_recent_", "altitude_recent_"},
         true},
        {"the daylight-saving flag", Slot::ChosenFromTheDatabase, {"is_dst_offset_recent_"}, true},
        {"all but the coordinates", Slot::ChosenFromTheDatabase, allButTheCoordinates, true},
        {"the longitude", Slot::ChosenFromTheDatabase, {"longitude_recent_"}, false},
        {"the zone, the database unreadable", Slot::ChosenFromTheDatabase, {"time_zone_recent_"}, false, false},
        {"a fix, its offset", Slot::FoundByPosition, {"utc_offset_recent_"}, true},
        {"a fix, its daylight-saving flag", Slot::FoundByPosition, {"is_dst_offset_recent_"}, true},
        {"a fix, its zone", Slot::FoundByPosition, {"time_zone_recent_"}, false},
        {"a fix, its name", Slot::FoundByPosition, {"city_country_recent_"}, false},
        {"a fix, its zone and offset", Slot::FoundByPosition, {"time_zone_recent_", "utc_offset_recent_"}, false},
    };
    const QStringList placeKeys = {"city_country", "code_country", "latitude", "longitude",
                                   "utc_offset", "altitude", "time_zone", "is_dst_offset"};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        SettingsStore fresh{QString()}; // in memory
        fresh.setInt(u"index_recent_location"_qs, -1);
        fresh.setString(u"utc_Offset_auto"_qs, u"ON"_qs);
        if (row.slot == Slot::ChosenFromTheDatabase) {
            Cities paris;
            paris.city_name = u"Paris"_qs;
            paris.country_code = u"FR"_qs;
            paris.latitude = 48.85341;
            paris.longitude = 2.3488;
            StoredPlace(&fresh, citiesPath()).saveChosenCity(paris, false);
        } else {
            // As the automatic save leaves a fix named by the device.
            fresh.setString(u"city_country"_qs, u"Paris"_qs);
            fresh.setString(u"code_country"_qs, u"FR"_qs);
            fresh.setDouble(u"latitude"_qs, 48.8566);
            fresh.setDouble(u"longitude"_qs, 2.3522);
            fresh.setDouble(u"altitude"_qs, 35.0);
            fresh.setString(u"time_zone"_qs, u"Europe/Paris"_qs);
            fresh.setDouble(u"utc_offset"_qs, 1.0);
            fresh.setBool(u"is_dst_offset"_qs, false);
        }
        QHash<QString, QVariant> filed;
        for (const QString &key : placeKeys)
            filed.insert(key, fresh.value(key));
        RecentLocations(&fresh).fileCurrentPlace();
        // Then New York.
        fresh.setString(u"city_country"_qs, u"New York"_qs);
        fresh.setString(u"code_country"_qs, u"US"_qs);
        fresh.setDouble(u"latitude"_qs, 40.71427);
        fresh.setDouble(u"longitude"_qs, -74.00597);
        fresh.setDouble(u"altitude"_qs, 10.0);
        fresh.setString(u"time_zone"_qs, u"America/New_York"_qs);
        fresh.setDouble(u"utc_offset"_qs, -5.0);
        fresh.setBool(u"is_dst_offset"_qs, false);
        for (const QString &prefix : row.lost)
            fresh.remove(prefix + u"0"_qs);

        RecentLocations recents(&fresh, row.databaseReadable ? citiesPath() : tempPath(u"no-such.db"_qs));
        EXPECT_EQ(recents.recentLocationSlots(), row.listed ? QList<int>{0} : QList<int>{});
        fresh.remove(u"save_alarm_state"_qs);
        const PlaceChange change = recents.restoreRecentLocation(0);
        if (row.listed) {
            EXPECT_EQ(change, PlaceChange::Finished);
            for (const QString &key : placeKeys) {
                if (key == u"altitude"_qs || key == u"utc_offset"_qs)
                    EXPECT_EQ(fresh.doubleValue(key), filed.value(key).toDouble()) << key.toStdString();
                else
                    EXPECT_EQ(fresh.value(key), filed.value(key)) << key.toStdString();
            }
            EXPECT_EQ(fresh.intValue(u"save_alarm_state"_qs), 1);
        } else {
            EXPECT_EQ(change, PlaceChange::Refused);
            EXPECT_EQ(fresh.string(u"city_country"_qs), u"New York"_qs) << "the stored place stays";
            EXPECT_EQ(fresh.string(u"time_zone"_qs), u"America/New_York"_qs);
            EXPECT_FALSE(fresh.contains(u"save_alarm_state"_qs));
        }
        for (const QString &prefix : row.lost)
            EXPECT_FALSE(fresh.contains(prefix + u"0"_qs)) << "the slot stays as it was";
    }
}

// A slot filed in winter (Paris at +1, no summer time) that lost its offset or its
// daylight-saving flag, restored on a July day, the device in New York: it is made whole
// by the offset mode of the moment, as the stored place is. Beside a hand-set offset the
// offset is the hand-set one (its label) or the zone's standard one, and the summer hour
// comes from the flag alone: Paris is at +2, never at +3 (the zone's summer offset and the
// flag's hour both). A flag that survived is kept, as the stored place's is.
TEST_F(RecentLocationsTest, ASlotMadeWholeCountsTheSummerHourOnce)
{
    clock().setNow(QDateTime(QDate(2026, 7, 10), QTime(10, 0), QTimeZone("UTC")));
    clock().setTimeZone(QTimeZone("America/New_York"));
    const struct
    {
        const char *name;
        const char *offsetMode;
        const char *label;  // "manual_time_zone_string"; nullptr for none
        QStringList lost;
        double offset;      // "utc_offset" restored
        bool daylightSaving;
        double inForce;     // hours at Paris, as every computation takes them
    } rows[] = {
        {"automatic, the offset and the flag lost", "ON", "UTC+01:00", {"utc_offset_recent_", "is_dst_offset_recent_"},
         2.0, true, 2.0},
        {"automatic, the offset lost", "ON", "UTC+01:00", {"utc_offset_recent_"}, 2.0, false, 2.0},
        {"hand-set, the offset and the flag lost", "OFF", "UTC+01:00",
         {"utc_offset_recent_", "is_dst_offset_recent_"}, 1.0, true, 2.0},
        {"hand-set, no label, the offset and the flag lost", "OFF", nullptr,
         {"utc_offset_recent_", "is_dst_offset_recent_"}, 1.0, true, 2.0},
        {"hand-set, the offset lost, the flag kept", "OFF", "UTC+01:00", {"utc_offset_recent_"}, 1.0, false, 1.0},
        {"hand-set, the flag lost", "OFF", "UTC+01:00", {"is_dst_offset_recent_"}, 1.0, true, 2.0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        SettingsStore fresh{QString()}; // in memory
        fresh.setInt(u"index_recent_location"_qs, -1);
        putSlot(fresh, 0, u"Paris"_qs, u"FR"_qs, 48.85341);
        fresh.setDouble(u"longitude_recent_0"_qs, 2.3488);
        fresh.setBool(u"is_dst_offset_recent_0"_qs, false);
        fresh.setString(u"utc_Offset_auto"_qs, QString::fromLatin1(row.offsetMode));
        if (row.label)
            fresh.setString(u"manual_time_zone_string"_qs, QString::fromLatin1(row.label));
        for (const QString &prefix : row.lost)
            fresh.remove(prefix + u"0"_qs);

        RecentLocations recents(&fresh, citiesPath());
        ASSERT_EQ(recents.restoreRecentLocation(0), PlaceChange::Finished);
        EXPECT_EQ(fresh.doubleValue(u"utc_offset"_qs), row.offset);
        EXPECT_EQ(fresh.boolValue(u"is_dst_offset"_qs), row.daylightSaving);
        EXPECT_EQ(EffectiveOffset::ofStoredPlace(&fresh), row.inForce);
    }
}

TEST_F(RecentLocationsTest, RestoringWithHandSetSettingsAsksFirst)
{
    putSlot(0, u"Lyon"_qs, u"FR"_qs, 45.75);
    store().setBool(u"permission_alert_setting_parameters"_qs, true);
    EXPECT_EQ(recent().restoreRecentLocation(0), PlaceChange::AwaitingResetAnswer);
    EXPECT_TRUE(store().boolValue(u"alert_setting_parameters"_qs));
    EXPECT_EQ(store().string(u"city_country"_qs), u"Lyon"_qs);
    EXPECT_FALSE(store().contains(u"save_alarm_state"_qs));
    EXPECT_EQ(notifications().removeAllCount(), 0);
}

// A place filed among the recent ones reaches the settings file in one commit with the count
// that covers its slot: the list reads the count and then each slot, so a kill at any moment
// leaves the places before or the place filed, never the count on a slot written in part
// (read as empty, the place lost) or a slot holding part of two places. A change of place
// files the place it replaces in the commit of the new place: the filing was a commit of its
// own, and a kill after it left the old place filed among the recent ones while still the
// place, the user's pick lost.
TEST_F(RecentLocationsTest, AFiledPlaceReachesTheFileWithItsCountInOneCommit)
{
    const auto slotKeys = [](int n) {
        QStringList keys{u"index_recent_location"_qs};
        for (const QString &prefix : RecentLocations::slotKeyPrefixes())
            keys.append(prefix + QString::number(n));
        return keys;
    };
    // Paris is the stored place, Lyon is filed in slot 0 and Kathmandu in slot 1.
    const auto parisStored = [](SettingsStore &s) {
        s.setString(u"city_country"_qs, u"Paris"_qs);
        s.setString(u"code_country"_qs, u"FR"_qs);
        s.setDouble(u"latitude"_qs, 48.85341);
        s.setDouble(u"longitude"_qs, 2.3488);
        s.setDouble(u"utc_offset"_qs, 2.0);
        s.setDouble(u"altitude"_qs, 42.0);
        s.setString(u"time_zone"_qs, u"Europe/Paris"_qs);
        s.setBool(u"is_dst_offset"_qs, true);
    };
    const QString paris = u"Paris|FR|48.85341|2.3488|2.0|42.0|Europe/Paris|1"_qs;
    const QString empty = u"-|-|-|-|-|-|-|-"_qs;
    const QString cities = citiesPath();
    const QList<WatchedChoice> choices = {
        {"the first place filed",
         slotKeys(0),
         [parisStored](SettingsStore &s) {
             parisStored(s);
             s.setInt(u"index_recent_location"_qs, -1);
         },
         [](SettingsStore &s) { RecentLocations(&s).fileCurrentPlace(); },
         u"-1|"_qs + empty,
         u"0|"_qs + paris},
        {"the place before a city chosen in the search, with the city",
         slotKeys(1) << u"city_country"_qs << u"latitude"_qs << u"time_zone"_qs,
         [parisStored](SettingsStore &s) {
             parisStored(s);
             putSlot(s, 0, u"Lyon"_qs, u"FR"_qs, 45.75);
             s.setInt(u"index_recent_location"_qs, 0);
         },
         [cities](SettingsStore &s) {
             Cities kathmandu;
             kathmandu.city_name = u"Kathmandu"_qs;
             kathmandu.latitude = 27.70169;
             kathmandu.longitude = 85.3206;
             kathmandu.country_code = u"NP"_qs;
             StoredPlace(&s, cities).saveChosenCity(kathmandu, true);
         },
         u"0|"_qs + empty + u"|Paris|48.85341|Europe/Paris"_qs,
         u"1|"_qs + paris + u"|Kathmandu|27.70169|Asia/Kathmandu"_qs},
        {"the place before the place found by position, with that place",
         slotKeys(1) << u"city_country"_qs << u"latitude"_qs << u"kind_location"_qs,
         [parisStored](SettingsStore &s) {
             parisStored(s);
             putSlot(s, 0, u"Lyon"_qs, u"FR"_qs, 45.75);
             s.setInt(u"index_recent_location"_qs, 0);
         },
         [cities](SettingsStore &s) {
             DeviceLocationManager device(nullptr, std::make_unique<FakePositionSource>());
             StoredPlace(&s, cities).saveAutomaticLocation(
                 {40.71427, -74.00597, 10.0, u"New York"_qs, u"United States"_qs, true}, device);
         },
         u"0|"_qs + empty + u"|Paris|48.85341|-"_qs,
         u"1|"_qs + paris + u"|New York|40.71427|Location Automatically"_qs},
        {"the place copied over the newest slot",
         slotKeys(1),
         [parisStored](SettingsStore &s) {
             parisStored(s);
             putSlot(s, 1, u"Lyon"_qs, u"FR"_qs, 45.75);
         },
         [](SettingsStore &s) { RecentLocations(&s).saveRecentLocation(); },
         u"1|Lyon|FR|45.75|2.0|1.0|40.0|Europe/Paris|1"_qs,
         u"1|"_qs + paris},
    };
    expectEachWrittenWhole(
        choices, [this](int i) { return tempPath(QStringLiteral("recent-places-%1.sqlite").arg(i)); }, store());
}

// A row's delete reaches the settings file in one commit: each of its slots goes whole, and a
// place filed twice loses both copies together. Each key was a commit of its own: a kill
// between them left a slot in part, or the older copy of the place, which the list then shows.
TEST_F(RecentLocationsTest, ARowsDeleteReachesTheFileInOneCommit)
{
    const auto slotKeys = [](const QList<int> &numbers) {
        QStringList keys{u"index_recent_location"_qs};
        for (int n : numbers) {
            for (const QString &prefix : RecentLocations::slotKeyPrefixes())
                keys.append(prefix + QString::number(n));
        }
        return keys;
    };
    // Paris filed in slots 2 and 5, Lyon in slot 6.
    const auto filed = [](SettingsStore &s) {
        putSlot(s, 2, u"Paris"_qs, u"FR"_qs, 48.8);
        putSlot(s, 5, u"Paris"_qs, u"FR"_qs, 48.9);
        putSlot(s, 6, u"Lyon"_qs, u"FR"_qs, 45.7);
    };
    const auto slotOf = [](const char *city, const char *latitude) {
        return QStringLiteral("%1|FR|%2|2.0|1.0|40.0|Europe/Paris|1").arg(QLatin1String(city), QLatin1String(latitude));
    };
    const QString gone = u"-|-|-|-|-|-|-|-"_qs;
    const QString cities = citiesPath();
    const QList<WatchedChoice> choices = {
        {"a place filed once",
         slotKeys({6, 5}),
         filed,
         [cities](SettingsStore &s) { RecentLocations(&s, cities).deleteRecentPlace(6); },
         u"6|"_qs + slotOf("Lyon", "45.7") + u'|' + slotOf("Paris", "48.9"),
         u"6|"_qs + gone + u'|' + slotOf("Paris", "48.9")},
        {"a place filed twice",
         slotKeys({5, 2, 6}),
         filed,
         [cities](SettingsStore &s) { RecentLocations(&s, cities).deleteRecentPlace(5); },
         u"6|"_qs + slotOf("Paris", "48.9") + u'|' + slotOf("Paris", "48.8") + u'|' + slotOf("Lyon", "45.7"),
         u"6|"_qs + gone + u'|' + gone + u'|' + slotOf("Lyon", "45.7")},
    };
    expectEachWrittenWhole(
        choices, [this](int i) { return tempPath(QStringLiteral("recent-deletes-%1.sqlite").arg(i)); }, store());
}

} // namespace
