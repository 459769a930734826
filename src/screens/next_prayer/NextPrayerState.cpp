/*
 * Turns a moment and the day's six clock texts into the prayer to show and the signed time to or
 * since it. The wall-clock overload relabels its time as UTC at offset 0 and hands over to the
 * zone overload, which picks the prayer by the minute of the day, places it on the same date and
 * measures between the two instants.
 */
#include "screens/next_prayer/NextPrayerState.h"

#include "engine/EffectiveOffset.h"
#include "engine/PrayerManagement.h"

namespace {

// A two-digit clock field; 0 when it is not digits or lies outside 0..limit.
int clockField(QStringView piece, int limit)
{
    bool ok = false;
    // Refuses the signs and spaces toInt would accept; an empty piece passes here but fails in
    // toInt, giving 0 too.
    for (QChar c : piece) {
        if (c < u'0' || c > u'9')
            return 0;
    }
    const int value = piece.toInt(&ok);
    return ok && value >= 0 && value <= limit ? value : 0;
}

} // namespace

NextPrayerState NextPrayerState::at(const QDateTime &placeNow, const PrayerDayTimes &times)
{
    return at(QDateTime(placeNow.date(), placeNow.time(), QTimeZone::utc()), times, std::nullopt, 0.0);
}

NextPrayerState NextPrayerState::at(const QDateTime &instant, const PrayerDayTimes &times,
                                    const std::optional<QTimeZone> &zone, double fixedOffsetHours)
{
    NextPrayerState s;
    const double nowOffset = zone ? EffectiveOffset::zoneOffsetAt(*zone, instant) : fixedOffsetHours;
    const QDateTime placeNow = EffectiveOffset::wallClockAt(instant, nowOffset);
    const QTime now = placeNow.time();
    s.name = PrayerManagement::choosePrayer(now.hour() * 60 + now.minute(), times);
    static const char *const names[6] = {"Fajr", "Sunrise", "Dhuhr", "Asr", "Maghrib", "Ishaa"};
    const std::array<QString, 6> texts = times.inOrder();
    for (int i = 0; i < 6; ++i) {
        if (s.name == QLatin1String(names[i]))
            s.time = texts[i];
    }
    s.displayName = (s.name == QLatin1String("Dhuhr") && placeNow.date().dayOfWeek() == Qt::Friday)
                        ? QStringLiteral("Jumu'ah")
                        : s.name;
    const QStringView text(s.time);
    // Only the first and last two characters count, so an empty text reads as midnight.
    const int h = clockField(text.left(2), 23);
    const int m = clockField(text.right(2), 59);
    const QDateTime prayerAt =
        EffectiveOffset::instantOfWallClock(placeNow.date(), QTime(h, m), zone, nowOffset);
    // Every offset is a whole number of minutes, so the prayer lies a whole number of
    // minutes from the start of the current minute.
    const qint64 nowSecs = instant.toSecsSinceEpoch();
    const qint64 minuteStart = nowSecs - now.second();
    if (nowSecs < prayerAt.toSecsSinceEpoch()) {
        // Counting from the minute's start rounds a begun minute up: at 12:00:40, a 14:15 prayer
        // is 135 minutes ahead, "2:15".
        const qint64 ahead = (prayerAt.toSecsSinceEpoch() - minuteStart) / 60;
        s.sign = QStringLiteral("-");
        s.hours = int(ahead / 60);
        s.minutes = int(ahead % 60);
        s.remaining = QStringLiteral("%1:%2").arg(s.hours).arg(s.minutes);
    } else {
        const qint64 since = nowSecs - prayerAt.toSecsSinceEpoch();
        s.sign = QStringLiteral("+");
        s.elapsedSeconds = int(since);
        s.hours = int(since / 3600);
        // With 3725 seconds elapsed, hours is 1 and minutes 2, while remaining holds the undivided
        // total, "62".
        s.minutes = int(since / 60 % 60);
        s.remaining = QString::number(since / 60);
    }
    return s;
}

QString NextPrayerState::elapsedText(int seconds)
{
    // Negative input shows as zero; hours do not wrap at a day, so 90000 gives "25:00:00".
    seconds = qMax(0, seconds);
    return QString::asprintf("%02d:%02d:%02d", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
}
