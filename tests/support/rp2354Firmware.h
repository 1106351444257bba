#pragma once

#include "support/deviceEmulator.h"
#include "support/dumpShape.h"
#include "support/fileStoreEmulator.h"
#include "support/stickFirmware.h"
#include "support/writeFailures.h"

#include "device/device_profile.h"

#include <QByteArray>
#include <QList>
#include <QMap>

#include <optional>

// The firmware of an RP2354 model behind an emulated port: a register store for every channel, the
// queries, the channel dump in register order, the closing commands, the "FS:" file store and
// "setPreset;" applying the uploaded preset image, "chlchgNN;" moving the current channel to NN - 1,
// the preset preparation "00990;" (counted, stored nowhere), and what the pages ask: the timing
// queries "valCheckN;" (register N; the timing slots start with the model's default values) and the
// stick commands (stick()). Tests shape its answers and make chosen writes fail. The registers are
// the device's own store.
class Rp2354Firmware {
public:
    Rp2354Firmware(DeviceEmulator &device, const DeviceProfile &profile);

    // How the next dumps are sent.
    struct DumpOptions : DumpShape {
        bool strayLines = false;  // the next channel's lines come first
        int cutAfterLines = 0;    // the dump stops after this many lines; 0 sends it whole
    };

    QMap<int, int> &registers;  // by register number; register 4 is the keyboard layout
    int currentChannel = 0;    // answered to "curCh;"
    std::optional<QByteArray> curChReply;  // answered to "curCh;" instead, as it stands
    int version = 12;
    int releaseWait = 50;
    DumpOptions dump;
    // Queries ("version;", "keyboard;" ...) that stay silent the given number of times.
    QMap<QByteArray, int> silences;
    // "curCh;" stays silent this many times after "setPreset;" (the device restarts).
    int silentAfterPreset = 0;

    // The next `times` writes whose bytes start with prefix fail at the port; the link tries a
    // command five times before it reports it as failed.
    void failWrites(const QByteArray &prefix, int times) { _failures.failWrites(prefix, times); }
    const QList<QByteArray> &refusedWrites() const { return _failures.refusedWrites(); }

    // Sets a key's registers on a channel (code below 256 and the Fn flag as stored).
    void setKey(int channel, int key, int code, int inner, int outer, int fnFlag);
    int value(int reg) const { return registers.value(reg); }
    // The channel the last dump request named; "setPreset;" applies the image to it.
    int shownChannel() const { return _shownChannel; }
    int presetsApplied() const { return _presetsApplied; }
    FileStoreEmulator &files() { return _files; }
    // The stick commands' answers: this firmware's own (a second StickFirmware on the device would
    // never be asked).
    StickFirmware &stick() { return _stick; }
    int prepares() const { return _prepares; }

    // The dump of a channel as the device sends it, before the options shape it.
    QStringList dumpLines(int channel) const;

private:
    std::optional<Reply> handle(const QByteArray &command);
    Reply dumpReply(int channel);
    void applyPreset();
    Reply integer(int value) const;

    DeviceEmulator &_device;
    FileStoreEmulator _files;
    StickFirmware _stick;
    WriteFailures _failures;
    int _channelCount;
    int _keyCount;
    int _paramCount;
    int _prepares = 0;
    int _shownChannel = 0;
    int _presetsApplied = 0;
    int _curChSilent = 0;
};

// A command that only asks or transfers (queries, dump requests, the file upload), as opposed to one
// that changes the device (register writes and closing commands).
bool isQueryOrTransfer(const QByteArray &command);
// The commands of the list that change the device, in order.
QList<QByteArray> deviceChanges(const QList<QByteArray> &commands);
