#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <QFile>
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
