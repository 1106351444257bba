/*
 * Checks the stick calibration arithmetic. It covers the register write forms by model and which
 * readings each axis keeps while measuring. It also covers the neutral value and angle worked out
 * from the kept means, and how a calibration reply is judged.
 */
#include "core/stickMath.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Feeds the readings to the copied axis in order, flagging only the first.
AxisReadings measured(AxisReadings axis, const std::vector<int> &readings)
{
    for (size_t i = 0; i < readings.size(); ++i)
        axis.add(readings[i], i == 0);
    return axis;
}

TEST(StickMath, RegisterFormsByModel)
{
    const StickFormat shortForm = stickFormatOf(QStringLiteral("short"));
    const StickFormat longForm = stickFormatOf(QStringLiteral("long"));
    // The short form pads the value to three digits, so 5 becomes 005; the long form's default has
    // four digits.
    EXPECT_EQ(shortForm.write(shortForm.xRegister, 120), QStringLiteral("902120;"));
    EXPECT_EQ(shortForm.write(shortForm.angleRegister, 5), QStringLiteral("904005;"));
    EXPECT_EQ(shortForm.defaultValue(), QStringLiteral("255"));
    EXPECT_EQ(longForm.write(longForm.yRegister, 126), QStringLiteral("00020126;"));
    EXPECT_EQ(longForm.defaultValue(), QStringLiteral("0255"));
    // Any other text, and none, is the long form.
    EXPECT_TRUE(stickFormatOf(QStringLiteral("Short")).isLong);
    EXPECT_TRUE(stickFormatOf(std::nullopt).isLong);
    EXPECT_FALSE(shortForm.isLong);
}

TEST(StickMath, NeutralReadingsKeptWithinTheWindow)
{
    struct Case {
        const char *what;
        std::vector<int> readings;
        int kept;
        double mean;
    };
    // A reading is kept when it is within 14 of the last kept one, and 65535 is never kept. As a
    // first reading, 65535 leaves the window at 0, so of 512, 511, 513 and 10 only 10 is close
    // enough.
    const Case cases[] = {
        {"steady", std::vector<int>(10, 512), 10, 512},
        {"8 away is kept, then 20 away from it is dropped", {512, 520, 540, 520, 515}, 4, (512 + 520 + 520 + 515) / 4.0},
        {"exactly 15 away is dropped, 14 is kept", {500, 515, 514}, 2, 507},
        {"no answers are never kept", {65535, 512, 65535}, 0, 0},
        {"an unanswered first pass leaves the window at 0", {65535, 512, 511, 513, 10}, 1, 10},
        {"a first reading is kept whatever it is", {900, 905}, 2, 902.5},
    };
    for (const Case &c : cases) {
        const AxisReadings axis = measured(neutralAxis(), c.readings);
        EXPECT_EQ(axis.count(), c.kept) << c.what;
        EXPECT_DOUBLE_EQ(axis.mean(), c.mean) << c.what;
    }
}

TEST(StickMath, AngleReadingsKeptWithinTheWindow)
{
    // X within 50 of the last kept; Y also above 700.
    EXPECT_EQ(measured(angleAxisX(), {512, 561, 611, 610}).count(), 3);
    // For X, 561 is 49 from 512 and kept, 611 is 50 from 561 and dropped, and 610 is 49 from 561
    // and kept. For Y, 701, 750 and 751 are kept; 700 is not above 700, and 65535 is never kept.
    EXPECT_EQ(measured(angleAxisY(), {701, 750, 751, 700, 65535}).count(), 3);
    // Y's window starts at 0: a first pass of 700 leaves every later reading out of reach.
    EXPECT_EQ(measured(angleAxisY(), {700, 720, 730}).count(), 0);
}

TEST(StickMath, NeutralValueAndItsLimits)
{
    struct Case {
        double mean;
        std::optional<int> value;
    };
    // The cases fit ceil((752 − mean) / 2), kept within 0 to 240. So 512 gives 120, 272 gives 240
    // and 753 gives −0.5, which rounds up to 0. 271 would give 241 and 754 would give −1, so
    // neither has a value.
    const Case cases[] = {
        {512, 120}, {500, 126}, {272, 240}, {271, std::nullopt}, {752, 0}, {753, 0}, {754, std::nullopt},
        {511.5, 121},  // 120.25 is rounded up
        {-100000, std::nullopt}, {1e9, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(neutralValue(c.mean), c.value) << c.mean;
}

TEST(StickMath, AngleFromTheForwardPush)
{
    struct Case {
        double meanX;
        double meanY;
        bool hole;
        int angle;
    };
    // With the centre 512 taken off, 612,612 lies 100 right and 100 forward. That reads 135, or 45
    // with the hole reversing X. 1012,713 lies 500 right and 201 forward, about 21.9° from the
    // side, and reads 158.
    const Case cases[] = {
        {512, 900, false, 90}, {512, 900, true, 90},  // straight forward: the quotient is infinite
        {612, 612, false, 135}, {612, 612, true, 45},  // the "hole" reverses the sign of X
        {412, 612, false, 45},  {412, 612, true, 135},
        {511.2, 900, false, 90},  // means are rounded up before the centre is taken off
        {1012, 713, false, 158}, {12, 713, false, 21},
    };
    for (const Case &c : cases) {
        const int angle = stickAngle(c.meanX, c.meanY, c.hole);
        EXPECT_EQ(angle, c.angle) << c.meanX << "," << c.meanY << " hole " << c.hole;
        // Every angle stays within 0 to 179.
        EXPECT_GE(angle, 0);
        EXPECT_LE(angle, 179);
    }
}

TEST(StickMath, CalibrationReplies)
{
    struct Case {
        const char *reply;
        RangeResult result;
    };
    // A reply needs at least four comma-separated integers, with blanks allowed around them. The
    // first and third pass when 4 × value − 512 reaches 100; the second and fourth pass when 512 −
    // 4 × value does. A first value of 255 counts as unmeasured even though 4 × 255 − 512 is 508.
    // Values of ±2000000000, whose products exceed an int, still count as saved.
    const Case cases[] = {
        {"200,50,210,40", RangeResult::Saved},
        {" 200 , 50 , 210 , 40 \r\n", RangeResult::Saved},
        {"200,50,210,40,7,x", RangeResult::Saved},       // further fields are ignored
        {"153,50,210,40", RangeResult::Saved},           // 4 x 153 - 512 = 100
        {"150,50,210,40", RangeResult::Insufficient},    // 88
        {"200,104,210,40", RangeResult::Insufficient},   // 512 - 4 x 104 = 96
        {"200,50,152,40", RangeResult::Insufficient},
        {"200,50,210,104", RangeResult::Insufficient},
        {"255,50,210,40", RangeResult::Insufficient},    // an unmeasured direction
        {"2000000000,-2000000000,2000000000,-2000000000", RangeResult::Saved},
        {"200 50 210 40", RangeResult::Refused},
        {"200,50,210", RangeResult::Refused},
        {"200,50,2a0,40", RangeResult::Refused},
        {"", RangeResult::Refused},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rangeResult(QString::fromLatin1(c.reply)), c.result) << c.reply;
    EXPECT_EQ(parseCalibValues(QStringLiteral("1,2,3,4")), (std::array<int, 4>{1, 2, 3, 4}));
    // All four at 255 count as uncalibrated, while 254, 0, 1 and 256 count as calibrated.
    EXPECT_FALSE(isCalibratedValues({255, 255, 255, 255}));
    EXPECT_TRUE(isCalibratedValues({254, 0, 1, 256}));
}

}  // namespace
