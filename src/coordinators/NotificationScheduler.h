#pragma once

#include "engine/AlarmEntry.h"
#include "platform/NotificationCenter.h"

#include <QList>
#include <QString>
#include <optional>

class SavePrayer;
struct DayHandOver;

// Turns one computed day into calendar-triggered notification requests: one per athan,
// one per reminder that applies on that day, and, on one day of a save, a notice asking
// the user to open the application. Each of those raises the save's count; once 31
// are counted every further entry of the save is skipped.
namespace NotificationScheduler {

// A save stops after this many counted entries.
inline constexpr int kMaxEntriesPerSave = 31;
// The notice is added to a day whose run starts with the count in this range, at
// 11:<count> of that day.
inline constexpr int kNoticeFirstCount = 21;
inline constexpr int kNoticeLastCount = 28;
inline constexpr int kNoticeHour = 11;

// The prayer (0 Fajr .. 5 Ishaa) of an athan entry's kind: the prayer names of all five
// languages, Jumu'ah's among Dhuhr's ("Lever du soleil" counts as Sunrise too).
std::optional<int> athanPrayerOfKind(const QString &kind);
// The maximum-alarms notice's kind in any language.
bool isNoticeKind(const QString &kind);
// The prayer of a reminder entry's kind ("RemindersFajr" .. "RemindersIshaa").
std::optional<int> reminderPrayerOfKind(const QString &kind);

// The sound of a mode: "ON" the chosen file (when `onAllowed`; Sunrise has no athan),
// "VIBRATION" "vibration.m4a", anything else none.
NotificationSound soundForMode(const QString &mode, const QString &chosenSound, bool onAllowed = true);

// The day's entries in order: the six athans, the reminders, then the notice when
// `countAtStart` calls for it.
QList<AlarmEntry> dayEntries(const DayHandOver &day, int countAtStart);

// One run, for one day; its requests go to the centre in one batch. A refused
// permission prints one line and adds nothing.
void scheduleNotifications(bool granted, const QString &error, const DayHandOver &day, SavePrayer &save,
                           NotificationCenter &center);

} // namespace NotificationScheduler
