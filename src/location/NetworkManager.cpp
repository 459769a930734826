/*
 * Keeps the stored online flag in step with the process-wide monitor through one shared
 * subscription. Starting again reuses the connection, yet still queues a fresh write of the
 * present state.
 */
#include "location/NetworkManager.h"
#include "platform/LogCategories.h"

#include "platform/NetworkMonitor.h"
#include "platform/SettingsStore.h"

#include <QDebug>
#include <QMetaObject>
#include <QPointer>
#include <optional>

namespace {

// The one subscription to the process-wide monitor. Main thread only.
struct Subscription
{
    QPointer<NetworkMonitor> monitor;
    QMetaObject::Connection connection;
    std::optional<bool> lastReported;
};

Subscription &subscription()
{
    static Subscription s;
    return s;
}

void report(bool online)
{
    Subscription &s = subscription();
    // An empty lastReported differs from both true and false, so the first report after a new
    // subscription is logged. The write below does not depend on this test.
    if (s.lastReported != online) {
        qCInfo(lcLocation) << (online ? "Connected to the internet" : "No internet connection");
        s.lastReported = online;
    }
    if (SettingsStore *store = SettingsStore::standard())
        store->setBool(QString::fromLatin1(NetworkManager::kNetworkKey), online);
}

} // namespace

void NetworkManager::startMonitoring()
{
    NetworkMonitor &monitor = NetworkMonitor::instance();
    Subscription &s = subscription();
    // A destroyed monitor leaves the QPointer null, so a new instance is subscribed to even at the
    // same address.
    if (s.monitor != &monitor) {
        QObject::disconnect(s.connection);
        s.monitor = &monitor;
        s.lastReported.reset();
        s.connection = QObject::connect(&monitor, &NetworkMonitor::onlineChanged, &monitor,
                                        [](bool online) { report(online); });
    }
    QPointer<NetworkMonitor> guard(&monitor);
    QMetaObject::invokeMethod(
        &monitor,
        [guard] {
            if (guard)
                report(guard->isOnline());
        },
        Qt::QueuedConnection);
}
