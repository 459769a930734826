#pragma once

class DeviceLocationManager;
class LocationDataManager;

// The location object shared by the whole application: made on first use (on the main
// thread, whichever thread asks first) and kept until the process ends; every call
// returns the same object. It follows the location permission and answers reverse
// geocoding; the screens read its location manager's permission and last fix.
LocationDataManager &sharedLocationDataManager();

// The plain device location manager shared by the whole application, which nobody
// observes (defined with the shell's shared objects).
DeviceLocationManager &sharedLocationManager();
