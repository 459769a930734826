#include "reminders/RemindersControlSound.h"
#include "platform/LogCategories.h"

#include "reminders/ReminderRecord.h"
#include "platform/SettingsStore.h"

#include <cstdio>

namespace {

constexpr qint64 kMinutesPerDay = 24 * 60;

qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

} // namespace

RemindersControlSound::RemindersControlSound(const SettingsStore *store)
    : m_store(store)
{
}

ReminderClockTime RemindersControlSound::shifted(HourMinute prayer, qint64 offsetMinutes)
{
    const qint64 total = qint64(prayer.hour) * 60 + prayer.minute + offsetMinutes;
    const qint64 days = floorDiv(total, kMinutesPerDay);
    const qint64 inDay = total - days * kMinutesPerDay;
    return {int(inDay / 60), int(inDay % 60), int(days)};
}

void RemindersControlSound::reminderTimes(int number, const DayClockTimes &prayerTimes)
{
    m_times = {};
    const ReminderRecord record = ReminderRecord::read(number, m_store);
    if (!record.isOn())
        return;

    // The amount is checked first so that turning hours into minutes cannot overflow.
    const qint64 amount = record.amount;
    const bool inRange = amount <= kMaxOffsetMinutes && amount >= -kMaxOffsetMinutes;
    const qint64 offset = !inRange ? 0 : record.isMinutes() ? amount : amount * 60;
    if (!inRange || offset > kMaxOffsetMinutes || offset < -kMaxOffsetMinutes) {
        qCWarning(lcReminders).noquote()
            << QStringLiteral("Reminder %1: offset %2 is out of range, no reminder times").arg(number).arg(amount);
        return;
    }
    const qint64 signedOffset = record.isBefore() ? -offset : offset;

    for (int i = 0; i < 6; ++i) {
        if (record.appliesTo(i))
            m_times[i] = shifted(prayerTimes[i], signedOffset);
    }
}

QString RemindersControlSound::minutesToClockText(qint64 minutes)
{
    const qint64 hours = minutes / 60;
    const qint64 rest = minutes - 60 * hours;
    return QString::asprintf("%02lld:%02lld", static_cast<long long>(hours), static_cast<long long>(rest));
}
