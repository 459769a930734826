#pragma once

#include <QProcessEnvironment>
#include <QTemporaryDir>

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
