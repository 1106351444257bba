/*
 * Validates a macro before it is transferred and returns the first refusal found, with its text.
 * The paired trigger modes (dual trigger, tap hold, double tap) need one iteration and exactly two
 * steps of that mode's two types, in order. The other modes may not hold any Write step. After
 * that the repeat count, and on avrdude models the release wait, must lie within 0 to 255.
 */
#include "core/macroChecks.h"

#include "common/const/choiceLists.h"
#include "i18n/localeSettings.h"

namespace {

// The two steps a trigger mode takes, with the texts shown when the first or the second is wrong.
struct PairRule {
    const QStringList &types;
    QString firstWrong;
    QString secondWrong;
};

// Only the three paired modes have a rule; momentary, alternate and unknown modes give nothing and
// take the other branch.
std::optional<PairRule> pairRule(int mode)
{
    const auto &t = texts().macro;
    switch (mode) {
    case dualTrigger:
        return PairRule{dualTriggerItem(), t.errCommandDualTrigger1, t.errCommandDualTrigger2};
    case tapHold:
        return PairRule{tapHoldItem(), t.errCommandTapHold1, t.errCommandTapHold2};
    case doubleTap:
        return PairRule{doubleTapItem(), t.errCommandDoubleTap1, t.errCommandDoubleTap2};
    default:
        return std::nullopt;
    }
}

std::optional<MacroRefusal> checkPair(const MacroDocument &macro, const PairRule &rule)
{
    const auto &t = texts().macro;
    // This comes before the step count, so a paired macro with both faults reports the repeat
    // count first.
    if (macro.iterations != 1)
        return MacroRefusal{t.errIterationMust1};
    if (macro.steps.size() != 2)
        return MacroRefusal{t.errCommandLess2};
    // Steps are compared with the mode's type list by position: step 0 with entry 0, step 1 with
    // entry 1.
    if (stepType(macro.steps[0]) != rule.types[0])
        return MacroRefusal{rule.firstWrong};
    if (stepType(macro.steps[1]) != rule.types[1])
        return MacroRefusal{rule.secondWrong};
    return std::nullopt;
}

// Below 0 and above 255 are refused; both ends pass.
std::optional<MacroRefusal> checkRange(int value, const QString &tooLarge, const QString &tooSmall)
{
    if (value > largestCellValue)
        return MacroRefusal{tooLarge};
    if (value < 0)
        return MacroRefusal{tooSmall};
    return std::nullopt;
}

}  // namespace

std::optional<MacroRefusal> checkMacro(const MacroDocument &macro, bool avrdude)
{
    const auto &t = texts().macro;
    if (macro.steps.isEmpty())
        return MacroRefusal{t.errCommand};
    if (macro.steps.size() > mostSteps)
        return MacroRefusal{t.errCommandLess15};
    if (const std::optional<PairRule> rule = pairRule(macro.mode)) {
        if (std::optional<MacroRefusal> refused = checkPair(macro, *rule))
            return refused;
    } else {
        for (const QString &step : macro.steps) {
            if (isWriteStepType(stepType(step)))
                return MacroRefusal{t.errCommandUnmatched2, 10};
        }
    }
    if (std::optional<MacroRefusal> refused =
            checkRange(macro.iterations, t.errIterationLess255, t.errIterationMore0))
        return refused;
    // Other models skip the release wait check, so its value does not matter there.
    if (avrdude)
        return checkRange(macro.releaseWait, t.errWaitless255, t.errWaitMore0);
    return std::nullopt;
}
