# World cities: the slot record, each city's prayer times and clock, the tab and the
# add, reorder and delete screens.
list(APPEND TUVALEK_SOURCES
  world_cities/WorldCityKeys.h
  world_cities/WorldCitySlots.h world_cities/WorldCitySlots.cpp
  world_cities/DifferenceUTCWorldCities.h world_cities/DifferenceUTCWorldCities.cpp
  world_cities/WorldCitiesManager.h world_cities/WorldCitiesManager.cpp
  world_cities/WorldCityCardsModel.h world_cities/WorldCityCardsModel.cpp
  world_cities/WorldCitiesViewModel.h world_cities/WorldCitiesViewModel.cpp
  world_cities/AddCitiesViewModel.h world_cities/AddCitiesViewModel.cpp
  world_cities/WorldCityListScreens.h world_cities/WorldCityListScreens.cpp)

list(APPEND TUVALEK_QML_FILES
  world_cities/WorldCitiesView.qml
  world_cities/DisplayCity.qml
  world_cities/WorldCityEditFrame.qml
  world_cities/AddCitiesView.qml
  world_cities/SearchBarListWorldCities.qml
  world_cities/ChangeOrderWorldCities.qml
  world_cities/DeleteWorldCities.qml)
