#include "AppQmlEngine.h"
#include "components/FontMap.h"
#include "components/LanguageManager.h"
#include "shell/MainViewViewModel.h"
#include "ShellAppFixture.h"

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
    MainViewViewModel *mainView = mainViews().first();
    EXPECT_EQ(mainView->appearances(), 1);

    // Returning from a list-editing screen on the world-cities tab.
    store().setInt("tag_view", 3);
    MainViewPresenter::instance()->presentMainView();
    processEvents();
    EXPECT_EQ(mainViews().size(), 1);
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
    waitFor([] { return false; });
    grab("1_menu");
    find<MenuBarViewModel>()->present(MenuBarViewModel::Language);
    ASSERT_TRUE(waitFor([&] { return find<LanguageSettingsViewModel>() != nullptr; }));
    waitFor([] { return false; });
    grab("2_language");
    find<LanguageSettingsViewModel>()->choose(1);

    ASSERT_TRUE(waitFor([&] { return firstMainView.isNull(); }));
    FirstScreenViewModel *splash = find<FirstScreenViewModel>();
    ASSERT_NE(splash, nullptr);
    EXPECT_LT(splash->downloadAmount(), 100.0);
    EXPECT_TRUE(LanguageManager::instance()->rightToLeft());
    ASSERT_TRUE(waitFor([&] { return find<MainViewViewModel>() && find<MainViewViewModel>()->shown(); }));
    EXPECT_EQ(findAll<MainViewViewModel>().size(), 1);
    EXPECT_EQ(AppLanguage::appLanguageIndex(), 1);
    EXPECT_EQ(findAll<MenuBarViewModel>().size(), 0);
    waitFor([] { return false; });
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
    MainViewViewModel *mainView = find<MainViewViewModel>();

    store().setBool("clicked_menu_bar", true);
    ASSERT_TRUE(waitFor([&] { return find<MenuBarViewModel>() != nullptr; }));
    MenuBarViewModel *menu = find<MenuBarViewModel>();
    menu->present(MenuBarViewModel::About);
    waitFor([] { return false; });
    grab("4_about_sheet");
    menu->dismissPresented();

    menu->openLookCustomization();
    processEvents();
    EXPECT_FALSE(mainView->tabBarVisible());
    waitFor([] { return false; });
    grab("5_look_editor");
    ASSERT_EQ(find<MenuBarViewModel>(), menu);
    EXPECT_TRUE(menu->isClickedLookCustomization());

    // The editor's way out.
    store().setBool("click_analog_clock", false);
    store().setBool("look_cus_dis_home", false);
    processEvents();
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
    ASSERT_NE(showAppWindow(), nullptr);
    ASSERT_TRUE(waitFor([&] { return find<MainViewViewModel>() && find<MainViewViewModel>()->shown(); }));
    store().setBool("clicked_menu_bar", true);
    ASSERT_TRUE(waitFor([&] { return find<MenuBarViewModel>() != nullptr; }));
    MenuBarViewModel *menu = find<MenuBarViewModel>();
    waitFor([] { return false; });
    ASSERT_TRUE(nothingOverTheMenu());
    QQuickItem *languageRow = itemWith(m_window->contentItem(), "text", QStringLiteral("LANGUAGE"));
    ASSERT_NE(languageRow, nullptr);
    const QPoint onTheRow = languageRow->mapToScene(QPointF(languageRow->width() / 2, languageRow->height() / 2)).toPoint();

    // The location screen over the menu, with the search's first city under that point.
    menu->present(MenuBarViewModel::Location);
    ASSERT_TRUE(waitFor([&] { return find<LocationManuallyAndAutomaticallyViewModel>() != nullptr; }));
    find<LocationManuallyAndAutomaticallyViewModel>()->setYourLocationManually(QStringLiteral("Paris"));
    waitFor([] { return false; });
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, onTheRow);
    processEvents();

    EXPECT_EQ(store().string("city_country"), "Paris");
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
        waitFor([] { return false; });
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
    waitFor([] { return false; });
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

QPoint centreOf(const QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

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
        if (!showAppWindow())
            return nullptr;
        if (!waitFor([&] { return find<MainViewViewModel>() && find<MainViewViewModel>()->shown(); }))
            return nullptr;
        store().setBool("clicked_menu_bar", true);
        if (!waitFor([&] { return find<MenuBarViewModel>() != nullptr; }))
            return nullptr;
        waitFor([] { return false; });
        // Clicks meant for the menu must be able to reach it.
        if (!nothingOverTheMenu())
            return nullptr;
        return find<MenuBarViewModel>();
    }

    // After the clicks: the guard has passed, and the window answers clicks again.
    void restAfterClicks()
    {
        processEvents();
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
        processEvents();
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
    MenuBarViewModel *menu = openMenu(c.language);
    ASSERT_NE(menu, nullptr);
    QQuickItem *languageRow = itemWith(m_window->contentItem(), "text", QStringLiteral("LANGUAGE"));
    ASSERT_NE(languageRow, nullptr);
    const QPoint onTheRow = centreOf(languageRow);
    const qint64 index = store().intValue("index_recent_location");
    QObject *const beneath = PresentationStack::instance()->top();

    menu->present(MenuBarViewModel::Location);
    ASSERT_TRUE(waitFor([&] { return find<LocationManuallyAndAutomaticallyViewModel>() != nullptr; }));
    find<LocationManuallyAndAutomaticallyViewModel>()->setYourLocationManually(QString::fromUtf8(c.typed));
    waitFor([] { return false; });
    quickClicks(m_window.get(), onTheRow, c.clicks);
    restAfterClicks();

    EXPECT_EQ(store().string("city_country"), QString::fromUtf8(c.stored));
    EXPECT_EQ(store().intValue("index_recent_location"), index + 1);
    EXPECT_EQ(menu->presented(), MenuBarViewModel::None);
    EXPECT_EQ(find<LanguageSettingsViewModel>(), nullptr);
    EXPECT_EQ(store().intValue("language_index"), c.language);
    // A new place shows the home tab's recomputation cover for three seconds; then
    // the menu is on top again.
    QTest::qWait(4500);
    for (int i = 0; i < 30 && (PresentationStack::instance()->top() != beneath
                               || store().boolValue("is_time_calculation_progress")); ++i)
        QTest::qWait(200);
    EXPECT_EQ(PresentationStack::instance()->top(), beneath);
    ASSERT_TRUE(nothingOverTheMenu());
    restAfterClicks();

    // A click after a pause is a click again (the menu may have laid itself out anew
    // around the new place's name).
    QQuickItem *rowNow = itemWith(m_window->contentItem(), "text", QStringLiteral("LANGUAGE"));
    ASSERT_NE(rowNow, nullptr);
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
    MenuBarViewModel *menu = openMenu(2);
    ASSERT_NE(menu, nullptr);
    auto *home = find<RemainingPrayerTimeViewModel>();
    ASSERT_NE(home, nullptr);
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
        QTest::qWait(400); // a sheet rises in 220 ms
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
    MenuBarViewModel *menu = openMenu(2);
    ASSERT_NE(menu, nullptr);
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
        menu->present(c.screen);
        QTest::qWait(400); // a sheet rises in 220 ms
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
    waitFor([] { return false; });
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
    waitFor([] { return false; });
    EXPECT_EQ(requests() - beforeChange, c.afterLanguageChange);
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
    m_window.reset();
    LanguageManager::instance()->apply(2);
}

} // namespace

#include "DrawnItems.h"
#include "engine/PrayerManagement.h"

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

struct FirstRunCase
{
    const char *name;
    int language;
    bool allow;
};
class FirstRunWithTheMouse : public AppWindowTest, public testing::WithParamInterface<FirstRunCase>
{
protected:
    void TearDown() override
    {
        m_window.reset();
        LanguageManager::instance()->apply(2);
        AppWindowTest::TearDown();
    }
    QQuickItem *contentRoot() const
    {
        return m_window->contentItem()->parentItem() ? m_window->contentItem()->parentItem() : m_window->contentItem();
    }
    void clickOn(QQuickItem *item)
    {
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centreOf(item));
        processEvents();
    }
};
INSTANTIATE_TEST_SUITE_P(Runs, FirstRunWithTheMouse,
                         testing::Values(FirstRunCase{"EnglishAllow", 2, true}, FirstRunCase{"EnglishDontAllow", 2, false},
                                         FirstRunCase{"ArabicAllow", 1, true}, FirstRunCase{"ArabicDontAllow", 1, false}),
                         [](const testing::TestParamInfo<FirstRunCase> &info) { return std::string(info.param.name); });

// A first run driven with the mouse: the notice accepted, the location screen that opens
// because the device cannot find the place, a city picked from the search, the
// recomputation cover; only then the notification question, on top of everything, whose
// answer is recorded and not asked for again. Before, the question came over the home
// tab just as the location screen opened over it, which took the click meant for it.
TEST_P(FirstRunWithTheMouse, TheQuestionComesAfterTheFirstPlaceAndTakesTheClick)
{
    const FirstRunCase &c = GetParam();
    using Home = RemainingPrayerTimeViewModel;
    // As the desktop's centre: requests wait for the question's answer.
    center().setWaitsForTheUser(true);
    // A desktop grants the position when first asked; no position is known.
    sharedPosition();
    ReverseGeocoder::setFactory([] { return std::make_unique<FakeReverseGeocoder>(); });
    ASSERT_NE(showAppWindow(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return find<LanguageSettingsViewModel>() != nullptr; }, 5000));
    find<LanguageSettingsViewModel>()->choose(c.language);
    ASSERT_TRUE(QTest::qWaitFor([&] { return find<ImportantNoticeViewModel>() != nullptr; }, 5000));
    QTest::qWait(400);

    // A question is out of place until the first place is stored and nothing lies over
    // the tab.
    QSet<QString> early;
    const auto watchQuestion = [&] {
        const Home *home = find<Home>();
        if (!home || home->promptKind() == Home::PromptKind::NoPrompt)
            return;
        if (find<LocationManuallyAndAutomaticallyViewModel>())
            early << QStringLiteral("under the location screen");
        else if (store().string("city_country").isEmpty())
            early << QStringLiteral("before the place");
        else if (store().boolValue("is_time_calculation_progress"))
            early << QStringLiteral("under the recomputation cover");
    };

    QQuickItem *agree = itemOfType(contentRoot(), "OnOffSwitch");
    ASSERT_NE(agree, nullptr);
    clickOn(agree);
    ASSERT_TRUE(find<ImportantNoticeViewModel>()->isAgreed());
    QQuickItem *proceed = itemWith(contentRoot(), "text", QStringLiteral("PROCEED"));
    ASSERT_NE(proceed, nullptr);
    clickOn(proceed);
    EXPECT_FALSE(store().boolValue("show_important_notice"));

    ASSERT_TRUE(QTest::qWaitFor([&] {
        watchQuestion();
        return find<LocationManuallyAndAutomaticallyViewModel>() != nullptr;
    }, 8000));
    QTest::qWait(400);
    find<LocationManuallyAndAutomaticallyViewModel>()->setYourLocationManually(QStringLiteral("Paris"));
    QQuickItem *paris = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        watchQuestion();
        paris = topmostDrawnWith(*m_window, "text", QStringLiteral("Paris, France"));
        return paris != nullptr;
    }, 3000));
    clickOn(paris);
    ASSERT_EQ(store().string("city_country"), QStringLiteral("Paris"));

    // The question comes once the recomputation cover has gone.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        watchQuestion();
        const Home *home = find<Home>();
        return home && home->promptKind() == Home::PromptKind::NotificationPrompt
               && !store().boolValue("is_time_calculation_progress");
    }, 10000));
    EXPECT_TRUE(early.isEmpty()) << QStringList(early.values()).join(", ").toStdString();
    EXPECT_EQ(center().authorizationStatus(), AuthorizationStatus::NotDetermined) << "decided before the answer";
    // Clicks right after a screen left are dropped as part of the click that closed it.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    grab(QStringLiteral("question_%1").arg(QLatin1String(c.name)));

    QQuickItem *button = topmostDrawnWith(*m_window, "label", QString::fromLatin1(c.allow ? "ALLOW" : "DONT_ALLOW"));
    ASSERT_NE(button, nullptr);
    // Topmost: the question alone takes a click on its button.
    QQuickItem *scope = PresentationStack::instance()->inputScope(m_window.get(), QPointF(centreOf(button)));
    ASSERT_NE(scope, nullptr);
    EXPECT_TRUE(scope->isAncestorOf(button));
    clickOn(button);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return center().authorizationStatus() != AuthorizationStatus::NotDetermined;
    }, 2000));
    EXPECT_EQ(center().authorizationStatus(), c.allow ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied);
    EXPECT_EQ(store().boolValue("notification_permission_denied"), !c.allow);
    EXPECT_EQ(center().waitingForDecision(), 0);

    // Not asked again: two permission checks later, nor drawn.
    Home *home = find<Home>();
    ASSERT_NE(home, nullptr);
    for (int i = 0; i < 2 * Home::kPermissionTickSeconds; ++i) {
        home->secondTick();
        processEvents();
    }
    EXPECT_EQ(home->promptKind(), Home::PromptKind::NoPrompt);
    EXPECT_EQ(topmostDrawnWith(*m_window, "label", QStringLiteral("ALLOW")), nullptr);
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

enum class MousePath { PositionRefusedNotNow, PositionRefusedSettings };
struct FirstRunPathCase
{
    const char *name;
    int language;
    MousePath path;
};
class FirstRunPathWithTheMouse : public AppWindowTest, public testing::WithParamInterface<FirstRunPathCase>
{
protected:
    void TearDown() override
    {
        m_window.reset();
        LanguageManager::instance()->apply(2);
        AppWindowTest::TearDown();
    }
    QQuickItem *contentRoot() const
    {
        return m_window->contentItem()->parentItem() ? m_window->contentItem()->parentItem() : m_window->contentItem();
    }
    void clickOn(QQuickItem *item)
    {
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centreOf(item));
        processEvents();
    }
    // The topmost drawn button labelled `key`, once clicks are taken again.
    QQuickItem *buttonLabelled(const char *key)
    {
        QQuickItem *button = nullptr;
        // Not found in time: the caller's check on the button says so.
        (void)QTest::qWaitFor([&] {
            button = topmostDrawnWith(*m_window, "label", QString::fromLatin1(key));
            return button != nullptr;
        }, 5000);
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
        return button;
    }
};
INSTANTIATE_TEST_SUITE_P(
    Paths, FirstRunPathWithTheMouse,
    testing::Values(FirstRunPathCase{"EnglishPositionRefusedNotNow", 2, MousePath::PositionRefusedNotNow},
                    FirstRunPathCase{"EnglishPositionRefusedSettings", 2, MousePath::PositionRefusedSettings},
                    FirstRunPathCase{"ArabicPositionRefusedNotNow", 1, MousePath::PositionRefusedNotNow},
                    FirstRunPathCase{"ArabicPositionRefusedSettings", 1, MousePath::PositionRefusedSettings}),
    [](const testing::TestParamInfo<FirstRunPathCase> &info) { return std::string(info.param.name); });

// First runs that leave the usual path: the position refused and its alert answered with
// "Not now" or "Settings". Each ends with the notification question on top once the place is chosen, nothing decided
// before it is answered with the mouse.
TEST_P(FirstRunPathWithTheMouse, TheQuestionStillComesOnTop)
{
    const FirstRunPathCase &c = GetParam();
    using Home = RemainingPrayerTimeViewModel;
    center().setWaitsForTheUser(true);
    sharedLocationDataManager().locationManager()->setUserAuthorization(DeviceLocationManager::Authorization::Denied);
    ReverseGeocoder::setFactory([] { return std::make_unique<FakeReverseGeocoder>(); });
    ASSERT_NE(showAppWindow(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return find<LanguageSettingsViewModel>() != nullptr; }, 5000));
    find<LanguageSettingsViewModel>()->choose(c.language);
    ASSERT_TRUE(QTest::qWaitFor([&] { return find<ImportantNoticeViewModel>() != nullptr; }, 5000));
    QTest::qWait(400);
    QQuickItem *agree = itemOfType(contentRoot(), "OnOffSwitch");
    ASSERT_NE(agree, nullptr);
    clickOn(agree);
    QQuickItem *proceed = itemWith(contentRoot(), "text", QStringLiteral("PROCEED"));
    ASSERT_NE(proceed, nullptr);
    clickOn(proceed);

    QQuickItem *button = buttonLabelled(c.path == MousePath::PositionRefusedNotNow ? "LOCATION_BTN_SEC"
                                                                                    : "LOCATION_BTN_FIRST");
    ASSERT_NE(button, nullptr) << "the position refused is told";
    clickOn(button);
    ASSERT_TRUE(QTest::qWaitFor([&] { return find<LocationManuallyAndAutomaticallyViewModel>() != nullptr; }, 8000));
    QTest::qWait(400);
    find<LocationManuallyAndAutomaticallyViewModel>()->setYourLocationManually(QStringLiteral("Paris"));
    QQuickItem *paris = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        paris = topmostDrawnWith(*m_window, "text", QStringLiteral("Paris, France"));
        return paris != nullptr;
    }, 3000));
    clickOn(paris);
    ASSERT_EQ(store().string("city_country"), QStringLiteral("Paris"));

    ASSERT_TRUE(QTest::qWaitFor([&] {
        const Home *home = find<Home>();
        return home && home->promptKind() == Home::PromptKind::NotificationPrompt && home->alertKind() == Home::AlertKind::None
               && !store().boolValue("is_time_calculation_progress");
    }, 20000));
    EXPECT_EQ(center().authorizationStatus(), AuthorizationStatus::NotDetermined);
    QQuickItem *allow = buttonLabelled("ALLOW");
    ASSERT_NE(allow, nullptr);
    QQuickItem *scope = PresentationStack::instance()->inputScope(m_window.get(), QPointF(centreOf(allow)));
    ASSERT_NE(scope, nullptr);
    EXPECT_TRUE(scope->isAncestorOf(allow)) << "on top";
    clickOn(allow);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return center().authorizationStatus() == AuthorizationStatus::Authorized;
    }, 2000));
    EXPECT_EQ(center().waitingForDecision(), 0);
    EXPECT_FALSE(store().boolValue("notification_permission_denied"));
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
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
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const Home *home = find<Home>();
        return home && home->alertKind() == Home::AlertKind::Athan;
    }, 5000));
    EXPECT_EQ(find<Home>()->alertTitle(), QStringLiteral("ATHAN_MAGHRIB"));
    QTest::qWait(300);
    QQuickItem *carryOn = topmostDrawnWith(*m_window, "label", QStringLiteral("ATHAN_CONTINUES"));
    ASSERT_NE(carryOn, nullptr);
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centreOf(carryOn));
    processEvents();
    ASSERT_EQ(find<Home>()->alertKind(), Home::AlertKind::None);
    QPointer<MainViewViewModel> firstMainView = find<MainViewViewModel>();

    store().setBool("clicked_menu_bar", true);
    ASSERT_TRUE(waitFor([&] { return find<MenuBarViewModel>() != nullptr; }));
    find<MenuBarViewModel>()->present(MenuBarViewModel::Language);
    ASSERT_TRUE(waitFor([&] { return find<LanguageSettingsViewModel>() != nullptr; }));
    find<LanguageSettingsViewModel>()->choose(1);
    ASSERT_TRUE(waitFor([&] { return firstMainView.isNull(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find<MainViewViewModel>() && find<MainViewViewModel>()->shown(); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find<Home>() && find<Home>()->onAppearHome(); }, 5000));
    // The new tab ticks through the rest of the minute's seconds on the fixed clock.
    QTest::qWait(1500);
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
    MainViewViewModel *mainView = find<MainViewViewModel>();
    ASSERT_TRUE(waitFor([&] { return lightArcPixels(m_window->grabWindow(), false) > 1000; }));

    mainView->setSelectedTab(4);  // Qibla
    store().setBool("clicked_menu_bar", true);
    ASSERT_TRUE(waitFor([&] { return find<MenuBarViewModel>() != nullptr; }));
    find<MenuBarViewModel>()->openLookCustomization();
    ASSERT_TRUE(waitFor([&] { return find<LookCustomizationViewModel>() != nullptr; }));
    m_window->grabWindow();
    find<LookCustomizationViewModel>()->applyLookAtPage(1);
    store().setBool("clicked_menu_bar", false);
    processEvents();
    m_window->grabWindow();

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

namespace {

// A language chosen in the moment the settings cannot be saved (the disk has just filled):
// the main view that was to say so goes with the old content, before drawing its alert.
// The new main view says it, in the new language, and the alert goes by itself once the
// settings are saved again.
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
    ASSERT_FALSE(find<SettingsSaveStatusViewModel>()->alertShown());

    files.setFault(FaultyFileSystem::Fault::DiskFull);
    find<LanguageSettingsViewModel>()->choose(1);
    ASSERT_TRUE(waitFor([&] { return firstMainView.isNull(); }));
    ASSERT_TRUE(waitFor([&] { return find<MainViewViewModel>() && find<MainViewViewModel>()->shown(); }));
    processEvents();
    SettingsSaveStatusViewModel *status = find<SettingsSaveStatusViewModel>();
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->alertShown());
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
    EXPECT_TRUE(waitFor([&] { return !status->alertShown(); }));
    EXPECT_EQ(settings.intValue("language_index"), 1);
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();

    m_window.reset();
    processEvents();
    SettingsStore::install(&store(), &suite());
    LanguageManager::instance()->apply(2);
}

} // namespace
