# What runs above the features and ties them together: the home refresh (today's
# times, the seven-day save, the widget).
list(APPEND TUVALEK_SOURCES
  coordinators/HomeRefreshService.h coordinators/HomeRefreshService.cpp)
