#include "platform/SingleInstance.h"

#include "platform/RuntimeFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>

// The bus name is keyed by the folder as the file system knows it: written otherwise,
// through a link, or not made yet, one folder gives one name; two folders give two.
TEST(SingleInstanceTest, BusNameIsValidAndKeyedByTheCanonicalFolder)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString data = root.filePath(QStringLiteral("data/Tuvalek/tuvalek"));
    ASSERT_TRUE(QDir().mkpath(data));
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("data")), root.filePath(QStringLiteral("linked"))));

    const QString name = SingleInstance::busNameFor(data);
    // Elements of letters, digits, "_" and "-", none beginning with a digit.
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z_-][A-Za-z0-9_-]*(\\.[A-Za-z_-][A-Za-z0-9_-]*)+$"));
    EXPECT_TRUE(valid.match(name).hasMatch()) << name.toStdString();
    EXPECT_LE(name.size(), 255);

    struct Row
    {
        const char *what;
        QString folder;
        bool same;
    };
    const Row rows[] = {
        {"with a trailing slash", data + QLatin1Char('/'), true},
        {"through ..", root.filePath(QStringLiteral("data/Tuvalek/../Tuvalek/tuvalek")), true},
        {"through a link", root.filePath(QStringLiteral("linked/Tuvalek/tuvalek")), true},
        {"another folder", root.filePath(QStringLiteral("data/Tuvalek/other")), false},
        {"a folder with spaces and accents", root.filePath(QStringLiteral("données de test/tuvalek")), false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        const QString other = SingleInstance::busNameFor(row.folder);
        EXPECT_TRUE(valid.match(other).hasMatch()) << other.toStdString();
        EXPECT_EQ(other == name, row.same) << other.toStdString();
    }

    // A folder not made yet, under a link, keys as it will once made.
    const QString later = root.filePath(QStringLiteral("linked/Tuvalek/later"));
    const QString before = SingleInstance::busNameFor(later);
    ASSERT_TRUE(QDir().mkpath(later));
    EXPECT_EQ(SingleInstance::busNameFor(root.filePath(QStringLiteral("data/Tuvalek/later"))), before);
}

// Without a session bus: the lock holds the folder, and the second claim reaches the
// first through the local socket, also when it sees another runtime folder (one start with
// XDG_RUNTIME_DIR, one from a shell without it). A claim on another folder is not held.
TEST(SingleInstanceTest, WithoutABusTheLockHoldsAndTheSecondClaimReachesTheFirst)
{
    QTemporaryDir runtime;
    QTemporaryDir otherRuntime;
    QTemporaryDir data;
    ASSERT_TRUE(runtime.isValid() && otherRuntime.isValid() && data.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("DBUS_SESSION_BUS_ADDRESS", QFile::encodeName(QStringLiteral("unix:path=") + runtime.filePath(QStringLiteral("no-bus"))));

    SingleInstance first(data.filePath(QStringLiteral("one")));
    ASSERT_EQ(first.claim(), SingleInstance::Claim::Running);
    QSignalSpy asked(&first, &SingleInstance::activationRequested);

    const QString runtimeFolders[] = {runtime.path(), otherRuntime.path()};
    for (const QString &runtimeFolder : runtimeFolders) {
        SCOPED_TRACE(runtimeFolder.toStdString());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder));
        // From another thread, as from another process: the first answers from its loop.
        SingleInstance::Claim secondClaim = SingleInstance::Claim::Running;
        std::unique_ptr<QThread> second(QThread::create([&] {
            SingleInstance instance(data.filePath(QStringLiteral("one")));
            secondClaim = instance.claim();
        }));
        second->start();
        const qsizetype before = asked.size();
        EXPECT_TRUE(asked.wait(15000));
        EXPECT_TRUE(second->wait(15000));
        EXPECT_EQ(secondClaim, SingleInstance::Claim::AnotherRuns);
        EXPECT_EQ(asked.size(), before + 1);
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));

    SingleInstance elsewhere(data.filePath(QStringLiteral("two")));
    EXPECT_EQ(elsewhere.claim(), SingleInstance::Claim::Running);
    // The folder is held itself, and its socket is found there whatever runtime folder a
    // start sees; the lock file stays in the runtime folder.
    EXPECT_EQ(QDir(data.filePath(QStringLiteral("two"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("tuvalek.socket")});
}

// Without a bus, a lock file whose holder has ended is taken over even when the process id
// it names is alive and has the holder's name (given since to another copy); a lock file
// that a live process holds is never taken, however long nobody answers for it.
TEST(SingleInstanceTest, ALockFileIsTakenOverOnlyWhenNobodyHoldsIt)
{
    struct Row
    {
        const char *what;
        bool heldByALiveLock;
        SingleInstance::Claim expected;
    };
    const Row rows[] = {
        {"left by a copy that ended, its id now a live process's", false, SingleInstance::Claim::Running},
        {"held by a live process that does not answer", true, SingleInstance::Claim::AnotherRuns},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir runtime;
        QTemporaryDir data;
        ASSERT_TRUE(runtime.isValid() && data.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        qputenv("DBUS_SESSION_BUS_ADDRESS", QFile::encodeName(QStringLiteral("unix:path=") + runtime.filePath(QStringLiteral("no-bus"))));
        const QString folder = data.filePath(QStringLiteral("one"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString lockPath = RuntimeFolder::fileFor(QFileInfo(folder).canonicalFilePath(), QStringLiteral("app.lock"));

        QLockFile live(lockPath);
        if (row.heldByALiveLock) {
            ASSERT_TRUE(live.tryLock(0));
        } else {
            // As the killed copy wrote it: this process's id and name, this machine.
            QFile left(lockPath);
            ASSERT_TRUE(left.open(QIODevice::WriteOnly));
            left.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n'
                       + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n'
                       + QSysInfo::machineHostName().toUtf8() + '\n');
        }
        const QByteArray before = [&] {
            QFile file(lockPath);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();

        QElapsedTimer took;
        took.start();
        SingleInstance instance(folder);
        EXPECT_EQ(instance.claim(), row.expected);
        if (row.expected == SingleInstance::Claim::Running) {
            EXPECT_LT(took.elapsed(), 5000);
        } else {
            QFile file(lockPath);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), before);
        }
    }
}
