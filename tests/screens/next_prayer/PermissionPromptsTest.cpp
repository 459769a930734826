#include "TuvalekTest.h"

#include "location/SharedLocationObjects.h"
#include "platform/DeviceLocationManager.h"
#include "platform/FakeNotificationCenter.h"
#include "screens/next_prayer/PermissionPrompts.h"
#include "settings/AppPermissionsViewModel.h"

namespace {

class PermissionPromptsTest : public TuvalekTest
{
protected:
    void SetUp() override
    {
        TuvalekTest::SetUp();
        NotificationCenter::setCurrent(&center);
        store().setInt(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey),
                       int(DeviceLocationManager::Authorization::AuthorizedWhenInUse));
    }

    void TearDown() override
    {
        NotificationCenter::setCurrent(nullptr);
        TuvalekTest::TearDown();
    }

    void storeParis() { storeParisIn(store()); }
    static void storeParisIn(SettingsStore &s)
    {
        s.setString("city_country", "Paris");
        s.setDouble("latitude", 48.85341);
        s.setDouble("longitude", 2.3488);
    }
    // Every key of the place's record, as a pick writes it.
    static void storeWholeParisIn(SettingsStore &s)
    {
        storeParisIn(s);
        s.setString("code_country", "FR");
        s.setDouble("altitude", 42.0);
        s.setString("time_zone", "Europe/Paris");
        s.setDouble("utc_offset", 1.0);
        s.setString("location_automatically_manually", "Manually");
        s.setString("image_position", "baseline_push_pin");
    }

    FakeNotificationCenter center;
};

// Whether the location screen may still open to ask for the place.
TEST_F(PermissionPromptsTest, PlacePending)
{
    const struct
    {
        const char *name;
        std::function<void(SettingsStore &)> setUp;
        bool pending;
    } rows[] = {
        {"nothing stored", [](SettingsStore &) {}, true},
        {"a city named, no coordinates", [](SettingsStore &s) { s.setString("city_country", "Paris"); }, true},
        {"a latitude alone", [](SettingsStore &s) { s.setDouble("latitude", 48.85341); }, true},
        {"Paris", [](SettingsStore &s) { storeParisIn(s); }, false},
        {"Paris, latitude unreadable",
         [](SettingsStore &s) {
             storeParisIn(s);
             s.setString("latitude", "north");
         },
         true},
        {"Paris to be chosen again after a damage took its zone",
         [](SettingsStore &s) {
             storeWholeParisIn(s);
             s.remove("time_zone");
             s.setBool("place_to_choose_again", true);
         },
         true},
        {"Paris whole again after a pick", [](SettingsStore &s) {
             storeWholeParisIn(s);
             s.setBool("place_to_choose_again", true);
         },
         false},
        {"Paris, the notice just accepted with the first place to come",
         [](SettingsStore &s) {
             storeParisIn(s);
             s.setBool("done_important_notice", true);
             s.setBool("permission_to_go_manually_location", true);
         },
         true},
        {"Paris, the notice accepted and the place chosen",
         [](SettingsStore &s) {
             storeParisIn(s);
             s.setBool("done_important_notice", true);
             s.setBool("permission_to_go_manually_location", false);
         },
         false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        for (const char *key : {"city_country", "latitude", "longitude", "done_important_notice",
                                "permission_to_go_manually_location", "place_to_choose_again"})
            store().remove(QString::fromLatin1(key));
        row.setUp(store());
        EXPECT_EQ(PermissionPrompts::placePending(), row.pending);
    }
}

// The notification question is not asked under the notice or a screen, nor before a
// place; it waits and comes once both have gone, and only while the user has not decided.
TEST_F(PermissionPromptsTest, TheNotificationQuestionWaitsAndComesOnce)
{
    using Q = PermissionPrompts::Question;
    PermissionPrompts prompts;
    int changes = 0;
    QObject::connect(&prompts, &PermissionPrompts::questionChanged, [&changes] { ++changes; });

    prompts.requestNotificationAuthorization();
    EXPECT_EQ(prompts.question(), Q::None);
    storeParis();
    prompts.setCovered(true);
    prompts.askWaitingQuestion();
    EXPECT_EQ(prompts.question(), Q::None);
    prompts.setCovered(false);
    prompts.askWaitingQuestion();
    ASSERT_EQ(prompts.question(), Q::Notifications);
    EXPECT_EQ(changes, 1);

    prompts.answer(true);
    processEvents();
    EXPECT_EQ(prompts.question(), Q::None);
    EXPECT_EQ(center.authorizationStatus(), AuthorizationStatus::Authorized);
    prompts.askWaitingQuestion();
    prompts.requestNotificationAuthorization();
    processEvents();
    EXPECT_EQ(prompts.question(), Q::None);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(store().boolValue("notification_permission_denied"));
}

// The home tab never asks for the position, covered or not, at its appearance or its
// check: the location screen asks, before its first lookup. The tab grants nothing
// either. Before, it asked over the home tab whenever a quick click reached it first.
TEST_F(PermissionPromptsTest, TheTabNeverAsksForThePosition)
{
    const QString key = QString::fromLatin1(DeviceLocationManager::kAuthorizationKey);
    store().remove(key);
    store().setString("location_automatically_manually", "Automatically");
    center.setUserDecision(true);
    PermissionPrompts prompts;
    for (const bool covered : {false, true}) {
        SCOPED_TRACE(covered ? "covered" : "clear");
        prompts.setCovered(covered);
        prompts.checkLocationAuthorization(false);
        prompts.checkLocationAuthorization(true);
        prompts.permissionTick();
        processEvents();
        EXPECT_EQ(prompts.question(), PermissionPrompts::Question::None);
        EXPECT_EQ(prompts.refusal(), PermissionPrompts::Refusal::None);
        EXPECT_EQ(sharedLocationManager().authorizationStatus(), DeviceLocationManager::Authorization::NotDetermined);
        EXPECT_FALSE(store().contains(key));
    }
}

// A decision made elsewhere (the application's page of its permissions) ends the open
// question, and a click on its answer that comes after records nothing: the decision
// stands. Before, the question came back and its answer replaced the user's choice.
TEST_F(PermissionPromptsTest, ADecisionMadeElsewhereEndsTheQuestion)
{
    const struct
    {
        const char *name;
        bool decidedElsewhere;
        bool answerAfter;
    } rows[] = {
        {"allowed elsewhere, then Don't allow", true, false},
        {"allowed elsewhere, then Allow", true, true},
        {"refused elsewhere, then Allow", false, true},
        {"refused elsewhere, then Don't allow", false, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        FakeNotificationCenter desktop;
        desktop.setWaitsForTheUser(true);
        NotificationCenter::setCurrent(&desktop);
        storeParis();
        {
            PermissionPrompts prompts;
            prompts.requestNotificationAuthorization();
            ASSERT_EQ(prompts.question(), PermissionPrompts::Question::Notifications);

            desktop.setUserDecision(row.decidedElsewhere);
            processEvents();
            EXPECT_EQ(prompts.question(), PermissionPrompts::Question::None);
            prompts.answer(row.answerAfter);
            prompts.askWaitingQuestion();
            prompts.requestNotificationAuthorization();
            processEvents();
            EXPECT_EQ(prompts.question(), PermissionPrompts::Question::None);
            EXPECT_EQ(desktop.authorizationStatus(),
                      row.decidedElsewhere ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied);
            EXPECT_EQ(store().boolValue("notification_permission_denied"), !row.decidedElsewhere);
        }
        NotificationCenter::setCurrent(&center);
    }
}

// A place chosen by hand does not follow the device: the alert that says its position is
// refused goes, whether the city search cleared the refusal flag or the reset question
// kept it. Before, it stayed over the new place and hid the notification question.
TEST_F(PermissionPromptsTest, APlaceChosenByHandTakesBackTheLocationRefusal)
{
    for (const bool flagCleared : {true, false}) {
        SCOPED_TRACE(flagCleared ? "refusal flag cleared" : "refusal flag kept");
        store().setInt(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey),
                       int(DeviceLocationManager::Authorization::Denied));
        store().setString("location_automatically_manually", "Automatically");
        PermissionPrompts prompts;
        prompts.checkLocationAuthorization(true);
        ASSERT_EQ(prompts.refusal(), PermissionPrompts::Refusal::Location);

        storeParis();
        store().setString("location_automatically_manually", "Manually");
        if (flagCleared)
            store().setBool("location_permission_denied", false);
        processEvents();
        prompts.followPlace();
        EXPECT_EQ(prompts.refusal(), PermissionPrompts::Refusal::None);
        prompts.permissionTick();
        processEvents();
        EXPECT_EQ(prompts.refusal(), PermissionPrompts::Refusal::None);
    }
}

// A refusal is told only while it holds. Notifications turned off on the application's
// page of its permissions: the tab beneath records the refusal at its check. Allowed again
// there (the user's decision), or answered as allowed at the next check: back on the tab,
// no alert says they are turned off. Before, the refusal set while they were off stayed.
TEST_F(PermissionPromptsTest, NotificationsAllowedAgainTakeBackTheirRefusal)
{
    const struct
    {
        const char *name;
        bool decidedOnThePermissionsPage;
    } rows[] = {
        {"allowed again on the permissions page", true},
        {"the centre answers allowed at the next check", false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        FakeNotificationCenter desktop;
        NotificationCenter::setCurrent(&desktop);
        storeParis();
        store().setBool("location_permission_denied", false);
        store().remove("notification_permission_denied");
        store().remove("notification_refusal_shown");
        {
            PermissionPrompts prompts;
            prompts.setCovered(true);
            desktop.setUserDecision(false);
            desktop.setAuthorizationAnswer(false);
            for (int check = 0; check < 2; ++check) {
                prompts.permissionTick();
                processEvents();
            }
            ASSERT_TRUE(store().boolValue("notification_permission_denied"));
            ASSERT_EQ(prompts.refusal(), PermissionPrompts::Refusal::Notifications);

            desktop.setAuthorizationAnswer(true);
            if (row.decidedOnThePermissionsPage) {
                desktop.setUserDecision(true);
                processEvents();
            } else {
                prompts.permissionTick();
                processEvents();
                prompts.permissionTick();
                processEvents();
            }
            // Back on the tab: it is shown again and checks.
            prompts.setCovered(false);
            prompts.requestNotificationAuthorization();
            prompts.tellNotificationRefusal();
            processEvents();
            EXPECT_EQ(prompts.refusal(), PermissionPrompts::Refusal::None);
            prompts.permissionTick();
            processEvents();
            EXPECT_EQ(prompts.refusal(), PermissionPrompts::Refusal::None);
            EXPECT_FALSE(store().boolValue("notification_permission_denied"));
        }
        NotificationCenter::setCurrent(&center);
    }
}

// Each refusal of notifications is told once, however short the allowance before it.
// Turned off on the application's page of its permissions, back on the tab: told, and
// closed. Then on for a moment and off again on that page: back on the tab the new
// refusal is told, once. Before, the mark that the first refusal was told stayed through
// an allowance that no check of the tab saw, and the second went unsaid.
TEST_F(PermissionPromptsTest, EachNotificationRefusalIsToldHoweverShortTheAllowanceBefore)
{
    const struct
    {
        const char *name;
        int checksWhileAllowed;
    } rows[] = {
        {"on for a moment, with no check of the tab", 0},
        {"on through a check of the tab", 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        FakeNotificationCenter desktop;
        NotificationCenter::setCurrent(&desktop);
        storeParis();
        store().setBool("location_permission_denied", false);
        store().setBool("notification_permission_denied", false);
        store().remove("notification_refusal_shown");
        desktop.setUserDecision(true);
        {
            PermissionPrompts prompts;
            const auto backOnTheTab = [&] {
                prompts.setCovered(false);
                prompts.requestNotificationAuthorization();
                prompts.tellNotificationRefusal();
                processEvents();
            };
            const auto onThePermissionsPage = [&](bool allowed, int checks) {
                prompts.setCovered(true);
                AppPermissionsViewModel page;
                page.setNotificationsAllowed(allowed);
                processEvents();
                for (int check = 0; check < checks; ++check) {
                    prompts.permissionTick();
                    processEvents();
                }
            };

            onThePermissionsPage(false, 0);
            backOnTheTab();
            ASSERT_EQ(prompts.refusal(), PermissionPrompts::Refusal::Notifications);
            prompts.dismissRefusal();
            prompts.permissionTick();
            processEvents();
            ASSERT_EQ(prompts.refusal(), PermissionPrompts::Refusal::None) << "told already";

            onThePermissionsPage(true, row.checksWhileAllowed);
            onThePermissionsPage(false, 0);
            backOnTheTab();
            EXPECT_EQ(prompts.refusal(), PermissionPrompts::Refusal::Notifications);
            prompts.dismissRefusal();
            prompts.permissionTick();
            processEvents();
            EXPECT_EQ(prompts.refusal(), PermissionPrompts::Refusal::None) << "told once";
        }
        NotificationCenter::setCurrent(&center);
    }
}

} // namespace
