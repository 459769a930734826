#include "notifications/PersistentNotificationViewModel.h"

#include "notifications/PersistentNotificationKeys.h"
#include "platform/AppStorage.h"

using namespace PersistentNotificationKeys;

const int PersistentNotificationViewModel::kMinutes[3] = {0, 30, 45};

PersistentNotificationViewModel::PersistentNotificationViewModel(QObject *parent)
    : QObject(parent)
    , m_enabled(new AppStorage(Enabled, this))
    , m_withTime(new AppStorage(WithTime, this))
{
    connect(m_enabled, &AppStorage::valueChanged, this, &PersistentNotificationViewModel::refreshSelection);
    connect(m_withTime, &AppStorage::valueChanged, this, &PersistentNotificationViewModel::refreshSelection);
}

QStringList PersistentNotificationViewModel::rows() const
{
    return {QStringLiteral("ALWAYS_ON_DISPLAY"), QStringLiteral("30_MINUTES_BEFORE_AND_AFTER_EACH_PRAYER"),
            QStringLiteral("45_MINUTES_BEFORE_AND_AFTER_EACH_PRAYER")};
}

void PersistentNotificationViewModel::setSelectedIndex(int index)
{
    if (m_selected == index)
        return;
    m_selected = index;
    emit selectedIndexChanged();
}

void PersistentNotificationViewModel::refreshSelection()
{
    const bool on = m_enabled->toBool();
    if (m_on != on) {
        m_on = on;
        emit turnedOnChanged();
    }
    if (!on)
        return;  // the marks stay as they were
    const qint64 minutes = m_withTime->toInt();
    setSelectedIndex(minutes == 30 ? 1 : minutes == 45 ? 2 : 0);
}

void PersistentNotificationViewModel::appear()
{
    refreshSelection();
}

void PersistentNotificationViewModel::setTurnedOn(bool on)
{
    if (m_on == on)
        return;
    m_on = on;
    emit turnedOnChanged();
    Enabled.write(on);
    refreshSelection();
}

void PersistentNotificationViewModel::choose(int index)
{
    if (index < 0 || index > 2)
        return;
    WithTime.write(kMinutes[index]);
    setSelectedIndex(index);
}
