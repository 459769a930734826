#pragma once

#include "platform/NotificationCenter.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace SQLite {
class Database;
}

// The armed notifications and the user's notification permission, in one SQLite
// file ("notifications.sqlite" beside the settings). The application and the
// companion program open the same file; every change is durable when the call
// returns (WAL, synchronous=FULL), and a request is claimed for delivery by one process
// at a time across every process that opens the file; it counts as delivered once the
// desktop has answered that process.
//
// A request fires at an instant: its trigger's clock reading at the trigger's offset.
// The caller says what "now" is (as a minute on any clock; only its instant counts).
//
// When the file cannot be written (a full disk, a read-only data folder) what is armed
// is still delivered: the file is read (read-only when it cannot be opened otherwise),
// and what can no longer be written there (the claims, the played sounds, the user's
// permission decision) goes to a small side file in the runtime folder that every
// process of the user reads too, or to memory when even that cannot be had. Such a store
// tries to write its file again whenever a change comes and at each minute's claim. A
// newer version's file that does not take what this version writes is read the same way,
// and this version writes nothing to it (see refusedByNewerFormat()).
class NotificationStore
{
public:
    enum class Access {
        ReadWrite,  // the file, as it should be
        ReadOnly,   // the file is only read (it cannot be written, or a newer version's layout
                    // refuses what this one writes): nothing new can be armed
        Memory,     // no file: requests live in this object, and move into the file once it can be opened
    };

    // Opens or creates the file. A file that is damaged (it fails SQLite's quick check)
    // or whose tables have another layout is moved aside to "<file>.corrupt-<timestamp>"
    // and a fresh one started (see wasRecreated()), unless a newer version wrote it (see
    // newerFormat()); a file that can only be read, or a newer version's whose layout
    // would refuse what this one writes, is read (ReadOnly); without one that
    // can be opened at all (a folder in its place, a folder that cannot be written) the
    // store is in memory. Each of these prints one line. An empty path gives an
    // in-memory store.
    explicit NotificationStore(const QString &filePath);
    ~NotificationStore();
    NotificationStore(const NotificationStore &) = delete;
    NotificationStore &operator=(const NotificationStore &) = delete;

    // <application data folder>/notifications.sqlite
    static QString defaultFilePath();
    QString filePath() const { return m_filePath; }
    Access access() const { return m_access; }
    // Backed by the file (ReadWrite or ReadOnly).
    bool isPersistent() const { return m_access != Access::Memory; }
    // Whether other processes see this store's claims: through the file, or through the
    // side file in the runtime folder when the file cannot be written.
    bool claimsAreShared() const { return m_access == Access::ReadWrite || !m_ledgerPath.isEmpty(); }
    // Why the file is not ReadWrite, as said in the log; empty when it is.
    QString accessProblem() const { return m_accessProblem; }
    // The file found at open was moved aside and a new one made: what it held armed is
    // gone, so the coming days must be armed again.
    bool wasRecreated() const { return m_recreated; }
    // True once after a store that could not write its file (read-only, full, not there
    // to be opened) has become able to: what failed to be armed meanwhile must be armed
    // again. Not after a replacement of the whole pending set, which arms it itself.
    // A store in memory for want of its file moves what it holds into the file then.
    bool takeWritableAgain();
    // The format of a file written by a newer version of the application, which is used
    // as far as this version knows it and never changed in its layout, moved or removed;
    // 0 for a file of a format this version knows.
    int newerFormat() const;
    // That newer file does not take what this version arms (refuses it, or drops it without
    // a word), or cannot be used by it at all. Known at every open, in every process, before
    // anything is written: by its layout, or by a trial of each kind of write in a
    // transaction that is rolled back, its undo in memory, so that neither the file nor its
    // log is touched (a trigger refuses a row only when one is written); else at the first
    // write it refuses or does not keep whole. This store then writes
    // nothing to it, not even its journal mode: it is only read (ReadOnly), what it holds
    // still delivered, with the claims in the side file. SQLite itself may still write it
    // once: a journal left hot beside it by a writer that stopped in the middle of a change
    // is rolled back at the first read, which puts the file back as it was last committed.
    bool refusedByNewerFormat() const;

    AuthorizationStatus authorization() const;
    // False only when the decision could not be kept anywhere, not even in memory.
    bool setAuthorization(AuthorizationStatus status, AuthorizationOptions options = {});

    // Armed: stored, delivered at its minute; AlreadyPast: its minute is over (or it was
    // already delivered in it), never fires; Failed: invalid, or the file could not be
    // written (see the error).
    using AddOutcome = ArmOutcome;
    // A request for the current minute is armed (and is due at once) unless a request
    // of the same slot (without a slot: with the same title and body) was already
    // delivered for that instant.
    AddOutcome add(const NotificationRequest &request, const NotificationDateComponents &now,
                   QString *error = nullptr);
    // Adds the requests in order, as add() would one by one, in one durable write: when
    // the file cannot be written, or does not keep the write whole (it takes a row without
    // an error and does not keep it), none of them is armed and each that would have been
    // reports Failed. One outcome per request; `errors`, when given, gets one entry per
    // request (empty unless Failed).
    QList<AddOutcome> addMany(const QList<NotificationRequest> &requests, const NotificationDateComponents &now,
                              QStringList *errors = nullptr);
    // Makes the requests the whole pending set: the pending requests are removed and these
    // added as addMany() would, in the same durable write, so there is no moment with
    // nothing armed, and a failed write leaves the previous set pending. The write counts
    // only when afterwards exactly these requests are pending.
    QList<AddOutcome> replacePending(const QList<NotificationRequest> &requests, const NotificationDateComponents &now,
                                     QStringList *errors = nullptr);
    // Whether the last add, addMany() or replacePending() that had requests to store could
    // not write them (a full disk, a file that is only read): none of them is armed. False
    // again once such a write is made.
    bool lastWriteRefused() const;
    // Returns how many pending requests were removed; -1 when the file could not be written.
    int removeAllPending();
    // Armed, undelivered requests, by instant, then in the order they were added.
    QList<NotificationRequest> pending() const;

    struct Claim
    {
        QList<NotificationRequest> due;     // to deliver now, by instant
        QList<qint64> dueRows;              // the stored row of each of `due`, for recordShown() and recordFailure()
        QList<bool> dueRetries;             // whether each of `due` failed to show before
        QList<NotificationRequest> missed;  // too late to deliver; marked, not to be shown
    };
    // Claims every pending request whose instant is `now` or earlier, and every request
    // recorded as failed whose instant is not older than `oldestDeliverable` and whose
    // last attempt was a minute ago or more. Pending ones older than `oldestDeliverable`
    // are claimed as missed. A claimed request is "sending", held by this process, until
    // recordShown() or recordFailure() gives the desktop's answer; one left sending by a
    // process that has ended is claimed again while it is not older than
    // `oldestDeliverable` (it may have been shown: better twice than never), and later
    // marked missed without being returned. Each request is claimed by exactly one
    // caller at a time, whichever process asks first. A request whose slot was already shown for its instant by another
    // request is marked "duplicate" and not returned. Delivered rows older than a week
    // are forgotten. `claimedAtMsecs` is the real time of the claim (ms since the epoch).
    Claim claimDue(const NotificationDateComponents &now, const NotificationDateComponents &oldestDeliverable,
                   qint64 claimedAtMsecs);

    // Claims the sound of a slot for the instant of `minute`: true for the first caller of
    // every process that opens the file, false for the others.
    bool claimSound(const QString &slot, const NotificationDateComponents &minute, qint64 atMsecs);

    // The desktop could not show a claimed request: it is recorded as failed with the
    // reason, and claimed again at a later minute while it is recent enough.
    bool recordFailure(qint64 row, const QString &error, qint64 atMsecs);
    // The desktop has shown a claimed request: it is recorded as delivered.
    bool recordShown(qint64 row, qint64 atMsecs);
    // A claimed request was not shown because the user does not allow notifications: it
    // is recorded as "refused", with that reason, and never claimed again (nor shown once
    // they are allowed, its minute being over by then).
    bool recordRefused(qint64 row, qint64 atMsecs);
    static QString refusedReason();

    struct Outcome
    {
        // "sending", "delivered", "missed", "failed", "duplicate", "refused"; empty while pending
        QString outcome;
        QString error;
    };
    // The outcome of the latest request with this identifier; none when there is none.
    std::optional<Outcome> outcomeOf(const QString &identifier) const;

private:
    struct Row;
    QList<AddOutcome> write(const QList<NotificationRequest> &requests, const NotificationDateComponents &now,
                            QStringList *errors, bool replaceAll);
    bool recordAnswer(qint64 row, const QString &outcome, const QString &error, qint64 atMsecs);
    bool open(const QString &path);
    // A file of a newer format: used as it is, only read, or not used at all.
    bool openNewer(const QString &path, int format);
    // The newer file open in m_db, whose layout refuses what this version writes, is only
    // read from now on; false when it cannot even be read.
    bool readNewerOnly(const QString &path, const QString &refusal);
    // A write refused by a newer file (its constraints, its triggers) that its layout did
    // not show: true, and the file is only read from now on; false for any other failure.
    bool refusedByNewer(const std::exception &e);
    void stopWritingNewer(const std::exception &refused);
    QString newerFormatText() const;
    // "<file> was written by a newer version ... and does not take what this version arms (why)"
    QString newerRefusal(const QString &why) const;
    bool openReadOnly(const QString &path, const QString &why);
    // The file opened for reading only, or null when it cannot be read as a store.
    static std::unique_ptr<SQLite::Database> readOnlyDatabase(const QString &path);
    void openInMemory();
    // Why the open file cannot serve as this store, or an empty text when it can.
    QString damage();
    // False, with the file left where it is, when it cannot be moved.
    bool moveAside(const QString &path, const QString &why);
    void createSchema();
    void readLayout();
    // Every stored request with what became of it, the side file's claims laid over.
    QList<Row> readRows() const;
    // The side file: opened when it exists (or made, with `create`); memory when it
    // cannot be had. Null without it.
    SQLite::Database *ledger(bool create) const;
    // A store that cannot write its file tries to open it for writing again, whenever a
    // change comes and, from the claims, once in each minute of the clock (`atMsecs`).
    // `replacing`: the change replaces the whole pending set.
    bool reopen(bool replacing);
    void retryFileEachMinute(qint64 atMsecs);
    // A store in memory that has nothing armed, nor anything delivered, to lose.
    bool holdsNothingInMemory() const;
    // What memory holds becomes the file's: false, with nothing changed, when it cannot.
    bool moveMemoryInto(SQLite::Database &file);
    Claim claimDueInFile(const QList<Row> &rows, qint64 nowSecs, qint64 oldestSecs, qint64 claimedAtMsecs);
    Claim claimDueInLedger(qint64 nowSecs, qint64 oldestSecs, qint64 claimedAtMsecs);
    // Says once, as a warning, that the side file now takes what the file cannot.
    void announceLedger(const QString &why) const;

    QString m_filePath;
    Access m_access = Access::Memory;
    QString m_accessProblem;
    bool m_recreated = false;
    // Columns of the file's layout that older formats lack.
    bool m_hasSlot = true;
    bool m_hasOffset = true;
    bool m_hasError = true;
    bool m_hasSoundClaims = true;
    bool m_hasClaimedBy = true;
    qint64 m_lastRetryMinute = std::numeric_limits<qint64>::min();
    bool m_writableAgain = false;
    bool m_lastWriteRefused = false;
    bool m_moveIntoFileFailureSaid = false;
    int m_newerFormat = 0;
    bool m_refusedByNewerFormat = false;
    QString m_ledgerPath;
    mutable bool m_ledgerAnnounced = false;
    mutable QMutex m_mutex;
    std::unique_ptr<SQLite::Database> m_db;
    mutable std::unique_ptr<SQLite::Database> m_ledger;
};
