#include "platform/NetworkMonitor.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkInformation>
#include <QPointer>
#include <QThread>

namespace {

QMutex instanceMutex;
QPointer<NetworkMonitor> installedMonitor;
NetworkMonitor *realMonitor = nullptr;

bool reachable(QNetworkInformation::Reachability reachability)
{
    switch (reachability) {
    case QNetworkInformation::Reachability::Disconnected:
    case QNetworkInformation::Reachability::Local:
    case QNetworkInformation::Reachability::Site:
        return false;
    case QNetworkInformation::Reachability::Online:
    case QNetworkInformation::Reachability::Unknown:
        return true;
    }
    return true;
}

} // namespace

NetworkMonitor &NetworkMonitor::instance()
{
    QMutexLocker lock(&instanceMutex);
    if (installedMonitor)
        return *installedMonitor;
    if (!realMonitor) {
        // Never released: it reports for the life of the process.
        realMonitor = new QtNetworkMonitor;
        if (QCoreApplication *app = QCoreApplication::instance();
            app && realMonitor->thread() != app->thread())
            realMonitor->moveToThread(app->thread());
    }
    return *realMonitor;
}

void NetworkMonitor::setInstance(NetworkMonitor *monitor)
{
    QMutexLocker lock(&instanceMutex);
    installedMonitor = monitor;
}

QtNetworkMonitor::QtNetworkMonitor(QObject *parent)
    : NetworkMonitor(parent)
{
    m_hasBackend = QNetworkInformation::loadDefaultBackend()
        || QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    QNetworkInformation *info = QNetworkInformation::instance();
    if (!m_hasBackend || !info)
        return;
    m_online = reachable(info->reachability());
    connect(info, &QNetworkInformation::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability reachability) {
                const bool online = reachable(reachability);
                if (online == m_online)
                    return;
                m_online = online;
                emit onlineChanged(online);
            });
}
