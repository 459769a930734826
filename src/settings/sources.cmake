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
