/*
 * Gives callers one location manager, created on the first call.
 */
#include "components/SharedObjects.h"

#include "platform/DeviceLocationManager.h"

DeviceLocationManager &sharedLocationManager()
{
    return processWide<DeviceLocationManager>();
}
