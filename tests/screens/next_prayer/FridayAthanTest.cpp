#include "LibcZone.h"
#include "TuvalekTest.h"

#include "coordinators/DayPrayerComputation.h"
#include "coordinators/NotificationScheduler.h"
#include "coordinators/SavePrayer.h"
#include "engine/PrayerCalculation.h"
#include "engine/PrayerManagement.h"
#include "platform/FakeAudioPlayer.h"
#include "platform/FakeNotificationCenter.h"
#include "platform/WidgetCenter.h"
#include "screens/next_prayer/AthanPlayback.h"
#include "screens/prayer_times/PrayerTimesViewModel.h"

// Friday's Dhuhr is Jumu'ah: its notification, the athan the open application plays and
// the icon of its row in the prayer list all follow the Jumu'ah row of the athan
// settings; on the other days Dhuhr's own row. The Friday is the place's, not the
// device's.
namespace {

// Lyon, whose noon prayer falls at 12:38 in mid-December; the device runs fourteen hours
// ahead of UTC, so its calendar is a day ahead of Lyon's at noon.
void storeLyonForFriday(SettingsStore &s)
{
    s.setString("city_country", "Lyon");
    s.setString("code_country", "FR");
    s.setDouble("latitude", 45.74846);
    s.setDouble("longitude", 4.84671);
    s.setDouble("altitude", 173.0);
    s.setString("time_zone", "Europe/Paris");
    s.setDouble("utc_offset", 1.0);
    s.setString("utc_Offset_auto", "ON");
    s.setBool("is_dst_offset", false);
    s.setString("location_automatically_manually", "Manually");
    s.setString("al_asr_juristic_method_value", "shafii");
    s.setString("fajr_ishaa_time_adjustments_value", "angleNight");
    s.setInt("default_settings_on_off", 1);
    s.setString("time_format_value", "TIME_12");
    s.setInt("language_index", 2);
    s.setString("dhuhr_mode_volume", "ON");
    s.setString("choose_athan_dhuhr", "1_Athan Makkah.m4a");
    s.setString("image_volume_dhuhr", "volume_up_2");
}

class FridayAthanTest : public TuvalekTest
{
protected:
    void SetUp() override
    {
        TuvalekTest::SetUp();
        AudioPlayer::setCurrent(&player);
        NotificationCenter::setCurrent(&center);
        WidgetCenter::setCurrent(&widgets);
        storeLyonForFriday(store());
    }
    void TearDown() override
    {
        WidgetCenter::setCurrent(nullptr);
        NotificationCenter::setCurrent(nullptr);
        AudioPlayer::setCurrent(nullptr);
        TuvalekTest::TearDown();
    }

    // The notification of the day's noon prayer, as the seven-day save arms it.
    NotificationSound notifiedSound(const QDate &date, const PrayerDayTimes &times)
    {
        DayHandOver day;
        day.year = date.year();
        day.month = date.month();
        day.day = date.day();
        day.weekday = QLocale(QLocale::English).dayName(date.dayOfWeek());
        const std::array<QString, 6> clock = times.inOrder();
        const char *names[6] = {"Fajr", "Sunrise", date.dayOfWeek() == Qt::Friday ? "Jumu'ah" : "Dhuhr", "Asr",
                                "Maghrib", "Ishaa"};
        for (int p = 0; p < 6; ++p) {
            const int minutes = PrayerManagement::minutesOfClockText(clock[size_t(p)]).value_or(0);
            day.athans[size_t(p)] = {names[p], QStringLiteral("Tuvalek"), QStringLiteral("Lyon"),
                                     {minutes / 60, minutes % 60}};
        }
        const qsizetype before = center.addedRequests().size();
        auto save = SavePrayer::create(&store(), &suite(), &center);
        NotificationScheduler::scheduleNotifications(true, QString(), day, *save, center);
        const QList<NotificationRequest> added = center.addedRequests().mid(before);
        if (added.size() != 6) {
            ADD_FAILURE() << "requests armed: " << added.size();
            return {};
        }
        return added[2].sound;
    }

    // What the open application plays at the noon prayer's minute, second 5.
    QStringList playedAtNoon(const QDate &date, const PrayerDayTimes &times)
    {
        const int minutes = PrayerManagement::minutesOfClockText(times.dhuhr).value_or(0);
        const QDateTime placeNow(date, QTime(minutes / 60, minutes % 60, 5), QTimeZone("Europe/Paris"));
        clock().setNow(placeNow.toUTC());
        player.clear();
        AthanPlayback::forgetPlayedAthans();
        FakeNotificationCenter minuteCenter;
        NotificationCenter::setCurrent(&minuteCenter);
        AthanPlayback athan;
        athan.check(times, placeNow);
        NotificationCenter::setCurrent(&center);
        EXPECT_TRUE(athan.alertShown());
        EXPECT_EQ(athan.title(), QStringLiteral("ATHAN_DHUHR"));
        athan.stop();
        return player.requested();
    }

    // The icon beside the noon prayer in the prayer list, that day at 9:00.
    QString rowIcon(const QDate &date, QString *name)
    {
        clock().setNow(QDateTime(date, QTime(9, 0), QTimeZone("Europe/Paris")).toUTC());
        PrayerTimesViewModel model;
        model.appear();
        processEvents();
        *name = model.dhuhrOrJumuah();
        return model.rows()->icon(2);
    }

    FakeAudioPlayer player;
    FakeNotificationCenter center;
    FakeWidgetCenter widgets;
};

TEST_F(FridayAthanTest, NotificationOpenApplicationAndRowFollowOneRule)
{
    const LibcZone::Scoped deviceZone("Pacific/Kiritimati");
    const struct
    {
        const char *jumuahMode;
        const char *jumuahAthan;
        const char *jumuahIcon;
        const char *fridayFile;  // empty: nothing sounds
    } cases[] = {
        {"ON", "3_Athan Al-Aqsa.m4a", "volume_up_2", "3_Athan Al-Aqsa.m4a"},
        {"VIBRATION", "3_Athan Al-Aqsa.m4a", "vibration_up", "vibration.m4a"},
        {"OFF", "3_Athan Al-Aqsa.m4a", "volume_off_1", ""},
    };
    const QDate friday(2026, 12, 18);
    const QDate thursday(2026, 12, 17);
    for (const auto &c : cases) {
        store().setString("jumuah_mode_volume", c.jumuahMode);
        store().setString("choose_athan_jumuha", c.jumuahAthan);
        store().setString("image_volume_jumuah", c.jumuahIcon);
        processEvents();
        for (const QDate &date : {friday, thursday}) {
            SCOPED_TRACE(std::string(c.jumuahMode) + " " + date.toString(Qt::ISODate).toStdString());
            const bool isFriday = date == friday;
            const QString file = isFriday ? QString::fromLatin1(c.fridayFile) : QStringLiteral("1_Athan Makkah.m4a");
            const PrayerDayTimes times = PrayerCalculation::compute(PrayerCalculation::storedInput(), date);

            EXPECT_EQ(notifiedSound(date, times), file.isEmpty() ? NotificationSound::none() : NotificationSound::named(file));
            EXPECT_EQ(playedAtNoon(date, times), file.isEmpty() ? QStringList() : QStringList{file});
            QString name;
            EXPECT_EQ(rowIcon(date, &name), isFriday ? QString::fromLatin1(c.jumuahIcon) : QStringLiteral("volume_up_2"));
            EXPECT_EQ(name, isFriday ? QStringLiteral("Jumu'ah") : QStringLiteral("Dhuhr"));
        }
    }
}

// A Jumu'ah setting never written leaves Friday's noon prayer with Dhuhr's, value by
// value, in the open application and the row as in the notification.
TEST_F(FridayAthanTest, JumuahValuesNeverSetFallBackToDhuhrs)
{
    store().setString("dhuhr_mode_volume", "VIBRATION");
    store().setString("image_volume_dhuhr", "vibration_up");
    store().setString("choose_athan_jumuha", "3_Athan Al-Aqsa.m4a");
    const QDate friday(2026, 12, 18);
    const PrayerDayTimes times = PrayerCalculation::compute(PrayerCalculation::storedInput(), friday);
    EXPECT_EQ(notifiedSound(friday, times), NotificationSound::named("vibration.m4a"));
    EXPECT_EQ(playedAtNoon(friday, times), QStringList{"vibration.m4a"});
    QString name;
    EXPECT_EQ(rowIcon(friday, &name), QStringLiteral("vibration_up"));

    store().setString("dhuhr_mode_volume", "ON");
    store().setString("image_volume_dhuhr", "volume_up_2");
    store().setString("jumuah_mode_volume", "ON");
    processEvents();
    EXPECT_EQ(notifiedSound(friday, times), NotificationSound::named("3_Athan Al-Aqsa.m4a"));
    EXPECT_EQ(playedAtNoon(friday, times), QStringList{"3_Athan Al-Aqsa.m4a"});
    EXPECT_EQ(rowIcon(friday, &name), QStringLiteral("volume_up_2"));
}

} // namespace
