/*
 * Checks the conversion between key names and device key codes. keyNameToCode and keyCodeToName
 * take one layout's name list and the code list of the same key set, Basic or Extended, and give
 * std::nullopt when nothing matches. The helper names() unwraps the layout list. splitKeyCode and
 * joinKeyCode turn a code above 255 into a byte plus a flag and back, refusing a flagged value
 * that is no device byte.
 */
#include "common/const/keyCodeConversion.h"
#include "common/const/keyCodeTables.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// value() throws std::bad_optional_access for an unknown layout, so only the four indexes below
// are passed.
QStringList names(KeySet set, int layout)
{
    return keyNamesForLayout(set, layout).value();
}

// Layout indexes, in the order of the names listed by arrayKeyboard.
constexpr int qwerty = 0;
constexpr int jis = 1;
constexpr int azerty = 2;
constexpr int qwertz = 3;

} // namespace

TEST(KeyCodeConversion, NameToCodeTakesTheFirstOccurrenceInTheActiveLayout)
{
    struct Case {
        KeySet set;
        int layout;
        const char *name;
        std::optional<int> code;
    };
    // Under azerty the name "a" gives 113 and "q" gives 97, swapped against qwerty. The same name
    // can have different codes per set: "Pad1" is 1 in Basic and 256 in Extended. Names match
    // case-sensitively, so "l-ctrl" finds nothing. A name the set lacks, such as "Macro.13" in
    // Basic, is nullopt.
    const Case cases[] = {
        {KeySet::Basic, qwerty, "", 0},
        {KeySet::Extended, azerty, "", 0},
        {KeySet::Basic, qwerty, "a", 97},
        {KeySet::Basic, azerty, "a", 113},
        {KeySet::Basic, azerty, "q", 97},
        {KeySet::Extended, azerty, "a", 113},
        {KeySet::Extended, qwertz, "z", 121},
        {KeySet::Extended, qwertz, "y", 122},
        {KeySet::Basic, qwertz, "ß", 45},
        {KeySet::Basic, qwerty, "ß", std::nullopt},
        {KeySet::Basic, qwerty, "_", 95},
        {KeySet::Basic, jis, "_", 152},
        {KeySet::Extended, jis, "_", 3},
        {KeySet::Extended, jis, "=", 95},
        {KeySet::Basic, qwerty, "L-Ctrl", 128},
        {KeySet::Basic, qwerty, "Pad1", 1},
        {KeySet::Extended, qwerty, "Pad1", 256},
        {KeySet::Basic, qwerty, "NumLock", 15},
        {KeySet::Extended, qwerty, "NumLock", 219},
        {KeySet::Extended, azerty, "Macro.13", 300},
        {KeySet::Extended, qwertz, "Sleep", 510},
        {KeySet::Basic, qwerty, "Macro.13", std::nullopt},
        {KeySet::Extended, qwerty, "Channel", std::nullopt},
        {KeySet::Extended, qwerty, "\\Ro", 8},
        {KeySet::Extended, jis, "\\", 8},
        {KeySet::Basic, qwerty, "\\", 92},
        {KeySet::Basic, qwerty, "\\Ro", 157},
        {KeySet::Basic, qwerty, "l-ctrl", std::nullopt},
        {KeySet::Basic, qwerty, "No such key", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " layout " + std::to_string(c.layout));
        // The name list and the code list are paired by index, so both must come from the same key
        // set.
        EXPECT_EQ(keyNameToCode(names(c.set, c.layout), keyCodesOf(c.set), QString::fromUtf8(c.name)),
                  c.code);
    }
}

TEST(KeyCodeConversion, CodeToNameGivesTheActiveLayoutsName)
{
    struct Case {
        KeySet set;
        int layout;
        int code;
        std::optional<QString> name;
    };
    // Code 0 maps to the empty name in every layout. A code the set has but the layout leaves
    // unnamed gives an empty string, as 1 does in Extended qwerty. A code absent from the set
    // gives nullopt: 288 exists only in Extended and 283 is one of the unused Fn codes.
    const Case cases[] = {
        {KeySet::Basic, qwerty, 0, ""},
        {KeySet::Basic, jis, 0, ""},
        {KeySet::Extended, azerty, 0, ""},
        {KeySet::Extended, qwertz, 0, ""},
        {KeySet::Basic, qwerty, 230, "Channel"},
        {KeySet::Extended, qwerty, 230, "Num6"},
        {KeySet::Basic, qwerty, 1, "Pad1"},
        {KeySet::Extended, qwerty, 1, ""}, // the yen key has no qwerty name
        {KeySet::Extended, jis, 1, "￥"},
        {KeySet::Basic, qwerty, 150, ""},
        {KeySet::Basic, jis, 150, "￥"},
        {KeySet::Basic, jis, 95, "="},
        {KeySet::Basic, azerty, 97, "q"},
        {KeySet::Extended, qwerty, 288, "Macro.1"},
        {KeySet::Extended, qwerty, 32, "Space"},
        {KeySet::Basic, qwerty, 255, std::nullopt},
        {KeySet::Basic, qwerty, 288, std::nullopt},
        {KeySet::Extended, qwerty, 283, std::nullopt},
        {KeySet::Extended, qwerty, 15, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + " layout " + std::to_string(c.layout));
        EXPECT_EQ(keyCodeToName(names(c.set, c.layout), keyCodesOf(c.set), c.code), c.name);
    }
}

// A match beyond the end of the shorter list is not found: code 98 sits at index 2, where
// shortNames has no entry, and "b" at index 2 has no code.
TEST(KeyCodeConversion, ListsOfDifferentLengthsNeverIndexPastTheirEnd)
{
    const QStringList shortNames{"", "a"};
    const QList<int> codes{0, 97, 98};
    EXPECT_EQ(keyCodeToName(shortNames, codes, 98), std::nullopt);
    EXPECT_EQ(keyNameToCode({"", "a", "b"}, {0, 97}, "b"), std::nullopt);
}

TEST(KeyCodeConversion, HighCodesSplitIntoCodeLess256AndAFlag)
{
    struct Case {
        int code;
        DeviceKeyCode stored;
    };
    // Worked: 288 = 256 + 32 stores byte 32 with flag 1, and 510 stores 254 with flag 1; codes up
    // to 255 keep flag 0.
    const Case cases[] = {
        {0, {0, 0}}, {99, {99, 0}}, {255, {255, 0}}, {256, {0, 1}}, {288, {32, 1}},
        {300, {44, 1}}, {510, {254, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        // Each case is checked both ways, so splitting and joining must round-trip.
        EXPECT_EQ(splitKeyCode(c.code), c.stored);
        EXPECT_EQ(joinKeyCode(c.stored), c.code);
    }
    // Only a flag of exactly 1 marks a high code (a preset image writes 255 for "not set").
    EXPECT_EQ(joinKeyCode({32, 255}), 32);
    // A flagged code that is no device byte is no key code: refused, never a wrapped sum.
    for (const DeviceKeyCode stored : {DeviceKeyCode{std::numeric_limits<int>::max(), 1}, DeviceKeyCode{-1, 1},
                                       DeviceKeyCode{256, 1}, DeviceKeyCode{std::numeric_limits<int>::min(), 1}})
        EXPECT_EQ(joinKeyCode(stored), noKeyCode) << stored.code;
}
