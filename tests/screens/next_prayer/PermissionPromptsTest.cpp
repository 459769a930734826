#include "TuvalekTest.h"

#include "platform/DeviceLocationManager.h"
#include "platform/FakeNotificationCenter.h"
#include "screens/next_prayer/PermissionPrompts.h"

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
                                "permission_to_go_manually_location"})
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

} // namespace
