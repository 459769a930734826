// Settings store: cached reads and writes, on a store in a temporary folder (TMPDIR
// chooses the disk). A write commits to the write-ahead log without an fsync; the flush
// to the disk (sync) is measured apart.

#include "BenchMain.h"
#include "platform/SettingsRecovery.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>
#include <benchmark/benchmark.h>
#include <memory>
#include <SQLiteCpp/SQLiteCpp.h>

namespace {

constexpr int keyCount = 300; // about the size of the real catalogue

struct Fixture
{
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> store;
    QStringList intKeys;
    QStringList stringKeys;

    Fixture()
    {
        store = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("settings.sqlite")));
        for (int i = 0; i < keyCount; ++i) {
            intKeys << QStringLiteral("int_key_%1").arg(i);
            stringKeys << QStringLiteral("string_key_%1").arg(i);
            store->setInt(intKeys.last(), i);
            store->setString(stringKeys.last(), QStringLiteral("value number %1").arg(i));
        }
        QCoreApplication::processEvents();
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// Change signals are queued; deliver them now and then, outside the timed region.
void drainEvents(benchmark::State &state, qint64 iteration)
{
    if (iteration % 512 == 0) {
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_ReadInt(benchmark::State &state)
{
    Fixture &f = fixture();
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.store->intValue(f.intKeys[i]));
        i = (i + 1) % keyCount;
    }
}
BENCHMARK(BM_ReadInt);

void BM_ReadString(benchmark::State &state)
{
    Fixture &f = fixture();
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.store->string(f.stringKeys[i]));
        i = (i + 1) % keyCount;
    }
}
BENCHMARK(BM_ReadString);

void BM_ReadIntFourThreads(benchmark::State &state)
{
    Fixture &f = fixture();
    int i = state.thread_index() * 7;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.store->intValue(f.intKeys[i % keyCount]));
        ++i;
    }
}
BENCHMARK(BM_ReadIntFourThreads)->Threads(4);

void BM_WriteIntDurable(benchmark::State &state)
{
    Fixture &f = fixture();
    qint64 n = 0;
    for (auto _ : state) {
        // Always a new value: an unchanged one is not written at all.
        f.store->setInt(f.intKeys[n % keyCount], 1000000 + n);
        drainEvents(state, ++n);
    }
    QCoreApplication::processEvents();
}
BENCHMARK(BM_WriteIntDurable)->UseRealTime();

void BM_WriteStringDurable(benchmark::State &state)
{
    Fixture &f = fixture();
    qint64 n = 0;
    for (auto _ : state) {
        f.store->setString(f.stringKeys[n % keyCount], QStringLiteral("Asia/Riyadh %1").arg(n));
        drainEvents(state, ++n);
    }
    QCoreApplication::processEvents();
}
BENCHMARK(BM_WriteStringDurable)->UseRealTime();

void BM_WriteUnchanged(benchmark::State &state)
{
    Fixture &f = fixture();
    f.store->setInt(QStringLiteral("unchanged"), 42);
    for (auto _ : state)
        f.store->setInt(QStringLiteral("unchanged"), 42);
}
BENCHMARK(BM_WriteUnchanged);

// An event-like flag ("clicked_menu_bar", "tag_view", ...) written on the main thread
// while other threads load the store: two read it in bursts of a thousand reads with a
// 20 microsecond pause between bursts (some million reads a second), and one
// writes another store (the widget's suite) every 50 microseconds, far more often than
// the application does. Reports the latency
// percentiles of the main thread's writes (p50_us, p99_us, max_us).
void BM_WriteFlagUnderLoad(benchmark::State &state)
{
    Fixture &f = fixture();
    QTemporaryDir suiteDir;
    SettingsStore suite(suiteDir.filePath(QStringLiteral("suite.sqlite")));
    std::atomic<bool> stop{false};
    std::vector<std::thread> load;
    for (int r = 0; r < 2; ++r) {
        load.emplace_back([&, r] {
            int i = r;
            while (!stop.load(std::memory_order_relaxed)) {
                for (int burst = 0; burst < 1000; ++burst)
                    benchmark::DoNotOptimize(f.store->intValue(f.intKeys[i++ % keyCount]));
                std::this_thread::sleep_for(std::chrono::microseconds(20));
            }
        });
    }
    load.emplace_back([&] {
        qint64 n = 0;
        while (!stop.load(std::memory_order_relaxed)) {
            suite.setInt(QStringLiteral("widgets_value_day_hijri"), ++n);
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    });

    std::vector<double> micros;
    micros.reserve(200000);
    const QString flags[] = {QStringLiteral("clicked_menu_bar"), QStringLiteral("tag_view"),
                             QStringLiteral("permission_auto_refresh_home_value")};
    qint64 n = 0;
    for (auto _ : state) {
        const QString &key = flags[n % 3];
        const auto start = std::chrono::steady_clock::now();
        if (n % 3 == 0)
            f.store->setBool(key, (n / 3) % 2 == 0);
        else
            f.store->setInt(key, n);
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        drainEvents(state, ++n);
    }
    stop = true;
    for (std::thread &t : load)
        t.join();
    QCoreApplication::processEvents();

    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) { return micros[std::min(micros.size() - 1, size_t(q * double(micros.size())))]; };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
}
BENCHMARK(BM_WriteFlagUnderLoad)->UseRealTime()->Iterations(20000);

// The flush to the disk that follows writes (at most one per two seconds).
void BM_SyncAfterWrite(benchmark::State &state)
{
    Fixture &f = fixture();
    qint64 n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.store->setInt(f.intKeys[n % keyCount], 2000000 + n);
        ++n;
        state.ResumeTiming();
        f.store->sync();
    }
    QCoreApplication::processEvents();
}
BENCHMARK(BM_SyncAfterWrite)->UseRealTime();

// What the stores of the damaged-file benchmarks say, as the application says it, in the
// settings' log: the file found damaged and what was kept, a search for rows stopped at its
// bound. One or two lines for every start, hundreds in all: they are counted (lines_said
// per start or salvage) rather than printed over the table. Every other message is printed.
class SettingsLogCounted
{
public:
    SettingsLogCounted()
    {
        s_lines = 0;
        s_previous = qInstallMessageHandler(&take);
    }
    ~SettingsLogCounted() { qInstallMessageHandler(s_previous); }
    SettingsLogCounted(const SettingsLogCounted &) = delete;
    SettingsLogCounted &operator=(const SettingsLogCounted &) = delete;

    int lines() const { return s_lines; }

private:
    static void take(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (context.category && std::strcmp(context.category, "tuvalek.settings") == 0) {
            ++s_lines;
            return;
        }
        if (s_previous)
            s_previous(type, context, message);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline std::atomic<int> s_lines = 0;
};

// Each iteration is one start on a copy of `damaged` in a folder of its own: every row
// that still reads is taken by rowid, and a new store is built, synced and put in place
// with the damaged file kept aside. Timed per start, the copy of the damaged file apart.
void timeStartsOnDamagedFile(benchmark::State &state, const QTemporaryDir &dir, const QByteArray &damaged)
{
    const SettingsLogCounted log;
    qint64 n = 0;
    qint64 kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString folder = dir.filePath(QStringLiteral("start%1").arg(n++));
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/settings.sqlite"));
        file.open(QIODevice::WriteOnly);
        file.write(damaged);
        file.close();
        state.ResumeTiming();
        SettingsStore store(file.fileName());
        kept = store.keptFromDamagedFile().value_or(-1);
    }
    state.counters["kept"] = double(kept);
    state.counters["lines_said"] = n ? double(log.lines()) / double(n) : 0;
    QCoreApplication::processEvents();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// 200 bytes of garbage from `offset` on, as a bad sector or a torn write leaves them.
void scribbleOver(QByteArray &bytes, qsizetype offset)
{
    for (int i = 0; i < 200; ++i)
        bytes[offset + i] = char((i * 7919 + 13) % 251);
}

// A settings file with 200 bytes of garbage in its middle page.
void BM_OpenDamagedFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString model = dir.filePath(QStringLiteral("model.sqlite"));
    {
        SettingsStore written(model);
        for (int i = 0; i < 160; ++i)
            written.setString(QStringLiteral("setting_key_%1").arg(i), QStringLiteral("value number %1").arg(i));
    }
    QByteArray damaged = fileBytes(model);
    scribbleOver(damaged, damaged.size() / 4096 / 2 * 4096); // over the header of the middle page
    timeStartsOnDamagedFile(state, dir, damaged);
}
BENCHMARK(BM_OpenDamagedFile)->UseRealTime()->Unit(benchmark::kMillisecond);

// A settings file of about 64 KB whose 1,253 rows lie 4096 rowids apart, with 200 bytes of
// garbage over the header of the middle leaf of its table: the rows that neither a scan
// nor the key index names could lie anywhere among some five million rowids, and the
// search for them stops at its bound.
QByteArray sparseDamagedFile(const QTemporaryDir &dir)
{
    const QString model = dir.filePath(QStringLiteral("sparse.sqlite"));
    { SettingsStore made(model); }
    int middleLeaf = 0;
    {
        SQLite::Database db(model.toStdString(), SQLite::OPEN_READWRITE);
        SQLite::Transaction transaction(db);
        SQLite::Statement insert(db, "INSERT INTO settings(rowid, key, kind, value) VALUES(?1, ?2, 2, ?3)");
        for (int i = 1; i <= 1253; ++i) {
            insert.bind(1, static_cast<int64_t>(i) * 4096);
            insert.bind(2, QStringLiteral("setting_key_%1").arg(i).toStdString());
            insert.bind(3, i);
            insert.exec();
            insert.reset();
        }
        transaction.commit();
        db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
        std::vector<int> leaves;
        SQLite::Statement pages(db, "SELECT pageno FROM dbstat WHERE name = 'settings' AND pagetype = 'leaf' "
                                    "ORDER BY path");
        while (pages.executeStep())
            leaves.push_back(pages.getColumn(0).getInt());
        middleLeaf = leaves.at(leaves.size() / 2);
    }
    QByteArray damaged = fileBytes(model);
    scribbleOver(damaged, qsizetype(middleLeaf - 1) * 4096);
    return damaged;
}

void BM_OpenSparseDamagedFile(benchmark::State &state)
{
    QTemporaryDir dir;
    timeStartsOnDamagedFile(state, dir, sparseDamagedFile(dir));
}
BENCHMARK(BM_OpenSparseDamagedFile)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The salvage alone of that file, with how far its search between named rows went
// (gap_lookups, and stopped: 1 when it stopped at its bound).
void BM_SalvageSparseDamagedFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.sqlite"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(sparseDamagedFile(dir));
    }
    settings_detail::Salvaged salvaged;
    const SettingsLogCounted log;
    for (auto _ : state)
        salvaged = settings_detail::SettingsRecovery(path).salvage();
    state.counters["lines_said"] = double(log.lines()) / double(state.iterations());
    state.counters["kept"] = double(salvaged.rows.size());
    state.counters["gap_lookups"] = double(salvaged.gapLookups);
    state.counters["stopped"] = salvaged.gapSearchStoppedAt ? 1 : 0;
}
BENCHMARK(BM_SalvageSparseDamagedFile)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
