#include "FakedClock.h"
#include "ReadOnlyAppFiles.h"
#include "RealAppHome.h"
#include "SignalProgram.h"
#include "Waits.h"

#include "coordinators/HomeRefreshService.h"
#include "platform/NotificationStore.h"
#include "platform/QuitOnSignals.h"
#include "screens/next_prayer/RemainingPrayerTimeViewModel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

// What the real application writes to the console in its first seconds with a place
// chosen: the start, the seven-day save, a few seconds of the home tab's clock, the quit.
namespace {

// The week is armed the save's delay after the start's refresh, in the event loop, which
// a start reaches within the start's watchdog or is ended as hung; and a margin of 15 s
// for the save itself under the sanitizers on a loaded machine (a fixed 30 s for all of
// it failed every run at a load of 45 on 8 cores).
constexpr int kConsoleWeekArmedMsecs = int(QuitOnSignals::kStartWatchdogSeconds) * 1000 + HomeRefreshService::kSaveDelayMs + 15000;
// A quit signal in the event loop ends the process within the quit's watchdog, and a
// moment for the kernel to take it down.
constexpr int kConsoleQuitMsecs = int(QuitOnSignals::kWatchdogSeconds) * 1000 + 5000;

struct Console
{
    QString out;
    QStringList errorLines;
};

Console runFor(const QString &loggingRules)
{
    QTemporaryDir home;
    const QString dataDir = realAppDataDir(home);
    writeMakkahHome(dataDir);
    // A user who allowed notifications long ago: the week is armed without a question.
    const QString notifications = QDir(dataDir).filePath(QStringLiteral("notifications.sqlite"));
    NotificationStore(notifications).setAuthorization(AuthorizationStatus::Authorized,
                                                      AuthorizationOption::Alert | AuthorizationOption::Sound);
    QProcess app;
    QProcessEnvironment env = realAppEnvironment(home, loggingRules);
    // Mid-morning in Makkah, minutes from any prayer: no athan of the real clock's moment
    // speaks in the console.
    env.insert(QStringLiteral("TZ"), QStringLiteral("Asia/Riyadh"));
    startClockAt(env, QDateTime(QDate(2026, 3, 10), QTime(10, 0), QTimeZone("Asia/Riyadh")));
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::SeparateChannels);
    app.start(QStringLiteral(TUVALEK_APP_BINARY));
    if (!app.waitForStarted(10000)) {
        ADD_FAILURE() << "the application did not start: " << app.errorString().toStdString();
        return {};
    }

    QElapsedTimer waited;
    waited.start();
    // Read-only, as the application writes the file meanwhile.
    Waits::until([&] {
        return app.state() != QProcess::Running || !ReadOnlyAppFiles::pendingNotifications(notifications).isEmpty();
    }, kConsoleWeekArmedMsecs, 100);
    EXPECT_FALSE(ReadOnlyAppFiles::pendingNotifications(notifications).isEmpty())
        << "the week was not armed within " << waited.elapsed() << " ms";
    // Long enough for the countdown's ticks and a repeated check to show: past the home
    // tab's first place check, the earliest of its checks after the start.
    QThread::msleep((RemainingPrayerTimeViewModel::kCityTickSeconds + 1) * 1000);
    EXPECT_TRUE(signalProgram(app, SIGTERM)) << "the application ended before its quit was asked";
    EXPECT_TRUE(app.waitForFinished(kConsoleQuitMsecs));
    EXPECT_EQ(app.exitCode(), 0);
    Console console;
    console.out = QString::fromUtf8(app.readAllStandardOutput());
    for (const QString &line : QString::fromUtf8(app.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts))
        console.errorLines.append(line);
    return console;
}

} // namespace

TEST(ConsoleTest, QuietByDefaultOneLinePerEventWhenAsked)
{
    {
        SCOPED_TRACE("default rules");
        const Console console = runFor(QString());
        EXPECT_EQ(console.out, QString());
        EXPECT_EQ(console.errorLines.filter(QStringLiteral("tuvalek.")), QStringList())
            << console.errorLines.join(u'\n').toStdString();
    }
    {
        SCOPED_TRACE("informational lines on");
        const Console console = runFor(QStringLiteral("tuvalek.*.info=true"));
        EXPECT_EQ(console.out, QString());
        const QStringList ours = console.errorLines.filter(QStringLiteral("tuvalek."));
        EXPECT_EQ(ours.filter(QStringLiteral("Prayer notifications armed from")).size(), 1)
            << ours.join(u'\n').toStdString();
        EXPECT_EQ(ours.filter(QStringLiteral("quitting")).size(), 1) << ours.join(u'\n').toStdString();
        // Once per event: no line said twice.
        QStringList once = ours;
        once.removeDuplicates();
        EXPECT_EQ(once, ours);
    }
}
