# The feedback mail composer.
list(APPEND TUVALEK_SOURCES
  about/Links.h
  about/MakerApps.h
  about/EmailManager.h about/EmailManager.cpp)

# The about screens of the side menu: about, current version, the maker's applications
# and the invite sheet.
list(APPEND TUVALEK_SOURCES
  about/AboutScreenViewModel.h about/AboutScreenViewModel.cpp
  about/AboutViewModels.h about/AboutViewModels.cpp)
list(APPEND TUVALEK_QML_FILES
  about/AboutTuvalek.qml
  about/CurrentVersion.qml
  about/InviteFriendsToTuvalek.qml
  about/MakerAppsGallery.qml
  about/MakerAppsList.qml
  about/AboutScreenFrame.qml
  about/SupportAddressLink.qml)
