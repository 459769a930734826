#pragma once

#include "coordinators/StartupSettings.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QTemporaryDir>

// A home folder of its own for the real application, with Makkah chosen by hand and the
// first-open defaults (automatic offset with the place's zone), and the environment that
// runs it offscreen there without a session bus.
inline QString realAppDataDir(const QTemporaryDir &home)
{
    return home.filePath(QStringLiteral("data/Tuvalek/tuvalek"));
}

inline void writeMakkahHome(const QString &dataDir)
{
    QDir().mkpath(dataDir);
    SettingsStore settings(QDir(dataDir).filePath(QStringLiteral("settings.sqlite")));
    StartupSettings::writeFirstOpenDefaults(settings);
    settings.setBool(QStringLiteral("first_open_app"), true);
    settings.setInt(QStringLiteral("first_open"), 1);
    settings.setInt(QStringLiteral("language_index"), 2);
    settings.setBool(QStringLiteral("show_important_notice"), false);
    settings.setString(QStringLiteral("location_automatically_manually"), QStringLiteral("Manually"));
    settings.setString(QStringLiteral("city_country"), QStringLiteral("Makkah"));
    settings.setString(QStringLiteral("code_country"), QStringLiteral("SA"));
    settings.setDouble(QStringLiteral("latitude"), 21.42664);
    settings.setDouble(QStringLiteral("longitude"), 39.82563);
    settings.setDouble(QStringLiteral("altitude"), 333.0);
    settings.setDouble(QStringLiteral("utc_offset"), 3.0);
    settings.setString(QStringLiteral("time_zone"), QStringLiteral("Asia/Riyadh"));
    settings.sync();
}

// `loggingRules` empty: the default rules, whatever the test runner's environment says.
inline QProcessEnvironment realAppEnvironment(const QTemporaryDir &home, const QString &loggingRules)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + home.filePath(QStringLiteral("no-bus")));
    if (loggingRules.isEmpty())
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
    else
        env.insert(QStringLiteral("QT_LOGGING_RULES"), loggingRules);
    return env;
}
