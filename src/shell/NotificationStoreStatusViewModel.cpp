#include "shell/NotificationStoreStatusViewModel.h"

#include "platform/NotificationCenter.h"

#include <QMetaObject>

#include <atomic>

namespace {

// Told once: not again each time the main view is made (a language change makes it anew).
std::atomic<bool> g_deliveryWhileOpenTold{false};
std::atomic<bool> g_newerVersionTold{false};

} // namespace

NotificationStoreStatusViewModel::NotificationStoreStatusViewModel(QObject *parent)
    : NotificationStoreStatusViewModel(nullptr, parent)
{
}

NotificationStoreStatusViewModel::NotificationStoreStatusViewModel(NotificationCenter *center, QObject *parent)
    : QObject(parent)
    , m_center(center ? center : &NotificationCenter::current())
{
    connect(m_center.data(), &NotificationCenter::storeStatusChanged, this,
            &NotificationStoreStatusViewModel::tellWhatIsUntold);
    tellWhatIsUntold();
}

QString NotificationStoreStatusViewModel::titleKey() const
{
    if (m_alert == Alert::NewerVersion)
        return QStringLiteral(QT_TRID_NOOP("NOTIFICATIONS_NEWER_STORE_TITLE"));
    return QStringLiteral(QT_TRID_NOOP("NOTIFICATIONS_ONLY_WHILE_OPEN_TITLE"));
}

QString NotificationStoreStatusViewModel::messageKey() const
{
    if (m_alert == Alert::NewerVersion)
        return QStringLiteral(QT_TRID_NOOP("NOTIFICATIONS_NEWER_STORE"));
    return QStringLiteral(QT_TRID_NOOP("NOTIFICATIONS_ONLY_WHILE_OPEN"));
}

void NotificationStoreStatusViewModel::tellWhatIsUntold()
{
    if (!m_center)
        return;
    // The file opens again (it is tried each minute): what the alert says holds no more.
    if (m_alert == Alert::OnlyWhileOpen && !m_center->deliversOnlyWhileOpen()) {
        m_alert = Alert::None;
        emit alertChanged();
    }
    if (m_alert != Alert::None)
        return;
    if (m_center->refusedByNewerVersion() && !g_newerVersionTold.exchange(true))
        m_alert = Alert::NewerVersion;
    else if (m_center->deliversOnlyWhileOpen() && !g_deliveryWhileOpenTold.exchange(true))
        m_alert = Alert::OnlyWhileOpen;
    if (m_alert != Alert::None)
        emit alertChanged();
}

void NotificationStoreStatusViewModel::dismiss()
{
    if (m_alert == Alert::None)
        return;
    m_alert = Alert::None;
    emit alertChanged();
    // After the closed alert has gone, not in its place.
    QMetaObject::invokeMethod(this, &NotificationStoreStatusViewModel::tellWhatIsUntold, Qt::QueuedConnection);
}

void NotificationStoreStatusViewModel::forgetToldForTests()
{
    g_deliveryWhileOpenTold = false;
    g_newerVersionTold = false;
}
