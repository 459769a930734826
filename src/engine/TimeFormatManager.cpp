#include "TimeFormatManager.h"

#include "Clock.h"

bool TimeFormatManager::isDevice24Hour()
{
    return Clock::instance().uses24HourClock();
}
