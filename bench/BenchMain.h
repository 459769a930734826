#pragma once

#include <benchmark/benchmark.h>

#include <vector>

namespace bench_main_detail {

// Whether a run stopped with state.SkipWithError(): its field is error_occurred up to
// Google Benchmark 1.7, skipped from 1.8 on.
template<typename Run> bool stoppedWithError(const Run &run)
{
    if constexpr (requires { run.error_occurred; }) {
        return run.error_occurred;
    } else {
        using Skipped = decltype(run.skipped);
        return run.skipped == Skipped::SkippedWithError;
    }
}

// The reporter the command line chose, noting whether a run stopped with an error.
class NotingReporter : public benchmark::BenchmarkReporter
{
public:
    NotingReporter()
        : m_shown(benchmark::CreateDefaultDisplayReporter())
    {
    }
    NotingReporter(const NotingReporter &) = delete;
    NotingReporter &operator=(const NotingReporter &) = delete;

    bool ReportContext(const Context &context) override { return m_shown->ReportContext(context); }
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            m_failed = m_failed || stoppedWithError(run);
        m_shown->ReportRuns(runs);
    }
    void Finalize() override { m_shown->Finalize(); }

    bool failed() const { return m_failed; }

private:
    // The library's own: it keeps one for the whole process and hands the same one out at
    // every call, so it is never deleted here.
    benchmark::BenchmarkReporter *const m_shown;
    bool m_failed = false;
};

} // namespace bench_main_detail

// The benchmarks the command line selects, run as BENCHMARK_MAIN() runs them, with the
// exit code `make bench` goes by: 0 when every one ran to its end, 1 when one stopped
// with an error (state.SkipWithError) or the command line held an unknown argument.
// The benchmarks registered at run time are registered before it is called.
inline int runBenchmarks(int &argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    bench_main_detail::NotingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}
