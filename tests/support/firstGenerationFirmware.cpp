#include "support/firstGenerationFirmware.h"

#include "common/const/firstGenerationTables.h"
#include "core/timingSettings.h"
#include "device/device_registry.h"
#include "support/firstGenerationModels.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int releaseWaitRegister = 5;

using Model = FirstGenerationModel;

// Registers that the program's other pages write on a four-digit model: the timing slots and the
// macro blocks of fifty registers.
QList<int> pageRegisters(const QString &name)
{
    QList<int> regs;
    const DeviceProfile *profile = DeviceRegistry::get(name);
    if (!profile)
        return regs;
    for (const auto &[setting, slot] : profile->preferenceSlots)
        regs.append(slot);
    for (int base : profile->macroSlots)
        regs += registerRange(base, base + 49);
    return regs;
}

const QList<Model> &models()
{
    static const QList<Model> all = firstGenerationModels();
    return all;
}

const Model *modelNamed(const QString &name)
{
    for (const Model &m : models())
        if (m.name == name)
            return &m;
    return nullptr;
}

const Model &modelOf(const QString &name)
{
    if (const Model *model = modelNamed(name))
        return *model;
    throw std::invalid_argument("no first-generation model " + name.toStdString());
}

// Three-digit key i of bank b: code at b + i, inner modifier at b + 50 + i, outer modifier at
// b + 300 + i; from the model's plain keys on, rows of three at b + 3i + 218, + 219, + 220.
int bankKeyRegister(int plainKeys, int bank, KeySlot slot, int key)
{
    const int base = bank == 1 ? 200 : 100;
    if (key >= plainKeys) {
        static const QMap<KeySlot, int> rowStart{
            {KeySlot::Code, 218}, {KeySlot::InnerModifier, 219}, {KeySlot::OuterModifier, 220}};
        return rowStart.contains(slot) ? base + 3 * key + rowStart.value(slot) : noRegister;
    }
    static const QMap<KeySlot, int> plane{{KeySlot::Code, 0}, {KeySlot::InnerModifier, 50}, {KeySlot::OuterModifier, 300}};
    return plane.contains(slot) ? base + plane.value(slot) + key : noRegister;
}

FirmwareLayout layoutOf(const Model &model)
{
    FirmwareLayout layout;
    layout.addressDigits = model.fourDigit ? 4 : 3;
    layout.request = model.fourDigit ? FirmwareLayout::Request::Channel : FirmwareLayout::Request::Bank;
    layout.unitCount = model.channelCount;
    layout.keyCount = model.keyCount;
    layout.paramOffsets = model.paramOffsets;
    if (model.fourDigit) {
        layout.paramRegister = channelParamRegister;
        layout.keyRegister = channelKeyRegister;
    } else {
        layout.paramRegister = [](int bank, int offset) { return (bank == 1 ? 200 : 100) + offset; };
        layout.keyRegister = [plainKeys = model.plainKeys](int bank, KeySlot slot, int key) {
            return bankKeyRegister(plainKeys, bank, slot, key);
        };
    }
    layout.globals = model.globals;
    // In the plan but not in the dumps: the timing slots and the macro blocks.
    if (model.fourDigit)
        layout.otherGlobals = pageRegisters(model.name);
    layout.keyboardRegister = model.fourDigit ? 4 : 907;
    return layout;
}

}  // namespace

bool FirstGenerationFirmware::covers(const QString &deviceName) { return modelNamed(deviceName) != nullptr; }

FirstGenerationFirmware::FirstGenerationFirmware(DeviceEmulator &device, const QString &deviceName)
    : ChannelProtocolFirmware(device, layoutOf(modelOf(deviceName)))
{
    version = 100;
    device.addressDigits = layout().addressDigits;
    listen();
    // Out of the box.
    const QList<std::pair<int, int>> outOfTheBox{{43, 4}, {44, 4}, {45, 4}, {46, 4}, {96, 255}, {97, 50}};
    for (int c = 0; c < channelCount() && !fourDigit(); ++c)
        for (auto [offset, value] : outOfTheBox)
            if (layout().paramOffsets.contains(offset))
                registers.insert(paramRegister(c, offset), value);
    if (layout().globals.contains(901)) {
        registers.insert(901, 1);
        registers.insert(905, 255);
        registers.insert(906, 0);
    }
    // The timing settings as they leave the factory: the values the timing page shows while it
    // knows none ("releaseWait" 50, both thresholds 20, the switches off).
    if (const DeviceProfile *profile = DeviceRegistry::get(deviceName); profile && fourDigit())
        for (const auto &[setting, slot] : profile->preferenceSlots)
            if (const TimingSetting *timing = timingSetting(setting))
                registers.insert(slot, timing->fallback.value_or(timing->min));
}

bool FirstGenerationFirmware::fourDigit() const { return layout().request == FirmwareLayout::Request::Channel; }

std::optional<Reply> FirstGenerationFirmware::handleOther(const QByteArray &command)
{
    if (fourDigit())
        return command == "releaseWait;" ? std::optional(integer(registers.value(releaseWaitRegister))) : std::nullopt;
    if (command == "hole;")
        return integer(hole);
    if (command == "curCh;" || command == "releaseWait;")
        return Reply{};  // questions of the four-digit firmware
    return std::nullopt;
}
