#pragma once

#include "engine/DecimalText.h"

#include <QList>
#include <QString>
#include <array>

// A clock time of one day: hour 0..23, minute 0..59.
struct HourMinute
{
    int hour = 0;
    int minute = 0;
    friend bool operator==(const HourMinute &, const HourMinute &) = default;
};

// The six daily times in the order Fajr, Sunrise, Dhuhr, Asr, Maghrib, Ishaa.
using DayClockTimes = std::array<HourMinute, 6>;

// One notification to schedule. The date is Gregorian, the hour and minute are the
// place's clock (the times the day's computation gives); the scheduler turns them into
// the instant at the place's offset.
struct AlarmEntry
{
    // The prayer's name in the application language for an athan (Jumu'ah in place of
    // Dhuhr on a Friday), "RemindersFajr" .. "RemindersIshaa" for a reminder, the notice's
    // own title for the maximum-alarms notice.
    QString kind;
    // For a reminder: its name directly followed by its number.
    QString title;
    QString body;
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    // The reminder's number; 0 for every entry that is not a reminder. Carried on its own
    // because the title's last character cannot hold numbers from 10 on.
    int reminderNumber = 0;

    friend bool operator==(const AlarmEntry &, const AlarmEntry &) = default;
};

// The hour and minute of a library clock text ("HH:mm"): the integers of its first two
// and of its last two characters, each 0 when they are not a number of that range.
inline HourMinute clockTextParts(const QString &text)
{
    const auto part = [&](QStringView piece, int max) {
        if (piece.size() != 2 || !piece[0].isDigit() || !piece[1].isDigit())
            return 0;
        const qint64 value = readDecimalInteger(piece).value_or(0);
        return value <= max ? int(value) : 0;
    };
    return {part(QStringView(text).left(2), 23), part(QStringView(text).right(2), 59)};
}
