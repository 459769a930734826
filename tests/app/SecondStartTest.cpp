#include "HeldFontCache.h"
#include "RealAppHome.h"
#include "SignalProgram.h"

#include "platform/QuitOnSignals.h"
#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <sys/types.h>

// The real application started twice on one data folder, offscreen, as a launcher starts
// it: the second start brings the first's window to the front and ends with status 0,
// leaving every file of the folder as it was; a start on another folder runs, and so does
// one made just as the first quits. With a private session bus, and without any bus (the
// lock and the local socket alone).
namespace {

const QByteArray kHoldsTheFolder = "a second start there brings this window to the front";
const QByteArray kAskedForTheWindow = "Asked to bring the window to the front.";
// What a start says when it finds a lock file whose copy has ended, and removes it.
const QByteArray kTookOverAbandonedLock = "was left by a copy that has ended";
const QByteArray kToldQuitting = "is quitting; this start runs once it has ended.";

// How long a start is given to say what it found for the folder, or to reach its event
// loop, from which a copy answers a later start: the start's bound that the program names
// (past it, a start asked to quit is taken for hung), and 15 s for a busy machine. Taking
// the folder comes before anything slow (57 ms to there in a start here at a load of 20);
// the fonts, which a busy machine's font cache holds back, and the window come after.
constexpr int kStartMsecs = int(QuitOnSignals::kStartWatchdogSeconds) * 1000 + 15000;
// What the kernel does at once (a process started, held still or killed), on a busy machine.
constexpr int kKernelMsecs = 10000;
// How long a copy takes at most to end once it is asked to quit by a signal, during its
// start or after (the quit's watchdogs), and a moment for the kernel to take it down.
constexpr int kQuitMsecs = int(QuitOnSignals::kLongestQuitSeconds) * 1000 + 5000;
// How long a second start takes at most: its start, the wait for an answer from a copy
// that gives none (held still), and its end, which opens nothing.
constexpr int kSecondStartMsecs = kStartMsecs + SingleInstance::kAnswerMsecs + 5000;

// How long dbus-daemon is given to start and say its address: what a start of the
// application is given (kStartMsecs), which loads far more; past it the bus is taken for hung.
constexpr int kBusStartMsecs = kStartMsecs;

// A session bus of the test's own (dbus-daemon), never the desktop's.
class PrivateSessionBus
{
public:
    explicit PrivateSessionBus(const QString &program = QStringLiteral("dbus-daemon")) : m_program(program) {}

    // Starts the bus. Where there is no dbus-daemon to start, `missing()` says so (the test
    // is skipped); where one started but gave no address within kBusStartMsecs, `failure()`
    // says so (the test fails: a slow machine is no reason to skip it).
    void start()
    {
        const QString daemon = QStandardPaths::findExecutable(m_program);
        if (daemon.isEmpty()) {
            m_missing = QStringLiteral("no dbus-daemon here");
            return;
        }
        const QDeadlineTimer deadline(kBusStartMsecs);
        m_daemon.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted(kBusStartMsecs)) {
            if (m_daemon.error() == QProcess::FailedToStart)
                m_missing = QStringLiteral("dbus-daemon cannot be started here: %1").arg(m_daemon.errorString());
            else
                m_failure = QStringLiteral("dbus-daemon did not start within %1 s: %2")
                                .arg(kBusStartMsecs / 1000)
                                .arg(m_daemon.errorString());
            return;
        }
        QByteArray out;
        while (!out.contains('\n') && m_daemon.state() == QProcess::Running && !deadline.hasExpired()) {
            m_daemon.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 0)));
            out += m_daemon.readAllStandardOutput();
        }
        out += m_daemon.readAllStandardOutput();
        if (!out.contains('\n')) {
            m_failure = QStringLiteral("dbus-daemon gave no address within %1 s (%2): %3")
                            .arg(kBusStartMsecs / 1000)
                            .arg(m_daemon.state() == QProcess::NotRunning ? QStringLiteral("it ended")
                                                                          : QStringLiteral("still running"))
                            .arg(QString::fromLocal8Bit(m_daemon.readAllStandardError()));
            return;
        }
        m_address = QString::fromUtf8(out).trimmed();
    }
    ~PrivateSessionBus()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("second-start-check"));
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }
    QString address() const { return m_address; }
    // The process that owns `name` on this bus, 0 when none.
    qint64 ownerOf(const QString &name)
    {
        QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("second-start-check"));
        if (!bus.isConnected() || !bus.interface())
            return 0;
        const QDBusReply<uint> pid = bus.interface()->servicePid(name);
        return pid.isValid() ? qint64(pid.value()) : 0;
    }

    QString missing() const { return m_missing; }
    QString failure() const { return m_failure; }

private:
    QString m_program;
    QProcess m_daemon;
    QString m_address;
    QString m_missing;
    QString m_failure;
};

// Starts `bus` for a test that runs on one: false when the test is to end there, failed
// when a bus that is there did not start in time, skipped when there is none to start.
bool startedOrSkipped(PrivateSessionBus &bus)
{
    bus.start();
    if (!bus.failure().isEmpty()) {
        ADD_FAILURE() << bus.failure().toStdString();
        return false;
    }
    if (!bus.missing().isEmpty()) {
        [&bus] { GTEST_SKIP() << bus.missing().toStdString(); }();
        return false;
    }
    return true;
}

class StartedCopy
{
public:
    explicit StartedCopy(const QProcessEnvironment &env)
    {
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(QStringLiteral(TUVALEK_APP_BINARY));
        m_process.waitForStarted(kKernelMsecs);
    }
    ~StartedCopy()
    {
        if (m_process.state() != QProcess::NotRunning) {
            signalProgram(m_process, SIGCONT);
            m_process.kill();
            m_process.waitForFinished(kKernelMsecs);
        }
    }
    // Waits until the error channel has said `text` `times` times.
    bool waitFor(const QByteArray &text, int times = 1)
    {
        QElapsedTimer waited;
        waited.start();
        while (log().count(text) < times && waited.elapsed() < kStartMsecs) {
            if (m_process.state() != QProcess::Running)
                return log().count(text) >= times;
            m_process.waitForReadyRead(100);
        }
        return log().count(text) >= times;
    }
    QByteArray log()
    {
        m_log += m_process.readAllStandardError();
        return m_log;
    }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
    QByteArray m_log;
};

// Waits, within a start's time, until the copy's start waits on the held font cache (its
// quit cannot end before the cache is let go); false when it did not come to that.
bool waitUntilTheFontsHold(const HeldFontCache &fontCache, StartedCopy &copy)
{
    const auto pid = pid_t(copy.process().processId());
    QElapsedTimer waited;
    waited.start();
    while (!fontCache.waitedOnBy(pid) && copy.process().state() == QProcess::Running
           && waited.elapsed() < kStartMsecs)
        copy.process().waitForFinished(20);
    return fontCache.waitedOnBy(pid);
}

// Every file under `folder` with its size, time of change and a hash of its bytes.
QMap<QString, QString> folderFiles(const QString &folder)
{
    QMap<QString, QString> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        const QByteArray hash = file.open(QIODevice::ReadOnly)
            ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex()
            : QByteArray("unreadable");
        const QFileInfo info(path);
        files.insert(QDir(folder).relativeFilePath(path),
                     QStringLiteral("%1 bytes, changed %2, %3")
                         .arg(info.size())
                         .arg(info.lastModified().toMSecsSinceEpoch())
                         .arg(QString::fromLatin1(hash)));
    }
    return files;
}

// What the kernel says of a process that outlives its quit's bound: held still ("T"), or a
// thread waiting where no signal ends it ("D", with where it waits), and its signals.
std::string kernelStateOf(qint64 pid)
{
    std::string state;
    for (const QFileInfo &task :
         QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(task.filePath() + QStringLiteral("/status"));
        QFile wchan(task.filePath() + QStringLiteral("/wchan"));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        state += "thread " + task.fileName().toStdString() + ":";
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("Name:") || line.startsWith("State:") || line.startsWith("SigPnd:")
                || line.startsWith("ShdPnd:") || line.startsWith("SigBlk:"))
                state += " " + line.simplified().toStdString();
        }
        if (wchan.open(QIODevice::ReadOnly))
            state += " waits in " + wchan.readAll().toStdString();
        state += "\n";
    }
    return state;
}

bool heldStill(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    return close > 0 && line.mid(close + 2, 1) == "T";
}

// Stops `pid` and waits until it is held still. 0 is no process: kill() would stop the
// whole process group, the test, ctest and every test beside them.
void holdStill(qint64 pid)
{
    if (pid <= 0) {
        ADD_FAILURE() << "nothing to hold still: the copy has ended";
        return;
    }
    ::kill(pid_t(pid), SIGSTOP);
    QElapsedTimer waited;
    waited.start();
    while (!heldStill(pid) && waited.elapsed() < kKernelMsecs)
        QThread::msleep(10);
}

// The application's environment in `home`, its info lines on, with `runtimeFolder` as its
// runtime folder and `bus` as its session bus (none when null).
QProcessEnvironment copyEnvironment(const QTemporaryDir &home, const QString &runtimeFolder, const PrivateSessionBus *bus)
{
    QProcessEnvironment env = realAppEnvironment(home, QStringLiteral("tuvalek.app.info=true"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    if (bus)
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus->address());
    return env;
}

// Starts the application once more and waits for its end: "" when it ended with status 0.
QString secondStart(const QProcessEnvironment &env)
{
    QProcess second;
    second.setProcessEnvironment(env);
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(QStringLiteral(TUVALEK_APP_BINARY));
    if (!second.waitForStarted(kKernelMsecs))
        return QStringLiteral("did not start");
    if (!second.waitForFinished(kSecondStartMsecs)) {
        second.kill();
        second.waitForFinished(kKernelMsecs);
        return QStringLiteral("still running: ") + QString::fromUtf8(second.readAll());
    }
    if (second.exitStatus() != QProcess::NormalExit || second.exitCode() != 0)
        return QStringLiteral("ended with status %1: ").arg(second.exitCode()) + QString::fromUtf8(second.readAll());
    return {};
}

struct SecondStartRow
{
    const char *name;
    bool bus;
    bool placeChosen;  // false: a first run, waiting at the language question
};

class SecondStartTest : public ::testing::TestWithParam<SecondStartRow> {};

TEST_P(SecondStartTest, RaisesTheFirstWindowAndLeavesTheFolderAsItWas)
{
    const SecondStartRow &row = GetParam();
    QTemporaryDir home;
    QTemporaryDir otherHome;
    QTemporaryDir runtime;
    ASSERT_TRUE(home.isValid() && otherHome.isValid() && runtime.isValid());
    const QString dataDir = realAppDataDir(home);
    if (row.placeChosen) {
        writeMakkahHome(dataDir);
        allowNotifications(dataDir);
    }

    PrivateSessionBus bus;
    if (row.bus && !startedOrSkipped(bus))
        return;
    const auto environmentOf = [&](const QTemporaryDir &where) {
        return copyEnvironment(where, runtime.path(), row.bus ? &bus : nullptr);
    };
    const QProcessEnvironment env = environmentOf(home);

    StartedCopy first(env);
    ASSERT_TRUE(first.waitFor(kHoldsTheFolder)) << first.log().toStdString();
    if (row.bus) {
        EXPECT_EQ(bus.ownerOf(SingleInstance::busNameFor(dataDir)), first.process().processId());
    }

    {
        SCOPED_TRACE("a second start while the first runs");
        EXPECT_EQ(secondStart(env), QString());
        EXPECT_TRUE(first.waitFor(kAskedForTheWindow)) << first.log().toStdString();
    }
    {
        // Held still, the first writes nothing: whatever changes is the second's doing.
        SCOPED_TRACE("a second start while the first is held still");
        holdStill(first.process().processId());
        const QMap<QString, QString> before = folderFiles(home.path());
        ASSERT_TRUE(before.contains(QStringLiteral("data/Tuvalek/tuvalek/settings.sqlite")));
        EXPECT_EQ(secondStart(env), QString());
        EXPECT_EQ(folderFiles(home.path()), before);
        signalProgram(first.process(), SIGCONT);
        // The request waited for the first.
        EXPECT_TRUE(first.waitFor(kAskedForTheWindow, 2)) << first.log().toStdString();
    }
    {
        SCOPED_TRACE("a start on another data folder");
        StartedCopy other(environmentOf(otherHome));
        EXPECT_TRUE(other.waitFor(kHoldsTheFolder)) << other.log().toStdString();
        const QString otherSettings = QDir(realAppDataDir(otherHome)).filePath(QStringLiteral("settings.sqlite"));
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(otherSettings) && other.process().state() == QProcess::Running
               && waited.elapsed() < kStartMsecs)
            QThread::msleep(50);
        EXPECT_TRUE(QFileInfo::exists(otherSettings));
        EXPECT_EQ(other.process().state(), QProcess::Running);
        other.process().terminate();
        EXPECT_TRUE(other.process().waitForFinished(kQuitMsecs));
        EXPECT_EQ(other.process().exitCode(), 0);
    }

    {
        // A user who quits and starts again at once gets a window: the start waits for
        // the copy that is ending instead of asking it for its window.
        SCOPED_TRACE("a start just as the first quits");
        first.process().terminate();
        StartedCopy next(env);
        ASSERT_TRUE(first.process().waitForFinished(kQuitMsecs));
        EXPECT_EQ(first.process().exitCode(), 0) << first.log().toStdString();
        EXPECT_EQ(first.log().count(kAskedForTheWindow), 2) << first.log().toStdString();
        EXPECT_TRUE(next.waitFor(kHoldsTheFolder)) << next.log().toStdString();
        EXPECT_EQ(next.process().state(), QProcess::Running);
        next.process().terminate();
        EXPECT_TRUE(next.process().waitForFinished(kQuitMsecs));
        EXPECT_EQ(next.process().exitCode(), 0) << next.log().toStdString();
    }
}

struct BusRow
{
    const char *name;
    bool bus;
};

class StartDuringQuitTest : public ::testing::TestWithParam<BusRow> {};

// How long the first copy's quit is kept waiting for the fonts once the next start is told
// it is quitting: longer than such a start used to wait (10 s), and within the start's
// bound, past which the first would be ended by its watchdog.
constexpr int kSlowQuitMsecs = 15000;
static_assert(kSlowQuitMsecs < SingleInstance::kQuittingWaitMsecs
              && kSlowQuitMsecs + 2 * kKernelMsecs < int(QuitOnSignals::kStartWatchdogSeconds) * 1000);

// A start made while the running copy is quitting, slowly, as on a busy machine: the copy
// is held still in its start, waiting for the font cache, with a quit signal waiting, then
// let go while the font cache stays held. The start is answered that the copy is going,
// although the copy's main thread still waits, waits for the copy's end and runs:
// afterwards one copy runs, and a further start brings its window to the front.
TEST_P(StartDuringQuitTest, ACopyRunsAfterwards)
{
    const BusRow &row = GetParam();
    QTemporaryDir home;
    QTemporaryDir runtime;
    ASSERT_TRUE(home.isValid() && runtime.isValid());
    writeMakkahHome(realAppDataDir(home));
    PrivateSessionBus bus;
    if (row.bus && !startedOrSkipped(bus))
        return;
    HeldFontCache fontCache(home.filePath(QStringLiteral("fontconfig")));
    ASSERT_TRUE(fontCache.held());
    QProcessEnvironment env = copyEnvironment(home, runtime.path(), row.bus ? &bus : nullptr);
    fontCache.addTo(env);

    StartedCopy first(env);
    ASSERT_TRUE(first.waitFor(kHoldsTheFolder)) << first.log().toStdString();
    const auto firstPid = pid_t(first.process().processId());
    ASSERT_TRUE(waitUntilTheFontsHold(fontCache, first)) << first.log().toStdString();
    holdStill(firstPid);
    ::kill(firstPid, SIGTERM);
    StartedCopy next(env);
    // Longer than a start used to wait for an answer (2 s) before it gave up and ended.
    QThread::msleep(2500);
    EXPECT_EQ(next.process().state(), QProcess::Running) << next.log().toStdString();
    ::kill(firstPid, SIGCONT);
    EXPECT_TRUE(next.waitFor(kToldQuitting))
        << next.log().toStdString() << next.process().readAllStandardOutput().toStdString();
    // Its quit cannot end while the fonts are held.
    EXPECT_FALSE(first.process().waitForFinished(kSlowQuitMsecs))
        << "status " << first.process().exitCode() << ": " << first.log().toStdString();
    fontCache.release();

    ASSERT_TRUE(first.process().state() == QProcess::NotRunning || first.process().waitForFinished(kQuitMsecs));
    EXPECT_EQ(first.process().exitCode(), 0) << first.log().toStdString();
    EXPECT_EQ(first.log().count(kAskedForTheWindow), 0) << first.log().toStdString();
    EXPECT_TRUE(next.waitFor(kHoldsTheFolder))
        << next.log().toStdString() << next.process().readAllStandardOutput().toStdString();
    ASSERT_EQ(next.process().state(), QProcess::Running) << next.log().toStdString();
    EXPECT_EQ(secondStart(env), QString());
    EXPECT_TRUE(next.waitFor(kAskedForTheWindow)) << next.log().toStdString();
    next.process().terminate();
    EXPECT_TRUE(next.process().waitForFinished(kQuitMsecs));
    EXPECT_EQ(next.process().exitCode(), 0) << next.log().toStdString();
}

// What a start told that the copy quits says when the copy is silent since, and the start
// waits on for its end.
const QByteArray kWaitsOnForTheEnd = "said it is quitting and has not answered since";
// The start's ask of a silent copy ends within its answer's wait, said within a start's time.
static_assert(SingleInstance::kAnswerMsecs + kKernelMsecs <= kStartMsecs);

// A start told that the copy quits waits for the copy's end as long as a quit may take,
// also when the copy stops answering after it said so: here it is held still during its
// quit, as a machine may leave a process without the processor, for longer than a start
// waits for an answer. Before, the start ended after that wait, saying the copy's window
// would come to the front once it answered; the copy then quit, and no window came.
TEST_P(StartDuringQuitTest, ACopyHeldStillAfterSayingItQuitsIsWaitedFor)
{
    const BusRow &row = GetParam();
    QTemporaryDir home;
    QTemporaryDir runtime;
    ASSERT_TRUE(home.isValid() && runtime.isValid());
    writeMakkahHome(realAppDataDir(home));
    PrivateSessionBus bus;
    if (row.bus && !startedOrSkipped(bus))
        return;
    // The copy's quit cannot end while the fonts are held: the start is told it quits
    // before the copy is held still.
    HeldFontCache fontCache(home.filePath(QStringLiteral("fontconfig")));
    ASSERT_TRUE(fontCache.held());
    QProcessEnvironment env = copyEnvironment(home, runtime.path(), row.bus ? &bus : nullptr);
    fontCache.addTo(env);

    StartedCopy first(env);
    ASSERT_TRUE(first.waitFor(kHoldsTheFolder)) << first.log().toStdString();
    const auto firstPid = pid_t(first.process().processId());
    ASSERT_TRUE(waitUntilTheFontsHold(fontCache, first)) << first.log().toStdString();
    ::kill(firstPid, SIGTERM);
    StartedCopy next(env);
    ASSERT_TRUE(next.waitFor(kToldQuitting))
        << next.log().toStdString() << next.process().readAllStandardOutput().toStdString();

    holdStill(firstPid);
    EXPECT_TRUE(next.waitFor(kWaitsOnForTheEnd))
        << next.log().toStdString() << next.process().readAllStandardOutput().toStdString();
    EXPECT_EQ(next.process().state(), QProcess::Running) << next.process().readAllStandardOutput().toStdString();
    ::kill(firstPid, SIGCONT);
    fontCache.release();

    ASSERT_TRUE(first.process().state() == QProcess::NotRunning || first.process().waitForFinished(kQuitMsecs));
    EXPECT_EQ(first.process().exitCode(), 0) << first.log().toStdString();
    EXPECT_TRUE(next.waitFor(kHoldsTheFolder))
        << next.log().toStdString() << next.process().readAllStandardOutput().toStdString();
    ASSERT_EQ(next.process().state(), QProcess::Running) << next.log().toStdString();
    next.process().terminate();
    EXPECT_TRUE(next.process().waitForFinished(kQuitMsecs));
    EXPECT_EQ(next.process().exitCode(), 0) << next.log().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Starts, StartDuringQuitTest,
                         ::testing::Values(BusRow{"PrivateBus", true}, BusRow{"NoBus", false}),
                         [](const ::testing::TestParamInfo<BusRow> &info) { return std::string(info.param.name); });

struct RuntimeFolderRow
{
    const char *name;
    bool firstHasRuntimeFolder;  // false: XDG_RUNTIME_DIR unset, as in a `su` shell
    // The data folder's path too long for a socket there: as a read-only folder, which
    // cannot have one either (tests run as root, for whom a mode stops nothing).
    bool noSocketInTheFolder;
    bool raised;  // false: the second ends without reaching the first
};

class OtherRuntimeFolderTest : public ::testing::TestWithParam<RuntimeFolderRow> {};

// Without a session bus, two starts on one data folder that see different runtime folders
// (one with XDG_RUNTIME_DIR, one without): the second does not run. It reaches the first
// through the data folder; where there can be no socket there it cannot, and ends all the
// same.
TEST_P(OtherRuntimeFolderTest, TheSecondDoesNotRun)
{
    const RuntimeFolderRow &row = GetParam();
    QTemporaryDir home(QDir(QDir::tempPath()).filePath(QString(row.noSocketInTheFolder ? 100 : 8, QLatin1Char('h'))
                                                       + QStringLiteral("-XXXXXX")));
    QTemporaryDir runtime;
    QTemporaryDir temporary;
    ASSERT_TRUE(home.isValid() && runtime.isValid() && temporary.isValid());
    const QString dataDir = realAppDataDir(home);
    writeMakkahHome(dataDir);
    const auto environmentOf = [&](bool runtimeFolder) {
        QProcessEnvironment env = copyEnvironment(home, runtime.path(), nullptr);
        // Without XDG_RUNTIME_DIR the application makes its own under the temporary folder.
        env.insert(QStringLiteral("TMPDIR"), temporary.path());
        if (!runtimeFolder)
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        return env;
    };
    StartedCopy first(environmentOf(row.firstHasRuntimeFolder));
    ASSERT_TRUE(first.waitFor(kHoldsTheFolder)) << first.log().toStdString();
    QProcess second;
    second.setProcessEnvironment(environmentOf(!row.firstHasRuntimeFolder));
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(QStringLiteral(TUVALEK_APP_BINARY));
    ASSERT_TRUE(second.waitForStarted(kKernelMsecs));
    const bool ended = second.waitForFinished(kSecondStartMsecs);
    if (!ended) {
        second.kill();
        second.waitForFinished(kKernelMsecs);
    }
    const QByteArray secondLog = second.readAll();
    EXPECT_TRUE(ended) << "the second ran beside the first: " << secondLog.toStdString();
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << secondLog.toStdString();
    EXPECT_FALSE(secondLog.contains(kHoldsTheFolder)) << secondLog.toStdString();
    if (row.raised) {
        EXPECT_TRUE(first.waitFor(kAskedForTheWindow)) << first.log().toStdString();
    }
    EXPECT_EQ(first.process().state(), QProcess::Running) << first.log().toStdString();
    first.process().terminate();
    EXPECT_TRUE(first.process().waitForFinished(kQuitMsecs));
    EXPECT_EQ(first.process().exitCode(), 0) << first.log().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Starts, OtherRuntimeFolderTest,
    ::testing::Values(RuntimeFolderRow{"FirstWithRuntimeFolder", true, false, true},
                      RuntimeFolderRow{"FirstWithoutRuntimeFolder", false, false, true},
                      RuntimeFolderRow{"NoSocketInTheFolder", true, true, false}),
    [](const ::testing::TestParamInfo<RuntimeFolderRow> &info) { return std::string(info.param.name); });

// A second start beside a copy whose loop runs, while another program holds the font
// cache (as one that writes it does on a busy machine): it brings the first's window to
// the front and ends at once, loading no fonts, which it never draws. Before, its end
// loaded the whole font set-up and so waited for the cache, here for ever.
TEST(SecondStartFontsTest, EndsAtOnceWhileTheFontCacheIsHeld)
{
    QTemporaryDir home;
    QTemporaryDir runtime;
    ASSERT_TRUE(home.isValid() && runtime.isValid());
    writeMakkahHome(realAppDataDir(home));
    const QProcessEnvironment env = copyEnvironment(home, runtime.path(), nullptr);
    StartedCopy first(env);
    ASSERT_TRUE(first.waitFor(kHoldsTheFolder)) << first.log().toStdString();
    // The first copy answers once its loop runs: a second start on the free cache waits
    // for that.
    ASSERT_EQ(secondStart(env), QString());
    ASSERT_TRUE(first.waitFor(kAskedForTheWindow)) << first.log().toStdString();

    HeldFontCache fontCache(home.filePath(QStringLiteral("fontconfig")));
    ASSERT_TRUE(fontCache.held());
    QProcessEnvironment heldFonts = env;
    fontCache.addTo(heldFonts);
    // The longest the second start waits for the first copy's answer, and 5 s for a busy
    // machine to start and end a process that opens nothing.
    constexpr int kAnsweredSecondStartMsecs = SingleInstance::kAnswerMsecs + 5000;
    QProcess second;
    second.setProcessEnvironment(heldFonts);
    second.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer took;
    took.start();
    second.start(QStringLiteral(TUVALEK_APP_BINARY));
    ASSERT_TRUE(second.waitForStarted(10000));
    const bool ended = second.waitForFinished(kAnsweredSecondStartMsecs);
    const bool waitedForTheFonts = fontCache.waitedOnBy(second.processId());
    if (!ended) {
        second.kill();
        second.waitForFinished(10000);
    }
    const QByteArray secondLog = second.readAll();
    std::printf("The second start ended after %lld ms.\n", took.elapsed());
    EXPECT_TRUE(ended) << "still running after " << kAnsweredSecondStartMsecs << " ms"
                       << (waitedForTheFonts ? ", waiting for the font cache: " : ": ") << secondLog.toStdString();
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << secondLog.toStdString();
    EXPECT_TRUE(first.waitFor(kAskedForTheWindow, 2)) << first.log().toStdString();
    first.process().terminate();
    EXPECT_TRUE(first.process().waitForFinished(kQuitMsecs));
    EXPECT_EQ(first.process().exitCode(), 0) << first.log().toStdString();
}

class AbandonedLockTest : public ::testing::TestWithParam<BusRow> {};

// A copy killed on one folder leaves its lock file naming its process id; that id now
// belongs to another running copy of the application, on another folder. A start on the
// first folder finds nobody answering for it, takes the lock over and runs at once,
// and the copy on the other folder goes on.
TEST_P(AbandonedLockTest, TheNextStartRunsAtOnce)
{
    const BusRow &row = GetParam();
    QTemporaryDir home;
    QTemporaryDir otherHome;
    QTemporaryDir runtime;
    ASSERT_TRUE(home.isValid() && otherHome.isValid() && runtime.isValid());
    writeMakkahHome(realAppDataDir(home));
    PrivateSessionBus bus;
    if (row.bus && !startedOrSkipped(bus))
        return;
    const auto environmentOf = [&](const QTemporaryDir &where) {
        return copyEnvironment(where, runtime.path(), row.bus ? &bus : nullptr);
    };
    const QProcessEnvironment env = environmentOf(home);

    StartedCopy other(environmentOf(otherHome));
    ASSERT_TRUE(other.waitFor(kHoldsTheFolder)) << other.log().toStdString();
    qint64 killedPid = 0;
    {
        StartedCopy killed(env);
        ASSERT_TRUE(killed.waitFor(kHoldsTheFolder)) << killed.log().toStdString();
        killedPid = killed.process().processId();
        killed.process().kill();
        ASSERT_TRUE(killed.process().waitForFinished(kKernelMsecs));
    }
    // The lock files it left, as if its process id had since been given to the other copy.
    int rewritten = 0;
    for (const QFileInfo &entry : QDir(runtime.path()).entryInfoList({QStringLiteral("*.lock")}, QDir::Files)) {
        QFile lock(entry.filePath());
        ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
        QList<QByteArray> lines = lock.readAll().split('\n');
        if (lines.value(0).toLongLong() != killedPid)
            continue;
        lines[0] = QByteArray::number(other.process().processId());
        ASSERT_TRUE(lock.resize(0));
        ASSERT_GT(lock.write(lines.join('\n')), 0);
        ++rewritten;
    }
    ASSERT_GE(rewritten, 1);

    StartedCopy next(env);
    EXPECT_TRUE(next.waitFor(kHoldsTheFolder)) << next.log().toStdString();
    // At once: the lock file is known for abandoned and removed, rather than its holder
    // looked for for the whole while a start gives one (after which it would give up).
    EXPECT_TRUE(next.log().contains(kTookOverAbandonedLock)) << next.log().toStdString();
    EXPECT_EQ(next.log().count(kToldQuitting), 0) << next.log().toStdString();
    EXPECT_EQ(next.process().state(), QProcess::Running) << next.log().toStdString();
    EXPECT_EQ(other.process().state(), QProcess::Running) << other.log().toStdString();
    for (StartedCopy *copy : {&next, &other}) {
        copy->process().terminate();
        EXPECT_TRUE(copy->process().waitForFinished(kQuitMsecs))
            << kernelStateOf(copy->process().processId()) << copy->log().toStdString();
        EXPECT_EQ(copy->process().exitCode(), 0) << copy->log().toStdString();
    }
}

// What the bus of a test gives, by what its program does: only a program that is not there
// skips the test; one that ends without an address fails it, and one that takes a while
// to say its address (here 12 s, as on a busy machine) is waited for.
struct BusStartRow
{
    const char *name;
    QByteArray script;  // the program, a shell script; empty: no such program
    bool missing;
    bool failure;
    QString address;
};

class PrivateSessionBusTest : public ::testing::TestWithParam<BusStartRow>
{
};

TEST_P(PrivateSessionBusTest, OnlyAMissingBusSkips)
{
    const BusStartRow &row = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString program = dir.filePath(QStringLiteral("no-such-bus-daemon"));
    if (!row.script.isEmpty()) {
        program = dir.filePath(QStringLiteral("bus-daemon"));
        QFile file(program);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + row.script + "\n");
        file.close();
        ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }

    PrivateSessionBus bus(program);
    bus.start();
    EXPECT_EQ(!bus.missing().isEmpty(), row.missing) << bus.missing().toStdString();
    EXPECT_EQ(!bus.failure().isEmpty(), row.failure) << bus.failure().toStdString();
    EXPECT_EQ(bus.address(), row.address);
}

INSTANTIATE_TEST_SUITE_P(
    Buses, PrivateSessionBusTest,
    ::testing::Values(BusStartRow{"NotInstalled", {}, true, false, {}},
                      BusStartRow{"EndsWithoutAnAddress", "echo 'no configuration' >&2; exit 1", false, true, {}},
                      BusStartRow{"SlowToSayItsAddress", "sleep 12; echo unix:path=/nowhere; exec sleep 100000", false,
                                  false, QStringLiteral("unix:path=/nowhere")}),
    [](const ::testing::TestParamInfo<BusStartRow> &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Starts, AbandonedLockTest,
                         ::testing::Values(BusRow{"PrivateBus", true}, BusRow{"NoBus", false}),
                         [](const ::testing::TestParamInfo<BusRow> &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Starts, SecondStartTest,
                         ::testing::Values(SecondStartRow{"PrivateBus", true, true},
                                           SecondStartRow{"NoBus", false, true},
                                           SecondStartRow{"PrivateBusFirstRun", true, false}),
                         [](const ::testing::TestParamInfo<SecondStartRow> &info) { return std::string(info.param.name); });

} // namespace
