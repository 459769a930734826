#include "RealAppHome.h"

#include "platform/NotificationStore.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

// The real application, offscreen, in a home folder of its own: a place chosen and a week
// armed by an earlier run. SIGTERM comes within 300 ms of the moment its start-up re-arm
// begins the seven-day save. It quits as from its window (exit code 0) and leaves a whole
// week armed: the earlier one untouched, or the new one with its closing notice.
namespace {

constexpr int kPreviousWeek = 7 * 6 + 1;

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

} // namespace

TEST(QuitSignalTest, TermDuringTheStartUpReArmQuitsNormallyAndLeavesAWholeWeek)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString dataDir = realAppDataDir(home);
    prepareHome(dataDir);

    const QProcessEnvironment env = realAppEnvironment(home, QStringLiteral("tuvalek.notifications.debug=true"));
    QProcess app;
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::SeparateChannels);
    app.setReadChannel(QProcess::StandardError);
    app.start(QStringLiteral(TUVALEK_APP_BINARY));
    ASSERT_TRUE(app.waitForStarted(10000));

    // The seven-day save says when it starts (a debug line, on the error channel).
    QByteArray out;
    QElapsedTimer waited;
    waited.start();
    while (!out.contains("Arming 7 days") && app.state() == QProcess::Running && waited.elapsed() < 30000) {
        app.waitForReadyRead(100);
        out += app.readAllStandardError();
    }
    ASSERT_TRUE(out.contains("Arming 7 days")) << out.toStdString();
    QThread::msleep(QRandomGenerator::global()->bounded(300));
    ::kill(pid_t(app.processId()), SIGTERM);
    ASSERT_TRUE(app.waitForFinished(20000));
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
