#pragma once

#include "location/ReverseGeocoder.h"

#include <QList>
#include <QString>
#include <optional>

class DeviceLocationManager;
class SettingsStore;

// The first location fix of a launch: the last position the shared location manager
// knows (no new request is made) is kept as "first_latitude" / "first_longitude" (both
// removed when there is none) and reverse-geocoded, and the answer becomes the stored
// place name, country code and time zone. What one answer changes is written in one
// commit, with the method of a place that was whole before.
//
// The splash screen and the important notice run it; they differ only in how the answer
// is stored (Store below). Printed lines: "Please check your internet connection." for
// a network failure, "Failed to retrieve city information: <description>" for any other,
// "No placemark found." for an empty answer.
class FirstLocationFix
{
public:
    enum class Store {
        // A placemark without a country or a locality changes nothing.
        Splash,
        // The country's code and time zone are stored when the placemark has a country
        // and a locality; the locality for every placemark that has one, else "No city
        // name for the first position." is logged.
        Notice,
    };

    // Starts the fix and returns at once; the answer is stored later on the main thread.
    // The location manager is the given one, else the shared LocationDataManager's; the
    // geocoder comes from ReverseGeocoder::create(); the cities database is the one at
    // citiesDatabasePath, else the shipped one.
    static void run(Store store, DeviceLocationManager *locationManager = nullptr,
                    const QString &citiesDatabasePath = QString());

    // Stores one answer of the geocoder for the coordinate that was asked for.
    static void storePlacemark(Store store, const QList<Placemark> &placemarks,
                               const std::optional<GeocodingError> &error, double latitude,
                               double longitude, const QString &citiesDatabasePath = QString());
};
