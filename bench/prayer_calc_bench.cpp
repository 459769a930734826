// Prayer-times library: cost of one computed day (target: under 0.5 us on one core).
// Each iteration computes every day of 2026 for ten cities; "per_day" is the time of one.

#include "BenchMain.h"
#include "prayer_calc/tptl.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

struct City
{
    double latitude;
    double longitude;
    int32_t altitude;
    double tZone;
    const char* method;
};

// A spread of latitudes, both hemispheres, fixed-interval and latitude-held methods, one
// place with polar day and night.
const std::array<City, 10> kCities{{
    {21.4225, 39.8262, 277, 3.0, "makkah"},
    {30.0444, 31.2357, 23, 2.0, "egypt"},
    {41.0082, 28.9784, 39, 3.0, "turkey"},
    {48.8566, 2.3522, 35, 1.0, "paris"},
    {51.5074, -0.1278, 11, 0.0, "englandlondon"},
    {40.7128, -74.0060, 10, -5.0, "isna"},
    {-6.2088, 106.8456, 8, 7.0, "indonesia"},
    {-33.8688, 151.2093, 58, 10.0, "mwl"},
    {27.7172, 85.3240, 1400, 5.75, "karachi"},
    {69.6492, 18.9553, 10, 1.0, "mwl"},
}};

constexpr int kDays = 365;

void setCounters(benchmark::State& state)
{
    const auto days = int64_t(kDays) * int64_t(kCities.size());
    state.SetItemsProcessed(int64_t(state.iterations()) * days);
    state.counters["per_day"] = benchmark::Counter(
        double(days), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Preferences made once per city, the date helper's normalisation included.
void BM_YearOfDays(benchmark::State& state)
{
    std::vector<tptl::TPTLPrayerPreference> prefs;
    for (const City& c : kCities) {
        prefs.emplace_back(0, 0, 0, 0, 0, 0, false, false, c.method, tptl::TPTLAsrMethod::SHAFII,
                           tptl::TPTLHighLats::angleNight, tptl::TPTLBoolean(false));
    }
    const tptl::TPTLPrayerCalculator calculator;
    const tptl::TPTLDateHelper dates;
    for (auto _ : state) {
        for (size_t i = 0; i < kCities.size(); ++i) {
            const City& c = kCities[i];
            for (int day = 1; day <= kDays; ++day) {
                auto t = calculator.getPrayerTimes(dates.getDate(2026, 1, day), "", "",
                                                   c.latitude, c.longitude, c.altitude, c.tZone,
                                                   prefs[i]);
                benchmark::DoNotOptimize(t);
            }
        }
    }
    setCounters(state);
}
BENCHMARK(BM_YearOfDays)->Unit(benchmark::kMicrosecond);

// As the application calls it: fresh objects for every day, the names parsed each time.
void BM_YearOfDaysFreshObjects(benchmark::State& state)
{
    for (auto _ : state) {
        for (const City& c : kCities) {
            for (int day = 1; day <= kDays; ++day) {
                const tptl::TPTLDateHelper dates;
                const tptl::TPTLPrayerPreference pref(
                    0, 0, 0, 0, 0, 0, false, false, c.method,
                    tptl::TPTLAsrMethodCompanion::companion().fromStringMethod("SHAFII"),
                    tptl::TPTLHighLatsCompanion::companion().fromStringMethod("angleNight"),
                    std::nullopt, tptl::TPTLBoolean(false));
                auto t = tptl::TPTLPrayerCalculator().getPrayerTimes(
                    dates.getDate(2026, 1, day), "TR", "istanbul", c.latitude, c.longitude,
                    c.altitude, c.tZone, pref);
                benchmark::DoNotOptimize(t);
            }
        }
    }
    setCounters(state);
}
BENCHMARK(BM_YearOfDaysFreshObjects)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
