#include "CapturedLog.h"
#include "FaultyFileSystem.h"
#include "PrintedLines.h"
#include "KilledWriter.h"
#include "NewerNotificationFile.h"
#include "StoreTestHelpers.h"
#include "ClaimingProcess.h"
#include "platform/NotificationStore.h"
#include "TuvalekTest.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <csignal>
#include <sys/wait.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

NotificationDateComponents at(int year, int month, int day, int hour, int minute)
{
    return {year, month, day, hour, minute};
}

NotificationRequest storedRequest(const QString &id, const NotificationDateComponents &trigger,
                            const NotificationSound &sound = NotificationSound::none())
{
    NotificationRequest r;
    r.identifier = id;
    r.title = QStringLiteral("Tuvalek(%1)").arg(id);
    r.body = QStringLiteral("Makkah | Athan of %1").arg(id);
    r.sound = sound;
    r.trigger = trigger;
    return r;
}

QStringList identifiers(const QList<NotificationRequest> &requests)
{
    QStringList ids;
    for (const auto &r : requests)
        ids.append(r.identifier);
    return ids;
}

const NotificationDateComponents Noon = at(2026, 3, 10, 12, 0);

// A folder in which nothing can be renamed, created or removed, even by root, while this
// lives (the immutable attribute); isSet() is false where the file system has none.
class ImmutableFolder
{
public:
    explicit ImmutableFolder(const QString &path)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (m_fd < 0 || ioctl(m_fd, FS_IOC_GETFLAGS, &flags) != 0)
            return;
        flags |= FS_IMMUTABLE_FL;
        m_set = ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ~ImmutableFolder() { release(); }
    bool isSet() const { return m_set; }
    void release()
    {
        if (m_set) {
            int flags = 0;
            ioctl(m_fd, FS_IOC_GETFLAGS, &flags);
            flags &= ~FS_IMMUTABLE_FL;
            ioctl(m_fd, FS_IOC_SETFLAGS, &flags);
            m_set = false;
        }
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
    bool m_set = false;
};
const NotificationDateComponents LongAgo = at(2026, 3, 10, 11, 45);

} // namespace

class NotificationStoreTest : public TuvalekTest
{
protected:
    QString file() const { return tempPath(QStringLiteral("notifications.sqlite")); }

    // A store at `path` with a folder in the file's place: in memory, saying why.
    static std::unique_ptr<NotificationStore> storeWithAFolderInItsPlace(const QString &path)
    {
        EXPECT_TRUE(QDir().mkpath(path));
        captureLog();
        auto store = std::make_unique<NotificationStore>(path);
        const std::string printed = capturedLog();
        EXPECT_EQ(store->access(), NotificationStore::Access::Memory);
        EXPECT_NE(printed.find(QStringLiteral("(%1 is a folder, not a file)").arg(path).toStdString()), std::string::npos)
            << printed;
        EXPECT_EQ(printed.find("cannot be written"), std::string::npos) << printed;
        return store;
    }
};

TEST_F(NotificationStoreTest, ArmedRequestsSurviveReopeningTheFile)
{
    const NotificationRequest athan = storedRequest(QStringLiteral("A"), at(2026, 3, 11, 5, 3),
                                              NotificationSound::named(QStringLiteral("1_Athan Makkah.m4a")));
    NotificationRequest reminder = storedRequest(QStringLiteral("B"), at(2026, 3, 10, 18, 40), NotificationSound::defaultSound());
    reminder.title = QStringLiteral("(5:03)توفالك");
    reminder.body = QStringLiteral("مكة | أذان صلاة الفجر; DROP TABLE requests; --");
    {
        NotificationStore store(file());
        ASSERT_TRUE(store.isPersistent());
        EXPECT_EQ(store.add(athan, Noon), NotificationStore::AddOutcome::Armed);
        EXPECT_EQ(store.add(reminder, Noon), NotificationStore::AddOutcome::Armed);
    }
    NotificationStore reopened(file());
    // By trigger time, every field intact.
    EXPECT_EQ(reopened.pending(), (QList<NotificationRequest>{reminder, athan}));
}

TEST_F(NotificationStoreTest, RemoveAllTakesOnlyPendingRequests)
{
    NotificationStore store(file());
    store.add(storedRequest(QStringLiteral("due"), Noon), Noon);
    store.add(storedRequest(QStringLiteral("later"), at(2026, 3, 10, 15, 0)), Noon);
    store.add(storedRequest(QStringLiteral("tomorrow"), at(2026, 3, 11, 5, 0)), Noon);
    ASSERT_EQ(store.claimDue(Noon, LongAgo, 0).due.size(), 1);

    EXPECT_EQ(store.removeAllPending(), 2);
    EXPECT_TRUE(store.pending().isEmpty());
    EXPECT_EQ(NotificationStore(file()).pending().size(), 0);
    // The delivered one still counts as shown for its minute.
    EXPECT_EQ(store.add(storedRequest(QStringLiteral("due"), Noon), Noon), NotificationStore::AddOutcome::AlreadyPast);
}

TEST_F(NotificationStoreTest, TriggerMinuteDecidesWhetherARequestIsArmed)
{
    struct Case
    {
        NotificationDateComponents trigger;
        NotificationStore::AddOutcome expected;
    } cases[] = {
        {at(2026, 3, 10, 11, 59), NotificationStore::AddOutcome::AlreadyPast},
        {at(2026, 3, 9, 23, 0), NotificationStore::AddOutcome::AlreadyPast},
        {at(2025, 12, 31, 23, 59), NotificationStore::AddOutcome::AlreadyPast},
        {Noon, NotificationStore::AddOutcome::Armed},  // its minute is still running
        {at(2026, 3, 10, 12, 1), NotificationStore::AddOutcome::Armed},
        {at(2027, 1, 1, 0, 0), NotificationStore::AddOutcome::Armed},
        {at(2026, 2, 29, 5, 0), NotificationStore::AddOutcome::Failed},  // no such day
        {at(2026, 3, 10, 24, 0), NotificationStore::AddOutcome::Failed},
        {at(2026, 3, 10, 12, 60), NotificationStore::AddOutcome::Failed},
        {at(2026, 13, 1, 5, 0), NotificationStore::AddOutcome::Failed},
    };
    NotificationStore store(file());
    int n = 0;
    for (const Case &c : cases) {
        QString error;
        const auto outcome = store.add(storedRequest(QString::number(n++), c.trigger), Noon, &error);
        EXPECT_EQ(outcome, c.expected) << c.trigger.minuteKey();
        EXPECT_EQ(error.isEmpty(), c.expected != NotificationStore::AddOutcome::Failed) << c.trigger.minuteKey();
    }
    EXPECT_EQ(store.pending().size(), 3);

    NotificationRequest repeating = storedRequest(QStringLiteral("r"), at(2026, 3, 11, 5, 0));
    repeating.repeats = true;
    EXPECT_EQ(store.add(repeating, Noon), NotificationStore::AddOutcome::Failed);
}

TEST_F(NotificationStoreTest, BatchGivesEachRequestItsOwnOutcomeAndKeepsTheArmedOnes)
{
    using Outcome = NotificationStore::AddOutcome;
    NotificationStore store(file());
    // Shown at noon already: re-arming it during that minute must not show it again.
    store.add(storedRequest(QStringLiteral("shown"), Noon), Noon);
    ASSERT_EQ(store.claimDue(Noon, LongAgo, 0).due.size(), 1);

    NotificationRequest repeating = storedRequest(QStringLiteral("repeating"), at(2026, 3, 11, 5, 0));
    repeating.repeats = true;
    NotificationRequest moved = storedRequest(QStringLiteral("twice"), at(2026, 3, 10, 18, 0));
    moved.body = QStringLiteral("moved");
    const struct
    {
        NotificationRequest request;
        Outcome expected;
    } batch[] = {
        {storedRequest(QStringLiteral("past"), at(2026, 3, 10, 11, 59)), Outcome::AlreadyPast},
        {storedRequest(QStringLiteral("later"), at(2026, 3, 10, 15, 0)), Outcome::Armed},
        {storedRequest(QStringLiteral("no such day"), at(2026, 2, 29, 5, 0)), Outcome::Failed},
        {storedRequest(QStringLiteral("shown"), Noon), Outcome::AlreadyPast},
        {storedRequest(QStringLiteral("this minute"), Noon), Outcome::Armed},
        {repeating, Outcome::Failed},
        {storedRequest(QStringLiteral("twice"), at(2026, 3, 10, 17, 0)), Outcome::Armed},
        {moved, Outcome::Armed},  // same identifier later in the batch: replaces it
    };
    QList<NotificationRequest> requests;
    for (const auto &c : batch)
        requests.append(c.request);

    QStringList errors;
    const QList<Outcome> outcomes = store.addMany(requests, Noon, &errors);
    ASSERT_EQ(outcomes.size(), requests.size());
    ASSERT_EQ(errors.size(), requests.size());
    for (qsizetype i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(outcomes[i], batch[i].expected) << requests[i].identifier.toStdString();
        EXPECT_EQ(errors[i].isEmpty(), batch[i].expected != Outcome::Failed) << requests[i].identifier.toStdString();
    }
    const QList<NotificationRequest> armed{requests[4], requests[1], moved};
    EXPECT_EQ(store.pending(), armed);
    EXPECT_EQ(NotificationStore(file()).pending(), armed);
}

// A named sound that is no file name (none at all, or a path) never keeps its request from
// being armed, at any try: it is armed with the default sound of its kind, the default
// athan for an athan, the default reminder sound for a reminder, the default notification
// sound otherwise. A plain name is kept as it is, whatever the folder holds; what plays is
// decided when it is played.
TEST_F(NotificationStoreTest, RequestWhoseSoundIsNoFileNameIsArmedWithTheDefaultOfItsKind)
{
    const struct
    {
        QString slot;
        NotificationSound asked;
        NotificationSound stored;
    } cases[] = {
        {QString(), NotificationSound::named(QString()), NotificationSound::defaultSound()},
        {QString(), NotificationSound::named(QStringLiteral("../../etc/passwd")), NotificationSound::defaultSound()},
        {QString(), NotificationSound::named(QStringLiteral("sounds/1_Athan Makkah.m4a")),
         NotificationSound::defaultSound()},
        {QString(), NotificationSound::named(QStringLiteral("No such athan.m4a")),
         NotificationSound::named(QStringLiteral("No such athan.m4a"))},
        {NotificationSlot::notice(), NotificationSound::named(QString()), NotificationSound::defaultSound()},
        {NotificationSlot::athan(2), NotificationSound::named(QString()),
         NotificationSound::named(QStringLiteral("1_Athan Makkah.m4a"))},
        {NotificationSlot::athan(4), NotificationSound::named(QStringLiteral("../sounds/2_Athan Madinah.m4a")),
         NotificationSound::named(QStringLiteral("1_Athan Makkah.m4a"))},
        {NotificationSlot::athan(2), NotificationSound::named(QStringLiteral("7_Athan Istanbul.m4a")),
         NotificationSound::named(QStringLiteral("7_Athan Istanbul.m4a"))},
        {NotificationSlot::reminder(3, 2), NotificationSound::named(QString()),
         NotificationSound::named(QStringLiteral("10Alarm clock.m4a"))},
        {NotificationSlot::reminder(3, 0), NotificationSound::named(QStringLiteral("/tmp/12Birds.m4a")),
         NotificationSound::named(QStringLiteral("10Alarm clock.m4a"))},
    };
    NotificationStore store(file());
    int minute = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE((c.slot + QStringLiteral(": ") + c.asked.name()).toStdString());
        NotificationRequest request =
            storedRequest(QStringLiteral("athan%1").arg(minute), at(2026, 3, 10, 15, minute), c.asked);
        request.slot = c.slot;
        ++minute;
        captureLog();
        for (int attempt = 0; attempt < 2; ++attempt) {
            QString error;
            EXPECT_EQ(store.replacePending({request}, Noon).value(0), NotificationStore::AddOutcome::Armed);
            EXPECT_EQ(store.add(request, Noon, &error), NotificationStore::AddOutcome::Armed) << error.toStdString();
        }
        capturedLog();
        const QList<NotificationRequest> armed = NotificationStore(file()).pending();
        ASSERT_EQ(armed.size(), 1);
        EXPECT_EQ(armed[0].sound, c.stored);
    }
}

// One batch is one write: when any part of it cannot be stored, nothing of it is, and
// what was armed before stays as it was.
TEST_F(NotificationStoreTest, BatchThatCannotBeWrittenArmsNothing)
{
    using Outcome = NotificationStore::AddOutcome;
    NotificationStore store(file());
    const NotificationRequest kept = storedRequest(QStringLiteral("kept"), at(2026, 3, 10, 14, 0));
    ASSERT_EQ(store.add(kept, Noon), Outcome::Armed);
    {
        // Stands for a write that fails halfway through the batch (disk full, I/O error).
        SQLite::Database db(QFile::encodeName(file()).toStdString(), SQLite::OPEN_READWRITE);
        db.exec("CREATE TRIGGER refuse BEFORE INSERT ON requests WHEN NEW.title = 'refused'"
                " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    NotificationRequest refused = storedRequest(QStringLiteral("R"), at(2026, 3, 10, 16, 0));
    refused.title = QStringLiteral("refused");
    NotificationRequest replacement = kept;
    replacement.body = QStringLiteral("replacement");
    const QList<NotificationRequest> requests{storedRequest(QStringLiteral("A"), at(2026, 3, 10, 13, 0)),
                                              replacement,
                                              storedRequest(QStringLiteral("past"), at(2026, 3, 10, 11, 0)),
                                              refused,
                                              storedRequest(QStringLiteral("B"), at(2026, 3, 10, 17, 0))};
    QStringList errors;
    EXPECT_EQ(store.addMany(requests, Noon, &errors),
              (QList<Outcome>{Outcome::Failed, Outcome::Failed, Outcome::AlreadyPast, Outcome::Failed, Outcome::Failed}));
    ASSERT_EQ(errors.size(), requests.size());
    EXPECT_TRUE(errors[2].isEmpty());
    for (const int i : {0, 1, 3, 4})
        EXPECT_TRUE(errors[i].contains(QStringLiteral("cannot be written"))) << errors[i].toStdString();

    EXPECT_EQ(store.pending(), QList<NotificationRequest>{kept});
    EXPECT_EQ(NotificationStore(file()).pending(), QList<NotificationRequest>{kept});
    // The store is still usable afterwards.
    EXPECT_EQ(store.addMany({requests[0], requests[4]}, Noon), (QList<Outcome>{Outcome::Armed, Outcome::Armed}));
}

// A child process arms batches of requests and acknowledges each one through a pipe;
// it is killed with SIGKILL at an arbitrary point of a later batch. Every acknowledged
// batch must be in the file whole, and no batch may be there in part.
TEST_F(NotificationStoreTest, AcknowledgedBatchesSurviveAKillAndNoneIsHalfWritten)
{
    constexpr int BatchSize = 31;  // one save's worth
    constexpr int Acknowledged = 20;
    const QByteArray nativePath = QFile::encodeName(file());

    const auto writeBatches = [&](const Acknowledge &acknowledge) {
        NotificationStore store(QFile::decodeName(nativePath));
        for (int b = 0; b < 100000; ++b) {
            QList<NotificationRequest> batch;
            for (int k = 0; k < BatchSize; ++k)
                batch.append(storedRequest(QStringLiteral("%1-%2").arg(b).arg(k), at(2026, 3, 11, k % 24, b % 60)));
            for (const auto outcome : store.addMany(batch, Noon)) {
                if (outcome != NotificationStore::AddOutcome::Armed)
                    _exit(1);
            }
            if (!acknowledge())
                break;
        }
    };
    // Killed somewhere inside one of the next batches.
    const KilledWriter writer = killWriterAfter(
        Acknowledged, writeBatches, std::chrono::microseconds(QRandomGenerator::global()->bounded(200, 3000)));
    const int received = writer.acknowledged;
    ASSERT_EQ(received, Acknowledged) << "the writer died early";
    EXPECT_TRUE(writer.diedOfTheKill());

    QHash<int, int> perBatch;
    for (const NotificationRequest &r : NotificationStore(file()).pending())
        ++perBatch[r.identifier.section(QLatin1Char('-'), 0, 0).toInt()];
    for (int b = 0; b < received; ++b)
        EXPECT_EQ(perBatch.value(b), BatchSize) << "acknowledged batch " << b;
    for (auto it = perBatch.cbegin(); it != perBatch.cend(); ++it)
        EXPECT_EQ(it.value(), BatchSize) << "batch " << it.key() << " is in the file in part";
}

TEST_F(NotificationStoreTest, SameIdentifierReplacesThePendingRequest)
{
    NotificationStore store(file());
    store.add(storedRequest(QStringLiteral("X"), at(2026, 3, 10, 13, 0)), Noon);
    NotificationRequest moved = storedRequest(QStringLiteral("X"), at(2026, 3, 10, 14, 0));
    moved.body = QStringLiteral("moved");
    store.add(moved, Noon);
    EXPECT_EQ(store.pending(), QList<NotificationRequest>{moved});
}

TEST_F(NotificationStoreTest, ClaimsDueRequestsOnceAndOldOnesAsMissed)
{
    NotificationStore store(file());
    store.add(storedRequest(QStringLiteral("old"), at(2026, 3, 10, 12, 0)), Noon);
    store.add(storedRequest(QStringLiteral("recent"), at(2026, 3, 10, 12, 20)), Noon);
    store.add(storedRequest(QStringLiteral("now"), at(2026, 3, 10, 12, 30)), Noon);
    store.add(storedRequest(QStringLiteral("next"), at(2026, 3, 10, 12, 31)), Noon);

    const auto claim = store.claimDue(at(2026, 3, 10, 12, 30), at(2026, 3, 10, 12, 15), 1000);
    EXPECT_EQ(identifiers(claim.due), (QStringList{"recent", "now"}));
    EXPECT_EQ(identifiers(claim.missed), QStringList{"old"});
    EXPECT_EQ(identifiers(store.pending()), QStringList{"next"});

    const auto again = store.claimDue(at(2026, 3, 10, 12, 30), at(2026, 3, 10, 12, 15), 2000);
    EXPECT_TRUE(again.due.isEmpty());
    EXPECT_TRUE(again.missed.isEmpty());
}

// The application and the companion program open the same file from two processes;
// here two connections on two threads race for the same requests.
TEST_F(NotificationStoreTest, TwoStoresRacingClaimEachRequestExactlyOnce)
{
    constexpr int Requests = 60;
    {
        NotificationStore setup(file());
        for (int i = 0; i < Requests; ++i)
            setup.add(storedRequest(QString::number(i), at(2026, 3, 10, 12, i % 10)), Noon);
    }
    NotificationStore app(file());
    NotificationStore companion(file());

    std::atomic<bool> go{false};
    QList<NotificationRequest> claimedByApp;
    QList<NotificationRequest> claimedByCompanion;
    auto race = [&](NotificationStore &store, QList<NotificationRequest> &claimed) {
        while (!go.load()) {
        }
        for (int minute = 0; minute < 10; ++minute) {
            for (int round = 0; round < 3; ++round)
                claimed += store.claimDue(at(2026, 3, 10, 12, minute), LongAgo, 0).due;
        }
    };
    std::thread a(race, std::ref(app), std::ref(claimedByApp));
    std::thread b(race, std::ref(companion), std::ref(claimedByCompanion));
    go.store(true);
    a.join();
    b.join();

    QSet<QString> seen;
    for (const auto &r : claimedByApp + claimedByCompanion) {
        EXPECT_FALSE(seen.contains(r.identifier)) << "delivered twice: " << r.identifier.toStdString();
        seen.insert(r.identifier);
    }
    EXPECT_EQ(seen.size(), Requests);
    EXPECT_TRUE(app.pending().isEmpty());
}

// A request handed to the desktop counts as shown only once the desktop answers. Left
// "sending" by a process that is killed before the answer, it is offered again once
// while it is recent enough (whether it was shown is unknown: better twice than never);
// a process that is still alive keeps it.
TEST_F(NotificationStoreTest, RequestLeftSendingByAKilledProcessIsOfferedAgainOnceWithinItsWindow)
{
    // No connection of this process is open while another is forked: each step opens
    // the file anew, as another start would.
    const auto store = [this] { return std::make_unique<NotificationStore>(file()); };
    const auto outcome = [&](const char *identifier) {
        return store()->outcomeOf(QString::fromLatin1(identifier)).value_or(NotificationStore::Outcome{}).outcome;
    };
    const NotificationDateComponents dhuhr = at(2026, 3, 10, 12, 5);
    store()->add(storedRequest(QStringLiteral("dhuhr"), dhuhr), Noon);
    ClaimingProcess companion(file(), dhuhr, at(2026, 3, 10, 11, 50));
    ASSERT_EQ(companion.claimed(), 1);
    EXPECT_EQ(outcome("dhuhr"), QStringLiteral("sending"));
    EXPECT_TRUE(store()->pending().isEmpty());

    // Alive: its answer may still come.
    EXPECT_TRUE(store()->claimDue(at(2026, 3, 10, 12, 6), at(2026, 3, 10, 11, 51), 60000).due.isEmpty());

    companion.kill9();
    auto self = store();
    const auto again = self->claimDue(at(2026, 3, 10, 12, 7), at(2026, 3, 10, 11, 52), 120000);
    EXPECT_EQ(identifiers(again.due), QStringList{"dhuhr"});
    EXPECT_EQ(again.dueRetries, QList<bool>{false}) << "never failed: its sound is offered too";
    EXPECT_TRUE(again.missed.isEmpty());
    // Now this live process's, until it answers; then delivered, and never offered again.
    EXPECT_TRUE(store()->claimDue(at(2026, 3, 10, 12, 8), at(2026, 3, 10, 11, 53), 180000).due.isEmpty());
    ASSERT_EQ(again.dueRows.size(), 1);
    EXPECT_TRUE(self->recordShown(again.dueRows.first(), 190000));
    self.reset();
    EXPECT_EQ(outcome("dhuhr"), QStringLiteral("delivered"));
    EXPECT_TRUE(store()->claimDue(at(2026, 3, 10, 12, 9), at(2026, 3, 10, 11, 54), 240000).due.isEmpty());

    // Past its window when the next process looks: not shown, not told as missed.
    const NotificationDateComponents asr = at(2026, 3, 10, 15, 30);
    store()->add(storedRequest(QStringLiteral("asr"), asr), Noon);
    ClaimingProcess killedAtAsr(file(), asr, at(2026, 3, 10, 15, 15));
    ASSERT_EQ(killedAtAsr.claimed(), 1);
    killedAtAsr.kill9();
    const auto late = store()->claimDue(at(2026, 3, 10, 15, 46), at(2026, 3, 10, 15, 31), 300000);
    EXPECT_TRUE(late.due.isEmpty());
    EXPECT_TRUE(late.missed.isEmpty());
    EXPECT_EQ(outcome("asr"), QStringLiteral("missed"));
}

// A request being sent by one process is not armed again in its minute by a re-arm, and
// not shown by another request of its slot.
TEST_F(NotificationStoreTest, RequestBeingSentTakesItsSlotAndMinute)
{
    NotificationStore store(file());
    NotificationRequest first = storedRequest(QStringLiteral("fajr"), Noon);
    first.slot = QStringLiteral("athan-0");
    store.add(first, Noon);
    ASSERT_EQ(store.claimDue(Noon, LongAgo, 1000).due.size(), 1);
    NotificationRequest again = storedRequest(QStringLiteral("fajr-ar"), Noon);
    again.slot = first.slot;
    again.title = QStringLiteral("الفجر");
    EXPECT_EQ(store.add(again, Noon), NotificationStore::AddOutcome::AlreadyPast);
}

TEST_F(NotificationStoreTest, PermissionDecisionIsKept)
{
    {
        NotificationStore store(file());
        EXPECT_EQ(store.authorization(), AuthorizationStatus::NotDetermined);
        EXPECT_TRUE(store.setAuthorization(AuthorizationStatus::Denied));
    }
    NotificationStore reopened(file());
    EXPECT_EQ(reopened.authorization(), AuthorizationStatus::Denied);
    reopened.setAuthorization(AuthorizationStatus::Authorized, AuthorizationOption::Alert | AuthorizationOption::Sound);
    EXPECT_EQ(NotificationStore(file()).authorization(), AuthorizationStatus::Authorized);
}

// A store that cannot open its file at all (a damaged file in a folder where it cannot be
// moved aside, a folder in place of the file) holds what is armed in memory; the user's
// answer goes beside the claims, in the runtime folder, and the next start reads it.
// Before, it was kept in memory too, and the question came back at every start.
TEST_F(NotificationStoreTest, AnswerIsKeptWhenTheFileCannotBeOpened)
{
    using Fault = FaultyFileSystem::Fault;
    struct Case
    {
        const char *name;
        std::function<void(const QString &)> spoil;
        Fault fault;
    } cases[] = {
        {"damaged file in a read-only folder",
         [](const QString &path) {
             QFile damaged(path);
             ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
             damaged.write(QByteArray(4096, 'x'));
         },
         Fault::ReadOnlyFolder},
        {"a folder in place of the file", [](const QString &path) { ASSERT_TRUE(QDir().mkpath(path)); }, Fault::None},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString dir = tempPath(QStringLiteral("unopened%1").arg(n++));
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString path = dir + QStringLiteral("/notifications.sqlite");
        c.spoil(path);
        FaultyFileSystem files(dir);
        files.setFault(c.fault);
        for (const AuthorizationStatus answer : {AuthorizationStatus::Denied, AuthorizationStatus::Authorized}) {
            captureLog();
            {
                NotificationStore store(path);
                ASSERT_EQ(store.access(), NotificationStore::Access::Memory);
                EXPECT_TRUE(store.setAuthorization(answer));
                EXPECT_EQ(store.authorization(), answer);
            }
            NotificationStore next(path);
            EXPECT_EQ(next.access(), NotificationStore::Access::Memory);
            EXPECT_EQ(next.authorization(), answer);
            capturedLog();
        }
    }
    // A store in memory on purpose keeps the answer to itself.
    NotificationStore memory{QString()};
    memory.setAuthorization(AuthorizationStatus::Denied);
    EXPECT_EQ(NotificationStore(QString()).authorization(), AuthorizationStatus::NotDetermined);
}

TEST_F(NotificationStoreTest, DamagedFileIsMovedAsideNotLost)
{
    {
        QFile damaged(file());
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(4096, 'x'));
    }
    captureLog();
    NotificationStore store(file());
    const std::string printed = capturedLog();
    EXPECT_NE(printed.find("damaged"), std::string::npos) << printed;
    EXPECT_TRUE(store.isPersistent());
    EXPECT_EQ(store.add(storedRequest(QStringLiteral("A"), at(2026, 3, 10, 13, 0)), Noon), NotificationStore::AddOutcome::Armed);

    const QStringList aside = QDir(tempPath(QString())).entryList({QStringLiteral("notifications.sqlite.corrupt-*")});
    ASSERT_EQ(aside.size(), 1);
    QFile kept(tempPath(aside.first()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray(4096, 'x'));
}

// Files that open without complaint but cannot serve: random bytes behind an intact
// first page (found by no query that reads only the first page), and a `requests` table
// of another layout (every change of the schema failed on it, so the store stayed in
// memory at every start and the companion had nothing to deliver).
TEST_F(NotificationStoreTest, UnusableFileBehindAnIntactHeaderIsMovedAsideAndMadeAnew)
{
    struct Case
    {
        const char *name;
        std::function<void(const QString &)> spoil;
    } cases[] = {
        {"random bytes from 4096 to the end",
         [](const QString &path) {
             {
                 NotificationStore healthy(path);
                 QList<NotificationRequest> week;
                 for (int day = 11; day <= 17; ++day) {
                     for (int hour = 4; hour <= 20; hour += 4)
                         week.append(storedRequest(QStringLiteral("d%1h%2").arg(day).arg(hour), at(2026, 3, day, hour, 0)));
                 }
                 ASSERT_EQ(healthy.addMany(week, Noon).count(NotificationStore::AddOutcome::Armed), week.size());
             }
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             const qint64 size = f.size();
             ASSERT_GT(size, 2 * 4096);
             QByteArray noise(int(size - 4096), Qt::Uninitialized);
             QRandomGenerator random(20260310);
             for (char &c : noise)
                 c = char(random.bounded(256));
             f.seek(4096);
             f.write(noise);
         }},
        {"requests table of another layout",
         [](const QString &path) {
             SQLite::Database db(QFile::encodeName(path).toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
             db.exec("CREATE TABLE requests (id INTEGER PRIMARY KEY, payload TEXT)");
             db.exec("INSERT INTO requests (payload) VALUES ('something else')");
         }},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = tempPath(QStringLiteral("case%1/notifications.sqlite").arg(n++));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        c.spoil(path);
        QFile original(path);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        const QByteArray bytes = original.readAll();
        original.close();

        captureLog();
        {
            NotificationStore store(path);
            EXPECT_TRUE(store.isPersistent());
            EXPECT_TRUE(store.wasRecreated());
            EXPECT_TRUE(store.pending().isEmpty());
            EXPECT_EQ(store.add(storedRequest(QStringLiteral("Asr"), at(2026, 3, 10, 15, 30)), Noon),
                      NotificationStore::AddOutcome::Armed);
        }
        const std::string printed = capturedLog();
        EXPECT_NE(printed.find("moved it to"), std::string::npos) << printed;
        EXPECT_EQ(printed.find("malformed"), std::string::npos) << printed;

        // The old file is kept as it was; the new one serves every process that opens it.
        const QStringList aside =
            QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral("notifications.sqlite.corrupt-*")});
        ASSERT_EQ(aside.filter(QRegularExpression(QStringLiteral(R"(corrupt-\d+$)"))).size(), 1) << aside.join(' ').toStdString();
        QFile kept(QFileInfo(path).absolutePath() + QLatin1Char('/')
                   + aside.filter(QRegularExpression(QStringLiteral(R"(corrupt-\d+$)"))).first());
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), bytes);

        captureLog();
        NotificationStore companion(path);
        EXPECT_TRUE(capturedLog().empty());
        EXPECT_TRUE(companion.isPersistent());
        EXPECT_FALSE(companion.wasRecreated());
        EXPECT_EQ(identifiers(companion.pending()), QStringList{"Asr"});
    }
}

TEST_F(NotificationStoreTest, UnwritableFolderFallsBackToMemory)
{
    // A path below a regular file can never be created.
    QFile blocker(tempPath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    captureLog();
    NotificationStore store(tempPath(QStringLiteral("blocker/notifications.sqlite")));
    const std::string printed = capturedLog();
    EXPECT_FALSE(store.isPersistent());
    EXPECT_NE(printed.find("in memory"), std::string::npos) << printed;
    EXPECT_EQ(store.add(storedRequest(QStringLiteral("A"), at(2026, 3, 10, 13, 0)), Noon), NotificationStore::AddOutcome::Armed);
    EXPECT_EQ(store.pending().size(), 1);

    // The folder becomes possible later: what memory holds stays armed and is delivered.
    ASSERT_TRUE(QFile::remove(tempPath(QStringLiteral("blocker"))));
    EXPECT_TRUE(store.claimDue(at(2026, 3, 10, 12, 30), LongAgo, 60LL * 60 * 1000).due.isEmpty());
    EXPECT_EQ(identifiers(store.claimDue(at(2026, 3, 10, 13, 0), LongAgo, 2LL * 60 * 60 * 1000).due),
              QStringList{"A"});
}

// A store that cannot be made at all says why in plain words, naming the folder, not
// in SQLite's ("unable to open database file", "disk I/O error").
TEST_F(NotificationStoreTest, StoreThatCannotBeMadeSaysWhyWithItsFolder)
{
    using Fault = FaultyFileSystem::Fault;
    const struct
    {
        const char *name;
        Fault fault;
        const char *why;  // %1: the folder
        const char *sqliteWords;
    } cases[] = {
        {"read-only folder", Fault::ReadOnlyFolder, "the folder %1 cannot be written", "unable to open database file"},
        {"full disk", Fault::DiskFull, "the disk holding %1 is full", "disk I/O error"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString dir = tempPath(QStringLiteral("made%1").arg(n++));
        ASSERT_TRUE(QDir().mkpath(dir));
        FaultyFileSystem files(dir);
        files.setFault(c.fault);
        PrintedLines printed;
        NotificationStore store(dir + QStringLiteral("/notifications.sqlite"));
        const QStringList lines = printed.take();
        ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines.first().contains(QString::fromLatin1(c.why).arg(dir))) << lines.first().toStdString();
        EXPECT_FALSE(lines.first().contains(QLatin1String(c.sqliteWords))) << lines.first().toStdString();
        EXPECT_FALSE(store.isPersistent());
    }
}

// A damaged file that cannot be moved aside (its folder refuses renames) is said to be
// still there, by name; the store keeps what is armed in memory.
TEST_F(NotificationStoreTest, DamagedFileThatCannotBeMovedIsSaidToBeStillThere)
{
    const QString dir = tempPath(QStringLiteral("stuck"));
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString path = dir + QStringLiteral("/notifications.sqlite");
    {
        QFile damaged(path);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(4096, 'x'));
    }
    ImmutableFolder frozen(dir);
    if (!frozen.isSet())
        GTEST_SKIP() << "this file system cannot make a folder immutable";
    captureLog();
    NotificationStore store(path);
    const std::string printed = capturedLog();
    frozen.release();

    EXPECT_NE(printed.find("cannot be moved aside"), std::string::npos) << printed;
    EXPECT_NE(printed.find("still there"), std::string::npos) << printed;
    EXPECT_NE(printed.find(path.toStdString()), std::string::npos) << printed;
    EXPECT_EQ(printed.find("moved it to"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("started a new one"), std::string::npos) << printed;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_EQ(store.access(), NotificationStore::Access::Memory);
    EXPECT_TRUE(store.wasRecreated()) << "what it held must be armed again";
    EXPECT_EQ(fileBytes(path), QByteArray(4096, 'x'));
    EXPECT_EQ(store.add(storedRequest(QStringLiteral("A"), at(2026, 3, 10, 13, 0)), Noon),
              NotificationStore::AddOutcome::Armed);
}

TEST_F(NotificationStoreTest, ReplacementSwapsThePendingSetInOneWrite)
{
    using Outcome = NotificationStore::AddOutcome;
    NotificationStore store(file());
    const NotificationRequest old1 = storedRequest(QStringLiteral("old1"), at(2026, 3, 10, 13, 0));
    const NotificationRequest old2 = storedRequest(QStringLiteral("old2"), at(2026, 3, 11, 13, 0));
    ASSERT_EQ(store.addMany({old1, old2}, Noon), (QList<Outcome>{Outcome::Armed, Outcome::Armed}));

    const NotificationRequest new1 = storedRequest(QStringLiteral("new1"), at(2026, 3, 10, 14, 0));
    const NotificationRequest new2 = storedRequest(QStringLiteral("new2"), at(2026, 3, 12, 14, 0));
    EXPECT_EQ(store.replacePending({new1, new2}, Noon), (QList<Outcome>{Outcome::Armed, Outcome::Armed}));
    EXPECT_EQ(identifiers(store.pending()), (QStringList{"new1", "new2"}));
    // The same again: exactly what it arms is pending, nothing doubled.
    store.replacePending({new1, new2}, Noon);
    EXPECT_EQ(identifiers(NotificationStore(file()).pending()), (QStringList{"new1", "new2"}));

    // A replacement that cannot be written keeps the set that was armed.
    {
        SQLite::Database db(QFile::encodeName(file()).toStdString(), SQLite::OPEN_READWRITE);
        db.exec("CREATE TRIGGER refuse BEFORE INSERT ON requests WHEN NEW.title = 'refused'"
                " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    NotificationRequest refused = storedRequest(QStringLiteral("R"), at(2026, 3, 10, 16, 0));
    refused.title = QStringLiteral("refused");
    EXPECT_EQ(store.replacePending({storedRequest(QStringLiteral("A"), at(2026, 3, 10, 15, 0)), refused}, Noon),
              (QList<Outcome>{Outcome::Failed, Outcome::Failed}));
    EXPECT_EQ(identifiers(store.pending()), (QStringList{"new1", "new2"}));

    // An empty replacement is a removal.
    store.replacePending({}, Noon);
    EXPECT_TRUE(store.pending().isEmpty());
}

// A write that the file takes without a word but does not keep whole (a trigger that
// drops some rows, takes them back, or keeps what was to be removed) is refused like any
// write that fails: nothing of it is armed, and what was pending stays pending, also for a
// replacement of the whole set. A newer version's file that does so is only read from then on.
TEST_F(NotificationStoreTest, WriteThatIsNotKeptWholeIsRefusedAndKeepsWhatWasPending)
{
    using Outcome = NotificationStore::AddOutcome;
    const struct
    {
        const char *name;
        bool newer;
        const char *trigger;
        bool additionsKept = false;
    } cases[] = {
        {"this version's file, Asr dropped", false,
         "CREATE TRIGGER asr_dropped BEFORE INSERT ON requests WHEN NEW.body LIKE '%Asr'"
         " BEGIN SELECT RAISE(IGNORE); END"},
        {"this version's file, Asr taken back", false,
         "CREATE TRIGGER asr_taken AFTER INSERT ON requests WHEN NEW.body LIKE '%Asr'"
         " BEGIN DELETE FROM requests WHERE id = NEW.id; END"},
        {"this version's file, what was pending kept", false,
         "CREATE TRIGGER pending_kept BEFORE DELETE ON requests WHEN OLD.delivered_at IS NULL"
         " BEGIN SELECT RAISE(IGNORE); END",
         true},
        {"a newer version's file, Asr dropped", true,
         "CREATE TRIGGER asr_dropped BEFORE INSERT ON requests WHEN NEW.body LIKE '%Asr'"
         " BEGIN SELECT RAISE(IGNORE); END"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = tempPath(QStringLiteral("dropping%1/notifications.sqlite").arg(n++));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QStringList week;
        if (c.newer) {
            writeNewerNotificationFile(path, kRequestColumnsOfFormat5 + ", priority INTEGER");
            for (int d = 11; d <= 13; ++d) {
                week.append(QStringLiteral("week%1").arg(d));
                armInNewerNotificationFile(path, week.last(), QDateTime(QDate(2026, 3, d), QTime(5, 10), QTimeZone::utc()));
            }
        } else {
            NotificationStore armer(path);
            for (int d = 11; d <= 13; ++d) {
                week.append(QStringLiteral("week%1").arg(d));
                ASSERT_EQ(armer.add(storedRequest(week.last(), at(2026, 3, d, 5, 10)), Noon), Outcome::Armed);
            }
        }
        SQLite::Database(QFile::encodeName(path).toStdString(), SQLite::OPEN_READWRITE).exec(c.trigger);

        PrintedLines printed;
        NotificationStore store(path);
        ASSERT_EQ(store.access(), NotificationStore::Access::ReadWrite) << "the trigger spares what a trial writes";
        const QList<NotificationRequest> replacement{storedRequest(QStringLiteral("Dhuhr"), at(2026, 3, 10, 12, 31)),
                                                     storedRequest(QStringLiteral("Asr"), at(2026, 3, 10, 15, 52)),
                                                     storedRequest(QStringLiteral("Maghrib"), at(2026, 3, 10, 18, 37))};
        QStringList errors;
        EXPECT_EQ(store.replacePending(replacement, Noon, &errors),
                  (QList<Outcome>{Outcome::Failed, Outcome::Failed, Outcome::Failed}));
        EXPECT_TRUE(errors.value(0).startsWith(QStringLiteral("The notification store cannot be written: ")))
            << errors.value(0).toStdString();
        EXPECT_TRUE(store.lastWriteRefused());
        EXPECT_EQ(identifiers(store.pending()), week);
        EXPECT_EQ(identifiers(NotificationStore(path).pending()), week);
        EXPECT_EQ(store.refusedByNewerFormat(), c.newer);
        EXPECT_EQ(store.access(), c.newer ? NotificationStore::Access::ReadOnly : NotificationStore::Access::ReadWrite);

        // The same for an addition that is not kept whole: nothing of it is kept.
        if (!c.additionsKept) {
            EXPECT_EQ(store.addMany({replacement[0], replacement[1]}, Noon),
                      (QList<Outcome>{Outcome::Failed, Outcome::Failed}));
            EXPECT_EQ(identifiers(store.pending()), week);
        }
        if (c.newer) {
            EXPECT_EQ(printed.take().filter(QStringLiteral("From now on it is only read and left as it is")).size(), 1);
            continue;
        }
        printed.take();
        // The file mended, the same write is kept whole.
        SQLite::Database(QFile::encodeName(path).toStdString(), SQLite::OPEN_READWRITE)
            .exec("DROP TRIGGER IF EXISTS asr_dropped; DROP TRIGGER IF EXISTS asr_taken;"
                  " DROP TRIGGER IF EXISTS pending_kept");
        EXPECT_EQ(store.replacePending(replacement, Noon), (QList<Outcome>{Outcome::Armed, Outcome::Armed, Outcome::Armed}));
        EXPECT_FALSE(store.lastWriteRefused());
        EXPECT_EQ(identifiers(store.pending()), (QStringList{"Dhuhr", "Asr", "Maghrib"}));
    }
}

TEST_F(NotificationStoreTest, FileOfTheFirstFormatKeepsItsRequests)
{
    {
        SQLite::Database db(QFile::encodeName(file()).toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("CREATE TABLE requests (id INTEGER PRIMARY KEY AUTOINCREMENT, identifier TEXT NOT NULL,"
                " title TEXT NOT NULL, body TEXT NOT NULL, sound_kind INTEGER NOT NULL, sound_name TEXT NOT NULL,"
                " year INTEGER NOT NULL, month INTEGER NOT NULL, day INTEGER NOT NULL, hour INTEGER NOT NULL,"
                " minute INTEGER NOT NULL, minute_key INTEGER NOT NULL, added_at INTEGER NOT NULL,"
                " delivered_at INTEGER, outcome TEXT)");
        db.exec("CREATE TABLE permission (id INTEGER PRIMARY KEY CHECK (id = 1), status INTEGER NOT NULL,"
                " options INTEGER NOT NULL, decided_at INTEGER NOT NULL)");
        db.exec("INSERT INTO requests (identifier, title, body, sound_kind, sound_name, year, month, day, hour,"
                " minute, minute_key, added_at) VALUES ('kept', 'Tuvalek(kept)', 'Makkah | Athan of kept', 0, '',"
                " 2026, 3, 10, 13, 0, 202603101300, 0)");
        db.exec("PRAGMA user_version=1");
    }
    NotificationStore store(file());
    ASSERT_TRUE(store.isPersistent());
    EXPECT_EQ(identifiers(store.pending()), QStringList{"kept"});
    const NotificationStore::Claim claim = store.claimDue(at(2026, 3, 10, 13, 0), Noon, 1000);
    ASSERT_EQ(claim.due.size(), 1);
    EXPECT_TRUE(store.recordFailure(claim.dueRows[0], QStringLiteral("no service"), 2000));
    EXPECT_EQ(store.outcomeOf(QStringLiteral("kept"))->error, QStringLiteral("no service"));
}

// A request says what it stands for in its slot. Armed again in other texts (a language
// or time-format change) during the minute it was shown, it is not shown again; two
// requests of one slot and minute that are both pending are shown once.
TEST_F(NotificationStoreTest, OneNotificationPerSlotAndMinuteWhateverItsTexts)
{
    using Outcome = NotificationStore::AddOutcome;
    const NotificationDateComponents fajr = at(2026, 3, 10, 7, 31);
    NotificationRequest french = storedRequest(QStringLiteral("fr"), fajr);
    french.body = QStringLiteral("Makkah | Athan de Fajr");
    french.slot = QStringLiteral("athan/0");
    NotificationRequest english = storedRequest(QStringLiteral("en"), fajr);
    english.body = QStringLiteral("Makkah | Athan of Fajr");
    english.slot = QStringLiteral("athan/0");
    NotificationRequest reminder = storedRequest(QStringLiteral("rem"), fajr);
    reminder.slot = QStringLiteral("reminder/1/0");

    NotificationStore store(file());
    ASSERT_EQ(store.addMany({french, reminder}, fajr), (QList<Outcome>{Outcome::Armed, Outcome::Armed}));
    ASSERT_EQ(identifiers(store.claimDue(fajr, at(2026, 3, 10, 7, 16), 1000).due), (QStringList{"fr", "rem"}));

    // Rows: how the English request comes back during the minute; never armed.
    EXPECT_EQ(store.replacePending({english}, fajr), QList<Outcome>{Outcome::AlreadyPast});
    EXPECT_EQ(store.addMany({english}, fajr), QList<Outcome>{Outcome::AlreadyPast});
    EXPECT_TRUE(store.claimDue(fajr, at(2026, 3, 10, 7, 16), 2000).due.isEmpty());

    // Two pending requests of one slot for a minute to come: one is shown.
    const NotificationDateComponents dhuhr = at(2026, 3, 10, 12, 31);
    NotificationRequest a = english, b = french;
    a.identifier = QStringLiteral("a");
    b.identifier = QStringLiteral("b");
    a.trigger = b.trigger = dhuhr;
    a.slot = b.slot = QStringLiteral("athan/2");
    store.addMany({a, b}, fajr);
    EXPECT_EQ(identifiers(store.claimDue(dhuhr, at(2026, 3, 10, 12, 16), 3000).due), QStringList{"a"});
    EXPECT_EQ(store.outcomeOf(QStringLiteral("b"))->outcome, QStringLiteral("duplicate"));
    EXPECT_EQ(NotificationStore(file()).pending().size(), 0);
}

TEST_F(NotificationStoreTest, SoundOfASlotIsClaimedOncePerMinuteAcrossProcesses)
{
    NotificationStore first(file());
    NotificationStore second(file());
    const NotificationDateComponents fajr = at(2026, 3, 10, 5, 7);
    EXPECT_TRUE(first.claimSound(QStringLiteral("athan/0"), fajr, 1000));
    EXPECT_FALSE(second.claimSound(QStringLiteral("athan/0"), fajr, 1001));
    EXPECT_FALSE(first.claimSound(QStringLiteral("athan/0"), fajr, 1002));
    EXPECT_TRUE(second.claimSound(QStringLiteral("athan/0"), at(2026, 3, 11, 5, 7), 1003));
    EXPECT_TRUE(second.claimSound(QStringLiteral("athan/2"), fajr, 1004));
}

TEST_F(NotificationStoreTest, FileOfTheSecondFormatKeepsItsRequestsAndTakesSlots)
{
    {
        SQLite::Database db(QFile::encodeName(file()).toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("CREATE TABLE requests (id INTEGER PRIMARY KEY AUTOINCREMENT, identifier TEXT NOT NULL,"
                " title TEXT NOT NULL, body TEXT NOT NULL, sound_kind INTEGER NOT NULL, sound_name TEXT NOT NULL,"
                " year INTEGER NOT NULL, month INTEGER NOT NULL, day INTEGER NOT NULL, hour INTEGER NOT NULL,"
                " minute INTEGER NOT NULL, minute_key INTEGER NOT NULL, added_at INTEGER NOT NULL,"
                " delivered_at INTEGER, outcome TEXT, error TEXT)");
        db.exec("CREATE TABLE permission (id INTEGER PRIMARY KEY CHECK (id = 1), status INTEGER NOT NULL,"
                " options INTEGER NOT NULL, decided_at INTEGER NOT NULL)");
        db.exec("INSERT INTO requests (identifier, title, body, sound_kind, sound_name, year, month, day, hour,"
                " minute, minute_key, added_at) VALUES ('kept', 'Tuvalek(kept)', 'Makkah | Athan of kept', 0, '',"
                " 2026, 3, 10, 13, 0, 202603101300, 0)");
        db.exec("PRAGMA user_version=2");
    }
    NotificationStore store(file());
    ASSERT_TRUE(store.isPersistent());
    const QList<NotificationRequest> pending = store.pending();
    ASSERT_EQ(identifiers(pending), QStringList{"kept"});
    EXPECT_TRUE(pending[0].slot.isEmpty());
    NotificationRequest slotted = storedRequest(QStringLiteral("new"), at(2026, 3, 10, 14, 0));
    slotted.slot = QStringLiteral("athan/3");
    store.add(slotted, Noon);
    EXPECT_EQ(NotificationStore(file()).pending().last().slot, QStringLiteral("athan/3"));
    EXPECT_TRUE(store.claimSound(QStringLiteral("athan/3"), at(2026, 3, 10, 14, 0), 1000));
}

// A file written before each request carried its clock's offset: what the present
// build armed was meant for the device's wall clock, and still fires there.
TEST_F(NotificationStoreTest, FileOfTheThirdFormatFiresAtTheDevicesClockAsArmed)
{
    {
        SQLite::Database db(QFile::encodeName(file()).toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("CREATE TABLE requests (id INTEGER PRIMARY KEY AUTOINCREMENT, identifier TEXT NOT NULL,"
                " title TEXT NOT NULL, body TEXT NOT NULL, sound_kind INTEGER NOT NULL, sound_name TEXT NOT NULL,"
                " year INTEGER NOT NULL, month INTEGER NOT NULL, day INTEGER NOT NULL, hour INTEGER NOT NULL,"
                " minute INTEGER NOT NULL, minute_key INTEGER NOT NULL, added_at INTEGER NOT NULL,"
                " delivered_at INTEGER, outcome TEXT, error TEXT, slot TEXT)");
        db.exec("CREATE TABLE permission (id INTEGER PRIMARY KEY CHECK (id = 1), status INTEGER NOT NULL,"
                " options INTEGER NOT NULL, decided_at INTEGER NOT NULL)");
        db.exec("CREATE TABLE sounds (slot TEXT NOT NULL, minute_key INTEGER NOT NULL,"
                " claimed_at INTEGER NOT NULL, PRIMARY KEY (slot, minute_key))");
        db.exec("INSERT INTO requests (identifier, title, body, sound_kind, sound_name, year, month, day, hour,"
                " minute, minute_key, added_at, slot) VALUES ('asr', 'Tuvalek(15:52)', 'Makkah | Athan of Asr', 0,"
                " '', 2026, 3, 10, 15, 52, 202603101552, 0, 'athan/3')");
        db.exec("INSERT INTO permission VALUES (1, 2, 3, 0)");
        db.exec("PRAGMA user_version=3");
    }
    // The device's clock is Riyadh's: 15:52 there is 12:52 UTC.
    clock().setTimeZone(QTimeZone("Asia/Riyadh"));
    NotificationStore store(file());
    ASSERT_EQ(store.access(), NotificationStore::Access::ReadWrite);
    EXPECT_EQ(store.authorization(), AuthorizationStatus::Authorized);
    const QList<NotificationRequest> pending = store.pending();
    ASSERT_EQ(identifiers(pending), QStringList{"asr"});
    EXPECT_EQ(pending[0].trigger, (NotificationDateComponents{2026, 3, 10, 15, 52, 3 * 3600}));
    const NotificationDateComponents utc1251{2026, 3, 10, 12, 51, 0};
    const NotificationDateComponents utc1252{2026, 3, 10, 12, 52, 0};
    EXPECT_TRUE(store.claimDue(utc1251, at(2026, 3, 10, 12, 36), 1000).due.isEmpty());
    EXPECT_EQ(identifiers(store.claimDue(utc1252, at(2026, 3, 10, 12, 37), 2000).due), QStringList{"asr"});

    // The new format: every request carries its clock.
    NotificationRequest next = storedRequest(QStringLiteral("next"), {2026, 3, 10, 18, 37, 3 * 3600});
    EXPECT_EQ(store.add(next, utc1252), NotificationStore::AddOutcome::Armed);
    EXPECT_EQ(NotificationStore(file()).pending(), QList<NotificationRequest>{next});
}

// A store file that cannot be written (read-only, on a read-only folder, on a full disk)
// still gives what it holds: the user's answer is read, and each armed request is
// delivered once, by one of the processes that open it, at its minute. What cannot be
// written to the file goes to the runtime folder, which all of them read.
TEST_F(NotificationStoreTest, FileThatCannotBeWrittenIsStillDeliveredOnce)
{
    using Fault = FaultyFileSystem::Fault;
    struct Case
    {
        const char *name;
        Fault fault;
    } cases[] = {
        {"read-only file", Fault::ReadOnlyFile},
        {"read-only folder", Fault::ReadOnlyFolder},
        {"full disk", Fault::DiskFull},
    };
    const NotificationDateComponents dhuhr = at(2026, 3, 10, 12, 31);
    const NotificationDateComponents asr = at(2026, 3, 10, 15, 52);
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString dir = tempPath(QStringLiteral("case%1").arg(n++));
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString path = dir + "/notifications.sqlite";
        NotificationRequest dhuhrAthan = storedRequest(QStringLiteral("dhuhr"), dhuhr);
        dhuhrAthan.slot = NotificationSlot::athan(2);
        NotificationRequest asrAthan = storedRequest(QStringLiteral("asr"), asr);
        asrAthan.slot = NotificationSlot::athan(3);
        {
            NotificationStore setup(path);
            ASSERT_EQ(setup.addMany({dhuhrAthan, asrAthan}, Noon).size(), 2);
            ASSERT_TRUE(setup.setAuthorization(AuthorizationStatus::Authorized));
        }

        FaultyFileSystem files(dir);
        files.setFault(c.fault);
        {
            PrintedLines printed;
            NotificationStore app(path);
            NotificationStore companion(path);
            EXPECT_TRUE(app.isPersistent());
            EXPECT_TRUE(app.claimsAreShared());
            EXPECT_EQ(app.authorization(), AuthorizationStatus::Authorized) << "the answer is not asked again";
            EXPECT_EQ(identifiers(companion.pending()), (QStringList{"dhuhr", "asr"}));

            const auto dhuhrClaim = app.claimDue(dhuhr, at(2026, 3, 10, 12, 16), 1000);
            EXPECT_EQ(identifiers(dhuhrClaim.due), QStringList{"dhuhr"});
            EXPECT_TRUE(companion.claimDue(dhuhr, at(2026, 3, 10, 12, 16), 1001).due.isEmpty());
            EXPECT_TRUE(app.claimSound(dhuhrAthan.slot, dhuhr, 1002));
            EXPECT_FALSE(companion.claimSound(dhuhrAthan.slot, dhuhr, 1003));
            const auto asrClaim = companion.claimDue(asr, at(2026, 3, 10, 15, 37), 2000);
            EXPECT_EQ(identifiers(asrClaim.due), QStringList{"asr"});
            EXPECT_TRUE(app.claimDue(asr, at(2026, 3, 10, 15, 37), 2001).due.isEmpty());
            // The desktop's answers.
            EXPECT_TRUE(app.recordShown(dhuhrClaim.dueRows.value(0, -1), 1500));
            EXPECT_TRUE(companion.recordShown(asrClaim.dueRows.value(0, -1), 2500));
            EXPECT_TRUE(app.pending().isEmpty());

            // Nothing new can be armed, and nothing armed is lost for trying.
            QString error;
            EXPECT_EQ(app.add(storedRequest(QStringLiteral("later"), at(2026, 3, 10, 18, 37)), asr, &error),
                      NotificationStore::AddOutcome::Failed);
            EXPECT_FALSE(error.isEmpty());
            // A decision made now holds for every process.
            EXPECT_TRUE(companion.setAuthorization(AuthorizationStatus::Denied));
            EXPECT_EQ(NotificationStore(path).authorization(), AuthorizationStatus::Denied);

            // Said once by each of the three stores, as a warning, whatever happened since.
            const QStringList lines = printed.take();
            EXPECT_EQ(lines.size(), 3) << lines.join('\n').toStdString();
            EXPECT_EQ(lines.filter(QStringLiteral("cannot be written")).size(), 3) << lines.join('\n').toStdString();
            // In plain words, with the folder.
            if (c.fault == Fault::DiskFull) {
                EXPECT_EQ(lines.filter(QStringLiteral("the disk holding %1 is full").arg(dir)).size(), 3)
                    << lines.join('\n').toStdString();
            }
        }
        EXPECT_GT(files.refusedWrites(), 0) << "the fault was not met";

        // Writable again: what was delivered meanwhile is not delivered again, and the
        // decision reaches the file.
        files.setFault(Fault::None);
        NotificationStore later(path);
        ASSERT_EQ(later.access(), NotificationStore::Access::ReadWrite);
        EXPECT_TRUE(later.claimDue(asr, at(2026, 3, 10, 15, 37), 3000).due.isEmpty());
        EXPECT_EQ(later.outcomeOf(QStringLiteral("asr"))->outcome, QStringLiteral("delivered"));
        EXPECT_EQ(later.authorization(), AuthorizationStatus::Denied);
    }
}

// A store that could only read its file (a read-only folder) writes it again once it can:
// within a minute of the folder becoming writable, new requests are armed in the file.
TEST_F(NotificationStoreTest, FileReadOnlyAtOpenIsWrittenAgainOnceItCanBe)
{
    const QString dir = tempPath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString path = dir + "/notifications.sqlite";
    NotificationStore(path).add(storedRequest(QStringLiteral("armed"), at(2026, 3, 10, 12, 31)), Noon);

    FaultyFileSystem files(dir);
    files.setFault(FaultyFileSystem::Fault::ReadOnlyFolder);
    PrintedLines printed;
    NotificationStore store(path);
    ASSERT_EQ(store.access(), NotificationStore::Access::ReadOnly);
    EXPECT_EQ(store.add(storedRequest(QStringLiteral("new"), at(2026, 3, 10, 15, 52)), Noon),
              NotificationStore::AddOutcome::Failed);
    EXPECT_TRUE(store.claimDue(Noon, LongAgo, 1000).due.isEmpty());

    files.setFault(FaultyFileSystem::Fault::None);
    EXPECT_TRUE(store.claimDue(at(2026, 3, 10, 12, 1), LongAgo, 61000).due.isEmpty());
    EXPECT_EQ(store.access(), NotificationStore::Access::ReadWrite);
    EXPECT_EQ(store.add(storedRequest(QStringLiteral("new"), at(2026, 3, 10, 15, 52)), Noon),
              NotificationStore::AddOutcome::Armed);
    EXPECT_EQ(identifiers(NotificationStore(path).pending()), (QStringList{"armed", "new"}));
    printed.take();
}

// A store that could only read its file (a read-only folder) tries to write it again as
// soon as a change comes, not only at the next minute's claim: the change is in the file.
TEST_F(NotificationStoreTest, ReadOnlyStoreWritesItsFileAgainWhenAChangeComes)
{
    const NotificationRequest later = storedRequest(QStringLiteral("later"), at(2026, 3, 10, 15, 52));
    const struct
    {
        const char *name;
        std::function<bool(NotificationStore &)> change;
        QStringList pendingAfter;
    } cases[] = {
        {"add", [&](NotificationStore &s) { return s.add(later, Noon) == NotificationStore::AddOutcome::Armed; },
         {"armed", "later"}},
        {"replacement",
         [&](NotificationStore &s) {
             return s.replacePending({later}, Noon) == QList<NotificationStore::AddOutcome>{NotificationStore::AddOutcome::Armed};
         },
         {"later"}},
        {"removal", [](NotificationStore &s) { return s.removeAllPending() == 1; }, {}},
        {"permission",
         [](NotificationStore &s) { return s.setAuthorization(AuthorizationStatus::Denied, AuthorizationOption::Alert); },
         {"armed"}},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString dir = tempPath(QStringLiteral("data%1").arg(n++));
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString path = dir + "/notifications.sqlite";
        NotificationStore(path).add(storedRequest(QStringLiteral("armed"), at(2026, 3, 10, 12, 31)), Noon);
        FaultyFileSystem files(dir);
        files.setFault(FaultyFileSystem::Fault::ReadOnlyFolder);
        captureLog();
        NotificationStore store(path);
        capturedLog();
        ASSERT_EQ(store.access(), NotificationStore::Access::ReadOnly);

        files.setFault(FaultyFileSystem::Fault::None);
        EXPECT_TRUE(c.change(store));
        EXPECT_EQ(store.access(), NotificationStore::Access::ReadWrite);
        EXPECT_EQ(identifiers(NotificationStore(path).pending()), c.pendingAfter);
    }
    // The permission went to the file itself.
    SQLite::Database db(QFile::encodeName(tempPath(QStringLiteral("data3/notifications.sqlite"))).toStdString(),
                        SQLite::OPEN_READONLY);
    EXPECT_EQ(db.execAndGet("SELECT status FROM permission").getInt(), int(AuthorizationStatus::Denied));
}

// A store held in memory because a folder stood where its file should be: the true reason
// is said, and once the file can be made, what memory holds (the armed requests, and what
// became of those already delivered) moves into it, where the companion reads it.
TEST_F(NotificationStoreTest, StoreInMemoryMovesWhatItHoldsIntoItsFileOnceItCanBeOpened)
{
    const QString path = tempPath(QStringLiteral("data/notifications.sqlite"));
    const std::unique_ptr<NotificationStore> inMemory = storeWithAFolderInItsPlace(path);
    NotificationStore &store = *inMemory;

    ASSERT_EQ(store.addMany({storedRequest(QStringLiteral("shown"), Noon), storedRequest(QStringLiteral("later"), at(2026, 3, 10, 15, 52))},
                            Noon),
              (QList<NotificationStore::AddOutcome>{NotificationStore::AddOutcome::Armed, NotificationStore::AddOutcome::Armed}));
    const NotificationStore::Claim claim = store.claimDue(Noon, LongAgo, 1000);
    ASSERT_EQ(identifiers(claim.due), QStringList{"shown"});
    EXPECT_TRUE(store.recordShown(claim.dueRows[0], 2000));
    EXPECT_FALSE(store.takeWritableAgain());

    // Mended: the next minute's claim finds the file.
    ASSERT_TRUE(QDir(path).removeRecursively());
    captureLog();
    EXPECT_TRUE(store.claimDue(at(2026, 3, 10, 12, 1), LongAgo, 61000).due.isEmpty());
    capturedLog();
    EXPECT_EQ(store.access(), NotificationStore::Access::ReadWrite);
    EXPECT_TRUE(store.takeWritableAgain());
    EXPECT_FALSE(store.takeWritableAgain());
    NotificationStore companion(path);
    EXPECT_EQ(identifiers(companion.pending()), QStringList{"later"});
    EXPECT_EQ(companion.outcomeOf(QStringLiteral("shown"))->outcome, QStringLiteral("delivered"));
    // Armed again during its minute, the one shown is not shown twice.
    EXPECT_EQ(companion.add(storedRequest(QStringLiteral("shown"), Noon), Noon),
              NotificationStore::AddOutcome::AlreadyPast);
}

// What a store in memory holds is moved into the file that takes the folder's place only
// when the file keeps it whole: a newer version's file that silently drops Asr keeps what
// it had pending, and the store keeps what it holds in memory.
TEST_F(NotificationStoreTest, StoreInMemoryMovesNothingIntoAFileThatDoesNotKeepItWhole)
{
    const QString path = tempPath(QStringLiteral("data/notifications.sqlite"));
    const std::unique_ptr<NotificationStore> inMemory = storeWithAFolderInItsPlace(path);
    NotificationStore &store = *inMemory;
    const QList<NotificationRequest> armed{storedRequest(QStringLiteral("Asr"), at(2026, 3, 10, 15, 52)),
                                           storedRequest(QStringLiteral("Maghrib"), at(2026, 3, 10, 18, 37))};
    ASSERT_EQ(store.replacePending(armed, Noon),
              (QList<NotificationStore::AddOutcome>{NotificationStore::AddOutcome::Armed,
                                                    NotificationStore::AddOutcome::Armed}));

    ASSERT_TRUE(QDir(path).removeRecursively());
    writeNewerNotificationFile(path, kRequestColumnsOfFormat5 + ", priority INTEGER");
    armInNewerNotificationFile(path, QStringLiteral("newer"), QDateTime(QDate(2026, 3, 11), QTime(5, 10), QTimeZone::utc()));
    SQLite::Database(QFile::encodeName(path).toStdString(), SQLite::OPEN_READWRITE)
        .exec("CREATE TRIGGER asr_dropped BEFORE INSERT ON requests WHEN NEW.body LIKE '%Asr'"
              " BEGIN SELECT RAISE(IGNORE); END");
    captureLog();
    EXPECT_TRUE(store.claimDue(at(2026, 3, 10, 12, 1), LongAgo, 61000).due.isEmpty());
    const std::string printed = capturedLog();
    EXPECT_NE(printed.find("only 1 of the 2 notifications written to it were stored"), std::string::npos) << printed;
    EXPECT_EQ(store.access(), NotificationStore::Access::Memory);
    EXPECT_EQ(store.pending(), armed);
    EXPECT_EQ(identifiers(NotificationStore(path).pending()), QStringList{"newer"});
}

// A file written by a newer version is said to be so, once, and never changed in its
// layout nor moved: one whose extra column this version leaves empty takes what is armed;
// one whose extra column must be filled is only read, refuses what is armed and the reason
// says why; one that lacks a column this version needs is not used at all. What the newer
// version armed in the first two is still delivered.
TEST_F(NotificationStoreTest, FileOfANewerVersionIsSaidAndLeftAsItIs)
{
    const struct
    {
        const char *name;
        std::string requestsTable;
        std::string armedByTheNewerVersion;  // empty: none can be
        NotificationStore::AddOutcome ours;
        bool usable;
        bool refused;
    } cases[] = {
        {"an extra column that may stay empty", kRequestColumnsOfFormat5 + ", priority INTEGER",
         "INSERT INTO requests (identifier, title, body, sound_kind, sound_name, year, month, day, hour, minute,"
         " minute_key, added_at, utc_offset, priority) VALUES ('newer', 'Tuvalek(newer)', 'Makkah', 0, '', 2026, 3,"
         " 10, 13, 0, 202603101300, 0, 0, 2)",
         NotificationStore::AddOutcome::Armed, true, false},
        {"an extra column that must be filled", kRequestColumnsOfFormat5 + ", priority INTEGER NOT NULL",
         "INSERT INTO requests (identifier, title, body, sound_kind, sound_name, year, month, day, hour, minute,"
         " minute_key, added_at, utc_offset, priority) VALUES ('newer', 'Tuvalek(newer)', 'Makkah', 0, '', 2026, 3,"
         " 10, 13, 0, 202603101300, 0, 0, 2)",
         NotificationStore::AddOutcome::Failed, true, true},
        {"a column of ours gone",
         "id INTEGER PRIMARY KEY AUTOINCREMENT, identifier TEXT NOT NULL, title TEXT NOT NULL, body TEXT NOT NULL,"
         " at_secs INTEGER NOT NULL, delivered_at INTEGER, outcome TEXT",
         "", NotificationStore::AddOutcome::Armed, false, true},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = tempPath(QStringLiteral("newer%1/notifications.sqlite").arg(n++));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        writeNewerNotificationFile(path, c.requestsTable);
        if (!c.armedByTheNewerVersion.empty())
            SQLite::Database(QFile::encodeName(path).toStdString(), SQLite::OPEN_READWRITE).exec(c.armedByTheNewerVersion);
        const QByteArray before = fileBytes(path);

        PrintedLines printed;
        {
            NotificationStore store(path);
            EXPECT_EQ(store.newerFormat(), 6);
            const QStringList said = printed.take();
            ASSERT_EQ(said.size(), 1) << said.join('\n').toStdString();
            EXPECT_TRUE(said.first().contains(QStringLiteral("written by a newer version of Tuvalek (format 6; this "
                                                             "version writes format 5)")))
                << said.first().toStdString();
            EXPECT_EQ(store.isPersistent(), c.usable);
            EXPECT_EQ(store.refusedByNewerFormat(), c.refused);
            if (c.usable) {
                EXPECT_EQ(identifiers(store.pending()), QStringList{"newer"});
                EXPECT_EQ(store.authorization(), AuthorizationStatus::Authorized);
            }
            QString error;
            EXPECT_EQ(store.add(storedRequest(QStringLiteral("ours"), at(2026, 3, 10, 15, 52)), Noon, &error), c.ours);
            if (c.ours == NotificationStore::AddOutcome::Failed) {
                EXPECT_TRUE(error.contains(QStringLiteral("%1 was written by a newer version of Tuvalek (format 6; "
                                                          "this version writes format 5) and does not take what this "
                                                          "version arms (its requests table needs a value for "
                                                          "priority, which this version does not know)")
                                               .arg(path)))
                    << error.toStdString();
                EXPECT_TRUE(store.refusedByNewerFormat());
                EXPECT_EQ(fileBytes(path), before);
            }
            printed.take();
        }
        SQLite::Database db(QFile::encodeName(path).toStdString(), SQLite::OPEN_READONLY);
        EXPECT_EQ(db.execAndGet("PRAGMA user_version").getInt(), 6);
        EXPECT_EQ(db.execAndGet("PRAGMA journal_mode").getString(), "delete");
        EXPECT_EQ(db.execAndGet("SELECT count(*) FROM sqlite_master WHERE name = 'sound_claims'").getInt(), 0);
        EXPECT_EQ(QString::fromStdString(db.execAndGet("SELECT sql FROM sqlite_master WHERE name = 'requests'").getString()),
                  QStringLiteral("CREATE TABLE requests (%1)").arg(QString::fromStdString(c.requestsTable)));
        EXPECT_TRUE(QDir(QFileInfo(path).absolutePath()).entryList({"*.corrupt-*"}, QDir::Files).isEmpty());
        if (c.refused) {
            EXPECT_EQ(fileBytes(path), before);
        }
    }
}

// A file of a newer version that does not take what this version writes is only read:
// by the application, by the companion and by a process of its own, its bytes and what
// SQLite keeps beside it are the same after opening, claims at two minutes, a refused arm,
// a removal, a decision and the close. What it holds is still delivered once, by
// whichever process claims first (the side file in the runtime folder keeps the claims),
// and this morning's requests that are past are not marked in it, also by a later start.
// Its layout says so at open, or, for a refusal that no layout shows (a trigger), a trial
// write at open that is rolled back without reaching the file.
TEST_F(NotificationStoreTest, FileOfANewerVersionThatRefusesOurRowsIsOnlyRead)
{
    const struct
    {
        const char *name;
        std::string requestsTable;
        std::string afterwards;  // run on the file once armed
        bool refusedAtOpen;
    } cases[] = {
        {"an extra column that must be filled", kRequestColumnsOfFormat5 + ", priority INTEGER NOT NULL", "", true},
        {"the same in WAL mode", kRequestColumnsOfFormat5 + ", priority INTEGER NOT NULL", "PRAGMA journal_mode=WAL",
         true},
        {"an extra column that must be filled, its default none",
         kRequestColumnsOfFormat5 + ", priority INTEGER NOT NULL DEFAULT NULL", "", true},
        // Triggers refuse a row only when one is written: found by a trial write at open,
        // before a claim marks this morning's requests, in every process that opens it.
        {"a trigger that keeps the outcomes", kRequestColumnsOfFormat5 + ", priority INTEGER",
         "CREATE TRIGGER outcomes_kept BEFORE UPDATE OF outcome ON requests"
         " BEGIN SELECT RAISE(ABORT, 'outcomes are kept by the newer version'); END",
         true},
        {"a trigger that refuses new requests", kRequestColumnsOfFormat5 + ", priority INTEGER",
         "CREATE TRIGGER requests_kept BEFORE INSERT ON requests"
         " BEGIN SELECT RAISE(ABORT, 'requests are armed by the newer version'); END",
         true},
        {"the same in WAL mode", kRequestColumnsOfFormat5 + ", priority INTEGER",
         "PRAGMA journal_mode=WAL; CREATE TRIGGER requests_kept BEFORE INSERT ON requests"
         " BEGIN SELECT RAISE(ABORT, 'requests are armed by the newer version'); END",
         true},
        // Triggers that refuse without a word: the row asked for is simply not there.
        {"a trigger that silently drops new requests", kRequestColumnsOfFormat5 + ", priority INTEGER",
         "CREATE TRIGGER requests_dropped BEFORE INSERT ON requests BEGIN SELECT RAISE(IGNORE); END", true},
        {"a trigger that takes new requests back", kRequestColumnsOfFormat5 + ", priority INTEGER",
         "CREATE TRIGGER requests_taken AFTER INSERT ON requests BEGIN DELETE FROM requests WHERE id = NEW.id; END",
         true},
    };
    const QDate day(2026, 3, 10);
    const NotificationDateComponents dhuhr = at(2026, 3, 10, 12, 31);
    const NotificationDateComponents asr = at(2026, 3, 10, 15, 52);
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = tempPath(QStringLiteral("refusing%1/notifications.sqlite").arg(n++));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        writeNewerNotificationFile(path, c.requestsTable);
        armInNewerNotificationFile(path, QStringLiteral("fajr"), QDateTime(day, QTime(5, 10), QTimeZone::utc()));
        armInNewerNotificationFile(path, QStringLiteral("dhuhr"), QDateTime(day, QTime(12, 31), QTimeZone::utc()));
        armInNewerNotificationFile(path, QStringLiteral("asr"), QDateTime(day, QTime(15, 52), QTimeZone::utc()));
        if (!c.afterwards.empty())
            SQLite::Database(QFile::encodeName(path).toStdString(), SQLite::OPEN_READWRITE).exec(c.afterwards);
        const auto before = notificationFileAsItIs(path);

        PrintedLines printed;
        {
            // Another process claims Dhuhr first and waits for the desktop's answer.
            ClaimingProcess other(path, dhuhr, at(2026, 3, 10, 12, 16));
            EXPECT_EQ(other.claimed(), 1);
            {
                NotificationStore app(path);
                NotificationStore companion(path);
                EXPECT_EQ(app.refusedByNewerFormat(), c.refusedAtOpen);
                EXPECT_EQ(identifiers(companion.pending()), QStringList{"asr"});

                const auto atDhuhr = app.claimDue(dhuhr, at(2026, 3, 10, 12, 16), 1000);
                EXPECT_TRUE(atDhuhr.due.isEmpty());
                EXPECT_TRUE(atDhuhr.missed.isEmpty()) << "told as missed by the process that claimed first";
                EXPECT_TRUE(companion.claimDue(dhuhr, at(2026, 3, 10, 12, 16), 1001).due.isEmpty());
                for (const NotificationStore *store : {&app, &companion}) {
                    EXPECT_EQ(store->access(), NotificationStore::Access::ReadOnly);
                    EXPECT_TRUE(store->refusedByNewerFormat());
                    EXPECT_TRUE(store->claimsAreShared());
                    EXPECT_EQ(store->newerFormat(), 6);
                }
                const QStringList said = printed.take();
                EXPECT_EQ(said.filter(QStringLiteral("only read and left as it is")).size(), 2)
                    << said.join('\n').toStdString();

                // A later minute: one of them delivers it, the other does not.
                const auto atAsr = companion.claimDue(asr, at(2026, 3, 10, 15, 37), 2000);
                EXPECT_EQ(identifiers(atAsr.due), QStringList{"asr"});
                EXPECT_TRUE(app.claimDue(asr, at(2026, 3, 10, 15, 37), 2001).due.isEmpty());
                EXPECT_TRUE(companion.recordShown(atAsr.dueRows.value(0, -1), 2500));

                QString error;
                EXPECT_EQ(app.add(storedRequest(QStringLiteral("maghrib"), at(2026, 3, 10, 18, 37)), asr, &error),
                          NotificationStore::AddOutcome::Failed);
                EXPECT_TRUE(error.contains(QStringLiteral("does not take what this version arms")))
                    << error.toStdString();
                EXPECT_EQ(app.replacePending({storedRequest(QStringLiteral("maghrib"), at(2026, 3, 10, 18, 37))}, asr),
                          QList<NotificationStore::AddOutcome>{NotificationStore::AddOutcome::Failed});
                EXPECT_EQ(app.removeAllPending(), -1);
                EXPECT_TRUE(app.setAuthorization(AuthorizationStatus::Denied));
                EXPECT_EQ(companion.authorization(), AuthorizationStatus::Denied);
                EXPECT_EQ(app.claimDue(at(2026, 3, 10, 15, 53), at(2026, 3, 10, 15, 38), 62000).due.size(), 0);
                EXPECT_EQ(app.access(), NotificationStore::Access::ReadOnly) << "not written again a minute later";
                printed.take();
                // Ended first: one killed while it reads a file in WAL mode leaves behind what
                // SQLite made beside it to read, for the last to close the file to remove.
                other.kill9();
            }
        }
        EXPECT_EQ(notificationFileAsItIs(path), before);

        // What became of each is the side file's, for every process that opens the file.
        {
            NotificationStore later(path);
            EXPECT_EQ(later.outcomeOf(QStringLiteral("fajr"))->outcome, QStringLiteral("missed"));
            EXPECT_EQ(later.outcomeOf(QStringLiteral("dhuhr"))->outcome, QStringLiteral("sending"));
            EXPECT_EQ(later.outcomeOf(QStringLiteral("asr"))->outcome, QStringLiteral("delivered"));
        }
        EXPECT_EQ(notificationFileAsItIs(path), before);
        {
            // A later start of a process that claims: Dhuhr, left waiting by the one killed,
            // is offered again, and the file is still not written.
            ClaimingProcess again(path, at(2026, 3, 10, 12, 33), at(2026, 3, 10, 12, 18));
            EXPECT_EQ(again.claimed(), 1);
        }
        // Killed, it left what SQLite made beside a WAL file to read it, for the next to
        // close the file to remove.
        NotificationStore(path).pending();
        EXPECT_EQ(notificationFileAsItIs(path), before);
        SQLite::Database db(QFile::encodeName(path).toStdString(), SQLite::OPEN_READONLY);
        EXPECT_EQ(db.execAndGet("SELECT count(*) FROM requests WHERE outcome IS NOT NULL").getInt(), 0);
        printed.take();
    }
}

// A store in memory for want of its file (as the companion is when a folder stands in its
// place) that finds there, at a later minute, a newer version's file that refuses what
// this version writes: it reads and delivers what that file holds, and leaves it as it is.
TEST_F(NotificationStoreTest, StoreInMemoryOnlyReadsTheNewerFileThatTakesItsPlace)
{
    const QString path = tempPath(QStringLiteral("data/notifications.sqlite"));
    const std::unique_ptr<NotificationStore> inMemory = storeWithAFolderInItsPlace(path);
    NotificationStore &store = *inMemory;
    EXPECT_TRUE(store.claimDue(Noon, LongAgo, 1000).due.isEmpty());

    ASSERT_TRUE(QDir(path).removeRecursively());
    writeNewerNotificationFile(path, kRequestColumnsOfFormat5 + ", priority INTEGER NOT NULL");
    const QDate day(2026, 3, 10);
    armInNewerNotificationFile(path, QStringLiteral("fajr"), QDateTime(day, QTime(5, 10), QTimeZone::utc()));
    armInNewerNotificationFile(path, QStringLiteral("dhuhr"), QDateTime(day, QTime(12, 1), QTimeZone::utc()));
    const auto before = notificationFileAsItIs(path);
    {
        PrintedLines printed;
        EXPECT_EQ(identifiers(store.claimDue(at(2026, 3, 10, 12, 1), LongAgo, 61000).due), QStringList{"dhuhr"});
        EXPECT_EQ(store.access(), NotificationStore::Access::ReadOnly);
        EXPECT_TRUE(store.refusedByNewerFormat());
        EXPECT_EQ(store.add(storedRequest(QStringLiteral("asr"), at(2026, 3, 10, 15, 52)), Noon),
                  NotificationStore::AddOutcome::Failed);
        EXPECT_TRUE(store.claimDue(at(2026, 3, 10, 12, 2), LongAgo, 121000).due.isEmpty());
        EXPECT_EQ(store.access(), NotificationStore::Access::ReadOnly);
        const QStringList said = printed.take();
        EXPECT_EQ(said.filter(QStringLiteral("only read and left as it is")).size(), 1)
            << said.join('\n').toStdString();
    }
    EXPECT_EQ(notificationFileAsItIs(path), before);
}
