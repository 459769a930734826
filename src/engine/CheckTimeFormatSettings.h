#pragma once

#include <QString>

// The text to show for a clock time: unchanged in 24-hour mode, otherwise the 12-hour
// form with an Arabic or Latin before-noon/after-noon suffix. The format and the
// language come from the suite shared with the widget ("widgets_time_format",
// "widgets_language_index"), read at each call.
class CheckTimeFormatSettings
{
public:
    // 12-hour form of an hour 0..23 and a minute, e.g. 13, 5 -> "1:05 PM" (" م" in
    // Arabic). Any other hour gives "hour:minute" without padding or suffix.
    static QString twelveHourTime(int hour, int minute);

    // time is an "HH:mm" text, marker "AM" or "PM" (any case); only the marker AM keeps
    // the morning form.
    static QString formatTime(const QString &time, const QString &marker);
};
