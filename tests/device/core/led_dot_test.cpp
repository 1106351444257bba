/*
 * Checks how ledDotColor turns a map of LED components into an opaque dot colour. Each component
 * is multiplied by the model's factor, cut to its low eight bits and then passed through
 * gammaCorrect; components that are absent count as zero.
 */
#include "device/core/led_dot.h"
#include "device/models/model_catalogue.h"

#include "support/qtPrinters.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// The 0-127 sliders' factor (the RP2354 models, the Hollin): doubled.
constexpr int wide = 2;

TEST(LedDot, GammaCorrectedDoubledComponents)
{
    // LED value -> the dot's component.
    const std::pair<int, int> values[] = {{0, 0}, {1, 28}, {2, 39}, {64, 186}, {127, 255}};
    for (const auto &[led, shown] : values) {
        // The red channel must equal gammaCorrect applied to the doubled value. For example, LED
        // 64 doubles to 128, which shows as 186.
        EXPECT_EQ(gammaCorrect(2 * led), shown) << led;
        EXPECT_EQ(qRed(ledDotColor({{"ledR", led}}, wide)), shown) << led;
    }
    EXPECT_EQ(ledDotColor({{"ledR", 127}, {"ledG", 127}, {"ledB", 127}}, wide), qRgb(255, 255, 255));
    // With no components at all the dot is black, so a missing key reads as 0.
    EXPECT_EQ(ledDotColor({}, wide), qRgb(0, 0, 0));
    // Alpha stays at 255 whatever the components are.
    EXPECT_EQ(qAlpha(ledDotColor({{"ledG", 5}}, wide)), 255);
}

TEST(LedDot, TheModelsFactorSpreadsItsRangeOverTheDot)
{
    // The Hollin's 0-127 sliders are doubled, the Quillet's and Nembra's 0-31 ones taken eight times.
    struct Case {
        const char *model;
        int led;
        int shown;  // gammaCorrect(factor * led)
    };
    // A Quillet value of 16 times 8 and a Hollin value of 64 times 2 both give 128 and both show
    // as 186, so each factor stretches its model's range over the same dot scale. A Quillet top
    // value of 31 gives 248, which shows as 252.
    const Case cases[] = {
        {"zorv-hollin", 0, 0},    {"zorv-hollin", 1, 28},   {"zorv-hollin", 64, 186}, {"zorv-hollin", 127, 255},
        {"zorv-quillet", 0, 0},   {"zorv-quillet", 1, 53},  {"zorv-quillet", 16, 186}, {"zorv-quillet", 31, 252},
        {"zorv-nembra", 0, 0},    {"zorv-nembra", 1, 53},   {"zorv-nembra", 16, 186}, {"zorv-nembra", 31, 252},
    };
    for (const Case &c : cases) {
        const ModelDescription *d = modelDescription(QString::fromLatin1(c.model));
        ASSERT_NE(d, nullptr) << c.model;
        // The factor is read from the model's description here, not taken from the doubled
        // constant.
        EXPECT_EQ(qGreen(ledDotColor({{"ledG", c.led}}, d->ledDotFactor())), c.shown) << c.model << " " << c.led;
    }
}

TEST(LedDot, ValuesOutOfRangeUseTheirLowEightBits)
{
    const std::pair<int, int> values[] = {
        {-1, 255},       // doubled -2: 254
        {128, 0},        // 256: 0
        {129, 28},       // 258: 2, as LED value 1
        {-128, 0},       // -256: 0
        {INT_MAX, 255},  // doubled without overflow: ...FE
        {INT_MIN, 0},
    };
    for (const auto &[led, shown] : values)
        EXPECT_EQ(qBlue(ledDotColor({{"ledB", led}}, wide)), shown) << led;
    // gammaCorrect clamps its own input to the ends of the range. ledDotColor instead wraps by low
    // bits before calling it, so LED 128 gives 256, which wraps to 0 and shows as 0 rather than
    // 255.
    EXPECT_EQ(gammaCorrect(-5), 0);
    EXPECT_EQ(gammaCorrect(300), 255);
}

}  // namespace
