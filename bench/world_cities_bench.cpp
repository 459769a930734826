// The world-cities tab with 20 cards: each second moves every countdown, and once a
// minute every card is computed anew (its times, its clock, its hour difference).
// Target: each second's update under 2 ms. And the lookup of a zone by its name.

#include "BenchMain.h"
#include "coordinators/StartupSettings.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/ZoneDatabase.h"
#include "world_cities/WorldCityCardsModel.h"
#include "world_cities/WorldCitySlots.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Fixture
{
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<SettingsStore> suite;
    std::unique_ptr<FixedClock> clock;
    std::unique_ptr<WorldCityCardsModel> cards;

    Fixture()
    {
        store = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("settings.sqlite")));
        suite = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("suite.sqlite")));
        SettingsStore::install(store.get(), suite.get());
        clock = std::make_unique<FixedClock>(QDateTime(QDate(2026, 3, 10), QTime(12, 0, 0), QTimeZone::utc()));
        Clock::setInstance(clock.get());
        StartupSettings::writeFirstOpenDefaults(*store);
        struct Row { const char *name; const char *code; double lat; double lon; const char *zone; };
        const Row rows[] = {
            {"Paris", "FR", 48.85341, 2.3488, "Europe/Paris"},
            {"Istanbul", "TR", 41.01384, 28.94966, "Europe/Istanbul"},
            {"Jakarta", "ID", -6.21462, 106.84513, "Asia/Jakarta"},
            {"Cairo", "EG", 30.06263, 31.24967, "Africa/Cairo"},
            {"London", "GB", 51.50853, -0.12574, "Europe/London"},
            {"New York", "US", 40.71427, -74.00597, "America/New_York"},
            {"Sydney", "AU", -33.86785, 151.20732, "Australia/Sydney"},
            {"Kathmandu", "NP", 27.70169, 85.3206, "Asia/Kathmandu"},
            {"Adelaide", "AU", -34.92866, 138.59863, "Australia/Adelaide"},
            {"Dubai", "AE", 25.07725, 55.30927, "Asia/Dubai"},
            {"Karachi", "PK", 24.8608, 67.0104, "Asia/Karachi"},
            {"Dhaka", "BD", 23.7104, 90.40744, "Asia/Dhaka"},
            {"Kuala Lumpur", "MY", 3.1412, 101.68653, "Asia/Kuala_Lumpur"},
            {"Rabat", "MA", 34.01325, -6.83255, "Africa/Casablanca"},
            {"Tehran", "IR", 35.69439, 51.42151, "Asia/Tehran"},
            {"Toronto", "CA", 43.70011, -79.4163, "America/Toronto"},
            {"Dakar", "SN", 14.6937, -17.44406, "Africa/Dakar"},
        };
        WorldCitySlots record(store.get());
        for (const Row &r : rows)
            record.appendCity({r.name, r.code, r.lat, r.lon, 50, 0, r.zone}, true);
        cards = std::make_unique<WorldCityCardsModel>(nullptr, store.get());
        cards->setSlots(record.orderedSlots());
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// One second within the same minute: only the countdown texts.
void BM_SecondTick20Cities(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        f.clock->setNow(QDateTime(QDate(2026, 3, 10), QTime(12, 0, 1 + int(state.iterations() % 58)), QTimeZone::utc()));
        f.cards->tick();
    }
    state.counters["cards"] = f.cards->count();
}
BENCHMARK(BM_SecondTick20Cities)->Unit(benchmark::kMicrosecond);

// The tick at which the minute turns: all 20 cards computed anew.
void BM_MinuteRecompute20Cities(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state)
        f.cards->recompute();
}
BENCHMARK(BM_MinuteRecompute20Cities)->Unit(benchmark::kMicrosecond);

// The zone of a name, as each card, the stored place and the home tab's tick ask it: a
// zone's own name (0) and a link's (1). The database's names are read once, before the
// first.
void BM_ZoneByName(benchmark::State &state)
{
    const QString name = state.range(0) ? QStringLiteral("America/Yellowknife") : QStringLiteral("Europe/Paris");
    for (auto _ : state)
        benchmark::DoNotOptimize(ZoneDatabase::zone(name));
}
BENCHMARK(BM_ZoneByName)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
