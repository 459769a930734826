#include "AppQmlEngine.h"
#include "DrawnItems.h"
#include "SaveTestSupport.h"
#include "ScaledDrawing.h"
#include "Settle.h"
#include "TuvalekTest.h"
#include "components/AppLanguage.h"
#include "components/FontMap.h"
#include "components/HairLine.h"
#include "components/LanguageManager.h"

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>

// The "⋮" menus of the reminders and world cities tabs, opened with the mouse on a desktop
// scaled 1, 1.25, 1.5 and 2 times, drawn by the software renderer and by OpenGL (as on a
// desktop with a GPU), in English, Arabic and Indonesian, in a window 320 points wide,
// where the menu stands against the window's edge, and in one 390 by 693, whose points
// make no whole number of pixels at 1.25 and 1.5.
//
// The box's border is drawn on all four sides, each as thick as a one-point line and in
// its full colour (a border of half a point lost its right and bottom sides in the
// software renderer at 1; OpenGL smeared the top over two rows of half its colour at 1.25
// and drew the sides one pixel at 1.5 where the top was two). And both menus drop from
// the same place of their buttons (the reminders' opened over its button, at the pointer,
// the world cities' below it).
namespace {

const char *const kMenuScreens[] = {"RemindersView", "WorldCitiesView"};

const QSize kMenuWindows[] = {{320, 700}, {390, 693}};

class DropDownMenuBorderTest : public TuvalekTest
{
protected:
    void TearDown() override
    {
        LanguageManager::instance()->apply(2);
        AppLanguage::setAppLanguageIndex(0);
        TuvalekTest::TearDown();
    }

    // A place and two reminders, the reminders tab as it was seen without its right border.
    void storeMenuLists()
    {
        storeMakkah(store());
        storeReminder(store(), 1, {.name = "Quran", .prayers = {0}});
        storeReminder(store(), 2, {.name = "Duha", .prayers = {1}, .amount = "20", .relation = "after"});
        store().setInt("increment_value_reminders", 3);
        store().setInt("all_change_order_reminders_1", 1);
        store().setInt("all_change_order_reminders_2", 2);
        processEvents();
    }
};

// The menu of a tab opened with a click on its "⋮", in a window drawn by the renderer the
// child was started for.
struct MenuOpenedOnTab
{
    QStringList warnings;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem *button = nullptr;
    QQuickItem *box = nullptr;
};

void openMenuOnTab(const char *screen, QSize size, MenuOpenedOnTab &opened)
{
    opened.engine = makeAppQmlEngine(opened.warnings);
    const QByteArray qml = QStringLiteral("import QtQuick\nimport Tuvalek\n%1 { width: %2; height: %3 }\n")
                               .arg(QLatin1String(screen))
                               .arg(size.width())
                               .arg(size.height())
                               .toUtf8();
    QQuickItem *root = showQmlInWindow(*opened.engine, qml, QUrl(QStringLiteral("qrc:/shell-tests/Menu.qml")), size,
                                       opened.window, opened.warnings);
    ASSERT_NE(root, nullptr) << opened.warnings.join(u'\n').toStdString();
    const QSGRendererInterface::GraphicsApi api = opened.window->rendererInterface()->graphicsApi();
    ASSERT_EQ(api, ScaledDrawing::onOpenGL() ? QSGRendererInterface::OpenGL : QSGRendererInterface::Software);
    ASSERT_DOUBLE_EQ(opened.window->effectiveDevicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    opened.button = drawnItemNamed(*opened.window, QStringLiteral("moreButton"));
    ASSERT_NE(opened.button, nullptr);
    const QPoint click =
        opened.button->mapToScene(QPointF(opened.button->width() / 2, opened.button->height() / 2)).toPoint();
    // Where the pointer is on the screen, as a menu may open there.
    QCursor::setPos(opened.window->mapToGlobal(click));
    QTest::mouseClick(opened.window.get(), Qt::LeftButton, {}, click);
    QObject *menu = nullptr;
    for (QObject *child : root->findChildren<QObject *>()) {
        if (child->inherits("QQuickMenu"))
            menu = child;
    }
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(Settle::until([&] { return menu->property("opened").toBool(); }));
    opened.box = qvariant_cast<QQuickItem *>(menu->property("background"));
    ASSERT_NE(opened.box, nullptr);
}

// Each menu opened in each of `languages` and each window, for `check` to look at; the
// application's QML printed no warning meanwhile.
void forEachMenuOpened(std::initializer_list<int> languages,
                       const std::function<void(int language, const MenuOpenedOnTab &)> &check)
{
    for (const int language : languages) {
        SCOPED_TRACE(language);
        LanguageManager::instance()->apply(language);
        AppLanguage::setAppLanguageIndex(language);
        for (const char *screen : kMenuScreens) {
            SCOPED_TRACE(screen);
            for (const QSize size : kMenuWindows) {
                SCOPED_TRACE(size.width());
                MenuOpenedOnTab opened;
                openMenuOnTab(screen, size, opened);
                if (::testing::Test::HasFatalFailure())
                    return;
                check(language, opened);
                if (::testing::Test::HasFatalFailure())
                    return;
                EXPECT_TRUE(opened.warnings.isEmpty()) << opened.warnings.join(u'\n').toStdString();
            }
        }
    }
}

QRectF sceneRectOf(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The colours of the device pixels across `side` of `box` (in device pixels) that differ
// between `with` and `without`, from outside to inside, at the middle of that side and
// from a few pixels outside it to a few inside.
QStringList changedAcrossSide(const QImage &with, const QImage &without, const QRectF &box, Qt::Edge side)
{
    const bool upright = side == Qt::LeftEdge || side == Qt::RightEdge;
    const bool inward = side == Qt::LeftEdge || side == Qt::TopEdge;
    const qreal edge = side == Qt::LeftEdge ? box.left() : side == Qt::RightEdge ? box.right()
        : side == Qt::TopEdge                ? box.top()
                                             : box.bottom();
    const int along = int(upright ? box.center().y() : box.center().x());
    QStringList colours;
    for (int step = -5; step <= 5; ++step) {
        const int i = int(std::floor(edge)) + (inward ? step : -step);
        const QPoint p = upright ? QPoint(i, along) : QPoint(along, i);
        if (with.valid(p) && with.pixel(p) != without.pixel(p))
            colours << QColor(with.pixel(p)).name().toUpper();
    }
    return colours;
}

TEST_F(DropDownMenuBorderTest, TheMenusBoxHasItsWholeBorderAgainstTheWindowsEdge)
{
    if (!ScaledDrawing::inChild()) {
        ScaledDrawing::runWithBothRenderers({1.0, 1.25, 1.5, 2.0});
        return;
    }
    ASSERT_TRUE(registerApplicationFonts());
    storeMenuLists();
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    forEachMenuOpened({2, 1, 4}, [scale](int, const MenuOpenedOnTab &opened) {
        auto *border = qvariant_cast<QObject *>(opened.box->property("border"));
        ASSERT_NE(border, nullptr);
        const QString colour = border->property("color").value<QColor>().name().toUpper();
        const QRectF area = sceneRectOf(opened.box);
        const QRectF pixels(area.topLeft() * scale, area.size() * scale);

        const QImage with = opened.window->grabWindow();
        border->setProperty("color", opened.box->property("color"));
        const QImage without = opened.window->grabWindow();
        QList<QStringList> sides;
        for (const Qt::Edge side : {Qt::LeftEdge, Qt::TopEdge, Qt::RightEdge, Qt::BottomEdge})
            sides << changedAcrossSide(with, without, pixels, side);
        const QStringList whole(HairLine::devicePixels(1, scale), colour);
        EXPECT_EQ(sides, QList<QStringList>(4, whole))
            << "the border's pixels on the left, top, right and bottom, from outside in; the box " << area.x() << ","
            << area.y() << " " << area.width() << "x" << area.height() << " in a window " << with.width() << "x"
            << with.height() << " pixels, the border " << border->property("width").toDouble() << " points";
    });
}

// Both menus drop from the bottom of their button, the box's outer side on the button's
// (its right in English, its left in Arabic), as the window's edge leaves no room for the
// box beside the button's inner side.
TEST_F(DropDownMenuBorderTest, BothMenusOpenBelowTheirButtonOnItsOuterSide)
{
    if (!ScaledDrawing::inChild()) {
        ScaledDrawing::runWithBothRenderers({1.0, 1.25, 1.5, 2.0});
        return;
    }
    ASSERT_TRUE(registerApplicationFonts());
    storeMenuLists();
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    // What whole device pixels may move the box by.
    const double pixel = 1 / scale;
    forEachMenuOpened({2, 1}, [pixel](int language, const MenuOpenedOnTab &opened) {
        const QRectF button = sceneRectOf(opened.button);
        const QRectF box = sceneRectOf(opened.box);
        const auto where = [&] {
            return QStringLiteral("the box %1,%2 %3x%4 under the button %5,%6 %7x%8")
                .arg(box.x())
                .arg(box.y())
                .arg(box.width())
                .arg(box.height())
                .arg(button.x())
                .arg(button.y())
                .arg(button.width())
                .arg(button.height())
                .toStdString();
        };
        EXPECT_NEAR(box.top(), button.bottom(), pixel) << where();
        if (language == 1)
            EXPECT_NEAR(box.left(), button.left(), pixel) << where();
        else
            EXPECT_NEAR(box.right(), button.right(), pixel) << where();
    });
}

} // namespace
