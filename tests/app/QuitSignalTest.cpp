#include "FakeSchemeRegistry.h"
#include "HeldFontCache.h"
#include "HeldSettingsFile.h"
#include "RealAppHome.h"
#include "SignalProgram.h"

#include "platform/NotificationStore.h"
#include "platform/QuitOnSignals.h"
#include "shell/TuvalekApp.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <iostream>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

// The real application, offscreen, in a home folder of its own: a place chosen and a week
// armed by an earlier run. SIGTERM comes within 300 ms of the moment its start-up re-arm
// begins the seven-day save. It quits as from its window (exit code 0) and leaves a whole
// week armed: the earlier one untouched, or the new one with its closing notice.
namespace {

constexpr int kPreviousWeek = 7 * 6 + 1;
// How long a start is given to arm the week or ask the desktop, both from its loop's
// first turns: the program takes a start that has not reached its loop within its start
// watchdog for hung, and 30 s more for a busy machine's first turns of the loop (the
// main view's first frame, drawn by the software renderer, comes before the question).
constexpr int kStartedMsecs = int(QuitOnSignals::kStartWatchdogSeconds) * 1000 + 30000;
// How long the program keeps a quit signal at most, whenever it comes (its watchdogs), and
// 5 s for the kernel to take it down on a busy machine.
constexpr int kQuitMsecs = int(QuitOnSignals::kLongestQuitSeconds) * 1000 + 5000;

void prepareHome(const QString &dataDir)
{
    writeMakkahHome(dataDir);
    // The earlier run's week, from tomorrow on (real time: the application runs on it).
    const QDateTime now = QDateTime::currentDateTime();
    QList<NotificationRequest> week;
    for (int i = 0; i < kPreviousWeek; ++i) {
        NotificationRequest r;
        r.identifier = QStringLiteral("previous-%1").arg(i);
        r.title = QStringLiteral("Tuvalek(previous)");
        r.body = QStringLiteral("Makkah | earlier week");
        r.trigger = NotificationDateComponents::fromDateTime(now.addDays(1 + i / 6).addSecs(60 * i));
        week.append(r);
    }
    NotificationStore(QDir(dataDir).filePath(QStringLiteral("notifications.sqlite")))
        .replacePending(week, NotificationDateComponents::fromDateTime(now));
}

// Starts the application and reads its error channel into `out` until it says `line`, it
// ends, or a start's time (kStartedMsecs) has passed; returns whether it said it.
bool startUntilItSays(QProcess &app, const QProcessEnvironment &env, const char *line, QByteArray &out)
{
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::SeparateChannels);
    app.setReadChannel(QProcess::StandardError);
    app.start(QStringLiteral(TUVALEK_APP_BINARY));
    if (!app.waitForStarted(10000))
        return false;
    QElapsedTimer waited;
    waited.start();
    while (!out.contains(line) && app.state() == QProcess::Running && waited.elapsed() < kStartedMsecs) {
        app.waitForReadyRead(100);
        out += app.readAllStandardError();
    }
    return out.contains(line);
}

} // namespace

TEST(QuitSignalTest, TermDuringTheStartUpReArmQuitsNormallyAndLeavesAWholeWeek)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString dataDir = realAppDataDir(home);
    prepareHome(dataDir);

    QProcess app;
    // The seven-day save says when it starts (a debug line, on the error channel).
    QByteArray out;
    ASSERT_TRUE(startUntilItSays(app, realAppEnvironment(home, QStringLiteral("tuvalek.notifications.debug=true")),
                                 "Arming 7 days", out))
        << out.toStdString();
    QThread::msleep(QRandomGenerator::global()->bounded(300));
    ASSERT_TRUE(signalProgram(app, SIGTERM)) << "the application ended before its quit was asked";
    ASSERT_TRUE(app.waitForFinished(kQuitMsecs));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0) << (out + app.readAllStandardError()).toStdString();

    const QList<NotificationRequest> pending =
        NotificationStore(QDir(dataDir).filePath(QStringLiteral("notifications.sqlite"))).pending();
    ASSERT_FALSE(pending.isEmpty());
    int previous = 0;
    for (const NotificationRequest &r : pending)
        previous += r.identifier.startsWith(QStringLiteral("previous-")) ? 1 : 0;
    if (previous > 0) {
        EXPECT_EQ(previous, kPreviousWeek);
        EXPECT_EQ(pending.size(), kPreviousWeek);
    } else {
        QSet<QDate> days;
        for (const NotificationRequest &r : pending)
            days.insert(QDate(r.trigger.year, r.trigger.month, r.trigger.day));
        EXPECT_GE(days.size(), 6);
        EXPECT_EQ(pending.last().slot, NotificationSlot::notice());
    }
}

// The application asks the desktop's registry whether a mail program is set up once its
// main view is drawn, in the background. A quit while the registry has not answered ends
// the question with everything the registry started: nothing of it runs on after the
// application. Before, the quit ended the registry's script alone, and the programs it had
// started ran on with no parent.
TEST(QuitSignalTest, TermWhileTheDesktopIsAskedLeavesNothingOfTheQuestionRunning)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    writeMakkahHome(realAppDataDir(home));
    // Never answers: the question runs until the quit, or until its limit.
    FakeSchemeRegistry registry;
    ASSERT_TRUE(registry.ready());

    QProcess app;
    app.setProcessEnvironment(realAppEnvironment(home, QString()));
    app.setProcessChannelMode(QProcess::SeparateChannels);
    app.start(QStringLiteral(TUVALEK_APP_BINARY));
    ASSERT_TRUE(app.waitForStarted(10000));
    QElapsedTimer waited;
    waited.start();
    while (registry.programsRunning() == 0 && app.state() == QProcess::Running && waited.elapsed() < kStartedMsecs)
        app.waitForFinished(20);
    ASSERT_EQ(registry.programsRunning(), 1) << app.readAllStandardError().toStdString();
    EXPECT_EQ(registry.starts(), 1);

    ASSERT_TRUE(signalProgram(app, SIGTERM)) << "the application ended before its quit was asked";
    ASSERT_TRUE(app.waitForFinished(kQuitMsecs));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0) << app.readAllStandardError().toStdString();
    // The registry's own program is ended by the time the application has gone; a moment
    // for the kernel to take it down.
    waited.restart();
    while (registry.programsRunning() > 0 && waited.elapsed() < 5000)
        QThread::msleep(20);
    EXPECT_EQ(registry.programsRunning(), 0) << "the registry's program runs on after the quit";
}

// A quit signal in the first moments of a start, before the window or the companion's
// loop runs: the program quits as from its window (exit code 0), losing nothing. Each
// row starts the real program anew. No program can catch a signal before its own code
// runs, so a timed signal is sent no earlier than the moment the program catches SIGTERM,
// as /proc says. "While the application object is being made" is held still from outside:
// the application object loads the user's locale, whose files (LOCPATH, glibc's) are pipes
// that the test opens only once the signal is sent.
namespace {

enum class QuitSignalMoment { OnceCaught, MakingApplicationObject, AfterMsecs };

struct QuitSignalRow
{
    const char *name;
    QuitSignalMoment moment;
    int msecs;
};

const char *const kLocaleFileNames[] = {"LC_CTYPE",    "LC_NUMERIC", "LC_TIME",      "LC_COLLATE",
                                        "LC_MONETARY", "LC_PAPER",   "LC_NAME",      "LC_ADDRESS",
                                        "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION",
                                        "LC_MESSAGES/SYS_LC_MESSAGES"};

// A locale "tv_TV.UTF-8" under `folder` whose every file is a pipe: a program that loads
// it waits until a writer opens the pipe and closes it.
QStringList makeWaitingLocale(const QString &folder)
{
    QStringList pipes;
    const QString locale = folder + QStringLiteral("/tv_TV.UTF-8");
    QDir().mkpath(locale + QStringLiteral("/LC_MESSAGES"));
    for (const char *name : kLocaleFileNames) {
        const QString pipe = locale + QLatin1Char('/') + QLatin1String(name);
        if (::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0)
            pipes.append(pipe);
    }
    return pipes;
}

QProcessEnvironment withWaitingLocale(QProcessEnvironment env, const QString &folder)
{
    for (const QString &name : env.keys()) {
        if (name.startsWith(QStringLiteral("LC_")))
            env.remove(name);
    }
    env.insert(QStringLiteral("LOCPATH"), folder);
    env.insert(QStringLiteral("LANG"), QStringLiteral("tv_TV.UTF-8"));
    return env;
}

// Lets go every program waiting on one of `pipes`: it reads an empty file.
void releaseWaitingReaders(const QStringList &pipes)
{
    for (const QString &pipe : pipes) {
        // Opens only while a reader waits on the other end.
        const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
    }
}

bool catchesQuitSignal(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1U;
    }
    return false;
}

// Starts `program`, sends it SIGTERM at `row`'s moment and waits for its end: "" when it
// ended with exit code 0, otherwise how it ended. `fontCache`, when given, is held past the
// quit's watchdog from the signal on, then let go.
QString termAtMoment(const QString &program, const QStringList &arguments, QProcessEnvironment env,
                     const QuitSignalRow &row, HeldFontCache *fontCache = nullptr)
{
    QTemporaryDir locales;
    QStringList pipes;
    if (row.moment == QuitSignalMoment::MakingApplicationObject) {
        pipes = makeWaitingLocale(locales.path());
        if (pipes.size() != int(std::size(kLocaleFileNames)))
            return QStringLiteral("no pipes for the locale files here");
        env = withWaitingLocale(env, locales.path());
    }
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return QStringLiteral("did not start");
    QElapsedTimer sinceStart;
    sinceStart.start();
    const qint64 pid = process.processId();
    // The waiting reader stays blocked: its pipe is held open until the signal is sent.
    int heldPipe = -1;
    auto reached = [&] {
        switch (row.moment) {
        case QuitSignalMoment::OnceCaught:
            return catchesQuitSignal(pid);
        case QuitSignalMoment::MakingApplicationObject:
            for (const QString &pipe : std::as_const(pipes)) {
                heldPipe = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (heldPipe >= 0)
                    return true;
            }
            return false;
        case QuitSignalMoment::AfterMsecs:
            return sinceStart.elapsed() >= row.msecs && catchesQuitSignal(pid);
        }
        return false;
    };
    // Looked for each millisecond: close enough to the moment, without taking a core.
    while (!reached()) {
        if (process.state() != QProcess::Running || sinceStart.elapsed() > 60000)
            return QStringLiteral("the moment never came: ") + QString::fromUtf8(process.readAll());
        QThread::usleep(1000);
    }
    ::kill(pid_t(pid), SIGTERM);
    QElapsedTimer sinceSignal;
    sinceSignal.start();
    if (heldPipe >= 0)
        ::close(heldPipe);
    // A quit signal keeps the program no longer than its watchdogs, and a moment for the
    // kernel to take it down.
    while (process.state() == QProcess::Running
           && sinceSignal.elapsed() < kQuitMsecs) {
        releaseWaitingReaders(pipes);
        if (fontCache && sinceSignal.elapsed() > qint64(QuitOnSignals::kWatchdogSeconds + 1) * 1000)
            fontCache->release();
        process.waitForFinished(20);
    }
    if (process.state() == QProcess::Running) {
        process.kill();
        process.waitForFinished();
        return QStringLiteral("did not quit");
    }
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return {};
    return QStringLiteral("ended by %1 %2: %3")
        .arg(process.exitStatus() == QProcess::NormalExit ? QStringLiteral("exit code") : QStringLiteral("a signal"))
        // After a crash exit QProcess keeps the signal's number as the exit code.
        .arg(process.exitCode())
        .arg(QString::fromUtf8(process.readAll()));
}

const QuitSignalRow kQuitMomentRows[] = {
    {"as soon as it catches the signal", QuitSignalMoment::OnceCaught, 0},
    {"while the application object is being made", QuitSignalMoment::MakingApplicationObject, 0},
    {"10 ms after the start", QuitSignalMoment::AfterMsecs, 10},
    {"50 ms after the start", QuitSignalMoment::AfterMsecs, 50},
    {"150 ms after the start", QuitSignalMoment::AfterMsecs, 150},
    {"300 ms after the start", QuitSignalMoment::AfterMsecs, 300},
};

} // namespace

// Each row also while another program holds the font cache past the quit's watchdog, as
// one that writes it does on a busy machine. Before, a copy that ended before its window
// loaded the whole font set-up on its way out, and so waited for the cache until the
// watchdog ended it (SIGALRM).
TEST(QuitSignalTest, TermInTheFirstMomentsOfTheApplicationQuitsNormally)
{
    for (const bool fontCacheHeld : {false, true}) {
        SCOPED_TRACE(fontCacheHeld ? "the font cache held" : "the font cache free");
        for (const QuitSignalRow &row : kQuitMomentRows) {
            SCOPED_TRACE(row.name);
            QTemporaryDir home;
            ASSERT_TRUE(home.isValid());
            const QString dataDir = realAppDataDir(home);
            writeMakkahHome(dataDir);
            QProcessEnvironment env = realAppEnvironment(home, {});
            std::optional<HeldFontCache> fontCache;
            if (fontCacheHeld) {
                fontCache.emplace(home.filePath(QStringLiteral("fontconfig")));
                ASSERT_TRUE(fontCache->held());
                fontCache->addTo(env);
            }
            EXPECT_EQ(termAtMoment(QStringLiteral(TUVALEK_APP_BINARY), {}, env, row, fontCache ? &*fontCache : nullptr),
                      QString());
            SettingsStore settings(QDir(dataDir).filePath(QStringLiteral("settings.sqlite")));
            EXPECT_EQ(settings.string(QStringLiteral("city_country")), QStringLiteral("Makkah"));
        }
    }
}

TEST(QuitSignalTest, TermInTheFirstMomentsOfTheCompanionQuitsNormally)
{
    for (const QuitSignalRow &row : kQuitMomentRows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        EXPECT_EQ(termAtMoment(QStringLiteral(TUVALEK_NOTIFIER_BINARY),
                               {QStringLiteral("--data-dir"), realAppDataDir(home)}, realAppEnvironment(home, {}), row),
                  QString());
    }
}

// SIGTERM while the start waits for the font cache (locked by a program that writes it,
// as on a busy machine), longer than the quit's watchdog: the start goes on once the cache
// is let go, and the application then quits as from its window (exit code 0), its
// settings whole. Before, the watchdog counted from the signal and ended the start still
// waiting with SIGALRM.
TEST(QuitSignalTest, TermWhileTheStartWaitsForTheFontCacheQuitsNormally)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString dataDir = realAppDataDir(home);
    writeMakkahHome(dataDir);
    HeldFontCache fontCache(home.filePath(QStringLiteral("fontconfig")));
    ASSERT_TRUE(fontCache.held());
    QProcessEnvironment env = realAppEnvironment(home, QStringLiteral("tuvalek.app.info=true"));
    fontCache.addTo(env);

    QProcess app;
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(QStringLiteral(TUVALEK_APP_BINARY));
    ASSERT_TRUE(app.waitForStarted(10000));
    QElapsedTimer waited;
    waited.start();
    while (!fontCache.waitedOnBy(app.processId()) && app.state() == QProcess::Running && waited.elapsed() < 60000)
        app.waitForFinished(20);
    ASSERT_TRUE(fontCache.waitedOnBy(app.processId())) << app.readAll().toStdString();
    ASSERT_TRUE(signalProgram(app, SIGTERM)) << "the application ended before its quit was asked";
    // The start outlasts the quit's watchdog; it would end the application meanwhile.
    app.waitForFinished(int(QuitOnSignals::kWatchdogSeconds + 1) * 1000);
    fontCache.release();
    // A quit signal keeps the application no longer than its watchdogs.
    ASSERT_TRUE(app.state() == QProcess::NotRunning
                || app.waitForFinished(kQuitMsecs));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0) << app.readAll().toStdString();
    SettingsStore settings(QDir(dataDir).filePath(QStringLiteral("settings.sqlite")));
    EXPECT_EQ(settings.string(QStringLiteral("city_country")), QStringLiteral("Makkah"));
}

// Another program holds the settings file from before the start (as the sqlite3 shell after
// BEGIN IMMEDIATE), so what the start writes, the day of the week's next save among it,
// waits in memory. SIGTERM comes once the week is armed. The quit waits for the file within
// the signal's watchdog: a hold that ends late in that wait lets it all in; a hold that
// outlasts the watchdog loses it, and one line on the console names each key lost (nothing
// that the quit wrote after its last try is named). Either way the application ends normally
// within the watchdog and leaves a whole week armed. The same for a file in rollback-journal
// mode, which the application opens without writing: before, its quit gave the file up at
// once and lost what waited. Before, too, a second line named what the quit wrote after its
// last try (a refresh counter raised as the week was armed again).
TEST(QuitSignalTest, AHeldSettingsFileIsWaitedForWithinTheQuitsWatchdog)
{
    constexpr qint64 kWatchdogMs = qint64(QuitOnSignals::kWatchdogSeconds) * 1000;
    // The quit's last try of the file waits at most this long from the signal.
    constexpr qint64 kLastTryEndsMs = kWatchdogMs - TuvalekApp::kAfterLastSaveMsecs;
    // The test frees the file this long before that, by its own clock: a test thread up to
    // this late on a busy machine still frees it within the wait.
    constexpr qint64 kTestThreadLateMs = 2500;
    // What a busy machine may add to the end of a process.
    constexpr qint64 kLateMs = 5000;
    const struct
    {
        const char *name;
        // The file as one never opened for writing keeps it (an older one, or a copy put
        // back by another tool): the application opens it without writing.
        bool rollbackJournal;
        qint64 releaseAfterMs;  // after the signal; -1: once the application has ended
    } rows[] = {
        {"freed late in the last try's wait", false, kLastTryEndsMs - kTestThreadLateMs},
        {"held past the watchdog", false, -1},
        {"a file in rollback-journal mode, freed late in the last try's wait", true, kLastTryEndsMs - kTestThreadLateMs},
        {"a file in rollback-journal mode, held past the watchdog", true, -1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const QString dataDir = realAppDataDir(home);
        prepareHome(dataDir);
        allowNotifications(dataDir);
        HeldSettingsFile held(dataDir, row.rollbackJournal);
        ASSERT_TRUE(held.inMode());

        QProcess app;
        QByteArray out;
        ASSERT_TRUE(startUntilItSays(app, realAppEnvironment(home, QStringLiteral("tuvalek.notifications.info=true")),
                                     "Prayer notifications armed", out))
            << out.toStdString();

        QElapsedTimer sinceSignal;
        ASSERT_TRUE(signalProgram(app, SIGTERM)) << "the application ended before its quit was asked";
        sinceSignal.start();
        qint64 releasedAfterMs = -1;
        if (row.releaseAfterMs >= 0) {
            app.waitForFinished(int(std::max<qint64>(1, row.releaseAfterMs - sinceSignal.elapsed())));
            held.release();
            releasedAfterMs = sinceSignal.elapsed();
        }
        const bool ended = app.state() == QProcess::NotRunning
            || app.waitForFinished(int(std::max<qint64>(1, kWatchdogMs + kLateMs - sinceSignal.elapsed())));
        const qint64 endedAfterMs = sinceSignal.elapsed();
        held.release();
        out += app.readAllStandardError();
        ASSERT_TRUE(ended) << out.toStdString();
        std::cout << row.name << ": freed " << releasedAfterMs << " ms and ended " << endedAfterMs
                  << " ms after the signal" << std::endl;
        int lossLines = 0;
        for (const QByteArray &line : out.split('\n')) {
            if (line.contains("could not be saved")) {
                ++lossLines;
                std::cout << "  " << line.toStdString() << std::endl;
            }
        }
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << out.toStdString();
        EXPECT_EQ(app.exitCode(), 0) << out.toStdString();

        const bool saved = held.holds("save_last_day");
        if (row.releaseAfterMs >= 0) {
            EXPECT_TRUE(saved) << "what the start wrote was lost\n" << out.toStdString();
            EXPECT_FALSE(out.contains("could not be saved")) << out.toStdString();
        } else {
            EXPECT_FALSE(saved);
            EXPECT_TRUE(out.contains("could not be saved") && out.contains("\"save_last_day\""))
                << "the loss went without a word\n" << out.toStdString();
            EXPECT_EQ(lossLines, 1) << out.toStdString();
        }
        // The start's week, armed on what the file holds (only the days' bookkeeping differs).
        const QList<NotificationRequest> pending =
            NotificationStore(QDir(dataDir).filePath(QStringLiteral("notifications.sqlite"))).pending();
        QSet<QDate> days;
        for (const NotificationRequest &r : pending) {
            EXPECT_FALSE(r.identifier.startsWith(QStringLiteral("previous-")));
            days.insert(QDate(r.trigger.year, r.trigger.month, r.trigger.day));
        }
        EXPECT_GE(days.size(), 6);
        ASSERT_FALSE(pending.isEmpty());
        EXPECT_EQ(pending.last().slot, NotificationSlot::notice());
    }
}
