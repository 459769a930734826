#include "Waits.h"

#include <gtest/gtest.h>

namespace {

// A wait given no time left (0, or a negative time that a deadline already past gives)
// looks at its condition once and returns: it neither waits forever nor looks again and
// again as fast as the core allows.
TEST(WaitsTest, NoTimeLeftIsOneLook)
{
    for (const int msecs : {0, -1, -1000}) {
        SCOPED_TRACE(msecs);
        int looks = 0;
        // Holds at its 1000th look, so that a wait that spins still ends.
        const auto heldLate = [&looks] { return ++looks >= 1000; };
        EXPECT_FALSE(Waits::until(heldLate, msecs));
        EXPECT_LE(looks, 3);
    }
}

} // namespace
