#include "ShellAppFixture.h"
#include "TabScreenPlaceholderViewModel.h"
#include "WidgetCenter.h"

#include <QRegularExpression>

// Until the home screens arrive, the next-prayer tab's stand-in is what keeps today's
// times stored and the coming days' notifications armed.
namespace {

class TabScreenPlaceholderTest : public ShellAppTest
{
protected:
    void SetUp() override
    {
        ShellAppTest::SetUp();
        WidgetCenter::setCurrent(&m_widgets);
    }
    void TearDown() override
    {
        WidgetCenter::setCurrent(nullptr);
        ShellAppTest::TearDown();
    }

    void storePlace(const char *city, const char *code, double latitude, double longitude, double offset,
                    const char *zone)
    {
        store().setString("city_country", city);
        store().setString("code_country", code);
        store().setDouble("latitude", latitude);
        store().setDouble("longitude", longitude);
        store().setDouble("altitude", 0.0);
        store().setDouble("utc_offset", offset);
        store().setString("time_zone", zone);
        store().setString("utc_Offset_auto", "ON");
    }

    // Runs the delayed step, keeping its printed lines out of the test's output.
    void saveWeek(TabScreenPlaceholderViewModel &vm)
    {
        testing::internal::CaptureStdout();
        vm.saveWeek();
        processEvents();
        testing::internal::GetCapturedStdout();
    }

    FakeWidgetCenter m_widgets;
};

TEST_F(TabScreenPlaceholderTest, NextPrayerTabStoresTodaysTimesAndArmsTheComingDays)
{
    storePlace("Paris", "FR", 48.85341, 2.3488, 1.0, "Europe/Paris");
    store().setInt("save_alarm_state", 1);

    TabScreenPlaceholderViewModel vm;
    vm.setTag(0);
    vm.appear();
    const QRegularExpression clockText(QStringLiteral("^\\d\\d:\\d\\d$"));
    for (const char *key : {"prayer_time_fajr", "prayer_time_sunrise", "prayer_time_dhuhr", "prayer_time_asr",
                            "prayer_time_maghrib", "prayer_time_ishaa"})
        EXPECT_TRUE(clockText.match(store().string(key)).hasMatch()) << key << " " << store().string(key).toStdString();
    // Paris on 10 March 2026: solar noon falls near 13:01 at UTC+1.
    EXPECT_TRUE(store().string("prayer_time_dhuhr").startsWith("13:0")) << store().string("prayer_time_dhuhr").toStdString();
    ASSERT_TRUE(vm.isSaveScheduled());

    saveWeek(vm);
    EXPECT_EQ(store().intValue("save_alarm_state"), 0);
    const QList<NotificationRequest> armed = center().pendingRequests();
    ASSERT_EQ(armed.size(), 31);
    EXPECT_TRUE(armed.first().body.startsWith("Paris")) << armed.first().body.toStdString();
    EXPECT_EQ(armed.first().trigger.year, 2026);
    EXPECT_EQ(armed.first().trigger.month, 3);
    EXPECT_EQ(armed.first().trigger.day, 10);
    // Today's stored Fajr is the one just armed for today, computed with the place's method.
    const NotificationDateComponents fajr = armed.first().trigger;
    EXPECT_EQ(store().string("prayer_time_fajr").toStdString(),
              QStringLiteral("%1:%2")
                  .arg(fajr.hour, 2, 10, QLatin1Char('0'))
                  .arg(fajr.minute, 2, 10, QLatin1Char('0'))
                  .toStdString());
    EXPECT_EQ(m_widgets.reloadAllCount(), 1);
    EXPECT_EQ(m_widgets.reloadedKinds(), QStringList{WidgetCenter::widgetKind()});

    // Nothing asked for and the saved days still ahead: a later save arms nothing more.
    center().clearRecords();
    saveWeek(vm);
    EXPECT_TRUE(center().addedRequests().isEmpty());
}

TEST_F(TabScreenPlaceholderTest, OtherTabsLeaveTheEngineAlone)
{
    storePlace("Paris", "FR", 48.85341, 2.3488, 1.0, "Europe/Paris");
    store().setInt("save_alarm_state", 1);
    for (int tag : {1, 2, 3, 4}) {
        TabScreenPlaceholderViewModel vm;
        vm.setTag(tag);
        vm.appear();
        EXPECT_FALSE(vm.isSaveScheduled()) << tag;
        saveWeek(vm);
    }
    EXPECT_FALSE(store().contains("prayer_time_fajr"));
    EXPECT_TRUE(center().addedRequests().isEmpty());
    EXPECT_EQ(store().intValue("save_alarm_state"), 1);
}

// Before any place is stored, athans computed for latitude and longitude 0 would ring at
// the wrong minutes: nothing is armed and the re-arm request waits for the place.
TEST_F(TabScreenPlaceholderTest, NothingIsArmedBeforeAPlaceIsStored)
{
    store().setInt("save_alarm_state", 1);
    TabScreenPlaceholderViewModel vm;
    vm.setTag(0);
    vm.appear();
    EXPECT_FALSE(vm.isSaveScheduled());
    saveWeek(vm);
    EXPECT_FALSE(store().contains("prayer_time_fajr"));
    EXPECT_TRUE(center().addedRequests().isEmpty());
    EXPECT_EQ(store().intValue("save_alarm_state"), 1);

    // A city chosen on the location screen.
    storePlace("Paris", "FR", 48.85341, 2.3488, 1.0, "Europe/Paris");
    store().setBool("permission_by_Location", true);
    ASSERT_TRUE(waitFor([&] { return vm.isSaveScheduled(); }));
    saveWeek(vm);
    EXPECT_EQ(center().pendingRequests().size(), 31);
}

// A change of place and a re-arm request both reach the next-prayer tab through the
// settings it watches, whichever screen wrote them.
TEST_F(TabScreenPlaceholderTest, PlaceChangeAndRearmRequestRefresh)
{
    storePlace("Makkah", "SA", 21.42664, 39.82563, 3.0, "Asia/Riyadh");
    TabScreenPlaceholderViewModel vm;
    vm.setTag(0);
    vm.appear();
    saveWeek(vm);
    const QString makkahFajr = store().string("prayer_time_fajr");
    ASSERT_FALSE(vm.isSaveScheduled());

    storePlace("Paris", "FR", 48.85341, 2.3488, 1.0, "Europe/Paris");
    store().setBool("permission_by_Location", true);
    ASSERT_TRUE(waitFor([&] { return vm.isSaveScheduled(); }));
    EXPECT_FALSE(store().boolValue("permission_by_Location"));
    EXPECT_EQ(store().intValue("permission_auto_refresh_home_value"), 1);
    EXPECT_NE(store().string("prayer_time_fajr"), makkahFajr);

    saveWeek(vm);
    ASSERT_FALSE(vm.isSaveScheduled());
    store().setInt("permission_auto_refresh_home_value", 5);
    EXPECT_TRUE(waitFor([&] { return vm.isSaveScheduled(); }));
}

} // namespace
