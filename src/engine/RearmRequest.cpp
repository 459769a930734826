#include "engine/RearmRequest.h"
#include "platform/LogCategories.h"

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
    // The old alarms go when the save replaces them.
    qCInfo(lcNotifications) << "Re-arm requested; what is armed stays until the save replaces it.";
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
    Keys::PermissionAutoRefreshHomeValue.write(nextCount(Keys::PermissionAutoRefreshHomeValue.read()));
}

void RearmRequest::setHandler(std::function<void()> h)
{
    handler() = std::move(h);
}
