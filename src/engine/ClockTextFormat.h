#pragma once

#include <QString>

class SettingsStore;

// The text to show for a clock time: the 24-hour form, or the 12-hour form with an
// Arabic or Latin before-noon/after-noon suffix.
//
// One rule for every clock text on every screen and notification: the 24-hour form is
// "HH:mm" with a leading zero on the hour ("05:07", "00:10"), the 12-hour form "h:mm"
// without one, midnight and noon as 12 ("5:07 AM", "12:10 AM", "12:10 \u0635").
class ClockTextFormat
{
public:
    // The clock text of an hour 0..23 and a minute 0..59 in the given form, with the
    // suffix of the suite's language in the 12-hour form. Any other hour or minute gives
    // "hour:minute" without padding or suffix.
    static QString clockText(int hour, int minute, bool twelveHour);


    // The application's own screens write every clock time through these, so that all
    // of them switch form together. They read the user's choice itself from the standard
    // store at each call: "time_format_value" ("TIME_12" in any letter case is 12-hour;
    // anything else, or none yet, leaves the 24-hour texts of the calculation) and
    // "language_index" (1 gives the Arabic suffixes, as the screens are then in Arabic).
    // The suite's copies serve the widget and lag behind a new choice until the next
    // save.
    static bool twelveHourShown(const SettingsStore *store = nullptr);
    // A library clock text "HH:mm" as the screens show it: unchanged in 24-hour form,
    // the 12-hour text of clockText otherwise; a text that is not hours, ":" and minutes
    // stays as it is.
    static QString shownClockText(const QString &clock24, const SettingsStore *store = nullptr);
    // The same with the form and the language already read, for screens that read their
    // settings once for many texts.
    static QString shownClockText(const QString &clock24, bool twelveHour, bool arabic);

    // The "HH:mm" clock of a text shown in either form: "HH:mm" or "H:mm", or the 12-hour
    // form with a Latin or an Arabic suffix ("5:00 PM", "12:10 \u0635"), in Latin or
    // Arabic-Indic digits. Empty for any other text. Copies of shown texts kept in the
    // store read back through this, so that they follow a later change of form or
    // language.
    static QString clock24OfShownText(const QString &shown);
};
