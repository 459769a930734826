#include "DrawnItems.h"
#include "KeyRecorder.h"
#include "../coordinators/SaveTestSupport.h"
#include "AppQmlEngine.h"
#include "about/Links.h"
#include "coordinators/StartupSettings.h"
#include "clock/LookCustomizationCompViewModel.h"
#include "clock/LookCustomizationViewModel.h"
#include "components/ButtonToggleViewModel.h"
#include "components/ShowingIconPlayerComViewModel.h"
#include "shell/FirstScreenViewModel.h"
#include "settings/AdjustPrayerTimesViewModel.h"
#include "settings/DarkModeViewModel.h"
#include "qibla/QiblaViewModel.h"
#include "reminders/RemindersViewModel.h"
#include "screens/prayer_times/PrayerTimesViewModel.h"
#include "hijri/CalendarHijriAndGregorianViewModel.h"
#include "world_cities/WorldCitiesViewModel.h"
#include "about/AboutViewModels.h"
#include "hijri/HijriCorrectionPanelViewModel.h"
#include "location/LocationManuallyAndAutomaticallyViewModel.h"
#include "reminders/editor/ChooseSoundViewModel.h"
#include "reminders/editor/ReminderFormViewModel.h"
#include "screens/next_prayer/RemainingPrayerTimeViewModel.h"
#include "screens/next_prayer/TimesCalculationProgressViewModel.h"
#include "engine/PrayerManagement.h"
#include "components/FontMap.h"
#include "components/LanguageManager.h"
#include "shell/MainViewViewModel.h"
#include "shell/MenuBarViewModel.h"
#include "shell/PresentationStack.h"
#include "shell/PressRouter.h"
#include "ShellAppFixture.h"
#include "WindowSystemKeys.h"
#include "HandClicks.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QStyleHints>
#include <algorithm>
#include <array>
#include <ostream>
#include <functional>

namespace {

// The application's window driven as a desktop user drives it: with a mouse, its wheel
// and the keyboard, at the heights of a laptop screen. Every event goes to the window, so
// Qt Quick delivers it as it delivers a real one.
class DesktopInputTest : public ShellAppTest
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
        LanguageManager::instance()->apply(2);
        ShellAppTest::TearDown();
    }

    // A returning user's window in `language` (1 Arabic, 2 English), `height` px tall
    // (0: as the window opens), on the tab `tab`, every start-up question answered.
    // With `notificationsDecided` false the notification centre is left as the test set it;
    // `placeMode` is how the place is found.
    QQuickWindow *showAppWindow(int height = 0, int tab = 0, int language = 2, bool notificationsDecided = true,
                                const char *placeMode = "Manually")
    {
        store().setInt("language_index", language);
        LanguageManager::instance()->followStoredLanguage();
        store().setBool("first_open_app", true);
        store().setInt("first_open", 1);
        store().setString("location_automatically_manually", QString::fromLatin1(placeMode));
        store().setString("city_country", "Makkah");
        store().setString("code_country", "SA");
        store().setDouble("latitude", 21.42664);
        store().setDouble("longitude", 39.82563);
        store().setInt("tag_view", tab);
        if (notificationsDecided)
            center().setUserDecision(true);
        QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/Tuvalek/shell/AppWindow.qml")));
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        for (const QQmlError &e : component.errors())
            m_warnings << e.toString();
        if (!m_window)
            return nullptr;
        if (height > 0)
            m_window->setHeight(height);
        if (!waitFor([&] { return find<MainViewViewModel>() && find<MainViewViewModel>()->shown(); }))
            return nullptr;
        settle();
        return m_window.get();
    }

    // The item named `name`, drawn or not (a text still empty keeps its line's height).
    QQuickItem *named(const QString &name) const
    {
        QQuickItem *found = nullptr;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (item->objectName() == name)
                found = item;
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(m_window->contentItem()->parentItem() ? m_window->contentItem()->parentItem() : m_window->contentItem());
        return found;
    }

    // Until animations (a sheet rising, a flick, a page sliding in) have run their course.
    void settle()
    {
        if (!Settle::still(*m_window))
            ADD_FAILURE() << "the window never came to rest";
    }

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

    QList<QQuickItem *> drawnItems() const { return ::drawnItems(*m_window); }

    // The last drawn item whose `text` is `key` (the newest screen's, when several show it).
    QQuickItem *withText(const QString &key) const
    {
        QQuickItem *found = nullptr;
        for (QQuickItem *item : drawnItems()) {
            if (item->property("text").toString() == key)
                found = item;
        }
        return found;
    }

    // The look editor's close button, when the editor is drawn.
    QQuickItem *lookEditorCloseButton() const
    {
        QQuickItem *close = nullptr;
        for (QQuickItem *item : drawnItems()) {
            if (item->property("source").toUrl().toString().endsWith(QStringLiteral("close_white.svg")))
                close = item;
        }
        return close;
    }

    static QPoint centreOf(const QQuickItem *item) { return Settle::centreOf(item); }

    // A click at a user's pace: not within the moment after a screen left, whose clicks
    // are dropped.
    void click(const QPoint &at)
    {
        EXPECT_TRUE(Settle::inputTaken());
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, at);
        settle();
    }

    // The drawn flickables (Flickable, ListView, ScrollView's) under a point, with their
    // scroll positions.
    QList<QQuickItem *> flickablesAt(const QPoint &at) const
    {
        QList<QQuickItem *> found;
        for (QQuickItem *item : drawnItems()) {
            if (item->inherits("QQuickFlickable") && item->isEnabled()
                && item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).contains(at))
                found.append(item);
        }
        return found;
    }

    // What the wheel and the clicks at `at` go to: a screen or a layer over it, or what
    // Qt Quick finds there when neither is.
    std::string whatTakesInputAt(const QPoint &at) const
    {
        const QQuickItem *scope = PresentationStack::instance()->inputScope(m_window.get(), QPointF(at));
        if (!scope)
            return "what lies there";
        return std::string(scope->metaObject()->className()) + " \"" + scope->objectName().toStdString() + "\"";
    }

    // Turns the wheel a few notches towards the end of the page at `at`; true when the
    // page under the point moved.
    bool wheelScrolls(const QPoint &at)
    {
        const QList<QQuickItem *> lists = flickablesAt(at);
        if (lists.isEmpty())
            return false;
        // How far into its content a list stands: a list view moves its origin as it makes
        // and lets go of rows whose heights differ from its estimate, and its contentY with
        // it, so contentY alone may fall while the list moves down.
        const auto intoContent = [](const QQuickItem *list) {
            return list->property("contentY").toReal() - list->property("originY").toReal();
        };
        QList<qreal> before;
        for (QQuickItem *list : lists)
            before << intoContent(list);
        // Each turn comes well after the last one, as a hand turns a wheel: a list reads
        // its speed from the events' times, which would otherwise all be 0.
        m_wheelTime += 1000;
        for (int notch = 0; notch < 3; ++notch) {
            QWheelEvent wheel(QPointF(at), m_window->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            wheel.setTimestamp(m_wheelTime += 40);
            QCoreApplication::sendEvent(m_window.get(), &wheel);
        }
        settle();
        for (int i = 0; i < lists.size(); ++i) {
            if (intoContent(lists[i]) > before[i] + 1)
                return true;
        }
        return false;
    }

    void openMenu() { ASSERT_TRUE(openSideMenu()); }

    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        EXPECT_TRUE(Settle::inputTaken());
        QTest::keyClick(m_window.get(), key, modifiers);
        settle();
    }

    // A layer and what lies beneath it, for Escape to be tried on.
    struct EscapeCase
    {
        const char *kind;
        // Shows what lies beneath, once; false when it could not.
        std::function<bool()> beneath;
        // Shows the layer, at every try.
        std::function<void()> open;
        std::function<bool()> layerShown;
        std::function<bool()> beneathShown;
    };
    // Every try presses Escape once; with `heldASecond` each press holds the key for a
    // second (see holdEscapeForASecond), else every other one briefly.
    void expectEscapeClosesOnlyTheTop(const QList<EscapeCase> &cases, bool heldASecond = false);

    MenuBarViewModel *sideMenu() const { return find<MenuBarViewModel>(); }
    bool sideMenuOpen() { return sideMenu() && store().boolValue("clicked_menu_bar"); }
    // Opens the side menu; whether it came.
    bool openSideMenu()
    {
        store().setBool("clicked_menu_bar", true);
        const bool opened = waitFor([&] { return sideMenu() != nullptr; });
        settle();
        return opened;
    }

    // Escape held down a moment, as a firm press holds it: the press, the repeats the
    // keyboard sends while the key is down (a release and a press each, both marked as
    // repeats) and the release.
    void holdEscape()
    {
        QTest::simulateEvent(m_window.get(), true, Qt::Key_Escape, {}, QString(), false);
        for (int repeat = 0; repeat < 3; ++repeat) {
            QTest::simulateEvent(m_window.get(), false, Qt::Key_Escape, {}, QString(), true);
            QTest::simulateEvent(m_window.get(), true, Qt::Key_Escape, {}, QString(), true);
        }
        QTest::simulateEvent(m_window.get(), false, Qt::Key_Escape, {}, QString(), false);
    }

    // Escape held down for about a second as X delivers it with auto-repeat on: the press;
    // after the repeat delay, every 40 ms a release and a press that share one time; then
    // the release. Qt marks a repeat's pair as repeated only when the press has already
    // come in as it reads the release, which under load it often has not: here every
    // other pair is marked. Each event is taken in before the next comes.
    void holdEscapeForASecond()
    {
        ulong time = m_keyTime += 100000;
        sendWindowSystemKey(m_window.get(), QEvent::KeyPress, Qt::Key_Escape, time, false);
        QTest::qWait(500);
        for (int repeat = 0; repeat < 12; ++repeat) {
            time += 40;
            const bool marked = repeat % 2 == 1;
            sendWindowSystemKey(m_window.get(), QEvent::KeyRelease, Qt::Key_Escape, time, marked);
            sendWindowSystemKey(m_window.get(), QEvent::KeyPress, Qt::Key_Escape, time, marked);
            QTest::qWait(40);
        }
        sendWindowSystemKey(m_window.get(), QEvent::KeyRelease, Qt::Key_Escape, time + 10, false);
    }

    // The depth of every page stack drawn, outermost first.
    QList<int> drawnStackDepths() const
    {
        QList<int> depths;
        for (QQuickItem *item : drawnItems()) {
            if (item->inherits("QQuickStackView"))
                depths << item->property("depth").toInt();
        }
        return depths;
    }

    // Taps the row showing `key`, once the wheel has brought it into the window; false
    // when there is no such row.
    bool tapRow(const QString &key)
    {
        // The wheel runs the event loop: the row is followed by a guard.
        const QPointer<QQuickItem> row = withText(key);
        for (int turns = 0; row && turns < 10 && centreOf(row).y() > m_window->height() - 20; ++turns)
            wheelScrolls(QPoint(m_window->width() / 2, m_window->height() / 2));
        if (!row)
            return false;
        click(centreOf(row));
        waitForPagesAtRest();
        return true;
    }

    // Until no page stack drawn slides a page in or out, and the pages that went back are
    // gone.
    void waitForPagesAtRest()
    {
        waitFor([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return !stackMoving();
        });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Whether a drop-down menu is drawn.
    bool dropDownShown() const
    {
        for (QQuickItem *item : drawnItems()) {
            if (item->inherits("QQuickPopupItem") && item->parent() && item->parent()->inherits("QQuickMenu"))
                return true;
        }
        return false;
    }

    // Whether a page stack drawn is still sliding a page in or out.
    bool stackMoving() const
    {
        for (QQuickItem *item : drawnItems()) {
            if (item->inherits("QQuickStackView") && item->property("busy").toBool())
                return true;
        }
        return false;
    }

    // The reminders tab's add form, with `name` typed into it and Fajr chosen: SAVE then
    // asks for a day.
    ReminderFormViewModel *openReminderForm(const QString &name, int language)
    {
        if (!showAppWindow(844, 2, language))
            return nullptr;
        find<RemindersViewModel>()->addReminder();
        if (!waitFor([&] { return find<ReminderFormViewModel>() != nullptr; }))
            return nullptr;
        settle();
        click(centreOf(named(QStringLiteral("nameField"))));
        for (const QChar c : name)
            QTest::keyClick(m_window.get(), c.toLatin1());
        click(centreOf(withText(QStringLiteral("Fajr"))));
        return find<ReminderFormViewModel>();
    }

    // The form is open with the name typed, in its view model and in its field.
    bool reminderFormKeeps(const QString &name) const
    {
        const ReminderFormViewModel *form = find<ReminderFormViewModel>();
        const QQuickItem *field = named(QStringLiteral("nameField"));
        return form && field && form->addReminderName() == name && field->property("text").toString() == name;
    }

    // Taps SAVE once the clicks that follow a screen's leaving are taken again.
    void tapSave()
    {
        waitFor([] { return !PressRouter::instance()->inputGuarded(); });
        click(centreOf(named(QStringLiteral("saveButton"))));
    }

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QStringList m_warnings;
    ulong m_wheelTime = 0;
    ulong m_keyTime = 0;
};

// ---- the wheel ------------------------------------------------------------------------

// The pages shown in sheets and covers over the side menu scroll with the wheel. The menu
// beneath has a list of its own under the same point, which Qt Quick's popup layer used
// to take as a reason to drop the wheel.
TEST_F(DesktopInputTest, WheelScrollsThePagesShownOverTheMenu)
{
    struct Case
    {
        const char *name;
        MenuBarViewModel::Screen screen;
        // The rows tapped on the way to the page, by their text.
        QStringList path;
    };
    const Case cases[] = {
        {"athan sheet", MenuBarViewModel::Volume, {}},
        {"calculation methods", MenuBarViewModel::Settings,
         {"PRAYER_TIMES_CALCULATION", "PAYER_TIMES_CALCULATION_METHOD"}},
        {"time zone and DST", MenuBarViewModel::Settings, {"DATE_AND_TIME_SETTINGS"}},
        {"side menu itself", MenuBarViewModel::None, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(showAppWindow(580), nullptr);
        openMenu();
        MenuBarViewModel *menu = find<MenuBarViewModel>();
        if (c.screen != MenuBarViewModel::None)
            menu->present(c.screen);
        settle();
        for (const QString &row : c.path) {
            QQuickItem *item = withText(row);
            ASSERT_NE(item, nullptr) << row.toStdString();
            click(centreOf(item));
            settle();
        }
        if (!qEnvironmentVariableIsEmpty("SHELL_GRAB"))
            m_window->grabWindow().save(QStringLiteral("/tmp/wheel_%1.png").arg(QString::fromLatin1(c.name)));
        EXPECT_TRUE(wheelScrolls(QPoint(m_window->width() / 4, m_window->height() / 2)));
        m_window.reset();
        store().setBool("clicked_menu_bar", false);
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

// The wheel over a layer that has no list under the pointer moves nothing: the side menu's
// list beneath the look editor stays where it was.
TEST_F(DesktopInputTest, WheelOverALayerLeavesTheListsBeneathIt)
{
    ASSERT_NE(showAppWindow(580), nullptr);
    openMenu();
    // The menu and its list are followed by guards across the settling and the wheel.
    const QPointer<MenuBarViewModel> menu = find<MenuBarViewModel>();
    ASSERT_TRUE(menu);
    menu->openLookCustomization();
    settle();
    QQuickItem *close = lookEditorCloseButton();
    ASSERT_NE(close, nullptr);
    const QPoint at = centreOf(close);
    const QList<QQuickItem *> beneath = flickablesAt(at);
    ASSERT_EQ(beneath.size(), 1);
    const QPointer<QQuickItem> menuList = beneath.first();
    ASSERT_GT(menuList->property("contentHeight").toReal(), menuList->height());

    EXPECT_FALSE(wheelScrolls(at));
    ASSERT_TRUE(menu && menuList) << "the wheel freed the side menu or its list";
    EXPECT_EQ(menuList->property("contentY").toReal(), 0);
    EXPECT_TRUE(menu->isClickedLookCustomization());
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

// ---- the window's height --------------------------------------------------------------

// The window opens no taller than the screen leaves room for, and never below the lowest
// height every screen is laid out for.
TEST_F(DesktopInputTest, WindowOpensWithinTheScreen)
{
    ASSERT_NE(showAppWindow(), nullptr);
    const int available = m_window->screen()->availableGeometry().height();
    EXPECT_LE(m_window->height(), std::max(580, available));
    EXPECT_GE(m_window->height(), 580);
    EXPECT_EQ(m_window->minimumHeight(), 580);
}

// On the home tab the prayer to come sits under the clock at every window height, in
// English and in Arabic.
TEST_F(DesktopInputTest, NextPrayerStaysClearOfTheClock)
{
    for (int language : {2, 1}) {
        for (int height : {580, 640, 700, 844}) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", height " << height);
            ASSERT_NE(showAppWindow(height, 0, language), nullptr);
            QQuickItem *clock = named(QStringLiteral("homeClock"));
            QQuickItem *next = named(QStringLiteral("homeNextPrayer"));
            QQuickItem *place = named(QStringLiteral("homePlace"));
            ASSERT_TRUE(clock && next && place);
            const QRectF clockBox = clock->mapRectToScene(QRectF(0, 0, clock->width(), clock->height()));
            const QRectF nextBox = next->mapRectToScene(QRectF(0, 0, next->width(), next->height()));
            const QRectF placeBox = place->mapRectToScene(QRectF(0, 0, place->width(), place->height()));
            EXPECT_GE(nextBox.top(), clockBox.bottom() + 8) << "clock " << clockBox.bottom() << ", name " << nextBox.top();
            EXPECT_GE(clockBox.top(), placeBox.bottom());
            EXPECT_LE(nextBox.bottom(), m_window->height() - 56);
            m_window.reset();
        }
    }
}

// The Qibla tab and the look editor show everything they have in a window 580 px tall.
// In a window 580 px tall the prayer times, reminders and world-cities tabs keep their
// pages clear of the tab bar and of the side-menu button, and the wheel brings the last
// row into view: Isha, the last reminder, the last city. In English and in Arabic.
TEST_F(DesktopInputTest, TabsScrollToTheirLastRowInALowWindow)
{
    for (int n = 1; n <= 6; ++n)
        storeReminder(store(), n, {.name = "Dhikr", .prayers = {n - 1}});
    // The three world cities every user starts with; the notice already agreed to.
    StartupSettings::writeFirstOpenDefaults(store());
    store().setBool("show_important_notice", false);
    struct Tab { int tag; const char *page; const char *lastText; };
    const Tab tabs[] = {
        {1, "prayerTimesPage", "Ishaa"},
        {2, "reminderList", nullptr},
        {3, "cityList", nullptr},
    };
    for (int language : {2, 1}) {
        for (const Tab &tab : tabs) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", tab " << tab.tag);
            ASSERT_NE(showAppWindow(580, tab.tag, language), nullptr);
            // Followed by a guard across the wheel's turns.
            const QPointer<QQuickItem> page = named(QString::fromLatin1(tab.page));
            ASSERT_TRUE(page);
            ASSERT_TRUE(page->isVisible());
            const QRectF box = page->mapRectToScene(QRectF(0, 0, page->width(), page->height()));
            EXPECT_GE(box.top(), 57);                        // below the side-menu button
            EXPECT_LE(box.bottom(), m_window->height() - 56); // above the tab bar
            ASSERT_GT(page->property("contentHeight").toReal(), page->height()); // too low for it all

            const QPoint middle = box.center().toPoint();
            // Where the list stood around a turn that did not move it.
            const auto standing = [&] {
                return testing::Message() << "contentY " << page->property("contentY").toReal() << " of contentHeight "
                                          << page->property("contentHeight").toReal() << " (height " << page->height()
                                          << ", originY " << page->property("originY").toReal() << "), atYEnd "
                                          << page->property("atYEnd").toBool() << ", moving "
                                          << page->property("moving").toBool() << ", lists under the point "
                                          << flickablesAt(middle).size() << ", input there goes to "
                                          << whatTakesInputAt(middle);
            };
            for (int turns = 0; turns < 20 && page && !page->property("atYEnd").toBool(); ++turns) {
                const std::string before = standing().GetString();
                EXPECT_TRUE(wheelScrolls(middle)) << "turn " << turns << ": before, " << before << "; after, "
                                                  << (page ? standing().GetString() : std::string("freed"));
            }
            ASSERT_TRUE(page) << "the wheel freed the tab's list";
            EXPECT_TRUE(page->property("atYEnd").toBool());
            if (tab.lastText) {
                QQuickItem *last = withText(QString::fromLatin1(tab.lastText));
                ASSERT_NE(last, nullptr);
                const QRectF lastBox = last->mapRectToScene(QRectF(0, 0, last->width(), last->height()));
                EXPECT_GE(lastBox.top(), box.top());
                EXPECT_LE(lastBox.bottom(), box.bottom());
            }
            m_window.reset();
        }
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

TEST_F(DesktopInputTest, QiblaAndLookEditorFitALowWindow)
{
    ASSERT_NE(showAppWindow(580, 4), nullptr);
    QQuickItem *qibla = withText(QStringLiteral("APPROX_QIBLA_DIRECTION"));
    ASSERT_NE(qibla, nullptr);
    EXPECT_LE(qibla->mapToScene(QPointF(0, qibla->height())).y(), m_window->height() - 56);

    store().setBool("click_compass", true);
    settle();
    QQuickItem *apply = withText(QStringLiteral("APPLY"));
    ASSERT_NE(apply, nullptr);
    // The face picker: its last page marker is the editor's lowest item.
    const QList<QQuickItem *> items = drawnItems();
    qreal lowest = 0;
    bool inEditor = false;
    for (QQuickItem *item : items) {
        if (item == apply)
            inEditor = true;
        if (inEditor)
            lowest = std::max(lowest, item->mapToScene(QPointF(0, item->height())).y());
    }
    EXPECT_LE(lowest, m_window->height());
    store().setBool("click_compass", false);
}

// ---- the keyboard ---------------------------------------------------------------------

// Escape closes what lies on top, one layer at a time: the sheet, then the menu.
TEST_F(DesktopInputTest, EscapeClosesTheTopmostLayer)
{
    ASSERT_NE(showAppWindow(), nullptr);
    openMenu();
    // Followed by a guard: Escape may close the menu itself, which is looked at after each.
    const QPointer<MenuBarViewModel> menu = find<MenuBarViewModel>();
    ASSERT_TRUE(menu);
    menu->present(MenuBarViewModel::About);
    settle();

    pressKey(Qt::Key_Escape);
    ASSERT_TRUE(menu) << "Escape closed the menu beneath the sheet";
    EXPECT_EQ(menu->presented(), MenuBarViewModel::None);
    EXPECT_TRUE(store().boolValue("clicked_menu_bar"));

    menu->present(MenuBarViewModel::Settings);
    settle();
    pressKey(Qt::Key_Escape);
    ASSERT_TRUE(menu) << "Escape closed the menu beneath the settings";
    EXPECT_EQ(menu->presented(), MenuBarViewModel::None);
    EXPECT_TRUE(store().boolValue("clicked_menu_bar"));

    // The look editor inside the menu leaves as its close button does.
    menu->openLookCustomization();
    settle();
    ASSERT_TRUE(menu) << "the menu went as the look editor opened";
    ASSERT_TRUE(menu->isClickedLookCustomization());
    pressKey(Qt::Key_Escape);
    ASSERT_TRUE(menu) << "Escape closed the menu with the look editor";
    EXPECT_FALSE(menu->isClickedLookCustomization());
    EXPECT_FALSE(store().boolValue("click_analog_clock"));
    EXPECT_TRUE(store().boolValue("clicked_menu_bar"));

    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(store().boolValue("clicked_menu_bar"));
    ASSERT_TRUE(waitFor([&] { return find<MenuBarViewModel>() == nullptr; }));

    // Nothing left to close: Escape changes nothing, the main view stays.
    MainViewViewModel *mainView = find<MainViewViewModel>();
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(store().boolValue("clicked_menu_bar"));
    EXPECT_EQ(find<MainViewViewModel>(), mainView);
    ASSERT_NE(PresentationStack::instance()->top(), nullptr);
    EXPECT_TRUE(PresentationStack::instance()->top()->property("visible").toBool());
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

// The recomputation cover ends by itself once the times are computed: Escape leaves it be.
// Closed by Escape it left its flag set, and the next recomputation showed no cover.
TEST_F(DesktopInputTest, EscapeLeavesTheRecomputationCoverToEndByItself)
{
    ASSERT_NE(showAppWindow(), nullptr);
    const QPointer<RemainingPrayerTimeViewModel> home = find<RemainingPrayerTimeViewModel>();
    ASSERT_TRUE(home);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        store().setBool("is_time_calculation_progress", true);
        ASSERT_TRUE(waitFor([&] { return find<TimesCalculationProgressViewModel>() != nullptr; }));
        const QPointer<TimesCalculationProgressViewModel> cover = find<TimesCalculationProgressViewModel>();
        QSignalSpy endedByItself(cover.data(), &TimesCalculationProgressViewModel::finished);
        pressKey(Qt::Key_Escape);
        // Gone only at its own end: a busy machine may let its three seconds pass during
        // the key.
        EXPECT_TRUE(cover || endedByItself.count() == 1) << "Escape closed the cover";
        // Its three steps of a second, then the tab's flag and the cover follow.
        const auto ended = [&] {
            return !store().boolValue("is_time_calculation_progress") && home && !home->progressCoverShown()
                && find<TimesCalculationProgressViewModel>() == nullptr;
        };
        for (int wait = 0; wait < 5 && !ended(); ++wait)
            waitFor(ended);
        ASSERT_TRUE(ended());
    }
}

// Ctrl+Q asks for the normal quit, whatever lies on top.
TEST_F(DesktopInputTest, CtrlQQuits)
{
    ASSERT_NE(showAppWindow(), nullptr);
    openMenu();
    find<MenuBarViewModel>()->present(MenuBarViewModel::Settings);
    settle();
    QSignalSpy quit(m_engine.get(), &QQmlEngine::quit);
    pressKey(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quit.size(), 1);
}

// ---- taps over other screens ----------------------------------------------------------

// A tap on a side-menu row that lies over the Qibla dial reaches the row only: the dial
// beneath does not open the look editor.
TEST_F(DesktopInputTest, MenuRowsOverTheDialDoNotTapTheDial)
{
    for (const char *row : {"SETTINGS", "LANGUAGE", "LOOK_CUSTOMIZATION", "DARK_MODE", "EXPORT_APPLE_CALENDAR"}) {
        SCOPED_TRACE(row);
        ASSERT_NE(showAppWindow(844, 4), nullptr);
        openMenu();
        QQuickItem *item = withText(QString::fromLatin1(row));
        ASSERT_NE(item, nullptr);
        click(centreOf(item));
        EXPECT_FALSE(store().boolValue("click_compass"));
        ASSERT_NE(find<QiblaViewModel>(), nullptr) << "the Qibla tab went with the click on the row";
        EXPECT_FALSE(find<QiblaViewModel>()->isClickedCompass());
        m_window.reset();
        store().setBool("clicked_menu_bar", false);
        store().setBool("click_analog_clock", false);
        store().setBool("look_cus_dis_home", false);
        store().setBool("click_compass", false);
    }
}

// A tap on an alert of the home tab reaches that box only: neither the preview card of
// the look editor nor the side-menu row beneath it is tapped.
TEST_F(DesktopInputTest, HomeAlertsTakeTheirTapsAlone)
{
    for (bool inMenu : {false, true}) {
        SCOPED_TRACE(inMenu ? "menu beneath" : "look editor beneath");
        ASSERT_NE(showAppWindow(), nullptr);
        // Followed by a guard across the settling and the clicks below.
        const QPointer<RemainingPrayerTimeViewModel> home = find<RemainingPrayerTimeViewModel>();
        ASSERT_TRUE(home);
        if (inMenu) {
            openMenu();
        } else {
            home->clockTapped();
            settle();
            ASSERT_NE(find<LookCustomizationViewModel>(), nullptr);
        }
        const int look = store().intValue("look_customization");

        // "Notifications are off" comes when a refused location is settled.
        store().setBool("location_permission_denied", true);
        store().setBool("notification_permission_denied", true);
        store().setBool("location_permission_denied", false);
        settle();
        ASSERT_TRUE(home) << "the home tab went";
        ASSERT_EQ(home->alertKind(), RemainingPrayerTimeViewModel::AlertKind::NotificationsRefused);
        QQuickItem *notNow = nullptr;
        for (QQuickItem *item : drawnItems()) {
            if (item->property("label").toString() == home->alertButton1())
                notNow = item;
        }
        ASSERT_NE(notNow, nullptr);
        click(centreOf(notNow));
        ASSERT_TRUE(home) << "the click on \"Not now\" freed the home tab";
        EXPECT_EQ(home->alertKind(), RemainingPrayerTimeViewModel::AlertKind::None);
        if (inMenu) {
            ASSERT_NE(find<MenuBarViewModel>(), nullptr) << "the click on \"Not now\" closed the menu";
            EXPECT_EQ(find<MenuBarViewModel>()->presented(), MenuBarViewModel::None);
            EXPECT_TRUE(opener().openedUrls().isEmpty());
        } else {
            EXPECT_TRUE(store().boolValue("click_analog_clock"));
            EXPECT_EQ(store().intValue("look_customization"), look);
        }
        m_window.reset();
        store().setBool("notification_permission_denied", false);
        store().setBool("clicked_menu_bar", false);
        store().setBool("click_analog_clock", false);
        store().setBool("look_cus_dis_home", false);
    }
}

// A test run once in English (2) and once in Arabic (1), each run a test of its own.
class DesktopInputInBothDirections : public DesktopInputTest, public testing::WithParamInterface<int>
{
};
INSTANTIATE_TEST_SUITE_P(Languages, DesktopInputInBothDirections, testing::Values(2, 1),
                         [](const testing::TestParamInfo<int> &info) {
                             return std::string(info.param == 1 ? "Arabic" : "English");
                         });

// The world-cities tab closes the prayer list's Hijri panel at a tap anywhere on it
// ("adjust_hijiri_display_prayer_list" 0): on its header, on a card's body, and on the
// list's empty space below the cards. The list takes a press only to follow a drag, and
// the tab still sees the tap. Before, a click on the list reached the list alone, and the
// panel's flag stayed 1.
TEST_P(DesktopInputInBothDirections, TheWorldCitiesTabSeesATapOnItsList)
{
    // The three world cities every user starts with; the notice already agreed to.
    StartupSettings::writeFirstOpenDefaults(store());
    store().setBool("show_important_notice", false);
    ASSERT_NE(showAppWindow(844, 3, GetParam()), nullptr);
    // Followed by a guard across the clicks and the drag below.
    const QPointer<QQuickItem> list = named(QStringLiteral("cityList"));
    ASSERT_TRUE(list);
    QList<QQuickItem *> cards;
    for (QQuickItem *item : drawnItems()) {
        if (QByteArray(item->metaObject()->className()).startsWith("DisplayCity"))
            cards.append(item);
    }
    ASSERT_EQ(cards.size(), 3);
    const QRectF listArea = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    qreal cardsEnd = 0;
    for (const QQuickItem *card : std::as_const(cards))
        cardsEnd = std::max(cardsEnd, card->mapRectToScene(QRectF(0, 0, card->width(), card->height())).bottom());
    ASSERT_LT(cardsEnd + 40, listArea.bottom()) << "no empty space below the cards";
    const QQuickItem *const firstCard = cards.first();
    const QRectF firstArea = firstCard->mapRectToScene(QRectF(0, 0, firstCard->width(), firstCard->height()));

    const struct
    {
        const char *where;
        QPoint at;
    } rows[] = {
        {"the header's empty space", QPoint(int(listArea.center().x()), int(listArea.top()) - 80)},
        {"a card's body", QPoint(int(firstArea.center().x()), int(firstArea.top()) + 12)},
        {"the list below the cards", QPoint(int(listArea.center().x()), int(listArea.bottom()) - 20)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.where);
        store().setInt("adjust_hijiri_display_prayer_list", 1);
        settle();
        click(row.at);
        EXPECT_TRUE(waitFor([&] { return store().intValue("adjust_hijiri_display_prayer_list") == 0; }));
    }

    // A drag over the cards, unfolded so that they reach below the list, scrolls the list
    // and is no tap.
    ASSERT_NE(find<WorldCitiesViewModel>(), nullptr) << "the taps freed the world-cities tab";
    for (int row = 0; row < cards.size(); ++row)
        find<WorldCitiesViewModel>()->toggleExpanded(row);
    settle();
    ASSERT_TRUE(list) << "the taps or the unfolding freed the list";
    ASSERT_GT(list->property("contentHeight").toReal(), list->height() + 80);
    store().setInt("adjust_hijiri_display_prayer_list", 1);
    settle();
    const QPoint from(int(listArea.center().x()), int(listArea.bottom()) - 40);
    QTest::mousePress(m_window.get(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(m_window.get(), from - QPoint(0, 20 * step), 16);
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, from - QPoint(0, 200), 16);
    settle();
    ASSERT_TRUE(list) << "the drag freed the list";
    EXPECT_GT(list->property("contentY").toReal(), 40);
    EXPECT_EQ(store().intValue("adjust_hijiri_display_prayer_list"), 1);
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
}

// Desktop users double-click buttons by habit. A double click on a button of the home
// tab's question or alerts (the second press about 110 ms after the first) closes the
// box, and the second press, which comes after the box has gone, does nothing beneath
// it: the clock under the buttons does not open the look editor. Before, it did (but for
// the location refusal's "Not now", whose location screen took that press).
TEST_P(DesktopInputInBothDirections, DoubleClicksOnAHomeQuestionOrAlertOpenNothingBeneath)
{
    using Home = RemainingPrayerTimeViewModel;
    enum class Shows { NotificationQuestion, NotificationsRefused, LocationRefused, Athan };
    const struct
    {
        const char *name;
        Shows shows;
        const char *button;
        // The prayer whose athan sounds; each athan is told once in its minute.
        const char *prayer = nullptr;
    } cases[] = {
        {"question, Allow", Shows::NotificationQuestion, "ALLOW"},
        {"question, Don't allow", Shows::NotificationQuestion, "DONT_ALLOW"},
        {"notifications refused, Not now", Shows::NotificationsRefused, "LOCATION_BTN_SEC"},
        {"location refused, Not now", Shows::LocationRefused, "LOCATION_BTN_SEC"},
        {"athan, Stop", Shows::Athan, "STOPPING_ATHAN", "asr"},
        {"athan, Continue", Shows::Athan, "ATHAN_CONTINUES", "maghrib"},
    };
    // Makkah's times on the test's day, for the athans.
    store().setString("city_country", "Makkah");
    store().setString("code_country", "SA");
    store().setDouble("latitude", 21.42664);
    store().setDouble("longitude", 39.82563);
    store().setDouble("utc_offset", 3.0);
    store().setString("time_zone", "Asia/Riyadh");
    PrayerManagement prayers;
    prayers.computeTodayPrayerTimes();
    const QDateTime midday = clock().now();
    auto athanMoment = [&](const QString &time) {
        const std::optional<int> minutes = PrayerManagement::minutesOfClockText(time);
        return minutes
            ? QDateTime(midday.date(), QTime(*minutes / 60, *minutes % 60, 5), QTimeZone("Asia/Riyadh")).toUTC()
            : QDateTime();
    };
    const QHash<QByteArray, QDateTime> athanAt{{"asr", athanMoment(prayers.times().asr)},
                                               {"maghrib", athanMoment(prayers.times().maghrib)}};
    ASSERT_TRUE(athanAt["asr"].isValid() && athanAt["maghrib"].isValid());

    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        clock().setNow(c.prayer ? athanAt[c.prayer] : midday);
        for (const char *prayer : {"asr", "maghrib"}) {
            const QByteArray name(prayer);
            store().setString(QString::fromLatin1(name + "_mode_volume"), name == c.prayer ? "ON" : "OFF");
            store().setString(QString::fromLatin1("choose_athan_" + name), "1_Athan Makkah.m4a");
        }
        store().setBool("notification_permission_denied", false);
        store().setBool("location_permission_denied", false);
        store().setBool("notification_refusal_shown", false);
        store().setBool("click_analog_clock", false);
        store().setBool("look_cus_dis_home", false);
        // Nobody has answered the question yet on this centre.
        FakeNotificationCenter undecided;
        undecided.setWaitsForTheUser(true);
        const bool asks = c.shows == Shows::NotificationQuestion;
        NotificationCenter::setCurrent(asks ? static_cast<NotificationCenter *>(&undecided) : &center());
        const auto restoreCenter = qScopeGuard([&] {
            m_window.reset();
            processEvents();
            NotificationCenter::setCurrent(&center());
        });
        const bool refused = c.shows == Shows::LocationRefused;
        store().setInt("permission_auto_location", 0);
        sharedLocationManager().setUserAuthorization(refused
                                                         ? DeviceLocationManager::Authorization::Denied
                                                         : DeviceLocationManager::Authorization::AuthorizedWhenInUse);
        ASSERT_NE(showAppWindow(580, 0, GetParam(), !asks, refused ? "Automatically" : "Manually"), nullptr);
        // Followed by a guard across the waits and the clicks below.
        const QPointer<Home> home = find<Home>();
        ASSERT_TRUE(home);
        switch (c.shows) {
        case Shows::NotificationQuestion:
            ASSERT_TRUE(waitFor([&] { return home && home->promptKind() == Home::PromptKind::NotificationPrompt; }));
            break;
        case Shows::NotificationsRefused:
            // "Notifications are off" comes when a refused location is settled.
            store().setBool("location_permission_denied", true);
            store().setBool("notification_permission_denied", true);
            store().setBool("location_permission_denied", false);
            ASSERT_TRUE(waitFor([&] { return home && home->alertKind() == Home::AlertKind::NotificationsRefused; }));
            break;
        case Shows::LocationRefused:
            ASSERT_TRUE(waitFor([&] { return home && home->alertKind() == Home::AlertKind::LocationRefused; }));
            break;
        case Shows::Athan:
            ASSERT_TRUE(waitFor([&] { return home && home->alertKind() == Home::AlertKind::Athan; }));
            break;
        }
        settle();
        QQuickItem *button = nullptr;
        for (QQuickItem *item : drawnItems()) {
            if (item->property("label").toString() == QLatin1String(c.button))
                button = item;
        }
        ASSERT_NE(button, nullptr);
        const QPoint at = centreOf(button);
        QQuickItem *dial = named(QStringLiteral("homeClock"));
        ASSERT_NE(dial, nullptr);
        ASSERT_TRUE(dial->contains(dial->mapFromScene(QPointF(at)))) << "the button must lie over the clock";

        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, at);
        QTest::qWait(110);
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, at);
        settle();
        ASSERT_TRUE(home) << "the double click freed the home tab";
        // Answered once: the box asked about has gone (a refusal just made may follow it).
        EXPECT_EQ(home->promptKind(), Home::PromptKind::NoPrompt);
        if (c.shows == Shows::NotificationsRefused) {
            EXPECT_NE(home->alertKind(), Home::AlertKind::NotificationsRefused);
        }
        if (c.shows == Shows::LocationRefused) {
            EXPECT_NE(home->alertKind(), Home::AlertKind::LocationRefused);
        }
        if (c.shows == Shows::Athan) {
            EXPECT_NE(home->alertKind(), Home::AlertKind::Athan);
        }
        EXPECT_FALSE(home->lookEditorShown());
        EXPECT_FALSE(store().boolValue("click_analog_clock"));
        EXPECT_EQ(find<LookCustomizationViewModel>(), nullptr);
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

// Every layer and screen shown over another takes its clicks alone: a click on one of its
// controls works that control and nothing that lies beneath the same point, whichever
// kind of overlay it is, in English and in Arabic (the menu on the other side).
TEST_P(DesktopInputInBothDirections, OverlaysTakeTheirClicksAlone)
{
    // The side-menu row (a row with a title that taps) drawn under a point, if any.
    auto menuRowAt = [&](const QPoint &at) -> QQuickItem * {
        QQuickItem *found = nullptr;
        for (QQuickItem *item : drawnItems()) {
            if (item->metaObject()->indexOfSignal("tapped()") >= 0 && item->property("title").isValid()
                && item->contains(item->mapFromScene(QPointF(at))))
                found = item;
        }
        return found;
    };
    // Nothing a side-menu row does has happened: no screen presented, no page opened, no
    // look editor, no mail.
    auto menuRowsUntouched = [&](MenuBarViewModel::Screen expected) {
        MenuBarViewModel *menu = find<MenuBarViewModel>();
        return menu && menu->presented() == expected && !menu->isClickedLookCustomization()
               && opener().openedUrls().isEmpty();
    };
    // The button of a home-tab question by its text.
    auto alertButton = [&](const QString &label) -> QQuickItem * {
        QQuickItem *found = nullptr;
        for (QQuickItem *item : drawnItems()) {
            if (item->property("label").toString() == label)
                found = item;
        }
        return found;
    };
    // The notifications question of the home tab: it comes when a refused location is
    // settled.
    auto askAboutNotifications = [&] {
        store().setBool("location_permission_denied", true);
        store().setBool("notification_permission_denied", true);
        store().setBool("location_permission_denied", false);
        settle();
    };
    int lookBefore = 0;

    struct Case
    {
        const char *kind;
        int tab;
        int height;
        // Shows what lies beneath, then the overlay over it.
        std::function<void()> open;
        // The overlay's control clicked.
        std::function<QQuickItem *()> control;
        // What lies under the control's centre and must not react.
        std::function<QQuickItem *(const QPoint &)> beneath;
        std::function<bool()> controlWorked;
        std::function<bool()> beneathUntouched;
    };
    const Case cases[] = {
        {"side menu row over the Qibla dial", 4, 844, [&] { openMenu(); },
         [&] { return withText(QStringLiteral("DARK_MODE")); },
         [&](const QPoint &) { return named(QStringLiteral("qiblaDial")); },
         [&] {
             return find<MenuBarViewModel>() && find<MenuBarViewModel>()->presented() == MenuBarViewModel::DarkMode;
         },
         [&] {
             return !store().boolValue("click_compass") && find<QiblaViewModel>()
                 && !find<QiblaViewModel>()->isClickedCompass();
         }},
        {"side menu's look editor over the menu rows", 0, 844,
         [&] {
             openMenu();
             find<MenuBarViewModel>()->openLookCustomization();
             settle();
         },
         [&] {
             QQuickItem *looks = named(QStringLiteral("looks"));
             return looks ? qvariant_cast<QQuickItem *>(looks->property("currentItem")) : nullptr;
         },
         menuRowAt, [&] { return find<MenuBarViewModel>() && !find<MenuBarViewModel>()->isClickedLookCustomization(); },
         [&] {
             // The card closes the editor; a row beneath would present its screen.
             MenuBarViewModel *menu = find<MenuBarViewModel>();
             return menu && menu->presented() == MenuBarViewModel::None && opener().openedUrls().isEmpty();
         }},
        {"alert over a preview card of the look editor", 0, 844,
         [&] {
             find<RemainingPrayerTimeViewModel>()->clockTapped();
             settle();
             lookBefore = store().intValue("look_customization");
             askAboutNotifications();
         },
         [&] { return alertButton(find<RemainingPrayerTimeViewModel>()->alertButton1()); },
         [&](const QPoint &at) -> QQuickItem * {
             QQuickItem *card = nullptr;
             for (QQuickItem *item : drawnItems()) {
                 if (item->objectName() == QLatin1String("lookPreview") && item->contains(item->mapFromScene(QPointF(at))))
                     card = item;
             }
             return card;
         },
         [&] {
             return find<RemainingPrayerTimeViewModel>()
                 && find<RemainingPrayerTimeViewModel>()->alertKind() == RemainingPrayerTimeViewModel::AlertKind::None;
         },
         [&] {
             return store().boolValue("click_analog_clock") && store().intValue("look_customization") == lookBefore
                    && find<LookCustomizationViewModel>() != nullptr;
         }},
        {"alert over the side menu rows", 0, 720,
         [&] {
             openMenu();
             askAboutNotifications();
         },
         [&] { return alertButton(find<RemainingPrayerTimeViewModel>()->alertButton1()); }, menuRowAt,
         [&] {
             return find<RemainingPrayerTimeViewModel>()
                 && find<RemainingPrayerTimeViewModel>()->alertKind() == RemainingPrayerTimeViewModel::AlertKind::None;
         },
         [&] { return menuRowsUntouched(MenuBarViewModel::None); }},
        {"dialog over the side menu rows", 0, 800,
         [&] {
             openMenu();
             opener().setHandled(QStringLiteral("mailto"), false);
             find<MenuBarViewModel>()->sendContactEmail();
             settle();
         },
         [&]() -> QQuickItem * {
             // The button around its text.
             QQuickItem *text = withText(qtTrId("COPY_ADDRESS"));
             return text ? text->parentItem() : nullptr;
         },
         menuRowAt, [&] { return find<MenuBarViewModel>() && find<MenuBarViewModel>()->addressCopied(); },
         [&] { return menuRowsUntouched(MenuBarViewModel::None); }},
        {"cover over the side menu rows", 0, 844,
         [&] {
             openMenu();
             find<MenuBarViewModel>()->present(MenuBarViewModel::Settings);
             settle();
         },
         [&] { return withText(QStringLiteral("DATE_AND_TIME_SETTINGS")); }, menuRowAt,
         [&] {
             QQuickItem *navigation = named(QStringLiteral("settingsNavigation"));
             return navigation && navigation->property("depth").toInt() == 2;
         },
         [&] { return menuRowsUntouched(MenuBarViewModel::Settings); }},
        {"sheet over the side menu rows", 0, 844,
         [&] {
             openMenu();
             find<MenuBarViewModel>()->present(MenuBarViewModel::DarkMode);
             settle();
             find<DarkModeViewModel>()->setScheduled(true);
             find<DarkModeViewModel>()->chooseWindow(0);
             settle();
         },
         [&] { return named(QStringLiteral("window_2")); }, menuRowAt,
         [&] { return find<DarkModeViewModel>() && find<DarkModeViewModel>()->window() == 2; },
         [&] { return menuRowsUntouched(MenuBarViewModel::DarkMode); }},
    };
    const int language = GetParam();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_NE(showAppWindow(c.height, c.tab, language), nullptr);
        c.open();
        QQuickItem *control = c.control();
        ASSERT_NE(control, nullptr);
        // A point of the control with something beneath it that reacts to a click: its
        // centre, or else the nearest of a grid over it.
        QPoint at = centreOf(control);
        QQuickItem *beneath = c.beneath(at);
        for (int row = 1; row < 6 && !beneath; ++row) {
            for (int column = 1; column < 6 && !beneath; ++column) {
                at = control->mapToScene(QPointF(control->width() * column / 6, control->height() * row / 6)).toPoint();
                beneath = c.beneath(at);
            }
        }
        ASSERT_NE(beneath, nullptr) << "nothing that reacts lies under the control";
        ASSERT_TRUE(beneath->contains(beneath->mapFromScene(QPointF(at))));
        ASSERT_FALSE(c.controlWorked());
        ASSERT_TRUE(c.beneathUntouched());

        click(at);
        EXPECT_TRUE(c.controlWorked());
        EXPECT_TRUE(c.beneathUntouched());

        // The dark-mode sheet's schedule goes back off, so the next window opens light.
        if (auto *darkMode = find<DarkModeViewModel>())
            darkMode->setScheduled(false);
        m_window.reset();
        opener().setHandled(QStringLiteral("mailto"), true);
        for (const char *key : {"clicked_menu_bar", "click_analog_clock", "look_cus_dis_home", "click_compass",
                                "notification_permission_denied"})
            store().setBool(key, false);
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

// ---- the way back -----------------------------------------------------------------------

// Back from a screen the menu presented returns to the menu, also after the look editor
// was used, in English and in Arabic.
TEST_F(DesktopInputTest, BackFromSettingsReturnsToTheMenuAfterTheLookEditor)
{
    for (int language : {2, 1}) {
        for (MenuBarViewModel::Screen screen : {MenuBarViewModel::Settings, MenuBarViewModel::DarkMode}) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", screen " << int(screen));
            ASSERT_NE(showAppWindow(844, 0, language), nullptr);
            openMenu();
            click(centreOf(withText(QStringLiteral("LOOK_CUSTOMIZATION"))));
            ASSERT_NE(find<MenuBarViewModel>(), nullptr) << "the click on the look row closed the menu";
            ASSERT_TRUE(find<MenuBarViewModel>()->isClickedLookCustomization());
            QQuickItem *close = lookEditorCloseButton();
            ASSERT_NE(close, nullptr);
            click(centreOf(close));
            ASSERT_NE(find<MenuBarViewModel>(), nullptr) << "the look editor's close button closed the menu";
            ASSERT_FALSE(find<MenuBarViewModel>()->isClickedLookCustomization());

            click(centreOf(withText(screen == MenuBarViewModel::Settings ? QStringLiteral("SETTINGS")
                                                                         : QStringLiteral("DARK_MODE"))));
            // Followed by a guard: Escape may close the menu itself.
            const QPointer<MenuBarViewModel> menu = find<MenuBarViewModel>();
            ASSERT_TRUE(menu) << "the click on the row closed the menu";
            ASSERT_EQ(menu->presented(), screen);
            pressKey(Qt::Key_Escape);
            ASSERT_TRUE(menu) << "Escape closed the menu with the screen";
            EXPECT_EQ(menu->presented(), MenuBarViewModel::None);
            EXPECT_FALSE(menu->isClickedLookCustomization());
            ASSERT_NE(find<RemainingPrayerTimeViewModel>(), nullptr) << "the home tab went";
            EXPECT_FALSE(find<RemainingPrayerTimeViewModel>()->lookEditorShown());
            EXPECT_EQ(find<LookCustomizationViewModel>(), nullptr);
            EXPECT_TRUE(store().boolValue("clicked_menu_bar"));
            m_window.reset();
            store().setBool("clicked_menu_bar", false);
        }
    }
}

// Opening the look editor with a click on the home clock and closing it with its close
// button leaves the home clock as it was: a first start's look 1 keeps its orange second
// hand on its dial (it became a white hand on the white dial), in a low window.
TEST_P(DesktopInputInBothDirections, TheLookEditorClosedLeavesTheHomeClockAsItWas)
{
    StartupSettings::writeFirstOpenDefaults(store());
    store().setBool("show_important_notice", false);
    ASSERT_NE(showAppWindow(580, 0, GetParam()), nullptr);
    // The home clock (the editor's preview clocks have no prayer arcs), and its second hand.
    auto homeClock = [&]() -> QQuickItem * {
        for (QQuickItem *item : drawnItems()) {
            if (item->property("clock_rotation1").isValid() && item->property("secondIndicatorStyle").isValid())
                return item;
        }
        return nullptr;
    };
    auto secondHand = [](QQuickItem *clock) {
        for (QQuickItem *child : clock->childItems()) {
            if (child->property("picture").isValid())
                return child->property("source").toUrl().fileName();
        }
        return QString();
    };
    QQuickItem *clock = homeClock();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->property("secondIndicatorStyle").toString(), QStringLiteral("orangeWithCirlce"));
    EXPECT_EQ(secondHand(clock), QStringLiteral("clockwise_seconds_dark_1.svg"));

    // Nothing the light home clock is drawn from is written, not even for a moment.
    const QStringList homeLook{"select_clock_image_background", "select_second_indicator_style",
                               "look_customization", "look_position"};
    KeyRecorder written(store());
    click(centreOf(clock));
    ASSERT_TRUE(waitFor([&] { return find<LookCustomizationViewModel>() != nullptr; }));
    settle();
    QQuickItem *close = lookEditorCloseButton();
    ASSERT_NE(close, nullptr);
    click(centreOf(close));
    ASSERT_TRUE(waitFor([&] { return find<LookCustomizationViewModel>() == nullptr; }));

    clock = homeClock();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->property("secondIndicatorStyle").toString(), QStringLiteral("orangeWithCirlce"));
    EXPECT_EQ(clock->property("clockImageBackground").toString(), QStringLiteral("clock_bg_7"));
    EXPECT_EQ(secondHand(clock), QStringLiteral("clockwise_seconds_dark_1.svg"));
    EXPECT_EQ(store().string("select_second_indicator_style"), QStringLiteral("orangeWithCirlce"));
    EXPECT_EQ(store().intValue("look_customization"), 1);
    QStringList homeLookWritten;
    for (const QString &key : written.keys()) {
        if (homeLook.contains(key))
            homeLookWritten << key;
    }
    EXPECT_TRUE(homeLookWritten.isEmpty()) << homeLookWritten.join(u' ').toStdString();
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

// ---- Escape, one step at a time -------------------------------------------------------

// Ten tries of Escape on each layer of `cases`, every other one with the key held down
// long enough to repeat: each closes the layer on top and leaves the one beneath it shown.
void DesktopInputTest::expectEscapeClosesOnlyTheTop(const QList<EscapeCase> &cases, bool heldASecond)
{
    for (const EscapeCase &c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(c.beneath());
        for (int attempt = 0; attempt < (heldASecond ? 3 : 10); ++attempt) {
            SCOPED_TRACE(testing::Message() << "try " << attempt);
            c.open();
            ASSERT_TRUE(waitFor(c.layerShown));
            settle();
            if (heldASecond)
                holdEscapeForASecond();
            else if (attempt % 2 == 0)
                QTest::keyClick(m_window.get(), Qt::Key_Escape);
            else
                holdEscape();
            const bool layerClosed = waitFor([&] { return !c.layerShown(); });
            settle();
            waitForPagesAtRest();
            if (!layerClosed || !c.beneathShown()) {
                ADD_FAILURE() << (layerClosed ? "what lay beneath closed too" : "the layer stayed");
                break;
            }
        }
        m_window.reset();
        opener().setHandled(QStringLiteral("mailto"), true);
        for (const char *key : {"clicked_menu_bar", "click_analog_clock", "look_cus_dis_home",
                                "notification_permission_denied", "location_permission_denied"})
            store().setBool(key, false);
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

// One Escape closes exactly the screen on top (a sheet, a cover, a dialog, an alert, a
// drop-down menu) and leaves what lies beneath it shown, in English and in Arabic.
TEST_P(DesktopInputInBothDirections, EscapeClosesOnlyTheScreenOnTop)
{
    const QString typed = QStringLiteral("Tea");
    auto withMenu = [&] { return showAppWindow(844, 0, GetParam()) && openSideMenu(); };
    auto withForm = [&] { return openReminderForm(typed, GetParam()) != nullptr; };
    expectEscapeClosesOnlyTheTop({
        {"sheet over the side menu", withMenu, [&] { sideMenu()->present(MenuBarViewModel::About); },
         [&] { return sideMenu() && sideMenu()->presented() == MenuBarViewModel::About; },
         [&] { return sideMenuOpen() && sideMenu()->presented() == MenuBarViewModel::None; }},
        {"cover over the side menu", withMenu, [&] { sideMenu()->present(MenuBarViewModel::Settings); },
         [&] { return sideMenu() && sideMenu()->presented() == MenuBarViewModel::Settings; },
         [&] { return sideMenuOpen() && sideMenu()->presented() == MenuBarViewModel::None; }},
        {"dialog over the side menu",
         [&] {
             opener().setHandled(QStringLiteral("mailto"), false);
             return withMenu();
         },
         [&] { sideMenu()->sendContactEmail(); }, [&] { return sideMenu() && sideMenu()->mailFallbackShown(); },
         [&] { return sideMenuOpen() && sideMenu()->presented() == MenuBarViewModel::None; }},
        {"alert over the reminder form", withForm, [&] { tapSave(); },
         [&] {
             ReminderFormViewModel *form = find<ReminderFormViewModel>();
             return form && form->isAlerted() && form->messageAlert() == QLatin1String("FORGOT_SELECT_DAY");
         },
         [&] {
             return reminderFormKeeps(typed) && find<ReminderFormViewModel>()
                 && !find<ReminderFormViewModel>()->isAlerted();
         }},
        {"sheet over the reminder form", withForm, [&] { find<ReminderFormViewModel>()->openSoundPicker(); },
         [&] { return find<ChooseSoundViewModel>() != nullptr; },
         [&] { return reminderFormKeeps(typed) && find<ChooseSoundViewModel>() == nullptr; }},
        {"drop-down menu over the reminder form", withForm, [&] { click(centreOf(named(QStringLiteral("unitMenu")))); },
         [&] { return dropDownShown(); }, [&] { return reminderFormKeeps(typed) && !dropDownShown(); }},
        {"drop-down menu over the reminders tab", [&] { return showAppWindow(844, 2, GetParam()) != nullptr; },
         [&] { click(centreOf(named(QStringLiteral("moreButton")))); }, [&] { return dropDownShown(); },
         [&] {
             const RemindersViewModel *list = find<RemindersViewModel>();
             return list && !list->addShown() && !dropDownShown();
         }},
    });
}

// One Escape closes exactly the layer on top inside a screen (the side menu, the look
// editor, a question of the home tab) or goes back one page in a screen's page stack, and
// leaves what lies beneath it shown, in English and in Arabic.
TEST_P(DesktopInputInBothDirections, EscapeClosesOnlyTheLayerOrPageOnTop)
{
    // The notifications question of the home tab: it comes, once for each refusal, when a
    // refused location is settled.
    auto askAboutNotifications = [&] {
        store().setBool("notification_refusal_shown", false);
        store().setBool("location_permission_denied", true);
        store().setBool("notification_permission_denied", true);
        store().setBool("location_permission_denied", false);
    };
    auto questionShown = [&] {
        auto *home = find<RemainingPrayerTimeViewModel>();
        return home && home->alertKind() != RemainingPrayerTimeViewModel::AlertKind::None;
    };
    auto lookEditorShown = [&] { return find<LookCustomizationViewModel>() != nullptr; };
    auto settingsDepth = [&] {
        QQuickItem *navigation = named(QStringLiteral("settingsNavigation"));
        return navigation && navigation->isVisible() ? navigation->property("depth").toInt() : 0;
    };
    auto withSettings = [&] {
        if (!showAppWindow(844, 0, GetParam()) || !openSideMenu())
            return false;
        sideMenu()->present(MenuBarViewModel::Settings);
        settle();
        return settingsDepth() == 1;
    };
    expectEscapeClosesOnlyTheTop({
        {"side menu over the home tab", [&] { return showAppWindow(844, 0, GetParam()) != nullptr; },
         [&] { openSideMenu(); }, [&] { return sideMenu() != nullptr; },
         [&] {
             QObject *top = PresentationStack::instance()->top();
             return find<MainViewViewModel>() && top && top->property("visible").toBool();
         }},
        {"look editor over the side menu", [&] { return showAppWindow(844, 0, GetParam()) && openSideMenu(); },
         [&] { sideMenu()->openLookCustomization(); },
         [&] { return sideMenu() && sideMenu()->isClickedLookCustomization() && lookEditorShown(); },
         [&] { return sideMenuOpen() && !lookEditorShown(); }},
        {"question over the side menu", [&] { return showAppWindow(720, 0, GetParam()) && openSideMenu(); },
         askAboutNotifications, questionShown, [&] { return sideMenuOpen() && !questionShown(); }},
        {"question over the look editor",
         [&] {
             if (!showAppWindow(844, 0, GetParam()))
                 return false;
             find<RemainingPrayerTimeViewModel>()->clockTapped();
             settle();
             return lookEditorShown();
         },
         askAboutNotifications, questionShown,
         [&] { return lookEditorShown() && store().boolValue("click_analog_clock") && !questionShown(); }},
        {"page over the settings page", withSettings, [&] { tapRow(QStringLiteral("DATE_AND_TIME_SETTINGS")); },
         [&] { return settingsDepth() == 2; },
         [&] { return settingsDepth() == 1 && sideMenu()->presented() == MenuBarViewModel::Settings; }},
        {"page over a page of its own stack",
         [&] {
             return withSettings() && tapRow(QStringLiteral("DATE_AND_TIME_SETTINGS"))
                    && drawnStackDepths() == QList<int>({2, 1});
         },
         [&] { tapRow(QStringLiteral("HIJRI_CALENDAR")); }, [&] { return drawnStackDepths() == QList<int>({2, 2}); },
         [&] { return drawnStackDepths() == QList<int>({2, 1}); }},
    });
}

// Escape held down for a second, the keyboard repeating it, closes only the layer on top,
// as one short press does: the drop-down menu or the day alert over the reminder form
// (what was typed stays), the adjustment sheet over its page. In English and in Arabic.
TEST_P(DesktopInputInBothDirections, HeldEscapeClosesOnlyTheLayerOnTop)
{
    const QString typed = QStringLiteral("Tea");
    auto withForm = [&] { return openReminderForm(typed, GetParam()) != nullptr; };
    auto adjustments = [&] { return find<AdjustPrayerTimesViewModel>(); };
    auto adjustmentSheetShown = [&] { return find<ChangeTimesAdjustmentViewModel>() != nullptr; };
    expectEscapeClosesOnlyTheTop(
        {
            {"drop-down menu over the reminder form", withForm,
             [&] { click(centreOf(named(QStringLiteral("unitMenu")))); }, [&] { return dropDownShown(); },
             [&] { return reminderFormKeeps(typed) && !dropDownShown(); }},
            {"day alert over the reminder form", withForm, [&] { tapSave(); },
             [&] {
                 ReminderFormViewModel *form = find<ReminderFormViewModel>();
                 return form && form->isAlerted() && form->messageAlert() == QLatin1String("FORGOT_SELECT_DAY");
             },
             [&] {
                 return reminderFormKeeps(typed) && find<ReminderFormViewModel>()
                     && !find<ReminderFormViewModel>()->isAlerted();
             }},
            {"adjustment sheet over its page",
             [&] {
                 if (!showAppWindow(844, 0, GetParam()) || !openSideMenu())
                     return false;
                 sideMenu()->present(MenuBarViewModel::Settings);
                 settle();
                 if (!tapRow(QStringLiteral("PRAYER_TIMES_CALCULATION")) || !tapRow(QStringLiteral("ADJUST_PRAYER_TIMES"))
                     || !adjustments())
                     return false;
                 adjustments()->setEnabled(true);
                 return true;
             },
             [&] { adjustments()->tapRow(0); }, adjustmentSheetShown,
             [&] {
                 return adjustments() && !adjustmentSheetShown() && drawnStackDepths().value(0) == 3
                        && sideMenu()->presented() == MenuBarViewModel::Settings;
             }},
        },
        true);
}

// The reminder form's alert closes by itself three seconds after it shows. An Escape the
// user meant for it that comes just after it went closes nothing: the form stays with what
// was typed. A later Escape closes the form.
//
// "Just after" is the double-click interval from the alert's leaving. The test sees the
// alert gone only when its wait looks again, and a busy machine holds it back, so each
// try measures the time from the moment the alert began to close (the view model's
// alert cleared, no later than the leaving the interval is counted from) to the moment
// the Escape's delivery had returned. Only a try within the interval must keep the form;
// a later one may rightly close it and judges nothing: the form is opened again when it
// closed, and the try is made again, until ten have been judged.
TEST_P(DesktopInputInBothDirections, EscapeJustAfterAnAlertClosedItselfKeepsTheForm)
{
    constexpr int kJudgedTries = 10;
    constexpr int kMostTries = 3 * kJudgedTries;
    const qint64 interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const QString typed = QStringLiteral("Tea");
    ASSERT_NE(openReminderForm(typed, GetParam()), nullptr);
    int judged = 0;
    QList<qint64> late;
    for (int attempt = 0; attempt < kMostTries && judged < kJudgedTries; ++attempt) {
        SCOPED_TRACE(testing::Message() << "try " << attempt);
        if (!reminderFormKeeps(typed)) {
            ASSERT_NE(openReminderForm(typed, GetParam()), nullptr);
        }
        tapSave();
        ReminderFormViewModel *form = find<ReminderFormViewModel>();
        ASSERT_TRUE(form && form->isAlerted());
        QElapsedTimer sinceClosing;
        const QMetaObject::Connection closing =
            QObject::connect(form, &ReminderFormViewModel::alertChanged, form, [&sinceClosing, form] {
                if (!form->isAlerted() && !sinceClosing.isValid())
                    sinceClosing.start();
            });
        // Closes by itself 3 s after it showed.
        const bool closed = waitFor([&] { return !form->isAlerted(); });
        QObject::disconnect(closing);
        ASSERT_TRUE(closed);
        ASSERT_TRUE(sinceClosing.isValid());
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        const qint64 delivered = sinceClosing.elapsed();
        settle();
        if (delivered >= interval) {
            late.append(delivered);
            continue;
        }
        ++judged;
        ASSERT_TRUE(reminderFormKeeps(typed)) << "the Escape came " << delivered << " ms after the alert closed";
    }
    ASSERT_EQ(judged, kJudgedTries) << "Escapes later than the " << interval << " ms after the alert closed (ms): "
                                    << testing::PrintToString(std::vector<qint64>(late.cbegin(), late.cend()));
    if (!reminderFormKeeps(typed)) {
        ASSERT_NE(openReminderForm(typed, GetParam()), nullptr);
    }
    settle();
    pressKey(Qt::Key_Escape);
    EXPECT_TRUE(waitFor([&] { return find<ReminderFormViewModel>() == nullptr; }));
    EXPECT_NE(find<RemindersViewModel>(), nullptr);
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

// Escape on a page inside Settings goes back one page, as the page's own Back does, also
// from a page of a page's own stack; on the Settings page itself it closes Settings and
// shows the side menu again. In English and in Arabic.
TEST_P(DesktopInputInBothDirections, EscapeOnASettingsPageGoesBackOnePage)
{
    struct Path
    {
        const char *name;
        // The rows tapped from the Settings page, by their text.
        QStringList rows;
        // The depths of the stacks drawn after each tap.
        QList<QList<int>> depths;
    };
    const Path paths[] = {
        {"time zone and DST", {"DATE_AND_TIME_SETTINGS"}, {{2, 1}}},
        {"Hijri correction inside time zone and DST", {"DATE_AND_TIME_SETTINGS", "HIJRI_CALENDAR"}, {{2, 1}, {2, 2}}},
        {"calculation method", {"PRAYER_TIMES_CALCULATION", "PAYER_TIMES_CALCULATION_METHOD"}, {{2}, {3}}},
        {"athan and reminders", {"ATHAN_AND_REMINDERS"}, {{2}}},
    };
    for (const Path &path : paths) {
        SCOPED_TRACE(path.name);
        ASSERT_NE(showAppWindow(844, 0, GetParam()), nullptr);
        openMenu();
        // Followed by a guard across the taps and the keys below.
        const QPointer<MenuBarViewModel> menu = find<MenuBarViewModel>();
        ASSERT_TRUE(menu);
        menu->present(MenuBarViewModel::Settings);
        settle();
        ASSERT_EQ(drawnStackDepths(), QList<int>({1}));
        for (int i = 0; i < path.rows.size(); ++i) {
            ASSERT_TRUE(tapRow(path.rows[i])) << path.rows[i].toStdString();
            ASSERT_EQ(drawnStackDepths(), path.depths[i]);
        }
        for (int i = path.rows.size() - 2; i >= 0; --i) {
            pressKey(Qt::Key_Escape);
            waitForPagesAtRest();
            EXPECT_EQ(drawnStackDepths(), path.depths[i]);
            ASSERT_TRUE(menu) << "Escape closed the side menu";
            EXPECT_EQ(menu->presented(), MenuBarViewModel::Settings);
        }
        // Back on the Settings page, with its title.
        pressKey(Qt::Key_Escape);
        waitForPagesAtRest();
        EXPECT_EQ(drawnStackDepths(), QList<int>({1}));
        ASSERT_TRUE(menu) << "Escape closed the side menu";
        EXPECT_EQ(menu->presented(), MenuBarViewModel::Settings);
        EXPECT_NE(withText(QStringLiteral("SETTINGS")), nullptr);

        pressKey(Qt::Key_Escape);
        ASSERT_TRUE(menu) << "Escape closed the side menu with the settings";
        EXPECT_EQ(menu->presented(), MenuBarViewModel::None);
        EXPECT_TRUE(store().boolValue("clicked_menu_bar"));
        m_window.reset();
        store().setBool("clicked_menu_bar", false);
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

// ---- a double click on what opens a screen ---------------------------------------------

// What is open in the window, told the same way whatever opened it: the view models of
// every screen, sheet, layer and page there (by type, with how many of each), the depth
// of every page stack drawn and whether a drop-down menu is shown.
struct OpenInWindow
{
    QMap<QByteArray, int> viewModels;
    QList<int> stackDepths;
    bool dropDown = false;
    bool operator==(const OpenInWindow &) const = default;
};

void PrintTo(const OpenInWindow &open, std::ostream *os)
{
    for (auto it = open.viewModels.cbegin(); it != open.viewModels.cend(); ++it)
        *os << it.key().toStdString() << "x" << it.value() << " ";
    *os << "stacks";
    for (int depth : open.stackDepths)
        *os << " " << depth;
    *os << (open.dropDown ? ", drop-down" : "");
}

// Properties that move on timers of their own while their screen is shown, whatever the
// clock says: two showings read at different moments, which a busy machine decides, show
// them apart by the time between. What follows the clock is judged as it is, with the
// test's clock held (TuvalekTest's FixedClock).
struct MovingProperty
{
    const QMetaObject *type;
    const char *name;
};
const MovingProperty kMovingOnTheirOwn[] = {
    // The look card's count-up: a second more at each tick of its own 1 s timer.
    {&LookCustomizationCompViewModel::staticMetaObject, "countUpText"},
    // An on/off mark's ring: grey until the first tick of its 1 s timer finds it on.
    {&ButtonToggleViewModel::staticMetaObject, "fillColor"},
    // The playing-sound icon: a frame each 0.6 s while it is shown.
    {&ShowingIconPlayerComViewModel::staticMetaObject, "imagePlayAthan"},
    {&ShowingIconPlayerComViewModel::staticMetaObject, "count"},
    // The recomputation cover's bar: a step each second.
    {&TimesCalculationProgressViewModel::staticMetaObject, "progress"},
    // The splash screen's bar: a step each 0.1 s.
    {&FirstScreenViewModel::staticMetaObject, "downloadAmount"},
    {&FirstScreenViewModel::staticMetaObject, "shownProgress"},
};

bool movesOnItsOwn(const QMetaObject *meta, const char *name)
{
    return std::any_of(std::begin(kMovingOnTheirOwn), std::end(kMovingOnTheirOwn), [&](const MovingProperty &p) {
        return meta->inherits(p.type) && qstrcmp(p.name, name) == 0;
    });
}

// Every readable property of a view model but those that move on their own, for two
// showings of one screen to be compared.
QVariantMap propertiesOf(const QObject *object)
{
    QVariantMap values;
    const QMetaObject *meta = object->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (movesOnItsOwn(meta, property.name()))
            continue;
        const QVariant value = property.read(object);
        // Objects (list models, other view models) are their own; their address is no state.
        if (value.metaType().flags().testFlag(QMetaType::PointerToQObject))
            continue;
        values.insert(QString::fromLatin1(property.name()), value);
    }
    return values;
}

class DoubleClicksOnOpeners : public DesktopInputInBothDirections
{
protected:
    // Each view model an item of the window holds, with its type's name.
    void forEachViewModel(const std::function<void(const QByteArray &, QObject *)> &visit) const
    {
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            for (QObject *object : item->children()) {
                const QByteArray type = QByteArray(object->metaObject()->className()).split('_').first();
                if (type.endsWith("ViewModel"))
                    visit(type, object);
            }
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(m_window->contentItem());
    }

    OpenInWindow openInWindow() const
    {
        OpenInWindow open;
        forEachViewModel([&](const QByteArray &type, QObject *) { ++open.viewModels[type]; });
        open.stackDepths = drawnStackDepths();
        open.dropDown = dropDownShown();
        return open;
    }

    // The view models of what is open now and was not in `before`, each with its
    // properties, by type.
    QMap<QByteArray, QVariantMap> openedSince(const OpenInWindow &before) const
    {
        QMap<QByteArray, QVariantMap> opened;
        forEachViewModel([&](const QByteArray &type, QObject *object) {
            if (!before.viewModels.contains(type))
                opened.insert(type, propertiesOf(object));
        });
        return opened;
    }

    QVariantMap storeNow()
    {
        QVariantMap values;
        for (const QString &key : store().keys())
            values.insert(key, store().value(key));
        return values;
    }

    // Until the clicks' pages and sheets are at rest and their guards have passed.
    void restAfterClicks()
    {
        settle();
        waitForPagesAtRest();
        EXPECT_TRUE(Settle::inputTaken());
        settle();
    }

    // A control low in its list (the side menu's last rows), brought above the tab bar by
    // the wheel.
    void bringAboveTheTabBar(QQuickItem *control)
    {
        for (int turns = 0; turns < 10 && centreOf(control).y() > m_window->height() - 80; ++turns)
            wheelScrolls(QPoint(m_window->width() / 2, m_window->height() / 2));
        restAfterClicks();
    }

    // A control that opens something, and where it is: on which tab, past which steps.
    struct Opener
    {
        const char *name;
        int tab;
        std::function<void()> reach;
        std::function<QQuickItem *()> control;
    };

    std::function<QQuickItem *()> text(const char *key) const
    {
        return [this, key] { return withText(QString::fromUtf8(key)); };
    }
    std::function<QQuickItem *()> namedItem(const char *name) const
    {
        return [this, name] { return named(QString::fromUtf8(name)); };
    }
    // The side-menu button of the tab shown.
    std::function<QQuickItem *()> menuButton() const
    {
        return [this] {
            QQuickItem *found = nullptr;
            for (QQuickItem *item : drawnItems()) {
                if (QByteArray(item->metaObject()->className()).startsWith("ButtonMenu"))
                    found = item;
            }
            return found;
        };
    }

    // The window shown on the tab of `c`, `c` reached and brought above the tab bar: the
    // point a click on it aims at, inside the window. With `homeLooks`, the home tab's own
    // look at the place (a few seconds after it is shown, with what it writes) is done
    // before, so that what the clicks write stands alone.
    void aimAt(const Opener &c, bool homeLooks, QPoint &at);

    // Each opener clicked once, then (back where it began) twice, 60, 100 or 150 ms apart
    // in turn: the double click opens the same and leaves everything as the one click did.
    void expectOpenedOnceAndNothingChanged(const QList<Opener> &openers);
};
INSTANTIATE_TEST_SUITE_P(Languages, DoubleClicksOnOpeners, testing::Values(2, 1),
                         [](const testing::TestParamInfo<int> &info) {
                             return std::string(info.param == 1 ? "Arabic" : "English");
                         });

void DoubleClicksOnOpeners::aimAt(const Opener &c, bool homeLooks, QPoint &at)
{
    ASSERT_NE(showAppWindow(844, c.tab, GetParam()), nullptr);
    if (homeLooks) {
        ASSERT_TRUE(waitFor([&] { return !store().boolValue("permission_to_go_manually_location"); }));
    }
    c.reach();
    ASSERT_FALSE(HasFatalFailure());
    restAfterClicks();
    QQuickItem *control = c.control();
    ASSERT_NE(control, nullptr);
    bringAboveTheTabBar(control);
    at = centreOf(control);
    ASSERT_TRUE(QRect(QPoint(0, 0), m_window->size()).contains(at)) << "aimed outside the window";
}

void DoubleClicksOnOpeners::expectOpenedOnceAndNothingChanged(const QList<Opener> &openers)
{
    for (const MovingProperty &p : kMovingOnTheirOwn)
        ASSERT_GE(p.type->indexOfProperty(p.name), 0) << p.type->className() << " has no " << p.name;
    // Two reminders, one with Fajr and Dhuhr; the world cities every user starts with.
    StartupSettings::writeFirstOpenDefaults(store());
    store().setBool("show_important_notice", false);
    storeReminder(store(), 1, {.name = "Quran", .prayers = {0, 2}});
    storeReminder(store(), 2, {.name = "Duha", .prayers = {1}, .amount = "20", .relation = "after"});
    store().setInt("increment_value_reminders", 3);
    store().setInt("all_change_order_reminders_1", 1);
    store().setInt("all_change_order_reminders_2", 2);
    // The position question of the location screen answered once, as by a returning user.
    store().setInt(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey),
                   int(DeviceLocationManager::Authorization::AuthorizedWhenInUse));

    const int gaps[] = {60, 100, 150};
    int row = 0;
    for (const Opener &c : openers) {
        const int gap = gaps[row++ % 3];
        SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(gap) + " ms");
        QPoint at;
        ASSERT_NO_FATAL_FAILURE(aimAt(c, c.tab == 0, at));
        const OpenInWindow before = openInWindow();
        const QVariantMap storedBeforeOnce = storeNow();
        const qsizetype urlsBefore = opener().openedUrls().size();

        // One click: what it opens, and what it stores.
        handClicks(m_window.get(), {{at, 0}});
        restAfterClicks();
        const OpenInWindow once = openInWindow();
        ASSERT_NE(once, before) << "one click opened nothing";
        const QMap<QByteArray, QVariantMap> shownOnce = openedSince(before);
        const QVariantMap storedOnce = storeNow();

        // Back, and the same with a double click, then with a pen's double tap.
        const auto actsAsOnce = [&](const std::function<void()> &giveTwo) {
            for (int step = 0; step < 3 && openInWindow() != before; ++step) {
                pressKey(Qt::Key_Escape);
                waitForPagesAtRest();
                restAfterClicks();
            }
            ASSERT_EQ(openInWindow(), before) << "Escape did not go back to where the clicks began";
            const QVariantMap storedBefore = storeNow();
            giveTwo();
            restAfterClicks();
            EXPECT_EQ(openInWindow(), once);
            const QMap<QByteArray, QVariantMap> shownTwice = openedSince(before);
            for (auto screen = shownOnce.cbegin(); screen != shownOnce.cend(); ++screen) {
                for (auto property = screen->cbegin(); property != screen->cend(); ++property) {
                    EXPECT_EQ(shownTwice.value(screen.key()).value(property.key()), property.value())
                        << screen.key().toStdString() << "." << property.key().toStdString() << " shown once as "
                        << property.value().toString().toStdString();
                }
            }
            // Every stored value changed as one click changed it: set to the same value, or a
            // counter raised as many times.
            const QVariantMap storedTwice = storeNow();
            EXPECT_EQ(storedTwice.keys(), storedOnce.keys());
            for (auto it = storedTwice.cbegin(); it != storedTwice.cend(); ++it) {
                const QString &key = it.key();
                const QVariant was = storedBefore.value(key), wasOnce = storedBeforeOnce.value(key);
                if ((was == it.value() && wasOnce == storedOnce.value(key)) || it.value() == storedOnce.value(key))
                    continue;
                if (it.value().typeId() == QMetaType::LongLong && was.typeId() == QMetaType::LongLong
                    && wasOnce.typeId() == QMetaType::LongLong) {
                    EXPECT_EQ(it.value().toLongLong() - was.toLongLong(),
                              storedOnce.value(key).toLongLong() - wasOnce.toLongLong())
                        << key.toStdString();
                } else {
                    EXPECT_EQ(it.value().toString(), storedOnce.value(key).toString()) << key.toStdString();
                }
            }
        };
        {
            SCOPED_TRACE("a double click");
            actsAsOnce([&] { handDoubleClick(m_window.get(), at, gap); });
        }
        {
            SCOPED_TRACE("a pen's double tap");
            actsAsOnce([&] {
                Pen pen(m_window.get());
                pen.tap(at);
                pen.tap(at, gap);
            });
        }
        EXPECT_EQ(store().intValue("language_index"), GetParam());
        EXPECT_EQ(opener().openedUrls().size(), urlsBefore) << "an address was opened";
        m_window.reset();
        processEvents();
        for (const char *key : {"clicked_menu_bar", "click_analog_clock", "look_cus_dis_home"})
            store().setBool(key, false);
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

// Desktop users double-click by habit where one click is enough. A double click on any
// control that opens a screen, a sheet, a layer, a page or a drop-down opens it once and
// its second click changes nothing on what opened: the window ends as one click leaves
// it, with the same screens, pages and menus open, the opened screens showing the same
// state, and every stored value as one click left it. The two clicks come 60, 100 or
// 150 ms apart, as the windowing system stamps a hand's double click. Before, the second
// click landed on the new screen beneath the pointer: a double click on the side menu's
// "Language" chose the language under it, on "Settings" opened Permissions, and on a
// reminder chose the prayer under it in the form it opened.
TEST_P(DoubleClicksOnOpeners, SideMenuRowsOpenOnceAndChangeNothingOnWhatOpened)
{
    const auto inMenu = [&] { openMenu(); };
    expectOpenedOnceAndNothingChanged({
        {"Language", 0, inMenu, text("LANGUAGE")},
        {"Settings", 0, inMenu, text("SETTINGS")},
        {"the place", 0, inMenu, text("Makkah")},
        {"Volume", 0, inMenu, text("VOLUME")},
        {"look customization", 0, inMenu, text("LOOK_CUSTOMIZATION")},
        {"dark mode", 0, inMenu, text("DARK_MODE")},
        {"calendar export", 0, inMenu, text("EXPORT_APPLE_CALENDAR")},
        {"about", 0, inMenu, text("ABOUT_TUVALEK")},
        {"invite friends", 0, inMenu, text("INVITE_FRIENDS")},
        {"current version", 0, inMenu, text("CURRENT_VERSION")},
        {"apps on Android", 0, inMenu, text("APPS_ANDROID")},
        {"apps on iPhone and iPad", 0, inMenu, text("APPS_IPAD")},
    });
}

TEST_P(DoubleClicksOnOpeners, TabControlsOpenOnceAndChangeNothingOnWhatOpened)
{
    const auto nothing = [] {};
    expectOpenedOnceAndNothingChanged({
        {"menu button of the home tab", 0, nothing, menuButton()},
        {"menu button of the reminders tab", 2, nothing, menuButton()},
        {"a reminder", 2, nothing, text("Quran")},
        {"add a reminder", 2, nothing, namedItem("addButton")},
        {"the reminders' drop-down", 2, nothing, namedItem("moreButton")},
        {"add a world city", 3, nothing, namedItem("addButton")},
        {"the world cities' drop-down", 3, nothing, namedItem("moreButton")},
        {"the place line of the prayer times", 1, nothing, text("Makkah")},
        {"the calendar icon", 1, nothing, namedItem("calendarIcon")},
        {"the Hijri date", 1, nothing, namedItem("dateText")},
        {"the prayer list", 1, nothing, text("Ishaa")},
    });
}

TEST_P(DoubleClicksOnOpeners, SettingsRowsOpenOnceAndChangeNothingOnWhatOpened)
{
    const auto inSettings = [&] {
        openMenu();
        find<MenuBarViewModel>()->present(MenuBarViewModel::Settings);
        settle();
    };
    expectOpenedOnceAndNothingChanged({
        {"calculation", 0, inSettings, text("PRAYER_TIMES_CALCULATION")},
        {"date and time", 0, inSettings, text("DATE_AND_TIME_SETTINGS")},
        {"athan and reminders", 0, inSettings, text("ATHAN_AND_REMINDERS")},
        {"permissions", 0, inSettings, text("PERMISSIONS")},
    });
}

// A click that Qt does not pair with the one that opened a screen is the user's next
// click, however soon it comes: one elsewhere on the new screen 200 ms after the opening
// click, or one at the same point after the double-click interval, works what it lands
// on there.
TEST_P(DoubleClicksOnOpeners, AClickQtDoesNotPairWithTheOpeningOneIsTaken)
{
    storeReminder(store(), 1, {.name = "Quran", .prayers = {0, 2}});
    store().setInt("increment_value_reminders", 2);
    store().setInt("all_change_order_reminders_1", 1);
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // The form's chip of a prayer (0 Fajr .. 5 Ishaa).
    auto prayerChip = [&](int prayer) -> QQuickItem * {
        QList<QQuickItem *> chips;
        if (QQuickItem *flow = named(QStringLiteral("prayerChips"))) {
            for (QQuickItem *chip : flow->childItems()) {
                if (chip->property("chosen").isValid())
                    chips.append(chip);
            }
        }
        return chips.value(prayer);
    };
    auto formFlags = [&] {
        const ReminderFormViewModel *form = find<ReminderFormViewModel>();
        return form ? form->prayerFlags() : QVariantList();
    };
    const int language = GetParam();
    struct Case
    {
        const char *name;
        int tab;
        bool inMenu;
        const char *opener;
        // Where the next click goes once the screen is open: null for the same point.
        std::function<QQuickItem *()> next;
        int msecsAfter;
        std::function<bool()> taken;
    };
    const Case cases[] = {
        {"Language, then Türkçe 200 ms after", 0, true, "LANGUAGE",
         [&] { return withText(QStringLiteral("Türkçe")); }, 200,
         [&] { return store().intValue("language_index") == 5; }},
        {"Language, then the same point after the interval", 0, true, "LANGUAGE", nullptr, interval + 100,
         [&] { return store().intValue("language_index") != language; }},
        {"a reminder, then Asr 200 ms after", 2, false, "Quran", [&] { return prayerChip(3); }, 200,
         [&] { return formFlags() == QVariantList({1, 0, 1, 1, 0, 0}); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(showAppWindow(844, c.tab, language), nullptr);
        if (c.inMenu)
            openMenu();
        restAfterClicks();
        QQuickItem *control = withText(QString::fromUtf8(c.opener));
        ASSERT_NE(control, nullptr);
        const QPoint at = centreOf(control);
        {
            Hand hand(m_window.get());
            hand.click(at);
            QPoint nextAt = at;
            if (c.next) {
                // Where the user sees it: laid out and drawn.
                Settle::nextFrame(*m_window);
                QQuickItem *next = c.next();
                ASSERT_NE(next, nullptr);
                nextAt = centreOf(next);
            }
            hand.click(nextAt, c.msecsAfter);
        }
        restAfterClicks();
        EXPECT_TRUE(c.taken());
        m_window.reset();
        processEvents();
        store().setInt("language_index", language);
        LanguageManager::instance()->followStoredLanguage();
        store().setBool("clicked_menu_bar", false);
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

// Controls whose click does its work without opening a screen: they hand an address to
// the desktop (a page to the browser, a mail to the mail program), or open and close
// something where it lies (a world city's card).
class DoubleClicksThatActInPlace : public DoubleClicksOnOpeners
{
protected:
    // The clicks each control gets: one click; double clicks 60, 100 and 150 ms apart;
    // two clicks an interval apart, which Qt does not pair; and a pen's tap and double tap,
    // the pen's tablet events stamped as the mouse's clicks are.
    struct ClickStep
    {
        const char *name;
        QList<int> gaps;
        bool doubleClick;
        bool pen = false;

        // Gives the step's clicks at `at`; how many.
        int give(QWindow *window, QPoint at) const
        {
            if (pen) {
                Pen hand(window);
                hand.tap(at);
                for (const int gap : gaps)
                    hand.tap(at, gap);
                return int(gaps.size()) + 1;
            }
            QList<HandClick> clicks{{at, 0}};
            for (const int gap : gaps)
                clicks.append({at, gap});
            handClicks(window, clicks);
            return int(clicks.size());
        }
    };
    static QList<ClickStep> clickSteps()
    {
        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        return {
            {"one click", {}, false},
            {"a double click, 60 ms", {60}, true},
            {"a double click, 100 ms", {100}, true},
            {"a double click, 150 ms", {150}, true},
            {"two clicks an interval apart", {interval + 100}, false},
            {"a pen's tap", {}, false, true},
            {"a pen's double tap, 100 ms", {100}, true, true},
        };
    }

    // Each control clicked once, double-clicked 60, 100 and 150 ms apart, then clicked
    // twice an interval apart: one address handed over for each click and each double
    // click, always the same one, and nothing opened or closed in the window. With
    // `notice` the home tab shows the first-run notice.
    void expectOneAddressPerDoubleClick(const QList<Opener> &controls, bool notice = false);

    // Opens the side menu and presents `screen` from it.
    std::function<void()> sheet(MenuBarViewModel::Screen screen)
    {
        return [this, screen] {
            openMenu();
            sideMenu()->present(screen);
            settle();
        };
    }

    // The drawn picture whose image is `name`.
    std::function<QQuickItem *()> picture(const char *name) const
    {
        return [this, name] {
            const QString file = QStringLiteral("/%1.svg").arg(QString::fromLatin1(name));
            QQuickItem *found = nullptr;
            for (QQuickItem *item : drawnItems()) {
                if (item->property("source").toUrl().toString().endsWith(file))
                    found = item;
            }
            return found;
        };
    }

    // The keys of the world-city cards stored as unfolded.
    QSet<QString> unfoldedCards()
    {
        QSet<QString> keys;
        for (const QString &key : store().keys()) {
            if (key.startsWith(QLatin1String("display_city_prayer_times_")) && store().intValue(key) != 0)
                keys.insert(key);
        }
        return keys;
    }
};
INSTANTIATE_TEST_SUITE_P(Languages, DoubleClicksThatActInPlace, testing::Values(2, 1),
                         [](const testing::TestParamInfo<int> &info) {
                             return std::string(info.param == 1 ? "Arabic" : "English");
                         });

void DoubleClicksThatActInPlace::expectOneAddressPerDoubleClick(const QList<Opener> &controls, bool notice)
{
    for (const Opener &c : controls) {
        SCOPED_TRACE(c.name);
        StartupSettings::writeFirstOpenDefaults(store());
        store().setBool("show_important_notice", notice);
        QPoint at;
        ASSERT_NO_FATAL_FAILURE(aimAt(c, c.tab == 0 && !notice, at));
        const OpenInWindow before = openInWindow();
        const qsizetype first = opener().openedUrls().size();

        for (const ClickStep &step : clickSteps()) {
            SCOPED_TRACE(step.name);
            const qsizetype from = opener().openedUrls().size();
            const int clicks = step.give(m_window.get(), at);
            restAfterClicks();
            EXPECT_EQ(opener().openedUrls().size() - from, step.doubleClick ? 1 : clicks);
            EXPECT_EQ(openInWindow(), before);
        }
        const QList<QUrl> handed = opener().openedUrls().mid(first);
        EXPECT_EQ(handed.count(handed.value(0)), handed.size()) << "not always the same address";

        m_window.reset();
        processEvents();
        store().setBool("clicked_menu_bar", false);
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

// A control that hands an address to the desktop hands it over once for a double click,
// as for one click; two clicks the double-click interval apart hand it over twice. Before,
// only what opened inside the window was guarded: a double click on "Rate the app"
// opened two browser tabs, one on "Send us an email" two mail windows.
TEST_P(DoubleClicksThatActInPlace, SideMenuRowsHandTheirAddressOverOncePerDoubleClick)
{
    const auto inMenu = [&] { openMenu(); };
    expectOneAddressPerDoubleClick({
        {"rate the app", 0, inMenu, text("RATE_APP")},
        {"terms of use and privacy", 0, inMenu, text("TERMS_USE_PRIVACY")},
        {"our website", 0, inMenu, text("OUR_WEBSITE")},
        {"send us an email", 0, inMenu, text("SEND_EMAIL")},
        {"report an issue", 0, inMenu, text("REPORT_ISSUE")},
        {"suggest a feature", 0, inMenu, text("SUGGEST_FEATURE")},
    });
}

TEST_P(DoubleClicksThatActInPlace, AboutScreensHandTheirAddressesOverOncePerDoubleClick)
{
    const QByteArray supportAddress = Links::supportEmail().toUtf8();
    expectOneAddressPerDoubleClick({
        {"the about screen's address", 0, sheet(MenuBarViewModel::About), text(supportAddress.constData())},
        {"the current version's address", 0, sheet(MenuBarViewModel::CurrentVersion),
         text(supportAddress.constData())},
        {"invite friends: open the link", 0, sheet(MenuBarViewModel::InviteFriends), text("SHARE_OPEN_LINK")},
        {"invite friends: send by mail", 0, sheet(MenuBarViewModel::InviteFriends),
         text("SHARE_SEND_BY_MAIL")},
    });
    expectOneAddressPerDoubleClick({{"the first-run notice's privacy link", 0, [] {},
                                     [this] { return withText(qtTrId("TERMS_PRIVACY")); }}},
                                   true);
}

TEST_P(DoubleClicksThatActInPlace, TheMakersAppsHandTheirAddressesOverOncePerDoubleClick)
{
    // The Android pager turned to its page `page`, as its page dots or the arrow keys turn it.
    const auto androidPage = [&](int page) {
        return [this, page] {
            sheet(MenuBarViewModel::AppsAndroid)();
            for (QQuickItem *item : drawnItems()) {
                if (item->inherits("QQuickSwipeView"))
                    item->setProperty("currentIndex", page);
            }
        };
    };
    const auto apps = sheet(MenuBarViewModel::AppsIPad);
    expectOneAddressPerDoubleClick({
        {"iPhone and iPad: this application", 0, apps, picture("tuvalekIcons")},
        {"iPhone and iPad: Qibla Compass", 0, apps, text("Qibla Compass")},
        {"iPhone and iPad: Quran Reader", 0, apps, text("Quran Reader")},
        {"iPhone and iPad: Tasbih Counter", 0, apps, text("Tasbih Counter")},
        {"iPhone and iPad: Hijri Diary", 0, apps, text("Hijri Diary")},
        {"Android: the first page", 0, androidPage(0), picture("maker_shot_qibla")},
        {"Android: the second page", 0, androidPage(1), picture("maker_shot_quran")},
        {"Android: the third page", 0, androidPage(2), picture("maker_shot_tasbih")},
    });
}

// Without a mail program a mail row shows the address to copy instead; a double click
// shows it once and leaves it as shown, nothing copied and no address handed over.
TEST_P(DoubleClicksThatActInPlace, AMailRowWithoutAMailProgramShowsItsAddressOnce)
{
    opener().setHandled(QStringLiteral("mailto"), false);
    StartupSettings::writeFirstOpenDefaults(store());
    store().setBool("show_important_notice", false);
    ASSERT_NE(showAppWindow(844, 0, GetParam()), nullptr);
    ASSERT_TRUE(waitFor([&] { return !store().boolValue("permission_to_go_manually_location"); }));
    openMenu();
    QQuickItem *row = withText(QStringLiteral("SEND_EMAIL"));
    ASSERT_NE(row, nullptr);
    bringAboveTheTabBar(row);
    const QPoint at = centreOf(row);
    for (const int gap : {60, 100, 150}) {
        SCOPED_TRACE(gap);
        handDoubleClick(m_window.get(), at, gap);
        restAfterClicks();
        EXPECT_TRUE(sideMenu()->mailFallbackShown());
        EXPECT_FALSE(sideMenu()->addressCopied());
        pressKey(Qt::Key_Escape);
        restAfterClicks();
        EXPECT_FALSE(sideMenu()->mailFallbackShown());
    }
    EXPECT_TRUE(opener().openedUrls().isEmpty());
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

// The invite sheet's "Send it by email" without a mail program says so under the actions
// at once, and a double click does it once, as one click; two clicks an interval apart do
// it twice. Before, each click ran the desktop's registry and waited for its answer, and
// the second click of a double click asked again.
TEST_P(DoubleClicksThatActInPlace, InvitingByMailWithoutAMailProgramActsOncePerDoubleClick)
{
    opener().setHandled(QStringLiteral("mailto"), false);
    StartupSettings::writeFirstOpenDefaults(store());
    store().setBool("show_important_notice", false);
    QPoint at;
    ASSERT_NO_FATAL_FAILURE(aimAt({"send it by email", 0, sheet(MenuBarViewModel::InviteFriends),
                                   text("SHARE_SEND_BY_MAIL")},
                                  true, at));
    const auto mailsRefused = [&] {
        return int(printed().filter(QStringLiteral("Nothing opens mail links")).size());
    };
    for (const ClickStep &step : clickSteps()) {
        SCOPED_TRACE(step.name);
        const int before = mailsRefused();
        const int clicks = step.give(m_window.get(), at);
        restAfterClicks();
        EXPECT_EQ(mailsRefused() - before, step.doubleClick ? 1 : clicks);
        ASSERT_NE(find<InviteFriendsToTuvalekViewModel>(), nullptr) << "the clicks closed the invitation";
        EXPECT_EQ(find<InviteFriendsToTuvalekViewModel>()->outcome(), QStringLiteral("NO_MAIL_PROGRAM_FOR_LINK"));
    }
    EXPECT_TRUE(opener().openedUrls().isEmpty());
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

// A double click on a world city card's arrow acts as one click: it unfolds a folded card
// and folds an unfolded one, on screen and in the store; clicks the double-click interval
// apart each turn it. Before, the second click of a double click folded the card again.
TEST_P(DoubleClicksThatActInPlace, ACardsArrowFoldsOrUnfoldsItOncePerDoubleClick)
{
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    StartupSettings::writeFirstOpenDefaults(store());
    store().setBool("show_important_notice", false);
    ASSERT_NE(showAppWindow(844, 3, GetParam()), nullptr);
    restAfterClicks();
    // The first card's arrow, and the card.
    QQuickItem *arrow = nullptr;
    for (QQuickItem *item : drawnItems()) {
        if (!arrow && item->objectName() == QLatin1String("expandCardButton"))
            arrow = item;
    }
    ASSERT_NE(arrow, nullptr);
    QQuickItem *card = arrow;
    while (card && !card->property("expandable").isValid())
        card = card->parentItem();
    ASSERT_NE(card, nullptr);
    const QPoint at = centreOf(arrow);
    const QSet<QString> foldedCards = unfoldedCards();
    ASSERT_FALSE(card->property("expanded").toBool());

    // What one click on the folded card unfolds: this card's key alone.
    handClicks(m_window.get(), {{at, 0}});
    restAfterClicks();
    EXPECT_TRUE(card->property("expanded").toBool());
    const QSet<QString> unfolded = unfoldedCards();
    ASSERT_EQ(unfolded.size(), foldedCards.size() + 1);
    EXPECT_TRUE(unfolded.contains(foldedCards));

    const auto expectUnfolded = [&](bool expected) {
        EXPECT_EQ(card->property("expanded").toBool(), expected);
        EXPECT_EQ(unfoldedCards(), expected ? unfolded : foldedCards);
    };
    // Unfolded, folded, unfolded, folded again: once per double click.
    bool expected = true;
    for (const int gap : {60, 100, 150}) {
        SCOPED_TRACE(gap);
        handDoubleClick(m_window.get(), at, gap);
        restAfterClicks();
        expected = !expected;
        expectUnfolded(expected);
    }
    {
        SCOPED_TRACE("two clicks an interval apart");
        Hand hand(m_window.get());
        hand.click(at);
        Settle::nextFrame(*m_window);
        expectUnfolded(!expected);
        hand.click(at, interval + 100);
        restAfterClicks();
        expectUnfolded(expected);
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

// ---- a double click on what moves ------------------------------------------------------

// Controls whose click takes away, moves or replaces what lies under the pointer: the
// next row of the list slides up under a removed one, the calendar icon comes back where
// the arrow back to today was. And, beside them, controls that act on every click.
class DoubleClicksOnWhatMoves : public DoubleClicksThatActInPlace
{
protected:
    struct MovingControl
    {
        const char *name;
        int tab;
        std::function<void()> reach;
        std::function<QQuickItem *()> control;
        // A count that each act of the control changes by one, as the screen shows it.
        std::function<int()> onScreen;
        // The same as the store keeps it, once `commit` (SAVE, where the screen has one)
        // has run; null where the control stores nothing.
        std::function<void()> commit = nullptr;
        std::function<int()> inStore = nullptr;
        // How many times a double click acts: once for what moves, twice for a control
        // that acts on every click.
        int actsPerDoubleClick = 1;
    };

    // Three reminders of one shape, three recent places and three recent world cities,
    // beside the world cities every user starts with, in a store holding nothing else.
    void storeLists()
    {
        // Nothing left of the last try: a place it pushed into the recent ones, a city it added.
        for (const QString &key : store().keys())
            store().remove(key);
        StartupSettings::writeFirstOpenDefaults(store());
        store().setBool("show_important_notice", false);
        const char *const names[] = {"Quran", "Duha", "Witr"};
        for (int n = 1; n <= 3; ++n) {
            storeReminder(store(), n, {.name = names[n - 1], .prayers = {0}});
            store().setInt(QStringLiteral("all_change_order_reminders_%1").arg(n), n);
        }
        store().setInt("increment_value_reminders", 4);
        struct Place
        {
            const char *city, *code, *zone;
            double latitude, longitude;
        };
        const Place places[] = {{"Paris", "FR", "Europe/Paris", 48.8566, 2.3522},
                                {"London", "GB", "Europe/London", 51.5072, -0.1276},
                                {"Cairo", "EG", "Africa/Cairo", 30.0444, 31.2357}};
        // The six keys a recent place and a recent world city share, by their prefixes.
        const QList<std::array<const char *, 6>> families = {
            {"city_country_recent_", "code_country_recent_", "latitude_recent_", "longitude_recent_",
             "utc_offset_recent_", "altitude_recent_"},
            {"city_world_recent_", "code_country_world_city_recent_", "latitude_world_city_recent_",
             "longitude_world_city_recent_", "utc_offset_world_city_recent_", "altitude_world_city_recent_"}};
        for (int n = 0; n < 3; ++n) {
            const Place &p = places[n];
            const auto key = [n](const char *prefix) { return QLatin1String(prefix) + QString::number(n); };
            for (const auto &family : families) {
                store().setString(key(family[0]), QString::fromLatin1(p.city));
                store().setString(key(family[1]), QString::fromLatin1(p.code));
                store().setDouble(key(family[2]), p.latitude);
                store().setDouble(key(family[3]), p.longitude);
                store().setDouble(key(family[4]), 1.0);
                store().setDouble(key(family[5]), 30.0);
            }
            store().setString(key("time_zone_recent_"), QString::fromLatin1(p.zone));
            store().setBool(key("is_dst_offset_recent_"), false);
        }
        store().setInt("index_recent_location", 2);
        store().setInt("index_city_world_recent", 2);
        // The position question of the location screen answered once, as by a returning user.
        store().setInt(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey),
                       int(DeviceLocationManager::Authorization::AuthorizedWhenInUse));
    }

    // How many items named `name` are drawn.
    std::function<int()> drawnCount(const char *name) const
    {
        return [this, name] {
            int count = 0;
            for (QQuickItem *item : drawnItems())
                count += item->objectName() == QLatin1String(name);
            return count;
        };
    }
    // The drawn item named `name` nearest the top of the window: the first row's.
    std::function<QQuickItem *()> topmost(const char *name) const
    {
        return [this, name] {
            QQuickItem *found = nullptr;
            for (QQuickItem *item : drawnItems()) {
                if (item->objectName() == QLatin1String(name)
                    && (!found || item->mapToScene(QPointF()).y() < found->mapToScene(QPointF()).y()))
                    found = item;
            }
            return found;
        };
    }
    // How many of the numbered keys `prefix` + 0 .. 9 are stored.
    std::function<int()> storedCount(const char *prefix)
    {
        return [this, prefix] {
            int count = 0;
            for (int n = 0; n < 10; ++n)
                count += store().contains(QLatin1String(prefix) + QString::number(n));
            return count;
        };
    }
    // How many of the numbered text keys `prefix` + 0 .. 9 hold a text.
    std::function<int()> storedNames(const char *prefix)
    {
        return [this, prefix] {
            int count = 0;
            for (int n = 0; n < 10; ++n)
                count += !store().string(QLatin1String(prefix) + QString::number(n)).isEmpty();
            return count;
        };
    }
    // Taps SAVE on the screen shown.
    std::function<void()> save()
    {
        return [this] {
            restAfterClicks();
            QQuickItem *button = withText(QStringLiteral("SAVE"));
            ASSERT_NE(button, nullptr);
            click(centreOf(button));
            restAfterClicks();
        };
    }

    // Each control, on a window opened afresh each time: one click; double clicks 60, 100
    // and 150 ms apart; two clicks an interval apart. One click acts once, as the screen
    // shows and the store keeps it; each double click acts as one click (twice for a
    // control that acts on every click); the two slow clicks act twice.
    void expectOneActPerDoubleClick(const QList<MovingControl> &controls)
    {
        for (const MovingControl &c : controls) {
            SCOPED_TRACE(c.name);
            for (const ClickStep &step : clickSteps()) {
                SCOPED_TRACE(step.name);
                storeLists();
                QPoint at;
                ASSERT_NO_FATAL_FAILURE(aimAt({c.name, c.tab, c.reach, c.control}, false, at));
                const int shownBefore = c.onScreen();
                const int storedBefore = c.inStore ? c.inStore() : 0;
                const int clicks = step.give(m_window.get(), at);
                restAfterClicks();
                const int acts = step.doubleClick ? c.actsPerDoubleClick : clicks;
                EXPECT_EQ(qAbs(c.onScreen() - shownBefore), acts) << "on the screen";
                if (c.inStore) {
                    if (c.commit) {
                        ASSERT_NO_FATAL_FAILURE(c.commit());
                    }
                    EXPECT_EQ(qAbs(c.inStore() - storedBefore), acts) << "in the store";
                }
                m_window.reset();
                processEvents();
                store().setBool("clicked_menu_bar", false);
            }
        }
        EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
    }
};
INSTANTIATE_TEST_SUITE_P(Languages, DoubleClicksOnWhatMoves, testing::Values(2, 1),
                         [](const testing::TestParamInfo<int> &info) {
                             return std::string(info.param == 1 ? "Arabic" : "English");
                         });

// A double click on a row's delete cross marks that row alone: the next row, which slides
// up under the pointer, stays, and SAVE deletes one. Before, the second click marked the
// next row too, and SAVE deleted both.
TEST_P(DoubleClicksOnWhatMoves, ADeleteCrossTakesOneRowPerDoubleClick)
{
    expectOneActPerDoubleClick({
        {"world cities", 3, [&] { find<WorldCitiesViewModel>()->deleteCities(); }, topmost("deleteCross"),
         drawnCount("deleteCross"), save(), storedNames("city_world_")},
        {"reminders", 2, [&] { find<RemindersViewModel>()->deleteReminders(); }, topmost("rowIcon"),
         drawnCount("rowIcon"), save(), storedNames("reminder_name_")},
    });
}

// A double click on a recent place's or a recent world city's X forgets that one alone; it
// is stored at once. Before, the second click forgot the next one too.
TEST_P(DoubleClicksOnWhatMoves, ARecentRowsXForgetsOneRowPerDoubleClick)
{
    expectOneActPerDoubleClick({
        {"recent places", 0, sheet(MenuBarViewModel::Location), topmost("deleteRecent"), drawnCount("deleteRecent"),
         nullptr, storedCount("latitude_recent_")},
        {"recent world cities", 3, [&] { find<WorldCitiesViewModel>()->setAddOpen(true); }, topmost("removeRecent"),
         drawnCount("removeRecent"), nullptr, storedCount("latitude_world_city_recent_")},
    });
}

// On another day, a double click on the arrow back to today shows today and opens nothing:
// the calendar icon that comes back under the pointer does not take the second click.
// Two clicks an interval apart show today, then open the calendar. The day arrows, the
// Hijri correction's stepper and a reminder's switch act on every click, double clicks
// included.
TEST_P(DoubleClicksOnWhatMoves, BackToTodayActsOnceAndArrowsStepperAndSwitchOnEveryClick)
{
    const auto prayerTimes = [&] { return find<PrayerTimesViewModel>(); };
    const auto anotherDay = [&] {
        prayerTimes()->showNextDay();
        settle();
    };
    const auto todayAndCalendar = [&] {
        return int(!prayerTimes()->isClickedInArrow()) + int(find<CalendarHijriAndGregorianViewModel>() != nullptr);
    };
    const auto correctionPanel = [&] {
        prayerTimes()->openHijriAdjustPanel();
        settle();
    };
    MovingControl nextDay{"the next-day arrow", 1, [] {}, namedItem("nextDayArrow"),
                          [&] { return prayerTimes()->selectedTab(); }};
    nextDay.actsPerDoubleClick = 2;
    MovingControl stepper{"the Hijri correction's plus", 1, correctionPanel, namedItem("hijriPanelAdd"),
                          [&] { return store().intValue("value_day_hijri"); }};
    stepper.actsPerDoubleClick = 2;
    MovingControl reminderSwitch{"a reminder's switch", 2, [] {}, topmost("reminderSwitch"),
                                 [&] { return int(store().intValue("count_on_off_reminders")); }};
    reminderSwitch.actsPerDoubleClick = 2;
    expectOneActPerDoubleClick({
        {"back to today", 1, anotherDay, namedItem("backToTodayArrow"), todayAndCalendar},
        nextDay,
        stepper,
        reminderSwitch,
    });
}

// The cities found by the search are listed over the recent places. One click on the list
// works the list alone: a city that lies over a recent place's row or its X becomes the
// place, and the recent places are left as the choice alone leaves them (the place it
// replaces added), also when the question on the calculation settings follows the choice
// and the screen stays; a click on the list showing that no city was found changes
// nothing. Before, the click also reached the recent row beneath: it restored that recent
// place over the city just chosen, or forgot it.
TEST_P(DoubleClicksOnWhatMoves, OneClickOnTheFoundCitiesWorksTheListAlone)
{
    struct Case
    {
        const char *name;
        const char *beneath;
        const char *typed;
        // The calculation settings were changed by hand: the choice asks whether to reset them.
        bool settingsQuestion;
    };
    const Case cases[] = {
        {"a city over a recent place", "restoreRecent", "Paris", false},
        {"a city over a recent place's X", "deleteRecent", "Paris", false},
        {"a city over a recent place, with the settings question", "restoreRecent", "Paris", true},
        {"a city over a recent place's X, with the settings question", "deleteRecent", "Paris", true},
        {"no city found, over a recent place", "restoreRecent", "Zzqxw", false},
        {"no city found, over a recent place's X", "deleteRecent", "Zzqxw", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        storeLists();
        store().setBool("permission_alert_setting_parameters", c.settingsQuestion);
        ASSERT_NE(showAppWindow(844, 0, GetParam()), nullptr);
        sheet(MenuBarViewModel::Location)();
        restAfterClicks();
        auto *location = find<LocationManuallyAndAutomaticallyViewModel>();
        ASSERT_NE(location, nullptr);
        location->setYourLocationManually(QString::fromLatin1(c.typed));
        const bool found = QLatin1String(c.typed) == QLatin1String("Paris");
        // The list over the first recent row's control: a found city's row, or the list
        // itself where nothing was found.
        QRectF target;
        QString city;
        ASSERT_TRUE(waitFor([&] {
            QCoreApplication::processEvents();
            QQuickItem *recent = topmost(c.beneath)();
            if (!recent)
                return false;
            const QRectF recentRect = recent->mapRectToScene(QRectF(0, 0, recent->width(), recent->height()));
            for (QQuickItem *item : drawnItems()) {
                const bool over = found ? item->property("cityLine").isValid()
                                        : item->objectName() == QLatin1String("nothingFound");
                if (!over)
                    continue;
                // Below the words that no city was found, over the rest of the list.
                const QRectF area = found ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))
                                          : QRectF(0, item->mapToScene(QPointF(0, item->height())).y() + 1,
                                                   m_window->width(), m_window->height());
                const QRectF both = area.intersected(recentRect);
                if (both.height() >= 6) {
                    target = both;
                    city = item->property("cityLine").toString().section(QLatin1Char(','), 0, 0).trimmed();
                    return true;
                }
            }
            return false;
        })) << "the list does not lie over a recent place";
        restAfterClicks();
        const int recentBefore = storedCount("latitude_recent_")();
        const QString placeBefore = store().string("city_country");
        handClicks(m_window.get(), {{target.center().toPoint(), 0}});
        restAfterClicks();
        if (found && !c.settingsQuestion) {
            EXPECT_TRUE(waitFor([&] { return find<LocationManuallyAndAutomaticallyViewModel>() == nullptr; }))
                << "the location screen stayed";
        } else {
            ASSERT_NE(find<LocationManuallyAndAutomaticallyViewModel>(), nullptr) << "the location screen closed";
            EXPECT_EQ(find<LocationManuallyAndAutomaticallyViewModel>()->isAlertMSGSettings(), found);
        }
        EXPECT_EQ(store().string("city_country").section(QLatin1Char(','), 0, 0).trimmed(),
                  found ? city : placeBefore);
        EXPECT_EQ(storedCount("latitude_recent_")(), recentBefore + (found ? 1 : 0));
        m_window.reset();
        processEvents();
        store().setBool("clicked_menu_bar", false);
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

// Where two controls overlap, one click works the one drawn on top alone, and so does a
// pen's tap. The lower part of the Android pager's Back, where the pages reach up under
// it: the pager closes and no page is handed over; before, the page's store address went
// to the browser as well (with a pen, until the pen was held to the rule too). The
// previous-day arrow's wider edge, over the end of the date: one day back and no Hijri
// correction panel; before, the panel opened as well.
TEST_P(DoubleClicksThatActInPlace, OneClickWorksTheControlDrawnOnTop)
{
    const auto sceneRect = [](const QQuickItem *item, qreal margin = 0) {
        return item->mapRectToScene(QRectF(-margin, -margin, item->width() + 2 * margin, item->height() + 2 * margin));
    };
    struct Overlap
    {
        const char *name;
        int tab;
        std::function<void()> reach;
        // Where the two controls overlap, empty when either is missing.
        std::function<QRectF()> overlap;
        std::function<void()> expectTopAlone;
    };
    const Overlap overlaps[] = {
        {"Back over the Android pager", 0, sheet(MenuBarViewModel::AppsAndroid),
         [&] {
             QQuickItem *back = withText(QStringLiteral("Back"));
             while (back && !QByteArray(back->metaObject()->className()).startsWith("SettingsBackButton"))
                 back = back->parentItem();
             QQuickItem *pager = nullptr;
             for (QQuickItem *item : drawnItems()) {
                 if (item->inherits("QQuickSwipeView"))
                     pager = item;
             }
             return back && pager ? sceneRect(back).intersected(sceneRect(pager)) : QRectF();
         },
         [&] {
             EXPECT_TRUE(waitFor([&] { return find<MakerAppsGalleryViewModel>() == nullptr; })) << "the pager stayed";
             EXPECT_TRUE(opener().openedUrls().isEmpty()) << "a page was handed over";
         }},
        {"the previous-day arrow's edge over the date", 1,
         [&] {
             find<PrayerTimesViewModel>()->showNextDay();
             settle();
         },
         [&] {
             QQuickItem *arrow = named(QStringLiteral("previousDayArrow"));
             QQuickItem *date = named(QStringLiteral("dateText"));
             // The arrow's tap handler reaches 10 px past its picture.
             return arrow && date ? sceneRect(arrow, 10).intersected(sceneRect(date)) : QRectF();
         },
         [&] {
             ASSERT_NE(find<PrayerTimesViewModel>(), nullptr) << "the prayer-times tab went";
             EXPECT_EQ(find<PrayerTimesViewModel>()->selectedTab(), 0);
             EXPECT_EQ(findAll<HijriCorrectionPanelViewModel>().size(), 0) << "the Hijri panel opened";
         }},
    };
    for (const bool pen : {false, true}) {
        SCOPED_TRACE(pen ? "a pen's tap" : "a click");
        for (const Overlap &o : overlaps) {
            SCOPED_TRACE(o.name);
            StartupSettings::writeFirstOpenDefaults(store());
            store().setBool("show_important_notice", false);
            ASSERT_NE(showAppWindow(844, o.tab, GetParam()), nullptr);
            o.reach();
            restAfterClicks();
            const QRectF overlap = o.overlap();
            ASSERT_GE(overlap.height(), 5) << "the controls do not overlap";
            ASSERT_GE(overlap.width(), 5) << "the controls do not overlap";
            if (pen)
                Pen(m_window.get()).tap(overlap.center().toPoint());
            else
                handClicks(m_window.get(), {{overlap.center().toPoint(), 0}});
            restAfterClicks();
            o.expectTopAlone();
            m_window.reset();
            processEvents();
            store().setBool("clicked_menu_bar", false);
        }
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

} // namespace
