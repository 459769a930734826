/*
 * Checks the title that IslamicDayEvents::eventTitle gives for a month, day and language. The
 * expected English titles are built as a map keyed by month and day, and the year test looks up
 * each of days 1 to 30 in all twelve months, so a title on a day that should have none fails as
 * well. Arabic is checked on sample days, and months or days outside the calendar must give an
 * empty text.
 */
#include "engine/hijri/IslamicDayEvents.h"

#include "TuvalekTest.h"

#include <QMap>
#include <QPair>
#include <gtest/gtest.h>

namespace {

// One constant because the title recurs in every month except 9.
const char *const kWhite = "The White Days (Al-ayyam Al-Beed)";

// Every titled day of one Hijri year, from the table of Islamic occasions the calendar
// sheet shows (English texts); every other day of the year has no title.
QMap<QPair<int, int>, QString> titledDays()
{
    QMap<QPair<int, int>, QString> t;
    // Both ends of the range are included, so from == to sets a single day. QMap::insert replaces
    // the value of an existing key: if two ranges overlapped, the later call would win.
    auto put = [&t](int month, int from, int to, const char *title) {
        for (int day = from; day <= to; ++day)
            t.insert({month, day}, QString::fromUtf8(title));
    };
    put(1, 1, 1, "Hijri new year");
    put(1, 10, 10, "Ashura");
    // Months 8, 9 and 12 are left out because other titles take some or all of their days 13 to
    // 15; they are filled in below.
    for (int month : {1, 2, 3, 4, 5, 6, 7, 10, 11})
        put(month, 13, 15, kWhite);
    put(3, 12, 12, "Mawlid Annabi - Prophet Mohammad, salla Alalh alayh w sallam, birthday");
    put(7, 1, 10, "First 10 days of Rajab");
    put(8, 13, 13, kWhite);
    put(8, 14, 14, "Mid Shaaban night");
    put(8, 15, 15, kWhite);
    const char *countdown[] = {"10 days to Ramadan", "9 days to Ramadan", "8 days to Ramadan",
                               "7 days to Ramadan",  "6 days to Ramadan", "5 days to Ramadan",
                               "4 days to Ramadan",  "3 days to Ramadan", "2 days to Ramadan",
                               "1 days to Ramadan"};
    // The index ties text to day: i = 0 puts "10 days" on the 20th, i = 9 puts "1 days" on the
    // 29th. Day 30 gets no entry, so no title is expected there.
    for (int i = 0; i < 10; ++i)
        put(8, 20 + i, 20 + i, countdown[i]);
    put(9, 10, 13, "Second ten days of Ramadan");
    put(9, 14, 14, "Mid Ramadan night");
    put(9, 15, 15, "Mid Ramadan day");
    put(9, 16, 20, "Second ten days of Ramadan");
    put(9, 21, 30, "Last ten days of Ramadan");
    put(10, 1, 1, "Eid el-Fitr - first day");
    put(10, 2, 2, "Eid el-Fitr - second day");
    put(12, 8, 8, "Hajj days, Tarwiyya day");
    put(12, 9, 9, "Hajj days, Arafa day");
    put(12, 10, 10, "Hajj days, Eid Al Adha");
    put(12, 11, 11, "Hajj days, 1st Tashriq day");
    put(12, 12, 12, "Hajj days, Second Tashriq day");
    put(12, 13, 13, "Hajj days, Third Tashriq day");
    // Starts at 14, since the 13th already holds the third Tashriq day.
    put(12, 14, 15, kWhite);
    return t;
}

} // namespace

// A whole Hijri year, day by day, in English (language 2) and in the languages that
// have no titles of their own (3 French, 4 Indonesian, 5 Turkish, 0 not chosen).
TEST(IslamicDayEventsTest, TitlesOfAHijriYear)
{
    const auto expected = titledDays();
    for (int language : {2, 3, 4, 5, 0}) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 30; ++day) {
                SCOPED_TRACE(testing::Message() << "language " << language << ", " << day << "/" << month);
                // For a day missing from the map, value() returns a null QString, which compares
                // equal to any empty one.
                EXPECT_EQ(IslamicDayEvents::eventTitle(month, day, language), expected.value({month, day}));
            }
        }
    }
}

TEST(IslamicDayEventsTest, ArabicTitles)
{
    struct Row { int month, day; const char *arabic; };
    const Row rows[] = {
        {1, 1, "ذكرى الهجرة النبوية - فاتح السنة الهجرية"},
        {1, 10, "عاشوراء"},
        {2, 13, "الأيام البيض"},
        {3, 12, "ذكرى مولد الرسول صلى الله عليه وسلم"},
        {7, 10, "العشر الأوائل من رجب"},
        {8, 14, "ليلة النصف من شعبان"},
        {8, 20, "باقي 10 أيام على رمضان"},
        {8, 28, "باقي يومان على رمضان"},
        {8, 29, "باقي يوم على رمضان"},
        {9, 13, "العشرالثانية من رمضان"},
        {9, 15, "النصف من رمضان"},
        {9, 27, "العشر الأواخر من رمضان"},
        {10, 1, "أول أيام عيد الفطر"},
        {10, 2, "ثاني أيام عيد الفطر"},
        {12, 9, "أيام الحج، يوم عرفة"},
        {12, 10, "أيام الحج، يوم النحر - عيد الأضحى"},
        {12, 13, "أيام الحج، ثالث أيام التشريق"},
        {12, 15, "الأيام البيض"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.day << "/" << row.month);
        EXPECT_EQ(IslamicDayEvents::eventTitle(row.month, row.day, 1), QString::fromUtf8(row.arabic));
    }
}

TEST(IslamicDayEventsTest, OutOfRangeHasNoTitle)
{
    const int months[] = {0, 13, -1, 1000};
    for (int month : months)
        for (int day = -1; day <= 31; ++day)
            EXPECT_EQ(IslamicDayEvents::eventTitle(month, day, 2), QString()) << month << " " << day;
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(IslamicDayEvents::eventTitle(month, 0, 1), QString());
        EXPECT_EQ(IslamicDayEvents::eventTitle(month, 31, 2), QString());
    }
}
