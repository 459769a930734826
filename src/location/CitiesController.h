#pragma once

#include "location/Cities.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <memory>
#include <optional>

namespace SQLite {
class Database;
}

// The queries on the cities database that ships with the application (tables `cities`
// and `countries`). The database is only read: the connection is opened read-only, and
// every text that comes from outside is a bound parameter.
//
// Each query keeps what it read in the fields below (the last row read, for methods
// that read several) and returns the field it answers with. A query that finds no row,
// or cannot run, resets the fields it would have written to empty / 0 and answers with
// that, so a result never carries over from an earlier call.
//
// When the database file is missing or unreadable, one line is printed and every
// query answers with its empty result.
//
// Not thread-safe: every caller uses it from the main thread.
class CitiesController
{
public:
    // Opens the shipped database (databasePath()).
    CitiesController();
    // Opens the database at `path` (tests, benchmarks).
    explicit CitiesController(const QString &path);
    ~CitiesController();

    CitiesController(const CitiesController &) = delete;
    CitiesController &operator=(const CitiesController &) = delete;

    // The shipped "TuvalekDB.db": in an installed tree, the "resources" folder under
    // <executable>/../share/tuvalek/; otherwise the source tree's resources folder.
    // Resolved once per process.
    static QString databasePath();

    // The instance kept for the life of the process, used by the location screen and the
    // add-world-city screen. Every other user makes a short-lived controller of its own.
    static CitiesController &sharedCitiesController();

    bool isOpen() const { return m_db != nullptr; }
    // Whether the last search or method lookup could not read the database (missing,
    // unreadable, damaged): its empty answer then says nothing about the place, and a
    // stored choice made from an earlier answer must be kept.
    bool lastQueryFailed() const { return m_lastQueryFailed; }

    // Country code of the city with this whole name (ASCII letter case ignored) at
    // exactly these coordinates.
    QString getCountryCode(const QString &cityName, double latitude, double longitude);

    // The box queries: rows with latitude in [latitude - latitudeHalfWidth,
    // latitude + latitudeHalfWidth] and longitude likewise; the last row read (the
    // northernmost) is kept. Half-widths of 0 match a city at exactly those coordinates.
    int getAltitude(double latitude, double latitudeHalfWidth,
                    double longitude, double longitudeHalfWidth);
    int getUtcOffset(double latitude, double latitudeHalfWidth,
                     double longitude, double longitudeHalfWidth);
    // Keeps the row's city_name, latitude, longitude and timezone; returns latitude().
    double getNearbyCity(double latitude, double latitudeHalfWidth,
                         double longitude, double longitudeHalfWidth);
    // The whole row at exactly these coordinates (the first in the database's order when
    // several share them), as a place chosen from the database was stored; none when no
    // row lies there or the query cannot run (lastQueryFailed tells which).
    std::optional<Cities> cityAt(double latitude, double longitude);

    // Cities with a name that begins with `text`, shortest first. Names are compared in
    // their folded form (SearchKey: letter case, accents, dotted and dotless i,
    // apostrophes and hyphens do not count), under any of a city's names: default,
    // French, Arabic and, for larger places, the other names English speakers use
    // ("Mecca"). The name listed is the one of the column that follows the language of
    // the text (Arabic, French or the default names); when no city found has a name
    // in the Arabic or French column that begins with the text, the default names are
    // listed instead. The column listed is stored under "key_detected_language" on
    // every call. A text shorter than 4 characters (7 when it holds a space) lists only
    // the cities with exactly that name ("Qom", "Fès" typed as "fes"): a prefix that
    // short would list thousands. A database without search keys is searched by
    // prefix (or whole name) in that column alone (ASCII letter case ignored).
    QList<Cities> searchCities(const QString &text);
    // Whether searchCities looks for the names that begin with `text` (it is long
    // enough), rather than for the whole name.
    static bool searchesByPrefix(const QString &text);

    // Country name for a whole country code (letter case ignored), in the language
    // column of the last city search ("key_detected_language").
    QString getCountryName(const QString &countryCode);
    // The same in the language of `locale`: Arabic and French have columns of their
    // own, every other language reads the default names.
    QString getCountryName(const QString &countryCode, const QLocale &locale);

    // Time zone of the first city of the country; none when the country has no city.
    std::optional<QString> getTimeZone(const QString &countryCode);

    // The city's own calculation-method code (the name with its first letter upper-cased,
    // in that country); empty when the city has none and the country's applies. A name
    // that is no default name of the country's cities is looked up as an Arabic or French
    // one (a world city added from an Arabic search keeps its Arabic name).
    QString getCalcMethodUseCities(const QString &cityName, const QString &countryCode);

    // The default name (column city_name) of a stored place's row, whatever language the
    // place was searched in: the city of that country at these coordinates (a name of
    // it equal to `cityName` first), else the city of that country whose default,
    // Arabic or French name is `cityName`. `cityName` itself when no row matches.
    QString defaultCityName(const QString &cityName, const QString &countryCode,
                            double latitude, double longitude);

    // The place's own calculation-method code, looked up under its row's default name
    // (defaultCityName), so a place chosen under its Arabic or French name gets the same
    // method as under its default one; empty when the city has none.
    QString getCalcMethodOfPlace(const QString &cityName, const QString &countryCode,
                                 double latitude, double longitude);

    // Country code for a whole country name (ASCII letter case ignored).
    QString getCountryCodeUseCountries(const QString &countryName);

    // The country's default calculation-method code.
    QString getCalcMethodUseCountries(const QString &countryCode);

    // The kept results.
    QString city_name() const { return m_city_name; }
    QString city_name_ar() const { return m_city_name_ar; }
    QString city_name_fr() const { return m_city_name_fr; }
    double latitude() const { return m_latitude; }
    double longitude() const { return m_longitude; }
    QString country_code() const { return m_country_code; }
    QString countryName() const { return m_countryName; }
    int altitude() const { return m_altitude; }
    QString timezone() const { return m_timezone; }
    int utc_offset() const { return m_utc_offset; }
    QString state_id() const { return m_state_id; }
    int id() const { return m_id; }
    QString calc_method() const { return m_calc_method; }

private:
    void open(const QString &path);
    // `wholeName`: the names equal to the text, not those that begin with it.
    QList<Cities> searchByKey(const QString &text, const char *column, bool wholeName);
    QList<Cities> searchByColumn(const QString &text, const char *column, bool wholeName);
    QString countryNameFrom(const char *column, const QString &countryCode);

    std::unique_ptr<SQLite::Database> m_db;
    bool m_hasSearchKeys = false;
    bool m_lastQueryFailed = false;

    QString m_city_name;
    QString m_city_name_ar;
    QString m_city_name_fr;
    double m_latitude = 0.0;
    double m_longitude = 0.0;
    QString m_country_code;
    QString m_countryName;
    int m_altitude = 0;
    QString m_timezone;
    int m_utc_offset = 0;
    QString m_state_id;
    int m_id = 0;
    QString m_calc_method;
};
