#include "platform/SingleInstance.h"
#include "platform/SingleInstance_p.h"

#include "platform/LogCategories.h"
#include "platform/QuitOnSignals.h"
#include "platform/RuntimeFolder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

const QString kInstanceAppId = QStringLiteral("com.vantoreapp.tuvalek");
const QString kInstanceBusPath = QStringLiteral("/com/vantoreapp/tuvalek");
const QString kInstanceBusInterface = QStringLiteral("org.freedesktop.Application");
// The bus's answer of a copy that is quitting.
const QString kInstanceGoingError = QStringLiteral("com.vantoreapp.tuvalek.Error.Quitting");
// The local socket's answers: the window came to the front, or the copy is quitting.
const QByteArray kInstanceAnswered = QByteArrayLiteral("ok\n");
const QByteArray kInstanceGoing = QByteArrayLiteral("going\n");

constexpr int InstanceAnswerMsecs = SingleInstance::kAnswerMsecs;
// How long a later start that finds the folder held looks for the copy that holds it when
// nothing answers there: a copy takes the folder a moment before it opens its door, and
// lets go of it a moment after closing it.
constexpr int InstanceReachMsecs = 10000;
constexpr int InstanceRetryMsecs = 100;
// How long a copy lets its loop run before it answers that it stays. A quit asked at about
// the same moment is known by then: a Ctrl+Q or a close already queued, and a signal that
// has come while the copy was held (another of its threads may take it, and run its
// handler only once the scheduler gives that thread its turn).
constexpr int InstanceSettleMsecs = 150;

// What a start that ends without running says: on the console, whatever the logging rules.
void printInstanceLine(const QString &line)
{
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

QString instanceFolderHash(const QString &canonicalFolder)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(canonicalFolder.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

} // namespace

SingleInstance::SingleInstance(const QString &dataFolder, QObject *parent)
    : QObject(parent)
    , m_folder(canonicalFolder(dataFolder))
{
}

SingleInstance::~SingleInstance()
{
    stopAnswering();
    closeDoor();
    releaseLocks();
}

QString SingleInstance::canonicalFolder(const QString &dataFolder)
{
    // A folder made later must give the same key as the one a copy found missing: the
    // part that exists is resolved (links), the rest kept as written.
    QString existing = QDir::cleanPath(QDir(dataFolder).absolutePath());
    QStringList missing;
    while (!QFileInfo::exists(existing)) {
        const QFileInfo info(existing);
        const QString parent = info.path();
        if (parent == existing)
            break;
        missing.prepend(info.fileName());
        existing = parent;
    }
    const QString resolved = QFileInfo(existing).canonicalFilePath();
    const QString base = resolved.isEmpty() ? existing : resolved;
    return missing.isEmpty() ? base : QDir::cleanPath(QDir(base).filePath(missing.join(QLatin1Char('/'))));
}

QString SingleInstance::busNameFor(const QString &dataFolder)
{
    // An element of a bus name may not begin with a digit.
    return kInstanceAppId + QStringLiteral(".data_") + instanceFolderHash(canonicalFolder(dataFolder));
}

SingleInstance::Claim SingleInstance::claim()
{
    const QString runtimeLock = RuntimeFolder::fileFor(m_folder, QStringLiteral("app.lock"));
    m_lockFilePath = runtimeLock.isEmpty() ? QDir(m_folder).filePath(QStringLiteral("tuvalek.lock")) : runtimeLock;
    m_runtimeSocketPath
        = runtimeLock.isEmpty() ? QString() : RuntimeFolder::fileFor(m_folder, QStringLiteral("app.socket"));
    m_folderSocketPath = QDir(m_folder).filePath(QStringLiteral("tuvalek.socket"));

    QElapsedTimer waited;
    waited.start();
    bool toldGoing = false;
    // The process that held the folder when it said it quits, and whether the start said
    // that this copy has been silent since.
    qint64 goingCopy = 0;
    bool toldSilent = false;
    for (;;) {
        // A quit signal to this start ends it, as one that found the copy ends: the folder
        // is not opened.
        if (QuitOnSignals::quitSignalled()) {
            qCInfo(lcApp).noquote() << "Asked to quit before taking" << m_folder << ": this start ends.";
            return Claim::AnotherRuns;
        }
        const LockResult lock = takeLocks();
        // Only a copy that is not known to be second may take the name: a second one
        // that took it would turn the first away.
        if (lock != LockResult::HeldByAnother && registerOnBus()) {
            if (lock == LockResult::Taken)
                listenLocally();
            if (m_folderHandle < 0 && !m_runtimeSocketPath.isEmpty()) {
                qCInfo(lcApp).noquote() << "Cannot hold" << m_folder << "itself (" + m_folderProblem
                        + "): a start there that sees another runtime folder would run beside this one.";
            }
            if (lock == LockResult::Unavailable && !QDBusConnection::sessionBus().isConnected()) {
                qCWarning(lcApp).noquote() << "No lock can be taken for" << m_folder
                                           << "and there is no session bus: a second start there would run beside "
                                              "this one.";
            } else {
                qCInfo(lcApp).noquote()
                    << QStringLiteral("Runs on %1; a second start there brings this window to the front.").arg(m_folder);
            }
            followQuit();
            return Claim::Running;
        }
        releaseLocks();
        // A copy that said it quits is waited for as long as its quit may take, however
        // long it then stays silent (held still, or not given the processor): the asks
        // share that wait.
        const int askMsecs = toldGoing ? int(std::clamp<qint64>(SingleInstance::kQuittingWaitMsecs - waited.elapsed(),
                                                                InstanceRetryMsecs, InstanceAnswerMsecs))
                                       : InstanceAnswerMsecs;
        const Answer answer = askRunningCopy(askMsecs);
        if (answer == Answer::Stays) {
            qCInfo(lcApp).noquote() << "Tuvalek already runs on" << m_folder << "and brought its window to the front.";
            return Claim::AnotherRuns;
        }
        // The copy that said it quits, silent since: its quit is still waited for. A copy
        // that took the folder after it is one that stays.
        const bool silentWhileGoing = answer == Answer::NotYet && toldGoing && lockHolder() == goingCopy;
        if (silentWhileGoing && !toldSilent) {
            toldSilent = true;
            qCInfo(lcApp).noquote() << QStringLiteral("The copy on %1 said it is quitting and has not answered since, "
                                                      "for %2 s: this start waits on for its end.")
                                           .arg(m_folder)
                                           .arg((askMsecs + 999) / 1000);
        }
        if (answer == Answer::NotYet && !silentWhileGoing) {
            // A copy that is quitting says so at once, whatever it is doing: this one stays,
            // and takes the request when its start or its work lets it.
            printInstanceLine(
                QStringLiteral("Tuvalek is already running on %1 and has not answered within %2 s; its window "
                               "comes to the front once it answers.")
                    .arg(m_folder)
                    .arg((askMsecs + 999) / 1000));
            return Claim::AnotherRuns;
        }
        if (answer == Answer::Going && !toldGoing) {
            // It closes its stores before it lets the folder go.
            toldGoing = true;
            goingCopy = lockHolder();
            waited.restart();
            qCInfo(lcApp).noquote() << "The copy on" << m_folder << "is quitting; this start runs once it has ended.";
        }
        // Nothing answers for the folder: a lock file that nobody holds any more is not
        // the folder's, whatever process now has the id it names.
        if (answer == Answer::Unreachable && lock == LockResult::HeldByAnother && removeAbandonedLockFile())
            continue;
        if (toldGoing && waited.elapsed() >= SingleInstance::kQuittingWaitMsecs) {
            printInstanceLine(QStringLiteral("Tuvalek on %1 is still quitting after %2 s: this start ends; start "
                                             "Tuvalek again once it has ended.")
                                  .arg(m_folder)
                                  .arg(waited.elapsed() / 1000));
            return Claim::AnotherRuns;
        }
        // A copy takes the folder a moment before it can be reached, and one that is
        // ending lets go of it a moment later: both are looked for again for a while.
        if (!toldGoing && waited.elapsed() >= InstanceReachMsecs) {
            printInstanceLine(
                QStringLiteral("Tuvalek is already running on %1, and cannot be reached to bring its window to "
                               "the front.")
                    .arg(m_folder));
            return Claim::AnotherRuns;
        }
        QThread::msleep(InstanceRetryMsecs);
    }
}

void SingleInstance::followQuit()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    // The quit asked by a signal, the window's Ctrl+Q or its closing reaches the
    // application as a Quit event, before the loop ends; no window of the application
    // refuses to close, so that event always ends the loop. aboutToQuit covers an exit
    // asked some other way.
    app->installEventFilter(this);
    connect(app, &QCoreApplication::aboutToQuit, this, &SingleInstance::stopAnswering);
}

bool SingleInstance::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance() && m_answering) {
        qCInfo(lcApp) << "Quitting: a start from now on waits for this copy to end.";
        stopAnswering();
    }
    return QObject::eventFilter(watched, event);
}

bool SingleInstance::quitting() const
{
    // A quit signal counts from the moment its handler runs, before its quit reaches the
    // loop.
    return !m_answering || QuitOnSignals::quitSignalled();
}

void SingleInstance::stopAnswering()
{
    // The door goes on answering that this copy is going, until it is closed.
    m_answering = false;
    answerWaiting();
}

void SingleInstance::openDoor()
{
    if (m_door)
        return;
    // From here on this copy stays, until its quit is asked.
    m_answering = true;
    m_doorThread = new QThread;
    m_doorThread->setObjectName(QStringLiteral("instance-door"));
    m_door = new SingleInstanceDoor(
        [this] { return quitting(); },
        [this] { QMetaObject::invokeMethod(this, &SingleInstance::requestHandedOver, Qt::QueuedConnection); });
    m_door->moveToThread(m_doorThread);
    m_doorThread->start();
}

void SingleInstance::closeDoor()
{
    // The bus goes with the application object, and the name with it.
    if (!m_doorBus.isEmpty() && QCoreApplication::instance()) {
        QDBusConnection bus(m_doorBus);
        if (m_onBus) {
            bus.unregisterObject(kInstanceBusPath);
            if (bus.interface())
                bus.interface()->unregisterService(busNameFor(m_folder));
        }
        QDBusConnection::disconnectFromBus(m_doorBus);
    }
    m_doorBus.clear();
    m_onBus = false;
    if (!m_door)
        return;
    QMetaObject::invokeMethod(m_door, &SingleInstanceDoor::close, Qt::BlockingQueuedConnection);
    m_doorThread->quit();
    m_doorThread->wait();
    delete m_door;
    m_door = nullptr;
    delete m_doorThread;
    m_doorThread = nullptr;
}

SingleInstance::LockResult SingleInstance::holdFolder()
{
    // A lock on the folder itself: read-only folders take it too, and no file is left
    // behind by a copy that is killed.
    QDir().mkpath(m_folder);
    const int handle = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) {
        m_folderProblem = qt_error_string(errno);
        return LockResult::Unavailable;
    }
    if (::flock(handle, LOCK_EX | LOCK_NB) == 0) {
        m_folderHandle = handle;
        return LockResult::Taken;
    }
    const int error = errno;
    ::close(handle);
    if (error == EWOULDBLOCK)
        return LockResult::HeldByAnother;
    // A file system without such locks (some network ones): the lock file holds alone.
    m_folderProblem = qt_error_string(error);
    return LockResult::Unavailable;
}

SingleInstance::LockResult SingleInstance::takeLockFile()
{
    // Also a copy whose data folder cannot be held finds it, when both see one runtime
    // folder; and so does a copy of an earlier version, which held this lock alone.
    auto lock = std::make_unique<QLockFile>(m_lockFilePath);
    // A lock left by a copy that ended without removing it is taken over at once.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        return LockResult::Taken;
    }
    if (lock->error() == QLockFile::LockFailedError)
        return LockResult::HeldByAnother;
    qCInfo(lcApp).noquote() << "Cannot take the lock" << m_lockFilePath;
    return LockResult::Unavailable;
}

SingleInstance::LockResult SingleInstance::takeLocks()
{
    // Always in this order, so that two starts never each hold one and wait for the other.
    const LockResult folder = holdFolder();
    if (folder == LockResult::HeldByAnother)
        return folder;
    const LockResult file = takeLockFile();
    if (file == LockResult::HeldByAnother) {
        releaseLocks();
        return file;
    }
    return folder == LockResult::Taken || file == LockResult::Taken ? LockResult::Taken : LockResult::Unavailable;
}

void SingleInstance::releaseLocks()
{
    m_lock.reset();
    if (m_folderHandle >= 0) {
        ::close(m_folderHandle);
        m_folderHandle = -1;
    }
}

qint64 SingleInstance::lockHolder() const
{
    // 0 where the lock file names nobody (none there, or unreadable).
    qint64 pid = 0;
    QString host;
    QString application;
    if (!QLockFile(m_lockFilePath).getLockInfo(&pid, &host, &application))
        return 0;
    return pid;
}

bool SingleInstance::removeAbandonedLockFile()
{
    // A copy that runs keeps a lock (flock) on its lock file for as long as it lives; a
    // file that nobody holds was left by one that has ended. The file is removed only
    // while this process holds it and it is still the one at that name, so a copy that
    // has just taken the name anew never loses its lock.
    const QByteArray name = QFile::encodeName(m_lockFilePath);
    const int handle = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (handle < 0)
        return false;
    bool removed = false;
    struct stat held {};
    struct stat named {};
    if (::flock(handle, LOCK_EX | LOCK_NB) == 0 && ::fstat(handle, &held) == 0 && ::lstat(name.constData(), &named) == 0
        && held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
        qint64 pid = 0;
        QString host;
        QString application;
        QLockFile(m_lockFilePath).getLockInfo(&pid, &host, &application);
        removed = ::unlink(name.constData()) == 0;
        if (removed) {
            qCInfo(lcApp).noquote() << QStringLiteral("%1 was left by a copy that has ended (process %2, now another "
                                                      "process's or none): taken over.")
                                           .arg(m_lockFilePath)
                                           .arg(pid);
        }
    }
    ::close(handle);
    return removed;
}

bool SingleInstance::registerOnBus()
{
    if (!QDBusConnection::sessionBus().isConnected())
        return true;
    // A connection of the door's own: the application's delivers nothing before its event
    // loop runs.
    m_doorBus = QStringLiteral("tuvalek-instance-") + instanceFolderHash(m_folder);
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_doorBus);
    if (!bus.isConnected() || !bus.interface())
        return true;
    openDoor();
    // The object is there before the name, so that whoever sees the name can call it.
    if (!bus.registerObject(kInstanceBusPath, m_door, QDBusConnection::ExportScriptableSlots)) {
        qCInfo(lcApp).noquote() << "Cannot offer" << kInstanceBusPath
                                << "on the session bus:" << bus.lastError().message();
        return true;
    }
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = bus.interface()->registerService(
        busNameFor(m_folder), QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid()) {
        qCInfo(lcApp).noquote()
            << QStringLiteral("Cannot take the bus name %1: %2").arg(busNameFor(m_folder), reply.error().message());
        bus.unregisterObject(kInstanceBusPath);
        return true;
    }
    if (reply.value() == QDBusConnectionInterface::ServiceNotRegistered) {
        bus.unregisterObject(kInstanceBusPath);
        return false;
    }
    m_onBus = true;
    return true;
}

void SingleInstance::listenLocally()
{
    // The socket in the data folder is found by a start whatever its runtime folder; the
    // one in the runtime folder also where the data folder cannot be written.
    QStringList paths;
    if (m_folderHandle >= 0 || (m_lock && m_runtimeSocketPath.isEmpty()))
        paths.append(m_folderSocketPath);
    if (m_lock && !m_runtimeSocketPath.isEmpty())
        paths.append(m_runtimeSocketPath);
    openDoor();
    QMetaObject::invokeMethod(
        m_door, [door = m_door, paths] { door->listen(paths); }, Qt::BlockingQueuedConnection);
}

void SingleInstance::requestHandedOver()
{
    ++m_waitingRequests;
    if (!m_answering) {
        answerWaiting();
        return;
    }
    if (!m_answerScheduled) {
        m_answerScheduled = true;
        QTimer::singleShot(InstanceSettleMsecs, this, &SingleInstance::answerWaiting);
    }
}

void SingleInstance::answerWaiting()
{
    m_answerScheduled = false;
    const int requests = std::exchange(m_waitingRequests, 0);
    if (requests == 0)
        return;
    const bool going = quitting();
    if (!going) {
        for (int i = 0; i < requests; ++i) {
            qCInfo(lcApp) << "Asked to bring the window to the front.";
            emit activationRequested();
        }
    }
    if (m_door) {
        QMetaObject::invokeMethod(
            m_door, [door = m_door, requests, going] { door->answer(requests, going); }, Qt::QueuedConnection);
    }
}

SingleInstanceDoor::SingleInstanceDoor(std::function<bool()> going, std::function<void()> handOver)
    : m_going(std::move(going))
    , m_handOver(std::move(handOver))
    , m_watch(new QTimer(this))
{
    m_watch->setInterval(InstanceRetryMsecs);
    connect(m_watch, &QTimer::timeout, this, [this] {
        if (m_going())
            answerAllGoing();
    });
}

void SingleInstanceDoor::listen(const QStringList &paths)
{
    for (const QString &path : paths) {
        // What holds the socket's place is ours, so a socket left there belongs to a copy
        // that has ended.
        QLocalServer::removeServer(path);
        auto *server = new QLocalServer(this);
        server->setSocketOptions(QLocalServer::UserAccessOption);
        if (!server->listen(path)) {
            qCInfo(lcApp).noquote() << QStringLiteral("Cannot listen on %1: %2").arg(path, server->errorString());
            delete server;
            continue;
        }
        connect(server, &QLocalServer::newConnection, this, [this, server] {
            while (QLocalSocket *socket = server->nextPendingConnection()) {
                connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
                // Answered from here, so that it outlives the server when the door closes.
                socket->setParent(this);
                // Connecting is the request.
                Request request;
                request.socket = socket;
                take(request);
            }
        });
        m_servers.append(server);
    }
}

void SingleInstanceDoor::Activate(const QVariantMap &platformData)
{
    Q_UNUSED(platformData)
    Request request;
    if (calledFromDBus()) {
        setDelayedReply(true);
        request.call = message();
        request.bus = connection();
    }
    take(request);
}

void SingleInstanceDoor::take(const Request &request)
{
    if (m_closed || m_going()) {
        qCInfo(lcApp) << "Asked to come to the front while quitting: answered that this copy is going.";
        reply(request, true);
        return;
    }
    m_handedOver.append(request);
    // Taken even when the start that asked has stopped waiting and gone.
    m_handOver();
    m_watch->start();
}

void SingleInstanceDoor::answer(int count, bool going)
{
    // The oldest first: they were handed over in that order. Those a quit answered
    // meanwhile are no longer here.
    for (int i = 0; i < count && !m_handedOver.isEmpty(); ++i)
        reply(m_handedOver.takeFirst(), going);
    if (m_handedOver.isEmpty())
        m_watch->stop();
}

void SingleInstanceDoor::answerAllGoing()
{
    if (!m_handedOver.isEmpty())
        qCInfo(lcApp) << "Asked to come to the front while quitting: answered that this copy is going.";
    answer(int(m_handedOver.size()), true);
}

void SingleInstanceDoor::close()
{
    m_closed = true;
    qDeleteAll(m_servers);
    m_servers.clear();
    answerAllGoing();
}

void SingleInstanceDoor::reply(const Request &request, bool going)
{
    if (request.socket) {
        request.socket->write(going ? kInstanceGoing : kInstanceAnswered);
        request.socket->flush();
        request.socket->disconnectFromServer();
    }
    if (request.bus) {
        request.bus->send(
            going ? request.call.createErrorReply(kInstanceGoingError, QStringLiteral("Tuvalek is quitting."))
                  : request.call.createReply());
    }
}

SingleInstance::Answer SingleInstance::askOverBus(int msecs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return Answer::Unreachable;
    const QString name = busNameFor(m_folder);
    QDBusMessage call = QDBusMessage::createMethodCall(name, kInstanceBusPath, kInstanceBusInterface,
                                                       QStringLiteral("Activate"));
    call << QVariantMap();
    const QDBusMessage reply = bus.call(call, QDBus::Block, msecs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return Answer::Stays;
    const QString error = reply.errorName();
    // The name's owner no longer offers the call: it has stopped answering, as it quits.
    if (error == kInstanceGoingError || error == QStringLiteral("org.freedesktop.DBus.Error.UnknownObject")
        || error == QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"))
        return Answer::Going;
    if (error == QStringLiteral("org.freedesktop.DBus.Error.NoReply")
        || error == QStringLiteral("org.freedesktop.DBus.Error.Timeout")) {
        // Still the name's owner: the call waits in a copy that has not answered yet.
        // Gone: it ended without answering.
        const bool owned = bus.interface() && bus.interface()->isServiceRegistered(name).value();
        return owned ? Answer::NotYet : Answer::Going;
    }
    return Answer::Unreachable;
}

SingleInstance::Answer SingleInstance::askOverSocket(const QString &path, int msecs)
{
    if (path.isEmpty())
        return Answer::Unreachable;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(msecs))
        return Answer::Unreachable;
    // Connecting is the request; the answer says whether the copy stays.
    QByteArray answer;
    QElapsedTimer waited;
    waited.start();
    while (!answer.contains('\n') && waited.elapsed() < msecs
           && socket.waitForReadyRead(int(msecs - waited.elapsed())))
        answer += socket.readAll();
    answer += socket.readAll();
    if (answer == kInstanceAnswered)
        return Answer::Stays;
    // Any other answer, or the connection closed without one: the copy stopped answering.
    if (!answer.isEmpty() || socket.state() != QLocalSocket::ConnectedState)
        return Answer::Going;
    return Answer::NotYet;
}

SingleInstance::Answer SingleInstance::askRunningCopy(int msecs)
{
    const Answer overBus = askOverBus(msecs);
    if (overBus != Answer::Unreachable)
        return overBus;
    for (const QString &path : {m_folderSocketPath, m_runtimeSocketPath}) {
        const Answer overSocket = askOverSocket(path, msecs);
        if (overSocket != Answer::Unreachable)
            return overSocket;
    }
    return Answer::Unreachable;
}
