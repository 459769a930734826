#include "TuvalekTest.h"

#include "platform/FakeAudioPlayer.h"
#include "platform/FakeNotificationCenter.h"
#include "screens/next_prayer/AthanPlayback.h"

namespace {

const PrayerDayTimes kAthanDay{"05:12", "06:40", "12:30", "15:50", "18:20", "19:45"};

QDateTime athanAt(int hour, int minute, int second = 0, QDate date = QDate(2026, 3, 10))
{
    return QDateTime(date, QTime(hour, minute, second), QTimeZone("UTC"));
}

class AthanPlaybackTest : public TuvalekTest
{
protected:
    void SetUp() override
    {
        TuvalekTest::SetUp();
        AudioPlayer::setCurrent(&player);
        NotificationCenter::setCurrent(&center);
        store().setString("location_automatically_manually", "Manually");
        store().setString("maghrib_mode_volume", "ON");
        store().setString("choose_athan_maghrib", "1_Athan Makkah.m4a");
    }

    void TearDown() override
    {
        NotificationCenter::setCurrent(nullptr);
        AudioPlayer::setCurrent(nullptr);
        TuvalekTest::TearDown();
    }

    // The athan checked at `now`, as the home tab's tick does.
    void checkAt(AthanPlayback &athan, const QDateTime &now)
    {
        clock().setNow(now);
        athan.check(kAthanDay, now);
    }

    FakeAudioPlayer player;
    FakeNotificationCenter center;
};

struct AthanModeRow
{
    const char *modeKey;
    const char *mode;
    QDateTime moment;
    const char *title;
    const char *played;  // empty: nothing
};

TEST_F(AthanPlaybackTest, AthanAtThePrayerMinuteByMode)
{
    store().setString("choose_athan_fajr", "1_Athan Makkah.m4a");
    store().setString("choose_athan_dhuhr", "2_Athan Madinah.m4a");
    store().setString("choose_athan_asr", "1_Athan Makkah.m4a");
    const AthanModeRow rows[] = {
        {"fajr_mode_volume", "ON", athanAt(5, 12, 0), "ATHAN_FAJR", "1_Athan Makkah.m4a"},
        {"fajr_mode_volume", "VIBRATION", athanAt(5, 12, 30), "ATHAN_FAJR", "vibration.m4a"},
        {"fajr_mode_volume", "OFF", athanAt(5, 12, 59), "ATHAN_FAJR", ""},
        {"asr_mode_volume", "", athanAt(15, 50, 10), "ATHAN_ASR", ""},
        {"sunrise_mode_volume", "ON", athanAt(6, 40, 0), "THIS_SUNRISE", ""},
        {"sunrise_mode_volume", "VIBRATION", athanAt(6, 40, 0), "THIS_SUNRISE", ""},
        // A Friday: Jumu'ah is announced as Dhuhr.
        {"dhuhr_mode_volume", "ON", athanAt(12, 30, 5, QDate(2026, 3, 13)), "ATHAN_DHUHR", "2_Athan Madinah.m4a"},
    };
    for (const AthanModeRow &row : rows) {
        SCOPED_TRACE(testing::Message() << row.modeKey << " " << row.mode);
        player.clear();
        // Rows share minutes; each is its own first athan of that minute.
        AthanPlayback::forgetPlayedAthans();
        FakeNotificationCenter rowCenter;
        NotificationCenter::setCurrent(&rowCenter);
        store().setString(QString::fromLatin1(row.modeKey), QString::fromLatin1(row.mode));
        AthanPlayback athan;
        checkAt(athan, row.moment.addSecs(-62));
        EXPECT_FALSE(athan.alertShown());
        checkAt(athan, row.moment);
        EXPECT_TRUE(athan.alertShown());
        EXPECT_EQ(athan.title(), QString::fromLatin1(row.title));
        const QStringList expected = *row.played ? QStringList{QString::fromLatin1(row.played)} : QStringList{};
        EXPECT_EQ(player.requested(), expected);
        EXPECT_EQ(athan.stopsAt(), row.moment.addSecs(31));
        // Once per prayer and minute, whatever the ticks that follow in it.
        athan.closeAlert();
        checkAt(athan, row.moment.addSecs(1));
        EXPECT_FALSE(athan.alertShown());
        EXPECT_EQ(player.requested(), expected);
        NotificationCenter::setCurrent(&center);
    }
}

// An athan whose chosen file is lost (a damaged settings file, a value left empty, a
// path or a file no longer shipped) plays the default athan, as its notification is armed
// with it: the prayer's minute is never silent while its mode is "ON".
TEST_F(AthanPlaybackTest, AthanWhoseChoiceIsLostPlaysTheDefaultAthan)
{
    const char *choices[] = {"", "../../etc/passwd", "9_No Longer Shipped.m4a"};
    const QDateTime maghrib = athanAt(18, 20, 0);
    for (const char *choice : choices) {
        SCOPED_TRACE(choice);
        player.clear();
        AthanPlayback::forgetPlayedAthans();
        FakeNotificationCenter rowCenter;
        NotificationCenter::setCurrent(&rowCenter);
        if (*choice)
            store().setString("choose_athan_maghrib", QString::fromLatin1(choice));
        else
            store().remove("choose_athan_maghrib");
        AthanPlayback athan;
        checkAt(athan, maghrib.addSecs(-62));
        checkAt(athan, maghrib);
        EXPECT_EQ(player.requested(), QStringList{QStringLiteral("1_Athan Makkah.m4a")});
        NotificationCenter::setCurrent(&center);
    }
}

// What became of the minute's athan outlives the object that began it: a second one made
// in that minute (the home tab made again) shows the alert only while it was not closed,
// and ends the athan 31 s after it began.
TEST_F(AthanPlaybackTest, ASecondPlaybackInTheMinuteTakesUpTheFirstOnesAthan)
{
    const struct
    {
        const char *before;
        std::function<void(AthanPlayback &)> act;
        bool alert;
        bool stopDue;
    } rows[] = {
        {"alert open", [](AthanPlayback &) {}, true, true},
        {"alert closed", [](AthanPlayback &a) { a.closeAlert(); }, false, true},
        {"stopped", [](AthanPlayback &a) { a.stop(); }, false, false},
    };
    int day = 10;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.before);
        player.clear();
        const QDate date(2026, 3, day++);
        {
            AthanPlayback first;
            checkAt(first, athanAt(18, 20, 0, date));
            ASSERT_TRUE(first.alertShown());
            row.act(first);
        }
        AthanPlayback second;
        checkAt(second, athanAt(18, 20, 12, date));
        EXPECT_EQ(second.alertShown(), row.alert);
        EXPECT_EQ(second.title(), row.alert ? QStringLiteral("ATHAN_MAGHRIB") : QString());
        EXPECT_EQ(second.stopsAt(), row.stopDue ? athanAt(18, 20, 31, date) : QDateTime());
        EXPECT_EQ(player.requested().size(), 1);
        second.stop();
    }

    // The next prayer's minute is an athan of its own.
    AthanPlayback later;
    checkAt(later, athanAt(19, 45, 0, QDate(2026, 3, 12)));
    EXPECT_TRUE(later.alertShown());
    EXPECT_EQ(later.title(), QStringLiteral("ATHAN_ISHAA"));
}

TEST_F(AthanPlaybackTest, SecondsToTheNextPrayerMinute)
{
    const struct
    {
        QDateTime now;
        int seconds;
    } rows[] = {
        {athanAt(18, 0, 0), 20 * 60},
        {athanAt(18, 19, 59), 1},
        // In Maghrib's minute: the next one is Ishaa's.
        {athanAt(18, 20, 0), 85 * 60},
        {athanAt(4, 0, 30), 71 * 60 + 30},
        // After Ishaa: midnight, when the next day's times come.
        {athanAt(23, 0, 0), 3600},
    };
    for (const auto &row : rows)
        EXPECT_EQ(AthanPlayback::secondsToNextPrayer(kAthanDay, row.now), row.seconds) << row.now.toString().toStdString();
}

} // namespace
