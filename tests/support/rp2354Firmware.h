#pragma once

#include "support/channelProtocolFirmware.h"
#include "support/fileStoreEmulator.h"
#include "support/stickFirmware.h"

#include "device/device_profile.h"

#include <QByteArray>

// The firmware of an RP2354 model behind an emulated port: the channel protocol (a register store
// for every channel, the queries, the channel dump in register order, "chlchgNN;", the closing
// commands, the preset preparation) on the four-digit channel layout with the model's channels,
// keys and parameter block, plus the "FS:" file store and "setPreset;" applying the uploaded preset
// image (in the device's own form alone: 451 lines joined by line feeds, no line end after the last,
// every line after the first a plain decimal number), "releaseWait;", and what the pages ask: the timing queries "valCheckN;" (register N; the
// timing slots start with the model's default values) and the stick commands (stick()). Register 4
// is the keyboard layout. "releaseWait;" answers the model's "releaseWait" timing slot, so the
// question and the timing page read one value.
class Rp2354Firmware : public ChannelProtocolFirmware {
public:
    Rp2354Firmware(DeviceEmulator &device, const DeviceProfile &profile);

    // "curCh;" stays silent this many times after "setPreset;" (the device restarts).
    int silentAfterPreset = 0;
    // "setPreset;" restarts the device but leaves its settings as they were, whatever was uploaded.
    bool ignoresPresets = false;

    int presetsApplied() const { return _presetsApplied; }
    FileStoreEmulator &files() { return _files; }
    // The stick commands' answers: this firmware's own (a second StickFirmware on the device would
    // never be asked).
    StickFirmware &stick() { return _stick; }

private:
    std::optional<Reply> handleFirst(const QByteArray &command) override;
    std::optional<Reply> handleOther(const QByteArray &command) override;
    void applyPreset();

    FileStoreEmulator _files;
    StickFirmware _stick;
    int _presetsApplied = 0;
    int _curChSilent = 0;
    int _releaseWaitSlot = -1;  // the register of the "releaseWait" timing slot; -1: the model has none
};
