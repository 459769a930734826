#include "LocationServicesFixture.h"

#include "platform/DeviceLocationManager.h"
#include "location/LocationDataManager.h"
#include "location/SharedLocationObjects.h"

#include <QList>

namespace {

using Authorization = DeviceLocationManager::Authorization;

struct Manager
{
    FakePositionSource *source;
    std::unique_ptr<LocationDataManager> data;
    FakeReverseGeocoder *geocoder;
};

Manager makeManager()
{
    auto source = std::make_unique<FakePositionSource>();
    FakePositionSource *sourcePtr = source.get();
    auto geocoder = std::make_unique<FakeReverseGeocoder>();
    FakeReverseGeocoder *geocoderPtr = geocoder.get();
    auto device = std::make_unique<DeviceLocationManager>(nullptr, std::move(source));
    return {sourcePtr, std::make_unique<LocationDataManager>(nullptr, std::move(device), std::move(geocoder)),
            geocoderPtr};
}

class LocationDataManagerTest : public LocationServicesTest
{
};

// What the location object does with each permission the device reports when it
// starts observing: what it publishes and whether it asks for a fix, which only a place
// that follows the device needs. It grants nothing by itself: while nobody has answered
// (the location screen asks) the permission stays undetermined and nothing is looked up.
TEST_F(LocationDataManagerTest, FollowsEachPermissionItIsReported)
{
    struct Case
    {
        const char *name;
        std::optional<Authorization> stored;
        const char *placeMode;
        QList<int> published;
        int fixRequests;
        Authorization finalPermission;
    };
    const QList<Case> cases = {
        {"not determined", std::nullopt, "Automatically", {int(Authorization::NotDetermined)}, 0,
         Authorization::NotDetermined},
        {"restricted", Authorization::Restricted, "Automatically", {int(Authorization::Restricted)}, 0,
         Authorization::Restricted},
        {"denied", Authorization::Denied, "Automatically", {int(Authorization::Denied)}, 0, Authorization::Denied},
        {"always", Authorization::AuthorizedAlways, "Automatically", {}, 0, Authorization::AuthorizedAlways},
        {"when in use", Authorization::AuthorizedWhenInUse, "Automatically",
         {int(Authorization::AuthorizedWhenInUse)}, 1, Authorization::AuthorizedWhenInUse},
        // A place chosen by hand, or none yet: the permission is followed, no fix asked.
        {"not determined, by hand", std::nullopt, "Manually", {int(Authorization::NotDetermined)}, 0,
         Authorization::NotDetermined},
        {"when in use, by hand", Authorization::AuthorizedWhenInUse, "Manually",
         {int(Authorization::AuthorizedWhenInUse)}, 0, Authorization::AuthorizedWhenInUse},
        {"when in use, no place", Authorization::AuthorizedWhenInUse, "",
         {int(Authorization::AuthorizedWhenInUse)}, 0, Authorization::AuthorizedWhenInUse},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        store().remove(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey));
        if (c.stored)
            store().setInt(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey), int(*c.stored));
        store().setString(QStringLiteral("location_automatically_manually"), QString::fromLatin1(c.placeMode));
        Manager m = makeManager();
        QList<int> published;
        QObject::connect(m.data.get(), &LocationDataManager::authorizationStatusChanged,
                         [&] { published.append(m.data->authorizationStatusValue()); });
        // Nothing happens inside the constructor.
        EXPECT_EQ(m.data->authorizationStatusValue(), -1);
        EXPECT_EQ(m.source->requestCount(), 0);
        settle();
        EXPECT_EQ(published, c.published);
        EXPECT_EQ(m.source->requestCount(), c.fixRequests);
        EXPECT_EQ(m.data->locationManager()->authorizationStatus(), c.finalPermission);
    }
}

// With a place chosen by hand the user can still ask for the device's position (the
// location screen's automatic road): one fix, now or as soon as the user grants access,
// and none once access is refused.
TEST_F(LocationDataManagerTest, AskedForAFixWithAPlaceChosenByHand)
{
    struct Case
    {
        const char *name;
        std::optional<Authorization> stored;
        int beforeTheAnswer;
        int fixRequests;
    };
    const QList<Case> cases = {
        {"when in use", Authorization::AuthorizedWhenInUse, 1, 1},
        {"not determined", std::nullopt, 0, 1},
        {"denied", Authorization::Denied, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        store().remove(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey));
        if (c.stored)
            store().setInt(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey), int(*c.stored));
        store().setString(QStringLiteral("location_automatically_manually"), QStringLiteral("Manually"));
        Manager m = makeManager();
        settle();
        ASSERT_EQ(m.source->requestCount(), 0);
        m.data->requestFix();
        settle();
        EXPECT_EQ(m.source->requestCount(), c.beforeTheAnswer);
        // The request is answered once: a later change of access asks nothing more.
        m.data->locationManager()->setUserAuthorization(Authorization::AuthorizedWhenInUse);
        settle();
        m.data->locationManager()->setUserAuthorization(Authorization::Denied);
        settle();
        m.data->locationManager()->setUserAuthorization(Authorization::AuthorizedWhenInUse);
        settle();
        EXPECT_EQ(m.source->requestCount(), c.fixRequests);
    }
}

TEST_F(LocationDataManagerTest, RevokingAccessLaterIsPublishedAndHidesTheFix)
{
    store().setInt(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey),
                   int(Authorization::AuthorizedWhenInUse));
    Manager m = makeManager();
    m.source->setLastKnownPosition(PositionFix{48.85, 2.35, 35.0, {}});
    settle();
    ASSERT_TRUE(m.data->locationManager()->location().has_value());

    // Another manager of the process records the user's refusal; every observer hears it.
    DeviceLocationManager other(nullptr, std::make_unique<FakePositionSource>());
    other.setUserAuthorization(Authorization::Denied);
    settle();
    EXPECT_EQ(m.data->authorizationStatusValue(), int(Authorization::Denied));
    EXPECT_FALSE(m.data->locationManager()->location().has_value());

    // Asking for a fix again does not override the refusal, nor look anything up.
    const int requests = m.source->requestCount();
    m.data->requestFix();
    settle();
    EXPECT_EQ(m.data->locationManager()->authorizationStatus(), Authorization::Denied);
    EXPECT_EQ(m.source->requestCount(), requests);
}

TEST_F(LocationDataManagerTest, AFailedFixPrintsTheErrorAndLeavesNoFix)
{
    store().setInt(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey),
                   int(Authorization::AuthorizedWhenInUse));
    Manager m = makeManager();
    settle();
    m.source->fail(QStringLiteral("The device position could not be determined in time."));
    settle();
    EXPECT_TRUE(lines().contains(QStringLiteral("Position unavailable: The device position could not be determined in time.")));
    EXPECT_FALSE(m.data->locationManager()->location().has_value());
}

// Whether the last lookup found no position, for the screens that would otherwise turn a
// spinner for ever: set by a failure, cleared by a new lookup and by a fix.
TEST_F(LocationDataManagerTest, SaysWhenTheLastLookupFoundNoPosition)
{
    store().setInt(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey),
                   int(Authorization::AuthorizedWhenInUse));
    store().setString(QStringLiteral("location_automatically_manually"), QStringLiteral("Manually"));
    Manager m = makeManager();
    settle();
    EXPECT_FALSE(m.data->positionNotFound());
    m.data->requestFix();
    settle();
    m.source->fail(QStringLiteral("The device position could not be determined in time."));
    settle();
    EXPECT_TRUE(m.data->positionNotFound());

    m.data->requestFix();
    settle();
    EXPECT_FALSE(m.data->positionNotFound()) << "looking again";
    m.source->fail(QStringLiteral("No position source is available."));
    settle();
    ASSERT_TRUE(m.data->positionNotFound());
    m.source->deliver(PositionFix{48.85, 2.35, 35.0, {}});
    settle();
    EXPECT_FALSE(m.data->positionNotFound());
}

// The completion gets a city and a country only when the first placemark has both.
TEST_F(LocationDataManagerTest, PlacemarkCityCountryAnswers)
{
    struct Case
    {
        const char *name;
        FakeReverseGeocoder::Answer answer;
        std::optional<QString> city;
        std::optional<QString> country;
        bool error;
    };
    const QList<Case> cases = {
        {"full placemark", {{placemark(u"Paris"_qs, u"France"_qs, u"FR"_qs)}, std::nullopt},
         u"Paris"_qs, u"France"_qs, false},
        {"locality without country", {{placemark(u"Paris"_qs, std::nullopt)}, std::nullopt},
         std::nullopt, std::nullopt, false},
        {"country without locality", {{placemark(std::nullopt, u"France"_qs)}, std::nullopt},
         std::nullopt, std::nullopt, false},
        {"only the first placemark counts",
         {{placemark(u"Paris"_qs, std::nullopt), placemark(u"Lyon"_qs, u"France"_qs)}, std::nullopt},
         std::nullopt, std::nullopt, false},
        {"no placemark", {{}, std::nullopt}, std::nullopt, std::nullopt, false},
        {"network error", {{}, GeocodingError{GeocodingError::kNetwork, u"offline"_qs}},
         std::nullopt, std::nullopt, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Manager m = makeManager();
        m.geocoder->setAnswer(c.answer);
        int calls = 0;
        std::optional<QString> city, country;
        std::optional<GeocodingError> error;
        m.data->placemarkCityCountry(48.85, 2.35, [&](const auto &ci, const auto &co, const auto &e) {
            ++calls;
            city = ci;
            country = co;
            error = e;
        });
        EXPECT_EQ(calls, 0) << "answered inside the call";
        settle();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(city, c.city);
        EXPECT_EQ(country, c.country);
        EXPECT_EQ(error.has_value(), c.error);
        if (c.error) {
            EXPECT_EQ(error->code, GeocodingError::kNetwork);
        }
    }
}

TEST_F(LocationDataManagerTest, AnAnswerForAGoneCallerIsDropped)
{
    Manager m = makeManager();
    m.geocoder->setAnswer({{placemark(u"Paris"_qs, u"France"_qs)}, std::nullopt});
    auto context = std::make_unique<QObject>();
    int calls = 0;
    m.data->placemarkCityCountry(48.85, 2.35, [&](const auto &, const auto &, const auto &) { ++calls; },
                                 context.get());
    context.reset();
    settle();
    EXPECT_EQ(calls, 0);
}

TEST_F(LocationDataManagerTest, SharedObjectsAreMadeOnceAndKept)
{
    LocationDataManager *first = &sharedLocationDataManager();
    DeviceLocationManager *device = &sharedLocationManager();
    EXPECT_EQ(&sharedLocationDataManager(), first);
    EXPECT_EQ(&sharedLocationManager(), device);
    // Two different objects: the plain manager is not the one the location object owns.
    EXPECT_NE(first->locationManager(), device);
}

} // namespace
