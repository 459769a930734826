// One keystroke in the location screen's field: the city search on the shipped
// database and the result rows with their country names, as the list is handed them.
// A keystroke must fit in one frame (16 ms); "San " falls under the length floor, the
// others are among the most frequent prefixes of their column.

#include "BenchMain.h"
#include "Headless.h"
#include "location/LocationManuallyAndAutomaticallyViewModel.h"
#include "platform/SettingsStore.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

void keystroke(benchmark::State &state, const char *text)
{
    SettingsStore store(QString{});  // in memory
    SettingsStore suite(QString{});
    SettingsStore::install(&store, &suite);
    const QString typed = QString::fromUtf8(text);
    auto screen = std::make_unique<LocationManuallyAndAutomaticallyViewModel>();
    int rows = 0;
    for (auto _ : state) {
        screen->setYourLocationManually(typed);
        rows = screen->cities()->count();
        benchmark::DoNotOptimize(rows);
        state.PauseTiming();
        screen->setYourLocationManually(QString());
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows);
    screen.reset();
    SettingsStore::install(nullptr, nullptr);
}

BENCHMARK_CAPTURE(keystroke, below_floor_San_, "San ")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keystroke, name_4_Sant, "Sant")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keystroke, name_4_Pari, "Pari")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keystroke, fr_6_Saint_, "Saint-")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keystroke, ar_4, "مدين")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    runHeadless();
    QGuiApplication app(argc, argv);
    // The search's console lines would drown the table.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtInfoMsg && type != QtDebugMsg)
            fprintf(stderr, "%s\n", qPrintable(message));
    });
    return runBenchmarks(argc, argv);
}
