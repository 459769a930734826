list(APPEND TUVALEK_QML_FILES
  shell/AppWindow.qml)
