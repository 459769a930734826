#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

// The two tables of the shipped cities database, empty, for a test's own tiny database.
inline void createCitiesTables(SQLite::Database &db)
{
    db.exec(R"sql(
        CREATE TABLE cities (city_name TEXT, city_name_ar TEXT, city_name_fr TEXT,
            latitude REAL, longitude REAL, country_code TEXT, altitude INTEGER,
            timezone TEXT, utc_offset INTEGER, calc_method TEXT);
        CREATE TABLE countries (country_name TEXT, country_name_ar TEXT,
            country_name_fr TEXT, country_code TEXT, calc_method TEXT);
    )sql");
}
