#include "platform/SingleInstance.h"

#include "platform/LogCategories.h"
#include "platform/RuntimeFolder.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

#include <cstdio>

namespace {

const QString kInstanceAppId = QStringLiteral("com.vantoreapp.tuvalek");
const QString kInstanceBusPath = QStringLiteral("/com/vantoreapp/tuvalek");
const QString kInstanceBusInterface = QStringLiteral("org.freedesktop.Application");
const QByteArray kInstanceAnswered = QByteArrayLiteral("ok\n");

// How long a later start waits for the running copy's answer. A copy busy on its main
// thread (a long recovery of a damaged file) answers later: the request waits for it.
constexpr int InstanceAnswerMsecs = 2000;
// How long a later start that finds the folder held looks for the copy that holds it:
// longer than a copy that is ending takes to finish its deliveries and close its stores.
constexpr int InstanceReachMsecs = 10000;
constexpr int InstanceRetryMsecs = 100;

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
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const LockResult lock = takeLock();
        // Only a copy that is not known to be second may take the name: a second one
        // that took it would turn the first away.
        if (lock != LockResult::HeldByAnother && registerOnBus()) {
            if (lock == LockResult::Taken)
                listenLocally();
            if (lock == LockResult::Unavailable && !QDBusConnection::sessionBus().isConnected()) {
                qCWarning(lcApp).noquote() << "No lock can be taken for" << m_folder
                                           << "and there is no session bus: a second start there would run beside "
                                              "this one.";
            } else {
                qCInfo(lcApp).noquote()
                    << QStringLiteral("Runs on %1; a second start there brings this window to the front.").arg(m_folder);
            }
            return Claim::Running;
        }
        m_lock.reset();
        const Answer answer = askRunningCopy();
        if (answer == Answer::Answered) {
            qCInfo(lcApp).noquote() << "Tuvalek already runs on" << m_folder << "and brought its window to the front.";
            return Claim::AnotherRuns;
        }
        if (answer == Answer::NotYet) {
            std::printf("Tuvalek is already running on %s; its window comes to the front once it answers.\n",
                        QFile::encodeName(m_folder).constData());
            std::fflush(stdout);
            return Claim::AnotherRuns;
        }
        // A copy takes its lock a moment before it can be reached, and one that is ending
        // lets go of it a moment later: both are looked for again for a while.
        if (waited.elapsed() >= InstanceReachMsecs) {
            std::printf("Tuvalek is already running on %s.\n", QFile::encodeName(m_folder).constData());
            std::fflush(stdout);
            return Claim::AnotherRuns;
        }
        QThread::msleep(InstanceRetryMsecs);
    }
}

void SingleInstance::stopAnswering()
{
    delete m_server;
    m_server = nullptr;
    if (m_onBus) {
        QDBusConnection::sessionBus().unregisterObject(kInstanceBusPath);
        m_onBus = false;
    }
}

SingleInstance::LockResult SingleInstance::takeLock()
{
    // The runtime folder stays writable on a full disk or a read-only data folder; the
    // data folder serves only where there is none.
    QStringList places;
    const QString runtimeLock = RuntimeFolder::fileFor(m_folder, QStringLiteral("app.lock"));
    if (!runtimeLock.isEmpty()) {
        places.append(runtimeLock);
        m_socketPath = RuntimeFolder::fileFor(m_folder, QStringLiteral("app.socket"));
    } else {
        QDir().mkpath(m_folder);
        places.append(QDir(m_folder).filePath(QStringLiteral("tuvalek.lock")));
    }
    for (const QString &place : std::as_const(places)) {
        auto lock = std::make_unique<QLockFile>(place);
        // A lock left by a copy that ended without removing it is taken over at once.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            m_lock = std::move(lock);
            return LockResult::Taken;
        }
        if (lock->error() == QLockFile::LockFailedError)
            return LockResult::HeldByAnother;
        qCInfo(lcApp).noquote() << "Cannot take the lock" << place;
    }
    m_socketPath.clear();
    return LockResult::Unavailable;
}

bool SingleInstance::registerOnBus()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return true;
    // The object is there before the name, so that whoever sees the name can call it.
    if (!bus.registerObject(kInstanceBusPath, this, QDBusConnection::ExportScriptableSlots)) {
        qCInfo(lcApp).noquote() << "Cannot offer" << kInstanceBusPath << "on the session bus:" << bus.lastError().message();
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
    if (m_socketPath.isEmpty())
        return;
    // The lock is ours, so a socket left there belongs to a copy that has ended.
    QLocalServer::removeServer(m_socketPath);
    auto *server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_socketPath)) {
        qCInfo(lcApp).noquote() << QStringLiteral("Cannot listen on %1: %2").arg(m_socketPath, server->errorString());
        delete server;
        return;
    }
    connect(server, &QLocalServer::newConnection, this, &SingleInstance::takeLocalRequest);
    m_server = server;
}

void SingleInstance::takeLocalRequest()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        socket->write(kInstanceAnswered);
        socket->disconnectFromServer();
        qCInfo(lcApp) << "Asked to bring the window to the front.";
        emit activationRequested();
    }
}

void SingleInstance::Activate(const QVariantMap &platformData)
{
    Q_UNUSED(platformData)
    qCInfo(lcApp) << "Asked to bring the window to the front.";
    emit activationRequested();
}

SingleInstance::Answer SingleInstance::askOverBus()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return Answer::Unreachable;
    QDBusMessage call = QDBusMessage::createMethodCall(busNameFor(m_folder), kInstanceBusPath, kInstanceBusInterface,
                                                       QStringLiteral("Activate"));
    call << QVariantMap();
    const QDBusMessage reply = bus.call(call, QDBus::Block, InstanceAnswerMsecs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return Answer::Answered;
    const QString error = reply.errorName();
    // Delivered to a copy that has not answered yet: it takes the call when it can.
    if (error == QStringLiteral("org.freedesktop.DBus.Error.NoReply")
        || error == QStringLiteral("org.freedesktop.DBus.Error.Timeout"))
        return Answer::NotYet;
    return Answer::Unreachable;
}

SingleInstance::Answer SingleInstance::askOverSocket()
{
    if (m_socketPath.isEmpty())
        return Answer::Unreachable;
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(InstanceAnswerMsecs))
        return Answer::Unreachable;
    // Connecting is the request; the answer only says it was taken.
    QByteArray answer;
    QElapsedTimer waited;
    waited.start();
    while (!answer.contains('\n') && waited.elapsed() < InstanceAnswerMsecs
           && socket.waitForReadyRead(int(InstanceAnswerMsecs - waited.elapsed())))
        answer += socket.readAll();
    answer += socket.readAll();
    return answer == kInstanceAnswered ? Answer::Answered : Answer::NotYet;
}

SingleInstance::Answer SingleInstance::askRunningCopy()
{
    const Answer overBus = askOverBus();
    return overBus != Answer::Unreachable ? overBus : askOverSocket();
}
