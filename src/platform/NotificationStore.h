#pragma once

#include "platform/NotificationCenter.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace SQLite {
class Database;
}

// The armed notifications and the user's notification permission, in one SQLite
// file ("notifications.sqlite" beside the settings). The application and the
// companion program open the same file; every change is durable when the call
// returns (WAL, synchronous=FULL), and a request is claimed for delivery at most once
// across every process that opens the file.
//
// Times are wall-clock minutes (NotificationDateComponents); the caller says what
// "now" is, in the device's current time zone.
class NotificationStore
{
public:
    // Opens or creates the file. A corrupt file is moved aside to
    // "<file>.corrupt-<timestamp>" and a fresh one started; a file that cannot be
    // opened at all gives an in-memory store. Both print one line. An empty path
    // gives an in-memory store.
    explicit NotificationStore(const QString &filePath);
    ~NotificationStore();
    NotificationStore(const NotificationStore &) = delete;
    NotificationStore &operator=(const NotificationStore &) = delete;

    // <application data folder>/notifications.sqlite
    static QString defaultFilePath();
    QString filePath() const { return m_filePath; }
    bool isPersistent() const { return m_persistent; }

    AuthorizationStatus authorization() const;
    bool setAuthorization(AuthorizationStatus status, AuthorizationOptions options = {});

    enum class AddOutcome {
        Armed,        // stored; will be delivered at its minute
        AlreadyPast,  // its minute is over (or was already delivered this minute): never fires
        Failed,       // invalid, or the file could not be written; see *error
    };
    // A request for the current minute is armed (and is due at once) unless a request
    // with the same title and body was already delivered for that minute.
    AddOutcome add(const NotificationRequest &request, const NotificationDateComponents &now,
                   QString *error = nullptr);
    // Adds the requests in order, as add() would one by one, in one durable write: when
    // the file cannot be written, none of them is armed and each that would have been
    // reports Failed. One outcome per request; `errors`, when given, gets one entry per
    // request (empty unless Failed).
    QList<AddOutcome> addMany(const QList<NotificationRequest> &requests, const NotificationDateComponents &now,
                              QStringList *errors = nullptr);
    // Returns how many pending requests were removed; -1 when the file could not be written.
    int removeAllPending();
    // Armed, undelivered requests, by trigger minute, then in the order they were added.
    QList<NotificationRequest> pending() const;

    struct Claim
    {
        QList<NotificationRequest> due;     // to deliver now, in trigger order
        QList<NotificationRequest> missed;  // too late to deliver; marked, not to be shown
    };
    // Claims every pending request whose minute is `now` or earlier. Those older than
    // `oldestDeliverable` are claimed as missed. Each request is claimed by exactly one
    // caller, whichever process asks first. Delivered rows older than a week are
    // forgotten. `claimedAtMsecs` is the real time of the claim (ms since the epoch).
    Claim claimDue(const NotificationDateComponents &now, const NotificationDateComponents &oldestDeliverable,
                   qint64 claimedAtMsecs);

private:
    bool open(const QString &path);
    void openInMemory();
    void createSchema();

    QString m_filePath;
    bool m_persistent = false;
    mutable QMutex m_mutex;
    std::unique_ptr<SQLite::Database> m_db;
};
