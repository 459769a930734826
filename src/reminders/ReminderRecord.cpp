#include "reminders/ReminderRecord.h"

#include "engine/DecimalText.h"
#include "platform/SettingsChanges.h"
#include "platform/SettingsStore.h"

#include <QLocale>
#include <cmath>

QString ReminderKeys::key(const char *prefix, qint64 number)
{
    return QLatin1String(prefix) + QString::number(number);
}

namespace {

template<typename Reader>
qint64 readInteger(const Reader &store, const QString &key)
{
    switch (store.kind(key)) {
    case SettingsStore::Kind::Int:
    case SettingsStore::Kind::Bool:
        return store.intValue(key);
    case SettingsStore::Kind::Double: {
        const double d = store.doubleValue(key);
        // A fraction is no whole number; beyond the 64-bit range neither.
        if (!std::isfinite(d) || d != std::trunc(d) || std::abs(d) >= 9.2e18)
            return 0;
        return qint64(d);
    }
    case SettingsStore::Kind::String:
        return readDecimalInteger(store.string(key)).value_or(0);
    case SettingsStore::Kind::None:
        break;
    }
    return 0;
}

} // namespace

qint64 readReminderInteger(const SettingsStore &store, const QString &key)
{
    return readInteger(store, key);
}

qint64 readReminderInteger(const SettingsChanges &changes, const QString &key)
{
    return readInteger(changes, key);
}

bool ReminderRecord::appliesTo(int prayerIndex) const
{
    return prayerIndex >= 0 && prayerIndex < 6
        && prayers[prayerIndex] == QLatin1String(kReminderTokens[prayerIndex]);
}

bool ReminderRecord::repeatsOn(const QString &englishWeekday) const
{
    for (int i = 0; i < 7; ++i) {
        if (englishWeekday == QLatin1String(kEnglishWeekdays[i]))
            return repeatOn[i] == 1;
    }
    return false;
}

ReminderRecord ReminderRecord::read(int number, const SettingsStore *store)
{
    const SettingsStore &s = store ? *store : *SettingsStore::standard();
    namespace K = ReminderKeys;
    ReminderRecord r;
    r.number = number;
    r.name = s.string(K::key(K::name, number));
    r.onOff = s.string(K::key(K::onOff, number));
    r.amount = readReminderInteger(s, K::key(K::time, number));
    r.timeForm = s.string(K::key(K::timeForm, number));
    r.timeFormMinH = s.string(K::key(K::timeFormMinH, number));
    r.beforeOrAfter = s.string(K::key(K::beforeOrAfter, number));
    for (int i = 0; i < 6; ++i)
        r.prayers[i] = s.string(K::key(K::prayer[i], number));
    for (int i = 0; i < 7; ++i)
        r.repeatOn[i] = readReminderInteger(s, K::key(K::repeatOn[i], number));
    r.sound = s.string(K::key(K::sound, number));
    return r;
}

ReminderTexts::ReminderTexts(const SettingsStore *store)
    : m_store(store)
{
}

const SettingsStore &ReminderTexts::store() const
{
    return m_store ? *m_store : *SettingsStore::standard();
}

qint64 ReminderTexts::readReminderInt(int number, const char *prefix) const
{
    return readReminderInteger(store(), ReminderKeys::key(prefix, number));
}

QString ReminderTexts::readReminderString(int number, const char *prefix) const
{
    return store().string(ReminderKeys::key(prefix, number));
}

QString ReminderTexts::reminderName(int number) const { return readReminderString(number, ReminderKeys::name); }
qint64 ReminderTexts::repeatOnMonday(int number) const { return readReminderInt(number, ReminderKeys::repeatOn[0]); }
qint64 ReminderTexts::repeatOnTuesday(int number) const { return readReminderInt(number, ReminderKeys::repeatOn[1]); }
qint64 ReminderTexts::repeatOnWednesday(int number) const { return readReminderInt(number, ReminderKeys::repeatOn[2]); }
qint64 ReminderTexts::repeatOnThursday(int number) const { return readReminderInt(number, ReminderKeys::repeatOn[3]); }
qint64 ReminderTexts::repeatOnFriday(int number) const { return readReminderInt(number, ReminderKeys::repeatOn[4]); }
qint64 ReminderTexts::repeatOnSaturday(int number) const { return readReminderInt(number, ReminderKeys::repeatOn[5]); }
qint64 ReminderTexts::repeatOnSunday(int number) const { return readReminderInt(number, ReminderKeys::repeatOn[6]); }
QString ReminderTexts::beforeOrAfter(int number) const { return readReminderString(number, ReminderKeys::beforeOrAfter); }
QString ReminderTexts::fajrValue(int number) const { return readReminderString(number, ReminderKeys::prayer[0]); }
QString ReminderTexts::sunriseValue(int number) const { return readReminderString(number, ReminderKeys::prayer[1]); }
QString ReminderTexts::dhuhrValue(int number) const { return readReminderString(number, ReminderKeys::prayer[2]); }
QString ReminderTexts::maghribValue(int number) const { return readReminderString(number, ReminderKeys::prayer[4]); }
QString ReminderTexts::ishaaValue(int number) const { return readReminderString(number, ReminderKeys::prayer[5]); }

QString ReminderTexts::timeText(int number) const
{
    const qint64 amount = readReminderInt(number, ReminderKeys::time);
    const bool minutes = readReminderString(number, ReminderKeys::timeFormMinH) == QLatin1String("min");
    if (minutes && amount > 59)
        return hoursAndMinutesText(amount);
    if (minutes)
        return minutesText(amount);
    return qtTrId("REMINDER_OFFSET_HOURS").arg(amount);
}

QString ReminderTexts::minutesText(qint64 minutes)
{
    // Right to left, a negative count keeps its minus before its digits ("-7 د", never
    // "7- د"): a left-to-right mark ahead of it, after a right-to-left mark that keeps
    // the line itself right to left.
    const bool rightToLeft = QLocale().textDirection() == Qt::RightToLeft;
    const QString mark = minutes < 0 && rightToLeft ? QStringLiteral("\u200F\u200E") : QString();
    return qtTrId("REMINDER_OFFSET_MINUTES").arg(mark + QString::number(minutes));
}

QString ReminderTexts::hoursAndMinutesText(qint64 minutes)
{
    const qint64 hours = minutes / 60;
    const qint64 rest = minutes - 60 * hours;
    return qtTrId("REMINDER_OFFSET_HOURS_MINUTES").arg(hours).arg(rest);
}
