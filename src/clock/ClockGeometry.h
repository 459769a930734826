#pragma once

#include <QString>
#include <optional>

class SettingsStore;

// Angles of the home clock's dial. Degrees in screen orientation: 0 points right
// (3 o'clock), angles grow clockwise, 270 points straight up.
namespace ClockGeometry {

// The dial's hour marks sit a little off the exact 30° steps; this is the angle of the
// mark of `hour` (0..23, 12-hour dial) plus half a degree per two minutes. 0 for an
// hour outside 0..23.
double dialAngle(int hour, int minutes);

// Minutes since midnight of an "H:mm" text: split at ":" dropping empty pieces, exactly
// two decimal integers; none otherwise.
std::optional<int> minutesOfDay(const QString &text);

// Clock degrees of (h, m) on a 12-hour dial counted from midnight: 13:05 gives 392.5.
double clockDegrees(int hour, int minute);

enum class HandKind { Second, Hour, Minute };

// Fraction of a turn of a hand for `seconds` since midnight: 0 points up, 0.25 right.
double turnFraction(HandKind kind, double seconds);

// The two prayer arcs: the whole current prayer interval and the part of it ahead of
// now, each a start angle and a clockwise span in degrees.
struct PrayerArcs
{
    double wholeStart = 0;
    double wholeSpan = 0;
    double aheadStart = 0;
    double aheadSpan = 0;
    friend bool operator==(const PrayerArcs &, const PrayerArcs &) = default;
};

struct DayTimes
{
    QString fajr, sunrise, dhuhr, asr, maghrib, ishaa;
};

// Today's stored times, each falling back on the dial's default text when missing; all of
// the defaults while no place is computed for (StoredPlace::computable).
DayTimes storedTimes(SettingsStore *store = nullptr);

// The arcs at hour:minute for the day's times. Times that do not rise strictly from Fajr
// to Ishaa (unreadable, equal or out of order) give empty arcs rather than a wrong wedge.
PrayerArcs prayerArcs(int hour, int minute, const DayTimes &times);

} // namespace ClockGeometry
