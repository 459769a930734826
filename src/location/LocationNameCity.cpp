/*
 * Returns the city name it was given at once and, for an automatic place without one, starts
 * reverse geocodings whose answers reach the settings store later. The lookups share one string,
 * and each hands its locality to the same storing step, so a later answer overwrites an earlier
 * one. That step also decides the calculation method when nothing but the name was missing from
 * the stored place. The callbacks hold copies and a guarded store pointer, never the object that
 * started them.
 */
#include "location/LocationNameCity.h"
#include "platform/LogCategories.h"
#include "platform/SettingsKeys.h"

#include "location/CitiesController.h"
#include "location/LocationDataManager.h"
#include "location/PlaceCalculationMethod.h"
#include "location/PlaceRecord.h"
#include "location/ReverseGeocoder.h"
#include "platform/SettingsChanges.h"
#include "platform/SettingsStore.h"
#include "location/SharedLocationObjects.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <memory>

namespace {

// The answers may come after the caller has gone; they need only the store. The method is
// looked up by the place's row, its name included: it is written with the name, in one
// commit, where the name makes the place whole (as the seven-day save would look it up
// next), so that neither the home's next computation nor a start after a kill finds the
// named place computed with the method chosen before its name.
void storeCity(const QPointer<SettingsStore> &store, const QString &city, const QString &citiesDatabasePath)
{
    if (!store || city.isEmpty())
        return;
    // Read before the name is added, so the city key may be listed itself; it is taken out because
    // this commit supplies it. With only the city missing the list becomes empty and the method is
    // chosen; with the time zone missing as well, the name is written alone.
    QStringList missing = PlaceRecord::missingKeys(*store);
    missing.removeAll(Keys::CityCountry.key);
    SettingsChanges named(*store);
    named.setString(Keys::CityCountry.key, city);
    if (missing.isEmpty()) {
        const auto cities = citiesDatabasePath.isEmpty() ? std::make_unique<CitiesController>()
                                                         : std::make_unique<CitiesController>(citiesDatabasePath);
        // The name must already be in the changes here: the method lookup reads the city through
        // them.
        PlaceCalculationMethod::addForPlace(named, *cities);
    }
    store->write(named);
}

} // namespace

LocationNameCity::LocationNameCity(LocationDataManager *locationData, SettingsStore *store,
                                   const QString &citiesDatabasePath)
    : m_locationData(locationData ? locationData : &sharedLocationDataManager())
    , m_store(store ? store : SettingsStore::standard())
    , m_citiesDatabasePath(citiesDatabasePath)
{
}

QString LocationNameCity::cityNameForLocation(const QString &cityName, double latitude, double longitude)
{
    // Shared with the callbacks, which may run after this call has returned. The emptiness tests
    // below skip a later lookup only if an earlier one has already answered by then.
    auto name = std::make_shared<QString>(cityName);
    if (latitude == 0.0)
        return *name;
    if (m_store->intValue(Keys::PermissionAutoLocation.key) != 0
        || m_store->string(Keys::LocationAutomaticallyManually.key) != QLatin1String("Automatically"))
        return *name;

    const QPointer<SettingsStore> store(m_store);
    const QString citiesPath = m_citiesDatabasePath;
    QObject *context = QCoreApplication::instance();

    if (name->isEmpty()) {
        ReverseGeocoder::create()->reverseGeocode(
            latitude, longitude, context,
            [name, store, citiesPath](const QList<Placemark> &placemarks, const std::optional<GeocodingError> &error) {
                const std::optional<Placemark> nearest = nearestPlacemarkOrPrintWhy(placemarks, error);
                if (!nearest)
                    return;
                if (!nearest->locality) {
                    qCInfo(lcLocation) << "No city name for the position.";
                    return;
                }
                *name = *nearest->locality;
                storeCity(store, *name, citiesPath);
            });
    }

    if (name->isEmpty()) {
        ReverseGeocoder::create()->reverseGeocode(
            latitude, longitude, context,
            [name, store, citiesPath](const QList<Placemark> &placemarks, const std::optional<GeocodingError> &error) {
                const std::optional<Placemark> first = firstPlacemarkOrPrintWhy(placemarks, error);
                if (!first)
                    return;
                *name = first->locality.value_or(QString());
                // An answer without a locality arrives as an empty name, which storeCity() drops,
                // so a name stored by another lookup stays.
                storeCity(store, *name, citiesPath);
            });
    }

    if (name->isEmpty()) {
        m_locationData->placemarkCityCountry(
            latitude, longitude,
            [name, store, citiesPath](const std::optional<QString> &city, const std::optional<QString> &country,
                          const std::optional<GeocodingError> &error) {
                if (error) {
                    qCWarning(lcLocation).noquote() << "Cannot name the city at the position:" << error->description;
                    return;
                }
                // A city without a country is not stored by this lookup, unlike the two above; the
                // country serves only as this test.
                if (city && country) {
                    *name = *city;
                    storeCity(store, *name, citiesPath);
                    return;
                }
                qCInfo(lcLocation) << "No city or country for the position.";
            });
    }

    return *name;
}
