#include "QmlWindowTest.h"
#include "Settle.h"
#include "components/LanguageManager.h"

#include <QColor>
#include <QImage>
#include <QMetaObject>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>

// The look editor's strip of clock groups under the looks: a page of four faces for each
// group, which runs left to right in every language (face 1 at the left, group 1 the first
// page at the left) while the looks above it follow the language's direction, and nothing
// under it tells the pages apart.
namespace {

class LookClockStripTest : public QmlWindowTest
{
protected:
    // The editor filling a new window of `size`, drawn once.
    QQuickItem *showEditor(QSize size)
    {
        const QByteArray qml = QStringLiteral(R"(
import QtQuick
import Tuvalek
LookCustomization { width: %1; height: %2 }
)").arg(size.width()).arg(size.height()).toUtf8();
        return showDocument(qml, QStringLiteral("qrc:/clock-tests/LookClockStrip.qml"), size);
    }
};

// The page of `list` at `index`, null while the list has made no item for it.
QQuickItem *pageOf(QQuickItem *list, int index)
{
    QQuickItem *page = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, page), Q_ARG(int, index));
    return page;
}

// The items under `root` (itself included) that have the QML property `name`.
QList<QQuickItem *> withProperty(QQuickItem *root, const char *name)
{
    QList<QQuickItem *> found;
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (item->property(name).isValid())
            found.append(item);
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(root);
    return found;
}

// The row of faces on a page of the strip.
QQuickItem *clockOf(QQuickItem *page)
{
    const QList<QQuickItem *> clocks = withProperty(page, "kindClock");
    return clocks.size() == 1 ? clocks.first() : nullptr;
}

// The faces of a row, face 1 first.
QList<QQuickItem *> facesOf(QQuickItem *clock)
{
    QList<QQuickItem *> faces = withProperty(clock, "number");
    std::sort(faces.begin(), faces.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->property("number").toInt() < b->property("number").toInt();
    });
    return faces;
}

double centreX(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).x();
}

TEST_F(LookClockStripTest, RunsLeftToRightInEveryLanguageWithNothingUnderIt)
{
    const struct { int language; bool looksFromTheRight; } rows[] = {
        {2, false}, // English
        {1, true},  // Arabic
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << "language " << row.language);
        LanguageManager::instance()->apply(row.language);
        // The middle look and the middle group, so that a page stands on either side.
        store().setInt(QStringLiteral("look_position"), 1);
        store().setInt(QStringLiteral("tab_num_bottom_clock"), 2);
        store().setString(QStringLiteral("choose_clock"), QStringLiteral("2_2"));
        store().setInt(QStringLiteral("choose_clock_value"), 6);
        QQuickItem *root = showEditor(QSize(390, 844));
        ASSERT_NE(root, nullptr) << m_warnings.join(u'\n').toStdString();
        // Followed by guards across the waits and the tap below.
        const QPointer<QQuickItem> looks = root->findChild<QQuickItem *>(QStringLiteral("looks"));
        const QPointer<QQuickItem> groups = root->findChild<QQuickItem *>(QStringLiteral("clockGroups"));
        ASSERT_TRUE(looks && groups);
        // Every page made, on the shown ones, and the faces of each placed in their row.
        const auto laidOut = [&] {
            if (!looks || !groups)
                return true;
            for (QQuickItem *list : {looks.data(), groups.data()}) {
                if (list->property("currentIndex").toInt() != 1)
                    return false;
                for (int index = 0; index < 3; ++index) {
                    if (!pageOf(list, index))
                        return false;
                }
            }
            for (int index = 0; index < 3; ++index) {
                QQuickItem *clock = clockOf(pageOf(groups, index));
                const QList<QQuickItem *> faces = clock ? facesOf(clock) : QList<QQuickItem *>();
                if (faces.size() != 4 || faces.first()->x() == faces.last()->x())
                    return false;
            }
            return true;
        };
        ASSERT_TRUE(Settle::until(laidOut));
        ASSERT_TRUE(looks && groups) << "the editor let a strip go while it was laid out";

        // Group 1 on the first page at the left, the third page's faces a pixel larger.
        for (int index = 0; index < 3; ++index) {
            QQuickItem *clock = clockOf(pageOf(groups, index));
            ASSERT_NE(clock, nullptr) << "page " << index;
            EXPECT_EQ(clock->property("kindClock").toInt(), index + 1) << "page " << index;
            EXPECT_EQ(clock->property("sizeClock").toDouble(), index == 2 ? 71.0 : 70.0) << "page " << index;
        }
        EXPECT_EQ(groups->property("effectiveLayoutDirection").toInt(), int(Qt::LeftToRight));
        EXPECT_LT(centreX(pageOf(groups, 0)), centreX(pageOf(groups, 1)));
        EXPECT_LT(centreX(pageOf(groups, 1)), centreX(pageOf(groups, 2)));
        const QList<QQuickItem *> faces = facesOf(clockOf(groups->property("currentItem").value<QQuickItem *>()));
        ASSERT_EQ(faces.size(), 4);
        EXPECT_LT(centreX(faces[0]), centreX(faces[1]));
        EXPECT_LT(centreX(faces[2]), centreX(faces[3]));
        EXPECT_LT(centreX(faces[0]), centreX(faces[3]));
        // The shown faces lie within the window.
        EXPECT_GE(faces[0]->mapToScene(QPointF(0, 0)).x(), 0.0);
        EXPECT_LE(faces[3]->mapToScene(QPointF(faces[3]->width(), 0)).x(), 390.0);

        // The looks above keep the language's direction.
        EXPECT_EQ(looks->property("effectiveLayoutDirection").toInt(),
                  int(row.looksFromTheRight ? Qt::RightToLeft : Qt::LeftToRight));
        EXPECT_EQ(centreX(pageOf(looks, 0)) > centreX(pageOf(looks, 1)), row.looksFromTheRight);

        // Under the strip the page is bare to the foot of the window: no marks of the
        // shown page, nothing else.
        const QImage frame = m_window->grabWindow().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = m_window->effectiveDevicePixelRatio();
        const double stripBottom = groups->mapToScene(QPointF(0, groups->height())).y();
        ASSERT_LT(stripBottom, 844.0 - 10);
        const QRgb foot = frame.pixel(0, frame.height() - 1);
        int drawn = 0;
        for (int y = int(std::ceil((stripBottom + 1) * ratio)); y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x)
                drawn += frame.pixel(x, y) != foot;
        }
        EXPECT_EQ(drawn, 0) << "pixels drawn under the strip";

        // A tap on the strip beside the faces picks nothing.
        const QPointF beside = groups->mapToScene(QPointF(4, groups->height() / 2));
        ASSERT_LT(beside.x(), faces[0]->mapToScene(QPointF(0, 0)).x());
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, beside.toPoint());
        processEvents();
        EXPECT_EQ(store().string(QStringLiteral("choose_clock")), QStringLiteral("2_2"));
        EXPECT_EQ(store().intValue(QStringLiteral("choose_clock_value")), 6);
        EXPECT_EQ(store().intValue(QStringLiteral("tab_num_bottom_clock")), 2);
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
}

// A face's round ground is drawn whole, on every page and in a window low enough that the
// editor is drawn smaller: no column of the page shows through it. Qt Quick's software
// renderer (the tests', and the application's where there is no GPU) draws a circle of
// odd diameter, as the third page's 71 px faces would be, as four quarters around a strip
// a pixel wide, which a drawing at a smaller scale can lose.
TEST_F(LookClockStripTest, TheFacesGroundsAreWholeInEveryWindow)
{
    const struct { int group; QSize window; } rows[] = {
        {3, QSize(390, 580)}, {3, QSize(390, 844)}, {3, QSize(320, 600)}, {1, QSize(390, 580)}, {2, QSize(350, 610)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << "group " << row.group << ", " << row.window.width() << " x "
                                        << row.window.height());
        store().setInt(QStringLiteral("tab_num_bottom_clock"), row.group);
        // Face 2 picked, so that the full dial (face 4) shows its plain ground.
        store().setString(QStringLiteral("choose_clock"), QStringLiteral("%1_2").arg(row.group));
        store().setInt(QStringLiteral("choose_clock_value"), 2 + 4 * (row.group - 1));
        QQuickItem *root = showEditor(row.window);
        ASSERT_NE(root, nullptr) << m_warnings.join(u'\n').toStdString();
        const QPointer<QQuickItem> groups = root->findChild<QQuickItem *>(QStringLiteral("clockGroups"));
        ASSERT_TRUE(groups);
        QList<QQuickItem *> faces;
        ASSERT_TRUE(Settle::until([&] {
            if (!groups)
                return true;
            auto *page = groups->property("currentItem").value<QQuickItem *>();
            QQuickItem *clock = page && groups->property("currentIndex").toInt() == row.group - 1 ? clockOf(page) : nullptr;
            faces = clock ? facesOf(clock) : QList<QQuickItem *>();
            return faces.size() == 4 && faces.first()->x() != faces.last()->x();
        }));
        ASSERT_TRUE(groups) << "the editor let the strip of groups go while it was laid out";

        // A quarter of the way down the full dial, across its middle, where the dials
        // have no mark: the white ground under the dial's light veil, every pixel.
        const QImage frame = m_window->grabWindow().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = m_window->effectiveDevicePixelRatio();
        QQuickItem *dial = faces[3];
        const QPointF from = dial->mapToScene(QPointF(dial->width() * 0.3, dial->height() * 0.25)) * ratio;
        const QPointF to = dial->mapToScene(QPointF(dial->width() * 0.7, dial->height() * 0.25)) * ratio;
        ASSERT_GT(to.x() - from.x(), 10.0);
        QStringList dark;
        for (int x = int(std::ceil(from.x())); x <= int(std::floor(to.x())); ++x) {
            const QRgb pixel = frame.pixel(x, int(from.y()));
            if (qGray(pixel) < 200)
                dark << QStringLiteral("%1: %2").arg(x).arg(QColor(pixel).name());
        }
        EXPECT_TRUE(dark.isEmpty()) << dark.join(u' ').toStdString();
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
}

} // namespace
