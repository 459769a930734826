#include "QmlWindowTest.h"
#include "components/AppLanguage.h"
#include "components/FontMap.h"
#include "components/LanguageManager.h"
#include "TuvalekTest.h"

#include <QEventLoop>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

// Arabic mirrors the screens: the marks that lead somewhere point the other way, the
// back controls sit at the right and point right, and the rows that swipe run from the
// right. Checked on what is drawn, so a glyph the text engine mirrors by itself or a
// double mirroring shows up.
namespace {

class RightToLeftTest : public QmlWindowTest
{
protected:
    // The body inside a white, mirrored-as-the-application's window, drawn once.
    QQuickItem *show(int language, const QString &body)
    {
        LanguageManager::instance()->apply(language);
        const QByteArray qml = QStringLiteral(R"(
import QtQuick
import Tuvalek
Rectangle {
    width: 390; height: 844
    color: "#FFFFFF"
    LayoutMirroring.enabled: LanguageManager.rightToLeft
    LayoutMirroring.childrenInherit: true
    %1
}
)").arg(body).toUtf8();
        return showDocument(qml, QStringLiteral("qrc:/shell-tests/Mirrored.qml"), QSize(390, 844));
    }

    QQuickItem *find(QQuickItem *root, const char *name) const
    {
        return root->findChild<QQuickItem *>(QString::fromLatin1(name));
    }

    // +1 when the ink of the item points right (its middle rows reach further right than
    // its top rows, as in ">"), -1 when it points left, 0 when nothing is drawn.
    int pointing(QQuickItem *item) const
    {
        const QImage frame = m_window->grabWindow();
        const qreal ratio = m_window->effectiveDevicePixelRatio();
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QRect pixels = QRectF(box.topLeft() * ratio, box.size() * ratio).toAlignedRect()
                                 .intersected(frame.rect());
        QList<QPair<int, double>> rows; // row, mean x of the ink in that row
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            double sum = 0;
            int count = 0;
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                if (qGray(frame.pixel(x, y)) < 230) {
                    sum += x;
                    ++count;
                }
            }
            if (count > 0)
                rows.append({y, sum / count});
        }
        if (rows.size() < 3)
            return 0;
        const double top = rows.first().second;
        const double middle = rows[rows.size() / 2].second;
        return middle > top ? 1 : -1;
    }
};

TEST_F(RightToLeftTest, ChevronsPointTheWayOfTheLanguage)
{
    const struct
    {
        const char *body;
        const char *chevron;
        int english; // +1 right, -1 left
    } cases[] = {
        {R"(SettingsLinkRow { y: 100; width: 390; text: "LANGUAGE"; subtitle: "English" })", "rowChevron", +1},
        {R"(TimeZoneChevron { x: 100; y: 100 })", "rowChevron", +1},
        {R"(SettingsBackButton { y: 100 })", "backChevron", -1},
        {R"(SettingsMenuBack { y: 100 })", "backChevron", -1},
        {R"(TimeZoneNavigationBar { y: 100; width: 390; title: "SETTINGS" })", "backChevron", -1},
    };
    for (const auto &c : cases) {
        for (int language : {2, 1}) {
            SCOPED_TRACE(testing::Message() << c.body << " language " << language);
            QQuickItem *root = show(language, QString::fromLatin1(c.body));
            ASSERT_NE(root, nullptr) << m_warnings.join('\n').toStdString();
            QQuickItem *chevron = find(root, c.chevron);
            ASSERT_NE(chevron, nullptr);
            EXPECT_EQ(pointing(chevron), language == 1 ? -c.english : c.english);
        }
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

// A back control leads its bar: the chevron comes before the words in reading order, at
// the left in English and at the right in Arabic.
TEST_F(RightToLeftTest, BackControlsLeadFromTheReadingStart)
{
    for (const char *body : {R"(SettingsBackButton { y: 100; anchors.left: parent.left })",
                             R"(SettingsMenuBack { y: 100; anchors.left: parent.left })"}) {
        for (int language : {2, 1}) {
            SCOPED_TRACE(testing::Message() << body << " language " << language);
            QQuickItem *root = show(language, QString::fromLatin1(body));
            ASSERT_NE(root, nullptr) << m_warnings.join('\n').toStdString();
            QQuickItem *chevron = find(root, "backChevron");
            ASSERT_NE(chevron, nullptr);
            QQuickItem *control = chevron->parentItem()->parentItem();
            const double chevronCentre = chevron->mapToScene(QPointF(chevron->width() / 2, 0)).x();
            const double controlCentre = control->mapToScene(QPointF(control->width() / 2, 0)).x();
            if (language == 1) {
                EXPECT_GT(chevronCentre, controlCentre);
                EXPECT_GT(control->mapToScene(QPointF(0, 0)).x(), 195.0); // the right half
            } else {
                EXPECT_LT(chevronCentre, controlCentre);
            }
        }
    }
}

// The look editor's preview card has its menu button at the leading side, as the home tab
// has: at the card's left in English, at its right in Arabic.
TEST_F(RightToLeftTest, TheLookCardsMenuButtonLeads)
{
    for (int language : {2, 1}) {
        SCOPED_TRACE(testing::Message() << "language " << language);
        QQuickItem *root = show(language, QStringLiteral(R"(LookCustomizationComp { objectName: "card"; x: 45; y: 100 })"));
        ASSERT_NE(root, nullptr) << m_warnings.join('\n').toStdString();
        QQuickItem *card = find(root, "card");
        QQuickItem *button = find(root, "cardMenuButton");
        ASSERT_NE(card, nullptr);
        ASSERT_NE(button, nullptr);
        const QRectF box = button->mapRectToItem(card, QRectF(0, 0, button->width(), button->height()));
        if (language == 1)
            EXPECT_NEAR(card->width() - box.right(), 5.0, 0.5) << "from the card's right";
        else
            EXPECT_NEAR(box.left(), 5.0, 0.5) << "from the card's left";
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

// The first item under `root` (itself included) that is a `type`.
QQuickItem *firstOfType(QQuickItem *root, const char *type)
{
    if (root->inherits(type))
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = firstOfType(child, type))
            return found;
    }
    return nullptr;
}

// The title of a settings page's bar stays clear of the way back and takes two lines at
// most, in every language, at the narrowest window (320) and the usual one: a title that
// two lines in the middle of the bar do not hold moves beside the way back, as the
// Indonesian date-and-time page's did, which took four.
TEST_F(RightToLeftTest, BarTitlesTakeTwoLinesClearOfTheWayBack)
{
    for (const char *title : {"TIMEZONE_AND_DST_SETTINGS", "Prayer Times Calculation Method", "ADJUST_PRAYER_TIMES", "HIJRI_CALENDAR"}) {
        for (int width : {320, 390}) {
            for (int language : {1, 2, 3, 4, 5}) {
                SCOPED_TRACE(testing::Message() << title << " at " << width << " language " << language);
                QQuickItem *root = show(language, QStringLiteral(R"(TimeZoneNavigationBar { y: 100; width: %1; title: "%2" })")
                                                      .arg(width)
                                                      .arg(QString::fromLatin1(title)));
                ASSERT_NE(root, nullptr) << m_warnings.join('\n').toStdString();
                QQuickItem *titleView = find(root, "barTitle");
                QQuickItem *chevron = find(root, "backChevron");
                ASSERT_NE(titleView, nullptr);
                ASSERT_NE(chevron, nullptr);
                QQuickItem *text = firstOfType(titleView, "QQuickText");
                ASSERT_NE(text, nullptr);
                EXPECT_LE(text->property("lineCount").toInt(), 2) << text->property("text").toString().toStdString();
                const QRectF titleBox = titleView->mapRectToScene(QRectF(0, 0, titleView->width(), titleView->height()));
                QQuickItem *back = chevron->parentItem()->parentItem();
                const QRectF backBox = back->mapRectToScene(QRectF(0, 0, back->width(), back->height()));
                EXPECT_FALSE(titleBox.intersects(backBox));
                EXPECT_GE(titleBox.left(), 0.0);
                EXPECT_LE(titleBox.right(), double(width));
            }
        }
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

// A switch that is on has its knob at the trailing end: at the right in English, at the
// left in Arabic; one that is off at the other end. Read from the drawn pixels: the mean x
// of the white knob along the middle row of the track.
TEST_F(RightToLeftTest, SwitchKnobsFollowTheReadingDirection)
{
    for (bool on : {true, false}) {
        for (int language : {2, 1}) {
            SCOPED_TRACE(testing::Message() << (on ? "on" : "off") << " language " << language);
            QQuickItem *root = show(language, QStringLiteral(R"(TimeZoneSwitchRow { y: 100; width: 390; text: "AUTOMATIC"; on: %1 })")
                                                  .arg(on ? QStringLiteral("true") : QStringLiteral("false")));
            ASSERT_NE(root, nullptr) << m_warnings.join('\n').toStdString();
            QQuickItem *control = firstOfType(root, "QQuickSwitch");
            ASSERT_NE(control, nullptr);
            auto *track = qvariant_cast<QQuickItem *>(control->property("indicator"));
            ASSERT_NE(track, nullptr);
            // The switch stands at the trailing edge of its row.
            const QRectF box = track->mapRectToScene(QRectF(0, 0, track->width(), track->height()));
            if (language == 1)
                EXPECT_LT(box.center().x(), 195.0);
            else
                EXPECT_GT(box.center().x(), 195.0);

            const QImage frame = m_window->grabWindow();
            const qreal ratio = m_window->effectiveDevicePixelRatio();
            const int y = int(box.center().y() * ratio);
            double sum = 0;
            int count = 0;
            for (int x = int((box.left() + 4) * ratio); x < int((box.right() - 4) * ratio); ++x) {
                if (qGray(frame.pixel(x, y)) > 250) {
                    sum += x;
                    ++count;
                }
            }
            ASSERT_GT(count, 10) << "no knob drawn";
            const bool knobAtRight = sum / count / ratio > box.center().x();
            const bool trailingEnd = language == 1 ? !knobAtRight : knobAtRight;
            EXPECT_EQ(trailingEnd, on);
        }
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

// The adjustment slider runs the way of its step buttons: in Arabic the plus button is at
// the left, and so are the larger values, the "120" under them and the handle at 120; a
// real click near the plus end gives a positive offset.
TEST_F(RightToLeftTest, AdjustmentSliderRunsTheWayOfItsStepButtons)
{
    for (int language : {2, 1}) {
        SCOPED_TRACE(language);
        store().setString(QStringLiteral("prayer_times_adjustment"), QStringLiteral("Asr"));
        store().setDouble(QStringLiteral("times_adjustment_Asr"), 120.0);
        QQuickItem *root = show(language, QStringLiteral("ChangeTimesAdjustment { anchors.fill: parent }"));
        ASSERT_NE(root, nullptr) << m_warnings.join('\n').toStdString();
        const auto centreX = [](QQuickItem *item) { return item->mapToScene(QPointF(item->width() / 2, 0)).x(); };
        QQuickItem *plus = find(root, "plusButton");
        QQuickItem *minus = find(root, "minusButton");
        QQuickItem *slider = firstOfType(root, "QQuickSlider");
        ASSERT_TRUE(plus && minus && slider);
        auto *handle = qvariant_cast<QQuickItem *>(slider->property("handle"));
        ASSERT_NE(handle, nullptr);
        QQuickItem *highest = nullptr;
        QQuickItem *lowest = nullptr;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (item->inherits("QQuickText")) {
                const QString text = item->property("text").toString().remove(QChar(0x200E));
                if (text == QLatin1String("120"))
                    highest = item;
                else if (text == QLatin1String("-120"))
                    lowest = item;
            }
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(root);
        ASSERT_TRUE(highest && lowest);

        const bool plusAtLeft = centreX(plus) < centreX(minus);
        EXPECT_EQ(plusAtLeft, language == 1);
        EXPECT_EQ(centreX(highest) < centreX(lowest), plusAtLeft);
        EXPECT_EQ(centreX(handle) < centreX(slider), plusAtLeft) << "the handle at 120";

        // A click a fifth of the way in from the plus end.
        const QRectF track = slider->mapRectToScene(QRectF(0, 0, slider->width(), slider->height()));
        const double x = plusAtLeft ? track.left() + track.width() / 5 : track.right() - track.width() / 5;
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPointF(x, track.center().y()).toPoint());
        processEvents();
        EXPECT_GT(slider->property("value").toDouble(), 30.0);
        EXPECT_LT(slider->property("value").toDouble(), 120.0);
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

// The looks of the look editor start at the right in Arabic, so a swipe runs through
// them in the reading order; its clock groups run left to right in every language.
TEST_F(RightToLeftTest, TheLooksRunInTheReadingOrderAndTheClockGroupsLeftToRight)
{
    const struct { const char *name; bool followsTheLanguage; } lists[] = {
        {"looks", true},
        {"clockGroups", false},
    };
    for (int language : {2, 1}) {
        SCOPED_TRACE(language);
        QQuickItem *root = show(language, QStringLiteral("LookCustomization { anchors.fill: parent }"));
        ASSERT_NE(root, nullptr) << m_warnings.join('\n').toStdString();
        for (const auto &list : lists) {
            SCOPED_TRACE(list.name);
            QQuickItem *item = find(root, list.name);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->property("effectiveLayoutDirection").toInt(),
                      language == 1 && list.followsTheLanguage ? int(Qt::RightToLeft) : int(Qt::LeftToRight));
        }
    }
}

} // namespace
