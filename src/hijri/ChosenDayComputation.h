#pragma once

#include "engine/PrayerCalculation.h"

#include <QDate>
#include <QString>

class SettingsStore;

// The texts of one chosen day of the calendar sheet and its six prayer times.
struct ChosenDayTexts
{
    QString dateName;    // wide weekday name of the day
    QString dayHijri;    // corrected Hijri day, 1..30
    QString monthHijri;  // its Hijri month's name
    QString yearHijri;   // its Hijri year
    int hijriMonth = 0;  // 1..12; 0 when the Hijri date cannot be formed
    int hijriDay = 0;
    QString dayG;        // Gregorian day of month, 1..31
    QString monthG;      // Gregorian month's name
    QString yearG;       // Gregorian year
    QString message;     // the Islamic day title, empty when the day has none
};

// What the calendar sheet shows for a day: the date line (weekday, the corrected Hijri
// date, the Gregorian date), the title of its Islamic day, and its six prayer times.
//
// The Hijri day, month, year and title all come from one date: the day moved by the
// user's correction. The times are those of the day itself, computed the way every
// screen computes them (PrayerCalculation) with the offset in force on that day; they
// write nothing to the store. Main thread only.
class ChosenDayComputation
{
public:
    // Names in the locale `localeId`; the title in Arabic for language index 1.
    static ChosenDayTexts texts(const QDate &day, int correction, int languageIndex, const QString &localeId);

    // The stored place and settings, as 24-hour "HH:mm"; empty texts for an invalid day
    // (never another day's times) and while no place is there to compute for
    // (StoredPlace::computable): the sheet then shows the day's dates alone.
    static PrayerDayTimes times(const QDate &day, const SettingsStore *store = nullptr);
    // The times as the stored time format shows them: in 12-hour form with the
    // before-noon/after-noon mark every screen uses ("3:19 PM", "3:19 م" in Arabic).
    // The library's own 12-hour texts carry no mark, so "03:19" could be either.
    static PrayerDayTimes shownTimes(const PrayerDayTimes &times, const SettingsStore *store = nullptr);
};
