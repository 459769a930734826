#pragma once

#include <QLoggingCategory>

// The application's log categories. Debug and info lines are off unless turned on, e.g.
//   QT_LOGGING_RULES="tuvalek.*.info=true"            every category
//   QT_LOGGING_RULES="tuvalek.notifications.debug=true" one, with its debug lines
// Warnings (real failures) are always shown.
Q_DECLARE_LOGGING_CATEGORY(lcNotifications) // "tuvalek.notifications": arming and removing notifications
Q_DECLARE_LOGGING_CATEGORY(lcLocation)      // "tuvalek.location": position, place and time zone
Q_DECLARE_LOGGING_CATEGORY(lcSettings)      // "tuvalek.settings": the settings store, calculation and adjustments
Q_DECLARE_LOGGING_CATEGORY(lcReminders)     // "tuvalek.reminders"
Q_DECLARE_LOGGING_CATEGORY(lcHijri)         // "tuvalek.hijri"
Q_DECLARE_LOGGING_CATEGORY(lcDevice)        // "tuvalek.device": sensors, clipboard, links, mail, sounds
Q_DECLARE_LOGGING_CATEGORY(lcCalendar)      // "tuvalek.calendar": calendar export
Q_DECLARE_LOGGING_CATEGORY(lcApp)           // "tuvalek.app": start, quit, crash reports, the companion
