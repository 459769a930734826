#include "Settle.h"
#include "shell/TuvalekApp.h"

#include <QGuiApplication>
#include <QWindow>
#include <gtest/gtest.h>

// What a second start on the same data folder does to the running window: shown again
// if minimized (as it was before, maximized or not), raised and made the active window
// in place of another of the desktop's.
namespace {

struct FrontCase
{
    const char *name;
    Qt::WindowStates before;
    bool shown;
    Qt::WindowStates after;
};

class BringToFrontTest : public ::testing::TestWithParam<FrontCase> {};

TEST_P(BringToFrontTest, ShownRaisedAndActive)
{
    const FrontCase &c = GetParam();
    QWindow window;
    window.resize(200, 200);
    if (c.shown)
        window.show();
    window.setWindowStates(c.before);
    QWindow other;
    other.resize(200, 200);
    other.show();
    other.requestActivate();
    Settle::until([&] { return QGuiApplication::focusWindow() == &other; });
    ASSERT_EQ(QGuiApplication::focusWindow(), &other);

    ASSERT_EQ(window.windowStates(), c.before);
    TuvalekApp::bringToFront(&window);

    Settle::until([&] { return QGuiApplication::focusWindow() == &window; });
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowStates(), c.after);
    EXPECT_EQ(QGuiApplication::focusWindow(), &window);
}

INSTANTIATE_TEST_SUITE_P(
    States, BringToFrontTest,
    ::testing::Values(FrontCase{"Minimized", Qt::WindowMinimized, true, Qt::WindowNoState},
                      FrontCase{"MinimizedFromMaximized", Qt::WindowMinimized | Qt::WindowMaximized, true,
                                Qt::WindowMaximized},
                      FrontCase{"BehindAnother", Qt::WindowNoState, true, Qt::WindowNoState},
                      FrontCase{"Hidden", Qt::WindowNoState, false, Qt::WindowNoState}),
    [](const ::testing::TestParamInfo<FrontCase> &info) { return std::string(info.param.name); });

} // namespace
