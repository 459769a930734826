#include "AppQmlEngine.h"
#include "HandClicks.h"
#include "shell/PresentationStack.h"
#include "shell/PressRouter.h"
#include "ShellAppFixture.h"
#include "WindowSystemKeys.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QWindow>
#include <utility>

namespace {

using PresentationStackTest = ShellAppTest;

// The newest screen shown is the one that takes input; closing or destroying it gives
// input back to the one it was shown over.
TEST_F(PresentationStackTest, NewestShownTakesInput)
{
    PresentationStack &stack = *PresentationStack::instance();
    ASSERT_EQ(stack.top(), nullptr);
    QSignalSpy changes(&stack, &PresentationStack::topChanged);

    QObject mainView;
    auto menuScreen = std::make_unique<QObject>();
    QObject alert;
    stack.shown(&mainView);
    stack.shown(menuScreen.get());
    EXPECT_EQ(stack.top(), menuScreen.get());
    stack.shown(&alert);
    EXPECT_EQ(stack.top(), &alert);
    stack.hidden(&alert);
    EXPECT_EQ(stack.top(), menuScreen.get());

    // Shown again while shown: it moves to the top once, and one hide takes it out.
    stack.shown(&mainView);
    EXPECT_EQ(stack.top(), &mainView);
    stack.hidden(&mainView);
    EXPECT_EQ(stack.top(), menuScreen.get());

    menuScreen.reset();
    EXPECT_EQ(stack.top(), nullptr);
    stack.hidden(&alert);
    EXPECT_EQ(changes.size(), 7);
}

// Escape closes the newest screen, and only after a screen that left by other means (an
// alert that closed itself) has been gone for a double-click interval: an Escape that
// comes sooner was aimed at the screen that left. A screen that Escape itself closed sets
// no such wait, and a screen marked `escapeDismisses: false` is never closed.
TEST_F(PresentationStackTest, EscapeRightAfterAScreenLeftByItselfClosesNothing)
{
    QStringList warnings;
    const std::unique_ptr<QQmlEngine> engine = makeAppQmlEngine(warnings);
    QQmlComponent screenType(engine.get());
    screenType.setData("import QtQml\nimport Tuvalek\n"
                       "QtObject { id: screen; property int closings: 0\n"
                       "  function close() { closings++; PresentationStack.hidden(screen) } }",
                       QUrl(QStringLiteral("qrc:/presentation-stack-tests/Screen.qml")));
    auto make = [&] { return std::unique_ptr<QObject>(screenType.create()); };
    const std::unique_ptr<QObject> mainView = make(), form = make(), alert = make(), sheet = make();
    ASSERT_TRUE(mainView && form && alert && sheet) << screenType.errorString().toStdString();
    mainView->setProperty("escapeDismisses", false);
    auto closings = [](const std::unique_ptr<QObject> &screen) { return screen->property("closings").toInt(); };

    PresentationStack &stack = *PresentationStack::instance();
    stack.shown(mainView.get());
    stack.shown(form.get());
    stack.shown(alert.get());
    stack.hidden(alert.get());
    EXPECT_FALSE(stack.dismissTop());
    EXPECT_EQ(closings(form), 0);

    // A user's Escape a moment later: the alert left before this wait began, so that the
    // wait, however long a loaded machine makes it, ends past the interval.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    stack.shown(sheet.get());
    EXPECT_TRUE(stack.dismissTop());
    EXPECT_EQ(closings(sheet), 1);
    EXPECT_TRUE(stack.dismissTop());
    EXPECT_EQ(closings(form), 1);
    EXPECT_FALSE(stack.dismissTop());
    EXPECT_EQ(closings(mainView), 0);
    EXPECT_EQ(stack.top(), mainView.get());
    stack.hidden(mainView.get());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

// A click that closes a screen or a layer may be the first of a double-click, whose
// second press must not land on what lay beneath: presses are dropped for a double-click
// interval after it left, and a click after a pause counts again. One that closes by
// itself (its own timer, with the pointer at rest) leaves no click behind: the first click
// on what takes its place counts, however soon it comes. Before, that click was dropped
// too: the notification question that follows the recomputation cover missed a quick
// "Allow". The layer is loaded as the home tab loads its questions, so it is out of its
// window by the time it says it is gone; before, a layer left no guard at all, and the
// second press of a double click on an alert's button opened the look editor beneath.
TEST_F(PresentationStackTest, OnlyAScreenOrLayerClosedByAClickDropsTheClicksThatFollow)
{
    enum class Kind { Screen, Layer };
    enum class Leaves { OnAClick, OnASlowClick, AfterASlowClick, ByItsTimer };
    const struct
    {
        const char *name;
        Kind kind;
        Leaves leaves;
        int tapsAtOnce;
    } cases[] = {
        {"screen closed by a click", Kind::Screen, Leaves::OnAClick, 0},
        // A click whose work outlasts a double-click interval (a loaded machine): the
        // screen leaves at its end, or a moment after it.
        {"screen closed by a slow click", Kind::Screen, Leaves::OnASlowClick, 0},
        {"screen closed just after a slow click", Kind::Screen, Leaves::AfterASlowClick, 0},
        {"screen closed by its own timer", Kind::Screen, Leaves::ByItsTimer, 1},
        {"layer closed by a click", Kind::Layer, Leaves::OnAClick, 0},
        {"layer closed by its own timer", Kind::Layer, Leaves::ByItsTimer, 1},
    };

    QStringList warnings;
    const std::unique_ptr<QQmlEngine> engine = makeAppQmlEngine(warnings);
    QQmlComponent windowType(engine.get());
    windowType.setData("import QtQuick\nimport Tuvalek\n"
                       "Window { width: 200; height: 200; visible: true\n"
                       "  property int tapsBeneath: 0\n"
                       "  property int slowClickMs: 0\n"
                       "  property bool leaveAfter: false\n"
                       "  property bool layerLoaded: false\n"
                       "  Item { anchors.fill: parent; TapHandler { onTapped: tapsBeneath++ } }\n"
                       "  Item { id: screen; objectName: 'screen'; anchors.fill: parent; visible: false\n"
                       "    function leave() { visible = false; PresentationStack.hidden(screen) }\n"
                       "    TapHandler { onTapped: {\n"
                       "      const until = Date.now() + slowClickMs; while (Date.now() < until) {}\n"
                       "      if (leaveAfter) leaveSoon.start(); else screen.leave() } }\n"
                       "    Timer { id: leaveSoon; interval: 100; onTriggered: screen.leave() }\n"
                       "    Timer { objectName: 'screenTimer'; interval: 50; onTriggered: screen.leave() } }\n"
                       "  Loader { anchors.fill: parent; active: layerLoaded\n"
                       "    sourceComponent: Item { id: layer; objectName: 'layer'\n"
                       "      Component.onCompleted: PresentationStack.layerShown(layer)\n"
                       "      Component.onDestruction: PresentationStack.layerHidden(layer)\n"
                       "      TapHandler { onTapped: layerLoaded = false } } }\n"
                       "  Timer { objectName: 'layerTimer'; interval: 50; onTriggered: layerLoaded = false } }",
                       QUrl(QStringLiteral("qrc:/presentation-stack-tests/Window.qml")));
    const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(windowType.create()));
    ASSERT_TRUE(window) << windowType.errorString().toStdString();
    ASSERT_TRUE(showAndWaitForFrame(*window));
    // The window's own, kept for every case; followed by guards across the clicks.
    const QPointer<QQuickItem> screen = window->findChild<QQuickItem *>(QStringLiteral("screen"));
    const QPointer<QObject> screenTimer = window->findChild<QObject *>(QStringLiteral("screenTimer"));
    const QPointer<QObject> layerTimer = window->findChild<QObject *>(QStringLiteral("layerTimer"));
    ASSERT_TRUE(screen && screenTimer && layerTimer);
    const QPoint centre(100, 100);
    auto tapsBeneath = [&] { return window->property("tapsBeneath").toInt(); };
    // The pointer at rest: the clicks of the case before are over and closed nothing.
    auto rest = [] { QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100); };

    PresentationStack &stack = *PresentationStack::instance();
    PressRouter &router = *PressRouter::instance();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        rest();
        ASSERT_TRUE(screen && screenTimer && layerTimer) << "the case before freed the window's screen or its timers";
        window->setProperty("tapsBeneath", 0);
        const bool slow = c.leaves == Leaves::OnASlowClick || c.leaves == Leaves::AfterASlowClick;
        window->setProperty("slowClickMs", slow ? QGuiApplication::styleHints()->mouseDoubleClickInterval() + 200 : 0);
        window->setProperty("leaveAfter", c.leaves == Leaves::AfterASlowClick);
        QPointer<QQuickItem> layer;
        if (c.kind == Kind::Screen) {
            screen->setVisible(true);
            stack.shown(screen);
            ASSERT_EQ(stack.top(), screen.data());
        } else {
            window->setProperty("layerLoaded", true);
            ASSERT_TRUE(waitFor([&] {
                layer = window->findChild<QQuickItem *>(QStringLiteral("layer"));
                return !layer.isNull();
            }));
            ASSERT_EQ(stack.inputScope(window.get(), QPointF(centre)), layer.data());
        }
        if (c.leaves != Leaves::ByItsTimer)
            QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre);
        else
            QMetaObject::invokeMethod((c.kind == Kind::Screen ? screenTimer : layerTimer).data(), "start");
        ASSERT_TRUE(waitFor([&] { return c.kind == Kind::Screen ? stack.top() == nullptr : layer.isNull(); }));
        EXPECT_EQ(tapsBeneath(), 0) << "the closing click lands beneath";

        QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre);
        processEvents();
        EXPECT_EQ(tapsBeneath(), c.tapsAtOnce) << "a click right after it left";
        EXPECT_EQ(router.inputGuarded(), c.tapsAtOnce == 0);

        rest();
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre);
        processEvents();
        EXPECT_EQ(tapsBeneath(), c.tapsAtOnce + 1) << "a click after a pause";
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

// A layer that a click on the screen over it ends (the notification question, decided by
// a switch on the page of the permissions shown over the home tab) had no click on it: the
// click right after on that screen counts.
TEST_F(PresentationStackTest, ALayerEndedBeneathTheScreenClickedDropsNoClick)
{
    QStringList warnings;
    const std::unique_ptr<QQmlEngine> engine = makeAppQmlEngine(warnings);
    QQmlComponent windowType(engine.get());
    windowType.setData("import QtQuick\nimport Tuvalek\n"
                       "Window { width: 200; height: 200; visible: true\n"
                       "  property int tapsOnScreen: 0\n"
                       "  property bool layerLoaded: true\n"
                       "  Loader { anchors.fill: parent; active: layerLoaded\n"
                       "    sourceComponent: Item { id: layer; objectName: 'layer'\n"
                       "      Component.onCompleted: PresentationStack.layerShown(layer)\n"
                       "      Component.onDestruction: PresentationStack.layerHidden(layer) } }\n"
                       "  Item { id: screen; objectName: 'screen'; anchors.fill: parent; z: 1\n"
                       "    TapHandler { onTapped: { tapsOnScreen++; layerLoaded = false } } } }",
                       QUrl(QStringLiteral("qrc:/presentation-stack-tests/Beneath.qml")));
    const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(windowType.create()));
    ASSERT_TRUE(window) << windowType.errorString().toStdString();
    ASSERT_TRUE(showAndWaitForFrame(*window));
    QPointer<QQuickItem> layer = window->findChild<QQuickItem *>(QStringLiteral("layer"));
    const QPointer<QQuickItem> screen = window->findChild<QQuickItem *>(QStringLiteral("screen"));
    ASSERT_TRUE(layer && screen);
    PresentationStack &stack = *PresentationStack::instance();
    PressRouter &router = *PressRouter::instance();
    stack.shown(screen);
    const QPoint centre(100, 100);
    ASSERT_EQ(stack.inputScope(window.get(), QPointF(centre)), screen.data());
    // The pointer at rest: no click of a test before counts as just given.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);

    QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre);
    ASSERT_TRUE(waitFor([&] { return layer.isNull(); }));
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre);
    processEvents();
    EXPECT_EQ(window->property("tapsOnScreen").toInt(), 2);
    EXPECT_FALSE(router.inputGuarded());
    ASSERT_TRUE(screen) << "the clicks freed the screen";
    stack.hidden(screen);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

// Counts the double clicks Qt makes of the presses, whether they are dropped or not.
class DoubleClicksQtMakes : public QObject
{
public:
    // Installed after the router's filter, so it sees every event before it.
    DoubleClicksQtMakes() { QCoreApplication::instance()->installEventFilter(this); }
    ~DoubleClicksQtMakes() override { QCoreApplication::instance()->removeEventFilter(this); }
    int take() { return std::exchange(m_count, 0); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The router hands an event it takes to its window once more, past this filter too;
        // each double click has a time of its own.
        if (watched->isWindowType() && event->type() == QEvent::MouseButtonDblClick) {
            const quint64 time = static_cast<QInputEvent *>(event)->timestamp();
            if (std::exchange(m_lastTime, time) != time)
                ++m_count;
        }
        return false;
    }

private:
    int m_count = 0;
    quint64 m_lastTime = 0;
};

// A click that opens a screen, a layer or a page may be the first of a double click: the
// second press, which Qt pairs with the first by their stamped times and places, must not
// land on what just opened under the pointer. Any click Qt does not pair with it (after
// the interval, farther than the double-click distance, or after the pointer went away
// and came back) is taken, however soon after the opening it comes. Before, a click that
// opened something guarded nothing: a double click on the side menu's "Language" chose
// the language under the pointer on the screen it opened.
TEST_F(PresentationStackTest, TheSecondClickOfADoubleClickLeavesWhatTheFirstOpened)
{
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    enum class Opens { Screen, Layer, Page };
    const QPoint at(150, 150);
    const struct
    {
        const char *name;
        Opens opens;
        QList<HandClick> clicks;
        int slowOpeningMsecs;
        // Clicks that reach what opened; double clicks Qt makes of the presses.
        int taken;
        int doubleClicks;
    } cases[] = {
        {"screen, 60 ms", Opens::Screen, {{at, 0}, {at, 60}}, 0, 0, 1},
        {"screen, 150 ms, a few pixels off", Opens::Screen, {{at, 0}, {at + QPoint(distance, -distance), 150}}, 0, 0, 1},
        {"layer, 100 ms", Opens::Layer, {{at, 0}, {at, 100}}, 0, 0, 1},
        {"page of a stack, 100 ms", Opens::Page, {{at, 0}, {at, 100}}, 0, 0, 1},
        // The opening click's work outlasts the interval on a loaded machine; the second
        // press, stamped 100 ms after the first, is handled after it.
        {"screen opened by a slow click", Opens::Screen, {{at, 0}, {at, 100}}, interval + 200, 0, 1},
        {"screen, a triple click", Opens::Screen, {{at, 0}, {at, 100}, {at, 100}}, 0, 0, 1},
        {"screen, the second click after the interval", Opens::Screen, {{at, 0}, {at, interval + 50}}, 0, 1, 0},
        {"screen, the second click elsewhere on it", Opens::Screen, {{at, 0}, {at + QPoint(0, 60), 200}}, 0, 1, 0},
        {"screen, the pointer away and back between the clicks", Opens::Screen,
         {{at, 0}, {at, 150, at + QPoint(40, 0)}}, 0, 1, 0},
    };

    QStringList warnings;
    const std::unique_ptr<QQmlEngine> engine = makeAppQmlEngine(warnings);
    QQmlComponent windowType(engine.get());
    windowType.setData("import QtQuick\nimport QtQuick.Controls.Basic\nimport Tuvalek\n"
                       "Window { id: window; width: 300; height: 300; visible: true\n"
                       "  property int opens: 0\n"
                       "  property int openings: 0\n"
                       "  property int taken: 0\n"
                       "  property int slowOpeningMs: 0\n"
                       "  property bool layerLoaded: false\n"
                       "  function open() {\n"
                       "    const until = Date.now() + slowOpeningMs; while (Date.now() < until) {}\n"
                       "    openings++\n"
                       "    if (opens === 0) screen.show()\n"
                       "    else if (opens === 1) layerLoaded = true\n"
                       "    else pages.push(page, {}, StackView.Immediate) }\n"
                       "  function back() {\n"
                       "    if (screen.visible) screen.leave()\n"
                       "    layerLoaded = false\n"
                       "    if (pages.depth > 1) pages.pop(null, StackView.Immediate) }\n"
                       "  StackView { id: pages; anchors.fill: parent\n"
                       "    onCurrentItemChanged: PressRouter.clickDidItsWork()\n"
                       "    initialItem: Item { TapHandler { onTapped: window.open() } } }\n"
                       "  Component { id: page; Item { TapHandler { onTapped: window.taken++ } } }\n"
                       "  Item { id: screen; objectName: 'screen'; anchors.fill: parent; visible: false\n"
                       "    function show() { visible = true; PresentationStack.shown(screen) }\n"
                       "    function leave() { visible = false; PresentationStack.hidden(screen) }\n"
                       "    TapHandler { onTapped: window.taken++ } }\n"
                       "  Loader { anchors.fill: parent; active: layerLoaded\n"
                       "    sourceComponent: Item { id: layer\n"
                       "      Component.onCompleted: PresentationStack.layerShown(layer)\n"
                       "      Component.onDestruction: PresentationStack.layerHidden(layer)\n"
                       "      TapHandler { onTapped: window.taken++ } } } }",
                       QUrl(QStringLiteral("qrc:/presentation-stack-tests/Opener.qml")));
    const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(windowType.create()));
    ASSERT_TRUE(window) << windowType.errorString().toStdString();
    ASSERT_TRUE(showAndWaitForFrame(*window));

    PresentationStack &stack = *PresentationStack::instance();
    PressRouter &router = *PressRouter::instance();
    stack.takeEscapeKey();
    DoubleClicksQtMakes doubleClicks;
    ASSERT_TRUE(waitFor([&] { return !router.inputGuarded() && !stack.escapeGuarded(); }));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        window->setProperty("opens", int(c.opens));
        window->setProperty("slowOpeningMs", c.slowOpeningMsecs);
        window->setProperty("openings", 0);
        window->setProperty("taken", 0);

        handClicks(window.get(), c.clicks);
        processEvents();
        EXPECT_EQ(window->property("openings").toInt(), 1);
        EXPECT_EQ(window->property("taken").toInt(), c.taken);
        EXPECT_EQ(doubleClicks.take(), c.doubleClicks);
        EXPECT_FALSE(router.inputGuarded()) << "a dropped press left held";

        // Back to the opener, once the clicks' guards have passed.
        QMetaObject::invokeMethod(window.get(), "back");
        processEvents();
        ASSERT_TRUE(waitFor([&] { return !router.inputGuarded() && !stack.escapeGuarded(); }));
        ASSERT_EQ(stack.top(), nullptr);
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

// One press of Escape is one step back however long the key is held, the way X delivers
// a held key: every repeat a release and a press of one time, marked as repeats or, when
// Qt reads the release before the press has come in, not marked; or, with detectable
// repeat, presses alone. Two presses are two steps.
TEST_F(PresentationStackTest, OnePressOfEscapeIsOneStepHoweverLongItIsHeld)
{
    struct Key
    {
        QEvent::Type type;
        ulong time;
        bool marked;
    };
    constexpr auto P = QEvent::KeyPress;
    constexpr auto R = QEvent::KeyRelease;
    struct Case
    {
        const char *name;
        QList<Key> keys;
        int steps;
    };
    const QList<Case> cases = {
        {"a short press", {{P, 1000, false}, {R, 1090, false}}, 1},
        {"held, the repeats marked",
         {{P, 2000, false}, {R, 2660, true}, {P, 2660, true}, {R, 2700, true}, {P, 2700, true}, {R, 2730, false}},
         1},
        {"held, the repeats not marked",
         {{P, 3000, false}, {R, 3660, false}, {P, 3660, false}, {R, 3700, false}, {P, 3700, false},
          {R, 3740, true}, {P, 3740, true}, {R, 3760, false}},
         1},
        {"held, presses alone", {{P, 4000, false}, {P, 4660, false}, {P, 4700, true}, {R, 4720, false}}, 1},
        {"two presses", {{P, 5000, false}, {R, 5080, false}, {P, 5300, false}, {R, 5380, false}}, 2},
    };

    QStringList warnings;
    const std::unique_ptr<QQmlEngine> engine = makeAppQmlEngine(warnings);
    QQmlComponent screenType(engine.get());
    screenType.setData("import QtQml\nimport Tuvalek\n"
                       "QtObject { id: screen; property int closings: 0\n"
                       "  function close() { closings++; PresentationStack.hidden(screen) } }",
                       QUrl(QStringLiteral("qrc:/presentation-stack-tests/Screen.qml")));
    QWindow window;
    window.resize(200, 200);
    window.show();
    PresentationStack &stack = *PresentationStack::instance();
    // The window's keys come to the stack through the router.
    PressRouter::instance();
    stack.takeEscapeKey();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Past the wait that follows screens leaving by other means.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        std::vector<std::unique_ptr<QObject>> screens;
        for (int i = 0; i < 4; ++i) {
            screens.emplace_back(screenType.create());
            ASSERT_TRUE(screens.back()) << screenType.errorString().toStdString();
            stack.shown(screens.back().get());
        }
        for (const Key &key : c.keys)
            sendWindowSystemKey(&window, key.type, Qt::Key_Escape, key.time, key.marked);
        int steps = 0;
        for (const auto &screen : screens)
            steps += screen->property("closings").toInt();
        EXPECT_EQ(steps, c.steps);
        for (const auto &screen : screens)
            stack.hidden(screen.get());
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

} // namespace
