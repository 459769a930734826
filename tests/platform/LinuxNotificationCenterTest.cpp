#include "EnabledLogs.h"
#include "CapturedLog.h"
#include "ClaimingProcess.h"
#include "FaultyFileSystem.h"
#include "NewerNotificationFile.h"
#include "Settle.h"
#include "platform/DesktopNotifier.h"
#include "platform/FakeAudioPlayer.h"
#include "platform/FakeNotificationCenter.h"
#include "platform/LinuxNotificationCenter.h"
#include "platform/SoundLibrary.h"
#include "TuvalekTest.h"

#include <QDBusConnection>
#include <QDir>
#include <QLockFile>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <memory>
#include <optional>

namespace {

NotificationRequest request(const QString &title, const NotificationDateComponents &trigger,
                            const NotificationSound &sound = NotificationSound::none())
{
    NotificationRequest r;
    r.identifier = NotificationCenter::newIdentifier();
    r.title = title;
    r.body = QStringLiteral("Makkah | %1").arg(title);
    r.sound = sound;
    r.trigger = trigger;
    return r;
}

QStringList titles(const QList<FakeDesktopNotifier::Shown> &shown)
{
    QStringList result;
    for (const auto &s : shown)
        result.append(s.title);
    return result;
}

QDateTime utcAt(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone("UTC"));
}

} // namespace

class LinuxNotificationCenterTest : public TuvalekTest
{
protected:
    std::unique_ptr<LinuxNotificationCenter> makeCenter(FakeDesktopNotifier &notifier, FakeAudioPlayer &player)
    {
        return std::make_unique<LinuxNotificationCenter>(
            std::make_unique<NotificationStore>(tempPath(QStringLiteral("notifications.sqlite"))), notifier, player);
    }

    void SetUp() override
    {
        TuvalekTest::SetUp();
        center = makeCenter(notifier, player);
        // The user allowed notifications; until then nothing would be delivered.
        center->setUserDecision(true);
    }

    void TearDown() override
    {
        center.reset();
        TuvalekTest::TearDown();
    }

    void removeStoreFile()
    {
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(tempPath(QStringLiteral("notifications.sqlite") + QLatin1String(suffix)));
    }
    // A centre on a new store: nothing decided yet.
    void freshCenter()
    {
        center.reset();
        removeStoreFile();
        center = makeCenter(notifier, player);
    }

    // Adds and waits for the completion; returns its error.
    QString add(const NotificationRequest &r)
    {
        std::optional<QString> answer;
        center->add(r, [&](const QString &error) { answer = error; });
        EXPECT_FALSE(answer.has_value()) << "completion must not run inside add()";
        processEvents();
        EXPECT_TRUE(answer.has_value());
        return answer.value_or(QStringLiteral("no answer"));
    }

    FakeDesktopNotifier notifier;
    FakeAudioPlayer player;
    std::unique_ptr<LinuxNotificationCenter> center;
};

TEST_F(LinuxNotificationCenterTest, RequestFiresOnceWhenTheClockReachesItsMinute)
{
    ASSERT_EQ(add(request(QStringLiteral("Dhuhr"), {2026, 3, 10, 12, 5})), QString());

    struct Step
    {
        QDateTime now;
        int delivered;
    } steps[] = {
        {utcAt(2026, 3, 10, 12, 4, 59), 0},
        {utcAt(2026, 3, 10, 12, 5, 0), 1},
        {utcAt(2026, 3, 10, 12, 5, 30), 0},
        {utcAt(2026, 3, 10, 12, 6, 0), 0},
        {utcAt(2026, 3, 11, 12, 5, 0), 0},
    };
    for (const Step &step : steps) {
        clock().setNow(step.now);
        EXPECT_EQ(center->deliverDue(), step.delivered) << step.now.toString(Qt::ISODate).toStdString();
    }
    ASSERT_EQ(notifier.shown().size(), 1);
    EXPECT_EQ(notifier.shown().first().title, QStringLiteral("Dhuhr"));
    EXPECT_EQ(notifier.shown().first().body, QStringLiteral("Makkah | Dhuhr"));
    EXPECT_TRUE(center->pendingRequests().isEmpty());
}

TEST_F(LinuxNotificationCenterTest, PastMinuteNeverFiresCurrentMinuteFiresOnce)
{
    clock().setNow(utcAt(2026, 3, 10, 12, 0, 30));
    EXPECT_EQ(add(request(QStringLiteral("past"), {2026, 3, 10, 11, 59})), QString());
    EXPECT_EQ(add(request(QStringLiteral("this minute"), {2026, 3, 10, 12, 0})), QString());
    EXPECT_EQ(center->pendingRequests().size(), 1);

    EXPECT_EQ(center->deliverDue(), 1);
    // Re-arming the same day during that minute does not show it again.
    center->removeAllPendingRequests();
    add(request(QStringLiteral("this minute"), {2026, 3, 10, 12, 0}));
    clock().setNow(utcAt(2026, 3, 10, 12, 0, 50));
    EXPECT_EQ(center->deliverDue(), 0);
    clock().setNow(utcAt(2026, 3, 11, 0, 0));
    EXPECT_EQ(center->deliverDue(), 0);
    EXPECT_EQ(titles(notifier.shown()), QStringList{"this minute"});
}

TEST_F(LinuxNotificationCenterTest, RemovedRequestsNeverFire)
{
    add(request(QStringLiteral("Asr"), {2026, 3, 10, 15, 30}));
    add(request(QStringLiteral("Maghrib"), {2026, 3, 10, 18, 10}));
    center->removeAllPendingRequests();
    EXPECT_TRUE(center->pendingRequests().isEmpty());
    clock().setNow(utcAt(2026, 3, 10, 18, 10));
    EXPECT_EQ(center->deliverDue(), 0);
    EXPECT_TRUE(notifier.shown().isEmpty());
}

// A trigger names an instant (the place's clock at the place's offset): the device's own
// zone, whatever it is, neither delays nor advances it.
TEST_F(LinuxNotificationCenterTest, RequestFiresAtItsInstantWhateverTheDevicesZone)
{
    constexpr int Paris = 3600;        // winter
    constexpr int Riyadh = 3 * 3600;
    constexpr int Auckland = 13 * 3600;
    struct Case
    {
        const char *deviceZone;
        NotificationDateComponents trigger;
        QDateTime notYet;  // UTC; also when the request is armed
        QDateTime due;     // UTC
    } cases[] = {
        // Paris's Isha, the device in Tokyo (UTC+9): at 17:37 UTC, not at 18:37 in Tokyo.
        {"Asia/Tokyo", {2026, 12, 13, 18, 37, Paris}, utcAt(2026, 12, 13, 17, 36), utcAt(2026, 12, 13, 17, 37)},
        // Makkah's Isha, the device on UTC: at 17:22 UTC, not three hours later.
        {"UTC", {2026, 12, 13, 20, 22, Riyadh}, utcAt(2026, 12, 13, 17, 21), utcAt(2026, 12, 13, 17, 22)},
        // The device in New York (UTC-4 since 8 March), a place in Riyadh.
        {"America/New_York", {2026, 3, 10, 14, 0, Riyadh}, utcAt(2026, 3, 10, 10, 59), utcAt(2026, 3, 10, 11, 0)},
        // A device whose clock is set back that night (Auckland, 5 April 2026); the
        // instant does not move with it.
        {"Pacific/Auckland", {2026, 4, 5, 9, 0, Auckland - 3600}, utcAt(2026, 4, 4, 20, 59), utcAt(2026, 4, 4, 21, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.deviceZone);
        center->removeAllPendingRequests();
        notifier.clear();
        clock().setTimeZone(QTimeZone(c.deviceZone));
        clock().setNow(c.notYet.toTimeZone(QTimeZone(c.deviceZone)));
        ASSERT_EQ(add(request(QString::fromLatin1(c.deviceZone), c.trigger)), QString());
        EXPECT_EQ(center->deliverDue(), 0);
        clock().setNow(c.due.toTimeZone(QTimeZone(c.deviceZone)));
        EXPECT_EQ(center->deliverDue(), 1);
        EXPECT_EQ(titles(notifier.shown()), QStringList{QString::fromLatin1(c.deviceZone)});
    }
}

TEST_F(LinuxNotificationCenterTest, TimeZoneChangeAfterArmingMovesNothing)
{
    // Armed at 12:00 UTC for Riyadh's 14:00 tomorrow (11:00 UTC); the device then
    // travels to New York (UTC-4), where the prayer's moment is 07:00.
    clock().setNow(utcAt(2026, 3, 10, 12, 0));
    add(request(QStringLiteral("Asr"), {2026, 3, 11, 14, 0, 3 * 3600}));
    clock().setTimeZone(QTimeZone("America/New_York"));
    clock().setNow(utcAt(2026, 3, 11, 10, 59).toTimeZone(QTimeZone("America/New_York")));
    EXPECT_EQ(center->deliverDue(), 0);
    clock().setNow(utcAt(2026, 3, 11, 11, 0).toTimeZone(QTimeZone("America/New_York")));
    EXPECT_EQ(center->deliverDue(), 1);
    EXPECT_TRUE(center->pendingRequests().isEmpty());
}

TEST_F(LinuxNotificationCenterTest, RequestsFoundTooLateAreDroppedNotShown)
{
    struct Case
    {
        int minutesLate;
        bool shown;
    } cases[] = {{0, true}, {1, true}, {LinuxNotificationCenter::LateLimitMinutes, true},
                 {LinuxNotificationCenter::LateLimitMinutes + 1, false}, {24 * 60, false}};
    const EnabledLogs logs("tuvalek.notifications.info=true");
    for (const Case &c : cases) {
        notifier.clear();
        clock().setNow(utcAt(2026, 3, 10, 12, 0));
        add(request(QStringLiteral("late %1").arg(c.minutesLate), {2026, 3, 10, 12, 0}));
        clock().setNow(utcAt(2026, 3, 10, 12, 0).addSecs(60LL * c.minutesLate));
        captureLog();
        center->deliverDue();
        const std::string printed = capturedLog();
        EXPECT_EQ(notifier.shown().size(), c.shown ? 1 : 0) << c.minutesLate;
        EXPECT_EQ(printed.find("missed") != std::string::npos, !c.shown) << printed;
        EXPECT_TRUE(center->pendingRequests().isEmpty());
    }
}

TEST_F(LinuxNotificationCenterTest, SoundOfTheFirstDueRequestIsPlayed)
{
    struct Case
    {
        NotificationSound sound;
        QStringList played;
    } cases[] = {
        {NotificationSound::none(), {}},
        {NotificationSound::defaultSound(), {SoundLibrary::defaultSoundName()}},
        {NotificationSound::named(QStringLiteral("vibration.m4a")), {QStringLiteral("vibration.m4a")}},
        {NotificationSound::named(QStringLiteral("2_Athan Madinah.m4a")), {QStringLiteral("2_Athan Madinah.m4a")}},
        {NotificationSound::named(QStringLiteral("No such athan.m4a")), {SoundLibrary::defaultSoundName()}},
        {NotificationSound::named(QStringLiteral("../../etc/passwd")), {SoundLibrary::defaultSoundName()}},
    };
    int minute = 1;
    for (const Case &c : cases) {
        player.clear();
        add(request(QStringLiteral("athan"), {2026, 3, 10, 12, minute}, c.sound));
        // A reminder in the same minute is shown but does not cut the athan short.
        add(request(QStringLiteral("reminder"), {2026, 3, 10, 12, minute},
                    NotificationSound::named(QStringLiteral("12Birds.m4a"))));
        clock().setNow(utcAt(2026, 3, 10, 12, minute));
        captureLog();
        EXPECT_EQ(center->deliverDue(), 2);
        capturedLog();
        const QStringList expected = c.sound.kind() == NotificationSound::Kind::None
            ? QStringList{QStringLiteral("12Birds.m4a")}
            : c.played;
        EXPECT_EQ(player.played(), expected) << c.sound.name().toStdString();
        ++minute;
    }
}

// The application's question is this desktop's prompt: until the user answers it every
// request waits (the seven-day save, the home tab and its check alike), nothing records a
// decision, and the answer, once given, answers them all, later, on this thread.
TEST_F(LinuxNotificationCenterTest, AuthorizationWaitsForTheUsersAnswer)
{
    for (const bool allow : {true, false}) {
        SCOPED_TRACE(allow ? "allowed" : "refused");
        freshCenter();
        EXPECT_EQ(center->authorizationStatus(), AuthorizationStatus::NotDetermined);

        QList<bool> answers;
        QList<Qt::HANDLE> threads;
        for (const AuthorizationOptions options :
             {AuthorizationOptions(AuthorizationOption::Alert | AuthorizationOption::Sound),
              AuthorizationOption::Alert | AuthorizationOption::Sound | AuthorizationOption::Badge}) {
            center->requestAuthorization(options, [&](bool g, const QString &e) {
                EXPECT_EQ(e, QString());
                answers.append(g);
                threads.append(QThread::currentThreadId());
            });
        }
        processEvents();
        EXPECT_TRUE(answers.isEmpty());
        EXPECT_EQ(center->waitingForDecision(), 2);
        EXPECT_EQ(center->authorizationStatus(), AuthorizationStatus::NotDetermined);
        // Closed at the question: the next start still has nothing decided.
        {
            FakeDesktopNotifier otherNotifier;
            FakeAudioPlayer otherPlayer;
            EXPECT_EQ(makeCenter(otherNotifier, otherPlayer)->authorizationStatus(), AuthorizationStatus::NotDetermined);
        }

        center->setUserDecision(allow);
        EXPECT_TRUE(answers.isEmpty()) << "answered inside setUserDecision()";
        processEvents();
        EXPECT_EQ(answers, QList<bool>({allow, allow}));
        EXPECT_EQ(threads, QList<Qt::HANDLE>({QThread::currentThreadId(), QThread::currentThreadId()}));
        EXPECT_EQ(center->waitingForDecision(), 0);
        EXPECT_EQ(center->authorizationStatus(), allow ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied);

        // Later requests take the decision at once; the companion reads the same file.
        FakeDesktopNotifier otherNotifier;
        FakeAudioPlayer otherPlayer;
        auto companion = makeCenter(otherNotifier, otherPlayer);
        EXPECT_EQ(companion->authorizationStatus(), center->authorizationStatus());
        std::optional<bool> granted;
        companion->requestAuthorization(AuthorizationOption::Alert, [&](bool g, const QString &) { granted = g; });
        processEvents();
        EXPECT_EQ(granted, std::optional<bool>(allow));
    }
}

// A decision stored by an earlier version stands as it is.
TEST_F(LinuxNotificationCenterTest, AStoredDecisionIsKept)
{
    for (const AuthorizationStatus stored : {AuthorizationStatus::Authorized, AuthorizationStatus::Denied}) {
        center.reset();
        removeStoreFile();
        NotificationStore(tempPath(QStringLiteral("notifications.sqlite"))).setAuthorization(stored);
        center = makeCenter(notifier, player);
        std::optional<bool> granted;
        center->requestAuthorization(AuthorizationOption::Alert, [&](bool g, const QString &) { granted = g; });
        processEvents();
        EXPECT_EQ(granted, std::optional<bool>(stored == AuthorizationStatus::Authorized));
        EXPECT_EQ(center->authorizationStatus(), stored);
    }
}

// Nothing is shown or heard while the user has not answered.
TEST_F(LinuxNotificationCenterTest, NothingIsDeliveredBeforeTheUserAnswers)
{
    freshCenter();
    add(request(QStringLiteral("Fajr"), {2026, 3, 10, 12, 1}, NotificationSound::defaultSound()));
    center->requestAuthorization(AuthorizationOption::Alert, {});
    clock().setNow(utcAt(2026, 3, 10, 12, 1));
    center->deliverDue();
    EXPECT_TRUE(notifier.shown().isEmpty());
    EXPECT_TRUE(player.played().isEmpty());
    EXPECT_EQ(center->authorizationStatus(), AuthorizationStatus::NotDetermined);
}

TEST_F(LinuxNotificationCenterTest, RefusedNotificationsAreNotShownOrHeard)
{
    add(request(QStringLiteral("Fajr"), {2026, 3, 10, 12, 1}, NotificationSound::defaultSound()));
    center->setUserDecision(false);
    clock().setNow(utcAt(2026, 3, 10, 12, 1));
    center->deliverDue();
    EXPECT_TRUE(notifier.shown().isEmpty());
    EXPECT_TRUE(player.played().isEmpty());
    EXPECT_TRUE(center->pendingRequests().isEmpty());
}

// While notifications are refused, the application or the companion that claims a due
// request records that it was not shown, and why, not that it was delivered; allowed
// again later, it is not shown then, its minute being over.
TEST_F(LinuxNotificationCenterTest, RequestDueWhileRefusedIsRecordedAsNotShown)
{
    for (const auto role : {LinuxNotificationCenter::Role::Application, LinuxNotificationCenter::Role::Companion}) {
        SCOPED_TRACE(role == LinuxNotificationCenter::Role::Application ? "application" : "companion");
        freshCenter();
        clock().setNow(utcAt(2026, 3, 10, 12, 0));
        const NotificationRequest fajr = request(QStringLiteral("Fajr"), {2026, 3, 10, 12, 1}, NotificationSound::defaultSound());
        add(fajr);
        center->setUserDecision(false);
        FakeDesktopNotifier otherNotifier;
        FakeAudioPlayer otherPlayer;
        LinuxNotificationCenter claiming(
            std::make_unique<NotificationStore>(tempPath(QStringLiteral("notifications.sqlite"))), otherNotifier,
            otherPlayer, role);
        QSignalSpy delivered(&claiming, &LinuxNotificationCenter::delivered);
        clock().setNow(utcAt(2026, 3, 10, 12, 1));
        EXPECT_EQ(claiming.deliverDue(), 0);
        EXPECT_TRUE(otherNotifier.shown().isEmpty());
        EXPECT_TRUE(otherPlayer.played().isEmpty());
        EXPECT_EQ(delivered.count(), 0);
        const std::optional<NotificationStore::Outcome> outcome = claiming.store().outcomeOf(fajr.identifier);
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(outcome->outcome, QStringLiteral("refused"));
        EXPECT_EQ(outcome->error, QStringLiteral("not shown: notifications are not allowed"));

        center->setUserDecision(true);
        clock().setNow(utcAt(2026, 3, 10, 12, 3));
        EXPECT_EQ(claiming.deliverDue(), 0);
        EXPECT_EQ(center->deliverDue(), 0);
        EXPECT_TRUE(otherNotifier.shown().isEmpty());
        EXPECT_TRUE(notifier.shown().isEmpty());
    }
}

TEST_F(LinuxNotificationCenterTest, InvalidRequestCompletesWithAnError)
{
    EXPECT_NE(add(request(QStringLiteral("bad"), {2026, 2, 30, 5, 0})), QString());
    NotificationRequest repeating = request(QStringLiteral("repeat"), {2026, 3, 11, 5, 0});
    repeating.repeats = true;
    EXPECT_NE(add(repeating), QString());
    EXPECT_TRUE(center->pendingRequests().isEmpty());
}

// Runs addBatch and the event loop; the completion must come once, later, on this thread.
static QList<ArmResult> addBatchAndWait(NotificationCenter &centre, const QList<NotificationRequest> &requests)
{
    int calls = 0;
    QList<ArmResult> answer;
    Qt::HANDLE thread = nullptr;
    centre.addBatch(requests, [&](const QList<ArmResult> &results) {
        ++calls;
        answer = results;
        thread = QThread::currentThreadId();
    });
    EXPECT_EQ(calls, 0) << "completion must not run inside addBatch()";
    EXPECT_TRUE(Settle::until([&] { return calls > 0; }));
    // Anything else it queued, such as a second call.
    Settle::events();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(thread, QThread::currentThreadId());
    return answer;
}

static QList<ArmOutcome> outcomesOf(const QList<ArmResult> &results)
{
    QList<ArmOutcome> outcomes;
    for (const ArmResult &result : results)
        outcomes.append(result.outcome);
    return outcomes;
}

TEST_F(LinuxNotificationCenterTest, BatchCompletesOnceWithAnErrorPerFailedRequest)
{
    clock().setNow(utcAt(2026, 3, 10, 12, 0, 30));
    center->startDispatching();
    const QList<NotificationRequest> requests{
        request(QStringLiteral("past"), {2026, 3, 10, 11, 59}),
        request(QStringLiteral("later"), {2026, 3, 10, 15, 0}),
        request(QStringLiteral("bad"), {2026, 2, 30, 5, 0}),
        request(QStringLiteral("this minute"), {2026, 3, 10, 12, 0}),
    };
    const QList<ArmResult> results = addBatchAndWait(*center, requests);
    ASSERT_EQ(results.size(), requests.size());
    EXPECT_EQ(outcomesOf(results),
              (QList<ArmOutcome>{ArmOutcome::AlreadyPast, ArmOutcome::Armed, ArmOutcome::Failed, ArmOutcome::Armed}));
    EXPECT_EQ(results[0].error, QString());
    EXPECT_EQ(results[1].error, QString());
    EXPECT_NE(results[2].error, QString());
    EXPECT_EQ(results[3].error, QString());
    // The one due at once was delivered by the dispatching centre; the later one is kept.
    EXPECT_EQ(titles(notifier.shown()), QStringList{"this minute"});
    center->stopDispatching();
    FakeDesktopNotifier otherNotifier;
    FakeAudioPlayer otherPlayer;
    EXPECT_EQ(makeCenter(otherNotifier, otherPlayer)->pendingRequests(), QList<NotificationRequest>{requests[1]});

    EXPECT_EQ(addBatchAndWait(*center, {}), QList<ArmResult>());
}

// A centre without its own batch gets one add() per request.
TEST_F(LinuxNotificationCenterTest, DefaultBatchAddsEachRequest)
{
    FakeNotificationCenter fake;
    const QList<NotificationRequest> requests{request(QStringLiteral("a"), {2026, 3, 10, 13, 0}),
                                              request(QStringLiteral("bad"), {2026, 3, 10, 25, 0}),
                                              request(QStringLiteral("c"), {2026, 3, 10, 14, 0})};
    const QList<ArmResult> results = addBatchAndWait(fake, requests);
    EXPECT_EQ(fake.addedRequests(), requests);
    ASSERT_EQ(results.size(), 3);
    EXPECT_EQ(outcomesOf(results), (QList<ArmOutcome>{ArmOutcome::Armed, ArmOutcome::Failed, ArmOutcome::Armed}));
    EXPECT_NE(results[1].error, QString());
    EXPECT_EQ(fake.pendingRequests(), (QList<NotificationRequest>{requests[0], requests[2]}));

    fake.setAddError(QStringLiteral("disk full"));
    const ArmResult diskFull{ArmOutcome::Failed, QStringLiteral("disk full")};
    EXPECT_EQ(addBatchAndWait(fake, {requests[0], requests[2]}), (QList<ArmResult>{diskFull, diskFull}));
    EXPECT_EQ(addBatchAndWait(fake, {}), QList<ArmResult>());
}

// A week armed, the application closed, and rows whose sound is lost: none at all, a
// path, a file that does not ship, a name that climbs out of the sound folder, or the
// default sound that earlier builds stored for such a name. The companion plays the
// default athan for an athan and the default reminder sound for a reminder; a row that is
// neither (the notice, a row of a format without slots) keeps the default notification
// sound.
TEST_F(LinuxNotificationCenterTest, CompanionPlaysTheDefaultOfTheKindForALostSound)
{
    const struct
    {
        int soundKind;  // as stored: 1 the default sound, 2 a named one
        const char *storedName;
    } lost[] = {
        {2, ""},
        {2, "/usr/share/sounds/freedesktop/stereo/bell.oga"},
        {2, "7_Athan Istanbul.m4a"},
        {2, "../sounds/2_Athan Madinah.m4a"},
        {2, "../../../../etc/passwd"},
        {1, ""},
    };
    const struct
    {
        QString slot;
        QString played;
    } kinds[] = {
        {NotificationSlot::athan(2), SoundLibrary::defaultAthanName()},
        {NotificationSlot::reminder(1, 2), SoundLibrary::defaultReminderName()},
        {NotificationSlot::notice(), SoundLibrary::defaultSoundName()},
        {QString(), SoundLibrary::defaultSoundName()},
    };
    const QString file = tempPath(QStringLiteral("notifications.sqlite"));
    struct Row
    {
        QString identifier;
        QString expected;
        QString what;
    };
    QList<Row> rows;
    int minute = 0;
    for (const auto &kind : kinds) {
        for (const auto &sound : lost) {
            NotificationRequest r = request(QStringLiteral("Dhuhr %1").arg(minute), {2026, 3, 10, 13, minute},
                                            NotificationSound::named(QStringLiteral("2_Athan Madinah.m4a")));
            r.slot = kind.slot;
            ASSERT_EQ(add(r), QString());
            // As a damaged settings file, an older build or another program left the row.
            SQLite::Database db(QFile::encodeName(file).toStdString(), SQLite::OPEN_READWRITE);
            SQLite::Statement lose(db, "UPDATE requests SET sound_kind = ?, sound_name = ? WHERE identifier = ?");
            lose.bind(1, sound.soundKind);
            lose.bind(2, sound.storedName);
            lose.bind(3, r.identifier.toStdString());
            ASSERT_EQ(lose.exec(), 1);
            rows.append({r.identifier, kind.played,
                         QStringLiteral("%1, kind %2, \"%3\"").arg(kind.slot).arg(sound.soundKind).arg(sound.storedName)});
            ++minute;
        }
    }
    // A sound that is there plays as it is, whatever the kind.
    NotificationRequest kept = request(QStringLiteral("Asr"), {2026, 3, 10, 13, minute},
                                       NotificationSound::named(QStringLiteral("2_Athan Madinah.m4a")));
    kept.slot = NotificationSlot::athan(3);
    ASSERT_EQ(add(kept), QString());
    rows.append({kept.identifier, QStringLiteral("2_Athan Madinah.m4a"), QStringLiteral("kept")});
    center.reset();

    FakeDesktopNotifier companionNotifier;
    FakeAudioPlayer companionPlayer;
    LinuxNotificationCenter companion(std::make_unique<NotificationStore>(file), companionNotifier, companionPlayer,
                                      LinuxNotificationCenter::Role::Companion);
    for (int m = 0; m < rows.size(); ++m) {
        SCOPED_TRACE(rows[m].what.toStdString());
        companionPlayer.clear();
        clock().setNow(utcAt(2026, 3, 10, 13, m));
        captureLog();
        EXPECT_EQ(companion.deliverDue(), 1);
        capturedLog();
        EXPECT_EQ(companionPlayer.played(), QStringList{rows[m].expected});
    }
    EXPECT_EQ(companionNotifier.shown().size(), rows.size()) << "each delivered once";
}

// The application and the companion both wake at the minute; one of them shows it.
TEST_F(LinuxNotificationCenterTest, AppAndCompanionNeverBothDeliver)
{
    FakeDesktopNotifier companionNotifier;
    FakeAudioPlayer companionPlayer;
    auto companion = makeCenter(companionNotifier, companionPlayer);
    for (int minute = 1; minute <= 5; ++minute)
        add(request(QStringLiteral("m%1").arg(minute), {2026, 3, 10, 12, minute}));

    for (int minute = 1; minute <= 5; ++minute) {
        clock().setNow(utcAt(2026, 3, 10, 12, minute));
        if (minute % 2) {
            companion->deliverDue();
            center->deliverDue();
        } else {
            center->deliverDue();
            companion->deliverDue();
        }
    }
    EXPECT_EQ(titles(companionNotifier.shown()), (QStringList{"m1", "m3", "m5"}));
    EXPECT_EQ(titles(notifier.shown()), (QStringList{"m2", "m4"}));
}

// While the application dispatches, a companion delivers nothing, so an athan is
// never heard from two processes at once.
TEST_F(LinuxNotificationCenterTest, CompanionLeavesDeliveryToTheRunningApplication)
{
    const QString file = tempPath(QStringLiteral("notifications.sqlite"));
    FakeDesktopNotifier companionNotifier;
    FakeAudioPlayer companionPlayer;
    LinuxNotificationCenter companion(std::make_unique<NotificationStore>(file), companionNotifier, companionPlayer,
                                      LinuxNotificationCenter::Role::Companion);
    add(request(QStringLiteral("Ishaa"), {2026, 3, 10, 12, 1}, NotificationSound::defaultSound()));
    clock().setNow(utcAt(2026, 3, 10, 12, 1));
    {
        QLockFile presence(LinuxNotificationCenter::presenceLockPath(file));
        ASSERT_TRUE(presence.tryLock(0));
        EXPECT_TRUE(companion.applicationIsDispatching());
        EXPECT_EQ(companion.deliverDue(), 0);
        EXPECT_EQ(center->pendingRequests().size(), 1);
    }
    EXPECT_FALSE(companion.applicationIsDispatching());
    EXPECT_EQ(companion.deliverDue(), 1);
    EXPECT_EQ(titles(companionNotifier.shown()), QStringList{"Ishaa"});
    EXPECT_EQ(companionPlayer.played(), QStringList{SoundLibrary::defaultSoundName()});
}

TEST_F(LinuxNotificationCenterTest, DispatchingApplicationHoldsThePresenceLock)
{
    FakeDesktopNotifier companionNotifier;
    FakeAudioPlayer companionPlayer;
    LinuxNotificationCenter companion(std::make_unique<NotificationStore>(tempPath(QStringLiteral("notifications.sqlite"))),
                                      companionNotifier, companionPlayer, LinuxNotificationCenter::Role::Companion);
    EXPECT_FALSE(companion.applicationIsDispatching());
    center->startDispatching();
    EXPECT_TRUE(companion.applicationIsDispatching());
    center->stopDispatching();
    EXPECT_FALSE(companion.applicationIsDispatching());
}

// The application and the companion on a notification file of a newer version whose
// layout refuses what this version writes: what it holds is delivered once, by one of
// them; this morning's request, long past, is not marked in it; nothing new is armed in
// it; and it is left byte for byte as it was.
TEST_F(LinuxNotificationCenterTest, NewerFileThatRefusesWhatIsArmedIsDeliveredAndLeftAsItIs)
{
    const QString file = tempPath(QStringLiteral("newer/notifications.sqlite"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    writeNewerNotificationFile(file, kRequestColumnsOfFormat5 + ", priority INTEGER NOT NULL");
    armInNewerNotificationFile(file, QStringLiteral("Fajr"), utcAt(2026, 3, 10, 5, 10));
    armInNewerNotificationFile(file, QStringLiteral("Dhuhr"), utcAt(2026, 3, 10, 12, 31));
    const auto before = notificationFileAsItIs(file);

    FakeDesktopNotifier appNotifier;
    FakeDesktopNotifier companionNotifier;
    FakeAudioPlayer appPlayer;
    FakeAudioPlayer companionPlayer;
    {
        captureLog();
        LinuxNotificationCenter app(std::make_unique<NotificationStore>(file), appNotifier, appPlayer,
                                    LinuxNotificationCenter::Role::Application);
        LinuxNotificationCenter companion(std::make_unique<NotificationStore>(file), companionNotifier,
                                          companionPlayer, LinuxNotificationCenter::Role::Companion);
        EXPECT_TRUE(app.refusedByNewerVersion());
        EXPECT_FALSE(app.deliversOnlyWhileOpen()) << "the companion reads what it holds";

        clock().setNow(utcAt(2026, 3, 10, 12, 31));
        EXPECT_EQ(companion.deliverDue(), 1);
        EXPECT_EQ(app.deliverDue(), 0);
        clock().setNow(utcAt(2026, 3, 10, 12, 32));
        EXPECT_EQ(app.deliverDue(), 0);
        EXPECT_EQ(companion.deliverDue(), 0);

        std::optional<QList<ArmResult>> armed;
        app.replacePendingRequests({request(QStringLiteral("Asr"), {2026, 3, 10, 15, 52})},
                                   [&](const QList<ArmResult> &results) { armed = results; });
        processEvents();
        capturedLog();
        ASSERT_TRUE(armed.has_value());
        EXPECT_EQ(armed->value(0).outcome, ArmOutcome::Failed);
    }
    EXPECT_EQ(titles(companionNotifier.shown()), QStringList{"Tuvalek(Dhuhr)"});
    EXPECT_TRUE(appNotifier.shown().isEmpty());
    EXPECT_EQ(notificationFileAsItIs(file), before);
}

TEST_F(LinuxNotificationCenterTest, IdentifiersAreFreshUuids)
{
    QSet<QString> ids;
    for (int i = 0; i < 100; ++i)
        ids.insert(NotificationCenter::newIdentifier());
    EXPECT_EQ(ids.size(), 100);
    EXPECT_FALSE(QUuid::fromString(*ids.begin()).isNull());
}

TEST(DBusDesktopNotifierTest, WithoutASessionBusPrintsOneLineAndGoesOn)
{
    DBusDesktopNotifier notifier(QDBusConnection(QStringLiteral("tuvalek-no-such-connection")));
    captureLog();
    notifier.show(QStringLiteral("Tuvalek(12:05)"), QStringLiteral("Makkah | Athan of Dhuhr"));
    const std::string printed = capturedLog();
    EXPECT_EQ(printed, "No D-Bus session bus; notification not shown: Tuvalek(12:05)\n");
    EXPECT_EQ(notifier.pendingCalls(), 0);
}

TEST_F(LinuxNotificationCenterTest, NotificationTheDesktopCouldNotShowIsRetriedForFifteenMinutes)
{
    const QString noService = QStringLiteral(
        "The name org.freedesktop.Notifications was not provided by any .service files");
    const NotificationRequest dhuhr =
        request(QStringLiteral("Dhuhr"), {2026, 3, 10, 12, 5}, NotificationSound::named(QStringLiteral("1_Athan Makkah.m4a")));
    const NotificationRequest asr = request(QStringLiteral("Asr"), {2026, 3, 10, 15, 30});
    ASSERT_EQ(add(dhuhr), QString());
    ASSERT_EQ(add(asr), QString());
    notifier.setFailure(noService);

    // Rows: the clock, how many are handed to the desktop, whether the desktop works by
    // then, and the outcome stored afterwards.
    struct Step
    {
        QDateTime now;
        int attempted;
        bool desktopWorks;
        const char *outcome;
    } steps[] = {
        {utcAt(2026, 3, 10, 12, 5, 0), 1, false, "failed"},
        {utcAt(2026, 3, 10, 12, 5, 40), 0, false, "failed"},  // once a minute
        {utcAt(2026, 3, 10, 12, 6, 0), 1, false, "failed"},
        {utcAt(2026, 3, 10, 12, 7, 0), 1, true, "delivered"},  // the service came up
        {utcAt(2026, 3, 10, 12, 8, 0), 0, true, "delivered"},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.now.toString(Qt::ISODate).toStdString());
        notifier.setFailure(step.desktopWorks ? QString() : noService);
        clock().setNow(step.now);
        EXPECT_EQ(center->deliverDue(), step.attempted);
        processEvents();
        const std::optional<NotificationStore::Outcome> outcome = center->store().outcomeOf(dhuhr.identifier);
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(outcome->outcome, QLatin1String(step.outcome));
        if (!step.desktopWorks)
            EXPECT_EQ(outcome->error, noService);
        else
            EXPECT_EQ(outcome->error, QString()) << "a delivered notification keeps no earlier error";
    }
    EXPECT_EQ(titles(notifier.shown()), QStringList{"Dhuhr"});
    // The athan played at its minute although nothing was shown, and only then.
    EXPECT_EQ(player.played(), QStringList{"1_Athan Makkah.m4a"});

    // A desktop that never comes back: tried each minute while less than 15 minutes late.
    notifier.setFailure(noService);
    clock().setNow(utcAt(2026, 3, 10, 15, 30, 0));
    EXPECT_EQ(center->deliverDue(), 1);
    processEvents();
    int attempts = 1;
    for (int minute = 31; minute <= 50; ++minute) {
        clock().setNow(utcAt(2026, 3, 10, 15, minute, 0));
        attempts += center->deliverDue();
        processEvents();
    }
    EXPECT_EQ(attempts, 16);  // 15:30 .. 15:45
    EXPECT_EQ(center->store().outcomeOf(asr.identifier)->outcome, QStringLiteral("failed"));
}

// The application holds the presence lock but hangs (or was stopped) across the minute:
// the companion delivers a few seconds late, and the application, when it comes back,
// shows and plays nothing of it again.
TEST_F(LinuxNotificationCenterTest, CompanionDeliversWhatAHungApplicationLeft)
{
    const QString file = tempPath(QStringLiteral("notifications.sqlite"));
    FakeDesktopNotifier companionNotifier;
    FakeAudioPlayer companionPlayer;
    LinuxNotificationCenter companion(std::make_unique<NotificationStore>(file), companionNotifier, companionPlayer,
                                      LinuxNotificationCenter::Role::Companion);
    NotificationRequest fajr = request(QStringLiteral("Fajr"), {2026, 3, 10, 12, 5},
                                       NotificationSound::named(QStringLiteral("1_Athan Makkah.m4a")));
    fajr.slot = NotificationSlot::athan(0);
    NotificationRequest asr = request(QStringLiteral("Asr"), {2026, 3, 10, 12, 10},
                                      NotificationSound::named(QStringLiteral("1_Athan Makkah.m4a")));
    asr.slot = NotificationSlot::athan(3);
    add(fajr);
    add(asr);
    center->startDispatching();
    ASSERT_TRUE(companion.applicationIsDispatching());

    // Rows: the moment, who looks, and how many it delivers.
    const struct
    {
        QDateTime now;
        bool byCompanion;
        int delivered;
    } steps[] = {
        {utcAt(2026, 3, 10, 12, 5, 0), true, 0},   // the application's few seconds
        {utcAt(2026, 3, 10, 12, 5, 4), true, 0},
        {utcAt(2026, 3, 10, 12, 5, 5), true, 1},   // still unclaimed: the companion's
        {utcAt(2026, 3, 10, 12, 7, 30), false, 0}, // the application resumes
        {utcAt(2026, 3, 10, 12, 10, 0), false, 1}, // on time: the application's
        {utcAt(2026, 3, 10, 12, 10, 6), true, 0},
    };
    for (const auto &step : steps) {
        clock().setNow(step.now);
        EXPECT_EQ(step.byCompanion ? companion.deliverDue() : center->deliverDue(), step.delivered)
            << step.now.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(titles(companionNotifier.shown()), QStringList{"Fajr"});
    EXPECT_EQ(companionPlayer.played(), QStringList{"1_Athan Makkah.m4a"});
    EXPECT_EQ(titles(notifier.shown()), QStringList{"Asr"});
    EXPECT_EQ(player.played(), QStringList{"1_Athan Makkah.m4a"});
    // The home tab of the resumed application does not sound the companion's athan.
    EXPECT_FALSE(center->claimSound(NotificationSlot::athan(0), {2026, 3, 10, 12, 5}));
    center->stopDispatching();
}

// A notification counts as shown once the desktop has answered: until then it is this
// process's "sending", not shown again at the next minute; a quit waits for the answer.
TEST_F(LinuxNotificationCenterTest, NotificationCountsAsShownOnlyOnceTheDesktopAnswers)
{
    NotificationRequest dhuhr = request(QStringLiteral("Dhuhr"), {2026, 3, 10, 12, 5},
                                        NotificationSound::named(QStringLiteral("1_Athan Makkah.m4a")));
    dhuhr.slot = NotificationSlot::athan(2);
    NotificationRequest asr = request(QStringLiteral("Asr"), {2026, 3, 10, 15, 30});
    add(dhuhr);
    add(asr);
    notifier.setHoldAnswers(true);
    const auto outcome = [this](const NotificationRequest &r) {
        return center->store().outcomeOf(r.identifier).value_or(NotificationStore::Outcome{}).outcome;
    };

    clock().setNow(utcAt(2026, 3, 10, 12, 5));
    EXPECT_EQ(center->deliverDue(), 1);
    processEvents();
    EXPECT_EQ(outcome(dhuhr), QStringLiteral("sending"));
    clock().setNow(utcAt(2026, 3, 10, 12, 6));
    EXPECT_EQ(center->deliverDue(), 0) << "its answer is still to come";
    notifier.answerHeld();
    EXPECT_EQ(outcome(dhuhr), QStringLiteral("delivered"));

    // Quitting with Asr under way: the answer that comes within the wait is recorded.
    clock().setNow(utcAt(2026, 3, 10, 15, 30));
    EXPECT_EQ(center->deliverDue(), 1);
    QTimer::singleShot(0, &notifier, [this] { notifier.answerHeld(); });
    EXPECT_TRUE(center->finishDeliveries(30000));
    EXPECT_EQ(outcome(asr), QStringLiteral("delivered"));
    EXPECT_EQ(titles(notifier.shown()), (QStringList{"Dhuhr", "Asr"}));
    EXPECT_EQ(player.played(), QStringList{"1_Athan Makkah.m4a"});
}

// The companion was killed after it claimed the athan and before the desktop answered:
// the next process to look shows it, once, and sounds it, while it is recent enough.
TEST_F(LinuxNotificationCenterTest, AthanLeftUnansweredByAKilledCompanionComesOnceAfterRestart)
{
    NotificationRequest fajr = request(QStringLiteral("Fajr"), {2026, 3, 10, 5, 7},
                                       NotificationSound::named(QStringLiteral("1_Athan Makkah.m4a")));
    fajr.slot = NotificationSlot::athan(0);
    clock().setNow(utcAt(2026, 3, 10, 5, 0));
    ASSERT_EQ(add(fajr), QString());
    center.reset();  // no connection open while the companion is forked
    ClaimingProcess companion(tempPath(QStringLiteral("notifications.sqlite")), fajr.trigger,
                              {2026, 3, 10, 4, 52});
    ASSERT_EQ(companion.claimed(), 1);
    companion.kill9();
    center = makeCenter(notifier, player);

    for (int minute = 8; minute <= 12; ++minute) {
        clock().setNow(utcAt(2026, 3, 10, 5, minute));
        EXPECT_EQ(center->deliverDue(), minute == 8 ? 1 : 0) << minute;
        processEvents();
    }
    EXPECT_EQ(titles(notifier.shown()), QStringList{"Fajr"});
    EXPECT_EQ(player.played(), QStringList{"1_Athan Makkah.m4a"});
    EXPECT_EQ(center->store().outcomeOf(fajr.identifier)->outcome, QStringLiteral("delivered"));
}

// With the application open, the athan's notification and the home tab's athan come in
// the same minute, in either order: one sound.
TEST_F(LinuxNotificationCenterTest, NotificationAndTheHomeTabSoundTheAthanOnce)
{
    for (const bool homeTabFirst : {false, true}) {
        SCOPED_TRACE(homeTabFirst);
        player.clear();
        const NotificationDateComponents minute{2026, 3, homeTabFirst ? 11 : 10, 5, 7};
        NotificationRequest fajr = request(QStringLiteral("Fajr"), minute,
                                           NotificationSound::named(QStringLiteral("1_Athan Makkah.m4a")));
        fajr.slot = NotificationSlot::athan(0);
        clock().setNow(utcAt(minute.year, minute.month, minute.day, minute.hour - 1, 0));
        add(fajr);
        clock().setNow(utcAt(minute.year, minute.month, minute.day, minute.hour, minute.minute));
        bool homeTabPlays = false;
        if (homeTabFirst)
            homeTabPlays = center->claimSound(NotificationSlot::athan(0), minute);
        EXPECT_EQ(center->deliverDue(), 1);
        if (!homeTabFirst)
            homeTabPlays = center->claimSound(NotificationSlot::athan(0), minute);
        EXPECT_EQ(homeTabPlays, homeTabFirst);
        EXPECT_EQ(player.played().size(), homeTabFirst ? 0 : 1);
    }
    EXPECT_EQ(titles(notifier.shown()), (QStringList{"Fajr", "Fajr"}));
}

// An application whose store could not write its file (a read-only folder at the start,
// or a folder where the file should be) asks for the coming days to be armed again once
// the minute's claim finds that it can: what failed meanwhile is armed by the next save.
// A replacement of the whole week that finds it writable arms it itself. The companion
// cannot arm and asks nothing.
TEST_F(LinuxNotificationCenterTest, ApplicationAsksForARearmWhenItsStoreCanBeWrittenAgain)
{
    center.reset();
    using Role = LinuxNotificationCenter::Role;
    const struct
    {
        const char *name;
        bool folderInItsPlace;  // otherwise a read-only folder
        Role role;
        bool byAReplacement;  // otherwise by the minute's claim
        int saveAlarmState;
    } cases[] = {
        {"read-only folder, application, claim", false, Role::Application, false, 1},
        {"read-only folder, application, the week replaced", false, Role::Application, true, 0},
        {"folder in its place, application, claim", true, Role::Application, false, 1},
        {"read-only folder, companion, claim", false, Role::Companion, false, 0},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString dir = tempPath(QStringLiteral("data%1").arg(n++));
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString file = dir + QStringLiteral("/notifications.sqlite");
        if (c.folderInItsPlace)
            ASSERT_TRUE(QDir().mkpath(file));
        else
            NotificationStore(file).setAuthorization(AuthorizationStatus::Authorized);
        FaultyFileSystem files(dir);
        if (!c.folderInItsPlace)
            files.setFault(FaultyFileSystem::Fault::ReadOnlyFolder);
        captureLog();
        LinuxNotificationCenter centre(std::make_unique<NotificationStore>(file), notifier, player, c.role);
        capturedLog();
        ASSERT_NE(centre.store().access(), NotificationStore::Access::ReadWrite);
        QSignalSpy statusChanged(&centre, &NotificationCenter::storeStatusChanged);
        store().setInt(QStringLiteral("save_alarm_state"), 0);

        files.setFault(FaultyFileSystem::Fault::None);
        if (c.folderInItsPlace) {
            ASSERT_TRUE(QDir(file).removeRecursively());
        }
        clock().setNow(utcAt(2026, 3, 10, 12, 1));
        if (c.byAReplacement)
            centre.replacePendingRequests({request(QStringLiteral("Asr"), {2026, 3, 10, 15, 52})});
        else
            centre.deliverDue();
        processEvents();
        EXPECT_EQ(centre.store().access(), NotificationStore::Access::ReadWrite);
        EXPECT_EQ(store().intValue(QStringLiteral("save_alarm_state")), c.saveAlarmState);
        // What the shell tells changes: the application's file is no longer only read, or
        // no longer missing. The companion tells nothing.
        EXPECT_EQ(statusChanged.count(), c.role == Role::Application ? 1 : 0);
        EXPECT_FALSE(centre.deliversOnlyWhileOpen());
        EXPECT_FALSE(centre.cannotArm());
    }
}

TEST_F(LinuxNotificationCenterTest, ApplicationAsksForARearmWhenItsStoreWasRecreated)
{
    center.reset();
    // Rows: whether the file is damaged, the role of the centre, and whether the coming
    // days are then marked for arming again ("save_alarm_state" = 1).
    struct Case
    {
        const char *name;
        bool damaged;
        LinuxNotificationCenter::Role role;
        int saveAlarmState;
    } cases[] = {
        {"sound file, application", false, LinuxNotificationCenter::Role::Application, 0},
        {"damaged file, application", true, LinuxNotificationCenter::Role::Application, 1},
        // The companion cannot arm: the application does at its next start.
        {"damaged file, companion", true, LinuxNotificationCenter::Role::Companion, 0},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = tempPath(QStringLiteral("rearm%1.sqlite").arg(n++));
        {
            NotificationStore first(file);
            ASSERT_EQ(first.add(request(QStringLiteral("Fajr"), {2026, 3, 11, 5, 0}), {2026, 3, 10, 12, 0}),
                      NotificationStore::AddOutcome::Armed);
        }
        if (c.damaged) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            const qint64 size = f.size();
            ASSERT_GT(size, 4096);
            f.seek(4096);
            f.write(QByteArray(int(size - 4096), char(0x5a)));
        }
        store().setInt(QStringLiteral("save_alarm_state"), 0);
        captureLog();
        LinuxNotificationCenter other(std::make_unique<NotificationStore>(file), notifier, player, c.role);
        capturedLog();
        EXPECT_EQ(store().intValue(QStringLiteral("save_alarm_state")), c.saveAlarmState);
    }
}
