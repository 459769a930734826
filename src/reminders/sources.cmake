# The reminder record and the reminder times of a day.
list(APPEND TUVALEK_SOURCES
  reminders/ReminderRecord.h reminders/ReminderRecord.cpp
  reminders/RemindersControlSound.h reminders/RemindersControlSound.cpp)
