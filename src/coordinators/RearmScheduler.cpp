#include "coordinators/RearmScheduler.h"

#include "coordinators/HomeRefreshService.h"
#include "platform/NotificationCenter.h"
#include "platform/Setting.h"

#include <QCoreApplication>

namespace {

const Setting<int> SaveAlarmState{"save_alarm_state", 0};
const Setting<int> RefreshHomeCounter{"permission_auto_refresh_home_value", 0};
const Setting<double> Latitude{"latitude", 0.0};
const Setting<double> Longitude{"longitude", 0.0};

RearmScheduler *g_scheduler = nullptr;

} // namespace

RearmScheduler &RearmScheduler::instance()
{
    // Owned by the application object, so its timer goes with the event loop.
    if (!g_scheduler)
        g_scheduler = new RearmScheduler(QCoreApplication::instance());
    return *g_scheduler;
}

void RearmScheduler::cancelPending()
{
    if (g_scheduler)
        g_scheduler->cancel();
}

RearmScheduler::RearmScheduler(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDebounceMs);
    connect(&m_timer, &QTimer::timeout, this, &RearmScheduler::run);
    // Quitting within the wait still leaves the coming days armed.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &RearmScheduler::flush);
}

RearmScheduler::~RearmScheduler()
{
    if (g_scheduler == this)
        g_scheduler = nullptr;
}

void RearmScheduler::raiseRefreshCounter()
{
    RefreshHomeCounter.write(RefreshHomeCounter.read() + 1);
}

void RearmScheduler::request()
{
    NotificationCenter::current().removeAllPendingRequests();
    SaveAlarmState.write(1);
    m_timer.start();
}

void RearmScheduler::flush()
{
    if (m_timer.isActive())
        run();
}

void RearmScheduler::run()
{
    m_timer.stop();
    // Times computed for a place never chosen would arm athans for latitude 0.
    if (!Latitude.exists() || !Longitude.exists())
        return;
    // The home refresh's own week save: the seven-day save, the widgets, today's times.
    if (HomeRefreshService *service = HomeRefreshService::instance()) {
        service->saveWeek();
    } else {
        HomeRefreshService idle;
        idle.saveWeek();
    }
    raiseRefreshCounter();
    ++m_runs;
    emit rearmed();
}
