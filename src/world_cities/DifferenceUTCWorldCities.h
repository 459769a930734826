#pragma once

#include <QString>

// The words for how many whole hours a world city's clock is ahead of the user's: a
// localisation id ("HOURS_AHEAD", ...) shown after the number `hoursNumber`, or in
// Arabic for 1 to 24 hours ahead a phrase that spells the number out.
class DifferenceUTCWorldCities
{
public:
    // The magnitude of the last difference in decimal digits; empty for no difference.
    QString hoursNumber;

    // `hours` ahead (negative: behind). The language index is "language_index".
    QString hoursDifferenceText(qint64 hours, int languageIndex);
    // 0 or more hours ahead in Arabic.
    QString arabicHoursPhrase(qint64 hours);

    // Whether a result is a localisation id; the Arabic phrases carry their number, ids
    // are shown after `hoursNumber`.
    static bool isKey(const QString &text);
};
