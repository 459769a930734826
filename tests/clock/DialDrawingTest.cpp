#include "AppQmlEngine.h"
#include "DueDialSectors.h"
#include "ScaledDrawing.h"
#include "TuvalekTest.h"
#include "clock/ClockGeometry.h"
#include "platform/SettingsStore.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cmath>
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

// Which colour the two prayer sectors give each degree of the home dial, and how the hands
// are drawn, as a desktop draws them with the software renderer and with OpenGL (on Xvfb),
// at the scales 1, 1.25, 1.5 and 2. At 18:04 on a London December evening the night is
// longer than twelve hours and the wedges turn more than once round: the dial is the
// colour of the wedge ahead all round, with no gap where they overlap themselves. The
// minute hand is a straight smooth bar: every row of
// pixels across it holds as much of it as the next, where a layer turned as a picture
// drew a staircase on OpenGL.
class DialEdgesTest : public TuvalekTest
{
protected:
    struct Day
    {
        const char *what;
        ClockGeometry::DayTimes times;
        QTime placeTime; // in UTC, the zone of the place and the device
    };

    static void storeDay(SettingsStore &store, const Day &day)
    {
        const QString keys[] = {"prayer_time_fajr", "prayer_time_sunrise", "prayer_time_dhuhr",
                                "prayer_time_asr",  "prayer_time_maghrib", "prayer_time_ishaa"};
        const QString texts[]
            = {day.times.fajr, day.times.sunrise, day.times.dhuhr, day.times.asr, day.times.maghrib, day.times.ishaa};
        for (int i = 0; i < 6; ++i)
            store.setString(keys[i], texts[i]);
    }

    void SetUp() override
    {
        TuvalekTest::SetUp();
        DueDial::storeDialPlace(store(), clock());
    }

    QImage draw(const Day &day)
    {
        storeDay(store(), day);
        clock().setNow(QDateTime(QDate(2026, 3, 10), day.placeTime, QTimeZone("UTC")));
        QStringList warnings;
        std::unique_ptr<QQmlEngine> engine = makeAppQmlEngine(warnings);
        QQmlComponent component(engine.get());
        component.setData(kDialScene, QUrl(QStringLiteral("qrc:/clock-tests/Dials.qml")));
        std::unique_ptr<QObject> object(component.create());
        auto *root = qobject_cast<QQuickItem *>(object.get());
        if (!root) {
            ADD_FAILURE() << component.errorString().toStdString();
            return {};
        }
        QQuickWindow window;
        window.resize(460, 260);
        root->setParentItem(window.contentItem());
        if (!showAndWaitForFrame(window)) {
            ADD_FAILURE() << "no frame";
            return {};
        }
        window.grabWindow();
        const QImage frame = window.grabWindow();
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
        return frame;
    }
};

TEST_F(DialEdgesTest, TheIntervalsColourAndTheHandsAreWhereTheyBelongInEveryRenderer)
{
    if (!ScaledDrawing::inChild()) {
        ScaledDrawing::runWithBothRenderers({1.0, 1.25, 1.5, 2.0});
        return;
    }
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    const QPointF home(130, 130);
    auto paintAt = [scale](const QImage &frame, QPointF at) {
        return paintName(paintOf(frame.pixelColor(QPoint(int(at.x() * scale), int(at.y() * scale)))));
    };

    // The interval's colour where the dial's rules put it, at moments where it was lost:
    // the last minutes before a prayer, and the end of nights of twelve hours or more.
    // Each quarter degree is judged by the colour most of a row of points along its
    // radius shows, clear of the hands and of the sectors' edges; the dial picture's
    // numerals and ticks lie over some points, never over most of a row.
    const DueDial::ClockTime parisDay[6] = {{6, 43}, {8, 37}, {12, 48}, {14, 38}, {16, 59}, {18, 38}};
    const DueDial::ClockTime parisNextDay[6] = {{6, 44}, {8, 38}, {12, 48}, {14, 38}, {16, 59}, {18, 39}};
    const DueDial::ClockTime londonDay[6] = {{5, 55}, {7, 57}, {11, 55}, {13, 35}, {15, 53}, {17, 49}};
    const struct
    {
        const char *what;
        const DueDial::ClockTime *times;
        DueDial::ClockTime now;
    } moments[] = {
        {"a December day in Paris, 12:44", parisDay, {12, 44}},
        {"a December day in Paris, 22:37", parisDay, {22, 37}},
        {"the day after in Paris, 06:38", parisNextDay, {6, 38}},
        {"London, 14 December 2026, 04:00", londonDay, {4, 0}},
    };
    const QString pictures = qEnvironmentVariable("TUVALEK_DIAL_PICTURES");
    for (const auto &moment : moments) {
        SCOPED_TRACE(moment.what);
        std::array<DueDial::ClockTime, 6> times;
        std::copy(moment.times, moment.times + 6, times.begin());
        const auto text = [](DueDial::ClockTime t) { return QString::asprintf("%02d:%02d", t.hour, t.minute); };
        const Day day{moment.what,
                      {text(times[0]), text(times[1]), text(times[2]), text(times[3]), text(times[4]), text(times[5])},
                      QTime(moment.now.hour, moment.now.minute)};
        const QImage drawn = draw(day);
        ASSERT_FALSE(drawn.isNull());
        if (!pictures.isEmpty())
            drawn.save(QStringLiteral("%1/%2-%3-%4.png")
                           .arg(pictures, QString::fromLatin1(moment.what).replace(QRegularExpression("[^A-Za-z0-9]+"), "-"),
                                ScaledDrawing::onOpenGL() ? "opengl" : "software")
                           .arg(scale));
        const DueDial::Sectors due = DueDial::dueSectors(moment.now, times);
        const double hands[] = {(moment.now.hour % 12 + moment.now.minute / 60.0) * 30 - 90, moment.now.minute * 6.0 - 90};
        int judged = 0, intervalDue = 0, intervalShown = 0, wrong = 0;
        for (int quarter = 0; quarter < 4 * 360; ++quarter) {
            const double degrees = quarter / 4.0;
            if (due.whole.nearEdge(degrees, 1.5) || due.ahead.nearEdge(degrees, 1.5))
                continue;
            if (std::any_of(std::begin(hands), std::end(hands), [degrees](double hand) {
                    const double d = std::fabs(std::remainder(degrees - hand, 360.0));
                    return d < 8;
                }))
                continue;
            std::map<Paint, int> votes;
            for (double r : {42, 50, 58, 66, 74, 82})
                ++votes[paintOf(drawn.pixelColor(
                    QPoint(int(fromThree(home, r, degrees).x() * scale), int(fromThree(home, r, degrees).y() * scale))))];
            const Paint shown = std::max_element(votes.begin(), votes.end(), [](auto &a, auto &b) {
                                    return a.second < b.second;
                                })->first;
            const DueDial::Colour want = DueDial::colourAt(due, degrees);
            const Paint wanted = want == DueDial::Colour::Interval ? Paint::WholeArc
                                 : want == DueDial::Colour::Ahead  ? Paint::AheadArc
                                                                   : Paint::None;
            ++judged;
            intervalDue += want == DueDial::Colour::Interval;
            intervalShown += shown == Paint::WholeArc;
            if (shown != wanted && ++wrong <= 3)
                ADD_FAILURE() << degrees << "°: " << paintName(shown) << " where " << paintName(wanted) << " is due";
        }
        ASSERT_GT(judged, 4 * 300);
        const double dueShare = 100.0 * intervalDue / judged, shownShare = 100.0 * intervalShown / judged;
        std::printf("%s at %g%s: the interval's colour on %.1f %% of the face, %.1f %% due\n", moment.what, scale,
                    ScaledDrawing::onOpenGL() ? " with OpenGL" : "", shownShare, dueShare);
        EXPECT_EQ(wrong, 0);
        EXPECT_NEAR(shownShare, dueShare, 0.5);
    }

    QImage frame;
    {
        const Day paris{"Paris in March, 22:37", {"06:02", "07:33", "13:22", "16:28", "19:05", "20:28"}, QTime(22, 37)};
        frame = draw(paris);
        ASSERT_FALSE(frame.isNull());
    }

    // The minute hand at 37 minutes, over the plain face: how much of it each row of
    // pixels across it holds (its red channel goes from the face's 255 to its 0).
    const double minute = 37 * 6;
    const double across = 5 * scale / std::fabs(std::cos(qDegreesToRadians(minute - 180)));
    std::vector<double> rows;
    for (double r = 22; r <= 44; r += 1 / scale) {
        const QPointF centre = fromTwelve(home, r, minute) * scale;
        const int y = int(centre.y());
        if (!rows.empty() && y == int((fromTwelve(home, r - 1 / scale, minute) * scale).y()))
            continue;
        double held = 0;
        for (int x = int(centre.x() - 2 * across); x <= int(centre.x() + 2 * across); ++x)
            held += std::clamp((255 - frame.pixelColor(x, y).red()) / 255.0, 0.0, 1.0);
        rows.push_back(held);
    }
    ASSERT_GT(rows.size(), 15u);
    const auto [least, most] = std::minmax_element(rows.begin(), rows.end());
    EXPECT_NEAR(*least, across, 0.2 * across);
    EXPECT_NEAR(*most, across, 0.2 * across);
    EXPECT_LT(*most - *least, 0.5) << "the hand's rows differ: a staircase, not a straight bar";

    const Day december{
        "London in December, 18:04", {"06:10", "08:03", "11:56", "13:37", "15:52", "17:55"}, QTime(18, 4)};
    frame = draw(december);
    ASSERT_FALSE(frame.isNull());
    ASSERT_GT(ClockGeometry::prayerArcs(18, 4, december.times).aheadSpan, 360);
    // Between the numerals and clear of the hands (the minute hand points at 294°).
    for (double degrees = 7.5; degrees < 360; degrees += 15) {
        if (std::fabs(degrees - 294) < 12)
            continue;
        for (double r : {52, 60}) {
            EXPECT_STREQ(paintAt(frame, fromThree(home, r, degrees)), paintName(Paint::AheadArc))
                << degrees << "° at " << r;
        }
    }
    for (double degrees : {90.5, 91.25, 92.0}) {
        for (double r : {52, 60}) {
            EXPECT_STREQ(paintAt(frame, fromThree(home, r, degrees)), paintName(Paint::AheadArc))
                << degrees << "° at " << r;
        }
    }
}

} // namespace
