#pragma once

#include "../coordinators/SaveTestSupport.h"
#include "coordinators/RearmScheduler.h"

// SaveTest with helpers to see the re-arm request a settings change makes.
class SettingsScreensTest : public SaveTest
{
protected:
    // The request made by a change that moves times: "save_alarm_state" 1, the home
    // counter raised (when `counterRaised`) and the seven-day save waiting; what is armed
    // stays armed until that save replaces it.
    void expectRearmRequested(bool counterRaised = true)
    {
        EXPECT_EQ(center().removeAllCount(), 0);
        EXPECT_EQ(store().intValue("save_alarm_state"), 1);
        if (counterRaised) {
            EXPECT_EQ(store().intValue("permission_auto_refresh_home_value"), 1);
        }
        EXPECT_TRUE(RearmScheduler::instance().isPending());
    }

    void expectNoRearm()
    {
        EXPECT_EQ(center().removeAllCount(), 0);
        EXPECT_FALSE(store().contains("save_alarm_state"));
        EXPECT_FALSE(RearmScheduler::instance().isPending());
    }
};
