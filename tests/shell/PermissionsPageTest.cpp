#include "AppQmlEngine.h"
#include "DrawnItems.h"
#include "ShellAppFixture.h"

#include "components/FontMap.h"
#include "components/LanguageManager.h"
#include "coordinators/RearmScheduler.h"
#include "location/HomeFunctions.h"
#include "screens/next_prayer/RemainingPrayerTimeViewModel.h"
#include "settings/AppPermissionsViewModel.h"
#include "shell/MainViewViewModel.h"
#include "shell/PermissionsPageOpener.h"
#include "shell/PresentationStack.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

// The drawn item whose property `name` holds `value` and that lies on top of the others.
QQuickItem *permissionsTopmostWith(const QQuickWindow &window, const char *name, const QVariant &value)
{
    QQuickItem *found = nullptr;
    for (QQuickItem *item : drawnItems(window)) {
        if (item->property(name) == value)
            found = item;
    }
    return found;
}

QPoint permissionsCentreOf(const QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

struct PermissionsPageCase
{
    const char *name;
    int language;
};

// The application's window drawn for real with notifications refused: the home tab's
// alert, its "Settings" button, and the application's page of its permissions.
class PermissionsPageTest : public ShellAppTest, public testing::WithParamInterface<PermissionsPageCase>
{
protected:
    void SetUp() override
    {
        ShellAppTest::SetUp();
        ASSERT_TRUE(registerApplicationFonts());
        m_engine = makeAppQmlEngine(m_warnings);
        // As the application does at start-up.
        PermissionsPageOpener::install();
    }

    void TearDown() override
    {
        m_window.reset();
        m_engine.reset();
        PermissionsPageOpener::instance()->close();
        HomeFunctions::setAppSettingsOpener({});
        LanguageManager::instance()->apply(2);
        ShellAppTest::TearDown();
    }

    // A user past the first start: London chosen by hand, or Paris following the device.
    void storePlace(int language, bool followsTheDevice)
    {
        store().setInt("language_index", language);
        LanguageManager::instance()->followStoredLanguage();
        store().setBool("first_open_app", true);
        store().setInt("first_open", 1);
        store().setBool("show_important_notice", false);
        store().setString("location_automatically_manually", followsTheDevice ? "Automatically" : "Manually");
        store().setString("city_country", followsTheDevice ? "Paris" : "London");
        store().setString("code_country", followsTheDevice ? "FR" : "GB");
        store().setDouble("latitude", followsTheDevice ? 48.85341 : 51.50853);
        store().setDouble("longitude", followsTheDevice ? 2.3488 : -0.12574);
        store().setString("time_zone", followsTheDevice ? "Europe/Paris" : "Europe/London");
        store().setDouble("utc_offset", followsTheDevice ? 1.0 : 0.0);
    }

    // A user past the first start, in London chosen by hand, who refused notifications.
    void storeRefusedNotifications(int language)
    {
        storePlace(language, false);
        store().setBool("location_permission_denied", false);
        center().setUserDecision(false);
        store().setBool("notification_permission_denied", true);
    }

    // The on/off switch of a row of the page.
    static QQuickItem *switchOf(QQuickItem *row)
    {
        for (QQuickItem *child : row->childItems()) {
            if (QByteArray(child->metaObject()->className()).startsWith("OnOffSwitch"))
                return child;
        }
        return nullptr;
    }

    // "Settings" clicked on the home tab's alert, once it would take the click (drawn where
    // a click reaches it: the alert's buttons are laid out only in a frame). The page
    // comes over the window.
    bool openThePageFromTheAlert()
    {
        QQuickItem *settings = nullptr;
        if (!waitFor([&] {
                return (settings = permissionsTopmostWith(*m_window, "label", QStringLiteral("LOCATION_BTN_FIRST")));
            }))
            return false;
        click(settings);
        return waitFor([&] { return find<AppPermissionsViewModel>() != nullptr; });
    }

    // The page's way back, once it is drawn.
    QQuickItem *backButton() const
    {
        QQuickItem *back = permissionsTopmostWith(*m_window, "objectName", QStringLiteral("settingsBackButton"));
        return back ? back : topmostDrawnOfType(*m_window, "SettingsBackButton");
    }

    bool showAppWindow(int height)
    {
        QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/Tuvalek/shell/AppWindow.qml")));
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        for (const QQmlError &e : component.errors())
            m_warnings << e.toString();
        if (!m_window)
            return false;
        m_window->resize(390, height);
        return true;
    }

    template <typename T>
    T *find() const
    {
        const QList<T *> all = findAllInWindow<T>(*m_window);
        return all.isEmpty() ? nullptr : all.first();
    }

    // A click once the item would take it: the page has slid in, and the clicks right after
    // a screen left (dropped as part of the click that closed it) are taken again. An item
    // that never got there, or went meanwhile, is not clicked.
    void click(QQuickItem *item)
    {
        if (!Settle::clickable(*m_window, item)) {
            ADD_FAILURE() << "never ready for the click";
            return;
        }
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, permissionsCentreOf(item));
        processEvents();
    }

    // The week's re-arm was asked for: still waiting, or, as a busy machine may take longer
    // than its wait (RearmScheduler::kDebounceMs) to come back from the click, already run,
    // which sets "save_alarm_state" back to 0 once the week is saved.
    bool weekRearmAsked(int rearmsBefore)
    {
        const RearmScheduler &rearm = RearmScheduler::instance();
        return (store().intValue("save_alarm_state") == 1 && rearm.isPending()) || rearm.runCount() > rearmsBefore;
    }

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QStringList m_warnings;
};
INSTANTIATE_TEST_SUITE_P(Languages, PermissionsPageTest,
                         testing::Values(PermissionsPageCase{"English", 2}, PermissionsPageCase{"Arabic", 1}),
                         [](const testing::TestParamInfo<PermissionsPageCase> &info) {
                             return std::string(info.param.name);
                         });

// The alert that says notifications are refused: its "Settings" button opens the
// application's page of its permissions over the window, in a window 580 px tall; the
// notification switch, clicked there, allows them again and asks for the week to be
// armed; the page's way back closes it. Before, the button opened nothing.
TEST_P(PermissionsPageTest, TheRefusalAlertsSettingsButtonOpensThePageWhereNotificationsAreAllowedAgain)
{
    using Home = RemainingPrayerTimeViewModel;
    const PermissionsPageCase &c = GetParam();
    storeRefusedNotifications(c.language);
    ASSERT_TRUE(showAppWindow(580));
    ASSERT_TRUE(waitFor([&] {
        const Home *home = find<Home>();
        return home && home->alertKind() == Home::AlertKind::NotificationsRefused;
    }));
    ASSERT_TRUE(openThePageFromTheAlert());
    EXPECT_TRUE(PermissionsPageOpener::instance()->shown());
    EXPECT_TRUE(printed().contains(QStringLiteral("Settings opened: true")));
    ASSERT_NE(find<Home>(), nullptr) << "the home tab went as the page opened";
    EXPECT_EQ(find<Home>()->alertKind(), Home::AlertKind::None);
    // The page and its rows are followed by guards across the clicks below.
    const QPointer<AppPermissionsViewModel> page = find<AppPermissionsViewModel>();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->notificationsAllowed());
    // The page has slid in: its rows stand where they are measured.
    ASSERT_TRUE(Settle::still(*m_window));

    QQuickItem *notifications = permissionsTopmostWith(*m_window, "objectName", QStringLiteral("notificationsSwitch"));
    const QPointer<QQuickItem> position
        = permissionsTopmostWith(*m_window, "objectName", QStringLiteral("positionSwitch"));
    ASSERT_NE(notifications, nullptr);
    ASSERT_TRUE(position);
    // Both rows within the window, the switches at the trailing edge (the left in Arabic).
    const QRectF lastRow = position->mapRectToScene(QRectF(0, 0, position->width(), position->height()));
    EXPECT_LE(lastRow.bottom(), 580);
    QQuickItem *toggle = switchOf(notifications);
    ASSERT_NE(toggle, nullptr);
    const bool onTheLeft = permissionsCentreOf(toggle).x() < m_window->width() / 2;
    EXPECT_EQ(onTheLeft, c.language == 1);
    // Only the page takes the click.
    QQuickItem *scope = PresentationStack::instance()->inputScope(m_window.get(), QPointF(permissionsCentreOf(toggle)));
    ASSERT_NE(scope, nullptr);
    EXPECT_TRUE(scope->isAncestorOf(toggle));

    const int rearmsBefore = RearmScheduler::instance().runCount();
    click(toggle);
    ASSERT_TRUE(page) << "the click on the notifications switch closed the page";
    EXPECT_TRUE(page->notificationsAllowed());
    EXPECT_EQ(center().authorizationStatus(), AuthorizationStatus::Authorized);
    EXPECT_FALSE(store().boolValue("notification_permission_denied"));
    EXPECT_TRUE(weekRearmAsked(rearmsBefore)) << "allowing notifications asked for no re-arm";

    // The position, allowed and refused again with the mouse.
    ASSERT_TRUE(position) << "the click on the notifications switch freed the position row";
    const QPointer<QQuickItem> positionToggle = switchOf(position);
    ASSERT_TRUE(positionToggle);
    const bool positionWasAllowed = page->positionAllowed();
    click(positionToggle);
    ASSERT_TRUE(page && positionToggle) << "the click on the position switch closed the page or freed the switch";
    EXPECT_EQ(page->positionAllowed(), !positionWasAllowed);
    EXPECT_EQ(sharedLocationManager().isAuthorized(), !positionWasAllowed);
    click(positionToggle);
    ASSERT_TRUE(page) << "the second click on the position switch closed the page";
    EXPECT_EQ(page->positionAllowed(), positionWasAllowed);
    EXPECT_EQ(sharedLocationManager().isAuthorized(), positionWasAllowed);

    QQuickItem *back = backButton();
    ASSERT_NE(back, nullptr);
    click(back);
    ASSERT_TRUE(waitFor([&] { return find<AppPermissionsViewModel>() == nullptr; }));
    EXPECT_FALSE(PermissionsPageOpener::instance()->shown());
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

// A place that follows the device with its position refused, notifications not decided
// yet: the refusal's alert lies over the notification question. Its "Settings" opens the
// page, where notifications are switched on with the mouse; back home, the question that
// waited has ended, and nothing takes the choice back. Before, the question came again
// and its "Don't allow" replaced the choice just made.
TEST_P(PermissionsPageTest, AChoiceMadeOnThePageEndsTheQuestionThatWaitedBehindTheAlert)
{
    using Home = RemainingPrayerTimeViewModel;
    storePlace(GetParam().language, true);
    sharedLocationManager().setUserAuthorization(DeviceLocationManager::Authorization::Denied);
    center().setWaitsForTheUser(true);
    ASSERT_TRUE(showAppWindow(580));
    ASSERT_TRUE(waitFor([&] {
        const Home *home = find<Home>();
        return home && home->alertKind() == Home::AlertKind::LocationRefused
               && home->promptKind() == Home::PromptKind::NotificationPrompt;
    }));
    ASSERT_TRUE(openThePageFromTheAlert());
    QQuickItem *notifications = permissionsTopmostWith(*m_window, "objectName", QStringLiteral("notificationsSwitch"));
    ASSERT_NE(notifications, nullptr);
    QQuickItem *toggle = switchOf(notifications);
    ASSERT_NE(toggle, nullptr);
    const int rearmsBefore = RearmScheduler::instance().runCount();
    click(toggle);
    EXPECT_EQ(center().authorizationStatus(), AuthorizationStatus::Authorized);
    EXPECT_FALSE(store().boolValue("notification_permission_denied"));
    EXPECT_TRUE(weekRearmAsked(rearmsBefore)) << "allowing notifications asked for no re-arm";

    QQuickItem *back = backButton();
    ASSERT_NE(back, nullptr);
    click(back);
    ASSERT_TRUE(waitFor([&] { return find<AppPermissionsViewModel>() == nullptr; }));
    // Home again, past the click that closed the page.
    ASSERT_TRUE(Settle::still(*m_window));
    ASSERT_TRUE(Settle::inputTaken());
    const QPointer<Home> home = find<Home>();
    ASSERT_TRUE(home);
    for (int i = 0; i < 2 * Home::kPermissionTickSeconds; ++i) {
        home->secondTick();
        processEvents();
        ASSERT_EQ(permissionsTopmostWith(*m_window, "title", QStringLiteral("NOTIFICATION_PROMPT_TITLE")), nullptr)
            << "the question came back";
        ASSERT_TRUE(home) << "the home tab went at a permission check";
    }
    EXPECT_EQ(home->promptKind(), Home::PromptKind::NoPrompt);
    EXPECT_EQ(center().authorizationStatus(), AuthorizationStatus::Authorized);
    EXPECT_FALSE(store().boolValue("notification_permission_denied"));
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

} // namespace
