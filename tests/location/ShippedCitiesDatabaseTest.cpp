#include "LibcZone.h"
#include "location/CitiesController.h"
#include "location/LocationDataManager.h"
#include "location/PlaceRecord.h"
#include "engine/EffectiveOffset.h"
#include "world_cities/WorldCitiesManager.h"
#include "TuvalekTest.h"

#include <QFileInfo>
#include <QSet>
#include <SQLiteCpp/SQLiteCpp.h>

// The database that ships with the application: real, complete, and holding the places
// the application relies on.
class ShippedCitiesDatabase : public TuvalekTest
{
};

TEST_F(ShippedCitiesDatabase, IsThereWithEveryCountryOfItsCities)
{
    const QString path = CitiesController::databasePath();
    ASSERT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    EXPECT_GT(db.execAndGet("SELECT count(*) FROM cities").getInt(), 150000);
    EXPECT_GT(db.execAndGet("SELECT count(*) FROM countries").getInt(), 200);
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM cities WHERE country_code NOT IN "
                            "(SELECT country_code FROM countries)").getInt(), 0);
}

TEST_F(ShippedCitiesDatabase, HoldsTheFirstStartWorldCitiesAtTheirExactCoordinates)
{
    struct Case { double lat; double lon; int altitude; const char *zone; };
    // The three world cities written at first start.
    const Case cases[] = {
        {31.76904, 35.21633, 786, "Asia/Jerusalem"},
        {24.46861, 39.61417, 603, "Asia/Riyadh"},
        {21.42664, 39.82563, 333, "Asia/Riyadh"},
    };
    CitiesController c;
    ASSERT_TRUE(c.isOpen());
    for (const Case &k : cases) {
        SCOPED_TRACE(k.zone);
        EXPECT_DOUBLE_EQ(c.getNearbyCity(k.lat, 0, k.lon, 0), k.lat);
        EXPECT_EQ(c.timezone(), k.zone);
        EXPECT_EQ(c.getAltitude(k.lat, 0, k.lon, 0), k.altitude);
        EXPECT_EQ(c.getUtcOffset(k.lat, 0, k.lon, 0), k.lat > 30 ? 2 : 3);
    }
    EXPECT_EQ(c.getCountryCode("Makkah", 21.42664, 39.82563), "SA");
}

// Every zone of its cities is one the system knows, under the very name the database
// gives (two of them, America/Yellowknife and Asia/Choibalsan, are links of the zone
// database since 2023 and 2024): a place there is whole and follows its zone's rules, in
// winter and summer, as the stored place, a pick of the search and a world city.
TEST_F(ShippedCitiesDatabase, EveryZoneOfItsCitiesIsKnownAndFollowed)
{
    SQLite::Database db(CitiesController::databasePath().toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement zones(db, "SELECT timezone, min(latitude), min(longitude) FROM cities GROUP BY timezone");
    QSet<QString> seen;
    store().setString("utc_Offset_auto", "ON");
    while (zones.executeStep()) {
        const QString zone = QString::fromStdString(zones.getColumn(0).getString());
        SCOPED_TRACE(zone.toStdString());
        seen.insert(zone);
        store().setString("time_zone", zone);
        store().setDouble("latitude", zones.getColumn(1).getDouble());
        store().setDouble("longitude", zones.getColumn(2).getDouble());
        EXPECT_TRUE(PlaceRecord::holds(store(), "time_zone"));
        EXPECT_FALSE(PlaceRecord::missingKeys(store()).contains("time_zone"));
        ASSERT_TRUE(EffectiveOffset::followedZone(&store()).has_value());
        const LibcZone libc(zone.toUtf8());
        for (const QDate day : {QDate(2026, 1, 15), QDate(2026, 7, 15)}) {
            const QDateTime noon(day, QTime(12, 0), QTimeZone::utc());
            const double expected = libc.offsetHoursAt(noon);
            EXPECT_EQ(EffectiveOffset::ofStoredPlaceOnDay(day, &store()), expected) << day.month();
            EXPECT_EQ(WorldCitiesManager::offsetHoursAt(zone, 0.0, noon), expected) << day.month();
            clock().setNow(noon);
            EXPECT_EQ(LocationDataManager::utcOffsetHours(zone), expected) << day.month();
            EXPECT_NE(LocationDataManager::isDaylightSavingTime(zone), 2) << day.month();
        }
    }
    EXPECT_GT(seen.size(), 350);
    EXPECT_TRUE(seen.contains("America/Yellowknife"));
    EXPECT_TRUE(seen.contains("Asia/Choibalsan"));
}

TEST_F(ShippedCitiesDatabase, CarriesTheMethodsOfCitiesAndCountries)
{
    CitiesController c;
    EXPECT_EQ(c.getCalcMethodUseCities("makkah", "SA"), "makkah");
    EXPECT_EQ(c.getCalcMethodUseCities("Montreal", "CA"), "canadamontreal");
    EXPECT_EQ(c.getCalcMethodUseCities("Muscat", "OM"), "omanMuscat");
    EXPECT_EQ(c.getCalcMethodUseCities("Medina", "SA"), "");
    EXPECT_EQ(c.getCalcMethodUseCountries("SA"), "mwl");
    EXPECT_EQ(c.getCalcMethodUseCountries("PS"), "palestine");
    EXPECT_EQ(c.getCalcMethodUseCountries("NE"), "makkah");
    EXPECT_EQ(c.getCountryCodeUseCountries("Niger"), "NE");
    EXPECT_EQ(c.getCountryCodeUseCountries("Nigeria"), "NG");
    EXPECT_EQ(c.getTimeZone("SA"), std::optional<QString>("Asia/Riyadh"));
}

TEST_F(ShippedCitiesDatabase, FindsCitiesByArabicAndFrenchNames)
{
    CitiesController c;

    const QList<Cities> arabic = c.searchCities("مكة المكرمة");
    EXPECT_EQ(store().string("key_detected_language"), "city_name_ar");
    ASSERT_FALSE(arabic.isEmpty());
    EXPECT_EQ(arabic.first().city_name, "مكة المكرمة");
    EXPECT_DOUBLE_EQ(arabic.first().latitude, 21.42664);
    EXPECT_EQ(c.getCountryName("SA"), "المملكة العربية السعودية");

    const QList<Cities> french = c.searchCities("Pékin");
    EXPECT_EQ(store().string("key_detected_language"), "city_name_fr");
    ASSERT_FALSE(french.isEmpty());
    EXPECT_EQ(french.first().city_name, "Pékin");
    EXPECT_EQ(french.first().country_code, "CN");
    EXPECT_EQ(c.getCountryName("CN"), "Chine");

    const QList<Cities> english = c.searchCities("Paris");
    EXPECT_EQ(store().string("key_detected_language"), "city_name");
    ASSERT_FALSE(english.isEmpty());
    EXPECT_EQ(english.first().city_name, "Paris");
    EXPECT_EQ(english.first().country_code, "FR"); // the largest of the equal names
    EXPECT_EQ(c.getCountryName("FR"), "France");
}

// Names typed without the letters of the place's own spelling (Turkish dotless i and
// cedillas, apostrophes, accents, Arabic script) and names English speakers use: the
// city sits at the head of the list.
TEST_F(ShippedCitiesDatabase, FindsCitiesWhateverTheirSpellingOrLetterCase)
{
    struct Case
    {
        QString typed;
        QString name;      // as listed (the column of the typed text's language)
        QString country;
        double latitude;
        int within;        // the city is among the first `within` rows
    };
    const QList<Case> cases = {
        {"izmir", "İzmir", "TR", 38.41273, 1},
        {"İZMİR", "İzmir", "TR", 38.41273, 1},
        {"Eskisehir", "Eskişehir", "TR", 39.77667, 1},
        {"Sanliurfa", "Şanlıurfa", "TR", 37.16708, 1},
        {"Diyarbakir", "Diyarbakır", "TR", 37.91363, 1},
        {"Uskudar", "Üsküdar", "TR", 41.02274, 3},
        {"Taif", "Ta’if", "SA", 21.27028, 3},
        {"Mecca", "Makkah", "SA", 21.42664, 2},
        // Read as French ("saint"), found only under its English name: the default
        // column lists it.
        {"Saint Petersburg", "Saint Petersburg", "RU", 59.93863, 2},
        {"Saint-Pétersb", "Saint-Pétersbourg", "RU", 59.93863, 2},
        {"Sao Paulo", "São Paulo", "BR", -23.5475, 1},
        {"São Paulo", "São Paulo", "BR", -23.5475, 1},
        {"zurich", "Zürich", "CH", 47.36667, 1},
        {"Zürich", "Zürich", "CH", 47.36667, 1},
        {"القاهرة", "القاهرة", "EG", 30.06263, 1},
        {"Montréal", "Montréal", "CA", 45.50884, 1},
        {"montreal", "Montreal", "CA", 45.50884, 1},
        {"Al-Quds", "Jerusalem", "IL", 31.76904, 3},
        {"al quds", "Jerusalem", "IL", 31.76904, 3},
    };
    CitiesController c;
    ASSERT_TRUE(c.isOpen());
    for (const Case &k : cases) {
        SCOPED_TRACE(k.typed.toStdString());
        const QList<Cities> found = c.searchCities(k.typed);
        qsizetype at = -1;
        for (qsizetype i = 0; i < found.size() && at < 0; ++i) {
            if (found.at(i).country_code == k.country && qAbs(found.at(i).latitude - k.latitude) < 1e-4)
                at = i;
        }
        ASSERT_GE(at, 0) << found.size() << " rows, first "
                         << (found.isEmpty() ? std::string() : found.first().city_name.toStdString());
        EXPECT_LT(at, k.within);
        EXPECT_EQ(found.at(at).city_name, k.name);
    }
}

// One row per city, however many of its names begin with the text.
TEST_F(ShippedCitiesDatabase, ListsACityOnceWhenSeveralOfItsNamesMatch)
{
    CitiesController c;
    const QList<Cities> found = c.searchCities("Saint-Peters");
    QSet<QString> seen;
    for (const Cities &city : found) {
        const QString id = city.country_code + QString::number(city.latitude, 'g', 10)
            + QString::number(city.longitude, 'g', 10);
        EXPECT_FALSE(seen.contains(id)) << city.city_name.toStdString();
        seen.insert(id);
    }
    EXPECT_FALSE(found.isEmpty());
}

// Texts long enough for the search that fold to fewer than three characters find
// nothing rather than a large part of the table.
TEST_F(ShippedCitiesDatabase, TextsThatFoldToAlmostNothingFindNothing)
{
    CitiesController c;
    for (const char *typed : {"''''", "’’’s", "- - - -", "'a'b'", "sa''"}) {
        SCOPED_TRACE(typed);
        EXPECT_TRUE(c.searchCities(QString::fromUtf8(typed)).isEmpty());
    }
    EXPECT_FALSE(c.searchCities(QStringLiteral("'Ain'")).isEmpty());
}

// A city whose whole name is shorter than the search's minimum is found by that name
// (a prefix that short would list thousands): "Qom" could never be found before.
TEST_F(ShippedCitiesDatabase, FindsACityByAWholeNameShorterThanTheMinimum)
{
    const struct { const char *typed; const char *first; const char *country; } cases[] = {
        {"Qom", "Qom", "IR"},
        {"qom", "Qom", "IR"},
        {"Fès", "Fès", "MA"},
        {"fes", "Fès", "MA"},
        {"فاس", "فاس", "MA"},
    };
    CitiesController c;
    for (const auto &k : cases) {
        SCOPED_TRACE(k.typed);
        const QList<Cities> found = c.searchCities(QString::fromUtf8(k.typed));
        ASSERT_FALSE(found.isEmpty());
        EXPECT_EQ(found.first().city_name, QString::fromUtf8(k.first));
        EXPECT_EQ(found.first().country_code, QString::fromUtf8(k.country));
        // Only whole names: no "Qomsheh" behind "Qom".
        for (const Cities &city : found)
            EXPECT_EQ(city.city_name.size(), QString::fromUtf8(k.first).size()) << city.city_name.toStdString();
    }
    // Still nothing for a short text that is no city's whole name.
    EXPECT_TRUE(c.searchCities(QStringLiteral("Qo")).isEmpty());
}

// A text read as French or Arabic lists the names of that language's column when some
// city was found under such a name, and falls back to the default names (and records
// that column) when none was.
TEST_F(ShippedCitiesDatabase, ALanguageSearchFallsBackToTheDefaultNames)
{
    const struct { const char *typed; const char *column; const char *first; } cases[] = {
        {"Saint Petersburg", "city_name", "Saint Petersburg"},
        {"Saint-Pétersbourg", "city_name_fr", "Saint-Pétersbourg"},
        {"Le Caire", "city_name_fr", "Le Caire"},
        {"القاهرة", "city_name_ar", "القاهرة"},
        {"Cairo", "city_name", "Cairo"},
    };
    CitiesController c;
    for (const auto &k : cases) {
        SCOPED_TRACE(k.typed);
        const QList<Cities> found = c.searchCities(QString::fromUtf8(k.typed));
        ASSERT_FALSE(found.isEmpty());
        EXPECT_EQ(found.first().city_name, QString::fromUtf8(k.first));
        EXPECT_EQ(store().string("key_detected_language"), k.column);
    }
}
