#include "shell/NotificationStoreStatusViewModel.h"

#include "platform/NotificationCenter.h"

#include <atomic>

namespace {

// Told once: not again each time the main view is made (a language change makes it anew).
std::atomic<bool> g_deliveryWhileOpenTold{false};

} // namespace

NotificationStoreStatusViewModel::NotificationStoreStatusViewModel(QObject *parent)
    : NotificationStoreStatusViewModel(nullptr, parent)
{
}

NotificationStoreStatusViewModel::NotificationStoreStatusViewModel(NotificationCenter *center, QObject *parent)
    : QObject(parent)
{
    const NotificationCenter &c = center ? *center : NotificationCenter::current();
    if (c.deliversOnlyWhileOpen() && !g_deliveryWhileOpenTold.exchange(true))
        m_shown = true;
}

QString NotificationStoreStatusViewModel::titleKey() const
{
    return QStringLiteral(QT_TRID_NOOP("NOTIFICATIONS_ONLY_WHILE_OPEN_TITLE"));
}

QString NotificationStoreStatusViewModel::messageKey() const
{
    return QStringLiteral(QT_TRID_NOOP("NOTIFICATIONS_ONLY_WHILE_OPEN"));
}

void NotificationStoreStatusViewModel::dismiss()
{
    if (!m_shown)
        return;
    m_shown = false;
    emit alertChanged();
}

void NotificationStoreStatusViewModel::forgetToldForTests()
{
    g_deliveryWhileOpenTold = false;
}
