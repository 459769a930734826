#pragma once

#include "PrintedLines.h"
#include "Waits.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cmath>
#include <functional>

// A value to put in a store, of any kind (None removes the key).
struct Stored
{
    SettingsStore::Kind kind = SettingsStore::Kind::None;
    bool b = false;
    qint64 i = 0;
    double d = 0.0;
    QString s;

    void writeTo(SettingsStore &store, const QString &key) const
    {
        switch (kind) {
        case SettingsStore::Kind::None: store.remove(key); break;
        case SettingsStore::Kind::Bool: store.setBool(key, b); break;
        case SettingsStore::Kind::Int: store.setInt(key, i); break;
        case SettingsStore::Kind::Double: store.setDouble(key, d); break;
        case SettingsStore::Kind::String: store.setString(key, s); break;
        }
    }
};

// A file's bytes, or none when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline Stored absent() { return {}; }
inline Stored storedBool(bool v) { return {SettingsStore::Kind::Bool, v, 0, 0.0, {}}; }
inline Stored storedInt(qint64 v) { return {SettingsStore::Kind::Int, false, v, 0.0, {}}; }
inline Stored storedDouble(double v) { return {SettingsStore::Kind::Double, false, 0, v, {}}; }
inline Stored storedString(const QString &v) { return {SettingsStore::Kind::String, false, 0, 0.0, v}; }

// Doubles that read back identically: NaN matches NaN, and the sign of zero counts.
inline bool sameDouble(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

// Runs the event loop until `done` holds or a generous deadline passes; returns `done()`.
inline bool processEventsUntil(const std::function<bool()> &done, int timeoutMs = 30000)
{
    return Waits::until(done, timeoutMs);
}
