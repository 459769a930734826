#pragma once

#include "platform/Setting.h"

// The keys shared by every layer, each declared once with its type and default.
// A feature's own keys are declared in its folder (<feature>/<Feature>Keys.h) the
// same way; the declaration test collects them all.
namespace Keys {

// 1 dark, any other value light.
inline const Setting<int> DarkLight{"dark_light", 0};
// The home look: 1 plain, 2 and 3 the two pictured looks.
inline const Setting<int> LookCustomization{"look_customization", 1};
// 1 Arabic, 2 English, 3 French, 4 Indonesian, 5 Turkish; 0 the system's.
inline const Setting<int> LanguageIndex{"language_index", 0};

} // namespace Keys
