#pragma once

#include "engine/AlarmEntry.h"

#include <QString>
#include <array>
#include <optional>

class SettingsStore;

// A reminder's clock time at one prayer. A time that crosses midnight belongs to the
// day before (-1) or after (+1) the prayer's day; 00:00 is an ordinary time.
struct ReminderClockTime
{
    int hour = 0;
    int minute = 0;
    int dayOffset = 0;
    friend bool operator==(const ReminderClockTime &, const ReminderClockTime &) = default;
};

// Turns one stored reminder and a day's prayer times into the reminder's clock times at
// each prayer. One object serves one computed day; reminderTimes() is called for each
// reminder number in turn and the results are read after each call.
class RemindersControlSound
{
public:
    // Reminder offsets are typed as at most 480 minutes or 8 hours; anything beyond a
    // year is treated as no time at all.
    static constexpr qint64 kMaxOffsetMinutes = 366LL * 24 * 60;

    explicit RemindersControlSound(const SettingsStore *store = nullptr);

    // The reminder's time at each of Fajr, Sunrise, Dhuhr, Asr, Maghrib, Ishaa: none for a
    // prayer the reminder does not cover, and none at all for a reminder that is not
    // switched "ON" (so a switched-off reminder never takes over another one's times).
    void reminderTimes(int number, const DayClockTimes &prayerTimes);

    const std::array<std::optional<ReminderClockTime>, 6> &times() const { return m_times; }
    const std::optional<ReminderClockTime> &fajr() const { return m_times[0]; }
    const std::optional<ReminderClockTime> &sunrise() const { return m_times[1]; }
    const std::optional<ReminderClockTime> &dhuhr() const { return m_times[2]; }
    const std::optional<ReminderClockTime> &asr() const { return m_times[3]; }
    const std::optional<ReminderClockTime> &maghrib() const { return m_times[4]; }
    const std::optional<ReminderClockTime> &ishaa() const { return m_times[5]; }

    // The time `offsetMinutes` before (negative) or after a prayer at `prayer`.
    static ReminderClockTime shifted(HourMinute prayer, qint64 offsetMinutes);

    // "%02d:%02d" of whole hours and remaining minutes, truncating toward zero: 75 gives
    // "01:15", -5 gives "00:-5".
    static QString minutesToClockText(qint64 minutes);

private:
    const SettingsStore *m_store;
    std::array<std::optional<ReminderClockTime>, 6> m_times;
};
