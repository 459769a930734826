#include "AppQmlEngine.h"
#include "DrawnItems.h"
#include "SaveTestSupport.h"
#include "ScaledDrawing.h"
#include "Settle.h"
#include "TuvalekTest.h"
#include "components/AppLanguage.h"
#include "components/FontMap.h"
#include "components/LanguageManager.h"
#include "coordinators/StartupSettings.h"
#include "world_cities/WorldCitySlots.h"

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <map>
#include <memory>

// The one-point lines between the rows of the lists (world cities, reminders, their
// delete and reorder screens, the settings menu, the Dark mode page) and around the
// buttons of a question, on a desktop scaled 1, 1.25, 1.5 and 2 times, in English and
// Arabic: every line is as thick as every other, the whole number of device pixels
// nearest to a point. Rectangles one point high came out 2, 1 and 2 pixels in one list at 1.25,
// as their fractional places fell.
namespace {

struct DividedScreen
{
    const char *name;
    const char *qml;
};

const DividedScreen kDividedScreens[] = {
    {"world cities", "WorldCitiesView { width: 390; height: 844 }"},
    {"reorder world cities", "ChangeOrderWorldCities { width: 390; height: 844 }"},
    {"delete world cities", "DeleteWorldCities { width: 390; height: 844 }"},
    {"reminders", "RemindersView { width: 390; height: 844 }"},
    {"reorder reminders", "ChangeOrderReminders { width: 390; height: 844 }"},
    {"delete reminders", "DeleteReminders { width: 390; height: 844 }"},
    {"settings menu", "ApplicationSettings { width: 390; height: 844 }"},
    {"dark mode", "DarkMode { width: 390; height: 844 }"},
    {"question", "TwoButtonAlert { width: 390; height: 844; title: \"NOTIFICATION_PROMPT_TITLE\";"
                 " message: \"NOTIFICATION_PROMPT_MSG\"; button0: \"DONT_ALLOW\"; button1: \"ALLOW\" }"},
};

// Device pixels of a line one point thick at each scale.
const std::map<double, int> kOnePointPixels = {{1.0, 1}, {1.25, 1}, {1.5, 2}, {2.0, 2}};

class ListDividersScaleTest : public TuvalekTest
{
protected:
    void TearDown() override
    {
        LanguageManager::instance()->apply(2);
        AppLanguage::setAppLanguageIndex(0);
        TuvalekTest::TearDown();
    }

    // A place, four world cities, three reminders and the Dark mode page's schedule
    // shown, so that each screen lists several rows.
    void storeLists()
    {
        StartupSettings::writeFirstOpenDefaults(store());
        storeMakkah(store());
        store().setBool("show_important_notice", false);
        WorldCitySlots cities(&store());
        cities.appendCity({"Istanbul", "TR", 41.01384, 28.94966, 39, 3, "Europe/Istanbul"}, true);
        cities.appendCity({"Jakarta", "ID", -6.21462, 106.84513, 8, 7, "Asia/Jakarta"}, true);
        cities.appendCity({"Kathmandu", "NP", 27.70169, 85.3206, 1317, 5.75, "Asia/Kathmandu"}, true);
        cities.appendCity({"New York City", "US", 40.71427, -74.00597, 57, -4, "America/New_York"}, true);
        storeReminder(store(), 1, {.name = "Quran", .prayers = {0}});
        storeReminder(store(), 2, {.name = "Duha", .prayers = {1}, .amount = "20", .relation = "after", .on = false});
        storeReminder(store(), 3, {.name = "Evening adhkar", .prayers = {3}, .amount = "75", .relation = "after"});
        store().setInt("increment_value_reminders", 4);
        store().setInt("all_change_order_reminders_1", 3);
        store().setInt("all_change_order_reminders_2", 1);
        store().setInt("all_change_order_reminders_3", 2);
        store().setBool("auto_mode", false);
        store().setBool("is_turn_on_scheduled", true);
        store().setBool("choose_ishaa_to_fajr", true);
        processEvents();
    }
};

// The drawn lines one point thick: items with contents one point across and longer than
// that, hairlines left out (a hairline is one device pixel, one point only at 1).
QList<QQuickItem *> onePointLines(const QQuickWindow &window, Qt::Orientation orientation)
{
    QList<QQuickItem *> lines;
    for (QQuickItem *item : drawnItems(window)) {
        if (!(item->flags() & QQuickItem::ItemHasContents))
            continue;
        const bool horizontal = orientation == Qt::Horizontal;
        const qreal across = horizontal ? item->height() : item->width();
        const qreal along = horizontal ? item->width() : item->height();
        const QVariant points = item->property("points");
        if (qFuzzyCompare(across, 1.0) && along > 20 && (!points.isValid() || points.toReal() > 0))
            lines << item;
    }
    return lines;
}

// The part of the 390 x 844 window that the item's clipping ancestors leave it, in the
// window's points.
QRectF inFullView(const QQuickItem *item)
{
    QRectF view(0, 0, 390, 844);
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (up->clip())
            view &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
    }
    return view;
}

// The rows (or columns, for an upright line) of device pixels that drawing the line
// changed visibly, a third of the way along it (clear of an upright line from its
// middle): those that changed at least a third as much as the most changed one.
int drawnThickness(const QImage &with, const QImage &without, const QQuickItem *line, Qt::Orientation orientation,
                   qreal ratio)
{
    const QRectF box = line->mapRectToScene(QRectF(0, 0, line->width(), line->height()));
    const bool horizontal = orientation == Qt::Horizontal;
    const int start = int(std::floor((horizontal ? box.top() : box.left()) * ratio)) - 3;
    const int along = int((horizontal ? box.left() + box.width() / 3 : box.top() + box.height() / 3) * ratio);
    std::vector<int> change;
    for (int i = start; i < start + int(std::ceil(ratio)) + 7; ++i) {
        const QPoint p = horizontal ? QPoint(along, i) : QPoint(i, along);
        const QColor a = with.pixelColor(p);
        const QColor b = without.pixelColor(p);
        change.push_back(std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()));
    }
    const int most = *std::max_element(change.begin(), change.end());
    if (most == 0)
        return 0;
    return int(std::count_if(change.begin(), change.end(), [most](int c) { return 3 * c >= most; }));
}

TEST_F(ListDividersScaleTest, EveryLineOfAListOneThicknessAtEveryScale)
{
    if (!ScaledDrawing::inChild()) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (const auto &[scale, pixels] : kOnePointPixels) {
            SCOPED_TRACE(scale);
            EXPECT_TRUE(ScaledDrawing::runAt(scale, dir.filePath(QStringLiteral("lists-%1.png").arg(scale))));
        }
        return;
    }
    ASSERT_TRUE(registerApplicationFonts());
    storeLists();
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    ASSERT_EQ(kOnePointPixels.count(scale), 1u);
    const int expected = kOnePointPixels.at(scale);
    for (const int language : {2, 1}) {
        SCOPED_TRACE(language == 1 ? "Arabic" : "English");
        LanguageManager::instance()->apply(language);
        AppLanguage::setAppLanguageIndex(language);
        for (const DividedScreen &screen : kDividedScreens) {
            SCOPED_TRACE(screen.name);
            QStringList warnings;
            std::unique_ptr<QQmlEngine> engine = makeAppQmlEngine(warnings);
            std::unique_ptr<QQuickWindow> window;
            const QByteArray qml = QByteArray("import QtQuick\nimport Tuvalek\n") + screen.qml + '\n';
            QQuickItem *root = showQmlInWindow(*engine, qml, QUrl(QStringLiteral("qrc:/components-tests/Divided.qml")),
                                               QSize(390, 844), window, warnings);
            ASSERT_NE(root, nullptr) << warnings.join(u'\n').toStdString();
            // The lists settled after their first frame.
            ASSERT_TRUE(Settle::still(*window));
            const qreal ratio = window->effectiveDevicePixelRatio();
            ASSERT_DOUBLE_EQ(ratio, scale);
            // Lines in full view, with the pixels on either side of them (a line half
            // scrolled out of its list shows in part).
            std::vector<std::pair<QQuickItem *, Qt::Orientation>> lines;
            for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
                for (QQuickItem *line : onePointLines(*window, orientation)) {
                    const QRectF box = line->mapRectToScene(QRectF(0, 0, line->width(), line->height()));
                    const QMarginsF clear = orientation == Qt::Horizontal ? QMarginsF(0, 4, 0, 4) : QMarginsF(4, 0, 4, 0);
                    if (inFullView(line).contains(box + clear))
                        lines.emplace_back(line, orientation);
                }
            }
            EXPECT_GE(lines.size(), 2u) << "lines to compare";
            const QImage with = window->grabWindow();
            for (const auto &[line, orientation] : lines)
                line->setOpacity(0);
            const QImage without = window->grabWindow();
            std::vector<int> thicknesses;
            for (const auto &[line, orientation] : lines)
                thicknesses.push_back(drawnThickness(with, without, line, orientation, ratio));
            EXPECT_EQ(thicknesses, std::vector<int>(lines.size(), expected)) << "device pixels of each line, in order";
            EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
            window.reset();
        }
    }
}

} // namespace
