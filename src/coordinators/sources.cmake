# What runs above the features and ties them together: the start-up settings, the
# seven-day save (its per-day computation, the object of one run and its notification
# scheduler) and the home refresh (today's times, the seven-day save, the widget).
list(APPEND TUVALEK_SOURCES
  coordinators/StartupSettings.h coordinators/StartupSettings.cpp
  coordinators/DayPrayerComputation.h coordinators/DayPrayerComputation.cpp
  coordinators/SavePrayer.h coordinators/SavePrayer.cpp
  coordinators/NotificationScheduler.h coordinators/NotificationScheduler.cpp
  coordinators/SavePrayerTimes.h coordinators/SavePrayerTimes.cpp
  coordinators/HomeRefreshService.h coordinators/HomeRefreshService.cpp)

# The prompt, debounced re-arm after a change that moves times or notification texts.
list(APPEND TUVALEK_SOURCES
  coordinators/RearmScheduler.h coordinators/RearmScheduler.cpp)
