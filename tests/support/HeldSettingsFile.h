#pragma once

#include <QDir>
#include <QString>
#include <SQLiteCpp/SQLiteCpp.h>

// The settings file of a data folder held by another program from now on, as the sqlite3
// shell holds it after BEGIN IMMEDIATE, until release() or the end of this object. With
// `rollbackJournal`, the file is first put in rollback-journal mode, the mode a file never
// opened for writing keeps (an older one, or a copy put back by another tool): the
// application then opens it without writing.
class HeldSettingsFile
{
public:
    HeldSettingsFile(const QString &dataDir, bool rollbackJournal)
        : m_db(QDir(dataDir).filePath(QStringLiteral("settings.sqlite")).toStdString(), SQLite::OPEN_READWRITE)
    {
        if (rollbackJournal)
            m_inMode = m_db.execAndGet("PRAGMA journal_mode = DELETE").getString() == "delete";
        m_db.exec("BEGIN IMMEDIATE");
        m_holding = true;
    }
    ~HeldSettingsFile() { release(); }
    HeldSettingsFile(const HeldSettingsFile &) = delete;
    HeldSettingsFile &operator=(const HeldSettingsFile &) = delete;

    // False when the file could not be put in the mode asked for.
    bool inMode() const { return m_inMode; }
    bool holding() const { return m_holding; }
    void release()
    {
        if (m_holding) {
            m_db.exec("ROLLBACK");
            m_holding = false;
        }
    }
    // Whether the file holds `key`: once released, what the application wrote.
    bool holds(const std::string &key)
    {
        SQLite::Statement query(m_db, "SELECT 1 FROM settings WHERE key = ?");
        query.bind(1, key);
        return query.executeStep();
    }

private:
    SQLite::Database m_db;
    bool m_inMode = true;
    bool m_holding = false;
};
