#include "location/LocationNameCity.h"
#include "platform/LogCategories.h"
#include "platform/SettingsKeys.h"

#include "location/LocationDataManager.h"
#include "location/ReverseGeocoder.h"
#include "platform/SettingsStore.h"
#include "location/SharedLocationObjects.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <memory>

namespace {

// The answers may come after the caller has gone; they need only the store.
void storeCity(const QPointer<SettingsStore> &store, const QString &city)
{
    if (store && !city.isEmpty())
        store->setString(Keys::CityCountry.key, city);
}

} // namespace

LocationNameCity::LocationNameCity(LocationDataManager *locationData, SettingsStore *store)
    : m_locationData(locationData ? locationData : &sharedLocationDataManager())
    , m_store(store ? store : SettingsStore::standard())
{
}

QString LocationNameCity::cityNameForLocation(const QString &cityName, double latitude, double longitude)
{
    auto name = std::make_shared<QString>(cityName);
    if (latitude == 0.0)
        return *name;
    if (m_store->intValue(Keys::PermissionAutoLocation.key) != 0
        || m_store->string(Keys::LocationAutomaticallyManually.key) != QLatin1String("Automatically"))
        return *name;

    const QPointer<SettingsStore> store(m_store);
    QObject *context = QCoreApplication::instance();

    if (name->isEmpty()) {
        ReverseGeocoder::create()->reverseGeocode(
            latitude, longitude, context,
            [name, store](const QList<Placemark> &placemarks, const std::optional<GeocodingError> &error) {
                const std::optional<Placemark> nearest = nearestPlacemarkOrPrintWhy(placemarks, error);
                if (!nearest)
                    return;
                if (!nearest->locality) {
                    qCInfo(lcLocation) << "No city name for the position.";
                    return;
                }
                *name = *nearest->locality;
                storeCity(store, *name);
            });
    }

    if (name->isEmpty()) {
        ReverseGeocoder::create()->reverseGeocode(
            latitude, longitude, context,
            [name, store](const QList<Placemark> &placemarks, const std::optional<GeocodingError> &error) {
                const std::optional<Placemark> first = firstPlacemarkOrPrintWhy(placemarks, error);
                if (!first)
                    return;
                *name = first->locality.value_or(QString());
                storeCity(store, *name);
            });
    }

    if (name->isEmpty()) {
        m_locationData->placemarkCityCountry(
            latitude, longitude,
            [name, store](const std::optional<QString> &city, const std::optional<QString> &country,
                          const std::optional<GeocodingError> &error) {
                if (error) {
                    qCWarning(lcLocation).noquote() << "Cannot name the city at the position:" << error->description;
                    return;
                }
                if (city && country) {
                    *name = *city;
                    storeCity(store, *name);
                    return;
                }
                qCInfo(lcLocation) << "No city or country for the position.";
            });
    }

    return *name;
}
