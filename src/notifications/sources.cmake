# Notification texts, sound lists and the permission answer of the next-prayer screen.
list(APPEND TUVALEK_SOURCES
  notifications/NotificationTranslation.h notifications/NotificationTranslation.cpp
  notifications/SoundFileLists.h notifications/SoundFileLists.cpp
  notifications/NotificationHandler.h notifications/NotificationHandler.cpp)
