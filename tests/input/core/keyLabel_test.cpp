/*
 * Checks `keyButtonLabel`, which gives the legend a key button shows for a key name under a
 * keyboard layout and a key-set length, or an empty string to hide the button. Names are those of
 * the key list; each layout relabels them, e.g. QWERTY `q` reads `a` on AZERTY. Out-of-range or
 * absent layout and length values hide listed keys, while names outside the list show themselves
 * unless the length itself is invalid. The same function also reads both values from a parameter
 * map, and screens of the basic and extended sets must agree on every key.
 */
#include "input/core/keyLabel.h"

#include "common/const/keyCodeTables.h"
#include "support/qtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Layout indices as `keyButtonLabel` takes them; the valid range is 0 to 3.
constexpr int qwerty = 0;
constexpr int jis = 1;
constexpr int azerty = 2;
constexpr int qwertz = 3;
// Key-set lengths; only 0 and 1 are accepted.
constexpr int basic = 0;
constexpr int extended = 1;

TEST(KeyButtonLabel, IsTheKeysLegendInTheActiveLayout)
{
    struct Case {
        int keyboard;
        int keyboardLength;
        const char16_t *name;
        const char16_t *label; // "": the button is hidden
    };
    const Case cases[] = {
        {qwerty, basic, u"q", u"q"},
        {azerty, basic, u"q", u"a"},
        {azerty, extended, u"q", u"a"},
        {azerty, basic, u"1", u"&"},
        {azerty, extended, u"m", u","},
        {qwertz, basic, u"y", u"z"},
        {qwertz, extended, u"-", u"ß"},
        {jis, basic, u"[", u"@"},
        {jis, extended, u"\\", u"]"},
        {jis, basic, u"=", u"^"},
        {jis, extended, u"+", u"~"},
        {jis, basic, u"_", u"_"},   // the JIS underscore key, not the list's "="
        {jis, extended, u"_", u"_"},
        {qwerty, basic, u"_", u"_"},
        {azerty, basic, u"_", u"°"},
        {jis, basic, u"\\Ro", u"\\"},
        {jis, extended, u"\\Ro", u"\\"},
        {qwerty, extended, u"\\Ro", u"\\Ro"},
        {azerty, basic, u"\\Ro", u""},
        {qwerty, basic, u"`", u"`"},
        {jis, basic, u"`", u""},
        {jis, extended, u"~", u""},
        {azerty, extended, u"~", u""},
        {qwertz, basic, u"~", u"°"},
        {jis, basic, u"半全", u"半全"},
        {qwerty, basic, u"半全", u""},
        {azerty, extended, u"半全", u""},
        {qwertz, basic, u"半全", u""},
        {jis, extended, u"カひ", u"カひ"},
        {jis, basic, u"￥", u"￥"},
        {qwerty, basic, u"Mouse_Left", u"Mouse_Left"}, // not in the basic set: shows itself
        {azerty, extended, u"Mouse_Left", u"Mouse_Left"},
        {qwertz, extended, u"Channel", u"Channel"},
        {azerty, basic, u"L-Shift", u"L-Shift"},
        {qwertz, extended, u"Ch3-Alt", u"Ch3-Alt"},
    };
    for (const Case &c : cases) {
        const QString name = QString::fromUtf16(c.name);
        SCOPED_TRACE(name.toStdString() + " keyboard " + std::to_string(c.keyboard) + " length " +
                     std::to_string(c.keyboardLength));
        EXPECT_EQ(keyButtonLabel(name, c.keyboard, c.keyboardLength), QString::fromUtf16(c.label));
    }
}

TEST(KeyButtonLabel, ValuesOutsideTheirRangeHideTheKeys)
{
    struct Case {
        std::optional<int> keyboard;
        std::optional<int> keyboardLength;
        const char *name;
        const char *label;
    };
    const Case cases[] = {
        {qwerty, 2, "a", ""},
        {qwerty, std::nullopt, "a", ""},
        {jis, -1, "a", ""},
        {jis, 2, "_", "_"}, // the one key that stays
        {qwerty, 2, "_", ""},
        {4, basic, "a", ""},
        {-1, extended, "ESC", ""},
        {std::nullopt, basic, "a", ""},
        {255, basic, "a", ""},
        {4, basic, "Mouse_Left", "Mouse_Left"}, // outside the set's list the layout is not asked
        {qwerty, 2, "Mouse_Left", ""},
    };
    for (const Case &c : cases) {
        // `-99` only marks an absent value in the trace text; it is not passed to the function.
        SCOPED_TRACE(std::string(c.name) + " keyboard " + std::to_string(c.keyboard.value_or(-99)) + " length " +
                     std::to_string(c.keyboardLength.value_or(-99)));
        EXPECT_EQ(keyButtonLabel(c.name, c.keyboard, c.keyboardLength), QString::fromUtf8(c.label));
    }
}

TEST(KeyButtonLabel, ReadsBothValuesFromTheParameterMap)
{
    // The layout is read from `keyboard` and the length from `keyboardLength`.
    EXPECT_EQ(keyButtonLabel("q", ParamMap{{"keyboard", azerty}, {"keyboardLength", basic}}), "a");
    // A missing value counts as absent, so `q` is hidden; on the last line, JIS underscore stays
    // visible with no length at all.
    EXPECT_EQ(keyButtonLabel("q", ParamMap{{"keyboardLength", basic}}), "");
    EXPECT_EQ(keyButtonLabel("q", ParamMap{{"keyboard", azerty}}), "");
    EXPECT_EQ(keyButtonLabel("_", ParamMap{{"keyboard", jis}}), "_");
}

// Screens of either set give every key button the same label.
TEST(KeyButtonLabel, BothSetsAgreeOnEveryKeyboardKey)
{
    // Layouts 0 to 3 are compared over the extended name list, skipping its empty slots, so basic
    // and extended screens must agree for every named key.
    for (int layout = 0; layout < 4; ++layout) {
        for (const QString &name : arrayKeyQwertyExt()) {
            if (name.isEmpty())
                continue;
            EXPECT_EQ(keyButtonLabel(name, layout, basic), keyButtonLabel(name, layout, extended))
                << name.toStdString() << " layout " << layout;
        }
    }
}

} // namespace
