#include "HeldSettingsFile.h"
#include "RealAppHome.h"
#include "SignalProgram.h"

#include "platform/QuitOnSignals.h"
#include "shell/TuvalekApp.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <iostream>

// The real application quit from its window (Ctrl+Q, or the window's close) while another
// program holds its settings file from before the start (as the sqlite3 shell after BEGIN
// IMMEDIATE), so that what the start wrote, the day of the week's next save among it, waits
// in memory. The window's quit waits for the file longer than a quit signal may: a hold
// freed well after a signal's last try would have ended lets it all in, and the application
// ends normally once it has.
namespace {

// A start reaches its loop within the program's start watchdog or is ended as hung; the
// week is saved a few seconds into the loop, and 30 s more for a busy machine.
constexpr int kWindowQuitStartMsecs = int(QuitOnSignals::kStartWatchdogSeconds) * 1000 + 30000;
// How long a quit signal's last try of the settings file may wait at most, from the signal:
// its watchdog, less what the quit keeps for after the last try.
constexpr qint64 kSignalsLastTryMs = qint64(QuitOnSignals::kWatchdogSeconds) * 1000 - TuvalekApp::kAfterLastSaveMsecs;
// The hold is freed this long after a signal's last try would have ended, counted from the
// moment the user's quit is read here (after the quit itself): a program seconds late on a
// busy machine in reaching the end of its loop still begins its wait before that.
constexpr qint64 kPastASignalsWaitMs = 6000;
// A quit from the window keeps the process at most the longest a quit signal may, and 5 s
// for the kernel to take it down on a busy machine.
constexpr qint64 kWindowQuitEndsMs = qint64(QuitOnSignals::kLongestQuitSeconds) * 1000 + 5000;

} // namespace

TEST(WindowQuitTest, AHeldSettingsFileIsWaitedForLongerThanAQuitSignalWaits)
{
    const struct
    {
        const char *name;
        const char *quit;  // the helper's --quit=
        const char *said;  // what the user says once done
        // The file as one never opened for writing keeps it (an older one, or a copy put
        // back by another tool): the application opens it without writing.
        bool rollbackJournal;
    } rows[] = {
        {"Ctrl+Q", "ctrl-q", "user: pressed Ctrl+Q", false},
        {"the window's close, a file in rollback-journal mode", "close", "user: closed the window", true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const QString dataDir = realAppDataDir(home);
        writeMakkahHome(dataDir);
        allowNotifications(dataDir);
        HeldSettingsFile held(dataDir, row.rollbackJournal);
        ASSERT_TRUE(held.inMode());

        QProcess app;
        app.setProcessEnvironment(realAppEnvironment(home, QString()));
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.start(QStringLiteral(TUVALEK_WINDOW_QUIT_APP_BINARY), {QStringLiteral("--quit=") + row.quit});
        ASSERT_TRUE(app.waitForStarted(10000)) << app.errorString().toStdString();
        QByteArray out;
        QElapsedTimer waited;
        waited.start();
        while (!out.contains(row.said) && app.state() == QProcess::Running && waited.elapsed() < kWindowQuitStartMsecs) {
            app.waitForReadyRead(100);
            out += app.readAll();
        }
        QElapsedTimer sinceQuit;
        sinceQuit.start();
        if (!out.contains(row.said)) {
            signalProgram(app, SIGKILL);
            app.waitForFinished();
            FAIL() << "the user did not quit\n" << (out + app.readAll()).toStdString();
        }

        app.waitForFinished(int(kSignalsLastTryMs + kPastASignalsWaitMs));
        const bool endedWhileHeld = app.state() == QProcess::NotRunning;
        held.release();
        const qint64 releasedAfterMs = sinceQuit.elapsed();
        const bool ended = endedWhileHeld
            || app.waitForFinished(int(std::max<qint64>(1, kWindowQuitEndsMs - sinceQuit.elapsed())));
        const qint64 endedAfterMs = sinceQuit.elapsed();
        if (!ended) {
            signalProgram(app, SIGKILL);
            app.waitForFinished();
        }
        out += app.readAll();
        std::cout << row.name << ": freed " << releasedAfterMs << " ms after the quit, ended " << endedAfterMs
                  << " ms after it" << std::endl;
        ASSERT_TRUE(ended) << "the quit outlasted its bound\n" << out.toStdString();
        EXPECT_FALSE(endedWhileHeld) << "the quit did not wait for the file\n" << out.toStdString();
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << out.toStdString();
        EXPECT_EQ(app.exitCode(), 0) << out.toStdString();
        EXPECT_FALSE(out.contains("could not be saved")) << out.toStdString();

        EXPECT_TRUE(held.holds("save_last_day")) << "what the start wrote was lost\n" << out.toStdString();
    }
}
