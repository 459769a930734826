#include "reminders/ReminderList.h"
#include "platform/LogCategories.h"

#include "platform/NotificationCenter.h"
#include "platform/SettingsChanges.h"
#include "platform/SettingsStore.h"
#include "reminders/ReminderRecord.h"
#include "reminders/RemindersKeys.h"

#include <QDebug>
#include <QSet>
#include <algorithm>
#include <limits>

namespace ReminderList {

namespace K = ReminderKeys;

namespace {

// The 21 keys of one reminder that a delete removes; its position stays for the caller.
constexpr const char *kRecordPrefixes[] = {
    K::onOff, K::name,
    "repeat_on_in_monday_", "repeat_on_in_tuesday_", "repeat_on_in_wednesday_",
    "repeat_on_in_thursday_", "repeat_on_in_friday_", "repeat_on_in_saturday_",
    "repeat_on_in_sunday_",
    K::time, K::timeForm, K::timeFormMinH, K::beforeOrAfter,
    "reminder_fajr_", "reminder_sunrise_", "reminder_dhuhr_",
    "reminder_asr_", "reminder_maghrib_", "reminder_ishaa_",
    K::sound, K::toggle};

// The store, or a set of changes read through to its store: the functions that write
// read what the changes made before them leave.
template<typename Reader>
qint64 storedCounter(const Reader &store)
{
    return store.intValue(QString::fromLatin1(K::incrementValue));
}

template<typename Reader>
int scanLimitOf(const Reader &store)
{
    // A counter past any number a person adds (a damaged value) must not make every
    // look-up walk millions of keys; numbers are only ever given from the counter up.
    const qint64 counter = std::clamp<qint64>(storedCounter(store), 0, kCounterScanCap);
    return int(std::max<qint64>(counter, 20)) + kScanMargin;
}

template<typename Reader>
QList<int> existingNumbersOf(const Reader &store)
{
    QList<int> numbers;
    const int limit = scanLimitOf(store);
    for (int n = 1; n <= limit; ++n) {
        if (!store.string(K::key(K::name, n)).isEmpty())
            numbers.append(n);
    }
    return numbers;
}

} // namespace

QStringList recordKeyPrefixes()
{
    QStringList prefixes;
    for (const char *prefix : kRecordPrefixes)
        prefixes.append(QLatin1String(prefix));
    return prefixes;
}

int scanLimit(const SettingsStore &store)
{
    return scanLimitOf(store);
}

QList<int> existingNumbers(const SettingsStore &store)
{
    return existingNumbersOf(store);
}

QList<int> storedNumbers(const SettingsStore &store)
{
    QList<int> numbers;
    const int limit = scanLimit(store);
    for (int n = 1; n <= limit; ++n) {
        for (const char *prefix : kRecordPrefixes) {
            if (store.contains(K::key(prefix, n))) {
                numbers.append(n);
                break;
            }
        }
    }
    return numbers;
}

QList<int> displayOrder(const SettingsStore &store)
{
    const QList<int> existing = existingNumbers(store);
    const QSet<int> exists(existing.cbegin(), existing.cend());
    QSet<int> placed;
    QList<int> order;
    const int limit = scanLimit(store);
    for (int p = 1; p <= limit && placed.size() < exists.size(); ++p) {
        const QString key = K::key(K::changeOrder, p);
        if (!store.contains(key))
            continue;
        const int n = int(readReminderInteger(store, key));
        if (exists.contains(n) && !placed.contains(n)) {
            placed.insert(n);
            order.append(n);
        }
    }
    for (int n : existing) {
        if (!placed.contains(n))
            order.append(n);
    }
    return order;
}

void writeOrder(SettingsChanges &changes, const QList<int> &order)
{
    for (int i = 0; i < order.size(); ++i) {
        const QString key = K::key(K::changeOrder, i + 1);
        if (changes.kind(key) != SettingsStore::Kind::Int || changes.intValue(key) != order[i])
            changes.setInt(key, order[i]);
    }
    const int limit = std::max<int>(scanLimitOf(changes), int(order.size()) + kScanMargin);
    for (int p = int(order.size()) + 1; p <= limit; ++p) {
        const QString key = K::key(K::changeOrder, p);
        if (changes.contains(key))
            changes.remove(key);
    }
}

void writeOrder(SettingsStore &store, const QList<int> &order)
{
    SettingsChanges changes(store);
    writeOrder(changes, order);
    store.write(changes);
}

bool orderIsPermutation(const SettingsStore &store)
{
    QList<int> existing = existingNumbers(store);
    QList<int> stored;
    const int limit = std::max<int>(scanLimit(store), int(existing.size()) + kScanMargin);
    for (int p = 1; p <= limit; ++p) {
        const QString key = K::key(K::changeOrder, p);
        if (p <= existing.size()) {
            if (store.kind(key) != SettingsStore::Kind::Int)
                return false;
            stored.append(int(store.intValue(key)));
        } else if (store.contains(key)) {
            return false;
        }
    }
    std::sort(stored.begin(), stored.end());
    return stored == existing;
}

bool repairOrder(SettingsStore &store)
{
    if (orderIsPermutation(store))
        return false;
    writeOrder(store, displayOrder(store));
    return true;
}

bool resetReminderCounterIfEmpty(SettingsChanges &store)
{
    const QList<int> existing = existingNumbersOf(store);
    const QString key = QString::fromLatin1(K::incrementValue);
    const qint64 counter = storedCounter(store);
    qint64 wanted = counter;
    if (existing.isEmpty())
        wanted = 1;
    else if (counter <= existing.last())
        wanted = existing.last() + 1;
    if (wanted == counter && store.contains(key))
        return false;
    store.setInt(key, wanted);
    return true;
}

bool resetReminderCounterIfEmpty(SettingsStore &store)
{
    SettingsChanges changes(store);
    const bool written = resetReminderCounterIfEmpty(changes);
    store.write(changes);
    return written;
}

int nextReminderNumber(const SettingsStore &store)
{
    const QList<int> existing = storedNumbers(store);
    qint64 next = std::max<qint64>(storedCounter(store), 1);
    if (!existing.isEmpty())
        next = std::max<qint64>(next, existing.last() + 1);
    return int(std::min<qint64>(next, std::numeric_limits<int>::max() - 1));
}

QList<int> alignSwitches(SettingsStore &store)
{
    QList<int> changed;
    for (int n : existingNumbers(store)) {
        const QString onOffKey = K::key(K::onOff, n);
        const bool switchOn = store.boolValue(K::key(K::toggle, n));
        const QString word = store.string(onOffKey);
        if ((word == QLatin1String("ON")) == switchOn)
            continue;
        store.setString(onOffKey, switchOn ? QStringLiteral("ON") : QStringLiteral("OFF"));
        changed.append(n);
    }
    return changed;
}

void removeReminder(SettingsChanges &changes, int number)
{
    for (const char *prefix : kRecordPrefixes)
        changes.remove(K::key(prefix, number));
}

void removeReminder(SettingsStore &store, int number)
{
    SettingsChanges changes(store);
    removeReminder(changes, number);
    store.write(changes);
}

void requestRearm(SettingsChanges &changes, NotificationCenter &center, bool raiseUpdated)
{
    // The old alarms stay armed until the save replaces them in one write.
    Q_UNUSED(center);
    qCInfo(lcNotifications) << "Re-arm requested; what is armed stays until the save replaces it.";
    RemindersKeys::SaveAlarmState.write(1, changes);
    if (raiseUpdated)
        RemindersKeys::IsUpdatedReminder.write(nextCount(RemindersKeys::IsUpdatedReminder.read(changes)), changes);
    RemindersKeys::IsTimeCalculationProgress.write(true, changes);
}

void requestRearm(SettingsStore &store, NotificationCenter &center, bool raiseUpdated)
{
    SettingsChanges changes(store);
    requestRearm(changes, center, raiseUpdated);
    store.write(changes);
}

QString soundDisplayName(const QString &fileName)
{
    // Whole user-perceived characters would only matter for names the shipped list never
    // holds; code units are enough here.
    const QString rest = fileName.mid(2);
    return rest.size() >= 4 ? rest.left(rest.size() - 4) : QString();
}

QString timeText(const SettingsStore &store, int number)
{
    return ReminderTexts(&store).timeText(number);
}

} // namespace ReminderList
