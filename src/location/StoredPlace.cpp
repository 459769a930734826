#include "location/StoredPlace.h"
#include "platform/LogCategories.h"

#include "location/Cities.h"
#include "location/CitiesController.h"
#include "platform/Clock.h"
#include "platform/DeviceLocationManager.h"
#include "location/LocationDataManager.h"
#include "location/PlaceCalculationMethod.h"
#include "location/PlaceRecord.h"
#include "engine/PrayerCalculation.h"
#include "location/TimeZoneManually.h"
#include "location/RecentLocations.h"
#include "platform/SettingsChanges.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "platform/ZoneDatabase.h"

#include <QDebug>
#include <QLocale>
#include <cmath>

using PlaceKeys::key;

namespace {

// The shortest text that reads back as the same double; a whole number keeps ".0".
QString number(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (std::isfinite(value) && !text.contains(u'.') && !text.contains(u'e'))
        text += QStringLiteral(".0");
    return text;
}

} // namespace

StoredPlace::StoredPlace(SettingsStore *store, const QString &citiesDatabasePath)
    : m_store(store ? store : SettingsStore::standard())
    , m_citiesDatabasePath(citiesDatabasePath)
{
}

std::unique_ptr<CitiesController> StoredPlace::makeCities() const
{
    return m_citiesDatabasePath.isEmpty() ? std::make_unique<CitiesController>()
                                          : std::make_unique<CitiesController>(m_citiesDatabasePath);
}

Place StoredPlace::current() const
{
    using namespace PlaceKeys;
    Place place;
    place.city = m_store->string(key(cityCountry));
    place.countryCode = m_store->string(key(codeCountry));
    place.latitude = m_store->doubleValue(key(PlaceKeys::latitude));
    place.longitude = m_store->doubleValue(key(PlaceKeys::longitude));
    place.altitude = m_store->doubleValue(key(PlaceKeys::altitude));
    place.timeZone = m_store->string(key(PlaceKeys::timeZone));
    place.utcOffset = m_store->doubleValue(key(PlaceKeys::utcOffset));
    place.isDstOffset = m_store->boolValue(key(PlaceKeys::isDstOffset));
    return place;
}

QString StoredPlace::substituteCountryName(const QString &countryName)
{
    QString name = countryName;
    if (name.isEmpty() || name == u"Western Sahara" || name == u"Sahara occidental"
        || name == QString::fromUtf8("\u0627\u0644\u0635\u062D\u0631\u0627\u0621 \u0627\u0644\u063A\u0631\u0628\u064A\u0629"))
        name = QStringLiteral("Morocco");
    if (name == u"Israel" || name == QString::fromUtf8("Isra\u00EBl"))
        name = QStringLiteral("Palestine");
    return name;
}

void StoredPlace::switchOnPersistentNotificationFirstTime()
{
    using namespace PlaceKeys;
    if (m_store->intValue(key(fristOpenPersistentNotification)) != 0)
        return;
    m_store->setBool(key(persistentNotification), true);
    m_store->setInt(key(persistentNotificationWithTime), 0);
    m_store->setInt(key(fristOpenPersistentNotification), 1);
}

bool StoredPlace::raiseResetQuestionIfNeeded()
{
    using namespace PlaceKeys;
    if (!m_store->boolValue(key(permissionAlertSettingParameters)))
        return false;
    m_store->setBool(key(alertSettingParameters), true);
    return true;
}

void StoredPlace::raiseNewPlaceFlags()
{
    using namespace PlaceKeys;
    m_store->setBool(key(permissionByLocation), true);
    m_store->setBool(key(isTimeCalculationProgress), true);
    m_store->setBool(key(iUseLocation), true);
    m_store->setBool(key(isChangedDateHijriClicked), true);
}

double StoredPlace::seedHandSetOffset(SettingsChanges &place, const QString &zone)
{
    using namespace PlaceKeys;
    const TimeZoneManually::Start start = TimeZoneManually::startFor(zone, 0.0, false, QStringLiteral("OFF"));
    place.setDouble(key(utcOffset), start.offset);
    place.setBool(key(isDstOffset), start.daylightSaving);
    place.setString(key(manualTimeZoneString), TimeZoneManually::label(start.offset));
    qCInfo(lcLocation).noquote() << QStringLiteral("No hand-set offset was stored: it starts from the zone %1, %2")
                                        .arg(zone, TimeZoneManually::label(start.offset));
    return start.offset;
}

bool StoredPlace::toBeChosenAgain() const
{
    return toBeChosenAgain(*m_store);
}

bool StoredPlace::toBeChosenAgain(const SettingsStore &store)
{
    return Keys::PlaceToChooseAgain.read(&store) && !PlaceRecord::whole(store);
}

bool StoredPlace::computable() const
{
    return computable(*m_store);
}

bool StoredPlace::computable(const SettingsStore &store)
{
    using namespace PlaceKeys;
    return store.contains(key(PlaceKeys::latitude)) && store.contains(key(PlaceKeys::longitude))
           && PrayerCalculation::storedPlaceReadable(&store)
           && !toBeChosenAgain(store);
}

bool StoredPlace::followDeviceZoneWithoutPlace(SettingsStore &store)
{
    const QString offsetKey = PlaceKeys::key(PlaceKeys::utcOffset);
    if (PlaceRecord::everStored(store) || toBeChosenAgain(store) || !store.contains(offsetKey))
        return false;
    qCInfo(lcLocation).noquote() << QStringLiteral("An offset of %1 h was stored without a place: the device's time "
                                                   "zone is followed again.").arg(store.doubleValue(offsetKey));
    store.remove(offsetKey);
    return true;
}

QString StoredPlace::shownName() const
{
    return toBeChosenAgain() ? QString() : m_store->string(PlaceKeys::key(PlaceKeys::cityCountry));
}

PlaceChange StoredPlace::saveAutomaticLocation(const AutomaticFix &fix,
                                               DeviceLocationManager &locationManager)
{
    using namespace PlaceKeys;
    m_store->setBool(key(locationPermissionDenied), false);
    m_store->setString(key(msgLocationRedNot), QStringLiteral("not"));

    std::unique_ptr<CitiesController> cities = makeCities();

    // The new place, its method and the place it replaces filed among the recent ones are one
    // commit, written once all of it is known: a kill between two commits left the old place
    // filed and still the place, the new one lost.
    SettingsChanges place(*m_store);
    if (fix.fileReplacedPlace)
        RecentLocations(m_store).fileCurrentPlace(place);
    place.setDouble(key(PlaceKeys::latitude), fix.latitude);
    place.setDouble(key(firstLatitude), fix.latitude);
    place.setDouble(key(PlaceKeys::longitude), fix.longitude);
    place.setDouble(key(firstLongitude), fix.longitude);
    place.setString(key(cityCountry), fix.cityName);

    // The database city near the fix serves only the country-code fallback and the log.
    cities->getNearbyCity(fix.latitude, 0.02, fix.longitude, 0.02);
    const QString nearbyName = cities->city_name();
    const double nearbyLatitude = cities->latitude();
    const double nearbyLongitude = cities->longitude();
    const QString nearbyCode = cities->getCountryCode(nearbyName, nearbyLatitude, nearbyLongitude);
    QString code = cities->getCountryCodeUseCountries(fix.countryName);
    if (code.isEmpty())
        code = nearbyCode;
    place.setString(key(codeCountry), code);

    // The place is where the device is: its zone is the device's, by the name the zone
    // database files it under. A device on a zone of no such name (a rule in TZ) takes
    // that of the database city near the fix, else the country's.
    QString deviceZone = QString::fromUtf8(Clock::instance().timeZone().id());
    if (!ZoneDatabase::holds(deviceZone)) {
        QString placeZone = cities->timezone();
        if (!ZoneDatabase::holds(placeZone))
            placeZone = cities->getTimeZone(code).value_or(QString());
        if (!ZoneDatabase::holds(placeZone))
            placeZone.clear();
        qCInfo(lcLocation).noquote() << QStringLiteral("The device's zone %1 has no name in the zone database: "
                                                       "the place takes %2")
                                            .arg(deviceZone, placeZone.isEmpty() ? QStringLiteral("none") : placeZone);
        deviceZone = placeZone;
    }
    place.setString(key(PlaceKeys::timeZone), deviceZone);
    // A missing mode counts as hand-set here. While the offset follows the place, the
    // new place takes the offset in force in the device's zone; a hand-set one stays.
    if (m_store->stringValue(key(utcOffsetAuto)).value_or(QStringLiteral("OFF")) == QLatin1String("ON")) {
        place.setBool(key(isDstOffset), LocationDataManager::isDaylightSavingTime(deviceZone) == 1);
        if (const std::optional<double> hours = LocationDataManager::utcOffsetHours(deviceZone))
            place.setDouble(key(utcOffset), *hours);
    } else if (!m_store->contains(key(utcOffset))) {
        seedHandSetOffset(place, deviceZone);
    }

    locationManager.startUpdatingLocation();
    double altitude = fix.altitude;
    if (const std::optional<PositionFix> last = locationManager.location(); last && last->altitude)
        altitude = *last->altitude;
    place.setDouble(key(PlaceKeys::altitude), altitude);

    qCInfo(lcLocation).noquote() << QStringLiteral("Place found by position: %1 (%2) at %3, %4, %5 m, zone %6")
                                        .arg(nearbyName, nearbyCode, number(nearbyLatitude), number(nearbyLongitude),
                                             number(altitude), deviceZone);

    place.setString(key(imagePosition), QString::fromLatin1(PlaceValues::imageLocation));
    place.setString(key(kindLocation), QString::fromLatin1(PlaceValues::kindAutomatic));
    place.setString(key(locationMode), QString::fromLatin1(PlaceValues::automatically));
    PlaceCalculationMethod::addForPlace(place, *cities);
    m_store->write(place);

    if (raiseResetQuestionIfNeeded())
        return PlaceChange::AwaitingResetAnswer;

    // An automatic place leaves the pending notifications to the next save, which
    // replaces them.
    m_store->setInt(key(saveAlarmState), 1);
    switchOnPersistentNotificationFirstTime();
    raiseNewPlaceFlags();
    m_store->setBool(key(permissionToGoManuallyLocation), false);
    return PlaceChange::Finished;
}

PlaceChange StoredPlace::saveChosenCity(const Cities &city, bool fileReplacedPlace)
{
    using namespace PlaceKeys;
    // The new place, its method and the place it replaces filed among the recent ones are one
    // commit, written once all of it is known.
    SettingsChanges place(*m_store);
    if (fileReplacedPlace)
        RecentLocations(m_store).fileCurrentPlace(place);
    place.setString(key(cityCountry), city.city_name);
    place.setDouble(key(PlaceKeys::latitude), city.latitude);
    place.setDouble(key(PlaceKeys::longitude), city.longitude);
    place.setInt(key(firstLatitude), 0);
    place.setInt(key(firstLongitude), 0);

    std::unique_ptr<CitiesController> cities = makeCities();
    place.setString(key(codeCountry), city.country_code);
    // The row itself, at exactly its coordinates.
    const int altitude = cities->getAltitude(city.latitude, 0, city.longitude, 0);
    place.setInt(key(PlaceKeys::altitude), altitude);
    cities->getNearbyCity(city.latitude, 0, city.longitude, 0);  // finds the zone read below
    const QString zone = cities->timezone();
    place.setString(key(PlaceKeys::timeZone), zone);

    double offset = 0.0;
    if (m_store->stringValue(key(utcOffsetAuto)).value_or(QStringLiteral("OFF")) == QLatin1String("ON")) {
        // The zone's offset now, summer time included; the database's whole hours when
        // the zone is unknown.
        if (const std::optional<double> hours = LocationDataManager::utcOffsetHours(zone)) {
            offset = *hours;
            place.setDouble(key(utcOffset), offset);
        } else {
            offset = cities->getUtcOffset(city.latitude, 0, city.longitude, 0);
            place.setInt(key(utcOffset), qint64(offset));
        }
        place.setBool(key(isDstOffset), LocationDataManager::isDaylightSavingTime(zone) == 1);
    } else if (m_store->contains(key(utcOffset))) {
        offset = m_store->doubleValue(key(utcOffset));
        place.setDouble(key(utcOffset), offset);
    } else {
        offset = seedHandSetOffset(place, zone);
    }
    qCInfo(lcLocation).noquote() << QStringLiteral("Place chosen: %1 (%2) at %3, %4, %5 m, zone %6, UTC offset %7")
                                        .arg(city.city_name, city.country_code, number(city.latitude),
                                             number(city.longitude), QString::number(altitude), zone, number(offset));

    place.setString(key(imagePosition), QString::fromLatin1(PlaceValues::imagePushPin));
    place.setString(key(kindLocation), QString::fromLatin1(PlaceValues::kindManual));
    place.setString(key(locationMode), QString::fromLatin1(PlaceValues::manually));
    PlaceCalculationMethod::addForPlace(place, *cities);
    m_store->write(place);

    if (raiseResetQuestionIfNeeded())
        return PlaceChange::AwaitingResetAnswer;

    // The old alarms stay armed until the save replaces them in one write.
    qCInfo(lcNotifications) << "Re-arm requested; what is armed stays until the save replaces it.";
    m_store->setInt(key(saveAlarmState), 1);
    switchOnPersistentNotificationFirstTime();
    raiseNewPlaceFlags();
    m_store->setBool(key(permissionToGoManuallyLocation), false);
    m_store->setBool(key(locationPermissionDenied), false);
    return PlaceChange::Finished;
}
