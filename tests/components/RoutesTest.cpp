/*
 * Checks the table that maps page names to QML addresses from two sides. The first test walks the
 * table's own names and compiles the document behind each non-empty address, so a QML error shows
 * up with its text. The second holds chosen names against their exact addresses through the
 * instance methods url() and available(), with unknown and empty names among them.
 */
#include "components/Routes.h"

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
    // The addresses lie below qrc:/qt/qml, so the engine must search there for the modules that
    // the pages import.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    int builtIn = 0;
    for (const QString &name : Routes::pageNames()) {
        ASSERT_TRUE(Routes::isPage(name)) << name.toStdString();
        const QString url = Routes::pageUrl(name);
        // An empty address marks a name that is in the table but has no page built in; it is
        // skipped, not failed.
        if (url.isEmpty())
            continue;
        ++builtIn;
        QQmlComponent component(&engine, QUrl(url));
        EXPECT_TRUE(component.isReady()) << name.toStdString() << ": " << component.errorString().toStdString();
    }
    // Every page of the side menu is built in (as its screen or its stand-in).
    for (const char *page : {"location", "language", "settings", "volume", "darkMode", "lookCustomization",
                             "exportCalendar", "about", "inviteFriends", "currentVersion", "appsAndroid",
                             "appsIPad", "dateAndTime", "chooseTimezone"})
        EXPECT_FALSE(Routes::pageUrl(QString::fromLatin1(page)).isEmpty()) << page;
    // Guards against an empty name table, with which the first loop would pass without compiling
    // anything. 14 is the number of names listed just above.
    EXPECT_GE(builtIn, 14);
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
        {"appPermissions", "qrc:/qt/qml/Tuvalek/settings/AppPermissions.qml"},
        {"noSuchPage", ""},
        {"", ""},
    };
    Routes routes;
    EXPECT_FALSE(Routes::isPage(QStringLiteral("noSuchPage")));
    for (const Row &row : rows) {
        EXPECT_EQ(routes.url(QString::fromLatin1(row.name)), QString::fromLatin1(row.url)) << row.name;
        // A page must be available exactly when its expected address is non-empty: "" starts with
        // the terminating zero, so the last two rows expect false.
        EXPECT_EQ(routes.available(QString::fromLatin1(row.name)), *row.url != '\0') << row.name;
    }
}

} // namespace
