list(APPEND TUVALEK_ENGINE_SOURCES
  hijri/CalendarDates.h hijri/CalendarDates.cpp
  hijri/HijriDates.h hijri/HijriDates.cpp
  hijri/MainClass.h hijri/MainClass.cpp)
