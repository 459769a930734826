#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class NotificationCenter;
class SettingsChanges;
class SettingsStore;

// The stored reminders as a whole: which numbers exist, the order the list shows them in
// (the position map "all_change_order_reminders_" + p, p from 1), and the counter of the
// next number. Every function takes the store explicitly; main thread only.
//
// The position map is kept a permutation of the existing numbers: positions 1..k hold
// the k existing reminders, each once, and no position above k is stored. Stores written
// by earlier versions (a position per number, holes after deletes, one swapped pair)
// are read in a forgiving way by displayOrder() and written back whole by writeOrder().
namespace ReminderList {

// Numbers are looked for up to this far above the counter (or above 20, where an
// earlier version looked), so that a reminder stored beyond a counter that was set back
// is still found and never overwritten.
inline constexpr int kScanMargin = 1000;
inline constexpr int kCounterScanCap = 10000;

// The highest number or position worth looking at.
int scanLimit(const SettingsStore &store);

// Numbers from 1 up whose name is not empty, ascending.
QList<int> existingNumbers(const SettingsStore &store);

// Numbers from 1 up that hold any key of a reminder record, named or not (a record whose
// writing was cut short keeps its keys without a name), ascending.
QList<int> storedNumbers(const SettingsStore &store);
// The prefixes of the numbered keys of one reminder record (its name, switch, times, prayers,
// weekdays and sound).
QStringList recordKeyPrefixes();

// The existing numbers in the order the list shows them: the stored positions first
// (position 1 up; a number already placed, deleted or absent is skipped), then every
// existing number the map does not place, ascending.
QList<int> displayOrder(const SettingsStore &store);

// Stores `order` as positions 1..order.size() and removes every position above it.
// Writes only the keys whose value changes. The changes' form adds them to a choice
// committed with the rest of it (a reminder saved or deleted with its place in the list).
void writeOrder(SettingsStore &store, const QList<int> &order);
void writeOrder(SettingsChanges &changes, const QList<int> &order);

// Brings the stored map to displayOrder(); true when a key changed.
bool repairOrder(SettingsStore &store);

// Whether the map is exactly a permutation of the existing numbers (for checks).
bool orderIsPermutation(const SettingsStore &store);

// The counter: back to 1 when no reminder is left; raised above the highest stored
// number when a reminder lies at or above it. True when it was written.
bool resetReminderCounterIfEmpty(SettingsStore &store);
bool resetReminderCounterIfEmpty(SettingsChanges &changes);

// The number an add gives the next reminder: the counter, or the highest stored number
// (named or not) + 1 when that is larger; at least 1.
int nextReminderNumber(const SettingsStore &store);

// A reminder whose notifications are on ("reminder_on_off_" "ON") while its row switch is
// off (an edit of an earlier version turned it on behind the switch) follows its switch
// again, and the reverse. Returns the numbers changed; the caller re-arms.
QList<int> alignSwitches(SettingsStore &store);

// Removes the 21 keys of reminder `number` (its position is the caller's to compact).
void removeReminder(SettingsStore &store, int number);
void removeReminder(SettingsChanges &changes, int number);

// A change of the reminders needs the coming days re-armed: every pending notification
// goes, the next seven-day save recomputes ("save_alarm_state" 1) and the home screen
// shows its progress cover. `raiseUpdated` also raises "is_updated_reminder" (edit save
// and delete), which the list watches.
void requestRearm(SettingsStore &store, NotificationCenter &center, bool raiseUpdated);
void requestRearm(SettingsChanges &changes, NotificationCenter &center, bool raiseUpdated);

// The file name of a reminder sound shown without its two-character prefix and its
// extension: "10Alarm clock.m4a" shows as "Alarm clock"; shorter names show what is left.
QString soundDisplayName(const QString &fileName);

// Offset text of a reminder as the lists show it ("15 min", "1 h : 15 min", "2 h").
QString timeText(const SettingsStore &store, int number);

} // namespace ReminderList
