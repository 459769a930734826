#include "AppQmlEngine.h"
#include "components/FontMap.h"
#include "components/LanguageManager.h"
#include "shell/MainViewViewModel.h"
#include "ShellAppFixture.h"

#include <QRegularExpression>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>

namespace {

// The start-up flow drawn for real (offscreen): the splash screen in a window, as the
// application's window holds it.
class ShellQmlFlowTest : public ShellAppTest
{
protected:
    void SetUp() override
    {
        ShellAppTest::SetUp();
        ASSERT_TRUE(registerApplicationFonts());
        LanguageManager::instance()->apply(2);
        m_engine = makeAppQmlEngine(m_warnings);
    }

    void TearDown() override
    {
        m_window.reset();
        m_engine.reset();
        ShellAppTest::TearDown();
    }

    QQuickWindow *showSplash()
    {
        QQmlComponent component(m_engine.get());
        component.setData(R"(
import QtQuick
import Tuvalek
Window {
    width: 390; height: 844; visible: true
    FirstScreen { anchors.fill: parent }
}
)", QUrl(QStringLiteral("qrc:/shell-app-tests/Window.qml")));
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        for (const QQmlError &e : component.errors())
            m_warnings << e.toString();
        return m_window.get();
    }

    // Until the window's sheets, pages and lists have come to rest.
    void settleWindow()
    {
        if (!Settle::still(*m_window))
            ADD_FAILURE() << "the window never came to rest";
    }

    QList<MainViewViewModel *> mainViews() const
    {
        return m_window ? m_window->findChildren<MainViewViewModel *>() : QList<MainViewViewModel *>();
    }

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QStringList m_warnings;
};

TEST_F(ShellQmlFlowTest, OneMainViewForTheLifeOfTheWindow)
{
    store().setBool("first_open_app", true);
    store().setInt("first_open", 1);
    store().setString("location_automatically_manually", "Manually");
    ASSERT_NE(showSplash(), nullptr);

    ASSERT_TRUE(waitFor([&] { return mainViews().size() == 1 && mainViews().first()->shown(); }));
    const QPointer<MainViewViewModel> mainView = mainViews().first();
    EXPECT_EQ(mainView->appearances(), 1);

    // Returning from a list-editing screen on the world-cities tab.
    store().setInt("tag_view", 3);
    MainViewPresenter::instance()->presentMainView();
    processEvents();
    EXPECT_EQ(mainViews().size(), 1);
    ASSERT_TRUE(mainView) << "the main view was made again";
    EXPECT_EQ(mainView->appearances(), 2);
    EXPECT_EQ(mainView->selectedTab(), 3);

    // The world-cities tab comes on screen (it names its list as it does).
    ASSERT_TRUE(waitFor([&] { return store().string("state_change_order") == "worldCities"; }));
    EXPECT_EQ(store().intValue("tag_view"), 0);
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

TEST_F(ShellQmlFlowTest, FirstLaunchShowsTheLanguageChooserThenTheNotice)
{
    ASSERT_NE(showSplash(), nullptr);
    ASSERT_TRUE(waitFor([&] { return store().boolValue("show_language_settings"); }));
    EXPECT_TRUE(mainViews().isEmpty());

    // What a tap on "English" writes.
    store().setInt("language_index", 2);
    store().setBool("show_language_settings", false);
    store().setBool("first_open_app", true);
    ASSERT_TRUE(waitFor([&] { return mainViews().size() == 1 && mainViews().first()->shown(); }));
    processEvents();
    EXPECT_TRUE(mainViews().first()->nextPrayerAlone());
    EXPECT_EQ(store().intValue("first_open"), 1);
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

} // namespace

#include "shell/FirstScreenViewModel.h"
#include "settings/LanguageSettingsViewModel.h"
#include "shell/MenuBarViewModel.h"
#include "screens/next_prayer/RemainingPrayerTimeViewModel.h"

namespace {

class AppWindowTest : public ShellQmlFlowTest
{
protected:
    QQuickWindow *showAppWindow()
    {
        QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/Tuvalek/shell/AppWindow.qml")));
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        for (const QQmlError &e : component.errors())
            m_warnings << e.toString();
        return m_window.get();
    }
    // Objects of type T held by the drawn items (the screens' view models), wherever
    // the items came from (covers, loaders, repeaters).
    template <typename T>
    QList<T *> findAll() const
    {
        return findAllInWindow<T>(*m_window);
    }
    template <typename T>
    T *find() const
    {
        const QList<T *> all = findAll<T>();
        return all.isEmpty() ? nullptr : all.first();
    }
    // The home tab asks its notification question on its first appearance, drawn over
    // the whole tab, side menu included, until it is answered; a user answers it before
    // reaching the menu. Tests that tap the menu start from a session where it was.
    void notificationQuestionAnswered() { center().setUserDecision(true); }
    // The location screen asks whether the position may be used, over everything it shows,
    // the first time it opens; tests that tap the screen start from a session where it
    // was answered.
    void positionQuestionAnswered()
    {
        store().setInt(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey),
                       int(DeviceLocationManager::Authorization::AuthorizedWhenInUse));
    }
    // Nothing of the home tab's own (its questions, its alerts) stands over the side menu.
    bool nothingOverTheMenu() const
    {
        using Home = RemainingPrayerTimeViewModel;
        const Home *home = find<Home>();
        return home && home->promptKind() == Home::PromptKind::NoPrompt && home->alertKind() == Home::AlertKind::None;
    }
    void grab(const QString &name)
    {
        if (!qEnvironmentVariableIsEmpty("SHELL_GRAB"))
            m_window->grabWindow().save(QStringLiteral("/tmp/grab_%1.png").arg(name));
    }
};

// A language chosen from the side menu replaces the window's content: the menu and the
// main view go, a new splash screen starts from an empty bar in the new language and
// opens a new main view, laid out right to left for Arabic.
TEST_F(AppWindowTest, LanguageChosenFromTheMenuStartsTheContentAgain)
{
    store().setInt("language_index", 2);
    LanguageManager::instance()->followStoredLanguage();
    store().setBool("first_open_app", true);
    store().setInt("first_open", 1);
    store().setString("location_automatically_manually", "Manually");
    store().setString("city_country", "Makkah");
    ASSERT_NE(showAppWindow(), nullptr);
    ASSERT_TRUE(waitFor([&] { return find<MainViewViewModel>() && find<MainViewViewModel>()->shown(); }));
    QPointer<MainViewViewModel> firstMainView = find<MainViewViewModel>();

    store().setBool("clicked_menu_bar", true);
    ASSERT_TRUE(waitFor([&] { return find<MenuBarViewModel>() != nullptr; }));
    settleWindow();
    grab("1_menu");
    MenuBarViewModel *menu = find<MenuBarViewModel>();
    ASSERT_NE(menu, nullptr) << "the menu went while it settled";
    menu->present(MenuBarViewModel::Language);
    ASSERT_TRUE(waitFor([&] { return find<LanguageSettingsViewModel>() != nullptr; }));
    settleWindow();
    grab("2_language");
    LanguageSettingsViewModel *languages = find<LanguageSettingsViewModel>();
    ASSERT_NE(languages, nullptr) << "the language screen went while it settled";
    const QPointer<FirstScreenViewModel> firstSplash = find<FirstScreenViewModel>();
    ASSERT_TRUE(firstSplash);
    QElapsedTimer sinceChoice;
    sinceChoice.start();
    languages->choose(1);

    ASSERT_TRUE(waitFor([&] { return firstMainView.isNull(); }));
    FirstScreenViewModel *splash = find<FirstScreenViewModel>();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(firstSplash.isNull()) << "the first splash screen stayed";
    // From an empty bar: one step at most each tick since the choice, however many ticks
    // a busy machine let pass before this look (the bar fills in under a second).
    EXPECT_LE(splash->downloadAmount(),
              FirstScreenViewModel::kStep * double(sinceChoice.elapsed() / FirstScreenViewModel::kTickMs + 1));
    EXPECT_TRUE(LanguageManager::instance()->rightToLeft());
    ASSERT_TRUE(waitFor([&] { return find<MainViewViewModel>() && find<MainViewViewModel>()->shown(); }));
    EXPECT_EQ(findAll<MainViewViewModel>().size(), 1);
    EXPECT_EQ(AppLanguage::appLanguageIndex(), 1);
    EXPECT_EQ(findAll<MenuBarViewModel>().size(), 0);
    settleWindow();
    grab("3_main_ar");
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
    LanguageManager::instance()->apply(2);
}

// The look editor opened from the menu is drawn inside it while the main view hides
// its tab bar; leaving the editor shows the menu again and gives the tabs back.
TEST_F(AppWindowTest, LookEditorOpenedFromTheMenuKeepsTheMenu)
{
    store().setInt("language_index", 4);
    LanguageManager::instance()->followStoredLanguage();
    store().setBool("first_open_app", true);
    store().setInt("first_open", 1);
    store().setString("location_automatically_manually", "Manually");
    ASSERT_NE(showAppWindow(), nullptr);
    ASSERT_TRUE(waitFor([&] { return find<MainViewViewModel>() && find<MainViewViewModel>()->shown(); }));
    // Both stay for the whole test; a fault that let either go fails it here rather
    // than reading a freed object.
    const QPointer<MainViewViewModel> mainView = find<MainViewViewModel>();

    store().setBool("clicked_menu_bar", true);
    ASSERT_TRUE(waitFor([&] { return find<MenuBarViewModel>() != nullptr; }));
    const QPointer<MenuBarViewModel> menu = find<MenuBarViewModel>();
    menu->present(MenuBarViewModel::About);
    settleWindow();
    grab("4_about_sheet");
    ASSERT_TRUE(menu) << "the menu went with the About sheet";
    menu->dismissPresented();

    menu->openLookCustomization();
    processEvents();
    ASSERT_TRUE(mainView) << "the main view went when the look editor opened";
    EXPECT_FALSE(mainView->tabBarVisible());
    settleWindow();
    grab("5_look_editor");
    ASSERT_TRUE(menu) << "the menu went when the look editor opened";
    ASSERT_EQ(find<MenuBarViewModel>(), menu);
    EXPECT_TRUE(menu->isClickedLookCustomization());

    // The editor's way out.
    store().setBool("click_analog_clock", false);
    store().setBool("look_cus_dis_home", false);
    processEvents();
    ASSERT_TRUE(menu && mainView) << "the menu or the main view went with the look editor";
    EXPECT_FALSE(menu->isClickedLookCustomization());
    EXPECT_TRUE(mainView->tabBarVisible());
    EXPECT_EQ(find<MenuBarViewModel>(), menu);
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
    LanguageManager::instance()->apply(2);
}

} // namespace

#include "shell/ImportantNoticeViewModel.h"
#include "location/LocationManuallyAndAutomaticallyViewModel.h"

#include <QTest>

namespace {

// The first drawn item, depth first, whose property `name` holds `value`, or none.
QQuickItem *itemWith(QQuickItem *root, const char *name, const QVariant &value)
{
    if (root->isVisible() && root->property(name) == value)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = itemWith(child, name, value))
            return found;
    }
    return nullptr;
}

// A tap on a screen that the side menu presents reaches that screen only: the menu row
// that lies under the same point stays untouched, also when the tap closes the screen.
TEST_F(AppWindowTest, TapsOnAPresentedScreenNeverReachTheMenuBeneath)
{
    store().setInt("language_index", 2);
    LanguageManager::instance()->followStoredLanguage();
    store().setBool("first_open_app", true);
    store().setInt("first_open", 1);
    store().setString("location_automatically_manually", "Manually");
    notificationQuestionAnswered();
    positionQuestionAnswered();
    ASSERT_NE(showAppWindow(), nullptr);
    ASSERT_TRUE(waitFor([&] { return find<MainViewViewModel>() && find<MainViewViewModel>()->shown(); }));
    store().setBool("clicked_menu_bar", true);
    ASSERT_TRUE(waitFor([&] { return find<MenuBarViewModel>() != nullptr; }));
    // A tap that reached the language row would start the window's content again, menu
    // and all: it is followed by a guard.
    const QPointer<MenuBarViewModel> menu = find<MenuBarViewModel>();
    settleWindow();
    ASSERT_TRUE(nothingOverTheMenu());
    QQuickItem *languageRow = itemWith(m_window->contentItem(), "text", QStringLiteral("LANGUAGE"));
    ASSERT_NE(languageRow, nullptr);
    const QPoint onTheRow = Settle::centreOf(languageRow);

    // The location screen over the menu, with the search's first city under that point.
    ASSERT_TRUE(menu) << "the menu went while it settled";
    menu->present(MenuBarViewModel::Location);
    ASSERT_TRUE(waitFor([&] { return find<LocationManuallyAndAutomaticallyViewModel>() != nullptr; }));
    find<LocationManuallyAndAutomaticallyViewModel>()->setYourLocationManually(QStringLiteral("Paris"));
    settleWindow();
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, onTheRow);
    processEvents();

    EXPECT_EQ(store().string("city_country"), "Paris");
    ASSERT_TRUE(menu) << "the tap went on to the menu beneath and started the content again";
    EXPECT_EQ(menu->presented(), MenuBarViewModel::None);
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

// The side menu opened over the first-launch notice takes every tap on it: a menu row
// over the notice's button opens its mail and leaves the notice where it is.
// While the first-launch notice stands alone on the home screen, without the tab bar,
// the main view hides the splash beneath it entirely: the maker's mark at the splash's
// foot does not show through, in English and Arabic.
TEST_F(AppWindowTest, TheNoticeHidesTheSplashBeneath)
{
    for (const int language : {2, 1}) {
        SCOPED_TRACE(language);
        store().setInt("language_index", language);
        LanguageManager::instance()->followStoredLanguage();
        store().setBool("first_open_app", true);
        ASSERT_NE(showAppWindow(), nullptr);
        ASSERT_TRUE(waitFor([&] { return find<ImportantNoticeViewModel>() != nullptr; }));
        settleWindow();
        QQuickItem *credit = itemWith(m_window->contentItem(), "objectName", QStringLiteral("makerCredit"));
        ASSERT_NE(credit, nullptr);
        QQuickItem *mark = credit->parentItem();
        // The logo as the splash paints it, inside the window.
        QRectF logo;
        for (QQuickItem *child : mark->childItems()) {
            if (child->inherits("QQuickImage")) {
                const QSizeF painted(child->property("paintedWidth").toReal(), child->property("paintedHeight").toReal());
                const QPointF centre = child->mapToScene(QPointF(child->width() / 2, child->height() / 2));
                logo = QRectF(centre - QPointF(painted.width() / 2, painted.height() / 2), painted);
            }
        }
        logo &= QRectF(0, 0, m_window->width(), m_window->height());
        ASSERT_FALSE(logo.isEmpty());
        const QImage frame = m_window->grabWindow();
        ASSERT_FALSE(frame.isNull());
        const qreal ratio = m_window->effectiveDevicePixelRatio();
        int marked = 0;
        for (int y = int(logo.top() * ratio); y < int(logo.bottom() * ratio); ++y) {
            const int ground = qGray(frame.pixel(0, y));
            for (int x = int(logo.left() * ratio); x < int(logo.right() * ratio); ++x)
                marked += std::abs(qGray(frame.pixel(x, y)) - ground) > 12 ? 1 : 0;
        }
        EXPECT_EQ(marked, 0) << "pixels of the maker's mark seen through the main view";
        m_window.reset();
        processEvents();
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

TEST_F(AppWindowTest, TapsOnTheMenuNeverReachTheNoticeBeneath)
{
    store().setInt("language_index", 2);
    LanguageManager::instance()->followStoredLanguage();
    store().setBool("first_open_app", true);
    ASSERT_NE(showAppWindow(), nullptr);
    ASSERT_TRUE(waitFor([&] { return find<ImportantNoticeViewModel>() != nullptr; }));
    store().setBool("clicked_menu_bar", true);
    ASSERT_TRUE(waitFor([&] { return find<MenuBarViewModel>() != nullptr; }));
    settleWindow();
    find<ImportantNoticeViewModel>()->setIsAgreed(true);
    processEvents();
    QQuickItem *proceed = itemWith(m_window->contentItem(), "text", QStringLiteral("PROCEED"));
    ASSERT_NE(proceed, nullptr);
    // The button's leading part, clear of the menu's scroll bar.
    const QPointF onTheButton = proceed->mapToScene(QPointF(4, proceed->height() / 2));
    ASSERT_LT(onTheButton.x(), m_window->width() * 0.8 - 20) << "the button must lie under the menu's panel";

    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, onTheButton.toPoint());
    processEvents();
    EXPECT_TRUE(store().boolValue("show_important_notice"));
    EXPECT_FALSE(store().boolValue("done_important_notice"));
    EXPECT_EQ(opener().openedUrls().size(), 1);
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

} // namespace

#include "shell/PresentationStack.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace {

// The first drawn item, depth first, whose QML type name begins with `type`.
QQuickItem *itemOfType(QQuickItem *root, const char *type)
{
    if (root->isVisible() && QByteArray(root->metaObject()->className()).startsWith(type))
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = itemOfType(child, type))
            return found;
    }
    return nullptr;
}

using Settle::centreOf;

// Two or three quick clicks: the first one presses and releases, the others follow
// within the double-click interval.
void quickClicks(QWindow *window, QPoint at, int clicks)
{
    QTest::mouseDClick(window, Qt::LeftButton, {}, at);
    for (int i = 2; i < clicks; ++i)
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
}

class QuickClicksTest : public AppWindowTest
{
protected:
    MenuBarViewModel *openMenu(int language)
    {
        store().setInt("language_index", language);
        LanguageManager::instance()->followStoredLanguage();
        store().setBool("first_open_app", true);
        store().setInt("first_open", 1);
        store().setString("location_automatically_manually", "Manually");
        // A place is stored, so the home tab asks for none.
        store().setString("city_country", "Makkah");
        store().setString("code_country", "SA");
        store().setDouble("latitude", 21.42664);
        store().setDouble("longitude", 39.82563);
        notificationQuestionAnswered();
        positionQuestionAnswered();
        if (!showAppWindow())
            return nullptr;
        if (!waitFor([&] { return find<MainViewViewModel>() && find<MainViewViewModel>()->shown(); }))
            return nullptr;
        store().setBool("clicked_menu_bar", true);
        if (!waitFor([&] { return find<MenuBarViewModel>() != nullptr; }))
            return nullptr;
        settleWindow();
        // Clicks meant for the menu must be able to reach it.
        if (!nothingOverTheMenu())
            return nullptr;
        return find<MenuBarViewModel>();
    }

    // After the clicks: what they closed has gone, the guard it left has passed, and the
    // window answers clicks again.
    void restAfterClicks()
    {
        settleWindow();
        EXPECT_TRUE(Settle::inputTaken());
    }

    void TearDown() override
    {
        LanguageManager::instance()->apply(2);
        AppWindowTest::TearDown();
    }
};

// Two clicks in English, three in Arabic; each search is a test of its own.
struct SearchRowClicks
{
    int language;
    const char *typed;
    const char *stored;
    int clicks;
};
class QuickClicksOnASearchRow : public QuickClicksTest, public testing::WithParamInterface<SearchRowClicks>
{
};
INSTANTIATE_TEST_SUITE_P(Searches, QuickClicksOnASearchRow,
                         testing::Values(SearchRowClicks{2, "Paris", "Paris", 2},
                                         SearchRowClicks{1, "Jakarta", "Jakarta", 3}),
                         [](const testing::TestParamInfo<SearchRowClicks> &info) {
                             return std::string(info.param.typed);
                         });

// Desktop users double-click rows by habit. Picking a city from the search with two or
// three quick clicks stores that one city, and the clicks that follow the one that
// closed the location screen land nowhere: the language row of the side menu under
// the same point is not opened, and no language is chosen.
TEST_P(QuickClicksOnASearchRow, StoresOneCityAndOpensNothingBeneath)
{
    const SearchRowClicks &c = GetParam();
    // A click that chose a language would start the window's content again, menu and all.
    QPointer<MenuBarViewModel> menu = openMenu(c.language);
    ASSERT_TRUE(menu);
    QQuickItem *languageRow = itemWith(m_window->contentItem(), "text", QStringLiteral("LANGUAGE"));
    ASSERT_NE(languageRow, nullptr);
    const QPoint onTheRow = centreOf(languageRow);
    // The recent places filed, and the place the pick replaces.
    const auto filedPlaces = [this] {
        return store().keys().filter(QRegularExpression(QStringLiteral("^city_country_recent_\\d+$"))).size();
    };
    const qsizetype filedBefore = filedPlaces();
    const QString replaced = store().string("city_country");
    QObject *const beneath = PresentationStack::instance()->top();

    menu->present(MenuBarViewModel::Location);
    ASSERT_TRUE(waitFor([&] { return find<LocationManuallyAndAutomaticallyViewModel>() != nullptr; }));
    find<LocationManuallyAndAutomaticallyViewModel>()->setYourLocationManually(QString::fromUtf8(c.typed));
    settleWindow();
    quickClicks(m_window.get(), onTheRow, c.clicks);
    restAfterClicks();

    EXPECT_EQ(store().string("city_country"), QString::fromUtf8(c.stored));
    // Filed once, in the newest slot.
    EXPECT_EQ(filedPlaces(), filedBefore + 1);
    EXPECT_EQ(store().string(QStringLiteral("city_country_recent_%1").arg(store().intValue("index_recent_location"))),
              replaced);
    ASSERT_TRUE(menu) << "the clicks started the window's content again";
    EXPECT_EQ(menu->presented(), MenuBarViewModel::None);
    EXPECT_EQ(find<LanguageSettingsViewModel>(), nullptr);
    EXPECT_EQ(store().intValue("language_index"), c.language);
    // A new place shows the home tab's recomputation cover for three seconds; then
    // the menu is on top again.
    EXPECT_TRUE(waitFor([&] {
        return PresentationStack::instance()->top() == beneath && !store().boolValue("is_time_calculation_progress");
    }));
    EXPECT_EQ(PresentationStack::instance()->top(), beneath);
    ASSERT_TRUE(nothingOverTheMenu());
    restAfterClicks();

    // A click after a pause is a click again (the menu may have laid itself out anew
    // around the new place's name).
    QQuickItem *rowNow = itemWith(m_window->contentItem(), "text", QStringLiteral("LANGUAGE"));
    ASSERT_NE(rowNow, nullptr);
    ASSERT_TRUE(Settle::clickable(*m_window, rowNow));
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centreOf(rowNow));
    processEvents();
    menu = find<MenuBarViewModel>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->presented(), MenuBarViewModel::Language);
    menu->dismissPresented();
    processEvents();
    m_window.reset();
    processEvents();
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

// The side menu lies over the home tab's place line and clock, whose tap handlers would
// still see a click on the menu row above them. A click on a row opens that row's screen
// alone: one location screen for the place row (not a second one from the place line
// beneath), and never the look editor from the clock.
TEST_F(QuickClicksTest, ClicksOnMenuRowsNeverReachTheHomeTabBeneath)
{
    // Followed by guards: a click that went astray may start the content again.
    const QPointer<MenuBarViewModel> menu = openMenu(2);
    ASSERT_TRUE(menu);
    const QPointer<RemainingPrayerTimeViewModel> home = find<RemainingPrayerTimeViewModel>();
    ASSERT_TRUE(home);
    using S = MenuBarViewModel;
    QObject *const beneath = PresentationStack::instance()->top();
    const struct { const char *row; S::Screen screen; } cases[] = {
        {"Makkah", S::Location},   // over the place line
        {"VOLUME", S::Volume},     // over the clock
        {"SETTINGS", S::Settings}, // over the clock
        {"DARK_MODE", S::DarkMode},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        QQuickItem *label = itemWith(m_window->contentItem(), "text", QString::fromUtf8(c.row));
        ASSERT_NE(label, nullptr);
        // The middle of the panel, where the home tab's place line and clock lie.
        const QPoint onTheRow(int(m_window->width() * 0.4), centreOf(label).y());
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, onTheRow);
        settleWindow(); // the sheet has risen
        ASSERT_TRUE(menu && home) << "the click started the window's content again";
        EXPECT_EQ(menu->presented(), c.screen);
        EXPECT_EQ(findAll<LocationManuallyAndAutomaticallyViewModel>().size(), c.screen == S::Location ? 1 : 0);
        EXPECT_FALSE(home->lookEditorShown());
        EXPECT_FALSE(store().boolValue("click_analog_clock"));
        menu->dismissPresented();
        restAfterClicks();
        ASSERT_EQ(PresentationStack::instance()->top(), beneath);
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

// A double click on what closes each screen the side menu presents (the close or back
// button of a full-screen cover, the dimmed strip above a sheet) closes that screen and
// nothing else: the second click opens nothing beneath and leaves the menu open.
TEST_F(QuickClicksTest, DoubleClicksThatCloseAScreenOpenNothingBeneath)
{
    const QPointer<MenuBarViewModel> menu = openMenu(2);
    ASSERT_TRUE(menu);
    using S = MenuBarViewModel;
    QObject *const beneath = PresentationStack::instance()->top();
    const struct { S::Screen screen; const char *closer; } cases[] = {
        {S::Location, "close image"},
        {S::Language, "SettingsBackButton"},
        {S::Settings, "SettingsMenuBack"},
        {S::Volume, nullptr},
        {S::DarkMode, nullptr},
        {S::ExportCalendar, nullptr},
        {S::About, nullptr},
        {S::InviteFriends, nullptr},
        {S::CurrentVersion, nullptr},
        {S::AppsAndroid, nullptr},
        {S::AppsIPad, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.screen));
        ASSERT_TRUE(menu) << "the clicks started the window's content again";
        menu->present(c.screen);
        settleWindow(); // the sheet has risen
        ASSERT_NE(PresentationStack::instance()->top(), beneath);
        QPoint at(m_window->width() / 2, 20); // the strip above a sheet
        if (c.closer) {
            QQuickItem *closer = QByteArray(c.closer) == "close image"
                ? itemWith(m_window->contentItem(), "source", QUrl(QStringLiteral("qrc:/images/close.svg")))
                : itemOfType(m_window->contentItem(), c.closer);
            ASSERT_NE(closer, nullptr) << c.closer;
            at = centreOf(closer);
        }
        quickClicks(m_window.get(), at, 2);
        restAfterClicks();
        ASSERT_TRUE(menu) << "the clicks started the window's content again";
        EXPECT_EQ(menu->presented(), S::None);
        EXPECT_EQ(PresentationStack::instance()->top(), beneath);
        EXPECT_TRUE(store().boolValue("clicked_menu_bar"));
        EXPECT_EQ(find<MenuBarViewModel>(), menu);
        EXPECT_EQ(opener().openedUrls().size(), 0);
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

} // namespace

#include "platform/PositionSource.h"

namespace {

// The device's position is asked for only where it is used: for a place that follows the
// device, or when the user asks on the location screen. Start-up and a language change
// (which starts the window's content again) with a place chosen by hand ask for nothing.
class PositionRequestsTest : public AppWindowTest
{
protected:
    // A start or a new main view asks for the position while it settles, or not at all:
    // this long past the settled window (past the home tab's first place check, the
    // earliest of its own timed work) shows that nothing asks later of its own accord.
    static constexpr int kQuietMsecs = (RemainingPrayerTimeViewModel::kCityTickSeconds + 1) * 1000;

    void SetUp() override
    {
        AppWindowTest::SetUp();
        auto sources = m_sources;
        PositionSource::setFactory([sources](QObject *parent) {
            auto source = std::make_unique<FakePositionSource>(parent);
            sources->append(source.get());
            return source;
        });
    }

    // Single fixes and continuous updates asked of every source of the process.
    int requests() const
    {
        int count = 0;
        for (const QPointer<FakePositionSource> &source : *m_sources) {
            if (source)
                count += source->requestCount() + source->startCount();
        }
        return count;
    }

private:
    std::shared_ptr<QList<QPointer<FakePositionSource>>> m_sources =
        std::make_shared<QList<QPointer<FakePositionSource>>>();
};

struct PositionRequestCase
{
    const char *mode;
    int atStartUp;
    int afterLanguageChange;
};
// Each mode in a process of its own: the shared location object is made once a process.
class PositionRequestsByMode : public PositionRequestsTest, public testing::WithParamInterface<PositionRequestCase>
{
};
INSTANTIATE_TEST_SUITE_P(Modes, PositionRequestsByMode,
                         testing::Values(PositionRequestCase{"Manually", 0, 0},
                                         PositionRequestCase{"Automatically", 1, 0}),
                         [](const testing::TestParamInfo<PositionRequestCase> &info) {
                             return std::string(info.param.mode);
                         });

TEST_P(PositionRequestsByMode, AtStartUpAndOnALanguageChange)
{
    const PositionRequestCase &c = GetParam();
    store().setInt("language_index", 2);
    LanguageManager::instance()->followStoredLanguage();
    store().setBool("first_open_app", true);
    store().setInt("first_open", 1);
    store().setString("location_automatically_manually", QString::fromLatin1(c.mode));
    store().setString("city_country", "Makkah");
    store().setInt(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey),
                   int(DeviceLocationManager::Authorization::AuthorizedWhenInUse));
    notificationQuestionAnswered();
    ASSERT_NE(showAppWindow(), nullptr);
    ASSERT_TRUE(waitFor([&] { return find<MainViewViewModel>() && find<MainViewViewModel>()->shown(); }));
    settleWindow();
    // Nothing asks for the position later on its own: a quiet while past the rest.
    QTest::qWait(kQuietMsecs);
    EXPECT_EQ(requests(), c.atStartUp);
    QPointer<MainViewViewModel> firstMainView = find<MainViewViewModel>();

    // The language chosen from the side menu, as a user changes it; the menu and the
    // tabs it passes stop whatever updates a screen left running.
    const int beforeChange = requests();
    store().setBool("clicked_menu_bar", true);
    ASSERT_TRUE(waitFor([&] { return find<MenuBarViewModel>() != nullptr; }));
    find<MenuBarViewModel>()->present(MenuBarViewModel::Language);
    ASSERT_TRUE(waitFor([&] { return find<LanguageSettingsViewModel>() != nullptr; }));
    find<LanguageSettingsViewModel>()->choose(1);
    ASSERT_TRUE(waitFor([&] { return firstMainView.isNull(); }));
    ASSERT_TRUE(waitFor([&] { return find<MainViewViewModel>() && find<MainViewViewModel>()->shown(); }));
    settleWindow();
    // Nothing asks for the position later on its own: a quiet while past the rest.
    QTest::qWait(kQuietMsecs);
    EXPECT_EQ(requests() - beforeChange, c.afterLanguageChange);
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
    m_window.reset();
    LanguageManager::instance()->apply(2);
}

} // namespace

#include "DrawnItems.h"
#include "engine/PrayerManagement.h"
#include "location/HomeFunctions.h"
#include "platform/NetworkMonitor.h"
#include "settings/AppPermissionsViewModel.h"
#include "shell/PermissionsPageOpener.h"

#include <QSet>
#include <vector>

namespace {

// The drawn item whose property `name` holds `value` that is stacked on top of the
// others, or none.
QQuickItem *topmostDrawnWith(const QQuickWindow &window, const char *name, const QVariant &value)
{
    QQuickItem *found = nullptr;
    for (QQuickItem *item : drawnItems(window)) {
        if (item->property(name) == value)
            found = item;
    }
    return found;
}

enum class PositionAnswer { Allow, DontAllow, QuitThenAllow };
enum class Pace { Quick, Ordinary };
struct FirstRunCase
{
    int language;
    PositionAnswer position;
    Pace pace;
    // The location screen closed with its cross once the position question is answered.
    bool screenClosed;
};
std::string firstRunName(const testing::TestParamInfo<FirstRunCase> &info)
{
    const FirstRunCase &c = info.param;
    static const char *const answers[] = {"Allow", "DontAllow", "QuitThenAllow"};
    return std::string(c.language == 1 ? "Arabic" : "English") + answers[int(c.position)]
           + (c.pace == Pace::Quick ? "Quick" : "Ordinary") + (c.screenClosed ? "ScreenClosed" : "");
}
std::vector<FirstRunCase> firstRunCases()
{
    std::vector<FirstRunCase> cases;
    for (const int language : {2, 1})
        for (const PositionAnswer position : {PositionAnswer::Allow, PositionAnswer::DontAllow, PositionAnswer::QuitThenAllow})
            for (const Pace pace : {Pace::Quick, Pace::Ordinary})
                for (const bool closed : {false, true})
                    cases.push_back({language, position, pace, closed});
    return cases;
}

// A first run driven with the mouse and the keyboard in a window 580 px tall, at a quick
// pace (each click as soon as it is taken, the notification question answered a moment
// after it comes) and at an ordinary one (a moment's reading before each, past the home
// tab's first checks), with the settings store and the notification permission read
// after each step.
class FirstRunWithTheMouse : public AppWindowTest, public testing::WithParamInterface<FirstRunCase>
{
protected:
    void SetUp() override
    {
        AppWindowTest::SetUp();
        NetworkMonitor::setInstance(&m_network);
        PermissionsPageOpener::install();
    }
    void TearDown() override
    {
        m_window.reset();
        PermissionsPageOpener::instance()->close();
        HomeFunctions::setAppSettingsOpener({});
        NetworkMonitor::setInstance(nullptr);
        LanguageManager::instance()->apply(2);
        AppWindowTest::TearDown();
    }
    bool start()
    {
        if (!showAppWindow())
            return false;
        m_window->resize(390, 580);
        return true;
    }
    QQuickItem *contentRoot() const
    {
        return m_window->contentItem()->parentItem() ? m_window->contentItem()->parentItem() : m_window->contentItem();
    }
    // Runs the event loop until `done` holds (false after `ms`), looking at every turn for
    // what must never be seen.
    bool waitUntil(const std::function<bool()> &done, int ms = Settle::kMsecs)
    {
        return QTest::qWaitFor([&] {
            watch();
            return done();
        }, ms);
    }
    // The topmost drawn item whose `name` holds `value`, once it is drawn.
    QQuickItem *drawn(const char *name, const QString &value)
    {
        QQuickItem *item = nullptr;
        (void)waitUntil([&] { return (item = topmostDrawnWith(*m_window, name, value)) != nullptr; });
        return item;
    }
    // The moment before a user's click: until clicks are taken again after a screen left
    // (quick), or a moment's reading (ordinary).
    void rest()
    {
        const int taken = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100;
        QTest::qWait(GetParam().pace == Pace::Quick ? taken : 2 * taken + 1200);
    }
    void clickNow(QQuickItem *item)
    {
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centreOf(item));
        processEvents();
    }
    // After the user's moment, once the item would take the click (a screen still rising
    // or leaving under load would let it fall elsewhere). The moment runs the event loop,
    // which may free the item (an alert replaced, a screen gone): it is followed by a guard.
    void userClick(QQuickItem *item)
    {
        ASSERT_NE(item, nullptr) << "nothing to click: it was not found, or it was freed";
        const QByteArray type = item->metaObject()->className();
        const QPointer<QQuickItem> guarded = item;
        rest();
        ASSERT_TRUE(Settle::clickable(*m_window, guarded))
            << "never ready for the click, or gone: " << type.constData();
        clickNow(guarded);
    }
    // A click on the topmost drawn item labelled `key`, which alone takes it.
    void clickButton(const char *key)
    {
        QQuickItem *button = drawn("label", QString::fromLatin1(key));
        ASSERT_NE(button, nullptr) << key;
        userClick(button);
    }
    QQuickItem *locationScreen() const
    {
        auto *screen = find<LocationManuallyAndAutomaticallyViewModel>();
        return screen ? qobject_cast<QQuickItem *>(screen->parent()) : nullptr;
    }
    QQuickItem *searchField() const
    {
        QQuickItem *screen = locationScreen();
        return screen ? itemWith(screen, "objectName", QStringLiteral("locationSearchField")) : nullptr;
    }
    FakePositionSource &position() const
    {
        return *static_cast<FakePositionSource *>(sharedLocationDataManager().locationManager()->positionSource());
    }
    int lookups() const { return position().requestCount() + position().startCount() - m_lookupsBefore; }
    std::optional<int> positionStored()
    {
        const QString key = QString::fromLatin1(DeviceLocationManager::kAuthorizationKey);
        return store().contains(key) ? std::optional<int>(int(store().intValue(key))) : std::nullopt;
    }
    // Whatever happens, never: the position question anywhere but over the location
    // screen, nor anything decided or looked up before its answer; the home tab saying
    // the position was refused while nobody has answered; the notification question
    // before the place; a refused position told over a place chosen by hand.
    void watch()
    {
        if (!m_window)
            return;
        if (QQuickItem *question = topmostDrawnWith(*m_window, "title", QStringLiteral("LOCATION_PROMPT_TITLE"))) {
            QQuickItem *screen = locationScreen();
            if (!screen || !screen->isAncestorOf(question))
                m_seen << QStringLiteral("the position question over the home tab");
        }
        if (!m_positionAnswered && positionStored())
            m_seen << QStringLiteral("the position decided before the question's answer");
        if (!m_positionAnswered && lookups() > 0)
            m_seen << QStringLiteral("a lookup before the question's answer");
        const std::optional<int> decision = positionStored();
        if ((!decision || *decision == int(DeviceLocationManager::Authorization::NotDetermined)) && !locationScreen()
            && topmostDrawnWith(*m_window, "text", QStringLiteral("LOCATION_DENIED")))
            m_seen << QStringLiteral("the position told refused before the question's answer");
        if (topmostDrawnWith(*m_window, "title", QStringLiteral("NOTIFICATION_PROMPT_TITLE"))
            && (store().string("city_country").isEmpty() || locationScreen()))
            m_seen << QStringLiteral("the notification question before the place");
        if (topmostDrawnWith(*m_window, "title", QStringLiteral("LOCATION_PERMISSION"))
            && store().string("location_automatically_manually") == QLatin1String("Manually"))
            m_seen << QStringLiteral("the refused position told over a place chosen by hand");
    }

    FakeNetworkMonitor m_network{true};
    QSet<QString> m_seen;
    bool m_positionAnswered = false;
    int m_lookupsBefore = 0;
};
INSTANTIATE_TEST_SUITE_P(Paths, FirstRunWithTheMouse, testing::ValuesIn(firstRunCases()), firstRunName);

// The position is asked once, over the location screen, before anything looks it up,
// on every path of a first run and at any pace: "Allow" looks the position up, "Don't
// allow" puts the cursor in the city search, and quitting at the question asks it again
// at the next start. Closed with its cross, the screen leaves the home tab saying why
// there is no place: the position not found (and the way to the search), or refused (and
// its alert). Once the first place is chosen, the notification question comes on top,
// and only its answer decides, also a quick one. Before, the question came over the home
// tab with quick clicks, and never with ordinary ones: the position was granted by
// itself; a quick answer was dropped as part of a click; and after a quit at the position
// question, the home tab said the position was refused until the question came again.
TEST_P(FirstRunWithTheMouse, ThePositionIsAskedOverTheLocationScreenThenNotifications)
{
    const FirstRunCase &c = GetParam();
    using Home = RemainingPrayerTimeViewModel;
    const bool allowed = c.position != PositionAnswer::DontAllow;
    // Notifications allowed on the paths where the screen stays, refused on the others.
    const bool allowNotifications = !c.screenClosed;
    center().setWaitsForTheUser(true);
    store().remove(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey));
    m_lookupsBefore = position().requestCount() + position().startCount();

    ASSERT_TRUE(start());
    ASSERT_TRUE(waitUntil([&] { return find<LanguageSettingsViewModel>() != nullptr; }));
    find<LanguageSettingsViewModel>()->choose(c.language);
    ASSERT_TRUE(waitUntil([&] { return find<ImportantNoticeViewModel>() != nullptr; }));
    rest();
    QQuickItem *agree = itemOfType(contentRoot(), "OnOffSwitch");
    ASSERT_NE(agree, nullptr);
    clickNow(agree);
    ImportantNoticeViewModel *notice = find<ImportantNoticeViewModel>();
    ASSERT_NE(notice, nullptr) << "the notice went with the click on its switch";
    ASSERT_TRUE(notice->isAgreed());
    // Ordinary: the notice read past the home tab's first place check.
    if (c.pace == Pace::Ordinary)
        QTest::qWait(Home::kCityTickSeconds * 1000 + 500);
    rest();
    QQuickItem *proceed = itemWith(contentRoot(), "text", QStringLiteral("PROCEED"));
    ASSERT_NE(proceed, nullptr);
    clickNow(proceed);
    {
        SCOPED_TRACE("notice accepted");
        EXPECT_FALSE(store().boolValue("show_important_notice"));
        EXPECT_FALSE(positionStored());
        EXPECT_EQ(center().authorizationStatus(), AuthorizationStatus::NotDetermined);
    }

    // The location screen opens for the first place and asks at once, over itself.
    for (int run = 0;; ++run) {
        SCOPED_TRACE(run == 0 ? "first start" : "next start");
        ASSERT_TRUE(waitUntil([&] { return locationScreen() != nullptr; }));
        QQuickItem *question = drawn("title", QStringLiteral("LOCATION_PROMPT_TITLE"));
        ASSERT_NE(question, nullptr) << "the position question";
        QQuickItem *screen = locationScreen();
        ASSERT_NE(screen, nullptr) << "the location screen went while the question came";
        EXPECT_TRUE(screen->isAncestorOf(question));
        EXPECT_FALSE(positionStored());
        EXPECT_EQ(lookups(), 0);
        EXPECT_TRUE(store().string("city_country").isEmpty());
        EXPECT_EQ(center().authorizationStatus(), AuthorizationStatus::NotDetermined);
        if (c.position != PositionAnswer::QuitThenAllow || run > 0)
            break;
        // Quit at the question: nothing is decided, nothing armed, and the next start
        // (the notice accepted, the language chosen) asks again.
        QTest::qWait(c.pace == Pace::Quick ? 100 : 1500);
        m_window.reset();
        processEvents();
        EXPECT_FALSE(positionStored());
        EXPECT_EQ(center().authorizationStatus(), AuthorizationStatus::NotDetermined);
        EXPECT_TRUE(center().pendingRequests().isEmpty());
        ASSERT_TRUE(start());
    }

    QQuickItem *answer = drawn("label", QString::fromLatin1(allowed ? "ALLOW_WHILE_USING_APP" : "DONT_ALLOW"));
    ASSERT_NE(answer, nullptr);
    QQuickItem *scope = PresentationStack::instance()->inputScope(m_window.get(), QPointF(centreOf(answer)));
    ASSERT_NE(scope, nullptr);
    EXPECT_TRUE(scope->isAncestorOf(answer)) << "the question alone takes the click";
    m_positionAnswered = true;
    userClick(answer);
    {
        SCOPED_TRACE("position answered");
        EXPECT_EQ(positionStored(), int(allowed ? DeviceLocationManager::Authorization::AuthorizedWhenInUse
                                                : DeviceLocationManager::Authorization::Denied));
        // "Allow" looks the position up, once.
        // "Don't allow" would look it up at once, if at all: the queued work done and a
        // moment past it show that it did not.
        if (!allowed)
            Settle::events();
        waitUntil([&] { return lookups() > 0; }, allowed ? Settle::kMsecs : 300);
        EXPECT_EQ(lookups(), allowed ? 1 : 0);
        EXPECT_EQ(topmostDrawnWith(*m_window, "title", QStringLiteral("LOCATION_PROMPT_TITLE")), nullptr);
        if (!allowed) {
            ASSERT_NE(searchField(), nullptr);
            EXPECT_TRUE(searchField()->hasActiveFocus()) << "\"Don't allow\" leads to the city search";
        }
        EXPECT_EQ(center().authorizationStatus(), AuthorizationStatus::NotDetermined);
    }

    if (c.screenClosed) {
        QQuickItem *close = itemWith(locationScreen(), "objectName", QStringLiteral("locationClose"));
        ASSERT_NE(close, nullptr);
        userClick(close);
        ASSERT_TRUE(waitUntil([&] { return locationScreen() == nullptr; }));
        if (allowed) {
            // The lookup ends on the home tab without a position: the place line says so.
            position().fail(QStringLiteral("The device position could not be determined in time."));
            QQuickItem *notFound = drawn("text", QStringLiteral("POSITION_NOT_FOUND"));
            ASSERT_NE(notFound, nullptr) << "the position not found, on the home tab";
            EXPECT_EQ(topmostDrawnWith(*m_window, "text", QStringLiteral("LOCATE_AUTOMATICALLY")), nullptr);
            EXPECT_NE(topmostDrawnWith(*m_window, "text", QStringLiteral("SEARCH_YOUR_CITY")), nullptr);
            userClick(notFound);
            ASSERT_TRUE(waitUntil([&] { return searchField() && searchField()->hasActiveFocus(); }))
                << "opened on the city search";
        } else {
            ASSERT_NE(drawn("title", QStringLiteral("LOCATION_PERMISSION")), nullptr) << "the refusal told";
            EXPECT_TRUE(store().boolValue("location_permission_denied"));
            if (c.pace == Pace::Quick) {
                clickButton("LOCATION_BTN_SEC");
            } else {
                // "Settings": the application's page of its permissions shows the refusal.
                clickButton("LOCATION_BTN_FIRST");
                ASSERT_TRUE(waitUntil([&] { return find<AppPermissionsViewModel>() != nullptr; }));
                EXPECT_FALSE(find<AppPermissionsViewModel>()->positionAllowed());
                QQuickItem *back = topmostDrawnOfType(*m_window, "SettingsBackButton");
                ASSERT_NE(back, nullptr);
                userClick(back);
                ASSERT_TRUE(waitUntil([&] { return find<AppPermissionsViewModel>() == nullptr; }));
                // Back home, the tab's next check of the permissions (every 15 s, maybe
                // while the page was open) tells the refusal again, over the place line:
                // its second button leads to the screen. The place line found before it
                // came would stay covered, and a click on it would go to the alert.
                clickButton("LOCATION_BTN_SEC");
            }
            ASSERT_TRUE(waitUntil([&] { return locationScreen() != nullptr; }));
        }
    }

    if (allowed && !c.screenClosed) {
        // The position comes and is named; the button saves it.
        position().deliver(PositionFix{48.85341, 2.3488, 35.0, {}});
        ASSERT_TRUE(waitUntil([&] {
            auto *screen = find<LocationManuallyAndAutomaticallyViewModel>();
            return screen && !screen->automaticLocation()->cityNameLocation().isEmpty();
        }));
        const QPointer<QQuickItem> locate
            = itemWith(locationScreen(), "objectName", QStringLiteral("locateAutomatically"));
        ASSERT_TRUE(locate);
        ASSERT_TRUE(waitUntil([&] { return !locate || locate->isEnabled(); }));
        ASSERT_TRUE(locate) << "the button went before it was enabled";
        userClick(locate);
    } else {
        // The city typed into the search field and picked from its list.
        QQuickItem *field = searchField();
        ASSERT_NE(field, nullptr);
        if (!field->hasActiveFocus())
            userClick(field);
        // Found again: the click ran the event loop.
        field = searchField();
        ASSERT_NE(field, nullptr) << "the search field went with the click on it";
        ASSERT_TRUE(field->hasActiveFocus());
        for (const char key : {'P', 'a', 'r', 'i', 's'})
            QTest::keyClick(m_window.get(), key);
        QQuickItem *paris = drawn("text", QStringLiteral("Paris, France"));
        ASSERT_NE(paris, nullptr);
        userClick(paris);
    }
    ASSERT_TRUE(waitUntil([&] { return locationScreen() == nullptr; }));
    {
        SCOPED_TRACE("place chosen");
        EXPECT_EQ(store().string("city_country"), QStringLiteral("Paris"));
        EXPECT_EQ(store().string("location_automatically_manually"),
                  QLatin1String(allowed && !c.screenClosed ? "Automatically" : "Manually"));
        EXPECT_FALSE(store().boolValue("location_permission_denied"));
        EXPECT_EQ(positionStored(), int(allowed ? DeviceLocationManager::Authorization::AuthorizedWhenInUse
                                                : DeviceLocationManager::Authorization::Denied));
        EXPECT_EQ(center().authorizationStatus(), AuthorizationStatus::NotDetermined);
        EXPECT_TRUE(center().pendingRequests().isEmpty());
    }

    // The notification question, on top once the recomputation cover has gone.
    ASSERT_TRUE(waitUntil([&] {
        const Home *home = find<Home>();
        return home && home->promptKind() == Home::PromptKind::NotificationPrompt
               && home->alertKind() == Home::AlertKind::None && !store().boolValue("is_time_calculation_progress");
    }));
    EXPECT_EQ(center().authorizationStatus(), AuthorizationStatus::NotDetermined);
    QQuickItem *button = drawn("label", QString::fromLatin1(allowNotifications ? "ALLOW" : "DONT_ALLOW"));
    ASSERT_NE(button, nullptr);
    scope = PresentationStack::instance()->inputScope(m_window.get(), QPointF(centreOf(button)));
    ASSERT_NE(scope, nullptr);
    EXPECT_TRUE(scope->isAncestorOf(button)) << "on top";
    grab(QStringLiteral("first_run_%1").arg(QString::fromStdString(firstRunName(testing::TestParamInfo<FirstRunCase>(GetParam(), 0)))));
    if (c.pace == Pace::Quick) {
        // Answered as soon as it stands still, without the moment that lets clicks be
        // taken again after a screen left: the cover closed by itself, no click of the
        // user's closed anything, so no click may be dropped.
        const QPointer<QQuickItem> guarded = button;
        ASSERT_TRUE(Settle::still(*m_window, guarded)) << "the question never came to rest, or went";
        EXPECT_FALSE(PressRouter::instance()->inputGuarded()) << "clicks dropped though no click closed a screen";
        clickNow(guarded);
    } else {
        userClick(button);
    }
    ASSERT_TRUE(waitUntil([&] { return center().authorizationStatus() != AuthorizationStatus::NotDetermined; }));
    {
        SCOPED_TRACE("notifications answered");
        EXPECT_EQ(center().authorizationStatus(),
                  allowNotifications ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied);
        EXPECT_EQ(store().boolValue("notification_permission_denied"), !allowNotifications);
        EXPECT_EQ(center().waitingForDecision(), 0);
        EXPECT_EQ(positionStored(), int(allowed ? DeviceLocationManager::Authorization::AuthorizedWhenInUse
                                                : DeviceLocationManager::Authorization::Denied));
    }

    // Nothing more: two permission checks later, no question and no screen; the only
    // alert says that notifications are off, once they were refused.
    const QPointer<Home> home = find<Home>();
    ASSERT_TRUE(home);
    for (int i = 0; i < 2 * Home::kPermissionTickSeconds; ++i) {
        home->secondTick();
        processEvents();
        watch();
        ASSERT_TRUE(home) << "the home tab went at a permission check";
    }
    EXPECT_EQ(home->promptKind(), Home::PromptKind::NoPrompt);
    EXPECT_EQ(home->alertKind(), allowNotifications ? Home::AlertKind::None : Home::AlertKind::NotificationsRefused);
    EXPECT_EQ(locationScreen(), nullptr);
    EXPECT_EQ(store().string("city_country"), QStringLiteral("Paris"));
    EXPECT_TRUE(m_seen.isEmpty()) << QStringList(m_seen.values()).join(", ").toStdString();
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

// The place line tapped the moment after the notice, before the home tab opens the
// location screen for the first place by itself: one location screen, and once the city
// is picked the notification question. Before, the tab opened a second screen over the
// first; the city picked in it showed the first again, and the question never came.
class PlaceLineTappedFirst : public FirstRunWithTheMouse
{
};
INSTANTIATE_TEST_SUITE_P(Languages, PlaceLineTappedFirst,
                         testing::Values(FirstRunCase{2, PositionAnswer::DontAllow, Pace::Quick, false},
                                         FirstRunCase{1, PositionAnswer::DontAllow, Pace::Quick, false}),
                         firstRunName);

TEST_P(PlaceLineTappedFirst, OneLocationScreenThenTheNotificationQuestion)
{
    using Home = RemainingPrayerTimeViewModel;
    center().setWaitsForTheUser(true);
    store().remove(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey));
    ASSERT_TRUE(start());
    ASSERT_TRUE(waitUntil([&] { return find<LanguageSettingsViewModel>() != nullptr; }));
    find<LanguageSettingsViewModel>()->choose(GetParam().language);
    ASSERT_TRUE(waitUntil([&] { return find<ImportantNoticeViewModel>() != nullptr; }));
    rest();
    QQuickItem *agree = itemOfType(contentRoot(), "OnOffSwitch");
    ASSERT_NE(agree, nullptr);
    clickNow(agree);
    rest();
    QQuickItem *proceed = itemWith(contentRoot(), "text", QStringLiteral("PROCEED"));
    ASSERT_NE(proceed, nullptr);
    clickNow(proceed);

    QQuickItem *placeLine = itemWith(contentRoot(), "objectName", QStringLiteral("homePlace"));
    ASSERT_NE(placeLine, nullptr);
    userClick(placeLine);
    ASSERT_TRUE(waitUntil([&] { return locationScreen() != nullptr; }));
    // The tab's own opening would have come by now.
    QTest::qWait((Home::kCityTickSeconds + 1) * 1000);
    EXPECT_EQ(findAll<LocationManuallyAndAutomaticallyViewModel>().size(), 1);

    QQuickItem *dontAllow = drawn("label", QStringLiteral("DONT_ALLOW"));
    ASSERT_NE(dontAllow, nullptr);
    m_positionAnswered = true;
    userClick(dontAllow);
    ASSERT_NE(searchField(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return searchField() && searchField()->hasActiveFocus(); }));
    for (const char key : {'P', 'a', 'r', 'i', 's'})
        QTest::keyClick(m_window.get(), key);
    QQuickItem *paris = drawn("text", QStringLiteral("Paris, France"));
    ASSERT_NE(paris, nullptr);
    userClick(paris);
    ASSERT_TRUE(waitUntil([&] { return locationScreen() == nullptr; })) << "a second location screen stayed";
    EXPECT_EQ(store().string("city_country"), QStringLiteral("Paris"));
    ASSERT_TRUE(waitUntil([&] {
        const Home *home = find<Home>();
        return home && home->promptKind() == Home::PromptKind::NotificationPrompt
               && !store().boolValue("is_time_calculation_progress");
    }));
    EXPECT_NE(drawn("title", QStringLiteral("NOTIFICATION_PROMPT_TITLE")), nullptr);
    EXPECT_TRUE(m_seen.isEmpty()) << QStringList(m_seen.values()).join(QStringLiteral("; ")).toStdString();
}

// Maghrib sounds while the home tab is open; the user closes its alert with "Continue",
// then chooses Arabic, which makes the window's content anew within the prayer's minute:
// the alert stays closed. Before, "أذان المغرب" came back.
TEST_F(AppWindowTest, AnAthanAlertClosedInItsMinuteStaysClosedAfterALanguageChange)
{
    using Home = RemainingPrayerTimeViewModel;
    store().setInt("language_index", 2);
    LanguageManager::instance()->followStoredLanguage();
    store().setBool("first_open_app", true);
    store().setInt("first_open", 1);
    store().setString("location_automatically_manually", "Manually");
    store().setString("city_country", "London");
    store().setString("code_country", "GB");
    store().setDouble("latitude", 51.50853);
    store().setDouble("longitude", -0.12574);
    store().setString("time_zone", "Europe/London");
    store().setDouble("utc_offset", 0.0);
    store().setString("maghrib_mode_volume", "ON");
    store().setString("choose_athan_maghrib", "1_Athan Makkah.m4a");
    notificationQuestionAnswered();
    PrayerManagement prayers;
    prayers.computeTodayPrayerTimes();
    const std::optional<int> maghrib = PrayerManagement::minutesOfClockText(prayers.times().maghrib);
    ASSERT_TRUE(maghrib);
    clock().setNow(QDateTime(QDate(2026, 3, 10), QTime(*maghrib / 60, *maghrib % 60, 5), QTimeZone("UTC")));

    ASSERT_NE(showAppWindow(), nullptr);
    ASSERT_TRUE(waitFor([&] {
        const Home *home = find<Home>();
        return home && home->alertKind() == Home::AlertKind::Athan;
    }));
    EXPECT_EQ(find<Home>()->alertTitle(), QStringLiteral("ATHAN_MAGHRIB"));
    settleWindow();
    QQuickItem *carryOn = topmostDrawnWith(*m_window, "label", QStringLiteral("ATHAN_CONTINUES"));
    ASSERT_NE(carryOn, nullptr);
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centreOf(carryOn));
    processEvents();
    ASSERT_NE(find<Home>(), nullptr) << "the home tab went with the click on its alert";
    ASSERT_EQ(find<Home>()->alertKind(), Home::AlertKind::None);
    QPointer<MainViewViewModel> firstMainView = find<MainViewViewModel>();

    store().setBool("clicked_menu_bar", true);
    ASSERT_TRUE(waitFor([&] { return find<MenuBarViewModel>() != nullptr; }));
    find<MenuBarViewModel>()->present(MenuBarViewModel::Language);
    ASSERT_TRUE(waitFor([&] { return find<LanguageSettingsViewModel>() != nullptr; }));
    find<LanguageSettingsViewModel>()->choose(1);
    ASSERT_TRUE(waitFor([&] { return firstMainView.isNull(); }));
    ASSERT_TRUE(waitFor([&] { return find<MainViewViewModel>() && find<MainViewViewModel>()->shown(); }));
    ASSERT_TRUE(waitFor([&] { return find<Home>() && find<Home>()->onAppearHome(); }));
    // The new tab ticks through the rest of the minute's seconds on the fixed clock, past
    // its first place check: its own ticks, each of which looks for the prayer's athan,
    // however late a loaded machine runs its timer.
    for (int tick = 0; tick < Home::kCityTickSeconds; ++tick) {
        Home *home = find<Home>();
        ASSERT_NE(home, nullptr) << "the home tab went at tick " << tick;
        home->secondTick();
        Settle::events();
    }
    ASSERT_NE(find<Home>(), nullptr) << "the home tab went at its last tick";
    EXPECT_EQ(find<Home>()->alertKind(), Home::AlertKind::None);
    EXPECT_EQ(topmostDrawnWith(*m_window, "label", QStringLiteral("ATHAN_CONTINUES")), nullptr);
    grab(QStringLiteral("athan_after_language_change"));
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
    m_window.reset();
    LanguageManager::instance()->apply(2);
}

} // namespace

#include "clock/LookCustomizationViewModel.h"

namespace {

// Light pixels of the blue looks' arcs, and of the warm looks'.
int lightArcPixels(const QImage &image, bool warm)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (warm ? c.red() > 180 && c.red() - c.blue() > 60 : c.blue() > 180 && c.blue() - c.red() > 30)
                ++count;
        }
    }
    return count;
}

// A look applied from the side menu opened on another tab: home shows the new look's
// arcs as soon as it is shown, as it does when the look is changed from home itself.
TEST_F(AppWindowTest, ALookAppliedFromAnotherTabRecoloursTheArcsOnceHomeIsShown)
{
    store().setBool("first_open_app", true);
    store().setInt("first_open", 1);
    store().setString("location_automatically_manually", "Manually");
    store().setInt("look_customization", 1);
    store().setString("select_clock_image_background", "clock_bg_7");
    const char *keys[] = {"prayer_time_fajr", "prayer_time_sunrise", "prayer_time_dhuhr",
                          "prayer_time_asr", "prayer_time_maghrib", "prayer_time_ishaa"};
    const char *times[] = {"05:12", "06:40", "12:30", "15:50", "18:20", "19:45"};
    for (int i = 0; i < 6; ++i)
        store().setString(keys[i], times[i]);
    notificationQuestionAnswered();
    ASSERT_NE(showAppWindow(), nullptr);
    ASSERT_TRUE(waitFor([&] { return find<MainViewViewModel>() && find<MainViewViewModel>()->shown(); }));
    const QPointer<MainViewViewModel> mainView = find<MainViewViewModel>();
    ASSERT_TRUE(waitFor([&] { return lightArcPixels(m_window->grabWindow(), false) > 1000; }));

    ASSERT_TRUE(mainView) << "the main view went while the arcs were drawn";
    mainView->setSelectedTab(4);  // Qibla
    store().setBool("clicked_menu_bar", true);
    ASSERT_TRUE(waitFor([&] { return find<MenuBarViewModel>() != nullptr; }));
    find<MenuBarViewModel>()->openLookCustomization();
    ASSERT_TRUE(waitFor([&] { return find<LookCustomizationViewModel>() != nullptr; }));
    m_window->grabWindow();
    ASSERT_NE(find<LookCustomizationViewModel>(), nullptr) << "the look editor went as it was drawn";
    find<LookCustomizationViewModel>()->applyLookAtPage(1);
    store().setBool("clicked_menu_bar", false);
    processEvents();
    m_window->grabWindow();

    ASSERT_TRUE(mainView) << "the main view went with the look editor";
    mainView->setSelectedTab(0);
    processEvents();
    m_window->grabWindow();
    // The dial's face, inside its ring.
    QQuickItem *clock = itemWith(m_window->contentItem(), "objectName", QStringLiteral("homeClock"));
    ASSERT_NE(clock, nullptr);
    const QRectF area = clock->mapRectToScene(QRectF(60, 60, clock->width() - 120, clock->height() - 120));
    const qreal ratio = m_window->effectiveDevicePixelRatio();
    const QImage frame = m_window->grabWindow().copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toRect());
    grab(QStringLiteral("arcs_after_look_from_qibla"));
    EXPECT_GT(lightArcPixels(frame, true), 1000);
    EXPECT_LT(lightArcPixels(frame, false), 20);
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

} // namespace

#include "FaultyFileSystem.h"
#include "shell/SettingsSaveStatusViewModel.h"

#include <QTimer>

namespace {

// A language chosen in the moment the settings cannot be saved (the disk has just filled):
// the main view that was to say so goes with the old content, before drawing its alert.
// The new main view says it once it lasts, in the new language, and the alert goes by
// itself once the settings are saved again.
TEST_F(AppWindowTest, SettingsThatCannotBeSavedAreToldAfterALanguageChosenMeanwhile)
{
    SettingsSaveStatusViewModel::forgetToldForTests();
    const QString folder = tempPath(QStringLiteral("faulty"));
    ASSERT_TRUE(QDir().mkpath(folder));
    FaultyFileSystem files(folder);
    SettingsStore settings(folder + QStringLiteral("/settings.sqlite"));
    SettingsStore widgetSuite(folder + QStringLiteral("/group.com.vantoreapp.tuvalek.sqlite"));
    SettingsStore::install(&settings, &widgetSuite);
    settings.setInt("language_index", 2);
    LanguageManager::instance()->followStoredLanguage();
    settings.setBool("first_open_app", true);
    settings.setInt("first_open", 1);
    settings.setString("location_automatically_manually", "Manually");
    settings.setString("city_country", "Makkah");
    notificationQuestionAnswered();
    ASSERT_NE(showAppWindow(), nullptr);
    ASSERT_TRUE(waitFor([&] { return find<MainViewViewModel>() && find<MainViewViewModel>()->shown(); }));
    QPointer<MainViewViewModel> firstMainView = find<MainViewViewModel>();
    settings.setBool("clicked_menu_bar", true);
    ASSERT_TRUE(waitFor([&] { return find<MenuBarViewModel>() != nullptr; }));
    find<MenuBarViewModel>()->present(MenuBarViewModel::Language);
    ASSERT_TRUE(waitFor([&] { return find<LanguageSettingsViewModel>() != nullptr; }));
    ASSERT_NE(find<SettingsSaveStatusViewModel>(), nullptr);
    ASSERT_FALSE(find<SettingsSaveStatusViewModel>()->alertShown());

    files.setFault(FaultyFileSystem::Fault::DiskFull);
    find<LanguageSettingsViewModel>()->choose(1);
    ASSERT_TRUE(waitFor([&] { return firstMainView.isNull(); }));
    ASSERT_TRUE(waitFor([&] { return find<MainViewViewModel>() && find<MainViewViewModel>()->shown(); }));
    processEvents();
    const QPointer<SettingsSaveStatusViewModel> status = find<SettingsSaveStatusViewModel>();
    ASSERT_TRUE(status);
    // Once the refusal lasts.
    clock().advanceSecs(SettingsSaveStatusViewModel::kLastingSecs);
    if (auto *wait = status->findChild<QTimer *>(QStringLiteral("settings-save-alert-wait")); wait && wait->isActive())
        wait->start(0);
    EXPECT_TRUE(waitFor([&] { return !status || status->alertShown(); }));
    ASSERT_TRUE(status) << "the main view that tells the refusal went";
    EXPECT_EQ(status->messageKey(), QStringLiteral("SETTINGS_DISK_FULL"));
    const QString arabicTitle = qtTrId("SETTINGS_CANNOT_BE_SAVED");
    EXPECT_NE(arabicTitle, QStringLiteral("Settings cannot be saved"));
    const auto alertDrawn = [&] {
        const QList<QQuickItem *> drawn = drawnItems(*m_window);
        return std::any_of(drawn.cbegin(), drawn.cend(),
                           [&](QQuickItem *item) { return item->property("text").toString() == arabicTitle; });
    };
    EXPECT_TRUE(waitFor(alertDrawn)) << "the alert is drawn, in Arabic";

    files.setFault(FaultyFileSystem::Fault::None);
    settings.setInt("permission_auto_refresh_home_value", settings.intValue("permission_auto_refresh_home_value") + 1);
    EXPECT_TRUE(waitFor([&] { return !status || !status->alertShown(); }));
    ASSERT_TRUE(status) << "the main view that told the refusal went";
    EXPECT_EQ(settings.intValue("language_index"), 1);
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();

    m_window.reset();
    processEvents();
    SettingsStore::install(&store(), &suite());
    LanguageManager::instance()->apply(2);
}

} // namespace
