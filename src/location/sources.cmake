# Cities database queries and the language test of the city search.
list(APPEND TUVALEK_SOURCES
  location/Cities.h
  location/CitiesController.h location/CitiesController.cpp
  location/SearchKey.h location/SearchKey.cpp
  location/LanguageRecognizer.h location/LanguageRecognizer.cpp)

# Location permission and fixes, reverse geocoding, network flag, time zones, the stored
# place, recent places and the shared home functions.
list(APPEND TUVALEK_SOURCES
  location/ReverseGeocoder.h location/ReverseGeocoder.cpp
  location/LocationDataManager.h location/LocationDataManager.cpp
  location/SharedLocationObjects.h location/SharedLocationObjects.cpp
  location/NetworkManager.h location/NetworkManager.cpp
  location/TimeZoneManually.h location/TimeZoneManually.cpp
  location/StoredPlace.h location/StoredPlace.cpp
  location/PlaceRecord.h location/PlaceRecord.cpp
  location/RecentLocations.h location/RecentLocations.cpp
  location/CalculationSettingsReset.h location/CalculationSettingsReset.cpp
  location/LocationNameCity.h location/LocationNameCity.cpp
  location/HomeFunctions.h location/HomeFunctions.cpp
  location/PlaceCalculationMethod.h location/PlaceCalculationMethod.cpp)

# The location screen with its city search, automatic panel and recent places, the place
# line of the prayer screens, and the time-zone settings with the list of hand-set offsets.
list(APPEND TUVALEK_SOURCES
  location/CitySearchModel.h location/CitySearchModel.cpp
  location/RecentLocationsModel.h location/RecentLocationsModel.cpp
  location/AutomaticLocationPanelViewModel.h location/AutomaticLocationPanelViewModel.cpp
  location/LocationManuallyAndAutomaticallyViewModel.h location/LocationManuallyAndAutomaticallyViewModel.cpp
  location/SearchBarListCityViewModel.h location/SearchBarListCityViewModel.cpp
  location/ButtonLocationManuallyAndAutomaticallyViewModel.h location/ButtonLocationManuallyAndAutomaticallyViewModel.cpp
  location/TimeZoneDstSettingsViewModel.h location/TimeZoneDstSettingsViewModel.cpp
  location/ChooseYourTimezoneViewModel.h location/ChooseYourTimezoneViewModel.cpp)
list(APPEND TUVALEK_QML_FILES
  location/LocationManuallyAndAutomaticallyView.qml
  location/AutomaticLocationPanel.qml
  location/SearchBarListCity.qml
  location/LocationSpinner.qml
  location/ButtonLocationManuallyAndAutomatically.qml
  location/TimeZoneDstSettings.qml
  location/ChooseYourTimezone.qml
  location/TimeZoneSection.qml
  location/TimeZoneSwitchRow.qml
  location/TimeZoneNavigationBar.qml
  location/TimeZoneChevron.qml)
