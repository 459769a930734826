#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
// first through the local socket. A claim on another folder is not held.
TEST(SingleInstanceTest, WithoutABusTheLockHoldsAndTheSecondClaimReachesTheFirst)
{
    QTemporaryDir runtime;
    QTemporaryDir data;
    ASSERT_TRUE(runtime.isValid() && data.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("DBUS_SESSION_BUS_ADDRESS", QFile::encodeName(QStringLiteral("unix:path=") + runtime.filePath(QStringLiteral("no-bus"))));

    SingleInstance first(data.filePath(QStringLiteral("one")));
    ASSERT_EQ(first.claim(), SingleInstance::Claim::Running);
    QSignalSpy asked(&first, &SingleInstance::activationRequested);

    {
        SingleInstance second(data.filePath(QStringLiteral("one")));
        EXPECT_EQ(second.claim(), SingleInstance::Claim::AnotherRuns);
    }
    // The first takes the request once its loop runs.
    EXPECT_TRUE(asked.wait(5000));
    EXPECT_EQ(asked.size(), 1);

    SingleInstance elsewhere(data.filePath(QStringLiteral("two")));
    EXPECT_EQ(elsewhere.claim(), SingleInstance::Claim::Running);
    // Nothing of the data folder is used for the lock while there is a runtime folder.
    EXPECT_TRUE(QDir(data.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}
