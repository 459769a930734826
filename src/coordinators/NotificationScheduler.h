#pragma once

#include "engine/AlarmEntry.h"
#include "platform/NotificationCenter.h"
#include "platform/SoundLibrary.h"

#include <QList>
#include <QString>
#include <QTimeZone>
#include <optional>

class SavePrayer;
struct DayHandOver;

// Turns one computed day into calendar-triggered notification requests: one per athan
// and one per reminder that applies on that day, each raising the save's count. The
// desktop's store holds any number of requests, so every day of the save is armed
// whole. The notice asking the user to open the application is the save's last request,
// one minute after everything else it armed (SavePrayer adds it once the days are in).
namespace NotificationScheduler {

// The prayer (0 Fajr .. 5 Ishaa) of an athan entry's kind: the prayer names of all five
// languages, Jumu'ah's among Dhuhr's ("Lever du soleil" counts as Sunrise too).
std::optional<int> athanPrayerOfKind(const QString &kind);
// The maximum-alarms notice's kind in any language.
bool isNoticeKind(const QString &kind);
// The prayer of a reminder entry's kind ("RemindersFajr" .. "RemindersIshaa").
std::optional<int> reminderPrayerOfKind(const QString &kind);

// The sound of a mode: "ON" the chosen file (when `onAllowed`; Sunrise has no athan),
// "VIBRATION" "vibration.m4a", anything else none. A chosen file that is lost (empty, as a
// damaged settings file leaves it), not a plain file name or not among the application's
// sounds gives the fallback for `purpose` (SoundLibrary::fallbackFor(): the default athan
// for an athan): such a request is armed all the same, never refused at every try.
NotificationSound soundForMode(const QString &mode, const QString &chosenSound, bool onAllowed = true,
                               SoundLibrary::Purpose purpose = SoundLibrary::Purpose::Athan);

// The day's entries in order: the six athans, then the reminders.
QList<AlarmEntry> dayEntries(const DayHandOver &day);

// The trigger of an entry whose date and time are the place's clock: the offset is the
// place's at that moment (its zone's when it follows one, else `fixedHours`).
NotificationDateComponents placeTrigger(const AlarmEntry &entry, const std::optional<QTimeZone> &zone,
                                        double fixedHours);

// The notice in the texts of `day`, at `at`; raises the count.
NotificationRequest noticeRequest(const DayHandOver &day, const NotificationDateComponents &at, SavePrayer &save);

// One run, for one day; its requests go to the centre in one batch. A refused
// permission prints one line and adds nothing.
void scheduleNotifications(bool granted, const QString &error, const DayHandOver &day, SavePrayer &save,
                           NotificationCenter &center);

} // namespace NotificationScheduler
