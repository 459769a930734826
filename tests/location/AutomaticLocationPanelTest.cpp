#include "LocationScreensFixture.h"
#include "PrintedLines.h"

#include "location/AutomaticLocationPanelViewModel.h"
#include "location/HomeFunctions.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The location screen's automatic panel on its own: the device's position, its names
// and the automatic save.
class AutomaticLocationPanelTest : public LocationScreenTest
{
};

TEST_F(AutomaticLocationPanelTest, AutomaticSaveLeavesAHandSetOffset)
{
    store().setString(u"utc_Offset_auto"_s, u"OFF"_s);
    grantWithFix(48.85341, 2.3488);
    answer({placemarkOf(u"Paris"_s, u"France"_s)});
    AutomaticLocationPanelViewModel vm;
    vm.appear();
    settle();
    vm.saveAutomaticLocation();
    settle();
    EXPECT_EQ(store().doubleValue(u"utc_offset"_s), 3.0);
    EXPECT_FALSE(store().boolValue(u"is_dst_offset"_s));
    EXPECT_EQ(store().string(u"time_zone"_s), u"Europe/Paris"_s);
}

// Without a device fix there is no place to save: the button stays disabled, a tap
// writes nothing, and no geocoding is asked for; the fix enables it as soon as it comes.
TEST_F(AutomaticLocationPanelTest, AutomaticSaveWaitsForAFix)
{
    grantWithFix(0, 0);
    source().setLastKnownPosition(std::nullopt);
    answer({placemarkOf(u"Paris"_s, u"France"_s)});
    AutomaticLocationPanelViewModel vm;
    QSignalSpy dismissed(&vm, &AutomaticLocationPanelViewModel::dismissRequested);
    vm.appear();
    settle();
    vm.tick();
    settle();
    EXPECT_EQ(vm.automaticPanel(), AutomaticLocationPanelViewModel::WhenInUse);
    EXPECT_FALSE(vm.hasFix());
    EXPECT_TRUE(vm.buttonAutolocation());
    EXPECT_EQ(geocodingRequests(), 0);
    EXPECT_EQ(vm.placeText(), u"..."_s);

    KeyRecorder writes(store(), kPlatformKeys);
    vm.saveAutomaticLocation();
    settle();
    EXPECT_TRUE(writes.keys().isEmpty());
    EXPECT_EQ(dismissed.count(), 0);
    EXPECT_EQ(store().doubleValue(u"latitude"_s), 21.42664);

    PositionFix fix;
    fix.latitude = 48.85341;
    fix.longitude = 2.3488;
    source().deliver(fix);
    settle();
    EXPECT_TRUE(vm.hasFix());
    EXPECT_FALSE(vm.buttonAutolocation());
    EXPECT_EQ(vm.cityNameLocation(), u"Paris"_s);
}

// A geocoder that knows no country leaves the name empty, and the nearest city of the
// database supplies the country code.
TEST_F(AutomaticLocationPanelTest, AnEmptyCountryIsTakenFromTheNearestCity)
{
    grantWithFix(48.85341, 2.3488);
    answer({placemarkOf(u"Paris"_s, std::nullopt)});
    AutomaticLocationPanelViewModel vm;
    vm.appear();
    settle();
    vm.tick();
    settle();
    vm.tick();
    EXPECT_EQ(vm.cityNameLocation(), u"Paris"_s);
    EXPECT_EQ(vm.countryNameLocation(), QString());
    vm.saveAutomaticLocation();
    settle();
    EXPECT_EQ(store().string(u"code_country"_s), u"FR"_s);
}

TEST_F(AutomaticLocationPanelTest, CountryNamesSubstitutedAsTheyAreKept)
{
    const struct { QString given; QString kept; } cases[] = {
        {u""_s, u""_s},
        {u"Western Sahara"_s, u"Morocco"_s},
        {u"Sahara occidental"_s, u"Morocco"_s},
        {u"الصحراء الغربية"_s, u"Morocco"_s},
        {u"Israel"_s, u"Palestine"_s},
        {u"Israël"_s, u"Palestine"_s},
        {u"Morocco"_s, u"Morocco"_s},
        {u"Palestine"_s, u"Palestine"_s},
        {u"France"_s, u"France"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AutomaticLocationPanelViewModel::substituteCountryName(c.given), c.kept) << c.given.toStdString();

    // The panel applies them to the geocoder's answer.
    grantWithFix(27.15, -13.2);
    answer({placemarkOf(u"Laayoune"_s, u"Western Sahara"_s)});
    AutomaticLocationPanelViewModel vm;
    vm.appear();
    settle();
    EXPECT_EQ(vm.countryNameLocation(), u"Morocco"_s);
}

TEST_F(AutomaticLocationPanelTest, DeniedAccessOpensTheSettingsAndWritesNothing)
{
    int opened = 0;
    HomeFunctions::setAppSettingsOpener([&opened] { ++opened; return true; });
    store().setInt(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey),
                   int(DeviceLocationManager::Authorization::Denied));
    AutomaticLocationPanelViewModel vm;
    QSignalSpy dismissed(&vm, &AutomaticLocationPanelViewModel::dismissRequested);
    vm.appear();
    settle();
    EXPECT_EQ(vm.automaticPanel(), AutomaticLocationPanelViewModel::AccessDenied);
    EXPECT_FALSE(vm.buttonAutolocation());

    KeyRecorder writes(store(), kPlatformKeys);
    vm.saveAutomaticLocation();
    settle();
    HomeFunctions::setAppSettingsOpener({});
    EXPECT_TRUE(writes.keys().isEmpty());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(dismissed.count(), 1);
}

TEST_F(AutomaticLocationPanelTest, NoNetworkDisablesTheAutomaticPanelUntilTheFlagTurns)
{
    store().setBool(u"network_device"_s, false);
    network().setOnline(false);
    grantWithFix(48.85341, 2.3488);
    AutomaticLocationPanelViewModel vm;
    vm.appear();
    settle();
    EXPECT_EQ(vm.automaticPanel(), AutomaticLocationPanelViewModel::NoNetwork);
    EXPECT_TRUE(vm.buttonAutolocation());
    EXPECT_EQ(geocodingRequests(), 0);

    network().setOnline(true);
    settle();
    EXPECT_EQ(vm.automaticPanel(), AutomaticLocationPanelViewModel::WhenInUse);
    EXPECT_FALSE(vm.buttonAutolocation());
}

// Without a position (no position service, a timeout, a refusal by the service) the
// automatic panel says so and points to the search instead of turning forever; a
// position that comes later brings the usual panel back.
TEST_F(AutomaticLocationPanelTest, NoPositionShowsTheNoFixLineInsteadOfTheSpinner)
{
    // The last one with access allowed at the screen's own question.
    const struct { const char *why; bool granted; } cases[] = {
        {"No position source is available.", true},
        {"The device position could not be determined in time.", true},
        {"Access to the device position was refused.", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        if (c.granted) {
            store().setInt(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey),
                           int(DeviceLocationManager::Authorization::AuthorizedWhenInUse));
        } else {
            store().remove(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey));
        }
        AutomaticLocationPanelViewModel vm;
        vm.appear();
        settle();
        if (!c.granted) {
            ASSERT_TRUE(vm.positionQuestion());
            vm.answerPositionQuestion(true);
            settle();
        }
        EXPECT_NE(vm.automaticPanel(), AutomaticLocationPanelViewModel::NoFix);
        source().fail(QString::fromLatin1(c.why));
        settle();
        EXPECT_EQ(vm.automaticPanel(), AutomaticLocationPanelViewModel::NoFix);
        EXPECT_FALSE(vm.hasFix());

        PositionFix fix;
        fix.latitude = 48.85341;
        fix.longitude = 2.3488;
        source().deliver(fix);
        settle();
        EXPECT_NE(vm.automaticPanel(), AutomaticLocationPanelViewModel::NoFix);
        EXPECT_TRUE(vm.hasFix());
        source().setLastKnownPosition(std::nullopt);
    }
}

// While nobody has answered for location access, the screen starts no lookup and grants
// nothing: it asks first. Before, showing it granted access by itself and looked the
// position up at once, so the question never came.
TEST_F(AutomaticLocationPanelTest, NothingIsLookedUpOrGrantedBeforeTheAnswer)
{
    const QString key = QString::fromLatin1(DeviceLocationManager::kAuthorizationKey);
    store().remove(key);
    AutomaticLocationPanelViewModel vm;
    vm.appear();
    settle();
    for (int i = 0; i < 3; ++i) {
        vm.tick();
        settle();
    }
    EXPECT_EQ(source().requestCount() + source().startCount(), 0);
    EXPECT_FALSE(store().contains(key));
    EXPECT_EQ(vm.automaticPanel(), AutomaticLocationPanelViewModel::NotDetermined);
    EXPECT_EQ(geocodingRequests(), 0);
}

// The question's answer: "Allow" grants access and starts the lookup; "Don't allow"
// refuses it, starts nothing and sends the user to the city search; a decision made
// elsewhere while it is asked ends it, and an answer that comes after records nothing.
// Each asked once: the screen shown again does not ask.
TEST_F(AutomaticLocationPanelTest, TheQuestionForAccessIsAskedOnceAndOnlyItsAnswerDecides)
{
    using Authorization = DeviceLocationManager::Authorization;
    const struct
    {
        const char *name;
        std::optional<Authorization> decidedElsewhere;
        bool allow;
        Authorization recorded;
        int lookups;
        int searches;
        AutomaticLocationPanelViewModel::AutomaticPanel panel;
    } rows[] = {
        {"allow", std::nullopt, true, Authorization::AuthorizedWhenInUse, 1, 0, AutomaticLocationPanelViewModel::WhenInUse},
        {"don't allow", std::nullopt, false, Authorization::Denied, 0, 1, AutomaticLocationPanelViewModel::AccessDenied},
        {"refused elsewhere, then allow", Authorization::Denied, true, Authorization::Denied, 0, 0,
         AutomaticLocationPanelViewModel::AccessDenied},
        {"allowed elsewhere, then don't allow", Authorization::AuthorizedWhenInUse, false,
         Authorization::AuthorizedWhenInUse, 1, 0, AutomaticLocationPanelViewModel::WhenInUse},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        store().remove(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey));
        const int lookupsBefore = source().requestCount() + source().startCount();
        AutomaticLocationPanelViewModel vm;
        QSignalSpy searches(&vm, &AutomaticLocationPanelViewModel::searchRequested);
        vm.appear();
        settle();
        ASSERT_TRUE(vm.positionQuestion());
        if (row.decidedElsewhere) {
            // The application's page of its permissions, through a manager of its own.
            DeviceLocationManager page(nullptr, std::make_unique<FakePositionSource>());
            page.setUserAuthorization(*row.decidedElsewhere);
            settle();
            EXPECT_FALSE(vm.positionQuestion());
        }
        vm.answerPositionQuestion(row.allow);
        settle();
        EXPECT_FALSE(vm.positionQuestion());
        EXPECT_EQ(DeviceLocationManager(nullptr, std::make_unique<FakePositionSource>()).authorizationStatus(),
                  row.recorded);
        EXPECT_EQ(source().requestCount() + source().startCount() - lookupsBefore, row.lookups);
        EXPECT_EQ(searches.count(), row.searches);
        EXPECT_EQ(vm.automaticPanel(), row.panel);

        vm.disappear();
        vm.appear();
        settle();
        EXPECT_FALSE(vm.positionQuestion()) << "asked once";
    }
}

// The panel asks for the names again at every tick while it has none, once of the
// placemark lookup and once of the geocoder: why they could not be had is said once, a
// failure as a warning and anything else as information, through the location category
// like every line of the panel.
TEST_F(AutomaticLocationPanelTest, WhyThePlaceHasNoNameIsSaidOnce)
{
    const struct
    {
        const char *name;
        std::optional<GeocodingError> error;
        QString line;
        QtMsgType type;
    } cases[] = {
        {"failure", GeocodingError{GeocodingError::kLocationUnknown, u"The cities database is not available."_s},
         u"Cannot name the place: The cities database is not available."_s, QtWarningMsg},
        {"offline", GeocodingError{GeocodingError::kNetwork, u"offline"_s},
         u"No internet connection: the place has no name."_s, QtInfoMsg},
        {"nothing found", std::nullopt, u"No place found at the position."_s, QtInfoMsg},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        grantWithFix(48.85341, 2.3488);
        answer({}, c.error);
        PrintedLines logged;
        {
            AutomaticLocationPanelViewModel vm;
            vm.appear();
            settle();
            const int beforeTicks = geocodingRequests();
            vm.tick();
            settle();
            vm.tick();
            settle();
            EXPECT_EQ(vm.placeText(), u"..."_s);
            EXPECT_EQ(geocodingRequests() - beforeTicks, 4);
        }
        int said = 0;
        for (const PrintedLines::Entry &line : logged.entries()) {
            EXPECT_EQ(line.category, u"tuvalek.location"_s) << line.message.toStdString();
            if (line.message == c.line) {
                ++said;
                EXPECT_EQ(line.type, c.type);
            }
        }
        EXPECT_EQ(said, 1);
    }
}
