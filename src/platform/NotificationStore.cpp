#include "platform/NotificationStore.h"

#include "platform/Clock.h"
#include "platform/LogCategories.h"
#include "platform/RuntimeFolder.h"
#include "platform/SoundLibrary.h"
#include "platform/StorageFault.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>
#include <QTimeZone>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// 2 added the delivery error of a request the desktop could not show; 3 the slot of a
// request and the claimed sounds; 4 the offset of the clock a request's trigger is read
// on, and the claimed sounds by instant; 5 the process that has handed a request to the
// desktop and waits for its answer ("sending").
constexpr int SchemaVersion = 5;
constexpr int BusyTimeoutMsecs = 5000;
constexpr qint64 KeepDeliveredMsecs = 7LL * 24 * 3600 * 1000;
// A request the desktop failed to show is tried again after this long (once a minute:
// the dispatcher wakes at every minute, a little after it).
constexpr qint64 RetryAfterMsecs = 50LL * 1000;

void warnStore(const QString &line)
{
    qCWarning(lcNotifications).noquote() << line;
}

QString errorText(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

bool isCorruption(const SQLite::Exception &e)
{
    const int code = e.getErrorCode() & 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

// The file's own layout refused the statement (a constraint, a trigger, a table or
// column not as expected), as opposed to the disk or the folder.
bool refusedByLayout(const std::exception &e)
{
    const auto *sqliteError = dynamic_cast<const SQLite::Exception *>(&e);
    if (!sqliteError)
        return false;
    const int code = sqliteError->getErrorCode() & 0xff;
    return code == SQLITE_CONSTRAINT || code == SQLITE_ERROR || code == SQLITE_MISMATCH;
}

QString text(const SQLite::Column &column)
{
    return column.isNull() ? QString() : QString::fromUtf8(column.getText());
}

std::string utf8(const QString &value)
{
    return value.toUtf8().toStdString();
}

// A request written by a build before the offset was stored was meant for the device's
// wall clock: it is read on the device's clock as it is now.
int deviceOffsetAt(const NotificationDateComponents &t)
{
    const QTimeZone zone = Clock::instance().timeZone();
    const QDateTime local(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute), zone);
    return local.isValid() ? local.offsetFromUtc() : zone.offsetFromUtc(QDateTime::currentDateTimeUtc());
}

// What /proc tells of a process: its state letter and its start in clock ticks since
// boot (fields 3 and 22 of /proc/<pid>/stat; the start tells a process from a later one
// given the same id). False without /proc or without the process.
bool readProcessStat(qint64 pid, char *state, QByteArray *startTicks)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The name in parentheses may hold spaces and parentheses itself.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return false;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    *state = fields.value(0).isEmpty() ? '?' : fields.value(0).at(0);
    *startTicks = fields.value(19);  // fields from the state on: field 22 is the 20th
    return true;
}

// This process as a claim records it: "pid/start ticks". Read at each claim, not kept:
// a child forked from this process is another process.
QString sendingProcessTag()
{
    const qint64 pid = qint64(::getpid());
    char state = 0;
    QByteArray ticks;
    readProcessStat(pid, &state, &ticks);
    return QStringLiteral("%1/%2").arg(pid).arg(QString::fromLatin1(ticks));
}

// Whether the process of a claim may still answer for it. A tag that cannot be read
// counts as alive: a request is better left waiting than shown twice by mistake.
bool sendingProcessIsAlive(const QString &tag)
{
    if (tag == sendingProcessTag())
        return true;
    const qsizetype slash = tag.indexOf(QLatin1Char('/'));
    bool ok = false;
    const qint64 pid = tag.left(slash).toLongLong(&ok);
    if (!ok || pid <= 0)
        return true;
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return false;
    char state = 0;
    QByteArray ticks;
    if (!readProcessStat(pid, &state, &ticks))
        return true;
    // Ended, not yet reaped by its parent; or another process given the same id since.
    if (state == 'Z' || state == 'X')
        return false;
    const QString recorded = slash < 0 ? QString() : tag.mid(slash + 1);
    return ticks.isEmpty() || recorded.isEmpty() || QString::fromLatin1(ticks) == recorded;
}

bool hasColumn(SQLite::Database &db, const char *table, const char *column)
{
    SQLite::Statement info(db, std::string("PRAGMA table_info(") + table + ")");
    while (info.executeStep()) {
        if (info.getColumn(1).getString() == column)
            return true;
    }
    return false;
}

// Why the open file cannot serve as a store, or an empty text when it can.
QString damageOf(SQLite::Database &db)
{
    // Damage behind an intact first page opens without complaint and only shows when a
    // write reaches it; the store is small, so the whole file is checked here.
    SQLite::Statement check(db, "PRAGMA quick_check");
    while (check.executeStep()) {
        const std::string row = check.getColumn(0).getString();
        if (row != "ok")
            return QStringLiteral("damaged: %1").arg(QString::fromStdString(row));
    }
    // A table of ours with columns missing (another program's, or an old experiment)
    // would keep every change of the schema failing, start after start.
    struct Table
    {
        const char *name;
        std::vector<std::string> columns;
    };
    const Table tables[] = {
        {"requests", {"id", "identifier", "title", "body", "sound_kind", "sound_name", "year", "month", "day",
                      "hour", "minute", "minute_key", "added_at", "delivered_at", "outcome"}},
        {"permission", {"id", "status", "options", "decided_at"}},
    };
    for (const Table &table : tables) {
        SQLite::Statement info(db, std::string("PRAGMA table_info(") + table.name + ")");
        std::vector<std::string> present;
        while (info.executeStep())
            present.push_back(info.getColumn(1).getString());
        if (present.empty())
            continue; // made by the schema
        for (const std::string &column : table.columns) {
            if (std::find(present.begin(), present.end(), column) == present.end())
                return QStringLiteral("the %1 table has no column %2")
                    .arg(QString::fromLatin1(table.name), QString::fromStdString(column));
        }
    }
    return {};
}

// Why something other than a file stands where the store should be; empty when nothing
// does, or a file.
QString notificationStoreNotAFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    if (info.isDir())
        return QStringLiteral("%1 is a folder, not a file").arg(QDir::toNativeSeparators(path));
    if (!info.isFile())
        return QStringLiteral("%1 is not a regular file").arg(QDir::toNativeSeparators(path));
    return {};
}

bool hasTable(SQLite::Database &db, const char *table)
{
    SQLite::Statement query(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    query.bind(1, table);
    return query.executeStep();
}

// The format the file says it has ("PRAGMA user_version"); reading it writes nothing.
int formatOf(SQLite::Database &db)
{
    return db.execAndGet("PRAGMA user_version").getInt();
}

// Why a newer version's layout cannot take the rows this version writes, or an empty
// text when it can: a column that must be filled (NOT NULL, no default) that this
// version does not know, or a column this version leaves empty that may not be.
QString layoutRefusalOf(SQLite::Database &db)
{
    struct Table
    {
        const char *name;
        std::vector<std::string> filled;      // given a value by every row this version writes
        std::vector<std::string> leftEmpty;   // NULL in some of them (a pending request, no slot, ...)
    };
    const Table tables[] = {
        {"requests",
         {"identifier", "title", "body", "sound_kind", "sound_name", "year", "month", "day", "hour", "minute",
          "minute_key", "added_at", "utc_offset"},
         {"delivered_at", "outcome", "error", "slot", "claimed_by"}},
        {"sound_claims", {"slot", "at_secs", "claimed_at"}, {}},
        {"permission", {"id", "status", "options", "decided_at"}, {}},
    };
    const auto among = [](const std::vector<std::string> &names, const std::string &name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    for (const Table &table : tables) {
        struct Column
        {
            std::string name;
            std::string type;
            bool notNull;
            bool hasDefault;
            bool key;
        };
        std::vector<Column> columns;
        int keyColumns = 0;
        SQLite::Statement info(db, std::string("PRAGMA table_info(") + table.name + ")");
        while (info.executeStep()) {
            // "DEFAULT NULL" fills nothing either.
            const QString defaultValue = text(info.getColumn(4));
            const bool hasDefault =
                !defaultValue.isEmpty() && defaultValue.compare(QLatin1String("NULL"), Qt::CaseInsensitive) != 0;
            columns.push_back({info.getColumn(1).getString(), info.getColumn(2).getString(),
                               info.getColumn(3).getInt() != 0, hasDefault, info.getColumn(5).getInt() > 0});
            keyColumns += columns.back().key ? 1 : 0;
        }
        for (const Column &column : columns) {
            if (!column.notNull)
                continue;
            const QString name = QString::fromStdString(column.name);
            if (among(table.leftEmpty, column.name))
                return QStringLiteral("its %1 table does not take an empty %2, which this version leaves empty")
                    .arg(QString::fromLatin1(table.name), name);
            // SQLite numbers the rows of an INTEGER PRIMARY KEY itself.
            const bool rowNumber = column.key && keyColumns == 1
                && QString::fromStdString(column.type).compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
            if (!among(table.filled, column.name) && !column.hasDefault && !rowNumber)
                return QStringLiteral("its %1 table needs a value for %2, which this version does not know")
                    .arg(QString::fromLatin1(table.name), name);
        }
    }
    return {};
}

// Closes a connection to a file this version leaves as it is. Closing the last connection
// to a file in WAL mode copies its log into it: a log that holds anything is left to the
// version that wrote it; an empty one (made only to read the file) is removed, as the
// version that wrote it would, with nothing copied.
void closeLeavingAsItIs(std::unique_ptr<SQLite::Database> &db, const QString &path)
{
    if (!db)
        return;
    if (QFileInfo(path + QStringLiteral("-wal")).size() > 0)
        sqlite3_db_config(db->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    db.reset();
}

// Brings the file to the present layout. A file already there is not written to at all,
// so a full disk does not stop it from being opened.
void applySchema(SQLite::Database &db)
{
    db.exec("PRAGMA synchronous=FULL");
    db.exec("PRAGMA foreign_keys=ON");
    const int version = formatOf(db);
    if (version > SchemaVersion) {
        // Written by a newer version: its rows are read and written as far as this one
        // knows them; its layout, and even its journal mode, are left as they are.
        return;
    }
    db.exec("PRAGMA journal_mode=WAL");
    if (version == SchemaVersion && hasTable(db, "requests") && hasTable(db, "permission")
        && hasTable(db, "sound_claims") && hasColumn(db, "requests", "utc_offset")
        && hasColumn(db, "requests", "claimed_by"))
        return;

    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
    db.exec(
        "CREATE TABLE IF NOT EXISTS requests ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " identifier TEXT NOT NULL,"
        " title TEXT NOT NULL,"
        " body TEXT NOT NULL,"
        " sound_kind INTEGER NOT NULL,"
        " sound_name TEXT NOT NULL,"
        " year INTEGER NOT NULL, month INTEGER NOT NULL, day INTEGER NOT NULL,"
        " hour INTEGER NOT NULL, minute INTEGER NOT NULL,"
        " minute_key INTEGER NOT NULL,"   // yyyyMMddhhmm of the trigger's clock
        " added_at INTEGER NOT NULL,"     // ms since the epoch
        " delivered_at INTEGER,"          // ms since the epoch of the last attempt; NULL while pending
        " outcome TEXT,"                  // 'sending' (handed to the desktop, no answer yet), 'delivered',
                                          // 'missed', 'duplicate', 'failed' (retried while recent) or
                                          // 'refused' (not shown: notifications not allowed)
        " error TEXT,"                    // why the desktop did not show it
        " slot TEXT,"                     // NotificationSlot; NULL from the first two formats
        " utc_offset INTEGER,"            // seconds east of UTC of the trigger's clock; NULL from
                                          // the first three formats, which meant the device's clock
        " claimed_by TEXT)");             // the process of a 'sending' request ("pid/start ticks")
    // The columns later formats added, looked up rather than inferred from the version.
    if (!hasColumn(db, "requests", "error"))
        db.exec("ALTER TABLE requests ADD COLUMN error TEXT");
    if (!hasColumn(db, "requests", "slot"))
        db.exec("ALTER TABLE requests ADD COLUMN slot TEXT");
    if (!hasColumn(db, "requests", "utc_offset"))
        db.exec("ALTER TABLE requests ADD COLUMN utc_offset INTEGER");
    if (!hasColumn(db, "requests", "claimed_by"))
        db.exec("ALTER TABLE requests ADD COLUMN claimed_by TEXT");
    db.exec("CREATE INDEX IF NOT EXISTS requests_due ON requests(delivered_at, minute_key)");
    db.exec("CREATE INDEX IF NOT EXISTS requests_identifier ON requests(identifier)");
    db.exec("CREATE INDEX IF NOT EXISTS requests_slot ON requests(slot, minute_key)");
    // One sound per slot and instant, whichever process plays it.
    db.exec(
        "CREATE TABLE IF NOT EXISTS sound_claims ("
        " slot TEXT NOT NULL,"
        " at_secs INTEGER NOT NULL,"      // the instant of the minute, s since the epoch
        " claimed_at INTEGER NOT NULL,"   // ms since the epoch
        " PRIMARY KEY (slot, at_secs))");
    db.exec(
        "CREATE TABLE IF NOT EXISTS permission ("
        " id INTEGER PRIMARY KEY CHECK (id = 1),"
        " status INTEGER NOT NULL,"
        " options INTEGER NOT NULL,"
        " decided_at INTEGER NOT NULL)");
    db.exec("PRAGMA user_version=" + std::to_string(SchemaVersion));
    transaction.commit();
}

// The side file's own layout: what the store file could not take, keyed so that every
// process finds it for the same request.
void applyLedgerSchema(SQLite::Database &db)
{
    db.exec("PRAGMA journal_mode=WAL");
    db.exec(
        "CREATE TABLE IF NOT EXISTS claims ("
        " identifier TEXT NOT NULL,"
        " at_secs INTEGER NOT NULL,"      // the request's instant
        " slot TEXT, title TEXT, body TEXT,"
        " outcome TEXT NOT NULL,"
        " error TEXT,"
        " claimed_at INTEGER NOT NULL,"   // ms since the epoch
        " claimed_by TEXT,"               // the process of a 'sending' claim
        " PRIMARY KEY (identifier, at_secs))");
    // A side file made by an earlier build, which kept no process.
    if (!hasColumn(db, "claims", "claimed_by"))
        db.exec("ALTER TABLE claims ADD COLUMN claimed_by TEXT");
    db.exec(
        "CREATE TABLE IF NOT EXISTS sound_claims ("
        " slot TEXT NOT NULL, at_secs INTEGER NOT NULL, claimed_at INTEGER NOT NULL,"
        " PRIMARY KEY (slot, at_secs))");
    db.exec(
        "CREATE TABLE IF NOT EXISTS permission ("
        " id INTEGER PRIMARY KEY CHECK (id = 1),"
        " status INTEGER NOT NULL, options INTEGER NOT NULL, decided_at INTEGER NOT NULL)");
}

AuthorizationStatus statusFromInt(int status)
{
    if (status == int(AuthorizationStatus::Denied))
        return AuthorizationStatus::Denied;
    if (status == int(AuthorizationStatus::Authorized))
        return AuthorizationStatus::Authorized;
    return AuthorizationStatus::NotDetermined;
}

// Returns how many rows it changed: 1, unless something in the file dropped the write.
int storePermission(SQLite::Database &db, int status, int options, qint64 decidedAt)
{
    SQLite::Statement query(db,
                            "INSERT INTO permission (id, status, options, decided_at) VALUES (1, ?, ?, ?)"
                            " ON CONFLICT(id) DO UPDATE SET status = excluded.status,"
                            " options = excluded.options, decided_at = excluded.decided_at");
    query.bind(1, status);
    query.bind(2, options);
    query.bind(3, static_cast<int64_t>(decidedAt));
    return query.exec();
}

// A write that the file took without an error and did not keep: a trigger dropped it
// (RAISE(IGNORE)) or undid it. Says what was lost.
struct WriteNotKept : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// A statement that must change exactly one row changed `changed`: otherwise what was lost.
void expectOneRow(int changed, const char *lost)
{
    if (changed != 1)
        throw WriteNotKept(lost);
}

// Why the requests just written (`written`, by identifier) are not what is pending now, or
// an empty text when they are: each of them pending once and, after a replacement, nothing
// else. A file may take a row without an error and not keep it (a trigger that drops it
// or takes it back), or keep one it was to remove.
QString notKeptWhole(SQLite::Database &db, const QStringList &written, bool replaceAll)
{
    const QSet<QString> identifiers(written.cbegin(), written.cend());
    SQLite::Statement count(db, "SELECT count(*) FROM requests WHERE identifier = ? AND delivered_at IS NULL");
    qsizetype stored = 0;
    qsizetype leftOver = 0;
    for (const QString &identifier : identifiers) {
        count.reset();
        count.bind(1, utf8(identifier));
        count.executeStep();
        const int copies = count.getColumn(0).getInt();
        stored += copies > 0 ? 1 : 0;
        leftOver += qMax(0, copies - 1);
    }
    if (stored < identifiers.size()) {
        return QStringLiteral("only %1 of the %2 notifications written to it were stored")
            .arg(stored)
            .arg(identifiers.size());
    }
    if (replaceAll)
        leftOver = db.execAndGet("SELECT count(*) FROM requests WHERE delivered_at IS NULL").getInt64() - stored;
    if (leftOver > 0)
        return QStringLiteral("%1 pending notifications it was to replace are still there").arg(leftOver);
    return {};
}

// Why a newer version's file refuses the writes this version makes, or drops them without
// a word, though its layout takes them (a trigger, a check): found by making each kind of
// write once, on a row of its own, in a transaction that is then rolled back, before
// anything is written for real. Its undo is kept in memory, so no journal is made beside
// the file, and nothing of the trial reaches the file or its log. Empty when the file takes
// them, and when the trial cannot tell (the file busy, the disk full): the real write says
// so then.
QString writeRefusalOf(SQLite::Database &db)
{
    const std::string journal = db.execAndGet("PRAGMA journal_mode").getString();
    // A WAL file keeps a rolled-back transaction out of its log; the mode of a WAL file
    // is the file's own and is not changed, while the other modes are this connection's.
    const bool wal = QString::fromStdString(journal).compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
    if (!wal)
        db.exec("PRAGMA journal_mode=MEMORY");
    QString refusal;
    try {
        SQLite::Transaction trial(db);  // rolled back when it goes
        // A trigger may also drop a row without a word, or take it back: each step must
        // change the one row it names, as the real writes need.
        SQLite::Statement insert(db,
                                 "INSERT INTO requests (identifier, title, body, sound_kind, sound_name,"
                                 " year, month, day, hour, minute, minute_key, added_at, slot, utc_offset)"
                                 " VALUES (?, 'Tuvalek', 'Tuvalek', 2, '1_Athan Makkah.m4a', 2000, 1, 1, 0, 0,"
                                 " 200001010000, 0, 'athan/0', 0)");
        insert.bind(1, utf8(QUuid::createUuid().toString(QUuid::WithoutBraces)));
        expectOneRow(insert.exec(), "the new request was not stored");
        const int64_t row = db.getLastInsertRowid();
        const bool claimedBy = hasColumn(db, "requests", "claimed_by");
        // As a claim marks a request, then as the desktop's answer does.
        SQLite::Statement claim(db, claimedBy ? "UPDATE requests SET delivered_at = 0, outcome = 'sending', error = NULL,"
                                                " claimed_by = 'trial' WHERE id = ?"
                                              : "UPDATE requests SET delivered_at = 0, outcome = 'sending', error = NULL"
                                                " WHERE id = ?");
        claim.bind(1, row);
        expectOneRow(claim.exec(), "the claim of a request was not kept");
        SQLite::Statement answer(db, claimedBy ? "UPDATE requests SET outcome = 'missed', error = 'trial',"
                                                 " delivered_at = 1, claimed_by = NULL WHERE id = ?"
                                               : "UPDATE requests SET outcome = 'missed', error = 'trial',"
                                                 " delivered_at = 1 WHERE id = ?");
        answer.bind(1, row);
        expectOneRow(answer.exec(), "what became of a request was not kept");
        SQLite::Statement remove(db, "DELETE FROM requests WHERE id = ?");
        remove.bind(1, row);
        expectOneRow(remove.exec(), "a request to remove was kept");
        if (hasTable(db, "sound_claims")) {
            db.exec("INSERT OR IGNORE INTO sound_claims (slot, at_secs, claimed_at) VALUES ('trial', 0, 0)");
            expectOneRow(db.exec("DELETE FROM sound_claims WHERE slot = 'trial' AND at_secs = 0"),
                         "the claim of a sound was not kept");
        }
        if (hasTable(db, "permission")) {
            SQLite::Statement decided(db, "SELECT status, options, decided_at FROM permission WHERE id = 1");
            const bool found = decided.executeStep();
            const int status = found ? decided.getColumn(0).getInt() : 0;
            const int options = found ? decided.getColumn(1).getInt() : 0;
            const qint64 decidedAt = found ? decided.getColumn(2).getInt64() : 0;
            decided.reset();
            expectOneRow(storePermission(db, status, options, decidedAt), "the permission was not stored");
        }
    } catch (const WriteNotKept &e) {
        refusal = QStringLiteral("it silently dropped a trial write: %1").arg(errorText(e));
    } catch (const std::exception &e) {
        if (refusedByLayout(e))
            refusal = QStringLiteral("it refused a trial write: %1").arg(errorText(e));
    }
    if (!wal) {
        try {
            db.exec("PRAGMA journal_mode=" + journal);
        } catch (const std::exception &) {
        }
    }
    return refusal;
}

} // namespace

// One stored request and what became of it.
struct NotificationStore::Row
{
    qint64 id = 0;
    NotificationRequest request;
    qint64 instant = 0;        // s since the epoch
    qint64 deliveredAt = 0;    // ms since the epoch of the last attempt, unless pending
    QString outcome;           // empty while pending
    QString owner;             // the process of a "sending" row
    bool fromLedger = false;   // the outcome is the side file's
};

NotificationStore::NotificationStore(const QString &filePath)
    : m_filePath(filePath)
{
    if (filePath.isEmpty()) {
        openInMemory();
        return;
    }
    m_ledgerPath = RuntimeFolder::fileFor(filePath, QStringLiteral("claims.sqlite"));
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    if (open(filePath))
        return;
    openInMemory();
}

NotificationStore::~NotificationStore()
{
    if (m_newerFormat > 0 && m_access == Access::ReadOnly)
        closeLeavingAsItIs(m_db, m_filePath);
}

QString NotificationStore::defaultFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("notifications.sqlite"));
}

bool NotificationStore::open(const QString &path)
{
    // SQLite calls a folder in the file's place a folder it cannot write.
    if (const QString notFile = notificationStoreNotAFile(path); !notFile.isEmpty()) {
        m_accessProblem = notFile;
        warnStore(QStringLiteral("Cannot open the notification store %1 (%2); notifications are kept in memory "
                                 "until it can be opened, tried again each minute.")
                      .arg(path, notFile));
        return false;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        QString why;
        try {
            m_db = std::make_unique<SQLite::Database>(QFile::encodeName(path).toStdString(),
                                                      SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                      BusyTimeoutMsecs);
            if (const int format = formatOf(*m_db); format > SchemaVersion)
                return openNewer(path, format);
            why = damage();
            if (why.isEmpty()) {
                // SQLite opens a file it may only read for reading without a word.
                if (sqlite3_db_readonly(m_db->getHandle(), "main") == 1) {
                    m_db.reset();
                    return openReadOnly(path, StorageFault::readOnlyFile(path));
                }
                createSchema();
                m_access = Access::ReadWrite;
                readLayout();
                return true;
            }
        } catch (const SQLite::Exception &e) {
            if (!isCorruption(e)) {
                // Not damage: the file or its folder cannot be written (read-only, full).
                m_db.reset();
                return openReadOnly(path, StorageFault::describe(e, path));
            }
            why = StorageFault::describe(e, m_filePath);
        }
        m_db.reset();
        if (attempt > 0) {
            warnStore(QStringLiteral("The new notification store %1 is unusable too (%2); notifications are kept in memory only.")
                          .arg(path, why));
            return false;
        }
        // What it held armed is out of reach either way: the coming days are armed again.
        m_recreated = true;
        if (!moveAside(path, why))
            return false;
    }
    return false;
}

QString NotificationStore::newerFormatText() const
{
    return QStringLiteral("written by a newer version of Tuvalek (format %1; this version writes format %2)")
        .arg(m_newerFormat)
        .arg(SchemaVersion);
}

bool NotificationStore::openNewer(const QString &path, int format)
{
    m_newerFormat = format;
    // Never moved aside nor changed: the newer version knows what its file holds.
    const QString unusable = damage();
    if (!unusable.isEmpty()) {
        closeLeavingAsItIs(m_db, path);
        m_refusedByNewerFormat = true;
        m_accessProblem = QStringLiteral("it was %1, and this version cannot use it: %2").arg(newerFormatText(), unusable);
        warnStore(QStringLiteral("The notification store %1 cannot be used (%2); it is left as it is, and "
                                 "notifications are kept in memory only.")
                      .arg(path, m_accessProblem));
        return false;
    }
    if (const QString refusal = layoutRefusalOf(*m_db); !refusal.isEmpty())
        return readNewerOnly(path, refusal);
    // Tried before anything is written, in every process that opens the file: a claim
    // would otherwise mark this morning's requests before the first request armed found
    // the refusal.
    if (sqlite3_db_readonly(m_db->getHandle(), "main") != 1) {
        if (const QString refusal = writeRefusalOf(*m_db); !refusal.isEmpty())
            return readNewerOnly(path, refusal);
    }
    warnStore(QStringLiteral("The notification store %1 was %2. What it holds is delivered and new notifications are "
                             "added as far as this version knows its layout; the file is otherwise left as it is.")
                  .arg(path, newerFormatText()));
    if (sqlite3_db_readonly(m_db->getHandle(), "main") == 1) {
        m_db.reset();
        return openReadOnly(path, StorageFault::readOnlyFile(path));
    }
    applySchema(*m_db);
    m_access = Access::ReadWrite;
    readLayout();
    return true;
}

QString NotificationStore::newerRefusal(const QString &why) const
{
    return QStringLiteral("%1 was %2 and does not take what this version arms (%3)")
        .arg(QDir::toNativeSeparators(m_filePath), newerFormatText(), why);
}

bool NotificationStore::readNewerOnly(const QString &path, const QString &refusal)
{
    m_refusedByNewerFormat = true;
    m_accessProblem = newerRefusal(refusal);
    // Read through the connection that found the refusal, made to refuse every change
    // (closing it then removes the empty log that reading a WAL file makes beside it); one
    // that SQLite could open for reading only is replaced as for any such file.
    bool readOnlyConnection = sqlite3_db_readonly(m_db->getHandle(), "main") == 1;
    if (!readOnlyConnection) {
        try {
            m_db->exec("PRAGMA query_only=ON");
        } catch (const std::exception &) {
            readOnlyConnection = true;
        }
    }
    if (readOnlyConnection) {
        closeLeavingAsItIs(m_db, path);
        m_db = readOnlyDatabase(path);
    }
    if (!m_db) {
        warnStore(QStringLiteral("The notification store %1 cannot be used (%2, and it cannot be read either); it is "
                                 "left as it is, and notifications are kept in memory only.")
                      .arg(path, m_accessProblem));
        return false;
    }
    m_access = Access::ReadOnly;
    // The line below says where deliveries are recorded from now on.
    m_ledgerAnnounced = true;
    readLayout();
    warnStore(QStringLiteral("The notification store %1 was %2 and does not take what this version arms (%3). It "
                             "is only read and left as it is: what it holds is still delivered (recorded in %4), "
                             "but nothing new can be armed in it.")
                  .arg(path, newerFormatText(), refusal,
                       m_ledgerPath.isEmpty() ? QStringLiteral("memory") : m_ledgerPath));
    return true;
}

void NotificationStore::stopWritingNewer(const std::exception &refused)
{
    m_refusedByNewerFormat = true;
    m_accessProblem = newerRefusal(errorText(refused));
    try {
        m_db->exec("PRAGMA query_only=ON");
    } catch (const std::exception &) {
        // Not needed to keep it unchanged: nothing is written to it from now on.
    }
    m_access = Access::ReadOnly;
    m_ledgerAnnounced = true;
    warnStore(QStringLiteral("The notification store %1 was %2 and refused what this version wrote (%3). From now "
                             "on it is only read and left as it is: what it holds is still delivered (recorded in "
                             "%4), but nothing new can be armed in it.")
                  .arg(m_filePath, newerFormatText(), errorText(refused),
                       m_ledgerPath.isEmpty() ? QStringLiteral("memory") : m_ledgerPath));
}

bool NotificationStore::refusedByNewer(const std::exception &e)
{
    if (m_newerFormat == 0 || m_access != Access::ReadWrite || !refusedByLayout(e))
        return false;
    stopWritingNewer(e);
    return true;
}

std::unique_ptr<SQLite::Database> NotificationStore::readOnlyDatabase(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return nullptr;
    // A WAL file needs its shared-memory file beside it even to be read; in a folder
    // that cannot be written nobody can change the file either, so it is read as
    // immutable when that file is missing.
    const QByteArray url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded();
    for (const char *mode : {"?mode=ro", "?immutable=1"}) {
        try {
            auto db = std::make_unique<SQLite::Database>((url + mode).toStdString(),
                                                         SQLite::OPEN_READONLY | SQLite::OPEN_URI, BusyTimeoutMsecs);
            if (!damageOf(*db).isEmpty() || !hasTable(*db, "requests"))
                return nullptr;
            db->execAndGet("SELECT count(*) FROM requests");
            return db;
        } catch (const std::exception &) {
        }
    }
    return nullptr;
}

bool NotificationStore::openReadOnly(const QString &path, const QString &why)
{
    if (std::unique_ptr<SQLite::Database> db = readOnlyDatabase(path)) {
        m_db = std::move(db);
        m_access = Access::ReadOnly;
        m_accessProblem = why;
        // The line below says where deliveries are recorded from now on.
        m_ledgerAnnounced = true;
        readLayout();
        warnStore(QStringLiteral("The notification store %1 cannot be written (%2); what it holds is still "
                                 "delivered (recorded in %3), but nothing new can be armed until it can.")
                      .arg(path, why, m_ledgerPath.isEmpty() ? QStringLiteral("memory") : m_ledgerPath));
        // A newer version's file not said to be one yet: it could not be opened for writing.
        try {
            if (const int format = formatOf(*m_db); format > SchemaVersion && m_newerFormat == 0) {
                m_newerFormat = format;
                const QString refusal = layoutRefusalOf(*m_db);
                m_refusedByNewerFormat = !refusal.isEmpty();
                if (m_refusedByNewerFormat) {
                    warnStore(QStringLiteral("The notification store %1 was %2 and does not take what this version "
                                             "arms (%3); it is left as it is, also once it can be written.")
                                  .arg(path, newerFormatText(), refusal));
                } else {
                    warnStore(QStringLiteral("The notification store %1 was %2.").arg(path, newerFormatText()));
                }
            }
        } catch (const std::exception &) {
        }
        return true;
    }
    m_accessProblem = why;
    warnStore(QStringLiteral("Cannot open the notification store %1 (%2); notifications are kept in memory "
                             "until it can be opened, tried again each minute.")
                  .arg(path, why));
    return false;
}

QString NotificationStore::damage()
{
    return damageOf(*m_db);
}

bool NotificationStore::moveAside(const QString &path, const QString &why)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss"));
    QString aside = QStringLiteral("%1.corrupt-%2").arg(path, stamp);
    for (int n = 1; QFileInfo::exists(aside); ++n)
        aside = QStringLiteral("%1.corrupt-%2-%3").arg(path, stamp).arg(n);
    QFile damaged(path);
    if (!damaged.rename(aside)) {
        warnStore(QStringLiteral("The notification store %1 is damaged (%2) and cannot be moved aside (%3): the "
                                 "damaged file is still there, and notifications are kept in memory only until it "
                                 "is moved or removed.")
                      .arg(path, why, damaged.errorString()));
        return false;
    }
    QFile log(path + QStringLiteral("-wal"));
    const bool logMoved = !log.exists() || log.rename(aside + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    warnStore(logMoved ? QStringLiteral("The notification store %1 is damaged (%2); moved it to %3 and started a new one.")
                             .arg(path, why, aside)
                       : QStringLiteral("The notification store %1 is damaged (%2); moved it to %3 (its log %4 could "
                                        "not be moved: %5) and started a new one.")
                             .arg(path, why, aside, log.fileName(), log.errorString()));
    return true;
}

void NotificationStore::openInMemory()
{
    m_access = Access::Memory;
    m_db = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    createSchema();
    readLayout();
}

void NotificationStore::createSchema()
{
    applySchema(*m_db);
}

void NotificationStore::readLayout()
{
    try {
        m_hasSlot = hasColumn(*m_db, "requests", "slot");
        m_hasOffset = hasColumn(*m_db, "requests", "utc_offset");
        m_hasError = hasColumn(*m_db, "requests", "error");
        m_hasSoundClaims = hasTable(*m_db, "sound_claims");
        m_hasClaimedBy = hasColumn(*m_db, "requests", "claimed_by");
    } catch (const std::exception &e) {
        warnStore(QStringLiteral("Cannot read the layout of the notification store: %1").arg(errorText(e)));
    }
}

void NotificationStore::retryFileEachMinute(qint64 atMsecs)
{
    const qint64 minute = atMsecs / 60000;
    if (minute == m_lastRetryMinute)
        return;
    m_lastRetryMinute = minute;
    reopen(false);
}

bool NotificationStore::holdsNothingInMemory() const
{
    try {
        return m_access == Access::Memory && !m_db->execAndGet("SELECT EXISTS (SELECT 1 FROM requests)").getInt();
    } catch (const std::exception &) {
        return false;
    }
}

bool NotificationStore::moveMemoryInto(SQLite::Database &file)
{
    static const char *const Columns =
        "identifier, title, body, sound_kind, sound_name, year, month, day, hour, minute, minute_key, added_at,"
        " delivered_at, outcome, error, slot, utc_offset, claimed_by";
    constexpr int ColumnCount = 18;
    if (holdsNothingInMemory())
        return true;
    try {
        // What memory holds is what the application armed last: it becomes the file's pending
        // set, with what became of each request already claimed, in one write.
        SQLite::Transaction transaction(file, SQLite::TransactionBehavior::IMMEDIATE);
        file.exec("DELETE FROM requests WHERE delivered_at IS NULL");
        SQLite::Statement rows(*m_db, std::string("SELECT ") + Columns + " FROM requests ORDER BY id");
        SQLite::Statement insert(file, std::string("INSERT INTO requests (") + Columns
                                           + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        QStringList pending;
        while (rows.executeStep()) {
            if (rows.getColumn(12).isNull())  // delivered_at
                pending.append(text(rows.getColumn(0)));
            insert.reset();
            for (int i = 0; i < ColumnCount; ++i) {
                const SQLite::Column value = rows.getColumn(i);
                if (value.isNull())
                    insert.bind(i + 1);
                else if (value.isInteger())
                    insert.bind(i + 1, static_cast<int64_t>(value.getInt64()));
                else
                    insert.bind(i + 1, value.getString());
            }
            insert.exec();
        }
        if (const QString notKept = notKeptWhole(file, pending, true); !notKept.isEmpty())
            throw SQLite::Exception(utf8(notKept), SQLITE_CONSTRAINT);
        transaction.commit();
        return true;
    } catch (const std::exception &e) {
        if (!std::exchange(m_moveIntoFileFailureSaid, true)) {
            warnStore(QStringLiteral("The notification store %1 can be opened again, but what was armed meanwhile "
                                     "cannot be moved into it (%2); it stays in memory.")
                          .arg(m_filePath, StorageFault::describe(e, m_filePath)));
        }
        return false;
    }
}

bool NotificationStore::reopen(bool replacing)
{
    // A newer version's file that refused this version's rows is only read for as long
    // as this store lives: nothing of what happened meanwhile is to reach it.
    if (m_access == Access::ReadWrite || (m_access == Access::ReadOnly && m_refusedByNewerFormat)
        || m_filePath.isEmpty() || !notificationStoreNotAFile(m_filePath).isEmpty())
        return false;
    std::unique_ptr<SQLite::Database> db;
    int format = 0;
    QString refusal;
    try {
        QDir().mkpath(QFileInfo(m_filePath).absolutePath());
        db = std::make_unique<SQLite::Database>(QFile::encodeName(m_filePath).toStdString(),
                                                SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BusyTimeoutMsecs);
        format = formatOf(*db);
        // A damaged file is left to the next start, which moves it aside.
        if (!damageOf(*db).isEmpty()) {
            closeLeavingAsItIs(db, m_filePath);
            return false;
        }
        if (sqlite3_db_readonly(db->getHandle(), "main") == 1)
            db.reset();
        else if (format > SchemaVersion) {
            refusal = layoutRefusalOf(*db);
            if (refusal.isEmpty())
                refusal = writeRefusalOf(*db);
        }
        if (db && refusal.isEmpty())
            applySchema(*db);
    } catch (const std::exception &) {
        if (format > SchemaVersion)
            closeLeavingAsItIs(db, m_filePath);
        db.reset();
    }
    if (db && !refusal.isEmpty()) {
        m_newerFormat = format;
        // What memory holds armed stays there rather than be hidden by the file's.
        if (m_access == Access::Memory && holdsNothingInMemory()) {
            m_db = std::move(db);
            if (!readNewerOnly(m_filePath, refusal))
                openInMemory();
            return false;
        }
        closeLeavingAsItIs(db, m_filePath);
        if (!std::exchange(m_refusedByNewerFormat, true)) {
            m_accessProblem = newerRefusal(refusal);
            warnStore(QStringLiteral("The notification store %1 can be opened again, but it is left as it is: %2.")
                          .arg(m_filePath, m_accessProblem));
        }
        return false;
    }
    if (!db) {
        // The file can be read, not written: worth reading when memory holds nothing armed
        // that it would hide (a companion, whose memory never holds any).
        if (!holdsNothingInMemory())
            return false;
        std::unique_ptr<SQLite::Database> readable = readOnlyDatabase(m_filePath);
        if (!readable)
            return false;
        m_db = std::move(readable);
        m_access = Access::ReadOnly;
        m_accessProblem = StorageFault::readOnlyFile(m_filePath);
        m_newerFormat = format > SchemaVersion ? format : 0;
        // Left as it is, also once it can be written, when its layout refuses our rows.
        try {
            m_refusedByNewerFormat = m_newerFormat > 0 && !layoutRefusalOf(*m_db).isEmpty();
        } catch (const std::exception &) {
            m_refusedByNewerFormat = m_newerFormat > 0;
        }
        m_ledgerAnnounced = true;
        readLayout();
        warnStore(QStringLiteral("The notification store %1 can be read again, not written; what it holds is "
                                 "delivered (recorded in %2).")
                      .arg(m_filePath, m_ledgerPath.isEmpty() ? QStringLiteral("memory") : m_ledgerPath));
        return false;
    }
    const bool fromMemory = m_access == Access::Memory;
    if (fromMemory && !moveMemoryInto(*db))
        return false;
    m_db = std::move(db);
    m_access = Access::ReadWrite;
    m_accessProblem.clear();
    m_newerFormat = format > SchemaVersion ? format : 0;
    readLayout();
    qCInfo(lcNotifications).noquote() << "The notification store" << m_filePath
                                      << (fromMemory ? "can be opened again." : "can be written again.");
    if (m_newerFormat > 0)
        warnStore(QStringLiteral("The notification store %1 was %2.").arg(m_filePath, newerFormatText()));
    // What was decided meanwhile is in the side file, folded in at the next claim. What
    // failed to be armed meanwhile is asked for again, unless this write arms it all.
    if (!replacing)
        m_writableAgain = true;
    return true;
}

bool NotificationStore::takeWritableAgain()
{
    QMutexLocker lock(&m_mutex);
    return std::exchange(m_writableAgain, false);
}

int NotificationStore::newerFormat() const
{
    QMutexLocker lock(&m_mutex);
    return m_newerFormat;
}

bool NotificationStore::refusedByNewerFormat() const
{
    QMutexLocker lock(&m_mutex);
    return m_refusedByNewerFormat;
}

bool NotificationStore::lastWriteRefused() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastWriteRefused;
}

SQLite::Database *NotificationStore::ledger(bool create) const
{
    if (m_ledger)
        return m_ledger.get();
    const bool exists = !m_ledgerPath.isEmpty() && QFileInfo::exists(m_ledgerPath);
    if (!exists && !create)
        return nullptr;
    if (!m_ledgerPath.isEmpty()) {
        try {
            auto db = std::make_unique<SQLite::Database>(QFile::encodeName(m_ledgerPath).toStdString(),
                                                         SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                         BusyTimeoutMsecs);
            applyLedgerSchema(*db);
            m_ledger = std::move(db);
            return m_ledger.get();
        } catch (const std::exception &e) {
            warnStore(QStringLiteral("Cannot open %1 (%2); what the notification store cannot take is kept in "
                                     "memory.")
                          .arg(m_ledgerPath, StorageFault::describe(e, m_ledgerPath)));
        }
    }
    // In memory: this process still never shows a request twice.
    m_ledger = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    applyLedgerSchema(*m_ledger);
    return m_ledger.get();
}

void NotificationStore::announceLedger(const QString &why) const
{
    if (m_ledgerAnnounced)
        return;
    m_ledgerAnnounced = true;
    warnStore(QStringLiteral("The notification store %1 cannot be written (%2); deliveries are recorded in %3 "
                             "until it can.")
                  .arg(m_filePath.isEmpty() ? QStringLiteral("(memory)") : m_filePath, why,
                       m_ledgerPath.isEmpty() ? QStringLiteral("memory") : m_ledgerPath));
}

AuthorizationStatus NotificationStore::authorization() const
{
    QMutexLocker lock(&m_mutex);
    // A decision the file could not take is the latest one.
    try {
        if (SQLite::Database *side = ledger(false)) {
            SQLite::Statement query(*side, "SELECT status FROM permission WHERE id = 1");
            if (query.executeStep())
                return statusFromInt(query.getColumn(0).getInt());
        }
    } catch (const std::exception &e) {
        warnStore(QStringLiteral("Cannot read the notification permission: %1").arg(errorText(e)));
    }
    try {
        SQLite::Statement query(*m_db, "SELECT status FROM permission WHERE id = 1");
        if (query.executeStep())
            return statusFromInt(query.getColumn(0).getInt());
    } catch (const std::exception &e) {
        warnStore(QStringLiteral("Cannot read the notification permission: %1").arg(errorText(e)));
    }
    return AuthorizationStatus::NotDetermined;
}

bool NotificationStore::setAuthorization(AuthorizationStatus status, AuthorizationOptions options)
{
    QMutexLocker lock(&m_mutex);
    reopen(false);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QString why = m_accessProblem;
    // A store in memory for want of its file keeps the answer beside the claims, in the
    // side file, so that the next start does not ask again; one made in memory on
    // purpose keeps it in memory.
    const bool inMemoryOnPurpose = m_access == Access::Memory && m_filePath.isEmpty();
    if (m_access == Access::ReadWrite || inMemoryOnPurpose) {
        try {
            storePermission(*m_db, int(status), int(options.toInt()), now);
            if (SQLite::Database *side = ledger(false))
                side->exec("DELETE FROM permission");
            return true;
        } catch (const std::exception &e) {
            why = refusedByNewer(e) ? m_accessProblem : StorageFault::describe(e, m_filePath);
        }
    }
    // The user has answered: kept where it can be, so the question is not asked again.
    try {
        if (why.isEmpty())
            why = QStringLiteral("the file cannot be opened");
        announceLedger(why);
        storePermission(*ledger(true), int(status), int(options.toInt()), now);
        return true;
    } catch (const std::exception &e) {
        warnStore(QStringLiteral("Cannot store the notification permission: %1").arg(StorageFault::describe(e, m_ledgerPath)));
        return false;
    }
}

namespace {

// Why a request can never be armed, or an empty text when it can.
QString invalidReason(const NotificationRequest &request)
{
    if (request.repeats)
        return QStringLiteral("Repeating notifications are not supported.");
    if (!request.trigger.isValid()) {
        const auto &t = request.trigger;
        return QStringLiteral("Invalid trigger date %1-%2-%3 %4:%5 (UTC offset %6 s).")
            .arg(t.year).arg(t.month).arg(t.day).arg(t.hour).arg(t.minute).arg(t.utcOffsetSeconds);
    }
    return {};
}

// The sound a request is stored with. A named sound that is no plain file name (none at
// all, or a path that would leave the sound folder) is never played by that name; the
// request is armed with the default sound of its kind rather than refused, which would
// refuse it again at every try: the default athan for an athan, the default reminder
// sound for a reminder, the platform's default notification sound otherwise.
NotificationSound soundToStore(const NotificationRequest &request)
{
    const NotificationSound &sound = request.sound;
    if (sound.kind() != NotificationSound::Kind::Named || SoundLibrary::isPlainFileName(sound.name()))
        return sound;
    const SoundLibrary::Purpose purpose = NotificationSlot::soundPurpose(request.slot);
    if (purpose == SoundLibrary::Purpose::Notification)
        return NotificationSound::defaultSound();
    return NotificationSound::named(SoundLibrary::fallbackFor(sound.name(), purpose));
}

} // namespace

NotificationStore::AddOutcome NotificationStore::add(const NotificationRequest &request,
                                                     const NotificationDateComponents &now, QString *error)
{
    QStringList errors;
    const AddOutcome outcome = addMany({request}, now, &errors).value(0, AddOutcome::Failed);
    if (error && outcome == AddOutcome::Failed)
        *error = errors.value(0);
    return outcome;
}

QList<NotificationStore::AddOutcome> NotificationStore::addMany(const QList<NotificationRequest> &requests,
                                                                const NotificationDateComponents &now,
                                                                QStringList *errors)
{
    return write(requests, now, errors, false);
}

QList<NotificationStore::AddOutcome> NotificationStore::replacePending(const QList<NotificationRequest> &requests,
                                                                       const NotificationDateComponents &now,
                                                                       QStringList *errors)
{
    return write(requests, now, errors, true);
}

QList<NotificationStore::AddOutcome> NotificationStore::write(const QList<NotificationRequest> &requests,
                                                              const NotificationDateComponents &now,
                                                              QStringList *errors, bool replaceAll)
{
    const qint64 nowSecs = now.instantSecs();
    QList<AddOutcome> outcomes(requests.size(), AddOutcome::Armed);
    QStringList messages(requests.size());
    QList<qsizetype> toWrite;
    for (qsizetype i = 0; i < requests.size(); ++i) {
        messages[i] = invalidReason(requests[i]);
        if (!messages[i].isEmpty())
            outcomes[i] = AddOutcome::Failed;
        else if (requests[i].trigger.instantSecs() + 60 <= nowSecs)  // its minute is over
            outcomes[i] = AddOutcome::AlreadyPast;
        else
            toWrite.append(i);
    }

    if (!toWrite.isEmpty() || replaceAll) {
        QMutexLocker lock(&m_mutex);
        reopen(replaceAll);
        try {
            if (m_access == Access::ReadOnly)
                throw std::runtime_error(utf8(m_accessProblem));
            SQLite::Transaction transaction(*m_db, SQLite::TransactionBehavior::IMMEDIATE);
            if (replaceAll)
                m_db->exec("DELETE FROM requests WHERE delivered_at IS NULL");
            SQLite::Statement shown(*m_db,
                                    "SELECT year, month, day, hour, minute, utc_offset FROM requests"
                                    " WHERE delivered_at IS NOT NULL AND outcome IN ('delivered', 'failed', 'sending')"
                                    " AND title = ? AND body = ?");
            SQLite::Statement shownSlot(*m_db,
                                        "SELECT year, month, day, hour, minute, utc_offset FROM requests"
                                        " WHERE delivered_at IS NOT NULL AND outcome IN ('delivered', 'failed', 'sending')"
                                        " AND slot = ?");
            SQLite::Statement replace(*m_db, "DELETE FROM requests WHERE identifier = ? AND delivered_at IS NULL");
            SQLite::Statement insert(*m_db,
                                     "INSERT INTO requests (identifier, title, body, sound_kind, sound_name,"
                                     " year, month, day, hour, minute, minute_key, added_at, slot, utc_offset)"
                                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            SQLite::Database *side = ledger(false);
            const qint64 addedAt = QDateTime::currentMSecsSinceEpoch();
            bool soundReplacementSaid = false;
            QStringList written;
            for (const qsizetype i : toWrite) {
                const NotificationRequest &request = requests[i];
                const qint64 instant = request.trigger.instantSecs();
                if (instant <= nowSecs) {
                    // A re-arm during the minute of a notification already shown must not show
                    // it twice, in whatever language or time format it comes back.
                    SQLite::Statement &check = request.slot.isEmpty() ? shown : shownSlot;
                    check.reset();
                    if (request.slot.isEmpty()) {
                        check.bind(1, utf8(request.title));
                        check.bind(2, utf8(request.body));
                    } else {
                        check.bind(1, utf8(request.slot));
                    }
                    bool already = false;
                    while (!already && check.executeStep()) {
                        NotificationDateComponents t{check.getColumn(0).getInt(), check.getColumn(1).getInt(),
                                                     check.getColumn(2).getInt(), check.getColumn(3).getInt(),
                                                     check.getColumn(4).getInt(), 0};
                        t.utcOffsetSeconds = check.getColumn(5).isNull() ? deviceOffsetAt(t) : check.getColumn(5).getInt();
                        already = t.instantSecs() == instant;
                    }
                    if (!already && side) {
                        SQLite::Statement claimed(*side, request.slot.isEmpty()
                                                             ? "SELECT 1 FROM claims WHERE at_secs = ? AND outcome IN"
                                                               " ('delivered', 'failed', 'sending') AND title = ? AND body = ?"
                                                             : "SELECT 1 FROM claims WHERE at_secs = ? AND outcome IN"
                                                               " ('delivered', 'failed', 'sending') AND slot = ?");
                        claimed.bind(1, static_cast<int64_t>(instant));
                        if (request.slot.isEmpty()) {
                            claimed.bind(2, utf8(request.title));
                            claimed.bind(3, utf8(request.body));
                        } else {
                            claimed.bind(2, utf8(request.slot));
                        }
                        already = claimed.executeStep();
                    }
                    if (already) {
                        outcomes[i] = AddOutcome::AlreadyPast;
                        continue;
                    }
                }
                replace.reset();
                replace.bind(1, utf8(request.identifier));
                replace.exec();

                insert.reset();
                insert.bind(1, utf8(request.identifier));
                insert.bind(2, utf8(request.title));
                insert.bind(3, utf8(request.body));
                const NotificationSound sound = soundToStore(request);
                if (sound != request.sound && !std::exchange(soundReplacementSaid, true)) {
                    warnStore(QStringLiteral("The notification \"%1\" names the sound \"%2\", which is not a file "
                                             "name; it is armed with %3 (and any other such notification of this "
                                             "write with the default sound of its kind).")
                                  .arg(request.title, request.sound.name(),
                                       sound.kind() == NotificationSound::Kind::Named
                                           ? QStringLiteral("\"%1\"").arg(sound.name())
                                           : QStringLiteral("the default sound")));
                }
                insert.bind(4, int(sound.kind()));
                insert.bind(5, utf8(sound.name()));
                insert.bind(6, request.trigger.year);
                insert.bind(7, request.trigger.month);
                insert.bind(8, request.trigger.day);
                insert.bind(9, request.trigger.hour);
                insert.bind(10, request.trigger.minute);
                insert.bind(11, static_cast<int64_t>(request.trigger.minuteKey()));
                insert.bind(12, static_cast<int64_t>(addedAt));
                if (request.slot.isEmpty())
                    insert.bind(13);
                else
                    insert.bind(13, utf8(request.slot));
                insert.bind(14, request.trigger.utcOffsetSeconds);
                insert.exec();
                written.append(request.identifier);
            }
            // What was pending goes only with its replacement stored whole: a write the
            // file does not keep whole is refused, and rolled back.
            if (const QString notKept = notKeptWhole(*m_db, written, replaceAll); !notKept.isEmpty())
                throw SQLite::Exception(utf8(notKept), SQLITE_CONSTRAINT);
            transaction.commit();
            m_lastWriteRefused = false;
        } catch (const std::exception &e) {
            // The transaction rolled back: nothing of this call is armed (and, for a
            // replacement, what was pending stays pending).
            m_lastWriteRefused = true;
            const QString why = refusedByNewer(e) ? m_accessProblem : StorageFault::describe(e, m_filePath);
            const QString message = QStringLiteral("The notification store cannot be written: %1").arg(why);
            for (const qsizetype i : toWrite) {
                outcomes[i] = AddOutcome::Failed;
                messages[i] = message;
            }
        }
    }
    if (errors)
        *errors = messages;
    return outcomes;
}

int NotificationStore::removeAllPending()
{
    QMutexLocker lock(&m_mutex);
    reopen(false);
    try {
        if (m_access == Access::ReadOnly)
            throw std::runtime_error(utf8(m_accessProblem));
        return m_db->exec("DELETE FROM requests WHERE delivered_at IS NULL");
    } catch (const std::exception &e) {
        const QString why = refusedByNewer(e) ? m_accessProblem : StorageFault::describe(e, m_filePath);
        warnStore(QStringLiteral("Cannot remove the pending notifications: %1").arg(why));
        return -1;
    }
}

QList<NotificationStore::Row> NotificationStore::readRows() const
{
    QList<Row> rows;
    std::string columns =
        "id, identifier, title, body, sound_kind, sound_name, year, month, day, hour, minute, delivered_at, outcome";
    columns += m_hasSlot ? ", slot" : ", NULL";
    columns += m_hasOffset ? ", utc_offset" : ", NULL";
    columns += m_hasClaimedBy ? ", claimed_by" : ", NULL";
    SQLite::Statement query(*m_db, "SELECT " + columns + " FROM requests ORDER BY id");
    while (query.executeStep()) {
        Row row;
        row.id = query.getColumn(0).getInt64();
        NotificationRequest &r = row.request;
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
        const bool pending = query.getColumn(11).isNull();
        row.deliveredAt = pending ? 0 : query.getColumn(11).getInt64();
        // An attempt without a known outcome (not written by any build) counts as shown.
        row.outcome = pending ? QString() : text(query.getColumn(12));
        if (!pending && row.outcome.isEmpty())
            row.outcome = QStringLiteral("delivered");
        r.slot = text(query.getColumn(13));
        r.trigger.utcOffsetSeconds =
            query.getColumn(14).isNull() ? deviceOffsetAt(r.trigger) : query.getColumn(14).getInt();
        row.owner = text(query.getColumn(15));
        row.instant = r.trigger.instantSecs();
        rows.append(row);
    }

    // What was claimed while the file could not be written.
    if (SQLite::Database *side = ledger(false)) {
        struct LedgerClaim
        {
            QString outcome;
            qint64 claimedAt;
            QString owner;
        };
        QHash<QPair<QString, qint64>, LedgerClaim> claims;
        SQLite::Statement claimed(*side, "SELECT identifier, at_secs, outcome, claimed_at, claimed_by FROM claims");
        while (claimed.executeStep()) {
            claims.insert({text(claimed.getColumn(0)), claimed.getColumn(1).getInt64()},
                          {text(claimed.getColumn(2)), claimed.getColumn(3).getInt64(), text(claimed.getColumn(4))});
        }
        for (Row &row : rows) {
            if (!row.outcome.isEmpty() && row.outcome != QLatin1String("failed")
                && row.outcome != QLatin1String("sending"))
                continue;
            const auto found = claims.constFind({row.request.identifier, row.instant});
            if (found == claims.constEnd() || (!row.outcome.isEmpty() && found->claimedAt < row.deliveredAt))
                continue;
            row.outcome = found->outcome;
            row.deliveredAt = found->claimedAt;
            row.owner = found->owner;
            row.fromLedger = true;
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
        return a.instant != b.instant ? a.instant < b.instant : a.id < b.id;
    });
    return rows;
}

QList<NotificationRequest> NotificationStore::pending() const
{
    QMutexLocker lock(&m_mutex);
    QList<NotificationRequest> result;
    try {
        for (const Row &row : readRows()) {
            if (row.outcome.isEmpty())
                result.append(row.request);
        }
    } catch (const std::exception &e) {
        warnStore(QStringLiteral("Cannot read the pending notifications: %1").arg(errorText(e)));
    }
    return result;
}

namespace {

// What one claim does to each row it takes.
struct Decision
{
    qsizetype index;
    QString outcome;  // "sending", "missed" or "duplicate"
    bool retry;       // the desktop failed to show it before
    bool orphan;      // handed to the desktop by a process that ended before the answer
};

bool takesTheSlot(const QString &outcome)
{
    return outcome == QLatin1String("delivered") || outcome == QLatin1String("failed")
        || outcome == QLatin1String("sending");
}

QList<Decision> decideClaims(const auto &rows, qint64 nowSecs, qint64 oldestSecs, qint64 claimedAtMsecs)
{
    // Slots already shown, by instant: a second request of the same slot and instant
    // (armed again in another language during its minute) is never shown.
    QSet<QPair<QString, qint64>> shown;
    for (const auto &row : rows) {
        if (!row.request.slot.isEmpty() && takesTheSlot(row.outcome))
            shown.insert({row.request.slot, row.instant});
    }
    // Each owner of a "sending" row looked up once per claim: /proc is read for it.
    QHash<QString, bool> ownerAlive;
    const auto alive = [&ownerAlive](const QString &owner) {
        const auto known = ownerAlive.constFind(owner);
        return known != ownerAlive.constEnd() ? *known : *ownerAlive.insert(owner, sendingProcessIsAlive(owner));
    };
    QList<Decision> decisions;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const auto &row = rows[i];
        bool retry = false;
        bool orphan = false;
        if (row.outcome.isEmpty()) {
            if (row.instant > nowSecs)
                continue;
        } else if (row.outcome == QLatin1String("failed")) {
            if (row.instant < oldestSecs || row.deliveredAt > claimedAtMsecs - RetryAfterMsecs)
                continue;
            retry = true;
        } else if (row.outcome == QLatin1String("sending")) {
            // A live process still waits for the desktop's answer. One that ended before
            // it may or may not have been shown: offered again while it is recent enough,
            // since shown twice is better than never.
            if (alive(row.owner))
                continue;
            orphan = true;
        } else {
            continue;
        }
        const bool missed = !retry && row.instant < oldestSecs;
        const bool duplicate = !missed && !retry && !orphan && !row.request.slot.isEmpty()
            && shown.contains({row.request.slot, row.instant});
        if (!missed && !row.request.slot.isEmpty())
            shown.insert({row.request.slot, row.instant});
        decisions.append({i, missed ? QStringLiteral("missed") : duplicate ? QStringLiteral("duplicate")
                                                                          : QStringLiteral("sending"),
                          retry, orphan});
    }
    return decisions;
}

void addToClaim(NotificationStore::Claim &claim, const auto &row, const Decision &decision)
{
    if (decision.outcome == QLatin1String("missed")) {
        // Past its window: not missed while the computer was off, and not told as such.
        if (!decision.orphan)
            claim.missed.append(row.request);
    } else if (decision.outcome == QLatin1String("sending")) {
        claim.due.append(row.request);
        claim.dueRows.append(row.id);
        claim.dueRetries.append(decision.retry);
    }
}

} // namespace

NotificationStore::Claim NotificationStore::claimDue(const NotificationDateComponents &now,
                                                     const NotificationDateComponents &oldestDeliverable,
                                                     qint64 claimedAtMsecs)
{
    QMutexLocker lock(&m_mutex);
    retryFileEachMinute(claimedAtMsecs);
    const qint64 nowSecs = now.instantSecs();
    const qint64 oldestSecs = oldestDeliverable.instantSecs();
    QString why = m_accessProblem;
    if (m_access != Access::ReadOnly) {
        try {
            // IMMEDIATE takes the write lock before reading, so two processes cannot both
            // see the same request as pending; the guarded UPDATE makes the claim explicit.
            SQLite::Transaction transaction(*m_db, SQLite::TransactionBehavior::IMMEDIATE);
            const QList<Row> rows = readRows();
            Claim claim = claimDueInFile(rows, nowSecs, oldestSecs, claimedAtMsecs);
            transaction.commit();
            return claim;
        } catch (const std::exception &e) {
            why = refusedByNewer(e) ? m_accessProblem : StorageFault::describe(e, m_filePath);
        }
    }
    try {
        announceLedger(why);
        return claimDueInLedger(nowSecs, oldestSecs, claimedAtMsecs);
    } catch (const std::exception &e) {
        warnStore(QStringLiteral("Cannot read the due notifications: %1").arg(StorageFault::describe(e, m_ledgerPath)));
        return {};
    }
}

NotificationStore::Claim NotificationStore::claimDueInFile(const QList<Row> &rows, qint64 nowSecs, qint64 oldestSecs,
                                                           qint64 claimedAtMsecs)
{
    // A file of an older layout keeps no process: a claim counts as shown at once there.
    SQLite::Statement mark(*m_db,
                           m_hasClaimedBy
                               ? "UPDATE requests SET delivered_at = ?, outcome = ?, error = NULL, claimed_by = ?"
                                 " WHERE id = ? AND (delivered_at IS NULL OR outcome IN ('failed', 'sending'))"
                               : "UPDATE requests SET delivered_at = ?1, outcome = replace(?2, 'sending', 'delivered'),"
                                 " error = NULL WHERE id = ?4 AND (delivered_at IS NULL OR outcome = 'failed')");
    const auto bindMark = [&mark](qint64 at, const QString &outcome, const QString &owner, qint64 id) {
        mark.reset();
        mark.bind(1, static_cast<int64_t>(at));
        mark.bind(2, utf8(outcome));
        if (outcome == QLatin1String("sending"))
            mark.bind(3, utf8(owner));
        else
            mark.bind(3);
        mark.bind(4, static_cast<int64_t>(id));
    };
    // Claims the side file took while the file could not be written become the file's.
    for (const Row &row : rows) {
        if (!row.fromLedger)
            continue;
        bindMark(row.deliveredAt, row.outcome, row.owner, row.id);
        mark.exec();
    }
    Claim claim;
    for (const Decision &decision : decideClaims(rows, nowSecs, oldestSecs, claimedAtMsecs)) {
        const Row &row = rows[decision.index];
        bindMark(claimedAtMsecs, decision.outcome, sendingProcessTag(), row.id);
        if (mark.exec() == 1)
            addToClaim(claim, row, decision);
    }

    SQLite::Statement prune(*m_db, "DELETE FROM requests WHERE delivered_at IS NOT NULL AND delivered_at < ?");
    prune.bind(1, static_cast<int64_t>(claimedAtMsecs - KeepDeliveredMsecs));
    prune.exec();
    if (m_hasSoundClaims) {
        SQLite::Statement pruneSounds(*m_db, "DELETE FROM sound_claims WHERE claimed_at < ?");
        pruneSounds.bind(1, static_cast<int64_t>(claimedAtMsecs - KeepDeliveredMsecs));
        pruneSounds.exec();
    }
    // A permission decision the side file kept becomes the file's.
    if (SQLite::Database *side = ledger(false)) {
        SQLite::Statement decided(*side, "SELECT status, options, decided_at FROM permission WHERE id = 1");
        if (decided.executeStep()) {
            storePermission(*m_db, decided.getColumn(0).getInt(), decided.getColumn(1).getInt(),
                            decided.getColumn(2).getInt64());
            decided.reset();
            side->exec("DELETE FROM permission");
        }
    }
    return claim;
}

NotificationStore::Claim NotificationStore::claimDueInLedger(qint64 nowSecs, qint64 oldestSecs, qint64 claimedAtMsecs)
{
    SQLite::Database &side = *ledger(true);
    // The side file's write lock keeps the claims of every process that uses it apart.
    SQLite::Transaction transaction(side, SQLite::TransactionBehavior::IMMEDIATE);
    const QList<Row> rows = readRows();
    SQLite::Statement mark(side,
                           "INSERT OR REPLACE INTO claims (identifier, at_secs, slot, title, body, outcome, error,"
                           " claimed_at, claimed_by) VALUES (?, ?, ?, ?, ?, ?, NULL, ?, ?)");
    Claim claim;
    for (const Decision &decision : decideClaims(rows, nowSecs, oldestSecs, claimedAtMsecs)) {
        const Row &row = rows[decision.index];
        mark.reset();
        mark.bind(1, utf8(row.request.identifier));
        mark.bind(2, static_cast<int64_t>(row.instant));
        mark.bind(3, utf8(row.request.slot));
        mark.bind(4, utf8(row.request.title));
        mark.bind(5, utf8(row.request.body));
        mark.bind(6, utf8(decision.outcome));
        mark.bind(7, static_cast<int64_t>(claimedAtMsecs));
        if (decision.outcome == QLatin1String("sending"))
            mark.bind(8, utf8(sendingProcessTag()));
        else
            mark.bind(8);
        mark.exec();
        addToClaim(claim, row, decision);
    }
    SQLite::Statement prune(side, "DELETE FROM claims WHERE claimed_at < ?");
    prune.bind(1, static_cast<int64_t>(claimedAtMsecs - KeepDeliveredMsecs));
    prune.exec();
    transaction.commit();
    return claim;
}

bool NotificationStore::claimSound(const QString &slot, const NotificationDateComponents &minute, qint64 atMsecs)
{
    QMutexLocker lock(&m_mutex);
    const qint64 at = minute.instantSecs();
    const auto insertInto = [&](SQLite::Database &db) {
        SQLite::Statement query(db, "INSERT OR IGNORE INTO sound_claims (slot, at_secs, claimed_at) VALUES (?, ?, ?)");
        query.bind(1, utf8(slot));
        query.bind(2, static_cast<int64_t>(at));
        query.bind(3, static_cast<int64_t>(atMsecs));
        return query.exec() == 1;
    };
    const auto holds = [&](SQLite::Database &db) {
        SQLite::Statement query(db, "SELECT 1 FROM sound_claims WHERE slot = ? AND at_secs = ?");
        query.bind(1, utf8(slot));
        query.bind(2, static_cast<int64_t>(at));
        return query.executeStep();
    };
    QString why = m_accessProblem;
    try {
        if (SQLite::Database *side = ledger(false); side && holds(*side))
            return false;
        if (m_access != Access::ReadOnly)
            return insertInto(*m_db);
        if (m_hasSoundClaims && holds(*m_db))
            return false;
    } catch (const std::exception &e) {
        // A newer layout without the table of sounds is no refusal: there is none to write.
        why = m_hasSoundClaims && refusedByNewer(e) ? m_accessProblem : StorageFault::describe(e, m_filePath);
    }
    try {
        announceLedger(why);
        return insertInto(*ledger(true));
    } catch (const std::exception &e) {
        // Better heard twice than not at all.
        warnStore(QStringLiteral("Cannot record a played sound: %1").arg(StorageFault::describe(e, m_ledgerPath)));
        return true;
    }
}

bool NotificationStore::recordFailure(qint64 row, const QString &error, qint64 atMsecs)
{
    return recordAnswer(row, QStringLiteral("failed"), error, atMsecs);
}

bool NotificationStore::recordShown(qint64 row, qint64 atMsecs)
{
    return recordAnswer(row, QStringLiteral("delivered"), QString(), atMsecs);
}

bool NotificationStore::recordRefused(qint64 row, qint64 atMsecs)
{
    return recordAnswer(row, QStringLiteral("refused"), refusedReason(), atMsecs);
}

QString NotificationStore::refusedReason()
{
    return QStringLiteral("not shown: notifications are not allowed");
}

bool NotificationStore::recordAnswer(qint64 row, const QString &outcome, const QString &error, qint64 atMsecs)
{
    QMutexLocker lock(&m_mutex);
    QString why = m_accessProblem;
    if (m_access != Access::ReadOnly) {
        try {
            // Only a request still waiting for its answer: one shown meanwhile by another
            // process (this one was taken for ended) keeps that outcome.
            SQLite::Statement query(*m_db,
                                    m_hasClaimedBy
                                        ? "UPDATE requests SET outcome = ?, error = ?, delivered_at = ?, claimed_by = NULL"
                                          " WHERE id = ? AND outcome IN ('sending', 'failed')"
                                        : "UPDATE requests SET outcome = ?, error = ?, delivered_at = ? WHERE id = ?");
            query.bind(1, utf8(outcome));
            if (error.isEmpty())
                query.bind(2);
            else
                query.bind(2, utf8(error));
            query.bind(3, static_cast<int64_t>(atMsecs));
            query.bind(4, static_cast<int64_t>(row));
            if (query.exec() == 1)
                return true;
            // Claimed in the side file while the file could not be written: answered there.
            bool inLedger = false;
            for (const Row &stored : readRows())
                inLedger = inLedger || (stored.id == row && stored.fromLedger);
            if (!inLedger)
                return false;
        } catch (const std::exception &e) {
            why = refusedByNewer(e) ? m_accessProblem : StorageFault::describe(e, m_filePath);
        }
    }
    try {
        announceLedger(why);
        for (const Row &stored : readRows()) {
            if (stored.id != row)
                continue;
            SQLite::Statement query(*ledger(true),
                                    "INSERT OR REPLACE INTO claims (identifier, at_secs, slot, title, body, outcome,"
                                    " error, claimed_at, claimed_by) VALUES (?, ?, ?, ?, ?, ?, ?, ?, NULL)");
            query.bind(1, utf8(stored.request.identifier));
            query.bind(2, static_cast<int64_t>(stored.instant));
            query.bind(3, utf8(stored.request.slot));
            query.bind(4, utf8(stored.request.title));
            query.bind(5, utf8(stored.request.body));
            query.bind(6, utf8(outcome));
            if (error.isEmpty())
                query.bind(7);
            else
                query.bind(7, utf8(error));
            query.bind(8, static_cast<int64_t>(atMsecs));
            return query.exec() == 1;
        }
        return false;
    } catch (const std::exception &e) {
        warnStore(QStringLiteral("Cannot record what became of a notification: %1").arg(StorageFault::describe(e, m_ledgerPath)));
        return false;
    }
}

std::optional<NotificationStore::Outcome> NotificationStore::outcomeOf(const QString &identifier) const
{
    QMutexLocker lock(&m_mutex);
    try {
        std::optional<Row> latest;
        for (const Row &row : readRows()) {
            if (row.request.identifier == identifier && (!latest || row.id > latest->id))
                latest = row;
        }
        if (!latest)
            return std::nullopt;
        Outcome outcome{latest->outcome, {}};
        if (latest->fromLedger) {
            SQLite::Statement query(*ledger(false), "SELECT error FROM claims WHERE identifier = ? AND at_secs = ?");
            query.bind(1, utf8(identifier));
            query.bind(2, static_cast<int64_t>(latest->instant));
            if (query.executeStep())
                outcome.error = text(query.getColumn(0));
        } else if (m_hasError) {
            SQLite::Statement query(*m_db, "SELECT error FROM requests WHERE id = ?");
            query.bind(1, static_cast<int64_t>(latest->id));
            if (query.executeStep())
                outcome.error = text(query.getColumn(0));
        }
        return outcome;
    } catch (const std::exception &e) {
        warnStore(QStringLiteral("Cannot read a notification's outcome: %1").arg(errorText(e)));
        return std::nullopt;
    }
}
