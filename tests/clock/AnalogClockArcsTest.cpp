#include "AppQmlEngine.h"
#include "Settle.h"
#include "TuvalekTest.h"
#include "clock/AnalogClockViewModel.h"
#include "clock/ClockGeometry.h"
#include "engine/PrayerManagement.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <cstdlib>
#include <memory>

// The prayer arcs of the home clock as drawn: they take the colours of a new look while
// the clock is hidden (another tab is shown) and show them as soon as it is shown again,
// with no minute tick between; and they follow the times of the first place stored.
namespace {

// Light pixels of the blue looks' arcs, and of the warm looks' (the dial's face over them
// changes their exact colour).
enum class ArcTint { Blue, Warm };

int arcPixelsOfTint(const QImage &image, ArcTint tint)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const bool blue = c.blue() > 180 && c.blue() - c.red() > 30;
            const bool warm = c.red() > 180 && c.red() - c.blue() > 60;
            if (tint == ArcTint::Blue ? blue : warm)
                ++count;
        }
    }
    return count;
}

using AnalogClockArcsTest = TuvalekTest;

TEST_F(AnalogClockArcsTest, ArcsRecolouredWhileHiddenShowTheNewColoursOnceShown)
{
    // 12:00 on the clock: the arcs run from Fajr's end to Dhuhr at 12:30.
    const char *keys[] = {"prayer_time_fajr", "prayer_time_sunrise", "prayer_time_dhuhr",
                          "prayer_time_asr", "prayer_time_maghrib", "prayer_time_ishaa"};
    const char *times[] = {"05:12", "06:40", "12:30", "15:50", "18:20", "19:45"};
    for (int i = 0; i < 6; ++i)
        store().setString(QString::fromLatin1(keys[i]), QString::fromLatin1(times[i]));

    QStringList warnings;
    std::unique_ptr<QQmlEngine> engine = makeAppQmlEngine(warnings);
    QQmlComponent component(engine.get());
    component.setData(R"(
import QtQuick
import Tuvalek
Item {
    width: 260; height: 260
    property alias homeShown: home.visible
    property alias arcWhole: clock.clock_rotation1
    property alias arcAhead: clock.clock_rotation2
    Rectangle { anchors.fill: parent; color: "#FFFFFF" }
    Item {
        id: home
        anchors.fill: parent
        AnalogClock {
            id: clock
            anchors.centerIn: parent
            clockImageBackground: "clock_bg_7"
            hourIndicatorColor: "#000000"
            minuteIndicatorColor: "#808080"
            clock_rotation1: "#bae7f6"
            clock_rotation2: "#2EB3E2"
            running: true
        }
    }
}
)", QUrl(QStringLiteral("qrc:/clock-tests/Arcs.qml")));
    std::unique_ptr<QObject> object(component.create());
    auto *root = qobject_cast<QQuickItem *>(object.get());
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    QQuickWindow window;
    window.resize(260, 260);
    root->setParentItem(window.contentItem());
    ASSERT_TRUE(showAndWaitForFrame(window));
    QImage frame = window.grabWindow();
    const int blueBefore = arcPixelsOfTint(frame, ArcTint::Blue);
    ASSERT_GT(blueBefore, 1000);
    ASSERT_EQ(arcPixelsOfTint(frame, ArcTint::Warm), 0);

    // Another tab is current while the look changes, then home is shown again.
    root->setProperty("homeShown", false);
    window.grabWindow();
    root->setProperty("arcWhole", QStringLiteral("#ffba66"));
    root->setProperty("arcAhead", QStringLiteral("#FF8C00"));
    window.grabWindow();
    root->setProperty("homeShown", true);
    // The next frames of the shown clock; the dial's own blue edge stays.
    window.grabWindow();
    frame = window.grabWindow();
    EXPECT_LT(arcPixelsOfTint(frame, ArcTint::Blue), blueBefore / 10);
    EXPECT_GT(arcPixelsOfTint(frame, ArcTint::Warm), 1000);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
}

// Pixels that differ clearly between two frames of one size.
int differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 60)
                ++count;
        }
    }
    return count;
}

// A first run in Paris at 08:14, between Fajr and Sunrise: until the place is chosen no
// times are stored and the dial shows the arcs of its default times, from Sunrise to
// Dhuhr. Once Paris's times are stored (and the refresh counter raised), the clock on
// screen draws Fajr to Sunrise and now to Sunrise, as a clock made afresh at that moment
// draws them, at once and after the next minute's tick. Before, the new angles were
// right but the wedges were not drawn anew when their start and span changed together:
// the whole interval stayed the default's span, turned to Fajr, until a restart.
TEST_F(AnalogClockArcsTest, ArcsFollowTheFirstPlacesTimesFromTheFirstFrameAndAtEachTick)
{
    clock().setTimeZone(QTimeZone("Europe/Paris"));
    clock().setNow(QDateTime(QDate(2026, 12, 14), QTime(7, 14, 0), QTimeZone("UTC")));

    QStringList warnings;
    std::unique_ptr<QQmlEngine> engine = makeAppQmlEngine(warnings);
    QQmlComponent component(engine.get());
    component.setData(R"(
import QtQuick
import Tuvalek
Item {
    width: 260; height: 260
    Rectangle { anchors.fill: parent; color: "#FFFFFF" }
    AnalogClock {
        anchors.centerIn: parent
        clockImageBackground: "clock_bg_7"
        hourIndicatorColor: "#000000"
        minuteIndicatorColor: "#808080"
        clock_rotation1: "#bae7f6"
        clock_rotation2: "#2EB3E2"
        running: true
    }
}
)", QUrl(QStringLiteral("qrc:/clock-tests/FirstPlace.qml")));
    // A clock in a window of its own, drawn.
    struct Shown
    {
        std::unique_ptr<QObject> object;
        std::unique_ptr<QQuickWindow> window;
        AnalogClockViewModel *clock = nullptr;
    };
    auto show = [&](Shown &shown) {
        shown.object.reset(component.create());
        auto *root = qobject_cast<QQuickItem *>(shown.object.get());
        ASSERT_NE(root, nullptr) << component.errorString().toStdString();
        shown.window = std::make_unique<QQuickWindow>();
        shown.window->resize(260, 260);
        root->setParentItem(shown.window->contentItem());
        ASSERT_TRUE(showAndWaitForFrame(*shown.window));
        shown.clock = root->findChild<AnalogClockViewModel *>();
        ASSERT_NE(shown.clock, nullptr);
    };
    // Its frame once what changed has been drawn.
    auto frame = [](Shown &shown) {
        shown.window->grabWindow();
        return shown.window->grabWindow();
    };

    Shown live;
    show(live);
    const ClockGeometry::PrayerArcs defaults = ClockGeometry::prayerArcs(8, 14, ClockGeometry::storedTimes());
    ASSERT_EQ(live.clock->arcs(), defaults);
    frame(live);

    // Paris chosen: the place stored, today's times computed and the counter raised.
    store().setString("city_country", "Paris");
    store().setString("code_country", "FR");
    store().setDouble("latitude", 48.85341);
    store().setDouble("longitude", 2.3488);
    store().setDouble("altitude", 42.0);
    store().setString("time_zone", "Europe/Paris");
    store().setString("utc_Offset_auto", "ON");
    store().setDouble("utc_offset", 1.0);
    PrayerManagement().computeTodayPrayerTimes();
    const std::optional<int> fajr = ClockGeometry::minutesOfDay(store().string("prayer_time_fajr"));
    const std::optional<int> sunrise = ClockGeometry::minutesOfDay(store().string("prayer_time_sunrise"));
    ASSERT_TRUE(fajr && sunrise);
    ASSERT_LT(*fajr, 8 * 60 + 14);
    ASSERT_GT(*sunrise, 8 * 60 + 15);
    store().setInt("permission_auto_refresh_home_value", store().intValue("permission_auto_refresh_home_value") + 1);
    processEvents();

    const ClockGeometry::PrayerArcs paris = ClockGeometry::prayerArcs(8, 14, ClockGeometry::storedTimes());
    ASSERT_NE(paris, defaults);
    EXPECT_EQ(live.clock->arcs(), paris);
    Shown fresh;
    show(fresh);
    const int pixels = 260 * 260;
    EXPECT_LT(differingPixels(frame(live), frame(fresh)), pixels / 200) << "the first frame after the place";

    // The next minute.
    clock().advanceSecs(60);
    const ClockGeometry::PrayerArcs next = ClockGeometry::prayerArcs(8, 15, ClockGeometry::storedTimes());
    ASSERT_TRUE(Settle::until([&] { return live.clock->arcs() == next && fresh.clock->arcs() == next; }));
    EXPECT_LT(differingPixels(frame(live), frame(fresh)), pixels / 200) << "after the minute's tick";
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
}

} // namespace
