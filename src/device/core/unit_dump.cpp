#include "device/core/unit_dump.h"

namespace {

std::variant<ChannelDumpDecoder, BankDumpDecoder> decoderFor(const ScreenDescription &description,
                                                             const DeviceProfile &profile, int unit)
{
    if (dynamic_cast<const ThreeDigitBankPlan *>(description.plan.get()))
        return BankDumpDecoder(description, unit);
    QMap<int, QString> offsets;
    for (const DumpField &field : description.dumpFields)
        if (!field.global)
            offsets.insert(field.reg, field.param);
    return ChannelDumpDecoder(registerPlan(profile), unit, offsets, int(profile.keyNames.size()));
}

}  // namespace

UnitDump::UnitDump(const ScreenDescription &description, const DeviceProfile &profile, int unit)
    : _decoder(decoderFor(description, profile, unit))
{
}

void UnitDump::feed(const QString &block)
{
    std::visit([&](auto &d) { d.feed(block); }, _decoder);
}

void UnitDump::finish()
{
    std::visit([](auto &d) { d.finish(); }, _decoder);
}

const ParamMap &UnitDump::params() const
{
    return std::visit([](const auto &d) -> const ParamMap & { return d.params(); }, _decoder);
}

bool UnitDump::hasKeyLines() const
{
    return std::visit([](const auto &d) { return d.hasKeyLines(); }, _decoder);
}

void UnitDump::applyKeys(KeyMap &keys, const QStringList &keyNames, const QStringList &keyList,
                         const QList<int> &keyCodes) const
{
    if (const auto *channel = std::get_if<ChannelDumpDecoder>(&_decoder))
        channel->applyKeys(keys, keyNames, keyList, keyCodes);
    else
        std::get<BankDumpDecoder>(_decoder).applyKeys(keys, keyList, keyCodes);
}
