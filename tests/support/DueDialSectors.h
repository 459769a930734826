#pragma once

#include "platform/Clock.h"
#include "platform/SettingsStore.h"

#include <QTimeZone>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

// The two coloured sectors behind the home dial as the dial's drawing rules give them,
// worked out from the rules themselves for the tests that judge what the clock draws: the
// lower sector (the interval's colour) covers the whole current interval from the
// previous prayer's mark, the upper one the part ahead from now's mark; the dial's hour
// marks sit off their 30° steps while the spans count 30° an hour; a night's span is the
// part before midnight plus the part after it.
namespace DueDial {

struct ClockTime
{
    int hour, minute;
};

// The marks of the dial pictures, 0 to 11 o'clock, in screen degrees (0 at 3 o'clock,
// clockwise, 270 at 12).
inline constexpr double kMarks[12] = {271, 302, 330, 0, 29, 58, 88, 120, 151, 179, 205, 241.5};

inline double markOf(ClockTime t)
{
    return kMarks[t.hour % 12] + t.minute / 2;
}

inline double clockDegreesOf(ClockTime t)
{
    return (t.hour % 24) * 30.0 + t.minute / 60.0 * 30.0;
}

inline double spanBetween(ClockTime from, ClockTime to)
{
    return std::fmod(std::fabs(clockDegreesOf(to) - clockDegreesOf(from)), 360.0);
}

inline double nightSpanFrom(ClockTime from, ClockTime fajr)
{
    return std::fmod(std::fabs(719.5 - clockDegreesOf(from)), 360.0) + std::fmod(clockDegreesOf(fajr), 360.0);
}

// Clockwise turn from `from` to `to`, 0 to 360.
inline double turn(double from, double to)
{
    const double d = std::fmod(to - from, 360.0);
    return d < 0 ? d + 360.0 : d;
}

// A sector from `start`, clockwise over `span` degrees; 360 or more covers the dial.
struct Sector
{
    double start = 0, span = 0;

    bool covers(double degrees) const
    {
        if (span >= 360)
            return true;
        return span > 0 && turn(start, degrees) <= span;
    }
    // Whether `degrees` lies within `margin` of one of its edges.
    bool nearEdge(double degrees, double margin) const
    {
        if (span <= 0 || span >= 360)
            return false;
        for (double edge : {start, start + span}) {
            double d = std::fabs(std::fmod(degrees - edge, 360.0));
            if (std::min(d, 360.0 - d) < margin)
                return true;
        }
        return false;
    }
};

struct Sectors
{
    Sector whole, ahead;
};

// The sectors at `now` for a day whose six times rise from Fajr to an Ishaa before 23:59.
inline Sectors dueSectors(ClockTime now, const std::array<ClockTime, 6> &times)
{
    const auto minuteOf = [](ClockTime t) { return t.hour * 60 + t.minute; };
    const int n = minuteOf(now);
    const auto [tF, tS, tD, tA, tMg, tI] = times;
    if (n > minuteOf(tI) || n <= minuteOf(tF)) {
        const double ahead = n <= minuteOf(tF) ? spanBetween(now, tF) : nightSpanFrom(now, tF);
        return {{markOf(tI), nightSpanFrom(tI, tF)}, {markOf(now), ahead}};
    }
    const struct
    {
        ClockTime from, to;
        double wholeOffset, aheadOffset;
    } intervals[] = {{tF, tS, 2, 3}, {tS, tD, 2.7, 5}, {tD, tA, 2, 5}, {tA, tMg, 2, 3}, {tMg, tI, 2, 3}};
    for (const auto &i : intervals) {
        if (n > minuteOf(i.from) && n <= minuteOf(i.to))
            return {{markOf(i.from) + i.wholeOffset, spanBetween(i.from, i.to)},
                    {markOf(now) + i.aheadOffset, spanBetween(now, i.to)}};
    }
    ADD_FAILURE() << "no interval holds " << now.hour << ":" << now.minute;
    return {};
}

enum class Colour { Bare, Interval, Ahead };

// The colour on top at `degrees`: the part ahead lies over the interval.
inline Colour colourAt(const Sectors &s, double degrees)
{
    if (s.ahead.covers(degrees))
        return Colour::Ahead;
    return s.whole.covers(degrees) ? Colour::Interval : Colour::Bare;
}

// The share of the dial, 0 to 1, on which the interval's colour shows.
inline double intervalShare(const Sectors &s)
{
    int shown = 0;
    for (int quarter = 0; quarter < 4 * 360; ++quarter)
        shown += colourAt(s, quarter / 4.0) == Colour::Interval;
    return shown / (4.0 * 360);
}

// The place the dial's tests store: one the dial computes for (London), on UTC like the
// device, so that the place's wall clock is the test clock's.
inline void storeDialPlace(SettingsStore &store, FixedClock &clock)
{
    store.setString(QStringLiteral("city_country"), QStringLiteral("London"));
    store.setDouble(QStringLiteral("latitude"), 51.50853);
    store.setDouble(QStringLiteral("longitude"), -0.12574);
    store.setString(QStringLiteral("time_zone"), QStringLiteral("UTC"));
    store.setString(QStringLiteral("utc_Offset_auto"), QStringLiteral("ON"));
    store.setDouble(QStringLiteral("utc_offset"), 0.0);
    store.setBool(QStringLiteral("is_dst_offset"), false);
    clock.setTimeZone(QTimeZone("UTC"));
}

} // namespace DueDial
