#include "engine/RearmRequest.h"
#include "platform/LogCategories.h"

#include "platform/NotificationCenter.h"
#include "platform/SettingsKeys.h"

#include <QDebug>

namespace {

std::function<void()> &handler()
{
    static std::function<void()> h;
    return h;
}

} // namespace

void RearmRequest::markForRearm()
{
    NotificationCenter::current().removeAllPendingRequests();
    qCInfo(lcNotifications) << "Pending notifications removed; the coming days will be armed again.";
    Keys::SaveAlarmState.write(1);
}

void RearmRequest::request()
{
    markForRearm();
    if (handler())
        handler()();
}

void RearmRequest::raiseRefreshCounter()
{
    Keys::PermissionAutoRefreshHomeValue.write(Keys::PermissionAutoRefreshHomeValue.read() + 1);
}

void RearmRequest::setHandler(std::function<void()> h)
{
    handler() = std::move(h);
}
