#include "platform/LogCategories.h"

Q_LOGGING_CATEGORY(lcNotifications, "tuvalek.notifications", QtWarningMsg)
Q_LOGGING_CATEGORY(lcLocation, "tuvalek.location", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSettings, "tuvalek.settings", QtWarningMsg)
Q_LOGGING_CATEGORY(lcReminders, "tuvalek.reminders", QtWarningMsg)
Q_LOGGING_CATEGORY(lcHijri, "tuvalek.hijri", QtWarningMsg)
Q_LOGGING_CATEGORY(lcDevice, "tuvalek.device", QtWarningMsg)
Q_LOGGING_CATEGORY(lcCalendar, "tuvalek.calendar", QtWarningMsg)
Q_LOGGING_CATEGORY(lcApp, "tuvalek.app", QtWarningMsg)
