#pragma once

#include <QString>

// Writes a short report when the process dies of a fatal signal (SIGSEGV, SIGABRT,
// SIGBUS, SIGFPE, SIGILL): time, version, signal and a backtrace, into
// "<data folder>/crash-reports/crash-<unix time>-<pid>.txt". It sends nothing anywhere.
//
// Its configuration is a small key=value file ("crash-report.conf" in the resources);
// it holds no secret. Keys: enabled (true/false), max_reports (older reports beyond
// this number are removed at start).
class CrashReporter
{
public:
    struct Config
    {
        bool enabled = true;
        int maxReports = 10;
    };

    // Reads the configuration; a missing or unreadable file gives the defaults.
    static Config readConfig(const QString &path);

    // Installs the handlers; reports go to `reportDir` (created if needed).
    // Safe to call once per process; later calls only change nothing.
    static bool install(const QString &reportDir, const Config &config);

    // Writes a report for `signal` into `reportDir` now, as the handler would, and
    // returns its path (for tests).
    static QString writeReportForTest(const QString &reportDir, int signal);

private:
    static bool prepareReportDir(const QString &reportDir);
};
