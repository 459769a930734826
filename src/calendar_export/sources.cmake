# The calendar export: the computation of the events, the calendar and file outputs,
# and the export screen.
list(APPEND TUVALEK_SOURCES
  calendar_export/CalendarExportKeys.h
  calendar_export/ExportGoogleCalendarClass.h calendar_export/ExportGoogleCalendarClass.cpp)
