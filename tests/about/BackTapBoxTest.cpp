#include "DrawnItems.h"
#include "HandClicks.h"
#include "QmlWindowTest.h"
#include "ScaledDrawing.h"
#include "Settle.h"
#include "platform/UrlOpener.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>

#include <algorithm>
#include <functional>

// Back's label and the area that takes its taps. The Arabic word comes from the fallback
// font, whose letters reach below the line of the primary font and so below Back's own
// box. On the Android pager the pages reach up under Back: a click on those letters goes
// back there, and hands no page's store address out.
namespace {

class BackTapBoxTest : public QmlWindowTest
{
protected:
    void SetUp() override
    {
        QmlWindowTest::SetUp();
        UrlOpener::setCurrent(&m_opener);
    }
    void TearDown() override
    {
        QmlWindowTest::TearDown();
        UrlOpener::setCurrent(nullptr);
    }

    // The screen in a 390 px wide window, shown in `language` and settled; Back on it.
    QQuickItem *showBack(const char *screen, int language)
    {
        LanguageManager::instance()->apply(language);
        AppLanguage::setAppLanguageIndex(language);
        const QString qml = QStringLiteral(R"(
import QtQuick
import Tuvalek
Item {
    width: 390; height: 844
    property int dismissals: 0
    %1 { anchors.fill: parent; onDismissRequested: parent.dismissals++ }
}
)");
        m_root = showDocument(qml.arg(QLatin1String(screen)).toUtf8(), QStringLiteral("qrc:/about-tests/Back.qml"),
                              QSize(390, 844));
        if (!m_root || !Settle::still(*m_window))
            return nullptr;
        return topmostDrawnOfType(*m_window, "SettingsBackButton");
    }

    // The device pixels of Back's label: those that change when the label alone is hidden.
    QList<QPoint> inkOf(QQuickItem *back)
    {
        QQuickItem *text = nullptr;
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (item->inherits("QQuickText"))
                text = item;
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(back);
        if (!text)
            return {};
        const QImage with = m_window->grabWindow();
        text->setOpacity(0);
        const QImage without = m_window->grabWindow();
        text->setOpacity(1);
        QList<QPoint> ink;
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixel(x, y) != without.pixel(x, y))
                    ink.append(QPoint(x, y));
            }
        }
        return ink;
    }

    // In scene coordinates, the areas where Back's tap handlers take a press: their items'
    // boxes, widened by the handlers' margins, as the press router reaches them.
    static QList<QRectF> tapAreasOf(QQuickItem *back)
    {
        QList<QRectF> areas;
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            for (const QObject *child : item->children()) {
                if (!child->inherits("QQuickTapHandler"))
                    continue;
                const qreal margin = qMax<qreal>(0, child->property("margin").toReal());
                areas.append(item->mapRectToScene(
                    QRectF(-margin, -margin, item->width() + 2 * margin, item->height() + 2 * margin)));
            }
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(back);
        return areas;
    }

    FakeUrlOpener m_opener;
    QQuickItem *m_root = nullptr;
};

// Every pixel of Back's label, in each language, lies where a click takes Back: on the
// Android pager and on a settings page (its title bar holds Back as tight as the label),
// in a window 390 px wide and on a desktop scaled by 1.5, with both renderers.
TEST_F(BackTapBoxTest, EveryPixelOfBacksLabelTakesItsTap)
{
    if (!ScaledDrawing::inChild()) {
        ScaledDrawing::runWithBothRenderers({1.0, 1.5});
        return;
    }
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    const char *screens[] = {"MakerAppsGallery", "TimeFormat"};
    for (const int language : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(language);
        for (const char *screen : screens) {
            SCOPED_TRACE(screen);
            QQuickItem *back = showBack(screen, language);
            ASSERT_NE(back, nullptr) << m_warnings.join(u'\n').toStdString();
            ASSERT_DOUBLE_EQ(m_window->effectiveDevicePixelRatio(), scale);
            const QList<QPoint> ink = inkOf(back);
            ASSERT_GE(ink.size(), 20) << "the label's pixels";
            const QList<QRectF> areas = tapAreasOf(back);
            ASSERT_FALSE(areas.isEmpty());
            QList<QPoint> outside;
            for (const QPoint &pixel : ink) {
                const QRectF square(pixel.x() / scale, pixel.y() / scale, 1 / scale, 1 / scale);
                if (std::none_of(areas.cbegin(), areas.cend(), [&](const QRectF &a) { return a.contains(square); }))
                    outside.append(pixel);
            }
            const QRectF box = back->mapRectToScene(QRectF(0, 0, back->width(), back->height()));
            EXPECT_TRUE(outside.isEmpty())
                << outside.size() << " of " << ink.size() << " pixels of the label take no tap, the first at "
                << outside.value(0).x() << "," << outside.value(0).y() << " and the last at "
                << outside.value(outside.size() - 1).x() << "," << outside.value(outside.size() - 1).y()
                << " (device pixels); Back's box " << box.x() << "," << box.y() << " " << box.width() << "x"
                << box.height() << ", its first tap area " << areas.first().x() << "," << areas.first().y() << " "
                << areas.first().width() << "x" << areas.first().height();
        }
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
}

// In Arabic, a click on the lowest pixel of Back's label on the Android pager, where the
// page reaches up under Back, goes back and hands no store address out. The click goes
// the whole way through the window, so the press router decides what takes it.
TEST_F(BackTapBoxTest, AClickOnTheLowestLetterOfBackClosesThePager)
{
    QQuickItem *back = showBack("MakerAppsGallery", 1);
    ASSERT_NE(back, nullptr) << m_warnings.join(u'\n').toStdString();
    ASSERT_DOUBLE_EQ(m_window->effectiveDevicePixelRatio(), 1.0);
    const QList<QPoint> ink = inkOf(back);
    ASSERT_FALSE(ink.isEmpty());
    // The ink is listed row by row: the last row, and its middle pixel.
    const int lowest = ink.last().y();
    QList<QPoint> row;
    for (const QPoint &pixel : ink) {
        if (pixel.y() == lowest)
            row.append(pixel);
    }
    const QPoint at = row.at(row.size() / 2);
    const QRectF box = back->mapRectToScene(QRectF(0, 0, back->width(), back->height()));
    ASSERT_GE(at.y(), box.bottom()) << "the label's lowest pixel lies within Back's own box: nothing to check";
    ASSERT_TRUE(Settle::inputTaken());
    handClicks(m_window.get(), {{at, 0}});
    const auto answered
        = [&] { return m_root->property("dismissals").toInt() > 0 || !m_opener.openedUrls().isEmpty(); };
    ASSERT_TRUE(Settle::until(answered)) << "the click at " << at.x() << "," << at.y() << " did nothing";
    Settle::events();
    EXPECT_EQ(m_root->property("dismissals").toInt(), 1) << "the click at " << at.x() << "," << at.y();
    EXPECT_TRUE(m_opener.openedUrls().isEmpty())
        << "a page's address was handed out: " << m_opener.openedUrls().value(0).toString().toStdString();
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
}

} // namespace
