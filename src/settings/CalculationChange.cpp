#include "settings/CalculationChange.h"

#include "engine/RearmScheduler.h"
#include "location/HomeFunctions.h"

void requestRearmAfterCalculationChange()
{
    HomeFunctions().deleteAllOldAlarms();
    RearmScheduler::instance().request();
}
