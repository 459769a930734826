#pragma once

#include "platform/Setting.h"
#include "platform/SettingsKeys.h"

// The persistent-notification choice: on or off, and when it is meant to show (0 always,
// 30 or 45 minutes before and after each prayer). Stored only; nothing acts on it yet.
namespace PersistentNotificationKeys {

inline const Setting<bool> &Enabled = Keys::PersistentNotification;
inline const Setting<int> &WithTime = Keys::PersistentNotificationWithTime;

} // namespace PersistentNotificationKeys
