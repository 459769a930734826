#pragma once

#include "coordinators/StartupSettings.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <memory>

// The environment of a benchmark's child launch of the application: this process's own,
// with the data, configuration and runtime folders in `home` (data/, config/ and home
// itself), so that each launch starts from the settings the benchmark seeded there.
inline QProcessEnvironment childHomeEnvironment(const QTemporaryDir &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    return env;
}

// The application's settings store in the data folder `dataHome` (an XDG_DATA_HOME), its
// folder made, holding what a returning user in English has: the first-open defaults
// written and the language chosen. The benchmark adds the place and the tab it starts from.
inline std::unique_ptr<SettingsStore> returningUserSettings(const QString &dataHome)
{
    const QString dataDir = QDir(dataHome).filePath(QStringLiteral("Tuvalek/tuvalek"));
    QDir().mkpath(dataDir);
    auto store = std::make_unique<SettingsStore>(QDir(dataDir).filePath(QStringLiteral("settings.sqlite")));
    StartupSettings::writeFirstOpenDefaults(*store);
    store->setInt(QStringLiteral("language_index"), 2);
    store->setBool(QStringLiteral("first_open_app"), true);
    store->setInt(QStringLiteral("first_open"), 1);
    return store;
}
