#include "platform/QuitOnSignals.h"
#include "TuvalekTest.h"

#include <QCoreApplication>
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
        ::alarm(0);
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
