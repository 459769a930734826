#include "EngineTestPlaces.h"
#include "TuvalekTest.h"

#include "components/AppLanguage.h"
#include "components/LanguageManager.h"
#include "engine/hijri/CalendarDates.h"
#include "engine/hijri/HijriCorrection.h"
#include "hijri/ChosenDayComputation.h"
#include "hijri/HijriCorrectionPanelViewModel.h"
#include "hijri/LocalizedDateNames.h"
#include "hijri/MonthGridViewModel.h"
#include "platform/FakeNotificationCenter.h"
#include "platform/WidgetCenter.h"
#include "screens/prayer_times/PrayerTimesViewModel.h"

// A Hijri month has one name on every screen that writes it, in each language: the
// prayer times' header, the calendar sheet's chosen day, the Hijri month grid's titles
// and the correction panel (its date and its alert) all read the month from one place.
// The header used the string table while the others used ICU, which writes the French
// names in lower case and spells some differently ("rabia al awal", "dhou al qi`da",
// English "Rabiʻ I", Indonesian "Muharam").
namespace {

class HijriMonthNamesTest : public TuvalekTest
{
protected:
    void SetUp() override
    {
        TuvalekTest::SetUp();
        NotificationCenter::setCurrent(&m_center);
        WidgetCenter::setCurrent(&m_widgets);
        kMakkah.store(store());
    }
    void TearDown() override
    {
        LanguageManager::instance()->apply(2);
        NotificationCenter::setCurrent(nullptr);
        WidgetCenter::setCurrent(nullptr);
        TuvalekTest::TearDown();
    }

    // What a label shows for a text (it looks the text up as a localisation key).
    static QString shown(const QString &text) { return qtTrId(text.toUtf8().constData()); }

    FakeNotificationCenter m_center;
    FakeWidgetCenter m_widgets;
};

} // namespace

TEST_F(HijriMonthNamesTest, EveryScreenWritesTheMonthAsTheStringTableDoes)
{
    // 20 December 2026 is in Rajab 1448; the month before it is Jumada al-Thani.
    const QDate day(2026, 12, 20);
    clock().setNow(QDateTime(day, QTime(9, 0), QTimeZone("Asia/Riyadh")));
    const DateCalendar islamic(QStringLiteral("islamic"), DateCalendar::deviceTimeZone());
    const auto hijri = islamic.components(day);
    ASSERT_TRUE(hijri);
    ASSERT_EQ(hijri->month, 7);

    // Rows: the language and its names of Rajab and Jumada al-Thani, as its string table
    // has them (proper names, capitalised in French as elsewhere).
    const struct { int language; const char *rajab; const char *jumada; } rows[] = {
        {1, "رجب", "جمادى الآخرة"},
        {2, "Rajab", "Jumada al-Thani"},
        {3, "Rajab", "Joumada ath-Thania"},
        {4, "Rajab", "Jumadilakhir"},
        {5, "Recep", "Cemaziyelahir"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.language);
        LanguageManager::instance()->apply(row.language);
        store().setInt(QStringLiteral("language_index"), row.language);
        const QString rajab = QString::fromUtf8(row.rajab);
        EXPECT_EQ(LocalizedDateNames::hijriMonth(7), rajab);
        EXPECT_EQ(LocalizedDateNames::hijriMonth(6), QString::fromUtf8(row.jumada));

        // The calendar sheet's chosen day.
        const ChosenDayTexts sheet =
            ChosenDayComputation::texts(day, 0, row.language, LocalizedDateNames::appLocaleId());
        EXPECT_EQ(shown(sheet.monthHijri), rajab);

        // The Hijri month grid: "<previous month> - <month> <year>".
        SelectableCalendarHijriViewModel grid;
        grid.appear();
        EXPECT_EQ(shown(grid.monthTitle()), rajab);
        EXPECT_EQ(shown(grid.previousMonthTitle()), QString::fromUtf8(row.jumada));

        // The correction panel's date, and its alert when the correction is at its end.
        store().setInt(QStringLiteral("value_day_hijri"), 0);
        HijriCorrectionPanelViewModel panel;
        panel.panelAppeared();
        EXPECT_EQ(shown(panel.monthHijriName()), rajab);
        store().setInt(QStringLiteral("value_day_hijri"), HijriCorrection::kMax);
        panel.addDay();
        EXPECT_EQ(panel.messageAlert2(),
                  QStringLiteral("%1 %2 %3").arg(QString::number(hijri->day), rajab, QString::number(hijri->year)));
        store().setInt(QStringLiteral("value_day_hijri"), 0);

        // The prayer times' header.
        store().setString(QStringLiteral("day_hijri_number_prayer_list"), QString::number(hijri->day));
        store().setString(QStringLiteral("month_hijri_number_prayer_list"), QStringLiteral("7"));
        store().setString(QStringLiteral("year_hijri_number_list"), QString::number(hijri->year));
        PrayerTimesViewModel header;
        header.appear();
        EXPECT_EQ(shown(header.hijriMonthName()), rajab);
        header.disappear();
    }
}
