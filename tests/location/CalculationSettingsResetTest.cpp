/*
 * Runs both answers to the reset question, reset and keep, and checks which settings, notification
 * calls and recorded lines each leaves behind. Both tests start from prepare, which fills a store
 * with values that differ from the reset ones, so a seeded key that an answer left alone can be
 * told from one it wrote. The first test walks the four pairs of answer and caller, each on a
 * store of its own; the second checks the values a reset writes, in the fixture's store.
 */
#include "LocationServicesFixture.h"

#include "location/CalculationSettingsReset.h"

namespace {

class CalculationSettingsResetTest : public LocationServicesTest
{
protected:
    // Settings the user changed by hand, and the question up.
    static void prepare(SettingsStore &store)
    {
        store.setBool(u"permission_alert_setting_parameters"_qs, true);
        store.setBool(u"alert_setting_parameters"_qs, true);
        store.setInt(u"default_settings_on_off"_qs, 0);
        store.setString(u"al_asr_juristic_method"_qs, u"HANAFI"_qs);
        store.setString(u"al_asr_juristic_method_value"_qs, u"hanafi"_qs);
        store.setString(u"fajr_ishaa_time_adjustments"_qs, u"ONE_SEVENTH"_qs);
        store.setString(u"fajr_ishaa_time_adjustments_value"_qs, u"oneSeventh"_qs);
        store.setInt(u"enable_prayer_times_adjustment"_qs, 1);
        // A double, while the Ishaa adjustment below is an int: a reset has to change the kind of
        // this key as well as its value, from 2.5 to an Int of 0.
        store.setDouble(u"times_adjustment_Fajr"_qs, 2.5);
        store.setInt(u"times_adjustment_Ishaa"_qs, -3);
        store.setInt(u"value_day_hijri"_qs, 1);
        store.setString(u"prayer_times_calculation_method"_qs, u"Czech Republic"_qs);
    }
};

TEST_F(CalculationSettingsResetTest, EachAnswerFinishesTheChange)
{
    struct Case
    {
        const char *name;
        bool reset;
        bool fromAutomaticSave;
        bool oldAlarmsLine;
    };
    // In these rows oldAlarmsLine is the opposite of fromAutomaticSave whatever the answer is: the
    // re-arm line is expected only when the answer does not follow an automatic save.
    const QList<Case> cases = {
        {"RESET after an automatic save", true, true, false},
        {"RESET after a city or a recent place", true, false, true},
        {"CANCEL after an automatic save", false, true, false},
        {"CANCEL after a city or a recent place", false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SettingsStore fresh{QString()}; // in memory
        prepare(fresh);
        // The records and lines belong to the fixture and outlive one pass of the loop. Without
        // clearing, the line written in the second case would still be found in the third, which
        // expects none.
        notifications().clearRecords();
        clearLines();
        CalculationSettingsReset answers(&fresh);
        if (c.reset)
            answers.resetCalculationSettings(c.fromAutomaticSave);
        else
            answers.keepCalculationSettings(c.fromAutomaticSave);

        EXPECT_FALSE(fresh.boolValue(u"alert_setting_parameters"_qs));
        // Only a reset stops the question from coming again.
        EXPECT_EQ(fresh.boolValue(u"permission_alert_setting_parameters"_qs), !c.reset);
        // What is armed stays armed until the save replaces it.
        EXPECT_EQ(notifications().removeAllCount(), 0);
        EXPECT_EQ(lines().contains(u"Re-arm requested; what is armed stays until the save replaces it."_qs), c.oldAlarmsLine);
        // prepare sets none of the keys from here to the flag loop, so the answer itself has to
        // write them, for a keep as well as for a reset.
        EXPECT_EQ(fresh.intValue(u"save_alarm_state"_qs), 1);
        EXPECT_TRUE(fresh.boolValue(u"persistent_notification"_qs));
        EXPECT_EQ(fresh.intValue(u"frist_open_persistent_notification"_qs), 1);
        for (const char *flag : {"permission_by_Location", "is_time_calculation_progress", "i_use_location",
                                 "is_changed_date_hijri_clicked"})
            EXPECT_TRUE(fresh.boolValue(QString::fromLatin1(flag))) << flag;
        // The writers' own finish writes these, not the answers.
        EXPECT_FALSE(fresh.contains(u"permission_to_go_manually_location"_qs));
        EXPECT_FALSE(fresh.contains(u"location_permission_denied"_qs));
        // The method itself follows the place through "default_settings_on_off".
        EXPECT_EQ(fresh.string(u"prayer_times_calculation_method"_qs), u"Czech Republic"_qs);
        EXPECT_EQ(fresh.intValue(u"default_settings_on_off"_qs), c.reset ? 1 : 0);
        EXPECT_EQ(fresh.string(u"al_asr_juristic_method"_qs), c.reset ? u"SHAFII_MALIKI_HANBALI"_qs : u"HANAFI"_qs);
    }
}

TEST_F(CalculationSettingsResetTest, ResetWritesTheFirstOpenValues)
{
    prepare(store());
    CalculationSettingsReset(&store()).resetCalculationSettings(false);
    EXPECT_EQ(store().string(u"al_asr_juristic_method_value"_qs), u"shafii"_qs);
    EXPECT_EQ(store().string(u"fajr_ishaa_time_adjustments"_qs), u"ANGLE_BASED_METHOD"_qs);
    EXPECT_EQ(store().string(u"fajr_ishaa_time_adjustments_value"_qs), u"angleNight"_qs);
    EXPECT_EQ(store().intValue(u"enable_prayer_times_adjustment"_qs), 0);
    EXPECT_EQ(store().intValue(u"value_day_hijri"_qs), 0);
    for (const char *prayer : {"Fajr", "Sunrise", "Dhuhr", "Asr", "Maghrib", "Ishaa"}) {
        const QString key = u"times_adjustment_"_qs + QString::fromLatin1(prayer);
        // The kind is checked apart from the value, so an adjustment still held as a double does
        // not pass even at zero. prepare seeds only Fajr and Ishaa; the other four start without a
        // value.
        EXPECT_EQ(store().kind(key), SettingsStore::Kind::Int) << prayer;
        EXPECT_EQ(store().intValue(key), 0) << prayer;
    }
}

} // namespace
