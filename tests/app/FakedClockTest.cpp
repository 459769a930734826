#include "FakedClock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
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
