#include "notifications/WeekSaveScheduler.h"

#include "engine/SavePrayerTimes.h"
#include "notifications/AthanKeys.h"
#include "platform/NotificationCenter.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

// Times computed for latitude and longitude 0 would arm athans at the wrong minutes.
bool placeIsStored()
{
    const SettingsStore *store = SettingsStore::standard();
    return store && store->contains(QStringLiteral("latitude")) && store->contains(QStringLiteral("longitude"));
}

} // namespace

WeekSaveScheduler &WeekSaveScheduler::instance()
{
    static WeekSaveScheduler scheduler;
    return scheduler;
}

WeekSaveScheduler::WeekSaveScheduler()
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &WeekSaveScheduler::runNow);
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &WeekSaveScheduler::flushOnQuit);
}

void WeekSaveScheduler::removeAllPendingNotifications()
{
    NotificationCenter::current().removeAllPendingRequests();
    qInfo().noquote() << "############### Delete All Old Alarms";
}

void WeekSaveScheduler::raiseRefreshCounter()
{
    AthanKeys::RefreshCounter.write(AthanKeys::RefreshCounter.read() + 1);
}

void WeekSaveScheduler::requestRearm()
{
    removeAllPendingNotifications();
    AthanKeys::SaveAlarmState.write(1);
    schedule();
}

void WeekSaveScheduler::schedule()
{
    m_timer.start();
}

void WeekSaveScheduler::runNow()
{
    m_timer.stop();
    if (!SettingsStore::standard() || !placeIsStored())
        return;
    SavePrayerTimes().savePrayerTimesForDays(7);
    raiseRefreshCounter();
    emit saved();
}

void WeekSaveScheduler::flushOnQuit()
{
    if (!m_timer.isActive())
        return;
    runNow();
    // The notification requests are added when the permission answers arrive.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}
