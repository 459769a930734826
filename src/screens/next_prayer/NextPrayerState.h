#pragma once

#include "engine/PrayerCalculation.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <optional>

// The prayer the home tab shows at a moment of the place's wall clock, and the time
// ahead of it or elapsed since it. Plain values; computed from today's stored times.
struct NextPrayerState
{
    QString name;         // "Fajr" .. "Ishaa"
    QString displayName;  // "Jumu'ah" in place of "Dhuhr" on Fridays
    QString time;         // the prayer's clock text
    QString sign;         // "-" ahead, "+" from its minute on
    int hours = 0;        // whole hours ahead or elapsed
    int minutes = 0;      // minutes beyond the hours
    // Ahead: hours and minutes joined by ":" without leading zeros ("2:15", "0:5").
    // Elapsed: the whole minutes since the prayer's time.
    QString remaining;
    // Elapsed seconds since the prayer's time (sign "+"), counted from its minute.
    int elapsedSeconds = 0;

    friend bool operator==(const NextPrayerState &, const NextPrayerState &) = default;

    // At a moment of the place's wall clock, every time at the same offset.
    static NextPrayerState at(const QDateTime &placeNow, const PrayerDayTimes &times);
    // At an instant, for a place whose clock follows `zone` (or stays at
    // `fixedOffsetHours` without one). The time to or since the prayer runs between
    // instants, the prayer's at the offset in force at its own time, so a night's clock
    // change between now and the prayer does not lengthen or shorten it.
    static NextPrayerState at(const QDateTime &instant, const PrayerDayTimes &times,
                              const std::optional<QTimeZone> &zone, double fixedOffsetHours);

    // "%02d:%02d:%02d" of a number of seconds.
    static QString elapsedText(int seconds);
};
