#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One row of the cities database. A city search fills only `city_name` (the name from
// the column it searched, so an Arabic search gives Arabic names here), `latitude`,
// `longitude` and `country_code`; the other texts stay empty and the numbers 0.
struct Cities
{
    QString city_name;
    QString city_name_ar;
    QString city_name_fr;
    double latitude = 0.0;   // degrees, north positive
    double longitude = 0.0;  // degrees, east positive
    QString country_code;    // two letters, as in the countries table
    int altitude = 0;        // metres
    QString timezone;        // IANA identifier
    int utc_offset = 0;      // whole hours
    QString state_id;
    int id = 0;

    bool operator==(const Cities &) const = default;
};

Q_DECLARE_METATYPE(Cities)
