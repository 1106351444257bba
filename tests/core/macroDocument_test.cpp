/*
 * Checks the free functions behind the macro document. They split a step at its separator, and
 * they insert, remove and move steps in a QStringList using a selected index and a drop index.
 * They also turn dialog answers into steps, waits and macro numbers, and give the mode names and
 * command lists each device profile offers. Each test runs a table of cases through one function
 * and compares both the returned value and the list it changed. The streamed inputs name the
 * failing case in the message.
 */
#include "core/macroDocument.h"

#include "device/device_registry.h"

#include "support/qtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Every index case starts from a fresh copy of these three steps, because the helpers change the
// list in place.
const QStringList abc{"A => 1", "B => 2", "C => 3"};

TEST(MacroDocument, StepSplitsAtTheFirstSeparator)
{
    // The split happens at the first " => ", and the spaces are part of the separator. So the
    // second "=>" here stays in the value.
    EXPECT_EQ(splitStep("Press Key => a"), (MacroStep{"Press Key", "a"}));
    EXPECT_EQ(splitStep("Press Write => => + a"), (MacroStep{"Press Write", "=> + a"}));
    // A separator with nothing after it still splits, giving an empty value.
    EXPECT_EQ(splitStep("Wait msec => "), (MacroStep{"Wait msec", ""}));
    // Without the spaces around "=>" nothing splits.
    EXPECT_EQ(splitStep("Press Key=>a"), std::nullopt);
    EXPECT_EQ(stepType("no separator"), QString());
}

TEST(MacroDocument, InsertRemoveAndMoveFollowTheIndexRules)
{
    // Here selected is -1 for none. For position, 0 puts the new step below the selection and 1
    // puts it above. The at field is the index the new step gets.
    struct Insert {
        int selected, position;
        QStringList after;
        int at;
    };
    // Worked example: with B selected, position 0 puts N at 2 and position 1 puts N at 1. With C,
    // the last step, selected, position 0 gives index 3, the same as appending.
    const Insert inserts[] = {
        {-1, 0, {"A => 1", "B => 2", "C => 3", "N"}, 3},  // none selected: the end, whatever the position
        {-1, 1, {"A => 1", "B => 2", "C => 3", "N"}, 3},
        {1, 0, {"A => 1", "B => 2", "N", "C => 3"}, 2},   // below the second
        {1, 1, {"A => 1", "N", "B => 2", "C => 3"}, 1},   // above it: the new step takes its index
        {2, 0, {"A => 1", "B => 2", "C => 3", "N"}, 3},
        {7, 1, {"A => 1", "B => 2", "C => 3", "N"}, 3},   // a selection beyond the list counts as none
    };
    for (const Insert &c : inserts) {
        QStringList steps = abc;
        EXPECT_EQ(insertStep(steps, c.selected, c.position, "N"), c.at) << c.selected << "/" << c.position;
        EXPECT_EQ(steps, c.after) << c.selected << "/" << c.position;
    }

    // The returned selection is the index selected after removal. An index outside the list, -1 or
    // 3 here, leaves the list as it was and comes back unchanged.
    struct Remove {
        QStringList before;
        int selected;
        QStringList after;
        int selection;
    };
    const Remove removes[] = {
        {abc, 2, {"A => 1", "B => 2"}, 1},  // the last: the selection moves up
        {abc, 0, {"B => 2", "C => 3"}, 0},  // otherwise it stays
        {{"A => 1"}, 0, {}, -1},            // the only one: none
        {abc, -1, abc, -1},                 // none selected: nothing goes
        {abc, 3, abc, 3},
    };
    for (const Remove &c : removes) {
        QStringList steps = c.before;
        EXPECT_EQ(removeStep(steps, c.selected), c.selection) << c.selected;
        EXPECT_EQ(steps, c.after) << c.selected;
    }

    // The drop index counts gaps from 0 to size. When a step moves down, removing it first shifts
    // the later steps up by one. So from 0 with dropAt 3, A goes to index 2.
    struct Move {
        int from, dropAt;
        bool moved;
        QStringList after;
    };
    // A drop onto the step's own gap, or the gap just below it, changes nothing but still reports
    // true. A source or drop index out of range reports false.
    const Move moves[] = {
        {0, 3, true, {"B => 2", "C => 3", "A => 1"}},  // down to the end: lands at dropAt - 1
        {0, 2, true, {"B => 2", "A => 1", "C => 3"}},
        {2, 0, true, {"C => 3", "A => 1", "B => 2"}},  // up: lands at dropAt
        {1, 1, true, abc},
        {1, 2, true, abc},                             // dropped just below itself
        {3, 0, false, abc},
        {0, 4, false, abc},
    };
    for (const Move &c : moves) {
        QStringList steps = abc;
        EXPECT_EQ(moveStep(steps, c.from, c.dropAt), c.moved) << c.from << "->" << c.dropAt;
        EXPECT_EQ(steps, c.after) << c.from << "->" << c.dropAt;
    }
}

TEST(MacroDocument, StepsMadeFromAnswers)
{
    // The answer is key-dialog text of the form "modifier + ... + key". Key steps keep only the
    // part after the last " + ". A macro key anywhere in the answer turns the step into a Macro
    // step, whatever type was chosen.
    struct KeyAnswer {
        const char *type;
        QString answer;
        std::optional<QString> step;
    };
    const KeyAnswer keys[] = {
        {"Press Key", "a", "Press Key => a"},
        {"Release Key", "L-Shift + b", "Release Key => b"},
        {"Write Key", "L-Ctrl + L-Shift + k", "Write Key => k"},  // the key after the last separator
        {"Write Key", "A + B + C + k", "Write Key => k"},
        {"Press Key", "Macro.5", "Macro => Macro.5"},             // a macro key calls that macro
        {"Press Key", "L-Alt + Macro.12", "Macro => Macro.12"},
        {"Press Key", "", std::nullopt},
        {"Press Key", "L-Shift + ", std::nullopt},
    };
    for (const KeyAnswer &c : keys)
        EXPECT_EQ(keyStepFromAnswer(QString::fromLatin1(c.type), c.answer), c.step) << c.answer.toStdString();

    // The same answer is parsed as a wait and as a macro number out of 12. Traced: "13" is a valid
    // wait but beyond the 12 macros. "65279" is the largest wait accepted. Surrounding spaces are
    // trimmed. An embedded NUL, trailing text, zero, negatives and an overflowing number give
    // nothing.
    struct Number {
        QString answer;
        std::optional<int> wait;
        std::optional<int> macro;  // of 12 slots
    };
    const Number numbers[] = {
        {"150", 150, std::nullopt}, {"007", 7, 7}, {"1", 1, 1}, {"12", 12, 12}, {"13", 13, std::nullopt},
        {"0", std::nullopt, std::nullopt}, {"-5", std::nullopt, std::nullopt}, {"abc", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt}, {"65279", 65279, std::nullopt}, {"65280", std::nullopt, std::nullopt},
        {"Macro.3", std::nullopt, std::nullopt}, {"99999999999", std::nullopt, std::nullopt},
        {" 7 ", 7, 7}, {"7x", std::nullopt, std::nullopt}, {"7 7", std::nullopt, std::nullopt},
        {QStringLiteral(u"7\0x"), std::nullopt, std::nullopt}, {QStringLiteral(u"7\0"), std::nullopt, std::nullopt},
    };
    for (const Number &c : numbers) {
        EXPECT_EQ(waitFromAnswer(c.answer), c.wait) << c.answer.toStdString();
        EXPECT_EQ(macroNumberFromAnswer(c.answer, 12), c.macro) << c.answer.toStdString();
    }
}

TEST(MacroDocument, ModesAndCommandListsByModel)
{
    // The profiles are looked up by name and dereferenced without a check, so these names must be
    // in the registry.
    const DeviceProfile &varrin = *DeviceRegistry::get("zorv-varrin");
    const DeviceProfile &hollin = *DeviceRegistry::get("zorv-hollin");
    const QStringList keySteps{"Press Key", "Release Key", "Write Key", "Wait msec", "Wait sec", "Macro"};
    EXPECT_EQ(modeNamesFor(varrin), (QStringList{"Momentary", "Alternate"}));
    EXPECT_EQ(modeNamesFor(hollin), (QStringList{"Momentary", "Alternate", "DualTrigger", "TapHold", "DoubleTap"}));
    // The two shared modes offer the same six key steps. Each trigger mode offers its own pair of
    // Write types.
    EXPECT_EQ(commandListFor(hollin, momentary), keySteps);
    EXPECT_EQ(commandListFor(varrin, alternate), keySteps);
    EXPECT_EQ(commandListFor(hollin, dualTrigger), (QStringList{"Press Write", "Release Write"}));
    EXPECT_EQ(commandListFor(hollin, tapHold), (QStringList{"Hold Write", "Tap Write"}));
    EXPECT_EQ(commandListFor(hollin, doubleTap), (QStringList{"SingleTap Write", "DoubleTap Write"}));
    // A mode index past the profile's modes gives an empty list.
    EXPECT_EQ(commandListFor(hollin, 5), QStringList());
}

}  // namespace
