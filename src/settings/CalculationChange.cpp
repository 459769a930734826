#include "settings/CalculationChange.h"

#include "coordinators/RearmScheduler.h"
#include "location/HomeFunctions.h"

void requestRearmAfterCalculationChange()
{
    HomeFunctions().deleteAllOldAlarms();
    RearmScheduler::instance().request();
}
