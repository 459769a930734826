#include "coordinators/SavePrayer.h"
#include "platform/LogCategories.h"
#include "platform/SettingsKeys.h"

#include "platform/AppStorage.h"
#include "platform/NotificationCenter.h"
#include "coordinators/NotificationScheduler.h"
#include "platform/SettingsStore.h"

#include <QMutex>
#include <QPointer>

#include <optional>

namespace {

// What a batch stored. Only the requests whose minute is still to come were to be stored:
// a past one is accepted and never fires, so it says nothing of whether the store works.
struct ArmTally
{
    qsizetype toStore = 0;
    qsizetype failed = 0;
    QStringList reasons;  // each once, in the order met

    explicit ArmTally(const QList<ArmResult> &results)
    {
        for (const ArmResult &result : results) {
            if (result.outcome == ArmOutcome::AlreadyPast)
                continue;
            ++toStore;
            if (result.outcome != ArmOutcome::Failed)
                continue;
            ++failed;
            if (!reasons.contains(result.error))
                reasons.append(result.error);
        }
    }
    QString why() const { return reasons.join(QStringLiteral("; ")); }
};

// One line for a batch, however many of it failed.
void printAddErrors(const QList<ArmResult> &results)
{
    const ArmTally tally(results);
    if (tally.failed == 1)
        qCWarning(lcNotifications).noquote() << "Cannot arm a notification:" << tally.why();
    else if (tally.failed > 1)
        qCWarning(lcNotifications).noquote()
            << QStringLiteral("Cannot arm %1 notifications: %2").arg(tally.failed).arg(tally.why());
}

// The failure said last about a week (none once a week was armed whole): the saves that
// try again each minute until the disk has room, or the folder can be written, say
// nothing more until the failure changes or a week is armed.
struct WeekFailure
{
    bool nothingStored = false;
    QString why;
    bool operator==(const WeekFailure &) const = default;
};
std::optional<WeekFailure> g_weekFailureSaid;
QMutex g_weekFailureSaidMutex;

// What a run stored, said once its write has answered.
void printRunOutcome(const QDate &first, const QDate &last, const QList<ArmResult> &results)
{
    if (!first.isValid() || !last.isValid()) {
        printAddErrors(results);
        return;
    }
    const QString days = QStringLiteral("from %1 to %2").arg(first.toString(Qt::ISODate), last.toString(Qt::ISODate));
    const ArmTally tally(results);
    QMutexLocker lock(&g_weekFailureSaidMutex);
    if (tally.failed == 0) {
        g_weekFailureSaid.reset();
        qCInfo(lcNotifications).noquote()
            << QStringLiteral("Prayer notifications armed %1 (%2 notifications).").arg(days).arg(tally.toStore);
        return;
    }
    const bool none = tally.failed == tally.toStore;
    const WeekFailure failure{none, tally.why()};
    if (failure == g_weekFailureSaid)
        return;
    g_weekFailureSaid = failure;
    if (none) {
        qCWarning(lcNotifications).noquote()
            << QStringLiteral("Prayer notifications %1 not armed: none of the %2 could be stored (%3); "
                              "trying again each minute, and what was armed before stays armed.")
                   .arg(days)
                   .arg(tally.failed)
                   .arg(tally.why());
    } else {
        qCWarning(lcNotifications).noquote()
            << QStringLiteral("Prayer notifications %1 armed only in part: %2 of %3 could not be stored (%4); "
                              "trying again each minute.")
                   .arg(days)
                   .arg(tally.failed)
                   .arg(tally.toStore)
                   .arg(tally.why());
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
    if (!m_store)
        return;
    NotificationScheduler::scheduleNotifications(granted, error, day, *this, *m_center);
    if (!granted)
        m_store->setInt(QStringLiteral("save_alarm_state"), 1);
    m_anyGranted = m_anyGranted || granted;
    if (m_outstanding > 0)
        --m_outstanding;
    replaceWhenDone();
}

void SavePrayer::beginReplacingRun()
{
    m_replacing = true;
}

void SavePrayer::finishRun(const QDate &first, const QDate &last)
{
    m_firstRunDay = first;
    m_lastRunDay = last;
    m_finished = true;
    replaceWhenDone();
}

void SavePrayer::arm(const DayHandOver &day, const QList<NotificationRequest> &requests, NotificationCenter &center)
{
    if (!m_replacing) {
        if (!requests.isEmpty())
            center.addBatch(requests, printAddErrors);
        return;
    }
    m_gathered.append(requests);
    const QDate date(day.year, day.month, day.day);
    if (date.isValid() && date >= QDate(m_lastDay.year, m_lastDay.month, m_lastDay.day))
        m_lastDay = day;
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
    // Told after everything armed and before the first athan that is not: a minute
    // after the latest request, on the same clock.
    const NotificationRequest *latest = nullptr;
    for (const NotificationRequest &request : std::as_const(m_gathered)) {
        if (!latest || request.trigger.instantSecs() > latest->trigger.instantSecs())
            latest = &request;
    }
    if (latest) {
        const NotificationDateComponents &t = latest->trigger;
        const NotificationDateComponents at =
            NotificationDateComponents::atOffset(t.instant().addSecs(60), t.utcOffsetSeconds);
        m_gathered.append(NotificationScheduler::noticeRequest(m_lastDay, at, *this));
    }
    m_center->replacePendingRequests(m_gathered, [store = m_store, first = m_firstRunDay,
                                                  last = m_lastRunDay](const QList<ArmResult> &results) {
        printRunOutcome(first, last, results);
        // Some of the week could not be stored (a full disk, a folder that cannot be
        // written, a file this version cannot write): the re-arm request stands, so the
        // next save tries again instead of leaving the week unarmed until its last day.
        if (store && ArmTally(results).failed > 0)
            Keys::SaveAlarmState.write(1, store.data());
    });
}
