#pragma once

#include "device/core/channel_commands.h"
#include "device/device_profile_registers.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What one register of a unit's dump holds: one plane of a key (its code, inner or outer modifier,
// or the Fn flag), a parameter at an offset of the unit's block, a register all units share, or
// nothing of the unit (another unit's register, a register outside the plan).
struct DumpRegister {
    enum class Holds { Nothing, KeyPlane, UnitParameter, SharedRegister };
    Holds holds = Holds::Nothing;
    int key = 0;                    // KeyPlane: the key number
    KeySlot plane = KeySlot::Code;  // KeyPlane: which of the key's registers
    int offset = 0;                 // UnitParameter: the offset in the block; SharedRegister: the register
    bool operator==(const DumpRegister &) const = default;
};

// Where a settings screen's keys and parameters live on its device, per unit (a channel of the
// four-digit plan, or a bank of the three-digit plan), the texts that read and write them, and how
// a unit's dump reads back. Units and keys come from the screen and parameters from its
// description; each is range-checked, and a unit, key or register outside the plan gives nothing to
// send and holds nothing in a dump.
class RegisterPlan {
public:
    virtual ~RegisterPlan() = default;

    // The request that makes the device list a unit's registers.
    virtual QString dumpRequest(int unit) const = 0;
    // The writes of one key, in the order they are sent; empty outside the plan.
    virtual QStringList keyWrites(int unit, int key, KeyCodes codes) const = 0;
    // The write of a parameter at an offset of the unit's parameter block; nothing outside the plan.
    virtual std::optional<QString> unitParameterWrite(int unit, int offset, int value) const = 0;
    // The write of a register that all units share; nothing outside the plan.
    virtual std::optional<QString> globalWrite(int reg, int value) const = 0;

    // The digits of a dump line's register address.
    virtual int dumpAddressDigits() const = 0;
    // What a register listed in the dump of a unit holds for that unit.
    virtual DumpRegister dumpRegister(int unit, int reg) const = 0;
    // The value a key plane's dump line stands for (the device's value, or what it means by it).
    virtual int keyPlaneValue(int dumped) const = 0;
    // The registers a whole dump of the unit lists for a key: every plane of it; empty outside the plan.
    virtual QList<int> dumpedKeyRegisters(int unit, int key) const = 0;
    // The register a whole dump of the unit lists for a parameter at an offset of its block, or for
    // a register all units share (global); nothing outside the plan.
    virtual std::optional<int> dumpedParameterRegister(int unit, int reg, bool global) const = 0;
};

// The RP2354 models and the four-digit first generation: channels of four-digit registers and four
// key planes (code, inner and outer modifier, Fn flag).
class FourDigitChannelPlan : public RegisterPlan {
public:
    explicit FourDigitChannelPlan(ChannelRegisterMap registers) : _registers(registers) {}

    QString dumpRequest(int unit) const override;
    QStringList keyWrites(int unit, int key, KeyCodes codes) const override;
    std::optional<QString> unitParameterWrite(int unit, int offset, int value) const override;
    std::optional<QString> globalWrite(int reg, int value) const override;

    int dumpAddressDigits() const override { return 4; }
    DumpRegister dumpRegister(int unit, int reg) const override;
    // Kept as the device gave it.
    int keyPlaneValue(int dumped) const override { return dumped; }
    QList<int> dumpedKeyRegisters(int unit, int key) const override;
    std::optional<int> dumpedParameterRegister(int unit, int reg, bool global) const override;

private:
    ChannelRegisterMap _registers;
};

// The three-digit first generation: bank A at 100, bank B at 200, three key planes (code at
// b + i, inner modifier at b + 50 + i, outer modifier at b + 300 + i) and registers written
// without padding ("1423;" is register 142 with value 3). Keys from extraKeysFrom on (the Varrin's
// Up2, Down2, Fwd2) lie in rows of three at b + 3i + 218. The registers from 900 on are all banks'.
class ThreeDigitBankPlan : public RegisterPlan {
public:
    ThreeDigitBankPlan(int bankCount, int keyCount, std::optional<int> extraKeysFrom = std::nullopt);

    static constexpr int planes = 3;
    // A key's register on a plane (0 code, 1 inner, 2 outer modifier), or nothing outside the plan.
    std::optional<int> keyRegister(int bank, int plane, int key) const;

    QString dumpRequest(int unit) const override;
    QStringList keyWrites(int unit, int key, KeyCodes codes) const override;
    std::optional<QString> unitParameterWrite(int unit, int offset, int value) const override;
    std::optional<QString> globalWrite(int reg, int value) const override;

    int dumpAddressDigits() const override { return 3; }
    DumpRegister dumpRegister(int unit, int reg) const override;
    // 255 is a plane the device never wrote: none (0).
    int keyPlaneValue(int dumped) const override;
    QList<int> dumpedKeyRegisters(int unit, int key) const override;
    std::optional<int> dumpedParameterRegister(int unit, int reg, bool global) const override;

private:
    // The bank's base register (100 for bank A, 200 for bank B), or nothing for no bank of the model.
    std::optional<int> bankBase(int bank) const;
    // The key and plane of a register of the bank, or nothing.
    std::optional<std::pair<int, int>> keyAt(int base, int reg) const;

    int _bankCount;
    int _keyCount;
    std::optional<int> _extraKeysFrom;
};

// A three-digit register write: the register and the value in decimal run together, then ";".
// Nothing for a register outside 100-999 or a negative value.
std::optional<QString> threeDigitWrite(int reg, int value);
