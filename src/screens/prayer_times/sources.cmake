# The prayer times tab: the six times of the shown day with the day arrows, today's next
# prayer counted down, and the Hijri and Gregorian date.
list(APPEND TUVALEK_SOURCES
  screens/prayer_times/PrayerTimesKeys.h
  screens/prayer_times/PrayerRowsModel.h screens/prayer_times/PrayerRowsModel.cpp
  screens/prayer_times/PrayerTimesViewModel.h screens/prayer_times/PrayerTimesViewModel.cpp)

list(APPEND TUVALEK_QML_FILES
  screens/prayer_times/PrayerTimesView.qml
  screens/prayer_times/PrayerListRow.qml
  screens/prayer_times/ThisDayPrayerTimesComp.qml
  screens/prayer_times/ArrowPrayerTimesComp.qml
  screens/prayer_times/ArrowRightBlueComp.qml
  screens/prayer_times/StopArrowPrayerTimes.qml)
