#pragma once

#include "support/channelProtocolFirmware.h"

#include <QByteArray>
#include <QString>

// The firmware of a first-generation model behind an emulated port, one class for the six models:
// the channel protocol on each model's layout, described by data (each model's own file under
// support/firmware gives its keys, units, parameters and globals):
//
// Three-digit models (zorv-varrin, zorv-corvel, zorv-pellin): banks 0 (A, base 100) and 1 (B, base
// 200; the Pellin has bank A only). Key i of bank b: code at b + i, inner modifier at b + 50 + i,
// outer modifier at b + 300 + i; the Varrin's keys 41 to 43 at b + 3i + 218, + 219, + 220. Bank
// parameters at b + offset (Corvel 42 to 47, 96 to 98; Varrin also 48; Pellin 42 only). Globals:
// 900 (listed, unused), the Varrin's 901, 905, 906, and 907, the keyboard layout.
//   "version;"  -> version          "keyboard;" -> register 907         "hole;" -> hole
//   "read100;" / "read200;" -> the bank's registers and the globals, one "RRRvalue" line each, in
//   ascending register order (dump.bothBanks: both banks in either dump)
//   "RRRvalue;" -> a register write (three address digits)
//
// Four-digit models (zorv-hollin, zorv-quillet, zorv-nembra): the channel register plan (parameter
// at 50c + 100 + offset, keys at 1000, 2000, 7000 and 6000 + 100c + key: code, inner, outer, Fn
// flag). The channel parameters it keeps: Hollin offsets 0 to 13, 16, 18 to 22; Quillet and Nembra
// 0 to 27. Globals: register 4 (keyboard layout) and the timing slots (5 is "releaseWait").
//   "curCh;" -> currentChannel (0-based; any number, so 10 or 5 answer a channel the model lacks)
//   "version;" -> version   "releaseWait;" -> register 5   "keyboard;" -> register 4
//   "channelNN;" (NN = channel + 1) -> register 4, then the channel's parameters and its four key
//   planes, one "RRRRvalue" line each (parameters with their leading "0"), ascending
//   "chlchgNN;" -> current channel NN - 1   "RRRRvalue;" -> a register write (four address digits)
//
// Every model: "00990;" is the preset preparation (counted, stored nowhere); "complete;",
// "ledColor;", "eepSave;" and "sreset;" answer nothing. Unknown commands are left to the device's
// other handlers and its built-in vocabulary ("ready;", "direction;"). The device records every
// command with its time (DeviceEmulator::received()), so tests can check order and pacing.
//
// The registers are the device's own store (DeviceEmulator::registers), so the stick firmware's
// "valCheckN;" reads them too. A fresh firmware holds the values of a device out of the box
// (sensitivities 4, mouse speed 50, rotation off, LEDs on and blue; on the four-digit models every
// timing slot the model lists: "releaseWait" 50, both thresholds 20, the switches off); every other
// register reads 0. Registers may be given any value, 255 and out-of-range ones included: the dump
// sends them as they stand.
class FirstGenerationFirmware : public ChannelProtocolFirmware {
public:
    // The model by its device name, one of the six (covers() tells; another name throws
    // std::invalid_argument). It answers on the device from now on; a firmware that is gone leaves
    // the device to its other handlers.
    FirstGenerationFirmware(DeviceEmulator &device, const QString &deviceName);
    static bool covers(const QString &deviceName);

    int hole = 0;  // "hole;" (three-digit)

    // "00990;" fails this many times.
    void failPrepare(int times) { failWrites("00990;", times); }
    bool fourDigit() const;

private:
    std::optional<Reply> handleOther(const QByteArray &command) override;
};
