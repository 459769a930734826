// City search and nearby-city lookups on the shipped cities database.
//
// Search texts are 4, 6 and 10 characters long for each name column; the first of
// each group is among the most frequent prefixes of its column, so it reads the most
// rows ("Sain" matches about 2,200 cities, "Saint-" about 1,800).

#include "BenchMain.h"
#include "location/CitiesController.h"
#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <benchmark/benchmark.h>

namespace {

CitiesController &controller()
{
    static CitiesController c(QDir(QStringLiteral(TUVALEK_RESOURCE_DIR)).filePath("TuvalekDB.db"));
    return c;
}

void searchCities(benchmark::State &state, const char *text)
{
    const QString typed = QString::fromUtf8(text);
    CitiesController &c = controller();
    qsizetype rows = 0;
    for (auto _ : state) {
        const QList<Cities> found = c.searchCities(typed);
        rows = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["rows"] = double(rows);
}

// Latin names (the default column).
BENCHMARK_CAPTURE(searchCities, name_4_Sain, "Sain")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(searchCities, name_4_Lond, "Lond")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(searchCities, name_6_Santia, "Santia")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(searchCities, name_6_London, "London")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(searchCities, name_10_San_Antoni, "San Antoni")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(searchCities, name_10_Manchester, "Manchester")->Unit(benchmark::kMicrosecond);

// French names (texts the recogniser reads as French).
BENCHMARK_CAPTURE(searchCities, fr_4_Jose, "José")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(searchCities, fr_6_Saint_, "Saint-")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(searchCities, fr_6_Geneve, "Genève")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(searchCities, fr_10_Saint_Mart, "Saint-Mart")->Unit(benchmark::kMicrosecond);

// Arabic names.
BENCHMARK_CAPTURE(searchCities, ar_4_Sant, "سانت")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(searchCities, ar_6_Spring, "سبرينغ")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(searchCities, ar_10_Springfield, "سبرينغفيلد")->Unit(benchmark::kMicrosecond);

// Texts that are spelt differently from the stored names (folded keys, other names).
BENCHMARK_CAPTURE(searchCities, folded_4_izmi, "izmi")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(searchCities, folded_5_Mecca, "Mecca")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(searchCities, folded_7_Al_Quds, "Al-Quds")->Unit(benchmark::kMicrosecond);

// The 4-character prefixes of the search keys, most frequent first (the first of them,
// "san ", reads the most rows of any text the search accepts).
QStringList keyPrefixes(int limit)
{
    QStringList prefixes;
    try {
    SQLite::Database db(QDir(QStringLiteral(TUVALEK_RESOURCE_DIR)).filePath("TuvalekDB.db").toStdString(),
                        SQLite::OPEN_READONLY);
    SQLite::Statement query(db,
        "SELECT substr(key, 1, 4) AS p FROM city_search WHERE length(key) >= 4 "
        "GROUP BY p ORDER BY count(*) DESC, p LIMIT ?1");
    query.bind(1, limit);
    while (query.executeStep())
        prefixes << QString::fromUtf8(query.getColumn(0).getText());
    } catch (const std::exception &error) {
        // A database without search keys: nothing to list.
        qWarning("%s", error.what());
    }
    return prefixes;
}

// Every 4-character prefix once per iteration; the counters give the slowest search
// and its text's rank among the prefixes (by number of keys). On a busy machine one
// timing can catch a pause of the scheduler, so the 50 slowest of the sweep are timed
// again five times each and keep their best.
void everyFourCharacterPrefix(benchmark::State &state)
{
    const QStringList prefixes = keyPrefixes(1000000);
    CitiesController &c = controller();
    const auto timed = [&c](const QString &text) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(c.searchCities(text).size());
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    double slowestMs = 0;
    qsizetype slowestRank = -1;
    for (auto _ : state) {
        std::vector<std::pair<double, qsizetype>> sweep;
        sweep.reserve(std::size_t(prefixes.size()));
        for (qsizetype i = 0; i < prefixes.size(); ++i)
            sweep.emplace_back(timed(prefixes.at(i)), i);
        const std::size_t again = std::min<std::size_t>(50, sweep.size());
        std::partial_sort(sweep.begin(), sweep.begin() + again, sweep.end(), std::greater<>());
        for (std::size_t k = 0; k < again; ++k) {
            double best = sweep[k].first;
            for (int repeat = 0; repeat < 5; ++repeat)
                best = std::min(best, timed(prefixes.at(sweep[k].second)));
            if (best > slowestMs) {
                slowestMs = best;
                slowestRank = sweep[k].second;
            }
        }
    }
    state.counters["prefixes"] = double(prefixes.size());
    state.counters["slowest_ms"] = slowestMs;
    state.counters["slowest_rank"] = double(slowestRank);
    state.SetLabel(slowestRank >= 0 ? prefixes.at(slowestRank).toStdString() : std::string());
}
BENCHMARK(everyFourCharacterPrefix)->Unit(benchmark::kMillisecond)->Iterations(1);

// The box of a device fix (0.02 degrees each way) in a dense region and a sparse one,
// and the exact point of a stored city.
void nearbyCity(benchmark::State &state, double latitude, double longitude, double halfWidth)
{
    CitiesController &c = controller();
    for (auto _ : state)
        benchmark::DoNotOptimize(c.getNearbyCity(latitude, halfWidth, longitude, halfWidth));
}
BENCHMARK_CAPTURE(nearbyCity, box_paris, 48.8534, 2.3488, 0.02)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(nearbyCity, box_makkah, 21.4266, 39.8256, 0.02)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(nearbyCity, point_makkah, 21.42664, 39.82563, 0.0)->Unit(benchmark::kMicrosecond);

void altitudeAndOffset(benchmark::State &state)
{
    CitiesController &c = controller();
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.getAltitude(48.8534, 0.02, 2.3488, 0.02));
        benchmark::DoNotOptimize(c.getUtcOffset(48.8534, 0.02, 2.3488, 0.02));
    }
}
BENCHMARK(altitudeAndOffset)->Unit(benchmark::kMicrosecond);

void countryAndMethod(benchmark::State &state)
{
    CitiesController &c = controller();
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.getCalcMethodUseCities("Paris", "FR"));
        benchmark::DoNotOptimize(c.getCalcMethodUseCountries("FR"));
        benchmark::DoNotOptimize(c.getCountryName("FR"));
        benchmark::DoNotOptimize(c.getTimeZone("VA"));
    }
}
BENCHMARK(countryAndMethod)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The search prints one line per result; the figures are for the queries.
    QLoggingCategory::setFilterRules(QStringLiteral("tuvalek.cities.search.debug=false"));
    for (const QString &prefix : keyPrefixes(5)) {
        benchmark::RegisterBenchmark(("searchCities/frequent_4_" + prefix.toStdString()).c_str(),
                                     [prefix](benchmark::State &state) { searchCities(state, prefix.toUtf8().constData()); })
            ->Unit(benchmark::kMicrosecond);
    }
    return runBenchmarks(argc, argv);
}
