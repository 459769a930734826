#include "LocationScreensFixture.h"

#include "location/ButtonLocationManuallyAndAutomaticallyViewModel.h"
#include "location/CitySearchModel.h"
#include "location/LocationManuallyAndAutomaticallyViewModel.h"
#include "location/RecentLocations.h"
#include "location/RecentLocationsModel.h"
#include "location/SearchBarListCityViewModel.h"
#include "components/LanguageManager.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The keys of the slot a replaced place is filed in.
QStringList slotKeys(int n)
{
    QStringList keys;
    for (const char *prefix : {"city_country_recent_", "code_country_recent_", "latitude_recent_",
                               "longitude_recent_", "utc_offset_recent_", "altitude_recent_",
                               "time_zone_recent_", "is_dst_offset_recent_"})
        keys << QString::fromLatin1(prefix) + QString::number(n);
    return keys;
}

// Finishing a change of place without the reset question: the request to recompute and
// re-arm, the first-time switch of the persistent notification and the flags that make
// the home screens recompute.
const QStringList kFinish = {
    u"save_alarm_state"_s,
    u"persistent_notification"_s, u"persistent_notification_with_time"_s,
    u"frist_open_persistent_notification"_s,
    u"permission_by_Location"_s, u"is_time_calculation_progress"_s, u"i_use_location"_s,
    u"is_changed_date_hijri_clicked"_s,
};

int rowOf(const QAbstractItemModel &model, const QString &cityName)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.data(model.index(row, 0), CitySearchModel::CityNameRole).toString() == cityName)
            return row;
    }
    return -1;
}

} // namespace

// Each writer of a place runs once with the default calculation settings and once with
// settings the user changed by hand ("permission_alert_setting_parameters").
class PlaceWriterTest : public LocationScreenTest, public ::testing::WithParamInterface<bool>
{
protected:
    bool settingsChangedByHand() const { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Settings, PlaceWriterTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? std::string("ChangedByHand") : std::string("Default");
                         });

// The automatic save, with and without calculation settings changed by hand: the
// replaced place is filed in the commit of the place, which has the offset of the device's
// zone, and the change is finished (screen closed) or waits for the reset question.
TEST_P(PlaceWriterTest, AutomaticSaveWritesThePlaceThenFinishesOrAsks)
{
    const bool settingsChangedByHand = this->settingsChangedByHand();
    store().setBool(u"permission_alert_setting_parameters"_s, settingsChangedByHand);
    grantWithFix(48.85341, 2.3488);
    answer({placemarkOf(u"Paris"_s, u"France"_s)});

    LocationManuallyAndAutomaticallyViewModel vm;
    QSignalSpy dismissed(&vm, &LocationManuallyAndAutomaticallyViewModel::dismissRequested);
    vm.appear();
    settle();
    ASSERT_TRUE(vm.automaticLocation()->hasFix());
    EXPECT_FALSE(vm.automaticLocation()->buttonAutolocation());
    EXPECT_EQ(vm.automaticLocation()->placeText(), u"Paris, France"_s);

    KeyRecorder writes(store(), kPlatformKeys);
    vm.automaticLocation()->saveAutomaticLocation();
    settle();

    // "location_permission_denied" was already cleared when the screen appeared.
    QStringList expected = {u"msg_location_red_not"_s, u"index_recent_location"_s};
    expected << slotKeys(0)
             << u"latitude"_s << u"first_latitude"_s << u"longitude"_s << u"first_longitude"_s
             << u"city_country"_s << u"code_country"_s << u"time_zone"_s << u"is_dst_offset"_s
             << u"utc_offset"_s << u"altitude"_s << u"image_position"_s << u"kind_location"_s
             << u"location_automatically_manually"_s << u"method_calcul_used_db"_s;
    if (settingsChangedByHand)
        expected << u"alert_setting_parameters"_s;
    else
        expected << kFinish << u"permission_to_go_manually_location"_s;
    EXPECT_EQ(writes.keys(), expected);

    expectMakkahFiledInSlot(0);
    EXPECT_EQ(store().intValue(u"index_recent_location"_s), 0);
    EXPECT_EQ(store().doubleValue(u"utc_offset"_s), 2.0);
    EXPECT_TRUE(store().boolValue(u"is_dst_offset"_s));
    EXPECT_EQ(store().string(u"time_zone"_s), u"Europe/Paris"_s);
    EXPECT_EQ(store().string(u"code_country"_s), u"FR"_s);
    EXPECT_EQ(store().doubleValue(u"latitude"_s), 48.85341);
    EXPECT_EQ(store().doubleValue(u"altitude"_s), 35.0);
    EXPECT_EQ(store().string(u"location_automatically_manually"_s), u"Automatically"_s);
    EXPECT_EQ(dismissed.count(), settingsChangedByHand ? 0 : 1);
    EXPECT_EQ(vm.isAlertMSGSettings(), settingsChangedByHand);
    EXPECT_TRUE(vm.clickedLocation());
    // The automatic save leaves the pending notifications to the next seven-day save.
    EXPECT_EQ(notifications().removeAllCount(), 0);
}

// The restore of a recent place, with and without calculation settings changed by hand.
TEST_P(PlaceWriterTest, RecentRestoreWritesThePlaceThenFinishesOrAsks)
{
    const bool settingsChangedByHand = this->settingsChangedByHand();
    // Makkah was filed in slot 0; New York is the place now.
    RecentLocations(&store()).fileCurrentPlace();
    store().setString(u"city_country"_s, u"New York City"_s);
    store().setString(u"code_country"_s, u"US"_s);
    store().setDouble(u"latitude"_s, 40.71427);
    store().setDouble(u"longitude"_s, -74.00597);
    store().setDouble(u"altitude"_s, 10);
    store().setString(u"time_zone"_s, u"America/New_York"_s);
    store().setDouble(u"utc_offset"_s, -4.0);
    store().setBool(u"is_dst_offset"_s, true);
    store().setBool(u"permission_alert_setting_parameters"_s, settingsChangedByHand);

    LocationManuallyAndAutomaticallyViewModel vm;
    QSignalSpy dismissed(&vm, &LocationManuallyAndAutomaticallyViewModel::dismissRequested);
    vm.appear();
    settle();
    ASSERT_EQ(vm.recentLocations()->slotNumbers(), QList<int>{0});

    KeyRecorder writes(store(), kPlatformKeys);
    vm.restoreRecentLocation(0);
    settle();
    QStringList expected = {
        u"city_country"_s, u"code_country"_s, u"latitude"_s, u"longitude"_s, u"utc_offset"_s,
        u"altitude"_s, u"time_zone"_s, u"is_dst_offset"_s, u"kind_location"_s, u"image_position"_s,
        u"location_automatically_manually"_s, u"first_latitude"_s, u"first_longitude"_s,
        u"method_calcul_used_db"_s,
    };
    if (settingsChangedByHand) {
        expected << u"alert_setting_parameters"_s;
    } else {
        expected << u"save_alarm_state"_s << u"permission_by_Location"_s << u"is_time_calculation_progress"_s
                 << u"i_use_location"_s << u"is_changed_date_hijri_clicked"_s
                 << u"permission_to_go_manually_location"_s << u"location_permission_denied"_s;
    }
    EXPECT_EQ(writes.keys(), expected);
    EXPECT_EQ(store().string(u"city_country"_s), u"Makkah"_s);
    EXPECT_EQ(store().doubleValue(u"utc_offset"_s), 3.0);
    EXPECT_EQ(store().string(u"kind_location"_s), u"Recent Locations"_s);
    EXPECT_EQ(store().intValue(u"index_recent_location"_s), 0);
    EXPECT_EQ(notifications().removeAllCount(), 0);  // the save replaces what is armed
    EXPECT_EQ(dismissed.count(), settingsChangedByHand ? 0 : 1);
    EXPECT_FALSE(vm.clickedLocation());
}

// A city chosen in the search, with and without calculation settings changed by hand.
TEST_P(PlaceWriterTest, CityChoiceWritesThePlaceThenFinishesOrAsks)
{
    const bool settingsChangedByHand = this->settingsChangedByHand();
    store().setString(u"city_country"_s, u"Paris"_s);
    store().setString(u"code_country"_s, u"FR"_s);
    store().setDouble(u"latitude"_s, 48.85341);
    store().setDouble(u"longitude"_s, 2.3488);
    store().setDouble(u"altitude"_s, 42);
    store().setString(u"time_zone"_s, u"Europe/Paris"_s);
    store().setDouble(u"utc_offset"_s, 2.0);
    store().setBool(u"is_dst_offset"_s, true);
    store().setBool(u"permission_alert_setting_parameters"_s, settingsChangedByHand);

    LocationManuallyAndAutomaticallyViewModel screen;
    screen.setYourLocationManually(u"Makk"_s);
    SearchBarListCityViewModel list;
    list.setCitiesData(screen.cities());
    list.appear();
    QSignalSpy dismissed(&list, &SearchBarListCityViewModel::dismissRequested);
    const int makkah = rowOf(*screen.cities(), u"Makkah"_s);
    ASSERT_GE(makkah, 0);

    KeyRecorder writes(store(), kPlatformKeys);
    list.selectCity(makkah);
    settle();
    QStringList expected = {u"index_recent_location"_s};
    expected << slotKeys(0) << u"city_country"_s << u"latitude"_s << u"longitude"_s
             << u"first_latitude"_s << u"first_longitude"_s << u"code_country"_s << u"altitude"_s
             << u"time_zone"_s << u"utc_offset"_s << u"is_dst_offset"_s
             << u"image_position"_s << u"kind_location"_s << u"location_automatically_manually"_s
             << u"method_calcul_used_db"_s;
    if (settingsChangedByHand)
        expected << u"alert_setting_parameters"_s;
    else
        expected << kFinish << u"permission_to_go_manually_location"_s << u"location_permission_denied"_s;
    EXPECT_EQ(writes.keys(), expected);
    EXPECT_EQ(store().string(u"city_country"_s), u"Makkah"_s);
    EXPECT_EQ(store().string(u"time_zone"_s), u"Asia/Riyadh"_s);
    EXPECT_EQ(store().doubleValue(u"utc_offset"_s), 3.0);
    EXPECT_FALSE(store().boolValue(u"is_dst_offset"_s));
    EXPECT_EQ(store().string(u"city_country_recent_0"_s), u"Paris"_s);
    EXPECT_EQ(notifications().removeAllCount(), 0);  // the save replaces what is armed
    EXPECT_EQ(dismissed.count(), settingsChangedByHand ? 0 : 1);

    if (settingsChangedByHand) {
        // The question kept the list open: a second tap files nothing more.
        list.selectCity(makkah);
        EXPECT_EQ(store().intValue(u"index_recent_location"_s), 0);
    }
}

// Both answers of the reset question finish the change and close the screen; the
// pending notifications go only when the place did not come from the automatic save.
struct ResetCase
{
    bool automatic;
    bool reset;
};

class ResetQuestionTest : public LocationScreenTest, public ::testing::WithParamInterface<ResetCase>
{
};

INSTANTIATE_TEST_SUITE_P(Answers, ResetQuestionTest,
                         ::testing::Values(ResetCase{true, true}, ResetCase{true, false},
                                           ResetCase{false, true}, ResetCase{false, false}),
                         [](const ::testing::TestParamInfo<ResetCase> &info) {
                             return std::string(info.param.automatic ? "AutomaticSave" : "RecentRestore")
                                 + (info.param.reset ? "Reset" : "Cancel");
                         });

TEST_P(ResetQuestionTest, AnswersFinishTheChange)
{
    const ResetCase c = GetParam();
    RecentLocations(&store()).fileCurrentPlace();
    store().setBool(u"permission_alert_setting_parameters"_s, true);
    store().setDouble(u"times_adjustment_Fajr"_s, 2.5);
    store().setString(u"al_asr_juristic_method_value"_s, u"hanafi"_s);
    grantWithFix(48.85341, 2.3488);
    answer({placemarkOf(u"Paris"_s, u"France"_s)});

    LocationManuallyAndAutomaticallyViewModel vm;
    QSignalSpy dismissed(&vm, &LocationManuallyAndAutomaticallyViewModel::dismissRequested);
    vm.appear();
    settle();
    if (c.automatic)
        vm.automaticLocation()->saveAutomaticLocation();
    else
        vm.restoreRecentLocation(0);
    settle();
    ASSERT_TRUE(vm.isAlertMSGSettings());
    ASSERT_FALSE(store().contains(u"save_alarm_state"_s));

    if (c.reset)
        vm.resetCalculationSettings();
    else
        vm.keepCalculationSettings();
    settle();
    EXPECT_FALSE(vm.isAlertMSGSettings());
    EXPECT_FALSE(vm.clickedLocation());
    EXPECT_EQ(dismissed.count(), 1);
    EXPECT_EQ(store().intValue(u"save_alarm_state"_s), 1);
    EXPECT_TRUE(store().boolValue(u"permission_by_Location"_s));
    EXPECT_TRUE(store().boolValue(u"is_changed_date_hijri_clicked"_s));
    EXPECT_TRUE(store().boolValue(u"persistent_notification"_s));
    EXPECT_EQ(notifications().removeAllCount(), 0);  // the save replaces what is armed
    EXPECT_EQ(store().boolValue(u"permission_alert_setting_parameters"_s), !c.reset);
    EXPECT_EQ(store().kind(u"times_adjustment_Fajr"_s),
              c.reset ? SettingsStore::Kind::Int : SettingsStore::Kind::Double);
    EXPECT_EQ(store().string(u"al_asr_juristic_method_value"_s), c.reset ? u"shafii"_s : u"hanafi"_s);
}

// The search for names beginning with the text runs from the fourth character (the
// seventh with a space) in the shipped database; a shorter text finds only a city of
// that whole name ("Par", Cornwall). A text that finds nothing says so, however short
// ("Fez" is no whole name). Cities and their countries are named in the language of
// the search, whatever the interface's.
TEST_F(LocationScreenTest, SearchFollowsTheLengthFloorAndTheLanguageTyped)
{
    LocationManuallyAndAutomaticallyViewModel vm;
    const struct { QString text; bool found; } floor[] = {
        {u"Pa"_s, false}, {u"Par"_s, true}, {u"Pari"_s, true}, {u"New "_s, false}, {u"New Yo"_s, false},
        {u"New Yor"_s, true}, {u"Fez"_s, false}, {u"fes"_s, true}, {u"Fezq"_s, false},
    };
    for (const auto &c : floor) {
        SCOPED_TRACE(c.text.toStdString());
        vm.setYourLocationManually(c.text);
        EXPECT_EQ(vm.cities()->count() > 0, c.found);
        EXPECT_EQ(vm.cities()->nothingFound(), !c.found);
        EXPECT_TRUE(vm.searchShown());
    }

    vm.setYourLocationManually(u"باريس"_s);
    EXPECT_EQ(store().string(u"key_detected_language"_s), u"city_name_ar"_s);
    const int paris = rowOf(*vm.cities(), u"باريس"_s);
    ASSERT_GE(paris, 0);
    const QModelIndex parisRow = vm.cities()->index(paris, 0);
    EXPECT_EQ(vm.cities()->data(parisRow, CitySearchModel::CountryNameRole).toString(), u"فرنسا"_s);

    vm.setYourLocationManually(u"Genève"_s);
    EXPECT_EQ(store().string(u"key_detected_language"_s), u"city_name_fr"_s);
    const int geneva = rowOf(*vm.cities(), u"Genève"_s);
    ASSERT_GE(geneva, 0);
    const QModelIndex genevaRow = vm.cities()->index(geneva, 0);
    EXPECT_EQ(vm.cities()->data(genevaRow, CitySearchModel::CityLineRole).toString(), u"Genève, Suisse"_s);
    EXPECT_EQ(vm.cities()->data(genevaRow, CitySearchModel::LatitudeTextRole).toString(), u"46.20222"_s);

    // Each interface language with each language of search: the row is in the latter.
    const struct { int language; QString typed; QString name; QString line; } interface[] = {
        {2, u"القاهرة"_s, u"القاهرة"_s, u"القاهرة، مصر"_s},
        {2, u"Le Caire"_s, u"Le Caire"_s, u"Le Caire, Égypte"_s},
        {2, u"Cairo"_s, u"Cairo"_s, u"Cairo, Egypt"_s},
        {3, u"Paris"_s, u"Paris"_s, u"Paris, France"_s},
        {3, u"Genève"_s, u"Genève"_s, u"Genève, Suisse"_s},
        {3, u"القاهرة"_s, u"القاهرة"_s, u"القاهرة، مصر"_s},
        {3, u"Cairo"_s, u"Cairo"_s, u"Cairo, Egypt"_s},
        {1, u"Genève"_s, u"Genève"_s, u"Genève, Suisse"_s},
        {1, u"Cairo"_s, u"Cairo"_s, u"Cairo, Egypt"_s},
        {1, u"باريس"_s, u"باريس"_s, u"باريس، فرنسا"_s},
        {4, u"Le Caire"_s, u"Le Caire"_s, u"Le Caire, Égypte"_s},
        {5, u"القاهرة"_s, u"القاهرة"_s, u"القاهرة، مصر"_s},
    };
    for (const auto &c : interface) {
        SCOPED_TRACE(c.line.toStdString());
        LanguageManager::instance()->apply(c.language);
        vm.setYourLocationManually(QString());
        vm.setYourLocationManually(c.typed);
        const int row = rowOf(*vm.cities(), c.name);
        ASSERT_GE(row, 0);
        EXPECT_EQ(vm.cities()->data(vm.cities()->index(row, 0), CitySearchModel::CityLineRole).toString(), c.line);
    }
    LanguageManager::instance()->apply(2);

    vm.setYourLocationManually(QString());
    EXPECT_FALSE(vm.searchShown());
    EXPECT_EQ(vm.cities()->count(), 0);
}

// The coordinate labels are the interface's, whatever script was typed, in the place
// search and in the world cities' search alike.
TEST_F(LocationScreenTest, TheCoordinateLabelsFollowTheInterfaceLanguage)
{
    const struct { int language; QString typed; QString line; } cases[] = {
        {2, u"باريس"_s, u"Latitude: 48.85341, Longitude: 2.3488"_s},
        {2, u"Paris"_s, u"Latitude: 48.85341, Longitude: 2.3488"_s},
        {1, u"Paris"_s, u"خط العرض: \u061C48.85341، خط الطول: \u061C2.3488"_s},
        {5, u"باريس"_s, u"Enlem: 48.85341, Boylam: 2.3488"_s},
        {4, u"Paris"_s, u"Lintang: 48.85341, Bujur: 2.3488"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        LanguageManager::instance()->apply(c.language);
        LocationManuallyAndAutomaticallyViewModel screen;
        SearchBarListCityViewModel list;
        list.setCitiesData(screen.cities());
        list.appear();
        screen.setYourLocationManually(c.typed);
        settle();
        EXPECT_EQ(list.coordinateLine(u"48.85341"_s, u"2.3488"_s), c.line);
        // The world cities' search shows the model's own line.
        const int paris = rowOf(*screen.cities(), c.typed);
        ASSERT_GE(paris, 0);
        EXPECT_EQ(screen.cities()->data(screen.cities()->index(paris, 0), CitySearchModel::CoordinateLineRole).toString(),
                  c.line);
    }
    LanguageManager::instance()->apply(2);
}

TEST_F(LocationScreenTest, TheReturnKeyClosesTheKeyboardAndKeepsTheText)
{
    LocationManuallyAndAutomaticallyViewModel vm;
    QSignalSpy released(&vm, &LocationManuallyAndAutomaticallyViewModel::focusReleaseRequested);
    vm.setYourLocationManually(u"Pari"_s);
    vm.setYourLocationManually(u"Pari\n"_s);
    EXPECT_EQ(vm.yourLocationManually(), u"Pari"_s);
    EXPECT_EQ(released.count(), 1);

    vm.fieldTapped();
    EXPECT_EQ(vm.textFieldBorderColor(), u"#2EB3E2"_s);
    EXPECT_EQ(vm.heightBorder(), 3.0);
}

// Recent rows newest first, one per place; a delete removes its row and the eight keys
// of every slot of that place (an older copy would otherwise come back), and nothing
// else.
TEST_F(LocationScreenTest, RecentRowsNewestFirstAndDelete)
{
    RecentLocations recent(&store());
    const struct { const char *city; const char *code; double latitude; } places[] = {
        {"Makkah", "SA", 21.42664}, {"Paris", "FR", 48.85341}, {"Genève", "CH", 46.20222}, {"Paris", "FR", 48.85341},
        {"", "US", 40.71427},
    };
    for (const auto &p : places) {
        store().setString(u"city_country"_s, QString::fromUtf8(p.city));
        store().setString(u"code_country"_s, QString::fromLatin1(p.code));
        store().setDouble(u"latitude"_s, p.latitude);
        recent.fileCurrentPlace();
    }

    LocationManuallyAndAutomaticallyViewModel vm;
    vm.appear();
    settle();
    RecentLocationsModel &rows = *vm.recentLocations();
    EXPECT_EQ(rows.slotNumbers(), (QList<int>{4, 3, 2, 0}));
    const auto text = [&rows](int row) { return rows.data(rows.index(row, 0), RecentLocationsModel::PlaceTextRole).toString(); };
    EXPECT_EQ(text(0), u"United States"_s);
    EXPECT_EQ(text(1), u"Paris, France"_s);
    EXPECT_EQ(text(2), u"Genève, Switzerland"_s);

    vm.deleteRecentLocation(3);
    EXPECT_EQ(rows.slotNumbers(), (QList<int>{4, 2, 0}));
    for (int slot : {3, 1}) {
        for (const QString &key : slotKeys(slot))
            EXPECT_FALSE(store().contains(key)) << key.toStdString();
    }
    for (int slot : {4, 2, 0}) {
        for (const QString &key : slotKeys(slot))
            EXPECT_TRUE(store().contains(key)) << key.toStdString();
    }
    EXPECT_EQ(store().intValue(u"index_recent_location"_s), 4);
    EXPECT_EQ(store().string(u"city_country"_s), QString());

    // Shown again, the list still has no Paris.
    LocationManuallyAndAutomaticallyViewModel again;
    again.appear();
    settle();
    EXPECT_EQ(again.recentLocations()->slotNumbers(), (QList<int>{4, 2, 0}));
}

TEST_F(LocationScreenTest, TheCloseButtonWritesNothing)
{
    LocationManuallyAndAutomaticallyViewModel vm;
    vm.appear();
    settle();
    QSignalSpy dismissed(&vm, &LocationManuallyAndAutomaticallyViewModel::dismissRequested);
    KeyRecorder writes(store(), kPlatformKeys);
    vm.close();
    settle();
    EXPECT_EQ(dismissed.count(), 1);
    EXPECT_TRUE(writes.keys().isEmpty());
}

// The place line's mark and note for each state. (The offline note used to speak of a
// last known location on a first run, when there had never been one.)
TEST_F(LocationScreenTest, ThePlaceLineShowsItsStateAndOpensTheScreen)
{
    using Vm = ButtonLocationManuallyAndAutomaticallyViewModel;
    const struct
    {
        const char *imagePosition;
        const char *city;
        const char *message;
        Vm::Label label;
        const char *mark;
        const char *note;
    } cases[] = {
        {"location", "Paris", "red", Vm::NoNetwork, "pin_orange", "LAST_LOCATION_USED_ENABLE_NETWORKING"},
        // Offline before any place was found (the first run): no "last known location".
        {"location", "", "red", Vm::Locating, "", ""},
        {"location", "Paris", "location_permission_denied", Vm::AccessDenied, "pin_orange", "LOCATION_DENIED"},
        {"location", "", "not", Vm::Locating, "", ""},
        {"baseline_push_pin", "Paris", "not", Vm::Place, "baseline_push_pin", "LOCATION_CHOSEN_MANUALLY"},
        {"location", "Paris", "", Vm::Place, "location", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.imagePosition) + " / " + c.city + " / " + c.message);
        store().setString(u"image_position"_s, QString::fromLatin1(c.imagePosition));
        Vm vm;
        vm.setImagePostion(QString::fromLatin1(c.imagePosition));
        vm.setYourPositionCity(QString::fromLatin1(c.city));
        vm.setCheckMsgLocation(QString::fromLatin1(c.message));
        EXPECT_EQ(vm.label(), c.label);
        EXPECT_EQ(vm.markImage(), QString::fromLatin1(c.mark));
        EXPECT_EQ(vm.note(), QString::fromLatin1(c.note));
    }

    store().setBool(u"open_app_save_prayer_times"_s, true);
    Vm vm;
    vm.open();
    EXPECT_TRUE(vm.isClicked());
    EXPECT_FALSE(vm.searchFirst());
    EXPECT_FALSE(store().boolValue(u"open_app_save_prayer_times"_s));
}

// No place yet and the lookup found no position: the line says so in place of its
// spinner and points to the search, and a tap opens the location screen on it. A place,
// a refusal or a new lookup take the line back.
TEST_F(LocationScreenTest, ThePlaceLineSaysWhenThePositionWasNotFound)
{
    using Vm = ButtonLocationManuallyAndAutomaticallyViewModel;
    store().setInt(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey),
                   int(DeviceLocationManager::Authorization::AuthorizedWhenInUse));
    Vm vm;
    vm.setImagePostion(u"location"_s);
    vm.setCheckMsgLocation(u"not"_s);
    QSignalSpy changed(&vm, &Vm::inputsChanged);
    LocationDataManager &device = AutomaticLocationPanelViewModel::locationData();
    device.requestFix();
    settle();
    EXPECT_EQ(vm.label(), Vm::Locating);
    source().fail(u"The device position could not be determined in time."_s);
    settle();
    EXPECT_GT(changed.count(), 0);
    EXPECT_EQ(vm.label(), Vm::PositionNotFound);
    EXPECT_EQ(vm.markImage(), u"pin_orange"_s);
    EXPECT_EQ(vm.note(), u"SEARCH_YOUR_CITY"_s);
    vm.open();
    EXPECT_TRUE(vm.searchFirst());
    vm.setClicked(false);

    vm.setCheckMsgLocation(u"location_permission_denied"_s);
    EXPECT_EQ(vm.label(), Vm::AccessDenied);
    vm.setCheckMsgLocation(u"not"_s);
    vm.setYourPositionCity(u"Paris"_s);
    EXPECT_EQ(vm.label(), Vm::Place);
    vm.setYourPositionCity(QString());
    device.requestFix();
    settle();
    EXPECT_EQ(vm.label(), Vm::Locating) << "looking again";
    vm.open();
    EXPECT_FALSE(vm.searchFirst());
}


// Without a place's name the line spins only while something is looked up: the device's
// position asked for, or the name of a place that follows the device and has its
// coordinates. A place chosen by hand is never looked up; nor is one whose position was
// not asked for, or whose fix came without a place being stored. Then the line points to
// the city search, and a tap opens the location screen on it. Before, a place a damaged
// file lost with "Manually" kept spun beside "Locate automatically" for good.
TEST_F(LocationScreenTest, ThePlaceLineSpinsOnlyWhileSomethingIsLookedUp)
{
    using Vm = ButtonLocationManuallyAndAutomaticallyViewModel;
    const struct
    {
        const char *name;
        const char *mode;
        bool coordinates;
        bool fixAsked;
        Vm::Label label;
    } rows[] = {
        {"by hand, no place", "Manually", false, false, Vm::NoPlace},
        {"by hand, coordinates without a name", "Manually", true, false, Vm::NoPlace},
        {"by hand, a fix asked on the location screen", "Manually", false, true, Vm::NoPlace},
        {"following the device, nothing asked", "Automatically", false, false, Vm::NoPlace},
        {"following the device, a fix asked", "Automatically", false, true, Vm::Locating},
        {"following the device, its coordinates named", "Automatically", true, false, Vm::Locating},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        store().setString(u"location_automatically_manually"_s, QString::fromLatin1(row.mode));
        store().remove(u"city_country"_s);
        if (row.coordinates) {
            store().setDouble(u"latitude"_s, 21.42664);
            store().setDouble(u"longitude"_s, 39.82563);
        } else {
            store().remove(u"latitude"_s);
            store().remove(u"longitude"_s);
        }
        store().setInt(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey),
                       int(DeviceLocationManager::Authorization::AuthorizedWhenInUse));
        LocationDataManager &device = AutomaticLocationPanelViewModel::locationData();
        Vm vm;
        vm.setImagePostion(u"location"_s);
        vm.setCheckMsgLocation(u"not"_s);
        if (row.fixAsked) {
            device.requestFix();
            settle();
        }
        ASSERT_FALSE(device.positionNotFound());
        EXPECT_EQ(vm.label(), row.label);
        if (row.label == Vm::NoPlace) {
            EXPECT_EQ(vm.markImage(), u"pin_orange"_s);
            EXPECT_EQ(vm.note(), QString());
            vm.open();
            EXPECT_TRUE(vm.searchFirst());
        }
        // The lookup ends with a fix, as it does when the location screen closes before
        // the place is saved.
        if (row.fixAsked) {
            source().deliver(PositionFix{48.85341, 2.3488, std::nullopt, {}});
            settle();
            EXPECT_EQ(vm.label(), Vm::NoPlace) << "the fix came and no place was stored";
        }
    }
}

// The device's position that the location screen asks for is asked while something waits
// for it: the screen closed, or a city chosen in the search, the request is withdrawn, and
// its timeout half a minute later says nothing ("Position unavailable: The device position
// could not be determined in time."). A stored place that follows the device still wants
// the position: its request stays, and its failure is said.
TEST_F(LocationScreenTest, ThePositionAskedIsWithdrawnOnceNothingWaitsForIt)
{
    const struct
    {
        const char *name;
        const char *mode;
        bool cityChosen;
        bool withdrawn;
    } rows[] = {
        {"the screen closed", "Manually", false, true},
        {"a city chosen in the search", "Manually", true, true},
        {"the screen closed, the place following the device", "Automatically", false, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        store().setString(u"location_automatically_manually"_s, QString::fromLatin1(row.mode));
        grantWithFix(0, 0);
        source().setLastKnownPosition(std::nullopt);
        const int cancelsBefore = source().cancelCount();
        LocationDataManager &device = AutomaticLocationPanelViewModel::locationData();

        auto screen = std::make_unique<LocationManuallyAndAutomaticallyViewModel>();
        screen->appear();
        settle();
        ASSERT_TRUE(source().requestPending());
        ASSERT_TRUE(device.locating());
        if (row.cityChosen) {
            screen->setYourLocationManually(u"Makk"_s);
            SearchBarListCityViewModel list;
            list.setCitiesData(screen->cities());
            list.appear();
            const int makkah = rowOf(*screen->cities(), u"Makkah"_s);
            ASSERT_GE(makkah, 0);
            QSignalSpy dismissed(&list, &SearchBarListCityViewModel::dismissRequested);
            list.selectCity(makkah);
            ASSERT_EQ(dismissed.count(), 1);
            screen->placeChangeFinished();
            settle();
            EXPECT_EQ(source().requestPending(), !row.withdrawn) << "the screen still open";
        }
        screen.reset();
        settle();
        EXPECT_EQ(source().requestPending(), !row.withdrawn);
        EXPECT_EQ(source().cancelCount() - cancelsBefore, row.withdrawn ? 1 : 0);
        EXPECT_EQ(device.locating(), !row.withdrawn);

        PrintedLines warnings(QtWarningMsg);
        source().timeOutRequest();
        settle();
        EXPECT_EQ(warnings.lines().join(u'\n').contains(u"Position unavailable"_s), !row.withdrawn)
            << warnings.lines().join(u'\n').toStdString();
        EXPECT_FALSE(device.locating());
    }
}

// A place a damaged file took, or left in part, is to be chosen again. Chosen by hand, it
// is chosen again by hand: the line says so ("Tap here to search for your city.") also
// once the location screen's own lookup has found no position. One that follows the
// device says that its position was not found. The coordinates a damage left are named
// by nobody, so they do not make the line spin either.
TEST_F(LocationScreenTest, APlaceToChooseAgainByHandIsNotSaidUnfound)
{
    using Vm = ButtonLocationManuallyAndAutomaticallyViewModel;
    const struct
    {
        const char *name;
        const char *mode;
        bool coordinatesKept;
        Vm::Label beforeLookup;
        Vm::Label afterLookup;
    } rows[] = {
        {"by hand, the place lost", "Manually", false, Vm::NoPlace, Vm::NoPlace},
        {"by hand, its coordinates kept", "Manually", true, Vm::NoPlace, Vm::NoPlace},
        {"following the device, the place lost", "Automatically", false, Vm::NoPlace, Vm::PositionNotFound},
        {"following the device, its coordinates kept", "Automatically", true, Vm::NoPlace, Vm::PositionNotFound},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        store().setString(u"location_automatically_manually"_s, QString::fromLatin1(row.mode));
        store().remove(u"city_country"_s);
        store().setBool(u"place_to_choose_again"_s, true);
        if (row.coordinatesKept) {
            store().setDouble(u"latitude"_s, 48.85341);
            store().setDouble(u"longitude"_s, 2.3488);
        } else {
            store().remove(u"latitude"_s);
            store().remove(u"longitude"_s);
        }
        store().setInt(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey),
                       int(DeviceLocationManager::Authorization::AuthorizedWhenInUse));
        Vm vm;
        vm.setImagePostion(u"baseline_push_pin"_s);
        vm.setCheckMsgLocation(u"not"_s);
        EXPECT_EQ(vm.label(), row.beforeLookup);

        // The location screen, opened by itself, looks for the position and finds none.
        LocationDataManager &device = AutomaticLocationPanelViewModel::locationData();
        device.requestFix();
        settle();
        source().fail(u"The device position could not be determined in time."_s);
        settle();
        ASSERT_TRUE(device.positionNotFound());
        EXPECT_EQ(vm.label(), row.afterLookup);
        EXPECT_EQ(vm.markImage(), u"pin_orange"_s);
        vm.open();
        EXPECT_TRUE(vm.searchFirst());
        vm.setClicked(false);
        // A new lookup takes the "not found" back for the next row.
        device.requestFix();
        settle();
        source().deliver(PositionFix{48.85341, 2.3488, std::nullopt, {}});
        settle();
    }
}

// A place a damaged store left unreadable: the screen, opened as at first run, says why
// it asks. A place not chosen yet, or a readable one, says nothing.
TEST_F(LocationScreenTest, AnUnreadableStoredPlaceIsSaidOnTheScreen)
{
    const struct
    {
        const char *name;
        std::function<void(SettingsStore &)> store;
        bool unreadable;
    } rows[] = {
        {"NaN latitude", [](SettingsStore &s) { s.setDouble(u"latitude"_s, std::numeric_limits<double>::quiet_NaN()); }, true},
        {"text latitude", [](SettingsStore &s) { s.setString(u"latitude"_s, u"north"_s); }, true},
        {"latitude 91", [](SettingsStore &s) { s.setDouble(u"latitude"_s, 91.0); }, true},
        {"longitude -181", [](SettingsStore &s) { s.setDouble(u"longitude"_s, -181.0); }, true},
        {"no place yet", [](SettingsStore &s) { s.remove(u"latitude"_s); s.remove(u"longitude"_s); }, false},
        {"Makkah", [](SettingsStore &) {}, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        store().setDouble(u"latitude"_s, 21.42664);
        store().setDouble(u"longitude"_s, 39.82563);
        row.store(store());
        LocationManuallyAndAutomaticallyViewModel vm;
        vm.appear();
        settle();
        EXPECT_EQ(vm.storedPlaceUnreadable(), row.unreadable);
    }
}

// Cairo after Paris, while the cities database cannot be read: the times keep Paris's
// method (the database says nothing about Cairo), and the screen says so, naming the
// method in the interface language, before it closes. Before, it closed at once and
// said nothing.
TEST_F(LocationScreenTest, ANewPlaceWhoseMethodCannotBeLookedUpIsSaidBeforeTheScreenCloses)
{
    const struct
    {
        int language;
        QString notice;
    } rows[] = {
        {2, u"The calculation method of Cairo could not be looked up, because the list of cities cannot be read. "
            "Its prayer times are computed with the method used until now: France, Grand Mosque of Paris."_s},
        {3, u"La méthode de calcul de Cairo n’a pas pu être trouvée, car la liste des villes est illisible. "
            "Ses heures de prière sont calculées avec la méthode utilisée jusqu’ici : France, Grande Mosquée de Paris."_s},
        {1, u"تعذّر العثور على طريقة الحساب المعتمدة في Cairo لتعذّر قراءة قائمة المدن. "
            "تُحسب مواقيت الصلاة فيها بالطريقة المستخدمة حتى الآن: فرنسا، المسجد الكبير في باريس."_s},
    };
    const QString unreadable = tempPath(u"missing/TuvalekDB.db"_s);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.language);
        LanguageManager::instance()->apply(row.language);
        // Cairo was filed in slot 0; Paris is the place now, computed with its own method.
        store().setInt(u"index_recent_location"_s, -1);
        store().setString(u"city_country"_s, u"Cairo"_s);
        store().setString(u"code_country"_s, u"EG"_s);
        store().setDouble(u"latitude"_s, 30.06263);
        store().setDouble(u"longitude"_s, 31.24967);
        RecentLocations(&store()).fileCurrentPlace();
        store().setString(u"city_country"_s, u"Paris"_s);
        store().setString(u"code_country"_s, u"FR"_s);
        store().setDouble(u"latitude"_s, 48.85341);
        store().setDouble(u"longitude"_s, 2.3488);
        store().setString(u"method_calcul_used_db"_s, u"paris"_s);
        store().setInt(u"default_settings_on_off"_s, 1);
        store().setInt(u"prayer_times_calculation_method_value_Integer"_s, 18);

        LocationManuallyAndAutomaticallyViewModel vm;
        vm.setCitiesDatabasePath(unreadable);
        QSignalSpy dismissed(&vm, &LocationManuallyAndAutomaticallyViewModel::dismissRequested);
        vm.appear();
        settle();
        PrintedLines warnings(QtWarningMsg);
        vm.restoreRecentLocation(0);
        settle();
        EXPECT_EQ(store().string(u"city_country"_s), u"Cairo"_s);
        EXPECT_EQ(store().string(u"method_calcul_used_db"_s), u"paris"_s);
        EXPECT_EQ(dismissed.count(), 0);
        EXPECT_EQ(vm.methodNotice(), row.notice);
        EXPECT_TRUE(warnings.lines().join(u'\n').contains(u"The calculation method of Cairo could not be looked up"_s))
            << warnings.lines().join(u'\n').toStdString();

        vm.closeMethodNotice();
        EXPECT_EQ(dismissed.count(), 1);
        EXPECT_EQ(vm.methodNotice(), QString());
    }
    LanguageManager::instance()->apply(2);
}

// The notice comes only when the method follows the place and the lookup failed: not
// with a readable database, not with a method chosen by hand; after the reset question
// too, whose "RESET" makes the method follow the place again.
TEST_F(LocationScreenTest, TheMethodNoticeComesOnlyWhenTheTimesFollowAPlaceThatCouldNotBeLookedUp)
{
    const struct
    {
        const char *name;
        bool databaseReadable;
        int defaultSettings;
        bool askedToReset;  // settings changed by hand: the reset question comes first
        bool resetAnswer;
        bool notice;
    } rows[] = {
        {"readable database", true, 1, false, false, false},
        {"unreadable, method by hand", false, 0, false, false, false},
        {"unreadable, default settings", false, 1, false, false, true},
        {"unreadable, by hand, then RESET", false, 0, true, true, true},
        {"unreadable, by hand, then CANCEL", false, 0, true, false, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        store().setInt(u"index_recent_location"_s, -1);
        RecentLocations(&store()).fileCurrentPlace();  // Makkah in slot 0
        store().setString(u"city_country"_s, u"Paris"_s);
        store().setString(u"code_country"_s, u"FR"_s);
        store().setDouble(u"latitude"_s, 48.85341);
        store().setString(u"method_calcul_used_db"_s, u"paris"_s);
        store().setInt(u"default_settings_on_off"_s, row.defaultSettings);
        store().setInt(u"prayer_times_calculation_method_value_Integer"_s, 4);
        store().setBool(u"permission_alert_setting_parameters"_s, row.askedToReset);

        LocationManuallyAndAutomaticallyViewModel vm;
        if (!row.databaseReadable)
            vm.setCitiesDatabasePath(tempPath(u"missing/TuvalekDB.db"_s));
        QSignalSpy dismissed(&vm, &LocationManuallyAndAutomaticallyViewModel::dismissRequested);
        vm.appear();
        settle();
        vm.restoreRecentLocation(0);
        settle();
        if (row.askedToReset) {
            ASSERT_TRUE(vm.isAlertMSGSettings());
            if (row.resetAnswer)
                vm.resetCalculationSettings();
            else
                vm.keepCalculationSettings();
            settle();
        }
        EXPECT_EQ(vm.methodNotice().isEmpty(), !row.notice);
        EXPECT_EQ(dismissed.count(), row.notice ? 0 : 1);
    }
}
