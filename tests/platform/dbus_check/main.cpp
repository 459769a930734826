// End-to-end check of tuvalek-notifier against a fake notification server.
//
//   notifier_dbus_check PATH_TO_TUVALEK_NOTIFIER
//
// Re-runs itself under dbus-run-session, so the fake server lives on a private
// session bus and never meets the desktop's own. There it registers
// org.freedesktop.Notifications, arms one request due now and one due tomorrow in a
// temporary store, runs the notifier with --once twice, and checks that exactly one
// Notify call arrived, with the armed title and body. Then the markup escaping, and
// the resident mode (delivery at start, one copy at a time). Exit 0 passed, 1 failed,
// 77 skipped (no dbus-run-session).

#include "platform/NotificationStore.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariantMap>

#include <cstdio>
#include <functional>

namespace {

constexpr int Skipped = 77;
const char *const InsideMarker = "TUVALEK_NOTIFIER_CHECK_PRIVATE_BUS";

int failures = 0;

void check(bool ok, const QString &what)
{
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", what.toUtf8().constData());
    std::fflush(stdout);
    if (!ok)
        ++failures;
}

class FakeNotificationServer : public QObject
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
    };
    QList<Call> calls;
    bool markup = false;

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
        calls.append({appName, summary, body, hints});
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

void arm(const QString &folder, const QString &identifier, const QString &title, const QString &body,
         const QDateTime &when)
{
    NotificationStore store(QDir(folder).filePath(QStringLiteral("notifications.sqlite")));
    NotificationRequest request;
    request.identifier = identifier;
    request.title = title;
    request.body = body;
    request.trigger = NotificationDateComponents::fromDateTime(when);
    check(store.add(request, NotificationDateComponents::fromDateTime(QDateTime::currentDateTime()))
              == NotificationStore::AddOutcome::Armed,
          QStringLiteral("%1 armed").arg(identifier));
}

// Serves D-Bus until `done` holds or the limit passes.
bool waitFor(const std::function<bool()> &done, int limitMsecs)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < limitMsecs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

// Runs the notifier while this process keeps serving D-Bus.
int runNotifier(const QString &program, const QStringList &arguments, QString *output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Its informational lines too, which are quiet by default.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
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
    if (!process.waitForFinished(100000)) {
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
    if (argc < 2) {
        std::printf("usage: notifier_dbus_check PATH_TO_TUVALEK_NOTIFIER\n");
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
    const bool delivered = waitFor([&] { return server.calls.size() == before + 1; }, 30000);
    check(delivered, QStringLiteral("the resident notifier delivers at start (calls: %1)").arg(server.calls.size()));
    if (server.calls.size() == before + 1)
        check(server.calls.last().title == QStringLiteral("Tuvalek(resident)"), QStringLiteral("resident title"));
    int secondExit = runNotifier(notifierProgram, {QStringLiteral("--data-dir"), dataDir.path()}, &output);
    check(secondExit == 0 && output.contains(QStringLiteral("already running")),
          QStringLiteral("a second resident notifier steps aside: %1").arg(output.trimmed()));
    check(resident.state() == QProcess::Running, QStringLiteral("the first one keeps running"));
    resident.terminate();
    resident.waitForFinished(10000);

    std::printf("%s\n", failures ? "notifier_dbus: FAILED" : "notifier_dbus: passed");
    return failures ? 1 : 0;
}

#include "main.moc"
