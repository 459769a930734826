#include "platform/SettingsRecovery.h"

#include "platform/LogCategories.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QByteArrayView>
#include <QUrl>
#include <QtDebug>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <limits>
#include <map>
#include <set>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace settings_detail {

bool isSettingsDamage(const SQLite::Exception &e)
{
    const int code = e.getErrorCode() & 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

bool isUtf8Text(const SQLite::Column &column)
{
    return column.getType() == SQLITE_TEXT
        && QByteArrayView(static_cast<const char *>(column.getBlob()), column.getBytes()).isValidUtf8();
}

StoredValue settingsRowValue(qint64 kind, const SQLite::Column &valueColumn)
{
    const int type = valueColumn.getType();
    switch (kind) {
    case 1:
        if (type == SQLITE_INTEGER)
            return valueColumn.getInt64() != 0;
        break;
    case 2:
        if (type == SQLITE_INTEGER)
            return qint64(valueColumn.getInt64());
        break;
    case 3:
        // SQLite keeps NaN as NULL.
        if (type == SQLITE_FLOAT || type == SQLITE_INTEGER)
            return valueColumn.getDouble();
        if (type == SQLITE_NULL)
            return std::numeric_limits<double>::quiet_NaN();
        break;
    case 4:
        // The store writes UTF-8 only: other bytes are a damage's, and would read as a
        // name made of replacement characters.
        if (isUtf8Text(valueColumn))
            return QString::fromStdString(valueColumn.getString());
        break;
    default:
        break;
    }
    return StoredValue();
}

void bindSettingsRow(SQLite::Statement &statement, const QString &key, const StoredValue &value)
{
    statement.bind(1, key.toStdString());
    statement.bind(2, int(value.index()));
    switch (value.index()) {
    case 1: statement.bind(3, std::get<bool>(value) ? 1 : 0); break;
    case 2: statement.bind(3, static_cast<int64_t>(std::get<qint64>(value))); break;
    case 3: statement.bind(3, std::get<double>(value)); break;
    case 4: statement.bind(3, std::get<QString>(value).toStdString()); break;
    }
}

SettingsStore::SaveState saveStateOf(StorageFault::Kind kind)
{
    switch (kind) {
    case StorageFault::Kind::DiskFull: return SettingsStore::SaveState::DiskFull;
    case StorageFault::Kind::ReadOnly: return SettingsStore::SaveState::ReadOnly;
    case StorageFault::Kind::Other: break;
    }
    return SettingsStore::SaveState::NotSaving;
}

SettingsStore::SaveState saveStateOf(const SQLite::Exception &e, const QString &path)
{
    const int extended = e.getExtendedErrorCode() > 0 ? e.getExtendedErrorCode() : e.getErrorCode();
    return saveStateOf(StorageFault::kindOf(extended, path));
}

std::unique_ptr<SQLite::Database> openSettingsForReading(const QString &path, bool immutable)
{
    if (immutable && QFileInfo(path + QStringLiteral("-wal")).size() > 0)
        return nullptr;
    const std::string name = immutable
        ? (QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded)
           + QStringLiteral("?immutable=1")).toStdString()
        : path.toStdString();
    auto db = std::make_unique<SQLite::Database>(name, SQLite::OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0));
    db->exec("PRAGMA busy_timeout = 5000");
    return db;
}

namespace {

std::atomic<ReplacementStepHook> g_replacementStepHook{nullptr};

// Where a row by row reading of the damaged table stands at a rowid.
enum class SettingsReach { Row, End, Damage };

// What seeking the first row at or after `rowid` finds: a row (its rowid in `found`),
// the end of the table, or a page that cannot be read on the way.
SettingsReach settingsReachFrom(SQLite::Statement &probe, qint64 rowid, qint64 *found)
{
    // A reset returns the error of the step before; it is not this seek's.
    probe.tryReset();
    try {
        probe.bind(1, static_cast<int64_t>(rowid));
        const bool row = probe.executeStep();
        if (row)
            *found = probe.getColumn(0).getInt64();
        return row ? SettingsReach::Row : SettingsReach::End;
    } catch (const SQLite::Exception &) {
        return SettingsReach::Damage;
    }
}

// Every rowid a scan of the table in rowid order meets: where a page cannot be read, the
// scan seeks further on (doubling the step, then halving back to the first rowid that
// reads again) and goes on from there. A broken page may still parse and give rowids out
// of order, or far ahead of the rows after it; they are collected all the same, as
// places to look, and the rows are read by rowid afterwards.
void scanSettingsRowids(SQLite::Database &db, std::set<qint64> &rowids)
{
    SQLite::Statement scan(db, "SELECT rowid FROM settings WHERE rowid >= ?1 ORDER BY rowid");
    SQLite::Statement probe(db, "SELECT rowid FROM settings WHERE rowid >= ?1 ORDER BY rowid LIMIT 1");
    constexpr qint64 kLast = std::numeric_limits<qint64>::max();
    qint64 next = std::numeric_limits<qint64>::min();
    for (int rounds = 0; rounds < 10000; ++rounds) {
        bool whole = false;
        scan.tryReset();
        try {
            scan.bind(1, static_cast<int64_t>(next));
            whole = true;
            while (scan.executeStep()) {
                const qint64 rowid = scan.getColumn(0).getInt64();
                rowids.insert(rowid);
                if (rowid < next) {
                    // Out of order: a page that parses but is not what it says.
                    whole = false;
                    break;
                }
                if (rowid == kLast)
                    return;
                next = rowid + 1;
            }
        } catch (const SQLite::Exception &) {
            whole = false;
        }
        if (whole)
            return;
        next = std::max<qint64>(next, 1);
        qint64 found = 0;
        switch (settingsReachFrom(probe, next, &found)) {
        case SettingsReach::End:
            return;
        case SettingsReach::Row:
            rowids.insert(found);
            if (found == kLast)
                return;
            next = std::max(next, found + 1);
            continue;
        case SettingsReach::Damage:
            break;
        }
        // Seeking at `next` meets damage: find how far it reaches.
        qint64 unreadable = next;
        std::optional<qint64> readable;
        for (qint64 step = 1; step <= kLast - next; step *= 2) {
            if (settingsReachFrom(probe, next + step, &found) != SettingsReach::Damage) {
                readable = next + step;
                break;
            }
            unreadable = next + step;
            if (step > kLast / 2)
                break;
        }
        if (!readable)
            return;
        qint64 low = unreadable;
        qint64 high = *readable;
        while (high - low > 1) {
            const qint64 middle = low + (high - low) / 2;
            if (settingsReachFrom(probe, middle, &found) == SettingsReach::Damage)
                low = middle;
            else
                high = middle;
        }
        next = high;
    }
}

// The rowids the key index names, as far as it reads, and the table's last rowid: the
// index lives on pages of its own, so it still names the rows of a broken table page.
void indexedSettingsRowids(SQLite::Database &db, std::set<qint64> &rowids)
{
    try {
        SQLite::Statement indexed(db, "SELECT rowid FROM settings INDEXED BY sqlite_autoindex_settings_1");
        while (indexed.executeStep())
            rowids.insert(indexed.getColumn(0).getInt64());
    } catch (const SQLite::Exception &) {
    }
    try {
        SQLite::Statement last(db, "SELECT max(rowid) FROM settings");
        if (last.executeStep() && !last.getColumn(0).isNull())
            rowids.insert(last.getColumn(0).getInt64());
    } catch (const SQLite::Exception &) {
    }
}


// Every row of the settings table that still reads when looked up by its rowid, as the
// table's own b-tree finds it, with a sound key and a value of its kind (rows whose kind
// and value disagree are left out, as the store leaves them at every open).
//
// Where to look: every rowid that a scan past the damage and the key index give, and
// every rowid from 1 up to kGap beyond each one that reads. SQLite gives each new row the
// rowid after the largest, so a table's rows lie close together, and a row that neither
// the scan nor the index reaches (its page broken, the index page naming it too) still lies
// within reach of one that reads. Only that search between named rows is bounded, by
// `bound`, in rowid order: a row that the scan or the index names is always looked up,
// however far from the others it lies.
Salvaged readSettingsRowsPastDamage(SQLite::Database &db, const GapSearchBound &bound)
{
    constexpr qint64 kGap = 4096;
    constexpr qint64 kLast = std::numeric_limits<qint64>::max();

    // Every read in one transaction: a statement outside one takes the file's lock and
    // reads the log's index again, at several times the cost of a lookup itself. Only
    // read, it is rolled back at the end.
    const SQLite::Transaction readingAtOnce(db);

    std::set<qint64> named;
    scanSettingsRowids(db, named);
    indexedSettingsRowids(db, named);

    // Each key with the rows that read for it, by rowid: more than one only where damage
    // made up a cell with the key of another row.
    QHash<QString, std::map<qint64, StoredValue>> found;
    SQLite::Statement byRowid(db, "SELECT key, kind, value FROM settings WHERE rowid = ?1");
    const auto lookUp = [&](qint64 rowid) {
        byRowid.tryReset();
        try {
            byRowid.bind(1, static_cast<int64_t>(rowid));
            if (!byRowid.executeStep())
                return false;
            const SQLite::Column key = byRowid.getColumn(0);
            // A key as the store writes it: damage that leaves a cell parsing gives bytes
            // that are not UTF-8, and those name no setting.
            if (!isUtf8Text(key))
                return false;
            StoredValue value = settingsRowValue(byRowid.getColumn(1).getInt64(), byRowid.getColumn(2));
            if (value.index() == 0)
                return false;
            found[QString::fromStdString(key.getString())].insert_or_assign(rowid, std::move(value));
            return true;
        } catch (const SQLite::Exception &) {
            return false;
        }
    };
    const auto beyond = [](qint64 rowid) { return rowid > kLast - kGap ? kLast : rowid + kGap; };

    std::set<qint64> reading;
    for (const qint64 rowid : named) {
        if (lookUp(rowid))
            reading.insert(rowid);
    }

    Salvaged salvaged;
    const auto deadline = bound.clock() + bound.time;
    qint64 reach = kGap; // every rowid from 1 to here is looked up
    for (qint64 rowid = 1;;) {
        if (rowid > reach) {
            // On to the next row that reads; what lies between is out of reach.
            const auto next = reading.lower_bound(rowid);
            if (next == reading.cend())
                break;
            rowid = *next;
        }
        if (reading.count(rowid) != 0) {
            reach = std::max(reach, beyond(rowid));
        } else if (named.count(rowid) == 0) {
            if (bound.clock() >= deadline) {
                salvaged.gapSearchStoppedAt = rowid;
                break;
            }
            ++salvaged.gapLookups;
            if (lookUp(rowid)) {
                reading.insert(rowid);
                reach = std::max(reach, beyond(rowid));
            }
        }
        if (rowid == kLast)
            break;
        ++rowid;
    }

    std::optional<SQLite::Statement> indexed;
    try {
        indexed.emplace(db, "SELECT rowid FROM settings WHERE key = ?1");
    } catch (const SQLite::Exception &) {
    }
    QHash<QString, StoredValue> &rows = salvaged.rows;
    rows.reserve(found.size());
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        const std::map<qint64, StoredValue> &byRow = it.value();
        // The row the key index names for it, else the newest: rowids only grow.
        auto chosen = std::prev(byRow.cend());
        if (byRow.size() > 1 && indexed) {
            indexed->tryReset();
            try {
                indexed->bind(1, it.key().toStdString());
                if (indexed->executeStep()) {
                    if (const auto picked = byRow.find(indexed->getColumn(0).getInt64()); picked != byRow.cend())
                        chosen = picked;
                }
            } catch (const SQLite::Exception &) {
            }
        }
        rows.insert(it.key(), chosen->second);
    }
    return salvaged;
}

void replacementStep(const char *step)
{
    if (const ReplacementStepHook hook = g_replacementStepHook.load())
        hook(step);
}

// A store file and the files SQLite keeps beside it.
const QStringList &storeFileSuffixes()
{
    static const QStringList suffixes{QString(), QStringLiteral("-wal"), QStringLiteral("-shm")};
    return suffixes;
}

void removeStoreFiles(const QString &path)
{
    for (const QString &suffix : storeFileSuffixes())
        QFile::remove(path + suffix);
    QFile::remove(path + QStringLiteral("-journal"));
}

// What was renamed, linked or removed in the folder of `path` stays so through a power cut.
void syncFolderOf(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Gives the file `from` the second name `to`, byte for byte: a hard link, or a copy synced
// to the disk where the file system has no links. Returns 0, or the errno of the failure.
int keepUnderSecondName(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::link(source.constData(), target.constData()) == 0)
        return 0;
    if (errno != EPERM && errno != EXDEV && errno != EOPNOTSUPP && errno != EMLINK)
        return errno;
    const int in = ::open(source.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return errno;
    const int out = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        return error;
    }
    int error = 0;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            error = got < 0 ? errno : 0;
            break;
        }
        for (ssize_t done = 0; done < got && error == 0;) {
            const ssize_t put = ::write(out, buffer + done, size_t(got - done));
            if (put < 0 && errno != EINTR)
                error = errno;
            else if (put > 0)
                done += put;
        }
        if (error)
            break;
    }
    if (error == 0 && ::fsync(out) != 0)
        error = errno;
    ::close(in);
    ::close(out);
    if (error)
        ::unlink(target.constData());
    return error;
}

// Keeps in the store, until the user has been told, that it was recovered from a damaged
// file with `kept` settings.
void noteDamage(SQLite::Database &db, int kept)
{
    db.exec("CREATE TABLE IF NOT EXISTS damage_notice(kept INTEGER NOT NULL)");
    db.exec("DELETE FROM damage_notice");
    SQLite::Statement insert(db, "INSERT INTO damage_notice(kept) VALUES(?1)");
    insert.bind(1, kept);
    insert.exec();
}

// Two names of one file.
bool sameFile(const QString &a, const QString &b)
{
    struct stat first;
    struct stat second;
    return ::stat(QFile::encodeName(a).constData(), &first) == 0
        && ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}

// The damaged copies of the store file at `path`, "<file>.corrupt-<yyyyMMdd-hhmmss>[-n]"
// (without their logs), each with its stamp.
QList<std::pair<QString, std::pair<QString, int>>> damagedCopiesOf(const QString &path)
{
    static const QRegularExpression copyName(QStringLiteral(R"(\.corrupt-(\d{8}-\d{6})(?:-(\d+))?$)"));
    const QFileInfo store(path);
    QList<std::pair<QString, std::pair<QString, int>>> copies;
    const QStringList names = store.dir().entryList({store.fileName() + QStringLiteral(".corrupt-*")}, QDir::Files);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = copyName.match(name);
        if (match.hasMatch())
            copies.append({store.dir().filePath(name), {match.captured(1), match.captured(2).toInt()}});
    }
    return copies;
}

// The damaged copy that is the file at `path` under a second name, if any.
QString secondNameOf(const QString &path)
{
    if (!QFileInfo::exists(path))
        return {};
    for (const auto &[copy, stamp] : damagedCopiesOf(path)) {
        if (sameFile(path, copy))
            return copy;
    }
    return {};
}

// A store file that opens, passes the structural check and holds a settings table of our
// layout.
bool isSoundSettingsFile(const QString &path)
{
    if (QFileInfo(path).size() <= 0)
        return false;
    try {
        const std::unique_ptr<SQLite::Database> db = openSettingsForReading(path, false);
        SQLite::Statement check(*db, "PRAGMA quick_check");
        while (check.executeStep()) {
            if (check.getColumn(0).getString() != "ok")
                return false;
        }
        SQLite::Statement columns(*db, "PRAGMA table_info(settings)");
        int found = 0;
        while (columns.executeStep()) {
            const std::string name = columns.getColumn(1).getString();
            found += name == "key" || name == "kind" || name == "value" ? 1 : 0;
        }
        return found == 3;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace

void setReplacementStepHook(ReplacementStepHook hook)
{
    g_replacementStepHook.store(hook);
}

std::chrono::steady_clock::time_point threadProcessorTime()
{
    timespec spent = {};
    // Not to be had (it is on Linux): the wall clock's steady time, as before.
    if (::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent) != 0)
        return std::chrono::steady_clock::now();
    return std::chrono::steady_clock::time_point(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec)));
}

SettingsRecovery::SettingsRecovery(const QString &path)
    : m_path(path), m_building(path + QStringLiteral(".recovering")), m_built(path + QStringLiteral(".recovered"))
{
}

Salvaged SettingsRecovery::salvage(const GapSearchBound &bound) const
{
    if (QFileInfo(m_path).size() <= 0)
        return {};
    for (const bool immutable : {false, true}) {
        try {
            const std::unique_ptr<SQLite::Database> db = openSettingsForReading(m_path, immutable);
            if (!db)
                break;
            Salvaged salvaged = readSettingsRowsPastDamage(*db, bound);
            if (salvaged.gapSearchStoppedAt) {
                qCWarning(lcSettings).noquote() << QStringLiteral(
                    "Settings store %1: the search for rows that neither a scan nor the key index names stopped at "
                    "its bound of %2 ms, after %3 lookups, at rowid %4; a row past it that neither names is not "
                    "kept.")
                    .arg(QDir::toNativeSeparators(m_path))
                    .arg(std::chrono::duration_cast<std::chrono::milliseconds>(bound.time).count())
                    .arg(salvaged.gapLookups)
                    .arg(*salvaged.gapSearchStoppedAt);
            }
            return salvaged;
        } catch (const SQLite::Exception &e) {
            // The schema does not read, or the table is not one of settings.
            if (isSettingsDamage(e) || (e.getErrorCode() & 0xff) == SQLITE_ERROR)
                return {};
        }
    }
    return {};
}

bool SettingsRecovery::builtNotInPlace() const
{
    return QFileInfo(m_built).isFile();
}

int SettingsRecovery::putBuiltInPlace() const
{
    // The damaged file's log would be read into the new store under the same name: it
    // goes first (its bytes are in the copy), and stays gone through a power cut before
    // the new store takes the name, which a file system may otherwise reorder.
    QFile::remove(m_path + QStringLiteral("-wal"));
    QFile::remove(m_path + QStringLiteral("-shm"));
    syncFolderOf(m_path);
    replacementStep("damaged log removed");
    if (::rename(QFile::encodeName(m_built).constData(), QFile::encodeName(m_path).constData()) != 0)
        return errno;
    syncFolderOf(m_path);
    replacementStep("new store in place");
    return 0;
}

SettingsRecovery::CutShort SettingsRecovery::finishCutShort(QString *why, SettingsStore::SaveState *cause) const
{
    // A build cut short: the damaged file is still in its place, and is replaced again.
    removeStoreFiles(m_building);
    if (!builtNotInPlace())
        return CutShort::Nothing;
    if (isSoundSettingsFile(m_path)) {
        // Someone has put a sound store in place since: it is the user's.
        removeStoreFiles(m_built);
        return CutShort::Nothing;
    }
    if (const int error = putBuiltInPlace()) {
        *why = StorageFault::describeSystemError(error, m_path);
        *cause = saveStateOf(StorageFault::kindOfSystemError(error));
        return CutShort::NotPutInPlace;
    }
    qCWarning(lcSettings).noquote() << QStringLiteral(
        "Settings store %1: put in place the settings recovered from the damaged file found at the last start, "
        "which ended before it could.")
        .arg(QDir::toNativeSeparators(m_path));
    return CutShort::PutInPlace;
}

bool SettingsRecovery::readBuilt(QHash<QString, StoredValue> *values, std::optional<int> *untold) const
{
    for (const bool immutable : {false, true}) {
        values->clear();
        untold->reset();
        try {
            const std::unique_ptr<SQLite::Database> db = openSettingsForReading(m_built, immutable);
            if (!db)
                break;
            SQLite::Statement rows(*db, "SELECT key, kind, value FROM settings");
            while (rows.executeStep()) {
                StoredValue value = settingsRowValue(rows.getColumn(1).getInt64(), rows.getColumn(2));
                if (value.index() != 0)
                    values->insert(QString::fromStdString(rows.getColumn(0).getString()), std::move(value));
            }
            try {
                SQLite::Statement notice(*db, "SELECT kept FROM damage_notice");
                if (notice.executeStep())
                    *untold = notice.getColumn(0).getInt();
            } catch (const SQLite::Exception &) {
                // Told already.
            }
            return true;
        } catch (const SQLite::Exception &) {
        }
    }
    values->clear();
    untold->reset();
    return false;
}

QString SettingsRecovery::freeCopyName() const
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString target = m_path + QStringLiteral(".corrupt-") + stamp;
    const auto taken = [](const QString &name) {
        for (const QString &suffix : storeFileSuffixes()) {
            if (QFileInfo::exists(name + suffix))
                return true;
        }
        return false;
    };
    for (int n = 1; taken(target); ++n)
        target = m_path + QStringLiteral(".corrupt-") + stamp + QLatin1Char('-') + QString::number(n);
    return target;
}

bool SettingsRecovery::replace(const QHash<QString, StoredValue> &values, std::optional<int> untold, QString *copy,
                               QString *why, SettingsStore::SaveState *cause) const
{
    QStringList copies;
    const auto undo = [&] {
        removeStoreFiles(m_building);
        for (const QString &file : std::as_const(copies))
            QFile::remove(file);
    };
    const auto failed = [&](int error, const QString &file) {
        undo();
        *why = StorageFault::describeSystemError(error, file);
        *cause = saveStateOf(StorageFault::kindOfSystemError(error));
        return false;
    };

    // A build that a kill cut short; the damaged file is still in its place.
    removeStoreFiles(m_building);

    // Step 1. A replacement that a kill cut short has given the damaged file its second
    // name already.
    *copy = secondNameOf(m_path);
    if (copy->isEmpty())
        *copy = freeCopyName();
    for (const QString &suffix : storeFileSuffixes()) {
        if (!QFileInfo::exists(m_path + suffix) || sameFile(m_path + suffix, *copy + suffix))
            continue;
        QFile::remove(*copy + suffix); // a file of the cut-short copy that is not this one
        if (const int error = keepUnderSecondName(m_path + suffix, *copy + suffix))
            return failed(error, *copy + suffix);
        copies << *copy + suffix;
    }
    replacementStep("damaged file kept aside");

    // Step 2: one transaction, synced to the disk.
    try {
        SQLite::Database fresh(m_building.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        fresh.exec("PRAGMA synchronous = EXTRA");
        SQLite::Transaction transaction(fresh);
        fresh.exec("CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
        SQLite::Statement insert(fresh, "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3)");
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            bindSettingsRow(insert, it.key(), it.value());
            insert.exec();
            insert.reset();
            insert.clearBindings();
        }
        if (untold)
            noteDamage(fresh, *untold);
        transaction.commit();
    } catch (const std::exception &e) {
        undo();
        *why = StorageFault::describe(e, m_building);
        const auto *sqliteError = dynamic_cast<const SQLite::Exception *>(&e);
        *cause = sqliteError ? saveStateOf(*sqliteError, m_path) : SettingsStore::SaveState::NotSaving;
        return false;
    }
    replacementStep("new store built");
    // Step 3: named as whole only now; a start that finds this name takes the file as it is.
    if (::rename(QFile::encodeName(m_building).constData(), QFile::encodeName(m_built).constData()) != 0)
        return failed(errno, m_built);
    syncFolderOf(m_path);
    replacementStep("new store ready");

    // Step 4. Where it fails, the next start finds the new store built and puts it in place.
    if (const int error = putBuiltInPlace()) {
        *why = StorageFault::describeSystemError(error, m_path);
        *cause = saveStateOf(StorageFault::kindOfSystemError(error));
        return false;
    }
    return true;
}
} // namespace settings_detail
