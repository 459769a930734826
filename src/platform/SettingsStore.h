#pragma once

#include <QDateTime>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class SettingsChanges;
class SettingsStoreBackend;

// The key-value settings store. Every setting and all cross-screen state live here.
//
// Values are one of four kinds: Boolean, 64-bit integer, double or string. A key that
// was never written (or was removed) reads as false / 0 / 0.0 / no string.
// Reads convert between kinds:
//   - intValue() of a stored double truncates toward zero (12.9 -> 12, -7.5 -> -7;
//     NaN reads 0, values beyond the 64-bit range saturate);
//   - doubleValue() of a stored integer is exact; of a Boolean 0.0 / 1.0;
//   - boolValue() of a number is "not zero"; of a string "true"/"1"/"yes" (any case);
//   - numeric reads of a string parse it as a number (0 when it does not parse);
//   - stringValue() of a number gives its decimal text; of a Boolean "true"/"false".
//
// Every write is in the file when the call returns (SQLite, WAL, synchronous=NORMAL):
// a crash or kill of the application loses nothing written, and a write costs tens of
// microseconds. The log reaches the disk itself within about two seconds (when the
// store's thread runs its event loop) and when the store closes; sync() does it at once.
// Safe to call from any thread. valueChanged(key) is emitted only when the stored
// value really changes (kind or value), always queued onto the store's thread (the
// main thread), i.e. after the writing call has returned.
class SettingsStore : public QObject
{
    Q_OBJECT
public:
    enum class Kind { None = 0, Bool = 1, Int = 2, Double = 3, String = 4 };
    Q_ENUM(Kind)

    // Whether changes reach the file. In any state but Saving the settings read at open
    // are still served and changes are kept in memory. But for SessionOnly, the store
    // tries the file again kFirstRetryMs after a stretch of refusals began, when a change
    // comes, and at least once a minute while changes wait; once it takes them it holds
    // every change kept meanwhile (and only those: values another writer put in the file
    // under other keys stay), the state is Saving again, and a re-arm of the week asked
    // meanwhile ("save_alarm_state") is asked again.
    // Every change of state is signalled (saveStateChanged), also one from a state in
    // which changes wait to one in which they are kept only for the session.
    // A refusal often ends by itself within moments: the log's flush, two seconds after a
    // write, gives the next write room that a nearly full disk lacked. The store tries
    // again just after it, so that what waits reaches the file without a later change.
    // A file that another program holds (a connection in a write transaction) is waited for
    // a fraction of a second at most. While it stays held, changes wait without a try of the
    // file, and it is tried twice a second, each try waiting a few milliseconds at most: a
    // writer (the window's thread) never stops for that program, and what waits reaches the
    // file in one commit within half a second of its release. Only the last try, as the
    // application quits (finishWriting()) or the store closes, waits longer for it, seconds.
    // The same holds for a file that was held when the store opened it, read then without
    // writing: once a try to open it for writing meets the hold, it is tried twice a second.
    static constexpr int kFirstRetryMs = 3000;
    // How often a file that another program holds is tried.
    static constexpr int kHeldRetryMs = 500;

    enum class SaveState {
        Saving = 0,
        ReadOnly = 1,   // the file (or its folder) cannot be written
        DiskFull = 2,   // no space left for a write
        NotSaving = 3,  // the file cannot be written for another reason
        // The store does not try the file again: changes are kept only until the
        // application closes (a file that could not be read at all, one that another
        // program made or changed meanwhile, one found unusable since).
        SessionOnly = 4,
    };
    Q_ENUM(SaveState)

    // Opens (or creates) the store file. Only a damaged file (not a database, a failed
    // integrity check, tables of something else) is replaced, with one line printed:
    // every row of it that still reads by its rowid is kept (keptFromDamagedFile()) in a
    // new store, which is made whole under another name before it takes the file's; the
    // damaged file is kept, byte for byte, as "<file>.corrupt-<timestamp>". A kill at any
    // moment of that loses nothing: the next start finishes or redoes it. A finished
    // replacement's copy is never read again: a store deleted or emptied beside it starts
    // afresh. Where the folder cannot be written the damaged file is left in its place
    // (damagedFileSetAside() is false), its settings are served, and the replacement is
    // made once it can.
    // A file that can be read but not written (read-only, another owner, a full disk)
    // is read and left untouched: the store serves its settings, says once why changes
    // cannot be saved (saveState()), and keeps them in memory until it can. An empty
    // path gives a purely in-memory store.
    explicit SettingsStore(const QString &filePath, QObject *parent = nullptr);
    ~SettingsStore() override;

    QString filePath() const;
    SaveState saveState() const;
    // Why changes are not saved, as the system said it; empty while saving.
    QString saveProblem() const;
    // When the current stretch of changes that do not reach the file began: the moment
    // (Clock::instance()) the file first refused one. Invalid while saving, and for a
    // stretch under way since the store opened (the file refused before any change).
    QDateTime refusedSince() const;
    // While not saving: whether the changes kept in memory are saved once the file can be
    // written (the store tries again), or only kept until the application closes (state
    // SessionOnly).
    bool savesChangesLater() const;
    // Flushes every write so far to the disk (a power cut no longer takes it back).
    void sync();
    // The application quits: what waits has its last try of the file, which waits for
    // another program's hold until `deadline` (also a hold met as the file is opened again
    // for writing, one that was held when the store opened it), and the store's close waits
    // no longer. What the file still does not take is lost: one line on the console names
    // each of its keys, and each reads from then on as the file holds it, when the file can
    // be read (valueChanged follows), so that what was made of it (the armed week) can be made
    // again from the file before the application ends. What is written after this call (that
    // week armed again, the home's refresh counter) is the quit's own, made on what the file
    // holds: the close tries it once more and does not name it. Those keys, in order; empty
    // when the file holds every change. A store closed without this call waits for a hold as
    // long as half the quit's watchdog (QuitOnSignals::kWatchdogSeconds), and names what it
    // loses the same way.
    QStringList finishWriting(QDeadlineTimer deadline);
    // The same with a deadline read again as the last try waits, which may come nearer
    // meanwhile: a quit signal that comes during a quit asked from the window arms its
    // watchdog.
    QStringList finishWriting(const std::function<QDeadlineTimer()> &deadline);
    // When the file was found damaged, at this open or at an earlier one whose notice the
    // user has not closed yet (damageNoticeTold()): how many of its settings still read and
    // were kept (0 when nothing could be read). None when it was sound.
    std::optional<int> keptFromDamagedFile() const;
    // Whether that damaged file has been set aside and a sound store took its place; false
    // while it is still in its place (its folder could not be written).
    bool damagedFileSetAside() const;
    // The user has been told of that damage. Until then the new store keeps it, and a start
    // after this one (the application killed before the user saw it) finds it again.
    void damageNoticeTold();
    // Whether the user has yet to be told of that damage in this session: what waits for
    // the notice to be closed waits while this holds (damageNoticeClosed()).
    bool damageNoticeUntold() const;

    void setBool(const QString &key, bool value);
    void setInt(const QString &key, qint64 value);
    void setDouble(const QString &key, double value);
    void setString(const QString &key, const QString &value);
    // Writes a QVariant of kind bool, int/longlong, double or string; anything
    // else is written as its string form.
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);
    // Writes the changes in one commit: a reader of the file, or a start after a kill, finds
    // all of them or none; a file that refuses them keeps them all waiting together, as it
    // keeps every change (saveState()). Changes that wait from an earlier refusal go in the
    // same commit as these (this holds for the single writes above too): the file never
    // holds a newer change without every change made before it, so a choice written
    // together never reaches it in part. valueChanged() follows for each key that really
    // changed, in the order of the changes. Those keys.
    QStringList write(const SettingsChanges &changes);

    bool boolValue(const QString &key) const;
    qint64 intValue(const QString &key) const;
    double doubleValue(const QString &key) const;
    std::optional<QString> stringValue(const QString &key) const;
    // The string, or the empty string when the key holds none.
    QString string(const QString &key) const;

    Kind kind(const QString &key) const;
    bool contains(const QString &key) const;
    // The stored value as a QVariant of its own kind (invalid when absent).
    QVariant value(const QString &key) const;
    // Every key that holds a value, in no particular order.
    QStringList keys() const;

    // The process-wide standard store and the suite shared with the widget
    // ("group.com.vantoreapp.tuvalek"). Installed once at start-up (or by a test);
    // until then they are in-memory stores.
    static SettingsStore *standard();
    static SettingsStore *shared();
    static void install(SettingsStore *standardStore, SettingsStore *sharedStore);
    // Opens both stores in the application's data folder.
    static void installDefault();

signals:
    void valueChanged(const QString &key);
    // Queued onto the store's thread, like valueChanged.
    void saveStateChanged();
    // The user has been told of the damage found at open (damageNoticeTold()).
    void damageNoticeClosed();

private:
    std::unique_ptr<SettingsStoreBackend> d;
};
