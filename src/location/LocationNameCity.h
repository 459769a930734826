#pragma once

#include <QString>

class LocationDataManager;
class SettingsStore;

// Fills in the city name of an automatic place that has none yet, from its coordinates.
// The home screen calls it every few seconds; the name arrives later in "city_country".
class LocationNameCity
{
public:
    // The location object is the given one or sharedLocationDataManager(); the cities
    // database the one at citiesDatabasePath, or the shipped one when empty.
    explicit LocationNameCity(LocationDataManager *locationData = nullptr, SettingsStore *store = nullptr,
                              const QString &citiesDatabasePath = QString());

    // Returns cityName at once. When the place is automatic, "permission_auto_location"
    // is 0, the latitude is not 0 and cityName is empty, starts three reverse
    // geocodings of the coordinates; each non-empty locality that comes back is written
    // to "city_country" (the last answer decides), with the calculation method the place
    // then takes ("method_calcul_used_db", PlaceCalculationMethod::addForPlace) in the same
    // commit when the name makes the place whole; failures print a line.
    QString cityNameForLocation(const QString &cityName, double latitude, double longitude);

private:
    LocationDataManager *m_locationData;
    SettingsStore *m_store;
    QString m_citiesDatabasePath;
};
