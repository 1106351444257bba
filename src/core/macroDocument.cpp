/*
 * Helpers for the macro editor's step texts and list edits. They split and join "type => argument"
 * texts, classify step types, pick a model's modes and commands, insert, remove and move steps
 * while keeping the selection sensible, and turn dialog answers into step texts or numbers. Every
 * function works only on the values passed in.
 */
#include "core/macroDocument.h"

#include "common/const/choiceLists.h"
#include "common/func/decimalNumber.h"
#include "input/core/keyString.h"

namespace {

const QString macroCallPrefix = QStringLiteral("Macro.");

}  // namespace

bool validIndex(const QStringList &list, int index) { return index >= 0 && index < list.size(); }

std::optional<MacroStep> splitStep(const QString &text)
{
    // Only the first separator splits, so "Write Key => a => b" gives type "Write Key" and
    // argument "a => b".
    const qsizetype at = text.indexOf(stepSeparator);
    if (at < 0)
        return std::nullopt;
    return MacroStep{text.left(at), text.mid(at + stepSeparator.size())};
}

QString stepText(const QString &type, const QString &argument)
{
    return type + stepSeparator.toString() + argument;
}

QString stepType(const QString &text)
{
    const std::optional<MacroStep> step = splitStep(text);
    return step ? step->type : QString();
}

bool isAvrdude(const DeviceProfile &profile) { return profile.updateMethod == QLatin1String("avrdude"); }

const QStringList &modeNamesFor(const DeviceProfile &profile)
{
    return isAvrdude(profile) ? iterationMode() : iterationModeWork();
}

QStringList commandListFor(const DeviceProfile &profile, int mode)
{
    switch (mode) {
    case momentary:
    case alternate:
        return profile.macroCommands;
    case dualTrigger:
        return dualTriggerItem();
    case tapHold:
        return tapHoldItem();
    case doubleTap:
        return doubleTapItem();
    default:
        return {};
    }
}

bool isWriteStepType(const QString &type)
{
    for (const QStringList *items : {&dualTriggerItem(), &tapHoldItem(), &doubleTapItem()}) {
        if (items->contains(type))
            return true;
    }
    return false;
}

int insertStep(QStringList &steps, int selected, int addPosition, const QString &step)
{
    // With no valid selection the step is appended. Example: three steps, selected 1: addPosition
    // 0 inserts at 2, while any other addPosition inserts at 1.
    int at = int(steps.size());
    if (validIndex(steps, selected))
        at = addPosition == 0 ? selected + 1 : selected;
    steps.insert(at, step);
    return at;
}

int removeStep(QStringList &steps, int selected)
{
    if (!validIndex(steps, selected))
        return selected;
    steps.removeAt(selected);
    if (steps.isEmpty())
        return -1;
    // Example: with three steps, removing selected 2 leaves two, so the selection moves to 1;
    // removing selected 0 keeps 0.
    return selected >= steps.size() ? selected - 1 : selected;
}

bool moveStep(QStringList &steps, int from, int dropAt)
{
    // dropAt may equal size, which means a drop after the last row.
    if (!validIndex(steps, from) || dropAt < 0 || dropAt > steps.size())
        return false;
    const QString step = steps.takeAt(from);
    // takeAt shortens the list first, so a drop below the origin lands one place earlier. Example:
    // A B C D, from 0, dropAt 3: taking A leaves B C D, and inserting at 2 gives B C A D.
    steps.insert(from < dropAt ? dropAt - 1 : dropAt, step);
    return true;
}

bool isKeyStepType(const QString &type)
{
    return type == StepTypes::pressKey || type == StepTypes::releaseKey || type == StepTypes::writeKey;
}

bool isWaitStepType(const QString &type) { return type == StepTypes::waitMsec || type == StepTypes::waitSec; }

std::optional<QString> keyStepFromAnswer(const QString &type, const QString &answer)
{
    // Only the text after the last keySeparator is kept; an answer without one is used whole.
    const qsizetype last = answer.lastIndexOf(keySeparator);
    const QString key = last < 0 ? answer : answer.mid(last + keySeparator.size());
    if (key.isEmpty())
        return std::nullopt;
    // This tests contains, not startsWith, so any key holding "Macro." becomes a Macro step with
    // the whole key as its argument.
    if (key.contains(macroCallPrefix))
        return stepText(StepTypes::macro, key);
    return stepText(type, key);
}

std::optional<int> decimalValue(const QString &text)
{
    return readDecimalInt(text, {DecimalSign::PlusOrMinus, DecimalBlanks::Any});
}

std::optional<int> waitFromAnswer(const QString &answer)
{
    const std::optional<int> value = decimalValue(answer);
    // Zero and negative waits are refused, as is anything above longestWait.
    if (!value || *value < 1 || *value > longestWait)
        return std::nullopt;
    return value;
}

std::optional<int> macroNumberFromAnswer(const QString &answer, int slotCount)
{
    const std::optional<int> value = decimalValue(answer);
    // With slotCount 0 every number is refused.
    if (!value || *value < 1 || *value > slotCount)
        return std::nullopt;
    return value;
}

std::optional<int> macroCallNumber(const QString &argument)
{
    // Only the text after the prefix is read as a number, with readDecimalInt's default options.
    if (!argument.startsWith(macroCallPrefix))
        return std::nullopt;
    return readDecimalInt(QStringView(argument).sliced(macroCallPrefix.size()), {});
}
