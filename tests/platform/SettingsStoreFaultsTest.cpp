#include "PrivateMounts.h"
#include "CommittedStates.h"
#include "FaultyFileSystem.h"
#include "KilledWriter.h"
#include "platform/QuitOnSignals.h"
#include "platform/SettingsChanges.h"
#include "platform/SettingsStore.h"
#include "platform/SettingsStore_p.h"
#include "StoreTestHelpers.h"
#include "TuvalekTest.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTimer>
#include <SQLiteCpp/SQLiteCpp.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <future>
#include <map>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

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

// What a store changed in memory while its file could not be written is written once it
// can: at the next change, and by itself within a minute while changes wait. Only the
// keys changed since the file was read are written, so a value another writer put in
// the file meanwhile stays; a re-arm of the week made while nothing was saved is asked
// again, since what it armed may not have been kept either.
namespace {

// Sets the value under `key` in the file directly, as another writer would.
void writeSettingDirectly(const QString &path, const char *key, const char *value)
{
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Statement upsert(db, "INSERT INTO settings(key, kind, value) VALUES(?1, 4, ?2) "
                                 "ON CONFLICT(key) DO UPDATE SET kind = 4, value = excluded.value");
    upsert.bind(1, key);
    upsert.bind(2, value);
    upsert.exec();
}

// The changes a user makes while the file cannot be written: the 12-hour clock chosen,
// a setting removed, and the week armed from memory (the re-arm asked, then done).
void changeSettingsWhileNotSaving(SettingsStore &store)
{
    store.setString("time_format_value", "TIME_12");
    store.remove("method_calcul_used_db");
    store.setInt("save_alarm_state", 1);
    store.setInt("save_alarm_state", 0);
}

// The file holds the changes of changeSettingsWhileNotSaving, the re-arm asked again, and the
// user's other settings as they were.
void expectSettingsChangesSaved(const QString &path)
{
    SettingsStore reader(path);
    EXPECT_EQ(reader.string("time_format_value"), "TIME_12");
    EXPECT_FALSE(reader.contains("method_calcul_used_db"));
    EXPECT_EQ(reader.kind("save_alarm_state"), SettingsStore::Kind::Int);
    EXPECT_EQ(reader.intValue("save_alarm_state"), 1);
    EXPECT_EQ(reader.intValue("first_open"), 1);
    EXPECT_EQ(reader.intValue("language_index"), 1);
    EXPECT_EQ(reader.string("time_zone"), "Europe/London");
}

// The store's own timer that tries again while changes wait.
QTimer *settingsRetryTimerOf(SettingsStore &store)
{
    return store.findChild<QTimer *>(QStringLiteral("settings-save-retry"));
}

} // namespace

TEST_F(SettingsStoreFaultsTest, ChangesKeptWhileTheFileCouldNotBeWrittenAreSavedAtTheNextChange)
{
    struct Case
    {
        const char *name;
        FaultyFileSystem::Fault fault;
        SaveState state;
    } cases[] = {
        {"read-only folder at start-up", FaultyFileSystem::Fault::ReadOnlyFolder, SaveState::ReadOnly},
        {"full disk at start-up", FaultyFileSystem::Fault::DiskFull, SaveState::DiskFull},
        {"read-only file at start-up", FaultyFileSystem::Fault::ReadOnlyFile, SaveState::ReadOnly},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString dir = tempPath(QStringLiteral("again%1").arg(n++));
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString path = dir + "/settings.sqlite";
        writeSettings(path);
        const QByteArray before = fileBytes(path);

        FaultyFileSystem files(dir);
        files.setFault(c.fault);
        PrintedLines printed;
        SettingsStore store(path);
        ASSERT_EQ(store.saveState(), c.state);
        processEvents();
        printed.take();
        QSignalSpy changes(&store, &SettingsStore::saveStateChanged);

        changeSettingsWhileNotSaving(store);
        store.setInt("permission_auto_refresh_home_value", 1);
        processEvents();
        EXPECT_EQ(store.saveState(), c.state);
        EXPECT_EQ(fileBytes(path), before) << "written while it could not be";

        // Writable again. Meanwhile another writer changed a setting this store did not.
        files.setFault(FaultyFileSystem::Fault::None);
        writeSettingDirectly(path, "city_country", "Leeds");
        store.setInt("permission_auto_refresh_home_value", 2);
        ASSERT_TRUE(processEventsUntil([&] { return store.saveState() == SaveState::Saving; }))
            << store.saveProblem().toStdString();
        processEvents();
        EXPECT_EQ(changes.count(), 1);
        const QStringList lines = printed.take();
        ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines.first().contains("saved again")) << lines.first().toStdString();
        EXPECT_EQ(store.intValue("save_alarm_state"), 1);

        expectSettingsChangesSaved(path);
        SettingsStore reader(path);
        EXPECT_EQ(reader.string("city_country"), "Leeds") << "a stale value was written over the file";
        EXPECT_EQ(reader.intValue("permission_auto_refresh_home_value"), 2);
    }
}

// The quit's last try waits for a file that another program holds; a file that cannot be
// written for another reason is not waited for, however long the quit may take: the change
// is named lost at once.
TEST_F(SettingsStoreFaultsTest, TheQuitsLastTryDoesNotWaitForAFileThatCannotBeWritten)
{
    // The longest a quit may keep the process (a quit from the window). A last try that
    // waited would end at this deadline; half of it is margin enough for a busy machine.
    constexpr int kQuitMs = int(QuitOnSignals::kLongestQuitSeconds) * 1000;
    struct Case
    {
        const char *name;
        FaultyFileSystem::Fault fault;
        bool fromStart;
    } cases[] = {
        {"read-only folder at start-up", FaultyFileSystem::Fault::ReadOnlyFolder, true},
        {"read-only file at start-up", FaultyFileSystem::Fault::ReadOnlyFile, true},
        {"full disk at start-up", FaultyFileSystem::Fault::DiskFull, true},
        {"full disk during the run", FaultyFileSystem::Fault::DiskFull, false},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString dir = tempPath(QStringLiteral("quit%1").arg(n++));
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString path = dir + "/settings.sqlite";
        writeSettings(path);

        FaultyFileSystem files(dir);
        if (c.fromStart)
            files.setFault(c.fault);
        PrintedLines printed;
        SettingsStore store(path);
        processEvents();
        files.setFault(c.fault);
        store.setString("maghrib_mode_volume", "OFF");
        processEvents();
        ASSERT_NE(store.saveState(), SaveState::Saving);

        QElapsedTimer lastTry;
        lastTry.start();
        const QStringList lost = store.finishWriting(QDeadlineTimer(kQuitMs));
        const qint64 tookMs = lastTry.elapsed();
        EXPECT_TRUE(lost.contains("maghrib_mode_volume")) << lost.join(", ").toStdString();
        EXPECT_LT(tookMs, kQuitMs / 2) << "the last try waited for a hold that is not there";
        files.setFault(FaultyFileSystem::Fault::None);
        printed.take();
    }
}

// A store that stops trying the file says so, whatever it promised before: its state
// becomes SessionOnly (signalled), and the changes it keeps are no longer saved later.
// Another program changes a damaged file left in a read-only folder, or makes the file
// that could not be made, just as the folder becomes writable; the store leaves that file
// as the other program made it. Before, it stopped trying without a word, still
// "read-only" and promising to save.
TEST_F(SettingsStoreFaultsTest, StoreThatStopsTryingTheFileSaysSo)
{
    struct Case
    {
        const char *name;
        bool damaged;
    } cases[] = {
        {"a damaged file left in its place, changed by another program", true},
        {"a file that could not be made, made by another program", false},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString dir = tempPath(QStringLiteral("stops%1").arg(n++));
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString path = dir + "/settings.sqlite";
        if (c.damaged) {
            writeSettings(path);
            SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
            SQLite::Statement page(db, "SELECT pageno FROM dbstat WHERE name = 'sqlite_autoindex_settings_1'");
            ASSERT_TRUE(page.executeStep());
            const qint64 at = (page.getColumn(0).getInt64() - 1) * db.execAndGet("PRAGMA page_size").getInt64();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            file.seek(at);
            file.write(QByteArray(64, '\xa5'));
        }

        FaultyFileSystem files(dir);
        files.setFault(FaultyFileSystem::Fault::ReadOnlyFolder);
        PrintedLines printed;
        SettingsStore store(path);
        ASSERT_EQ(store.keptFromDamagedFile().has_value(), c.damaged);
        ASSERT_EQ(store.saveState(), SaveState::ReadOnly) << store.saveProblem().toStdString();
        ASSERT_TRUE(store.savesChangesLater());
        store.setString("city_country", "Paris");
        processEvents();
        QSignalSpy changes(&store, &SettingsStore::saveStateChanged);

        files.setFault(FaultyFileSystem::Fault::None);
        if (c.damaged) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::Append));
            file.write(QByteArray(4096, 'x'));
        } else {
            SettingsStore other(path);
            other.setString("city_country", "Oslo");
        }
        const QByteArray theirs = fileBytes(path);
        store.setInt("permission_auto_refresh_home_value", 3);
        ASSERT_TRUE(processEventsUntil([&] { return store.saveState() != SaveState::ReadOnly; }))
            << store.saveProblem().toStdString();
        processEvents();
        EXPECT_EQ(store.saveState(), SaveState::SessionOnly);
        EXPECT_EQ(changes.count(), 1);
        EXPECT_FALSE(store.savesChangesLater());
        EXPECT_TRUE(store.saveProblem().contains("another program")) << store.saveProblem().toStdString();
        EXPECT_EQ(store.string("city_country"), "Paris");
        EXPECT_EQ(store.intValue("permission_auto_refresh_home_value"), 3);
        EXPECT_EQ(fileBytes(path), theirs) << "written over the other program's file";
    }
}

// Changes written together reach the file together. A disk full at their commit leaves
// every one of them out of the file (a reader finds the place before, with its method),
// and once it has room they are saved at the same time. Each key changed is signalled in
// the order of the changes, and only those that changed.
TEST_F(SettingsStoreFaultsTest, ChangesWrittenTogetherReachTheFileTogether)
{
    const QString dir = tempPath("together");
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString path = dir + "/settings.sqlite";
    writeSettings(path);
    FaultyFileSystem files(dir);
    PrintedLines printed;
    SettingsStore store(path);
    processEvents();
    const auto readFile = [&path] {
        SQLite::Database reader(path.toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement query(reader, "SELECT key, value FROM settings WHERE key IN "
                                        "('city_country', 'time_zone', 'method_calcul_used_db') ORDER BY key");
        QStringList values;
        while (query.executeStep())
            values << QString::fromStdString(query.getColumn(1).getString());
        return values.join(u'|');
    };
    ASSERT_EQ(readFile(), "London|englandlondon|Europe/London");

    files.setFault(FaultyFileSystem::Fault::DiskFull);
    QStringList signalled;
    QObject::connect(&store, &SettingsStore::valueChanged, [&signalled](const QString &key) { signalled << key; });
    SettingsChanges paris(store);
    paris.setString("city_country", "Paris");
    paris.setString("language_index", "ignored");
    paris.remove("language_index");
    paris.setString("time_zone", "Europe/Paris");
    paris.setBool("first_open_app", true);  // as it was
    paris.setString("method_calcul_used_db", "paris");
    EXPECT_EQ(paris.string("city_country"), "Paris");
    EXPECT_FALSE(paris.contains("language_index"));
    EXPECT_EQ(store.string("city_country"), "London") << "written before the store was asked to";
    const QStringList changed = {"city_country", "language_index", "time_zone", "method_calcul_used_db"};
    EXPECT_EQ(store.write(paris), changed);
    processEvents();
    EXPECT_EQ(signalled, changed);
    EXPECT_EQ(store.saveState(), SaveState::DiskFull);
    EXPECT_EQ(store.string("method_calcul_used_db"), "paris") << "kept in memory for the session";
    EXPECT_EQ(readFile(), "London|englandlondon|Europe/London");
    printed.take();

    files.setFault(FaultyFileSystem::Fault::None);
    store.setInt("permission_auto_refresh_home_value", 1);
    processEvents();
    EXPECT_EQ(store.saveState(), SaveState::Saving);
    EXPECT_EQ(readFile(), "Paris|paris|Europe/Paris");
    SettingsStore reader(path);
    EXPECT_FALSE(reader.contains("language_index"));
    EXPECT_TRUE(reader.boolValue("first_open_app"));
}

// Changes that wait go in the commit of the next write. The file holds Paris; Jakarta is
// refused by a full disk and waits; once there is room, Bandung is written (in Jakarta's
// country and zone, with its method), which differs from what waits only in its name. A
// reader at every commit finds Paris whole, then Bandung whole, in one commit. Before,
// the write committed the name alone, and what waited followed in a second transaction:
// the file held "Bandung" in France, on Paris's zone and method, until then, and for good
// when that second commit was refused or the application killed before it.
TEST_F(SettingsStoreFaultsTest, ChangesThatWaitGoInTheNextCommit)
{
    struct Case
    {
        const char *name;
        bool together; // Bandung written as a set of changes, else its name alone
    } cases[] = {
        {"a place written together", true},
        {"a name written alone", false},
    };
    const QStringList place = {"city_country", "code_country", "time_zone", "method_calcul_used_db"};
    const auto placeChanges = [](const SettingsStore &store, const char *city, const char *code, const char *zone,
                                 const char *method) {
        SettingsChanges changes(store);
        changes.setString("city_country", city);
        changes.setString("code_country", code);
        changes.setString("time_zone", zone);
        changes.setString("method_calcul_used_db", method);
        return changes;
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString dir = tempPath(QStringLiteral("waiting%1").arg(n++));
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString path = dir + "/settings.sqlite";
        {
            SettingsStore first(path);
            first.write(placeChanges(first, "Paris", "FR", "Europe/Paris", "paris"));
        }
        FaultyFileSystem files(dir);
        CommittedStates file(path, place);
        PrintedLines printed;
        SettingsStore store(path);
        processEvents();

        files.setFault(FaultyFileSystem::Fault::DiskFull);
        store.write(placeChanges(store, "Jakarta", "ID", "Asia/Jakarta", "indonesia"));
        ASSERT_EQ(store.saveState(), SaveState::DiskFull);
        printed.take();

        files.setFault(FaultyFileSystem::Fault::None);
        file.record(true);
        if (c.together)
            store.write(placeChanges(store, "Bandung", "ID", "Asia/Jakarta", "indonesia"));
        else
            store.setString("city_country", "Bandung");
        file.record(false);
        processEvents();
        EXPECT_EQ(store.saveState(), SaveState::Saving) << store.saveProblem().toStdString();
        EXPECT_EQ(file.states(), QStringList{"Bandung|ID|Asia/Jakarta|indonesia"});
    }
}

TEST_F(SettingsStoreFaultsTest, ChangesWaitingAreSavedWithinAMinuteWithoutAnotherChange)
{
    struct Case
    {
        const char *name;
        bool fullAtStart; // else the disk fills during the run
    } cases[] = {
        {"full disk at start-up", true},
        {"disk that fills during the run", false},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString dir = tempPath(QStringLiteral("minute%1").arg(n++));
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString path = dir + "/settings.sqlite";
        writeSettings(path);
        FaultyFileSystem files(dir);
        if (c.fullAtStart)
            files.setFault(FaultyFileSystem::Fault::DiskFull);
        PrintedLines printed;
        SettingsStore store(path);
        files.setFault(FaultyFileSystem::Fault::DiskFull);
        changeSettingsWhileNotSaving(store);
        processEvents();
        ASSERT_EQ(store.saveState(), SaveState::DiskFull);

        files.setFault(FaultyFileSystem::Fault::None);
        // Nothing more is changed: the store's own timer, never more than a minute away,
        // tries again. It is run now rather than waited for.
        QTimer *retry = settingsRetryTimerOf(store);
        ASSERT_NE(retry, nullptr);
        ASSERT_TRUE(retry->isActive());
        EXPECT_LE(retry->interval(), 60 * 1000);
        retry->start(0);
        ASSERT_TRUE(processEventsUntil([&] { return store.saveState() == SaveState::Saving; }));
        EXPECT_FALSE(retry->isActive()) << "nothing waits any more";
        expectSettingsChangesSaved(path);
    }
}

// The same on real file systems, where this process may make them: a read-only mount
// and a small full tmpfs in a private mount namespace. Skipped where mounting is not
// allowed.
TEST_F(SettingsStoreFaultsTest, RealReadOnlyMountAndFullDisk)
{
    struct Case
    {
        const char *name;
        bool readOnly;
        bool crashed;  // the last writer was killed: its log and the log's index stay
        SaveState state;
    } cases[] = {
        {"read-only mount", true, false, SaveState::ReadOnly},
        {"read-only mount after a crash", true, true, SaveState::ReadOnly},
        {"full tmpfs", false, false, SaveState::DiskFull},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SmallTmpfs mounted(tempPath(QStringLiteral("mount%1").arg(n++)), 256 * 1024);
        if (!mounted.isMounted())
            GTEST_SKIP() << "no private mount namespace with a tmpfs here";
        const QString path = mounted.path() + "/settings.sqlite";
        if (c.crashed) {
            const KilledWriter writer = killWriterAfter(1, [&path](const Acknowledge &acknowledge) {
                SettingsStore store(path);
                for (const auto &[key, value] : userSettings())
                    value.writeTo(store, key);
                acknowledge();
                for (;;)
                    std::this_thread::sleep_for(std::chrono::seconds(1));
            });
            ASSERT_TRUE(writer.diedOfTheKill());
            ASSERT_TRUE(QFileInfo::exists(path + "-shm"));
        } else {
            writeSettings(path);
        }
        if (c.readOnly)
            ASSERT_TRUE(mounted.setReadOnly(true));
        else
            mounted.fill();
        if (!c.readOnly) {
            ASSERT_EQ(QStorageInfo(mounted.path()).bytesAvailable(), 0);
        }
        const QByteArray before = fileBytes(path);

        PrintedLines printed;
        {
            SettingsStore store(path);
            expectUserSettings(store);
            EXPECT_EQ(store.saveState(), c.state) << store.saveProblem().toStdString();
            const QStringList lines = printed.take();
            ASSERT_EQ(lines.size(), 1);
            // The folder, which the user can look at, not only the file.
            const QString folder = QDir::toNativeSeparators(QFileInfo(mounted.path()).absoluteFilePath());
            EXPECT_TRUE(store.saveProblem().contains(folder)) << store.saveProblem().toStdString();
            EXPECT_TRUE(lines.first().contains(folder)) << lines.first().toStdString();
            if (c.readOnly) {
                EXPECT_FALSE(store.saveProblem().contains("the file is read-only"))
                    << store.saveProblem().toStdString();
            }
            store.setString("city_country", "Paris");
            EXPECT_EQ(store.string("city_country"), "Paris");
        }
        EXPECT_EQ(fileBytes(path), before);
        EXPECT_TRUE(QDir(mounted.path()).entryList({"settings.sqlite.corrupt-*"}, QDir::Files).isEmpty());
        SettingsStore reopened(path);
        expectUserSettings(reopened);
    }
}

// On real file systems: a full tmpfs whose space comes back, and a read-only mount made
// writable again. What was chosen meanwhile reaches the file without a restart, and the
// file read at the start (as immutable, in the read-only folder) is not damaged.
TEST_F(SettingsStoreFaultsTest, RealDiskFreedAndMountMadeWritableSaveTheChanges)
{
    struct Case
    {
        const char *name;
        bool readOnly;
        SaveState state;
    } cases[] = {
        {"full tmpfs, then 164 KB freed", false, SaveState::DiskFull},
        {"read-only mount, then writable", true, SaveState::ReadOnly},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SmallTmpfs mounted(tempPath(QStringLiteral("freed%1").arg(n++)), 256 * 1024);
        if (!mounted.isMounted())
            GTEST_SKIP() << "no private mount namespace with a tmpfs here";
        const QString path = mounted.path() + "/settings.sqlite";
        writeSettings(path);
        {
            SettingsStore first(path);
            first.setString("time_format_value", "TIME_24");
        }
        if (c.readOnly)
            ASSERT_TRUE(mounted.setReadOnly(true));
        else
            mounted.fill();
        const QByteArray before = fileBytes(path);

        PrintedLines printed;
        SettingsStore store(path);
        ASSERT_EQ(store.saveState(), c.state) << store.saveProblem().toStdString();
        changeSettingsWhileNotSaving(store);
        processEvents();
        EXPECT_EQ(store.saveState(), c.state);
        EXPECT_EQ(fileBytes(path), before);

        if (c.readOnly) {
            ASSERT_TRUE(mounted.setReadOnly(false));
        } else {
            QFile filler(QDir(mounted.path()).filePath("filler"));
            ASSERT_TRUE(filler.resize(filler.size() - 164 * 1024));
        }
        store.setInt("permission_auto_refresh_home_value", 1);
        ASSERT_TRUE(processEventsUntil([&] { return store.saveState() == SaveState::Saving; }))
            << store.saveProblem().toStdString();
        EXPECT_EQ(store.intValue("save_alarm_state"), 1);
        store.sync();

        expectSettingsChangesSaved(path);
        SQLite::Database check(path.toStdString(), SQLite::OPEN_READONLY);
        EXPECT_EQ(check.execAndGet("PRAGMA quick_check").getString(), "ok");
    }
}

// A flush of the log into the file that fails for want of space loses nothing: the change
// is in the log, the next flush copies it. Saving has not stopped, so no alert says that
// changes cannot be saved, which nothing that waits would ever take back.
TEST_F(SettingsStoreFaultsTest, FlushThatTheFullDiskRefusesIsNotAFailedSave)
{
    const QString dir = tempPath("flush");
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString path = dir + "/settings.sqlite";
    writeSettings(path);
    FaultyFileSystem files(dir);
    SettingsStore store(path);
    store.setString("city_country", "Paris");
    ASSERT_EQ(store.saveState(), SaveState::Saving);

    PrintedLines printed;
    files.setFault(FaultyFileSystem::Fault::DiskFull);
    store.sync();
    ASSERT_GT(files.refusedWrites(), 0) << "the flush was not refused";
    EXPECT_EQ(store.saveState(), SaveState::Saving);
    const QStringList lines = printed.take();
    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.first().contains("safe in its log")) << lines.first().toStdString();
    store.sync();
    EXPECT_TRUE(printed.take().isEmpty()) << "said once";

    files.setFault(FaultyFileSystem::Fault::None);
    store.sync();
    store.setString("time_zone", "Europe/Paris");
    EXPECT_EQ(store.saveState(), SaveState::Saving);
    SettingsStore reader(path);
    EXPECT_EQ(reader.string("city_country"), "Paris");
    EXPECT_EQ(reader.string("time_zone"), "Europe/Paris");
}

// A damaged file in a folder that cannot be written (a read-only mount) cannot be set
// aside: it is left in its place, as it was, and what still reads of it is used. Once the
// folder can be written the damaged file goes aside and a new store holds the settings of
// the session, with what was changed meanwhile, within the store's minute, changed again
// or not.
TEST_F(SettingsStoreFaultsTest, DamagedFileOnAReadOnlyMountIsReplacedOnceItCanBe)
{
    struct Case
    {
        const char *name;
        bool changedMeanwhile;
    } cases[] = {
        {"a change made meanwhile, the damage told", true},
        {"nothing changed meanwhile, nothing told", false},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SmallTmpfs mounted(tempPath(QStringLiteral("damaged-mount%1").arg(n++)), 512 * 1024);
        if (!mounted.isMounted())
            GTEST_SKIP() << "no private mount namespace with a tmpfs here";
        const QString path = mounted.path() + "/settings.sqlite";
        writeSettings(path);
        {
            // A page of the key index, which no setting needs: every setting still reads.
            SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
            SQLite::Statement page(db, "SELECT pageno FROM dbstat WHERE name = 'sqlite_autoindex_settings_1'");
            ASSERT_TRUE(page.executeStep());
            const qint64 at = (page.getColumn(0).getInt64() - 1) * db.execAndGet("PRAGMA page_size").getInt64();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            file.seek(at);
            file.write(QByteArray(64, '\xa5'));
        }
        const QByteArray damaged = fileBytes(path);
        const std::map<QString, QByteArray> asFound = folderContents(mounted.path());
        ASSERT_TRUE(mounted.setReadOnly(true));

        PrintedLines printed;
        SettingsStore store(path);
        ASSERT_TRUE(store.keptFromDamagedFile().has_value());
        EXPECT_EQ(*store.keptFromDamagedFile(), int(userSettings().size()));
        EXPECT_FALSE(store.damagedFileSetAside());
        EXPECT_EQ(store.saveState(), SaveState::ReadOnly) << store.saveProblem().toStdString();
        EXPECT_TRUE(store.savesChangesLater());
        expectUserSettings(store);
        const QStringList lines = printed.take();
        ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines.first().contains("left as it is")) << lines.first().toStdString();
        // Unusable for the damage, which cannot be replaced for the folder.
        EXPECT_TRUE(lines.first().contains("unusable (damaged database")) << lines.first().toStdString();
        if (c.changedMeanwhile) {
            changeSettingsWhileNotSaving(store);
            store.damageNoticeTold();
        }
        processEvents();
        EXPECT_TRUE(folderContents(mounted.path()) == asFound) << "the damaged file was not left as it was";

        ASSERT_TRUE(mounted.setReadOnly(false));
        // The store's own timer, never more than a minute away, tries again; it is run now
        // rather than waited for.
        QTimer *retry = settingsRetryTimerOf(store);
        ASSERT_NE(retry, nullptr);
        ASSERT_TRUE(retry->isActive());
        EXPECT_LE(retry->interval(), 60 * 1000);
        retry->start(0);
        ASSERT_TRUE(processEventsUntil([&] { return store.saveState() == SaveState::Saving; }))
            << store.saveProblem().toStdString();
        EXPECT_TRUE(store.damagedFileSetAside());
        store.sync();

        const QStringList copies = QDir(mounted.path())
                                       .entryList({"settings.sqlite.corrupt-*"}, QDir::Files)
                                       .filter(QRegularExpression(R"(\.corrupt-\d{8}-\d{6}$)"));
        ASSERT_EQ(copies.size(), 1) << copies.join(' ').toStdString();
        EXPECT_EQ(fileBytes(mounted.filePath(copies.first())), damaged);
        // Told of the damage or not, the next start knows it.
        SettingsStore reader(path);
        EXPECT_EQ(reader.keptFromDamagedFile().has_value(), !c.changedMeanwhile);
        if (c.changedMeanwhile)
            expectSettingsChangesSaved(path);
        else
            expectUserSettings(reader);
    }
}

namespace {

// The step of the replacement at which the child below ends.
const char *g_endAtReplacementStep = nullptr;

void endAtReplacementStep(const char *step)
{
    if (g_endAtReplacementStep && std::strcmp(step, g_endAtReplacementStep) == 0)
        std::raise(SIGKILL);
}

} // namespace

// A replacement of a damaged file cut short after the damaged file's log was removed, its
// new store built but not yet in place; the next start finds the folder read-only (a file
// system remounted read-only after the power cut, say). The session is served from the new
// store, which holds the change that was only in the removed log, and once the folder can
// be written the new store, with the session's changes, takes the file's name. Before, the
// start read the damaged file without its log and later built a new store from that,
// over the one that held the change.
TEST_F(SettingsStoreFaultsTest, ReplacementCutShortBeforeTheNewStoreTookTheNameOnAReadOnlyMount)
{
    SmallTmpfs mounted(tempPath(QStringLiteral("cut-short")), 1024 * 1024);
    if (!mounted.isMounted())
        GTEST_SKIP() << "no private mount namespace with a tmpfs here";
    const QString path = mounted.path() + "/settings.sqlite";
    writeSettings(path);
    // A change still in the log, as a session that ended without closing leaves it.
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        SettingsStore session(path);
        session.setString("city_country", "York");
        _exit(0);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_GT(QFileInfo(path + "-wal").size(), 0);
    {
        // A page of the key index, which no setting needs.
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement page(db, "SELECT pageno FROM dbstat WHERE name = 'sqlite_autoindex_settings_1'");
        ASSERT_TRUE(page.executeStep());
        const qint64 at = (page.getColumn(0).getInt64() - 1) * db.execAndGet("PRAGMA page_size").getInt64();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(at);
        file.write(QByteArray(64, '\xa5'));
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        g_endAtReplacementStep = "damaged log removed";
        settings_detail::setReplacementStepHook(&endAtReplacementStep);
        SettingsStore killed(path);
        _exit(3);
    }
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "not ended at the step";
    ASSERT_TRUE(QFileInfo::exists(path + ".recovered"));
    ASSERT_FALSE(QFileInfo::exists(path + "-wal"));

    ASSERT_TRUE(mounted.setReadOnly(true));
    PrintedLines printed;
    SettingsStore store(path);
    EXPECT_EQ(store.string("city_country"), "York");
    EXPECT_EQ(store.string("time_zone"), "Europe/London");
    EXPECT_EQ(store.saveState(), SaveState::ReadOnly) << store.saveProblem().toStdString();
    EXPECT_TRUE(store.savesChangesLater());
    ASSERT_TRUE(store.keptFromDamagedFile().has_value()) << "the damage was never told";
    EXPECT_FALSE(store.damagedFileSetAside());
    store.setString("time_format_value", "TIME_12");
    processEvents();

    ASSERT_TRUE(mounted.setReadOnly(false));
    QTimer *retry = settingsRetryTimerOf(store);
    ASSERT_NE(retry, nullptr);
    ASSERT_TRUE(retry->isActive());
    retry->start(0);
    ASSERT_TRUE(processEventsUntil([&] { return store.saveState() == SaveState::Saving; }))
        << store.saveProblem().toStdString();
    EXPECT_TRUE(store.damagedFileSetAside());
    EXPECT_FALSE(QFileInfo::exists(path + ".recovered"));
    store.damageNoticeTold();

    SettingsStore reader(path);
    EXPECT_EQ(reader.string("city_country"), "York");
    EXPECT_EQ(reader.string("time_format_value"), "TIME_12");
    EXPECT_EQ(reader.string("time_zone"), "Europe/London");
    EXPECT_FALSE(reader.keptFromDamagedFile().has_value());
}

// The real faults above hold for every thread of the test, also one that started before
// the mount, as Qt's own threads do: it finds the full tmpfs full. Before, the mount
// namespace held only the thread that mounted, and others wrote to the folder beneath.
TEST_F(SettingsStoreFaultsTest, RealFullDiskIsFullForEveryThreadOfTheTest)
{
    std::promise<QString> folderGiven;
    std::promise<qint64> writtenSeen;
    std::thread other([folder = folderGiven.get_future(), &writtenSeen]() mutable {
        const QString dir = folder.get();
        QFile file(QDir(dir).filePath(QStringLiteral("late")));
        qint64 written = 0;
        if (!dir.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            written = file.write(QByteArray(4096, 'l'));
        writtenSeen.set_value(written);
    });
    SmallTmpfs mounted(tempPath(QStringLiteral("threads")), 256 * 1024);
    if (mounted.isMounted())
        mounted.fill();
    folderGiven.set_value(mounted.isMounted() ? mounted.path() : QString());
    const qint64 written = writtenSeen.get_future().get();
    other.join();
    if (!mounted.isMounted())
        GTEST_SKIP() << "no private mount namespace with a tmpfs here";
    EXPECT_EQ(written, -1) << "the other thread wrote past the full tmpfs";
}
