#include "AppQmlEngine.h"
#include "DrawnItems.h"
#include "SaveTestSupport.h"
#include "ScaledDrawing.h"
#include "TuvalekTest.h"
#include "components/AppLanguage.h"
#include "components/FontMap.h"
#include "components/HairLine.h"
#include "components/LanguageManager.h"

#include <QCursor>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

// The "⋮" menus of the reminders and world cities tabs, opened with the mouse in windows
// 320 and 390 points wide, where the menu stands against the window's edge, on a desktop
// scaled 1, 1.25, 1.5 and 2 times, in English, Arabic and Indonesian: the box's border
// is drawn on all four sides, each as thick as a one-point line (a border of half a point
// lost its right and bottom sides in the software renderer at 1).
namespace {

const char *const kMenuScreens[] = {"RemindersView", "WorldCitiesView"};

const double kMenuScales[] = {1.0, 1.25, 1.5, 2.0};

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

// The menu declared under `root`, or none.
QObject *menuUnder(QQuickItem *root)
{
    for (QObject *child : root->findChildren<QObject *>()) {
        if (child->inherits("QQuickMenu"))
            return child;
    }
    return nullptr;
}

// The device pixels across `side` of `box` (in device pixels), at the middle of that
// side and from a few pixels outside it to a few inside, that differ between `with` and
// `without`.
int changedAcross(const QImage &with, const QImage &without, const QRectF &box, Qt::Edge side)
{
    const bool upright = side == Qt::LeftEdge || side == Qt::RightEdge;
    const qreal edge = side == Qt::LeftEdge ? box.left() : side == Qt::RightEdge ? box.right()
        : side == Qt::TopEdge                ? box.top()
                                             : box.bottom();
    const int along = int(upright ? box.center().y() : box.center().x());
    int changed = 0;
    for (int i = int(std::floor(edge)) - 4; i <= int(std::floor(edge)) + 4; ++i) {
        const QPoint p = upright ? QPoint(i, along) : QPoint(along, i);
        if (with.valid(p) && with.pixel(p) != without.pixel(p))
            ++changed;
    }
    return changed;
}

TEST_F(DropDownMenuBorderTest, TheMenusBoxHasItsWholeBorderAgainstTheWindowsEdge)
{
    if (!ScaledDrawing::inChild()) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (const double scale : kMenuScales) {
            SCOPED_TRACE(scale);
            EXPECT_TRUE(ScaledDrawing::runAt(scale, dir.filePath(QStringLiteral("menus-%1.png").arg(scale))));
        }
        return;
    }
    ASSERT_TRUE(registerApplicationFonts());
    storeMenuLists();
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    const int expected = HairLine::devicePixels(1, scale);
    for (const int language : {2, 1, 4}) {
        SCOPED_TRACE(language);
        LanguageManager::instance()->apply(language);
        AppLanguage::setAppLanguageIndex(language);
        for (const char *screen : kMenuScreens) {
            SCOPED_TRACE(screen);
            for (const int width : {320, 390}) {
                SCOPED_TRACE(width);
                QStringList warnings;
                std::unique_ptr<QQmlEngine> engine = makeAppQmlEngine(warnings);
                std::unique_ptr<QQuickWindow> window;
                const QByteArray qml = QStringLiteral("import QtQuick\nimport Tuvalek\n%1 { width: %2; height: 700 }\n")
                                           .arg(QLatin1String(screen))
                                           .arg(width)
                                           .toUtf8();
                QQuickItem *root = showQmlInWindow(*engine, qml, QUrl(QStringLiteral("qrc:/shell-tests/Menu.qml")),
                                                   QSize(width, 700), window, warnings);
                ASSERT_NE(root, nullptr) << warnings.join(u'\n').toStdString();
                ASSERT_DOUBLE_EQ(window->effectiveDevicePixelRatio(), scale);
                QQuickItem *button = drawnItemNamed(*window, QStringLiteral("moreButton"));
                ASSERT_NE(button, nullptr);
                const QPoint click = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
                // A menu opened at the pointer takes the cursor's place on the screen.
                QCursor::setPos(window->mapToGlobal(click));
                QTest::mouseClick(window.get(), Qt::LeftButton, {}, click);
                QObject *menu = menuUnder(root);
                ASSERT_NE(menu, nullptr);
                ASSERT_TRUE(QTest::qWaitFor([&] { return menu->property("opened").toBool(); }));
                auto *box = qvariant_cast<QQuickItem *>(menu->property("background"));
                ASSERT_NE(box, nullptr);
                auto *border = qvariant_cast<QObject *>(box->property("border"));
                ASSERT_NE(border, nullptr);
                const QRectF area = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
                const QRectF pixels(area.topLeft() * scale, area.size() * scale);

                const QImage with = window->grabWindow();
                border->setProperty("color", box->property("color"));
                const QImage without = window->grabWindow();
                std::vector<int> sides;
                for (const Qt::Edge side : {Qt::LeftEdge, Qt::TopEdge, Qt::RightEdge, Qt::BottomEdge})
                    sides.push_back(changedAcross(with, without, pixels, side));
                EXPECT_EQ(sides, std::vector<int>(4, expected))
                    << "device pixels of the border on the left, top, right and bottom; the box "
                    << area.x() << "," << area.y() << " " << area.width() << "x" << area.height() << " in a window "
                    << with.width() << " pixels wide";
                EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
            }
        }
    }
}

} // namespace
