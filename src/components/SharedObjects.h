#pragma once

class DeviceLocationManager;
class LocationDataManager;

// One object of T for the whole process: made on first use by whichever code needs it
// first, never released. Safe when two threads reach it at once.
template <typename T>
T &processWide()
{
    static T *const instance = new T();
    return *instance;
}

// The shared device location manager. Screens ask it for when-in-use access, start
// and stop its updates and read its last fix; nobody listens to its signals on its
// behalf.
DeviceLocationManager &sharedLocationManager();

// The shared LocationDataManager; defined beside that class as
// processWide<LocationDataManager>().
LocationDataManager &sharedLocationDataManager();
