/*
 * Drives two small view models by calling tick() directly, so no test waits for a timer.
 * ButtonToggleViewModel holds a ring colour that only a tick can change, and only while the mark
 * is on; ShowingIconPlayerComViewModel steps through four equalizer images in a circle. The
 * intervals are checked as constants, and setRunning() only through the state it reports.
 */
#include "components/ButtonToggleViewModel.h"
#include "components/ShowingIconPlayerComViewModel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(ButtonToggleViewModel, RingTurnsToTheMarkColourAtTheFirstTickSeenOnAndStays)
{
    ButtonToggleViewModel off;
    off.setCircleColor(QStringLiteral("#2EB3E2"));
    // Setting the mark's colour does not touch the ring, which starts grey.
    EXPECT_EQ(off.fillColor(), QStringLiteral("#808080"));
    off.tick();
    off.tick();
    EXPECT_EQ(off.fillColor(), QStringLiteral("#808080")) << "a mark that stays off keeps the grey ring";

    ButtonToggleViewModel on;
    on.setCircleColor(QStringLiteral("#2EB3E2"));
    on.setIsONorOFF(true);
    EXPECT_EQ(on.fillColor(), QStringLiteral("#808080")) << "grey until the first tick";
    // Attached after the setters, so it counts only what the ticks cause.
    QSignalSpy filled(&on, &ButtonToggleViewModel::fillColorChanged);
    on.tick();
    EXPECT_EQ(on.fillColor(), QStringLiteral("#2EB3E2"));
    on.tick();
    // Two ticks but one signal: the second finds the ring already in the mark's colour.
    EXPECT_EQ(filled.count(), 1);

    on.setIsONorOFF(false);
    on.tick();
    EXPECT_EQ(on.fillColor(), QStringLiteral("#2EB3E2")) << "switched off, the ring keeps its colour";

    // A later colour is taken only by a tick that finds the mark on.
    on.setCircleColor(QStringLiteral("#FFB800"));
    on.tick();
    EXPECT_EQ(on.fillColor(), QStringLiteral("#2EB3E2"));
    on.setIsONorOFF(true);
    on.tick();
    EXPECT_EQ(on.fillColor(), QStringLiteral("#FFB800"));
}

TEST(ButtonToggleViewModel, TicksEverySecondOnlyWhileShown)
{
    ButtonToggleViewModel model;
    EXPECT_FALSE(model.running());
    QSignalSpy running(&model, &ButtonToggleViewModel::runningChanged);
    model.setRunning(true);
    EXPECT_TRUE(model.running());
    model.setRunning(true);
    // Setting the same state twice must signal once.
    EXPECT_EQ(running.count(), 1);
    EXPECT_EQ(ButtonToggleViewModel::kTickMs, 1000);
    model.setRunning(false);
    EXPECT_FALSE(model.running());
}

TEST(ShowingIconPlayerComViewModel, FramesRunOneToFourAndStartAgain)
{
    ShowingIconPlayerComViewModel model;
    EXPECT_EQ(model.imagePlayAthan(), QStringLiteral("equalizer_1_24px"));
    // The first image shows before any tick, and the first tick shows it again, so the expected
    // list starts with equalizer_1 and not with equalizer_2.
    EXPECT_EQ(model.count(), 0);

    // Nine entries cover two full rounds and the step back to the first image.
    const QStringList expected = {
        "equalizer_1_24px", "equalizer_2_24px", "equalizer_3_24px", "equalizer_4_24px",
        "equalizer_1_24px", "equalizer_2_24px", "equalizer_3_24px", "equalizer_4_24px",
        "equalizer_1_24px",
    };
    QStringList seen;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        model.tick();
        seen << model.imagePlayAthan();
        // The counter stays within 0 to 3 while the image names run from 1 to 4.
        EXPECT_GE(model.count(), 0);
        EXPECT_LE(model.count(), 3);
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(ShowingIconPlayerComViewModel::kTickMs, 600);

    model.setRunning(true);
    EXPECT_TRUE(model.running());
    model.setRunning(false);
    EXPECT_FALSE(model.running());
}
