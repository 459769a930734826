#include "notifications/AthanRearm.h"

#include "notifications/AthanKeys.h"
#include "platform/NotificationCenter.h"

#include <QDebug>

void AthanRearm::removeAllPendingNotifications()
{
    NotificationCenter::current().removeAllPendingRequests();
    qInfo().noquote() << "############### Delete All Old Alarms";
}

void AthanRearm::request()
{
    removeAllPendingNotifications();
    AthanKeys::SaveAlarmState.write(1);
}

void AthanRearm::raiseRefreshCounter()
{
    AthanKeys::RefreshCounter.write(AthanKeys::RefreshCounter.read() + 1);
}
