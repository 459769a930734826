# The add and edit forms of one reminder, their checks and saving, and the reminder
# sound picker.
list(APPEND TUVALEK_SOURCES
  reminders/editor/ReminderFormViewModel.h reminders/editor/ReminderFormViewModel.cpp
  reminders/editor/ChooseSoundViewModel.h reminders/editor/ChooseSoundViewModel.cpp)

list(APPEND TUVALEK_QML_FILES
  reminders/editor/ReminderForm.qml
  reminders/editor/AddReminders.qml
  reminders/editor/EditReminders.qml
  reminders/editor/ChooseSound.qml)
