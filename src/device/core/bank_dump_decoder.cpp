/*
 * Builds at construction the set of registers a bank's dump should carry and an index from
 * register to key and plane. Each fed block is split into whole lines, and each line fills a key
 * plane or a parameter, or is ignored. complete() turns true once the expected set has emptied.
 */
#include "device/core/bank_dump_decoder.h"

namespace {

constexpr int noneValue = 255;     // a plane the device never wrote
constexpr int bankRegisters = 100;
constexpr int firstGlobal = 900;

}  // namespace

BankDumpDecoder::BankDumpDecoder(const ModelDescription &description, int bank, const ParamMap &params)
    : _description(description)
{
    const auto *plan = dynamic_cast<const ThreeDigitBankPlan *>(description.plan.get());
    // Nothing is expected, so complete() stays false.
    if (!plan)
        return;  // not a bank model: the decoder takes nothing
    _base = plan->bankBase(bank);
    const std::optional<VersionGate> &gate = description.dumpGate;
    // The gate opens once the firmware version in params has reached fromVersion.
    const bool gateOpen = gate && params.value(QStringLiteral("version")) >= gate->fromVersion;
    for (int key = 0; key < plan->keyCount(); ++key) {
        // Keys below firstKey are always expected; the others only without a gate or with it open.
        const bool carried = !gate || gateOpen || key < gate->firstKey;
        for (int plane = 0; plane < ThreeDigitBankPlan::planes; ++plane) {
            // A plane without a register is neither indexed nor expected.
            if (const std::optional<int> reg = plan->keyRegister(bank, plane, key)) {
                _keyAt.insert(*reg, {key, plane});
                if (carried)
                    _missing.insert(*reg);
            }
        }
    }
    if (!_base)
        return;
    for (const ModelSetting &field : description.dumpFields())
        if (!gate || gateOpen || !gate->params.contains(field.param))
            _missing.insert(field.global ? field.reg : *_base + field.reg);
    // False when nothing is expected, so complete() cannot turn true on an empty set.
    _expected = !_missing.isEmpty();
}

void BankDumpDecoder::feed(const QString &block)
{
    for (const QString &text : _assembler.feed(block))
        line(text);
}

void BankDumpDecoder::finish() { _assembler.clear(); }

void BankDumpDecoder::line(const QString &text)
{
    const std::optional<DumpEntry> entry = parseDumpLine(text, 3);
    if (!entry || !_base)
        return;
    // Any line of the bank counts toward completion, whether it fills a key, a parameter or
    // nothing.
    _missing.remove(entry->address);  // only the bank's own registers and the globals are there
    const auto key = _keyAt.constFind(entry->address);
    if (key != _keyAt.constEnd()) {
        KeyRegisters &registers = _keys[key->first];
        // 255 is stored as 0; the planes are indexed code, inner, outer as 0, 1, 2.
        const int value = entry->value == noneValue ? 0 : entry->value;
        std::optional<int> *planes[] = {&registers.code, &registers.inner, &registers.outer};
        *planes[key->second] = value;
        ++_keyLines;
        return;
    }
    const bool global = entry->address >= firstGlobal;
    const int offset = entry->address - *_base;
    // With a base of 200, address 150 gives offset -50 and 300 gives 100: both are skipped.
    if (!global && (offset < 0 || offset >= bankRegisters))
        return;  // the other bank's
    for (const ModelSetting &field : _description.settings) {
        // The first readable setting that matches wins, and its translate function is applied when
        // present.
        if (field.read && field.global == global && field.reg == (global ? entry->address : offset)) {
            _params.insert(field.param, field.translate ? field.translate(entry->value) : entry->value);
            return;
        }
    }
}

void BankDumpDecoder::applyKeys(KeyMap &keys, const QStringList &keyList, const QList<int> &keyCodes) const
{
    // Without any key line the map is left as it was.
    if (hasKeyLines())
        rebuildKeys(keys, _description.keyNames, _keys, keyList, keyCodes);
}
