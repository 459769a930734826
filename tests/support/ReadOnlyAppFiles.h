#pragma once

#include "platform/NotificationCenter.h"
#include "platform/SettingsRecovery.h"
#include "platform/SettingsStore.h"

#include <QFileInfo>
#include <QList>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <memory>
#include <utility>

// The application's files read as a bystander reads them while the application runs:
// opened read-only (SQLite's "mode=ro"), so that the reader never takes a write lock,
// never checkpoints the log into the file, and never makes, repairs or moves aside a
// file as the application's own stores do when they open one. A file that is not there,
// or cannot be read now, reads as empty.
namespace ReadOnlyAppFiles {

inline std::unique_ptr<SQLite::Database> open(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return nullptr;
    const QByteArray url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded() + "?mode=ro";
    try {
        // A writer's commit holds the file a moment; the read waits for it.
        return std::make_unique<SQLite::Database>(url.toStdString(), SQLite::OPEN_READONLY | SQLite::OPEN_URI, 5000);
    } catch (const SQLite::Exception &) {
        return nullptr;
    }
}

inline QString text(const SQLite::Column &column)
{
    return column.isNull() ? QString() : QString::fromUtf8(column.getText());
}

// The armed, undelivered requests of a "notifications.sqlite", by instant, then in the
// order they were added (as NotificationStore::pending() gives them).
inline QList<NotificationRequest> pendingNotifications(const QString &path)
{
    QList<std::pair<qint64, NotificationRequest>> rows;
    try {
        const std::unique_ptr<SQLite::Database> db = open(path);
        if (!db)
            return {};
        SQLite::Statement query(*db,
                                "SELECT id, identifier, title, body, sound_kind, sound_name, year, month, day, "
                                "hour, minute, slot, utc_offset FROM requests WHERE delivered_at IS NULL");
        while (query.executeStep()) {
            NotificationRequest r;
            r.identifier = text(query.getColumn(1));
            r.title = text(query.getColumn(2));
            r.body = text(query.getColumn(3));
            const int kind = query.getColumn(4).getInt();
            if (kind == int(NotificationSound::Kind::Named))
                r.sound = NotificationSound::named(text(query.getColumn(5)));
            else if (kind == int(NotificationSound::Kind::Default))
                r.sound = NotificationSound::defaultSound();
            r.trigger.year = query.getColumn(6).getInt();
            r.trigger.month = query.getColumn(7).getInt();
            r.trigger.day = query.getColumn(8).getInt();
            r.trigger.hour = query.getColumn(9).getInt();
            r.trigger.minute = query.getColumn(10).getInt();
            r.slot = text(query.getColumn(11));
            r.trigger.utcOffsetSeconds = query.getColumn(12).getInt();
            rows.append({query.getColumn(0).getInt64(), r});
        }
    } catch (const SQLite::Exception &) {
        return {};
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) {
        const qint64 at = a.second.trigger.instantSecs(), bt = b.second.trigger.instantSecs();
        return at != bt ? at < bt : a.first < b.first;
    });
    QList<NotificationRequest> pending;
    for (const auto &row : std::as_const(rows))
        pending.append(row.second);
    return pending;
}

// What became of the latest request with this identifier in a "notifications.sqlite"
// ("sending", "delivered", ...; empty while pending or when there is none). Only the file
// is read: not the side file a store that cannot write its file keeps its claims in.
inline QString outcomeOf(const QString &path, const QString &identifier)
{
    try {
        const std::unique_ptr<SQLite::Database> db = open(path);
        if (!db)
            return {};
        SQLite::Statement query(*db,
                                "SELECT outcome, delivered_at FROM requests WHERE identifier = ? "
                                "ORDER BY id DESC LIMIT 1");
        query.bind(1, identifier.toStdString());
        if (!query.executeStep() || query.getColumn(1).isNull())
            return {};
        // An attempt without a known outcome counts as shown, as the store reads it.
        const QString outcome = text(query.getColumn(0));
        return outcome.isEmpty() ? QStringLiteral("delivered") : outcome;
    } catch (const SQLite::Exception &) {
        return {};
    }
}

// What a settings file holds, in a store of its own in memory that reads as a store on
// the file reads (every key, of its kind); empty when the file cannot be read.
inline std::unique_ptr<SettingsStore> settings(const QString &path)
{
    auto copy = std::make_unique<SettingsStore>(QString());
    try {
        const std::unique_ptr<SQLite::Database> db = open(path);
        if (!db)
            return copy;
        SQLite::Statement rows(*db, "SELECT key, kind, value FROM settings");
        while (rows.executeStep()) {
            const QVariant value = settings_detail::toVariant(
                settings_detail::settingsRowValue(rows.getColumn(1).getInt64(), rows.getColumn(2)));
            if (value.isValid())
                copy->setValue(text(rows.getColumn(0)), value);
        }
    } catch (const SQLite::Exception &) {
    }
    return copy;
}

} // namespace ReadOnlyAppFiles
