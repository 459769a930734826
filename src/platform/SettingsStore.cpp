#include "platform/SettingsStore.h"
#include "platform/SettingsChanges.h"
#include "platform/SettingsStore_p.h"
#include "platform/SettingsRecovery.h"

#include "platform/Clock.h"
#include "platform/LogCategories.h"
#include "platform/QuitOnSignals.h"
#include "platform/SettingsKeys.h"
#include "platform/StorageFault.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>
#include <QtDebug>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>

namespace settings_detail {

bool sameValue(const StoredValue &a, const StoredValue &b)
{
    if (a.index() != b.index())
        return false;
    if (const double *x = std::get_if<double>(&a)) {
        const double y = std::get<double>(b);
        if (std::isnan(*x) || std::isnan(y))
            return std::isnan(*x) && std::isnan(y);
        return *x == y && std::signbit(*x) == std::signbit(y);
    }
    return a == b;
}

qint64 truncateToInt(double d)
{
    // 2^63 is exactly representable; every double at or beyond it is out of range.
    constexpr double limit = 9223372036854775808.0;
    if (std::isnan(d))
        return 0;
    if (d >= limit)
        return std::numeric_limits<qint64>::max();
    if (d < -limit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(d); // the conversion truncates toward zero
}

std::optional<qint64> wholeInt(double d)
{
    constexpr double limit = 9223372036854775808.0;
    if (!std::isfinite(d) || d != std::trunc(d) || d >= limit || d < -limit)
        return std::nullopt;
    return static_cast<qint64>(d);
}

namespace {

std::optional<qint64> parseInt(const QString &s)
{
    bool ok = false;
    const qint64 i = s.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(i) : std::nullopt;
}

std::optional<double> parseDouble(const QString &s)
{
    bool ok = false;
    const double d = s.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

} // namespace

bool toBool(const StoredValue &v)
{
    switch (v.index()) {
    case 1: return std::get<bool>(v);
    case 2: return std::get<qint64>(v) != 0;
    case 3: {
        const double d = std::get<double>(v);
        return !std::isnan(d) && d != 0.0;
    }
    case 4: {
        const QString &s = std::get<QString>(v);
        return s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
            || s == QLatin1String("1")
            || s.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
    }
    default: return false;
    }
}

qint64 toInt(const StoredValue &v)
{
    switch (v.index()) {
    case 1: return std::get<bool>(v) ? 1 : 0;
    case 2: return std::get<qint64>(v);
    case 3: return truncateToInt(std::get<double>(v));
    case 4: {
        const QString &s = std::get<QString>(v);
        if (const auto i = parseInt(s))
            return *i;
        if (const auto d = parseDouble(s))
            return truncateToInt(*d);
        return 0;
    }
    default: return 0;
    }
}

double toDouble(const StoredValue &v)
{
    switch (v.index()) {
    case 1: return std::get<bool>(v) ? 1.0 : 0.0;
    case 2: return static_cast<double>(std::get<qint64>(v));
    case 3: return std::get<double>(v);
    case 4: return parseDouble(std::get<QString>(v)).value_or(0.0);
    default: return 0.0;
    }
}

std::optional<QString> toString(const StoredValue &v)
{
    switch (v.index()) {
    case 1: return std::get<bool>(v) ? QStringLiteral("true") : QStringLiteral("false");
    case 2: return QString::number(std::get<qint64>(v));
    case 3: return QString::number(std::get<double>(v), 'g', QLocale::FloatingPointShortest);
    case 4: return std::get<QString>(v);
    default: return std::nullopt;
    }
}

std::optional<qint64> exactInt(const StoredValue &v)
{
    switch (v.index()) {
    case 1: return std::get<bool>(v) ? 1 : 0;
    case 2: return std::get<qint64>(v);
    case 3: return wholeInt(std::get<double>(v));
    case 4: {
        const QString &s = std::get<QString>(v);
        if (const auto i = parseInt(s))
            return i;
        if (const auto d = parseDouble(s))
            return wholeInt(*d);
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

StoredValue fromVariant(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return qint64(value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong u = value.toULongLong();
        if (u <= qulonglong(std::numeric_limits<qint64>::max()))
            return qint64(u);
        return QString::number(u);
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    default:
        return value.toString();
    }
}

QVariant toVariant(const StoredValue &v)
{
    switch (v.index()) {
    case 1: return QVariant(std::get<bool>(v));
    case 2: return QVariant(qlonglong(std::get<qint64>(v)));
    case 3: return QVariant(std::get<double>(v));
    case 4: return QVariant(std::get<QString>(v));
    default: return QVariant();
    }
}

} // namespace settings_detail

using namespace settings_detail;

// One SQLite file (one row per key with its kind), mirrored in memory. The file is
// read once at open; afterwards every write goes to the file first and then to the
// mirror, which serves all reads.
//
// A write commits to the write-ahead log without waiting for the disk (synchronous =
// NORMAL): once the call returns the change is in the operating system's hands, so a
// crash or kill of the application loses nothing written, and the call costs tens of
// microseconds instead of an fsync. The log is flushed to the disk by a checkpoint at
// most kSyncDelayMs after a write (on the store's thread, when its event loop runs) and
// when the store closes, which bounds what a power cut can take back.
//
// Changes the file does not take (a full disk, a read-only folder) stay in the mirror
// and are listed in `unsaved`. The store tries the file again kFirstRetryMs after a
// stretch of refusals begins, when a change comes (at most once each kRetryGapMs), every
// kRetryIntervalMs while changes wait, and when it closes; then it writes exactly those
// keys, so what another writer put in the file meanwhile under other keys stays.
//
// Writes come from the window's thread, so a write never waits long for another program's
// lock on the file: SQLite waits kBriefHoldMs for it, which the sqlite3 shell or a tool
// writing for a moment stays within. Once the file has refused a write because another
// connection holds it, later changes wait with the rest without trying it, and the file is
// tried every kHeldRetryMs, waiting kHeldTryMs at most: the window keeps answering however
// long the file is held, and what waits is written in one commit once it is free. Only the
// last try waits longer: until the deadline the quitting application gives it
// (finishWriting), or kClosingWaitMs as the store closes without one. It waits in slices of
// kClosingSliceMs and reads the deadline again after each, so that a deadline that comes
// nearer meanwhile (a quit signal's watchdog) is kept. It waits for the hold however the
// file came to refuse what waits: a write refused, or the file opened again for writing (one
// that was held when the store opened it, which it then read without writing). Opened
// again, a file meets the hold at once, without waiting for it; such a try is made again
// kClosingPollMs later.
class SettingsStoreBackend
{
public:
    static constexpr int kSyncDelayMs = 2000;
    static constexpr qint64 kRetryGapMs = 1000;
    static constexpr int kRetryIntervalMs = 60 * 1000;
    static constexpr int kBriefHoldMs = 200;
    static constexpr int kHeldRetryMs = SettingsStore::kHeldRetryMs;
    static constexpr int kHeldTryMs = 10;
    // Half the quit's watchdog: the rest is left to what comes before the close and after.
    static constexpr int kClosingWaitMs = int(QuitOnSignals::kWatchdogSeconds) * 1000 / 2;
    static constexpr int kClosingSliceMs = 250;
    // SQLite refuses the change to the write-ahead log at once, without waiting, while another
    // connection holds the file in rollback-journal mode. A try of a file opened again (an
    // open and its checks) takes a fraction of a millisecond; the release is met within this.
    static constexpr int kClosingPollMs = 50;

    SettingsStoreBackend(SettingsStore *q, const QString &path) : q(q), path(path)
    {
        retryTimer = new QTimer(q);
        retryTimer->setObjectName(QStringLiteral("settings-save-retry"));
        retryTimer->setSingleShot(true);
        retryTimer->setTimerType(Qt::PreciseTimer);
        QObject::connect(retryTimer, &QTimer::timeout, retryTimer, [this] { retryFromTimer(); });
        open();
        opened = true;
    }

    ~SettingsStoreBackend()
    {
        {
            // The application closes: a last try for what waits. A file that another program
            // holds is waited for seconds here, where no window waits on the writer.
            std::lock_guard writing(writeMutex);
            if (!closing) {
                const QDeadlineTimer closeBy(kClosingWaitMs);
                closingBy = [closeBy] { return closeBy; };
            }
            closing = true;
            finalTry(false);
        }
        delete retryTimer;
    }

    QStringList finishWriting(const std::function<QDeadlineTimer()> &deadline)
    {
        std::lock_guard writing(writeMutex);
        closing = true;
        closingBy = deadline;
        const QStringList lost = finalTry(true);
        lastTryMade = true;
        // The caller's deadline is read no more once this returns (what it reads may be
        // gone by the store's close): what the quit writes later waits no longer than the
        // deadline stood at the end of this try.
        const QDeadlineTimer by = deadline();
        closingBy = [by] { return by; };
        return lost;
    }

    StoredValue read(const QString &key) const
    {
        const Shard &shard = shardOf(key);
        std::lock_guard lock(shard.mutex);
        const auto it = shard.values.constFind(key);
        return it == shard.values.cend() ? StoredValue() : *it;
    }

    QStringList keys() const
    {
        QStringList all;
        for (const Shard &shard : cache) {
            std::lock_guard lock(shard.mutex);
            all += shard.values.keys();
        }
        return all;
    }

    void write(const QString &key, const StoredValue &value)
    {
        // Most writes leave the value as it is: they are answered before anything is built.
        {
            std::lock_guard writing(writeMutex);
            if (sameValue(read(key), value))
                return;
        }
        write(QList<std::pair<QString, StoredValue>>{{key, value}});
    }

    // Writes the changes of the keys given (each key once) in one commit. The keys whose
    // value really changed, in the order given.
    QStringList write(const QList<std::pair<QString, StoredValue>> &changes)
    {
        std::lock_guard writing(writeMutex);
        QList<std::pair<QString, StoredValue>> changed;
        for (const auto &change : changes) {
            if (!sameValue(read(change.first), change.second))
                changed.append(change);
        }
        if (changed.isEmpty())
            return {};
        // What waits goes in the same commit as these: written first on its own, or after
        // them, it would leave the file for a moment (or for good, should the second commit
        // be refused or the application killed between the two) with a choice in part,
        // such as a new place's name beside the country, zone and method of the one before.
        // A file that another program holds is not tried: these wait with the rest for the
        // retry, which does not keep the writer waiting for that program.
        bool written = false;
        if (db && !heldByAnother) {
            written = unsaved.isEmpty() && saveState() == SettingsStore::SaveState::Saving
                          ? writeRows(changed)
                          : writeUnsaved(true, changed);
        }
        QStringList keys;
        for (const auto &[key, value] : changed) {
            setMirror(key, value);
            keys.append(key);
        }
        if (!written && !path.isEmpty()) {
            // Kept together: what waits is written in one transaction (writeUnsaved).
            for (const QString &key : std::as_const(keys))
                unsaved.insert(key);
            saveAgainSoon();
        }
        scheduleSync();
        // Queued even on the store's own thread: observers run after the writer returns.
        for (const QString &key : std::as_const(keys)) {
            QMetaObject::invokeMethod(
                q, [store = q, key] { emit store->valueChanged(key); }, Qt::QueuedConnection);
        }
        return keys;
    }

    // Flushes the log to the disk now (a passive checkpoint syncs the log first).
    void sync()
    {
        syncPending.store(false);
        std::lock_guard writing(writeMutex);
        if (!db)
            return;
        try {
            db->exec("PRAGMA wal_checkpoint(PASSIVE)");
            checkpointRefused = false;
        } catch (const SQLite::Exception &e) {
            // The commits are safe in the log already; only their copy into the file waits,
            // and the next flush copies them. Nothing is lost, so saving has not stopped: the
            // next write that the disk refuses says so.
            if (!std::exchange(checkpointRefused, true))
                qCWarning(lcSettings).noquote() << QStringLiteral(
                    "Settings store %1: the changes are safe in its log but cannot be copied into the file "
                    "yet (%2); tried again at the next flush.")
                    .arg(QDir::toNativeSeparators(path), StorageFault::describe(e, path));
        }
    }

    SettingsStore::SaveState saveState() const
    {
        return SettingsStore::SaveState(state.load());
    }

    QString saveProblem() const
    {
        std::lock_guard lock(stateMutex);
        return problem;
    }

    QDateTime refusedSince() const
    {
        std::lock_guard lock(stateMutex);
        return stretchBegan;
    }

    // Whether changes kept in memory reach the file once it can be written: the store
    // tries again (an open file, a file or folder that refused writes, a damaged file still
    // to be replaced), rather than keeping them only until the application closes.
    bool savesLater()
    {
        std::lock_guard writing(writeMutex);
        return canTryAgain();
    }

    SettingsStore *const q;
    const QString path;
    // Set once while opening.
    std::optional<int> keptFromDamage;
    // The damaged file found at open has been set aside and a sound store holds its name.
    std::atomic<bool> damageSetAside{false};
    // The user has been told of that damage.
    std::atomic<bool> damageTold{false};

    void forgetDamageNotice()
    {
        damageTold = true;
        std::lock_guard writing(writeMutex);
        if (!db)
            return;
        try {
            db->exec("DROP TABLE IF EXISTS damage_notice");
        } catch (const std::exception &) {
            // Told again at the next start: better twice than never.
        }
    }

private:
    // One flush per kSyncDelayMs at most, however many writes come in between.
    void scheduleSync()
    {
        if (!db || syncPending.exchange(true))
            return;
        QMetaObject::invokeMethod(
            q,
            [store = q, this] { QTimer::singleShot(kSyncDelayMs, store, [this] { sync(); }); },
            Qt::QueuedConnection);
    }

    // Damaged: the file is broken (not a database, a failed check), and what still reads
    // of it is kept. Unusable: it holds something else, or a log without its database.
    enum class Outcome { Opened, OpenedReadOnly, Damaged, Unusable, Unavailable };
    // Whether a file that refused writes is opened again to try: the one read at open,
    // one that was absent or empty at open (while it still is), a damaged one that could
    // not be replaced (while it is as it was), or none.
    enum class Reopen { Never, ReadFile, NewFile, DamagedFile };

    void open();
    Outcome openFile(QString *reason, SettingsStore::SaveState *cause = nullptr);
    Outcome readWithoutWriting(QString *reason);
    void closeFile();
    // Throws SQLITE_CORRUPT when the structural check finds damage.
    void checkIntact();
    // Log mode, the table when missing and the statements: the file is ready for writes.
    void prepareForWriting(bool needsTable);
    SettingsStore::SaveState stateOf(const SQLite::Exception &e) const;
    // Records the state; true when it changed (the caller then prints its one line).
    bool noteState(SettingsStore::SaveState newState, const QString &why);
    bool checkSchema();
    void load();
    // A damaged store replaced by a new one holding `kept` (SettingsRecovery), or, where
    // that cannot be done now, left in its place until it can.
    void replaceDamaged(const QString &reason, const QHash<QString, StoredValue> &kept);
    bool replaceDamagedAgain();
    // A new store that a replacement cut short left built, but that cannot take the file's
    // name now: it serves the session in place of the damaged file. False when it does not
    // read.
    bool serveBuiltStore(const SettingsRecovery &recovery, const QString &why, SettingsStore::SaveState cause);
    // The damage the open file's store was recovered from, while not yet told.
    void readDamageNotice();
    // The store stops trying the file: the session's changes are kept only until the
    // application closes, and the state says so.
    void keepForSessionOnly(const QString &why);
    void setMirror(const QString &key, const StoredValue &value);
    // The rows written, several in one transaction; false (and the state noted) when the
    // file refused them, and then none of them is in it.
    bool writeRows(const QList<std::pair<QString, StoredValue>> &rows);
    void runWrite(const QString &key, const StoredValue &value);
    // Notes why the file refused a write, with one line when saving stops.
    void refused(const std::exception &e, const QString &what);
    // The last try for what waits, as the application quits or the store closes; what the
    // file still does not take is named in one line and no longer waits. With `fromFile`,
    // each of those keys takes the value the file holds. The keys lost.
    QStringList finalTry(bool fromFile);
    // The values that the file holds now under `keys` (absent ones as none); none when it
    // cannot be read, or is not this store's to read (a damaged file left in its place).
    std::optional<QHash<QString, StoredValue>> valuesInFile(const QSet<QString> &keys);

    bool canTryAgain() const { return db || reopen != Reopen::Never; }
    // Sets how long the next statement waits for a lock held by another connection.
    void waitForLocksAtMost(int ms);
    // How long a write waits for another connection's lock now.
    int lockWaitMs() const;
    void saveAgainSoon();
    void retryFromTimer();
    void armRetry(int delayMs);
    // Opens the file again if needed and writes what waits; true when all of it is saved.
    bool saveAgain();
    bool reopenForWriting();
    // Writes every key in `unsaved`, and the rows `with` (newer values, which win over what
    // waits), in one transaction; false (and the state noted) when the file refused them,
    // and then none of them is in it. With `rearm`, a re-arm of the week asked while it
    // waited is asked again once it is saved, unless `with` sets it itself.
    bool writeUnsaved(bool rearm, const QList<std::pair<QString, StoredValue>> &with = {});

    std::unique_ptr<SQLite::Database> db;
    std::unique_ptr<SQLite::Statement> upsert;
    std::unique_ptr<SQLite::Statement> erase;

    // writeMutex serialises writers (and the connection); each shard's mutex guards its
    // part of the mirror only, so readers never wait for a write's commit. The mirror is
    // split so that threads reading without pause seldom hold the lock a writer needs:
    // one shared lock let them keep a writer waiting for milliseconds.
    std::mutex writeMutex;
    std::atomic<bool> syncPending{false};
    bool checkpointRefused = false; // guarded by writeMutex
    // The damaged file left in place, as found after the replacement failed: it is replaced
    // later only while it is still so (guarded by writeMutex).
    std::optional<std::pair<qint64, QDateTime>> damagedAsLeft;
    std::atomic<int> state{int(SettingsStore::SaveState::Saving)};
    // Keys changed in memory that the file does not hold yet (guarded by writeMutex).
    QSet<QString> unsaved;
    Reopen reopen = Reopen::Never;  // guarded by writeMutex
    QElapsedTimer lastTry;          // guarded by writeMutex
    // The last try of the file was refused because another connection held it (guarded
    // by writeMutex).
    bool heldByAnother = false;
    bool closing = false;           // guarded by writeMutex
    // Until when the last tries wait for another program's hold, read at each of their
    // slices (guarded by writeMutex).
    std::function<QDeadlineTimer()> closingBy;
    // The quit's last try has been made (finishWriting): what waits from then on, the quit
    // wrote after it (guarded by writeMutex).
    bool lastTryMade = false;
    QTimer *retryTimer = nullptr;   // on the store's thread
    mutable std::mutex stateMutex;
    QString problem;
    QDateTime stretchBegan;  // guarded by stateMutex
    // Past the open: a refusal from now on begins a stretch of its own.
    std::atomic<bool> opened{false};
    struct Shard
    {
        mutable std::mutex mutex;
        QHash<QString, StoredValue> values;
    };
    static constexpr size_t kShards = 16;
    std::array<Shard, kShards> cache;
    Shard &shardOf(const QString &key) { return cache[qHash(key) % kShards]; }
    const Shard &shardOf(const QString &key) const { return cache[qHash(key) % kShards]; }
};

namespace {

// Thrown for a database that is readable but is not a settings store.
struct WrongSchema : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The keys of a line: the first few, then how many more.
QString someSettingsKeys(const QStringList &keys)
{
    constexpr int kNamed = 5;
    QStringList named;
    for (const QString &key : keys.mid(0, kNamed))
        named << QLatin1Char('"') + key + QLatin1Char('"');
    QString text = named.join(QLatin1String(", "));
    if (keys.size() > kNamed)
        text += QStringLiteral(" and %1 more").arg(keys.size() - kNamed);
    return text;
}

// The file as it stands: its size (-1 when absent) and its last change.
std::pair<qint64, QDateTime> fileStanding(const QString &path)
{
    const QFileInfo info(path);
    return {info.exists() ? info.size() : -1, info.exists() ? info.lastModified() : QDateTime()};
}

} // namespace

void SettingsStoreBackend::open()
{
    if (path.isEmpty())
        return;

    lastTry.start();
    const SettingsRecovery recovery(path);
    {
        QString why;
        SettingsStore::SaveState cause = SettingsStore::SaveState::NotSaving;
        if (recovery.finishCutShort(&why, &cause) == SettingsRecovery::CutShort::NotPutInPlace
            && serveBuiltStore(recovery, why, cause))
            return;
    }
    const bool hadContent = QFileInfo(path).size() > 0;
    QString reason;
    SettingsStore::SaveState cause = SettingsStore::SaveState::NotSaving;
    switch (openFile(&reason, &cause)) {
    case Outcome::Opened:
        readDamageNotice();
        return;
    case Outcome::OpenedReadOnly:
        reopen = Reopen::ReadFile;
        noteState(cause, reason);
        qCWarning(lcSettings).noquote() << QStringLiteral(
            "Settings store %1 cannot be written (%2); the stored settings are used, and changes are kept "
            "in memory and saved once it can be written.")
            .arg(nativePath(path), reason);
        return;
    case Outcome::Unavailable:
        // A file that was there but could not be read is not written over with this
        // session's settings, which began without it.
        if (!hadContent && QFileInfo(path + QStringLiteral("-wal")).size() <= 0)
            reopen = Reopen::NewFile;
        noteState(reopen == Reopen::NewFile ? cause : SettingsStore::SaveState::SessionOnly, reason);
        qCWarning(lcSettings).noquote() << QStringLiteral(
            "Settings store %1 cannot be opened (%2); %3.")
            .arg(nativePath(path), reason,
                 reopen == Reopen::NewFile
                     ? QStringLiteral("settings are kept in memory and saved once it can be made")
                     : QStringLiteral("settings will not be saved in this session"));
        return;
    case Outcome::Damaged: {
        const QHash<QString, StoredValue> kept = recovery.salvage().rows;
        keptFromDamage = int(kept.size());
        replaceDamaged(reason, kept);
        return;
    }
    case Outcome::Unusable:
        keptFromDamage = 0;
        replaceDamaged(reason, {});
        return;
    }
}

SettingsStoreBackend::Outcome SettingsStoreBackend::openFile(QString *reason,
                                                             SettingsStore::SaveState *cause)
{
    const bool hadContent = QFileInfo(path).size() > 0;
    // A database in WAL mode always has its first page in the main file, so a log
    // without one is damage. SQLite would delete that log on open: it is moved aside
    // before SQLite sees it.
    if (!hadContent && QFileInfo(path + QStringLiteral("-wal")).size() > 0) {
        *reason = QStringLiteral("a write-ahead log without its database");
        return Outcome::Unusable;
    }

    try {
        db = std::make_unique<SQLite::Database>(path.toStdString(),
                                                SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // Until the file has passed the checks below, closing it must not checkpoint:
        // a checkpoint would rewrite a damaged file and delete its log.
        sqlite3_db_config(db->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // No other process of the application opens the file (a second start on the same
        // folder stops before the stores, and the companion keeps a file of its own), but
        // another program of the user's (a backup, the sqlite3 shell) may hold it briefly.
        db->exec("PRAGMA busy_timeout = 5000");

        // Read-only checks first, so a file that turns out not to be ours is left exactly
        // as it was found.
        checkIntact();
        const bool needsTable = checkSchema();

        if (sqlite3_db_readonly(db->getHandle(), "main") == 1) {
            // SQLite fell back to reading (a read-only file, another owner's, a read-only
            // mount): the settings are good, only changes cannot be kept.
            if (!needsTable)
                load();
            closeFile();
            *reason = StorageFault::readOnlyFile(path);
            if (cause)
                *cause = SettingsStore::SaveState::ReadOnly;
            return Outcome::OpenedReadOnly;
        }
        prepareForWriting(needsTable);
        load();
        return Outcome::Opened;
    } catch (const WrongSchema &e) {
        *reason = QString::fromUtf8(e.what());
        closeFile();
        return Outcome::Unusable;
    } catch (const SQLite::Exception &e) {
        *reason = isSettingsDamage(e) ? QString::fromUtf8(e.what()) : StorageFault::describe(e, path);
        closeFile();
        // Only damage moves a file aside. An empty or absent file that fails is the
        // folder's fault (a full disk, a folder that cannot be written).
        if (cause)
            *cause = stateOf(e);
        if (!hadContent)
            return Outcome::Unavailable;
        if (isSettingsDamage(e))
            return Outcome::Damaged;
        // Busy, locked, read-only, a full disk, an I/O error: the file itself may be
        // sound. It is read without writing anything, and left as it is.
        QString readFailure;
        const Outcome read = readWithoutWriting(&readFailure);
        if (read == Outcome::Damaged || read == Outcome::Unusable)
            *reason = readFailure; // what is wrong with the file, not why it could not be written
        else if (read == Outcome::Unavailable && !readFailure.isEmpty())
            *reason += QStringLiteral("; reading it: ") + readFailure;
        return read;
    } catch (const std::exception &e) {
        *reason = QString::fromUtf8(e.what());
        closeFile();
        return Outcome::Unavailable;
    }
}

void SettingsStoreBackend::closeFile()
{
    upsert.reset();
    erase.reset();
    db.reset();
}

void SettingsStoreBackend::checkIntact()
{
    // The store is small: a full structural check is cheap and catches damage before
    // any setting is read from a broken page. Finalised before the connection may close.
    SQLite::Statement check(*db, "PRAGMA quick_check");
    while (check.executeStep()) {
        const std::string row = check.getColumn(0).getString();
        if (row != "ok")
            throw SQLite::Exception("damaged database: " + row, SQLITE_CORRUPT);
    }
}

void SettingsStoreBackend::prepareForWriting(bool needsTable)
{
    const std::string mode = db->execAndGet("PRAGMA journal_mode = WAL").getString();
    if (QString::fromStdString(mode).compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        throw SQLite::Exception("the file does not accept a write-ahead log", SQLITE_CANTOPEN);
    // Durable against an application crash at commit; flushed to the disk by sync().
    db->exec("PRAGMA synchronous = NORMAL");
    if (needsTable)
        db->exec("CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, "
                 "kind INTEGER NOT NULL, value)");
    upsert = std::make_unique<SQLite::Statement>(
        *db, "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
             "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    erase = std::make_unique<SQLite::Statement>(*db, "DELETE FROM settings WHERE key = ?1");
    sqlite3_db_config(db->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

// Opens the file read-only and loads its settings. When SQLite cannot make the shared
// index of the log (a read-only folder, a full disk), the file is read as immutable.
SettingsStoreBackend::Outcome SettingsStoreBackend::readWithoutWriting(QString *reason)
{
    for (const bool immutable : {false, true}) {
        try {
            db = openSettingsForReading(path, immutable);
            if (!db)
                break;
            checkIntact();
            if (!checkSchema())
                load();
            closeFile();
            return Outcome::OpenedReadOnly;
        } catch (const WrongSchema &e) {
            *reason = QString::fromUtf8(e.what());
            closeFile();
            return Outcome::Unusable;
        } catch (const SQLite::Exception &e) {
            *reason = QString::fromUtf8(e.what());
            closeFile();
            if (isSettingsDamage(e))
                return Outcome::Damaged;
        }
    }
    return Outcome::Unavailable;
}

SettingsStore::SaveState SettingsStoreBackend::stateOf(const SQLite::Exception &e) const
{
    return saveStateOf(e, path);
}

bool SettingsStoreBackend::noteState(SettingsStore::SaveState newState, const QString &why)
{
    using SaveState = SettingsStore::SaveState;
    SaveState before;
    {
        std::lock_guard lock(stateMutex);
        problem = newState == SaveState::Saving ? QString() : why;
        before = SaveState(state.exchange(int(newState)));
        if (newState == SaveState::Saving)
            stretchBegan = QDateTime();
        else if (before == SaveState::Saving && opened)
            stretchBegan = Clock::instance().now();
    }
    if (before == newState)
        return false;
    if (before == SaveState::Saving && opened)
        armRetry(SettingsStore::kFirstRetryMs);
    QMetaObject::invokeMethod(
        q, [store = q] { emit store->saveStateChanged(); }, Qt::QueuedConnection);
    return true;
}

// Returns whether the (empty) database still needs its table.
bool SettingsStoreBackend::checkSchema()
{
    SQLite::Statement tables(*db, "SELECT name FROM sqlite_master WHERE type = 'table' "
                                  "AND name NOT LIKE 'sqlite_%'");
    bool hasSettings = false;
    int others = 0;
    while (tables.executeStep()) {
        if (tables.getColumn(0).getString() == "settings")
            hasSettings = true;
        else
            ++others;
    }
    if (!hasSettings) {
        // A database of something else is not ours to add a table to.
        if (others > 0)
            throw WrongSchema("the database holds other tables and no settings");
        return true;
    }
    SQLite::Statement columns(*db, "PRAGMA table_info(settings)");
    bool key = false, kind = false, value = false;
    while (columns.executeStep()) {
        const std::string name = columns.getColumn(1).getString();
        const int pk = columns.getColumn(5).getInt();
        key = key || (name == "key" && pk == 1);
        kind = kind || name == "kind";
        value = value || name == "value";
    }
    if (!key || !kind || !value)
        throw WrongSchema("the settings table has an unknown layout");
    return false;
}

void SettingsStoreBackend::load()
{
    SQLite::Statement rows(*db, "SELECT key, kind, value FROM settings");
    QStringList malformed;
    QHash<QString, StoredValue> loaded;
    while (rows.executeStep()) {
        const QString key = QString::fromStdString(rows.getColumn(0).getString());
        const StoredValue value = isUtf8Text(rows.getColumn(0))
            ? settingsRowValue(rows.getColumn(1).getInt64(), rows.getColumn(2))
            : StoredValue();
        if (value.index() == 0)
            malformed << key; // left in the file untouched; a later write of the key replaces it
        else
            loaded.insert(key, value);
    }
    if (!malformed.isEmpty())
        qCWarning(lcSettings).noquote() << QStringLiteral(
            "Settings store %1: ignored %2 malformed entries (%3); they read as absent.")
            .arg(nativePath(path)).arg(malformed.size()).arg(someSettingsKeys(malformed));
    for (Shard &shard : cache) {
        std::lock_guard lock(shard.mutex);
        shard.values.clear();
    }
    for (auto it = loaded.cbegin(); it != loaded.cend(); ++it)
        setMirror(it.key(), it.value());
}

void SettingsStoreBackend::setMirror(const QString &key, const StoredValue &value)
{
    Shard &shard = shardOf(key);
    std::lock_guard lock(shard.mutex);
    if (value.index() == 0)
        shard.values.remove(key);
    else
        shard.values.insert(key, value);
}

void SettingsStoreBackend::replaceDamaged(const QString &reason, const QHash<QString, StoredValue> &kept)
{
    // What still read of the file serves this session whatever follows.
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        setMirror(it.key(), it.value());
    const QString keptWords = kept.isEmpty()
        ? QStringLiteral("nothing could be read from it")
        : QStringLiteral("the %1 settings that could still be read are in use").arg(kept.size());

    QString target;
    QString why;
    SettingsStore::SaveState cause = SettingsStore::SaveState::NotSaving;
    if (!SettingsRecovery(path).replace(kept, int(kept.size()), &target, &why, &cause)) {
        // The damaged file is still in its place. The session's settings wait in memory and
        // go into a new store, with the damaged file set aside, once the folder takes them.
        for (auto it = kept.cbegin(); it != kept.cend(); ++it)
            unsaved.insert(it.key());
        reopen = Reopen::DamagedFile;
        damagedAsLeft = fileStanding(path);
        noteState(cause, why);
        armRetry(kRetryIntervalMs);
        qCWarning(lcSettings).noquote() << QStringLiteral(
            "Settings store %1 is unusable (%2) and cannot be replaced now (%3); it is left as it is, %4, "
            "and changes are kept in memory and saved in a new store, with the damaged file set aside, once "
            "its folder can be written.")
            .arg(nativePath(path), reason, why, keptWords);
        return;
    }
    damageSetAside = true;

    QString openReason;
    SettingsStore::SaveState openCause = SettingsStore::SaveState::NotSaving;
    if (openFile(&openReason, &openCause) == Outcome::Opened) {
        qCWarning(lcSettings).noquote() << QStringLiteral(
            "Settings store %1 is unusable (%2); moved it to %3 and %4.")
            .arg(nativePath(path), reason, nativePath(target),
                 kept.isEmpty() ? QStringLiteral("started with empty settings, as nothing could be read from it")
                                : QStringLiteral("kept the %1 settings that could still be read").arg(kept.size()));
        return;
    }
    // The new store holds what was kept, but cannot be written just now (the disk filled in
    // the meantime): it is opened again for the next change.
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        setMirror(it.key(), it.value());
    reopen = Reopen::ReadFile;
    noteState(openCause, openReason);
    qCWarning(lcSettings).noquote() << QStringLiteral(
        "Settings store %1 is unusable (%2); moved it to %3 and %4 in a new store, which cannot be written "
        "now (%5); changes are kept in memory and saved once it can be written.")
        .arg(nativePath(path), reason, nativePath(target),
             kept.isEmpty() ? QStringLiteral("started with empty settings")
                            : QStringLiteral("kept the %1 settings that could still be read").arg(kept.size()),
             openReason);
}

// Called with writeMutex held.
bool SettingsStoreBackend::replaceDamagedAgain()
{
    if (fileStanding(path) != damagedAsLeft) {
        keepForSessionOnly(QStringLiteral("the file was changed by another program meanwhile"));
        qCWarning(lcSettings).noquote() << QStringLiteral(
            "Settings store %1 was changed by another program meanwhile; the settings of this session, "
            "which began from the damaged file, are not written over it.")
            .arg(nativePath(path));
        return false;
    }
    QHash<QString, StoredValue> values;
    for (const Shard &shard : cache) {
        std::lock_guard lock(shard.mutex);
        for (auto it = shard.values.cbegin(); it != shard.values.cend(); ++it)
            values.insert(it.key(), it.value());
    }
    QString target;
    QString why;
    SettingsStore::SaveState cause = SettingsStore::SaveState::NotSaving;
    const std::optional<int> untold = damageTold ? std::nullopt : keptFromDamage;
    const SettingsRecovery recovery(path);
    if (!recovery.replace(values, untold, &target, &why, &cause)) {
        if (recovery.builtNotInPlace()) {
            // Built with the session's settings, but not given the name: the next start
            // does that, and what changes after this is not in it.
            keepForSessionOnly(why);
            qCWarning(lcSettings).noquote() << QStringLiteral(
                "Settings store %1: the new store that replaces the damaged file cannot take its name (%2); "
                "the next start puts it in place, and later changes of this session are not saved.")
                .arg(nativePath(path), why);
        } else if (saveState() != cause) {
            noteState(cause, why);
        }
        return false;
    }
    damageSetAside = true;
    reopen = Reopen::ReadFile;
    qCWarning(lcSettings).noquote() << QStringLiteral(
        "Settings store %1: its folder can be written again; moved the damaged file to %2 and saved the %3 "
        "settings of this session in a new store.")
        .arg(nativePath(path), nativePath(target)).arg(values.size());
    if (!reopenForWriting())
        return false;
    return writeUnsaved(true);
}

void SettingsStoreBackend::readDamageNotice()
{
    try {
        SQLite::Statement notice(*db, "SELECT kept FROM damage_notice");
        if (notice.executeStep()) {
            keptFromDamage = notice.getColumn(0).getInt();
            damageSetAside = true;
        }
    } catch (const SQLite::Exception &) {
        // No such table: nothing to tell.
    }
}

bool SettingsStoreBackend::serveBuiltStore(const SettingsRecovery &recovery, const QString &why,
                                           SettingsStore::SaveState cause)
{
    // The damaged file in its place may have lost its log already: the new store holds
    // every setting, and the session starts from it.
    QHash<QString, StoredValue> values;
    std::optional<int> untold;
    if (!recovery.readBuilt(&values, &untold))
        return false;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        setMirror(it.key(), it.value());
        unsaved.insert(it.key());
    }
    keptFromDamage = untold;
    // Replaced again from this session's settings once the folder can be written.
    reopen = Reopen::DamagedFile;
    damagedAsLeft = fileStanding(path);
    noteState(cause, why);
    armRetry(kRetryIntervalMs);
    qCWarning(lcSettings).noquote() << QStringLiteral(
        "Settings store %1: the settings recovered from a damaged file at the last start cannot be put in its "
        "place (%2); they are used, and changes are kept in memory and saved with them once the folder can be "
        "written.")
        .arg(nativePath(path), why);
    return true;
}

void SettingsStoreBackend::keepForSessionOnly(const QString &why)
{
    reopen = Reopen::Never;
    noteState(SettingsStore::SaveState::SessionOnly, why);
}

bool SettingsStoreBackend::writeRows(const QList<std::pair<QString, StoredValue>> &rows)
{
    try {
        waitForLocksAtMost(lockWaitMs());
        if (rows.size() == 1) {
            runWrite(rows.first().first, rows.first().second);
        } else {
            SQLite::Transaction transaction(*db);
            for (const auto &[key, value] : rows)
                runWrite(key, value);
            transaction.commit();
        }
        heldByAnother = false;
        return true;
    } catch (const std::exception &e) {
        refused(e, rows.size() == 1 ? QStringLiteral("\"%1\"").arg(rows.first().first)
                                    : QStringLiteral("\"%1\" and the %2 settings written with it")
                                          .arg(rows.first().first).arg(rows.size() - 1));
        return false;
    }
}

void SettingsStoreBackend::runWrite(const QString &key, const StoredValue &value)
{
    const std::string k = key.toStdString();
    if (value.index() == 0) {
        erase->bind(1, k);
        erase->exec();
        erase->reset();
        erase->clearBindings();
        return;
    }
    bindSettingsRow(*upsert, key, value);
    upsert->exec();
    upsert->reset();
    upsert->clearBindings();
}

void SettingsStoreBackend::refused(const std::exception &e, const QString &what)
{
    // The values stay in memory. One line when saving stops (not one per write while
    // the disk stays full); the screen says it through saveState().
    const QString why = StorageFault::describe(e, path);
    const auto *sqliteError = dynamic_cast<const SQLite::Exception *>(&e);
    const SettingsStore::SaveState newState =
        sqliteError ? stateOf(*sqliteError) : SettingsStore::SaveState::NotSaving;
    const int code = sqliteError ? sqliteError->getErrorCode() & 0xff : SQLITE_OK;
    heldByAnother = code == SQLITE_BUSY || code == SQLITE_LOCKED;
    if (noteState(newState, why))
        qCWarning(lcSettings).noquote() << QStringLiteral(
            "Settings store %1: cannot save %2 (%3); changes are kept in memory and saved "
            "once writing works again.")
            .arg(nativePath(path), what, why);
    try {
        upsert->reset();
        upsert->clearBindings();
        erase->reset();
        erase->clearBindings();
    } catch (const std::exception &) {
    }
}

// Called with writeMutex held.
QStringList SettingsStoreBackend::finalTry(bool fromFile)
{
    if (unsaved.isEmpty())
        return {};
    QElapsedTimer waited;
    waited.start();
    if (canTryAgain() && saveAgain())
        return {};
    // Another program's hold is waited out until the deadline, a slice at a time.
    QElapsedTimer tried;
    while (heldByAnother && canTryAgain() && closingBy && !closingBy().hasExpired()) {
        tried.start();
        if (saveAgain())
            return {};
        const qint64 pauseMs = kClosingPollMs - tried.elapsed();
        if (pauseMs > 0 && heldByAnother) {
            const QDeadlineTimer by = closingBy();
            const qint64 leftMs = by.isForever() ? pauseMs : std::max<qint64>(0, by.remainingTime());
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(pauseMs, leftMs)));
        }
    }
    // A change made and then undone while it waited is not lost: the file holds it.
    const std::optional<QHash<QString, StoredValue>> inFile = valuesInFile(unsaved);
    QStringList lost;
    for (const QString &key : std::as_const(unsaved)) {
        if (!inFile || !sameValue(read(key), inFile->value(key)))
            lost.append(key);
    }
    unsaved.clear();
    lost.sort();
    if (lost.isEmpty())
        return {};
    if (lastTryMade) {
        // Written by the quit after its last try, on what the file holds (the week armed again
        // after a loss, the home's refresh counter raised): none of it is a choice of the
        // user's, and what the user's changes lost has been named.
        qCInfo(lcSettings).noquote() << QStringLiteral(
            "Settings store %1: what the quit wrote after its last try (%2) did not reach the file either.")
            .arg(nativePath(path), someSettingsKeys(lost));
        return {};
    }
    QStringList named;
    for (const QString &key : std::as_const(lost))
        named << QLatin1Char('"') + key + QLatin1Char('"');
    const QString why = saveProblem();
    qCWarning(lcSettings).noquote() << QStringLiteral(
        "Settings store %1: %2 could not be saved before closing (%3; the last try waited %4 s); %5 lost, "
        "and the file keeps what it held.")
        .arg(nativePath(path), named.join(QLatin1String(", ")),
             why.isEmpty() ? QStringLiteral("the file cannot be written") : why,
             QString::number(waited.elapsed() / 1000.0, 'f', 1),
             lost.size() == 1 ? QStringLiteral("this change is") : QStringLiteral("these changes are"));
    if (fromFile && inFile) {
        for (const QString &key : std::as_const(lost)) {
            setMirror(key, inFile->value(key));
            QMetaObject::invokeMethod(
                q, [store = q, key] { emit store->valueChanged(key); }, Qt::QueuedConnection);
        }
    }
    return lost;
}

// Called with writeMutex held.
std::optional<QHash<QString, StoredValue>> SettingsStoreBackend::valuesInFile(const QSet<QString> &keys)
{
    if (path.isEmpty() || reopen == Reopen::DamagedFile)
        return std::nullopt;
    // A reader is not kept out by another program's write transaction (the log lets it read
    // the last commit), only by a file that cannot be read at all.
    std::unique_ptr<SQLite::Database> own;
    SQLite::Database *file = db.get();
    try {
        if (!file) {
            if (!QFileInfo::exists(path) || !(own = openSettingsForReading(path, false)))
                return std::nullopt;
            file = own.get();
        }
        sqlite3_busy_timeout(file->getHandle(), kHeldTryMs);
        QHash<QString, StoredValue> values;
        SQLite::Statement row(*file, "SELECT kind, value FROM settings WHERE key = ?1");
        for (const QString &key : keys) {
            row.bind(1, key.toStdString());
            if (row.executeStep())
                values.insert(key, settingsRowValue(row.getColumn(0).getInt64(), row.getColumn(1)));
            row.reset();
            row.clearBindings();
        }
        return values;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

// Called with writeMutex held, after a change the file did not take.
void SettingsStoreBackend::saveAgainSoon()
{
    if (db) {
        // Each change tries the open file again (but one that another program holds); the
        // timer covers a pause in changes.
        armRetry(heldByAnother ? kHeldRetryMs : kRetryIntervalMs);
        return;
    }
    if (reopen == Reopen::Never)
        return;
    if (heldByAnother) {
        // Opened again, the file met another program's hold: as with an open file, a change
        // does not try it, and the timer does twice a second.
        armRetry(kHeldRetryMs);
        return;
    }
    const qint64 since = lastTry.isValid() ? lastTry.elapsed() : kRetryGapMs;
    if (since < kRetryGapMs)
        armRetry(int(kRetryGapMs - since));
    else if (!saveAgain())
        armRetry(heldByAnother ? kHeldRetryMs : kRetryIntervalMs);
}

void SettingsStoreBackend::retryFromTimer()
{
    std::lock_guard writing(writeMutex);
    // A damaged file left in its place is set aside even when nothing else waits.
    if ((unsaved.isEmpty() && reopen != Reopen::DamagedFile) || !canTryAgain())
        return;
    if (!saveAgain() && canTryAgain())
        armRetry(heldByAnother ? kHeldRetryMs : kRetryIntervalMs);
}

void SettingsStoreBackend::waitForLocksAtMost(int ms)
{
    sqlite3_busy_timeout(db->getHandle(), ms);
}

int SettingsStoreBackend::lockWaitMs() const
{
    if (closing) {
        const QDeadlineTimer by = closingBy ? closingBy() : QDeadlineTimer(kClosingWaitMs);
        const qint64 left = by.isForever() ? kClosingWaitMs : by.remainingTime();
        return int(std::clamp(left, qint64(kHeldTryMs), qint64(kClosingSliceMs)));
    }
    return heldByAnother ? kHeldTryMs : kBriefHoldMs;
}

// From any thread: the timer is started on the store's, and an earlier try is never
// put off by a later request.
void SettingsStoreBackend::armRetry(int delayMs)
{
    QMetaObject::invokeMethod(
        retryTimer,
        [timer = retryTimer, delayMs] {
            if (!timer->isActive() || timer->remainingTime() > delayMs)
                timer->start(delayMs);
        },
        Qt::QueuedConnection);
}

bool SettingsStoreBackend::saveAgain()
{
    lastTry.start();
    if (!db && reopen == Reopen::DamagedFile) {
        // Not a hold: a replacement is tried at the slow pace.
        heldByAnother = false;
        return replaceDamagedAgain();
    }
    if (!db && !reopenForWriting())
        return false;
    return writeUnsaved(true);
}

// Opens the file that refused writes again, for writing; quietly false while it still
// cannot be written. Nothing of it is read into the mirror, which holds newer values.
bool SettingsStoreBackend::reopenForWriting()
{
    // Another program's hold is waited for as a write waits for it (in the quit's last try,
    // a slice), and is noted as a write's refusal notes it.
    const int waitMs = lockWaitMs();
    heldByAnother = false;
    if (reopen == Reopen::Never)
        return false;
    const bool hasContent = QFileInfo(path).size() > 0;
    if (!hasContent && QFileInfo(path + QStringLiteral("-wal")).size() > 0)
        return false; // damage, left to the next start
    if (reopen == Reopen::NewFile && hasContent) {
        keepForSessionOnly(QStringLiteral("the file was made by another program meanwhile"));
        qCWarning(lcSettings).noquote() << QStringLiteral(
            "Settings store %1 was made by another program meanwhile; the settings of this session, "
            "which began without it, are not written into it.")
            .arg(nativePath(path));
        return false;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    try {
        db = std::make_unique<SQLite::Database>(path.toStdString(),
                                                SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        sqlite3_db_config(db->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (sqlite3_db_readonly(db->getHandle(), "main") == 1) {
            closeFile();
            return false;
        }
        waitForLocksAtMost(waitMs);
        checkIntact();
        prepareForWriting(checkSchema());
    } catch (const std::exception &e) {
        const auto *sqliteError = dynamic_cast<const SQLite::Exception *>(&e);
        const bool broken = dynamic_cast<const WrongSchema *>(&e) || (sqliteError && isSettingsDamage(*sqliteError));
        const int code = sqliteError ? sqliteError->getErrorCode() & 0xff : SQLITE_OK;
        heldByAnother = code == SQLITE_BUSY || code == SQLITE_LOCKED;
        closeFile();
        if (broken) {
            // Not written into: the next start moves it aside and keeps what reads.
            keepForSessionOnly(QString::fromUtf8(e.what()));
            qCWarning(lcSettings).noquote() << QStringLiteral(
                "Settings store %1 is unusable now (%2); it is left for the next start, and changes "
                "are kept in memory.")
                .arg(nativePath(path), QString::fromUtf8(e.what()));
        }
        return false;
    }
    if (!hasContent) {
        // A new file (or one that went away): it gets every setting of the session.
        for (const Shard &shard : cache) {
            std::lock_guard lock(shard.mutex);
            for (auto it = shard.values.cbegin(); it != shard.values.cend(); ++it)
                unsaved.insert(it.key());
        }
    }
    return true;
}

bool SettingsStoreBackend::writeUnsaved(bool rearm, const QList<std::pair<QString, StoredValue>> &with)
{
    // A re-arm of the week that ran while nothing was saved armed what may not have been
    // kept either (the notification store shares the disk), on settings the file did not
    // hold: the week is armed again once they are.
    const QString &rearmKey = Keys::SaveAlarmState.key;
    const StoredValue rearmAsked = qint64(1);
    QSet<QString> given;
    for (const auto &row : with)
        given.insert(row.first);
    rearm = rearm && unsaved.contains(rearmKey) && !given.contains(rearmKey);
    try {
        waitForLocksAtMost(lockWaitMs());
        SQLite::Transaction transaction(*db);
        for (const auto &[key, value] : with)
            runWrite(key, value);
        for (const QString &key : std::as_const(unsaved)) {
            if (!given.contains(key))
                runWrite(key, rearm && key == rearmKey ? rearmAsked : read(key));
        }
        transaction.commit();
    } catch (const std::exception &e) {
        refused(e, with.isEmpty() ? QStringLiteral("the %1 changes kept in memory").arg(unsaved.size())
                                  : QStringLiteral("\"%1\" with the %2 changes kept in memory")
                                        .arg(with.first().first).arg(unsaved.size()));
        return false;
    }
    heldByAnother = false;
    unsaved.clear();
    scheduleSync();
    if (rearm && !sameValue(read(rearmKey), rearmAsked)) {
        setMirror(rearmKey, rearmAsked);
        QMetaObject::invokeMethod(
            q, [store = q, rearmKey] { emit store->valueChanged(rearmKey); }, Qt::QueuedConnection);
    }
    if (noteState(SettingsStore::SaveState::Saving, {}))
        qCWarning(lcSettings).noquote() << QStringLiteral("Settings store %1: changes are saved again.").arg(nativePath(path));
    return true;
}

// ---------------------------------------------------------------------------------

namespace {

// What a change of SettingsChanges leaves: an invalid QVariant is a key removed.
StoredValue pendingValue(const QVariant &change)
{
    return change.isValid() ? fromVariant(change) : StoredValue();
}

} // namespace

SettingsChanges::SettingsChanges(const SettingsStore &store)
    : m_store(&store)
{
}

void SettingsChanges::put(const QString &key, const QVariant &value)
{
    if (!m_values.contains(key))
        m_order.append(key);
    m_values.insert(key, value);
}

void SettingsChanges::setBool(const QString &key, bool value) { put(key, QVariant(value)); }
void SettingsChanges::setInt(const QString &key, qint64 value) { put(key, QVariant(qlonglong(value))); }
void SettingsChanges::setDouble(const QString &key, double value) { put(key, QVariant(value)); }
void SettingsChanges::setString(const QString &key, const QString &value) { put(key, QVariant(value)); }
void SettingsChanges::setValue(const QString &key, const QVariant &value) { put(key, toVariant(fromVariant(value))); }
void SettingsChanges::remove(const QString &key) { put(key, QVariant()); }

bool SettingsChanges::boolValue(const QString &key) const
{
    const auto it = m_values.constFind(key);
    return it == m_values.cend() ? m_store->boolValue(key) : toBool(pendingValue(*it));
}

qint64 SettingsChanges::intValue(const QString &key) const
{
    const auto it = m_values.constFind(key);
    return it == m_values.cend() ? m_store->intValue(key) : toInt(pendingValue(*it));
}

double SettingsChanges::doubleValue(const QString &key) const
{
    const auto it = m_values.constFind(key);
    return it == m_values.cend() ? m_store->doubleValue(key) : toDouble(pendingValue(*it));
}

std::optional<QString> SettingsChanges::stringValue(const QString &key) const
{
    const auto it = m_values.constFind(key);
    return it == m_values.cend() ? m_store->stringValue(key) : toString(pendingValue(*it));
}

QString SettingsChanges::string(const QString &key) const
{
    return stringValue(key).value_or(QString());
}

SettingsStore::Kind SettingsChanges::kind(const QString &key) const
{
    const auto it = m_values.constFind(key);
    return it == m_values.cend() ? m_store->kind(key) : kindOf(pendingValue(*it));
}

bool SettingsChanges::contains(const QString &key) const
{
    return kind(key) != SettingsStore::Kind::None;
}

// ---------------------------------------------------------------------------------

SettingsStore::SettingsStore(const QString &filePath, QObject *parent)
    : QObject(parent), d(std::make_unique<SettingsStoreBackend>(this, filePath))
{
}

namespace {
std::atomic<SettingsStore *> installedStandard{nullptr};
std::atomic<SettingsStore *> installedShared{nullptr};

// Until start-up installs the real stores, a process (or a test that installs none)
// still gets working stores, kept only in memory.
SettingsStore *memoryStore(bool suite)
{
    const auto make = [] {
        auto *store = new SettingsStore(QString());
        if (QCoreApplication *app = QCoreApplication::instance())
            store->moveToThread(app->thread());
        return store;
    };
    if (suite) {
        static SettingsStore *const store = make();
        return store;
    }
    static SettingsStore *const store = make();
    return store;
}
} // namespace

SettingsStore::~SettingsStore()
{
    // A destroyed store must never be handed out again.
    SettingsStore *self = this;
    installedStandard.compare_exchange_strong(self, nullptr);
    self = this;
    installedShared.compare_exchange_strong(self, nullptr);
}

QString SettingsStore::filePath() const { return d->path; }
SettingsStore::SaveState SettingsStore::saveState() const { return d->saveState(); }
QString SettingsStore::saveProblem() const { return d->saveProblem(); }
QDateTime SettingsStore::refusedSince() const { return d->refusedSince(); }
void SettingsStore::sync() { d->sync(); }
std::optional<int> SettingsStore::keptFromDamagedFile() const { return d->keptFromDamage; }
bool SettingsStore::damagedFileSetAside() const { return d->damageSetAside.load(); }
void SettingsStore::damageNoticeTold()
{
    const bool untold = damageNoticeUntold();
    d->forgetDamageNotice();
    if (untold)
        emit damageNoticeClosed();
}
bool SettingsStore::damageNoticeUntold() const { return d->keptFromDamage.has_value() && !d->damageTold; }
bool SettingsStore::savesChangesLater() const { return d->savesLater(); }
QStringList SettingsStore::finishWriting(QDeadlineTimer deadline)
{
    return d->finishWriting([deadline] { return deadline; });
}
QStringList SettingsStore::finishWriting(const std::function<QDeadlineTimer()> &deadline)
{
    return d->finishWriting(deadline);
}

void SettingsStore::setBool(const QString &key, bool value) { d->write(key, value); }
void SettingsStore::setInt(const QString &key, qint64 value) { d->write(key, value); }
void SettingsStore::setDouble(const QString &key, double value) { d->write(key, value); }
void SettingsStore::setString(const QString &key, const QString &value) { d->write(key, value); }
void SettingsStore::setValue(const QString &key, const QVariant &value)
{
    d->write(key, fromVariant(value));
}
void SettingsStore::remove(const QString &key) { d->write(key, StoredValue()); }

QStringList SettingsStore::write(const SettingsChanges &changes)
{
    Q_ASSERT(&changes.store() == this);
    QList<std::pair<QString, StoredValue>> rows;
    for (const QString &key : changes.keys()) {
        const QVariant value = changes.change(key);
        rows.append({key, value.isValid() ? fromVariant(value) : StoredValue()});
    }
    return d->write(rows);
}

bool SettingsStore::boolValue(const QString &key) const { return toBool(d->read(key)); }
qint64 SettingsStore::intValue(const QString &key) const { return toInt(d->read(key)); }
double SettingsStore::doubleValue(const QString &key) const { return toDouble(d->read(key)); }
std::optional<QString> SettingsStore::stringValue(const QString &key) const
{
    return toString(d->read(key));
}
QString SettingsStore::string(const QString &key) const
{
    return toString(d->read(key)).value_or(QString());
}

SettingsStore::Kind SettingsStore::kind(const QString &key) const { return kindOf(d->read(key)); }
bool SettingsStore::contains(const QString &key) const { return d->read(key).index() != 0; }
QVariant SettingsStore::value(const QString &key) const { return toVariant(d->read(key)); }
QStringList SettingsStore::keys() const { return d->keys(); }

SettingsStore *SettingsStore::standard()
{
    SettingsStore *store = installedStandard.load();
    return store ? store : memoryStore(false);
}

SettingsStore *SettingsStore::shared()
{
    SettingsStore *store = installedShared.load();
    return store ? store : memoryStore(true);
}

void SettingsStore::install(SettingsStore *standardStore, SettingsStore *sharedStore)
{
    installedStandard.store(standardStore);
    installedShared.store(sharedStore);
}

void SettingsStore::installDefault()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const auto pathOf = [&folder](const QString &name) {
        return folder.isEmpty() ? QString() : QDir(folder).filePath(name);
    };
    if (folder.isEmpty())
        qCWarning(lcSettings).noquote() << "No application data folder; settings will not be saved in this session.";
    else
        QDir().mkpath(folder); // a failure shows when the stores open
    // Owned by the application; a store removes itself from the installed slots when destroyed.
    QObject *owner = QCoreApplication::instance();
    install(new SettingsStore(pathOf(QStringLiteral("settings.sqlite")), owner),
            new SettingsStore(pathOf(QStringLiteral("group.com.vantoreapp.tuvalek.sqlite")), owner));
}
