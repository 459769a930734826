#include "shell/FirstLocationFix.h"
#include "platform/LogCategories.h"
#include "platform/SettingsKeys.h"

#include "location/CitiesController.h"
#include "location/PlaceCalculationMethod.h"
#include "location/PlaceRecord.h"
#include "platform/DeviceLocationManager.h"
#include "location/LocationDataManager.h"
#include "platform/SettingsChanges.h"
#include "platform/SettingsStore.h"
#include "location/SharedLocationObjects.h"

#include <QCoreApplication>
#include <QDebug>
#include <memory>

namespace {

std::unique_ptr<CitiesController> openCities(const QString &path)
{
    return path.isEmpty() ? std::make_unique<CitiesController>() : std::make_unique<CitiesController>(path);
}

// The country's code and the time zone of the place, from the cities database. The
// zone is that of the placemark, which the geocoder takes from the database city nearest
// to the coordinate; the first city of the country answers only when it has none (a
// country can span several zones, so its first city may be hours off).
struct CountryAnswer
{
    QString code;
    QString timeZone;
    bool foundByName = false;
};

CountryAnswer lookUpCountry(const Placemark &placemark, double latitude, double longitude, CitiesController *cities)
{
    CountryAnswer answer;
    const QString code = cities->getCountryCodeUseCountries(placemark.country.value_or(QString()));
    if (code.isEmpty()) {
        answer.code = cities->getCountryCode(placemark.locality.value_or(QString()), latitude, longitude);
        return answer;
    }
    answer.code = code;
    answer.foundByName = true;
    const QString nearestZone = placemark.timeZone.value_or(QString());
    answer.timeZone = !nearestZone.isEmpty() ? nearestZone : cities->getTimeZone(code).value_or(QString());
    return answer;
}

} // namespace

void FirstLocationFix::run(Store store, DeviceLocationManager *locationManager, const QString &citiesDatabasePath)
{
    SettingsStore *settings = SettingsStore::standard();
    DeviceLocationManager *manager =
        locationManager ? locationManager : sharedLocationDataManager().locationManager();
    const std::optional<PositionFix> fix = manager->location();

    double latitude = 0.0;
    double longitude = 0.0;
    if (fix) {
        latitude = fix->latitude;
        longitude = fix->longitude;
        settings->setDouble(Keys::FirstLatitude.key, latitude);
        settings->setDouble(Keys::FirstLongitude.key, longitude);
    } else {
        settings->remove(Keys::FirstLatitude.key);
        settings->remove(Keys::FirstLongitude.key);
    }

    // The answer is stored whoever started the fix and whether or not that screen is
    // still shown; `holder` is the context that keeps the answer coming. The geocoder
    // itself may go at once.
    auto *holder = new QObject(QCoreApplication::instance());
    ReverseGeocoder::create()->reverseGeocode(
        latitude, longitude, holder,
        [store, latitude, longitude, citiesDatabasePath, holder](
            const QList<Placemark> &placemarks, const std::optional<GeocodingError> &error) {
            storePlacemark(store, placemarks, error, latitude, longitude, citiesDatabasePath);
            holder->deleteLater();
        });
}

void FirstLocationFix::storePlacemark(Store store, const QList<Placemark> &placemarks,
                                      const std::optional<GeocodingError> &error, double latitude,
                                      double longitude, const QString &citiesDatabasePath)
{
    SettingsStore *settings = SettingsStore::standard();
    const std::optional<Placemark> nearest = nearestPlacemarkOrPrintWhy(placemarks, error);
    if (!nearest)
        return;

    const Placemark &placemark = *nearest;
    const bool hasLocality = placemark.locality.has_value();
    const bool hasCountry = placemark.country.has_value();
    if (store == Store::Splash && (!hasCountry || !hasLocality))
        return;

    // The name, the country, the zone and the method they give reach the file in one
    // commit: a kill between them would leave the name of one place beside the country,
    // zone or method of another. The method is looked up only for a place already whole,
    // as the seven-day save would look it up next; none is guessed from a place's fragments.
    const bool placeWhole = PlaceRecord::whole(*settings);
    const auto cities = openCities(citiesDatabasePath);
    SettingsChanges place(*settings);
    if (hasCountry && hasLocality) {
        const CountryAnswer country = lookUpCountry(placemark, latitude, longitude, cities.get());
        place.setString(Keys::CodeCountry.key, country.code);
        place.setString(Keys::TimeZone.key, country.timeZone);
        if (store == Store::Notice && country.foundByName)
            qCInfo(lcLocation).noquote() << "Country found by name:" << country.code << country.timeZone;
    }
    if (hasLocality)
        place.setString(Keys::CityCountry.key, *placemark.locality);
    else
        qCInfo(lcLocation) << "No city name for the first position.";
    if (placeWhole)
        PlaceCalculationMethod::addForPlace(place, *cities);
    settings->write(place);
}
