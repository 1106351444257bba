#include "support/rp2354Firmware.h"

#include "device/device_profile_registers.h"

namespace {

const ChannelRegisterMap plan;
constexpr int imageParamLines = 50;
constexpr int imageKeyLines = 100;
constexpr int imageLines = 451;

}  // namespace

Rp2354Firmware::Rp2354Firmware(DeviceEmulator &device, const DeviceProfile &profile)
    : registers(device.registers), _device(device), _files(device), _stick(device), _failures(device),
      _channelCount(profile.channelCount), _keyCount(int(profile.keyNames.size())),
      _paramCount(profile.paramIndex ? int(profile.paramIndex->size()) : 0)
{
    device.addHandler([this](const QByteArray &command) { return handle(command); });
    // The timing settings a device holds out of the box, for the timing queries.
    for (const auto &[name, slot] : profile.preferenceSlots)
        registers.insert(slot, profile.defaultParams.value(name, 0));
}

void Rp2354Firmware::setKey(int channel, int key, int code, int inner, int outer, int fnFlag)
{
    registers.insert(plan.keyRegister(channel, KeySlot::Code, key), code);
    registers.insert(plan.keyRegister(channel, KeySlot::InnerModifier, key), inner);
    registers.insert(plan.keyRegister(channel, KeySlot::OuterModifier, key), outer);
    registers.insert(plan.keyRegister(channel, KeySlot::HighFlag, key), fnFlag);
}

Reply Rp2354Firmware::integer(int value) const { return DeviceEmulator::textReply(QByteArray::number(value) + "\r\n"); }

std::optional<Reply> Rp2354Firmware::handle(const QByteArray &command)
{
    if (silences.value(command) > 0) {
        silences[command]--;
        return Reply{};
    }
    if (command == "curCh;") {
        if (_curChSilent > 0) {
            --_curChSilent;
            return Reply{};
        }
        return curChReply ? DeviceEmulator::textReply(*curChReply) : integer(currentChannel);
    }
    if (command == "version;")
        return integer(version);
    if (command == "releaseWait;")
        return integer(releaseWait);
    if (command == "keyboard;")
        return integer(registers.value(4));
    if (command.startsWith("channel") && command.size() == 10) {
        const QByteArray number = command.mid(7, 2);
        const int channel = number.toInt() - 1;
        if (!allDigits(number) || channel < 0 || channel >= _channelCount)
            return Reply{};
        _shownChannel = channel;
        return dumpReply(channel);
    }
    if (command.startsWith("chlchg") && command.size() == 9 && allDigits(command.mid(6, 2))) {
        const int channel = command.mid(6, 2).toInt() - 1;
        if (channel >= 0 && channel < _channelCount)
            currentChannel = channel;
        return Reply{};
    }
    if (command == "00990;") {
        ++_prepares;
        return Reply{};
    }
    if (command == "setPreset;") {
        applyPreset();
        _curChSilent = silentAfterPreset;  // the device restarts, with or without an image
        return Reply{};
    }
    if (command == "complete;" || command == "ledColor;" || command == "eepSave;")
        return Reply{};
    // A register write: four register digits directly followed by the value.
    const QByteArray body = command.chopped(1);
    if (body.size() > 4 && allDigits(body)) {
        registers.insert(body.left(4).toInt(), body.mid(4).toInt());
        return Reply{};
    }
    return std::nullopt;
}

QStringList Rp2354Firmware::dumpLines(int channel) const
{
    QStringList lines;
    auto line = [&](int reg) { lines.append(QStringLiteral("%1%2").arg(reg, 4, 10, QLatin1Char('0')).arg(registers.value(reg))); };
    for (int offset = 0; offset < _paramCount; ++offset)
        line(plan.paramRegister(channel, offset));
    // Ascending register order: key code, inner modifier, Fn flag, outer modifier planes.
    for (KeySlot slot : {KeySlot::Code, KeySlot::InnerModifier, KeySlot::HighFlag, KeySlot::OuterModifier})
        for (int key = 0; key < _keyCount; ++key)
            line(plan.keyRegister(channel, slot, key));
    return lines;
}

Reply Rp2354Firmware::dumpReply(int channel)
{
    QStringList lines = dumpLines(channel);
    if (dump.strayLines)
        lines = dumpLines((channel + 1) % _channelCount) + lines;
    if (dump.cutAfterLines > 0)
        lines = lines.mid(0, dump.cutAfterLines);
    return shapedDump(lines, dump, _device);
}

// The image names no channel: it becomes the channel the tool shows, the one it read last.
void Rp2354Firmware::applyPreset()
{
    const QList<QByteArray> lines = _files.files.value(QStringLiteral("/remote/preset.dat")).split('\n');
    if (lines.size() != imageLines)
        return;
    const int c = _shownChannel;
    for (int offset = 0; offset < _paramCount; ++offset)
        registers.insert(plan.paramRegister(c, offset), lines.at(1 + offset).toInt());
    auto at = [&](int block, int key) { return lines.at(1 + imageParamLines + block * imageKeyLines + key).toInt(); };
    auto orNone = [](int value) { return value == 255 ? 0 : value; };
    for (int key = 0; key < _keyCount; ++key)
        setKey(c, key, at(0, key), orNone(at(1, key)), orNone(at(2, key)), at(3, key) == 1 ? 1 : 0);
    ++_presetsApplied;
}

bool isQueryOrTransfer(const QByteArray &command)
{
    // The four-digit and RP2354 queries and channel dumps, the three-digit "hole;" and bank dumps.
    static const QList<QByteArray> queries{"curCh;", "version;", "releaseWait;", "keyboard;", "hole;"};
    return queries.contains(command) || command.startsWith("channel") || command.startsWith("read")
           || command.startsWith("FS:");
}

QList<QByteArray> deviceChanges(const QList<QByteArray> &commands)
{
    QList<QByteArray> result;
    for (const QByteArray &command : commands)
        if (!isQueryOrTransfer(command))
            result.append(command);
    return result;
}
