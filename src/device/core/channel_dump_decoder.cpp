/*
 * Collects the register values of one channel from a dump that arrives in blocks of text. The
 * constructor puts every register the plan gives the channel's indexed parameters and key slots
 * into a missing set. feed() lets the assembler join blocks into whole lines and hands each one to
 * line(). line() strikes the line's address from that set and files its value as a named parameter
 * or as one of a key's registers. complete() turns true once the set is empty, and applyKeys()
 * rebuilds the key map only when a code or modifier line has come.
 */
#include "device/core/channel_dump_decoder.h"

ChannelDumpDecoder::ChannelDumpDecoder(ChannelRegisterPlan plan, int channel, QMap<int, QString> paramIndex,
                                       int keyCount)
    : _plan(plan), _channel(channel), _paramIndex(std::move(paramIndex)), _keyCount(keyCount)
{
    // Only offsets the index names are awaited, and an offset the plan maps to noRegister is never
    // awaited, so it cannot hold completion back.
    for (auto it = _paramIndex.constBegin(); it != _paramIndex.constEnd(); ++it)
        if (const int reg = _plan.paramRegister(channel, it.key()); reg != noRegister)
            _missing.insert(reg);
    // Each key is awaited in all four slots, so with keyCount 20 up to 80 key registers join the
    // set.
    for (KeySlot slot : {KeySlot::Code, KeySlot::InnerModifier, KeySlot::OuterModifier, KeySlot::HighFlag})
        for (int key = 0; key < keyCount; ++key)
            if (const int reg = _plan.keyRegister(channel, slot, key); reg != noRegister)
                _missing.insert(reg);
    // Without this flag a channel the plan gives no registers would start with an empty set and
    // count as complete at once.
    _expected = !_missing.isEmpty();
}

ChannelDumpDecoder ChannelDumpDecoder::forProfile(const DeviceProfile &profile, int channel)
{
    // A profile without a parameter index gives an empty map, so only key registers are awaited.
    return {registerPlan(profile), channel, profile.paramIndex.value_or(QMap<int, QString>()),
            int(profile.keyNames.size())};
}

void ChannelDumpDecoder::feed(const QString &block)
{
    // Only lines finished so far come back; a tail without its line feed stays in the assembler
    // for the next block.
    for (const QString &text : _assembler.feed(block))
        line(text);
}

// Clearing the assembler drops the held tail, so it never becomes a line.
void ChannelDumpDecoder::finish() { _assembler.clear(); }

void ChannelDumpDecoder::line(const QString &text)
{
    // Text that does not parse as a dump entry is skipped without touching any state.
    const std::optional<DumpEntry> entry = parseDumpLine(text, 4);
    if (!entry)
        return;
    _missing.remove(entry->address);  // only the channel's own registers are there to remove
    // Parameter registers are tried first; an address that is a parameter offset returns here even
    // when the index has no name for it.
    if (const std::optional<int> offset = _plan.paramOffsetAt(_channel, entry->address)) {
        const auto name = _paramIndex.constFind(*offset);
        if (name != _paramIndex.constEnd())
            _params.insert(*name, entry->value);
        return;
    }
    const std::optional<KeyRegister> key = _plan.keyAt(_channel, entry->address);
    // Keys at or past _keyCount are dropped, so _keys only holds indices below it.
    if (!key || key->keyNumber >= _keyCount)
        return;
    // The first line of a key creates its entry with default registers.
    KeyRegisters &registers = _keys[key->keyNumber];
    switch (key->slot) {
    case KeySlot::Code:
        registers.code = entry->value;
        break;
    case KeySlot::InnerModifier:
        registers.inner = entry->value;
        break;
    case KeySlot::OuterModifier:
        registers.outer = entry->value;
        break;
    case KeySlot::HighFlag:
        registers.fnFlag = entry->value;
        return;  // a flag alone is no key line
    }
    // Repeated lines count again; only whether the count is above zero is used.
    ++_keyLines;
}

void ChannelDumpDecoder::applyKeys(KeyMap &keys, const QStringList &keyNames, const QStringList &keyList,
                                   const QList<int> &keyCodeExt) const
{
    // The names are cut to _keyCount so they line up with the indices in _keys.
    if (hasKeyLines())
        rebuildKeys(keys, keyNames.mid(0, _keyCount), _keys, keyList, keyCodeExt);
}
