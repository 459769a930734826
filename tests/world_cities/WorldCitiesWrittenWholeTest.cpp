#include "ChoicesWatched.h"
#include "TuvalekTest.h"

#include "coordinators/StartupSettings.h"
#include "world_cities/AddCitiesViewModel.h"
#include "world_cities/WorldCityListScreens.h"
#include "world_cities/WorldCitySlots.h"

// A world city added, the list reordered or cities deleted reach the settings file in one
// commit: the list reads the count, the order and each slot apart, so a kill at any moment
// leaves the cities before or after, never a slot the order does not place or a place
// naming a slot half written.
namespace {

class WorldCitiesWrittenWholeTest : public TuvalekTest
{
};

// Makkah, Medina and Al Quds in slots 0, 1 and 2, as a first open leaves them.
void firstOpenCities(SettingsStore &s)
{
    StartupSettings::writeFirstOpenDefaults(s);
}

} // namespace

TEST_F(WorldCitiesWrittenWholeTest, EachChangeReachesTheFileInOneCommit)
{
    const QList<WatchedChoice> choices = {
        {"a city added from the search",
         {"city_world_3", "time_zone_world_city_3", "increment_value_world_cities", "all_change_order_cities_3",
          "city_world_recent_0", "index_city_world_recent", "permission_by_world_cities"},
         firstOpenCities,
         [](SettingsStore &s) {
             AddCitiesViewModel vm(nullptr, &s);
             vm.appear();
             vm.setEnterNameCity("Istanbul");
             ASSERT_GT(vm.results()->count(), 0);
             ASSERT_TRUE(vm.selectResult(0));
         },
         "-|-|3|-|-|-1|-",
         "Istanbul|Europe/Istanbul|4|3|Istanbul|0|1"},
        {"a city added from the recent ones",
         {"city_world_3", "latitude_world_city_3", "increment_value_world_cities", "all_change_order_cities_3",
          "permission_by_world_cities"},
         [](SettingsStore &s) {
             firstOpenCities(s);
             WorldCitySlots(&s).addRecentCity({"Paris", "FR", 48.85341, 2.3488, 42, 1, "Europe/Paris"});
         },
         [](SettingsStore &s) {
             AddCitiesViewModel vm(nullptr, &s);
             vm.appear();
             ASSERT_TRUE(vm.selectRecentCity(0));
         },
         "-|-|3|-|-",
         "Paris|48.85341|4|3|1"},
        {"the list reordered",
         {"all_change_order_cities_0", "all_change_order_cities_1", "all_change_order_cities_2", "tag_view"},
         firstOpenCities,
         [](SettingsStore &s) {
             ChangeOrderWorldCitiesViewModel vm(nullptr, &s);
             vm.appear();
             vm.dropRow(2, -1000, 50); // Al Quds to the top
             vm.saveOrder();
             vm.disappear();
         },
         "0|1|2|0",
         "2|0|1|3"},
        {"two cities deleted",
         {"city_world_0", "city_world_2", "time_zone_world_city_2", "all_change_order_cities_0",
          "all_change_order_cities_1", "tag_view"},
         firstOpenCities,
         [](SettingsStore &s) {
             DeleteWorldCitiesViewModel vm(nullptr, &s);
             vm.appear();
             vm.selectWorldCityForDeletion(0); // Al Quds, added last, on top
             vm.selectWorldCityForDeletion(1); // Makkah, now the second row
             vm.saveWorldCityDeletion();
             vm.disappear();
         },
         "Makkah|Al Quds|Asia/Jerusalem|0|1|0",
         "-|-|-|1|-|3"},
    };
    expectEachWrittenWhole(
        choices, [this](int i) { return tempPath(QStringLiteral("world-cities-%1.sqlite").arg(i)); }, store());
}
