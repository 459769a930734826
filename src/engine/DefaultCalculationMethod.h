#pragma once

#include <QString>

class SettingsStore;

// The default calculation method of a place, from its country code and, for a few
// countries, its city. Make a new object for each lookup.
class DefaultCalculationMethod
{
public:
    // Gives the method's display name and leaves its index in indexM.
    // Country codes are compared exactly (two upper-case letters); city names whole and
    // without regard to letter case. For Malaysia the stored
    // "prayer_times_calculation_method_malasia" decides between the two Malaysian methods.
    QString defaultCalculationMethod(const QString &countryCode, const QString &cityName);

    int indexM = 0;

    // The display name that goes with a default method index; empty outside 0..51.
    static QString displayName(int index);

private:
    QString choose(int index);
};
