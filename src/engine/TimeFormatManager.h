#pragma once

// Whether the device itself shows 24-hour time; used to fill "time_format_value"
// ("TIME_24" / "TIME_12") while the format follows the device.
class TimeFormatManager
{
public:
    static bool isDevice24Hour();
};
