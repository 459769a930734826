#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

class SettingsStore;

// The user's Hijri day correction, -2 .. +2 whole days, and the three stored texts of
// the corrected Hijri date ("dd", "M", "yyyy", digits 0-9) that go with it.
//
// Day, month and year always come from one corrected date, so the 30th moved by +1 is
// the 1st of the next month (and of the next year after Dhu al-Hijjah).
class HijriCorrection
{
public:
    static constexpr int kMin = -2;
    static constexpr int kMax = 2;

    struct Texts
    {
        QString day;    // "dd", 01..30
        QString month;  // "M", 1..12
        QString year;   // "yyyy"
        friend bool operator==(const Texts &, const Texts &) = default;
    };

    // A value held to -2 .. +2.
    static int clamp(qint64 value);
    // The stored "value_day_hijri", held to -2 .. +2 (a damaged value counts as its
    // nearest bound).
    static int stored(const SettingsStore *store = nullptr);

    // The Hijri date of the civil day of `moment` (device time zone) moved by
    // `correction` days; nullopt when the calendar cannot form it.
    static std::optional<Texts> textsFor(const QDateTime &moment, int correction);

    // Makes `correction` (held to -2 .. +2) the user's: writes the three texts of
    // `moment` moved by it, then "value_day_hijri". Writes nothing and answers false
    // when the corrected date cannot be formed.
    static bool apply(const QDateTime &moment, int correction, SettingsStore *store = nullptr);
};
