#include "platform/QuitOnSignals.h"
#include "TuvalekTest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// A quit signal ends the event loop as the application's own quit does: exec() returns
// normally and aboutToQuit runs, instead of the process dying where it stands.
class QuitOnSignalsTest : public TuvalekTest
{
protected:
    void TearDown() override
    {
        ::alarm(0);  // the quit's watchdog, armed in this test process
        TuvalekTest::TearDown();
    }
};

TEST_F(QuitOnSignalsTest, EachQuitSignalEndsTheEventLoopNormally)
{
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        QuitOnSignals quitOnSignals;
        ASSERT_TRUE(quitOnSignals.isInstalled());
        QSignalSpy asked(&quitOnSignals, &QuitOnSignals::quitRequested);
        QSignalSpy aboutToQuit(QCoreApplication::instance(), &QCoreApplication::aboutToQuit);
        QTimer::singleShot(50, [sig] { ::raise(sig); });
        // Stands for a hang: the test fails rather than waits.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(2); });
        EXPECT_EQ(QCoreApplication::exec(), 0);
        // The quit knows when its watchdog ends the process, for what it still waits for.
        const QDeadlineTimer watchdog = QuitOnSignals::watchdogDeadline();
        ::alarm(0);
        EXPECT_FALSE(watchdog.isForever());
        EXPECT_GT(watchdog.remainingTime(), 0);
        EXPECT_LE(watchdog.remainingTime(), qint64(QuitOnSignals::kWatchdogSeconds) * 1000);
        EXPECT_TRUE(QuitOnSignals::watchdogDeadline().isForever());
        EXPECT_EQ(asked.count(), 1);
        EXPECT_EQ(asked.value(0).value(0).toInt(), sig);
        EXPECT_EQ(aboutToQuit.count(), 1);
    }
}

TEST_F(QuitOnSignalsTest, QuitThatHangsIsEndedByTheWatchdog)
{
    // In a child: the quit is asked, and the process then never returns to its loop.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QuitOnSignals quitOnSignals(1);
        ::raise(SIGTERM);
        ::pause();  // SIGALRM ends it
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGALRM);
}

namespace {

// How a child process ended: its exit code, or 128 and the signal that ended it.
int endOfChild(pid_t child)
{
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return -1;
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

} // namespace

// A quit signal while a start goes on without its loop (the window loading on a busy
// machine) is timed from the loop's start: a start longer than the quit's watchdog ends
// through the normal quit. In a child, with a watchdog of 1 s and a start of 2 s.
TEST_F(QuitOnSignalsTest, QuitDuringASlowStartWaitsForTheLoop)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QuitOnSignals quitOnSignals(1, 5);
        quitOnSignals.startsWithoutLoop();
        ::raise(SIGTERM);
        // The start: the loop does not run meanwhile.
        ::sleep(2);
        quitOnSignals.loopStarts();
        QTimer::singleShot(3000, [] { QCoreApplication::exit(2); });
        _exit(QCoreApplication::exec());
    }
    EXPECT_EQ(endOfChild(child), 0);
}

// A start that never reaches its loop after a quit signal is ended all the same, once the
// start's limit is over; a loop that hangs after the start, once the quit's own is.
TEST_F(QuitOnSignalsTest, HungStartAndHungLoopAreEndedByTheWatchdog)
{
    for (const bool loopStarted : {false, true}) {
        SCOPED_TRACE(loopStarted ? "the loop hangs" : "the start hangs");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            QuitOnSignals quitOnSignals(1, 4);
            quitOnSignals.startsWithoutLoop();
            if (loopStarted)
                quitOnSignals.loopStarts();
            ::raise(SIGTERM);
            for (;;)
                ::pause();  // SIGALRM ends it
        }
        QElapsedTimer waited;
        waited.start();
        EXPECT_EQ(endOfChild(child), 128 + SIGALRM);
        // The start's 4 s, or the loop's 1 s.
        EXPECT_GE(waited.elapsed(), loopStarted ? 900 : 3900);
        if (loopStarted) {
            EXPECT_LT(waited.elapsed(), 3900);
        }
    }
}
