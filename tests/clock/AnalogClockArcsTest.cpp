#include "AppQmlEngine.h"
#include "TuvalekTest.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdlib>
#include <memory>

// The prayer arcs of the home clock take the colours of a new look while the clock is
// hidden (another tab is shown), and show them as soon as it is shown again, with no
// minute tick between.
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

} // namespace
