#include "CommittedStates.h"
#include "FaultyFileSystem.h"
#include "StoreTestHelpers.h"
#include "TuvalekTest.h"
#include "platform/QuitOnSignals.h"
#include "platform/SettingsChanges.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <iostream>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

// Another program holds the settings file (a connection of its own in a write transaction,
// as the sqlite3 shell after BEGIN IMMEDIATE). The window writes on its own thread: while
// the file is held, a choice waits in memory without stopping it, readers in the
// application find the choice, and once the file is free the choice reaches it whole, in
// one commit, with nothing lost, even when the application closes while it is still held.
namespace {

// The keys a city picked from the search writes, in its order, and the two places.
const QStringList kPickedPlaceKeys = {
    "city_country", "code_country", "latitude", "longitude", "time_zone", "method_calcul_used_db",
    "prayer_times_calculation_method_value_Integer", "default_settings_on_off", "al_asr_juristic_method_value",
    "first_open",
};
const QString kLondonAsStored = "London|GB|51.5072|-0.1276|Europe/London|englandlondon|8|1|shafii|1";
const QString kParisAsStored = "Paris|FR|48.8566|2.3522|Europe/Paris|paris|12|0|hanafi|2";

// A settings file in a folder of its own that holds London, made and closed: its path.
QString londonFileIn(const QString &dir)
{
    if (!QDir().mkpath(dir))
        return {};
    const QString path = dir + "/settings.sqlite";
    SettingsStore s(path);
    SettingsChanges london(s);
    london.setString("city_country", "London");
    london.setString("code_country", "GB");
    london.setDouble("latitude", 51.5072);
    london.setDouble("longitude", -0.1276);
    london.setString("time_zone", "Europe/London");
    london.setString("method_calcul_used_db", "englandlondon");
    london.setInt("prayer_times_calculation_method_value_Integer", 8);
    london.setInt("default_settings_on_off", 1);
    london.setString("al_asr_juristic_method_value", "shafii");
    london.setInt("first_open", 1);
    s.write(london);
    return path;
}

// Paris picked as the place screen picks a city: ten writes, one after the other.
void pickParis(SettingsStore &s)
{
    s.setString("city_country", "Paris");
    s.setString("code_country", "FR");
    s.setDouble("latitude", 48.8566);
    s.setDouble("longitude", 2.3522);
    s.setString("time_zone", "Europe/Paris");
    s.setString("method_calcul_used_db", "paris");
    s.setInt("prayer_times_calculation_method_value_Integer", 12);
    s.setInt("default_settings_on_off", 0);
    s.setString("al_asr_juristic_method_value", "hanafi");
    s.setInt("first_open", 2);
}

// The place as the file holds it now, read by a connection of its own.
QString placeInFile(const QString &path)
{
    SQLite::Database reader(path.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement query(reader, "SELECT value FROM settings WHERE key = ?1");
    QStringList values;
    for (const QString &key : kPickedPlaceKeys) {
        query.reset();
        query.bind(1, key.toStdString());
        values << (query.executeStep() ? QString::fromStdString(query.getColumn(0).getString()) : QStringLiteral("-"));
    }
    return values.join(u'|');
}

// Another program's connection that holds the file's write lock from a thread of its own
// for `holdMs`, or until released, and then ends its transaction without a change.
class ForeignWriteLock
{
public:
    ForeignWriteLock(const QString &path, int holdMs)
    {
        std::promise<QString> taken;
        std::future<QString> takenAnswer = taken.get_future();
        m_thread = std::thread([this, path, holdMs, taken = std::move(taken)]() mutable {
            try {
                SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
                db.exec("BEGIN IMMEDIATE");
                m_held.start();
                taken.set_value(QString());
                {
                    std::unique_lock lock(m_mutex);
                    m_wake.wait_for(lock, std::chrono::milliseconds(holdMs), [this] { return m_releaseAsked; });
                }
                m_heldForMs = m_held.elapsed();
                db.exec("ROLLBACK");
            } catch (const std::exception &e) {
                m_failure = QString::fromUtf8(e.what());
                try {
                    taken.set_value(m_failure);
                } catch (const std::future_error &) {
                }
            }
            m_over = true;
        });
        m_takeFailure = takenAnswer.get();
    }
    ~ForeignWriteLock()
    {
        release();
        m_thread.join();
    }
    ForeignWriteLock(const ForeignWriteLock &) = delete;
    ForeignWriteLock &operator=(const ForeignWriteLock &) = delete;

    // Empty when the lock was taken.
    QString takeFailure() const { return m_takeFailure; }
    void release()
    {
        std::lock_guard lock(m_mutex);
        m_releaseAsked = true;
        m_wake.notify_all();
    }
    // The transaction has ended (or failed).
    bool over() const { return m_over; }
    // How long it was held, once over.
    qint64 heldForMs() const { return m_heldForMs; }
    QString failure() const { return m_over ? m_failure : QString(); }

private:
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_releaseAsked = false; // guarded by m_mutex
    QElapsedTimer m_held;
    std::atomic<qint64> m_heldForMs{0};
    std::atomic<bool> m_over{false};
    QString m_failure; // written before m_over
    QString m_takeFailure;
};

// A timer of the window's thread that ticks each second, as the home's countdown does: the
// moments of its ticks, from its start.
class SecondTicks
{
public:
    SecondTicks()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1000);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { m_ticks.append(m_since.elapsed()); });
        m_since.start();
        m_timer.start();
    }
    qint64 sinceStartMs() const { return m_since.elapsed(); }
    // The ticks up to `untilMs`, and the longest stretch without one from the start to then.
    QList<qint64> ticksUntil(qint64 untilMs) const
    {
        QList<qint64> seen;
        for (qint64 at : m_ticks) {
            if (at <= untilMs)
                seen.append(at);
        }
        return seen;
    }
    qint64 longestGapUntil(qint64 untilMs) const
    {
        qint64 last = 0;
        qint64 longest = 0;
        for (qint64 at : ticksUntil(untilMs)) {
            longest = std::max(longest, at - last);
            last = at;
        }
        return std::max(longest, untilMs - last);
    }

private:
    QTimer m_timer;
    QElapsedTimer m_since;
    QList<qint64> m_ticks;
};

class SettingsStoreHeldFileTest : public TuvalekTest
{
};

} // namespace

// The hold the users reported, 30 s: the window's timer ticks each second throughout, the
// ten writes of the pick return at once, and the pick reaches the file whole in the one
// commit that follows the release. Before, each write waited for the lock, 5 s, and after
// the first refusal each later one waited again: the timer did not tick during the hold,
// and the writes took as long as the hold.
TEST_F(SettingsStoreHeldFileTest, TheWindowTicksThroughAThirtySecondHoldAndThePickIsSavedWholeAfterIt)
{
    constexpr int kHoldMs = 30000;
    const QString path = londonFileIn(tempPath("held"));
    ASSERT_FALSE(path.isEmpty());
    CommittedStates file(path, kPickedPlaceKeys);
    PrintedLines printed;
    SettingsStore store(path);
    processEvents();
    ASSERT_EQ(placeInFile(path), kLondonAsStored);

    ForeignWriteLock held(path, kHoldMs);
    ASSERT_EQ(held.takeFailure(), QString());
    SecondTicks ticks;
    file.record(true);
    pickParis(store);
    const qint64 pickTookMs = ticks.sinceStartMs();
    // The application reads the pick while it waits; a reader of the file finds London whole.
    EXPECT_EQ(store.string("city_country"), "Paris");
    EXPECT_EQ(store.string("time_zone"), "Europe/Paris");
    EXPECT_EQ(store.intValue("first_open"), 2);
    EXPECT_EQ(placeInFile(path), kLondonAsStored);

    ASSERT_TRUE(Waits::until([&] { return held.over(); }, kHoldMs + 60000));
    const qint64 releasedAtMs = ticks.sinceStartMs();
    ASSERT_EQ(held.failure(), QString());
    ASSERT_TRUE(Waits::until([&] { return store.saveState() == SettingsStore::SaveState::Saving; }, 10000))
        << store.saveProblem().toStdString();
    file.record(false);
    processEvents();

    const QList<qint64> during = ticks.ticksUntil(releasedAtMs);
    const qint64 longestGapMs = ticks.longestGapUntil(releasedAtMs);
    std::cout << "held " << held.heldForMs() << " ms; the pick's writes took " << pickTookMs << " ms; "
              << during.size() << " ticks of 1 s during the hold, the longest stretch without one " << longestGapMs
              << " ms" << std::endl;
    EXPECT_LT(pickTookMs, 1000) << "the writes waited for the file";
    EXPECT_LE(longestGapMs, 2000) << "the window's thread stopped during the hold";
    EXPECT_GE(during.size(), kHoldMs / 1000 - 2);
    EXPECT_EQ(file.states(), QStringList{kParisAsStored}) << "not one commit of the whole pick";
    EXPECT_EQ(placeInFile(path), kParisAsStored);
    printed.take();
}

// Shorter holds. The file freed while the pick waits gets it whole in one commit; the
// application closing while the file is still held tries once more, waiting for the lock
// (seconds) as a write did, and the pick reaches the file whole. A re-arm of the week asked
// and done while the file was held is asked again once the file holds what it armed on.
// Before, the first write waited for the release and the others were written one by one: a
// reader found Paris's name beside London's country and zone.
// A file in rollback-journal mode held since before the store opened it (read without
// writing) is tried as often as one held later, and the pick reaches it within a retry of the
// release: before, after the first try met the hold, the next came a minute later, or at
// the next change.
TEST_F(SettingsStoreHeldFileTest, APickMadeWhileTheFileIsHeldReachesItWholeOnceFree)
{
    // A try of the held file every kHeldRetryMs, and a busy machine's delay to the
    // store's timer and to the test's wait: a try a minute later is well past it.
    constexpr int kReachedMs = SettingsStore::kHeldRetryMs + 5000;
    struct Case
    {
        const char *name;
        int holdMs;
        bool closeWhileHeld;
        bool heldSinceOpen = false;
    } cases[] = {
        {"freed while the application runs", 3000, false},
        {"freed while the application closes", 1500, true},
        {"held since the open, freed while the application runs", 3000, false, true},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = londonFileIn(tempPath(QStringLiteral("brief%1").arg(n++)));
        ASSERT_FALSE(path.isEmpty());
        if (c.heldSinceOpen) {
            SQLite::Database rollback(path.toStdString(), SQLite::OPEN_READWRITE);
            ASSERT_EQ(rollback.execAndGet("PRAGMA journal_mode = DELETE").getString(), "delete");
        }
        CommittedStates file(path, kPickedPlaceKeys);
        PrintedLines printed;
        std::optional<ForeignWriteLock> held;
        if (c.heldSinceOpen)
            held.emplace(path, c.holdMs);
        auto store = std::make_unique<SettingsStore>(path);
        processEvents();
        if (!c.heldSinceOpen)
            held.emplace(path, c.holdMs);
        ASSERT_EQ(held->takeFailure(), QString());
        if (c.heldSinceOpen) {
            ASSERT_NE(store->saveState(), SettingsStore::SaveState::Saving)
                << "the store opened the held file for writing; no such hold was tested";
        }
        QElapsedTimer writing;
        writing.start();
        file.record(true);
        pickParis(*store);
        store->setInt("save_alarm_state", 1);
        store->setInt("save_alarm_state", 0);
        EXPECT_LT(writing.elapsed(), 1000) << "the writes waited for the file";
        EXPECT_FALSE(held->over()) << "the test's hold ended before the writes; no hold was tested";
        if (c.closeWhileHeld) {
            store.reset();
        } else {
            ASSERT_TRUE(Waits::until([&] { return held->over(); }, c.holdMs + 60000));
            ASSERT_TRUE(Waits::until([&] { return store->saveState() == SettingsStore::SaveState::Saving; },
                                     kReachedMs))
                << "not saved within " << kReachedMs << " ms of the release: " << store->saveProblem().toStdString();
        }
        file.record(false);
        processEvents();
        EXPECT_EQ(held->failure(), QString());
        EXPECT_EQ(file.states(), QStringList{kParisAsStored}) << "not one commit of the whole pick";
        SettingsStore reader(path);
        EXPECT_EQ(reader.intValue("save_alarm_state"), 1) << "the re-arm was not asked again";
        if (store) {
            EXPECT_EQ(store->intValue("save_alarm_state"), 1);
        }
        printed.take();
    }
}

// Another program that holds the file for a moment, as the sqlite3 shell writing a row or a
// backup, ends its transaction while the write waits for it: the write reaches the file at
// once, and no refusal is noted or waits in memory. Its transaction ends as soon as the
// store's connection sleeps for the lock.
TEST_F(SettingsStoreHeldFileTest, AFileHeldForAMomentTakesTheWriteAtOnce)
{
    const QString dir = tempPath("moment");
    const QString path = londonFileIn(dir);
    ASSERT_FALSE(path.isEmpty());
    FaultyFileSystem files(dir);
    CommittedStates file(path, kPickedPlaceKeys);
    SettingsStore store(path);
    processEvents();
    QSignalSpy stateChanges(&store, &SettingsStore::saveStateChanged);

    SQLite::Database other(path.toStdString(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN IMMEDIATE");
    bool holding = true;
    files.setOnSleep([&] {
        if (std::exchange(holding, false))
            other.exec("ROLLBACK");
    });
    file.record(true);
    pickParis(store);
    file.record(false);
    processEvents();

    EXPECT_FALSE(holding) << "the store did not wait for the lock";
    EXPECT_EQ(store.saveState(), SettingsStore::SaveState::Saving) << store.saveProblem().toStdString();
    EXPECT_EQ(stateChanges.count(), 0);
    ASSERT_FALSE(file.states().isEmpty());
    EXPECT_EQ(file.states().first(), "Paris|GB|51.5072|-0.1276|Europe/London|englandlondon|8|1|shafii|1")
        << "the first write waited in memory";
    EXPECT_EQ(placeInFile(path), kParisAsStored);
}

// The athan sheet's Maghrib turned off while another program holds the file, then the
// application quits. The quit's last try waits for the hold until the deadline it is given,
// longer than a close alone waits: a hold that ends within it lets the choice in. A hold
// that outlasts it loses the choice: one warning names each key lost (not a key changed and
// changed back), and the keys read as the file holds them, for the week to be armed on.
// Before, the quit's last try was the close's, 5 s; what it could not save went without a
// word, and the store went on serving the lost choice.
// The same for a file in rollback-journal mode held since before the store opened it, which
// the store then read without writing: before, its last try gave the file up at once, and
// lost the choice however soon the hold ended.
TEST_F(SettingsStoreHeldFileTest, TheQuitsLastTryWaitsUntilItsDeadlineAndNamesWhatTheFileDidNotTake)
{
    // The quit's time in the application: the quit signal's watchdog.
    constexpr int kQuitMs = int(QuitOnSignals::kWatchdogSeconds) * 1000;
    // What a busy machine adds to a wait that ends at its deadline, or once the file is freed.
    constexpr int kLateMs = 2000;
    // The quit asked from the window: no watchdog, the longest a quit may keep the process.
    constexpr int kWindowQuitMs = int(QuitOnSignals::kLongestQuitSeconds) * 1000;
    const struct Case
    {
        const char *name;
        int holdMs;      // -1: until the last try has ended
        int deadlineMs;
        // A quit signal that comes this long into the wait brings the deadline to
        // signalledDeadlineMs from the wait's start (0: none comes).
        int signalAtMs = 0;
        int signalledDeadlineMs = 0;
        // The file in rollback-journal mode, held from before the store opens it.
        bool heldSinceOpen = false;
    } cases[] = {
        {"freed within the quit's time, later than a close alone waits", kQuitMs * 6 / 10, kQuitMs},
        {"held past the quit's time", -1, kQuitMs / 5},
        // As a user tried it: another program's 15 s hold, Ctrl+Q a moment after the choice.
        {"a quit from the window, freed 15 s later", 15000, kWindowQuitMs},
        {"a quit from the window, then a quit signal", -1, kWindowQuitMs, 1000, 3000},
        {"held since the open, freed within the quit's time", kQuitMs * 6 / 10, kQuitMs, 0, 0, true},
        {"held since the open, past the quit's time", -1, kQuitMs / 5, 0, 0, true},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = londonFileIn(tempPath(QStringLiteral("quit%1").arg(n++)));
        ASSERT_FALSE(path.isEmpty());
        {
            SettingsStore before(path);
            before.setString("maghrib_mode_volume", "ON");
            before.setString("image_volume_maghrib", "volume_up_2");
            before.setInt("dark_light", 0);
        }
        if (c.heldSinceOpen) {
            SQLite::Database file(path.toStdString(), SQLite::OPEN_READWRITE);
            ASSERT_EQ(file.execAndGet("PRAGMA journal_mode = DELETE").getString(), "delete");
        }
        PrintedLines printed;
        std::optional<ForeignWriteLock> held;
        const int holdMs = c.holdMs < 0 ? 3600 * 1000 : c.holdMs;
        if (c.heldSinceOpen)
            held.emplace(path, holdMs);
        SettingsStore store(path);
        processEvents();
        if (!c.heldSinceOpen)
            held.emplace(path, holdMs);
        ASSERT_EQ(held->takeFailure(), QString());
        if (c.heldSinceOpen) {
            ASSERT_NE(store.saveState(), SettingsStore::SaveState::Saving)
                << "the store opened the held file for writing; no such hold was tested";
        }
        store.setString("maghrib_mode_volume", "OFF");
        store.setString("image_volume_maghrib", "volume_off_2");
        store.setInt("dark_light", 1);
        store.setInt("dark_light", 0);
        processEvents();
        ASSERT_FALSE(held->over()) << "the test's hold ended before the quit; no hold was tested";
        QSignalSpy changed(&store, &SettingsStore::valueChanged);

        QElapsedTimer lastTry;
        lastTry.start();
        const QDeadlineTimer deadline(c.deadlineMs);
        const QDeadlineTimer signalled(c.signalledDeadlineMs);
        const QStringList lost = store.finishWriting([&] {
            return c.signalAtMs > 0 && lastTry.elapsed() >= c.signalAtMs ? std::min(deadline, signalled) : deadline;
        });
        const qint64 tookMs = lastTry.elapsed();
        const int endsMs = c.signalAtMs > 0 ? std::min(c.deadlineMs, c.signalledDeadlineMs) : c.deadlineMs;
        held->release();
        ASSERT_TRUE(Waits::until([&] { return held->over(); }, kLateMs));
        processEvents();
        QStringList warned;
        for (const PrintedLines::Entry &line : printed.entries()) {
            if (line.type == QtWarningMsg && line.category == "tuvalek.settings"
                && line.message.contains("could not be saved"))
                warned << line.message;
        }
        SQLite::Database file(path.toStdString(), SQLite::OPEN_READONLY);
        const auto inFile = [&file](const char *key) {
            SQLite::Statement row(file, "SELECT value FROM settings WHERE key = ?1");
            row.bind(1, key);
            return row.executeStep() ? QString::fromStdString(row.getColumn(0).getString()) : QString("-");
        };
        std::cout << c.name << ": the last try took " << tookMs << " ms" << std::endl;

        if (c.holdMs >= 0) {
            EXPECT_EQ(lost, QStringList());
            EXPECT_EQ(inFile("maghrib_mode_volume"), "OFF");
            EXPECT_EQ(inFile("image_volume_maghrib"), "volume_off_2");
            EXPECT_EQ(warned, QStringList());
            EXPECT_EQ(store.string("maghrib_mode_volume"), "OFF");
        } else {
            EXPECT_EQ(lost, (QStringList{"image_volume_maghrib", "maghrib_mode_volume"}));
            EXPECT_EQ(inFile("maghrib_mode_volume"), "ON");
            ASSERT_EQ(warned.size(), 1) << printed.lines().join('\n').toStdString();
            EXPECT_TRUE(warned[0].contains("\"maghrib_mode_volume\"")) << warned[0].toStdString();
            EXPECT_TRUE(warned[0].contains("\"image_volume_maghrib\"")) << warned[0].toStdString();
            EXPECT_FALSE(warned[0].contains("dark_light")) << warned[0].toStdString();
            // What the week is armed on from now on is what the file holds.
            EXPECT_EQ(store.string("maghrib_mode_volume"), "ON");
            EXPECT_EQ(store.string("image_volume_maghrib"), "volume_up_2");
            QStringList signalled;
            for (const QList<QVariant> &signal : changed)
                signalled << signal.value(0).toString();
            signalled.sort();
            EXPECT_EQ(signalled, lost);
            EXPECT_GE(tookMs, endsMs - 100) << "no wait for the hold";
        }
        EXPECT_LT(tookMs, endsMs + kLateMs) << "the last try outlasted its deadline";
        EXPECT_EQ(inFile("dark_light"), "0");
        printed.take();
    }
}

// The quit's deadline is read only during its last try: the application's function reads
// its own locals, which are gone by the time the stores close. What the quit writes after
// the last try, and the store's close, wait by the deadline as it stood.
TEST_F(SettingsStoreHeldFileTest, TheQuitsDeadlineIsNotReadAfterItsLastTry)
{
    const QString path = londonFileIn(tempPath("deadline"));
    ASSERT_FALSE(path.isEmpty());
    PrintedLines printed;
    auto store = std::make_unique<SettingsStore>(path);
    processEvents();
    ForeignWriteLock held(path, 3600 * 1000);
    ASSERT_EQ(held.takeFailure(), QString());
    store->setString("maghrib_mode_volume", "OFF");
    processEvents();
    int reads = 0;
    const QDeadlineTimer deadline(300);
    store->finishWriting([&reads, deadline] {
        ++reads;
        return deadline;
    });
    const int readsInTheLastTry = reads;
    EXPECT_GT(readsInTheLastTry, 0);
    store->setString("image_volume_maghrib", "volume_off_2");
    processEvents();
    store.reset();
    held.release();
    EXPECT_EQ(reads, readsInTheLastTry) << "the deadline was read after the last try";
    printed.take();
}

// A choice lost at the quit's last try, and then what the application's quit writes after a
// loss: the week armed again on what the file holds, which asks for the re-arm and raises
// the home's refresh counter. The file is still held as the store closes: one warning, the
// last try's, names the user's choice, and nothing the quit wrote is named. Before, the close
// named the refresh counter in a second warning. Also for a file in rollback-journal mode
// held since before the store opened it.
TEST_F(SettingsStoreHeldFileTest, TheCloseNamesNothingTheQuitWroteAfterItsLastTry)
{
    for (const bool heldSinceOpen : {false, true}) {
        SCOPED_TRACE(heldSinceOpen ? "held since the open, rollback journal" : "held after the open");
        const QString path = londonFileIn(tempPath(heldSinceOpen ? "after-rollback" : "after-wal"));
        ASSERT_FALSE(path.isEmpty());
        if (heldSinceOpen) {
            SQLite::Database file(path.toStdString(), SQLite::OPEN_READWRITE);
            ASSERT_EQ(file.execAndGet("PRAGMA journal_mode = DELETE").getString(), "delete");
        }
        PrintedLines printed;
        std::optional<ForeignWriteLock> held;
        if (heldSinceOpen)
            held.emplace(path, 3600 * 1000);
        auto store = std::make_unique<SettingsStore>(path);
        processEvents();
        if (!heldSinceOpen)
            held.emplace(path, 3600 * 1000);
        ASSERT_EQ(held->takeFailure(), QString());
        store->setString("maghrib_mode_volume", "OFF");
        processEvents();
        EXPECT_EQ(store->finishWriting(QDeadlineTimer(300)), QStringList{"maghrib_mode_volume"});
        store->setInt("save_alarm_state", 1);
        store->setInt("permission_auto_refresh_home_value", store->intValue("permission_auto_refresh_home_value") + 1);
        processEvents();
        store.reset();
        held->release();
        QStringList warned;
        for (const PrintedLines::Entry &line : printed.entries()) {
            if (line.type == QtWarningMsg && line.category == "tuvalek.settings"
                && line.message.contains("could not be saved"))
                warned << line.message;
        }
        ASSERT_EQ(warned.size(), 1) << printed.lines().join('\n').toStdString();
        EXPECT_TRUE(warned[0].contains("\"maghrib_mode_volume\"")) << warned[0].toStdString();
        printed.take();
    }
}

// A store closed while the file is held, without the quit's last try: its close waits for
// the hold, then names what it could not save. Before, it dropped it without a word.
TEST_F(SettingsStoreHeldFileTest, ACloseThatCannotSaveNamesWhatIsLost)
{
    const QString path = londonFileIn(tempPath("close"));
    ASSERT_FALSE(path.isEmpty());
    PrintedLines printed;
    auto store = std::make_unique<SettingsStore>(path);
    processEvents();
    ForeignWriteLock held(path, 3600 * 1000);
    ASSERT_EQ(held.takeFailure(), QString());
    store->setString("maghrib_mode_volume", "OFF");
    processEvents();
    store.reset();
    held.release();
    QStringList warned;
    for (const PrintedLines::Entry &line : printed.entries()) {
        if (line.type == QtWarningMsg && line.category == "tuvalek.settings" && line.message.contains("could not be saved"))
            warned << line.message;
    }
    ASSERT_EQ(warned.size(), 1) << printed.lines().join('\n').toStdString();
    EXPECT_TRUE(warned[0].contains("\"maghrib_mode_volume\"")) << warned[0].toStdString();
    printed.take();
}
