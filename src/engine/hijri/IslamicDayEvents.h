#pragma once

#include <QString>

// The Islamic occasion of a Hijri day: the new year, Ashura, the Mawlid, the first ten
// days of Rajab, mid-Shaban and the countdown to Ramadan, the second and last ten days
// of Ramadan, Eid el-Fitr, the Hajj days with Eid al-Adha, and the White Days (13th to
// 15th) of the months that have no other title on those days.
//
// The titles exist in Arabic (language index 1) and English (every other index).
class IslamicDayEvents
{
public:
    // The title of Hijri day `day` of month `month` (1..12), or the empty text when the
    // day has none (also for a month or day out of range).
    static QString eventTitle(int month, int day, int languageIndex);
};
