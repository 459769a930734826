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
    // Opens or creates the file. A file that is damaged (it fails SQLite's quick check)
    // or whose tables have another layout is moved aside to "<file>.corrupt-<timestamp>"
    // and a fresh one started (see wasRecreated()); a file that cannot be opened at all
    // gives an in-memory store. Both print one line. An empty path gives an in-memory
    // store.
    explicit NotificationStore(const QString &filePath);
    ~NotificationStore();
    NotificationStore(const NotificationStore &) = delete;
    NotificationStore &operator=(const NotificationStore &) = delete;

    // <application data folder>/notifications.sqlite
    static QString defaultFilePath();
    QString filePath() const { return m_filePath; }
    bool isPersistent() const { return m_persistent; }
    // The file found at open was moved aside and a new one made: what it held armed is
    // gone, so the coming days must be armed again.
    bool wasRecreated() const { return m_recreated; }

    AuthorizationStatus authorization() const;
    bool setAuthorization(AuthorizationStatus status, AuthorizationOptions options = {});

    enum class AddOutcome {
        Armed,        // stored; will be delivered at its minute
        AlreadyPast,  // its minute is over (or was already delivered this minute): never fires
        Failed,       // invalid, or the file could not be written; see *error
    };
    // A request for the current minute is armed (and is due at once) unless a request
    // of the same slot (without a slot: with the same title and body) was already
    // delivered for that minute.
    AddOutcome add(const NotificationRequest &request, const NotificationDateComponents &now,
                   QString *error = nullptr);
    // Adds the requests in order, as add() would one by one, in one durable write: when
    // the file cannot be written, none of them is armed and each that would have been
    // reports Failed. One outcome per request; `errors`, when given, gets one entry per
    // request (empty unless Failed).
    QList<AddOutcome> addMany(const QList<NotificationRequest> &requests, const NotificationDateComponents &now,
                              QStringList *errors = nullptr);
    // Makes the requests the whole pending set: the pending requests are removed and these
    // added as addMany() would, in the same durable write, so there is no moment with
    // nothing armed, and a failed write leaves the previous set pending.
    QList<AddOutcome> replacePending(const QList<NotificationRequest> &requests, const NotificationDateComponents &now,
                                     QStringList *errors = nullptr);
    // Returns how many pending requests were removed; -1 when the file could not be written.
    int removeAllPending();
    // Armed, undelivered requests, by trigger minute, then in the order they were added.
    QList<NotificationRequest> pending() const;

    struct Claim
    {
        QList<NotificationRequest> due;     // to deliver now, in trigger order
        QList<qint64> dueRows;              // the stored row of each of `due`, for recordFailure()
        QList<bool> dueRetries;             // whether each of `due` failed to show before
        QList<NotificationRequest> missed;  // too late to deliver; marked, not to be shown
    };
    // Claims every pending request whose minute is `now` or earlier, and every request
    // recorded as failed whose minute is not older than `oldestDeliverable` and whose
    // last attempt was a minute ago or more. Pending ones older than `oldestDeliverable`
    // are claimed as missed. A claimed request counts as delivered until recordFailure()
    // says otherwise. Each request is claimed by exactly one caller, whichever process
    // asks first. A request whose slot was already shown for its minute by another
    // request is marked "duplicate" and not returned. Delivered rows older than a week
    // are forgotten. `claimedAtMsecs` is the
    // real time of the claim (ms since the epoch).
    Claim claimDue(const NotificationDateComponents &now, const NotificationDateComponents &oldestDeliverable,
                   qint64 claimedAtMsecs);

    // Claims the sound of a slot for one wall-clock minute: true for the first caller
    // of every process that opens the file, false for the others. A file that cannot be
    // written answers true (better heard twice than not at all).
    bool claimSound(const QString &slot, const NotificationDateComponents &minute, qint64 atMsecs);

    // The desktop could not show a claimed request: it is recorded as failed with the
    // reason, and claimed again at a later minute while it is recent enough.
    bool recordFailure(qint64 row, const QString &error, qint64 atMsecs);

    struct Outcome
    {
        QString outcome;  // "delivered", "missed", "failed", "duplicate"; empty while pending
        QString error;
    };
    // The outcome of the latest request with this identifier; none when there is none.
    std::optional<Outcome> outcomeOf(const QString &identifier) const;

private:
    QList<AddOutcome> write(const QList<NotificationRequest> &requests, const NotificationDateComponents &now,
                            QStringList *errors, bool replaceAll);
    bool open(const QString &path);
    void openInMemory();
    // Why the open file cannot serve as this store, or an empty text when it can.
    QString damage();
    void moveAside(const QString &path, const QString &why);
    void createSchema();

    QString m_filePath;
    bool m_persistent = false;
    bool m_recreated = false;
    mutable QMutex m_mutex;
    std::unique_ptr<SQLite::Database> m_db;
};
