#include "coordinators/SavePrayer.h"
#include "platform/SettingsKeys.h"

#include "platform/AppStorage.h"
#include "platform/NotificationCenter.h"
#include "coordinators/NotificationScheduler.h"
#include "platform/SettingsStore.h"

#include <cstdio>

namespace {

void printAddErrors(const QStringList &addErrors)
{
    for (const QString &addError : addErrors) {
        if (!addError.isEmpty()) {
            std::printf("Failed to schedule alarm: %s\n", addError.toUtf8().constData());
            std::fflush(stdout);
        }
    }
}

} // namespace

std::shared_ptr<SavePrayer> SavePrayer::create(SettingsStore *store, SettingsStore *suite,
                                               NotificationCenter *center, const QString &citiesDatabasePath)
{
    return std::shared_ptr<SavePrayer>(new SavePrayer(store, suite, center, citiesDatabasePath));
}

SavePrayer::SavePrayer(SettingsStore *store, SettingsStore *suite, NotificationCenter *center,
                       const QString &citiesDatabasePath)
    : m_store(store ? store : SettingsStore::standard())
    , m_center(center ? center : &NotificationCenter::current())
    , m_computation(m_store, suite, citiesDatabasePath)
{
}

qint64 SavePrayer::increment_Value_Reminders() const
{
    return AppStorage(Keys::IncrementValueReminders.key, AppStorage::Int, 0, nullptr, m_store)
        .value()
        .toLongLong();
}

QString SavePrayer::valueFajrModeVolume() const { return m_store->string(Keys::FajrModeVolume.key); }
QString SavePrayer::valueSunriseModeVolume() const { return m_store->string(Keys::SunriseModeVolume.key); }
QString SavePrayer::valueDhuhrModeVolume() const { return m_store->string(Keys::DhuhrModeVolume.key); }
QString SavePrayer::valueAsrModeVolume() const { return m_store->string(Keys::AsrModeVolume.key); }
QString SavePrayer::valueMaghribModeVolume() const { return m_store->string(Keys::MaghribModeVolume.key); }
QString SavePrayer::valueIshaaModeVolume() const { return m_store->string(Keys::IshaaModeVolume.key); }
QString SavePrayer::valueJumuahModeVolume() const { return m_store->string(Keys::JumuahModeVolume.key); }

QString SavePrayer::modeVolume(int prayerIndex) const
{
    switch (prayerIndex) {
    case 0: return valueFajrModeVolume();
    case 1: return valueSunriseModeVolume();
    case 2: return valueDhuhrModeVolume();
    case 3: return valueAsrModeVolume();
    case 4: return valueMaghribModeVolume();
    case 5: return valueIshaaModeVolume();
    default: return QString();
    }
}

void SavePrayer::computeAndSavePrayerTimes(int year, int month, int day, const QString &weekday)
{
    const DayHandOver handOver = m_computation.compute(year, month, day, weekday, increment_Value_Reminders());
    ++m_outstanding;
    m_center->requestAuthorization(
        AuthorizationOption::Alert | AuthorizationOption::Sound,
        [self = shared_from_this(), handOver](bool granted, const QString &error) {
            self->authorizationCompletion(granted, error, handOver);
        });
}

void SavePrayer::authorizationCompletion(bool granted, const QString &error, const DayHandOver &day)
{
    NotificationScheduler::scheduleNotifications(granted, error, day, *this, *m_center);
    if (!granted)
        m_store->setInt(QStringLiteral("save_alarm_state"), 1);
    m_anyGranted = m_anyGranted || granted;
    if (!granted)
        m_chainBroken = true;
    if (m_outstanding > 0)
        --m_outstanding;
    replaceWhenDone();
}

void SavePrayer::beginReplacingRun()
{
    m_replacing = true;
}

void SavePrayer::finishRun(const QDate &first)
{
    m_first = first;
    m_finished = true;
    replaceWhenDone();
}

void SavePrayer::arm(const QDate &day, const QList<NotificationRequest> &requests, bool complete,
                     NotificationCenter &center)
{
    if (!m_replacing) {
        if (!requests.isEmpty())
            center.addBatch(requests, printAddErrors);
        return;
    }
    m_gathered.append(requests);
    if (!complete)
        m_chainBroken = true;
    else if (!m_chainBroken && day.isValid() && (!m_lastWholeDay.isValid() || day > m_lastWholeDay))
        m_lastWholeDay = day;
}

void SavePrayer::replaceWhenDone()
{
    if (!m_replacing || !m_finished || m_outstanding > 0 || m_replaced)
        return;
    m_replaced = true;
    // Every day refused: nothing was decided, the re-arm request stands and what is
    // pending stays as it is.
    if (!m_anyGranted)
        return;
    m_center->replacePendingRequests(m_gathered, printAddErrors);

    if (!m_first.isValid())
        return;
    QDate next = m_first.addDays(1);
    if (m_lastWholeDay.isValid() && m_lastWholeDay.addDays(1) > next)
        next = m_lastWholeDay.addDays(1);
    m_store->setInt(QStringLiteral("save_last_day"), next.day());
    m_store->setInt(QStringLiteral("save_last_Month"), next.month());
}
