#include "common/func/timeSource.h"

#include <gtest/gtest.h>

namespace {

// A read window follows the clock down to its floor and no further; at full time it is nominal.
TEST(TimeSource, AReadWindowNeverShrinksBelowItsFloor)
{
    struct Case {
        double scale;
        int nominalMs;
        int windowMs;
    };
    const Case cases[] = {
        {1.0, 500, 500}, {1.0, 2000, 2000}, {1.0, 50, 50},  // the protocol's own windows
        {0.1, 500, readWindowFloorMs}, {0.05, 3000, readWindowFloorMs},
        {0.1, 5000, 500},  // above the floor: scaled as any duration
        {0.1, 100, 100},   // a nominal window below the floor is never lengthened
    };
    for (const Case &c : cases) {
        setTimeScale(c.scale);
        EXPECT_EQ(readWindowMs(c.nominalMs), c.windowMs) << c.scale << " " << c.nominalMs;
    }
    setTimeScale(1.0);
}

}  // namespace
