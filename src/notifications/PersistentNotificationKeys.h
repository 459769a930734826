#pragma once

#include "platform/Setting.h"

// The persistent-notification choice: on or off, and when it is meant to show (0 always,
// 30 or 45 minutes before and after each prayer). Stored only; nothing acts on it yet.
namespace PersistentNotificationKeys {

inline const Setting<bool> Enabled{"persistent_notification", false};
inline const Setting<int> WithTime{"persistent_notification_with_time", 0};

} // namespace PersistentNotificationKeys
