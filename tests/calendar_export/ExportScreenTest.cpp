#include "Settle.h"
#include "CapturedLog.h"
#include "calendar_export/CalendarExportViewModel.h"
#include "platform/CalendarStore.h"
#include "components/AppLanguage.h"
#include "location/StoredPlace.h"
#include "SearchedCity.h"
#include "TuvalekTest.h"

#include <QFile>
#include <QTimeZone>

// The export screen's state, on its view model.
namespace {

class ExportScreenTest : public TuvalekTest
{
protected:
    void SetUp() override
    {
        TuvalekTest::SetUp();
        AppLanguage::setAppLanguageIndex(2);
        store().setString("city_country", "Makkah");
        store().setString("code_country", "SA");
        store().setDouble("latitude", 21.42664);
        store().setDouble("longitude", 39.82563);
        store().setString("time_zone", "Asia/Riyadh");
        store().setDouble("utc_offset", 3.0);
        store().setString("utc_Offset_auto", "ON");
        store().setInt("default_settings_on_off", 1);
        setToday(QDate(2026, 12, 27));
    }
    void TearDown() override
    {
        processEvents();
        AppLanguage::setAppLanguageIndex(0);
        TuvalekTest::TearDown();
    }
    void setToday(const QDate &day)
    {
        const QTimeZone riyadh("Asia/Riyadh");
        clock().setTimeZone(riyadh);
        clock().setNow(QDateTime(day, QTime(10, 0), riyadh));
    }
    // Runs the queued work (answers, store signals) until nothing is left.
    static void settle() { Settle::events(); }
};

TEST_F(ExportScreenTest, ExportDisablesTheChoicesUntilThePeriodEnds)
{
    FakeCalendarStore calendar;
    CalendarExportViewModel vm(&store(), &calendar);
    vm.appear();
    settle();
    EXPECT_FALSE(vm.isOn());
    EXPECT_EQ(vm.messageId(), "EXPORT_PRAYER_TIMES_APPLE_CALENDAR");
    EXPECT_TRUE(vm.problemId().isEmpty());
    EXPECT_FALSE(vm.offerFile());

    vm.exportDays(7);
    EXPECT_TRUE(vm.busy());
    settle();
    EXPECT_FALSE(vm.busy());
    EXPECT_TRUE(vm.isOn());
    EXPECT_EQ(vm.messageId(), "EXPORTE_PRAYER_TIME_APPLE_CALENDAR_DATE");
    EXPECT_EQ(vm.coveredUntil(), "2/1/2027");
    EXPECT_EQ(vm.nextExportFrom(), "3/1/2027");
    EXPECT_EQ(calendar.stored().size(), 35);

    // Disabled while the period runs.
    vm.exportDays(15);
    settle();
    EXPECT_EQ(calendar.saveCalls(), 1);

    // Rows: the day the screen is shown again, and whether the period still runs.
    const struct
    {
        QDate day;
        bool on;
    } cases[] = {{QDate(2027, 1, 2), true}, {QDate(2027, 1, 3), false}};
    for (const auto &c : cases) {
        setToday(c.day);
        CalendarExportViewModel again(&store(), &calendar);
        again.appear();
        settle();
        EXPECT_EQ(again.isOn(), c.on) << c.day.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(ExportScreenTest, NoWritableCalendarSaysSoAndOffersTheFile)
{
    // Rows: the calendar's access and the line shown.
    const struct
    {
        CalendarAccess access;
        const char *problem;
    } cases[] = {
        {CalendarAccess::Unavailable, "CALENDAR_EXPORT_NO_CALENDAR"},
        {CalendarAccess::ReadOnly, "CALENDAR_EXPORT_READ_ONLY"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.problem);
        FakeCalendarStore calendar(c.access);
        CalendarExportViewModel vm(&store(), &calendar);
        vm.setDocumentsFolder(tempPath("Documents"));
        vm.appear();
        settle();
        EXPECT_EQ(vm.problemId(), c.problem);
        EXPECT_TRUE(vm.offerFile());

        vm.exportDays(15);
        settle();
        EXPECT_FALSE(vm.isOn());
        EXPECT_EQ(vm.problemId(), c.problem);
        EXPECT_FALSE(store().boolValue("first_permission_Export_After"));

        vm.saveFile();
        EXPECT_EQ(vm.filePath(), tempPath("Documents/tuvalek-prayer-times.ics"));
        QFile file(vm.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll().count("BEGIN:VEVENT"), 75);
    }
}

TEST_F(ExportScreenTest, FailedSaveIsShownAndNothingStored)
{
    FakeCalendarStore calendar;
    calendar.setSaveError("Disk full");
    CalendarExportViewModel vm(&store(), &calendar);
    vm.appear();
    settle();
    captureLog();
    vm.exportDays(7);
    settle();
    capturedLog();
    EXPECT_EQ(vm.problemId(), "CALENDAR_EXPORT_FAILED");
    EXPECT_FALSE(vm.isOn());
    EXPECT_TRUE(vm.offerFile());
}

} // namespace

namespace {

// A place a damaged file left in part, to be chosen again (its coordinates kept, its
// offset and zone lost): no export, as without a place, until one is chosen.
TEST_F(ExportScreenTest, APlaceToChooseAgainIsNoPlaceToExport)
{
    for (const char *key : {"time_zone", "utc_offset"})
        store().remove(QString::fromLatin1(key));
    store().setBool("place_to_choose_again", true);
    FakeCalendarStore calendar;
    CalendarExportViewModel vm(&store(), &calendar);
    vm.setDocumentsFolder(tempPath("Documents"));
    vm.appear();
    settle();
    EXPECT_EQ(vm.problemId(), "CALENDAR_EXPORT_NO_PLACE");
    vm.exportDays(7);
    settle();
    EXPECT_TRUE(calendar.stored().isEmpty());
    EXPECT_FALSE(store().contains("export_google_calendar_day"));

    const Cities makkah = searchedCity("Makkah", "SA", 21.42664, 39.82563);
    StoredPlace(&store()).saveChosenCity(makkah, false);
    vm.appear();
    settle();
    EXPECT_TRUE(vm.problemId().isEmpty());
}

// With no place set (the first-open defaults: an automatic offset with a zone, but no
// latitude or longitude), the export says so, writes no event and stores no period, so
// an export once a place is chosen is not refused. In the calendar, the file, any
// language.
TEST_F(ExportScreenTest, NoPlaceSetRefusesAndStoresNothing)
{
    for (const char *key : {"city_country", "code_country", "latitude", "longitude"})
        store().remove(QString::fromLatin1(key));
    AppLanguage::setAppLanguageIndex(1);
    FakeCalendarStore calendar;
    CalendarExportViewModel vm(&store(), &calendar);
    vm.setDocumentsFolder(tempPath("Documents"));
    vm.appear();
    settle();
    EXPECT_EQ(vm.problemId(), "CALENDAR_EXPORT_NO_PLACE");
    EXPECT_FALSE(vm.offerFile());

    vm.exportDays(7);
    settle();
    EXPECT_FALSE(vm.busy());
    EXPECT_FALSE(vm.isOn());
    EXPECT_EQ(vm.problemId(), "CALENDAR_EXPORT_NO_PLACE");
    EXPECT_FALSE(vm.offerFile());
    EXPECT_TRUE(calendar.stored().isEmpty());
    EXPECT_EQ(calendar.saveCalls(), 0);
    EXPECT_FALSE(store().contains("first_permission_Export_After"));
    EXPECT_FALSE(store().contains("export_google_calendar_day"));

    vm.saveFile();
    EXPECT_TRUE(vm.filePath().isEmpty());
    EXPECT_FALSE(QFile::exists(tempPath("Documents/tuvalek-prayer-times.ics")));
    EXPECT_EQ(vm.problemId(), "CALENDAR_EXPORT_NO_PLACE");

    // Once a place is chosen, the export goes ahead.
    store().setString("city_country", "Makkah");
    store().setString("code_country", "SA");
    store().setDouble("latitude", 21.42664);
    store().setDouble("longitude", 39.82563);
    vm.appear();
    settle();
    EXPECT_TRUE(vm.problemId().isEmpty());
    vm.exportDays(7);
    settle();
    EXPECT_TRUE(vm.isOn());
    EXPECT_EQ(calendar.stored().size(), 35);
}

} // namespace
