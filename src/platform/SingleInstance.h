#pragma once

#include "platform/QuitOnSignals.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class QLockFile;
class QThread;
class SingleInstanceDoor;

// One copy of the application per data folder, as desktop applications do: a second
// start on the folder asks the running copy to bring its window to the front and ends,
// before it opens anything there. A start on another folder (a test's, say) is not held.
//
// The copy that runs holds the data folder itself (a lock on the folder, which the kernel
// lets go when the process ends however it ends, and which every start on the folder
// sees, whatever runtime folder its session gives it), a lock file in the runtime folder
// (beside the data only when there is none), the well-known name busNameFor() on the
// session bus with the interface org.freedesktop.Application, and local sockets in the
// data folder and the runtime folder. A later start that finds the folder held reaches
// the running copy through the bus, or through a socket where there is no bus. A
// read-only data folder is held all the same but can have no socket: without a bus, a
// start there that sees another runtime folder does not reach the copy, and ends after
// looking for it a while. Where the folder cannot be held at all (a file system without
// such locks), the lock file holds alone, as before: two starts that see different
// runtime folders would then both run.
//
// The copy answers a request from its event loop a moment after taking it, so that a
// quit asked at about the same time is known by then. From the quit's request on (a quit
// signal, the window's quit, the loop's end) it answers "going" at once, from a thread of
// its own, whatever its main thread is doing (a start waiting for the fonts, a quit
// closing the stores), until its stores are closed; the start that asked waits for the
// copy to end, as long as a quit may keep it, and runs. A start that finds the folder held
// by a copy that cannot be reached (one that is taking it or letting it go) looks again
// for a few seconds, and runs once the folder is free. A lock file that nobody holds any
// more is taken over, whatever process now has the id it names.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class Claim {
        // This copy is the one on the folder (or the folder could not be held at all;
        // the log says so): it goes on.
        Running,
        // Another copy runs on the folder and was asked to come to the front: this one
        // ends without touching the folder.
        AnotherRuns,
    };

    // How long a later start waits for the running copy's answer. A copy busy on its main
    // thread (a long recovery of a damaged file, or work that holds it across a quit)
    // answers later: the request waits for it, and only an answer says whether the copy
    // stays. The start that waits shows nothing, so waiting long costs the user nothing,
    // while giving up early on a copy that then quits would leave no window at all. A copy
    // that never answers (held still) is left after this wait, over the bus or over its
    // socket, not both: the start then ends. A copy that has said it quits and is silent
    // since is waited for all the same, up to kQuittingWaitMsecs from its answer.
    static constexpr int kAnswerMsecs = 10000;
    // How long a start that a copy told it is quitting waits for the folder: as long as a
    // quit signal's watchdogs keep a copy (a quit from the window closes within them too),
    // and a moment for the kernel to let go of what the copy held. A copy quit by a signal
    // that ended its start early (before its loop) is within it as well.
    static constexpr int kQuittingWaitMsecs = int(QuitOnSignals::kLongestQuitSeconds) * 1000 + 5000;

    explicit SingleInstance(const QString &dataFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Once, before anything in the data folder is opened. A copy that runs stops
    // answering by itself as soon as its application is asked to quit.
    Claim claim();
    // Answers the requests waiting, and every later one, that this copy is going; the
    // folder stays held, and later starts are answered, until this object goes, which the
    // caller keeps until the stores are closed.
    void stopAnswering();

    // The session bus name of the copy that runs on `dataFolder`: the application's id
    // and a short hash of the folder's canonical path (the folder itself may not exist yet).
    static QString busNameFor(const QString &dataFolder);

signals:
    // Another start on the same folder asks this copy to bring its window to the front.
    void activationRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static QString canonicalFolder(const QString &dataFolder);
    enum class LockResult { Taken, HeldByAnother, Unavailable };
    LockResult holdFolder();
    LockResult takeLockFile();
    LockResult takeLocks();
    void releaseLocks();
    bool removeAbandonedLockFile();
    void openDoor();
    void closeDoor();
    bool registerOnBus();
    void listenLocally();
    void followQuit();
    enum class Answer {
        // The copy brought its window to the front and goes on.
        Stays,
        // The copy is quitting: the folder is free once it has ended.
        Going,
        // The request waits in a copy that has not answered yet.
        NotYet,
        // Nothing answers there.
        Unreachable,
    };
    // Each waits at most `msecs` for the copy's answer.
    Answer askOverBus(int msecs);
    Answer askOverSocket(const QString &path, int msecs);
    Answer askRunningCopy(int msecs);
    // The process the lock file names (the copy that holds the folder), 0 when none.
    qint64 lockHolder() const;
    bool quitting() const;
    void requestHandedOver();
    void answerWaiting();

    QString m_folder;
    // The runtime folder's lock, or the data folder's when there is no runtime folder.
    QString m_lockFilePath;
    // Where a copy on the folder listens: in the data folder, then in the runtime folder.
    QString m_folderSocketPath;
    QString m_runtimeSocketPath;
    int m_folderHandle = -1;
    QString m_folderProblem;
    std::unique_ptr<QLockFile> m_lock;
    // The door and its thread, from the moment this copy offers itself to later starts.
    QThread *m_doorThread = nullptr;
    SingleInstanceDoor *m_door = nullptr;
    // Requests the door handed over, not answered yet.
    int m_waitingRequests = 0;
    bool m_answerScheduled = false;
    // Read by the door's thread too.
    std::atomic<bool> m_answering{false};
    // The door's own connection to the session bus, by name.
    QString m_doorBus;
    bool m_onBus = false;
};
