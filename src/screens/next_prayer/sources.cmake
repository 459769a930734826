# The next-prayer screen and its countdown text, shared by every screen that counts
# down to a prayer.
list(APPEND TUVALEK_SOURCES
  screens/next_prayer/TimerTicker.h screens/next_prayer/TimerTicker.cpp
  screens/next_prayer/TimerViewModel.h screens/next_prayer/TimerViewModel.cpp)

list(APPEND TUVALEK_QML_FILES
  screens/next_prayer/TimerView.qml)
