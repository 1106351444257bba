#include "device/core/led_dot.h"
#include "device/settings/core/mode_panels.h"
#include "device/models/model_description.h"

#include "support/qtPrinters.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(LedDot, GammaCorrectedDoubledComponents)
{
    // LED value -> the dot's component.
    const std::pair<int, int> values[] = {{0, 0}, {1, 28}, {2, 39}, {64, 186}, {127, 255}};
    for (const auto &[led, shown] : values) {
        EXPECT_EQ(gammaCorrect(2 * led), shown) << led;
        EXPECT_EQ(qRed(ledDotColor({{"ledR", led}})), shown) << led;
    }
    EXPECT_EQ(ledDotColor({{"ledR", 127}, {"ledG", 127}, {"ledB", 127}}), qRgb(255, 255, 255));
    EXPECT_EQ(ledDotColor({}), qRgb(0, 0, 0));
    EXPECT_EQ(qAlpha(ledDotColor({{"ledG", 5}})), 255);
}

TEST(LedDot, TheModelsFactorSpreadsItsRangeOverTheDot)
{
    // The Hollin's 0-127 sliders are doubled, the Quillet's and Nembra's 0-31 ones taken eight times.
    struct Case {
        const char *model;
        int led;
        int shown;  // gammaCorrect(factor * led)
    };
    const Case cases[] = {
        {"zorv-hollin", 0, 0},    {"zorv-hollin", 1, 28},   {"zorv-hollin", 64, 186}, {"zorv-hollin", 127, 255},
        {"zorv-quillet", 0, 0},   {"zorv-quillet", 1, 53},  {"zorv-quillet", 16, 186}, {"zorv-quillet", 31, 252},
        {"zorv-nembra", 0, 0},    {"zorv-nembra", 1, 53},   {"zorv-nembra", 16, 186}, {"zorv-nembra", 31, 252},
    };
    for (const Case &c : cases) {
        const ModelDescription *d = modelDescription(QString::fromLatin1(c.model));
        ASSERT_NE(d, nullptr) << c.model;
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
        EXPECT_EQ(qBlue(ledDotColor({{"ledB", led}})), shown) << led;
    EXPECT_EQ(gammaCorrect(-5), 0);
    EXPECT_EQ(gammaCorrect(300), 255);
}

TEST(ModePanels, ChosenByTheModesName)
{
    const QStringList ostrel{"Work", "Game", "Mouse", "Pad"};
    const QStringList kaddo{"Game", "Work", "Mouse", "Pad"};
    struct Case {
        const QStringList *labels;
        std::optional<int> mode;  // nothing: no "mode" entry
        ModePanel panel;
    };
    const Case cases[] = {
        {&ostrel, 0, ModePanel::Work}, {&ostrel, 1, ModePanel::Game}, {&ostrel, 2, ModePanel::Mouse},
        {&ostrel, 3, ModePanel::Pad},  {&ostrel, 4, ModePanel::Work}, {&ostrel, std::nullopt, ModePanel::Work},
        {&kaddo, 0, ModePanel::Game},  {&kaddo, 1, ModePanel::Work},  {&kaddo, -1, ModePanel::Work},
        {&kaddo, 65535, ModePanel::Work},
    };
    for (const Case &c : cases) {
        ParamMap params;
        if (c.mode)
            params.insert("mode", *c.mode);
        EXPECT_EQ(modePanelFor(*c.labels, params), c.panel) << c.labels->first().toStdString() << " " << c.mode.value_or(-99);
    }
    // A label that names no panel shows the Work panel.
    EXPECT_EQ(modePanelFor({"Scroll"}, {{"mode", 0}}), ModePanel::Work);
}

TEST(ModePanels, TheFirstGenerationsRulesForGameAndForAModeOutsideTheList)
{
    const QStringList modes{"Game", "Work", "Mouse", "Pad"};
    const ModePanelRules varrin{true, 38};
    const ModePanelRules corvel{false};
    const ModePanelRules hollin{true, 0, ModePanel::Game};
    struct Case {
        const ModePanelRules *rules;
        int mode;
        int version;
        ModePanel panel;
    };
    const Case cases[] = {
        {&varrin, 0, 38, ModePanel::Game},  {&varrin, 0, 37, ModePanel::Work},
        {&varrin, 0, 0, ModePanel::Work},   // the version is not read yet
        {&varrin, 3, 0, ModePanel::Pad},    {&varrin, 255, 38, ModePanel::Work},
        {&corvel, 0, 100, ModePanel::Work}, {&corvel, 2, 100, ModePanel::Mouse},
        {&hollin, 0, 0, ModePanel::Game},   {&hollin, 255, 0, ModePanel::Game},
        {&hollin, -1, 0, ModePanel::Game},  {&hollin, 1, 0, ModePanel::Work},
    };
    for (const Case &c : cases)
        EXPECT_EQ(modePanelFor(modes, {{"mode", c.mode}, {"version", c.version}}, *c.rules), c.panel)
            << c.mode << " at version " << c.version;
}

TEST(ModePanels, ADropDownShowsTheItemAtTheStoredValueOrNone)
{
    const QStringList items{"a", "b", "c"};
    EXPECT_EQ(itemFor(items, {{"x", 2}}, "x"), "c");
    EXPECT_EQ(itemFor(items, {{"x", 0}}, "x"), "a");
    for (int outside : {3, -1, 255, 65535})
        EXPECT_EQ(itemFor(items, {{"x", outside}}, "x"), std::nullopt) << outside;
    EXPECT_EQ(itemFor(items, {}, "x"), std::nullopt);
}

}  // namespace
