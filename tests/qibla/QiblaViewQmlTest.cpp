/*
 * Loads the Qibla view's QML into a 390 by 580 window and looks among the drawn items for its
 * backdrop picture. The fixture supplies a fake compass through the heading source factory, and
 * the test writes the theme settings, applies a language, shows the view and then compares the
 * picture's address, load state and area.
 */
#include "QmlWindowTest.h"
#include "DrawnItems.h"
#include "components/AppLanguage.h"
#include "components/FontMap.h"
#include "components/LanguageManager.h"
#include "platform/HeadingSource.h"
#include "TuvalekTest.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

// The Qibla tab as drawn: in looks 2 and 3 the look's picture covers the whole screen
// behind the compass, light or dark, in every reading direction; the plain look shows
// its colour alone.
namespace {

class QiblaViewQmlTest : public QmlWindowTest
{
protected:
    void SetUp() override
    {
        QmlWindowTest::SetUp();
        // The factory is in place before any view is loaded, so a view that asks for a heading
        // source gets the fake one.
        HeadingSource::setFactory([](QObject *parent) { return std::make_unique<FakeHeadingSource>(true, parent); });
    }

    void TearDown() override
    {
        // The view and its heading source go before the factory that made it.
        m_window.reset();
        m_engine.reset();
        HeadingSource::setFactory({});
        QmlWindowTest::TearDown();
    }

    QQuickItem *show(int language)
    {
        // Applied before the document is loaded, so that the view is built in the language under
        // test.
        LanguageManager::instance()->apply(language);
        return showDocument("import QtQuick\nimport Tuvalek\nQiblaView { width: 390; height: 580 }",
                            QStringLiteral("qrc:/qibla-tests/Qibla.qml"), QSize(390, 580));
    }

    // The drawn picture that fills the window, or null.
    QQuickItem *drawnBackdrop() const
    {
        for (QQuickItem *item : drawnItems(*m_window)) {
            if (item->objectName() == QLatin1String("qiblaBackdrop"))
                return item;
        }
        return nullptr;
    }
};

} // namespace

TEST_F(QiblaViewQmlTest, PicturedLooksDrawTheirPictureBehindTheCompass)
{
    // Look and picture numbers cross over: look 2 draws picture 3 and look 3 draws picture 2. A
    // null picture means that no backdrop may be drawn.
    const struct { int dark, look; const char *picture; } rows[] = {
        {0, 2, "qrc:/images/home_fragment_3.svg"},
        {0, 3, "qrc:/images/home_fragment_2.svg"},
        {1, 2, "qrc:/images/home_fragment_dark_3.svg"},
        {1, 3, "qrc:/images/home_fragment_dark_2.svg"},
        {0, 1, nullptr},
        {1, 1, nullptr},
    };
    // English (2) reads left to right and Arabic (1) right to left.
    for (int language : {2, 1}) {
        for (const auto &row : rows) {
            SCOPED_TRACE(testing::Message() << "language " << language << " dark " << row.dark << " look " << row.look);
            store().setInt("dark_light", row.dark);
            store().setInt("look_customization", row.look);
            QQuickItem *root = show(language);
            ASSERT_NE(root, nullptr) << m_warnings.join(u'\n').toStdString();
            QQuickItem *backdrop = drawnBackdrop();
            if (!row.picture) {
                EXPECT_EQ(backdrop, nullptr);
                continue;
            }
            ASSERT_NE(backdrop, nullptr);
            EXPECT_EQ(backdrop->property("source").toUrl().toString(), QString::fromLatin1(row.picture));
            // Status 1 is Image.Ready in Qt Quick; a wrong address would leave another value.
            EXPECT_EQ(backdrop->property("status").toInt(), 1) << "the picture did not load";
            // Scene coordinates show a shifted or mirrored picture that the item's own size would
            // hide.
            const QRectF area = backdrop->mapRectToScene(QRectF(0, 0, backdrop->width(), backdrop->height()));
            EXPECT_EQ(area, QRectF(0, 0, 390, 580));
        }
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
}
