#pragma once

#include "platform/Setting.h"
#include "platform/SettingsKeys.h"

// The calendar export's own settings.
namespace Keys {
// How many days the last export covered, counting its first: 7 or 15.
inline const Setting<int> NumberDaysCalendar{"number_days_calendar", 7};
// The last exported day.
inline const Setting<int> ExportCalendarDay{"export_google_calendar_day", 0};
inline const Setting<int> ExportCalendarMonth{"export_google_calendar_month", 0};
inline const Setting<int> ExportCalendarYear{"export_google_calendar_year", 0};
// Keys::FirstPermissionExportAfter: at least one export was saved into the calendar.
} // namespace Keys
