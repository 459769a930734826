#pragma once

#include <QString>

// The application's launch handler: configures the crash reporter and prints the
// banner line, nothing else. It runs once per process, before the window's content is
// first shown.
class AppDelegate
{
public:

    // Always true. Reports go to "<data folder>/crash-reports"; the configuration is
    // "crash-report.conf" beside the other read-only resources.
    bool applicationDidFinishLaunching();

    // Where the crash reporter's configuration file is read from.
    static QString crashReportConfigPath();
};
