#pragma once

// Internal to SingleInstance: where the running copy takes a later start's request.

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

class QLocalServer;
class QLocalSocket;
class QTimer;

// Lives on a thread of its own, so that a copy whose main thread is held up (its start
// waiting for the fonts, its quit closing the stores) still answers at once that it is
// quitting. Whether a copy that is not quitting stays is for the main thread to say, from
// its loop: the door hands each request over and answers it when told. It answers until
// it is closed, which the copy does only once its stores are closed.
class SingleInstanceDoor : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    // `going`: whether the copy is quitting, read from the door's thread. `handOver`: called
    // on the door's thread for each request that waits for the main thread's answer.
    SingleInstanceDoor(std::function<bool()> going, std::function<void()> handOver);

    // On the door's thread: listens on `paths` (the ones it could not are logged).
    void listen(const QStringList &paths);
    // On the door's thread: answers the `count` oldest requests handed over.
    void answer(int count, bool going);
    // On the door's thread: answers what waits that the copy is going, and takes no more.
    void close();

public slots:
    // What the bus offers a later start (and the desktop); `platformData` is not read.
    Q_SCRIPTABLE void Activate(const QVariantMap &platformData);

private:
    struct Request
    {
        QPointer<QLocalSocket> socket;
        // When it came over the bus.
        QDBusMessage call;
        std::optional<QDBusConnection> bus;
    };
    void take(const Request &request);
    void reply(const Request &request, bool going);
    void answerAllGoing();

    std::function<bool()> m_going;
    std::function<void()> m_handOver;
    QList<QLocalServer *> m_servers;
    QList<Request> m_handedOver;
    // While requests wait for the main thread: a quit that comes meanwhile answers them.
    QTimer *m_watch = nullptr;
    bool m_closed = false;
};
