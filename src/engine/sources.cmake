# The prayer-time engine: computation only (no screens, no features).
list(APPEND TUVALEK_ENGINE_SOURCES
  engine/PrayerTimeAdjustments.h engine/PrayerTimeAdjustments.cpp
  engine/CountdownText.h engine/CountdownText.cpp
  engine/RearmRequest.h engine/RearmRequest.cpp
  engine/ClockTextFormat.h engine/ClockTextFormat.cpp
  engine/DecimalText.h
  engine/EffectiveOffset.h engine/EffectiveOffset.cpp
  engine/DefaultCalculationMethod.h engine/DefaultCalculationMethod.cpp
  engine/PrayerCalculation.h engine/PrayerCalculation.cpp
  engine/PrayerManagement.h engine/PrayerManagement.cpp
  engine/SettingsManager.h engine/SettingsManager.cpp
  engine/TimeFormatManager.h engine/TimeFormatManager.cpp)

# The alarm entries of a day, the athan settings of a prayer on a day, the scheduled
# dark mode and the widget's configuration intent.
list(APPEND TUVALEK_ENGINE_SOURCES
  engine/AlarmEntry.h
  engine/PrayerAthanSettings.h engine/PrayerAthanSettings.cpp
  engine/DarkModeManager.h engine/DarkModeManager.cpp
  engine/ConfigurationIntent.h engine/ConfigurationIntent.cpp)

# The Hijri calendar: dates, the user's correction and the Islamic days.
list(APPEND TUVALEK_ENGINE_SOURCES
  engine/hijri/CalendarDates.h engine/hijri/CalendarDates.cpp
  engine/hijri/HijriDates.h engine/hijri/HijriDates.cpp
  engine/hijri/HijriKeys.h
  engine/hijri/HijriCorrection.h engine/hijri/HijriCorrection.cpp
  engine/hijri/IslamicDayEvents.h engine/hijri/IslamicDayEvents.cpp)
