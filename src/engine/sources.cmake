list(APPEND TUVALEK_SOURCES
  engine/AdjustParayerTimesClass.h engine/AdjustParayerTimesClass.cpp
  engine/CheckTimeFormatSettings.h engine/CheckTimeFormatSettings.cpp
  engine/DecimalText.h
  engine/EffectiveOffset.h engine/EffectiveOffset.cpp
  engine/ListMethodCalculPrayer.h engine/ListMethodCalculPrayer.cpp
  engine/PrayerCalculation.h engine/PrayerCalculation.cpp
  engine/PrayerManagement.h engine/PrayerManagement.cpp
  engine/SettingsManager.h engine/SettingsManager.cpp
  engine/TimeFormatManager.h engine/TimeFormatManager.cpp)

# Start-up settings, the seven-day save with its per-day computation, the scheduled
# dark mode and the widget's configuration intent.
list(APPEND TUVALEK_SOURCES
  engine/AlarmEntry.h
  engine/StartupSettings.h engine/StartupSettings.cpp
  engine/SavePrayerTimes.h engine/SavePrayerTimes.cpp
  engine/DayPrayerComputation.h engine/DayPrayerComputation.cpp
  engine/DarkModeManager.h engine/DarkModeManager.cpp
  engine/ConfigurationIntent.h engine/ConfigurationIntent.cpp)
