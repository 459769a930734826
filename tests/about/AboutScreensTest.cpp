#include "about/AboutViewModels.h"
#include "platform/Clipboard.h"
#include "platform/UrlOpener.h"
#include "about/Links.h"
#include "about/MakerApps.h"
#include "components/LanguageManager.h"
#include "TuvalekTest.h"
#include "components/Theme.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QUrlQuery>
#include <memory>

namespace {

// The about screens with the platform's fakes: the clipboard and the address opener.
class AboutScreensTest : public TuvalekTest
{
protected:
    void SetUp() override
    {
        TuvalekTest::SetUp();
        Clipboard::setCurrent(&m_clipboard);
        UrlOpener::setCurrent(&m_opener);
    }
    void TearDown() override
    {
        UrlOpener::setCurrent(nullptr);
        Clipboard::setCurrent(nullptr);
        TuvalekTest::TearDown();
    }

    FakeClipboard m_clipboard;
    FakeUrlOpener m_opener;
};

// The invite sheet shares one item, the store page address, and nothing else; each way
// of passing it on hands exactly that address to the platform. An action that leaves a
// line under the actions says so (the window takes it as its click's work); one that
// hands the address over clears the line, which is no such work.
TEST_F(AboutScreensTest, TheInviteSheetSharesTheStorePageAlone)
{
    EXPECT_EQ(InviteFriendsToTuvalekViewModel::sharedItems(), QStringList{Links::appStorePage()});
    InviteFriendsToTuvalekViewModel sheet;
    EXPECT_EQ(sheet.sharedItem(), Links::appStorePage());
    QSignalSpy linesShown(&sheet, &InviteFriendsToTuvalekViewModel::outcomeShown);

    sheet.copyLink();
    EXPECT_EQ(m_clipboard.text(), Links::appStorePage());
    EXPECT_EQ(sheet.outcome(), "LINK_COPIED");
    EXPECT_EQ(linesShown.size(), 1);

    sheet.sendLinkByMail();
    ASSERT_EQ(m_opener.openedUrls().size(), 1);
    const QUrl mail = m_opener.openedUrls().last();
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_EQ(mail.path(), QString());
    const QUrlQuery query(mail);
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), Links::appStorePage());
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), QString());
    EXPECT_EQ(sheet.outcome(), QString());

    sheet.openLink();
    ASSERT_EQ(m_opener.openedUrls().size(), 2);
    EXPECT_EQ(m_opener.openedUrls().last(), QUrl(Links::appStorePage()));
    EXPECT_EQ(linesShown.size(), 1);

    // Without a mail program the sheet says so and opens nothing.
    m_opener.setHandled("mailto", false);
    sheet.sendLinkByMail();
    EXPECT_EQ(m_opener.openedUrls().size(), 2);
    EXPECT_EQ(sheet.outcome(), "NO_MAIL_PROGRAM_FOR_LINK");
    EXPECT_EQ(linesShown.size(), 2);
    EXPECT_EQ(m_clipboard.copies(), 1);
}

// The support address opens as a mailto: address; with no mail program it is offered
// to copy instead.
TEST_F(AboutScreensTest, TheSupportAddressOpensAMailOrIsOfferedToCopy)
{
    AboutTuvalekViewModel about;
    about.openSupportMail();
    ASSERT_EQ(m_opener.openedUrls().size(), 1);
    EXPECT_EQ(m_opener.openedUrls().last(), QUrl("mailto:" + Links::supportEmail()));
    EXPECT_FALSE(about.mailFallbackShown());

    m_opener.setHandled("mailto", false);
    about.openSupportMail();
    EXPECT_EQ(m_opener.openedUrls().size(), 1);
    EXPECT_TRUE(about.mailFallbackShown());
    about.copySupportAddress();
    EXPECT_EQ(m_clipboard.text(), Links::supportEmail());
    EXPECT_TRUE(about.addressCopied());
    about.closeMailFallback();
    EXPECT_FALSE(about.mailFallbackShown());
    EXPECT_FALSE(about.addressCopied());
}

TEST_F(AboutScreensTest, TheVersionTextIsVAndTheStoredVersion)
{
    const struct { const char *stored; const char *shown; } cases[] = {
        {"2.1.1", "v2.1.1"},
        {"", "v"},
        {nullptr, "v"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        if (c.stored)
            store().setString("current_version_tuvalek", QString::fromUtf8(c.stored));
        else
            store().remove("current_version_tuvalek");
        CurrentVersionViewModel screen;
        EXPECT_EQ(screen.versionText(), QString::fromUtf8(c.shown));
    }
    EXPECT_EQ(QStringLiteral(TUVALEK_VERSION), "2.1.1");
}

// The colours of each screen for every look (0 before one is chosen) in light and dark
// mode. The looks' pictures do not ship, so every screen draws its plain colour.
TEST_F(AboutScreensTest, ThemeTables)
{
    struct Row
    {
        int dark;
        int look;
        const char *text;
        const char *plain;    // about, current version, invite sheet
        const char *page;     // the maker's apps list
        const char *card;     // its rows
        const char *gallery;  // the Android pager
    };
    const Row rows[] = {
        {0, 0, "#000000", "#FFFFFF", "#EFEFEF", "#FFFFFF", "#D2D2D2"},
        {0, 1, "#000000", "#FFFFFF", "#EFEFEF", "#FFFFFF", "#D2D2D2"},
        {0, 2, "#000000", "#FFFFFF", "#ccdce7", "#FFFFFF", "#D2D2D2"},
        {0, 3, "#000000", "#FFFFFF", "#dfdbd2", "#FFFFFF", "#D2D2D2"},
        {1, 0, "#FFFFFF", "#181818", "#181818", "#363636", "#181818"},
        {1, 1, "#FFFFFF", "#181818", "#181818", "#363636", "#181818"},
        {1, 2, "#FFFFFF", "#181818", "#144454", "#265262", "#181818"},
        {1, 3, "#FFFFFF", "#181818", "#144454", "#265262", "#181818"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(QStringLiteral("dark %1 look %2").arg(r.dark).arg(r.look).toStdString());
        store().setInt("dark_light", r.dark);
        store().setInt("look_customization", r.look);

        // Looks 2 and 3 lay their picture under the screen.
        const QString picture = (r.look == 2 || r.look == 3)
            ? QStringLiteral("qrc:/images/%1.svg").arg(Theme::lookImage(r.dark == 1, r.look))
            : QString();

        AboutTuvalekViewModel about;
        CurrentVersionViewModel version;
        InviteFriendsToTuvalekViewModel invite;
        for (AboutScreenViewModel *plain : std::initializer_list<AboutScreenViewModel *>{&about, &version, &invite}) {
            plain->appear();
            EXPECT_EQ(plain->textColor(), r.text);
            EXPECT_EQ(plain->backgroundColor(), r.plain);
            EXPECT_EQ(plain->backgroundImageSource(), picture);
            EXPECT_EQ(plain->linkColor(), "#2EB3E2");
        }
        MakerAppsListViewModel apps;
        apps.appear();
        EXPECT_EQ(apps.textColor(), r.text);
        EXPECT_EQ(apps.backgroundColor(), r.page);
        EXPECT_EQ(apps.cardColor(), r.card);
        MakerAppsGalleryViewModel android;
        android.appear();
        EXPECT_EQ(android.backgroundColor(), r.gallery);
        EXPECT_EQ(android.backgroundImageSource(), picture);
    }
}

// This application first, then the maker's four others; three Android pages. Every
// row opens its own address, every picture ships.
TEST_F(AboutScreensTest, TheMakersAppsOpenTheirStorePages)
{
    MakerAppsListViewModel apps;
    const QVariantList rows = apps.apps();
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows.first().toMap().value("name"), "APP_NAME");
    EXPECT_EQ(rows.first().toMap().value("address"), Links::appStorePage());
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const QVariantMap row = rows.at(i).toMap();
        EXPECT_FALSE(row.value("icon").toString().isEmpty());
        apps.openApp(i);
        EXPECT_EQ(m_opener.openedUrls().last(), QUrl(row.value("address").toString()));
        if (i > 0) {
            EXPECT_EQ(QUrl(row.value("address").toString()).host(), "tuvalek.example");
        }
    }
    apps.openApp(5);
    apps.openApp(-1);
    EXPECT_EQ(m_opener.openedUrls().size(), 5);

    MakerAppsGalleryViewModel android;
    const QVariantList pages = android.pages();
    ASSERT_EQ(pages.size(), 3);
    for (int i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i);
        const QVariantMap page = pages.at(i).toMap();
        EXPECT_FALSE(page.value("screenshot").toString().isEmpty());
        android.openPage(i);
        EXPECT_EQ(m_opener.openedUrls().last(), QUrl(page.value("address").toString()));
        EXPECT_EQ(QUrl(page.value("address").toString()).host(), "tuvalek.example");
    }
    android.openPage(3);
    EXPECT_EQ(m_opener.openedUrls().size(), 8);
}

// Each screen is drawn (offscreen, in English and Arabic) without a QML warning, and
// its back button asks to close it.
TEST_F(AboutScreensTest, EachScreenIsDrawnAndItsBackButtonClosesIt)
{
    const char *screens[] = {"AboutTuvalek", "CurrentVersion", "InviteFriendsToTuvalek", "MakerAppsGallery",
                             "MakerAppsList"};
    for (int language : {2, 1}) {
        LanguageManager::instance()->apply(language);
        for (const char *screen : screens) {
            SCOPED_TRACE(screen);
            QQmlEngine engine;
            engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
            QStringList warnings;
            QObject::connect(&engine, &QQmlEngine::warnings, [&warnings](const QList<QQmlError> &list) {
                for (const QQmlError &e : list)
                    warnings << e.toString();
            });
            QQmlComponent component(&engine);
            component.setData(QStringLiteral(R"(
import QtQuick
import Tuvalek
Window {
    width: 390; height: 800; visible: true
    property int dismissals: 0
    %1 { objectName: "screen"; anchors.fill: parent; onDismissRequested: dismissals++ }
}
)").arg(QString::fromLatin1(screen)).toUtf8(), QUrl(QStringLiteral("qrc:/about-tests/Window.qml")));
            std::unique_ptr<QObject> window(component.create());
            ASSERT_TRUE(window) << component.errorString().toStdString();
            auto *quick = qobject_cast<QQuickWindow *>(window.get());
            ASSERT_NE(quick, nullptr);
            processEvents();
            QQuickItem *back = nullptr;
            std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
                if (!back && QByteArray(item->metaObject()->className()).startsWith("SettingsBackButton"))
                    back = item;
                for (QQuickItem *child : item->childItems())
                    walk(child);
            };
            walk(quick->contentItem());
            ASSERT_NE(back, nullptr);
            QMetaObject::invokeMethod(back, "tapped");
            EXPECT_EQ(window->property("dismissals").toInt(), 1);
            EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
        }
    }
    LanguageManager::instance()->apply(2);
}

// The about screen names the sources of the shipped data and fonts with their licences,
// in each language: GeoNames under CC BY 4.0, Roboto under Apache 2.0, Rubik and Noto
// Sans Arabic under the SIL OFL 1.1.
TEST_F(AboutScreensTest, TheAboutScreenCreditsTheCitiesDataAndTheFonts)
{
    for (int language : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(language);
        LanguageManager::instance()->apply(language);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(QByteArrayLiteral(R"(
import QtQuick
import Tuvalek
Window { width: 390; height: 800; visible: true; AboutTuvalek { anchors.fill: parent } }
)"), QUrl(QStringLiteral("qrc:/about-tests/Credits.qml")));
        std::unique_ptr<QObject> window(component.create());
        ASSERT_TRUE(window) << component.errorString().toStdString();
        processEvents();
        QString shown;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (QByteArray(item->metaObject()->className()).startsWith("QQuickText"))
                shown += item->property("text").toString() + u'\n';
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(qobject_cast<QQuickWindow *>(window.get())->contentItem());
        for (const char *name : {"GeoNames", "CC BY 4.0", "Roboto", "Apache", "2.0", "Rubik", "Noto Sans Arabic",
                                 "SIL", "1.1"})
            EXPECT_TRUE(shown.contains(QLatin1String(name))) << name << " not on the screen:\n" << shown.toStdString();
        EXPECT_FALSE(shown.contains(QLatin1String("CREDITS"))) << shown.toStdString();
    }
    LanguageManager::instance()->apply(2);
}

} // namespace
