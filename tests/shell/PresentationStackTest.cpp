#include "AppQmlEngine.h"
#include "shell/PresentationStack.h"
#include "ShellAppFixture.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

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

} // namespace
