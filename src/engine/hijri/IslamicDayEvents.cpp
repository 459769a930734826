/*
 * Finds the title of a Hijri day by table lookup, keeping no state. The inner function picks a
 * fixed entry by month and day, or null when the day has none, and eventTitle then takes that
 * entry's text in the wanted language. Within a month the first matching test wins, so a day gets
 * at most one title even where two occasions meet. No correction is applied here: the caller
 * passes a month and day that already carry it, as ChosenDayComputation::texts does.
 */
#include "engine/hijri/IslamicDayEvents.h"

namespace {

// Both texts are string literals, so they last as long as the program and a pointer to an entry
// stays valid.
struct Title
{
    const char *english;
    const char *arabic;
};

const Title kWhiteDays{"The White Days (Al-ayyam Al-Beed)", "الأيام البيض"};
const Title kNewYear{"Hijri new year", "ذكرى الهجرة النبوية - فاتح السنة الهجرية"};
const Title kAshura{"Ashura", "عاشوراء"};
const Title kMawlid{"Mawlid Annabi - Prophet Mohammad, salla Alalh alayh w sallam, birthday",
                    "ذكرى مولد الرسول صلى الله عليه وسلم"};
const Title kRajab{"First 10 days of Rajab", "العشر الأوائل من رجب"};
const Title kMidShaban{"Mid Shaaban night", "ليلة النصف من شعبان"};
// Shaban 20 .. 29: ten days to Ramadan down to one (the texts are fixed, not built).
const Title kCountdown[10] = {
    {"10 days to Ramadan", "باقي 10 أيام على رمضان"},
    {"9 days to Ramadan", "باقي 9 أيام على رمضان"},
    {"8 days to Ramadan", "باقي 8 أيام على رمضان"},
    {"7 days to Ramadan", "باقي 7 أيام على رمضان"},
    {"6 days to Ramadan", "باقي 6 أيام على رمضان"},
    {"5 days to Ramadan", "باقي 5 أيام على رمضان"},
    {"4 days to Ramadan", "باقي 4 أيام على رمضان"},
    {"3 days to Ramadan", "باقي 3 أيام على رمضان"},
    {"2 days to Ramadan", "باقي يومان على رمضان"},
    {"1 days to Ramadan", "باقي يوم على رمضان"},
};
const Title kSecondTen{"Second ten days of Ramadan", "العشرالثانية من رمضان"};
const Title kMidRamadanNight{"Mid Ramadan night", "ليلة النصف من رمضان"};
const Title kMidRamadanDay{"Mid Ramadan day", "النصف من رمضان"};
const Title kLastTen{"Last ten days of Ramadan", "العشر الأواخر من رمضان"};
const Title kFitr1{"Eid el-Fitr - first day", "أول أيام عيد الفطر"};
const Title kFitr2{"Eid el-Fitr - second day", "ثاني أيام عيد الفطر"};
// Dhu al-Hijjah 8 .. 13.
const Title kHajj[6] = {
    {"Hajj days, Tarwiyya day", "أيام الحج، يوم التروية"},
    {"Hajj days, Arafa day", "أيام الحج، يوم عرفة"},
    {"Hajj days, Eid Al Adha", "أيام الحج، يوم النحر - عيد الأضحى"},
    {"Hajj days, 1st Tashriq day", "أيام الحج، أول أيام التشريق"},
    {"Hajj days, Second Tashriq day", "أيام الحج، ثاني أيام التشريق"},
    {"Hajj days, Third Tashriq day", "أيام الحج، ثالث أيام التشريق"},
};

// Both ends count. Months with a title of their own inside this range test that title first or
// list their White Days by hand.
bool whiteDay(int day) { return day >= 13 && day <= 15; }

// Returns a pointer into the constant tables above, which the caller must not free, or null for a
// day without a title.
const Title *titleOf(int month, int day)
{
    switch (month) {
    case 1:
        if (day == 1)
            return &kNewYear;
        if (day == 10)
            return &kAshura;
        return whiteDay(day) ? &kWhiteDays : nullptr;
    case 3:
        if (day == 12)
            return &kMawlid;
        return whiteDay(day) ? &kWhiteDays : nullptr;
    case 7:
        if (day >= 1 && day <= 10)
            return &kRajab;
        return whiteDay(day) ? &kWhiteDays : nullptr;
    case 8:
        // The 14th is the middle night, not a White Day.
        if (day == 14)
            return &kMidShaban;
        if (day == 13 || day == 15)
            return &kWhiteDays;
        // The range keeps the index within the ten entries: the 20th takes entry 0 (10 days) and
        // the 29th entry 9 (1 day).
        if (day >= 20 && day <= 29)
            return &kCountdown[day - 20];
        return nullptr;
    case 9:
        // No White Days in Ramadan: the second ten days take in the 13th.
        if (day == 14)
            return &kMidRamadanNight;
        if (day == 15)
            return &kMidRamadanDay;
        // The 14th and 15th have already returned above, so this covers the 10th to 13th and the
        // 16th to 20th. Moved higher, it would hide both mid-Ramadan titles.
        if (day >= 10 && day <= 20)
            return &kSecondTen;
        if (day >= 21 && day <= 30)
            return &kLastTen;
        return nullptr;
    case 10:
        if (day == 1)
            return &kFitr1;
        if (day == 2)
            return &kFitr2;
        return whiteDay(day) ? &kWhiteDays : nullptr;
    // The index is the day minus 8: the 8th takes entry 0, the 10th entry 2 (Eid Al Adha) and the
    // 13th entry 5, the last of the table.
    case 12:
        // The 13th is the third Tashriq day; only the 14th and 15th are White Days.
        if (day >= 8 && day <= 13)
            return &kHajj[day - 8];
        if (day == 14 || day == 15)
            return &kWhiteDays;
        return nullptr;
    case 2:
    case 4:
    case 5:
    case 6:
    case 11:
        return whiteDay(day) ? &kWhiteDays : nullptr;
    // A month outside 1..12 ends here, so no caller has to check the number first.
    default:
        return nullptr;
    }
}

} // namespace

QString IslamicDayEvents::eventTitle(int month, int day, int languageIndex)
{
    const Title *title = titleOf(month, day);
    if (!title)
        return QString();
    return QString::fromUtf8(languageIndex == 1 ? title->arabic : title->english);
}
