#pragma once

#include "coordinators/StartupSettings.h"
#include "platform/NotificationStore.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QTemporaryDir>

// A home folder of its own for the real application, with a place (Makkah unless said)
// chosen by hand and the first-open defaults (automatic offset with the place's zone),
// and the environment that runs it offscreen there without a session bus.
inline QString realAppDataDir(const QTemporaryDir &home)
{
    return home.filePath(QStringLiteral("data/Tuvalek/tuvalek"));
}

// A place chosen by hand, as the location screen stores it.
struct RealAppPlace
{
    const char *city;
    const char *countryCode;
    double latitude;
    double longitude;
    double altitude;
    double utcOffset;  // hours, as stored when the place was chosen
    const char *zone;
};
inline const RealAppPlace kRealAppMakkah{"Makkah", "SA", 21.42664, 39.82563, 333.0, 3.0, "Asia/Riyadh"};

// The settings of a user past the first start (English, no notice) with `place`.
inline void writeHome(const QString &dataDir, const RealAppPlace &place)
{
    QDir().mkpath(dataDir);
    SettingsStore settings(QDir(dataDir).filePath(QStringLiteral("settings.sqlite")));
    StartupSettings::writeFirstOpenDefaults(settings);
    settings.setBool(QStringLiteral("first_open_app"), true);
    settings.setInt(QStringLiteral("first_open"), 1);
    settings.setInt(QStringLiteral("language_index"), 2);
    settings.setBool(QStringLiteral("show_important_notice"), false);
    settings.setString(QStringLiteral("location_automatically_manually"), QStringLiteral("Manually"));
    settings.setString(QStringLiteral("city_country"), QString::fromUtf8(place.city));
    settings.setString(QStringLiteral("code_country"), QString::fromUtf8(place.countryCode));
    settings.setDouble(QStringLiteral("latitude"), place.latitude);
    settings.setDouble(QStringLiteral("longitude"), place.longitude);
    settings.setDouble(QStringLiteral("altitude"), place.altitude);
    settings.setDouble(QStringLiteral("utc_offset"), place.utcOffset);
    settings.setString(QStringLiteral("time_zone"), QString::fromUtf8(place.zone));
    settings.sync();
}

inline void writeMakkahHome(const QString &dataDir)
{
    writeHome(dataDir, kRealAppMakkah);
}

// A user who allowed notifications long ago: the week is armed without a question.
inline void allowNotifications(const QString &dataDir)
{
    NotificationStore(QDir(dataDir).filePath(QStringLiteral("notifications.sqlite")))
        .setAuthorization(AuthorizationStatus::Authorized, AuthorizationOption::Alert | AuthorizationOption::Sound);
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
