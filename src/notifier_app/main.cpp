// tuvalek-notifier: delivers the application's armed notifications from the shared
#include "platform/LogCategories.h"
// notification store, whether or not the application is running.
//
//   tuvalek-notifier                  keep running, deliver each request at its minute
//   tuvalek-notifier --once           deliver what is due now, then exit
//   tuvalek-notifier --data-dir DIR   use DIR/notifications.sqlite instead of the
//                                     application's data folder

#include "platform/Clock.h"
#include "platform/DesktopNotifier.h"
#include "platform/LinuxAudioPlayer.h"
#include "platform/LinuxNotificationCenter.h"
#include "platform/NotificationStore.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace {

// Lets the last notification reach the server and its sound finish before a --once
// run exits, within a limit.
void waitUntilIdle(const DesktopNotifier &notifier, const AudioPlayer &player, int limitMsecs)
{
    QEventLoop loop;
    QTimer poll;
    QTimer limit;
    limit.setSingleShot(true);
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
    LinuxAudioPlayer::selectGStreamerBackend();
    QCoreApplication app(argc, argv);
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
    if (!QDir().mkpath(folder)) {
        qCWarning(lcApp).noquote() << "tuvalek-notifier: cannot create" << folder;
        return 1;
    }

    // Started both by systemd and by the session's autostart: one copy is enough.
    std::unique_ptr<QLockFile> lock;
    if (!parser.isSet(once)) {
        lock = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("tuvalek-notifier.lock")));
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0)) {
            qCInfo(lcApp) << "tuvalek-notifier is already running.";
            return 0;
        }
    }

    LinuxAudioPlayer player;
    DBusDesktopNotifier notifier;
    LinuxNotificationCenter center(
        std::make_unique<NotificationStore>(QDir(folder).filePath(QStringLiteral("notifications.sqlite"))),
        notifier, player, LinuxNotificationCenter::Role::Companion);

    if (parser.isSet(once)) {
        center.deliverDue();
        waitUntilIdle(notifier, player, 10 * 60 * 1000);
        return 0;
    }

    center.startDispatching();
    return app.exec();
}
