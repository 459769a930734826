# The analog clock of the home tab, the dial's geometry, the home looks' theme record,
# and the look editor with its face picker and preview cards.
list(APPEND TUVALEK_SOURCES
  clock/ClockKeys.h
  clock/HomeThemes.h clock/HomeThemes.cpp
  clock/ClockGeometry.h clock/ClockGeometry.cpp
  clock/AnalogClockViewModel.h clock/AnalogClockViewModel.cpp
  clock/LookClockViewModel.h clock/LookClockViewModel.cpp
  clock/LookCustomizationCompViewModel.h clock/LookCustomizationCompViewModel.cpp
  clock/LookCustomizationViewModel.h clock/LookCustomizationViewModel.cpp)

list(APPEND TUVALEK_QML_FILES
  clock/ClockHand.qml
  clock/AnalogClock.qml
  clock/AnalogClockLookCustomization.qml
  clock/LookClock.qml
  clock/LookCustomizationComp.qml
  clock/LookCustomization.qml)
