# Cities database queries and the language test of the city search.
list(APPEND TUVALEK_SOURCES
  location/Cities.h
  location/CitiesController.h location/CitiesController.cpp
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
  location/RecentLocationClass.h location/RecentLocationClass.cpp
  location/CalculationSettingsReset.h location/CalculationSettingsReset.cpp
  location/LocationNameCity.h location/LocationNameCity.cpp
  location/HomeFunctions.h location/HomeFunctions.cpp)
