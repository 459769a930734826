// End-to-end check of tuvalek-notifier (and of the application) against a fake
// notification server.
//
//   notifier_dbus_check [--part=GROUP] PATH_TO_TUVALEK_NOTIFIER [PATH_TO_TUVALEK]
//
// Re-runs itself under dbus-run-session, so the fake server lives on a private
// session bus and never meets the desktop's own. There it registers
// org.freedesktop.Notifications, arms one request due now and one due tomorrow in a
// temporary store, runs the notifier with --once twice, and checks that exactly one
// Notify call arrived, with the armed title and body. Then the markup escaping, and
// the resident mode (delivery at start, one copy at a time). Then a server that answers
// late: the notifier killed before the answer shows the athan once more after a restart,
// and SIGTERM, SIGINT or SIGHUP let it finish the delivery and end with status 0. Then
// the data folder made
// read-only or full for real (a mount namespace of its own, where this machine allows
// one): what is armed is still delivered once, and a folder with nothing to read keeps
// the notifier waiting (it says why and looks again each minute). A folder where the store
// should be: the notifier says so, keeps running, and delivers once a store replaces the
// folder. A store of a newer version that refuses this version's rows: delivered from
// once, and left byte for byte. Last, with the device's zone far from the place's and the clock faked
// (faketime): the application, open, shows Paris's Dhuhr at Paris's Dhuhr, and the
// notifier alone Paris's Asr at Paris's Asr. Exit 0 passed, 1 failed, 77 skipped (no
// dbus-run-session). And the application with the place chosen and the notification
// question never answered: nothing is delivered and nothing decided.

#include "coordinators/DayPrayerComputation.h"
#include "coordinators/HomeRefreshService.h"
#include "coordinators/RearmScheduler.h"
#include "coordinators/StartupSettings.h"
#include "engine/AlarmEntry.h"
#include "engine/PrayerCalculation.h"
#include "platform/DesktopNotifier.h"
#include "platform/FakeAudioPlayer.h"
#include "platform/LinuxNotificationCenter.h"
#include "platform/NotificationStore.h"
#include "platform/PositionSource.h"
#include "platform/QuitOnSignals.h"
#include "platform/SettingsStore.h"
#include "settings/AppPermissionsViewModel.h"

#include "FakedClock.h"
#include "NewerNotificationFile.h"
#include "ReadOnlyAppFiles.h"
#include "RealAppHome.h"
#include "SignalProgram.h"
#include "Waits.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>
#include <QVariantMap>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>

#include <fcntl.h>

namespace {

constexpr int Skipped = 77;
// How much later than it is due a notification may come on a busy machine: the process's
// faked clock starts a moment after this check started it, and the wake, the call on the
// bus and this process's loop each take their turn. Under the sanitizers every one of
// them runs several times slower: there the open application's athan came 5.2 s after
// its moment at a load of 60 on 8 cores, and the margin is three times as long.
#ifdef __SANITIZE_ADDRESS__
constexpr int kDeliveryMarginSecs = 15;
#else
constexpr int kDeliveryMarginSecs = 5;
#endif
// How long a program takes at most to reach its event loop, from which the companion
// delivers what is due at its start and says what it found: the start the programs allow
// before a start is taken for hung, and 15 s for a busy machine.
constexpr int kStartedMsecs = int(QuitOnSignals::kStartWatchdogSeconds) * 1000 + 15000;
// How long a program keeps a quit signal at most, whenever it comes (its watchdogs), and
// 5 s for the kernel to take it down on a busy machine.
constexpr int kQuitMsecs = int(QuitOnSignals::kLongestQuitSeconds) * 1000 + 5000;
// What comes at once, on a busy machine: a queued answer, a line through a pipe.
constexpr int kAtOnceMsecs = 15000;
const char *const InsideMarker = "TUVALEK_NOTIFIER_CHECK_PRIVATE_BUS";

int failures = 0;

void check(bool ok, const QString &what)
{
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", what.toUtf8().constData());
    std::fflush(stdout);
    if (!ok)
        ++failures;
}

class FakeNotificationServer : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Call
    {
        QString appName;
        QString title;
        QString body;
        QVariantMap hints;
        qint64 receivedMsecs;  // real time, ms since the epoch
    };
    QList<Call> calls;
    bool markup = false;
    // A server that takes the notification and answers only when told (answerAll()).
    bool answerLate = false;
    QList<QDBusMessage> unanswered;

    void answerAll()
    {
        for (const QDBusMessage &call : std::as_const(unanswered))
            QDBusConnection::sessionBus().send(call.createReply(uint(calls.size())));
        unanswered.clear();
    }

public slots:
    QStringList GetCapabilities()
    {
        if (markup)
            return {QStringLiteral("body"), QStringLiteral("body-markup")};
        return {QStringLiteral("body")};
    }

    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout)
    {
        Q_UNUSED(replacesId);
        Q_UNUSED(appIcon);
        Q_UNUSED(actions);
        Q_UNUSED(expireTimeout);
        calls.append({appName, summary, body, hints, QDateTime::currentMSecsSinceEpoch()});
        if (answerLate) {
            setDelayedReply(true);
            unanswered.append(message());
        }
        return uint(calls.size());
    }

    void CloseNotification(uint id) { Q_UNUSED(id); }

    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion)
    {
        vendor = QStringLiteral("Tuvalek tests");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("fake-notifications");
    }
};

// Arms a request as the application does once the user has allowed notifications.
void arm(const QString &folder, const QString &identifier, const QString &title, const QString &body,
         const QDateTime &when)
{
    NotificationStore store(QDir(folder).filePath(QStringLiteral("notifications.sqlite")));
    store.setAuthorization(AuthorizationStatus::Authorized, AuthorizationOption::Alert | AuthorizationOption::Sound);
    NotificationRequest request;
    request.identifier = identifier;
    request.title = title;
    request.body = body;
    request.trigger = NotificationDateComponents::fromDateTime(when);
    // Armed as at `when` at the latest: a request for the current minute, whose minute has
    // ended by now on a loaded machine, would be refused as past.
    const QDateTime now = std::min(QDateTime::currentDateTime(), when);
    check(store.add(request, NotificationDateComponents::fromDateTime(now)) == NotificationStore::AddOutcome::Armed,
          QStringLiteral("%1 armed").arg(identifier));
}

// Serves D-Bus until `done` holds or the limit passes.
bool waitFor(const std::function<bool()> &done, int limitMsecs)
{
    return Waits::until(done, limitMsecs);
}

// Runs the notifier while this process keeps serving D-Bus.
int runNotifier(const QString &program, const QStringList &arguments, QString *output,
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Its informational lines too, which are quiet by default.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tuvalek.*.info=true"));
    process.setProcessEnvironment(env);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    process.start(program, arguments);
    loop.exec();
    *output = QString::fromUtf8(process.readAll());
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// `unshare` with the arguments that make a mount namespace of its own here; empty where
// none can be made (no privileges, no user namespaces).
QStringList mountNamespace()
{
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty())
        return {};
    for (const QStringList &options : {QStringList{QStringLiteral("-m")},
                                       QStringList{QStringLiteral("-m"), QStringLiteral("--map-root-user")}}) {
        QProcess probe;
        probe.start(unshare, options + QStringList{QStringLiteral("sh"), QStringLiteral("-c"),
                                                   QStringLiteral("mount -t tmpfs -o size=64k tmpfs /mnt")});
        if (probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
            return QStringList{unshare} + options;
    }
    return {};
}

// Runs `script` (sh) in a mount namespace of its own, with $1.. the arguments, while this
// process keeps serving D-Bus; its output is returned.
QString runInNamespace(const QStringList &unshare, const QString &script, const QStringList &arguments,
                       const QProcessEnvironment &env)
{
    QString output;
    runNotifier(unshare.first(),
                unshare.mid(1) + QStringList{QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh")}
                    + arguments,
                &output, env);
    return output;
}

QProcessEnvironment withRuntimeFolder(const QString &runtime)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    return env;
}

// The data folder read-only, then full: the notifier delivers what was armed, once, and
// keeps running; with no store it can read at all it says why and waits for one.
void checkUnwritableDataFolder(const QString &notifierProgram, FakeNotificationServer &server)
{
    const QStringList unshare = mountNamespace();
    if (unshare.isEmpty()) {
        std::printf("skipped: no mount namespace here for a read-only or full data folder.\n");
        return;
    }
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QProcessEnvironment env = withRuntimeFolder(runtime.path());
    const QString body = QStringLiteral("Paris | Athan of Asr");

    // Read-only: two runs, one delivery; then a resident one delivers and stays.
    QTemporaryDir readOnly;
    arm(readOnly.path(), QStringLiteral("ro"), QStringLiteral("Tuvalek(read-only)"), body, QDateTime::currentDateTime());
    const QString readOnlyScript = QStringLiteral(
        "mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\" || exit 90\n"
        "touch \"$1/probe\" 2>/dev/null && exit 91\n"
        "\"$2\" --once --data-dir \"$1\"; echo \"first=$?\"\n"
        "\"$2\" --once --data-dir \"$1\"; echo \"second=$?\"\n");
    qsizetype before = server.calls.size();
    QString output = runInNamespace(unshare, readOnlyScript, {readOnly.path(), notifierProgram}, env);
    check(output.contains(QStringLiteral("first=0")) && output.contains(QStringLiteral("second=0")),
          QStringLiteral("read-only folder: both runs end well: %1").arg(output.trimmed()));
    check(server.calls.size() == before + 1, QStringLiteral("read-only folder: delivered once (calls: %1)")
                                                 .arg(server.calls.size() - before));
    check(output.contains(QStringLiteral("cannot be written")) && !output.contains(QStringLiteral("already running")),
          QStringLiteral("read-only folder: the real reason is said"));

    arm(readOnly.path(), QStringLiteral("ro2"), QStringLiteral("Tuvalek(read-only, resident)"), body,
        QDateTime::currentDateTime());
    before = server.calls.size();
    QProcess resident;
    resident.setProcessChannelMode(QProcess::ForwardedChannels);
    resident.setProcessEnvironment(env);
    resident.start(unshare.first(), unshare.mid(1) + QStringList{QStringLiteral("sh"), QStringLiteral("-c"),
        QStringLiteral("mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\" && exec \"$2\" --data-dir \"$1\""),
        QStringLiteral("sh"), readOnly.path(), notifierProgram});
    check(waitFor([&] { return server.calls.size() == before + 1; }, kStartedMsecs),
          QStringLiteral("read-only folder: the resident notifier delivers"));
    waitFor([] { return false; }, 1500);
    check(resident.state() == QProcess::Running, QStringLiteral("read-only folder: the resident notifier keeps running"));
    resident.terminate();
    resident.waitForFinished(10000);

    // Full: the store copied onto a small file system that is then filled.
    QTemporaryDir source;
    arm(source.path(), QStringLiteral("full"), QStringLiteral("Tuvalek(full)"), body, QDateTime::currentDateTime());
    QTemporaryDir full;
    const QString fullScript = QStringLiteral(
        "mount -t tmpfs -o size=512k tmpfs \"$1\" || exit 90\n"
        "cp \"$3/notifications.sqlite\" \"$1/\" || exit 92\n"
        "dd if=/dev/zero of=\"$1/filler\" bs=4096 2>/dev/null\n"
        "dd if=/dev/zero of=\"$1/filler2\" bs=1 2>/dev/null\n"
        "\"$2\" --once --data-dir \"$1\"; echo \"first=$?\"\n"
        "\"$2\" --once --data-dir \"$1\"; echo \"second=$?\"\n");
    before = server.calls.size();
    output = runInNamespace(unshare, fullScript, {full.path(), notifierProgram, source.path()}, env);
    check(output.contains(QStringLiteral("first=0")) && output.contains(QStringLiteral("second=0")),
          QStringLiteral("full disk: both runs end well: %1").arg(output.trimmed()));
    check(server.calls.size() == before + 1,
          QStringLiteral("full disk: delivered once (calls: %1)").arg(server.calls.size() - before));

    // Nothing to read: an empty read-only folder. The notifier says why once and stays,
    // looking again each minute, rather than failing into a restart every few seconds.
    QTemporaryDir empty;
    output = runInNamespace(unshare,
                            QStringLiteral("mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\" || exit 90\n"
                                           "timeout 5 \"$2\" --data-dir \"$1\"; echo \"status=$?\"\n"),
                            {empty.path(), notifierProgram}, env);
    check(output.contains(QStringLiteral("status=124")) && output.count(QStringLiteral("cannot be written")) == 1
              && output.contains(QStringLiteral("looks again each minute")),
          QStringLiteral("no store to read: the notifier says why once and keeps running: %1").arg(output.trimmed()));
}

// A store of a newer version that refuses what this version writes, by its layout or by a
// trigger only a write meets (one that refuses aloud, one that drops the row without a
// word): the notifier delivers what is due in it once over two runs (their claims kept in
// the runtime folder), does not show this morning's request, and leaves the file byte for
// byte as it was, from the first run's claim on.
void checkStoreOfANewerVersion(const QString &notifierProgram, FakeNotificationServer &server)
{
    const struct
    {
        const char *name;
        std::string requestsTable;
        std::string afterwards;  // run on the file once armed
    } layouts[] = {
        {"a column to fill", kRequestColumnsOfFormat5 + ", priority INTEGER NOT NULL", ""},
        {"a trigger", kRequestColumnsOfFormat5 + ", priority INTEGER",
         "CREATE TRIGGER requests_kept BEFORE INSERT ON requests"
         " BEGIN SELECT RAISE(ABORT, 'requests are armed by the newer version'); END"},
        {"a trigger that silently drops new rows", kRequestColumnsOfFormat5 + ", priority INTEGER",
         "CREATE TRIGGER requests_dropped BEFORE INSERT ON requests BEGIN SELECT RAISE(IGNORE); END"},
    };
    for (const auto &layout : layouts) {
        const QString name = QStringLiteral("newer version's store (%1)").arg(QLatin1String(layout.name));
        QTemporaryDir runtime;
        QFile::setPermissions(runtime.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QProcessEnvironment env = withRuntimeFolder(runtime.path());
        QTemporaryDir data;
        const QString storePath = QDir(data.path()).filePath(QStringLiteral("notifications.sqlite"));
        writeNewerNotificationFile(storePath, layout.requestsTable);
        const QDateTime now = QDateTime::currentDateTime();
        armInNewerNotificationFile(storePath, QStringLiteral("newer-morning"), now.addSecs(-6 * 3600));
        armInNewerNotificationFile(storePath, QStringLiteral("newer-due"), now);
        if (!layout.afterwards.empty())
            SQLite::Database(QFile::encodeName(storePath).toStdString(), SQLite::OPEN_READWRITE).exec(layout.afterwards);
        const auto before = notificationFileAsItIs(storePath);

        const QStringList arguments{QStringLiteral("--once"), QStringLiteral("--data-dir"), data.path()};
        const qsizetype calls = server.calls.size();
        QString first;
        QString second;
        const bool firstEnded = runNotifier(notifierProgram, arguments, &first, env) == 0;
        const bool firstLeftItAsItWas = notificationFileAsItIs(storePath) == before;
        check(firstEnded && runNotifier(notifierProgram, arguments, &second, env) == 0,
              QStringLiteral("%1: both runs end well").arg(name));
        check(server.calls.size() == calls + 1 && server.calls.last().title == QStringLiteral("Tuvalek(newer-due)"),
              QStringLiteral("%1: what is due is delivered once (calls: %2)").arg(name).arg(server.calls.size() - calls));
        check(first.contains(QStringLiteral("only read and left as it is")),
              QStringLiteral("%1: said to be only read: %2").arg(name, first.trimmed()));
        check(firstLeftItAsItWas, QStringLiteral("%1: left byte for byte by the first run").arg(name));
        check(notificationFileAsItIs(storePath) == before, QStringLiteral("%1: left byte for byte").arg(name));
    }
}

// Read while the companion writes the file: read-only.
QString outcomeIn(const QString &folder, const QString &identifier)
{
    return ReadOnlyAppFiles::outcomeOf(QDir(folder).filePath(QStringLiteral("notifications.sqlite")), identifier);
}

// A folder where the store should be: the notifier says so (not that a folder is
// read-only), once, keeps running, and delivers once the folder has been replaced by a
// store, at the next minute (its clock faked to a little before one).
void checkFolderInTheStoresPlace(const QString &notifierProgram, FakeNotificationServer &server)
{
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = withRuntimeFolder(runtime.path());
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tuvalek.*.info=true"));
    QTemporaryDir data;
    const QString storePath = QDir(data.path()).filePath(QStringLiteral("notifications.sqlite"));
    QDir().mkpath(storePath);
    // The store that will take the folder's place, with an athan at a minute to come.
    QTemporaryDir mended;
    const QDateTime minute = QDateTime::fromSecsSinceEpoch((QDateTime::currentSecsSinceEpoch() / 60 + 24 * 60) * 60);
    arm(mended.path(), QStringLiteral("mended"), QStringLiteral("Tuvalek(mended)"),
        QStringLiteral("Makkah | Athan of Asr"), minute);
    if (!startClockAt(env, minute.addSecs(-20))) {
        std::printf("skipped: libfaketime not found (Debian package faketime): the folder's mending not awaited.\n");
        return;
    }

    const qsizetype before = server.calls.size();
    QProcess companion;
    companion.setProcessChannelMode(QProcess::MergedChannels);
    companion.setProcessEnvironment(env);
    QString said;
    QObject::connect(&companion, &QProcess::readyRead, [&] { said += QString::fromUtf8(companion.readAll()); });
    companion.start(notifierProgram, {QStringLiteral("--data-dir"), data.path()});
    const QString reason = QStringLiteral("%1 is a folder, not a file").arg(storePath);
    check(waitFor([&] { return said.contains(QStringLiteral("looks again each minute")); }, kStartedMsecs),
          QStringLiteral("folder in the store's place: the notifier says it has nothing to deliver yet"));
    check(said.count(reason) == 1 && !said.contains(QStringLiteral("cannot be written")),
          QStringLiteral("folder in the store's place: the true reason, once: %1").arg(said.trimmed()));
    check(companion.state() == QProcess::Running, QStringLiteral("folder in the store's place: the notifier keeps running"));

    // Mended in one step, the store and the folder exchanging places, whenever the
    // notifier looks: no look finds the place empty and makes a new store there.
    const QString nearby = QDir(data.path()).filePath(QStringLiteral("mended.sqlite"));
    QFile::copy(QDir(mended.path()).filePath(QStringLiteral("notifications.sqlite")), nearby);
    const bool exchanged = ::renameat2(AT_FDCWD, QFile::encodeName(nearby).constData(), AT_FDCWD,
                                       QFile::encodeName(storePath).constData(), RENAME_EXCHANGE)
        == 0;
    const QString exchangeError =
        exchanged ? QString() : QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
    check(exchanged && QDir().rmdir(nearby),
          QStringLiteral("folder in the store's place: replaced by the store") + exchangeError);
    const bool came = waitFor([&] { return server.calls.size() > before; }, 100000);
    check(came && server.calls.last().title == QStringLiteral("Tuvalek(mended)"),
          QStringLiteral("folder in the store's place: the athan is delivered once the store is there (%1)")
              .arg(came ? server.calls.last().title : outcomeIn(data.path(), QStringLiteral("mended"))));
    check(said.count(reason) == 1, QStringLiteral("folder in the store's place: said once: %1").arg(said.trimmed()));
    companion.terminate();
    companion.waitForFinished(10000);
}

// The notification service takes the athan and answers late. The companion killed in
// between (after its claim, before the answer): after a restart the athan comes once
// more, and no more. A quit signal in between: the companion waits for the answer,
// records the athan as shown and ends with status 0.
void checkDeliveryUnderWayAtTheEnd(const QString &notifierProgram, FakeNotificationServer &server)
{
    QTemporaryDir data;
    const QString body = QStringLiteral("Makkah | Athan of Fajr");
    const QStringList arguments{QStringLiteral("--data-dir"), data.path()};
    arm(data.path(), QStringLiteral("killed"), QStringLiteral("Tuvalek(killed)"), body, QDateTime::currentDateTime());

    server.answerLate = true;
    qsizetype before = server.calls.size();
    {
        QProcess companion;
        companion.setProcessChannelMode(QProcess::ForwardedChannels);
        companion.start(notifierProgram, arguments);
        check(waitFor([&] { return server.calls.size() == before + 1; }, kStartedMsecs),
              QStringLiteral("killed: the service took the athan"));
        check(outcomeIn(data.path(), QStringLiteral("killed")) == QStringLiteral("sending"),
              QStringLiteral("killed: not recorded as shown before the answer"));
        companion.kill();
        companion.waitForFinished(10000);
    }
    server.answerAll();
    server.answerLate = false;
    {
        QProcess restarted;
        restarted.setProcessChannelMode(QProcess::ForwardedChannels);
        restarted.start(notifierProgram, arguments);
        const bool cameAgain = waitFor([&] { return server.calls.size() == before + 2; }, kStartedMsecs)
            && server.calls.last().title == QStringLiteral("Tuvalek(killed)");
        check(cameAgain, QStringLiteral("killed: the athan comes after the restart"));
        check(waitFor([&] { return outcomeIn(data.path(), QStringLiteral("killed")) == QStringLiteral("delivered"); },
                      10000),
              QStringLiteral("killed: delivered once the service answered"));
        waitFor([] { return false; }, 1500);
        check(server.calls.size() == before + 2,
              QStringLiteral("killed: once after the restart (calls since the kill: %1)")
                  .arg(server.calls.size() - before - 1));
        restarted.terminate();
        restarted.waitForFinished(10000);
    }

    const struct
    {
        int number;
        const char *name;
    } quitSignals[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
    for (const auto &quit : quitSignals) {
        const QString identifier = QString::fromLatin1(quit.name);
        arm(data.path(), identifier, QStringLiteral("Tuvalek(%1)").arg(identifier), body, QDateTime::currentDateTime());
        server.answerLate = true;
        before = server.calls.size();
        QProcess companion;
        companion.setProcessChannelMode(QProcess::ForwardedChannels);
        companion.start(notifierProgram, arguments);
        check(waitFor([&] { return server.calls.size() == before + 1; }, kStartedMsecs),
              QStringLiteral("%1: the service took the athan").arg(identifier));
        check(signalProgram(companion, quit.number),
              QStringLiteral("%1: the companion still runs when its quit is asked").arg(identifier));
        // The answer comes while the companion is quitting.
        waitFor([] { return false; }, 300);
        server.answerAll();
        server.answerLate = false;
        const bool ended = waitFor([&] { return companion.state() == QProcess::NotRunning; }, kQuitMsecs);
        check(ended && companion.exitStatus() == QProcess::NormalExit && companion.exitCode() == 0,
              QStringLiteral("%1: the companion ends with status 0 (%2)")
                  .arg(identifier)
                  .arg(companion.exitStatus() == QProcess::NormalExit ? companion.exitCode() : 128 + companion.exitCode()));
        if (!ended) {
            companion.kill();
            companion.waitForFinished(10000);
        }
        check(outcomeIn(data.path(), identifier) == QStringLiteral("delivered"),
              QStringLiteral("%1: the delivery under way is finished (%2)").arg(identifier, outcomeIn(data.path(), identifier)));
    }
    // Nothing of it comes again.
    before = server.calls.size();
    QString output;
    runNotifier(notifierProgram, QStringList{QStringLiteral("--once")} + arguments, &output);
    check(server.calls.size() == before, QStringLiteral("after the quits: nothing shown again (calls: %1)")
                                             .arg(server.calls.size() - before));
}

// The application's home with Paris chosen by hand, its offset following its zone, as
// the first-open defaults leave it; notifications allowed.
QString writeParisHome(const QString &home)
{
    const QString data = QDir(home).filePath(QStringLiteral("data/Tuvalek/tuvalek"));
    writeHome(data, {"Paris", "FR", 48.85341, 2.3488, 35.0, 1.0, "Europe/Paris"});
    NotificationStore(QDir(data).filePath(QStringLiteral("notifications.sqlite")))
        .setAuthorization(AuthorizationStatus::Authorized, AuthorizationOption::Alert | AuthorizationOption::Sound);
    return data;
}

// The device in Tokyo, the place Paris, the clock faked to a little before Paris's Dhuhr
// with the application open, then before Paris's Asr with the notifier alone: each
// notification comes at Paris's moment (not at that clock reading in Tokyo), its text
// with Paris's clock.
void checkPlacesMomentWithTheDeviceElsewhere(const QString &appProgram, const QString &notifierProgram,
                                             FakeNotificationServer &server)
{
    QTemporaryDir home;
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString data = writeParisHome(home.path());

    // Tomorrow's times in Paris, from the same settings and the method the application
    // takes for Paris.
    const QDate day = QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("Europe/Paris")).date().addDays(1);
    PrayerDayTimes times;
    {
        SettingsStore settings(QDir(data).filePath(QStringLiteral("settings.sqlite")));
        SettingsStore suite(home.filePath(QStringLiteral("suite.sqlite")));
        PrayerCalculationInput input = PrayerCalculation::storedInput(&settings);
        input.methodCode = DayPrayerComputation(&settings, &suite).chooseMethod();
        times = PrayerCalculation::compute(input, day);
    }
    const QTimeZone paris("Europe/Paris");
    const auto momentOf = [&](const QString &text) {
        const HourMinute t = clockTextParts(text);
        return QDateTime(day, QTime(t.hour, t.minute), paris);
    };
    const auto titleOf = [](const QString &text) { return QStringLiteral("Tuvalek(%1)").arg(text.left(5)); };

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("TZ"), QStringLiteral("Asia/Tokyo"));
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    // The faked clock starts there and runs on.
    const auto startAt = [&env](const QDateTime &moment) {
        QProcessEnvironment started = env;
        startClockAt(started, moment);
        return started;
    };
    // Waits for one call and says whether it came at the prayer, `lead` seconds after the
    // faked clock started (at `started` on the real clock), or, for the open application
    // (`loopStarted` given, on the real clock, once the application has said it), no later
    // than its slow start allows. The application arms the week the save's delay after its
    // start's refresh, in its event loop: an athan that fell due during a start comes at
    // most that delay after the loop began. Nothing else may make it late: a timer that
    // fires late fails here. Beyond that, only kDeliveryMarginSecs.
    // Passes on what `process` says on its error channel, keeps it in `said`, and notes in
    // `loopStarted` when it said that its event loop runs.
    const auto watchLoopStart = [](QProcess &process, QByteArray &said, qint64 &loopStarted) {
        QObject::connect(&process, &QProcess::readyReadStandardError, [&process, &said, &loopStarted] {
            const QByteArray more = process.readAllStandardError();
            std::fputs(more.constData(), stderr);
            said += more;
            if (loopStarted == 0 && said.contains("Started: the event loop runs from here."))
                loopStarted = QDateTime::currentMSecsSinceEpoch();
        });
    };
    const auto expectAt = [&](const char *who, qsizetype before, qint64 started, int lead, const QString &title,
                              const std::function<qint64()> &loopStarted, int afterLoopMsecs) {
        const bool came = waitFor([&] { return server.calls.size() > before; }, (lead + 60) * 1000);
        check(came, QStringLiteral("%1: a notification came").arg(QLatin1String(who)));
        if (!came)
            return;
        const auto &call = server.calls[before];
        const double at = (call.receivedMsecs - started) / 1000.0;
        // The line comes before the delivery, but its pipe may be read after the call.
        if (loopStarted && !waitFor([&] { return loopStarted() > 0; }, kAtOnceMsecs))
            check(false, QStringLiteral("%1: says when its event loop runs").arg(QLatin1String(who)));
        const double loopAt = loopStarted && loopStarted() > 0 ? (loopStarted() - started) / 1000.0 : 0.0;
        const double due = std::max<double>(lead, loopStarted ? loopAt + afterLoopMsecs / 1000.0 : 0.0);
        const QString loop = loopStarted ? QStringLiteral(", its event loop %1 s").arg(loopAt, 0, 'f', 1) : QString();
        check(at >= lead - 1 && at <= due + kDeliveryMarginSecs,
              QStringLiteral("%1: at Paris's moment, %2 s after the start (the prayer %3 s after it%4; due by %5 s)")
                  .arg(QLatin1String(who)).arg(at, 0, 'f', 1).arg(lead).arg(loop).arg(due + kDeliveryMarginSecs, 0, 'f', 1));
        check(call.title == title, QStringLiteral("%1: \"%2\" with Paris's clock").arg(QLatin1String(who), call.title));
    };

    if (!startAt(QDateTime::currentDateTime()).contains(QStringLiteral("FAKETIME"))) {
        std::printf("skipped: libfaketime not found (Debian package faketime): no faked clock.\n");
        return;
    }

    // The application, open from a little before Dhuhr; the server answers late, and the
    // application is stopped (SIGTERM) before the answer comes.
    // The open application arms the week and delivers from its event loop, which runs once
    // its start is over (the fonts, which wait while another program writes the font
    // cache, and the window): a start longer than the lead delays the athan to its end.
    // When that was is told by the application's line at its loop's first turn.
    constexpr int AppLead = 40;
    qsizetype before = server.calls.size();
    QProcess app;
    app.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    QProcessEnvironment appEnv = startAt(momentOf(times.dhuhr).addSecs(-AppLead));
    appEnv.insert(QStringLiteral("QT_LOGGING_RULES"),
                  QStringLiteral("tuvalek.notifications.info=true;tuvalek.app.info=true"));
    app.setProcessEnvironment(appEnv);
    qint64 loopStarted = 0;
    QByteArray appSaid;
    watchLoopStart(app, appSaid, loopStarted);
    const qint64 appStarted = QDateTime::currentMSecsSinceEpoch();
    server.answerLate = true;
    app.start(appProgram, {});
    expectAt("open application", before, appStarted, AppLead, titleOf(times.dhuhr), [&] { return loopStarted; },
             HomeRefreshService::kSaveDelayMs);
    app.terminate();
    waitFor([] { return false; }, 300);
    server.answerAll();
    server.answerLate = false;
    check(waitFor([&] { return app.state() == QProcess::NotRunning; }, kQuitMsecs) && app.exitStatus() == QProcess::NormalExit
              && app.exitCode() == 0,
          QStringLiteral("the application quits with status 0"));
    if (app.state() != QProcess::NotRunning) {
        app.kill();
        app.waitForFinished(10000);
    }
    {
        SQLite::Database db(QFile::encodeName(QDir(data).filePath(QStringLiteral("notifications.sqlite"))).toStdString(),
                            SQLite::OPEN_READONLY);
        SQLite::Statement outcome(db, "SELECT outcome FROM requests WHERE title = ?");
        outcome.bind(1, titleOf(times.dhuhr).toStdString());
        const QString dhuhrOutcome = outcome.executeStep() ? QString::fromStdString(outcome.getColumn(0).getString())
                                                           : QString();
        check(dhuhrOutcome == QStringLiteral("delivered"),
              QStringLiteral("the application finished the delivery under way (%1)").arg(dhuhrOutcome));
    }

    // The notifier alone, from a little before Asr, with the week the application armed.
    constexpr int CompanionLead = 15;
    before = server.calls.size();
    // It delivers what fell due during its start from its loop's first turn, which it tells.
    QProcess companion;
    companion.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    QProcessEnvironment companionEnv = startAt(momentOf(times.asr).addSecs(-CompanionLead));
    companionEnv.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tuvalek.app.info=true"));
    companion.setProcessEnvironment(companionEnv);
    qint64 companionLoopStarted = 0;
    QByteArray companionSaid;
    watchLoopStart(companion, companionSaid, companionLoopStarted);
    const qint64 companionStarted = QDateTime::currentMSecsSinceEpoch();
    companion.start(notifierProgram, {});
    expectAt("notifier alone", before, companionStarted, CompanionLead, titleOf(times.asr),
             [&] { return companionLoopStarted; }, 0);
    companion.terminate();
    companion.waitForFinished(10000);
}

// Notifications refused: the application's week save arms nothing. Allowed again on the
// application's page of its permissions (its view model, in this process, over the
// application's own stores and centre): the week is armed at once, and the notifier,
// started a little before the first athan of it under a faked clock, delivers it.
void checkAllowedAgainOnThePermissionsPage(const QString &notifierProgram, FakeNotificationServer &server)
{
    QTemporaryDir home;
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString data = writeParisHome(home.path());
    const QString notifications = QDir(data).filePath(QStringLiteral("notifications.sqlite"));
    NotificationStore(notifications).setAuthorization(AuthorizationStatus::Denied,
                                                      AuthorizationOption::Alert | AuthorizationOption::Sound);
    const QByteArray previousRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));

    const qsizetype before = server.calls.size();
    QList<NotificationRequest> armed;
    {
        // The application's side: its stores, its centre (not delivering itself), the home
        // refresh and the re-arm scheduler, as the application starts them.
        SettingsStore settings(QDir(data).filePath(QStringLiteral("settings.sqlite")));
        SettingsStore suite(home.filePath(QStringLiteral("suite.sqlite")));
        SettingsStore::install(&settings, &suite);
        settings.setBool(QStringLiteral("notification_permission_denied"), true);
        PositionSource::setFactory([](QObject *parent) { return std::make_unique<FakePositionSource>(parent); });
        FakeAudioPlayer player;
        DBusDesktopNotifier notifier;
        LinuxNotificationCenter center(std::make_unique<NotificationStore>(notifications), notifier, player);
        NotificationCenter::setCurrent(&center);
        HomeRefreshService refresh(nullptr);
        HomeRefreshService::setInstance(&refresh);
        RearmScheduler::instance();

        refresh.saveWeek();
        waitFor([] { return false; }, 1500);
        check(center.pendingRequests().isEmpty(), QStringLiteral("refused: the week save arms nothing"));

        AppPermissionsViewModel page;
        check(!page.notificationsAllowed(), QStringLiteral("refused: the permissions page shows notifications off"));
        page.setNotificationsAllowed(true);
        check(center.authorizationStatus() == AuthorizationStatus::Authorized
                  && !settings.boolValue(QStringLiteral("notification_permission_denied")),
              QStringLiteral("allowed on the page: the decision is recorded"));
        const bool armedSoon = waitFor([&] { return !center.pendingRequests().isEmpty(); }, kAtOnceMsecs);
        check(armedSoon, QStringLiteral("allowed on the page: the week is armed at once"));
        armed = center.pendingRequests();

        RearmScheduler::cancelPending();
        HomeRefreshService::setInstance(nullptr);
        NotificationCenter::setCurrent(nullptr);
        PositionSource::setFactory({});
        SettingsStore::install(nullptr, nullptr);
    }
    qputenv("XDG_RUNTIME_DIR", previousRuntime);

    const auto athan = std::find_if(armed.cbegin(), armed.cend(), [](const NotificationRequest &r) {
        return r.slot.startsWith(QStringLiteral("athan/"));
    });
    check(athan != armed.cend(), QStringLiteral("allowed on the page: an athan is armed"));
    if (athan == armed.cend())
        return;

    QProcessEnvironment env = withRuntimeFolder(runtime.path());
    env.insert(QStringLiteral("HOME"), home.path());
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    constexpr int Lead = 15;
    if (!startClockAt(env, athan->trigger.instant().addSecs(-Lead))) {
        std::printf("skipped: libfaketime not found (Debian package faketime): the athan not awaited.\n");
        return;
    }
    QProcess companion;
    companion.setProcessChannelMode(QProcess::ForwardedChannels);
    companion.setProcessEnvironment(env);
    companion.start(notifierProgram, {QStringLiteral("--data-dir"), data});
    const bool came = waitFor([&] { return server.calls.size() > before; }, (Lead + 60) * 1000);
    check(came, QStringLiteral("allowed on the page: the next athan is delivered"));
    if (came)
        check(server.calls[before].title == athan->title,
              QStringLiteral("allowed on the page: \"%1\" delivered").arg(server.calls[before].title));
    companion.terminate();
    companion.waitForFinished(10000);
}

// Paris chosen, the notification question never answered, the application left open
// across Paris's Dhuhr: the permission stays undecided and nothing is delivered.
void checkNothingBeforeTheAnswer(const QString &appProgram, FakeNotificationServer &server)
{
    QTemporaryDir home;
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString data = QDir(home.path()).filePath(QStringLiteral("data/Tuvalek/tuvalek"));
    writeHome(data, {"Paris", "FR", 48.85341, 2.3488, 35.0, 1.0, "Europe/Paris"});

    const QDate day = QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("Europe/Paris")).date().addDays(1);
    PrayerDayTimes times;
    {
        SettingsStore settings(QDir(data).filePath(QStringLiteral("settings.sqlite")));
        SettingsStore suite(home.filePath(QStringLiteral("suite.sqlite")));
        PrayerCalculationInput input = PrayerCalculation::storedInput(&settings);
        input.methodCode = DayPrayerComputation(&settings, &suite).chooseMethod();
        times = PrayerCalculation::compute(input, day);
    }
    const HourMinute dhuhr = clockTextParts(times.dhuhr);
    const QDateTime dhuhrMoment(day, QTime(dhuhr.hour, dhuhr.minute), QTimeZone("Europe/Paris"));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    constexpr int Lead = 15;
    startClockAt(env, dhuhrMoment.addSecs(-Lead));
    if (!env.contains(QStringLiteral("FAKETIME"))) {
        std::printf("skipped: libfaketime not found (Debian package faketime): no faked clock.\n");
        return;
    }

    const qsizetype before = server.calls.size();
    QProcess app;
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.setProcessEnvironment(env);
    app.start(appProgram, {});
    // Past Dhuhr's minute, with the time a delivery may take.
    waitFor([&] { return server.calls.size() > before; }, (Lead + 30) * 1000);
    check(server.calls.size() == before,
          QStringLiteral("unanswered: nothing delivered (calls: %1)").arg(server.calls.size() - before));
    check(app.state() == QProcess::Running, QStringLiteral("unanswered: the application is still open"));
    app.terminate();
    check(app.waitForFinished(kQuitMsecs), QStringLiteral("unanswered: the application quits"));
    NotificationStore store(QDir(data).filePath(QStringLiteral("notifications.sqlite")));
    check(store.authorization() == AuthorizationStatus::NotDetermined,
          QStringLiteral("unanswered: the permission stays undecided (status %1)").arg(int(store.authorization())));
    check(store.pending().isEmpty(), QStringLiteral("unanswered: nothing armed (%1)").arg(store.pending().size()));
}

int reRunOnPrivateBus(int argc, char *argv[])
{
    const QString runner = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
    if (runner.isEmpty()) {
        std::printf("dbus-run-session not found (Debian package dbus): skipped.\n");
        return Skipped;
    }
    QStringList arguments{QStringLiteral("--"), QString::fromLocal8Bit(argv[0])};
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(InsideMarker), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.start(runner, arguments);
    if (!process.waitForFinished(570000)) {
        std::printf("FAILED: the check did not finish under dbus-run-session.\n");
        process.kill();
        process.waitForFinished();
        return 1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qgetenv(InsideMarker) != "1")
        return reRunOnPrivateBus(argc, argv);

    QCoreApplication app(argc, argv);
    // --part=delivery|faults|application runs one group of checks (each takes minutes of
    // real time, so they run as separate tests); without it, all of them.
    QString part;
    if (argc >= 2 && QByteArray(argv[1]).startsWith("--part=")) {
        part = QString::fromLocal8Bit(argv[1] + 7);
        --argc;
        ++argv;
    }
    const auto runs = [&part](const char *group) { return part.isEmpty() || part == QLatin1String(group); };
    if (argc < 2) {
        std::printf("usage: notifier_dbus_check [--part=delivery|faults|application] PATH_TO_TUVALEK_NOTIFIER "
                    "[PATH_TO_TUVALEK]\n");
        return 1;
    }
    const QString notifierProgram = QString::fromLocal8Bit(argv[1]);

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::printf("FAILED: no private session bus: %s\n", bus.lastError().message().toUtf8().constData());
        return 1;
    }
    FakeNotificationServer server;
    check(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                             QDBusConnection::ExportAllSlots),
          QStringLiteral("fake server object registered"));
    check(bus.registerService(QStringLiteral("org.freedesktop.Notifications")),
          QStringLiteral("fake server owns org.freedesktop.Notifications"));

    if (runs("delivery")) {
        QTemporaryDir dataDir;
        const QString title = QStringLiteral("(5:03)توفالك");
        const QString body = QStringLiteral("مكة المكرمة | أذان صلاة الفجر <b>&</b>");
        const QDateTime now = QDateTime::currentDateTime();
        arm(dataDir.path(), QStringLiteral("due now"), title, body, now);
        arm(dataDir.path(), QStringLiteral("tomorrow"), QStringLiteral("Tuvalek(tomorrow)"), body, now.addDays(1));

        const QStringList arguments{QStringLiteral("--once"), QStringLiteral("--data-dir"), dataDir.path()};
        QString output;
        check(runNotifier(notifierProgram, arguments, &output) == 0, QStringLiteral("first run exits 0"));
        if (!output.isEmpty())
            std::printf("notifier said: %s", output.toUtf8().constData());
        check(server.calls.size() == 1, QStringLiteral("one Notify call (got %1)").arg(server.calls.size()));
        if (!server.calls.isEmpty()) {
            const auto &call = server.calls.first();
            check(call.title == title, QStringLiteral("title \"%1\"").arg(call.title));
            check(call.body == body, QStringLiteral("body \"%1\" (plain: this server takes no markup)").arg(call.body));
            check(call.appName == QStringLiteral("Tuvalek"), QStringLiteral("app name \"%1\"").arg(call.appName));
            check(call.hints.value(QStringLiteral("suppress-sound")).toBool(), QStringLiteral("server asked to stay silent"));
        }

        check(runNotifier(notifierProgram, arguments, &output) == 0, QStringLiteral("second run exits 0"));
        check(server.calls.size() == 1, QStringLiteral("nothing delivered twice (calls: %1)").arg(server.calls.size()));

        {
            NotificationStore store(QDir(dataDir.path()).filePath(QStringLiteral("notifications.sqlite")));
            const auto pending = store.pending();
            check(pending.size() == 1 && pending.first().identifier == QStringLiteral("tomorrow"),
                  QStringLiteral("tomorrow's request still armed"));
        }

        // A server that reads markup gets the body escaped.
        server.markup = true;
        arm(dataDir.path(), QStringLiteral("markup"), QStringLiteral("Tuvalek(markup)"), body, QDateTime::currentDateTime());
        runNotifier(notifierProgram, arguments, &output);
        check(server.calls.size() == 2 && server.calls.last().body == body.toHtmlEscaped(),
              QStringLiteral("body escaped for a markup server"));

        // Running for good: delivers what is due at start, and a second copy steps aside.
        arm(dataDir.path(), QStringLiteral("resident"), QStringLiteral("Tuvalek(resident)"), body,
            QDateTime::currentDateTime());
        const qsizetype before = server.calls.size();
        QProcess resident;
        resident.setProcessChannelMode(QProcess::ForwardedChannels);
        resident.start(notifierProgram, {QStringLiteral("--data-dir"), dataDir.path()});
        const bool delivered = waitFor([&] { return server.calls.size() == before + 1; }, kStartedMsecs);
        check(delivered, QStringLiteral("the resident notifier delivers at start (calls: %1)").arg(server.calls.size()));
        if (server.calls.size() == before + 1)
            check(server.calls.last().title == QStringLiteral("Tuvalek(resident)"), QStringLiteral("resident title"));
        int secondExit = runNotifier(notifierProgram, {QStringLiteral("--data-dir"), dataDir.path()}, &output);
        check(secondExit == 0 && output.contains(QStringLiteral("already running")),
              QStringLiteral("a second resident notifier steps aside: %1").arg(output.trimmed()));
        check(resident.state() == QProcess::Running, QStringLiteral("the first one keeps running"));
        resident.terminate();
        resident.waitForFinished(10000);

        checkDeliveryUnderWayAtTheEnd(notifierProgram, server);
    }
    if (runs("faults")) {
        checkUnwritableDataFolder(notifierProgram, server);
        checkFolderInTheStoresPlace(notifierProgram, server);
        checkStoreOfANewerVersion(notifierProgram, server);
    }
    if (runs("application")) {
        if (argc >= 3) {
            checkPlacesMomentWithTheDeviceElsewhere(QString::fromLocal8Bit(argv[2]), notifierProgram, server);
            checkNothingBeforeTheAnswer(QString::fromLocal8Bit(argv[2]), server);
        }
        checkAllowedAgainOnThePermissionsPage(notifierProgram, server);
    }

    std::printf("%s\n", failures ? "notifier_dbus: FAILED" : "notifier_dbus: passed");
    return failures ? 1 : 0;
}

#include "main.moc"
