#pragma once

// The astronomy of one day, before rounding and the user's adjustments.

#include "prayer_calc/calculation_methods.h"
#include "prayer_calc/tptl.h"

#include <cstdint>

namespace tptl::detail {

// Days since 1970-01-01 of a proleptic Gregorian date (any month and day; the month is
// carried into the year and the day into the month, as a lenient calendar does).
int64_t daysFromCivil(int64_t year, int64_t month, int64_t day);
TPTLDate civilFromDays(int64_t days);
// The date normalised and held within 0001-01-01 .. 9999-12-31.
TPTLDate normaliseDate(const TPTLDate& date);

struct DayInput
{
    TPTLDate date;
    double latitude = 0;  // degrees, north positive
    double longitude = 0; // degrees, east positive
    double altitude = 0;  // metres
    double tZone = 0;     // hours
    int methodRow = 0;    // row of methodTable()
    TPTLAsrMethod asrMethod = TPTLAsrMethod::SHAFII;
    TPTLHighLats highLats = TPTLHighLats::angleNight;
    bool isRamadan = false;
};

// Local clock minutes after the day's midnight at tZone, unrounded and not wrapped into
// the day (a time may lie before 0 or after 1440), with the method's offsets and limits
// applied. Any input is accepted; out-of-range values are treated as tptl.h documents.
struct DayMinutes
{
    double minutes[EventCount];
};

DayMinutes computeDay(const DayInput& in);

} // namespace tptl::detail
