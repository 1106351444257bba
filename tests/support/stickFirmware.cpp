/*
 * Answers the emulated device's stick, calibration and register-check commands. The constructor
 * registers a handler with the device that forwards each command to handle. handle picks a branch
 * by the exact command text and returns nullopt for any command it does not know, which leaves
 * that command to the device's other handlers. Readings come off the per-axis queues through
 * reading. The calibration commands copy measuredRange into storedRange or reset it, and an
 * override reply that is set takes the place of the computed text.
 */
#include "support/stickFirmware.h"

namespace {

// An empty text gives an empty Reply, which is how an override of "" becomes silence; any other
// text gets the line ending added.
Reply line(const QByteArray &text) { return text.isEmpty() ? Reply{} : DeviceEmulator::textReply(text + "\r\n"); }

QByteArray joined(const std::array<int, 4> &values)
{
    QByteArray text;
    for (int v : values)
        text += (text.isEmpty() ? "" : ",") + QByteArray::number(v);
    return text;
}

}  // namespace

StickFirmware::StickFirmware(DeviceEmulator &device) : _device(device), _self(std::make_shared<StickFirmware *>(this))
{
    // The handler holds only a weak pointer to _self, so once this firmware is destroyed the lock
    // fails and the handler returns nullopt instead of reaching a dead object.
    device.addHandler([self = std::weak_ptr<StickFirmware *>(_self)](const QByteArray &command) -> std::optional<Reply> {
        const auto firmware = self.lock();
        return firmware ? (*firmware)->handle(command) : std::nullopt;
    });
}

StickFirmware::~StickFirmware() = default;

void StickFirmware::fill(std::deque<int> &axis, int count, int reading) { axis.insert(axis.end(), count, reading); }

Reply StickFirmware::reading(std::deque<int> &axis, int whenEmpty)
{
    int value = whenEmpty;
    if (!axis.empty()) {
        value = axis.front();
        axis.pop_front();
    }
    // The sentinels are checked after the value is chosen, so whenEmpty may itself be silent or
    // garbage.
    if (value == silent)
        return {};
    if (value == garbage)
        return line("x?STK");
    return line(QByteArray::number(value));
}

std::optional<Reply> StickFirmware::handle(const QByteArray &command)
{
    if (command == "xSTK;")
        return reading(x, xWhenEmpty);
    if (command == "ySTK;")
        return reading(y, yWhenEmpty);
    if (command == "calibStart;") {
        _calibrating = true;
        return line(calibStartReply.value_or("calibStart OK"));
    }
    if (command == "calibStop;") {
        _calibrating = false;
        storedRange = measuredRange;
        return line(calibStopReply.value_or(joined(measuredRange)));
    }
    if (command == "calibRead;")
        return line(calibReadReply.value_or(joined(storedRange)));
    if (command == "calibClear;") {
        storedRange = {255, 255, 255, 255};
        return line(calibClearReply.value_or("calibClear OK"));
    }
    if (command.startsWith("valCheck") && command.endsWith(';')) {
        bool ok = false;
        // For "valCheck12;" (11 bytes), mid(8, 11 - 9) takes "12". A slot that is no number, or
        // that the register store lacks, gets an empty Reply, meaning silence rather than nullopt.
        const int slot = command.mid(8, command.size() - 9).toInt(&ok);
        if (!ok || !_device.registers.contains(slot))
            return Reply{};
        return line(QByteArray::number(_device.registers.value(slot)));
    }
    return std::nullopt;
}
