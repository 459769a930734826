#pragma once

#include <QObject>

// Whether the device can reach the internet. One monitor serves the whole process
// (instance()); the real one follows QNetworkInformation, the fake is set by tests.
class NetworkMonitor : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~NetworkMonitor() override = default;

    virtual bool isOnline() const = 0;

    // The process-wide monitor: the installed one, else a QtNetworkMonitor made on
    // first use on the main thread and kept for the life of the process.
    static NetworkMonitor &instance();
    // Takes no ownership; nullptr goes back to the process-wide real monitor.
    static void setInstance(NetworkMonitor *monitor);

signals:
    // Emitted on the monitor's thread (the main thread) when reachability changes.
    void onlineChanged(bool online);
};

// Over QNetworkInformation's default backend. Where no backend loads, or the backend
// cannot tell, the device counts as online: a wrong "offline" would lock the user out
// of automatic location for no reason.
class QtNetworkMonitor final : public NetworkMonitor
{
    Q_OBJECT
public:
    explicit QtNetworkMonitor(QObject *parent = nullptr);
    bool isOnline() const override { return m_online; }
    bool hasBackend() const { return m_hasBackend; }

private:
    bool m_online = true;
    bool m_hasBackend = false;
};

class FakeNetworkMonitor final : public NetworkMonitor
{
    Q_OBJECT
public:
    explicit FakeNetworkMonitor(bool online = true, QObject *parent = nullptr)
        : NetworkMonitor(parent), m_online(online) {}
    bool isOnline() const override { return m_online; }
    void setOnline(bool online)
    {
        if (online == m_online)
            return;
        m_online = online;
        emit onlineChanged(online);
    }
    // How many connections listen to onlineChanged.
    int listenerCount() const { return receivers(SIGNAL(onlineChanged(bool))); }

private:
    bool m_online;
};
