# Notification texts, sound lists and the permission answer of the next-prayer screen.
list(APPEND TUVALEK_SOURCES
  notifications/NotificationTranslation.h notifications/NotificationTranslation.cpp
  notifications/SoundFileLists.h notifications/SoundFileLists.cpp
  notifications/NotificationHandler.h notifications/NotificationHandler.cpp)

# The per-prayer athan settings sheet, its mode rows, the sound line and the athan sound
# picker, and their re-arm request.
list(APPEND TUVALEK_SOURCES
  notifications/AthanKeys.h
  notifications/PrayerSoundModeRowViewModel.h notifications/PrayerSoundModeRowViewModel.cpp
  notifications/VolumeSettingsModel.h notifications/VolumeSettingsModel.cpp
  notifications/LabelSoundONViewModel.h notifications/LabelSoundONViewModel.cpp
  notifications/ChooseAthanViewModel.h notifications/ChooseAthanViewModel.cpp)

list(APPEND TUVALEK_QML_FILES
  notifications/VolumeSettings.qml
  notifications/PrayerSoundModeRow.qml
  notifications/LabelSoundON.qml
  notifications/ChooseAthan.qml)

# The athan-and-reminders settings screen and the persistent-notification choice.
list(APPEND TUVALEK_SOURCES
  notifications/PersistentNotificationKeys.h
  notifications/PersistentNotificationViewModel.h notifications/PersistentNotificationViewModel.cpp)
list(APPEND TUVALEK_QML_FILES
  notifications/AthanAndReminders.qml
  notifications/PersistentNotification.qml)
