#include "platform/DeviceLocationManager.h"
#include "platform/FakeAudioPlayer.h"
#include "platform/HeadingSource.h"
#include "platform/PositionSource.h"
#include "qibla/CompassHeading.h"
#include "qibla/QiblaBearing.h"
#include "qibla/MagneticDeclination.h"
#include "qibla/QiblaViewModel.h"

#include "TuvalekTest.h"

#include <QPointer>
#include <cmath>
#include <gtest/gtest.h>

namespace {

class QiblaViewModelTest : public TuvalekTest
{
protected:
    void SetUp() override
    {
        TuvalekTest::SetUp();
        AudioPlayer::setCurrent(&m_player);
        HeadingSource::setFactory([this](QObject *parent) {
            auto source = std::make_unique<FakeHeadingSource>(m_compassPresent, parent);
            m_heading = source.get();
            return source;
        });
        auto source = std::make_unique<FakePositionSource>();
        m_position = source.get();
        m_location = std::make_unique<DeviceLocationManager>(nullptr, std::move(source));
    }
    void TearDown() override
    {
        HeadingSource::setFactory({});
        AudioPlayer::setCurrent(nullptr);
        m_location.reset();
        TuvalekTest::TearDown();
    }

    std::unique_ptr<QiblaViewModel> makeScreen()
    {
        auto vm = std::make_unique<QiblaViewModel>();
        vm->setLocationManager(m_location.get());
        return vm;
    }
    void deviceAt(double latitude, double longitude)
    {
        store().setInt(DeviceLocationManager::kAuthorizationKey, int(DeviceLocationManager::Authorization::AuthorizedWhenInUse));
        PositionFix fix;
        fix.latitude = latitude;
        fix.longitude = longitude;
        m_position->setLastKnownPosition(fix);
    }
    void storedPlace(const QString &city, double latitude, double longitude)
    {
        store().setString("city_country", city);
        store().setDouble("latitude", latitude);
        store().setDouble("longitude", longitude);
    }
    double declinationAt(double latitude, double longitude)
    {
        return *MagneticDeclination::degreesAt(latitude, longitude, 0.0,
                                               MagneticDeclination::decimalYear(clock().now()));
    }

    FakeAudioPlayer m_player;
    bool m_compassPresent = true;
    QPointer<FakeHeadingSource> m_heading;
    FakePositionSource *m_position = nullptr;
    std::unique_ptr<DeviceLocationManager> m_location;
};

} // namespace

// The device's fix is preferred; without one the stored place stands in; with neither
// the screen says that no place is set.
TEST_F(QiblaViewModelTest, PositionFallsBackToTheStoredPlace)
{
    storedPlace("Paris", 48.8566, 2.3522);
    deviceAt(40.7128, -74.006);  // New York
    auto vm = makeScreen();
    vm->appear();
    EXPECT_TRUE(vm->hasPlace());
    EXPECT_NEAR(vm->qiblaAngle(), 58.4817, 1e-3);
    EXPECT_EQ(vm->message(), QString());

    store().setInt(DeviceLocationManager::kAuthorizationKey, int(DeviceLocationManager::Authorization::Denied));
    vm->appear();
    EXPECT_NEAR(vm->qiblaAngle(), 119.1631, 1e-3);
    EXPECT_EQ(vm->qiblaLine(), "Paris 119 °");
    EXPECT_EQ(vm->pointerPosition(), 144);
    EXPECT_EQ(vm->pointerRotation(), 138);

    // A place that a damaged settings file left in part and that is to be chosen again is
    // no place either, whatever survived of its coordinates: its bearing is not shown.
    store().setBool("place_to_choose_again", true);
    vm->appear();
    EXPECT_FALSE(vm->hasPlace());
    EXPECT_EQ(vm->message(), "QIBLA_NO_PLACE");
    store().remove("place_to_choose_again");

    store().remove("latitude");
    store().remove("longitude");
    vm->appear();
    EXPECT_FALSE(vm->hasPlace());
    EXPECT_EQ(vm->message(), "QIBLA_NO_PLACE");
    EXPECT_EQ(vm->qiblaLine(), QString());
    m_heading->setHeading(58.5);
    EXPECT_FALSE(vm->aligned());
    EXPECT_TRUE(m_player.requested().isEmpty());
}

// A place chosen in the side menu is written while the tab stays shown (it never
// appears again): the bearing and the name follow the stored place at once. A place
// chosen by hand wins over the device's fix.
TEST_F(QiblaViewModelTest, FollowsThePlaceChangedWhileShown)
{
    const double berlin = QiblaBearing::qiblaAngle(52.52, 13.405);
    const double jakarta = QiblaBearing::qiblaAngle(-6.2088, 106.8456);
    ASSERT_NEAR(berlin, 136.6, 0.5);
    ASSERT_NEAR(jakarta, 295.2, 0.5);
    // Rows: the device's fix (none when NaN), the way the new place was chosen.
    const struct { double fixLatitude; double fixLongitude; const char *how; } rows[] = {
        {std::nan(""), std::nan(""), "Manually"},
        {std::nan(""), std::nan(""), "Automatically"},
        {52.52, 13.405, "Manually"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.how << " " << row.fixLatitude);
        store().setString("location_automatically_manually", row.how);
        storedPlace("Berlin", 52.52, 13.405);
        if (std::isfinite(row.fixLatitude))
            deviceAt(row.fixLatitude, row.fixLongitude);
        auto vm = makeScreen();
        vm->appear();
        EXPECT_NEAR(vm->qiblaAngle(), berlin, 1e-9);
        int changes = 0;
        QObject::connect(vm.get(), &QiblaViewModel::stateChanged, [&] { ++changes; });
        storedPlace("Jakarta", -6.2088, 106.8456);
        processEvents();
        EXPECT_NEAR(vm->qiblaAngle(), jakarta, 1e-9);
        EXPECT_EQ(vm->qiblaLine(), "Jakarta 295 °");
        EXPECT_GT(changes, 0);
        vm->disappear();
        store().remove(DeviceLocationManager::kAuthorizationKey);
    }
}

// The dial turns by the true heading: the magnetic one plus the declination there.
// At New York the declination is about -12.5 degrees, more than the whole window.
TEST_F(QiblaViewModelTest, AlignmentUsesTheTrueHeading)
{
    deviceAt(40.7128, -74.006);
    auto vm = makeScreen();
    vm->appear();
    const double declination = declinationAt(40.7128, -74.006);
    ASSERT_LT(declination, -10.0);
    EXPECT_EQ(vm->alignmentIcon(), "qibla_icon_gray");

    m_heading->setHeading(58.48);  // magnetic heading equal to the true bearing: off by 12°
    EXPECT_FALSE(vm->aligned());
    EXPECT_NEAR(vm->trueHeading(), 58.48 + declination, 1e-9);
    EXPECT_NEAR(vm->dialRotation(), -(58.48 + declination), 1e-9);

    m_heading->setHeading(58.48 - declination);
    EXPECT_TRUE(vm->aligned());
    EXPECT_EQ(vm->alignmentIcon(), "qibla_icon");
    EXPECT_EQ(vm->headingText(), "58°");
    EXPECT_EQ(m_player.requested(), QStringList{QiblaViewModel::kAlignmentSound});

    // A sound already playing is left to play.
    m_heading->setHeading(58.98 - declination);
    EXPECT_EQ(m_player.requested().size(), 1);

    store().setInt("dark_light", 1);
    m_heading->setHeading(57.98 - declination);
    EXPECT_EQ(vm->alignmentIcon(), "qibla_icon_white");

    m_heading->setHeading(70 - declination);
    EXPECT_FALSE(vm->aligned());
    EXPECT_EQ(vm->alignmentIcon(), "qibla_icon_gray");
    EXPECT_FALSE(m_player.isPlaying());
}

// Near north the window wraps: a Qibla a little east of north is met from the west side.
TEST_F(QiblaViewModelTest, AlignmentWrapsAtNorth)
{
    // Due south of the Kaaba the Qibla is 0 degrees.
    storedPlace("South", 0.0, 39.8262);
    auto vm = makeScreen();
    vm->appear();
    const double declination = declinationAt(0.0, 39.8262);
    EXPECT_NEAR(vm->qiblaAngle(), 0.0, 1e-9);
    for (double trueHeading : {359.0, 359.9, 0.0, 1.5}) {
        m_heading->setHeading(MagneticDeclination::trueHeading(trueHeading, -declination));
        EXPECT_TRUE(vm->aligned()) << trueHeading;
    }
    for (double trueHeading : {357.5, 2.5, 180.0}) {
        m_heading->setHeading(MagneticDeclination::trueHeading(trueHeading, -declination));
        EXPECT_FALSE(vm->aligned()) << trueHeading;
    }
}

TEST_F(QiblaViewModelTest, NoCompassIsSaidInOneLine)
{
    m_compassPresent = false;
    storedPlace("Paris", 48.8566, 2.3522);
    auto vm = makeScreen();
    vm->appear();
    EXPECT_FALSE(vm->headingAvailable());
    EXPECT_EQ(vm->message(), "QIBLA_NO_HEADING_SENSOR");
    EXPECT_FALSE(m_heading->isActive());
    EXPECT_EQ(vm->dialRotation(), 0.0);
    // The bearing is still shown.
    EXPECT_EQ(vm->qiblaLine(), "Paris 119 °");
}

// Leaving the tab stops the compass and the alignment sound, and only that sound.
TEST_F(QiblaViewModelTest, LeavingStopsCompassAndSound)
{
    storedPlace("Paris", 48.8566, 2.3522);
    auto vm = makeScreen();
    vm->appear();
    EXPECT_TRUE(m_heading->isActive());
    EXPECT_EQ(store().intValue("tag_view"), 0);
    EXPECT_EQ(store().intValue("show_menuButton"), 1);
    EXPECT_FALSE(store().boolValue("open_app_save_prayer_times"));
    const double declination = declinationAt(48.8566, 2.3522);
    m_heading->setHeading(119.16 - declination);
    ASSERT_TRUE(m_player.isPlaying());
    vm->disappear();
    EXPECT_FALSE(m_heading->isActive());
    EXPECT_FALSE(m_player.isPlaying());

    // An athan playing when the screen goes is not the screen's to stop.
    m_player.play("1_Athan Makkah.m4a");
    vm->appear();
    vm->disappear();
    EXPECT_TRUE(m_player.isPlaying());
}

// The theme: dial, pointer and backdrop by dark mode and look (looks 2 and 3 are
// pictured, every other look plain); the compass tap opens the editor.
TEST_F(QiblaViewModelTest, ThemeAndLookEditor)
{
    struct Row { int dark, look; const char *dial, *pointer, *text, *background, *picture; };
    const Row rows[] = {
        {1, 2, "compass_bg_dark_5", "compass_pointer_dark_1", "#FFFFFF", "#181818", "home_fragment_dark_3"},
        {1, 3, "compass_bg_dark_4", "compass_pointer_dark_1", "#FFFFFF", "#181818", "home_fragment_dark_2"},
        {1, 1, "compass_bg_dark_1", "compass_pointer_dark_1", "#FFFFFF", "#181818", ""},
        {0, 2, "compass_bg_dark_5", "compass_pointer_1", "#000000", "#FFFFFF", "home_fragment_3"},
        {0, 3, "compass_bg_4", "compass_pointer_1", "#000000", "#FFFFFF", "home_fragment_2"},
        {0, 1, "compass_bg_1", "compass_pointer_1", "#000000", "#FFFFFF", ""},
        {0, 7, "compass_bg_1", "compass_pointer_1", "#000000", "#FFFFFF", ""},
    };
    auto vm = makeScreen();
    for (const Row &row : rows) {
        store().setInt("dark_light", row.dark);
        store().setInt("look_customization", row.look);
        vm->applyTheme();
        EXPECT_EQ(vm->dialImage(), row.dial) << row.dark << " " << row.look;
        EXPECT_EQ(vm->pointerImage(), row.pointer);
        EXPECT_EQ(vm->textColor(), row.text);
        EXPECT_EQ(vm->backgroundColor(), row.background) << row.dark << " " << row.look;
        EXPECT_EQ(vm->backgroundImage(), row.picture) << row.dark << " " << row.look;
    }
    EXPECT_FALSE(vm->isClickedCompass());
    vm->compassTapped();
    processEvents();
    EXPECT_TRUE(store().boolValue("click_compass"));
    EXPECT_TRUE(vm->isClickedCompass());
}

// The heading object: the true heading negated, 0 and silent without a compass.
TEST_F(QiblaViewModelTest, CompassHeadingPublishesTheNegatedTrueHeading)
{
    CompassHeading compass;
    int announced = 0;
    QObject::connect(&compass, &CompassHeading::degreesChanged, [&announced] { ++announced; });
    compass.start();
    struct Row { double magnetic; std::optional<double> declination; double degrees; };
    const Row rows[] = {
        {0, std::nullopt, 0.0}, {90, std::nullopt, -90.0}, {359.5, std::nullopt, -359.5},
        {90, 3.5, -93.5}, {5, -12.5, -352.5}, {355, 10, -5.0},
    };
    for (const Row &row : rows) {
        compass.setDeclination(row.declination);
        m_heading->setHeading(row.magnetic);
        EXPECT_DOUBLE_EQ(compass.degrees(), row.degrees) << row.magnetic;
    }
    EXPECT_EQ(announced, 6);

    m_compassPresent = false;
    CompassHeading none;
    none.start();
    EXPECT_FALSE(none.isAvailable());
    EXPECT_FALSE(none.isActive());
    EXPECT_EQ(none.degrees(), 0.0);
}
