#include "AppQmlEngine.h"
#include "ScaledDrawing.h"
#include "TuvalekTest.h"
#include "clock/ClockGeometry.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtMath>
#include <map>
#include <memory>

// The home dial and the look editor's preview clock as the application draws them where
// there is no GPU (Qt Quick's software renderer, as every test runs), on a desktop scaled
// 1, 1.25, 1.5 and 2 times: the hands and the prayer arcs lie where the time and the
// stored prayer times put them, at every scale. Layered shapes lost the hands at 2 and
// drew hands and arcs off their places at 1.25 and 1.5.
namespace {

enum class Paint { None, HourHand, MinuteHand, WholeArc, AheadArc };

const char *paintName(Paint paint)
{
    switch (paint) {
    case Paint::None: return "nothing of the clock's colours";
    case Paint::HourHand: return "the hour hand";
    case Paint::MinuteHand: return "the minute hand";
    case Paint::WholeArc: return "the whole-interval arc";
    case Paint::AheadArc: return "the arc ahead";
    }
    return "?";
}

// Colours no dial picture holds; the dial's face lies over the arcs and tints them.
Paint paintOf(QColor c)
{
    const auto near = [&c](int r, int g, int b) {
        return std::abs(c.red() - r) < 48 && std::abs(c.green() - g) < 48 && std::abs(c.blue() - b) < 48;
    };
    if (near(0xC0, 0x00, 0x40))
        return Paint::HourHand;
    if (near(0x00, 0xA0, 0x50))
        return Paint::MinuteHand;
    if (c.red() > 180 && c.green() > 110 && c.red() - c.blue() > 80)
        return Paint::WholeArc;
    if (c.blue() > 170 && c.blue() - c.red() > 80)
        return Paint::AheadArc;
    return Paint::None;
}

struct Spot
{
    QPointF at;  // in the window's own units
    Paint expected;
    QString what;
};

// A point `radius` from `centre` at `degrees` clockwise from 12 o'clock.
QPointF fromTwelve(QPointF centre, double radius, double degrees)
{
    const double a = qDegreesToRadians(degrees);
    return centre + QPointF(radius * std::sin(a), -radius * std::cos(a));
}

// The arcs' angles: 0 at 3 o'clock, growing clockwise.
QPointF fromThree(QPointF centre, double radius, double degrees)
{
    return fromTwelve(centre, radius, degrees + 90);
}

const char *const kDialScene = R"(
import QtQuick
import Tuvalek
Item {
    width: 460; height: 260
    Rectangle { anchors.fill: parent; color: "#FFFFFF" }
    AnalogClock {
        x: 20; y: 20
        clockImageBackground: "clock_bg_7"
        hourIndicatorColor: "#C00040"
        minuteIndicatorColor: "#00A050"
        secondIndicatorStyle: ""
        clock_rotation1: "#FFC000"
        clock_rotation2: "#1E50FF"
        running: true
    }
    AnalogClockLookCustomization {
        x: 275; y: 45
        clockImageBackground: "clock_bg_7"
        hourIndicatorColor: "#C00040"
        minuteIndicatorColor: "#00A050"
        secondIndicatorStyle: ""
        running: true
    }
}
)";

class DialDrawingTest : public TuvalekTest
{
protected:
    // Paris on a March day, 10:10 there: between Sunrise and Dhuhr.
    void SetUp() override
    {
        TuvalekTest::SetUp();
        for (auto [key, value] : {std::pair{"prayer_time_fajr", "06:02"}, {"prayer_time_sunrise", "07:33"},
                                  {"prayer_time_dhuhr", "13:22"}, {"prayer_time_asr", "16:28"},
                                  {"prayer_time_maghrib", "19:05"}, {"prayer_time_ishaa", "20:28"}})
            store().setString(QString::fromLatin1(key), QString::fromLatin1(value));
        store().setString(QStringLiteral("city_country"), QStringLiteral("Paris"));
        store().setDouble(QStringLiteral("latitude"), 48.85341);
        store().setDouble(QStringLiteral("longitude"), 2.3488);
        store().setString(QStringLiteral("time_zone"), QStringLiteral("Europe/Paris"));
        store().setString(QStringLiteral("utc_Offset_auto"), QStringLiteral("ON"));
        store().setDouble(QStringLiteral("utc_offset"), 1.0);
        store().setBool(QStringLiteral("is_dst_offset"), false);
        clock().setTimeZone(QTimeZone("Europe/Paris"));
        clock().setNow(QDateTime(QDate(2026, 3, 10), QTime(9, 10), QTimeZone("UTC")));
    }

    // The clocks drawn in this (child) process, written where the parent reads them.
    void drawHere()
    {
        QStringList warnings;
        std::unique_ptr<QQmlEngine> engine = makeAppQmlEngine(warnings);
        QQmlComponent component(engine.get());
        component.setData(kDialScene, QUrl(QStringLiteral("qrc:/clock-tests/Dials.qml")));
        std::unique_ptr<QObject> object(component.create());
        auto *root = qobject_cast<QQuickItem *>(object.get());
        ASSERT_NE(root, nullptr) << component.errorString().toStdString();
        QQuickWindow window;
        window.resize(460, 260);
        root->setParentItem(window.contentItem());
        ASSERT_TRUE(showAndWaitForFrame(window));
        // The arcs come with the first refresh; the next frame draws them.
        window.grabWindow();
        const QImage frame = window.grabWindow();
        ASSERT_TRUE(frame.save(ScaledDrawing::drawingFile()));
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
    }
};

TEST_F(DialDrawingTest, HandsAndArcsLieWhereTheyBelongAtEveryScale)
{
    if (ScaledDrawing::inChild())
        return drawHere();

    const double hour = (10 + 10 / 60.0) * 30;  // clockwise from 12
    const double minute = 10 * 6;
    const ClockGeometry::PrayerArcs arcs =
        ClockGeometry::prayerArcs(10, 10, {"06:02", "07:33", "13:22", "16:28", "19:05", "20:28"});
    ASSERT_GT(arcs.aheadSpan, 60);
    ASSERT_GT(arcs.aheadStart - arcs.wholeStart, 60);  // a part of the interval behind now

    std::vector<Spot> spots;
    const QPointF home(130, 130);  // a 220 dial at (20, 20)
    for (double r : {18, 28, 38})
        spots.push_back({fromTwelve(home, r, hour), Paint::HourHand, QStringLiteral("home, hour hand at %1").arg(r)});
    for (double r : {20, 35, 50})
        spots.push_back({fromTwelve(home, r, minute), Paint::MinuteHand, QStringLiteral("home, minute hand at %1").arg(r)});
    for (double r : {45, 62}) {
        for (double f : {0.3, 0.5, 0.75})
            spots.push_back({fromThree(home, r, arcs.aheadStart + f * arcs.aheadSpan), Paint::AheadArc,
                             QStringLiteral("home, arc ahead at %1, %2 of it").arg(r).arg(f)});
        for (double f : {0.3, 0.6})
            spots.push_back({fromThree(home, r, arcs.wholeStart + f * (arcs.aheadStart - arcs.wholeStart)),
                             Paint::WholeArc, QStringLiteral("home, arc behind now at %1, %2 of it").arg(r).arg(f)});
        for (double f : {0.25, 0.5, 0.75})
            spots.push_back({fromThree(home, r, arcs.wholeStart + arcs.wholeSpan + f * (360 - arcs.wholeSpan)),
                             Paint::None, QStringLiteral("home, outside the arcs at %1, %2 of it").arg(r).arg(f)});
    }
    const QPointF preview(360, 130);  // a 170 dial at (275, 45)
    for (double r : {12, 20})
        spots.push_back({fromTwelve(preview, r, hour), Paint::HourHand, QStringLiteral("preview, hour hand at %1").arg(r)});
    for (double r : {15, 28, 40})
        spots.push_back({fromTwelve(preview, r, minute), Paint::MinuteHand,
                         QStringLiteral("preview, minute hand at %1").arg(r)});
    for (double degrees : {120.0, 180.0, 240.0})
        spots.push_back({fromTwelve(preview, 30, degrees), Paint::None, QStringLiteral("preview, face at %1").arg(degrees)});

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::map<Paint, int> pixelsOnce;
    for (const double scale : {1.0, 1.25, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        const QString file = dir.filePath(QStringLiteral("dials-%1.png").arg(scale));
        ASSERT_TRUE(ScaledDrawing::runAt(scale, file));
        const QImage frame(file);
        ASSERT_EQ(frame.size(), QSize(qRound(460 * scale), qRound(260 * scale)));
        for (const Spot &spot : spots) {
            const QPoint pixel(int(spot.at.x() * scale), int(spot.at.y() * scale));
            EXPECT_STREQ(paintName(paintOf(frame.pixelColor(pixel))), paintName(spot.expected))
                << spot.what.toStdString();
        }
        // As much of each colour as once, for the area: nothing lost, nothing doubled.
        std::map<Paint, int> pixels;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x)
                ++pixels[paintOf(frame.pixelColor(x, y))];
        }
        if (scale == 1.0)
            pixelsOnce = pixels;
        for (Paint paint : {Paint::HourHand, Paint::MinuteHand, Paint::WholeArc, Paint::AheadArc}) {
            const double area = pixels[paint] / (scale * scale);
            EXPECT_NEAR(area, pixelsOnce[paint], 0.15 * pixelsOnce[paint]) << paintName(paint);
        }
    }
}

} // namespace
