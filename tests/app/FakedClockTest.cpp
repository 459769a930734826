#include "FakedClock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <gtest/gtest.h>

// The programs the checks start at another date (start_repair_check, dbus_check,
// disk_full_check, the console test) share the machine's font caches with every other
// program: run on a faked clock, one must leave them as a program on the real clock finds
// them valid. A font set-up of the test's own (its folder and its cache folder) stands for
// the machine's, and fontconfig's own tool for a faked start, whose fonts it loads the
// same way; its cache debug lines name every cache it writes.
namespace {

// How many font caches `fc-list` wrote, or -1 when it did not end well.
int fontCachesWritten(QProcessEnvironment env)
{
    env.insert(QStringLiteral("FC_DEBUG"), QStringLiteral("16"));
    QProcess list;
    list.setProcessEnvironment(env);
    list.setProcessChannelMode(QProcess::MergedChannels);
    list.start(QStringLiteral("fc-list"));
    if (!list.waitForFinished(60000) || list.exitStatus() != QProcess::NormalExit || list.exitCode() != 0)
        return -1;
    return int(list.readAll().count("FcDirCacheWriteDir"));
}

} // namespace

TEST(FakedClockTest, AProgramOnAFakedClockLeavesTheFontCachesAsTheRealClockFindsThem)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fonts = folder.filePath(QStringLiteral("fonts"));
    const QString cache = folder.filePath(QStringLiteral("font-cache"));
    ASSERT_TRUE(QDir().mkpath(fonts) && QDir().mkpath(cache));
    QFile config(folder.filePath(QStringLiteral("fonts.conf")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                                "<fontconfig>\n  <cachedir>%1</cachedir>\n  <dir>%2</dir>\n</fontconfig>\n")
                     .arg(cache, fonts)
                     .toUtf8());
    config.close();
    QProcessEnvironment realClock = QProcessEnvironment::systemEnvironment();
    realClock.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
    // The folder's cache is made, then found valid.
    ASSERT_EQ(fontCachesWritten(realClock), 1);
    ASSERT_EQ(fontCachesWritten(realClock), 0);

    QProcessEnvironment fakedClock = realClock;
    ASSERT_TRUE(startClockAt(fakedClock, QDateTime::currentDateTime().addDays(100)))
        << "libfaketime not found (Debian package faketime)";
    EXPECT_EQ(fontCachesWritten(fakedClock), 0) << "the program on the faked clock rewrote the cache";
    EXPECT_EQ(fontCachesWritten(realClock), 0) << "the next program on the real clock rewrote it back";
}

// A program on the faked clock that is killed leaves its clock's files in the machine's
// /dev/shm; the next faked start removes them, and leaves those of programs still running.
TEST(FakedClockTest, TheClockFilesOfAKilledProgramAreRemovedAtTheNextFakedStart)
{
    QProcessEnvironment fakedClock = QProcessEnvironment::systemEnvironment();
    ASSERT_TRUE(startClockAt(fakedClock, QDateTime::currentDateTime().addDays(100)))
        << "libfaketime not found (Debian package faketime)";
    const auto clockFiles = [](qint64 pid) {
        return QStringList{QStringLiteral("/dev/shm/faketime_shm_%1").arg(pid),
                           QStringLiteral("/dev/shm/sem.faketime_sem_%1").arg(pid)};
    };
    const auto startSleeper = [&](QProcess &sleeper) {
        sleeper.setProcessEnvironment(fakedClock);
        sleeper.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        return sleeper.waitForStarted(10000);
    };
    // A program's start, on a machine that other work keeps busy, and more.
    constexpr int kProgramStartMsecs = 30000;
    QProcess killed;
    QProcess running;
    ASSERT_TRUE(startSleeper(killed) && startSleeper(running));
    // libfaketime makes them as the program starts, before its main: a moment after the
    // start is told, which on a busy machine may be seconds.
    for (QProcess *sleeper : {&killed, &running}) {
        for (const QString &file : clockFiles(sleeper->processId())) {
            const QDeadlineTimer made(kProgramStartMsecs);
            while (!QFileInfo::exists(file) && !made.hasExpired())
                QThread::msleep(10);
            ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        }
    }
    const qint64 killedPid = killed.processId();
    killed.kill();
    ASSERT_TRUE(killed.waitForFinished(10000));
    for (const QString &file : clockFiles(killedPid))
        EXPECT_TRUE(QFileInfo::exists(file)) << "left by the killed program: " << file.toStdString();

    QProcessEnvironment next = QProcessEnvironment::systemEnvironment();
    ASSERT_TRUE(startClockAt(next, QDateTime::currentDateTime()));
    for (const QString &file : clockFiles(killedPid))
        EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
    for (const QString &file : clockFiles(running.processId()))
        EXPECT_TRUE(QFileInfo::exists(file)) << "of a program still running: " << file.toStdString();
    running.kill();
    running.waitForFinished(10000);
    startClockAt(next, QDateTime::currentDateTime());
}
