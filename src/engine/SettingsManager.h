#pragma once

#include <QString>

// Method index (0..51, "prayer_times_calculation_method_value_Integer") to the method
// code the calculation library expects.
class SettingsManager
{
public:
    // The empty text for an index outside the table.
    static QString calculationMethodCode(int index);

    static constexpr int kMethodCount = 52;
};
