#include "shell/AppDelegate.h"

#include "location/CitiesController.h"
#include "platform/CrashReporter.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

QString AppDelegate::crashReportConfigPath()
{
    // The resources folder is found the same way as the cities database that lives in it.
    return QFileInfo(CitiesController::databasePath()).dir().filePath(QStringLiteral("crash-report.conf"));
}

bool AppDelegate::applicationDidFinishLaunching()
{
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    CrashReporter::install(dataDir + QStringLiteral("/crash-reports"),
                           CrashReporter::readConfig(crashReportConfigPath()));
    return true;
}
