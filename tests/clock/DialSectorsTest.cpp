#include "AppQmlEngine.h"
#include "DueDialSectors.h"
#include "TuvalekTest.h"
#include "clock/AnalogClockViewModel.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <array>
#include <cstdio>
#include <cmath>
#include <memory>
#include <optional>

// The two coloured sectors behind the home dial, at every minute of a table of days, as
// the clock's items hold them (the start, span and colour each wedge is drawn with),
// judged degree by degree against the dial's drawing rules (DueDialSectors.h). No minute
// is left out: the interval's colour was once cut back to the middle of the wedge ahead,
// and dropped where that middle lay past the interval's end, in the last minutes before
// each prayer and on every night of twelve hours or more.
namespace {

struct SectorsDay
{
    const char *what;
    std::array<DueDial::ClockTime, 6> times;
};

QString clockText(DueDial::ClockTime t)
{
    return QString::asprintf("%02d:%02d", t.hour, t.minute);
}

// Days whose nights are longer than twelve hours, a little shorter, and a minute shorter;
// times computed by the application for the place and date named (its default method for
// the country); the worked example of the dial's rules; the dial's own default times.
const SectorsDay kSectorsDays[] = {
    {"a December day in Paris: a night of 12 h 05", {{{6, 43}, {8, 37}, {12, 48}, {14, 38}, {16, 59}, {18, 38}}}},
    {"the day after", {{{6, 44}, {8, 38}, {12, 48}, {14, 38}, {16, 59}, {18, 39}}}},
    {"Paris, 17 December 2026: a night of 11 h 59", {{{6, 43}, {8, 37}, {12, 47}, {14, 38}, {16, 56}, {18, 44}}}},
    {"London, 14 December 2026: a night of 12 h 06", {{{5, 55}, {7, 57}, {11, 55}, {13, 35}, {15, 53}, {17, 49}}}},
    {"London, 14 December 2026, with Fajr at 06:25: a night of 12 h 36",
     {{{6, 25}, {7, 57}, {11, 55}, {13, 35}, {15, 53}, {17, 49}}}},
    {"a night of 11 h 53", {{{6, 43}, {8, 37}, {12, 48}, {14, 38}, {16, 59}, {18, 50}}}},
    {"the worked example", {{{5, 10}, {6, 40}, {12, 30}, {15, 50}, {18, 20}, {19, 45}}}},
    {"Paris in March", {{{6, 2}, {7, 33}, {13, 22}, {16, 28}, {19, 5}, {20, 28}}}},
    {"Makkah in March", {{{5, 16}, {6, 46}, {12, 27}, {15, 50}, {18, 29}, {19, 59}}}},
    {"a summer night crossing midnight late", {{{2, 51}, {4, 43}, {13, 1}, {17, 17}, {21, 18}, {22, 58}}}},
    {"the dial's defaults", {{{4, 0}, {6, 0}, {13, 2}, {17, 2}, {19, 32}, {20, 42}}}},
};

const char *colourName(DueDial::Colour c)
{
    switch (c) {
    case DueDial::Colour::Bare:
        return "bare dial";
    case DueDial::Colour::Interval:
        return "the interval's colour";
    case DueDial::Colour::Ahead:
        return "the colour ahead";
    }
    return "?";
}

class DialSectorsTest : public TuvalekTest
{
protected:
    void SetUp() override
    {
        TuvalekTest::SetUp();
        DueDial::storeDialPlace(store(), clock());
    }
};

// The wedge an item of the clock draws: the sweep of its path from its start, turned.
std::optional<DueDial::Sector> drawnWedge(const QQuickItem *wedge)
{
    const double start = wedge->property("startAngle").toDouble();
    const double end = wedge->property("endAngle").toDouble();
    if (end == start)
        return std::nullopt;
    return DueDial::Sector{start + wedge->property("rotationEffectCircle").toDouble(), end - start};
}

TEST_F(DialSectorsTest, EachColourCoversItsDegreesAtEveryMinuteOfTheDay)
{
    QStringList warnings;
    std::unique_ptr<QQmlEngine> engine = makeAppQmlEngine(warnings);
    QQmlComponent component(engine.get());
    component.setData(R"(
import QtQuick
import Tuvalek
AnalogClock {
    clockImageBackground: "clock_bg_7"
    clock_rotation1: "#FFC000"
    clock_rotation2: "#1E50FF"
    running: true
}
)",
                      QUrl(QStringLiteral("qrc:/clock-tests/Sectors.qml")));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    auto *model = object->findChild<AnalogClockViewModel *>();
    ASSERT_NE(model, nullptr);
    // The wedges in the order they are drawn, bottom first.
    QList<QQuickItem *> wedges;
    for (QQuickItem *item : qobject_cast<QQuickItem *>(object.get())->childItems()) {
        if (item->property("progressColor").isValid())
            wedges << item;
    }
    ASSERT_EQ(wedges.size(), 2);
    ASSERT_EQ(wedges[0]->property("progressColor").toString(), QStringLiteral("#FFC000"));
    ASSERT_EQ(wedges[1]->property("progressColor").toString(), QStringLiteral("#1E50FF"));

    const char *keys[] = {"prayer_time_fajr", "prayer_time_sunrise", "prayer_time_dhuhr",
                          "prayer_time_asr",  "prayer_time_maghrib", "prayer_time_ishaa"};
    for (const SectorsDay &day : kSectorsDays) {
        SCOPED_TRACE(day.what);
        for (int i = 0; i < 6; ++i)
            store().setString(QString::fromLatin1(keys[i]), clockText(day.times[i]));
        int minutesWrong = 0;
        int minutesIntervalShort = 0;
        int minutesBareBetween = 0;
        for (int minute = 0; minute < 24 * 60; ++minute) {
            const DueDial::ClockTime now{minute / 60, minute % 60};
            clock().setNow(QDateTime(QDate(2026, 12, 17), QTime(now.hour, now.minute), QTimeZone("UTC")));
            model->updatePrayerArcs();
            const DueDial::Sectors due = DueDial::dueSectors(now, day.times);
            DueDial::Sectors drawn;
            if (const auto lower = drawnWedge(wedges[0]))
                drawn.whole = *lower;
            if (const auto upper = drawnWedge(wedges[1]))
                drawn.ahead = *upper;

            int wrong = 0;
            bool intervalShort = false;
            bool bareBetween = false;
            std::optional<double> firstWrong;
            for (double degrees = 0; degrees < 360; degrees += 0.25) {
                // Edges where two sums of the same angles may differ in their last bit.
                if (due.whole.nearEdge(degrees, 1e-6) || due.ahead.nearEdge(degrees, 1e-6))
                    continue;
                const DueDial::Colour want = DueDial::colourAt(due, degrees);
                const DueDial::Colour got = DueDial::colourAt(drawn, degrees);
                if (want == got)
                    continue;
                ++wrong;
                if (!firstWrong)
                    firstWrong = degrees;
                // The interval's colour short of what is due between the previous prayer's
                // mark and now's, or bare dial where the due sectors leave none.
                const DueDial::Sector behindNow{
                    due.whole.start, std::min(due.whole.span, DueDial::turn(due.whole.start, due.ahead.start))};
                if (want == DueDial::Colour::Interval && behindNow.covers(degrees))
                    intervalShort = true;
                if (got == DueDial::Colour::Bare)
                    bareBetween = true;
            }
            if (wrong) {
                ++minutesWrong;
                minutesIntervalShort += intervalShort;
                minutesBareBetween += bareBetween;
                if (minutesWrong <= 3) {
                    ADD_FAILURE() << clockText(now).toStdString() << ": " << wrong
                                  << " quarter degrees wrong, first at " << *firstWrong
                                  << "°: " << colourName(DueDial::colourAt(drawn, *firstWrong)) << " where "
                                  << colourName(DueDial::colourAt(due, *firstWrong)) << " is due (due: interval "
                                  << due.whole.start << " + " << due.whole.span << ", ahead " << due.ahead.start
                                  << " + " << due.ahead.span << "; drawn: interval " << drawn.whole.start << " + "
                                  << drawn.whole.span << ", ahead " << drawn.ahead.start << " + " << drawn.ahead.span
                                  << ")";
                }
            }
        }
        std::printf("%s: %d minutes drawn otherwise than due, %d with the interval's colour short behind now's "
                    "mark, %d with bare dial where none is due\n",
                    day.what, minutesWrong, minutesIntervalShort, minutesBareBetween);
        EXPECT_EQ(minutesWrong, 0) << minutesIntervalShort
                                   << " minutes with the interval's colour short of its due behind now's mark, "
                                   << minutesBareBetween << " with bare dial where none is due";
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
}

} // namespace
