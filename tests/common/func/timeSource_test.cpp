#include "common/func/timeSource.h"

#include <gtest/gtest.h>

namespace {

// A read window follows the clock down to its floor and no further; at full time it is nominal.
// A test may lower the floor with its clock.
TEST(TimeSource, AReadWindowNeverShrinksBelowItsFloor)
{
    struct Case {
        double scale;
        int floorMs;
        int nominalMs;
        int windowMs;
    };
    const Case cases[] = {
        {1.0, readWindowFloorMs, 500, 500}, {1.0, readWindowFloorMs, 2000, 2000},  // the protocol's own windows
        {1.0, readWindowFloorMs, 50, 50},
        {0.1, readWindowFloorMs, 500, readWindowFloorMs}, {0.05, readWindowFloorMs, 3000, readWindowFloorMs},
        {0.1, readWindowFloorMs, 5000, 500},  // above the floor: scaled as any duration
        {0.1, readWindowFloorMs, 100, 100},   // a nominal window below the floor is never lengthened
        // A test that lowers the floor with its clock; full time is not touched by it.
        {0.02, 20, 500, 20}, {0.02, 20, 2000, 40}, {0.02, 0, 500, 10}, {1.0, 20, 500, 500},
    };
    for (const Case &c : cases) {
        setTimeScale(c.scale);
        setReadWindowFloor(c.floorMs);
        EXPECT_EQ(readWindowMs(c.nominalMs), c.windowMs) << c.scale << " " << c.floorMs << " " << c.nominalMs;
    }
    setTimeScale(1.0);
    setReadWindowFloor(readWindowFloorMs);
}

}  // namespace
