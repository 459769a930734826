#pragma once

#include "platform/NotificationCenter.h"
#include "platform/NotificationStore.h"

#include <QTimer>

#include <atomic>
#include <memory>

class AudioPlayer;
class ClockJumpWatcher;
class DesktopNotifier;
class QLockFile;

// The notification centre of the Linux desktop. Requests and the permission live in a
// NotificationStore, so nothing armed is lost when the application closes or crashes;
// the companion program (tuvalek-notifier) delivers from the same file while the
// application is closed, and the store makes sure only one of them delivers a request.
//
// Delivery shows the notification through the DesktopNotifier and plays its sound
// through the AudioPlayer. "Now" is Clock::instance()'s instant: a request fires at the
// instant its trigger names, whatever the device's time zone is then or was when it was
// armed.
class LinuxNotificationCenter final : public NotificationCenter
{
    Q_OBJECT
public:
    // A request found more than this many minutes after its minute (the machine was
    // off or asleep) is dropped rather than shown late.
    static constexpr int LateLimitMinutes = 15;

    // Who delivers. While an application centre is dispatching, a companion leaves each
    // minute's requests to it for CompanionGraceSeconds and then delivers what is still
    // unclaimed (an application that hangs, or was stopped, across the minute). The store
    // gives each request to one process and each sound to one player, so nothing is
    // shown or heard twice whoever delivers it.
    enum class Role { Application, Companion };
    static constexpr int CompanionGraceSeconds = 5;

    // `notifier` and `player` are not owned and must outlive the centre.
    LinuxNotificationCenter(std::unique_ptr<NotificationStore> store, DesktopNotifier &notifier,
                            AudioPlayer &player, Role role = Role::Application, QObject *parent = nullptr);
    ~LinuxNotificationCenter() override;

    // While the user has not answered, the completion waits for setUserDecision().
    void requestAuthorization(AuthorizationOptions options, AuthorizationCompletion completion) override;
    AuthorizationStatus authorizationStatus() const override;
    // Records the answer and then answers every request that waited for it.
    void setUserDecision(bool allowed) override;
    // Requests still waiting for the user's answer.
    int waitingForDecision() const;
    void add(const NotificationRequest &request, AddCompletion completion = {}) override;
    // One durable write to the store for the whole batch.
    void addBatch(const QList<NotificationRequest> &requests, BatchCompletion completion = {}) override;
    // One durable write to the store: the old set is removed and the new one armed together.
    void replacePendingRequests(const QList<NotificationRequest> &requests, BatchCompletion completion = {}) override;
    void removeAllPendingRequests() override;
    QList<NotificationRequest> pendingRequests() const override;
    // The application's store could not open its file and holds what is armed in memory,
    // where the companion cannot read it.
    bool deliversOnlyWhileOpen() const override;
    bool refusedByNewerVersion() const override;
    // The application's centre, whose file is only read or refused its last requests (a
    // full disk), until a later write keeps what it is given.
    bool cannotArm() const override;
    // In the store, so the companion's claims count too.
    bool claimSound(const QString &slot, const NotificationDateComponents &minute) override;

    // Delivers every request whose minute has come and that no other process has
    // delivered or is delivering (a companion, while the application dispatches, only those whose minute
    // began CompanionGraceSeconds ago or more). Returns how many were handed to the
    // desktop; while notifications are not allowed none is, and each is recorded as not
    // shown for that reason.
    int deliverDue();

    // Wakes at every minute (the earliest any request can be due, also for requests
    // armed by another process), a companion also CompanionGraceSeconds after it, and at
    // once after the system clock is set.
    void startDispatching();
    void stopDispatching();
    bool isDispatching() const { return m_dispatching; }
    // Before the process ends: stops dispatching and waits, at most `limitMsecs`, for
    // the desktop's answers to the notifications under way, so that they are recorded
    // as shown (one without an answer is offered again at the next start). Returns
    // whether every answer came.
    bool finishDeliveries(int limitMsecs);

    NotificationStore &store() { return *m_store; }

    // The lock an application centre holds while it dispatches: in the runtime folder,
    // named after the store file (beside the store file when there is no runtime folder).
    static QString presenceLockPath(const QString &storeFilePath);
    // True while a live application process holds the presence lock of this store.
    bool applicationIsDispatching() const;

    // The centre of the running application: the store in the data folder, the
    // session bus and the given player; dispatching. Installed as current().
    static LinuxNotificationCenter *installDefault(AudioPlayer &player, QObject *parent = nullptr);

signals:
    // After a request was handed to the desktop by this process.
    void delivered(const NotificationRequest &request);

private:
    void write(const QList<NotificationRequest> &requests, BatchCompletion completion, bool replaceAll);
    void wake();
    void scheduleNextWake();
    void holdPresence();
    // After a call that may have changed what the store can do: a store that can write its
    // file again has the application arm the coming days again.
    void followStore();

    std::unique_ptr<NotificationStore> m_store;
    DesktopNotifier &m_notifier;
    AudioPlayer &m_player;
    const Role m_role;
    QTimer m_timer;
    ClockJumpWatcher *m_jumps = nullptr;
    std::unique_ptr<QLockFile> m_presence;
    std::atomic<bool> m_dispatching{false};
    bool m_onlyWhileOpen = false;
    bool m_refusedByNewer = false;
    bool m_cannotArm = false;
    QList<AuthorizationCompletion> m_waitingForDecision;
};
