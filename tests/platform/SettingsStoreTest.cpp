/*
 * Drives the settings store through its public calls and checks what it returns, signals, prints
 * and leaves on disk. The early tests write typed values and read them back through the store,
 * through the setting types built on it and after reopening the file. The later ones damage,
 * truncate or replace the SQLite file, or kill a process while it writes or recovers, then open a
 * store on the same path and compare it with an expectation worked out separately. The fixture
 * supplies the installed stores and temporary paths, while PrintedLines collects messages and has
 * to exist before the store whose messages are checked. Scopes matter throughout: a closing brace
 * often closes a store or connection so that the next step sees the finished file.
 */
#include "platform/AppStorage.h"
#include "platform/Setting.h"
#include "platform/SettingsChanges.h"
#include "KilledWriter.h"
#include "platform/SettingsStore.h"
#include "platform/SettingsStore_p.h"
#include "platform/SettingsRecovery.h"
#include "StoreTestHelpers.h"
#include "TuvalekTest.h"
#include "UserSettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

// NaN compares unequal to itself, so values that may be NaN are checked with sameDouble rather
// than with EXPECT_EQ.
constexpr double nan_ = std::numeric_limits<double>::quiet_NaN();
constexpr double inf_ = std::numeric_limits<double>::infinity();
constexpr qint64 int64Max = std::numeric_limits<qint64>::max();
constexpr qint64 int64Min = std::numeric_limits<qint64>::min();

using Kind = SettingsStore::Kind;

class SettingsStoreTest : public TuvalekTest
{
protected:
    // Asks for the path of a file it does not create and drops the name, which leaves the folder
    // to be listed for copies set aside.
    QString tempDir() const { return QFileInfo(tempPath("x")).absolutePath(); }
};

// ---------------------------------------------------------------------------------
// Reads of every stored kind through every reader, and through the binding type.
// The rules are the store's documented conversions.

struct ConversionCase
{
    const char *name;
    // Writing the absent state removes the key, so one table can cover missing keys as well as the
    // four stored kinds.
    Stored stored;
    bool asBool;
    // A fraction is cut toward zero, -7.5 giving -7, and a number beyond 64 bits stops at the
    // nearest end of the range.
    qint64 asInt;
    double asDouble;
    // Empty for the absent row alone: a stored empty string still has a text, of length zero.
    std::optional<QString> asString;
    // Stricter than asInt: the number must be whole and fit 64 bits. A stored 12.9 reads as 12
    // through intValue but gives the binding's default.
    std::optional<qint64> asIntBinding; // none: the binding's default
};

// Text and numbers follow different rules for truth: the integer 42 is true, while the text "42"
// is false and the text "1" is true. At the edges, 9223372036854775807.0 rounds to 2^63 as a
// double, which is why the "int max" row has a double that is one more than its integer. -2^63 is
// exactly the smallest integer, so the binding accepts it, though it refuses 2^63.
const ConversionCase conversionCases[] = {
    {"absent", absent(), false, 0, 0.0, std::nullopt, std::nullopt},
    {"bool true", storedBool(true), true, 1, 1.0, "true", 1},
    {"bool false", storedBool(false), false, 0, 0.0, "false", 0},
    {"int 0", storedInt(0), false, 0, 0.0, "0", 0},
    {"int -42", storedInt(-42), true, -42, -42.0, "-42", -42},
    {"int max", storedInt(int64Max), true, int64Max, 9223372036854775807.0, "9223372036854775807",
     int64Max},
    {"int min", storedInt(int64Min), true, int64Min, -9223372036854775808.0,
     "-9223372036854775808", int64Min},
    // Past the range of an int: 2^32 + 5 and -(2^32 + 5).
    {"int 2^32+5", storedInt(4294967301), true, 4294967301, 4294967301.0, "4294967301", 4294967301},
    {"int -(2^32+5)", storedInt(-4294967301), true, -4294967301, -4294967301.0, "-4294967301", -4294967301},
    {"double 12.9", storedDouble(12.9), true, 12, 12.9, "12.9", std::nullopt},
    {"double -7.5", storedDouble(-7.5), true, -7, -7.5, "-7.5", std::nullopt},
    {"double 0.5", storedDouble(0.5), true, 0, 0.5, "0.5", std::nullopt},
    {"double 2.0", storedDouble(2.0), true, 2, 2.0, "2", 2},
    {"double 2.5", storedDouble(2.5), true, 2, 2.5, "2.5", std::nullopt},
    {"double -3.0", storedDouble(-3.0), true, -3, -3.0, "-3", -3},
    {"double -0.0", storedDouble(-0.0), false, 0, -0.0, "0", 0},
    {"double NaN", storedDouble(nan_), false, 0, nan_, "nan", std::nullopt},
    {"double +inf", storedDouble(inf_), true, int64Max, inf_, "inf", std::nullopt},
    {"double -inf", storedDouble(-inf_), true, int64Min, -inf_, "-inf", std::nullopt},
    {"double 1e30", storedDouble(1e30), true, int64Max, 1e30, "1e+30", std::nullopt},
    {"double -1e30", storedDouble(-1e30), true, int64Min, -1e30, "-1e+30", std::nullopt},
    // 2^63 is whole but one beyond the largest integer.
    {"double 2^63", storedDouble(9223372036854775808.0), true, int64Max, 9223372036854775808.0,
     "9223372036854776000", std::nullopt},
    {"double -2^63", storedDouble(-9223372036854775808.0), true, int64Min, -9223372036854775808.0,
     "-9223372036854776000", int64Min},
    {"string true", storedString("true"), true, 0, 0.0, "true", std::nullopt},
    {"string YES", storedString("YES"), true, 0, 0.0, "YES", std::nullopt},
    {"string 1", storedString("1"), true, 1, 1.0, "1", 1},
    {"string no", storedString("no"), false, 0, 0.0, "no", std::nullopt},
    {"string 42", storedString("42"), false, 42, 42.0, "42", 42},
    {"string 3.0", storedString("3.0"), false, 3, 3.0, "3.0", 3},
    {"string 12.9", storedString("12.9"), false, 12, 12.9, "12.9", std::nullopt},
    {"string -7.5", storedString("-7.5"), false, -7, -7.5, "-7.5", std::nullopt},
    {"string abc", storedString("abc"), false, 0, 0.0, "abc", std::nullopt},
    {"string empty", storedString(""), false, 0, 0.0, "", std::nullopt},
};

TEST_F(SettingsStoreTest, ReadsConvertBetweenKinds)
{
    // One key serves every row of the table, so each write also replaces a value that is often of
    // another kind.
    const QString key = QStringLiteral("times_adjustment_Fajr");
    for (const ConversionCase &c : conversionCases) {
        SCOPED_TRACE(c.name);
        c.stored.writeTo(store(), key);

        EXPECT_EQ(store().kind(key), c.stored.kind);
        EXPECT_EQ(store().contains(key), c.stored.kind != Kind::None);
        EXPECT_EQ(store().boolValue(key), c.asBool);
        EXPECT_EQ(store().intValue(key), c.asInt);
        // The NaN row would fail a plain equality check even when the store is right.
        EXPECT_PRED2(sameDouble, store().doubleValue(key), c.asDouble);
        EXPECT_EQ(store().stringValue(key), c.asString);
        // This reader folds a missing key into an empty string; callers that must tell the two
        // apart need stringValue or contains.
        EXPECT_EQ(store().string(key), c.asString.value_or(QString()));

        // The default of 5 matches no number that the table expects from the binding, so a
        // fallback cannot pass for a converted value.
        AppStorage asInt(key, AppStorage::Int, 5, nullptr, &store());
        EXPECT_EQ(asInt.value(), QVariant(c.asIntBinding.value_or(5)));
        // An int setting reads a number past its range at the range's end, never wrapped
        // into it: 2^32 + 5 read as 5 would pass for a sound count or slot number.
        const Setting<int> intSetting(key, 5, 0);
        // The clamp works on 64 bits and the cast comes after it: 4294967301 becomes 2147483647,
        // where a cast alone would give 5. The default applies to a missing key only, so the text
        // "abc" gives 0 here although the binding above gives 5 for it.
        const int asIntSetting = c.stored.kind == Kind::None
                                     ? 5
                                     : int(std::clamp<qint64>(c.asInt, std::numeric_limits<int>::min(),
                                                              std::numeric_limits<int>::max()));
        EXPECT_EQ(intSetting.read(&store()), asIntSetting);
        // With nothing changed in it, this object must read the same as the store beneath it.
        SettingsChanges changes(store());
        EXPECT_EQ(intSetting.read(changes), asIntSetting);
        AppStorage asDouble(key, AppStorage::Double, 10.0, nullptr, &store());
        // The default stands in for a missing key only. Text that is no number, such as "abc",
        // reads as 0.0 and not as 10.0.
        if (c.stored.kind == Kind::None)
            EXPECT_EQ(asDouble.value(), QVariant(10.0));
        else
            EXPECT_PRED2(sameDouble, asDouble.value().toDouble(), c.asDouble);
        // The default is true because an absent key already reads as false from the store; with
        // false, the two results would look the same.
        AppStorage asBool(key, AppStorage::Bool, true, nullptr, &store());
        EXPECT_EQ(asBool.value(), QVariant(c.stored.kind == Kind::None ? true : c.asBool));
        AppStorage asString(key, AppStorage::String, QStringLiteral("dflt"), nullptr, &store());
        EXPECT_EQ(asString.value(), QVariant(c.asString.value_or(QStringLiteral("dflt"))));
    }
}

TEST_F(SettingsStoreTest, ValueReturnsTheStoredKind)
{
    store().setBool("b", true);
    store().setInt("i", 7);
    store().setDouble("d", 7.5);
    store().setString("s", "seven");
    EXPECT_EQ(store().value("b").typeId(), QMetaType::Bool);
    // Integers come back as 64-bit values, so a caller that compares types must expect LongLong
    // and not Int.
    EXPECT_EQ(store().value("i").typeId(), QMetaType::LongLong);
    EXPECT_EQ(store().value("d").typeId(), QMetaType::Double);
    EXPECT_EQ(store().value("s").typeId(), QMetaType::QString);
    // A key that was not written gives an invalid QVariant, which differs from each of the four
    // kinds, an empty string included.
    EXPECT_FALSE(store().value("never").isValid());
}

TEST_F(SettingsStoreTest, SetValueKeepsTheVariantsKind)
{
    struct Case
    {
        const char *name;
        QVariant written;
        // Checked apart from the value, because the readers convert between kinds and would hide a
        // value stored under the wrong one.
        Kind kind;
        QVariant read;
    };
    // Integers of any width become 64-bit signed ones if they fit: 4000000000 is past a signed
    // 32-bit int but is kept as a number. 18446744073709551615 is past the signed 64-bit range and
    // is stored as its decimal text instead of wrapping to -1. The float 1.5 has an exact double,
    // so the comparison needs no tolerance.
    const Case cases[] = {
        {"bool", QVariant(true), Kind::Bool, QVariant(true)},
        {"int", QVariant(int(-3)), Kind::Int, QVariant(qlonglong(-3))},
        {"uint", QVariant(uint(4000000000u)), Kind::Int, QVariant(qlonglong(4000000000LL))},
        {"longlong", QVariant(qlonglong(int64Min)), Kind::Int, QVariant(qlonglong(int64Min))},
        {"ulonglong in range", QVariant(qulonglong(12)), Kind::Int, QVariant(qlonglong(12))},
        {"ulonglong beyond", QVariant(qulonglong(18446744073709551615ULL)), Kind::String,
         QVariant(QStringLiteral("18446744073709551615"))},
        {"double", QVariant(12.9), Kind::Double, QVariant(12.9)},
        {"float", QVariant(1.5f), Kind::Double, QVariant(1.5)},
        {"string", QVariant(QStringLiteral("ON")), Kind::String, QVariant(QStringLiteral("ON"))},
        {"date as text", QVariant(QDate(2026, 3, 10)), Kind::String,
         QVariant(QStringLiteral("2026-03-10"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        store().setValue("v", c.written);
        EXPECT_EQ(store().kind("v"), c.kind);
        EXPECT_EQ(store().value("v"), c.read);
        // QVariant equality converts between numeric types, so an int 12 would equal a long long
        // 12; the type needs a check of its own.
        EXPECT_EQ(store().value("v").metaType(), c.read.metaType());
    }
}

// ---------------------------------------------------------------------------------
// Change signals.

TEST_F(SettingsStoreTest, SignalsOnlyRealChangesAndOnlyAfterTheWriterReturns)
{
    struct Case
    {
        const char *name;
        Stored first;
        Stored second;
        int expectedSignals; // for the second write
    };
    // A change is judged by kind and value together. Integer 1 replaced by double 1.0 signals
    // although the numbers are equal, and 0.0 replaced by -0.0 signals although == calls them
    // equal. NaN over NaN stays silent although == calls them different.
    const Case cases[] = {
        {"same int", storedInt(1), storedInt(1), 0},
        {"other int", storedInt(1), storedInt(2), 1},
        {"int to equal double", storedInt(1), storedDouble(1.0), 1},
        {"bool true to int 1", storedBool(true), storedInt(1), 1},
        {"same double", storedDouble(2.5), storedDouble(2.5), 0},
        {"NaN again", storedDouble(nan_), storedDouble(nan_), 0},
        {"zero to negative zero", storedDouble(0.0), storedDouble(-0.0), 1},
        {"same string", storedString("ON"), storedString("ON"), 0},
        {"string case", storedString("ON"), storedString("on"), 1},
        {"empty string removed", storedString(""), absent(), 1},
        {"absent removed", absent(), absent(), 0},
        {"int 0 over absent", absent(), storedInt(0), 1},
    };

    int count = 0;
    QStringList keys;
    QObject::connect(&store(), &SettingsStore::valueChanged, [&](const QString &key) {
        ++count;
        keys << key;
    });

    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh key for each case (key_0, key_1 and so on) keeps a value left by one case from
        // turning the next first write into a change.
        const QString key = QStringLiteral("key_%1").arg(n++);
        c.first.writeTo(store(), key);
        // Delivers the signal of the first write before the counters are cleared; left pending, it
        // would be counted as the second write's.
        processEvents();
        count = 0;
        keys.clear();

        c.second.writeTo(store(), key);
        // The setter only queues the signal. A writer can therefore finish its own work before an
        // observer runs, and needs an event loop turn for observers to hear of it.
        EXPECT_EQ(count, 0) << "delivered before the writer returned";
        processEvents();
        EXPECT_EQ(count, c.expectedSignals);
        if (c.expectedSignals > 0) {
            // The signal carries the key that was written, and it arrives once.
            EXPECT_EQ(keys, QStringList{key});
        }
    }
}

TEST_F(SettingsStoreTest, ObserverReadsTheNewValue)
{
    // Starts at a value that the write below cannot produce, so an observer that does not run, or
    // that still reads the old 0, fails the check.
    qint64 seen = -1;
    QObject::connect(&store(), &SettingsStore::valueChanged, [&](const QString &key) {
        if (key == QLatin1String("permission_auto_refresh_home_value"))
            seen = store().intValue(key);
    });
    // The key is absent at first and reads as 0, so this stores 1.
    store().setInt("permission_auto_refresh_home_value",
                   store().intValue("permission_auto_refresh_home_value") + 1);
    processEvents();
    EXPECT_EQ(seen, 1);
}

TEST_F(SettingsStoreTest, WritesFromOtherThreadsAreDeliveredOnTheMainThread)
{
    constexpr int keysPerWriter = 25;
    constexpr int stdWriters = 4;
    constexpr int qtWriters = 2;
    // 25 keys for each of 4 + 2 writers, so 150 signals.
    constexpr int expected = keysPerWriter * (stdWriters + qtWriters);

    QThread *mainThread = QCoreApplication::instance()->thread();
    int delivered = 0;
    int offMain = 0;
    QHash<QString, int> perKey;
    // A lambda connected without a context object runs in the thread that emits, so the current
    // thread here shows where the store emitted. The counters are plain ints because delivery is
    // expected on the main thread alone.
    QObject::connect(&store(), &SettingsStore::valueChanged, [&](const QString &key) {
        ++delivered;
        if (QThread::currentThread() != mainThread)
            ++offMain;
        ++perKey[key];
    });

    // Keys and values tell the writers apart: writer 3 stores 3007 under "w3_7". The 6 in the read
    // below is the number of writers, so writer 5 reads the keys of writer 0; it has to follow the
    // writer constants if they change.
    const auto writeKeys = [this](int writer) {
        for (int i = 0; i < keysPerWriter; ++i) {
            const QString key = QStringLiteral("w%1_%2").arg(writer).arg(i);
            store().setInt(key, writer * 1000 + i);
            // Reads of other keys race with the writes on purpose.
            (void)store().intValue(QStringLiteral("w%1_%2").arg((writer + 1) % 6).arg(i));
        }
    };

    // Atomic because the main thread clears it while the reader thread polls it.
    std::atomic<bool> readersRun{true};
    std::thread reader([&] {
        while (readersRun.load())
            (void)store().string(QStringLiteral("w0_0"));
    });

    std::vector<std::thread> threads;
    for (int w = 0; w < stdWriters; ++w)
        threads.emplace_back(writeKeys, w);
    std::vector<std::unique_ptr<QThread>> qthreads;
    // The numbering goes on from the standard threads, giving writers 4 and 5, so no two writers
    // share a key.
    for (int w = stdWriters; w < stdWriters + qtWriters; ++w) {
        qthreads.emplace_back(QThread::create(writeKeys, w));
        qthreads.back()->start();
    }
    // Writers may already have finished here, yet nothing can arrive: the main thread has not run
    // its event loop since the connection was made.
    EXPECT_EQ(delivered, 0);
    for (auto &t : threads)
        t.join();
    for (auto &t : qthreads)
        t->wait();
    // Cleared only after the writers have ended, so the reader runs alongside them to the last
    // write.
    readersRun = false;
    reader.join();

    // Waiting for at least the expected number lets the exact comparison on the next line catch a
    // surplus signal, which waiting for equality could step over.
    EXPECT_TRUE(processEventsUntil([&] { return delivered >= expected; }));
    EXPECT_EQ(delivered, expected);
    EXPECT_EQ(offMain, 0);
    EXPECT_EQ(perKey.size(), expected);
    // The total alone would also fit one key signalled twice and another left out.
    for (auto it = perKey.cbegin(); it != perKey.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key().toStdString();
    // Checks the last key of each writer, for example "w3_24" holding 3024.
    for (int w = 0; w < stdWriters + qtWriters; ++w)
        EXPECT_EQ(store().intValue(QStringLiteral("w%1_%2").arg(w).arg(keysPerWriter - 1)),
                  w * 1000 + keysPerWriter - 1);
}

TEST_F(SettingsStoreTest, PendingSignalsOfADestroyedStoreAreDropped)
{
    // Held by pointer so that the store can be destroyed while its signal is still queued.
    auto temporary = std::make_unique<SettingsStore>(tempPath("gone.sqlite"));
    int count = 0;
    QObject::connect(temporary.get(), &SettingsStore::valueChanged, [&] { ++count; });
    temporary->setInt("k", 1);
    // The write has queued a signal that no event loop has delivered yet. Destroying the store
    // must discard it, or an observer would hear from an object that is gone.
    temporary.reset();
    processEvents();
    EXPECT_EQ(count, 0);
}

// ---------------------------------------------------------------------------------
// The file.

TEST_F(SettingsStoreTest, ValuesSurviveReopening)
{
    struct Case
    {
        const char *key;
        Stored value;
    };
    // Values at the edges of what a file can hold: both ends of the 64-bit range, the smallest
    // positive double, the non-finite doubles and negative zero. The explicit length of 3 keeps
    // the text after the NUL, which would otherwise end the string. The key with quotes and SQL in
    // it survives only if keys are passed as data and not pasted into a statement.
    const Case cases[] = {
        {"first_open", storedInt(1)},
        {"int min", storedInt(int64Min)},
        {"int max", storedInt(int64Max)},
        {"network_device", storedBool(true)},
        {"flag off", storedBool(false)},
        {"utc_offset", storedDouble(5.75)},
        {"tiny", storedDouble(5e-324)},
        {"nan", storedDouble(nan_)},
        {"+inf", storedDouble(inf_)},
        {"-inf", storedDouble(-inf_)},
        {"negative zero", storedDouble(-0.0)},
        {"current_version_tuvalek", storedString("2.1.1")},
        {"empty", storedString("")},
        {"city_country", storedString(QString::fromUtf8("مكة المكرمة، السعودية"))},
        {"emoji", storedString(QString::fromUtf8("🕌 İstanbul"))},
        {"embedded nul", storedString(QString::fromUtf8("a\0b", 3))},
        {"it's \"quoted\"; DROP TABLE settings;--", storedString("x')--")},
        {"", storedString("empty key")},
    };
    const QString path = tempPath("reopen.sqlite");
    {
        // The scope closes this store before the second one opens, so the second takes its values
        // from the file.
        SettingsStore first(path);
        for (const Case &c : cases)
            c.value.writeTo(first, QString::fromUtf8(c.key));
        first.setInt("removed", 3);
        first.remove("removed");
        // Writing another kind under the same key must replace the row; a leftover integer would
        // surface after the reopening.
        first.setInt("changed kind", 3);
        first.setString("changed kind", "three");
    }
    PrintedLines messages;
    SettingsStore second(path);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        const QString key = QString::fromUtf8(c.key);
        // The kind is compared first because the readers convert: a text "1" in place of an
        // integer 1 would satisfy intValue. The assertion also makes sure that the switch picks
        // the reader of the kind really stored.
        ASSERT_EQ(second.kind(key), c.value.kind);
        switch (c.value.kind) {
        case Kind::Bool: EXPECT_EQ(second.boolValue(key), c.value.b); break;
        case Kind::Int: EXPECT_EQ(second.intValue(key), c.value.i); break;
        case Kind::Double: EXPECT_PRED2(sameDouble, second.doubleValue(key), c.value.d); break;
        case Kind::String: EXPECT_EQ(second.stringValue(key), c.value.s); break;
        case Kind::None: break;
        }
    }
    EXPECT_FALSE(second.contains("removed"));
    EXPECT_EQ(second.stringValue("changed kind"), QStringLiteral("three"));
    // An undamaged file opens without a printed line, even with odd keys and non-finite numbers in
    // it.
    EXPECT_TRUE(messages.take().isEmpty());
}

TEST_F(SettingsStoreTest, FileIsAWriteAheadLoggedDatabaseWithOneRowPerKey)
{
    const QString path = tempPath("layout.sqlite");
    // Stays open while a second connection reads the file below, which write-ahead logging allows.
    SettingsStore s(path);
    s.setDouble("altitude", 12.5);
    s.setDouble("altitude", 13.5);
    s.setString("time_zone", "Asia/Riyadh");

    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    EXPECT_EQ(db.execAndGet("PRAGMA journal_mode").getString(), "wal");
    // Three writes to two keys leave two rows, since a later write to a key replaces its row.
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM settings").getInt(), 2);
    SQLite::Statement row(db, "SELECT kind, value FROM settings WHERE key = 'altitude'");
    ASSERT_TRUE(row.executeStep());
    // The number of the kind is part of the file format, so renumbering the enum would make
    // existing files read wrongly.
    EXPECT_EQ(row.getColumn(0).getInt(), int(Kind::Double));
    EXPECT_EQ(row.getColumn(1).getDouble(), 13.5);
}

// A child process writes values and acknowledges each one through a pipe; it is killed
// with SIGKILL at an arbitrary point of its next write. Every acknowledged value must be
// in the file.
TEST_F(SettingsStoreTest, AcknowledgedWritesSurviveAKill)
{
    // Even, so integers and texts are checked in equal number, 60 of each.
    constexpr int acknowledged = 120;
    const QString path = tempPath("killed.sqlite");
    const QByteArray nativePath = QFile::encodeName(path);

    // Each acknowledgement follows a setter that has returned. A store that held writes back in
    // the process's memory would lose some of them at the kill, although the parent had already
    // counted them.
    const KilledWriter writer = killWriterAfter(acknowledged, [&](const Acknowledge &acknowledge) {
        SettingsStore s(QFile::decodeName(nativePath));
        // Far more writes than the parent waits for, so the loop is still running when the kill
        // comes.
        for (int i = 0; i < 100000; ++i) {
            if (i % 2 == 0)
                s.setInt(QStringLiteral("int_%1").arg(i), qint64(i) * 3 + 1);
            else
                s.setString(QStringLiteral("str_%1").arg(i), QStringLiteral("value %1").arg(i));
            if (!acknowledge())
                break;
        }
    });
    const int received = writer.acknowledged;
    // Stops here on a shortfall, since the checks below would otherwise cover fewer values than
    // intended.
    ASSERT_EQ(received, acknowledged) << "the writer died early";
    EXPECT_TRUE(writer.diedOfTheKill());

    PrintedLines messages;
    SettingsStore reopened(path);
    // A log left behind by a killed process is a normal state of the file and must not be reported
    // as damage.
    EXPECT_TRUE(messages.take().isEmpty());
    // Stops at the acknowledged count: the write under way at the kill may or may not be in the
    // file. For i = 4 the value is 13, for i = 3 it is "value 3".
    for (int i = 0; i < received; ++i) {
        if (i % 2 == 0)
            EXPECT_EQ(reopened.intValue(QStringLiteral("int_%1").arg(i)), qint64(i) * 3 + 1) << i;
        else
            EXPECT_EQ(reopened.string(QStringLiteral("str_%1").arg(i)), QStringLiteral("value %1").arg(i))
                << i;
    }
}

// Replaces the whole content of the file. If the file cannot be opened, the assertion ends this
// helper and marks the test as failed, but the caller goes on.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QStringList corruptCopies(const QString &dir, const QString &name)
{
    // The pattern also matches copies of the log and other companions, so callers that want the
    // database copy alone filter by the end of the name.
    return QDir(dir).entryList({name + QStringLiteral(".corrupt-*")}, QDir::Files, QDir::Name);
}

// Builds each damaged file in `dir/name`.
using Damage = std::function<void(const QString &path)>;

// Runs one or more statements over a connection of its own, creating the file if there is none.
// The connection closes on return, so a store opened next finds no other user of the file.
void sqlite(const QString &path, const char *sql)
{
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(sql);
}

TEST_F(SettingsStoreTest, UnusableFileIsMovedAsideAndTheStoreStartsEmpty)
{
    // A fixed formula instead of random bytes gives the same damage on each run, so a failure can
    // be repeated.
    QByteArray noise(8192, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);

    struct Case
    {
        const char *name;
        Damage damage;
        bool withLog; // a -wal beside the file travels with it
    };
    // The kinds of file that cannot serve as a store: no database at all, a database without the
    // settings table, one whose table has other columns, and a real store with a ruined page. The
    // header case passes 16 bytes so that the terminating NUL is included, as the SQLite file
    // header requires.
    const Case cases[] = {
        {"noise", [&](const QString &p) { writeAll(p, noise); }, false},
        {"noise with log", [&](const QString &p) {
             writeAll(p, noise);
             writeAll(p + "-wal", noise.left(1000));
         }, true},
        {"text", [](const QString &p) { writeAll(p, "first_open=1\nlanguage_index=2\n"); }, false},
        {"database header then noise",
         [&](const QString &p) { writeAll(p, QByteArray("SQLite format 3", 16) + noise); }, false},
        {"database of something else",
         [](const QString &p) { sqlite(p, "CREATE TABLE cities(name TEXT); INSERT INTO cities VALUES('Mecca')"); },
         false},
        {"settings table of another layout",
         [](const QString &p) { sqlite(p, "CREATE TABLE settings(name TEXT, data BLOB)"); }, false},
        {"damaged pages", [&](const QString &p) {
             {
                 // Closed by the inner scope before the bytes are read, so that the rows are in
                 // the main file and not in a log beside it.
                 SettingsStore healthy(p);
                 for (int i = 0; i < 200; ++i)
                     healthy.setString(QStringLiteral("key_%1").arg(i), QString(100, QLatin1Char('x')));
             }
             QByteArray bytes = fileBytes(p);
             // 200 texts of 100 characters take about 20,000 bytes, so the file should have well
             // over three pages of 4096 bytes. The assertion makes sure that the page overwritten
             // below exists.
             ASSERT_GT(bytes.size(), 3 * 4096);
             // Overwrites bytes 4096 to 8191, the second page. The first page keeps its header, so
             // SQLite still takes the file for a database and the damage shows only on reading
             // further.
             bytes.replace(4096, 4096, noise.left(4096));
             writeAll(p, bytes);
         }, false},
    };

    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString dir = tempPath(QStringLiteral("case%1").arg(n++));
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString path = dir + "/settings.sqlite";
        c.damage(path);
        // Taken after the damage and before the store opens, because opening moves the file away.
        const QByteArray original = fileBytes(path);
        const QByteArray originalLog = fileBytes(path + "-wal");

        PrintedLines messages;
        {
            SettingsStore s(path);
            const QStringList lines = messages.take();
            // Exactly one line: a user or a log reader gets one report for one damaged file,
            // naming the path and what was done.
            ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
            EXPECT_TRUE(lines.first().contains(QDir::toNativeSeparators(path)));
            EXPECT_TRUE(lines.first().contains("moved it to"));

            // These keys stand in the text case and in the damaged pages case; neither may leak
            // into the new store.
            EXPECT_FALSE(s.contains("first_open"));
            EXPECT_FALSE(s.contains("key_1"));
            s.setInt("first_open", 1);
        }

        const QStringList moved = corruptCopies(dir, "settings.sqlite");
        // Keeps names that end in the date and time stamp, which leaves out the copy of the log
        // with its "-wal" ending.
        const QStringList movedMain = moved.filter(QRegularExpression(R"(\.corrupt-\d{8}-\d{6}$)"));
        ASSERT_EQ(movedMain.size(), 1) << moved.join(' ').toStdString();
        EXPECT_EQ(fileBytes(dir + "/" + movedMain.first()), original) << "the damaged file was altered";
        if (c.withLog) {
            // The log keeps the name of its database plus "-wal", the pairing by which SQLite
            // finds a log, so the copy can still be opened as a pair.
            EXPECT_EQ(fileBytes(dir + "/" + movedMain.first() + "-wal"), originalLog);
        }

        // The fresh file is a working store.
        SettingsStore reopened(path);
        // Reads the value written into the replacement, which shows that the new store is on disk
        // and not only in memory.
        EXPECT_EQ(reopened.intValue("first_open"), 1);
        EXPECT_TRUE(messages.take().isEmpty());
        // Still one copy: opening the replacement must not set anything aside again.
        EXPECT_EQ(corruptCopies(dir, "settings.sqlite").filter(
                      QRegularExpression(R"(\.corrupt-\d{8}-\d{6}$)")).size(), 1);
    }
}

// A damaged file is moved aside as it is, but first every row that still reads is copied
// into the new store: the user keeps what the damage spared, and only what sat on a
// broken page is lost. 200 random bytes over one page of a user's file, as a bad sector
// or a torn write leaves them.
TEST_F(SettingsStoreTest, DamagedFileKeepsEveryRowThatStillReads)
{
    const QString model = tempPath("model.sqlite");
    UserSettingsFile::write(model);
    const QList<std::pair<int, QStringList>> leaves = UserSettingsFile::tableLeaves(model);
    // With one leaf the table would have no internal page, and the case that damages the table's
    // root could not be set up.
    ASSERT_GE(leaves.size(), 2) << "the user's settings fill more than one page";
    QStringList allKeys;
    for (const auto &[page, keys] : leaves)
        allKeys << keys;
    int lastPage = 0;
    {
        SQLite::Database db(model.toStdString(), SQLite::OPEN_READONLY);
        lastPage = db.execAndGet("PRAGMA page_count").getInt();
    }
    // The keys a page's damage takes away: those of a leaf of the table; nothing when the
    // page belongs to the key index, which a row by row read does not need.
    const auto lostWith = [&](int page) {
        for (const auto &[leaf, keys] : leaves) {
            if (leaf == page)
                return keys;
        }
        return QStringList();
    };

    struct Case
    {
        const char *name;
        int page;
        QStringList lost;
    };
    const int indexPage = UserSettingsFile::pageOf(model, "sqlite_autoindex_settings_1", "leaf");
    // The internal page leads to the leaves. Without it no row can be reached, which is why the
    // case on the root expects every key to be lost though the leaves themselves are whole.
    const int rootPage = UserSettingsFile::pageOf(model, "settings", "internal");
    ASSERT_GT(indexPage, 0);
    ASSERT_GT(rootPage, 0);
    // Each case pairs a page with the keys that its damage must cost. Page 1 holds the schema, and
    // without that the table cannot be found at all.
    const Case cases[] = {
        // As found on a user's disk: a plain select still read every row.
        {"the last page", lastPage, lostWith(lastPage)},
        {"the first leaf of the table", leaves.first().first, leaves.first().second},
        {"the last leaf of the table", leaves.last().first, leaves.last().second},
        {"a page of the key index", indexPage, {}},
        {"the table's root", rootPage, allKeys},
        {"the schema", 1, allKeys},
    };

    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString dir = tempPath(QStringLiteral("damaged%1").arg(n++));
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString path = dir + "/settings.sqlite";
        // Each case damages its own copy, so the model stays sound and the losses do not add up.
        ASSERT_TRUE(QFile::copy(model, path));
        UserSettingsFile::scribble(path, c.page);
        const QByteArray damaged = fileBytes(path);
        // What the store must report: the number of keys in the model less those on the damaged
        // page, which is 0 for the root and for the schema.
        const int kept = int(allKeys.size() - c.lost.size());

        PrintedLines messages;
        {
            SettingsStore store(path);
            // The optional tells two states apart: empty means that no damaged file was replaced,
            // while 0 means that one was and nothing in it could be read.
            ASSERT_TRUE(store.keptFromDamagedFile().has_value()) << "the damage was not found";
            EXPECT_EQ(*store.keptFromDamagedFile(), kept);
            EXPECT_EQ(store.saveState(), SettingsStore::SaveState::Saving);
            const QStringList lines = messages.take();
            ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
            EXPECT_TRUE(lines.first().contains("moved it to")) << lines.first().toStdString();
            EXPECT_TRUE(lines.first().contains(kept == 0 ? QStringLiteral("nothing could be read")
                                                         : QStringLiteral("kept the %1 settings").arg(kept)))
                << lines.first().toStdString();
            // Checks values as well as presence, so a row kept under the right key with a wrong
            // value would fail.
            for (const auto &[key, value] : UserSettingsFile::usersChoices()) {
                SCOPED_TRACE(key.toStdString());
                if (c.lost.contains(key)) {
                    EXPECT_FALSE(store.contains(key));
                } else {
                    EXPECT_EQ(store.value(key), value);
                }
            }
            // Marks the notice as seen. Until this call a later start goes on reporting the
            // recovery, and the reopened store below would fail its check.
            store.damageNoticeTold();
        }

        const QStringList moved = corruptCopies(dir, "settings.sqlite")
                                      .filter(QRegularExpression(R"(\.corrupt-\d{8}-\d{6}$)"));
        ASSERT_EQ(moved.size(), 1);
        EXPECT_EQ(fileBytes(dir + "/" + moved.first()), damaged) << "the damaged file was altered";

        // What was kept is in the new file, which is sound.
        SettingsStore reopened(path);
        EXPECT_FALSE(reopened.keptFromDamagedFile().has_value());
        int found = 0;
        for (const QString &key : allKeys)
            found += reopened.contains(key) ? 1 : 0;
        // Together with the loop below this settles the exact set: the kept keys are present and
        // the total leaves no room for one that was lost.
        EXPECT_EQ(found, kept);
        for (const QString &key : allKeys) {
            if (!c.lost.contains(key)) {
                EXPECT_TRUE(reopened.contains(key)) << key.toStdString();
            }
        }
        EXPECT_TRUE(messages.take().isEmpty());
    }
}

// The rows of a file that read when each is looked up by its rowid, as the table's own
// b-tree finds it: key -> value, of the rows whose key is text and whose kind and value
// agree. What a recovery must keep, wherever the damage lies.
QHash<QString, QVariant> rowsReadingByRowid(const QString &path, const QList<qint64> &rowids)
{
    QHash<QString, QVariant> rows;
    try {
        // Read-only, so working out the expected rows cannot change the file. A failure to open it
        // or to prepare the statement ends in the outer handler and gives an empty result.
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement byRowid(db, "SELECT key, kind, value FROM settings WHERE rowid = ?1");
        for (const qint64 rowid : rowids) {
            // After a failed step, a plain reset would throw that same error again, outside the
            // inner try, and end the loop. This form returns the error instead, so the next rowid
            // gets its turn.
            byRowid.tryReset();
            // One handler per row: a rowid that leads to a broken page is skipped and the others
            // are still looked up.
            try {
                // qint64 is long long while int64_t is long on 64-bit Linux; the cast picks the
                // 64-bit overload, which would otherwise be ambiguous.
                byRowid.bind(1, static_cast<int64_t>(rowid));
                if (!byRowid.executeStep())
                    continue;
                const SQLite::Column key = byRowid.getColumn(0);
                const qint64 kind = byRowid.getColumn(1).getInt64();
                const SQLite::Column value = byRowid.getColumn(2);
                // Looks at the raw bytes, because conversion to QString would replace invalid ones
                // and hide the damage. The type is tested first, so a blob that happens to hold
                // valid UTF-8 does not pass as text.
                const auto utf8 = [](const SQLite::Column &c) {
                    return c.getType() == SQLITE_TEXT
                        && QByteArrayView(static_cast<const char *>(c.getBlob()), c.getBytes()).isValidUtf8();
                };
                if (!utf8(key))
                    continue;
                // Stays invalid when the kind is unknown or does not agree with the type of the
                // value, and such a row is left out. Kinds 1 to 4 are bool, integer, double and
                // text. A double may also be NULL, since SQLite stores NaN that way.
                QVariant read;
                if (kind == 1 && value.getType() == SQLITE_INTEGER)
                    read = value.getInt64() != 0;
                else if (kind == 2 && value.getType() == SQLITE_INTEGER)
                    read = qlonglong(value.getInt64());
                else if (kind == 3 && (value.getType() == SQLITE_FLOAT || value.getType() == SQLITE_INTEGER))
                    read = value.getDouble();
                else if (kind == 3 && value.getType() == SQLITE_NULL)
                    read = std::numeric_limits<double>::quiet_NaN();
                else if (kind == 4 && utf8(value))
                    read = QString::fromStdString(value.getString());
                if (read.isValid())
                    rows.insert(QString::fromStdString(key.getString()), read);
            } catch (const SQLite::Exception &) {
            }
        }
    } catch (const SQLite::Exception &) {
        // The schema does not read: no row does.
    }
    return rows;
}

// 200 random bytes anywhere in a user's file, not only where a page begins: inside a
// leaf, the damage leaves cells that still parse but carry rowids out of order or far
// ahead of the rows after them. Every row that still reads by its rowid is kept, with
// the value it reads, and nothing else is made up.
TEST_F(SettingsStoreTest, DamageAnywhereKeepsEveryRowThatReadsByItsRowid)
{
    const QString model = tempPath("model.sqlite");
    UserSettingsFile::write(model);
    QList<qint64> rowids;
    qint64 pageSize = 0;
    qint64 pages = 0;
    {
        SQLite::Database db(model.toStdString(), SQLite::OPEN_READONLY);
        // Taken from the sound model, so the expected rows are looked up under rowids that really
        // existed and not under ones that the damage made up.
        SQLite::Statement all(db, "SELECT rowid FROM settings ORDER BY rowid");
        while (all.executeStep())
            rowids << all.getColumn(0).getInt64();
        pageSize = db.execAndGet("PRAGMA page_size").getInt64();
        pages = db.execAndGet("PRAGMA page_count").getInt64();
    }
    ASSERT_GE(pages, 4);
    const QByteArray sound = fileBytes(model);

    // The two counters guard against an empty success: if the random bytes kept falling on unused
    // space, the loop would pass without testing a recovery.
    int damagedCases = 0;
    int casesLosingRows = 0;
    for (qint64 page = 1; page <= pages; ++page) {
        for (const quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
            // The seed follows from the page and the case, so each run damages the same bytes.
            // Page 3 with seed 2 gives 15841.
            QRandomGenerator random(seed * 7919u + quint32(page));
            // Past the first 100 bytes of the file: its header decides whether it is a
            // database at all, which another test covers.
            const qint64 first = page == 1 ? 100 : (page - 1) * pageSize;
            // Keeps the 200 bytes inside one page. For page 3 with pages of 4096 bytes, first is
            // 8192 and the draw is below 3896, so the damage ends at byte 12286 at the latest, and
            // the page ends at 12287.
            const qint64 offset = first + random.bounded(qint64((page * pageSize) - 200 - first));
            QByteArray bytes = sound;
            for (int i = 0; i < 200; ++i)
                bytes[offset + i] = char(random.bounded(256));
            SCOPED_TRACE(QStringLiteral("page %1, seed %2, offset %3").arg(page).arg(seed).arg(offset).toStdString());

            const QString dir = tempPath(QStringLiteral("anywhere-%1-%2").arg(page).arg(seed));
            ASSERT_TRUE(QDir().mkpath(dir));
            const QString path = dir + "/settings.sqlite";
            writeAll(path, bytes);
            // A second copy for the expected rows, because the store sets the first one aside and
            // puts a new file in its place.
            writeAll(dir + "/oracle.sqlite", bytes);
            const QHash<QString, QVariant> reads = rowsReadingByRowid(dir + "/oracle.sqlite", rowids);

            PrintedLines messages;
            SettingsStore store(path);
            if (!store.keptFromDamagedFile())
                continue; // the bytes fell where nothing is checked (free space)
            ++damagedCases;
            // Counts the cases in which the direct lookup itself found fewer rows than the model
            // has.
            casesLosingRows += reads.size() < rowids.size() ? 1 : 0;
            // Equal counts, with each expected key found below, mean that the store holds no key
            // that the damage invented.
            EXPECT_EQ(*store.keptFromDamagedFile(), reads.size());
            for (auto it = reads.cbegin(); it != reads.cend(); ++it) {
                if (!store.contains(it.key())) {
                    ADD_FAILURE() << "lost " << it.key().toStdString();
                    // Without the row there is no value to compare, and one failure for the key is
                    // enough.
                    continue;
                }
                // Doubles are compared apart from the rest because a stored NaN would fail a plain
                // equality check.
                if (store.kind(it.key()) == Kind::Double)
                    EXPECT_PRED2(sameDouble, store.doubleValue(it.key()), it.value().toDouble());
                else
                    EXPECT_EQ(store.value(it.key()), it.value());
            }
        }
    }
    // The table covers damage that loses rows, not only damage that a check notices.
    EXPECT_GE(damagedCases, 8);
    EXPECT_GE(casesLosingRows, 4);
}

// Damage that leaves a cell parsing can leave bytes that are not UTF-8 in a key or a text:
// such a row names no setting and holds no text the store wrote, so it reads as lost,
// whether the store salvages the file or finds nothing else wrong with it. Kept, a
// made-up key would count as kept, and a place named "\ufffd\ufffd\ufffdndung" as
// whole.
TEST_F(SettingsStoreTest, RowsWhoseKeyOrTextIsNotUtf8ReadAsLost)
{
    // Two rows with a garbled value and one with a garbled key make the 3 that is subtracted from
    // the row count below.
    const QStringList garbledValues = {"city_country", "time_zone"};
    const QStringList garbledKeys = {"ishaa_mode_volume"};
    // The same garbled rows take two routes: through the salvage of a damaged file, and through
    // the ordinary loading of a file in which no other damage shows.
    for (const bool salvaged : {true, false}) {
        SCOPED_TRACE(salvaged ? "salvaged" : "no damage noticed");
        const QString dir = tempPath(salvaged ? QStringLiteral("not-utf8-salvaged") : QStringLiteral("not-utf8"));
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString path = dir + "/settings.sqlite";
        UserSettingsFile::write(path);
        int rows = 0;
        {
            // Counted before the garbling, while the file is still sound.
            SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
            rows = db.execAndGet("SELECT count(*) FROM settings").getInt();
        }
        ASSERT_TRUE(UserSettingsFile::damageGarbling(path, garbledValues, garbledKeys));
        if (salvaged) {
            // The empty list asks for damage that takes no setting, so the store salvages the file
            // while the expected losses stay at the three garbled rows.
            ASSERT_TRUE(UserSettingsFile::damageTaking(path, {}));
        }

        PrintedLines messages;
        SettingsStore store(path);
        if (salvaged)
            EXPECT_EQ(store.keptFromDamagedFile(), rows - 3);
        else
            EXPECT_FALSE(store.keptFromDamagedFile());
        // For the garbled key this looks up the original name, which the file no longer holds. The
        // loop below covers the other side, that no mangled form of it turns up.
        for (const QString &key : garbledValues + garbledKeys)
            EXPECT_FALSE(store.contains(key)) << key.toStdString();
        for (const QString &key : store.keys()) {
            // The replacement character is what decoding puts in place of invalid bytes, so
            // finding one means that a garbled row was let in.
            EXPECT_FALSE(key.contains(QChar::ReplacementCharacter)) << key.toStdString();
            if (store.kind(key) == Kind::String) {
                EXPECT_FALSE(store.string(key).contains(QChar::ReplacementCharacter)) << key.toStdString();
            }
        }
        // Settings that were not garbled must survive, including one whose key starts with the
        // name of a garbled one.
        EXPECT_EQ(store.string("code_country"), "ID");
        EXPECT_EQ(store.string("city_country_recent_0"), "Bandung");
        EXPECT_EQ(store.keys().size(), rows - 3);
    }
}

// The step of a damaged file's replacement at which the child below is killed.
const char *g_killAtStep = nullptr;

// Called at each step of a replacement with the name of the step. The signal cannot be caught, so
// the process ends with no destructor run and no file closed. With no step chosen it does nothing.
void killAtStep(const char *step)
{
    if (g_killAtStep && std::strcmp(step, g_killAtStep) == 0)
        std::raise(SIGKILL);
}

// A user's file with changes still in its log, as a session that ended without closing
// leaves it ("tag_view" changed from 3 to 2 there), and a page of its key index damaged,
// which no setting needs.
void writeDamagedFileWithItsLog(const QString &path)
{
    UserSettingsFile::write(path);
    // The session runs in a child because a store closed in the ordinary way would leave no log to
    // recover from.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SettingsStore session(path);
        session.setInt("tag_view", 2);
        _exit(0); // no close: the change stays in the log
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A failed assertion leaves only this helper, so the caller would go on with a file that was
    // not fully prepared; the failure is still recorded.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_GT(QFileInfo(path + "-wal").size(), 0);
    // Comes after the session: damage done earlier would be found when the child opens the store,
    // and the file would be replaced there.
    UserSettingsFile::scribble(path, UserSettingsFile::pageOf(path, "sqlite_autoindex_settings_1", "leaf"));
}

// Expects 2 for "tag_view", a value that stands only in the log. A recovery that read the main
// file alone would bring back 3 and fail here.
void expectTheUsersSettings(const SettingsStore &store)
{
    for (const auto &[key, value] : UserSettingsFile::usersChoices()) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(store.value(key), key == "tag_view" ? QVariant(qlonglong(2)) : value);
    }
}

// The replacement of a damaged file, killed at each of its steps: the next start has the
// user's place and settings, from the file and from its log, and the damaged file is kept
// aside as it was, once.
TEST_F(SettingsStoreTest, DamagedFileReplacementKilledAtAnyStepLosesNothing)
{
    const QString model = tempPath("model/settings.sqlite");
    ASSERT_TRUE(QDir().mkpath(tempPath("model")));
    writeDamagedFileWithItsLog(model);
    const QByteArray damaged = fileBytes(model);
    const QByteArray damagedLog = fileBytes(model + "-wal");
    // Only the key index is damaged: every row of the table still reads.
    int rows = 0;
    {
        SQLite::Database db(model.toStdString(), SQLite::OPEN_READONLY);
        // Keeps SQLite from counting through the key index, its usual shortcut for a count and the
        // very part that is damaged.
        rows = db.execAndGet("SELECT count(*) FROM settings NOT INDEXED").getInt();
    }

    // These must match the names that the replacement passes to its hook. A name that does not
    // occur lets the child run to its end and fails the case.
    const char *const steps[] = {"damaged file kept aside", "new store built", "new store ready",
                                 "damaged log removed", "new store in place"};
    int n = 0;
    for (const char *step : steps) {
        SCOPED_TRACE(step);
        const QString dir = tempPath(QStringLiteral("killed%1").arg(n++));
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString path = dir + "/settings.sqlite";
        // The log belongs to the database: copying the main file alone would drop the last change
        // before the recovery began.
        for (const char *suffix : {"", "-wal", "-shm"})
            ASSERT_TRUE(QFile::copy(model + suffix, path + suffix));

        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Set after the fork, so only the child's copy of the variable changes and the parent
            // can open stores without being killed.
            g_killAtStep = step;
            settings_detail::setReplacementStepHook(&killAtStep);
            SettingsStore killed(path);
            // An exit in place of a signal, which the check of the wait status reports as a step
            // that was not reached.
            _exit(3); // the step never came
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "not killed at the step";

        PrintedLines messages;
        {
            // Opens whatever the killed child left, which differs by step: the damaged file still
            // in place, a new store partly built or ready, or one already in place.
            SettingsStore next(path);
            expectTheUsersSettings(next);
            EXPECT_EQ(next.saveState(), SettingsStore::SaveState::Saving);
            // Nobody was told: this start tells it.
            ASSERT_TRUE(next.keptFromDamagedFile().has_value());
            // The count must hold even when the child had finished the salvage, so it has to
            // outlast the process that made it.
            EXPECT_EQ(*next.keptFromDamagedFile(), rows);
            EXPECT_TRUE(next.damagedFileSetAside());
            next.setInt("first_change_after", 1);
        }
        {
            // The start before this one did not confirm the notice, so it has to be given again,
            // even though that start saved a change in the meantime.
            SettingsStore untold(path);
            EXPECT_TRUE(untold.keptFromDamagedFile().has_value()) << "told before the user saw it";
            untold.damageNoticeTold();
        }
        SettingsStore after(path);
        expectTheUsersSettings(after);
        EXPECT_EQ(after.intValue("first_change_after"), 1);
        EXPECT_FALSE(after.keptFromDamagedFile().has_value());

        const QStringList copies = corruptCopies(dir, "settings.sqlite");
        // Allows a counter after the time stamp, in case the copy's name had to avoid one already
        // taken.
        const QStringList mains = copies.filter(QRegularExpression(R"(\.corrupt-\d{8}-\d{6}(-\d+)?$)"));
        // One copy in the end, although the recovery was begun by one process and finished by
        // another.
        ASSERT_EQ(mains.size(), 1) << copies.join(' ').toStdString();
        EXPECT_EQ(fileBytes(dir + "/" + mains.first()), damaged) << "the damaged file was altered";
        EXPECT_EQ(fileBytes(dir + "/" + mains.first() + "-wal"), damagedLog) << "its log was altered";
        // The working files of a replacement must be gone once it is complete, or a later start
        // could take them for an unfinished one.
        EXPECT_FALSE(QFileInfo::exists(path + ".recovered"));
        EXPECT_FALSE(QFileInfo::exists(path + ".recovering"));
    }
}

// A finished recovery leaves its damaged copy beside the new store, and the copy is never
// read again: a user who then deletes the store and its log to start afresh (or leaves an
// empty file or an empty store in its place) gets a fresh store, as on a first run, with
// no damage to tell, and the copy stays as it was. Before, the start took the copy's
// settings back and told the damage again.
TEST_F(SettingsStoreTest, StoreRemovedAfterARecoveryStartsAfreshBesideTheCopy)
{
    const QString model = tempPath("model/settings.sqlite");
    ASSERT_TRUE(QDir().mkpath(tempPath("model")));
    writeDamagedFileWithItsLog(model);

    struct Case
    {
        const char *name;
        // Puts something, or nothing, where the deleted store was; it runs after the removal of
        // the main file and its companions.
        std::function<void(const QString &path)> leftInPlace;
    };
    // In the three cases the start finds no settings at the path while a copy with the user's
    // settings lies beside it. The last one has the columns the store uses but no rows, so it is
    // an existing store and not a missing one.
    const Case cases[] = {
        {"the store and its log deleted", [](const QString &) {}},
        {"an empty file", [](const QString &p) { writeAll(p, {}); }},
        {"an empty store", [](const QString &p) { sqlite(p, "PRAGMA journal_mode = WAL; CREATE TABLE settings("
                                                              "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"); }},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString dir = tempPath(QStringLiteral("afresh%1").arg(n++));
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString path = dir + "/settings.sqlite";
        for (const char *suffix : {"", "-wal", "-shm"})
            ASSERT_TRUE(QFile::copy(model + suffix, path + suffix));
        {
            // Takes the lines of the recovery itself, so that the later check for silence covers
            // only the fresh start.
            PrintedLines recovery;
            SettingsStore recovered(path);
            ASSERT_TRUE(recovered.keptFromDamagedFile().has_value());
            ASSERT_TRUE(recovered.damagedFileSetAside());
            expectTheUsersSettings(recovered);
            // Confirms the notice, so that a report at the next start could come only from the old
            // copy being read again.
            recovered.damageNoticeTold();
        }
        const QStringList copies = corruptCopies(dir, "settings.sqlite");
        ASSERT_FALSE(copies.isEmpty());
        // Keeps the content under each name, covering the copied log as well as the database.
        std::map<QString, QByteArray> copyBytes;
        for (const QString &copy : copies)
            copyBytes[copy] = fileBytes(dir + "/" + copy);

        // A companion that is not there makes the removal return false, which does not matter
        // here.
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(path + suffix);
        c.leftInPlace(path);

        PrintedLines messages;
        {
            SettingsStore next(path);
            EXPECT_FALSE(next.keptFromDamagedFile().has_value()) << "the damage told again";
            EXPECT_FALSE(next.damagedFileSetAside());
            for (const auto &[key, value] : UserSettingsFile::usersChoices())
                EXPECT_FALSE(next.contains(key)) << key.toStdString() << " came back";
            EXPECT_EQ(next.saveState(), SettingsStore::SaveState::Saving);
            next.setInt("language_index", 2);
        }
        EXPECT_TRUE(messages.lines().isEmpty()) << messages.lines().join(QLatin1Char('\n')).toStdString();
        SettingsStore after(path);
        EXPECT_EQ(after.intValue("language_index"), 2);
        EXPECT_FALSE(after.contains("city_country"));
        EXPECT_FALSE(after.keptFromDamagedFile().has_value());
        // Compares the list of names, so neither a missing copy nor an additional one goes
        // unnoticed.
        EXPECT_EQ(corruptCopies(dir, "settings.sqlite"), copies);
        for (const auto &[copy, bytes] : copyBytes)
            EXPECT_EQ(fileBytes(dir + "/" + copy), bytes) << copy.toStdString() << " was altered";
    }
}

// A bound for the search between named rows that counts its lookups, whatever the
// machine's speed: its clock moves one microsecond at each reading, and the search reads
// it once as it begins and before each lookup, so it makes fewer than `lookups`.
settings_detail::GapSearchBound tickingGapSearchBound(qint64 lookups)
{
    // Shared ownership lets copies of the clock function go on counting together and keeps the
    // counter alive after this function returns.
    auto readings = std::make_shared<qint64>(0);
    settings_detail::GapSearchBound bound;
    // One microsecond stands for one lookup: a bound of 20,000 lookups is a time of 20 ms, and
    // that is the figure the printed line shows.
    bound.time = std::chrono::microseconds(lookups);
    bound.clock = [readings] { return std::chrono::steady_clock::time_point(std::chrono::microseconds((*readings)++)); };
    return bound;
}

// Rows far apart (4096 rowids, as a file whose rows were deleted and written again for
// years may leave them): every row that the scan or the key index names is kept, however
// few lookups the search between them may spend. Before, that budget also counted the
// named rows, and the rows past it were dropped.
TEST_F(SettingsStoreTest, SalvageKeepsEveryNamedRowWhateverTheLookupsBetweenThem)
{
    const QString path = tempPath("far-apart.sqlite");
    constexpr int kRows = 64;
    constexpr qint64 kApart = 4096;
    {
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
        SQLite::Statement insert(db, "INSERT INTO settings(rowid, key, kind, value) VALUES(?1, ?2, 2, ?3)");
        for (int i = 1; i <= kRows; ++i) {
            // The rowids run from 4096 to 262144, with 4095 unused ones between neighbours.
            insert.bind(1, static_cast<int64_t>(i * kApart));
            insert.bind(2, QStringLiteral("far_%1").arg(i).toStdString());
            insert.bind(3, i);
            insert.exec();
            insert.reset();
        }
    }
    // Fewer lookups than the rowids between the rows, many more than the rows themselves.
    const qint64 lookups = 8 * kApart;
    ASSERT_LT(lookups, kRows * kApart);
    PrintedLines messages;
    // Calls the salvage directly, because opening a store gives no way here to pass in the
    // counting clock.
    const settings_detail::Salvaged salvaged = settings_detail::SettingsRecovery(path).salvage(tickingGapSearchBound(lookups));
    // Confirms that the limit was really reached; without that, finding all the rows would say
    // nothing about a search cut short.
    EXPECT_TRUE(salvaged.gapSearchStoppedAt.has_value());
    const QHash<QString, settings_detail::StoredValue> &kept = salvaged.rows;
    EXPECT_EQ(kept.size(), kRows);
    for (int i = 1; i <= kRows; ++i) {
        const auto it = kept.constFind(QStringLiteral("far_%1").arg(i));
        ASSERT_NE(it, kept.cend()) << "lost far_" << i;
        EXPECT_TRUE(settings_detail::sameValue(*it, settings_detail::StoredValue(qint64(i))));
    }
}

// 1,253 rows 4096 rowids apart (some five million rowids) with one leaf of the table
// damaged: the search between the named rows would look up every rowid to the last, for
// over twenty seconds before any window. It stops at its bound and says how far it got,
// and every row that the scan or the key index names and that still reads is kept; only
// the damaged leaf's rows are lost.
TEST_F(SettingsStoreTest, SalvageOfASparseFileStopsItsSearchAtItsBoundAndKeepsEveryNamedRow)
{
    const QString path = tempPath("sparse.sqlite");
    constexpr int kRows = 1253;
    constexpr qint64 kApart = 4096;
    const auto keyOf = [](int i) { return QStringLiteral("sparse_key_%1").arg(i); };
    {
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
        // One transaction for all the rows, so the file is committed once and not 1,253 times.
        SQLite::Transaction transaction(db);
        SQLite::Statement insert(db, "INSERT INTO settings(rowid, key, kind, value) VALUES(?1, ?2, 2, ?3)");
        for (int i = 1; i <= kRows; ++i) {
            insert.bind(1, static_cast<int64_t>(i * kApart));
            insert.bind(2, keyOf(i).toStdString());
            insert.bind(3, i);
            insert.exec();
            insert.reset();
        }
        // Needed for the rows to stay: the transaction object rolls back when it is destroyed
        // without a commit.
        transaction.commit();
    }
    const QList<std::pair<int, QStringList>> leaves = UserSettingsFile::tableLeaves(path);
    // At least three leaves, so the one in the middle has sound neighbours on both sides.
    ASSERT_GE(leaves.size(), 3);
    const auto &[damagedLeaf, lost] = leaves.at(leaves.size() / 2);
    ASSERT_FALSE(lost.isEmpty());
    UserSettingsFile::scribble(path, damagedLeaf);

    constexpr qint64 kBound = 20'000; // lookups, against some five million rowids to search
    PrintedLines messages;
    const settings_detail::Salvaged salvaged =
        settings_detail::SettingsRecovery(path).salvage(tickingGapSearchBound(kBound));

    ASSERT_TRUE(salvaged.gapSearchStoppedAt.has_value()) << "the search went on past its bound";
    // Some lookups must have been made, or the search would have given up before it began.
    EXPECT_GT(salvaged.gapLookups, 0);
    EXPECT_LT(salvaged.gapLookups, kBound);
    // The rows on the damaged leaf are the whole loss; stopping the search early must not add to
    // it.
    EXPECT_EQ(salvaged.rows.size(), kRows - lost.size());
    for (int i = 1; i <= kRows; ++i) {
        SCOPED_TRACE(keyOf(i).toStdString());
        const auto it = salvaged.rows.constFind(keyOf(i));
        if (lost.contains(keyOf(i))) {
            EXPECT_EQ(it, salvaged.rows.cend());
        } else {
            ASSERT_NE(it, salvaged.rows.cend());
            EXPECT_TRUE(settings_detail::sameValue(*it, settings_detail::StoredValue(qint64(i))));
        }
    }
    const QStringList lines = messages.take();
    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    // The figures in the message are compared with the returned ones, so the line cannot drift
    // from what the search did.
    EXPECT_TRUE(lines.first().contains(QStringLiteral("stopped at its bound of 20 ms, after %1 lookups, at rowid %2")
                                           .arg(salvaged.gapLookups)
                                           .arg(*salvaged.gapSearchStoppedAt)))
        << lines.first().toStdString();
}

TEST_F(SettingsStoreTest, SecondDamageInTheSameSecondKeepsBothCopies)
{
    const QString path = tempPath("twice.sqlite");
    // The two contents differ so that each copy can be recognised afterwards.
    writeAll(path, "garbage one, long enough to be a file");
    PrintedLines messages;
    { SettingsStore s(path); }
    // By now a fresh store stands at the path; it is overwritten to make a second damaged file.
    // Copies are named to the second, so both may want the same name, and the later one must not
    // replace the earlier.
    writeAll(path, "garbage two, long enough to be a file");
    { SettingsStore s(path); }
    QStringList contents;
    for (const QString &name : corruptCopies(tempDir(), "twice.sqlite"))
        contents << QString::fromLatin1(fileBytes(tempPath(name)));
    // Sorted by content, so the check does not depend on how the second copy was named.
    contents.sort();
    EXPECT_EQ(contents, (QStringList{"garbage one, long enough to be a file",
                                     "garbage two, long enough to be a file"}));
}

TEST_F(SettingsStoreTest, MalformedRowsReadAsAbsentAndStayInTheFile)
{
    const QString path = tempPath("rows.sqlite");
    { SettingsStore s(path); s.setInt("good", 4); }
    // Three ways for a row to be malformed: a kind that does not exist, text where an integer is
    // declared, and a blob where text is declared.
    sqlite(path, "INSERT INTO settings VALUES('unknown kind', 9, 1);"
                 "INSERT INTO settings VALUES('int as text', 2, 'seven');"
                 "INSERT INTO settings VALUES('string as blob', 4, x'00ff')");

    PrintedLines messages;
    {
        SettingsStore s(path);
        const QStringList lines = messages.take();
        // One line for the three rows together, and no move of the file: bad rows alone do not
        // make it a damaged one.
        ASSERT_EQ(lines.size(), 1);
        // Named, so that a reader of the line knows which settings read as absent.
        for (const char *key : {"unknown kind", "int as text", "string as blob"})
            EXPECT_TRUE(lines.first().contains(QStringLiteral("\"%1\"").arg(QLatin1String(key))))
                << lines.first().toStdString();
        EXPECT_EQ(s.intValue("good"), 4);
        EXPECT_FALSE(s.contains("unknown kind"));
        EXPECT_FALSE(s.contains("int as text"));
        EXPECT_EQ(s.intValue("int as text"), 0);
        // Writing to a key whose row is malformed has to replace that row. A plain insert would
        // collide with it on the key.
        s.setInt("int as text", 7);
    }
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    // The good row, the two malformed ones left alone and the repaired one: 4 in all, so nothing
    // was deleted on loading and nothing doubled.
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM settings").getInt(), 4);
    EXPECT_EQ(db.execAndGet("SELECT value FROM settings WHERE key = 'int as text'").getInt(), 7);
}

// A file with many malformed rows gets a line of reasonable length: the first few keys,
// then how many more.
TEST_F(SettingsStoreTest, ManyMalformedRowsAreNamedAFewThenCounted)
{
    const QString path = tempPath("many.sqlite");
    { SettingsStore s(path); s.setInt("good", 4); }
    {
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
        // Text under the kind for bool makes each of the twelve rows malformed.
        for (int i = 0; i < 12; ++i)
            db.exec(QStringLiteral("INSERT INTO settings VALUES('bad_%1', 1, 'text')").arg(i).toStdString());
    }
    PrintedLines messages;
    SettingsStore s(path);
    const QStringList lines = messages.take();
    ASSERT_EQ(lines.size(), 1);
    const QString &line = lines.first();
    // The closing quote is part of the search, so "bad_1" cannot be satisfied by bad_10 or bad_11.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(line.contains(QStringLiteral("\"bad_%1\"").arg(i))) << line.toStdString();
    EXPECT_FALSE(line.contains("\"bad_5\"")) << line.toStdString();
    EXPECT_TRUE(line.contains("12 malformed entries")) << line.toStdString();
    // 12 malformed rows less the 5 named leave 7.
    EXPECT_TRUE(line.contains("and 7 more")) << line.toStdString();
    EXPECT_EQ(s.intValue("good"), 4);
}

TEST_F(SettingsStoreTest, StoreThatCannotBeCreatedRunsInMemory)
{
    // A regular file where the folder should be: nothing can be created below it.
    writeAll(tempPath("blocker"), "a file, not a folder");
    const QString path = tempPath("blocker/settings.sqlite");

    PrintedLines messages;
    SettingsStore s(path);
    const QStringList lines = messages.take();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().contains(QDir::toNativeSeparators(path)));
    // The store still gives the path it was asked for, so an empty path cannot be used to tell
    // that it runs in memory.
    EXPECT_EQ(s.filePath(), path);

    int count = 0;
    // Values and signals work as usual without a file; only the one line at the start tells the
    // difference.
    QObject::connect(&s, &SettingsStore::valueChanged, [&] { ++count; });
    s.setString("language", "ar");
    EXPECT_EQ(s.string("language"), "ar");
    processEvents();
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(messages.take().isEmpty());
    EXPECT_EQ(fileBytes(tempPath("blocker")), "a file, not a folder");
}

TEST_F(SettingsStoreTest, EmptyFileIsAFreshStore)
{
    const QString path = tempPath("empty.sqlite");
    // SQLite takes a file of zero bytes for a new database, so it has to open without a message
    // and without a copy set aside.
    writeAll(path, "");
    PrintedLines messages;
    {
        SettingsStore s(path);
        s.setBool("first_open_app", true);
    }
    SettingsStore reopened(path);
    EXPECT_TRUE(reopened.boolValue("first_open_app"));
    EXPECT_TRUE(messages.take().isEmpty());
    EXPECT_TRUE(corruptCopies(tempDir(), "empty.sqlite").isEmpty());
}

// ---------------------------------------------------------------------------------
// The process-wide stores.

TEST_F(SettingsStoreTest, InstalledStoresAndTheirInMemoryStandIns)
{
    EXPECT_EQ(SettingsStore::standard(), &store());
    EXPECT_EQ(SettingsStore::shared(), &suite());

    // With nothing installed the two accessors still return usable stores, so callers need no null
    // check.
    SettingsStore::install(nullptr, nullptr);
    SettingsStore *standIn = SettingsStore::standard();
    SettingsStore *sharedStandIn = SettingsStore::shared();
    ASSERT_NE(standIn, nullptr);
    ASSERT_NE(sharedStandIn, nullptr);
    EXPECT_NE(standIn, sharedStandIn);
    // The same object on each call; a new one each time would lose what was written through the
    // one before.
    EXPECT_EQ(SettingsStore::standard(), standIn);
    // An empty path marks these stores as having no file, unlike a store that failed to create its
    // own.
    EXPECT_TRUE(standIn->filePath().isEmpty());
    EXPECT_EQ(standIn->thread(), QCoreApplication::instance()->thread());

    {
        SettingsStore temporary(tempPath("temporary.sqlite"));
        // One store may fill both roles; when it is destroyed, both accessors have to let go of
        // it.
        SettingsStore::install(&temporary, &temporary);
        EXPECT_EQ(SettingsStore::standard(), &temporary);
    }
    // A destroyed store is never handed out.
    EXPECT_EQ(SettingsStore::standard(), standIn);
    EXPECT_EQ(SettingsStore::shared(), sharedStandIn);
}

TEST_F(SettingsStoreTest, InstallDefaultOpensBothFilesInTheDataFolder)
{
    // A null result means that the variable was not set, which differs from set but empty; the
    // restoring below depends on that.
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(tempPath("data")));
    SettingsStore::installDefault();
    // Restored at once, because both stores have taken their paths by now and other tests should
    // not see the changed folder.
    if (previous.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", previous);

    SettingsStore *standard = SettingsStore::standard();
    SettingsStore *shared = SettingsStore::shared();
    const QString folder = tempPath("data") + "/" + QCoreApplication::organizationName() + "/"
                         + QCoreApplication::applicationName();
    EXPECT_EQ(standard->filePath(), folder + "/settings.sqlite");
    EXPECT_EQ(shared->filePath(), folder + "/group.com.vantoreapp.tuvalek.sqlite");
    // Each store gets a write, so both files have a reason to exist by the time they are looked
    // for.
    standard->setInt("first_open", 1);
    shared->setString("widgets_city", "Mecca");
    EXPECT_TRUE(QFileInfo::exists(folder + "/settings.sqlite"));
    EXPECT_TRUE(QFileInfo::exists(folder + "/group.com.vantoreapp.tuvalek.sqlite"));
    // The test deletes both stores itself, which closes their files before the temporary folder
    // goes.
    delete standard;
    delete shared;
}

} // namespace
