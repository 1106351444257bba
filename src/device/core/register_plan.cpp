/*
 * Places a settings screen's units, keys and parameters on device registers and builds the text
 * commands that write and read them, in two layouts behind RegisterPlan. FourDigitChannelPlan
 * range-checks against its ChannelRegisterMap, then hands the work to the channel command helpers.
 * ThreeDigitBankPlan computes its three-digit addresses itself from a bank base, plane offsets and
 * an optional row area for extra keys. Anything outside a plan gives an empty list or nullopt. For
 * dumps, dumpRegister says what a listed register holds, and the dumpedKey/dumpedParameter methods
 * give the registers a whole dump lists.
 */
#include "device/core/register_plan.h"

#include <algorithm>

namespace {

// Bank bases step by 100: bank 0 at 100, bank 1 at 200.
constexpr int bankStep = 100;
constexpr int innerPlaneOffset = 50;
constexpr int outerPlaneOffset = 300;
constexpr int extraRowBase = 218;
constexpr int unitParameterBlock = 100;  // the offsets a three-digit bank holds
constexpr int firstShared = 900;         // the three-digit registers of all banks
constexpr int lastThreeDigit = 999;
constexpr int unwrittenPlane = 255;      // what a three-digit dump lists for a plane never written
// Indexed by plane: code at offset 0, inner modifier at 50, outer modifier at 300.
constexpr int planeOffsets[ThreeDigitBankPlan::planes] = {0, innerPlaneOffset, outerPlaneOffset};
constexpr KeySlot threeDigitSlots[ThreeDigitBankPlan::planes] = {KeySlot::Code, KeySlot::InnerModifier,
                                                                 KeySlot::OuterModifier};
// The order in which dumpedKeyRegisters lists a channel key's registers.
constexpr KeySlot channelSlots[] = {KeySlot::Code, KeySlot::InnerModifier, KeySlot::OuterModifier,
                                    KeySlot::HighFlag};

DumpRegister keyPlane(int key, KeySlot plane) { return {DumpRegister::Holds::KeyPlane, key, plane, 0}; }
DumpRegister unitParameter(int offset) { return {DumpRegister::Holds::UnitParameter, 0, KeySlot::Code, offset}; }
// A shared register keeps its address in the offset field, as DumpRegister documents.
DumpRegister sharedRegister(int reg) { return {DumpRegister::Holds::SharedRegister, 0, KeySlot::Code, reg}; }

}  // namespace

QString FourDigitChannelPlan::dumpRequest(int unit) const { return channelRequest(unit); }

QStringList FourDigitChannelPlan::keyWrites(int unit, int key, KeyCodes codes) const
{
    // The channel and key are checked here before the helper is asked for any writes.
    if (!_registers.holdsChannel(unit) || key < 0 || key >= _registers.keyBlockSize)
        return {};
    return keyRegisterWrites(_registers, unit, key, codes);
}

std::optional<QString> FourDigitChannelPlan::unitParameterWrite(int unit, int offset, int value) const
{
    if (_registers.paramRegister(unit, offset) == noRegister)
        return std::nullopt;
    return parameterWrite(_registers, unit, offset, value);
}

std::optional<QString> FourDigitChannelPlan::globalWrite(int reg, int value) const
{
    if (reg < 0 || reg >= paramBlockBase)
        return std::nullopt;
    return registerWrite(reg, value);
}

DumpRegister FourDigitChannelPlan::dumpRegister(int unit, int reg) const
{
    if (!_registers.holdsChannel(unit))
        return {};
    // Parameter offsets are matched before key registers, and only then the shared range below
    // paramBlockBase.
    if (const std::optional<int> offset = _registers.paramOffsetAt(unit, reg))
        return unitParameter(*offset);
    if (const std::optional<KeyRegister> key = _registers.keyAt(unit, reg))
        return keyPlane(key->keyNumber, key->slot);
    if (reg >= 0 && reg < paramBlockBase)
        return sharedRegister(reg);
    return {};
}

QList<int> FourDigitChannelPlan::dumpedKeyRegisters(int unit, int key) const
{
    QList<int> registers;
    for (KeySlot slot : channelSlots)
        if (const int reg = _registers.keyRegister(unit, slot, key); reg != noRegister)
            registers.append(reg);
    return registers;
}

std::optional<int> FourDigitChannelPlan::dumpedParameterRegister(int unit, int reg, bool global) const
{
    if (!_registers.holdsChannel(unit))
        return std::nullopt;
    // A global register is returned unchanged, and only if it lies below paramBlockBase.
    if (global)
        return reg >= 0 && reg < paramBlockBase ? std::optional<int>(reg) : std::nullopt;
    if (const int at = _registers.paramRegister(unit, reg); at != noRegister)
        return at;
    return std::nullopt;
}

ThreeDigitBankPlan::ThreeDigitBankPlan(int bankCount, int keyCount, std::optional<int> extraKeysFrom)
    : _bankCount(bankCount), _keyCount(keyCount), _extraKeysFrom(extraKeysFrom)
{
}

std::optional<int> ThreeDigitBankPlan::bankBase(int bank) const
{
    if (bank < 0 || bank >= _bankCount)
        return std::nullopt;
    return bankStep + bank * bankStep;
}

std::optional<int> ThreeDigitBankPlan::keyRegister(int bank, int plane, int key) const
{
    const std::optional<int> base = bankBase(bank);
    if (!base || plane < 0 || plane >= planes || key < 0 || key >= _keyCount)
        return std::nullopt;
    // An extra key sits in a row of three: bank 0, key 21, plane 2 gives 100 + 63 + 218 + 2 = 383.
    if (_extraKeysFrom && key >= *_extraKeysFrom)
        return *base + 3 * key + extraRowBase + plane;
    // A plain key adds its plane's offset: bank 0, plane 1, key 5 gives 100 + 50 + 5 = 155.
    return *base + planeOffsets[plane] + key;
}

std::optional<std::pair<int, int>> ThreeDigitBankPlan::keyAt(int base, int reg) const
{
    const int inBank = reg - base;
    if (_extraKeysFrom) {
        // This inverts the extra-row formula: register 383 in bank 0 gives inBank 283 and row 65,
        // so key 65 / 3 = 21 and plane 65 % 3 = 2.
        const int row = inBank - extraRowBase;
        if (row >= 0 && row / planes >= *_extraKeysFrom && row / planes < _keyCount)
            return std::pair{row / planes, row % planes};
    }
    // Plain planes only hold the keys before extraKeysFrom. The planes are tried in order code,
    // inner, outer, and the first key in range is returned.
    const int plainKeys = std::min(_keyCount, _extraKeysFrom.value_or(_keyCount));
    for (int plane = 0; plane < planes; ++plane)
        if (const int key = inBank - planeOffsets[plane]; key >= 0 && key < plainKeys)
            return std::pair{key, plane};
    return std::nullopt;
}

QString ThreeDigitBankPlan::dumpRequest(int unit) const
{
    // A bank outside the model reads bank A, the one every model has.
    return QStringLiteral("read") + QString::number(bankBase(unit).value_or(bankStep)) + QLatin1Char(';');
}

QStringList ThreeDigitBankPlan::keyWrites(int unit, int key, KeyCodes codes) const
{
    // The three-digit family has no Fn flag: a function key (256 and more) is no code of it.
    if (codes.code < 0 || codes.code >= 256)
        return {};
    QStringList writes;
    const int values[planes] = {codes.code, codes.inner, codes.outer};
    for (int plane = 0; plane < planes; ++plane) {
        const std::optional<int> reg = keyRegister(unit, plane, key);
        const std::optional<QString> write = reg ? threeDigitWrite(*reg, values[plane]) : std::nullopt;
        // One register or value that cannot be written drops the whole key, so a key is sent with
        // all three planes or not at all. For example, bank 0, key 2, codes 4/0/0 gives "1024;",
        // "1520;" and "4020;".
        if (!write)
            return {};
        writes.append(*write);
    }
    return writes;
}

std::optional<QString> ThreeDigitBankPlan::unitParameterWrite(int unit, int offset, int value) const
{
    const std::optional<int> base = bankBase(unit);
    // Offsets 0 to 99 are added to the bank base: bank 1, offset 7 is register 207.
    if (!base || offset < 0 || offset >= unitParameterBlock)
        return std::nullopt;
    return threeDigitWrite(*base + offset, value);
}

std::optional<QString> ThreeDigitBankPlan::globalWrite(int reg, int value) const
{
    // Only the lower bound is checked here; threeDigitWrite refuses anything above 999.
    if (reg < firstShared)
        return std::nullopt;
    return threeDigitWrite(reg, value);
}

DumpRegister ThreeDigitBankPlan::dumpRegister(int unit, int reg) const
{
    const std::optional<int> base = bankBase(unit);
    if (!base || reg < 0 || reg > lastThreeDigit)
        return {};
    // Key planes are matched first, then the shared registers from 900, then the bank's parameter
    // block.
    if (const std::optional<std::pair<int, int>> key = keyAt(*base, reg))
        return keyPlane(key->first, threeDigitSlots[key->second]);
    if (reg >= firstShared)
        return sharedRegister(reg);
    if (const int offset = reg - *base; offset >= 0 && offset < unitParameterBlock)
        return unitParameter(offset);
    return {};  // the other bank's
}

// Any other dumped value, 0 included, is kept as the device gave it.
int ThreeDigitBankPlan::keyPlaneValue(int dumped) const { return dumped == unwrittenPlane ? 0 : dumped; }

QList<int> ThreeDigitBankPlan::dumpedKeyRegisters(int unit, int key) const
{
    QList<int> registers;
    for (int plane = 0; plane < planes; ++plane)
        if (const std::optional<int> reg = keyRegister(unit, plane, key))
            registers.append(*reg);
    return registers;
}

std::optional<int> ThreeDigitBankPlan::dumpedParameterRegister(int unit, int reg, bool global) const
{
    const std::optional<int> base = bankBase(unit);
    if (!base)
        return std::nullopt;
    if (global)
        return reg >= firstShared && reg <= lastThreeDigit ? std::optional<int>(reg) : std::nullopt;
    // An offset outside 0 to 99 has no register; a valid one is added to the bank base.
    if (reg < 0 || reg >= unitParameterBlock)
        return std::nullopt;
    return *base + reg;
}

std::optional<QString> threeDigitWrite(int reg, int value)
{
    if (reg < 100 || reg > 999 || value < 0)
        return std::nullopt;
    // No separator or padding is written, so register 905 with value 12 is "90512;"; the fixed
    // three-digit address is what divides the two.
    return QString::number(reg) + QString::number(value) + QLatin1Char(';');
}
