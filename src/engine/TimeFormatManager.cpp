#include "engine/TimeFormatManager.h"

#include "platform/Clock.h"

bool TimeFormatManager::isDevice24Hour()
{
    return Clock::instance().uses24HourClock();
}
