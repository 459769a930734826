#pragma once

#include <optional>

// Whether the desktop shows a dark appearance: the window colour of the application's
// palette is dark (the desktop's colour scheme sets it). Tests fix the answer.
class SystemAppearance
{
public:
    static bool isDark();
    // nullopt returns to the desktop's answer.
    static void setOverride(std::optional<bool> dark);
};
