#include "platform/NotificationStore.h"

#include "platform/LogCategories.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// 2 added the delivery error of a request the desktop could not show; 3 the slot of a
// request and the claimed sounds.
constexpr int SchemaVersion = 3;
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

QString text(const SQLite::Column &column)
{
    return QString::fromUtf8(column.getText());
}

std::string utf8(const QString &value)
{
    return value.toUtf8().toStdString();
}

constexpr const char *RequestColumns =
    "identifier, title, body, sound_kind, sound_name, year, month, day, hour, minute, slot";

NotificationRequest readRequest(SQLite::Statement &query, int first)
{
    NotificationRequest r;
    r.identifier = text(query.getColumn(first + 0));
    r.title = text(query.getColumn(first + 1));
    r.body = text(query.getColumn(first + 2));
    const int kind = query.getColumn(first + 3).getInt();
    const QString name = text(query.getColumn(first + 4));
    if (kind == int(NotificationSound::Kind::Named))
        r.sound = NotificationSound::named(name);
    else if (kind == int(NotificationSound::Kind::Default))
        r.sound = NotificationSound::defaultSound();
    r.trigger.year = query.getColumn(first + 5).getInt();
    r.trigger.month = query.getColumn(first + 6).getInt();
    r.trigger.day = query.getColumn(first + 7).getInt();
    r.trigger.hour = query.getColumn(first + 8).getInt();
    r.trigger.minute = query.getColumn(first + 9).getInt();
    r.slot = query.getColumn(first + 10).isNull() ? QString() : text(query.getColumn(first + 10));
    return r;
}

} // namespace

NotificationStore::NotificationStore(const QString &filePath)
    : m_filePath(filePath)
{
    if (filePath.isEmpty()) {
        openInMemory();
        return;
    }
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    if (open(filePath))
        return;
    openInMemory();
}

NotificationStore::~NotificationStore() = default;

QString NotificationStore::defaultFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("notifications.sqlite"));
}

bool NotificationStore::open(const QString &path)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        QString why;
        try {
            m_db = std::make_unique<SQLite::Database>(QFile::encodeName(path).toStdString(),
                                                      SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                      BusyTimeoutMsecs);
            why = damage();
            if (why.isEmpty()) {
                createSchema();
                m_persistent = true;
                return true;
            }
        } catch (const SQLite::Exception &e) {
            if (!isCorruption(e)) {
                m_db.reset();
                warnStore(QStringLiteral("Cannot open the notification store %1 (%2); notifications are kept in memory only.")
                              .arg(path, errorText(e)));
                return false;
            }
            why = errorText(e);
        }
        m_db.reset();
        if (attempt > 0) {
            warnStore(QStringLiteral("The new notification store %1 is unusable too (%2); notifications are kept in memory only.")
                          .arg(path, why));
            return false;
        }
        moveAside(path, why);
        m_recreated = true;
    }
    return false;
}

QString NotificationStore::damage()
{
    // Damage behind an intact first page opens without complaint and only shows when a
    // write reaches it; the store is small, so the whole file is checked here.
    SQLite::Statement check(*m_db, "PRAGMA quick_check");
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
        SQLite::Statement info(*m_db, std::string("PRAGMA table_info(") + table.name + ")");
        std::vector<std::string> present;
        while (info.executeStep())
            present.push_back(info.getColumn(1).getString());
        if (present.empty())
            continue; // made by createSchema()
        for (const std::string &column : table.columns) {
            if (std::find(present.begin(), present.end(), column) == present.end())
                return QStringLiteral("the %1 table has no column %2")
                    .arg(QString::fromLatin1(table.name), QString::fromStdString(column));
        }
    }
    return {};
}

void NotificationStore::moveAside(const QString &path, const QString &why)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss"));
    QString aside = QStringLiteral("%1.corrupt-%2").arg(path, stamp);
    for (int n = 1; QFileInfo::exists(aside); ++n)
        aside = QStringLiteral("%1.corrupt-%2-%3").arg(path, stamp).arg(n);
    warnStore(QStringLiteral("The notification store %1 is damaged (%2); moved it to %3 and started a new one.")
                  .arg(path, why, aside));
    QFile::rename(path, aside);
    QFile::rename(path + QStringLiteral("-wal"), aside + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
}

void NotificationStore::openInMemory()
{
    m_persistent = false;
    m_db = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    createSchema();
}

void NotificationStore::createSchema()
{
    m_db->exec("PRAGMA journal_mode=WAL");
    m_db->exec("PRAGMA synchronous=FULL");
    m_db->exec("PRAGMA foreign_keys=ON");
    const int version = m_db->execAndGet("PRAGMA user_version").getInt();
    if (version > SchemaVersion) {
        // Written by a newer build: read and write what we know, touch nothing else.
        return;
    }
    SQLite::Transaction transaction(*m_db, SQLite::TransactionBehavior::IMMEDIATE);
    m_db->exec(
        "CREATE TABLE IF NOT EXISTS requests ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " identifier TEXT NOT NULL,"
        " title TEXT NOT NULL,"
        " body TEXT NOT NULL,"
        " sound_kind INTEGER NOT NULL,"
        " sound_name TEXT NOT NULL,"
        " year INTEGER NOT NULL, month INTEGER NOT NULL, day INTEGER NOT NULL,"
        " hour INTEGER NOT NULL, minute INTEGER NOT NULL,"
        " minute_key INTEGER NOT NULL,"   // yyyyMMddhhmm, local wall clock
        " added_at INTEGER NOT NULL,"     // ms since the epoch
        " delivered_at INTEGER,"          // ms since the epoch of the last attempt; NULL while pending
        " outcome TEXT,"                  // 'delivered', 'missed' or 'failed' (retried while recent)
        " error TEXT,"                    // why the desktop did not show it
        " slot TEXT)");                   // NotificationSlot; NULL from the first two formats
    // The columns later formats added, looked up rather than inferred from the version.
    bool hasError = false;
    bool hasSlot = false;
    {
        SQLite::Statement columns(*m_db, "PRAGMA table_info(requests)");
        while (columns.executeStep()) {
            const std::string name = columns.getColumn(1).getString();
            hasError = hasError || name == "error";
            hasSlot = hasSlot || name == "slot";
        }
    }
    if (!hasError)
        m_db->exec("ALTER TABLE requests ADD COLUMN error TEXT");
    if (!hasSlot)
        m_db->exec("ALTER TABLE requests ADD COLUMN slot TEXT");
    m_db->exec("CREATE INDEX IF NOT EXISTS requests_due ON requests(delivered_at, minute_key)");
    m_db->exec("CREATE INDEX IF NOT EXISTS requests_identifier ON requests(identifier)");
    m_db->exec("CREATE INDEX IF NOT EXISTS requests_slot ON requests(slot, minute_key)");
    // One sound per slot and minute, whichever process plays it.
    m_db->exec(
        "CREATE TABLE IF NOT EXISTS sounds ("
        " slot TEXT NOT NULL,"
        " minute_key INTEGER NOT NULL,"
        " claimed_at INTEGER NOT NULL,"   // ms since the epoch
        " PRIMARY KEY (slot, minute_key))");
    m_db->exec(
        "CREATE TABLE IF NOT EXISTS permission ("
        " id INTEGER PRIMARY KEY CHECK (id = 1),"
        " status INTEGER NOT NULL,"
        " options INTEGER NOT NULL,"
        " decided_at INTEGER NOT NULL)");
    m_db->exec("PRAGMA user_version=" + std::to_string(SchemaVersion));
    transaction.commit();
}

AuthorizationStatus NotificationStore::authorization() const
{
    QMutexLocker lock(&m_mutex);
    try {
        SQLite::Statement query(*m_db, "SELECT status FROM permission WHERE id = 1");
        if (query.executeStep()) {
            const int status = query.getColumn(0).getInt();
            if (status == int(AuthorizationStatus::Denied))
                return AuthorizationStatus::Denied;
            if (status == int(AuthorizationStatus::Authorized))
                return AuthorizationStatus::Authorized;
        }
    } catch (const std::exception &e) {
        warnStore(QStringLiteral("Cannot read the notification permission: %1").arg(errorText(e)));
    }
    return AuthorizationStatus::NotDetermined;
}

bool NotificationStore::setAuthorization(AuthorizationStatus status, AuthorizationOptions options)
{
    QMutexLocker lock(&m_mutex);
    try {
        SQLite::Statement query(*m_db,
                                "INSERT INTO permission (id, status, options, decided_at) VALUES (1, ?, ?, ?)"
                                " ON CONFLICT(id) DO UPDATE SET status = excluded.status,"
                                " options = excluded.options, decided_at = excluded.decided_at");
        query.bind(1, int(status));
        query.bind(2, int(options.toInt()));
        query.bind(3, static_cast<int64_t>(QDateTime::currentMSecsSinceEpoch()));
        query.exec();
        return true;
    } catch (const std::exception &e) {
        warnStore(QStringLiteral("Cannot store the notification permission: %1").arg(errorText(e)));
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
        return QStringLiteral("Invalid trigger date %1-%2-%3 %4:%5.")
            .arg(t.year).arg(t.month).arg(t.day).arg(t.hour).arg(t.minute);
    }
    if (request.sound.kind() == NotificationSound::Kind::Named && request.sound.name().isEmpty())
        return QStringLiteral("A named notification sound needs a file name.");
    return {};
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
    QList<AddOutcome> outcomes(requests.size(), AddOutcome::Armed);
    QStringList messages(requests.size());
    QList<qsizetype> toWrite;
    for (qsizetype i = 0; i < requests.size(); ++i) {
        messages[i] = invalidReason(requests[i]);
        if (!messages[i].isEmpty())
            outcomes[i] = AddOutcome::Failed;
        else if (requests[i].trigger.minuteKey() < now.minuteKey())
            outcomes[i] = AddOutcome::AlreadyPast;
        else
            toWrite.append(i);
    }

    if (!toWrite.isEmpty() || replaceAll) {
        QMutexLocker lock(&m_mutex);
        try {
            SQLite::Transaction transaction(*m_db, SQLite::TransactionBehavior::IMMEDIATE);
            if (replaceAll)
                m_db->exec("DELETE FROM requests WHERE delivered_at IS NULL");
            SQLite::Statement shown(*m_db,
                                    "SELECT 1 FROM requests WHERE delivered_at IS NOT NULL AND minute_key = ?"
                                    " AND title = ? AND body = ? LIMIT 1");
            SQLite::Statement shownSlot(*m_db,
                                        "SELECT 1 FROM requests WHERE delivered_at IS NOT NULL AND minute_key = ?"
                                        " AND slot = ? LIMIT 1");
            SQLite::Statement replace(*m_db, "DELETE FROM requests WHERE identifier = ? AND delivered_at IS NULL");
            SQLite::Statement insert(*m_db,
                                     "INSERT INTO requests (identifier, title, body, sound_kind, sound_name,"
                                     " year, month, day, hour, minute, minute_key, added_at, slot)"
                                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            const qint64 addedAt = QDateTime::currentMSecsSinceEpoch();
            for (const qsizetype i : toWrite) {
                const NotificationRequest &request = requests[i];
                const qint64 key = request.trigger.minuteKey();
                if (key == now.minuteKey()) {
                    // A re-arm during the minute of a notification already shown must not show
                    // it twice, in whatever language or time format it comes back.
                    SQLite::Statement &check = request.slot.isEmpty() ? shown : shownSlot;
                    check.reset();
                    check.bind(1, static_cast<int64_t>(key));
                    if (request.slot.isEmpty()) {
                        check.bind(2, utf8(request.title));
                        check.bind(3, utf8(request.body));
                    } else {
                        check.bind(2, utf8(request.slot));
                    }
                    if (check.executeStep()) {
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
                insert.bind(4, int(request.sound.kind()));
                insert.bind(5, utf8(request.sound.name()));
                insert.bind(6, request.trigger.year);
                insert.bind(7, request.trigger.month);
                insert.bind(8, request.trigger.day);
                insert.bind(9, request.trigger.hour);
                insert.bind(10, request.trigger.minute);
                insert.bind(11, static_cast<int64_t>(key));
                insert.bind(12, static_cast<int64_t>(addedAt));
                if (request.slot.isEmpty())
                    insert.bind(13);
                else
                    insert.bind(13, utf8(request.slot));
                insert.exec();
            }
            transaction.commit();
        } catch (const std::exception &e) {
            // The transaction rolled back: nothing of this call is armed (and, for a
            // replacement, what was pending stays pending).
            const QString message = QStringLiteral("The notification store cannot be written: %1").arg(errorText(e));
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
    try {
        return m_db->exec("DELETE FROM requests WHERE delivered_at IS NULL");
    } catch (const std::exception &e) {
        warnStore(QStringLiteral("Cannot remove the pending notifications: %1").arg(errorText(e)));
        return -1;
    }
}

QList<NotificationRequest> NotificationStore::pending() const
{
    QMutexLocker lock(&m_mutex);
    QList<NotificationRequest> result;
    try {
        SQLite::Statement query(*m_db, std::string("SELECT ") + RequestColumns
                                           + " FROM requests WHERE delivered_at IS NULL ORDER BY minute_key, id");
        while (query.executeStep())
            result.append(readRequest(query, 0));
    } catch (const std::exception &e) {
        warnStore(QStringLiteral("Cannot read the pending notifications: %1").arg(errorText(e)));
    }
    return result;
}

NotificationStore::Claim NotificationStore::claimDue(const NotificationDateComponents &now,
                                                     const NotificationDateComponents &oldestDeliverable,
                                                     qint64 claimedAtMsecs)
{
    QMutexLocker lock(&m_mutex);
    Claim claim;
    try {
        // IMMEDIATE takes the write lock before reading, so two processes cannot both
        // see the same request as pending; the guarded UPDATE makes the claim explicit.
        SQLite::Transaction transaction(*m_db, SQLite::TransactionBehavior::IMMEDIATE);
        // Pending requests whose minute has come, and those the desktop failed to show
        // that are still recent enough, at most once a minute.
        SQLite::Statement due(*m_db, std::string("SELECT id, minute_key, outcome IS 'failed', ") + RequestColumns
                                         + " FROM requests WHERE (delivered_at IS NULL AND minute_key <= ?)"
                                           " OR (outcome = 'failed' AND minute_key >= ? AND delivered_at <= ?)"
                                           " ORDER BY minute_key, id");
        due.bind(1, static_cast<int64_t>(now.minuteKey()));
        due.bind(2, static_cast<int64_t>(oldestDeliverable.minuteKey()));
        due.bind(3, static_cast<int64_t>(claimedAtMsecs - RetryAfterMsecs));
        struct Row
        {
            int64_t id;
            bool missed;
            bool retry;
            NotificationRequest request;
        };
        QList<Row> rows;
        while (due.executeStep()) {
            const bool retry = due.getColumn(2).getInt() != 0;
            rows.append({due.getColumn(0).getInt64(),
                         !retry && due.getColumn(1).getInt64() < oldestDeliverable.minuteKey(),
                         retry,
                         readRequest(due, 3)});
        }

        SQLite::Statement mark(*m_db,
                               "UPDATE requests SET delivered_at = ?, outcome = ?, error = NULL WHERE id = ?"
                               " AND (delivered_at IS NULL OR outcome = 'failed')");
        // Another request of the same slot and minute already shown (armed again in
        // another language during its minute, by an older build or by a plain add):
        // this one is marked and never shown.
        SQLite::Statement sameSlot(*m_db,
                                   "SELECT 1 FROM requests WHERE slot = ? AND minute_key = ? AND id != ?"
                                   " AND outcome IN ('delivered', 'failed') LIMIT 1");
        for (const Row &row : rows) {
            bool duplicate = false;
            if (!row.missed && !row.retry && !row.request.slot.isEmpty()) {
                sameSlot.reset();
                sameSlot.bind(1, utf8(row.request.slot));
                sameSlot.bind(2, static_cast<int64_t>(row.request.trigger.minuteKey()));
                sameSlot.bind(3, row.id);
                duplicate = sameSlot.executeStep();
            }
            mark.reset();
            mark.bind(1, static_cast<int64_t>(claimedAtMsecs));
            mark.bind(2, row.missed ? "missed" : duplicate ? "duplicate" : "delivered");
            mark.bind(3, row.id);
            if (mark.exec() != 1 || duplicate)
                continue;
            if (row.missed) {
                claim.missed.append(row.request);
            } else {
                claim.due.append(row.request);
                claim.dueRows.append(row.id);
                claim.dueRetries.append(row.retry);
            }
        }

        SQLite::Statement prune(*m_db, "DELETE FROM requests WHERE delivered_at IS NOT NULL AND delivered_at < ?");
        prune.bind(1, static_cast<int64_t>(claimedAtMsecs - KeepDeliveredMsecs));
        prune.exec();
        SQLite::Statement pruneSounds(*m_db, "DELETE FROM sounds WHERE claimed_at < ?");
        pruneSounds.bind(1, static_cast<int64_t>(claimedAtMsecs - KeepDeliveredMsecs));
        pruneSounds.exec();
        transaction.commit();
    } catch (const std::exception &e) {
        warnStore(QStringLiteral("Cannot read the due notifications: %1").arg(errorText(e)));
        return {};
    }
    return claim;
}

bool NotificationStore::claimSound(const QString &slot, const NotificationDateComponents &minute, qint64 atMsecs)
{
    QMutexLocker lock(&m_mutex);
    try {
        SQLite::Statement query(*m_db, "INSERT OR IGNORE INTO sounds (slot, minute_key, claimed_at) VALUES (?, ?, ?)");
        query.bind(1, utf8(slot));
        query.bind(2, static_cast<int64_t>(minute.minuteKey()));
        query.bind(3, static_cast<int64_t>(atMsecs));
        return query.exec() == 1;
    } catch (const std::exception &e) {
        // Better heard twice than not at all.
        warnStore(QStringLiteral("Cannot record a played sound: %1").arg(errorText(e)));
        return true;
    }
}

bool NotificationStore::recordFailure(qint64 row, const QString &error, qint64 atMsecs)
{
    QMutexLocker lock(&m_mutex);
    try {
        SQLite::Statement query(*m_db, "UPDATE requests SET outcome = 'failed', error = ?, delivered_at = ? WHERE id = ?");
        query.bind(1, utf8(error));
        query.bind(2, static_cast<int64_t>(atMsecs));
        query.bind(3, static_cast<int64_t>(row));
        return query.exec() == 1;
    } catch (const std::exception &e) {
        warnStore(QStringLiteral("Cannot record a failed notification: %1").arg(errorText(e)));
        return false;
    }
}

std::optional<NotificationStore::Outcome> NotificationStore::outcomeOf(const QString &identifier) const
{
    QMutexLocker lock(&m_mutex);
    try {
        SQLite::Statement query(*m_db, "SELECT outcome, error FROM requests WHERE identifier = ?"
                                       " ORDER BY id DESC LIMIT 1");
        query.bind(1, utf8(identifier));
        if (!query.executeStep())
            return std::nullopt;
        return Outcome{query.getColumn(0).isNull() ? QString() : text(query.getColumn(0)),
                       query.getColumn(1).isNull() ? QString() : text(query.getColumn(1))};
    } catch (const std::exception &e) {
        warnStore(QStringLiteral("Cannot read a notification's outcome: %1").arg(errorText(e)));
        return std::nullopt;
    }
}
