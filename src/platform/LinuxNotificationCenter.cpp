#include "platform/LinuxNotificationCenter.h"

#include "platform/AudioPlayer.h"
#include "platform/Clock.h"
#include "platform/ClockJumpWatcher.h"
#include "platform/DesktopNotifier.h"
#include "platform/LogCategories.h"
#include "platform/RuntimeFolder.h"
#include "platform/SettingsKeys.h"
#include "platform/SoundLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMetaObject>
#include <QPointer>

#include <utility>

namespace {

// Only the instant counts: requests carry the offset of their own clock.
QDateTime instantNow()
{
    return Clock::instance().now();
}

// Timers may wake a little early; this keeps a wake on the right side of the minute.
constexpr int WakeMarginMsecs = 20;

} // namespace

LinuxNotificationCenter::LinuxNotificationCenter(std::unique_ptr<NotificationStore> store,
                                                 DesktopNotifier &notifier, AudioPlayer &player, Role role,
                                                 QObject *parent)
    : NotificationCenter(parent)
    , m_store(std::move(store))
    , m_notifier(notifier)
    , m_player(player)
    , m_role(role)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &LinuxNotificationCenter::wake);
    // What a damaged store held armed is gone with it: the application asks for the
    // coming days to be armed again. The companion cannot; the next start of the
    // application does.
    if (m_role == Role::Application && m_store->wasRecreated())
        Keys::SaveAlarmState.write(1);
    m_onlyWhileOpen = deliversOnlyWhileOpen();
    m_refusedByNewer = refusedByNewerVersion();
    m_cannotArm = cannotArm();
}

void LinuxNotificationCenter::followStore()
{
    // Changes made while the file could not be written, and weeks that failed to be armed,
    // are armed by the next save, with the settings of then. The companion cannot arm.
    if (m_store->takeWritableAgain() && m_role == Role::Application)
        Keys::SaveAlarmState.write(1);
    const bool onlyWhileOpen = deliversOnlyWhileOpen();
    const bool refusedByNewer = refusedByNewerVersion();
    const bool cannot = cannotArm();
    if (onlyWhileOpen == m_onlyWhileOpen && refusedByNewer == m_refusedByNewer && cannot == m_cannotArm)
        return;
    m_onlyWhileOpen = onlyWhileOpen;
    m_refusedByNewer = refusedByNewer;
    m_cannotArm = cannot;
    emit storeStatusChanged();
}

LinuxNotificationCenter::~LinuxNotificationCenter()
{
    if (&NotificationCenter::current() == this)
        NotificationCenter::setCurrent(nullptr);
}

void LinuxNotificationCenter::requestAuthorization(AuthorizationOptions options, AuthorizationCompletion completion)
{
    Q_UNUSED(options);
    // On this desktop the application's own question is the system's prompt: until the
    // user answers it, a request waits for that answer instead of taking one.
    const AuthorizationStatus status = m_store->authorization();
    if (status == AuthorizationStatus::NotDetermined) {
        if (completion)
            m_waitingForDecision.append(std::move(completion));
        return;
    }
    const bool granted = status == AuthorizationStatus::Authorized;
    if (completion) {
        QMetaObject::invokeMethod(
            this, [completion, granted] { completion(granted, QString()); }, Qt::QueuedConnection);
    }
}

AuthorizationStatus LinuxNotificationCenter::authorizationStatus() const
{
    return m_store->authorization();
}

void LinuxNotificationCenter::setUserDecision(bool allowed)
{
    m_store->setAuthorization(allowed ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied,
                              AuthorizationOption::Alert | AuthorizationOption::Sound);
    followStore();
    // Every request that waited for the question is answered now, in the order it came.
    const QList<AuthorizationCompletion> waiting = std::exchange(m_waitingForDecision, {});
    for (const AuthorizationCompletion &completion : waiting) {
        QMetaObject::invokeMethod(
            this, [completion, allowed] { completion(allowed, QString()); }, Qt::QueuedConnection);
    }
    emit authorizationChanged();
}

int LinuxNotificationCenter::waitingForDecision() const
{
    return int(m_waitingForDecision.size());
}

void LinuxNotificationCenter::add(const NotificationRequest &request, AddCompletion completion)
{
    BatchCompletion batchCompletion;
    if (completion)
        batchCompletion = [completion](const QList<ArmResult> &results) { completion(results.value(0).error); };
    addBatch({request}, std::move(batchCompletion));
}

void LinuxNotificationCenter::addBatch(const QList<NotificationRequest> &requests, BatchCompletion completion)
{
    write(requests, std::move(completion), false);
}

void LinuxNotificationCenter::replacePendingRequests(const QList<NotificationRequest> &requests,
                                                     BatchCompletion completion)
{
    write(requests, std::move(completion), true);
}

void LinuxNotificationCenter::write(const QList<NotificationRequest> &requests, BatchCompletion completion,
                                    bool replaceAll)
{
    const NotificationDateComponents now = NotificationDateComponents::fromDateTime(instantNow());
    QStringList errors;
    const QList<NotificationStore::AddOutcome> outcomes =
        replaceAll ? m_store->replacePending(requests, now, &errors) : m_store->addMany(requests, now, &errors);
    followStore();
    bool dueNow = false;
    for (qsizetype i = 0; i < requests.size(); ++i) {
        dueNow = dueNow
            || (outcomes.value(i) == NotificationStore::AddOutcome::Armed
                && requests[i].trigger.instantSecs() <= now.instantSecs());
    }
    if (dueNow && m_dispatching)
        QMetaObject::invokeMethod(this, &LinuxNotificationCenter::wake, Qt::QueuedConnection);
    if (completion) {
        QList<ArmResult> results;
        results.reserve(requests.size());
        for (qsizetype i = 0; i < requests.size(); ++i)
            results.append({outcomes.value(i, ArmOutcome::Failed), errors.value(i)});
        QMetaObject::invokeMethod(this, [completion, results] { completion(results); }, Qt::QueuedConnection);
    }
}

void LinuxNotificationCenter::removeAllPendingRequests()
{
    m_store->removeAllPending();
    followStore();
}

QList<NotificationRequest> LinuxNotificationCenter::pendingRequests() const
{
    return m_store->pending();
}

QString LinuxNotificationCenter::presenceLockPath(const QString &storeFilePath)
{
    // In the runtime folder, which stays writable when the data folder is full or
    // read-only; beside the store only when there is none.
    const QString runtime = RuntimeFolder::fileFor(storeFilePath, QStringLiteral("app.lock"));
    return runtime.isEmpty() ? QFileInfo(storeFilePath).dir().filePath(QStringLiteral("tuvalek-app.lock")) : runtime;
}

bool LinuxNotificationCenter::applicationIsDispatching() const
{
    if (!m_store->isPersistent())
        return false;
    QLockFile probe(presenceLockPath(m_store->filePath()));
    probe.setStaleLockTime(0);  // only a dead owner makes it stale, not its age
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    return probe.error() == QLockFile::LockFailedError;
}

bool LinuxNotificationCenter::deliversOnlyWhileOpen() const
{
    return m_role == Role::Application && m_store->access() == NotificationStore::Access::Memory;
}

bool LinuxNotificationCenter::refusedByNewerVersion() const
{
    return m_store->refusedByNewerFormat();
}

bool LinuxNotificationCenter::cannotArm() const
{
    if (m_role != Role::Application || m_store->refusedByNewerFormat())
        return false;
    // A file that is only read takes nothing new: known before the first week is refused.
    return m_store->access() == NotificationStore::Access::ReadOnly || m_store->lastWriteRefused();
}

bool LinuxNotificationCenter::claimSound(const QString &slot, const NotificationDateComponents &minute)
{
    return m_store->claimSound(slot, minute, instantNow().toMSecsSinceEpoch());
}

int LinuxNotificationCenter::deliverDue()
{
    const QDateTime now = instantNow();
    // The application delivers at the minute; a companion beside it takes only what the
    // application has left unclaimed for a few seconds, and nothing at all when the two
    // cannot see each other's claims (no file and no runtime folder to share them in).
    const bool besideApplication = m_role == Role::Companion && applicationIsDispatching();
    if (besideApplication && !m_store->claimsAreShared())
        return 0;
    const QDateTime dueBy = besideApplication ? now.addSecs(-CompanionGraceSeconds) : now;
    const NotificationStore::Claim claim =
        m_store->claimDue(NotificationDateComponents::fromDateTime(dueBy),
                          NotificationDateComponents::fromDateTime(now.addSecs(-60LL * LateLimitMinutes)),
                          now.toMSecsSinceEpoch());
    followStore();

    for (const NotificationRequest &request : claim.missed)
        qCInfo(lcNotifications).noquote() << "Notification missed while the computer was off or asleep:" << request.title;
    if (claim.due.isEmpty())
        return 0;

    // Only what the user allowed: nothing while the question is still unanswered.
    const bool allowed = m_store->authorization() == AuthorizationStatus::Authorized;
    if (!allowed) {
        // Not shown, and recorded so: it does not count as delivered, and its minute is
        // over before it could be shown once notifications are allowed again.
        for (qsizetype i = 0; i < claim.due.size(); ++i) {
            m_store->recordRefused(claim.dueRows.value(i, -1), now.toMSecsSinceEpoch());
            qCInfo(lcNotifications).noquote()
                << QStringLiteral("Notification %1 %2.").arg(claim.due[i].title, NotificationStore::refusedReason());
        }
        return 0;
    }
    bool soundStarted = false;
    for (qsizetype i = 0; i < claim.due.size(); ++i) {
        const NotificationRequest &request = claim.due[i];
        const bool retry = claim.dueRetries.value(i);
        const qint64 row = claim.dueRows.value(i, -1);
        QPointer<LinuxNotificationCenter> self(this);
        // Delivered only once the desktop has answered: a process that ends before the
        // answer leaves the request "sending", and the next start offers it again.
        m_notifier.show(request.title, request.body, [self, row, title = request.title](const QString &error) {
            if (!self)
                return;
            const qint64 at = Clock::instance().now().toMSecsSinceEpoch();
            if (error.isEmpty()) {
                self->m_store->recordShown(row, at);
                return;
            }
            if (self->m_store->recordFailure(row, error, at)) {
                qCWarning(lcNotifications).noquote()
                    << QStringLiteral("Notification %1 not shown (%2); trying again each minute for %3 minutes.")
                           .arg(title, error)
                           .arg(LateLimitMinutes);
            }
        });
        // One sound at a time: the first of the minute (the athan before its reminders),
        // whether or not the desktop shows the notification; a retry does not play again,
        // nor a sound that another player (the home tab, another process) has taken.
        if (!retry && !soundStarted && request.sound.kind() != NotificationSound::Kind::None) {
            // A lost sound is stood in for by its kind's default: an athan stays an athan.
            // The default sound is its kind's too (earlier builds stored it for a lost one).
            const SoundLibrary::Purpose purpose = NotificationSlot::soundPurpose(request.slot);
            const QString name = request.sound.kind() == NotificationSound::Kind::Named
                ? request.sound.name()
                : SoundLibrary::fallbackFor(QString(), purpose);
            if (request.slot.isEmpty()
                || m_store->claimSound(request.slot, request.trigger, now.toMSecsSinceEpoch()))
                m_player.play(name, purpose);
            soundStarted = true;
        }
        emit delivered(request);
    }
    return int(claim.due.size());
}

void LinuxNotificationCenter::startDispatching()
{
    if (m_dispatching)
        return;
    m_dispatching = true;
    if (!m_jumps) {
        m_jumps = new ClockJumpWatcher(this);
        connect(m_jumps, &ClockJumpWatcher::clockChanged, this, [this] {
            if (m_dispatching)
                wake();
        });
    }
    wake();
}

bool LinuxNotificationCenter::finishDeliveries(int limitMsecs)
{
    stopDispatching();
    // Events are processed by hand: once the application has been asked to quit, a
    // nested event loop would return at once.
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(limitMsecs);
    while (m_notifier.pendingCalls() > 0 && limit.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The answers received meanwhile were written by their completions.
    return m_notifier.pendingCalls() == 0;
}

void LinuxNotificationCenter::stopDispatching()
{
    m_dispatching = false;
    m_timer.stop();
    m_presence.reset();
}

void LinuxNotificationCenter::holdPresence()
{
    if (m_role != Role::Application || !m_store->isPersistent() || m_presence)
        return;
    m_presence = std::make_unique<QLockFile>(presenceLockPath(m_store->filePath()));
    m_presence->setStaleLockTime(0);
    // Held by another copy of the application (which delivers too; the store keeps
    // each request to one of us), or a companion probing it right now: try again at
    // the next wake.
    if (!m_presence->tryLock(0))
        m_presence.reset();
}

void LinuxNotificationCenter::wake()
{
    if (!m_dispatching)
        return;
    holdPresence();
    deliverDue();
    scheduleNextWake();
}

void LinuxNotificationCenter::scheduleNextWake()
{
    // Every offset in use is a whole number of minutes, so each clock's minute starts
    // with UTC's.
    const int intoMinute = int(instantNow().toMSecsSinceEpoch() % 60000);
    int wait = 60000 - intoMinute + WakeMarginMsecs;
    // A companion looks again once the application's few seconds are over.
    const int graceWake = CompanionGraceSeconds * 1000 + WakeMarginMsecs;
    if (m_role == Role::Companion && intoMinute < graceWake)
        wait = graceWake - intoMinute;
    m_timer.start(wait);
}

LinuxNotificationCenter *LinuxNotificationCenter::installDefault(AudioPlayer &player, QObject *parent)
{
    QObject *owner = parent ? parent : QCoreApplication::instance();
    auto *notifier = new DBusDesktopNotifier(owner);
    auto *center = new LinuxNotificationCenter(std::make_unique<NotificationStore>(NotificationStore::defaultFilePath()),
                                               *notifier, player, Role::Application, owner);
    NotificationCenter::setCurrent(center);
    center->startDispatching();
    return center;
}
