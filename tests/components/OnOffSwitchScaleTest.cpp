/*
 * Draws five switches at four scales and examines the grabbed pixels of each knob and track. The
 * single test plays two parts: the parent starts one child run per scale, and the child draws the
 * scene and does the checking. The result of each child run comes back to the parent as the return
 * value of runAt.
 */
#include "AppQmlEngine.h"
#include "ScaledDrawing.h"
#include "Settle.h"
#include "TuvalekTest.h"
#include "components/UIColor.h"

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <memory>

// The on/off switch drawn by the software renderer on a desktop scaled 1, 1.25, 1.5 and 2
// times, on and off, at whole and fractional places: the knob is white inside and the
// track one colour around it. At 1.25 a line crossed the knobs.
namespace {

// The names s0 to s4 are looked up by number in both loops below, so a switch added here needs
// their limit of 5 raised. Whole places become fractional too: x 10 falls at device pixel 12.5 at
// scale 1.25.
const char *const kSwitchScene = R"(
import QtQuick
import Tuvalek
Item {
    width: 300; height: 120
    Rectangle { anchors.fill: parent; color: "#FFFFFF" }
    OnOffSwitch { objectName: "s0"; x: 10; y: 10; checked: true }
    OnOffSwitch { objectName: "s1"; x: 80.5; y: 10.25; checked: true }
    OnOffSwitch { objectName: "s2"; x: 150; y: 10; checked: false }
    OnOffSwitch { objectName: "s3"; x: 220.3; y: 60.6; checked: false }
    OnOffSwitch { objectName: "s4"; x: 10.75; y: 60.4; checked: true; onColor: "#2EB3E2" }
}
)";

using OnOffSwitchScaleTest = TuvalekTest;

TEST_F(OnOffSwitchScaleTest, KnobAndTrackWithoutLinesAtEveryScale)
{
    if (ScaledDrawing::inChild()) {
        QStringList warnings;
        std::unique_ptr<QQmlEngine> engine = makeAppQmlEngine(warnings);
        std::unique_ptr<QQuickWindow> window;
        QQuickItem *root = showQmlInWindow(*engine, kSwitchScene, QUrl(QStringLiteral("qrc:/components-tests/Switches.qml")),
                                           QSize(300, 120), window, warnings);
        ASSERT_NE(root, nullptr) << warnings.join(u'\n').toStdString();
        // Past the colour and knob animations: the knobs at rest and every track in the
        // colour of its state.
        ASSERT_TRUE(Settle::still(*window));
        ASSERT_TRUE(Settle::until([&] {
            for (int i = 0; i < 5; ++i) {
                auto *control = root->findChild<QQuickItem *>(QStringLiteral("s%1").arg(i));
                auto *track = control ? control->findChild<QQuickItem *>(QStringLiteral("switchTrack")) : nullptr;
                // Ends the wait at once, so that a missing track fails in the assertions further
                // down and not as a timeout.
                if (!track)
                    return true;  // said below
                const QColor wanted = control->property("checked").toBool()
                    ? UIColor::initWithHex(control->property("onColor").toString(), 1.0)
                    : control->property("offColor").value<QColor>();
                if (track->property("color").value<QColor>() != wanted)
                    return false;
            }
            return true;
        }));
        // The image is measured in device pixels and the items in points, so places are multiplied
        // by the scale to read a pixel.
        const QImage frame = window->grabWindow();
        const double scale = window->effectiveDevicePixelRatio();
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            auto *control = root->findChild<QQuickItem *>(QStringLiteral("s%1").arg(i));
            ASSERT_NE(control, nullptr);
            auto *track = control->findChild<QQuickItem *>(QStringLiteral("switchTrack"));
            auto *knob = control->findChild<QQuickItem *>(QStringLiteral("switchKnob"));
            ASSERT_NE(track, nullptr);
            ASSERT_NE(knob, nullptr);
            const QRectF k = knob->mapRectToScene(QRectF(0, 0, knob->width(), knob->height()));
            const QRectF t = track->mapRectToScene(QRectF(0, 0, track->width(), track->height()));
            // Inside the knob, clear of its smoothed rim: white.
            int notWhite = 0;
            for (int y = int(k.top() * scale); y <= int(k.bottom() * scale); ++y) {
                for (int x = int(k.left() * scale); x <= int(k.right() * scale); ++x) {
                    // The middle of the pixel, back in points: at 1.25, pixel 12 gives 12.5 / 1.25
                    // = 10.
                    const QPointF p((x + 0.5) / scale, (y + 0.5) / scale);
                    // Two points are left out along the rim, and a grey value of 245 or more
                    // passes as white.
                    if (QLineF(p, k.center()).length() < k.width() / 2 - 2 && qGray(frame.pixel(x, y)) < 245)
                        ++notWhite;
                }
            }
            EXPECT_EQ(notWhite, 0) << "pixels of another colour in the knob";
            // The track beside the knob, inside its rounded ends: one colour.
            const QColor trackColour = frame.pixelColor(int(t.center().x() * scale), int((t.top() + 3) * scale));
            int otherColour = 0;
            // Takes the side of the track that the knob leaves free, judged by the knob's place
            // and not by the checked state. The rounded end is skipped by half the height, and the
            // knob by 2 points. For example, a track from 0 to 50, 30 high, with its knob starting
            // at 26, is examined from 15 to 24.
            const double from = k.left() > t.center().x() ? t.left() + t.height() / 2 : k.right() + 2;
            const double to = k.left() > t.center().x() ? k.left() - 2 : t.right() - t.height() / 2;
            for (int y = int((t.top() + 3) * scale); y <= int((t.bottom() - 3) * scale); ++y) {
                for (int x = int(from * scale); x <= int(to * scale); ++x) {
                    // The differences of the three channels are added up: 10 in each makes 30 and
                    // passes, 11 in each makes 33 and counts.
                    const QColor c = frame.pixelColor(x, y);
                    if (std::abs(c.red() - trackColour.red()) + std::abs(c.green() - trackColour.green())
                            + std::abs(c.blue() - trackColour.blue()) > 30)
                        ++otherColour;
                }
            }
            EXPECT_EQ(otherColour, 0) << "pixels of another colour across the track";
        }
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
        // The child stops here; going on, it would start child runs of its own.
        return;
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const double scale : {1.0, 1.25, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        // An expectation and not an assertion, so that a failure at one scale still lets the
        // others run.
        EXPECT_TRUE(ScaledDrawing::runAt(scale, dir.filePath(QStringLiteral("switches-%1.png").arg(scale))));
    }
}

} // namespace
