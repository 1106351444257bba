#pragma once

#include "support/deviceEmulator.h"
#include "support/dumpShape.h"
#include "support/writeFailures.h"

#include "device/device_profile_registers.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The firmware of a first-generation model behind an emulated port, one class for the six models,
// each described by data (its register plan):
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
class FirstGenerationFirmware {
public:
    // The model by its device name, one of the six (covers() tells; another name throws
    // std::invalid_argument). It answers on the device from now on; a firmware that is gone leaves
    // the device to its other handlers.
    FirstGenerationFirmware(DeviceEmulator &device, const QString &deviceName);
    ~FirstGenerationFirmware();
    FirstGenerationFirmware(const FirstGenerationFirmware &) = delete;
    FirstGenerationFirmware &operator=(const FirstGenerationFirmware &) = delete;
    static bool covers(const QString &deviceName);

    // How the next dumps are sent (see DumpShape), and the orders a dump can break.
    struct DumpOptions : DumpShape {
        bool bothBanks = false;      // three-digit: the other bank's registers come along, ascending
        bool modifierFirst = false;  // every key's inner-modifier line comes before its code line
    };

    QMap<int, int> &registers;  // by register number: the device's store
    int version = 100;
    int hole = 0;               // "hole;" (three-digit)
    int currentChannel = 0;     // "curCh;" (four-digit)
    DumpOptions dump;
    // Queries answered, as they stand, with these bytes instead (garbage, "10\r\n" ...).
    QMap<QByteArray, QByteArray> replyAs;
    // Commands that stay silent the given number of times ("curCh;", "keyboard;", "read100;" ...).
    QMap<QByteArray, int> silences;

    // Writes that fail at the port (the link tries five times): by the bytes' start, or every write
    // to one register.
    void failWrites(const QByteArray &prefix, int times) { _failures.failWrites(prefix, times); }
    void failRegisterWrites(int reg, int times);
    // "00990;" fails this many times.
    void failPrepare(int times) { failWrites("00990;", times); }
    const QList<QByteArray> &refusedWrites() const { return _failures.refusedWrites(); }

    // The plan. Channel is the bank on the three-digit models; noRegister outside the plan (and for
    // the Fn flag of a three-digit key).
    bool fourDigit() const;
    int keyCount() const;
    int channelCount() const;  // banks on the three-digit models
    int keyRegister(int channel, KeySlot slot, int key) const;
    int paramRegister(int channel, int offset) const;  // offset in the bank or parameter block
    int keyboardRegister() const { return fourDigit() ? 4 : 907; }
    bool inPlan(int reg) const;

    // Sets a key's registers (three-digit models have no Fn flag: fnFlag is ignored there).
    void setKey(int channel, int key, int code, int inner, int outer, int fnFlag = 0);
    int value(int reg) const { return registers.value(reg); }

    // Register writes as stored, in order; those outside the plan or not in the plain form (an
    // address with a leading zero, a value with leading zeros) also show as stray, as received.
    const QList<CellWrite> &writes() const { return _writes; }
    const QList<QByteArray> &strayWrites() const { return _stray; }
    int prepares() const { return _prepares; }
    // How often the device received exactly this command ("eepSave;", "complete;" ...).
    int receivedCount(const QByteArray &command) const;
    // The channel (bank) the last dump request named.
    int shownChannel() const { return _shownChannel; }

    // A dump as the device sends it, before the options shape it.
    QStringList dumpLines(int channel) const;

    struct Model;  // what tells the six models apart

private:
    std::optional<Reply> handle(const QByteArray &command);
    std::optional<Reply> handleQuery(const QByteArray &command);
    Reply dumpOf(int channel);
    void storeWrite(const QByteArray &command);
    QList<int> dumpRegisters(int channel) const;

    DeviceEmulator &_device;
    const Model &_model;
    WriteFailures _failures;
    QList<CellWrite> _writes;
    QList<QByteArray> _stray;
    int _prepares = 0;
    int _shownChannel = 0;
    std::shared_ptr<FirstGenerationFirmware *> _self;  // the device's handler reaches this firmware through it
};
