#pragma once

#include "platform/NotificationCenter.h"

#include <QMutex>

// An in-memory notification centre for tests: records every call, answers as told,
// delivers nothing. Completions are queued like the real centre's, so a test runs the
// event loop (processEvents) before it looks at their effects. It has no clock:
// pendingRequests() holds every valid request added and not removed, past or not.
// Safe from any thread.
class FakeNotificationCenter final : public NotificationCenter
{
    Q_OBJECT
public:
    explicit FakeNotificationCenter(QObject *parent = nullptr);

    void requestAuthorization(AuthorizationOptions options, AuthorizationCompletion completion) override;
    AuthorizationStatus authorizationStatus() const override;
    void setUserDecision(bool allowed) override;
    void add(const NotificationRequest &request, AddCompletion completion = {}) override;
    // Records the requests as added (addedRequests()) and makes the valid ones the
    // pending set; with an add error set, nothing changes.
    void replacePendingRequests(const QList<NotificationRequest> &requests, BatchCompletion completion = {}) override;
    void removeAllPendingRequests() override;
    QList<NotificationRequest> pendingRequests() const override;

    // The answer given to every authorization request (default: granted, no error).
    void setAuthorizationAnswer(bool granted, const QString &error = {});
    // As the desktop's centre: while nothing is decided, a request waits for
    // setUserDecision() instead of taking the answer above (default: off).
    void setWaitsForTheUser(bool waits);
    // Requests waiting for the user's decision.
    int waitingForDecision() const;
    // A non-empty error makes every later add fail with it and arm nothing.
    void setAddError(const QString &error);

    QList<AuthorizationOptions> authorizationRequests() const;
    QList<NotificationRequest> addedRequests() const;  // every add, in call order
    int removeAllCount() const;
    int replaceCount() const;
    // Forgets the recorded calls and the pending requests, keeps the answers.
    void clearRecords();

private:
    mutable QMutex m_mutex;
    bool m_grant = true;
    bool m_waitsForTheUser = false;
    QList<AuthorizationCompletion> m_waiting;
    QString m_authorizationError;
    QString m_addError;
    AuthorizationStatus m_status = AuthorizationStatus::NotDetermined;
    QList<AuthorizationOptions> m_authorizationRequests;
    QList<NotificationRequest> m_added;
    QList<NotificationRequest> m_pending;
    int m_removeAllCount = 0;
    int m_replaceCount = 0;
};
