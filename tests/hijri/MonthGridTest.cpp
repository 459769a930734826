#include "engine/hijri/CalendarDates.h"
#include "engine/hijri/HijriDates.h"
#include "hijri/LocalizedDateNames.h"
#include "hijri/MonthGridViewModel.h"
#include "components/AppLanguage.h"

#include "TuvalekTest.h"

#include <gtest/gtest.h>

namespace {

struct Shape
{
    int leading = 0;   // hidden cells before the first day
    int shown = 0;     // days of the month
    int trailing = 0;  // hidden cells after the last day
    QDate first;
    friend bool operator==(const Shape &, const Shape &) = default;
};

void PrintTo(const Shape &s, std::ostream *out)
{
    *out << s.leading << " hidden, " << s.shown << " days from " << s.first.toString(Qt::ISODate).toStdString()
         << ", " << s.trailing << " hidden";
}

Shape shapeOf(const MonthGridModel &model)
{
    Shape s;
    bool seen = false;
    for (const MonthGridModel::Cell &cell : model.cells()) {
        if (cell.shown) {
            if (!seen)
                s.first = cell.date;
            seen = true;
            ++s.shown;
        } else {
            ++(seen ? s.trailing : s.leading);
        }
    }
    return s;
}

class MonthGridTest : public TuvalekTest
{
protected:
    void SetUp() override
    {
        TuvalekTest::SetUp();
        AppLanguage::setAppLanguageIndex(2);
    }
    void TearDown() override
    {
        AppLanguage::setAppLanguageIndex(0);
        TuvalekTest::TearDown();
    }
};

} // namespace

// Months of 2026 that begin on each weekday, on a device whose week begins on Sunday
// (en_US) and on one whose week begins on Monday (fr_FR). The Gregorian grid shows
// whole weeks; the Hijri grid only the month's days after its leading hidden cells.
TEST_F(MonthGridTest, FirstWeekdayAndLength)
{
    struct Row { QDate month; Qt::DayOfWeek firstDay; int length; };
    const Row rows[] = {
        {QDate(2026, 6, 15), Qt::Monday, 30},    {QDate(2026, 9, 15), Qt::Tuesday, 30},
        {QDate(2026, 4, 15), Qt::Wednesday, 30}, {QDate(2026, 1, 15), Qt::Thursday, 31},
        {QDate(2026, 5, 15), Qt::Friday, 31},    {QDate(2026, 8, 15), Qt::Saturday, 31},
        {QDate(2026, 2, 15), Qt::Sunday, 28},    {QDate(2026, 3, 15), Qt::Sunday, 31},
    };
    const struct { QLocale locale; Qt::DayOfWeek weekStart; const char *firstKey; } devices[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), Qt::Sunday, "SUN"},
        {QLocale(QLocale::French, QLocale::France), Qt::Monday, "MON"},
    };
    for (const auto &device : devices) {
        clock().setLocale(device.locale);
        for (const Row &row : rows) {
            SCOPED_TRACE(testing::Message() << device.locale.name().toStdString() << " "
                                            << row.month.toString(Qt::ISODate).toStdString());
            ASSERT_EQ(row.month.addDays(1 - row.month.day()).dayOfWeek(), row.firstDay);
            const int leading = (int(row.firstDay) - int(device.weekStart) + 7) % 7;
            clock().setNow(QDateTime(row.month, QTime(12, 0), QTimeZone("UTC")));

            SelectableCalendarGregorianViewModel gregorian;
            EXPECT_EQ(gregorian.weekdayKeys().first(), device.firstKey);
            const Shape g = shapeOf(*gregorian.days());
            const int trailingWeek = ((leading + row.length) % 7 == 0) ? 7 : 7 - (leading + row.length) % 7;
            EXPECT_EQ(g, (Shape{leading, row.length, trailingWeek, row.month.addDays(1 - row.month.day())}));

            SelectableCalendarHijriViewModel hijri;
            EXPECT_EQ(shapeOf(*hijri.days()), (Shape{leading, row.length, 0, row.month.addDays(1 - row.month.day())}));
        }
    }
}

// The Hijri grid labels each day with its corrected Hijri day and greys the days of the
// Hijri month before the shown one.
TEST_F(MonthGridTest, HijriGridLabelsAndNavigation)
{
    clock().setNow(QDateTime(QDate(2025, 3, 10), QTime(12, 0), QTimeZone("UTC")));  // 10 Ramadan 1446
    store().setInt("value_day_hijri", 1);
    SelectableCalendarHijriViewModel grid;
    grid.appear();
    EXPECT_EQ(grid.monthTitle(), "Ramadan");
    EXPECT_EQ(grid.previousMonthTitle(), "Shaban");
    EXPECT_EQ(grid.yearTitle(), "1446");
    EXPECT_FALSE(grid.showReset());
    EXPECT_FALSE(grid.canGoBack());
    for (const MonthGridModel::Cell &cell : grid.days()->cells()) {
        if (!cell.shown)
            continue;
        // 2025-03-01 is 1 Ramadan: February's last day and earlier are Shaban.
        EXPECT_EQ(cell.dayText, DateExt::plainHijriDayText(cell.date.addDays(1).startOfDay(QTimeZone("UTC"))));
        EXPECT_FALSE(cell.dimmed) << cell.date.toString(Qt::ISODate).toStdString();
    }

    grid.showPreviousMonth();  // not before the current month
    EXPECT_EQ(grid.monthTitle(), "Ramadan");
    grid.showNextMonth();
    // April 2025 ends in Dhu al-Qadah; its Shawwal days are grey.
    EXPECT_EQ(grid.monthTitle(), "Dhu al-Qadah");
    EXPECT_EQ(grid.previousMonthTitle(), "Shawwal");
    EXPECT_TRUE(grid.showReset());
    EXPECT_TRUE(grid.canGoBack());
    EXPECT_EQ(shapeOf(*grid.days()).first, QDate(2025, 4, 1));
    grid.showNextMonth();
    EXPECT_EQ(shapeOf(*grid.days()).first, QDate(2025, 5, 1));
    EXPECT_EQ(grid.monthTitle(), "Dhu al-Hijjah");
    grid.resetToToday();
    EXPECT_EQ(grid.monthTitle(), "Ramadan");
    EXPECT_FALSE(grid.showReset());
    EXPECT_EQ(shapeOf(*grid.days()).shown, 31);
}

// Away from the current month the header names the Hijri month of the grid's last day
// and the one before it, and the days before that Hijri month are grey: one step on
// from 2 Ramadan 1446 shows April 2025, where 1 Dhu al-Qadah ends the Shawwal days.
TEST_F(MonthGridTest, HijriGridGreysEarlierHijriMonths)
{
    clock().setNow(QDateTime(QDate(2025, 3, 2), QTime(12, 0), QTimeZone("UTC")));
    SelectableCalendarHijriViewModel grid;
    grid.showNextMonth();
    EXPECT_EQ(shapeOf(*grid.days()).first, QDate(2025, 4, 1));
    EXPECT_EQ(grid.previousMonthTitle(), "Shawwal");
    EXPECT_EQ(grid.monthTitle(), "Dhu al-Qadah");
    const DateCalendar islamic(QStringLiteral("islamic"), QTimeZone("UTC"));
    for (const MonthGridModel::Cell &cell : grid.days()->cells()) {
        if (cell.shown) {
            EXPECT_EQ(cell.dimmed, islamic.components(cell.date)->month == 10)
                << cell.date.toString(Qt::ISODate).toStdString();
        }
    }
}

// From 1 January 2026, stepping one Hijri month at a time showed January twice and then
// March: February (the first eleven days of Ramadan 1447) could not be reached.
TEST_F(MonthGridTest, HijriGridReachesFebruary2026)
{
    clock().setNow(QDateTime(QDate(2026, 1, 1), QTime(12, 0), QTimeZone("UTC")));
    SelectableCalendarHijriViewModel grid;
    grid.appear();
    grid.showNextMonth();
    EXPECT_EQ(shapeOf(*grid.days()), (Shape{0, 28, 0, QDate(2026, 2, 1)}));
    EXPECT_EQ(grid.previousMonthTitle(), "Shaban");
    EXPECT_EQ(grid.monthTitle(), "Ramadan");
    EXPECT_EQ(grid.yearTitle(), "1447");
    EXPECT_TRUE(grid.showReset());
    for (const MonthGridModel::Cell &cell : grid.days()->cells())
        EXPECT_EQ(cell.dimmed, cell.date < QDate(2026, 2, 18)) << cell.date.toString(Qt::ISODate).toStdString();
}

// Every start day of 2026, in a zone west and one east of UTC: each step of either arrow
// shows the next or the previous device month, so every month can be reached, and the
// header names the Hijri month of the shown month's last day.
TEST_F(MonthGridTest, HijriArrowsStepOneDeviceMonth)
{
    const int kSteps = 14;
    for (const char *zoneId : {"America/New_York", "Asia/Jakarta"}) {
        const QTimeZone zone(zoneId);
        clock().setTimeZone(zone);
        const DateCalendar islamic(QStringLiteral("islamic"), zone);
        int wrong = 0;
        for (QDate day(2026, 1, 1); day.year() == 2026; day = day.addDays(1)) {
            clock().setNow(QDateTime(day, QTime(9, 0), zone));
            SelectableCalendarHijriViewModel grid;
            grid.appear();
            QList<QDate> firsts{shapeOf(*grid.days()).first};
            bool titlesRight = true;
            for (int i = 0; i < kSteps; ++i) {
                grid.showNextMonth();
                const Shape shape = shapeOf(*grid.days());
                firsts.append(shape.first);
                const auto last = islamic.components(shape.first.addDays(shape.shown - 1));
                titlesRight = titlesRight && last && grid.monthTitle() == LocalizedDateNames::hijriMonth(last->month);
            }
            bool back = true;
            for (int i = kSteps - 1; i >= 0; --i) {
                grid.showPreviousMonth();
                back = back && shapeOf(*grid.days()).first == firsts.at(i);
            }
            bool monthly = firsts.first() == QDate(2026, day.month(), 1);
            for (int i = 1; i < firsts.size(); ++i)
                monthly = monthly && firsts.at(i) == firsts.at(i - 1).addMonths(1);
            if (!(monthly && back && titlesRight && !grid.showReset())) {
                if (++wrong <= 3)
                    ADD_FAILURE() << zoneId << " from " << day.toString(Qt::ISODate).toStdString() << ": monthly "
                              << monthly << ", back " << back << ", titles " << titlesRight;
            }
        }
        EXPECT_EQ(wrong, 0) << zoneId;
    }
}

TEST_F(MonthGridTest, GregorianNavigationAndTaps)
{
    clock().setNow(QDateTime(QDate(2026, 1, 31), QTime(12, 0), QTimeZone("UTC")));
    SelectableCalendarGregorianViewModel grid;
    grid.appear();
    EXPECT_EQ(store().intValue("tap_calendar_gregorian"), 0);
    EXPECT_EQ(grid.monthTitle(), "January");
    EXPECT_EQ(grid.selectedDate(), QDate(2026, 1, 31));
    grid.showNextMonth();
    EXPECT_EQ(grid.monthTitle(), "February");
    EXPECT_TRUE(grid.showReset());
    grid.showNextMonth();
    EXPECT_EQ(grid.monthTitle(), "March");
    grid.showPreviousMonth();
    grid.showPreviousMonth();
    grid.showPreviousMonth();
    EXPECT_EQ(grid.monthTitle(), "December");
    EXPECT_EQ(grid.yearTitle(), "2025");
    grid.resetToToday();
    EXPECT_EQ(grid.monthTitle(), "January");
    EXPECT_FALSE(grid.showReset());

    QDate tapped;
    QObject::connect(&grid, &MonthGridViewModel::daySelected, [&tapped](const QDate &d) { tapped = d; });
    grid.selectDay(0);  // a hidden cell of December takes no tap
    EXPECT_FALSE(tapped.isValid());
    const int last = int(grid.days()->cells().size()) - 1;
    int row = last;
    while (!grid.days()->cells().at(row).shown)
        --row;
    grid.selectDay(row);
    EXPECT_EQ(tapped, QDate(2026, 1, 31));
    EXPECT_EQ(store().intValue("tap_calendar_gregorian"), 1);
}
