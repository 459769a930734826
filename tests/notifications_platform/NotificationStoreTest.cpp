#include "NotificationStore.h"
#include "TuvalekTest.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <atomic>
#include <thread>

namespace {

NotificationDateComponents at(int year, int month, int day, int hour, int minute)
{
    return {year, month, day, hour, minute};
}

NotificationRequest request(const QString &id, const NotificationDateComponents &trigger,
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
const NotificationDateComponents LongAgo = at(2026, 3, 10, 11, 45);

} // namespace

class NotificationStoreTest : public TuvalekTest
{
protected:
    QString file() const { return tempPath(QStringLiteral("notifications.sqlite")); }
};

TEST_F(NotificationStoreTest, ArmedRequestsSurviveReopeningTheFile)
{
    const NotificationRequest athan = request(QStringLiteral("A"), at(2026, 3, 11, 5, 3),
                                              NotificationSound::named(QStringLiteral("1_Athan Makkah.m4a")));
    NotificationRequest reminder = request(QStringLiteral("B"), at(2026, 3, 10, 18, 40), NotificationSound::defaultSound());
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
    store.add(request(QStringLiteral("due"), Noon), Noon);
    store.add(request(QStringLiteral("later"), at(2026, 3, 10, 15, 0)), Noon);
    store.add(request(QStringLiteral("tomorrow"), at(2026, 3, 11, 5, 0)), Noon);
    ASSERT_EQ(store.claimDue(Noon, LongAgo, 0).due.size(), 1);

    EXPECT_EQ(store.removeAllPending(), 2);
    EXPECT_TRUE(store.pending().isEmpty());
    EXPECT_EQ(NotificationStore(file()).pending().size(), 0);
    // The delivered one still counts as shown for its minute.
    EXPECT_EQ(store.add(request(QStringLiteral("due"), Noon), Noon), NotificationStore::AddOutcome::AlreadyPast);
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
        const auto outcome = store.add(request(QString::number(n++), c.trigger), Noon, &error);
        EXPECT_EQ(outcome, c.expected) << c.trigger.minuteKey();
        EXPECT_EQ(error.isEmpty(), c.expected != NotificationStore::AddOutcome::Failed) << c.trigger.minuteKey();
    }
    EXPECT_EQ(store.pending().size(), 3);

    NotificationRequest repeating = request(QStringLiteral("r"), at(2026, 3, 11, 5, 0));
    repeating.repeats = true;
    EXPECT_EQ(store.add(repeating, Noon), NotificationStore::AddOutcome::Failed);
}

TEST_F(NotificationStoreTest, SameIdentifierReplacesThePendingRequest)
{
    NotificationStore store(file());
    store.add(request(QStringLiteral("X"), at(2026, 3, 10, 13, 0)), Noon);
    NotificationRequest moved = request(QStringLiteral("X"), at(2026, 3, 10, 14, 0));
    moved.body = QStringLiteral("moved");
    store.add(moved, Noon);
    EXPECT_EQ(store.pending(), QList<NotificationRequest>{moved});
}

TEST_F(NotificationStoreTest, ClaimsDueRequestsOnceAndOldOnesAsMissed)
{
    NotificationStore store(file());
    store.add(request(QStringLiteral("old"), at(2026, 3, 10, 12, 0)), Noon);
    store.add(request(QStringLiteral("recent"), at(2026, 3, 10, 12, 20)), Noon);
    store.add(request(QStringLiteral("now"), at(2026, 3, 10, 12, 30)), Noon);
    store.add(request(QStringLiteral("next"), at(2026, 3, 10, 12, 31)), Noon);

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
            setup.add(request(QString::number(i), at(2026, 3, 10, 12, i % 10)), Noon);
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

TEST_F(NotificationStoreTest, DamagedFileIsMovedAsideNotLost)
{
    {
        QFile damaged(file());
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(4096, 'x'));
    }
    testing::internal::CaptureStdout();
    NotificationStore store(file());
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("damaged"), std::string::npos) << printed;
    EXPECT_TRUE(store.isPersistent());
    EXPECT_EQ(store.add(request(QStringLiteral("A"), at(2026, 3, 10, 13, 0)), Noon), NotificationStore::AddOutcome::Armed);

    const QStringList aside = QDir(tempPath(QString())).entryList({QStringLiteral("notifications.sqlite.corrupt-*")});
    ASSERT_EQ(aside.size(), 1);
    QFile kept(tempPath(aside.first()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray(4096, 'x'));
}

TEST_F(NotificationStoreTest, UnwritableFolderFallsBackToMemory)
{
    // A path below a regular file can never be created.
    QFile blocker(tempPath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    testing::internal::CaptureStdout();
    NotificationStore store(tempPath(QStringLiteral("blocker/notifications.sqlite")));
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(store.isPersistent());
    EXPECT_NE(printed.find("in memory"), std::string::npos) << printed;
    EXPECT_EQ(store.add(request(QStringLiteral("A"), at(2026, 3, 10, 13, 0)), Noon), NotificationStore::AddOutcome::Armed);
    EXPECT_EQ(store.pending().size(), 1);
}
