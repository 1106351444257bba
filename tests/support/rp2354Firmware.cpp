#include "support/rp2354Firmware.h"

#include <QRegularExpression>

#include <optional>

namespace {

constexpr int imageParamLines = 50;
constexpr int imageKeyLines = 100;
constexpr int imageLines = 451;

FirmwareLayout rp2354Layout(const DeviceProfile &profile)
{
    FirmwareLayout layout;
    layout.unitCount = profile.channelCount;
    layout.keyCount = int(profile.keyNames.size());
    const int paramCount = profile.paramIndex ? int(profile.paramIndex->size()) : 0;
    for (int offset = 0; offset < paramCount; ++offset)
        layout.paramOffsets.append(offset);
    layout.paramRegister = channelParamRegister;
    layout.keyRegister = channelKeyRegister;
    for (const auto &[name, slot] : profile.preferenceSlots)
        layout.otherGlobals.append(slot);
    return layout;
}

// A line of the image as the firmware reads it: decimal digits, "-" in front of a negative number,
// nothing else (no carriage return, no blank).
std::optional<int> plainNumber(const QByteArray &line)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+$"));
    bool ok = false;
    const int value = line.toInt(&ok);
    return ok && number.match(QString::fromLatin1(line)).hasMatch() ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

Rp2354Firmware::Rp2354Firmware(DeviceEmulator &device, const DeviceProfile &profile)
    : ChannelProtocolFirmware(device, rp2354Layout(profile)), _files(device), _stick(device)
{
    version = 12;
    listen();
    // The timing settings a device holds out of the box, for the timing queries.
    for (const auto &[name, slot] : profile.preferenceSlots)
        registers.insert(slot, profile.defaultParams.value(name, 0));
    _releaseWaitSlot = profile.preferenceSlots.value(QStringLiteral("releaseWait"), -1);
}

std::optional<Reply> Rp2354Firmware::handleFirst(const QByteArray &command)
{
    if (command == "curCh;" && _curChSilent > 0) {
        --_curChSilent;
        return Reply{};
    }
    return std::nullopt;
}

std::optional<Reply> Rp2354Firmware::handleOther(const QByteArray &command)
{
    if (command == "releaseWait;" && _releaseWaitSlot >= 0)
        return integer(registers.value(_releaseWaitSlot));
    if (command == "setPreset;") {
        applyPreset();
        _curChSilent = silentAfterPreset;  // the device restarts, with or without an image
        return Reply{};
    }
    return std::nullopt;
}

// The image names no channel: it becomes the channel the tool shows, the one it read last. An image
// in any other form than the device's own is not applied.
void Rp2354Firmware::applyPreset()
{
    if (ignoresPresets)
        return;
    const QList<QByteArray> lines = _files.files.value(QStringLiteral("/remote/preset.dat")).split('\n');
    if (lines.size() != imageLines)
        return;
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (!plainNumber(lines.at(i)))
            return;
    const int c = shownChannel();
    for (int offset = 0; offset < int(layout().paramOffsets.size()); ++offset)
        registers.insert(paramRegister(c, offset), lines.at(1 + offset).toInt());
    auto at = [&](int block, int key) { return lines.at(1 + imageParamLines + block * imageKeyLines + key).toInt(); };
    auto orNone = [](int value) { return value == 255 ? 0 : value; };
    for (int key = 0; key < keyCount(); ++key)
        setKey(c, key, at(0, key), orNone(at(1, key)), orNone(at(2, key)), at(3, key) == 1 ? 1 : 0);
    ++_presetsApplied;
}
