#include "device/core/register_plan.h"

namespace {

constexpr int bankStep = 100;
constexpr int innerPlaneOffset = 50;
constexpr int outerPlaneOffset = 300;
constexpr int extraRowBase = 218;
constexpr int unitParameterBlock = 100;  // the offsets a three-digit bank holds

}  // namespace

QString FourDigitChannelPlan::dumpRequest(int unit) const { return channelRequest(unit); }

QStringList FourDigitChannelPlan::keyWrites(int unit, int key, KeyCodes codes) const
{
    if (!_plan.holdsChannel(unit) || key < 0 || key >= _plan.keyBlockSize)
        return {};
    return keyRegisterWrites(_plan, unit, key, codes);
}

std::optional<QString> FourDigitChannelPlan::unitParameterWrite(int unit, int offset, int value) const
{
    if (_plan.paramRegister(unit, offset) == noRegister)
        return std::nullopt;
    return parameterWrite(_plan, unit, offset, value);
}

std::optional<QString> FourDigitChannelPlan::globalWrite(int reg, int value) const
{
    if (reg < 0 || reg >= paramBlockBase)
        return std::nullopt;
    return registerWrite(reg, value);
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
    if (_extraKeysFrom && key >= *_extraKeysFrom)
        return *base + 3 * key + extraRowBase + plane;
    static constexpr int planeOffsets[planes] = {0, innerPlaneOffset, outerPlaneOffset};
    return *base + planeOffsets[plane] + key;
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
        if (!write)
            return {};
        writes.append(*write);
    }
    return writes;
}

std::optional<QString> ThreeDigitBankPlan::unitParameterWrite(int unit, int offset, int value) const
{
    const std::optional<int> base = bankBase(unit);
    if (!base || offset < 0 || offset >= unitParameterBlock)
        return std::nullopt;
    return threeDigitWrite(*base + offset, value);
}

std::optional<QString> ThreeDigitBankPlan::globalWrite(int reg, int value) const
{
    if (reg < 900)
        return std::nullopt;
    return threeDigitWrite(reg, value);
}

std::optional<QString> threeDigitWrite(int reg, int value)
{
    if (reg < 100 || reg > 999 || value < 0)
        return std::nullopt;
    return QString::number(reg) + QString::number(value) + QLatin1Char(';');
}
