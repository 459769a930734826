#pragma once

// Internal to the settings store: the recovery of a damaged store file, and the reading
// and writing of settings rows that the store shares with it. Not for use by features.

#include "platform/SettingsStore.h"
#include "platform/SettingsStore_p.h"
#include "platform/StorageFault.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace SQLite {
class Column;
class Database;
class Exception;
class Statement;
} // namespace SQLite

namespace settings_detail {

// Whether a column holds text in UTF-8, as the store writes every key and string.
bool isUtf8Text(const SQLite::Column &column);
// The value a row stands for, as the store reads it: none when its kind and value do not
// agree, or a string is not UTF-8 (such a row reads as absent).
StoredValue settingsRowValue(qint64 kind, const SQLite::Column &valueColumn);
// Binds key, kind and value as parameters 1, 2 and 3.
void bindSettingsRow(SQLite::Statement &statement, const QString &key, const StoredValue &value);
// What SQLite says of a file that is not a sound database.
bool isSettingsDamage(const SQLite::Exception &e);
SettingsStore::SaveState saveStateOf(StorageFault::Kind kind);
SettingsStore::SaveState saveStateOf(const SQLite::Exception &e, const QString &path);
// The file opened for reading only. As immutable it needs no shared index of its log
// (none can be made in a read-only folder or on a full disk), which is only sound while
// no log holds later commits: none then.
std::unique_ptr<SQLite::Database> openSettingsForReading(const QString &path, bool immutable);

// The processor time the calling thread has spent, as a point on the steady clock's scale:
// what work costs, without the time that other programs on a busy machine take from it.
std::chrono::steady_clock::time_point threadProcessorTime();

// How long the search for rows between the rowids that a scan and the key index name may
// take, in the processor time of the thread that searches. A lookup takes about half a
// microsecond, so the default half second covers some hundreds of thousands of rowids:
// every gap of a file whose rows lie close together, as SQLite numbers them, but not all
// of one whose rows lie thousands apart, where the search would otherwise hold the start
// for seconds before any window. Counted in processor time, not on the wall clock, so that
// what is kept of a file does not depend on how busy the machine was at the start. Past
// the rowid where it stopped, a row that neither the scan nor the index names is not kept.
struct GapSearchBound
{
    std::chrono::steady_clock::duration time = std::chrono::milliseconds(500);
    // Read when the search begins and before each of its lookups; a test gives one of its
    // own, to stop the search where it chooses whatever the machine's speed.
    std::function<std::chrono::steady_clock::time_point()> clock = threadProcessorTime;
};

// The rows a salvage read from a damaged file, and how the search between named rows went.
struct Salvaged
{
    QHash<QString, StoredValue> rows;
    // Lookups of rowids that neither a scan nor the key index names.
    qint64 gapLookups = 0;
    // The search stopped at its bound with rowids still to look up, from this one on.
    std::optional<qint64> gapSearchStoppedAt;
};

// A damaged store file at `path` and what becomes of it. Its replacement goes in steps
// that a kill at any moment cannot undo:
//   1. the damaged file, its log and the log's index keep their bytes under a second name,
//      "<file>.corrupt-<yyyyMMdd-hhmmss>[-n]" (with "-wal" and "-shm"), where they can be
//      examined as they were;
//   2. the new store is built whole as "<file>.recovering", synced to the disk;
//   3. it is named "<file>.recovered", and the folder synced: from here on it counts as
//      done;
//   4. the damaged file's log goes, the new store takes the file's name, the folder is
//      synced.
// Until step 4 the damaged file stays in its place, so a start after a kill before step 3
// finds it damaged and replaces it again (the copy of step 1 is reused), and a start that
// finds "<file>.recovered" finishes step 4. A damaged copy is never read: once its
// replacement is done it is only kept, and whatever becomes of the store afterwards (the
// user may delete it to start afresh) is the store's own.
class SettingsRecovery
{
public:
    explicit SettingsRecovery(const QString &path);

    // Every row of the file's settings table that still reads when looked up by its rowid,
    // with a sound key and a value of its kind; the file is opened for reading only, so
    // that it stays as it is. Every rowid that a scan past the damage or the key index
    // names is looked up, however long that takes; `bound` bounds only the search between
    // them, for rows that neither reaches, and a search stopped by it is logged.
    Salvaged salvage(const GapSearchBound &bound = {}) const;

    // What a start finds of a replacement that a kill cut short: nothing (none, or one cut
    // short before step 3, which is undone), a new store that is now in place, or one that
    // is built but cannot take the file's name now (its folder cannot be written).
    enum class CutShort { Nothing, PutInPlace, NotPutInPlace };
    CutShort finishCutShort(QString *why, SettingsStore::SaveState *cause) const;
    // The settings of a new store built by a replacement cut short, with the damage it still
    // has to tell (none when it was told); false when it does not read.
    bool readBuilt(QHash<QString, StoredValue> *values, std::optional<int> *untold) const;

    // Replaces the damaged file by a new store holding `values` and, while the user has not
    // been told of the damage, `untold` (keptFromDamagedFile() of the next start). True
    // once the new store has the file's name; otherwise why not, and whether the new store
    // was left built (builtNotInPlace()) or nothing of the damaged file changed.
    bool replace(const QHash<QString, StoredValue> &values, std::optional<int> untold, QString *copy, QString *why,
                 SettingsStore::SaveState *cause) const;
    // A new store built and named, waiting for step 4.
    bool builtNotInPlace() const;

private:
    // Step 4; 0, or the errno of the rename.
    int putBuiltInPlace() const;
    QString freeCopyName() const;

    const QString m_path;
    const QString m_building;
    const QString m_built;
};

} // namespace settings_detail
