#include "shell/components/Routes.h"

#include "TuvalekTest.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace {

using RoutesTest = TuvalekTest;

// Every page the table names that is built in compiles as a QML component, so a menu
// entry never opens a broken address.
TEST_F(RoutesTest, EveryBuiltInPageLoads)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    int builtIn = 0;
    for (const QString &name : Routes::pageNames()) {
        ASSERT_FALSE(Routes::modulePath(name).isEmpty()) << name.toStdString();
        const QString url = Routes::pageUrl(name);
        if (url.isEmpty())
            continue;
        ++builtIn;
        QQmlComponent component(&engine, QUrl(url));
        EXPECT_TRUE(component.isReady()) << name.toStdString() << ": " << component.errorString().toStdString();
    }
    // The side menu's and the settings menu's pages that exist today, at least.
    EXPECT_GE(builtIn, 13);
}

TEST_F(RoutesTest, AddressesOfPages)
{
    struct Row
    {
        const char *name;
        const char *url;
    };
    const Row rows[] = {
        {"location", "qrc:/qt/qml/Tuvalek/location/LocationManuallyAndAutomaticallyView.qml"},
        {"dateAndTime", "qrc:/qt/qml/Tuvalek/location/TimeZoneDstSettings.qml"},
        {"settings", "qrc:/qt/qml/Tuvalek/settings/ApplicationSettings.qml"},
        {"darkMode", "qrc:/qt/qml/Tuvalek/settings/DarkMode.qml"},
        {"athanAndReminders", "qrc:/qt/qml/Tuvalek/notifications/AthanAndReminders.qml"},
        {"noSuchPage", ""},
        {"", ""},
    };
    Routes routes;
    for (const Row &row : rows) {
        EXPECT_EQ(routes.url(QString::fromLatin1(row.name)), QString::fromLatin1(row.url)) << row.name;
        EXPECT_EQ(routes.available(QString::fromLatin1(row.name)), *row.url != '\0') << row.name;
    }
}

} // namespace
