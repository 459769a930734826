#pragma once

// Records in the settings store whether the device is online: "network_device" (Boolean).
//
// Every NetworkManager reports through the one process-wide NetworkMonitor, so screens
// may call startMonitoring() as often as they like without piling up monitors. Each call
// writes the monitor's present state after the call has returned (on the main thread),
// and every later change is written as it happens, with the console line
// "Connected to the internet" or "No internet connection" whenever the state written
// differs from the last one.
class NetworkManager
{
public:
    void startMonitoring();

    static constexpr const char *kNetworkKey = "network_device";
};
