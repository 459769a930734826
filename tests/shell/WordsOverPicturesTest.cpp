#include "QmlWindowTest.h"
#include "platform/HeadingSource.h"
#include "components/AppLanguage.h"
#include "components/FontMap.h"
#include "components/LanguageManager.h"
#include "TuvalekTest.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <memory>

// The words that stand on pictures, the compass's cardinal letters and the maker's
// credit on the splash, are texts of the application's language drawn over the picture:
// an Arabic reader sees Arabic letters, each at its place.
namespace {

class WordsOverPicturesTest : public QmlWindowTest
{
protected:
    void SetUp() override
    {
        QmlWindowTest::SetUp();
        // A compass that reports no heading: the dial stands with north up.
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

    QQuickItem *show(int language, const QString &type)
    {
        LanguageManager::instance()->apply(language);
        return showDocument(("import QtQuick\nimport Tuvalek\n" + type + " { width: 390; height: 844 }").toUtf8(),
                            QStringLiteral("qrc:/shell-tests/Words.qml"), QSize(390, 844));
    }

    static QQuickItem *named(QQuickItem *root, const QString &name)
    {
        if (root->objectName() == name)
            return root;
        for (QQuickItem *child : root->childItems()) {
            if (QQuickItem *found = named(child, name))
                return found;
        }
        return nullptr;
    }

    static QPointF centre(QQuickItem *item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    }
};

TEST_F(WordsOverPicturesTest, CompassLettersAreThoseOfTheLanguage)
{
    // Rows: the language, then the letters of north, east, south and west.
    const struct { int language; const char *letters[4]; } rows[] = {
        {1, {"\u0634", "\u0642", "\u062C", "\u063A"}},
        {2, {"N", "E", "S", "W"}},
        {3, {"N", "E", "S", "O"}},
        {4, {"U", "T", "S", "B"}},
        {5, {"K", "D", "G", "B"}},
    };
    const char *const ids[4] = {"COMPASS_N", "COMPASS_E", "COMPASS_S", "COMPASS_W"};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.language);
        QQuickItem *root = show(row.language, QStringLiteral("QiblaView"));
        ASSERT_NE(root, nullptr) << m_warnings.join(u'\n').toStdString();
        QQuickItem *dial = named(root, QStringLiteral("qiblaDial"));
        ASSERT_NE(dial, nullptr);
        const QPointF middle = centre(dial);
        QPointF places[4];
        for (int i = 0; i < 4; ++i) {
            QQuickItem *letter = named(root, QString::fromLatin1(ids[i]));
            ASSERT_NE(letter, nullptr) << ids[i];
            EXPECT_TRUE(letter->isVisible());
            EXPECT_EQ(letter->property("text").toString(), QString::fromUtf8(row.letters[i])) << ids[i];
            places[i] = centre(letter) - middle;
        }
        // North above the centre, east to its right, south below, west to its left,
        // near the rim: the same places whatever the reading direction.
        const double rim = dial->width() / 3;
        EXPECT_LT(places[0].y(), -rim);
        EXPECT_GT(places[1].x(), rim);
        EXPECT_GT(places[2].y(), rim);
        EXPECT_LT(places[3].x(), -rim);
        EXPECT_NEAR(places[0].x(), 0.0, 2.0);
        EXPECT_NEAR(places[1].y(), 0.0, 2.0);
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
}

TEST_F(WordsOverPicturesTest, TheSplashCreditsTheMakerInTheLanguage)
{
    const struct { int language; const char *credit; } rows[] = {
        {1, "\u0645\u0646"},
        {2, "from"},
        {3, "par"},
        {4, "dari"},
        {5, "geli\u015Ftirici"},
    };
    // The splash and the recomputation cover, both showing the maker's mark.
    for (const char *screen : {"FirstScreen", "TimesCalculationProgress"}) {
        for (const auto &row : rows) {
            SCOPED_TRACE(testing::Message() << screen << " language " << row.language);
            QQuickItem *root = show(row.language, QString::fromLatin1(screen));
            ASSERT_NE(root, nullptr) << m_warnings.join(u'\n').toStdString();
            QQuickItem *credit = named(root, QStringLiteral("makerCredit"));
            ASSERT_NE(credit, nullptr);
            EXPECT_TRUE(credit->isVisible());
            EXPECT_EQ(credit->property("text").toString(), QString::fromUtf8(row.credit));
            // Centred over the wordmark, in the top part of the mark.
            QQuickItem *mark = credit->parentItem();
            EXPECT_NEAR(centre(credit).x(), centre(mark).x(), 1.0);
            EXPECT_LT(centre(credit).y(), centre(mark).y());
            EXPECT_GT(credit->height(), 5.0);
        }
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
}

} // namespace
