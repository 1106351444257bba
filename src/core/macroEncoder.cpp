#include "core/macroEncoder.h"

#include "common/const/keyCodeConversion.h"
#include "core/macroChecks.h"
#include "input/core/keyString.h"

#include <optional>

namespace {

constexpr int headerCells = 3;  // mode, repeat count, one unused
constexpr int shortestMsecWait = 50;
constexpr int longWaitUnit = 255;

MacroCell plain(int value) { return {0, value, false}; }
MacroCell fixed(int value) { return {0, value, true}; }

// What every step encoder needs.
struct Context {
    const DeviceProfile &profile;
    const QStringList &keyList;
    const MacroDocument &macro;
    QStringList commandList;
};

std::optional<int> codeOf(const Context &c, const QString &name)
{
    return keyNameToCode(c.keyList, c.profile.keyCodes, name);
}

// Cells of "Press Key", "Release Key" and "Write Key".
std::optional<QList<MacroCell>> keyCells(const Context &c, int typeCode, const MacroStep &step)
{
    const std::optional<int> code = codeOf(c, step.argument);
    if (!code)
        return std::nullopt;
    const DeviceKeyCode stored = splitKeyCode(*code);
    MacroCell third = plain(stored.highFlag);
    if (isAvrdude(c.profile))
        third = step.type == StepTypes::writeKey ? plain(c.macro.releaseWait) : fixed(0);
    return QList<MacroCell>{plain(typeCode), plain(stored.code), third};
}

// Cells of "Wait msec" and "Wait sec": up to 254 the wait itself (at least 50 ms), beyond that in
// units of 255 marked by "255".
std::optional<QList<MacroCell>> waitCells(int typeCode, const MacroStep &step)
{
    const std::optional<int> wait = decimalValue(step.argument);
    if (!wait || *wait < 1)
        return std::nullopt;
    if (*wait >= longWaitUnit)
        return QList<MacroCell>{plain(typeCode), plain(*wait / longWaitUnit), fixed(longWaitUnit)};
    const bool milliseconds = step.type == StepTypes::waitMsec;
    const int value = milliseconds ? std::max(*wait, shortestMsecWait) : *wait;
    return QList<MacroCell>{plain(typeCode), plain(value), fixed(1)};
}

std::optional<QList<MacroCell>> macroCallCells(const Context &c, int typeCode, const MacroStep &step)
{
    const std::optional<int> number = macroCallNumber(step.argument);
    if (!number || *number < 1 || *number > c.profile.macroSlots.size())
        return std::nullopt;
    return QList<MacroCell>{plain(typeCode), plain(*number - 1), fixed(0)};
}

// A step of modes 0 and 1: its cells follow its type's place in the command list.
std::optional<QList<MacroCell>> keyModeCells(const Context &c, const MacroStep &step)
{
    const int position = int(c.commandList.indexOf(step.type));
    const int typeCode = position + 1;
    switch (position) {
    case 0:
    case 1:
    case 2:
        return keyCells(c, typeCode, step);
    case 3:
    case 4:
        return waitCells(typeCode, step);
    case 5:
        return macroCallCells(c, typeCode, step);
    default:
        return std::nullopt;
    }
}

// The first type code of each trigger mode's two steps.
int firstWriteCode(int mode)
{
    switch (mode) {
    case dualTrigger:
        return 7;
    case tapHold:
        return 9;
    default:
        return 11;
    }
}

// A Write step of modes 2 to 4: a key string with up to two modifiers, in nine cells.
std::optional<QList<MacroCell>> writeModeCells(const Context &c, const MacroStep &step)
{
    const int position = int(c.commandList.indexOf(step.type));
    const std::optional<KeyStringParts> parts = splitKeyString(step.argument);
    if (position < 0 || !parts)
        return std::nullopt;
    const std::optional<int> key = codeOf(c, parts->key);
    const std::optional<int> inner = codeOf(c, parts->inner);
    const std::optional<int> outer = codeOf(c, parts->outer);
    if (!key || !inner || !outer)
        return std::nullopt;
    const DeviceKeyCode stored = splitKeyCode(*key);
    // The modifiers keep their full codes; a function key as a modifier does not fit a cell.
    return QList<MacroCell>{plain(firstWriteCode(c.macro.mode) + position), plain(stored.code),
                            plain(stored.highFlag), fixed(0), plain(*inner), plain(*outer),
                            fixed(0), fixed(0), fixed(0)};
}

bool fitsCells(const QList<MacroCell> &cells)
{
    for (const MacroCell &cell : cells) {
        if (cell.value < 0 || cell.value > largestCellValue)
            return false;
    }
    return true;
}

}  // namespace

QString cellCommand(const MacroCell &cell, int addressWidth)
{
    QString value = QString::number(cell.value);
    if (cell.threeDigits)
        value = value.rightJustified(3, QLatin1Char('0'));
    return QString::number(cell.address).rightJustified(addressWidth, QLatin1Char('0')) + value +
           QLatin1Char(';');
}

int addressWidthFor(const DeviceProfile &profile) { return isAvrdude(profile) ? 3 : 4; }

MacroEncoding encodeMacro(const MacroDocument &macro, int slot, const DeviceProfile &profile,
                          const QStringList &keyList)
{
    if (slot < 1 || slot > profile.macroSlots.size() || macro.mode < 0 ||
        macro.mode >= modeNamesFor(profile).size())
        return {};
    const Context c{profile, keyList, macro, commandListFor(profile, macro.mode)};
    const bool keyMode = macro.mode == momentary || macro.mode == alternate;

    QList<MacroCell> cells{plain(macro.mode), plain(macro.iterations)};
    if (!fitsCells(cells))
        return {};
    for (int i = 0; i < macro.steps.size(); ++i) {
        const std::optional<MacroStep> step = splitStep(macro.steps[i]);
        std::optional<QList<MacroCell>> stepCells;
        if (step)
            stepCells = keyMode ? keyModeCells(c, *step) : writeModeCells(c, *step);
        if (!stepCells || !fitsCells(*stepCells))
            return {{}, i};
        cells += *stepCells;
    }
    cells.append(fixed(0));  // the end marker

    const int base = profile.macroSlots[slot - 1];
    const int width = addressWidthFor(profile);
    int limit = 1;
    for (int d = 0; d < width; ++d)
        limit *= 10;
    MacroEncoding encoding;
    for (int i = 0; i < cells.size(); ++i) {
        // The header's two cells, one unused, then the steps' cells (3 or 9 each) in a row.
        const int offset = i < 2 ? i : headerCells + (i - 2);
        MacroCell cell = cells[i];
        cell.address = base + offset;
        if (base < 0 || cell.address >= limit)
            return {};
        encoding.commands.append(cellCommand(cell, width));
    }
    return encoding;
}
