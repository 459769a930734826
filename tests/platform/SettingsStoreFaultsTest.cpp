#include "FaultyFileSystem.h"
#include "platform/SettingsStore.h"
#include "StoreTestHelpers.h"
#include "TuvalekTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStorageInfo>

#include <sched.h>
#include <sys/mount.h>

#include <functional>
#include <map>

// A settings file that is sound but cannot be written (read-only, another owner's, on a
// read-only mount, on a full disk) keeps the user's settings: it is read, left exactly as
// it was, and the store says once why changes are not saved. Only damage moves a file
// aside (SettingsStoreTest covers that).
namespace {

using SaveState = SettingsStore::SaveState;

// The settings of a user who has used the application for a while.
const std::map<QString, Stored> &userSettings()
{
    static const std::map<QString, Stored> settings = {
        {"first_open", storedInt(1)},
        {"first_open_app", storedBool(true)},
        {"language_index", storedInt(1)},
        {"city_country", storedString("London")},
        {"latitude", storedDouble(51.5072)},
        {"longitude", storedDouble(-0.1276)},
        {"method_calcul_used_db", storedString("englandlondon")},
        {"time_zone", storedString("Europe/London")},
    };
    return settings;
}

void writeSettings(const QString &path)
{
    SettingsStore store(path);
    for (const auto &[key, value] : userSettings())
        value.writeTo(store, key);
}

// Every user setting reads back as written.
void expectUserSettings(const SettingsStore &store)
{
    for (const auto &[key, value] : userSettings()) {
        SCOPED_TRACE(key.toStdString());
        ASSERT_EQ(store.kind(key), value.kind);
        switch (value.kind) {
        case SettingsStore::Kind::Bool: EXPECT_EQ(store.boolValue(key), value.b); break;
        case SettingsStore::Kind::Int: EXPECT_EQ(store.intValue(key), value.i); break;
        case SettingsStore::Kind::Double: EXPECT_TRUE(sameDouble(store.doubleValue(key), value.d)); break;
        case SettingsStore::Kind::String: EXPECT_EQ(store.string(key), value.s); break;
        case SettingsStore::Kind::None: break;
        }
    }
}

// The files of the folder with their contents.
std::map<QString, QByteArray> folderContents(const QString &dir)
{
    std::map<QString, QByteArray> files;
    for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::Hidden))
        files[name] = fileBytes(QDir(dir).filePath(name));
    return files;
}

class SettingsStoreFaultsTest : public TuvalekTest
{
};

} // namespace

// Tests run as root, for whom a file's mode stops nothing: the faults are made in SQLite's
// file system layer (FaultyFileSystem), as the operating system reports them to a user.
TEST_F(SettingsStoreFaultsTest, SoundFileThatCannotBeWrittenKeepsTheUsersSettings)
{
    struct Case
    {
        const char *name;
        FaultyFileSystem::Fault fault;
        SaveState state;
        const char *why; // in the printed line
    } cases[] = {
        // chmod 0444, or a file of another user that this one may read.
        {"read-only file", FaultyFileSystem::Fault::ReadOnlyFile, SaveState::ReadOnly, "read-only"},
        {"read-only folder", FaultyFileSystem::Fault::ReadOnlyFolder, SaveState::ReadOnly, "cannot be written"},
        {"full disk at start-up", FaultyFileSystem::Fault::DiskFull, SaveState::DiskFull, "is full"},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString dir = tempPath(QStringLiteral("case%1").arg(n++));
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString path = dir + "/settings.sqlite";
        writeSettings(path);
        const QByteArray before = fileBytes(path);
        ASSERT_EQ(folderContents(dir).size(), 1u) << "a closed store leaves its file alone";

        FaultyFileSystem files(dir);
        files.setFault(c.fault);
        PrintedLines printed;
        {
            SettingsStore store(path);
            expectUserSettings(store);
            EXPECT_EQ(store.saveState(), c.state);
            EXPECT_FALSE(store.saveProblem().isEmpty());
            const QStringList lines = printed.take();
            ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
            EXPECT_TRUE(lines.first().contains(c.why)) << lines.first().toStdString();
            EXPECT_FALSE(lines.first().contains("moved")) << lines.first().toStdString();

            // Changes hold for the session, silently: the screen has said it once.
            for (int i = 0; i < 40; ++i)
                store.setInt(QStringLiteral("permission_auto_refresh_home_value"), i);
            store.setString("city_country", "Paris");
            EXPECT_EQ(store.string("city_country"), "Paris");
            EXPECT_EQ(store.intValue("permission_auto_refresh_home_value"), 39);
            store.sync();
            processEvents();
            EXPECT_TRUE(printed.take().isEmpty());
        }
        EXPECT_GT(files.refusedWrites(), 0) << "the fault was not met";

        files.setFault(FaultyFileSystem::Fault::None);
        // The file as it was; at most an empty log and index beside it.
        EXPECT_EQ(fileBytes(path), before) << "the file was touched";
        for (const auto &[name, bytes] : folderContents(dir)) {
            if (name != "settings.sqlite" && name != "settings.sqlite-shm") {
                EXPECT_TRUE(bytes.isEmpty()) << name.toStdString();
            }
        }
        SettingsStore reopened(path);
        expectUserSettings(reopened);
        EXPECT_EQ(reopened.saveState(), SaveState::Saving);
    }
}

TEST_F(SettingsStoreFaultsTest, DiskThatFillsDuringARunIsToldOnce)
{
    const QString dir = tempPath("run");
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString path = dir + "/settings.sqlite";
    writeSettings(path);
    FaultyFileSystem files(dir);
    PrintedLines printed;
    SettingsStore store(path);
    QSignalSpy changes(&store, &SettingsStore::saveStateChanged);
    ASSERT_EQ(store.saveState(), SaveState::Saving);

    files.setFault(FaultyFileSystem::Fault::DiskFull);
    for (int i = 0; i < 25; ++i)
        store.setInt(QStringLiteral("value_%1").arg(i), i);
    store.sync();
    processEvents();
    EXPECT_EQ(store.saveState(), SaveState::DiskFull);
    EXPECT_EQ(changes.count(), 1);
    const QStringList lines = printed.take();
    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.first().contains("full")) << lines.first().toStdString();
    EXPECT_EQ(store.intValue("value_24"), 24) << "kept in memory for the session";

    // Space again: writes reach the file, and the store says so once.
    files.setFault(FaultyFileSystem::Fault::None);
    store.setString("city_country", "Paris");
    processEvents();
    EXPECT_EQ(store.saveState(), SaveState::Saving);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(printed.take().size(), 1);
    store.sync();

    SettingsStore reader(path);
    EXPECT_EQ(reader.string("city_country"), "Paris");
    EXPECT_EQ(reader.intValue("value_24"), 24) << "what changed while the disk was full is saved too";
    EXPECT_EQ(reader.intValue("first_open"), 1);
    EXPECT_EQ(reader.string("method_calcul_used_db"), "englandlondon");
}

// The same on real file systems, where this process may make them: a private mount
// namespace, a read-only mount and a small full tmpfs. Skipped where mounting is not
// allowed.
namespace {

bool privateMounts()
{
    static const bool ok = unshare(CLONE_NEWNS) == 0
        && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return ok;
}

struct Mounted
{
    QString dir;
    bool ok = false;
    explicit Mounted(const QString &d, qint64 bytes) : dir(d)
    {
        QDir().mkpath(dir);
        const QByteArray options = "size=" + QByteArray::number(bytes);
        ok = mount("tmpfs", QFile::encodeName(dir).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    bool remountReadOnly()
    {
        return mount(nullptr, QFile::encodeName(dir).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    ~Mounted()
    {
        if (ok)
            umount2(QFile::encodeName(dir).constData(), MNT_DETACH);
    }
};

// Fills the file system of `dir` to the last byte.
void fill(const QString &dir)
{
    QFile filler(QDir(dir).filePath("filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();
    QFile one(QDir(dir).filePath("filler"));
    ASSERT_TRUE(one.open(QIODevice::Append));
    while (one.write("f", 1) == 1 && one.flush()) {
    }
}

} // namespace

TEST_F(SettingsStoreFaultsTest, RealReadOnlyMountAndFullDisk)
{
    if (!privateMounts())
        GTEST_SKIP() << "no private mount namespace here";
    struct Case
    {
        const char *name;
        bool readOnly;
        SaveState state;
    } cases[] = {
        {"read-only mount", true, SaveState::ReadOnly},
        {"full tmpfs", false, SaveState::DiskFull},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Mounted mounted(tempPath(QStringLiteral("mount%1").arg(n++)), 256 * 1024);
        if (!mounted.ok)
            GTEST_SKIP() << "tmpfs cannot be mounted here";
        const QString path = mounted.dir + "/settings.sqlite";
        writeSettings(path);
        if (c.readOnly)
            ASSERT_TRUE(mounted.remountReadOnly());
        else
            fill(mounted.dir);
        if (!c.readOnly) {
            ASSERT_EQ(QStorageInfo(mounted.dir).bytesAvailable(), 0);
        }
        const QByteArray before = fileBytes(path);

        PrintedLines printed;
        {
            SettingsStore store(path);
            expectUserSettings(store);
            EXPECT_EQ(store.saveState(), c.state) << store.saveProblem().toStdString();
            EXPECT_EQ(printed.take().size(), 1);
            store.setString("city_country", "Paris");
            EXPECT_EQ(store.string("city_country"), "Paris");
        }
        EXPECT_EQ(fileBytes(path), before);
        EXPECT_TRUE(QDir(mounted.dir).entryList({"settings.sqlite.corrupt-*"}, QDir::Files).isEmpty());
        SettingsStore reopened(path);
        expectUserSettings(reopened);
    }
}
