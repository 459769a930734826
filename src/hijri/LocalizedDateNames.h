#pragma once

#include <QString>
#include <QStringList>

// Month and weekday names in the application language ("language_index": 1 ar, 2 en,
// 3 fr, 4 id, 5 tr; the device's locale for any other value). Gregorian month and
// weekday names come from ICU's Gregorian calendar of that locale. Main thread only
// (names are cached).
namespace LocalizedDateNames {

// ICU locale id of the application language.
QString appLocaleId();

// The name of Hijri month 1..12 as every screen writes it: the application's string
// table for the month's key (hijriMonthName), so that the prayer times' header, the
// calendar sheet, the month grid and the correction panel all read alike (ICU's islamic
// month names differ from the table's, in French in letter case too). The empty text
// for any other number.
QString hijriMonth(int month);
// Wide name of Gregorian month 1..12; the empty text for any other number.
QString gregorianMonth(int month, const QString &localeId = appLocaleId());
// Wide weekday name, Monday = 1 .. Sunday = 7.
QString weekday(int dayOfWeek, const QString &localeId = appLocaleId());

// The localisation keys "MON" .. "SUN" in the order of the device calendar's week.
QStringList weekdayKeys();

} // namespace LocalizedDateNames
