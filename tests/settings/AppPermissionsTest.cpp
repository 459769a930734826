/*
 * Flips the notification and position switches from different standing decisions and compares what
 * is recorded afterwards. AppPermissionsViewModel reads the decisions when it is built and again
 * in appear(); its setters pass a change on to the notification centre or the shared location
 * manager and write the matching store keys. Both tables run many cases against one store, so each
 * case must first clear the keys and any waiting re-arm. Allowing notifications asks for a re-arm,
 * whereas a position change does not.
 */
#include "SettingsScreensFixture.h"

#include "location/SharedLocationObjects.h"
#include "platform/DeviceLocationManager.h"
#include "platform/FakeNotificationCenter.h"
#include "settings/AppPermissionsViewModel.h"

#include <QSignalSpy>
#include <optional>

namespace {

using Authorization = DeviceLocationManager::Authorization;

class AppPermissionsTest : public SettingsScreensTest
{
protected:
    void SetUp() override
    {
        SettingsScreensTest::SetUp();
        // Installs a fake source for the shared location objects, so that no test here depends on
        // the machine's own positioning.
        PositionSource::setFactory([](QObject *parent) { return std::make_unique<FakePositionSource>(parent); });
    }
    void TearDown() override
    {
        // An empty factory takes the fake out again, so it does not stay behind for tests of other
        // fixtures.
        PositionSource::setFactory({});
        SettingsScreensTest::TearDown();
    }

    // The keys a row reads or writes, as never written.
    void forgetKeys()
    {
        // Removed rather than set to false, because the tables tell a key that was never written
        // from one written as false.
        for (const char *key : {"notification_permission_denied", "location_permission_denied", "msg_location_red_not",
                                "save_alarm_state", "permission_auto_refresh_home_value",
                                "location_automatically_manually", DeviceLocationManager::kAuthorizationKey})
            store().remove(QString::fromLatin1(key));
        // The scheduler is shared too: a request left by one case would make the next appear to
        // have asked for a re-arm.
        RearmScheduler::cancelPending();
    }
};

// Each notification switch from each standing decision: what the centre and
// "notification_permission_denied" record, and whether the coming days are armed again.
TEST_F(AppPermissionsTest, NotificationSwitchRecordsTheDecisionAndArmsTheWeekWhenAllowed)
{
    using S = AuthorizationStatus;
    const struct
    {
        const char *name;
        S standing;
        bool shownOn;
        bool switchedTo;
        S recorded;
        std::optional<bool> deniedKey;  // none: not written
        bool rearmed;
    } rows[] = {
        {"undecided, allowed", S::NotDetermined, false, true, S::Authorized, false, true},
        {"undecided, left off", S::NotDetermined, false, false, S::NotDetermined, std::nullopt, false},
        {"refused, allowed", S::Denied, false, true, S::Authorized, false, true},
        {"refused, left off", S::Denied, false, false, S::Denied, std::nullopt, false},
        {"allowed, refused", S::Authorized, true, false, S::Denied, true, false},
        {"allowed, left on", S::Authorized, true, true, S::Authorized, std::nullopt, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // A new centre per case starts undecided, so one case's decision cannot leak into the
        // next. It lives only for this pass of the loop, which is why the fixture's centre must be
        // made current again at the end.
        FakeNotificationCenter rowCenter;
        NotificationCenter::setCurrent(&rowCenter);
        // Undecided can only be had by making no decision, since setUserDecision() takes just
        // allowed or refused.
        if (row.standing != S::NotDetermined)
            rowCenter.setUserDecision(row.standing == S::Authorized);
        forgetKeys();
        // An armed athan the user set stays, whatever the decision.
        NotificationRequest athan;
        athan.identifier = QStringLiteral("fajr");
        athan.trigger = {2026, 3, 11, 5, 3, 0};
        rowCenter.add(athan);

        AppPermissionsViewModel vm;
        EXPECT_EQ(vm.notificationsAllowed(), row.shownOn);
        vm.setNotificationsAllowed(row.switchedTo);

        EXPECT_EQ(vm.notificationsAllowed(), row.switchedTo);
        EXPECT_EQ(rowCenter.authorizationStatus(), row.recorded);
        // Presence is checked apart from the value, as a missing key could otherwise pass for a
        // stored false.
        EXPECT_EQ(store().contains("notification_permission_denied"), row.deniedKey.has_value());
        if (row.deniedKey) {
            EXPECT_EQ(store().boolValue("notification_permission_denied"), *row.deniedKey);
        }
        EXPECT_EQ(RearmScheduler::instance().isPending(), row.rearmed);
        EXPECT_EQ(store().intValue("save_alarm_state"), row.rearmed ? 1 : 0);
        // Together with the count of one below, this shows that refusing neither clears the centre
        // nor drops the single athan, and that allowing adds no request before the re-arm runs.
        EXPECT_EQ(rowCenter.removeAllCount(), 0);
        EXPECT_EQ(rowCenter.pendingRequests().size(), 1);
        RearmScheduler::cancelPending();
        NotificationCenter::setCurrent(&center());
    }
}

// Each position switch from each standing permission, with the place found automatically
// or chosen by hand: what the location manager and the home tab's keys record.
TEST_F(AppPermissionsTest, PositionSwitchRecordsTheDecisionAsTheHomeTabsCheckDoes)
{
    const struct
    {
        const char *name;
        Authorization standing;
        // The place mode matters when permission is taken away: with "Manually", a refusal writes
        // neither the denied key nor the message. Allowing writes both and raises the counter in
        // either mode.
        const char *placeMode;
        bool shownOn;
        bool switchedTo;
        Authorization recorded;
        std::optional<bool> deniedKey;
        const char *message;  // "msg_location_red_not"; empty: not written
        bool counterRaised;
    } rows[] = {
        {"undecided, allowed", Authorization::NotDetermined, "Automatically", false, true,
         Authorization::AuthorizedWhenInUse, false, "not", true},
        {"refused, allowed", Authorization::Denied, "Automatically", false, true, Authorization::AuthorizedWhenInUse,
         false, "not", true},
        {"refused by hand's place, allowed", Authorization::Denied, "Manually", false, true,
         Authorization::AuthorizedWhenInUse, false, "not", true},
        {"allowed, refused", Authorization::AuthorizedWhenInUse, "Automatically", true, false, Authorization::Denied,
         true, "location_permission_denied", false},
        {"allowed with a place chosen by hand, refused", Authorization::AuthorizedWhenInUse, "Manually", true, false,
         Authorization::Denied, std::nullopt, "", false},
        {"undecided, refused", Authorization::NotDetermined, "Automatically", false, false,
         Authorization::NotDetermined, std::nullopt, "", false},
        {"allowed, left on", Authorization::AuthorizedWhenInUse, "Automatically", true, true,
         Authorization::AuthorizedWhenInUse, std::nullopt, "", false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        forgetKeys();
        // The location manager is not rebuilt between cases. Its standing permission is set
        // through this stored key, and leaving the key absent gives the undecided state.
        if (row.standing != Authorization::NotDetermined)
            store().setInt(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey), int(row.standing));
        store().setString("location_automatically_manually", QString::fromLatin1(row.placeMode));

        AppPermissionsViewModel vm;
        EXPECT_EQ(vm.positionAllowed(), row.shownOn);
        vm.setPositionAllowed(row.switchedTo);

        EXPECT_EQ(vm.positionAllowed(), row.switchedTo);
        EXPECT_EQ(sharedLocationManager().authorizationStatus(), row.recorded);
        EXPECT_EQ(store().contains("location_permission_denied"), row.deniedKey.has_value());
        if (row.deniedKey) {
            EXPECT_EQ(store().boolValue("location_permission_denied"), *row.deniedKey);
        }
        // A missing key reads as an empty string, which is how the table's empty message stands
        // for "not written". In the refused case the stored message has the same text as the name
        // of the denied key.
        EXPECT_EQ(store().string("msg_location_red_not"), QString::fromLatin1(row.message));
        EXPECT_EQ(store().intValue("permission_auto_refresh_home_value"), row.counterRaised ? 1 : 0);
        // The position moves no prayer time by itself: nothing is armed again.
        EXPECT_FALSE(RearmScheduler::instance().isPending());
    }
}

// The page shows the decisions standing each time it is shown, whoever made them.
TEST_F(AppPermissionsTest, EachShowingReadsTheStandingDecisions)
{
    center().setUserDecision(true);
    store().setInt(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey), int(Authorization::Denied));
    AppPermissionsViewModel vm;
    EXPECT_TRUE(vm.notificationsAllowed());
    EXPECT_FALSE(vm.positionAllowed());

    // Both decisions are turned round behind the view model's back, as if made outside the page.
    center().setUserDecision(false);
    sharedLocationManager().setUserAuthorization(Authorization::AuthorizedWhenInUse);
    QSignalSpy changed(&vm, &AppPermissionsViewModel::changed);
    vm.appear();
    EXPECT_FALSE(vm.notificationsAllowed());
    EXPECT_TRUE(vm.positionAllowed());
    // Two switches changed but one signal is sent, and a second showing with nothing new sends
    // none.
    EXPECT_EQ(changed.count(), 1);
    vm.appear();
    EXPECT_EQ(changed.count(), 1);
}

} // namespace
