#include "clock/ClockGeometry.h"

#include "clock/ClockKeys.h"
#include "location/StoredPlace.h"
#include "platform/SettingsStore.h"

#include <cmath>

namespace ClockGeometry {

namespace {

// The angle of each hour mark of our dials, 0 to 11 o'clock.
constexpr double kHourMarks[12] = {271, 302, 330, 0, 29, 58, 88, 120, 151, 179, 205, 241.5};

int leadingNumber(const QString &text, bool first)
{
    bool ok = false;
    const int value = (first ? text.left(2) : text.right(2)).toInt(&ok, 10);
    return ok ? value : 0;
}

struct ClockTime
{
    int hour = 0;
    int minute = 0;
};

ClockTime clockTimeOf(const QString &text)
{
    return {leadingNumber(text, true), leadingNumber(text, false)};
}

double dialAngleOf(ClockTime t) { return dialAngle(t.hour, t.minute); }

double span(ClockTime from, ClockTime to)
{
    return std::fmod(std::fabs(clockDegrees(to.hour, to.minute) - clockDegrees(from.hour, from.minute)), 360.0);
}

// From `from` to midnight on the 12-hour dial, then on to Fajr.
double nightSpan(ClockTime from, ClockTime fajr)
{
    return std::fmod(std::fabs(719.5 - clockDegrees(from.hour, from.minute)), 360.0)
           + std::fmod(clockDegrees(fajr.hour, fajr.minute), 360.0);
}

} // namespace

double dialAngle(int hour, int minutes)
{
    if (hour < 0 || hour > 23)
        return 0;
    return kHourMarks[hour % 12] + minutes / 2;
}

std::optional<int> minutesOfDay(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return std::nullopt;
    bool okHour = false;
    bool okMinute = false;
    const int hour = parts[0].toInt(&okHour, 10);
    const int minute = parts[1].toInt(&okMinute, 10);
    if (!okHour || !okMinute)
        return std::nullopt;
    return hour * 60 + minute;
}

double clockDegrees(int hour, int minute)
{
    return (hour % 24) * 30.0 + (minute / 60.0) * 30.0;
}

double turnFraction(HandKind kind, double seconds)
{
    switch (kind) {
    case HandKind::Second:
        return std::remainder(seconds, 60.0) / 60.0;
    case HandKind::Hour:
        return (seconds / 3600.0) / 12.0;
    case HandKind::Minute: {
        const double hours = std::trunc(seconds / 3600.0);
        return (seconds - 3600.0 * hours) / 3600.0;
    }
    }
    return 0;
}

DayTimes storedTimes(SettingsStore *store)
{
    if (!store)
        store = SettingsStore::standard();
    // Times stored for a place that is lost since (to be chosen again, or unreadable) are
    // those of a day gone by: the dial shows what it shows before any place.
    if (!StoredPlace::computable(*store))
        return {ClockKeys::PrayerTimeFajr.def, ClockKeys::PrayerTimeSunrise.def, ClockKeys::PrayerTimeDhuhr.def,
                ClockKeys::PrayerTimeAsr.def, ClockKeys::PrayerTimeMaghrib.def, ClockKeys::PrayerTimeIshaa.def};
    return {ClockKeys::PrayerTimeFajr.read(store), ClockKeys::PrayerTimeSunrise.read(store),
            ClockKeys::PrayerTimeDhuhr.read(store), ClockKeys::PrayerTimeAsr.read(store),
            ClockKeys::PrayerTimeMaghrib.read(store), ClockKeys::PrayerTimeIshaa.read(store)};
}

PrayerArcs prayerArcs(int hour, int minute, const DayTimes &times)
{
    const QString texts[6] = {times.fajr, times.sunrise, times.dhuhr, times.asr, times.maghrib, times.ishaa};
    int minutesOf[6];
    ClockTime at[6];
    for (int i = 0; i < 6; ++i) {
        const std::optional<int> m = minutesOfDay(texts[i]);
        if (!m || *m < 0 || *m > 1439)
            return {};
        minutesOf[i] = *m;
        at[i] = clockTimeOf(texts[i]);
        if (i > 0 && minutesOf[i] <= minutesOf[i - 1])
            return {};
    }
    if (minutesOf[5] >= 1439)
        return {};

    const int n = hour * 60 + minute;
    const ClockTime now{hour, minute};
    const auto [F, S, D, A, Mg, I] = minutesOf;
    const auto [tF, tS, tD, tA, tMg, tI] = at;

    auto holds = [n](int from, int to) { return from + 1 <= n && n <= to; };
    if (holds(I, 1439) || (0 <= n && n <= F)) {
        const double ahead = n <= F ? span(now, tF) : nightSpan(now, tF);
        return {std::fabs(dialAngleOf(tI)), nightSpan(tI, tF), dialAngleOf(now), ahead};
    }
    struct Interval
    {
        int from, to;
        ClockTime start, end;
        double wholeOffset, aheadOffset;
    };
    const Interval intervals[] = {
        {F, S, tF, tS, 2, 3},     {S, D, tS, tD, 2.7, 5}, {D, A, tD, tA, 2, 5},
        {A, Mg, tA, tMg, 2, 3},   {Mg, I, tMg, tI, 2, 3},
    };
    for (const Interval &interval : intervals) {
        if (holds(interval.from, interval.to)) {
            return {std::fabs(dialAngleOf(interval.start)) + interval.wholeOffset, span(interval.start, interval.end),
                    dialAngleOf(now) + interval.aheadOffset, span(now, interval.end)};
        }
    }
    return {};
}

} // namespace ClockGeometry
