// City search and nearby-city lookups on the shipped cities database.
//
// Search texts are 4, 6 and 10 characters long for each name column; the first of
// each group is among the most frequent prefixes of its column, so it reads the most
// rows ("Sain" matches about 2,200 cities, "Saint-" about 1,800).

#include "location/CitiesController.h"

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
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
