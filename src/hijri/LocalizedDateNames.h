#pragma once

#include <QString>
#include <QStringList>

// Month and weekday names in the application language ("language_index": 1 ar, 2 en,
// 3 fr, 4 id, 5 tr; the device's locale for any other value), from ICU. Hijri month
// names come from a formatter of the islamic calendar, Gregorian ones from the
// Gregorian calendar of the same locale. Main thread only (names are cached).
namespace LocalizedDateNames {

// ICU locale id of the application language.
QString appLocaleId();

// Wide names of month 1..12; the empty text for any other number.
QString hijriMonth(int month, const QString &localeId = appLocaleId());
QString gregorianMonth(int month, const QString &localeId = appLocaleId());
// Wide weekday name, Monday = 1 .. Sunday = 7.
QString weekday(int dayOfWeek, const QString &localeId = appLocaleId());

// The localisation keys "MON" .. "SUN" in the order of the device calendar's week.
QStringList weekdayKeys();

} // namespace LocalizedDateNames
