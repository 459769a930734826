#pragma once

#include <QString>

class NotificationCenter;
class SettingsStore;

// Records the user's answer to the notification permission that the next-prayer screen
// asks for (alert, sound and badge) in "notification_permission_denied", which that
// screen reads to show its notification alert. The seven-day save asks on its own and
// does not come here.
class NotificationHandler
{
public:
    // Asks the centre (the current one unless given); the answer is recorded in the
    // store (the standard one unless given) whenever it arrives.
    static void requestAuthorization(NotificationCenter *center = nullptr, SettingsStore *store = nullptr);

    // Prints "Authorized access!" when granted; writes "notification_permission_denied"
    // = not granted in every case. The error is not read.
    static void authorizationAnswered(bool granted, const QString &error, SettingsStore *store = nullptr);
};
