#include "components/FontMap.h"
#include "components/LanguageManager.h"
#include "ShellAppFixture.h"
#include "location/TimeZoneDstSettingsViewModel.h"
#include "settings/AppPermissionsViewModel.h"
#include "settings/PrayerTimesCalculationViewModel.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

// The settings menu drawn for real: each entry opens its screen on the menu's own
// navigation.
class SettingsMenuTest : public ShellAppTest
{
protected:
    void SetUp() override
    {
        ShellAppTest::SetUp();
        ASSERT_TRUE(registerApplicationFonts());
        LanguageManager::instance()->apply(2);
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(m_engine.get());
        component.setData(R"(
import QtQuick
import Tuvalek
Window {
    width: 390; height: 844; visible: true
    ApplicationSettings { anchors.fill: parent }
}
)", QUrl(QStringLiteral("qrc:/shell-app-tests/SettingsWindow.qml")));
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        ASSERT_TRUE(m_window) << component.errorString().toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get(), Settle::kMsecs));
        m_navigation = m_window->findChild<QObject *>(QStringLiteral("settingsNavigation"));
        ASSERT_TRUE(m_navigation);
    }

    void TearDown() override
    {
        m_window.reset();
        m_engine.reset();
        ShellAppTest::TearDown();
    }

    // Rows are 50 high in a card 76 below the top.
    void tapRow(int row)
    {
        // The rows laid out where the click aims, and the screen the row opens pushed.
        ASSERT_TRUE(Settle::still(*m_window));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(195, 76 + 25 + 50 * row));
        ASSERT_TRUE(Settle::still(*m_window));
    }

    int depth() const { return m_navigation->property("depth").toInt(); }

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QObject *m_navigation = nullptr;
};

TEST_F(SettingsMenuTest, CalculationOpensTheCalculationScreen)
{
    tapRow(0);
    EXPECT_EQ(depth(), 2);
    EXPECT_EQ(m_window->findChildren<PrayerTimesCalculationViewModel *>().size(), 1);
}

TEST_F(SettingsMenuTest, DateAndTimeOpensTheTimeZoneScreen)
{
    tapRow(1);
    EXPECT_EQ(depth(), 2);
    EXPECT_EQ(m_window->findChildren<TimeZoneDstSettingsViewModel *>().size(), 1);
}

TEST_F(SettingsMenuTest, AthanAndRemindersOpensItsScreen)
{
    tapRow(2);
    EXPECT_EQ(depth(), 2);
    EXPECT_TRUE(m_window->findChild<QQuickItem *>(QStringLiteral("persistentNotificationRow")));
}

// The permissions a phone keeps in its system settings are reached from the menu too,
// so that a refusal never leaves the user without a way to allow them again.
TEST_F(SettingsMenuTest, PermissionsOpensTheApplicationsPermissions)
{
    tapRow(3);
    EXPECT_EQ(depth(), 2);
    EXPECT_EQ(m_window->findChildren<AppPermissionsViewModel *>().size(), 1);
}

} // namespace
