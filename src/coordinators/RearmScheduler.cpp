#include "coordinators/RearmScheduler.h"

#include "coordinators/HomeRefreshService.h"
#include "engine/RearmRequest.h"
#include "location/StoredPlace.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>

namespace {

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
    // Every feature's request (engine/RearmRequest) starts the wait.
    RearmRequest::setHandler([this] { restartWait(); });
    // Quitting within the wait still leaves the coming days armed.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &RearmScheduler::flush);
}

RearmScheduler::~RearmScheduler()
{
    if (g_scheduler == this) {
        g_scheduler = nullptr;
        RearmRequest::setHandler({});
    }
}

void RearmScheduler::raiseRefreshCounter()
{
    RearmRequest::raiseRefreshCounter();
}

void RearmScheduler::request()
{
    RearmRequest::request();
    restartWait();
}

void RearmScheduler::restartWait()
{
    if (!m_timer.isActive())
        m_burst.start();
    const qint64 left = kMaxWaitMs - m_burst.elapsed();
    m_timer.start(int(qBound(qint64(0), left, qint64(kDebounceMs))));
}

void RearmScheduler::flush()
{
    if (m_timer.isActive())
        run();
}

QStringList RearmScheduler::finishWriting(QDeadlineTimer deadline)
{
    return finishWriting([deadline] { return deadline; });
}

QStringList RearmScheduler::finishWriting(const std::function<QDeadlineTimer()> &deadline)
{
    const QStringList lost = SettingsStore::standard()->finishWriting(deadline);
    // The suite only copies the standard store for the widget.
    SettingsStore::shared()->finishWriting(deadline);
    if (!lost.isEmpty()) {
        request();
        run();
    }
    return lost;
}

void RearmScheduler::run()
{
    m_timer.stop();
    // Times computed for a place never chosen would arm athans for latitude 0; the save
    // refuses such a place, and nothing is re-armed to tell.
    if (!StoredPlace().computable())
        return;
    // The home refresh's own week save: the seven-day save, the widgets, today's times.
    if (HomeRefreshService *service = HomeRefreshService::instance()) {
        service->saveWeek();
    } else {
        HomeRefreshService idle(nullptr);
        idle.saveWeek();
    }
    raiseRefreshCounter();
    ++m_runs;
    emit rearmed();
}
