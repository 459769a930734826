#include "SignalProgram.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// A test that signals a copy it started must reach that copy alone. Once the copy has
// ended, QProcess names no process for it, and the signal must go nowhere: sent to the
// id 0, it reached the test's whole process group (ctest and every test running beside
// it). Tried in a child of a process group of its own, which SIGTERM would end.
TEST(SignalProgramTest, AProgramThatHasEndedGetsNoSignalAndNeitherDoesTheGroup)
{
    QProcess ended;
    ended.start(QStringLiteral("/bin/true"));
    ASSERT_TRUE(ended.waitForFinished(60000));
    ASSERT_EQ(ended.processId(), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::setpgid(0, 0);
        ::_exit(signalProgram(ended, SIGTERM) ? 2 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFSIGNALED(status)) << "the group was signalled: ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a signal was said to be sent";
}

// While the program runs, the signal reaches it.
TEST(SignalProgramTest, AProgramThatRunsGetsTheSignal)
{
    QProcess sleeper;
    sleeper.start(QStringLiteral("/bin/sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(sleeper.waitForStarted(10000));
    EXPECT_TRUE(signalProgram(sleeper, SIGTERM));
    ASSERT_TRUE(sleeper.waitForFinished(10000));
    EXPECT_EQ(sleeper.exitStatus(), QProcess::CrashExit);
}
