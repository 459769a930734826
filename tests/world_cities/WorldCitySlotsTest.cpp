#include "TuvalekTest.h"
#include "coordinators/StartupSettings.h"
#include "world_cities/WorldCityKeys.h"
#include "world_cities/WorldCitySlots.h"

#include <algorithm>

using namespace WorldCityKeys;

namespace {

WorldCity cityAt(const char *name, double latitude, double longitude, const char *zone = "Europe/Paris")
{
    WorldCity c;
    c.name = QString::fromUtf8(name);
    c.countryCode = QStringLiteral("FR");
    c.latitude = latitude;
    c.longitude = longitude;
    c.altitude = 35;
    c.utcOffset = 1;
    c.timeZone = QString::fromUtf8(zone);
    return c;
}

// The stored order list read as it stands: positions 0, 1, ... while present.
QList<int> storedPositions(const SettingsStore &store, int upTo)
{
    QList<int> result;
    for (int position = 0; position <= upTo; ++position) {
        if (!store.contains(OrderAtPosition.at(position).key))
            break;
        result.append(int(store.intValue(OrderAtPosition.at(position).key)));
    }
    return result;
}

} // namespace

class WorldCitySlotsTest : public TuvalekTest
{
protected:
    // The order list names each slot in use exactly once, at positions 0 .. n-1.
    void expectPermutation()
    {
        WorldCitySlots record(&store());
        QList<int> inUse;
        for (int slot = 0; slot < record.count(); ++slot) {
            if (record.isOccupied(slot))
                inUse.append(slot);
        }
        QList<int> stored = storedPositions(store(), record.count());
        QList<int> sortedStored = stored;
        std::sort(sortedStored.begin(), sortedStored.end());
        EXPECT_EQ(sortedStored, inUse) << "order list is not a permutation of the slots in use";
        EXPECT_EQ(record.orderedSlots(), stored);
    }

    QStringList namesInOrder()
    {
        WorldCitySlots record(&store());
        QStringList names;
        for (int slot : record.orderedSlots())
            names.append(record.city(slot)->name);
        return names;
    }

    void addFour()
    {
        WorldCitySlots record(&store());
        for (const WorldCity &c : {cityAt("A", 1, 1), cityAt("B", 2, 2), cityAt("C", 3, 3), cityAt("D", 4, 4)})
            ASSERT_TRUE(record.appendCity(c, true));
    }
};

TEST_F(WorldCitySlotsTest, FirstOpenWritesThreeCitiesWithTheirZones)
{
    StartupSettings::writeFirstOpenDefaults(store());
    WorldCitySlots record(&store());
    EXPECT_EQ(record.count(), 3);
    EXPECT_EQ(namesInOrder(), (QStringList{"Makkah", "Medina", "Al Quds"}));
    EXPECT_EQ(record.city(0)->timeZone, "Asia/Riyadh");
    EXPECT_EQ(record.city(1)->timeZone, "Asia/Riyadh");
    EXPECT_FALSE(record.city(2)->timeZone.isEmpty());
    EXPECT_EQ(RecentIndex.read(&store()), -1);
    expectPermutation();
}

TEST_F(WorldCitySlotsTest, AddingAppendsAndRefusesOnlyTheSameCoordinates)
{
    WorldCitySlots record(&store());
    EXPECT_EQ(record.appendCity(cityAt("Paris", 48.85341, 2.3488), true), 0);
    // Another city on the same parallel is no duplicate; nor is one on the equator.
    EXPECT_EQ(record.appendCity(cityAt("Elsewhere", 48.85341, 10.0), true), 1);
    EXPECT_EQ(record.appendCity(cityAt("Quito", 0.0, -78.5), true), 2);
    EXPECT_EQ(record.appendCity(cityAt("Paris again", 48.85341, 2.3488), true), std::nullopt);
    EXPECT_EQ(record.count(), 3);
    EXPECT_EQ(namesInOrder(), (QStringList{"Paris", "Elsewhere", "Quito"}));
    // The search stores the altitude as an integer, a recent copy as a double.
    EXPECT_EQ(store().kind(Altitude.at(0).key), SettingsStore::Kind::Int);
    expectPermutation();
}

TEST_F(WorldCitySlotsTest, OrderTopBottomAndMiddleIsKeptWhole)
{
    addFour();
    struct Case { QList<int> order; QStringList names; };
    const Case cases[] = {
        {{3, 0, 1, 2}, {"D", "A", "B", "C"}},   // last to the top
        {{0, 1, 2, 3}, {"A", "B", "C", "D"}},
        {{1, 2, 3, 0}, {"B", "C", "D", "A"}},   // first to the bottom
        {{1, 3, 0, 2}, {"B", "D", "A", "C"}},   // two moves at once are both kept
        {{2, 7, 2}, {"C", "A", "B", "D"}},       // unknown and repeated slots are dropped
    };
    WorldCitySlots record(&store());
    for (const Case &c : cases) {
        record.writeOrder(c.order);
        EXPECT_EQ(namesInOrder(), c.names);
        expectPermutation();
    }
}

TEST_F(WorldCitySlotsTest, DeletingCompactsTheOrderAndNeverReusesASlot)
{
    addFour();
    WorldCitySlots record(&store());
    record.writeOrder({3, 2, 1, 0});

    EXPECT_EQ(record.removeSlots({2}), QList<int>{2});
    EXPECT_EQ(namesInOrder(), (QStringList{"D", "B", "A"}));
    expectPermutation();

    EXPECT_EQ(record.removeSlots({0, 3, 0, 9}), (QList<int>{0, 3}));
    EXPECT_EQ(namesInOrder(), QStringList{"B"});
    expectPermutation();
    EXPECT_EQ(record.count(), 4);

    EXPECT_EQ(record.appendCity(cityAt("E", 5, 5), true), 4);
    EXPECT_EQ(namesInOrder(), (QStringList{"B", "E"}));
    expectPermutation();

    record.removeSlots({1, 4});
    EXPECT_TRUE(namesInOrder().isEmpty());
    expectPermutation();
}

// A count that a damage lost, lowered or made negative in a file kept as it was (no
// salvage put it back): the next adds take slots past every city, and none is written over.
TEST_F(WorldCitySlotsTest, AnAddNeverWritesOverACityWhateverTheCount)
{
    const struct
    {
        const char *damage;
        std::optional<int> count;
    } rows[] = {
        {"the count lost", std::nullopt},
        {"the count lowered to 1", 1},
        {"the count at 0", 0},
        {"a negative count", -5},
        {"a count past the cities", 9},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.damage);
        for (const QString &key : store().keys())
            store().remove(key);
        addFour();
        if (row.count)
            store().setInt(SlotCount.key, *row.count);
        else
            store().remove(SlotCount.key);

        WorldCitySlots record(&store());
        const int next = std::max(4, row.count.value_or(0));
        EXPECT_EQ(record.appendCity(cityAt("E", 5, 5), true), next);
        EXPECT_EQ(record.appendCity(cityAt("F", 6, 6), true), next + 1);
        for (const auto &[slot, name] : {std::pair{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}, {next, "E"}, {next + 1, "F"}})
            EXPECT_EQ(record.city(slot).value_or(WorldCity{}).name, QString::fromLatin1(name)) << slot;
        EXPECT_EQ(record.count(), next + 2);
        EXPECT_EQ(namesInOrder(), (QStringList{"A", "B", "C", "D", "E", "F"}));
        expectPermutation();
    }
}

// With its count lost, an add may take a slot again that a city deleted from the end of
// the list left free: the new card opens folded, as in a slot never used, whatever the
// deleted city's card was.
TEST_F(WorldCitySlotsTest, ASlotTakenAgainOpensItsCardFolded)
{
    addFour();
    WorldCitySlots record(&store());
    DisplayPrayerTimes.at(3).write(1, &store());
    record.removeSlots({3});
    store().remove(SlotCount.key);

    EXPECT_EQ(record.appendCity(cityAt("E", 5, 5), true), 3);
    EXPECT_EQ(DisplayPrayerTimes.at(3).read(&store()), 0);
    EXPECT_EQ(namesInOrder(), (QStringList{"A", "B", "C", "E"}));
}

// A file kept as it was with its count lost, lowered, negative or short of a city, or with an
// older list that names slots past the cities: every city it holds shows once, in the stored
// order; an add comes last, takes a slot past every city, and a city already saved, wherever
// its slot, is not added again.
TEST_F(WorldCitySlotsTest, EveryCityShowsOnceInItsStoredOrderWhateverTheCount)
{
    const WorldCity saved[] = {
        {},
        cityAt("Makkah", 21.42664, 39.82563, "Asia/Riyadh"),
        cityAt("Medina", 24.46861, 39.61417, "Asia/Riyadh"),
        cityAt("Al Quds", 31.76904, 35.21633, "Asia/Jerusalem"),
        cityAt("London", 51.50853, -0.12574, "Europe/London"),
        {},
        cityAt("Tokyo", 35.6895, 139.69171, "Asia/Tokyo"),
    };
    const WorldCity cairo = cityAt("Cairo", 30.06263, 31.24967, "Africa/Cairo");
    QList<int> olderList; // the identity to position 15 with slots 1 and 4 exchanged
    for (int k = 0; k <= 15; ++k)
        olderList.append(k == 1 ? 4 : k == 4 ? 1 : k);
    const struct
    {
        const char *damage;
        std::optional<int> count;
        bool tokyo; // in slot 6
        QList<int> order;
        QList<int> shown;
        int cairoSlot;
    } rows[] = {
        {"the count whole", 5, false, {4, 3, 2, 1}, {4, 3, 2, 1}, 5},
        {"the count lost", std::nullopt, false, {4, 3, 2, 1}, {4, 3, 2, 1}, 5},
        {"the count at 0", 0, false, {4, 3, 2, 1}, {4, 3, 2, 1}, 5},
        {"a negative count", -5, false, {4, 3, 2, 1}, {4, 3, 2, 1}, 5},
        {"the count lowered to 3", 3, false, {4, 3, 2, 1}, {4, 3, 2, 1}, 5},
        {"a count past the cities", 9, false, {4, 3, 2, 1}, {4, 3, 2, 1}, 9},
        {"a city past the count, first in the list", 5, true, {6, 4, 3, 2, 1}, {6, 4, 3, 2, 1}, 7},
        {"a city past a lost count", std::nullopt, true, {4, 6, 3, 2, 1}, {4, 6, 3, 2, 1}, 7},
        {"a city the list misses, past the count", 5, true, {4, 3, 2, 1}, {4, 3, 2, 1, 6}, 7},
        {"an older list past the cities, the count lost", std::nullopt, false, olderList, {4, 2, 3, 1}, 5},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.damage);
        for (const QString &key : store().keys())
            store().remove(key);
        for (int slot = 1; slot <= (row.tokyo ? 6 : 4); ++slot) {
            const WorldCity &c = saved[slot];
            if (c.name.isEmpty())
                continue;
            store().setString(CityName.at(slot).key, c.name);
            store().setDouble(Latitude.at(slot).key, c.latitude);
            store().setDouble(Longitude.at(slot).key, c.longitude);
            store().setString(CountryCode.at(slot).key, c.countryCode);
            store().setString(TimeZone.at(slot).key, c.timeZone);
        }
        for (int position = 0; position < row.order.size(); ++position)
            store().setInt(OrderAtPosition.at(position).key, row.order.at(position));
        if (row.count)
            store().setInt(SlotCount.key, *row.count);

        WorldCitySlots record(&store());
        EXPECT_EQ(record.orderedSlots(), row.shown);

        // A city already saved is refused wherever its slot lies, and nothing is written.
        QStringList keysBefore = store().keys();
        keysBefore.sort();
        for (const WorldCity &c : saved) {
            if (c.name.isEmpty() || (!row.tokyo && c.name == u"Tokyo"_qs))
                continue;
            EXPECT_EQ(record.appendCity(c, true), std::nullopt) << c.name.toStdString();
        }
        QStringList keysAfter = store().keys();
        keysAfter.sort();
        EXPECT_EQ(keysAfter, keysBefore);

        EXPECT_EQ(record.appendCity(cairo, true), row.cairoSlot);
        const QList<int> withCairo = QList<int>(row.shown) << row.cairoSlot;
        EXPECT_EQ(record.orderedSlots(), withCairo);
        EXPECT_EQ(storedPositions(store(), 64), withCairo) << "the order written";
        for (int position = int(withCairo.size()); position <= 16; ++position)
            EXPECT_FALSE(store().contains(OrderAtPosition.at(position).key)) << "position " << position << " past the list";
        EXPECT_EQ(record.count(), row.cairoSlot + 1);
        EXPECT_EQ(record.appendCity(cairo, true), std::nullopt);
        EXPECT_EQ(record.orderedSlots(), withCairo);
    }
}

// A damaged file whose list holds one city twice shows its card once: one slot named
// twice, or two slots holding the same city (Makkah in slots 0 and 3). The first in the
// list is shown; the other slot stays in the file, and the order written keeps it.
TEST_F(WorldCitySlotsTest, ACityTheListHoldsTwiceIsShownOnce)
{
    enum Slot3 { Empty, MakkahAgain, AnotherMakkah };
    const struct
    {
        const char *damage;
        QList<int> order;
        Slot3 slot3;
        QList<int> shown;
    } rows[] = {
        {"one slot named twice", {0, 1, 0, 2}, Empty, {0, 1, 2}},
        {"Makkah in slots 0 and 3", {0, 1, 2, 3}, MakkahAgain, {0, 1, 2}},
        {"the copy listed first", {3, 1, 0, 2}, MakkahAgain, {3, 1, 2}},
        {"the copy missing from the list", {1, 0, 2}, MakkahAgain, {1, 0, 2}},
        {"another city of the same name", {0, 1, 2, 3}, AnotherMakkah, {0, 1, 2, 3}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.damage);
        for (const QString &key : store().keys())
            store().remove(key);
        StartupSettings::writeFirstOpenDefaults(store());
        WorldCitySlots record(&store());
        if (row.slot3 != Empty) {
            // As a damage left it, past the check that refuses a city already saved.
            WorldCity copy = *record.city(0);
            if (row.slot3 == AnotherMakkah)
                copy.latitude += 1.0;
            store().setString(CityName.at(3).key, copy.name);
            store().setDouble(Latitude.at(3).key, copy.latitude);
            store().setDouble(Longitude.at(3).key, copy.longitude);
            store().setString(TimeZone.at(3).key, copy.timeZone);
            store().setInt(SlotCount.key, 4);
        }
        for (int position = 0; position < 5; ++position)
            store().remove(OrderAtPosition.at(position).key);
        for (int position = 0; position < row.order.size(); ++position)
            store().setInt(OrderAtPosition.at(position).key, row.order.at(position));

        EXPECT_EQ(record.orderedSlots(), row.shown);
        // The list saved as shown keeps every slot, the hidden one last.
        record.writeOrder(record.orderedSlots());
        EXPECT_EQ(record.orderedSlots(), row.shown);
        if (row.slot3 != Empty) {
            EXPECT_EQ(record.city(3).value_or(WorldCity{}).name, u"Makkah"_qs);
            EXPECT_EQ(storedPositions(store(), record.count()).size(), 4);
        }
    }
}

TEST_F(WorldCitySlotsTest, AnOlderOrderListWithAnExchangedPairReadsRight)
{
    addFour();
    // Identity up to position 15 with slots 0 and 1 exchanged, as older versions saved.
    for (int k = 0; k <= 15; ++k)
        store().setInt(OrderAtPosition.at(k).key, k);
    store().setInt(OrderAtPosition.at(0).key, 1);
    store().setInt(OrderAtPosition.at(1).key, 0);
    WorldCitySlots record(&store());
    EXPECT_EQ(record.orderedSlots(), (QList<int>{1, 0, 2, 3}));
    // A slot the list misses is still shown, at the end.
    store().setInt(OrderAtPosition.at(2).key, 1);
    EXPECT_EQ(record.orderedSlots(), (QList<int>{1, 0, 3, 2}));
}

TEST_F(WorldCitySlotsTest, RecentCitiesAreNewestFirstAndRemovedOneByOne)
{
    RecentIndex.write(-1, &store());
    WorldCitySlots record(&store());
    EXPECT_TRUE(record.recentNumbers().isEmpty());
    EXPECT_EQ(record.addRecentCity(cityAt("A", 1, 1)), 0);
    EXPECT_EQ(record.addRecentCity(cityAt("B", 2, 2)), 1);
    EXPECT_EQ(record.addRecentCity(cityAt("C", 3, 3)), 2);
    EXPECT_EQ(record.recentNumbers(), (QList<int>{2, 1, 0}));
    record.removeRecentCity(1);
    EXPECT_EQ(record.recentNumbers(), (QList<int>{2, 0}));
    EXPECT_EQ(record.addRecentCity(cityAt("D", 4, 4)), 3);
    EXPECT_EQ(record.recentCity(3)->name, "D");
    EXPECT_EQ(record.recentCity(3)->timeZone, "Europe/Paris");
}

TEST_F(WorldCitySlotsTest, ASlotSavedWithoutAZoneTakesTheZoneOfItsDatabaseRow)
{
    StartupSettings::writeFirstOpenDefaults(store());
    store().remove(TimeZone.at(0).key);
    WorldCitySlots record(&store());
    EXPECT_EQ(record.zoneOfSlot(0), "Asia/Riyadh");
    // Nowhere near any city: no zone, the fixed offset is used.
    store().setDouble(Latitude.at(0).key, -60.0);
    store().setDouble(Longitude.at(0).key, -140.0);
    EXPECT_EQ(record.zoneOfSlot(0), QString());
}
