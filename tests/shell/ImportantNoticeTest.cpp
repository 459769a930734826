#include "location/PlaceRecord.h"
#include "location/StoredPlace.h"
#include "shell/FirstLocationFix.h"
#include "shell/ImportantNoticeViewModel.h"
#include "CommittedStates.h"
#include "EnabledLogs.h"
#include "SearchedCity.h"
#include "ShellAppFixture.h"

namespace {

using ImportantNoticeTest = ShellAppTest;

TEST_F(ImportantNoticeTest, ProceedWorksOnlyOnceTheUserAgrees)
{
    ImportantNoticeViewModel vm;
    vm.appear();
    EXPECT_TRUE(vm.disabledButton());
    EXPECT_DOUBLE_EQ(vm.opacityButton(), 0.4);
    EXPECT_EQ(vm.color(), "#000000");

    vm.proceed();
    EXPECT_FALSE(store().contains("done_important_notice"));

    vm.setIsAgreed(true);
    EXPECT_FALSE(vm.disabledButton());
    EXPECT_GE(vm.opacityButton(), 1.0);
    EXPECT_EQ(vm.color(), "#2EB3E2");

    vm.setIsAgreed(false);
    EXPECT_TRUE(vm.disabledButton());
    EXPECT_DOUBLE_EQ(vm.opacityButton(), 0.4);
    EXPECT_EQ(vm.color(), vm.textColor());
}

// Appearance colours by "dark_light" and "look_customization".
TEST_F(ImportantNoticeTest, ColoursFollowTheLook)
{
    struct Row
    {
        int darkLight;
        int look;
        const char *background;
        const char *text;
    };
    const Row rows[] = {
        {1, 2, "#144454", "#FFFFFF"}, {1, 3, "#144454", "#FFFFFF"}, {1, 1, "#181818", "#FFFFFF"},
        {0, 2, "#ccdce7", "#000000"}, {0, 3, "#dfdbd2", "#000000"}, {0, 1, "#EFEFEF", "#000000"},
        {2, 0, "#EFEFEF", "#000000"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.darkLight << "/" << row.look);
        store().setInt("dark_light", row.darkLight);
        store().setInt("look_customization", row.look);
        ImportantNoticeViewModel vm;
        vm.appear();
        EXPECT_EQ(vm.backgroundColor(), row.background);
        EXPECT_EQ(vm.textColor(), row.text);
        EXPECT_EQ(vm.color(), row.text);
    }
    EXPECT_FALSE(store().boolValue("open_app_save_prayer_times"));
}

// Proceeding ends the notice, removes the pending notifications and asks for the days
// to be armed again (removing them alone would leave nothing armed).
TEST_F(ImportantNoticeTest, ProceedEndsTheNoticeAndRearms)
{
    sharedPosition().setLastKnownPosition(PositionFix{21.4225, 39.8262, 277.0, clock().now()});
    store().setBool("show_important_notice", true);
    store().setString("location_automatically_manually", "Manually");
    store().setInt("save_alarm_state", 0);
    store().setInt("permission_auto_refresh_home_value", 4);

    ImportantNoticeViewModel vm;
    vm.appear();
    vm.setIsAgreed(true);
    {
        const EnabledLogs logs("tuvalek.notifications.info=true");
        vm.proceed();
    }

    EXPECT_FALSE(store().boolValue("show_important_notice"));
    EXPECT_TRUE(store().boolValue("open_app_save_prayer_times"));
    EXPECT_TRUE(store().boolValue("done_important_notice"));
    EXPECT_EQ(center().removeAllCount(), 0);  // the save replaces what is armed
    EXPECT_EQ(store().intValue("save_alarm_state"), 1);
    EXPECT_EQ(store().intValue("permission_auto_refresh_home_value"), 5);
    // Said once, where the re-arm is requested.
    EXPECT_EQ(printed().count("Re-arm requested; what is armed stays until the save replaces it."), 1);

    // The first fix runs whatever the place mode is.
    EXPECT_DOUBLE_EQ(store().doubleValue("first_latitude"), 21.4225);
    ASSERT_TRUE(waitFor([&] { return store().contains("city_country"); }));
    EXPECT_EQ(store().string("code_country"), "SA");
    EXPECT_EQ(store().string("time_zone"), "Asia/Riyadh");
    EXPECT_TRUE(printed().contains("Country found by name: SA Asia/Riyadh")) << printed().join(u'\n').toStdString();
    // No place was chosen: no method is guessed from the name and the country alone.
    EXPECT_FALSE(store().contains("method_calcul_used_db"));
}

// What the first fix learns of a place already whole (its name, country and zone, and the
// method they give it) reaches the settings file in one commit, from the splash and from
// the notice: a reader of the file, or a start after a kill, never finds Makkah in Paris's
// country or zone, or computed with Paris's method.
TEST_F(ImportantNoticeTest, TheFirstFixWritesThePlaceAndItsMethodInOneCommit)
{
    using Store = FirstLocationFix::Store;
    const Placemark makkah{QString("Makkah"), QString("Saudi Arabia"), QString("SA"), QString("Asia/Riyadh")};
    int files = 0;
    for (const Store variant : {Store::Splash, Store::Notice}) {
        SCOPED_TRACE(variant == Store::Splash ? "splash" : "notice");
        const QString path = tempPath(QStringLiteral("watched-%1.sqlite").arg(files++));
        CommittedStates file(path, {"city_country", "code_country", "time_zone", "method_calcul_used_db"});
        SettingsStore watched(path);
        SettingsStore::install(&watched, &suite());
        StoredPlace(&watched).saveChosenCity(searchedCity("Paris", "FR", 48.85341, 2.3488), false);
        ASSERT_TRUE(PlaceRecord::whole(watched));
        processEvents();
        const QString before = QStringList{watched.string("city_country"), watched.string("code_country"),
                                           watched.string("time_zone"), watched.string("method_calcul_used_db")}
                                   .join(u'|');

        file.record(true);
        FirstLocationFix::storePlacemark(variant, {makkah}, std::nullopt, 21.4225, 39.8262);
        file.record(false);
        processEvents();
        SettingsStore::install(&store(), &suite());

        const QStringList seen = file.states();
        EXPECT_EQ(before, "Paris|FR|Europe/Paris|paris");
        EXPECT_EQ(seen, QStringList{"Makkah|SA|Asia/Riyadh|makkah"}) << "a reader of the file found: "
                                                                   << seen.join(u", ").toStdString();
    }
}

TEST_F(ImportantNoticeTest, PrivacyLinkOpensThePrivacyPage)
{
    ImportantNoticeViewModel vm;
    vm.openPrivacyPage();
    ASSERT_EQ(opener().openedUrls().size(), 1);
    EXPECT_EQ(opener().openedUrls().first().scheme(), "https");
    EXPECT_TRUE(opener().openedUrls().first().path().endsWith("/tuvalekprivacy.html"));
}

// How one geocoder answer is stored by the splash screen and by the notice.
TEST_F(ImportantNoticeTest, PlacemarkAnswersAreStoredByTheirRules)
{
    using Store = FirstLocationFix::Store;
    const Placemark noCountry{QString("Springfield"), std::nullopt, std::nullopt, std::nullopt};
    const Placemark noLocality{std::nullopt, QString("France"), QString("FR"), QString("Europe/Paris")};
    const Placemark unknownCountry{QString("Nowhere"), QString("Atlantis"), std::nullopt, QString("Etc/UTC")};

    struct Row
    {
        const char *name;
        Store variant;
        QList<Placemark> placemarks;
        std::optional<GeocodingError> error;
        const char *city;         // "city_country" afterwards
        const char *code;         // "code_country" afterwards ("-" untouched)
        const char *timeZone;     // "time_zone" afterwards ("-" untouched)
        const char *printedLine;  // expected among the printed lines, or nullptr
    };
    const Row rows[] = {
        {"splash, no country", Store::Splash, {noCountry}, std::nullopt, "Old", "-", "-", nullptr},
        {"notice, no country", Store::Notice, {noCountry}, std::nullopt, "Springfield", "-", "-", nullptr},
        {"notice, no locality", Store::Notice, {noLocality}, std::nullopt, "Old", "-", "-",
         "No city name for the first position."},
        {"splash, country not in the table", Store::Splash, {unknownCountry}, std::nullopt, "Nowhere", "", "", nullptr},
        {"empty answer", Store::Splash, {}, std::nullopt, "Old", "-", "-", "No place found at the position."},
        {"other failure", Store::Notice, {}, GeocodingError{0, "no result"}, "Old", "-", "-",
         "Cannot name the place: no result"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        store().setString("city_country", "Old");
        store().remove("code_country");
        store().remove("time_zone");
        FirstLocationFix::storePlacemark(row.variant, row.placemarks, row.error, 10.0, 10.0);
        EXPECT_EQ(store().string("city_country"), row.city);
        if (QString(row.code) == "-") {
            EXPECT_FALSE(store().contains("code_country"));
        } else {
            EXPECT_EQ(store().string("code_country"), row.code);
        }
        if (QString(row.timeZone) == "-") {
            EXPECT_FALSE(store().contains("time_zone"));
        } else {
            EXPECT_EQ(store().string("time_zone"), row.timeZone);
        }
        if (row.printedLine) {
            EXPECT_TRUE(printed().contains(row.printedLine)) << printed().join(u'\n').toStdString();
        }
    }
}

} // namespace
