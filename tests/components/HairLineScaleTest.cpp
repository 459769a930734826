#include "Settle.h"
#include "AppQmlEngine.h"
#include "DrawnItems.h"
#include "ScaledDrawing.h"
#include "TuvalekTest.h"
#include "components/HairLine.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <qpa/qplatformwindow.h>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cmath>
#include <memory>

// A hairline is one device pixel thick on a desktop scaled 1.25, 1.5 and 2 times, drawn
// by the software renderer (as where there is no GPU, and as every test runs), wherever
// the layout puts it: at fractions of a point, in a list scrolled by a fraction. A
// rectangle half a point high came out one or two pixels at random within one list, and
// two at 2. A line one point thick is likewise the same whole number of pixels wherever
// it falls.
//
// With OpenGL too, as on a desktop with a GPU: nothing of a line is drawn outside the
// clips around it (the software renderer drew a list's last divider, clipped below the
// list, across the window's last rows), and an upright line is as many pixels across as a
// level one is high (OpenGL drew the question's upright divider three pixels at 1.5 in
// windows whose points make no whole number of pixels).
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

// Three lists of four rows 21 points high in frames 64 points high: the last row's divider
// lies below the frame, clipped by the list itself, by a frame around a list that does not
// clip, and by a frame shorter than the list's own clip.
const char *const kClippedListsScene = R"(
import QtQuick
import Tuvalek
Item {
    width: 300; height: 160
    Rectangle { anchors.fill: parent; color: "#FFFFFF" }
    component DividedRow: Column {
        width: 80
        Item { width: 1; height: 20 }
        HairLine { width: 80; points: 1; color: "#000000" }
    }
    ListView {
        x: 10; y: 10; width: 80; height: 64
        clip: true
        model: 4
        delegate: DividedRow {}
    }
    Item {
        x: 110; y: 10; width: 80; height: 64
        clip: true
        Flickable {
            width: 80; height: 100
            contentHeight: 100
            Column { Repeater { model: 4; DividedRow {} } }
        }
    }
    Item {
        x: 210; y: 10; width: 80; height: 64
        clip: true
        ListView { width: 80; height: 100; clip: true; model: 4; delegate: DividedRow {} }
    }
}
)";

// A box centred in the window as a question's is, an upright line between two halves of
// 150 points under a level one; lines at fractions of a point, one device pixel and one
// point thick.
const char *const kUprightAndLevelScene = R"(
import QtQuick
import Tuvalek
Item {
    anchors.fill: parent
    Rectangle { anchors.fill: parent; color: "#FFFFFF" }
    Item {
        anchors.centerIn: parent
        width: 300; height: 52
        HairLine { objectName: "level"; width: parent.width; points: 1; color: "#000000" }
        Row {
            y: 8; height: 44
            Item { width: 150; height: 1 }
            HairLine { objectName: "upright"; vertical: true; points: 1; height: parent.height; color: "#000000" }
            Item { width: 150; height: 1 }
        }
    }
    Repeater {
        model: [0, 1]
        Item {
            id: strip
            required property real modelData
            x: 10 + 60 * modelData; y: 10 + 60 * modelData
            Repeater {
                model: [0.1, 0.25, 1 / 3, 0.5, 0.6, 2 / 3, 0.75, 0.9]
                HairLine {
                    required property real modelData
                    required property int index
                    objectName: "upright"
                    vertical: true; x: 6 * index + modelData; y: -8; height: 40; points: strip.modelData; color: "#000000"
                }
            }
            Repeater {
                model: [0.1, 0.25, 1 / 3, 0.5, 0.6, 2 / 3, 0.75, 0.9]
                HairLine {
                    required property real modelData
                    required property int index
                    objectName: "level"
                    x: 50; y: 6 * index + modelData; width: 40; points: strip.modelData; color: "#000000"
                }
            }
        }
    }
}
)";

// `scene` shown in a window of `size` by the renderer the child was started for, with the
// QML warnings printed.
struct SceneOnChosenRenderer
{
    SceneOnChosenRenderer(const char *scene, QSize size)
        : engine(makeAppQmlEngine(warnings))
    {
        const QUrl url(QStringLiteral("qrc:/components-tests/Lines.qml"));
        if (!showQmlInWindow(*engine, scene, url, size, window, warnings))
            return;
        const QSGRendererInterface::GraphicsApi api = window->rendererInterface()->graphicsApi();
        shown = api == (ScaledDrawing::onOpenGL() ? QSGRendererInterface::OpenGL : QSGRendererInterface::Software);
        if (!shown)
            warnings << QStringLiteral("drawn by another renderer (%1)").arg(int(api));
    }

    QStringList warnings;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    bool shown = false;
};

// Resizes `window` and waits until a frame drawn at the new size has been swapped; whether
// one was. A frame synchronized before the window took its new size may still be swapped
// after it (OpenGL's render thread swapped one of 380 points at 1.25, 475 pixels, after
// the window had become 392 points), and OpenGL grabs through the surface its last frame
// was drawn on, of the old size. The frame counted is one synchronized once the window
// has its new size: the render thread draws it at that size.
bool drawnAtItsNewSize(QQuickWindow &window, QSize size)
{
    window.resize(size);
    if (!Settle::until([&] { return window.size() == size; }))
        return false;
    // Set on the render thread: 1 once a frame is synchronized, 2 once that frame is swapped.
    const auto stage = std::make_shared<std::atomic<int>>(0);
    const auto advance = [stage](int from) {
        return [stage, from] {
            int expected = from;
            stage->compare_exchange_strong(expected, from + 1);
        };
    };
    const QMetaObject::Connection synchronized =
        QObject::connect(&window, &QQuickWindow::afterSynchronizing, &window, advance(0), Qt::DirectConnection);
    const QMetaObject::Connection swapped =
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, advance(1), Qt::DirectConnection);
    window.update();
    const bool drawn = Settle::until([&] { return stage->load() == 2; });
    QObject::disconnect(synchronized);
    QObject::disconnect(swapped);
    return drawn;
}

// The dark runs across the line `item` at the middle of its length, from a few pixels
// before it to a few after.
std::vector<int> runsAcross(const QImage &frame, const QQuickItem *item, bool vertical, qreal scale)
{
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QPointF middle = box.center() * scale;
    const int start = int(std::floor((vertical ? box.left() : box.top()) * scale)) - 4;
    const int count = int(std::ceil((vertical ? box.width() : box.height()) * scale)) + 8;
    return vertical ? darkRuns(frame, {start, int(middle.y())}, {1, 0}, count)
                    : darkRuns(frame, {int(middle.x()), start}, {0, 1}, count);
}

TEST_F(HairLineScaleTest, NothingOfALineOutsideTheClipsAroundIt)
{
    if (!ScaledDrawing::inChild()) {
        ScaledDrawing::runWithBothRenderers({1.0, 1.25, 1.5});
        return;
    }
    const SceneOnChosenRenderer scene(kClippedListsScene, QSize(300, 160));
    ASSERT_TRUE(scene.shown) << scene.warnings.join(u'\n').toStdString();
    const QImage frame = scene.window->grabWindow();
    const qreal scale = scene.window->effectiveDevicePixelRatio();
    // Down each list from the window's top to its bottom: the three dividers in the frame
    // and nothing below it.
    const int pixels = HairLine::devicePixels(1, scale);
    for (const int left : {10, 110, 210}) {
        SCOPED_TRACE(left);
        EXPECT_EQ(darkRuns(frame, {int((left + 40) * scale), 0}, {0, 1}, frame.height()), std::vector<int>(3, pixels));
    }
    EXPECT_TRUE(scene.warnings.isEmpty()) << scene.warnings.join(u'\n').toStdString();
}

TEST_F(HairLineScaleTest, UprightLinesAsThickAsLevelOnesWhereverTheyFall)
{
    if (!ScaledDrawing::inChild()) {
        ScaledDrawing::runWithBothRenderers({1.25, 1.5, 2.0});
        return;
    }
    const SceneOnChosenRenderer scene(kUprightAndLevelScene, QSize(380, 380));
    ASSERT_TRUE(scene.shown) << scene.warnings.join(u'\n').toStdString();
    QQuickWindow &window = *scene.window;
    const qreal scale = window.effectiveDevicePixelRatio();
    // One window resized through sides whose points make whole device pixels and sides
    // whose do not (at 1.25 and 1.5), the question's box, centred, falling on every
    // fraction of a pixel.
    for (const int side : {392, 393, 394, 395, 396, 397}) {
        SCOPED_TRACE(side);
        // Grabbed once a frame of the new size is drawn: before, OpenGL gives a picture of
        // the old size and the software renderer an empty one.
        ASSERT_TRUE(drawnAtItsNewSize(window, QSize(side, side)));
        const QImage frame = window.grabWindow();
        // What the lines are looked for in: the window at its new size, in device pixels.
        const QSize pixels = window.handle()->geometry().size();
        ASSERT_EQ(frame.size(), pixels) << "a picture of " << frame.width() << " x " << frame.height()
                                        << " pixels where the window has " << pixels.width() << " x "
                                        << pixels.height();
        int lines = 0;
        for (QQuickItem *item : drawnItems(window)) {
            auto *line = qobject_cast<HairLine *>(item);
            if (!line)
                continue;
            const QPointF at = item->mapToScene(QPointF(0, 0));
            SCOPED_TRACE(QStringLiteral("%1 at %2, %3").arg(item->objectName()).arg(at.x()).arg(at.y()).toStdString());
            EXPECT_EQ(line->vertical(), item->objectName() == u"upright");
            EXPECT_EQ(runsAcross(frame, item, line->vertical(), scale),
                      std::vector<int>{HairLine::devicePixels(line->points(), scale)});
            ++lines;
        }
        EXPECT_EQ(lines, 34);
    }
    EXPECT_TRUE(scene.warnings.isEmpty()) << scene.warnings.join(u'\n').toStdString();
}

} // namespace
