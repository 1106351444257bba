#pragma once

#include "support/deviceEmulator.h"
#include "support/dumpShape.h"
#include "support/writeFailures.h"

#include "device/device_profile_registers.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// Where a model's firmware keeps what it holds, and how it is asked for it: what tells one emulated
// model from another in the protocol that every model speaks.
struct FirmwareLayout {
    // How a unit's dump is asked for: "channelNN;" (NN = channel + 1), with "curCh;" and "chlchgNN;"
    // for the current channel, or "read100;" / "read200;" for a bank (no current one).
    enum class Request { Channel, Bank };

    int addressDigits = 4;  // of a register write and of every dump line
    Request request = Request::Channel;
    int unitCount = 0;      // channels, or banks
    int keyCount = 0;
    QList<int> paramOffsets;  // in the unit's parameter block
    // The register of a parameter offset and of a key's plane in a unit; noRegister where there is none.
    std::function<int(int unit, int offset)> paramRegister;
    std::function<int(int unit, KeySlot slot, int key)> keyRegister;
    QList<int> globals;       // registers of no unit, listed in every dump
    QList<int> otherGlobals;  // in the store's plan but in no dump (timing slots, macro blocks)
    int keyboardRegister = 4;  // answered to "keyboard;"
};

// The channel layout of the four-digit plan: parameter at 50c + 100 + offset, keys at 1000, 2000,
// 7000 and 6000 + 100c + key (code, inner modifier, outer modifier, Fn flag). The firmware's own
// arithmetic, so that a fault in the program's register plan shows against it.
int channelParamRegister(int channel, int offset);
int channelKeyRegister(int channel, KeySlot slot, int key);

// The channel protocol both emulated firmware families share: a register store per unit in the
// device's store (DeviceEmulator::registers), the queries, the dump of a unit in ascending register
// order, "chlchgNN;" moving the current channel to NN - 1, register writes with the layout's address
// digits, the preset preparation "00990;" (counted, stored nowhere), "complete;", "ledColor;",
// "eepSave;" and "sreset;" (answered with silence). Tests shape the dumps, silence commands, answer
// them with other bytes and make chosen writes fail. Unknown commands are left to the hook, then to
// the device's other handlers and its built-in vocabulary. A firmware that is gone leaves the
// device to its other handlers.
class ChannelProtocolFirmware {
public:
    ChannelProtocolFirmware(DeviceEmulator &device, FirmwareLayout layout);
    virtual ~ChannelProtocolFirmware();
    ChannelProtocolFirmware(const ChannelProtocolFirmware &) = delete;
    ChannelProtocolFirmware &operator=(const ChannelProtocolFirmware &) = delete;

    // How the next dumps are sent (see DumpShape), and the ways a dump can break.
    struct DumpOptions : DumpShape {
        bool strayLines = false;     // the next unit's lines come first
        int cutAfterLines = 0;       // the dump stops after this many lines; 0 sends it whole
        bool bothBanks = false;      // the other units' registers come along, ascending
        bool modifierFirst = false;  // every key's inner-modifier line comes before its code line
    };

    QMap<int, int> &registers;  // by register number: the device's store
    int version = 0;
    int currentChannel = 0;     // answered to "curCh;" (0-based; any number)
    DumpOptions dump;
    // Queries answered, as they stand, with these bytes instead (garbage, "10\r\n" ...).
    QMap<QByteArray, QByteArray> replyAs;
    // Commands that stay silent the given number of times ("curCh;", "keyboard;", "read100;" ...).
    QMap<QByteArray, int> silences;

    // Writes that fail at the port (the link tries five times): by the bytes' start, or every write
    // to one register.
    void failWrites(const QByteArray &prefix, int times) { _failures.failWrites(prefix, times); }
    void failRegisterWrites(int reg, int times);
    const QList<QByteArray> &refusedWrites() const { return _failures.refusedWrites(); }

    int keyCount() const { return _layout.keyCount; }
    int channelCount() const { return _layout.unitCount; }  // banks on the three-digit models
    // The registers of a key's plane and of a parameter offset in a unit; noRegister outside the plan.
    int keyRegister(int channel, KeySlot slot, int key) const;
    int paramRegister(int channel, int offset) const;
    int keyboardRegister() const { return _layout.keyboardRegister; }
    bool inPlan(int reg) const;

    // Sets a key's registers on a unit (code below 256 and the Fn flag as stored; a unit without an
    // Fn flag plane ignores it).
    void setKey(int channel, int key, int code, int inner, int outer, int fnFlag = 0);
    int value(int reg) const { return registers.value(reg); }

    // Register writes as stored, in order; those outside the plan or not in the plain form (an
    // address with a leading zero, a value with leading zeros) also show as stray, as received.
    const QList<CellWrite> &writes() const { return _writes; }
    const QList<QByteArray> &strayWrites() const { return _stray; }
    int prepares() const { return _prepares; }
    // How often the device received exactly this command ("eepSave;", "complete;" ...).
    int receivedCount(const QByteArray &command) const;
    // The unit the last dump request named.
    int shownChannel() const { return _shownChannel; }

    // A unit's dump as the device sends it, before the options shape it.
    QStringList dumpLines(int channel) const;

protected:
    // Answers on the device from now on (the derived firmware calls it once its own parts listen).
    void listen();
    // A command the protocol does not know, for the derived firmware; nothing leaves it to others.
    virtual std::optional<Reply> handleOther(const QByteArray &) { return std::nullopt; }
    // A command before the protocol's own answer (a device restarting stays silent); nothing goes on.
    virtual std::optional<Reply> handleFirst(const QByteArray &) { return std::nullopt; }
    DeviceEmulator &device() { return _device; }
    const FirmwareLayout &layout() const { return _layout; }
    static Reply integer(int value);

private:
    std::optional<Reply> handle(const QByteArray &command);
    std::optional<Reply> handleQuery(const QByteArray &command);
    std::optional<int> requestedUnit(const QByteArray &command) const;  // -1: asked, not there
    Reply dumpOf(int channel);
    void storeWrite(const QByteArray &command);
    QList<int> unitRegisters(int channel) const;

    DeviceEmulator &_device;
    FirmwareLayout _layout;
    WriteFailures _failures;
    QList<CellWrite> _writes;
    QList<QByteArray> _stray;
    QSet<int> _plan;  // every register of the layout
    int _prepares = 0;
    int _shownChannel = 0;
    std::shared_ptr<ChannelProtocolFirmware *> _self;  // the device's handler reaches this firmware through it
};

// A command that only asks or transfers (queries, dump requests, the file upload), as opposed to one
// that changes the device (register writes and closing commands).
bool isQueryOrTransfer(const QByteArray &command);
// The commands of the list that change the device, in order.
QList<QByteArray> deviceChanges(const QList<QByteArray> &commands);
