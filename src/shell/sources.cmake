# The application's entry, the splash screen, the first-launch notice, the main view
# with its tabs, the side menu and the small views the tab screens share.
list(APPEND TUVALEK_SOURCES
  shell/TuvalekApp.h shell/TuvalekApp.cpp
  shell/AppDelegate.h shell/AppDelegate.cpp
  shell/FirstLocationFix.h shell/FirstLocationFix.cpp
  shell/FirstScreenViewModel.h shell/FirstScreenViewModel.cpp
  shell/ImportantNoticeViewModel.h shell/ImportantNoticeViewModel.cpp
  shell/MainViewViewModel.h shell/MainViewViewModel.cpp
  shell/MenuHostViewModel.h shell/MenuHostViewModel.cpp
  shell/PresentationStack.h shell/PresentationStack.cpp
  shell/PressRouter.h shell/PressRouter.cpp
  shell/PermissionsPageOpener.h shell/PermissionsPageOpener.cpp
  shell/MenuBarViewModel.h shell/MenuBarViewModel.cpp
  shell/FeedbackMail.h shell/FeedbackMail.cpp
  shell/DeviceDescription.h shell/DeviceDescription.cpp
  shell/ToolbarBottomViewModel.h shell/ToolbarBottomViewModel.cpp
  shell/SettingsSaveStatusViewModel.h shell/SettingsSaveStatusViewModel.cpp
  shell/NotificationStoreStatusViewModel.h shell/NotificationStoreStatusViewModel.cpp)

list(APPEND TUVALEK_QML_FILES
  shell/AppWindow.qml
  shell/FirstScreen.qml
  shell/MainView.qml
  shell/MenuBar.qml
  shell/ImportantNotice.qml
  shell/ButtonMenu.qml
  shell/ToolbarBottom.qml
  shell/SymbolIcon.qml
  shell/FullScreenCover.qml
  shell/SheetPresentation.qml
  shell/DropDownMenu.qml)
