/*
 * Puts the two dump decoders behind one interface and picks between them once, at construction,
 * from the model's plan. Each call is forwarded to whichever decoder the variant holds, so
 * feeding, finishing and completeness follow that decoder's own rules. Only the key step differs
 * by kind, because the channel decoder also takes the key names.
 */
#include "device/core/unit_dump.h"

namespace {

std::variant<ChannelDumpDecoder, BankDumpDecoder> decoderFor(const ModelDescription &description,
                                                             const DeviceProfile &profile, int unit,
                                                             const ParamMap &params)
{
    // A bank plan is recognised by its dynamic type. Every other plan, a null one included, is
    // read as a channel of four-digit registers.
    if (dynamic_cast<const ThreeDigitBankPlan *>(description.plan.get()))
        return BankDumpDecoder(description, unit, params);
    // The channel decoder learns from the model's dump fields which register holds which
    // parameter. Fields marked global are left out, and a later field on the same register
    // replaces an earlier one because QMap::insert overwrites.
    QMap<int, QString> offsets;
    for (const ModelSetting &field : description.dumpFields())
        if (!field.global)
            offsets.insert(field.reg, field.param);
    return ChannelDumpDecoder(registerPlan(profile), unit, offsets, int(profile.keyNames.size()));
}

}  // namespace

UnitDump::UnitDump(const ModelDescription &description, const DeviceProfile &profile, int unit,
                   const ParamMap &params)
    : _decoder(decoderFor(description, profile, unit, params))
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

bool UnitDump::complete() const
{
    return std::visit([](const auto &d) { return d.complete(); }, _decoder);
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
    // get_if tests the held kind without throwing. When the variant does not hold the channel
    // decoder it can only hold the bank one, so std::get cannot throw here.
    if (const auto *channel = std::get_if<ChannelDumpDecoder>(&_decoder))
        channel->applyKeys(keys, keyNames, keyList, keyCodes);
    else
        std::get<BankDumpDecoder>(_decoder).applyKeys(keys, keyList, keyCodes);
}
