#include "AppQmlEngine.h"
#include "ScaledDrawing.h"
#include "TuvalekTest.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <memory>

// A hairline is one device pixel thick on a desktop scaled 1.25, 1.5 and 2 times, drawn
// by the software renderer (as where there is no GPU, and as every test runs), wherever
// the layout puts it: at fractions of a point, in a list scrolled by a fraction. A
// rectangle half a point high came out one or two pixels at random within one list, and
// two at 2. A line one point thick is likewise the same whole number of pixels wherever
// it falls.
namespace {

// The same lines twice: hairlines on the left, lines one point thick on the right; below
// them the side-menu button's bars, 2.5 points thick.
const char *const kHairLineScene = R"(
import QtQuick
import Tuvalek
Item {
    component Lines: Item {
        id: lines
        property real points
        width: 300; height: 200
        Rectangle { anchors.fill: parent; color: "#FFFFFF" }
        Repeater {
            model: [10.3, 20.5, 30.75, 40.25, 50.6, 61, 70.1, 80.9]
            HairLine { required property real modelData; x: 10; y: modelData; width: 100; points: lines.points; color: "#000000" }
        }
        Flickable {
            x: 150; y: 10; width: 100; height: 90
            contentHeight: 400
            contentY: 3.37
            Column {
                width: 100
                Repeater {
                    model: 8
                    Column {
                        width: 100
                        HairLine { width: 100; points: lines.points; color: "#000000" }
                        Item { width: 1; height: 10.3 }
                    }
                }
            }
        }
        Repeater {
            model: [20.3, 40.5, 60.75, 80.25, 100.6]
            HairLine {
                required property real modelData
                vertical: true; x: 150 + modelData; y: 120; height: 60; points: lines.points; color: "#000000"
            }
        }
    }
    Row {
        Lines { points: 0 }
        Lines { points: 1 }
    }
    ButtonMenu { x: 10; y: 120.3; fillColor: "#000000" }
}
)";

// The lengths of the dark runs met along a line of pixels.
std::vector<int> darkRuns(const QImage &frame, QPoint from, QPoint step, int count)
{
    std::vector<int> runs;
    bool inRun = false;
    for (int i = 0; i < count; ++i) {
        const QPoint p = from + step * i;
        const bool dark = qGray(frame.pixel(p)) < 128;
        if (dark && inRun)
            ++runs.back();
        else if (dark)
            runs.push_back(1);
        inRun = dark;
    }
    return runs;
}

using HairLineScaleTest = TuvalekTest;

TEST_F(HairLineScaleTest, WholeDevicePixelsWhereverTheLayoutPutsIt)
{
    if (ScaledDrawing::inChild()) {
        QStringList warnings;
        std::unique_ptr<QQmlEngine> engine = makeAppQmlEngine(warnings);
        std::unique_ptr<QQuickWindow> window;
        QQuickItem *root = showQmlInWindow(*engine, kHairLineScene, QUrl(QStringLiteral("qrc:/components-tests/Lines.qml")),
                                           QSize(600, 200), window, warnings);
        ASSERT_NE(root, nullptr) << warnings.join(u'\n').toStdString();
        ASSERT_TRUE(window->grabWindow().save(ScaledDrawing::drawingFile()));
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
        return;
    }
    // Device pixels across a hairline, a one-point line and a bar of the menu: the number
    // nearest to its thickness in points.
    const struct
    {
        double scale;
        int hairline;
        int onePoint;
        int menuBar;
    } cases[] = {{1.0, 1, 1, 3}, {1.25, 1, 1, 3}, {1.5, 1, 2, 4}, {2.0, 1, 2, 5}};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.scale);
        const QString file = dir.filePath(QStringLiteral("lines-%1.png").arg(c.scale));
        ASSERT_TRUE(ScaledDrawing::runAt(c.scale, file));
        const QImage frame(file);
        ASSERT_FALSE(frame.isNull());
        const auto px = [&c](double v) { return int(v * c.scale); };
        for (const auto &[left, pixels] : {std::pair{0, c.hairline}, std::pair{300, c.onePoint}}) {
            SCOPED_TRACE(left == 0 ? "hairlines" : "one-point lines");
            EXPECT_EQ(darkRuns(frame, {px(left + 50), 0}, {0, 1}, px(100)), std::vector<int>(8, pixels)) << "placed lines";
            EXPECT_EQ(darkRuns(frame, {px(left + 200), 0}, {0, 1}, px(100)), std::vector<int>(8, pixels)) << "a scrolled list";
            EXPECT_EQ(darkRuns(frame, {px(left + 160), px(150)}, {1, 0}, px(130)), std::vector<int>(5, pixels))
                << "upright lines";
        }
        EXPECT_EQ(darkRuns(frame, {px(15), px(115)}, {0, 1}, px(25)), std::vector<int>(3, c.menuBar)) << "the menu's bars";
    }
}

} // namespace
