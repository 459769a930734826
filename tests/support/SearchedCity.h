#pragma once

#include "location/Cities.h"

#include <QString>

// A city as the city search lists it (name, coordinates and country code alone): what
// the location screen hands StoredPlace::saveChosenCity when the user picks it.
inline Cities searchedCity(const char *name, const char *countryCode, double latitude, double longitude)
{
    Cities city;
    city.city_name = QString::fromUtf8(name);
    city.country_code = QString::fromLatin1(countryCode);
    city.latitude = latitude;
    city.longitude = longitude;
    return city;
}
