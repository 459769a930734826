#pragma once

#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>
#include <utility>

// What a reader of a settings file finds after each commit of its store: SQLite calls the
// write-ahead log's hook of the store's connection once a transaction is in the file (its
// lock released), and a second connection reads the file there.
class CommittedStates
{
public:
    // Watches the file at `path`, opened after this, for the given keys.
    CommittedStates(const QString &path, QStringList keys)
        : m_path(QFileInfo(path).absoluteFilePath()), m_keys(std::move(keys))
    {
        current() = this;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&CommittedStates::onOpen));
    }
    ~CommittedStates()
    {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&CommittedStates::onOpen));
        current() = nullptr;
    }
    CommittedStates(const CommittedStates &) = delete;
    CommittedStates &operator=(const CommittedStates &) = delete;

    void record(bool on) { m_recording = on; }
    // Each state read: the keys' values in their order, as "value|value|…", "-" for a key
    // the file does not hold.
    QStringList states() const { return m_states; }

private:
    static CommittedStates *&current()
    {
        static CommittedStates *watching = nullptr;
        return watching;
    }

    static int onOpen(sqlite3 *db, const char **, const sqlite3_api_routines *)
    {
        CommittedStates *self = current();
        const char *file = sqlite3_db_filename(db, "main");
        if (self && file && QFileInfo(QString::fromUtf8(file)).absoluteFilePath() == self->m_path) {
            // The open sets the log's hook (its automatic checkpoint) after this: ours is
            // put in its place as the first transaction commits.
            sqlite3_commit_hook(db, &CommittedStates::onCommitting, db);
        }
        return SQLITE_OK;
    }

    static int onCommitting(void *db)
    {
        sqlite3_wal_hook(static_cast<sqlite3 *>(db), &CommittedStates::onCommitted, current());
        return 0;
    }

    static int onCommitted(void *context, sqlite3 *, const char *, int)
    {
        auto *self = static_cast<CommittedStates *>(context);
        if (self->m_recording)
            self->m_states.append(self->read());
        return SQLITE_OK;
    }

    QString read() const
    {
        SQLite::Database reader(m_path.toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement query(reader, "SELECT value FROM settings WHERE key = ?1");
        QStringList values;
        for (const QString &key : m_keys) {
            query.reset();
            query.bind(1, key.toStdString());
            values << (query.executeStep() ? QString::fromStdString(query.getColumn(0).getString())
                                           : QStringLiteral("-"));
        }
        return values.join(u'|');
    }

    const QString m_path;
    const QStringList m_keys;
    bool m_recording = false;
    QStringList m_states;
};
