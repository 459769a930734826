#include "platform/FontSetup.h"

#include <fontconfig/fontconfig.h>

void FontSetup::leaveUnloaded()
{
    // Made current, the set-up is held by fontconfig, which lets it go once the font
    // database ends it.
    FcConfig *empty = FcConfigCreate();
    if (!empty)
        return;
    FcConfigSetCurrent(empty);
    FcConfigDestroy(empty);
}
