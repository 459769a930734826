# The settings screens' common frame, the language chooser and the settings menu.
list(APPEND TUVALEK_SOURCES
  settings/SettingsFrame.h settings/SettingsFrame.cpp
  settings/LanguageSettingsViewModel.h settings/LanguageSettingsViewModel.cpp)

list(APPEND TUVALEK_QML_FILES
  settings/SettingsScreenFrame.qml
  settings/SettingsBackButton.qml
  settings/SettingsMenuBack.qml
  settings/SettingsChoiceRow.qml
  settings/LanguageSettings.qml
  settings/ApplicationSettings.qml)

# The calculation settings (method, Asr, high latitudes, adjustments), the time format,
# the dark mode and the application's permissions.
list(APPEND TUVALEK_SOURCES
  settings/SettingsScreenKeys.h
  settings/CalculationChange.h settings/CalculationChange.cpp
  settings/ChoiceScreens.h settings/ChoiceScreens.cpp
  settings/PrayerTimesCalculationViewModel.h settings/PrayerTimesCalculationViewModel.cpp
  settings/PrayerTimesCalculationMethodViewModel.h settings/PrayerTimesCalculationMethodViewModel.cpp
  settings/AdjustPrayerTimesViewModel.h settings/AdjustPrayerTimesViewModel.cpp
  settings/DarkModeViewModel.h settings/DarkModeViewModel.cpp
  settings/AppPermissionsViewModel.h settings/AppPermissionsViewModel.cpp)

list(APPEND TUVALEK_QML_FILES
  settings/SettingsPage.qml
  settings/SettingsLinkRow.qml
  settings/ChoiceListPage.qml
  settings/PrayerTimesCalculation.qml
  settings/PrayerTimesCalculationMethod.qml
  settings/AsrJuristicMethod.qml
  settings/AdjustmentHigherLatitudes.qml
  settings/AdjustPrayerTimes.qml
  settings/ChangeTimesAdjustment.qml
  settings/TimeFormat.qml
  settings/DarkMode.qml
  settings/AppPermissions.qml)
