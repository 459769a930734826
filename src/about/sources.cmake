# The feedback mail composer.
list(APPEND TUVALEK_SOURCES
  about/EmailManager.h about/EmailManager.cpp)
