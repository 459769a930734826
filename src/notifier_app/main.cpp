// tuvalek-notifier: delivers the application's armed notifications from the shared
// notification store, whether or not the application is running.
//
//   tuvalek-notifier                  keep running, deliver each request at its minute
//   tuvalek-notifier --once           deliver what is due now, then exit
//   tuvalek-notifier --data-dir DIR   use DIR/notifications.sqlite instead of the
//                                     application's data folder

#include "platform/Clock.h"
#include "platform/LogCategories.h"
#include "platform/DesktopNotifier.h"
#include "platform/LinuxAudioPlayer.h"
#include "platform/LinuxNotificationCenter.h"
#include "platform/NotificationStore.h"
#include "platform/QuitOnSignals.h"
#include "platform/RuntimeFolder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace {

// How long a quit asked by a signal waits for the notification service's answers: well
// within the quit's watchdog.
constexpr int FinishDeliveriesMsecs = 5000;

// Lets the last notification reach the server and its sound finish before a --once
// run exits, within a limit; a quit signal ends the wait for the sound.
void waitUntilIdle(const DesktopNotifier &notifier, const AudioPlayer &player, int limitMsecs,
                   const QuitOnSignals &quit)
{
    QEventLoop loop;
    QTimer poll;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&quit, &QuitOnSignals::quitRequested, &loop, &QEventLoop::quit);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (notifier.pendingCalls() == 0 && !player.isPlaying())
            loop.quit();
    });
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start(50);
    limit.start(limitMsecs);
    if (notifier.pendingCalls() == 0 && !player.isPlaying())
        return;
    loop.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    // A service stop, a logout or Ctrl+C: the delivery under way is finished first. The
    // signals are caught before the application object is made.
    QuitOnSignals::catchSignals();
    LinuxAudioPlayer::selectGStreamerBackend();
    QCoreApplication app(argc, argv);
    QuitOnSignals quitOnSignals;
    // The same names as the application, so both find the same data folder.
    QCoreApplication::setOrganizationName(QStringLiteral("Tuvalek"));
    QCoreApplication::setApplicationName(QStringLiteral("tuvalek"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TUVALEK_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Delivers Tuvalek's athan and reminder notifications."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption once(QStringLiteral("once"), QStringLiteral("Deliver what is due now, then exit."));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QStringLiteral("Folder of notifications.sqlite (default: the application's)."),
                                     QStringLiteral("DIR"));
    parser.addOption(once);
    parser.addOption(dataDir);
    parser.process(app);

    const QString folder = parser.isSet(dataDir)
        ? QDir(parser.value(dataDir)).absolutePath()
        : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // A folder that cannot be made is said by the store, which looks for it again.
    QDir().mkpath(folder);

    const QString storePath = QDir(folder).filePath(QStringLiteral("notifications.sqlite"));

    // Started both by systemd and by the session's autostart: one copy is enough. The
    // lock lives in the runtime folder, which a full disk or a read-only data folder
    // leaves writable; beside the store only when there is none.
    std::unique_ptr<QLockFile> lock;
    if (!parser.isSet(once)) {
        QStringList places;
        const QString runtimeLock = RuntimeFolder::fileFor(storePath, QStringLiteral("notifier.lock"));
        if (!runtimeLock.isEmpty())
            places.append(runtimeLock);
        places.append(QDir(folder).filePath(QStringLiteral("tuvalek-notifier.lock")));
        QStringList problems;
        for (const QString &place : std::as_const(places)) {
            auto candidate = std::make_unique<QLockFile>(place);
            candidate->setStaleLockTime(0);
            if (candidate->tryLock(0)) {
                lock = std::move(candidate);
                break;
            }
            if (candidate->error() == QLockFile::LockFailedError) {
                qCInfo(lcApp) << "tuvalek-notifier is already running.";
                return 0;
            }
            problems.append(QStringLiteral("%1: %2").arg(place,
                                                         candidate->error() == QLockFile::PermissionError
                                                             ? QStringLiteral("permission denied")
                                                             : QStringLiteral("cannot be written")));
        }
        if (!lock) {
            qCWarning(lcApp).noquote() << "tuvalek-notifier cannot take its lock (" + problems.join(QStringLiteral("; "))
                                              + "); going on without it.";
        }
    }

    LinuxAudioPlayer player;
    DBusDesktopNotifier notifier;
    auto store = std::make_unique<NotificationStore>(storePath);
    if (!store->isPersistent()) {
        // The store has said why.
        if (parser.isSet(once)) {
            qCWarning(lcApp).noquote() << "tuvalek-notifier has nothing to deliver:" << storePath << "cannot be read.";
            return 1;
        }
        // Ending would only have the service manager start it again every few seconds,
        // for as long as the file stays unreadable. The store looks for the file again at
        // each minute's claim, and delivery resumes once it is mended.
        qCWarning(lcApp).noquote() << "tuvalek-notifier has nothing to deliver until" << storePath
                                   << "can be read; it looks again each minute.";
    }
    LinuxNotificationCenter center(std::move(store), notifier, player, LinuxNotificationCenter::Role::Companion);

    if (parser.isSet(once)) {
        center.deliverDue();
        waitUntilIdle(notifier, player, 10 * 60 * 1000, quitOnSignals);
        center.finishDeliveries(FinishDeliveriesMsecs);
        return 0;
    }

    center.startDispatching();
    // Said in the loop's first turn: what fell due during the start is delivered from then on.
    QMetaObject::invokeMethod(
        &app, [] { qCInfo(lcApp) << "Started: the event loop runs from here."; }, Qt::QueuedConnection);
    const int status = app.exec();
    center.finishDeliveries(FinishDeliveriesMsecs);
    return status;
}
