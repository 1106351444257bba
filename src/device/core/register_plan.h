#pragma once

#include "device/core/channel_commands.h"
#include "device/device_profile_registers.h"

#include <QString>
#include <QStringList>

#include <optional>

// Where a settings screen's keys and parameters live on its device, per unit (a channel of the
// four-digit plan, or a bank of the three-digit plan), and the texts that read and write them.
// Units and keys come from the screen and parameters from its description; each is range-checked,
// and a unit, key or register outside the plan gives nothing to send.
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
};

// The RP2354 models and the four-digit first generation: channels of four-digit registers and four
// key planes (code, inner and outer modifier, Fn flag).
class FourDigitChannelPlan : public RegisterPlan {
public:
    explicit FourDigitChannelPlan(ChannelRegisterPlan plan) : _plan(plan) {}

    const ChannelRegisterPlan &channels() const { return _plan; }
    QString dumpRequest(int unit) const override;
    QStringList keyWrites(int unit, int key, KeyCodes codes) const override;
    std::optional<QString> unitParameterWrite(int unit, int offset, int value) const override;
    std::optional<QString> globalWrite(int reg, int value) const override;

private:
    ChannelRegisterPlan _plan;
};

// The three-digit first generation: bank A at 100, bank B at 200, three key planes (code at
// b + i, inner modifier at b + 50 + i, outer modifier at b + 300 + i) and registers written
// without padding ("1423;" is register 142 with value 3). Keys from extraKeysFrom on (the Varrin's
// Up2, Down2, Fwd2) lie in rows of three at b + 3i + 218.
class ThreeDigitBankPlan : public RegisterPlan {
public:
    ThreeDigitBankPlan(int bankCount, int keyCount, std::optional<int> extraKeysFrom = std::nullopt);

    static constexpr int planes = 3;
    // The bank's base register (100 for bank A, 200 for bank B), or nothing for no bank of the model.
    std::optional<int> bankBase(int bank) const;
    // A key's register on a plane (0 code, 1 inner, 2 outer modifier), or nothing outside the plan.
    std::optional<int> keyRegister(int bank, int plane, int key) const;
    int keyCount() const { return _keyCount; }

    QString dumpRequest(int unit) const override;
    QStringList keyWrites(int unit, int key, KeyCodes codes) const override;
    std::optional<QString> unitParameterWrite(int unit, int offset, int value) const override;
    std::optional<QString> globalWrite(int reg, int value) const override;

private:
    int _bankCount;
    int _keyCount;
    std::optional<int> _extraKeysFrom;
};

// A three-digit register write: the register and the value in decimal run together, then ";".
// Nothing for a register outside 100-999 or a negative value.
std::optional<QString> threeDigitWrite(int reg, int value);
