#include "LocationScreensFixture.h"

#include "location/ChooseYourTimezoneViewModel.h"
#include "engine/EffectiveOffset.h"
#include "engine/PrayerCalculation.h"
#include "location/TimeZoneDstSettingsViewModel.h"
#include "location/TimeZoneManually.h"
#include "LibcZone.h"

#include <QFile>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

class TimeZoneScreensTest : public LocationScreensTest
{
protected:
    void SetUp() override
    {
        LocationScreensTest::SetUp();
        clock().setNow(QDateTime(QDate(2026, 7, 10), QTime(12, 0), QTimeZone("UTC")));
    }

    void storePlace(const QString &city, const QString &code, double latitude, double longitude,
                    const QString &zone, double offset, bool dst)
    {
        store().setString(u"city_country"_s, city);
        store().setString(u"code_country"_s, code);
        store().setDouble(u"latitude"_s, latitude);
        store().setDouble(u"longitude"_s, longitude);
        store().setString(u"time_zone"_s, zone);
        store().setDouble(u"utc_offset"_s, offset);
        store().setBool(u"is_dst_offset"_s, dst);
    }

    qint64 refreshCounter() { return store().intValue(u"permission_auto_refresh_home_value"_s); }

    QString writeList(const QByteArray &content)
    {
        const QString path = tempPath(u"TimeZoneList"_s);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
};

// The current-offset text: "UTC+" for zero and east, the minus sign of the number west,
// whole hours without decimals, other offsets with one.
TEST_F(TimeZoneScreensTest, CurrentOffsetTexts)
{
    const struct { double hours; const char *text; } cases[] = {
        {3, "UTC+3"}, {0, "UTC+0"}, {5.5, "UTC+5.5"}, {-3.5, "UTC-3.5"}, {5.75, "UTC+5.8"}, {-12, "UTC-12"},
        {14, "UTC+14"}, {-9.5, "UTC-9.5"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TimeZoneDstSettingsViewModel::currentOffsetText(c.hours), QString::fromLatin1(c.text)) << c.hours;
}

// The labels of the time-zone list and the offsets they stand for.
TEST_F(TimeZoneScreensTest, LabelParser)
{
    const struct { const char *label; int hours; double offset; } cases[] = {
        {"UTC-12:00", -12, -12.0},
        {"UTC±00:00", 0, 0.0},
        {"UTC+05:30", 5, 5.5},
        {"UTC-03:30", -3, -3.5},
        {"UTC+05:45", 5, 5.75},
        {"UTC-09:30", -9, -9.5},
        {"UTC+14:00", 14, 14.0},
        {"UTC+12:45", 12, 12.75},
        // West of Greenwich with no whole hours keeps its sign.
        {"UTC-00:30", 0, -0.5},
        {"UTC+00:30", 0, 0.5},
        // Labels off the grammar: no sign means no hours; other minutes three quarters.
        {"UTC±00:30", 0, 0.5},
        {"UTC+ab:00", 0, 0.0},
        {"UTC", 0, 0.75},
        {"", 0, 0.75},
    };
    for (const auto &c : cases) {
        const QString label = QString::fromUtf8(c.label);
        EXPECT_EQ(ChooseYourTimezoneViewModel::signedHours(label), c.hours) << c.label;
        EXPECT_EQ(ChooseYourTimezoneViewModel::offsetOfLabel(label), c.offset) << c.label;
    }
}

// Every label of the shipped list reads back as the label the manual seeding gives for
// its offset, so the list ticks the seeded offset.
TEST_F(TimeZoneScreensTest, ShippedListMatchesTheManualLabels)
{
    const QString path = ChooseYourTimezoneViewModel::timeZoneListPath();
    ASSERT_FALSE(path.isEmpty());
    ChooseYourTimezoneViewModel vm(path);
    const QStringList labels = vm.linesTimezone()->labels();
    EXPECT_EQ(labels.size(), 38);
    EXPECT_TRUE(labels.contains(u"UTC±00:00"_s));
    for (const QString &label : labels)
        EXPECT_EQ(TimeZoneManually::label(ChooseYourTimezoneViewModel::offsetOfLabel(label)), label)
            << label.toStdString();
}

TEST_F(TimeZoneScreensTest, ReadingTheListSkipsEmptyLines)
{
    const QString path = writeList("UTC-01:00\r\nUTC\xC2\xB1" "00:00\n\nUTC+01:00\r\n");
    EXPECT_EQ(ChooseYourTimezoneViewModel::readTimeZoneList(path).size(), 7);
    ChooseYourTimezoneViewModel vm(path);
    EXPECT_EQ(vm.linesTimezone()->labels(), (QStringList{u"UTC-01:00"_s, u"UTC±00:00"_s, u"UTC+01:00"_s}));

    ChooseYourTimezoneViewModel missing(tempPath(u"nothing-here"_s));
    EXPECT_EQ(missing.linesTimezone()->rowCount(), 0);
    EXPECT_TRUE(lines().contains(u"The time zone list is missing."_s));
}

// A tap stores the label and its offset and asks for re-arming; the offset mode, the
// daylight-saving flag and the seeding mark stay.
TEST_F(TimeZoneScreensTest, ChoosingALabelStoresTheManualOffset)
{
    store().setString(u"utc_Offset_auto"_s, u"OFF"_s);
    store().setBool(u"is_dst_offset"_s, true);
    store().setInt(u"frist_click_manual_time_zone"_s, 1);
    store().setString(u"manual_time_zone_string"_s, u"UTC+01:00"_s);
    ChooseYourTimezoneViewModel vm(ChooseYourTimezoneViewModel::timeZoneListPath());
    vm.appear();
    EXPECT_EQ(vm.isSelected(), u"UTC+01:00"_s);
    TimeZoneListModel &rows = *vm.linesTimezone();
    const int plusOne = int(rows.labels().indexOf(u"UTC+01:00"_s));
    EXPECT_TRUE(rows.data(rows.index(plusOne, 0), TimeZoneListModel::CheckedRole).toBool());

    KeyRecorder writes(store(), kPlatformKeys);
    vm.selectTimezone(u"UTC-03:30"_s);
    settle();
    EXPECT_EQ(writes.keys(), (QStringList{u"manual_time_zone_string"_s, u"utc_offset"_s,
                                          u"permission_auto_refresh_home_value"_s, u"save_alarm_state"_s}));
    EXPECT_EQ(store().doubleValue(u"utc_offset"_s), -3.5);
    EXPECT_EQ(store().intValue(u"save_alarm_state"_s), 1);
    EXPECT_EQ(notifications().removeAllCount(), 0);  // the save replaces what is armed
    EXPECT_FALSE(rows.data(rows.index(plusOne, 0), TimeZoneListModel::CheckedRole).toBool());
    EXPECT_EQ(store().string(u"utc_Offset_auto"_s), u"OFF"_s);
    EXPECT_TRUE(store().boolValue(u"is_dst_offset"_s));
    EXPECT_EQ(store().intValue(u"frist_click_manual_time_zone"_s), 1);

    // The same row again stores the same values and asks again.
    store().setInt(u"save_alarm_state"_s, 0);
    vm.selectTimezone(u"UTC-03:30"_s);
    EXPECT_EQ(store().intValue(u"save_alarm_state"_s), 1);
}

// Going from the automatic offset to a hand-set one leaves every prayer time where it
// was, for places in summer time east and west of Greenwich and for one in winter.
TEST_F(TimeZoneScreensTest, SwitchingToManualKeepsEveryPrayerTime)
{
    const struct
    {
        const char *city;
        const char *code;
        double latitude;
        double longitude;
        const char *zone;
        QDate day;
        const char *manualLabel;
    } places[] = {
        {"Paris", "FR", 48.85341, 2.3488, "Europe/Paris", QDate(2026, 7, 10), "UTC+01:00"},
        {"New York City", "US", 40.71427, -74.00597, "America/New_York", QDate(2026, 7, 10), "UTC-05:00"},
        {"Santiago", "CL", -33.45694, -70.64827, "America/Santiago", QDate(2026, 1, 15), "UTC-04:00"},
        {"Paris", "FR", 48.85341, 2.3488, "Europe/Paris", QDate(2026, 1, 15), "UTC+01:00"},
    };
    for (const auto &p : places) {
        SCOPED_TRACE(std::string(p.city) + " " + p.day.toString(Qt::ISODate).toStdString());
        clock().setNow(QDateTime(p.day, QTime(12, 0), QTimeZone("UTC")));
        const QString zone = QString::fromLatin1(p.zone);
        // The automatic place as the city search stores it: the offset in force now.
        store().setString(u"utc_Offset_auto"_s, u"ON"_s);
        store().setInt(u"frist_click_manual_time_zone"_s, 0);
        storePlace(QString::fromLatin1(p.city), QString::fromLatin1(p.code), p.latitude, p.longitude, zone,
                   *LocationDataManager::utcOffsetHours(zone), LocationDataManager::isDaylightSavingTime(zone) == 1);
        const double offsetBefore = EffectiveOffset::ofStoredPlace(&store());
        const PrayerDayTimes before = PrayerCalculation::compute(PrayerCalculation::storedInput(&store()), p.day);

        TimeZoneDstSettingsViewModel vm;
        vm.appear();
        settle();
        ASSERT_TRUE(vm.isSelectedAutomaticSettings());
        const qint64 counter = refreshCounter();
        vm.setSelectedManualSettings(true);
        settle();

        EXPECT_EQ(store().string(u"utc_Offset_auto"_s), u"OFF"_s);
        EXPECT_EQ(store().string(u"manual_time_zone_string"_s), QString::fromUtf8(p.manualLabel));
        EXPECT_EQ(EffectiveOffset::ofStoredPlace(&store()), offsetBefore);
        EXPECT_EQ(PrayerCalculation::compute(PrayerCalculation::storedInput(&store()), p.day), before);
        EXPECT_EQ(vm.currentTimeOffset(), TimeZoneDstSettingsViewModel::currentOffsetText(offsetBefore));
        EXPECT_FALSE(vm.isSelectedAutomaticSettings());
        EXPECT_EQ(vm.messageTimeZoneDetected(), u"SET_UTC_OFFSET_MANUALLY_BY_USING_THE_PREFERENCE_BELOW"_s);
        EXPECT_EQ(refreshCounter(), counter + 1);
        EXPECT_EQ(store().intValue(u"save_alarm_state"_s), 1);
        store().remove(u"save_alarm_state"_s);
    }
}

// Back to automatic: the offset is detected again from the stored place, and the re-arm
// request comes after it has been stored.
TEST_F(TimeZoneScreensTest, SwitchingToAutomaticDetectsThenReArms)
{
    storePlace(u"Paris"_s, u"FR"_s, 48.85341, 2.3488, u"Europe/Paris"_s, 1.0, true);
    store().setString(u"utc_Offset_auto"_s, u"OFF"_s);
    store().setInt(u"frist_click_manual_time_zone"_s, 1);
    answer({placemarkOf(u"Paris"_s, u"France"_s, u"Europe/Paris"_s)});
    TimeZoneDstSettingsViewModel vm;
    vm.appear();
    settle();
    ASSERT_TRUE(vm.isSelectedManualSettings());

    KeyRecorder writes(store(), kPlatformKeys);
    vm.setSelectedAutomaticSettings(true);
    settle();
    EXPECT_EQ(writes.keys(), (QStringList{u"frist_click_manual_time_zone"_s, u"utc_Offset_auto"_s, u"utc_offset"_s,
                                          u"permission_auto_refresh_home_value"_s, u"save_alarm_state"_s}));
    EXPECT_EQ(store().doubleValue(u"utc_offset"_s), 2.0);
    EXPECT_EQ(EffectiveOffset::ofStoredPlace(&store()), 2.0);
    EXPECT_EQ(vm.currentTimeOffset(), u"UTC+2"_s);
    EXPECT_EQ(vm.valueUTCOffsetAuto(), u"ON"_s);
    EXPECT_FALSE(vm.isSelectedManualSettings());
}

// A detection that finds nothing leaves the offset, says why, and still asks for
// re-arming, since the hand-set daylight-saving hour no longer counts.
TEST_F(TimeZoneScreensTest, AFailedDetectionKeepsTheOffset)
{
    const struct { FakeReverseGeocoder::Answer answer; const char *line; } cases[] = {
        {{{}, GeocodingError{GeocodingError::kNetwork, u"offline"_s}},
         "Cannot find the time zone of the position: offline"},
        {{{}, std::nullopt}, "No place found at the position; the UTC offset is unchanged."},
        {{{placemarkOf(u"Sea"_s, std::nullopt)}, std::nullopt},
         "No time zone found at the position; the UTC offset is unchanged."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        storePlace(u"Paris"_s, u"FR"_s, 48.85341, 2.3488, u"Europe/Paris"_s, 1.0, true);
        store().setString(u"utc_Offset_auto"_s, u"OFF"_s);
        store().setInt(u"frist_click_manual_time_zone"_s, 1);
        answer(c.answer.placemarks, c.answer.error);
        TimeZoneDstSettingsViewModel vm;
        vm.appear();
        settle();
        const qint64 counter = refreshCounter();
        vm.setSelectedAutomaticSettings(true);
        settle();
        EXPECT_EQ(store().doubleValue(u"utc_offset"_s), 1.0);
        EXPECT_TRUE(lines().contains(QString::fromLatin1(c.line)));
        EXPECT_EQ(refreshCounter(), counter + 1);
        EXPECT_EQ(store().intValue(u"frist_click_manual_time_zone"_s), 0);
    }
}

// Back to automatic with no place the times are computed for (none chosen yet, or one to
// be chosen again): nothing is looked up (the coordinates read 0, in the Gulf of Guinea),
// and the re-arm is asked for all the same; the next place brings its own offset. Until
// then a place to be chosen again keeps the offset it had; with none chosen yet the
// device's zone (Paris, in summer) is followed again, as before manual mode.
TEST_F(TimeZoneScreensTest, SwitchingToAutomaticWithoutAPlaceLooksNothingUp)
{
    clock().setTimeZone(QTimeZone("Europe/Paris"));
    const struct { const char *name; bool placeToChooseAgain; double inForce; } rows[] = {
        {"no place chosen yet", false, 2.0},
        {"a place to be chosen again", true, 1.0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        for (const char *key : {"latitude", "longitude", "city_country", "time_zone"})
            store().remove(QString::fromLatin1(key));
        if (row.placeToChooseAgain) {
            store().setString(u"city_country"_s, u"Paris"_s);
            store().setBool(u"place_to_choose_again"_s, true);
        }
        store().setDouble(u"utc_offset"_s, 1.0);
        store().setString(u"utc_Offset_auto"_s, u"OFF"_s);
        store().setInt(u"frist_click_manual_time_zone"_s, 1);
        answer({placemarkOf(u"Sea"_s, u"Nowhere"_s, u"Africa/Abidjan"_s)});
        TimeZoneDstSettingsViewModel vm;
        vm.appear();
        settle();
        const int asked = geocodingRequests();
        const qint64 counter = refreshCounter();
        vm.setSelectedAutomaticSettings(true);
        settle();
        EXPECT_EQ(geocodingRequests(), asked);
        EXPECT_EQ(store().contains(u"utc_offset"_s), row.placeToChooseAgain);
        EXPECT_EQ(EffectiveOffset::ofStoredPlace(&store()), row.inForce);
        EXPECT_EQ(vm.currentTimeOffset(), TimeZoneDstSettingsViewModel::currentOffsetText(row.inForce));
        EXPECT_EQ(store().string(u"utc_Offset_auto"_s), u"ON"_s);
        EXPECT_EQ(refreshCounter(), counter + 1);
    }
}

// The daylight-saving switch moves every time by an hour in manual mode: it asks for
// re-arming whenever it changes the flag, and only then.
TEST_F(TimeZoneScreensTest, TheDaylightSavingSwitchReArms)
{
    storePlace(u"Paris"_s, u"FR"_s, 48.85341, 2.3488, u"Europe/Paris"_s, 1.0, false);
    store().setString(u"utc_Offset_auto"_s, u"OFF"_s);
    store().setInt(u"frist_click_manual_time_zone"_s, 1);
    TimeZoneDstSettingsViewModel vm;
    vm.appear();
    settle();
    const qint64 counter = refreshCounter();
    EXPECT_EQ(vm.daylightSavingTime(), u"OFF"_s);

    KeyRecorder writes(store(), kPlatformKeys);
    vm.setDaylightSavingTimeOnOff(true);
    settle();
    EXPECT_EQ(writes.keys(), (QStringList{u"is_dst_offset"_s, u"permission_auto_refresh_home_value"_s,
                                          u"save_alarm_state"_s}));
    EXPECT_EQ(vm.daylightSavingTime(), u"ON"_s);
    EXPECT_EQ(vm.currentTimeOffset(), u"UTC+2"_s);
    EXPECT_EQ(refreshCounter(), counter + 1);

    // Shown again: the switch takes the stored value, nothing is written.
    KeyRecorder again(store(), kPlatformKeys);
    vm.appear();
    settle();
    EXPECT_TRUE(again.keys().isEmpty());
}

// Shown in automatic mode with nothing seeded: no detection, no re-arm, nothing written
// but the mode itself.
TEST_F(TimeZoneScreensTest, AppearingInAutomaticModeChangesNothing)
{
    storePlace(u"Paris"_s, u"FR"_s, 48.85341, 2.3488, u"Europe/Paris"_s, 2.0, true);
    store().setString(u"utc_Offset_auto"_s, u"ON"_s);
    KeyRecorder writes(store(), kPlatformKeys);
    TimeZoneDstSettingsViewModel vm;
    vm.appear();
    settle();
    EXPECT_TRUE(writes.keys().isEmpty());
    EXPECT_EQ(geocodingRequests(), 0);
    EXPECT_TRUE(vm.isSelectedAutomaticSettings());
    EXPECT_EQ(vm.city(), u"Paris"_s);
    EXPECT_EQ(vm.countryName(), u"France"_s);
    EXPECT_EQ(vm.timeZone(), u"Europe/Paris"_s);
    EXPECT_EQ(vm.currentTimeOffset(), u"UTC+2"_s);
    EXPECT_EQ(vm.daylightSavingTime(), u"ON"_s);
    EXPECT_EQ(vm.messageTimeZoneDetected(), u"TIMEZONE_IS_DETECTED_AUTOMATICALLY"_s);
}

// The daylight-saving row tells what the offset beside it counts: in automatic mode the
// place zone's own summer time at this moment, in manual mode the hand-set switch. The
// switch's stored flag outlives the automatic mode untouched; the next manual mode starts
// from the zone's state of that moment, so the offset does not move.
TEST_F(TimeZoneScreensTest, TheDaylightSavingRowFollowsTheMode)
{
    const struct
    {
        const char *zone;
        QDate day;
        bool storedFlag;
        const char *automaticRow;
        const char *automaticOffset;
    } cases[] = {
        // Paris, set by hand with summer time on, back to automatic in December.
        {"Europe/Paris", QDate(2026, 12, 10), true, "OFF", "UTC+1"},
        {"Europe/Paris", QDate(2026, 7, 10), false, "ON", "UTC+2"},
        // The southern summer.
        {"America/Santiago", QDate(2026, 1, 15), false, "ON", "UTC-3"},
        {"Asia/Riyadh", QDate(2026, 7, 10), true, "OFF", "UTC+3"},
        // A zone the system does not know has no summer time; the stored offset stays.
        {"Nowhere/Atlantis", QDate(2026, 7, 10), true, "OFF", "UTC+1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.day.toString(Qt::ISODate).toStdString());
        clock().setNow(QDateTime(c.day, QTime(12, 0), QTimeZone("UTC")));
        storePlace(u"Somewhere"_s, u"FR"_s, 48.85341, 2.3488, QString::fromLatin1(c.zone), 1.0, c.storedFlag);
        store().setString(u"utc_Offset_auto"_s, u"OFF"_s);
        store().setInt(u"frist_click_manual_time_zone"_s, 1);
        // The detection finds nothing, so the offset is the one stored by hand.
        answer({}, GeocodingError{GeocodingError::kNetwork, u"offline"_s});
        TimeZoneDstSettingsViewModel vm;
        vm.appear();
        settle();
        EXPECT_EQ(vm.daylightSavingTime(), c.storedFlag ? u"ON"_s : u"OFF"_s);

        vm.setSelectedAutomaticSettings(true);
        settle();
        EXPECT_EQ(vm.daylightSavingTime(), QString::fromLatin1(c.automaticRow));
        EXPECT_EQ(vm.currentTimeOffset(), QString::fromLatin1(c.automaticOffset));
        EXPECT_EQ(store().boolValue(u"is_dst_offset"_s), c.storedFlag);
        EXPECT_EQ(vm.daylightSavingTimeOnOff(), c.storedFlag);

        // Shown again later in the same mode.
        TimeZoneDstSettingsViewModel again;
        again.appear();
        settle();
        EXPECT_EQ(again.daylightSavingTime(), QString::fromLatin1(c.automaticRow));

        // Back to manual: seeded again from what the row and the offset said.
        vm.setSelectedManualSettings(true);
        settle();
        EXPECT_EQ(vm.daylightSavingTime(), QString::fromLatin1(c.automaticRow));
        EXPECT_EQ(vm.currentTimeOffset(), QString::fromLatin1(c.automaticOffset));
        EXPECT_EQ(store().boolValue(u"is_dst_offset"_s), QString::fromLatin1(c.automaticRow) == u"ON"_s);
        EXPECT_EQ(vm.daylightSavingTimeOnOff(), QString::fromLatin1(c.automaticRow) == u"ON"_s);
    }
}

// A place saved in one season and a switch of mode in the other: the automatic offset
// follows the zone (not the offset stored with the place), manual mode starts from the
// zone's state at that moment (standard offset, and the daylight-saving switch on in
// summer), and going back to automatic moves nothing either. The device's zone is none
// of the places'.
TEST_F(TimeZoneScreensTest, SwitchingModesMovesNoTimeInEitherSeason)
{
    const LibcZone::Scoped deviceZone("Asia/Tokyo");
    const struct
    {
        const char *city;
        const char *zone;
        QDate today;
        QDate saved;  // the day the place was stored, with that day's offset
        bool savedDaylightSaving;
        const char *manualLabel;
        bool daylightSaving;
    } cases[] = {
        {"Paris", "Europe/Paris", QDate(2026, 7, 10), QDate(2026, 12, 10), false, "UTC+01:00", true},
        {"Paris", "Europe/Paris", QDate(2026, 12, 10), QDate(2026, 7, 10), true, "UTC+01:00", false},
        // The southern summer.
        {"Santiago", "America/Santiago", QDate(2026, 1, 15), QDate(2026, 7, 10), false, "UTC-04:00", true},
        {"Santiago", "America/Santiago", QDate(2026, 7, 10), QDate(2026, 1, 15), true, "UTC-04:00", false},
        {"Riyadh", "Asia/Riyadh", QDate(2026, 7, 10), QDate(2026, 12, 10), false, "UTC+03:00", false},
        {"Adelaide", "Australia/Adelaide", QDate(2026, 1, 15), QDate(2026, 7, 10), false, "UTC+09:30", true},
        {"Adelaide", "Australia/Adelaide", QDate(2026, 7, 10), QDate(2026, 1, 15), true, "UTC+09:30", false},
        {"Tehran", "Asia/Tehran", QDate(2026, 7, 10), QDate(2026, 12, 10), false, "UTC+03:30", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.city) + " " + c.today.toString(Qt::ISODate).toStdString());
        const LibcZone zone(c.zone);
        const QDateTime now(c.today, QTime(12, 0), QTimeZone::utc());
        const QDateTime saved(c.saved, QTime(12, 0), QTimeZone::utc());
        const double inForce = zone.offsetHoursAt(now);
        storePlace(QString::fromLatin1(c.city), u"FR"_s, 48.85341, 2.3488, QString::fromLatin1(c.zone),
                   zone.offsetHoursAt(saved), c.savedDaylightSaving);
        store().setString(u"utc_Offset_auto"_s, u"ON"_s);
        store().setInt(u"frist_click_manual_time_zone"_s, 0);
        clock().setNow(now);
        const PrayerDayTimes before = PrayerCalculation::compute(PrayerCalculation::storedInput(&store()), c.today);
        EXPECT_EQ(EffectiveOffset::ofStoredPlace(&store()), inForce);

        TimeZoneDstSettingsViewModel vm;
        vm.appear();
        settle();
        ASSERT_TRUE(vm.isSelectedAutomaticSettings());
        const QString shownOffset = TimeZoneDstSettingsViewModel::currentOffsetText(inForce);
        EXPECT_EQ(vm.currentTimeOffset(), shownOffset);
        EXPECT_EQ(vm.daylightSavingTime(), c.daylightSaving ? u"ON"_s : u"OFF"_s);

        vm.setSelectedManualSettings(true);
        settle();
        EXPECT_EQ(store().string(u"manual_time_zone_string"_s), QString::fromLatin1(c.manualLabel));
        EXPECT_EQ(store().boolValue(u"is_dst_offset"_s), c.daylightSaving);
        EXPECT_EQ(vm.daylightSavingTimeOnOff(), c.daylightSaving);
        EXPECT_EQ(vm.daylightSavingTime(), c.daylightSaving ? u"ON"_s : u"OFF"_s);
        EXPECT_EQ(vm.currentTimeOffset(), shownOffset);
        EXPECT_EQ(EffectiveOffset::ofStoredPlace(&store()), inForce);
        EXPECT_EQ(PrayerCalculation::compute(PrayerCalculation::storedInput(&store()), c.today), before);

        answer({placemarkOf(QString::fromLatin1(c.city), u"Somewhere"_s, QString::fromLatin1(c.zone))});
        vm.setSelectedAutomaticSettings(true);
        settle();
        EXPECT_EQ(store().string(u"utc_Offset_auto"_s), u"ON"_s);
        EXPECT_EQ(vm.currentTimeOffset(), shownOffset);
        EXPECT_EQ(vm.daylightSavingTime(), c.daylightSaving ? u"ON"_s : u"OFF"_s);
        EXPECT_EQ(EffectiveOffset::ofStoredPlace(&store()), inForce);
        EXPECT_EQ(PrayerCalculation::compute(PrayerCalculation::storedInput(&store()), c.today), before);
    }
}

// A zone the system does not know: the automatic offset is the stored one, with no
// summer time; manual mode starts from it with the switch off, and the way back, where
// the detection finds no zone, keeps it.
TEST_F(TimeZoneScreensTest, SwitchingModesMovesNoTimeForAnUnknownZone)
{
    for (const bool storedFlag : {true, false}) {
        SCOPED_TRACE(storedFlag ? "saved in summer" : "saved in winter");
        storePlace(u"Atlantis"_s, u"FR"_s, 48.85341, 2.3488, u"Nowhere/Atlantis"_s, 2.0, storedFlag);
        store().setString(u"utc_Offset_auto"_s, u"ON"_s);
        store().setInt(u"frist_click_manual_time_zone"_s, 0);
        const PrayerDayTimes before =
            PrayerCalculation::compute(PrayerCalculation::storedInput(&store()), QDate(2026, 7, 10));

        TimeZoneDstSettingsViewModel vm;
        vm.appear();
        settle();
        EXPECT_EQ(vm.currentTimeOffset(), u"UTC+2"_s);
        vm.setSelectedManualSettings(true);
        settle();
        EXPECT_EQ(store().string(u"manual_time_zone_string"_s), u"UTC+02:00"_s);
        EXPECT_FALSE(store().boolValue(u"is_dst_offset"_s));
        EXPECT_EQ(vm.currentTimeOffset(), u"UTC+2"_s);
        EXPECT_EQ(PrayerCalculation::compute(PrayerCalculation::storedInput(&store()), QDate(2026, 7, 10)), before);

        answer({placemarkOf(u"Atlantis"_s, u"Somewhere"_s, u"Nowhere/Atlantis"_s)});
        vm.setSelectedAutomaticSettings(true);
        settle();
        EXPECT_EQ(vm.currentTimeOffset(), u"UTC+2"_s);
        EXPECT_EQ(PrayerCalculation::compute(PrayerCalculation::storedInput(&store()), QDate(2026, 7, 10)), before);
    }
}

// A first run whose position was refused: no place, no offset stored, and every clock on
// the device's zone. The automatic switch turned off starts manual mode from what is in
// force, the zone's standard offset with the daylight-saving switch on in summer; turned on
// again, the device's zone is followed again, into the other season too. Nothing is looked
// up (there is no position).
TEST_F(TimeZoneScreensTest, TheSwitchWithoutAPlaceKeepsTheDevicesOffset)
{
    const struct
    {
        const char *zone;
        QDate day;
        double standard;
        bool daylightSaving;
        const char *manualLabel;
    } rows[] = {
        {"Europe/Paris", QDate(2026, 7, 10), 1.0, true, "UTC+01:00"},
        {"Europe/Paris", QDate(2026, 1, 15), 1.0, false, "UTC+01:00"},
        {"America/New_York", QDate(2026, 7, 10), -5.0, true, "UTC-05:00"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.zone) + " " + row.day.toString(Qt::ISODate).toStdString());
        const LibcZone::Scoped deviceZone(row.zone);
        const LibcZone zone(row.zone);
        clock().setTimeZone(QTimeZone(row.zone));
        const QDateTime now(row.day, QTime(8, 4), QTimeZone::utc());
        clock().setNow(now);
        const double inForce = zone.offsetHoursAt(now);
        const QString shownOffset = TimeZoneDstSettingsViewModel::currentOffsetText(inForce);
        for (const char *key : {"latitude", "longitude", "city_country", "code_country", "time_zone", "utc_offset",
                                "is_dst_offset"})
            store().remove(QString::fromLatin1(key));
        // As the first open writes them.
        store().setString(u"utc_Offset_auto"_s, u"ON"_s);
        store().setString(u"manual_time_zone_string"_s, u"UTC\u00B100:00"_s);
        store().setInt(u"frist_click_manual_time_zone"_s, 0);

        TimeZoneDstSettingsViewModel vm;
        vm.appear();
        settle();
        ASSERT_TRUE(vm.isSelectedAutomaticSettings());
        EXPECT_EQ(vm.currentTimeOffset(), shownOffset);
        const int asked = geocodingRequests();

        vm.setSelectedAutomaticSettings(false);
        settle();
        EXPECT_EQ(store().string(u"utc_Offset_auto"_s), u"OFF"_s);
        EXPECT_EQ(store().doubleValue(u"utc_offset"_s), row.standard);
        EXPECT_EQ(store().boolValue(u"is_dst_offset"_s), row.daylightSaving);
        EXPECT_EQ(store().string(u"manual_time_zone_string"_s), QString::fromUtf8(row.manualLabel));
        EXPECT_EQ(EffectiveOffset::ofStoredPlace(&store()), inForce);
        EXPECT_EQ(vm.currentTimeOffset(), shownOffset);
        EXPECT_EQ(vm.daylightSavingTimeOnOff(), row.daylightSaving);

        vm.setSelectedAutomaticSettings(true);
        settle();
        EXPECT_EQ(store().string(u"utc_Offset_auto"_s), u"ON"_s);
        EXPECT_EQ(geocodingRequests(), asked);
        EXPECT_EQ(EffectiveOffset::ofStoredPlace(&store()), inForce);
        EXPECT_EQ(vm.currentTimeOffset(), shownOffset);
        EXPECT_EQ(vm.daylightSavingTime(), row.daylightSaving ? u"ON"_s : u"OFF"_s);
        // The zone itself, not its offset of the moment: half a year on, the other season's.
        const QDateTime later = now.addMonths(6);
        clock().setNow(later);
        EXPECT_EQ(EffectiveOffset::ofStoredPlace(&store()), zone.offsetHoursAt(later));
    }
}

// With no mode stored the screen opens in manual mode and seeds it at once; shown
// again, the hand-set offset stays.
TEST_F(TimeZoneScreensTest, NoStoredModeOpensManualAndSeedsOnce)
{
    storePlace(u"New York City"_s, u"US"_s, 40.71427, -74.00597, u"America/New_York"_s, -4.0, true);
    {
        TimeZoneDstSettingsViewModel vm;
        vm.appear();
        settle();
        EXPECT_TRUE(vm.isSelectedManualSettings());
        EXPECT_EQ(store().doubleValue(u"utc_offset"_s), -5.0);
        EXPECT_EQ(store().string(u"manual_time_zone_string"_s), u"UTC-05:00"_s);
        EXPECT_EQ(store().intValue(u"frist_click_manual_time_zone"_s), 1);
    }
    store().setDouble(u"utc_offset"_s, -3.0);
    TimeZoneDstSettingsViewModel vm;
    vm.appear();
    settle();
    EXPECT_EQ(store().doubleValue(u"utc_offset"_s), -3.0);
}
