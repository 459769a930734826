# The calendar export: the computation of the events, the calendar and file outputs,
# and the export screen.
list(APPEND TUVALEK_SOURCES
  calendar_export/CalendarExportKeys.h
  calendar_export/ExportGoogleCalendarClass.h calendar_export/ExportGoogleCalendarClass.cpp
  calendar_export/ExportGoogleCalendarViewModel.h calendar_export/ExportGoogleCalendarViewModel.cpp)
list(APPEND TUVALEK_QML_FILES
  calendar_export/ExportGoogleCalendar.qml)
