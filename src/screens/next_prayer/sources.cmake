# The next-prayer screen and its countdown text, shared by every screen that counts
# down to a prayer.
list(APPEND TUVALEK_SOURCES
  screens/next_prayer/TimerTicker.h screens/next_prayer/TimerTicker.cpp
  screens/next_prayer/TimerViewModel.h screens/next_prayer/TimerViewModel.cpp)

list(APPEND TUVALEK_QML_FILES
  screens/next_prayer/TimerView.qml)

# The home tab itself: its view model, the prayer it shows, its permission questions and
# refusal alerts, the athan while the application is open, the recomputation cover and
# the dial's wedges.
list(APPEND TUVALEK_SOURCES
  screens/next_prayer/NextPrayerKeys.h
  screens/next_prayer/NextPrayerState.h screens/next_prayer/NextPrayerState.cpp
  screens/next_prayer/PermissionPrompts.h screens/next_prayer/PermissionPrompts.cpp
  screens/next_prayer/AthanPlayback.h screens/next_prayer/AthanPlayback.cpp
  screens/next_prayer/RemainingPrayerTimeViewModel.h screens/next_prayer/RemainingPrayerTimeViewModel.cpp
  screens/next_prayer/TimesCalculationProgressViewModel.h screens/next_prayer/TimesCalculationProgressViewModel.cpp)

list(APPEND TUVALEK_QML_FILES
  screens/next_prayer/RemainingPrayerTimeView.qml
  screens/next_prayer/TimesCalculationProgress.qml
  screens/next_prayer/SemiCircleProgressBar.qml)
