# The analog clock of the home tab, the dial's geometry and the home looks' theme record.
list(APPEND TUVALEK_SOURCES
  clock/ClockKeys.h
  clock/HomeThemes.h clock/HomeThemes.cpp
  clock/ClockGeometry.h clock/ClockGeometry.cpp
  clock/AnalogClockViewModel.h clock/AnalogClockViewModel.cpp)

list(APPEND TUVALEK_QML_FILES
  clock/AnalogClock.qml)
