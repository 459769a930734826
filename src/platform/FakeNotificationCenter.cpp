#include "platform/FakeNotificationCenter.h"

#include <QMetaObject>

#include <algorithm>
#include <utility>

FakeNotificationCenter::FakeNotificationCenter(QObject *parent)
    : NotificationCenter(parent)
{
}

void FakeNotificationCenter::requestAuthorization(AuthorizationOptions options, AuthorizationCompletion completion)
{
    bool granted;
    QString error;
    {
        QMutexLocker lock(&m_mutex);
        m_authorizationRequests.append(options);
        if (m_waitsForTheUser && m_status == AuthorizationStatus::NotDetermined) {
            if (completion)
                m_waiting.append(std::move(completion));
            return;
        }
        granted = m_grant;
        error = m_authorizationError;
        m_status = granted ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied;
    }
    if (completion) {
        QMetaObject::invokeMethod(
            this, [completion, granted, error] { completion(granted, error); }, Qt::QueuedConnection);
    }
}

AuthorizationStatus FakeNotificationCenter::authorizationStatus() const
{
    QMutexLocker lock(&m_mutex);
    return m_status;
}

void FakeNotificationCenter::setUserDecision(bool allowed)
{
    QList<AuthorizationCompletion> waiting;
    {
        QMutexLocker lock(&m_mutex);
        m_grant = allowed;
        m_status = allowed ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied;
        waiting = std::exchange(m_waiting, {});
    }
    for (const AuthorizationCompletion &completion : waiting) {
        QMetaObject::invokeMethod(
            this, [completion, allowed] { completion(allowed, QString()); }, Qt::QueuedConnection);
    }
    emit authorizationChanged();
}

void FakeNotificationCenter::setWaitsForTheUser(bool waits)
{
    QMutexLocker lock(&m_mutex);
    m_waitsForTheUser = waits;
}

int FakeNotificationCenter::waitingForDecision() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_waiting.size());
}

void FakeNotificationCenter::add(const NotificationRequest &request, AddCompletion completion)
{
    QString error;
    {
        QMutexLocker lock(&m_mutex);
        m_added.append(request);
        if (!m_addError.isEmpty()) {
            error = m_addError;
        } else if (request.repeats) {
            error = QStringLiteral("Repeating notifications are not supported.");
        } else if (!request.trigger.isValid()) {
            error = QStringLiteral("Invalid trigger date.");
        } else {
            m_pending.removeIf([&](const NotificationRequest &r) { return r.identifier == request.identifier; });
            m_pending.append(request);
            std::stable_sort(m_pending.begin(), m_pending.end(), [](const auto &a, const auto &b) {
                return a.trigger.instantSecs() < b.trigger.instantSecs();
            });
        }
    }
    if (completion) {
        QMetaObject::invokeMethod(this, [completion, error] { completion(error); }, Qt::QueuedConnection);
    }
}

void FakeNotificationCenter::replacePendingRequests(const QList<NotificationRequest> &requests,
                                                    BatchCompletion completion)
{
    QList<ArmResult> results;
    {
        QMutexLocker lock(&m_mutex);
        ++m_replaceCount;
        m_added.append(requests);
        QList<NotificationRequest> pending;
        for (const NotificationRequest &request : requests) {
            QString error = m_addError;
            if (error.isEmpty() && request.repeats)
                error = QStringLiteral("Repeating notifications are not supported.");
            else if (error.isEmpty() && !request.trigger.isValid())
                error = QStringLiteral("Invalid trigger date.");
            results.append({error.isEmpty() ? ArmOutcome::Armed : ArmOutcome::Failed, error});
            if (error.isEmpty()) {
                pending.removeIf([&](const NotificationRequest &r) { return r.identifier == request.identifier; });
                pending.append(request);
            }
        }
        // A failing store keeps the previous set, as the real one does.
        if (m_addError.isEmpty()) {
            std::stable_sort(pending.begin(), pending.end(), [](const auto &a, const auto &b) {
                return a.trigger.instantSecs() < b.trigger.instantSecs();
            });
            m_pending = pending;
        }
    }
    if (completion) {
        QMetaObject::invokeMethod(this, [completion, results] { completion(results); }, Qt::QueuedConnection);
    }
}

int FakeNotificationCenter::replaceCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_replaceCount;
}

void FakeNotificationCenter::removeAllPendingRequests()
{
    QMutexLocker lock(&m_mutex);
    ++m_removeAllCount;
    m_pending.clear();
}

QList<NotificationRequest> FakeNotificationCenter::pendingRequests() const
{
    QMutexLocker lock(&m_mutex);
    return m_pending;
}

void FakeNotificationCenter::setAuthorizationAnswer(bool granted, const QString &error)
{
    QMutexLocker lock(&m_mutex);
    m_grant = granted;
    m_authorizationError = error;
}

void FakeNotificationCenter::setAddError(const QString &error)
{
    QMutexLocker lock(&m_mutex);
    m_addError = error;
}

QList<AuthorizationOptions> FakeNotificationCenter::authorizationRequests() const
{
    QMutexLocker lock(&m_mutex);
    return m_authorizationRequests;
}

QList<NotificationRequest> FakeNotificationCenter::addedRequests() const
{
    QMutexLocker lock(&m_mutex);
    return m_added;
}

int FakeNotificationCenter::removeAllCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_removeAllCount;
}

void FakeNotificationCenter::clearRecords()
{
    QMutexLocker lock(&m_mutex);
    m_authorizationRequests.clear();
    m_added.clear();
    m_pending.clear();
    m_removeAllCount = 0;
    m_replaceCount = 0;
}
