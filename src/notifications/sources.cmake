# Notification texts, sound lists, the object of one save, its scheduler and the
# permission answer of the next-prayer screen.
list(APPEND TUVALEK_SOURCES
  notifications/NotificationTranslation.h notifications/NotificationTranslation.cpp
  notifications/SoundFileLists.h notifications/SoundFileLists.cpp
  notifications/SavePrayer.h notifications/SavePrayer.cpp
  notifications/NotificationScheduler.h notifications/NotificationScheduler.cpp
  notifications/NotificationHandler.h notifications/NotificationHandler.cpp)
