# The reminder record and the reminder times of a day; the reminders tab with its rows,
# the delete and reorder screens.
list(APPEND TUVALEK_SOURCES
  reminders/ReminderRecord.h reminders/ReminderRecord.cpp
  reminders/RemindersControlSound.h reminders/RemindersControlSound.cpp
  reminders/RemindersKeys.h
  reminders/ReminderList.h reminders/ReminderList.cpp
  reminders/ReminderRowsModel.h reminders/ReminderRowsModel.cpp
  reminders/RemindersViewModel.h reminders/RemindersViewModel.cpp
  reminders/DeleteRemindersViewModel.h reminders/DeleteRemindersViewModel.cpp
  reminders/ChangeOrderRemindersViewModel.h reminders/ChangeOrderRemindersViewModel.cpp)

list(APPEND TUVALEK_QML_FILES
  reminders/RemindersView.qml
  reminders/AddingReminders.qml
  reminders/ReminderLabelLine.qml
  reminders/ReminderListScreenFrame.qml
  reminders/ReminderEditRow.qml
  reminders/DeleteReminders.qml
  reminders/ChangeOrderReminders.qml)
