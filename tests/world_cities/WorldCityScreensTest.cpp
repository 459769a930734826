#include "EnabledLogs.h"
#include "PrintedLines.h"
#include "Settle.h"
#include "TuvalekTest.h"
#include "coordinators/StartupSettings.h"
#include "location/CitiesController.h"
#include "platform/SettingsKeys.h"
#include "world_cities/AddCitiesViewModel.h"
#include "world_cities/WorldCitiesViewModel.h"
#include "world_cities/WorldCityKeys.h"
#include "world_cities/WorldCityListScreens.h"
#include "world_cities/WorldCitySlots.h"

#include <QSignalSpy>
#include <QTest>
#include <limits>

using namespace WorldCityKeys;

class WorldCityScreensTest : public TuvalekTest
{
protected:
    void SetUp() override
    {
        TuvalekTest::SetUp();
        StartupSettings::writeFirstOpenDefaults(store());
        processEvents();
    }

    QStringList shownNames(WorldCityCardsModel &cards)
    {
        QStringList names;
        for (int row = 0; row < cards.count(); ++row)
            names.append(cards.data(cards.index(row), WorldCityCardsModel::CityNameRole).toString());
        return names;
    }

    QStringList storedNames()
    {
        WorldCitySlots record(&store());
        QStringList names;
        for (int slot : record.orderedSlots())
            names.append(record.city(slot)->name);
        return names;
    }
};

TEST_F(WorldCityScreensTest, TheTabListsTheCitiesInTheStoredOrderAndTicksOnlyWhileShown)
{
    WorldCitySlots(&store()).writeOrder({2, 0, 1});
    WorldCitiesViewModel vm(nullptr, &store());
    vm.appear();
    EXPECT_EQ(shownNames(*vm.cards()), (QStringList{"Al Quds (Jerusalem)", "Makkah", "Medina"}));
    EXPECT_EQ(Keys::StateChangeOrder.read(&store()), "worldCities");
    EXPECT_TRUE(vm.cards()->active());

    // One second later only the countdowns move.
    const QString before = vm.cards()->countdownAt(1);
    clock().advanceSecs(1);
    QSignalSpy changed(vm.cards(), &QAbstractItemModel::dataChanged);
    vm.cards()->tick();
    EXPECT_NE(vm.cards()->countdownAt(1), before);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.first().at(2).value<QList<int>>(), QList<int>{WorldCityCardsModel::CountdownRole});

    vm.disappear();
    EXPECT_FALSE(vm.cards()->active());
    EXPECT_EQ(RefreshCounter.read(&store()), 0);
}

TEST_F(WorldCityScreensTest, ExpandingACardIsStored)
{
    WorldCitiesViewModel vm(nullptr, &store());
    vm.appear();
    vm.toggleExpanded(1);
    EXPECT_EQ(DisplayPrayerTimes.at(1).read(&store()), 1);
    WorldCitiesViewModel again(nullptr, &store());
    again.appear();
    EXPECT_TRUE(again.cards()->data(again.cards()->index(1), WorldCityCardsModel::ExpandedRole).toBool());
    again.toggleExpanded(1);
    EXPECT_EQ(DisplayPrayerTimes.at(1).read(&store()), 0);
}

TEST_F(WorldCityScreensTest, DeleteWithNothingSavedShowsTheAlertForThreeSeconds)
{
    WorldCitySlots(&store()).removeSlots({0, 1, 2});
    WorldCitiesViewModel vm(nullptr, &store());
    vm.appear();
    vm.deleteCities();
    EXPECT_FALSE(vm.deleteOpen());
    EXPECT_TRUE(vm.alertShown());
    EXPECT_EQ(vm.alertMessage(), "There are no World City to delete");
    // It closes by itself (after WorldCitiesViewModel::kAlertMs).
    ASSERT_TRUE(Settle::until([&] { return !vm.alertShown(); }));

    WorldCitySlots(&store()).appendCity({"Paris", "FR", 48.85341, 2.3488, 42, 1, "Europe/Paris"}, true);
    vm.deleteCities();
    EXPECT_TRUE(vm.deleteOpen());
}

TEST_F(WorldCityScreensTest, AddingFromTheSearchDecidesAtTheTapAndTakesOneCityPerDoubleClick)
{
    AddCitiesViewModel vm(nullptr, &store());
    vm.appear();
    QSignalSpy dismissed(&vm, &AddCitiesViewModel::dismissRequested);

    vm.setEnterNameCity("Makkah");
    ASSERT_GT(vm.results()->count(), 0);
    int makkahRow = -1;
    for (int row = 0; row < vm.results()->count(); ++row) {
        const auto c = vm.results()->cityAt(row);
        if (c->latitude == 21.42664 && c->longitude == 39.82563)
            makkahRow = row;
    }
    ASSERT_GE(makkahRow, 0);
    EXPECT_FALSE(vm.selectResult(makkahRow));
    EXPECT_TRUE(vm.alertShown());
    EXPECT_EQ(vm.alertCityName(), "Makkah");
    EXPECT_EQ(dismissed.count(), 0);
    EXPECT_EQ(WorldCitySlots(&store()).count(), 3);

    vm.setEnterNameCity("Istanbul");
    ASSERT_GT(vm.results()->count(), 0);
    {
        // The console shows only failures: the saved city is an information line of the
        // place's log category.
        const EnabledLogs logs("tuvalek.location.info=true");
        const PrintedLines printed;
        testing::internal::CaptureStdout();
        EXPECT_TRUE(vm.selectResult(0));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        ASSERT_EQ(printed.entries().size(), 1);
        EXPECT_EQ(printed.entries().first().type, QtInfoMsg);
        EXPECT_EQ(printed.entries().first().category, "tuvalek.location");
        EXPECT_TRUE(printed.entries().first().message.startsWith("World city saved: Istanbul (TR) "))
            << printed.entries().first().message.toStdString();
    }
    // The second click of a double click adds nothing.
    EXPECT_FALSE(vm.selectResult(0));
    EXPECT_EQ(dismissed.count(), 1);
    WorldCitySlots record(&store());
    EXPECT_EQ(record.count(), 4);
    EXPECT_EQ(storedNames().last(), "Istanbul");
    EXPECT_EQ(record.city(3)->timeZone, "Europe/Istanbul");
    EXPECT_DOUBLE_EQ(record.city(3)->utcOffset, 3.0);
    EXPECT_EQ(record.recentNumbers(), QList<int>{0});
    EXPECT_TRUE(AddedSignal.read(&store()));
    EXPECT_TRUE(CalculationProgress.read(&store()));
}

TEST_F(WorldCityScreensTest, AddingARecentCityCopiesItOnce)
{
    WorldCitySlots record(&store());
    record.addRecentCity({"Paris", "FR", 48.85341, 2.3488, 42, 1, "Europe/Paris"});
    record.addRecentCity({"Makkah", "SA", 21.42664, 39.82563, 333, 3, "Asia/Riyadh"});
    AddCitiesViewModel vm(nullptr, &store());
    vm.appear();
    EXPECT_EQ(vm.recents()->count(), 2);
    EXPECT_FALSE(vm.selectRecentCity(1));
    EXPECT_TRUE(vm.alertShown());
    EXPECT_TRUE(vm.selectRecentCity(0));
    EXPECT_EQ(storedNames(), (QStringList{"Makkah", "Medina", "Al Quds", "Paris"}));
    EXPECT_EQ(store().kind(Altitude.at(3).key), SettingsStore::Kind::Double);
    // The recent list is unchanged by a copy; a removal takes one row away.
    EXPECT_EQ(record.recentNumbers(), (QList<int>{1, 0}));
    vm.removeRecentCity(1);
    EXPECT_EQ(vm.recents()->count(), 1);
    EXPECT_EQ(record.recentNumbers(), QList<int>{0});
}

TEST_F(WorldCityScreensTest, ReorderDropsByRowHeightAndSavesTheWholeOrder)
{
    struct Case { int from; double dy; int expected; };
    const Case cases[] = {
        {0, 24, 0}, {0, 25, 1}, {0, 100, 2}, {0, 5000, 3}, {3, -25, 2}, {3, -5000, 0}, {1, -24, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ChangeOrderWorldCitiesViewModel::dropPosition(c.from, c.dy, 50.0, 4), c.expected) << c.from << " " << c.dy;

    WorldCitySlots(&store()).appendCity({"Paris", "FR", 48.85341, 2.3488, 42, 1, "Europe/Paris"}, true);
    ChangeOrderWorldCitiesViewModel vm(nullptr, &store());
    vm.appear();
    vm.dropRow(3, -1000, 50);  // Paris to the top
    vm.dropRow(1, 1000, 50);   // Makkah to the bottom
    vm.dropRow(1, 25, 50);     // Medina one down
    EXPECT_EQ(shownNames(*vm.cards()), (QStringList{"Paris", "Al Quds (Jerusalem)", "Medina", "Makkah"}));
    EXPECT_EQ(storedNames(), (QStringList{"Makkah", "Medina", "Al Quds", "Paris"}));
    vm.saveOrder();
    EXPECT_EQ(storedNames(), (QStringList{"Paris", "Al Quds", "Medina", "Makkah"}));
    EXPECT_EQ(Keys::TagView.read(&store()), 3);
    vm.disappear();
}

TEST_F(WorldCityScreensTest, DeleteRemovesExactlyTheMarkedCitiesOnce)
{
    DeleteWorldCitiesViewModel vm(nullptr, &store());
    vm.appear();
    // The city added last is on top.
    EXPECT_EQ(shownNames(*vm.cards()), (QStringList{"Al Quds (Jerusalem)", "Medina", "Makkah"}));
    vm.selectWorldCityForDeletion(0);
    EXPECT_EQ(DeleteWorldCity.read(&store()), 2);
    vm.selectWorldCityForDeletion(1); // Makkah, now the second row
    EXPECT_EQ(vm.marked(), (QList<int>{2, 0}));
    vm.saveWorldCityDeletion();
    EXPECT_EQ(storedNames(), QStringList{"Medina"});
    EXPECT_EQ(WorldCitySlots(&store()).count(), 3);
    EXPECT_EQ(Keys::TagView.read(&store()), 3);
    EXPECT_TRUE(store().contains(TimeZone.at(1).key));
    EXPECT_FALSE(store().contains(TimeZone.at(0).key));

    DeleteWorldCitiesViewModel closing(nullptr, &store());
    closing.appear();
    closing.selectWorldCityForDeletion(0);
    closing.closeDeleteWorldCities();
    EXPECT_EQ(storedNames(), QStringList{"Medina"});
    EXPECT_EQ(DeleteWorldCity.read(&store()), 0);
}

// A file whose count a damage lost, zeroed or made negative, or that holds a city past its
// count: the tab shows every city once in the stored order, the add screen offers the recent
// cities, a recent city added comes last on the tab and one already saved is refused.
TEST_F(WorldCityScreensTest, TheTabShowsEveryCityInTheStoredOrderWhateverTheCount)
{
    const QStringList reversed{"London", "Al Quds (Jerusalem)", "Medina", "Makkah"};
    const struct
    {
        const char *damage;
        std::optional<int> count;
        bool tokyo; // in slot 5, first in the list
        QStringList shown;
    } rows[] = {
        {"the count lost", std::nullopt, false, reversed},
        {"the count at 0", 0, false, reversed},
        {"a negative count", -5, false, reversed},
        {"Tokyo past the count", 4, true, QStringList{"Tokyo"} + reversed},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.damage);
        for (const QString &key : store().keys())
            store().remove(key);
        StartupSettings::writeFirstOpenDefaults(store());
        WorldCitySlots record(&store());
        ASSERT_EQ(record.appendCity({"London", "GB", 51.50853, -0.12574, 25, 0, "Europe/London"}, true), 3);
        QList<int> order{3, 2, 1, 0};
        if (row.tokyo) {
            store().setString(CityName.at(5).key, u"Tokyo"_qs);
            store().setDouble(Latitude.at(5).key, 35.6895);
            store().setDouble(Longitude.at(5).key, 139.69171);
            store().setString(CountryCode.at(5).key, u"JP"_qs);
            store().setString(TimeZone.at(5).key, u"Asia/Tokyo"_qs);
            order.prepend(5);
        }
        for (int position = 0; position < order.size(); ++position)
            store().setInt(OrderAtPosition.at(position).key, order.at(position));
        if (row.count)
            store().setInt(SlotCount.key, *row.count);
        else
            store().remove(SlotCount.key);
        record.addRecentCity({"Cairo", "EG", 30.06263, 31.24967, 23, 2, "Africa/Cairo"});
        record.addRecentCity({"Makkah", "SA", 21.42664, 39.82563, 333, 3, "Asia/Riyadh"});
        processEvents();

        WorldCitiesViewModel tab(nullptr, &store());
        tab.appear();
        EXPECT_EQ(shownNames(*tab.cards()), row.shown);

        AddCitiesViewModel add(nullptr, &store());
        add.appear();
        EXPECT_TRUE(add.showRecent());
        EXPECT_FALSE(add.selectRecentCity(1));
        EXPECT_TRUE(add.alertShown());
        EXPECT_TRUE(add.selectRecentCity(0));
        processEvents();
        EXPECT_EQ(shownNames(*tab.cards()), row.shown + QStringList{"Cairo"});
        EXPECT_EQ(tab.cards()->slotList(), record.orderedSlots());
        tab.disappear();
    }
}

namespace {

QList<int> recentRows(AddCitiesViewModel &add)
{
    QList<int> numbers;
    for (int row = 0; row < add.recents()->count(); ++row)
        numbers.append(add.recents()->data(add.recents()->index(row), RecentWorldCitiesModel::NumberRole).toInt());
    return numbers;
}

// "key=value" of every key the store holds, in key order; keys ending as `suffix` only.
QStringList everyValue(const SettingsStore &store, const QString &suffix = QString())
{
    QStringList values;
    for (const QString &key : store.keys()) {
        if (key.endsWith(suffix))
            values.append(key + u'=' + store.value(key).toString());
    }
    values.sort();
    return values;
}

} // namespace

// The recent index or the count of a file a damage left lost, at 0, negative, at two thousand
// million or at the top of int, beside five recent cities (0 to 4) and the three first-open
// ones: the add screen lists the five, and a city added from the search takes a slot and a
// recent entry past all that the file holds, never one of them, with the counts never lowered.
// The recent list walked every number from the index down to 0 (the screen never showed at
// two thousand million), and a lost index listed one entry and had the next written over
// entry 1. A count at the top of int refused every add without a word. A city in the slot at
// the top of int leaves no slot number: the add is refused and the screen says so, nothing
// written (a recent entry was written all the same). A recent city at the top of int leaves
// no number for another: the city is added all the same, without a recent entry.
TEST_F(WorldCityScreensTest, ADamagedRecentIndexOrCountNeitherHoldsUpTheAddScreenNorTakesAnEntry)
{
    constexpr qint64 kTop = std::numeric_limits<int>::max();
    const struct
    {
        const char *damage;
        std::optional<qint64> recentIndex;
        std::optional<qint64> count;
        bool cityAtTheTop;
        bool recentAtTheTop;
        std::optional<int> slot;   // the slot Istanbul takes; none for a refusal
        std::optional<int> recent; // its recent entry
        qint64 recentIndexAfter;
        qint64 countAfter;
    } rows[] = {
        {"the recent index lost", std::nullopt, 3, false, false, 3, 5, 5, 4},
        {"the recent index at 0", 0, 3, false, false, 3, 5, 5, 4},
        {"a negative recent index", -5, 3, false, false, 3, 5, 5, 4},
        {"the count lost", 4, std::nullopt, false, false, 3, 5, 5, 4},
        {"the count at 0", 4, 0, false, false, 3, 5, 5, 4},
        {"a negative count", 4, -5, false, false, 3, 5, 5, 4},
        {"a count of two thousand million", 4, 2000000000, false, false, 2000000000, 5, 5, 2000000001},
        {"the count at the top of int", 4, kTop, false, false, 3, 5, 5, kTop},
        {"a city in the slot at the top of int", 4, kTop, true, false, std::nullopt, std::nullopt, 4, kTop},
        {"a recent index of two thousand million", 2000000000, 3, false, false, 3, 2000000001, 2000000001, 4},
        {"the recent index at the top of int", kTop, 3, false, false, 3, 5, kTop, 4},
        {"a recent city at the top of int", kTop, 3, false, true, 3, std::nullopt, kTop, 4},
    };
    const QStringList recentNames{"Paris", "Tokyo", "Cairo", "Kathmandu", "London"};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.damage);
        for (const QString &key : store().keys())
            store().remove(key);
        StartupSettings::writeFirstOpenDefaults(store());
        WorldCitySlots record(&store());
        record.addRecentCity({"Paris", "FR", 48.85341, 2.3488, 42, 1, "Europe/Paris"});
        record.addRecentCity({"Tokyo", "JP", 35.6895, 139.69171, 44, 9, "Asia/Tokyo"});
        record.addRecentCity({"Cairo", "EG", 30.06263, 31.24967, 23, 2, "Africa/Cairo"});
        record.addRecentCity({"Kathmandu", "NP", 27.70169, 85.3206, 1317, 5.75, "Asia/Kathmandu"});
        record.addRecentCity({"London", "GB", 51.50853, -0.12574, 25, 0, "Europe/London"});
        QList<int> listed{4, 3, 2, 1, 0};
        QStringList shown{"Makkah", "Medina", "Al Quds"};
        if (row.cityAtTheTop) {
            store().setString(CityName.at(int(kTop)).key, u"Reykjavik"_qs);
            store().setDouble(Latitude.at(int(kTop)).key, 64.13548);
            store().setDouble(Longitude.at(int(kTop)).key, -21.89541);
            store().setString(TimeZone.at(int(kTop)).key, u"Atlantic/Reykjavik"_qs);
            store().setInt(OrderAtPosition.at(3).key, kTop);
            shown.append(u"Reykjavik"_qs);
        }
        if (row.recentAtTheTop) {
            store().setString(RecentCityName.at(int(kTop)).key, u"Oslo"_qs);
            store().setDouble(RecentLatitude.at(int(kTop)).key, 59.91273);
            store().setDouble(RecentLongitude.at(int(kTop)).key, 10.74609);
            store().setString(RecentTimeZone.at(int(kTop)).key, u"Europe/Oslo"_qs);
            listed.prepend(int(kTop));
        }
        for (const auto &[key, value] : {std::pair{RecentIndex.key, row.recentIndex}, {SlotCount.key, row.count}}) {
            if (value)
                store().setInt(key, *value);
            else
                store().remove(key);
        }
        processEvents();

        AddCitiesViewModel add(nullptr, &store());
        add.appear();
        EXPECT_EQ(recentRows(add), listed);
        QSignalSpy dismissed(&add, &AddCitiesViewModel::dismissRequested);
        add.setEnterNameCity("Istanbul");
        ASSERT_GT(add.results()->count(), 0);
        const QStringList before = everyValue(store());
        const PrintedLines printed;
        const bool added = add.selectResult(0);
        processEvents();

        for (int n = 0; n < recentNames.size(); ++n)
            EXPECT_EQ(record.recentCity(n).value_or(WorldCity{}).name, recentNames.at(n)) << "recent city " << n;
        if (!row.slot) {
            EXPECT_FALSE(added);
            EXPECT_EQ(dismissed.count(), 0) << "the screen stays";
            EXPECT_TRUE(add.alertShown());
            EXPECT_EQ(add.alertCityName(), u"Istanbul"_qs);
            EXPECT_EQ(add.property("alertMessageKey").toString(), u"WORLD_CITY_NO_SLOT_LEFT"_qs);
            EXPECT_EQ(everyValue(store()), before) << "nothing is written";
            EXPECT_EQ(printed.lines().filter(u"World city Istanbul is not added"_qs).size(), 1)
                << printed.lines().join(u'\n').toStdString();
            EXPECT_EQ(storedNames(), shown);
            continue;
        }
        EXPECT_TRUE(added);
        EXPECT_EQ(dismissed.count(), 1);
        EXPECT_EQ(record.city(*row.slot).value_or(WorldCity{}).name, u"Istanbul"_qs);
        EXPECT_EQ(storedNames(), shown << u"Istanbul"_qs);
        EXPECT_EQ(store().intValue(SlotCount.key), row.countAfter);
        if (row.recent) {
            EXPECT_EQ(record.recentCity(*row.recent).value_or(WorldCity{}).name, u"Istanbul"_qs);
            listed.prepend(*row.recent);
        } else {
            EXPECT_EQ(printed.lines().filter(u"World city Istanbul is not kept among the recent ones"_qs).size(), 1)
                << printed.lines().join(u'\n').toStdString();
        }
        EXPECT_EQ(store().intValue(RecentIndex.key), row.recentIndexAfter);
        AddCitiesViewModel again(nullptr, &store());
        again.appear();
        EXPECT_EQ(recentRows(again), listed);
    }
}

// A saved or recent world city that a damage left in part is not shown: without its
// longitude its card showed the times of longitude 0, without a zone or an offset a clock on
// UTC ("Tokyo, 1 hour behind"), and without a name an empty row. What older files hold
// stays shown: a city saved before zones were kept follows the zone of its database row,
// or the offset it was added with. A slot in part is kept, and an add never writes over it.
TEST_F(WorldCityScreensTest, ACityADamageLeftInPartIsNotShown)
{
    const QVariant none;
    const struct
    {
        const char *damage;
        QVariant name, latitude, longitude, zone, offset;
        bool shown;
    } rows[] = {
        {"whole", "Tokyo", 35.6895, 139.69171, "Asia/Tokyo", 9.0, true},
        {"a name and a latitude", "Tokyo", 35.6895, none, none, none, false},
        {"no zone, at its database row", "Tokyo", 35.6895, 139.69171, none, none, true},
        {"no zone, an offset, far from any city", "Nowhere", -60.0, -140.0, none, -9.0, true},
        {"neither zone nor offset, far from any city", "Nowhere", -60.0, -140.0, none, none, false},
        {"no name", none, 35.6895, 139.69171, "Asia/Tokyo", 9.0, false},
        {"a longitude that is no number", "Tokyo", 35.6895, "east", "Asia/Tokyo", 9.0, false},
    };
    const QStringList firstOpen{"Al Quds (Jerusalem)", "Medina", "Makkah"};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.damage);
        for (const QString &key : store().keys())
            store().remove(key);
        StartupSettings::writeFirstOpenDefaults(store());
        // Slot 3, last in the list, with the count lost; the same as recent entry 0.
        const auto put = [this](const QString &key, const QVariant &value) {
            if (value.isValid())
                store().setValue(key, value);
        };
        put(CityName.at(3).key, row.name);
        put(Latitude.at(3).key, row.latitude);
        put(Longitude.at(3).key, row.longitude);
        put(TimeZone.at(3).key, row.zone);
        put(UtcOffset.at(3).key, row.offset);
        store().setInt(OrderAtPosition.at(3).key, 3);
        store().remove(SlotCount.key);
        put(RecentCityName.at(0).key, row.name);
        put(RecentLatitude.at(0).key, row.latitude);
        put(RecentLongitude.at(0).key, row.longitude);
        put(RecentTimeZone.at(0).key, row.zone);
        put(RecentUtcOffset.at(0).key, row.offset);
        store().setInt(RecentIndex.key, 0);
        processEvents();

        WorldCitiesViewModel tab(nullptr, &store());
        tab.appear();
        QStringList shown = shownNames(*tab.cards());
        shown.sort();
        QStringList expected = firstOpen;
        if (row.shown)
            expected.append(row.name.toString());
        expected.sort();
        EXPECT_EQ(shown, expected);
        tab.disappear();

        AddCitiesViewModel add(nullptr, &store());
        add.appear();
        EXPECT_EQ(recentRows(add), row.shown ? QList<int>{0} : QList<int>{});

        // The slot's keys stay; its place in the list only while it is in use (named).
        const auto slotKeys = [this] {
            QStringList values = everyValue(store(), u"_3"_qs);
            values.removeIf([](const QString &value) { return value.startsWith(OrderAtPosition.prefix); });
            return values;
        };
        const QStringList before = slotKeys();
        EXPECT_EQ(WorldCitySlots(&store()).appendCity({"Cairo", "EG", 30.06263, 31.24967, 23, 2, "Africa/Cairo"}, true),
                  4);
        EXPECT_EQ(slotKeys(), before);
    }
}
