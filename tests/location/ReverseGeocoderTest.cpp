#include "LocationServicesFixture.h"

#include "location/HomeFunctions.h"
#include "location/ReverseGeocoder.h"

#include <QRandomGenerator>
#include <cmath>

namespace {

class CitiesReverseGeocoderTest : public LocationServicesTest
{
};

// Distances between the fixture's cities: Paris to Saint-Denis 9.2 km, Paris to
// Versailles 16.3 km.
TEST_F(CitiesReverseGeocoderTest, GivesTheNearestCityWithinFiftyKilometres)
{
    struct Case
    {
        const char *name;
        double latitude;
        double longitude;
        std::optional<QString> locality;
        std::optional<QString> country;
        std::optional<QString> code;
        std::optional<QString> zone;
    };
    const QList<Case> cases = {
        {"on Paris", 48.85341, 2.3488, u"Paris"_qs, u"France"_qs, u"FR"_qs, u"Europe/Paris"_qs},
        {"near Paris", 48.86, 2.34, u"Paris"_qs, u"France"_qs, u"FR"_qs, u"Europe/Paris"_qs},
        {"north of Paris, nearer Saint-Denis", 48.91, 2.35, u"Saint-Denis"_qs, u"France"_qs, u"FR"_qs,
         u"Europe/Paris"_qs},
        {"west, nearer Versailles", 48.82, 2.17, u"Versailles"_qs, u"France"_qs, u"FR"_qs, u"Europe/Paris"_qs},
        {"40 km north of Saint-Denis", 49.29, 2.35, u"Saint-Denis"_qs, u"France"_qs, u"FR"_qs,
         u"Europe/Paris"_qs},
        {"Manhattan", 40.75, -73.99, u"New York"_qs, u"United States"_qs, u"US"_qs, u"America/New_York"_qs},
        // A city whose country is not in the countries table still gives its code.
        {"Atlantis", 30.01, -40.01, u"Atlantis"_qs, std::nullopt, u"ZZ"_qs, u"Atlantic/Atlantis"_qs},
    };
    CitiesReverseGeocoder geocoder(citiesPath());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CitiesReverseGeocoder::Result result = geocoder.lookup(c.latitude, c.longitude);
        ASSERT_FALSE(result.error.has_value());
        ASSERT_EQ(result.placemarks.size(), 1);
        const Placemark &p = result.placemarks.first();
        EXPECT_EQ(p.locality, c.locality);
        EXPECT_EQ(p.country, c.country);
        EXPECT_EQ(p.isoCountryCode, c.code);
        EXPECT_EQ(p.timeZone, c.zone);
    }
}

TEST_F(CitiesReverseGeocoderTest, NothingFarAwayOrOffTheMap)
{
    CitiesReverseGeocoder geocoder(citiesPath());
    // 0, 0 lies in the Gulf of Guinea; 49.5 N is 63 km north of Saint-Denis.
    for (const auto &[latitude, longitude] : {std::pair{0.0, 0.0}, {49.5, 2.35}, {-89.9, 170.0}}) {
        const CitiesReverseGeocoder::Result result = geocoder.lookup(latitude, longitude);
        EXPECT_FALSE(result.error.has_value());
        EXPECT_TRUE(result.placemarks.isEmpty()) << latitude << ", " << longitude;
    }
    EXPECT_TRUE(geocoder.lookup(NAN, 2.0).error.has_value());
    EXPECT_TRUE(geocoder.lookup(91.0, 2.0).error.has_value());
    EXPECT_TRUE(CitiesReverseGeocoder(tempPath(u"missing.db"_qs)).lookup(48.85, 2.35).error.has_value());
}

// Against a brute-force search over a dense random set of cities: the box search finds
// the nearest one (within its 0.1 km tolerance) with a bounded number of queries.
TEST_F(CitiesReverseGeocoderTest, AgreesWithBruteForceOnADenseMap)
{
    const QString path = tempPath(u"dense.db"_qs);
    struct City
    {
        double latitude, longitude;
    };
    QList<City> all;
    {
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        createCitiesTables(db);
        db.exec("CREATE INDEX cities_position ON cities (latitude, longitude);");
        SQLite::Transaction transaction(db);
        SQLite::Statement insert(db, "INSERT INTO cities VALUES (?1, '', '', ?2, ?3, 'XX', 0, 'UTC', 0, NULL)");
        QRandomGenerator random(20260310);
        for (int i = 0; i < 3000; ++i) {
            const City city{45.0 + random.generateDouble() * 2.0, 5.0 + random.generateDouble() * 3.0};
            all.append(city);
            insert.bind(1, "c" + std::to_string(i));
            insert.bind(2, city.latitude);
            insert.bind(3, city.longitude);
            insert.exec();
            insert.reset();
        }
        transaction.commit();
    }
    CitiesReverseGeocoder geocoder(path);
    QRandomGenerator random(7);
    int maxQueries = 0;
    for (int i = 0; i < 40; ++i) {
        const double latitude = 45.2 + random.generateDouble() * 1.6;
        const double longitude = 5.2 + random.generateDouble() * 2.6;
        double nearest = 1e9;
        for (const City &city : all)
            nearest = std::min(nearest, HomeFunctions::distanceKm(latitude, longitude, city.latitude, city.longitude));
        const CitiesReverseGeocoder::Result result = geocoder.lookup(latitude, longitude);
        ASSERT_EQ(result.placemarks.size(), 1);
        const QString name = *result.placemarks.first().locality;
        const City found = all[name.mid(1).toInt()];
        EXPECT_LE(HomeFunctions::distanceKm(latitude, longitude, found.latitude, found.longitude), nearest + 0.1)
            << latitude << ", " << longitude;
        maxQueries = std::max(maxQueries, result.queries);
    }
    EXPECT_LE(maxQueries, 64);
}

TEST_F(CitiesReverseGeocoderTest, AnswersLaterOnTheEventLoop)
{
    CitiesReverseGeocoder geocoder(citiesPath());
    QObject context;
    int calls = 0;
    QList<Placemark> got;
    geocoder.reverseGeocode(48.85, 2.35, &context,
                            [&](const QList<Placemark> &placemarks, const std::optional<GeocodingError> &error) {
                                ++calls;
                                got = placemarks;
                                EXPECT_FALSE(error.has_value());
                            });
    EXPECT_EQ(calls, 0);
    settle();
    ASSERT_EQ(calls, 1);
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got.first().locality, u"Paris"_qs);
}

} // namespace
