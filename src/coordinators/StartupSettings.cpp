#include "coordinators/StartupSettings.h"

#include "platform/AppStorage.h"
#include "location/CitiesController.h"
#include "location/LocationDataManager.h"
#include "hijri/MainClass.h"
#include "platform/NotificationCenter.h"
#include "platform/SettingsStore.h"
#include "engine/TimeFormatManager.h"

#include <cstdio>
#include <memory>

namespace {

void printLine(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

qint64 boundInt(SettingsStore *store, const QString &key)
{
    return AppStorage(key, AppStorage::Int, 0, nullptr, store).value().toLongLong();
}

} // namespace

void StartupSettings::writeFirstOpenDefaults(SettingsStore &s, const QString &citiesDatabasePath)
{
    const auto setBool = [&](const char *key, bool value) { s.setBool(QLatin1String(key), value); };
    const auto setInt = [&](const char *key, qint64 value) { s.setInt(QLatin1String(key), value); };
    const auto setString = [&](const char *key, const char *value) {
        s.setString(QLatin1String(key), QString::fromUtf8(value));
    };

    setBool("auto_mode", true);
    setBool("permission_to_go_manually_location", true);
    setBool("location_permission_denied", true);

    setInt("look_position", 0);
    setInt("look_customization", 1);
    setString("choose_clock", "1_1");
    setInt("tab_num_bottom_clock", 1);
    setString("select_clock_image_background", "clock_bg_7");
    setString("select_second_indicator_style", "orangeWithCirlce");

    setBool("show_important_notice", true);
    setInt("tag_view", 0);

    setString("location_automatically_manually", "Automatically");
    setInt("index_recent_location", -1);

    setBool("prayer_times_calculation_method_malasia", false);

    for (const char *prayer : {"fajr", "dhuhr", "asr", "maghrib", "ishaa", "jumuah"}) {
        s.setString(QStringLiteral("%1_mode_volume").arg(QLatin1String(prayer)), QStringLiteral("ON"));
        s.setString(QStringLiteral("image_volume_%1").arg(QLatin1String(prayer)), QStringLiteral("volume_up_2"));
    }
    setString("sunrise_mode_volume", "VIBRATION");
    setString("image_volume_sunrise", "vibration_up");

    for (const char *key : {"choose_athan_fajr", "choose_athan_dhuhr", "choose_athan_asr",
                            "choose_athan_maghrib", "choose_athan_ishaa", "choose_athan_jumuha"})
        setString(key, "1_Athan Makkah.m4a");

    setString("image_position", "location");

    setInt("increment_value_reminders", 1);
    setInt("default_settings_on_off", 1);

    setString("al_asr_juristic_method", "SHAFII_MALIKI_HANBALI");
    setString("al_asr_juristic_method_value", "shafii");

    setString("fajr_ishaa_time_adjustments", "ANGLE_BASED_METHOD");
    setString("fajr_ishaa_time_adjustments_value", "angleNight");

    setInt("enable_prayer_times_adjustment", 0);
    for (const char *key : {"times_adjustment_Fajr", "times_adjustment_Sunrise", "times_adjustment_Dhuhr",
                            "times_adjustment_Asr", "times_adjustment_Maghrib", "times_adjustment_Ishaa"})
        setInt(key, 0);

    setInt("value_day_hijri", 0);

    setString("utc_Offset_auto", "ON");
    setString("manual_time_zone_string", "UTC±00:00");

    setInt("time_format", 0);
    setString("athan_alarm_mode", "ON");

    setBool("first_permission_Export_After", false);

    // One controller for the three cities. A margin of 0 matches a city only at exactly
    // its coordinates; the offset is written only when its zone is known.
    std::unique_ptr<CitiesController> cities = citiesDatabasePath.isEmpty()
        ? std::make_unique<CitiesController>()
        : std::make_unique<CitiesController>(citiesDatabasePath);
    for (const WorldCity &city : kDefaultWorldCities) {
        const QString n = QString::number(city.slot);
        s.setInt(QStringLiteral("all_change_order_cities_") + n, city.slot);
        s.setString(QStringLiteral("city_world_") + n, QString::fromUtf8(city.name));
        s.setDouble(QStringLiteral("latitude_world_city_") + n, city.latitude);
        s.setDouble(QStringLiteral("longitude_world_city_") + n, city.longitude);
        s.setString(QStringLiteral("code_country_world_city_") + n, QString::fromUtf8(city.countryCode));
        s.setInt(QStringLiteral("altitude_world_city_") + n, city.altitude);

        cities->getNearbyCity(city.latitude, 0.0, city.longitude, 0.0);
        if (const std::optional<double> offset = LocationDataManager::utcOffsetHours(cities->timezone())) {
            s.setDouble(QStringLiteral("utc_offset_world_city_") + n, *offset);
            printLine(QStringLiteral("World city %1 (%2): UTC offset %3")
                          .arg(n, QString::fromUtf8(city.name))
                          .arg(*offset));
        }
    }

    setInt("index_city_world_recent", -1);
    setInt("increment_value_world_cities", 3);

    setInt("first_open", 1);
}

int StartupSettings::applyStartupSettings(NotificationCenter *center, const QString &citiesDatabasePath)
{
    SettingsStore &s = *SettingsStore::standard();
    const qint64 timeFormat = boundInt(&s, QStringLiteral("time_format"));
    const qint64 firstOpen = boundInt(&s, QStringLiteral("first_open"));

    (center ? *center : NotificationCenter::current()).removeAllPendingRequests();
    printLine(QStringLiteral("############### Delete All Old Alarms"));

    if (timeFormat == 0) {
        s.setString(QStringLiteral("time_format_value"),
                    TimeFormatManager::isDevice24Hour() ? QStringLiteral("TIME_24") : QStringLiteral("TIME_12"));
        s.setString(QStringLiteral("time_format_value_msg"), QStringLiteral("AUTOMATIC_BASED_ON_PHONE_SETTINGS"));
    }

    for (const char *key : {"is_disabled_home", "is_disabled_prayer_list", "is_disabled_prayer_reminders",
                            "is_disabled_prayer_world_cities", "is_disabled_prayer_world_qibla"})
        s.setBool(QLatin1String(key), false);
    s.setBool(QStringLiteral("adjust_hijiri_display_prayer_list_on_appear"), false);
    s.setInt(QStringLiteral("adjust_hijiri_display_prayer_list_opacity"), 10);
    const int selectedTab = int(s.intValue(QStringLiteral("tag_view")));
    s.setBool(QStringLiteral("is_time_calculation_progress"), false);
    s.setInt(QStringLiteral("permission_auto_location"), 0);
    s.setInt(QStringLiteral("adjust_hijiri_display_prayer_list"), 0);
    s.setInt(QStringLiteral("move_second_clock"), 0);
    s.setBool(QStringLiteral("look_cus_dis_home"), false);
    MainClass::saveTodayHijriDate();
    s.setString(QStringLiteral("current_version_tuvalek"), QLatin1String(kVersion));

    if (firstOpen == 0)
        writeFirstOpenDefaults(s, citiesDatabasePath);

    s.setInt(QStringLiteral("save_alarm_state"), 1);
    s.setBool(QStringLiteral("click_analog_clock"), false);
    s.setBool(QStringLiteral("clicked_menu_bar"), false);
    return selectedTab;
}
