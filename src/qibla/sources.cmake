# The Qibla bearing, the magnetic declination and the Qibla tab.
list(APPEND TUVALEK_SOURCES
  qibla/QiblaBearing.h qibla/QiblaBearing.cpp
  qibla/MagneticDeclination.h qibla/MagneticDeclination.cpp
  qibla/CompassHeading.h qibla/CompassHeading.cpp
  qibla/QiblaKeys.h
  qibla/QiblaViewModel.h qibla/QiblaViewModel.cpp)
list(APPEND TUVALEK_QML_FILES
  qibla/QiblaView.qml)
