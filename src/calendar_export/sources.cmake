# The calendar export: the computation of the events, the calendar and file outputs,
# and the export screen.
list(APPEND TUVALEK_SOURCES
  calendar_export/CalendarExportKeys.h
  calendar_export/CalendarExporter.h calendar_export/CalendarExporter.cpp
  calendar_export/CalendarExportViewModel.h calendar_export/CalendarExportViewModel.cpp)
list(APPEND TUVALEK_QML_FILES
  calendar_export/CalendarExport.qml)
