# Islamic day titles, the correction and the chosen day of the calendar sheet; today at
# the stored place (which takes the place's offset from the engine).
list(APPEND TUVALEK_SOURCES
  hijri/TodayHijriDate.h hijri/TodayHijriDate.cpp
  hijri/LocalizedDateNames.h hijri/LocalizedDateNames.cpp
  hijri/ChosenDayComputation.h hijri/ChosenDayComputation.cpp)

# The correction screen and footer, the correction panel of the prayer list, and the
# calendar sheet with its two month grids.
list(APPEND TUVALEK_SOURCES
  hijri/HijriCalendarViewModel.h hijri/HijriCalendarViewModel.cpp
  hijri/HijriCorrectionPanelViewModel.h hijri/HijriCorrectionPanelViewModel.cpp
  hijri/MonthGridModel.h hijri/MonthGridModel.cpp
  hijri/MonthGridViewModel.h hijri/MonthGridViewModel.cpp
  hijri/CalendarHijriAndGregorianViewModel.h hijri/CalendarHijriAndGregorianViewModel.cpp)
list(APPEND TUVALEK_QML_FILES
  hijri/HijriCalendar.qml
  hijri/FooterHijri.qml
  hijri/HijriCorrectionPanel.qml
  hijri/DayCircle.qml
  hijri/MonthGridView.qml
  hijri/SelectableCalendarHijri.qml
  hijri/SelectableCalendarGregorian.qml
  hijri/CalendarHijriAndGregorianView.qml)
