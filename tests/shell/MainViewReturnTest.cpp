#include "../coordinators/SaveTestSupport.h"
#include "AppQmlEngine.h"
#include "DrawnItems.h"
#include "ShellAppFixture.h"
#include "components/FontMap.h"
#include "components/LanguageManager.h"
#include "coordinators/StartupSettings.h"
#include "reminders/ChangeOrderRemindersViewModel.h"
#include "reminders/RemindersViewModel.h"
#include "shell/MainViewViewModel.h"
#include "world_cities/WorldCitiesViewModel.h"
#include "world_cities/WorldCityListScreens.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <functional>
#include <memory>

// The reorder and delete screens of the lists bring the main view back on the tab they
// were opened from. That tab stores the home tab again as it comes on screen, so a
// later start opens on the home tab, as every start does.
namespace {

class MainViewReturnTest : public ShellAppTest
{
protected:
    void SetUp() override
    {
        ShellAppTest::SetUp();
        ASSERT_TRUE(registerApplicationFonts());
        LanguageManager::instance()->apply(2);
        StartupSettings::writeFirstOpenDefaults(store());
        storeMakkah(store());
        storeReminder(store(), 1, {.name = "Quran", .prayers = {0}});
        storeReminder(store(), 2, {.name = "Duha", .prayers = {1}});
        storeReminder(store(), 3, {.name = "Asr dhikr", .prayers = {3}});
        store().setInt("increment_value_reminders", 4);
        for (int p = 1; p <= 3; ++p)
            store().setInt(QStringLiteral("all_change_order_reminders_%1").arg(p), p);
        store().setBool("first_open_app", true);
        store().setInt("first_open", 1);
        store().setBool("show_important_notice", false);
        store().setString("location_automatically_manually", "Manually");
        store().setBool("permission_to_go_manually_location", false);
        m_engine = makeAppQmlEngine(m_warnings);
    }

    void TearDown() override
    {
        m_window.reset();
        m_engine.reset();
        ShellAppTest::TearDown();
    }

    // A window holding a main view, as the splash screen leaves it, drawn.
    MainViewViewModel *startMainView()
    {
        m_window.reset();
        processEvents();
        QQmlComponent component(m_engine.get());
        component.setData("import QtQuick\nimport QtQuick.Controls\nimport Tuvalek\n"
                          "ApplicationWindow { width: 390; height: 844; visible: true\n MainView { anchors.fill: parent }\n}",
                          QUrl(QStringLiteral("qrc:/main-view-return-tests/Window.qml")));
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        for (const QQmlError &e : component.errors())
            m_warnings << e.toString();
        if (!m_window || !waitFor([&] { return find<MainViewViewModel>() && find<MainViewViewModel>()->shown(); }))
            return nullptr;
        return find<MainViewViewModel>();
    }

    // The first QML object of type T, covers included.
    template <typename T>
    T *find() const
    {
        const QList<T *> found = m_window ? findAllInWindow<T>(*m_window) : QList<T *>();
        return found.isEmpty() ? nullptr : found.first();
    }

    void click(QQuickItem *item)
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());
        processEvents();
    }

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QStringList m_warnings;
};

} // namespace

TEST_F(MainViewReturnTest, AfterAListScreensSaveTheNextStartOpensOnTheHomeTab)
{
    // Opens the screen from its tab and changes something on it, as the user does.
    struct Case
    {
        const char *screen;
        int tab;
        std::function<void()> openAndChange;
    };
    const Case cases[] = {
        {"reminders reorder", 2,
         [this] {
             ASSERT_NE(find<RemindersViewModel>(), nullptr);
             find<RemindersViewModel>()->changeOrderReminders();
             ASSERT_TRUE(waitFor([&] { return find<ChangeOrderRemindersViewModel>() != nullptr; }));
             find<ChangeOrderRemindersViewModel>()->dragEnded(1, 120, 60);
         }},
        {"world-cities reorder", 3,
         [this] {
             ASSERT_NE(find<WorldCitiesViewModel>(), nullptr);
             find<WorldCitiesViewModel>()->changeOrder();
             ASSERT_TRUE(waitFor([&] { return find<ChangeOrderWorldCitiesViewModel>() != nullptr; }));
             find<ChangeOrderWorldCitiesViewModel>()->dropRow(0, 250, 120);
         }},
        {"world-city delete", 3,
         [this] {
             ASSERT_NE(find<WorldCitiesViewModel>(), nullptr);
             find<WorldCitiesViewModel>()->deleteCities();
             ASSERT_TRUE(waitFor([&] { return find<DeleteWorldCitiesViewModel>() != nullptr; }));
             find<DeleteWorldCitiesViewModel>()->selectWorldCityForDeletion(0);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.screen);
        // The main view is the one the screen returns to: a fault that made it anew would
        // free this one, which is followed by a guard.
        QPointer<MainViewViewModel> main = startMainView();
        ASSERT_TRUE(main) << m_warnings.join('\n').toStdString();
        EXPECT_EQ(main->selectedTab(), 0);
        // The user chooses the list's tab.
        main->setSelectedTab(c.tab);
        ASSERT_TRUE(waitFor([&] {
            return c.tab == 2 ? find<RemindersViewModel>() != nullptr : find<WorldCitiesViewModel>() != nullptr;
        }));
        processEvents();
        ASSERT_EQ(store().intValue("tag_view"), 0);

        c.openAndChange();
        processEvents();
        QQuickItem *save = drawnItemNamed(*m_window, QStringLiteral("saveButton"));
        ASSERT_NE(save, nullptr);
        ASSERT_TRUE(main) << "the main view was made anew when the list screen opened";
        const int appearances = main->appearances();
        click(save);
        ASSERT_TRUE(waitFor([&] { return drawnItemNamed(*m_window, QStringLiteral("saveButton")) == nullptr; }));
        ASSERT_TRUE(main) << "the main view was made anew when the list screen closed";
        EXPECT_EQ(main->appearances(), appearances + 1);
        EXPECT_EQ(main->selectedTab(), c.tab);
        EXPECT_EQ(store().intValue("tag_view"), 0);

        // Quit, and start again from the same store.
        main = startMainView();
        ASSERT_TRUE(main);
        EXPECT_EQ(main->selectedTab(), 0);
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}
