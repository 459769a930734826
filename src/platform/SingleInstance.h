#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <memory>

class QLocalServer;
class QLockFile;

// One copy of the application per data folder, as desktop applications do: a second
// start on the folder asks the running copy to bring its window to the front and ends,
// before it opens anything there. A start on another folder (a test's, say) is not held.
//
// The copy that runs holds a lock in the runtime folder (beside the data only when there
// is none), the well-known name busNameFor() on the session bus with the interface
// org.freedesktop.Application, and a local socket in the runtime folder: a later start
// that finds the lock or the name taken reaches the running copy through the bus, or
// through the socket where there is no bus. One that finds the folder held by a copy
// that does not answer (one that is ending) looks again for a few seconds, and runs
// once the folder is free.
class SingleInstance : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    enum class Claim {
        // This copy is the one on the folder (or the folder could not be held at all;
        // the log says so): it goes on.
        Running,
        // Another copy runs on the folder and was asked to come to the front: this one
        // ends without touching the folder.
        AnotherRuns,
    };

    explicit SingleInstance(const QString &dataFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Once, before anything in the data folder is opened.
    Claim claim();
    // Takes no more requests; the folder stays held until this object goes, which the
    // caller keeps until the stores are closed.
    void stopAnswering();

    // The session bus name of the copy that runs on `dataFolder`: the application's id
    // and a short hash of the folder's canonical path (the folder itself may not exist yet).
    static QString busNameFor(const QString &dataFolder);

public slots:
    // What the bus offers a later start (and the desktop); `platformData` is not read.
    Q_SCRIPTABLE void Activate(const QVariantMap &platformData);

signals:
    // Another start on the same folder asks this copy to bring its window to the front.
    void activationRequested();

private:
    static QString canonicalFolder(const QString &dataFolder);
    enum class LockResult { Taken, HeldByAnother, Unavailable };
    LockResult takeLock();
    bool registerOnBus();
    void listenLocally();
    enum class Answer { Answered, NotYet, Unreachable };
    Answer askOverBus();
    Answer askOverSocket();
    Answer askRunningCopy();
    void takeLocalRequest();

    QString m_folder;
    QString m_socketPath;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    bool m_onBus = false;
};
