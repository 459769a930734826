#include "SharedObjects.h"

#include "DeviceLocationManager.h"

DeviceLocationManager &sharedLocationManager()
{
    return processWide<DeviceLocationManager>();
}
