#include "coordinators/StartupSettings.h"
#include "platform/LogCategories.h"
#include "platform/SettingsKeys.h"

#include "platform/AppStorage.h"
#include "clock/ClockKeys.h"
#include "location/CitiesController.h"
#include "location/HomeFunctions.h"
#include "location/LocationDataManager.h"
#include "location/PlaceCalculationMethod.h"
#include "location/PlaceRecord.h"
#include "location/StoredPlace.h"
#include "location/RecentLocations.h"
#include "reminders/ReminderList.h"
#include "world_cities/WorldCityKeys.h"
#include "hijri/TodayHijriDate.h"
#include "platform/SettingsChanges.h"
#include "platform/SettingsStore.h"
#include "engine/TimeFormatManager.h"

#include <QList>
#include <QLocale>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace {

// Where the first-open defaults go, key by key in the order they are written: the store,
// or the list the start state is judged against.
using StartupDefaultSink = std::function<void(const QString &key, const QVariant &value)>;

// The first-open defaults. The world cities' UTC offsets come from `cities`; without
// one they are left out (they are the zones' offsets of the moment, so no stored value
// can be judged by them).
void putStartupDefaults(const StartupDefaultSink &put, CitiesController *cities)
{
    const auto setBool = [&](const Setting<bool> &key, bool value) { put(key.key, value); };
    const auto setInt = [&](const Setting<int> &key, qint64 value) { put(key.key, value); };
    const auto setString = [&](const Setting<QString> &key, const char *value) {
        put(key.key, QString::fromUtf8(value));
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
        put(Keys::TimesAdjustment.prefix + QLatin1String(prayer), qint64(0));

    setInt(Keys::ValueDayHijri, 0);

    setString(Keys::UtcOffsetAuto, "ON");
    setString(Keys::ManualTimeZoneString, "UTC±00:00");

    setInt(Keys::TimeFormat, 0);
    setString(Keys::AthanAlarmMode, "ON");

    setBool(Keys::FirstPermissionExportAfter, false);

    // A margin of 0 matches a city only at exactly its coordinates; the offset is written
    // only when its zone is known.
    for (const StartupSettings::WorldCity &city : StartupSettings::kDefaultWorldCities) {
        const QString n = QString::number(city.slot);
        put(Keys::AllChangeOrderCities.prefix + n, qint64(city.slot));
        put(Keys::CityWorld.prefix + n, QString::fromUtf8(city.name));
        put(Keys::LatitudeWorldCity.prefix + n, city.latitude);
        put(Keys::LongitudeWorldCity.prefix + n, city.longitude);
        put(Keys::CodeCountryWorldCity.prefix + n, QString::fromUtf8(city.countryCode));
        put(Keys::AltitudeWorldCity.prefix + n, qint64(city.altitude));

        if (!cities)
            continue;
        cities->getNearbyCity(city.latitude, 0.0, city.longitude, 0.0);
        if (const std::optional<double> offset = LocationDataManager::utcOffsetHours(cities->timezone())) {
            put(Keys::UtcOffsetWorldCity.prefix + n, *offset);
            // The city's clock and days follow its zone, daylight saving included.
            put(QStringLiteral("time_zone_world_city_") + n, cities->timezone());
            qCInfo(lcLocation).noquote() << QStringLiteral("World city %1 (%2): UTC offset %3")
                                                .arg(n, QString::fromUtf8(city.name))
                                                .arg(*offset);
        }
    }

    setInt(Keys::IndexCityWorldRecent, -1);
    setInt(Keys::IncrementValueWorldCities, 3);

    setInt(Keys::FirstOpen, 1);
}

// The first-open defaults that a stored value can be judged by ("first_open" aside).
const QList<std::pair<QString, QVariant>> &judgedStartupDefaults()
{
    static const QList<std::pair<QString, QVariant>> defaults = [] {
        QList<std::pair<QString, QVariant>> list;
        putStartupDefaults([&list](const QString &key, const QVariant &value) {
            if (key != Keys::FirstOpen.key)
                list.append({key, value});
        }, nullptr);
        return list;
    }();
    return defaults;
}

// One controller for the three default world cities.
std::unique_ptr<CitiesController> startupCities(const QString &citiesDatabasePath)
{
    return citiesDatabasePath.isEmpty() ? std::make_unique<CitiesController>()
                                        : std::make_unique<CitiesController>(citiesDatabasePath);
}

// Whether `store` holds `value` under `key`, of the same kind.
bool holdsStartupDefault(const SettingsStore &store, const QString &key, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return store.kind(key) == SettingsStore::Kind::Bool && store.boolValue(key) == value.toBool();
    case QMetaType::LongLong:
        return store.kind(key) == SettingsStore::Kind::Int && store.intValue(key) == value.toLongLong();
    case QMetaType::Double:
        return store.kind(key) == SettingsStore::Kind::Double && store.doubleValue(key) == value.toDouble();
    default:
        return store.kind(key) == SettingsStore::Kind::String && store.string(key) == value.toString();
    }
}

// Whether a default world city's key that a damage took is written again. Deleting a
// world city removes its keys, and an empty slot reads the same whether the user deleted
// it or a damage took its name: only a city whose name is still there gets its other
// keys back. The list's order needs no default: a city without a position in it is
// listed all the same.
bool refilledAfterDamage(const SettingsStore &store, const QString &key)
{
    if (key.startsWith(Keys::AllChangeOrderCities.prefix))
        return false;
    const QStringList slotKeyPrefixes = WorldCityKeys::slotCityPrefixes();
    for (const StartupSettings::WorldCity &city : StartupSettings::kDefaultWorldCities) {
        const QString n = QString::number(city.slot);
        for (const QString &prefix : slotKeyPrefixes) {
            if (key == prefix + n)
                return store.contains(Keys::CityWorld.prefix + n);
        }
    }
    return true;
}

// The highest number among the stored keys of a numbered family: one of `prefixes`
// followed by decimal digits alone ("city_world_12", not "city_world_recent_2").
std::optional<qint64> highestStoredNumber(const SettingsStore &store, const QStringList &prefixes)
{
    std::optional<qint64> highest;
    for (const QString &key : store.keys()) {
        for (const QString &prefix : prefixes) {
            if (!key.startsWith(prefix))
                continue;
            bool isNumber = false;
            const QStringView digits = QStringView(key).mid(prefix.size());
            const qint64 n = digits.toLongLong(&isNumber);
            if (isNumber && !digits.isEmpty() && digits.front().isDigit() && (!highest || n > *highest))
                highest = n;
        }
    }
    return highest;
}

// What a list's counter that a damage took reads again: its first-open value, raised past
// every entry of the list that survived. The first-open value alone would hide what was
// kept beyond it (world cities and reminders are read up to their counter) and have the
// next entry written over one that was kept (recent places and world cities take the
// number after their counter).
std::optional<QVariant> listCounterAfterDamage(const SettingsStore &store, const QString &key,
                                               const QVariant &firstOpenValue)
{
    QStringList prefixes;
    qint64 past = 0; // the counter holds the newest number itself (0), or the one after it (1)
    if (key == Keys::IndexRecentLocation.key) {
        prefixes = RecentLocations::slotKeyPrefixes();
    } else if (key == Keys::IndexCityWorldRecent.key) {
        prefixes = WorldCityKeys::recentCityPrefixes();
    } else if (key == Keys::IncrementValueWorldCities.key) {
        prefixes = WorldCityKeys::slotCityPrefixes() << WorldCityKeys::DisplayPrayerTimes.prefix;
        past = 1;
    } else if (key == Keys::IncrementValueReminders.key) {
        prefixes = ReminderList::recordKeyPrefixes();
        past = 1;
    } else {
        return std::nullopt;
    }
    const std::optional<qint64> highest = highestStoredNumber(store, prefixes);
    return QVariant(std::max(firstOpenValue.toLongLong(), highest ? *highest + past : qint64(-1)));
}

// What the settings file holds of the place and of its method, made whole again, in one
// commit: the place's record whose coordinates a damage spared, as a new choice of it
// would write it (PlaceRecord::rebuilt), then the method the user had (which the place's
// own is told from) with the method the times are computed with, chosen again from both. A
// kill between them would leave the place rebuilt beside the method of its fragments, or
// a part of the place. A record that was whole stays as it is.
void makePlaceAndMethodWhole(SettingsStore &s, CitiesController &cities, bool placeLost)
{
    SettingsChanges repair(s);
    bool placeWhole = false;
    if (!placeLost) {
        QStringList missing = PlaceRecord::missingKeys(s);
        QStringList rebuiltKeys;
        if (const std::optional<PlaceRecord::Writes> writes = PlaceRecord::rebuilt(s, cities)) {
            for (const auto &[key, value] : *writes) {
                repair.setValue(key, value);
                rebuiltKeys << key;
                missing.removeAll(key);
            }
        }
        placeWhole = missing.isEmpty();
        if (!rebuiltKeys.isEmpty())
            qCInfo(lcLocation).noquote()
                << QStringLiteral("The settings file held the place %1 at %2, %3 in part; made whole again: %4")
                       .arg(repair.string(Keys::CityCountry.key),
                            QString::number(repair.doubleValue(Keys::Latitude.key), 'g', QLocale::FloatingPointShortest),
                            QString::number(repair.doubleValue(Keys::Longitude.key), 'g', QLocale::FloatingPointShortest),
                            rebuiltKeys.join(QStringLiteral(", ")));
    }
    // Says what it settles, and adds the method the times are computed with (a method last
    // used that was lost, or that is not the place's, is chosen again).
    PlaceCalculationMethod::settleAtStart(repair, cities, placeWhole);
    s.write(repair);
}

} // namespace

void StartupSettings::writeFirstOpenDefaults(SettingsStore &s, const QString &citiesDatabasePath)
{
    // One commit: a kill during the first run leaves every default or none (the next start
    // then writes them), never a default world city in part.
    SettingsChanges defaults(s);
    putStartupDefaults([&defaults](const QString &key, const QVariant &value) { defaults.setValue(key, value); },
                       startupCities(citiesDatabasePath).get());
    s.write(defaults);
}

bool StartupSettings::holdsUserSettings(const SettingsStore &store)
{
    for (const auto &[key, value] : judgedStartupDefaults())
        if (store.contains(key) && !holdsStartupDefault(store, key, value))
            return true;
    return false;
}

bool StartupSettings::languageChosen(const SettingsStore &store)
{
    return store.boolValue(Keys::FirstOpenApp.key) || holdsUserSettings(store) || recoveredFromDamage(store);
}

bool StartupSettings::recoveredFromDamage(const SettingsStore &store)
{
    return store.keptFromDamagedFile().value_or(0) > 0;
}

bool StartupSettings::placeLostInDamage(const SettingsStore &store, const QString &citiesDatabasePath)
{
    return recoveredFromDamage(store) && placeLost(store, citiesDatabasePath);
}

bool StartupSettings::placeLost(const SettingsStore &store, const QString &citiesDatabasePath)
{
    return placeLostWith(store, nullptr, citiesDatabasePath);
}

bool StartupSettings::placeLostWith(const SettingsStore &store, CitiesController *cities,
                                    const QString &citiesDatabasePath)
{
    // The first-launch notice still to come asks for the place anyway.
    if (store.boolValue(Keys::ShowImportantNotice.key))
        return false;
    if (recoveredFromDamage(store)) {
        if (store.contains(Keys::FirstOpen.key) && firstOpenState(store) == FirstOpen::DefaultsNotWritten)
            return false;
    } else if (firstOpenState(store) == FirstOpen::DefaultsNotWritten || !PlaceRecord::everStored(store)) {
        // A first run, or no place chosen yet: nothing was lost.
        return false;
    }
    if (!PlaceRecord::holds(store, Keys::Latitude.key) || !PlaceRecord::holds(store, Keys::Longitude.key))
        return true;
    if (PlaceRecord::whole(store))
        return false;
    // Marked by the start, which found nothing to make it whole from; before the start,
    // whether there is something.
    if (store.boolValue(Keys::PlaceToChooseAgain.key))
        return true;
    if (cities)
        return !PlaceRecord::rebuilt(store, *cities).has_value();
    return !PlaceRecord::rebuilt(store, *startupCities(citiesDatabasePath)).has_value();
}

StartupSettings::FirstOpen StartupSettings::firstOpenState(const SettingsStore &store)
{
    // Absent also stands for a value the store could not read (one of another kind in
    // the file), so "not yet written" is believed only of a store without settings of
    // the user's.
    const auto notWrittenYet = [&store] {
        return holdsUserSettings(store) ? FirstOpen::Unknown : FirstOpen::DefaultsNotWritten;
    };
    switch (store.kind(Keys::FirstOpen.key)) {
    case SettingsStore::Kind::None:
        return notWrittenYet();
    case SettingsStore::Kind::Int:
        switch (store.intValue(Keys::FirstOpen.key)) {
        case 0: return notWrittenYet();
        case 1: return FirstOpen::DefaultsWritten;
        default: return FirstOpen::Unknown;
        }
    default:
        return FirstOpen::Unknown;
    }
}

void StartupSettings::repairAtOpen(SettingsStore &s, const QString &citiesDatabasePath)
{
    const FirstOpen firstOpen = firstOpenState(s);
    const bool firstOpenKept = s.contains(Keys::FirstOpen.key);
    // A first run damaged before its defaults were written has nothing of the user's to
    // spare: the main view writes them whole, "first_open" included.
    const bool salvaged = recoveredFromDamage(s) && !(firstOpenKept && firstOpen == FirstOpen::DefaultsNotWritten);
    if (!salvaged && firstOpen == FirstOpen::DefaultsNotWritten)
        return;

    // One connection to the cities database for the whole repair.
    const std::unique_ptr<CitiesController> cities = startupCities(citiesDatabasePath);
    const bool lost = placeLostWith(s, cities.get(), citiesDatabasePath);
    // Before the defaults, which would give a lost pin or offset mode the first-open value
    // rather than the place's.
    makePlaceAndMethodWhole(s, *cities, lost);
    if (salvaged) {
        // What the damage took reads its default again, whether "first_open" was among it
        // or not (a list's counter no lower than the entries kept); what it spared stays
        // the user's. A place that was kept stays where it is: "Automatically" would have
        // the next start replace it by a fix of the device's position.
        const bool placeKept = s.contains(Keys::CityCountry.key) || s.contains(Keys::Latitude.key);
        putStartupDefaults([&s, placeKept](const QString &key, const QVariant &value) {
            if (s.contains(key) || key == Keys::ShowImportantNotice.key
                || (placeKept && key == Keys::LocationAutomaticallyManually.key) || !refilledAfterDamage(s, key))
                return;
            s.setValue(key, listCounterAfterDamage(s, key, value).value_or(value));
        }, cities.get());
    }
    if (!salvaged || firstOpenKept)
        HomeFunctions(&s, citiesDatabasePath).repairTranslatedPlaceMethod();

    // An automatic offset an earlier version's time-zone switch left without a place (UTC
    // most often); a hand-set one is the user's.
    if (PlaceRecord::offsetMode(s) == u"ON")
        StoredPlace::followDeviceZoneWithoutPlace(s);

    // Kept across starts until a whole place is stored: the notice that says so may be
    // closed, or the application quit, before one is chosen.
    if (lost) {
        if (!Keys::PlaceToChooseAgain.read(&s)) {
            qCWarning(lcLocation).noquote()
                << QStringLiteral("The settings file lost the place (%1): it is asked for again.")
                       .arg(PlaceRecord::missingKeys(s).join(QStringLiteral(", ")));
            Keys::PlaceToChooseAgain.write(true, &s);
        }
    } else if (s.contains(Keys::PlaceToChooseAgain.key) && PlaceRecord::whole(s)) {
        s.remove(Keys::PlaceToChooseAgain.key);
    }
}

int StartupSettings::applyStartupSettings(const QString &citiesDatabasePath)
{
    SettingsStore &s = *SettingsStore::standard();
    const qint64 timeFormat = AppStorage::boundInt(&s, Keys::TimeFormat.key);
    const FirstOpen firstOpen = firstOpenState(s);

    if (timeFormat == 0) {
        // The format and the row's text, as the time format screen writes them: one commit.
        SettingsChanges automatic(s);
        automatic.setString(Keys::TimeFormatValue.key,
                            TimeFormatManager::isDevice24Hour() ? QStringLiteral("TIME_24") : QStringLiteral("TIME_12"));
        automatic.setString(Keys::TimeFormatValueMsg.key,
                            QStringLiteral(QT_TRID_NOOP("AUTOMATIC_BASED_ON_PHONE_SETTINGS")));
        s.write(automatic);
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

    // What the start found lost or out of place was put right where the store was opened
    // (repairAtOpen). A first run writes its defaults here, whole; on later runs what a
    // damage took has read its default since then.
    if (firstOpen == FirstOpen::DefaultsNotWritten && !(recoveredFromDamage(s) && !s.contains(Keys::FirstOpen.key)))
        writeFirstOpenDefaults(s, citiesDatabasePath);

    s.setInt(Keys::SaveAlarmState.key, 1);
    s.setBool(Keys::ClickAnalogClock.key, false);
    s.setBool(Keys::ClickedMenuBar.key, false);
    // The home tab is the one that asks for the place.
    return StoredPlace(&s, citiesDatabasePath).toBeChosenAgain() ? 0 : selectedTab;
}
