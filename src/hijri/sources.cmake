list(APPEND TUVALEK_SOURCES
  hijri/CalendarDates.h hijri/CalendarDates.cpp
  hijri/HijriDates.h hijri/HijriDates.cpp
  hijri/MainClass.h hijri/MainClass.cpp)
