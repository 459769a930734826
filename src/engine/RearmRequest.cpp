#include "engine/RearmRequest.h"

#include "platform/NotificationCenter.h"
#include "platform/SettingsKeys.h"

namespace {

std::function<void()> &handler()
{
    static std::function<void()> h;
    return h;
}

} // namespace

void RearmRequest::request()
{
    NotificationCenter::current().removeAllPendingRequests();
    Keys::SaveAlarmState.write(1);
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
