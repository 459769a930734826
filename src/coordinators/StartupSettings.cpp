#include "coordinators/StartupSettings.h"
#include "platform/LogCategories.h"
#include "platform/SettingsKeys.h"

#include "platform/AppStorage.h"
#include "clock/ClockKeys.h"
#include "location/CitiesController.h"
#include "location/HomeFunctions.h"
#include "location/LocationDataManager.h"
#include "hijri/TodayHijriDate.h"
#include "platform/NotificationCenter.h"
#include "platform/SettingsStore.h"
#include "engine/TimeFormatManager.h"

#include <memory>
#include <utility>

void StartupSettings::writeFirstOpenDefaults(SettingsStore &s, const QString &citiesDatabasePath)
{
    const auto setBool = [&](const Setting<bool> &key, bool value) { key.write(value, &s); };
    const auto setInt = [&](const Setting<int> &key, qint64 value) { s.setInt(key.key, value); };
    const auto setString = [&](const Setting<QString> &key, const char *value) {
        key.write(QString::fromUtf8(value), &s);
    };

    setBool(Keys::AutoMode, true);
    setBool(Keys::PermissionToGoManuallyLocation, true);
    setBool(Keys::LocationPermissionDenied, true);

    setInt(Keys::LookPosition, 0);
    setInt(Keys::LookCustomization, 1);
    setString(Keys::ChooseClock, "1_1");
    setInt(Keys::TabNumBottomClock, 1);
    setString(Keys::SelectClockImageBackground, "clock_bg_7");
    setString(Keys::SelectSecondIndicatorStyle, "orangeWithCirlce");

    setBool(Keys::ShowImportantNotice, true);
    setInt(Keys::TagView, 0);

    setString(Keys::LocationAutomaticallyManually, "Automatically");
    setInt(Keys::IndexRecentLocation, -1);

    setBool(Keys::PrayerTimesCalculationMethodMalaysia, false);

    const std::pair<const Setting<QString> *, const Setting<QString> *> volumes[] = {
        {&Keys::FajrModeVolume, &Keys::ImageVolumeFajr},       {&Keys::DhuhrModeVolume, &Keys::ImageVolumeDhuhr},
        {&Keys::AsrModeVolume, &Keys::ImageVolumeAsr},         {&Keys::MaghribModeVolume, &Keys::ImageVolumeMaghrib},
        {&Keys::IshaaModeVolume, &Keys::ImageVolumeIshaa},     {&Keys::JumuahModeVolume, &Keys::ImageVolumeJumuah}};
    for (const auto &[mode, image] : volumes) {
        setString(*mode, "ON");
        setString(*image, "volume_up_2");
    }
    setString(Keys::SunriseModeVolume, "VIBRATION");
    setString(Keys::ImageVolumeSunrise, "vibration_up");

    for (const Setting<QString> *athan : {&Keys::ChooseAthanFajr, &Keys::ChooseAthanDhuhr, &Keys::ChooseAthanAsr,
                                          &Keys::ChooseAthanMaghrib, &Keys::ChooseAthanIshaa, &Keys::ChooseAthanJumuha})
        setString(*athan, "1_Athan Makkah.m4a");

    setString(Keys::ImagePosition, "location");

    setInt(Keys::IncrementValueReminders, 1);
    setInt(Keys::DefaultSettingsOnOff, 1);

    setString(Keys::AlAsrJuristicMethod, "SHAFII_MALIKI_HANBALI");
    setString(Keys::AlAsrJuristicMethodValue, "shafii");

    setString(Keys::FajrIshaaTimeAdjustments, "ANGLE_BASED_METHOD");
    setString(Keys::FajrIshaaTimeAdjustmentsValue, "angleNight");

    setInt(Keys::EnablePrayerTimesAdjustment, 0);
    for (const char *prayer : {"Fajr", "Sunrise", "Dhuhr", "Asr", "Maghrib", "Ishaa"})
        s.setInt(Keys::TimesAdjustment.prefix + QLatin1String(prayer), 0);

    setInt(Keys::ValueDayHijri, 0);

    setString(Keys::UtcOffsetAuto, "ON");
    setString(Keys::ManualTimeZoneString, "UTC±00:00");

    setInt(Keys::TimeFormat, 0);
    setString(Keys::AthanAlarmMode, "ON");

    setBool(Keys::FirstPermissionExportAfter, false);

    // One controller for the three cities. A margin of 0 matches a city only at exactly
    // its coordinates; the offset is written only when its zone is known.
    std::unique_ptr<CitiesController> cities = citiesDatabasePath.isEmpty()
        ? std::make_unique<CitiesController>()
        : std::make_unique<CitiesController>(citiesDatabasePath);
    for (const WorldCity &city : kDefaultWorldCities) {
        const QString n = QString::number(city.slot);
        s.setInt(Keys::AllChangeOrderCities.prefix + n, city.slot);
        s.setString(Keys::CityWorld.prefix + n, QString::fromUtf8(city.name));
        s.setDouble(Keys::LatitudeWorldCity.prefix + n, city.latitude);
        s.setDouble(Keys::LongitudeWorldCity.prefix + n, city.longitude);
        s.setString(Keys::CodeCountryWorldCity.prefix + n, QString::fromUtf8(city.countryCode));
        s.setInt(Keys::AltitudeWorldCity.prefix + n, city.altitude);

        cities->getNearbyCity(city.latitude, 0.0, city.longitude, 0.0);
        if (const std::optional<double> offset = LocationDataManager::utcOffsetHours(cities->timezone())) {
            s.setDouble(Keys::UtcOffsetWorldCity.prefix + n, *offset);
            // The city's clock and days follow its zone, daylight saving included.
            s.setString(QStringLiteral("time_zone_world_city_") + n, cities->timezone());
            qCInfo(lcLocation).noquote() << QStringLiteral("World city %1 (%2): UTC offset %3")
                                                .arg(n, QString::fromUtf8(city.name))
                                                .arg(*offset);
        }
    }

    setInt(Keys::IndexCityWorldRecent, -1);
    setInt(Keys::IncrementValueWorldCities, 3);

    setInt(Keys::FirstOpen, 1);
}

StartupSettings::FirstOpen StartupSettings::firstOpenState(const SettingsStore &store)
{
    switch (store.kind(Keys::FirstOpen.key)) {
    case SettingsStore::Kind::None:
        return FirstOpen::DefaultsNotWritten;
    case SettingsStore::Kind::Int:
        switch (store.intValue(Keys::FirstOpen.key)) {
        case 0: return FirstOpen::DefaultsNotWritten;
        case 1: return FirstOpen::DefaultsWritten;
        default: return FirstOpen::Unknown;
        }
    default:
        return FirstOpen::Unknown;
    }
}

int StartupSettings::applyStartupSettings(NotificationCenter *center, const QString &citiesDatabasePath)
{
    SettingsStore &s = *SettingsStore::standard();
    const qint64 timeFormat = AppStorage::boundInt(&s, Keys::TimeFormat.key);
    const FirstOpen firstOpen = firstOpenState(s);

    // What is pending stays armed until the re-arm request below replaces it as a whole
    // (the seven-day save): closing the application before then leaves the old set, never
    // nothing.
    Q_UNUSED(center);

    if (timeFormat == 0) {
        s.setString(Keys::TimeFormatValue.key,
                    TimeFormatManager::isDevice24Hour() ? QStringLiteral("TIME_24") : QStringLiteral("TIME_12"));
        s.setString(Keys::TimeFormatValueMsg.key, QStringLiteral(QT_TRID_NOOP("AUTOMATIC_BASED_ON_PHONE_SETTINGS")));
    }

    for (const Setting<bool> *tab : {&Keys::IsDisabledHome, &Keys::IsDisabledPrayerList, &Keys::IsDisabledPrayerReminders,
                                     &Keys::IsDisabledPrayerWorldCities, &Keys::IsDisabledPrayerWorldQibla})
        tab->write(false, &s);
    s.setBool(Keys::HijriCorrectionPanelDisplayOnAppear.key, false);
    s.setInt(Keys::HijriCorrectionPanelDisplayOpacity.key, 10);
    const int selectedTab = int(s.intValue(Keys::TagView.key));
    s.setBool(Keys::IsTimeCalculationProgress.key, false);
    s.setInt(Keys::PermissionAutoLocation.key, 0);
    s.setInt(Keys::HijriCorrectionPanelDisplay.key, 0);
    s.setInt(Keys::MoveSecondClock.key, 0);
    s.setBool(Keys::LookCusDisHome.key, false);
    // The look editor opened from the Qibla tab belongs to that session only.
    ClockKeys::ClickCompass.write(false, &s);
    TodayHijriDate::saveTodayHijriDate();
    s.setString(Keys::CurrentVersionTuvalek.key, QLatin1String(kVersion));

    if (firstOpen == FirstOpen::DefaultsNotWritten)
        writeFirstOpenDefaults(s, citiesDatabasePath);
    else
        HomeFunctions(&s, citiesDatabasePath).repairTranslatedPlaceMethod();

    s.setInt(Keys::SaveAlarmState.key, 1);
    s.setBool(Keys::ClickAnalogClock.key, false);
    s.setBool(Keys::ClickedMenuBar.key, false);
    return selectedTab;
}
