#include "AppQmlEngine.h"
#include "DrawnItems.h"
#include "HandClicks.h"
#include "ShellAppFixture.h"
#include "shell/PressRouter.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTest>

namespace {

using PressRouterTest = ShellAppTest;

// Rows that a tap on their cross removes, with a mark that counts its taps, and that count
// the taps on themselves; a button; and a row that opens a screen over them all, which
// counts its own taps.
constexpr char kScene[] = R"(import QtQuick
import QtQuick.Controls.Basic
import Tuvalek
Window { width: 300; height: 400; visible: true
  property int rowTaps: 0
  property int marks: 0
  property int buttonClicks: 0
  property int openings: 0
  property int screenTaps: 0
  ListModel { id: rows; ListElement { n: 1 } ListElement { n: 2 } ListElement { n: 3 } }
  Column { width: parent.width
    Repeater { objectName: 'rows'; model: rows
      Rectangle { width: 300; height: 60; border.width: 1
        TapHandler { onTapped: rowTaps++ }
        Rectangle { objectName: 'mark'; x: 180; width: 60; height: 60; color: 'silver'
          TapHandler { onTapped: marks++ } }
        Rectangle { objectName: 'cross'; x: 240; width: 60; height: 60; color: 'grey'
          TapHandler { onTapped: rows.remove(index) } } } } }
  Button { objectName: 'button'; y: 200; width: 120; height: 50; text: 'b'; onClicked: buttonClicks++ }
  Rectangle { objectName: 'opener'; y: 260; width: 300; height: 60; color: 'grey'
    TapHandler { onTapped: { openings++; screen.visible = true; PresentationStack.shown(screen) } } }
  Item { id: screen; anchors.fill: parent; visible: false
    TapHandler { onTapped: screenTaps++ } } }
)";

// One press works one control, a pen's as a mouse's: a tap on a row's mark marks it and
// does not tap the row, a tap on its cross removes that row; the second tap of a double tap reaches only what took the
// first, while it still lies there (the next row, slid up under the cross, stays), and
// nothing when the first opened a screen; a button takes a pen's tap as a click. Taps an
// interval apart are two. Before, Qt Quick handed a pen's tablet events straight to the
// tap handlers, and the rule never saw them: one tap on a mark marked the row and tapped
// it, a double tap on a cross removed two rows, and the second tap of a double tap on
// what opens a screen tapped the screen and opened it again.
TEST_F(PressRouterTest, APensTapsFollowTheRulesOfTheMouse)
{
    enum class Pointer { Mouse, Pen };
    enum class On { Cross, Mark, Row, Button, Opener };
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const struct
    {
        const char *name;
        On on;
        QList<int> gaps;
        int rowsLeft;
        int marks;
        int rowTaps;
        int buttonClicks;
        int openings;
    } cases[] = {
        {"one tap on a cross", On::Cross, {}, 2, 0, 0, 0, 0},
        {"a double tap on a cross, 60 ms", On::Cross, {60}, 2, 0, 0, 0, 0},
        {"a double tap on a cross, 150 ms", On::Cross, {150}, 2, 0, 0, 0, 0},
        {"two taps on a cross an interval apart", On::Cross, {interval + 100}, 1, 0, 0, 0, 0},
        {"one tap on a mark", On::Mark, {}, 3, 1, 0, 0, 0},
        {"a double tap on a mark, 100 ms", On::Mark, {100}, 3, 2, 0, 0, 0},
        {"one tap on a row", On::Row, {}, 3, 0, 1, 0, 0},
        {"one tap on the button", On::Button, {}, 3, 0, 0, 1, 0},
        {"a double tap on what opens a screen, 100 ms", On::Opener, {100}, 3, 0, 0, 0, 1},
    };

    QStringList warnings;
    const std::unique_ptr<QQmlEngine> engine = makeAppQmlEngine(warnings);
    QQmlComponent sceneType(engine.get());
    sceneType.setData(kScene, QUrl(QStringLiteral("qrc:/press-router-tests/Scene.qml")));
    for (const Pointer pointer : {Pointer::Mouse, Pointer::Pen}) {
        SCOPED_TRACE(pointer == Pointer::Pen ? "pen" : "mouse");
        for (const auto &c : cases) {
            SCOPED_TRACE(c.name);
            const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(sceneType.create()));
            ASSERT_TRUE(window) << sceneType.errorString().toStdString();
            ASSERT_TRUE(showAndWaitForFrame(*window));
            const char *const target = c.on == On::Button ? "button"
                : c.on == On::Opener                       ? "opener"
                : c.on == On::Mark                         ? "mark"
                                                           : "cross";
            QQuickItem *const item = drawnItemNamed(*window, QLatin1String(target));
            ASSERT_NE(item, nullptr);
            const QPoint at = c.on == On::Row ? QPoint(60, 30) : Settle::centreOf(item);
            ASSERT_TRUE(Settle::inputTaken());

            if (pointer == Pointer::Pen) {
                Pen pen(window.get());
                pen.tap(at);
                for (const int gap : c.gaps)
                    pen.tap(at, gap);
            } else {
                Hand hand(window.get());
                hand.click(at);
                for (const int gap : c.gaps)
                    hand.click(at, gap);
            }
            processEvents();
            QQuickItem *const rows = drawnItemNamed(*window, QStringLiteral("rows"));
            ASSERT_NE(rows, nullptr);
            EXPECT_EQ(rows->property("count").toInt(), c.rowsLeft);
            EXPECT_EQ(window->property("marks").toInt(), c.marks);
            EXPECT_EQ(window->property("rowTaps").toInt(), c.rowTaps);
            EXPECT_EQ(window->property("buttonClicks").toInt(), c.buttonClicks);
            EXPECT_EQ(window->property("openings").toInt(), c.openings);
            EXPECT_EQ(window->property("screenTaps").toInt(), 0);
        }
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

} // namespace
