/*
 * Reads one unit's dump through the model's register plan. The constructor lists the registers a
 * whole dump carries for the unit and marks them all missing. Each block goes through the
 * assembler into whole lines. Each line strikes its register from the missing set and is sent to a
 * key plane or a dump field. complete() holds once nothing carried is missing, and applyKeys
 * rebuilds keys only after key lines came.
 */
#include "device/settings/core/unit_dump.h"

UnitDump::UnitDump(const ModelDescription &description, int unit, const ParamMap &params)
    : _description(description), _unit(unit), _fields(description.dumpFields())
{
    const RegisterPlan &plan = *description.plan;
    const std::optional<VersionGate> &gate = description.dumpGate;
    // Without a gate every key and field is carried; with a closed gate only keys below firstKey
    // and fields outside the gate's params are.
    const bool gateOpen = gate && params.value(QStringLiteral("version")) >= gate->fromVersion;
    for (int key = 0; key < description.profile.keyNames.size(); ++key)
        if (!gate || gateOpen || key < gate->firstKey)
            for (const int reg : plan.dumpedKeyRegisters(unit, key))
                _carried.insert(reg);
    for (const ModelSetting &field : _fields)
        if (!gate || gateOpen || !gate->params.contains(field.param))
            if (const std::optional<int> reg = plan.dumpedParameterRegister(unit, field.reg, field.global))
                _carried.insert(*reg);
    _missing = _carried;
}

void UnitDump::feed(const QString &block)
{
    for (const QString &text : _assembler.feed(block))
        line(text);
}

// Drops the partial line the assembler holds, so a later feed never joins onto it.
void UnitDump::finish() { _assembler.clear(); }

void UnitDump::line(const QString &text)
{
    const RegisterPlan &plan = *_description.plan;
    const std::optional<DumpEntry> entry = parseDumpLine(text, plan.dumpAddressDigits());
    if (!entry)
        return;
    _missing.remove(entry->address);  // only the unit's own registers are there to remove
    const DumpRegister reg = plan.dumpRegister(_unit, entry->address);
    switch (reg.holds) {
    case DumpRegister::Holds::KeyPlane:
        key(reg.key, reg.plane, plan.keyPlaneValue(entry->value));
        break;
    case DumpRegister::Holds::UnitParameter:
        parameter(reg.offset, false, entry->value);
        break;
    case DumpRegister::Holds::SharedRegister:
        parameter(reg.offset, true, entry->value);
        break;
    case DumpRegister::Holds::Nothing:
        break;
    }
}

void UnitDump::key(int key, KeySlot plane, int value)
{
    if (key >= _description.profile.keyNames.size())
        return;  // the plan has room for more keys than the model
    KeyRegisters &registers = _keys[key];
    switch (plane) {
    case KeySlot::Code:
        registers.code = value;
        break;
    case KeySlot::InnerModifier:
        registers.inner = value;
        break;
    case KeySlot::OuterModifier:
        registers.outer = value;
        break;
    case KeySlot::HighFlag:
        registers.fnFlag = value;
        return;  // a flag alone is no key line
    }
    ++_keyLines;
}

void UnitDump::parameter(int reg, bool global, int value)
{
    for (const ModelSetting &field : _fields) {
        // The first field matching both the register offset and whether it is shared takes the
        // value, translated where it has a translation; a register no field names is ignored.
        if (field.global == global && field.reg == reg) {
            _params.insert(field.param, field.translate ? field.translate(value) : value);
            return;
        }
    }
}

void UnitDump::applyKeys(KeyMap &keys, const QStringList &keyList, const QList<int> &keyCodes) const
{
    // Fn flags alone do not count, so a dump with only flags or no key registers leaves the keys
    // as they were.
    if (hasKeyLines())
        rebuildKeys(keys, _description.profile.keyNames, _keys, keyList, keyCodes);
}
