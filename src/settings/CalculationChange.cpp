#include "settings/CalculationChange.h"

#include "engine/RearmRequest.h"
#include "location/HomeFunctions.h"

void requestRearmAfterCalculationChange()
{
    HomeFunctions().deleteAllOldAlarms();
    RearmRequest::request();
}
