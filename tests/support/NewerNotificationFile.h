#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>

#include <string>

// The columns of the notification store's requests table in format 5.
inline const std::string kRequestColumnsOfFormat5 =
    "id INTEGER PRIMARY KEY AUTOINCREMENT, identifier TEXT NOT NULL, title TEXT NOT NULL, body TEXT NOT NULL,"
    " sound_kind INTEGER NOT NULL, sound_name TEXT NOT NULL, year INTEGER NOT NULL, month INTEGER NOT NULL,"
    " day INTEGER NOT NULL, hour INTEGER NOT NULL, minute INTEGER NOT NULL, minute_key INTEGER NOT NULL,"
    " added_at INTEGER NOT NULL, delivered_at INTEGER, outcome TEXT, error TEXT, slot TEXT, utc_offset INTEGER,"
    " claimed_by TEXT";

// A notification store as a newer version of the application might leave it: format
// `format`, its requests table with `requestColumns` (format 5's and one more, or another
// layout), notifications allowed, in the rollback journal mode.
inline void writeNewerNotificationFile(const QString &path, const std::string &requestColumns, int format = 6)
{
    SQLite::Database db(QFile::encodeName(path).toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("PRAGMA journal_mode=DELETE");
    db.exec("CREATE TABLE requests (" + requestColumns + ")");
    db.exec("CREATE TABLE permission (id INTEGER PRIMARY KEY CHECK (id = 1), status INTEGER NOT NULL,"
            " options INTEGER NOT NULL, decided_at INTEGER NOT NULL)");
    db.exec("INSERT INTO permission VALUES (1, 2, 3, 0)");
    db.exec("PRAGMA user_version=" + std::to_string(format));
}

// Arms a request in such a file as the newer version would, for `trigger` (UTC), its
// requests table being format 5's and a `priority` column.
inline void armInNewerNotificationFile(const QString &path, const QString &identifier, const QDateTime &trigger)
{
    SQLite::Database db(QFile::encodeName(path).toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Statement insert(db,
                             "INSERT INTO requests (identifier, title, body, sound_kind, sound_name, year, month, day,"
                             " hour, minute, minute_key, added_at, utc_offset, priority)"
                             " VALUES (?, ?, ?, 0, '', ?, ?, ?, ?, ?, ?, 0, 0, 2)");
    const QDateTime utc = trigger.toUTC();
    insert.bind(1, identifier.toStdString());
    insert.bind(2, QStringLiteral("Tuvalek(%1)").arg(identifier).toStdString());
    insert.bind(3, QStringLiteral("Makkah | Athan of %1").arg(identifier).toStdString());
    insert.bind(4, utc.date().year());
    insert.bind(5, utc.date().month());
    insert.bind(6, utc.date().day());
    insert.bind(7, utc.time().hour());
    insert.bind(8, utc.time().minute());
    insert.bind(9, static_cast<int64_t>(utc.toString(QStringLiteral("yyyyMMddHHmm")).toLongLong()));
    insert.exec();
}

// The file and what SQLite may keep beside it, as they are now: to show that nothing of
// them was changed, made or removed.
inline QList<QPair<bool, QByteArray>> notificationFileAsItIs(const QString &path)
{
    QList<QPair<bool, QByteArray>> state;
    for (const char *suffix : {"", "-wal", "-shm", "-journal"}) {
        QFile file(path + QLatin1String(suffix));
        const bool exists = file.exists();
        state.append({exists, exists && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()});
    }
    return state;
}
