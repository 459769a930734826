// Settings store: cached reads and durable writes, on a store in a temporary folder
// (TMPDIR chooses the disk; durable writes cost one fsync each).

#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
