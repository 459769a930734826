# Shared views and objects: colours, text views, on/off marks and switches, the
# playing-sound icon, the application language, fonts and the process-wide objects.
list(APPEND TUVALEK_SOURCES
  components/UIColor.h components/UIColor.cpp
  components/Theme.h components/Theme.cpp
  components/Routes.h components/Routes.cpp
  components/CountedListModel.h
  components/ViewTimer.h
  components/DeviceSetting.h components/DeviceSetting.cpp
  components/AppLanguage.h components/AppLanguage.cpp
  components/LanguageManager.h components/LanguageManager.cpp
  components/FontMap.h components/FontMap.cpp
  components/SharedObjects.h components/SharedObjects.cpp
  components/ButtonToggleViewModel.h components/ButtonToggleViewModel.cpp
  components/ShowingIconPlayerComViewModel.h components/ShowingIconPlayerComViewModel.cpp
  components/HairLine.h components/HairLine.cpp)

list(APPEND TUVALEK_QML_FILES
  components/TextView.qml
  components/LabelView.qml
  components/LabelPrayerList.qml
  components/BaselineRow.qml
  components/BaselineFlow.qml
  components/ButtonToggle.qml
  components/CircleNextToLabel.qml
  components/OnOffSwitch.qml
  components/ShowingIconPlayerCom.qml
  components/MakerMark.qml
  components/MailAddressAlert.qml
  components/CentredDialog.qml
  components/DismissAlert.qml
  components/TwoButtonAlert.qml)
