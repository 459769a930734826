#include "CommittedStates.h"
#include "LocationServicesFixture.h"

#include "platform/DeviceLocationManager.h"
#include "location/LocationDataManager.h"
#include "location/LocationNameCity.h"

namespace {

class LocationNameCityTest : public LocationServicesTest
{
protected:
    void SetUp() override
    {
        LocationServicesTest::SetUp();
        store().setString(u"location_automatically_manually"_qs, u"Automatically"_qs);
        store().setInt(u"permission_auto_location"_qs, 0);
        auto geocoder = std::make_unique<FakeReverseGeocoder>();
        m_sharedGeocoder = geocoder.get();
        m_data = std::make_unique<LocationDataManager>(
            nullptr, std::make_unique<DeviceLocationManager>(nullptr, std::make_unique<FakePositionSource>()),
            std::move(geocoder));
        settle();
    }
    void TearDown() override
    {
        m_data.reset();
        LocationServicesTest::TearDown();
    }

    LocationNameCity lookup() { return LocationNameCity(m_data.get(), &store()); }
    LocationNameCity lookupIn(SettingsStore &watched) { return LocationNameCity(m_data.get(), &watched, citiesPath()); }
    FakeReverseGeocoder &sharedGeocoder() { return *m_sharedGeocoder; }
    int allRequests() const { return geocoderRequests() + int(m_sharedGeocoder->requests().size()); }

private:
    FakeReverseGeocoder *m_sharedGeocoder = nullptr;
    std::unique_ptr<LocationDataManager> m_data;
};

TEST_F(LocationNameCityTest, LooksUpOnlyForAnAutomaticPlaceWithoutAName)
{
    struct Case
    {
        const char *name;
        const char *mode;
        int permission;
        QString city;
        double latitude;
    };
    const QList<Case> cases = {
        {"manual place", "Manually", 0, QString(), 48.85},
        {"latitude 0", "Automatically", 0, QString(), 0.0},
        {"lookups not allowed", "Automatically", 1, QString(), 48.85},
        {"name known", "Automatically", 0, u"Paris"_qs, 48.85},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        store().setString(u"location_automatically_manually"_qs, QString::fromLatin1(c.mode));
        store().setInt(u"permission_auto_location"_qs, c.permission);
        EXPECT_EQ(lookup().cityNameForLocation(c.city, c.latitude, 2.35), c.city);
        settle();
        EXPECT_EQ(allRequests(), 0);
        EXPECT_TRUE(lines().isEmpty());
        EXPECT_FALSE(store().contains(u"city_country"_qs));
    }
}

TEST_F(LocationNameCityTest, AnEmptyNameStartsThreeLookupsAndTheLocalityIsStored)
{
    setGeocoderAnswer({{placemark(u"Paris"_qs, u"France"_qs, u"FR"_qs)}, std::nullopt});
    sharedGeocoder().setAnswer({{placemark(u"Paris"_qs, u"France"_qs, u"FR"_qs)}, std::nullopt});
    EXPECT_EQ(lookup().cityNameForLocation(QString(), 48.85, 2.35), QString());
    EXPECT_FALSE(store().contains(u"city_country"_qs));
    settle();
    EXPECT_EQ(allRequests(), 3);
    EXPECT_EQ(store().string(u"city_country"_qs), u"Paris"_qs);
}

// Each lookup reports a failure in its own words and leaves the stored name alone.
TEST_F(LocationNameCityTest, FailuresArePrintedAndNothingIsWritten)
{
    struct Case
    {
        const char *name;
        FakeReverseGeocoder::Answer answer;
        QStringList lines;
    };
    const QList<Case> cases = {
        {"no network", {{}, GeocodingError{GeocodingError::kNetwork, u"The network is down."_qs}},
         {u"No internet connection: the place has no name."_qs, u"Cannot name the place: The network is down."_qs,
          u"Cannot name the city at the position: The network is down."_qs}},
        {"other error", {{}, GeocodingError{GeocodingError::kLocationUnknown, u"Broken."_qs}},
         {u"Cannot name the place: Broken."_qs, u"Cannot name the place: Broken."_qs,
          u"Cannot name the city at the position: Broken."_qs}},
        {"open sea", {{}, std::nullopt},
         {u"No place found at the position."_qs, u"No place found at the position."_qs,
          u"No city or country for the position."_qs}},
        {"no locality", {{placemark(std::nullopt, u"France"_qs)}, std::nullopt},
         {u"No city name for the position."_qs, u"No city or country for the position."_qs}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        clearLines();
        store().setString(u"city_country"_qs, u"kept"_qs);
        setGeocoderAnswer(c.answer);
        sharedGeocoder().setAnswer(c.answer);
        lookup().cityNameForLocation(QString(), 48.85, 2.35);
        settle();
        EXPECT_EQ(lines(), c.lines);
        EXPECT_EQ(store().string(u"city_country"_qs), u"kept"_qs);
    }
}

// The name that comes for a place found by position, and the method it gives the place
// (looked up by the place's row, the name included), reach the settings file in one commit:
// neither the home's next computation nor a start after a kill finds Paris computed with the
// method chosen while it had no name (France's). Before, the name was written alone and
// the method followed only at the next save or start.
TEST_F(LocationNameCityTest, TheNameAndTheMethodItGivesAreOneCommit)
{
    const QString path = tempPath(u"watched.sqlite"_qs);
    CommittedStates file(path, {u"city_country"_qs, u"method_calcul_used_db"_qs});
    SettingsStore watched(path);
    watched.setString(u"location_automatically_manually"_qs, u"Automatically"_qs);
    watched.setInt(u"permission_auto_location"_qs, 0);
    watched.setDouble(u"latitude"_qs, 48.85341);
    watched.setDouble(u"longitude"_qs, 2.3488);
    watched.setString(u"city_country"_qs, QString());
    watched.setString(u"code_country"_qs, u"FR"_qs);
    watched.setDouble(u"altitude"_qs, 42);
    watched.setString(u"time_zone"_qs, u"Europe/Paris"_qs);
    watched.setDouble(u"utc_offset"_qs, 1.0);
    watched.setString(u"image_position"_qs, u"location"_qs);
    watched.setString(u"method_calcul_used_db"_qs, u"uoif"_qs);
    settle();
    setGeocoderAnswer({{placemark(u"Paris"_qs, u"France"_qs, u"FR"_qs)}, std::nullopt});
    sharedGeocoder().setAnswer({{placemark(u"Paris"_qs, u"France"_qs, u"FR"_qs)}, std::nullopt});

    file.record(true);
    lookupIn(watched).cityNameForLocation(QString(), 48.85341, 2.3488);
    settle();
    file.record(false);
    EXPECT_EQ(file.states(), QStringList{u"Paris|paris"_qs});
}

} // namespace
