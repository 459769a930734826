# Device services, each behind an interface with a real and a fake implementation.
list(APPEND TUVALEK_PLATFORM_SOURCES
  platform/SettingsStore.h platform/SettingsStore_p.h platform/SettingsStore.cpp
  platform/SettingsChanges.h
  platform/StorageFault.h platform/StorageFault.cpp
  platform/Setting.h platform/Setting.cpp
  platform/Clock.h platform/Clock.cpp
  platform/LogCategories.h platform/LogCategories.cpp)

# Device position, location permission and network reachability.
list(APPEND TUVALEK_PLATFORM_SOURCES
  platform/PositionSource.h platform/PositionSource.cpp
  platform/DeviceLocationManager.h platform/DeviceLocationManager.cpp
  platform/NetworkMonitor.h platform/NetworkMonitor.cpp
  platform/HeadingSource.h platform/HeadingSource.cpp)

# Fatal-signal reports, the quit signals that end the application normally (a copy that
# ends before its window leaves its fonts unloaded), and the one copy of the application
# per data folder.
list(APPEND TUVALEK_PLATFORM_SOURCES
  platform/CrashReporter.h platform/CrashReporter.cpp
  platform/QuitOnSignals.h platform/QuitOnSignals.cpp
  platform/FontSetup.h platform/FontSetup.cpp
  platform/SingleInstance.h platform/SingleInstance_p.h platform/SingleInstance.cpp)

# Notifications, sounds and the widget centre.
list(APPEND TUVALEK_PLATFORM_SOURCES
  platform/NotificationCenter.h platform/NotificationCenter.cpp
  platform/FakeNotificationCenter.h platform/FakeNotificationCenter.cpp
  platform/NotificationStore.h platform/NotificationStore.cpp
  platform/RuntimeFolder.h platform/RuntimeFolder.cpp
  platform/LinuxNotificationCenter.h platform/LinuxNotificationCenter.cpp
  platform/DesktopNotifier.h platform/DesktopNotifier.cpp
  platform/ClockJumpWatcher.h platform/ClockJumpWatcher.cpp
  platform/SoundLibrary.h platform/SoundLibrary.cpp
  platform/AudioPlayer.h platform/AudioPlayer.cpp
  platform/LinuxAudioPlayer.h platform/LinuxAudioPlayer.cpp
  platform/FakeAudioPlayer.h platform/FakeAudioPlayer.cpp
  platform/WidgetCenter.h platform/WidgetCenter.cpp)

# Opening addresses in the system (mail, browser).
list(APPEND TUVALEK_PLATFORM_SOURCES
  platform/UrlOpener.h platform/UrlOpener.cpp)

# The QML binding of one setting is a QML type, so it is built into the QML module's
# library; nothing below the features uses it.
list(APPEND TUVALEK_SOURCES
  platform/AppStorage.h platform/AppStorage.cpp)
# The desktop's calendar (Evolution Data Server) and its in-memory stand-in.
list(APPEND TUVALEK_PLATFORM_SOURCES
  platform/CalendarStore.h platform/CalendarStore.cpp
  platform/EdsCalendarStore.h platform/EdsCalendarStore.cpp)
# The desktop's light or dark preference (settings portal), for the automatic dark mode.
list(APPEND TUVALEK_PLATFORM_SOURCES
  platform/DesktopAppearance.h platform/DesktopAppearance.cpp)
# The desktop's clipboard (copying an address or a link).
list(APPEND TUVALEK_PLATFORM_SOURCES
  platform/Clipboard.h platform/Clipboard.cpp)
# The recovery of a damaged settings store file, internal to the store.
list(APPEND TUVALEK_PLATFORM_SOURCES
  platform/SettingsRecovery.h platform/SettingsRecovery.cpp)
# The system's time-zone database, asked by name.
list(APPEND TUVALEK_PLATFORM_SOURCES
  platform/ZoneDatabase.h platform/ZoneDatabase.cpp)
# The numbers a numbered family of keys holds, which its lists are read by.
list(APPEND TUVALEK_PLATFORM_SOURCES
  platform/NumberedKeys.h platform/NumberedKeys.cpp)
