#include "shell/PresentationStack.h"
#include "ShellAppFixture.h"

#include <QSignalSpy>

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

} // namespace
