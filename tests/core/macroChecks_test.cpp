/*
 * Checks checkMacro, which returns the first refusal that applies to a macro, or nothing when
 * every check passes. Each case gives the mode, the repeat count, the release wait and the steps,
 * plus whether the model is an avrdude one. The expected refusal names its text from the locale
 * strings and, where one is given, a seconds value. The cases pin both what each rule refuses and
 * the order in which the rules are tried.
 */
#include "core/macroChecks.h"

#include "i18n/localeSettings.h"

#include "support/qtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Gives a list holding step the given number of times; a zero or negative count gives an empty
// list.
QStringList repeated(const QString &step, int times)
{
    QStringList steps;
    for (int i = 0; i < times; ++i)
        steps.append(step);
    return steps;
}

TEST(MacroChecks, FirstFailingCheckInOrder)
{
    const StringsMacro &t = texts().macro;
    // Each of these lists passes the ordering rule of its trigger mode: press then release, hold
    // then tap, single tap then double tap.
    const QStringList pressRelease{"Press Write => a", "Release Write => a"};
    const QStringList holdTap{"Hold Write => a", "Tap Write => b"};
    const QStringList singleDouble{"SingleTap Write => a", "DoubleTap Write => b"};
    const QStringList one{"Press Key => a"};
    struct Case {
        const char *what;
        MacroDocument macro;
        bool avrdude;
        std::optional<MacroRefusal> refusal;
    };
    // The order of checks these cases fix: an empty step list first, then more than 15 steps, even
    // in a trigger mode with repeat 0. Next, a trigger mode needs repeat 1, then exactly two
    // steps, then its own first and second step types. A step with no type fails as a wrong first
    // step. A Write step in modes momentary or alternate is refused with 10 seconds. Then repeat
    // must be 0 to 255, and last, only on avrdude models, the release wait must be 0 to 255. With
    // repeat and wait both 300, only the repeat refusal appears.
    const Case cases[] = {
        {"no steps", {alternate, 1, 50, {}}, false, MacroRefusal{t.errCommand}},
        {"16 steps", {alternate, 1, 50, repeated("Press Key => a", 16)}, false, MacroRefusal{t.errCommandLess15}},
        {"15 steps", {alternate, 1, 50, repeated("Press Key => a", 15)}, false, std::nullopt},
        {"16 steps before the trigger rules", {tapHold, 0, 50, repeated("Hold Write => a", 16)}, false,
         MacroRefusal{t.errCommandLess15}},
        {"a trigger mode repeats once, looked at before the count", {tapHold, 0, 50, {"Hold Write => a", "Tap Write => a", "Tap Write => a"}},
         false, MacroRefusal{t.errIterationMust1}},
        {"a trigger mode takes two steps", {tapHold, 1, 50, {"Hold Write => a", "Tap Write => a", "Tap Write => a"}},
         false, MacroRefusal{t.errCommandLess2}},
        {"tap before hold", {tapHold, 1, 50, {"Tap Write => a", "Hold Write => a"}}, false, MacroRefusal{t.errCommandTapHold1}},
        {"hold twice", {tapHold, 1, 50, {"Hold Write => a", "Hold Write => a"}}, false, MacroRefusal{t.errCommandTapHold2}},
        {"hold then tap", {tapHold, 1, 50, holdTap}, false, std::nullopt},
        {"release before press", {dualTrigger, 1, 50, {"Release Write => a", "Press Write => a"}}, false,
         MacroRefusal{t.errCommandDualTrigger1}},
        {"press twice", {dualTrigger, 1, 50, {"Press Write => a", "Press Write => a"}}, false, MacroRefusal{t.errCommandDualTrigger2}},
        {"press then release", {dualTrigger, 1, 50, pressRelease}, false, std::nullopt},
        {"a step with no type is the wrong first step", {doubleTap, 1, 50, {"garbage", "DoubleTap Write => a"}}, false,
         MacroRefusal{t.errCommandDoubleTap1}},
        {"single tap twice", {doubleTap, 1, 50, {"SingleTap Write => a", "SingleTap Write => a"}}, false,
         MacroRefusal{t.errCommandDoubleTap2}},
        {"single then double tap", {doubleTap, 1, 50, singleDouble}, false, std::nullopt},
        {"a Write step anywhere in mode 0", {momentary, 1, 50, {"Press Key => a", "Press Write => a"}}, false,
         MacroRefusal{t.errCommandUnmatched2, 10}},
        {"a Tap Write in mode 1", {alternate, 1, 50, {"Tap Write => a"}}, false, MacroRefusal{t.errCommandUnmatched2, 10}},
        {"repeat 0 passes", {alternate, 0, 50, one}, false, std::nullopt},
        {"repeat 255 passes", {alternate, 255, 50, one}, false, std::nullopt},
        {"repeat 256", {alternate, 256, 50, one}, false, MacroRefusal{t.errIterationLess255}},
        {"repeat -1", {alternate, -1, 50, one}, false, MacroRefusal{t.errIterationMore0}},
        {"release wait 256 on an avrdude model", {alternate, 1, 256, one}, true, MacroRefusal{t.errWaitless255}},
        {"release wait -1 on an avrdude model", {alternate, 1, -1, one}, true, MacroRefusal{t.errWaitMore0}},
        {"release wait 0 and 255 pass", {alternate, 1, 0, one}, true, std::nullopt},
        {"release wait 255 passes", {alternate, 1, 255, one}, true, std::nullopt},
        {"other models do not use the release wait", {alternate, 1, 256, one}, false, std::nullopt},
        {"the repeat count before the release wait", {alternate, 300, 300, one}, true, MacroRefusal{t.errIterationLess255}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<MacroRefusal> refusal = checkMacro(c.macro, c.avrdude);
        // ASSERT ends the test on a mismatch, so both optionals are dereferenced below only when
        // both hold a value.
        ASSERT_EQ(refusal.has_value(), c.refusal.has_value());
        if (refusal) {
            EXPECT_EQ(refusal->text, c.refusal->text);
            // The seconds are compared as well; only the Write-step refusal expects a nonzero
            // value, 10.
            EXPECT_EQ(refusal->seconds, c.refusal->seconds);
        }
    }
}

}  // namespace
