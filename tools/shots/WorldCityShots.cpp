#include "Shots.h"

#include "coordinators/StartupSettings.h"
#include "platform/SettingsStore.h"
#include "world_cities/AddCitiesViewModel.h"
#include "world_cities/WorldCitySlots.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

namespace {

// The first-open cities and a few more, the place Paris, the recent cities.
void worldCities(SettingsStore &standard, int dark, int look, bool expanded)
{
    StartupSettings::writeFirstOpenDefaults(standard);
    standard.setBool(QStringLiteral("first_open_app"), true);
    standard.setBool(QStringLiteral("show_important_notice"), false);
    standard.setString(QStringLiteral("city_country"), QStringLiteral("Paris"));
    standard.setString(QStringLiteral("code_country"), QStringLiteral("FR"));
    standard.setDouble(QStringLiteral("latitude"), 48.85341);
    standard.setDouble(QStringLiteral("longitude"), 2.3488);
    standard.setString(QStringLiteral("time_zone"), QStringLiteral("Europe/Paris"));
    standard.setDouble(QStringLiteral("utc_offset"), 1.0);
    standard.setInt(QStringLiteral("dark_light"), dark);
    standard.setInt(QStringLiteral("look_customization"), look);
    WorldCitySlots record(&standard);
    record.appendCity({"Istanbul", "TR", 41.01384, 28.94966, 39, 3, "Europe/Istanbul"}, true);
    record.appendCity({"Jakarta", "ID", -6.21462, 106.84513, 8, 7, "Asia/Jakarta"}, true);
    record.addRecentCity({"Kathmandu", "NP", 27.70169, 85.3206, 1317, 5.75, "Asia/Kathmandu"});
    record.addRecentCity({"New York City", "US", 40.71427, -74.00597, 57, -4, "America/New_York"});
    if (expanded)
        standard.setInt(QStringLiteral("display_city_prayer_times_1"), 1);
}

void typeWorldCity(SettingsStore &standard)
{
    const QString text = standard.intValue(QStringLiteral("language_index")) == 1 ? QStringLiteral("القاهرة")
                                                                                  : QStringLiteral("Cairo");
    QTimer::singleShot(150, &standard, [text] {
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (auto *screen = window->findChild<AddCitiesViewModel *>())
                screen->setEnterNameCity(text);
        }
    });
}

Shot shot(const char *name, const char *type, std::function<void(SettingsStore &)> setup, int settleMs = 400)
{
    return {QString::fromLatin1(name), QStringLiteral("Tuvalek"), QString::fromLatin1(type),
            [setup](SettingsStore &standard, SettingsStore &) { setup(standard); }, settleMs};
}

} // namespace

std::vector<Shot> worldCityShots()
{
    return {
        shot("world_cities", "WorldCitiesView", [](SettingsStore &s) { worldCities(s, 0, 1, false); }),
        shot("world_cities_expanded_dark", "WorldCitiesView", [](SettingsStore &s) { worldCities(s, 1, 1, true); }),
        shot("world_cities_look2", "WorldCitiesView", [](SettingsStore &s) { worldCities(s, 0, 2, true); }),
        shot("world_cities_look3_dark", "WorldCitiesView", [](SettingsStore &s) { worldCities(s, 1, 3, false); }),
        // An open card with 12-hour times ("5:20 AM" beside "12:32 PM").
        shot("world_cities_12_hour_look2_dark", "WorldCitiesView",
             [](SettingsStore &s) {
                 worldCities(s, 1, 2, true);
                 s.setString(QStringLiteral("time_format_value"), QStringLiteral("TIME_12"));
             }),
        shot("world_cities_add", "AddCitiesView", [](SettingsStore &s) { worldCities(s, 0, 1, false); }),
        shot("world_cities_add_search", "AddCitiesView",
             [](SettingsStore &s) {
                 worldCities(s, 0, 1, false);
                 typeWorldCity(s);
             },
             600),
        shot("world_cities_add_dark", "AddCitiesView", [](SettingsStore &s) { worldCities(s, 1, 1, false); }),
        shot("world_cities_reorder", "ChangeOrderWorldCities", [](SettingsStore &s) { worldCities(s, 0, 1, false); }),
        shot("world_cities_reorder_dark", "ChangeOrderWorldCities", [](SettingsStore &s) { worldCities(s, 1, 1, false); }),
        shot("world_cities_delete", "DeleteWorldCities", [](SettingsStore &s) { worldCities(s, 0, 1, false); }),
        shot("world_cities_delete_dark", "DeleteWorldCities", [](SettingsStore &s) { worldCities(s, 1, 3, false); }),
    };
}
