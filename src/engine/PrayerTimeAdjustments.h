#pragma once

#include <QString>

// Stores and reads the user's per-prayer shift in minutes (positive: later), under
// "times_adjustment_" + the prayer's name. Names are "Fajr", "Sunrise", "Dhuhr", "Asr",
// "Maghrib" and "Ishaa", exactly; the computations read the same keys as integers
// (truncated toward zero). Whoever saves also asks for the notifications to be re-armed.
class PrayerTimeAdjustments
{
public:
    void saveAdjustment(const QString &prayerName, double minutes);
    // 0 when nothing is stored or the name is not a prayer's.
    double loadAdjustment(const QString &prayerName) const;

    // The key of a prayer's adjustment, empty for any other name.
    static QString adjustmentKey(const QString &prayerName);
};
