#include "support/firstGenerationFirmware.h"

#include "common/const/firstGenerationTables.h"
#include "device/core/timingSettings.h"
#include "device/device_registry.h"

#include <algorithm>
#include <stdexcept>

namespace {

QList<int> registerRange(int first, int last)
{
    QList<int> values;
    for (int v = first; v <= last; ++v)
        values.append(v);
    return values;
}

Reply integerReply(int value) { return DeviceEmulator::textReply(QByteArray::number(value) + "\r\n"); }

constexpr int releaseWaitRegister = 5;

}  // namespace

// What tells the six models apart.
struct FirstGenerationFirmware::Model {
    QString name;
    bool fourDigit = false;
    int keyCount = 0;
    int channelCount = 0;     // banks on the three-digit models
    int plainKeys = 0;        // three-digit: keys from here on sit in rows of three (the Varrin's)
    QList<int> paramOffsets;  // in the bank (from its base) or in the channel's parameter block
    QList<int> globals;       // registers of no bank or channel, listed in every dump
    QList<int> otherGlobals;  // in the plan but not in the dumps (timing slots, macro blocks)
};

namespace {

using Model = FirstGenerationFirmware::Model;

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
    static const QList<Model> all = [] {
        const QList<int> corvelParams = registerRange(42, 47) + QList<int>{96, 97, 98};
        const QList<int> quilletParams = registerRange(0, 27);
        QList<Model> list{
            {"zorv-corvel", false, int(arrayCorvelFunction().size()), 2, int(arrayCorvelFunction().size()),
             corvelParams, {900, 907}, {}},
            {"zorv-varrin", false, int(arrayVarrinFunction().size()), 2, 41, registerRange(42, 48) + QList<int>{96, 97, 98},
             {900, 901, 905, 906, 907}, {}},
            {"zorv-pellin", false, int(arrayPellinFunction().size()), 1, int(arrayPellinFunction().size()), {42},
             {900, 907}, {}},
            {"zorv-hollin", true, int(arrayHollinFunction().size()), 10, 0, registerRange(0, 13) + QList<int>{16} + registerRange(18, 22),
             {4}, {}},
            {"zorv-quillet", true, int(arrayQuilletFunction().size()), 10, 0, quilletParams, {4}, {}},
            {"zorv-nembra", true, int(arrayNembraFunction().size()), 5, 0, quilletParams, {4}, {}},
        };
        for (Model &m : list)
            if (m.fourDigit)
                m.otherGlobals = pageRegisters(m.name);
        return list;
    }();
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

// The plain form of a write: no leading zero in the value (a lone 0 aside).
bool plainValue(const QByteArray &value) { return value.size() == 1 || value.front() != '0'; }

}  // namespace

bool FirstGenerationFirmware::covers(const QString &deviceName) { return modelNamed(deviceName) != nullptr; }

FirstGenerationFirmware::FirstGenerationFirmware(DeviceEmulator &device, const QString &deviceName)
    : registers(device.registers), _device(device), _model(modelOf(deviceName)), _failures(device),
      _self(std::make_shared<FirstGenerationFirmware *>(this))
{
    device.addressDigits = fourDigit() ? 4 : 3;
    device.addHandler([self = std::weak_ptr<FirstGenerationFirmware *>(_self)](const QByteArray &command) -> std::optional<Reply> {
        const auto firmware = self.lock();
        return firmware ? (*firmware)->handle(command) : std::nullopt;
    });
    // Out of the box.
    const QList<std::pair<int, int>> outOfTheBox{{43, 4}, {44, 4}, {45, 4}, {46, 4}, {96, 255}, {97, 50}};
    for (int c = 0; c < channelCount() && !fourDigit(); ++c)
        for (auto [offset, value] : outOfTheBox)
            if (_model.paramOffsets.contains(offset))
                registers.insert(paramRegister(c, offset), value);
    if (_model.globals.contains(901)) {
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

FirstGenerationFirmware::~FirstGenerationFirmware() = default;

bool FirstGenerationFirmware::fourDigit() const { return _model.fourDigit; }
int FirstGenerationFirmware::keyCount() const { return _model.keyCount; }
int FirstGenerationFirmware::channelCount() const { return _model.channelCount; }

int FirstGenerationFirmware::keyRegister(int channel, KeySlot slot, int key) const
{
    if (channel < 0 || channel >= channelCount() || key < 0 || key >= keyCount())
        return noRegister;
    if (fourDigit())
        return ChannelRegisterMap{}.keyRegister(channel, slot, key);
    const int base = channel == 1 ? 200 : 100;
    if (key >= _model.plainKeys) {
        static const QMap<KeySlot, int> rowStart{
            {KeySlot::Code, 218}, {KeySlot::InnerModifier, 219}, {KeySlot::OuterModifier, 220}};
        return rowStart.contains(slot) ? base + 3 * key + rowStart.value(slot) : noRegister;
    }
    static const QMap<KeySlot, int> plane{{KeySlot::Code, 0}, {KeySlot::InnerModifier, 50}, {KeySlot::OuterModifier, 300}};
    return plane.contains(slot) ? base + plane.value(slot) + key : noRegister;
}

int FirstGenerationFirmware::paramRegister(int channel, int offset) const
{
    if (channel < 0 || channel >= channelCount() || !_model.paramOffsets.contains(offset))
        return noRegister;
    return fourDigit() ? ChannelRegisterMap{}.paramRegister(channel, offset) : (channel == 1 ? 200 : 100) + offset;
}

bool FirstGenerationFirmware::inPlan(int reg) const
{
    if (_model.globals.contains(reg) || _model.otherGlobals.contains(reg))
        return true;
    for (int c = 0; c < channelCount(); ++c)
        if (dumpRegisters(c).contains(reg))
            return true;
    return false;
}

void FirstGenerationFirmware::failRegisterWrites(int reg, int times)
{
    const int digits = fourDigit() ? 4 : 3;
    _failures.failWritesWhere(
        [reg, digits](const QByteArray &bytes) {
            const QByteArray body = bytes.trimmed().chopped(bytes.trimmed().endsWith(';') ? 1 : 0);
            return body.size() > digits && allDigits(body) && body.left(digits).toInt() == reg;
        },
        times);
}

void FirstGenerationFirmware::setKey(int channel, int key, int code, int inner, int outer, int fnFlag)
{
    registers.insert(keyRegister(channel, KeySlot::Code, key), code);
    registers.insert(keyRegister(channel, KeySlot::InnerModifier, key), inner);
    registers.insert(keyRegister(channel, KeySlot::OuterModifier, key), outer);
    if (fourDigit())
        registers.insert(keyRegister(channel, KeySlot::HighFlag, key), fnFlag);
}

int FirstGenerationFirmware::receivedCount(const QByteArray &command) const
{
    const QList<QByteArray> commands = _device.receivedCommands();
    return int(std::count(commands.cbegin(), commands.cend(), command));
}

// A channel's (bank's) own registers, ascending; the globals are not among them.
QList<int> FirstGenerationFirmware::dumpRegisters(int channel) const
{
    QList<int> regs;
    for (int offset : _model.paramOffsets)
        regs.append(paramRegister(channel, offset));
    for (KeySlot slot : {KeySlot::Code, KeySlot::InnerModifier, KeySlot::OuterModifier, KeySlot::HighFlag})
        for (int key = 0; key < keyCount(); ++key)
            if (const int reg = keyRegister(channel, slot, key); reg != noRegister)
                regs.append(reg);
    std::sort(regs.begin(), regs.end());
    return regs;
}

QStringList FirstGenerationFirmware::dumpLines(int channel) const
{
    QList<int> regs = _model.globals + dumpRegisters(channel);
    if (dump.bothBanks && !fourDigit())
        for (int c = 0; c < channelCount(); ++c)
            if (c != channel)
                regs += dumpRegisters(c);
    std::sort(regs.begin(), regs.end());
    if (dump.modifierFirst) {
        for (int c = 0; c < channelCount(); ++c) {
            for (int key = 0; key < keyCount(); ++key) {
                const qsizetype code = regs.indexOf(keyRegister(c, KeySlot::Code, key));
                const qsizetype inner = regs.indexOf(keyRegister(c, KeySlot::InnerModifier, key));
                if (code >= 0 && inner >= 0)
                    regs.swapItemsAt(code, inner);
            }
        }
    }
    const int digits = fourDigit() ? 4 : 3;
    QStringList lines;
    for (int reg : regs)
        lines.append(QStringLiteral("%1%2").arg(reg, digits, 10, QLatin1Char('0')).arg(registers.value(reg)));
    return lines;
}

Reply FirstGenerationFirmware::dumpOf(int channel)
{
    _shownChannel = channel;
    return shapedDump(dumpLines(channel), dump, _device);
}

void FirstGenerationFirmware::storeWrite(const QByteArray &command)
{
    const int digits = fourDigit() ? 4 : 3;
    const QByteArray body = command.chopped(1);
    const CellWrite write{body.left(digits).toInt(), body.mid(digits).toInt()};
    registers.insert(write.address, write.value);
    _writes.append(write);
    if (!inPlan(write.address) || !plainValue(body.mid(digits)))
        _stray.append(command);
}

std::optional<Reply> FirstGenerationFirmware::handle(const QByteArray &command)
{
    if (silences.value(command) > 0) {
        silences[command]--;
        return Reply{};
    }
    if (replyAs.contains(command))
        return DeviceEmulator::textReply(replyAs.value(command));
    if (command == "00990;") {
        ++_prepares;
        return Reply{};
    }
    if (command == "complete;" || command == "ledColor;" || command == "eepSave;" || command == "sreset;")
        return Reply{};
    const QByteArray body = command.chopped(1);
    if (body.size() > (fourDigit() ? 4 : 3) && allDigits(body)) {
        storeWrite(command);
        return Reply{};
    }
    return handleQuery(command);
}

std::optional<Reply> FirstGenerationFirmware::handleQuery(const QByteArray &command)
{
    if (command == "version;")
        return integerReply(version);
    if (command == "keyboard;")
        return integerReply(registers.value(keyboardRegister()));
    if (!fourDigit()) {
        if (command == "hole;")
            return integerReply(hole);
        if (command == "read100;")
            return dumpOf(0);
        if (command == "read200;")
            return channelCount() > 1 ? dumpOf(1) : Reply{};
        if (command == "curCh;" || command == "releaseWait;")
            return Reply{};  // questions of the four-digit firmware
        return std::nullopt;
    }
    if (command == "curCh;")
        return integerReply(currentChannel);
    if (command == "releaseWait;")
        return integerReply(registers.value(releaseWaitRegister));
    if (command.startsWith("channel") && command.size() == 10) {
        const int channel = allDigits(command.mid(7, 2)) ? command.mid(7, 2).toInt() - 1 : -1;
        return channel >= 0 && channel < channelCount() ? dumpOf(channel) : Reply{};
    }
    if (command.startsWith("chlchg") && command.size() == 9 && allDigits(command.mid(6, 2))) {
        const int channel = command.mid(6, 2).toInt() - 1;
        if (channel >= 0 && channel < channelCount())
            currentChannel = channel;
        return Reply{};
    }
    return std::nullopt;
}
