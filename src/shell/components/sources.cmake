# Shared views and objects: colours, text views, on/off marks and switches, the
# playing-sound icon, the application language, fonts and the process-wide objects.
list(APPEND TUVALEK_SOURCES
  shell/components/UIColor.h shell/components/UIColor.cpp
  shell/components/Theme.h shell/components/Theme.cpp
  shell/components/Routes.h shell/components/Routes.cpp
  shell/components/CountedListModel.h
  shell/components/ViewTimer.h
  shell/components/DeviceSetting.h shell/components/DeviceSetting.cpp
  shell/components/AppLanguage.h shell/components/AppLanguage.cpp
  shell/components/LanguageManager.h shell/components/LanguageManager.cpp
  shell/components/FontMap.h shell/components/FontMap.cpp
  shell/components/SharedObjects.h shell/components/SharedObjects.cpp
  shell/components/ButtonToggleViewModel.h shell/components/ButtonToggleViewModel.cpp
  shell/components/ShowingIconPlayerComViewModel.h shell/components/ShowingIconPlayerComViewModel.cpp)

list(APPEND TUVALEK_QML_FILES
  shell/components/TextView.qml
  shell/components/LabelView.qml
  shell/components/LabelPrayerList.qml
  shell/components/ButtonToggle.qml
  shell/components/CircleNextToLabel.qml
  shell/components/OnOffSwitch.qml
  shell/components/ShowingIconPlayerCom.qml
  shell/components/HairLine.qml
  shell/components/MakerMark.qml
  shell/components/MailAddressAlert.qml
  shell/components/DismissAlert.qml)
