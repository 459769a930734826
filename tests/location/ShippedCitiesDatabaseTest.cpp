#include "location/CitiesController.h"
#include "TuvalekTest.h"

#include <QFileInfo>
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
