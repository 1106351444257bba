/*
 * Checks the pure key-string editing of applyModifier and the parsing of splitKeyString, each
 * table-driven with every case traced by its input so a failure names the row. A key string is up
 * to three parts joined by " + ": outer modifier, inner modifier and key. applyModifier gives the
 * new string, or nothing when the press has no effect on an empty string. splitKeyString gives the
 * three parts, or nothing when the string holds more than two separators or overlapping ones.
 */
#include "input/core/keyString.h"

#include "support/qtPrinters.h"

#include <gtest/gtest.h>

namespace {

constexpr auto inner = ModifierRow::Inner;
constexpr auto outer = ModifierRow::Outer;

TEST(KeyStringModifier, EditsTheStringAtItsFirstAndLastSeparator)
{
    struct Case {
        const char *before;
        ModifierRow row;
        const char *modifier;
        std::optional<QString> after; // nothing: the press does nothing
    };
    // With one separator the inner row replaces the text before it and the outer row prepends.
    // With two or more, outer replaces the text before the first separator and inner replaces
    // everything between the first and the last. So "L-Ctrl + L-Alt + L-Shift + a" with inner
    // R-Alt drops L-Alt and gives "L-Ctrl + R-Alt + a". An empty text before the first separator,
    // as in " + a", leaves the string unchanged for both rows.
    const Case cases[] = {
        {"", inner, "L-Shift", std::nullopt},
        {"", outer, "L-Ctrl", std::nullopt},
        {"a", inner, "L-Shift", "L-Shift + a"},
        {"a", outer, "L-Ctrl", "a"}, // an outer modifier needs an inner one
        {"L-Shift + a", inner, "R-Ctrl", "R-Ctrl + a"},
        {"L-Shift + a", outer, "L-Ctrl", "L-Ctrl + L-Shift + a"},
        {"L-Ctrl + L-Shift + a", inner, "R-Alt", "L-Ctrl + R-Alt + a"},
        {"L-Ctrl + L-Shift + a", outer, "R-Command", "R-Command + L-Shift + a"},
        {"L-Ctrl + L-Alt + L-Shift + a", inner, "R-Alt", "L-Ctrl + R-Alt + a"},
        {"L-Ctrl + L-Alt + L-Shift + a", outer, "R-Ctrl", "R-Ctrl + L-Alt + L-Shift + a"},
        {" + a", inner, "L-Shift", " + a"},
        {" + a", outer, "L-Shift", " + a"},
        {" + b + a", inner, "L-Shift", " + b + a"},
        {" + b + a", outer, "L-Shift", " + b + a"},
        {"+", inner, "L-Shift", "L-Shift + +"},
        {"+", outer, "L-Ctrl", "+"},
        {"L-Shift + +", inner, "R-Alt", "R-Alt + +"},
        {"L-Shift", inner, "L-Ctrl", "L-Ctrl + L-Shift"}, // a modifier chosen as the key
        {"Ch3-Alt", inner, "L-Shift", "L-Shift + Ch3-Alt"},
        {"a + ", inner, "L-Alt", "L-Alt + "},
        {"a + + b", inner, "L-Alt", "a + L-Alt + b"}, // overlapping separators: first and last differ
        {"a + + b", outer, "L-Alt", "L-Alt + + b"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.before) + (c.row == inner ? " inner " : " outer ") + c.modifier);
        EXPECT_EQ(applyModifier(QString::fromUtf8(c.before), c.row, QString::fromUtf8(c.modifier)), c.after);
    }
}

TEST(KeyStringModifier, AlternatingRowsNeverGoPastTwoModifiers)
{
    // From "a" the first inner press gives "L-Shift + a" and the outer press then prepends a
    // second modifier. Every later press replaces one of the two in place, so the separator count
    // never passes two.
    QString key = "a";
    const std::pair<ModifierRow, const char *> presses[] = {
        {inner, "L-Shift"}, {outer, "L-Ctrl"}, {inner, "R-Alt"}, {outer, "R-Command"},
        {inner, "L-Alt"},   {outer, "R-Shift"}, {outer, "L-Command"}, {inner, "R-Ctrl"},
    };
    const char *expected[] = {
        "L-Shift + a",           "L-Ctrl + L-Shift + a",  "L-Ctrl + R-Alt + a",     "R-Command + R-Alt + a",
        "R-Command + L-Alt + a", "R-Shift + L-Alt + a",   "L-Command + L-Alt + a", "L-Command + R-Ctrl + a",
    };
    for (size_t i = 0; i < std::size(presses); ++i) {
        key = applyModifier(key, presses[i].first, presses[i].second).value();
        EXPECT_EQ(key, expected[i]) << "press " << i;
        EXPECT_LE(key.count(keySeparator), 2);
    }
}

TEST(KeyStringSplit, GivesOuterInnerAndKeyOrNothing)
{
    struct Case {
        const char *keyString;
        std::optional<KeyStringParts> parts;
    };
    // A string with no " + " is all key, even "+" or "L-Shift+a". " + a" yields key "a" with both
    // modifiers empty, while "a + " makes "a" the inner modifier and leaves the key empty.
    const Case cases[] = {
        {"", KeyStringParts{"", "", ""}},
        {"a", KeyStringParts{"", "", "a"}},
        {"Macro.12", KeyStringParts{"", "", "Macro.12"}},
        {"L-Shift + a", KeyStringParts{"", "L-Shift", "a"}},
        {"L-Ctrl + L-Shift + a", KeyStringParts{"L-Ctrl", "L-Shift", "a"}},
        {"R-Alt + +", KeyStringParts{"", "R-Alt", "+"}},
        {"L-Ctrl + R-Alt + Num+", KeyStringParts{"L-Ctrl", "R-Alt", "Num+"}},
        {" + a", KeyStringParts{"", "", "a"}},
        {"a + ", KeyStringParts{"", "a", ""}},
        {"+", KeyStringParts{"", "", "+"}},
        {"L-Shift+a", KeyStringParts{"", "", "L-Shift+a"}}, // only " + " separates
        {"L-Ctrl + L-Alt + L-Shift + a", std::nullopt},
        {"a + b + c + d + e", std::nullopt},
        {"a + + b", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keyString);
        const std::optional<KeyStringParts> parts = splitKeyString(QString::fromUtf8(c.keyString));
        // Presence is asserted first, so the part comparisons below never dereference an empty
        // optional.
        ASSERT_EQ(parts.has_value(), c.parts.has_value());
        if (parts) {
            EXPECT_EQ(parts->outer, c.parts->outer);
            EXPECT_EQ(parts->inner, c.parts->inner);
            EXPECT_EQ(parts->key, c.parts->key);
        }
    }
}

} // namespace
