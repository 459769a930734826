#pragma once

#include "engine/PrayerCalculation.h"

#include <QDateTime>
#include <QString>
#include <optional>

// Today's prayer times for the stored place, the prayer the home screens show as current
// or next, and the time between now and that prayer.
//
// "Now" is the moment the object is made, read on the wall clock of the stored place
// (its effective UTC offset), because the prayer texts are clock times at that offset;
// a caller that wants a later moment makes a new object. Call computeTodayPrayerTimes()
// first, then updateRemainingTime() on the same object.
class PrayerManagement
{
public:
    PrayerManagement();

    // Computes and stores today's times ("prayer_time_fajr" .. "prayer_time_ishaa"),
    // chooses the prayer and returns its name: "Fajr", "Sunrise", "Dhuhr", "Asr",
    // "Maghrib" or "Ishaa".
    QString computeTodayPrayerTimes();

    // From prayerTime and now: sets hourPrayerInteger, minutePrayerInteger,
    // remainingPrayerInMinute and sign ("-" while the prayer is ahead, "+" once it has
    // begun) and returns the whole hours of the difference. The prayer's time is read at
    // the offset in force at that time, so a night's clock change before it is counted.
    int updateRemainingTime();

    // Minutes since midnight of an "H:mm" text; absent unless the text splits at ":"
    // (empty pieces dropped) into exactly two decimal integers.
    static std::optional<int> minutesOfClockText(const QString &text);

    // A prayer stays chosen until 40 minutes after its time, Sunrise included; after
    // Maghrib plus 40 minutes Ishaa stays chosen until midnight. nowMinutes is minutes
    // since midnight; a time that does not read counts as 0.
    static QString choosePrayer(int nowMinutes, const PrayerDayTimes &times);

    struct Difference
    {
        int hours = 0;
        int minutes = 0;
        QString sign;
        friend bool operator==(const Difference &, const Difference &) = default;
    };
    // From now (h:m) to the prayer (H:M), both on the same day.
    static Difference difference(int h, int m, int H, int M);

    // The moment of construction on the place's wall clock (date() and time()).
    QDateTime date() const { return m_now; }
    PrayerDayTimes times() const { return m_times; }

    int hourPrayerInteger = 0;
    int minutePrayerInteger = 0;
    QString prayerName;
    QString prayerTime;
    QString sign;
    int remainingPrayerInMinute = 0;

private:
    QDateTime m_instant;  // as the clock gave it
    QDateTime m_now;      // the same instant at the place's offset
    std::optional<QTimeZone> m_zone;  // the zone the place's offset follows, if any
    double m_offset = 0.0;            // the place's offset at m_instant
    PrayerDayTimes m_times;
};
