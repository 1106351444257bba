/*
 * Emulates the channel protocol that both firmware families share on top of a DeviceEmulator,
 * keeping registers in the device's own store. listen registers a handler that reaches the
 * firmware through a weak pointer to `_self`, so a destroyed firmware answers nothing and the
 * device falls back to its other handlers. handle tries each command in turn against the test's
 * silences, the derived handleFirst, replyAs overrides, fixed commands, register writes, queries
 * and dumps, and finally handleOther. The constructor fills the register plan from the layout;
 * writes outside the plan or in a non-plain form are kept as stray. Dumps list sorted register
 * lines and are then shaped by the dump options.
 */
#include "support/channelProtocolFirmware.h"

#include <algorithm>

namespace {

// The plain form of a write: no leading zero in the value (a lone 0 aside).
bool plainValue(const QByteArray &value) { return value.size() == 1 || value.front() != '0'; }

}  // namespace

// Channel 2 at offset 5 gives 50 * 2 + 100 + 5 = 205.
int channelParamRegister(int channel, int offset) { return 50 * channel + 100 + offset; }

// The plane base plus 100 per channel plus the key; the inner modifier of key 3 on channel 1 is
// 2000 + 100 + 3 = 2103.
int channelKeyRegister(int channel, KeySlot slot, int key)
{
    static const QMap<KeySlot, int> plane{
        {KeySlot::Code, 1000}, {KeySlot::InnerModifier, 2000}, {KeySlot::OuterModifier, 7000}, {KeySlot::HighFlag, 6000}};
    return plane.value(slot) + 100 * channel + key;
}

// `registers` aliases the device's map, so writes stored here show on the device; the plan holds
// both global lists and every unit's registers.
ChannelProtocolFirmware::ChannelProtocolFirmware(DeviceEmulator &device, FirmwareLayout layout)
    : registers(device.registers), _device(device), _layout(std::move(layout)), _failures(device),
      _self(std::make_shared<ChannelProtocolFirmware *>(this))
{
    for (int reg : _layout.globals + _layout.otherGlobals)
        _plan.insert(reg);
    for (int c = 0; c < channelCount(); ++c)
        for (int reg : unitRegisters(c))
            _plan.insert(reg);
}

// Destroying `_self` expires the weak pointer held by the device's handler.
ChannelProtocolFirmware::~ChannelProtocolFirmware() = default;

// The handler locks the weak pointer on each command; once the firmware is gone it returns nullopt
// and leaves the command to the device's other handlers.
void ChannelProtocolFirmware::listen()
{
    _device.addHandler([self = std::weak_ptr<ChannelProtocolFirmware *>(_self)](const QByteArray &command) -> std::optional<Reply> {
        const auto firmware = self.lock();
        return firmware ? (*firmware)->handle(command) : std::nullopt;
    });
}

// A decimal number followed by CR LF.
Reply ChannelProtocolFirmware::integer(int value) { return DeviceEmulator::textReply(QByteArray::number(value) + "\r\n"); }

// Channel and key are bounds-checked before the layout's function is called, so noRegister comes
// back for anything outside the plan.
int ChannelProtocolFirmware::keyRegister(int channel, KeySlot slot, int key) const
{
    if (channel < 0 || channel >= channelCount() || key < 0 || key >= keyCount())
        return noRegister;
    return _layout.keyRegister(channel, slot, key);
}

int ChannelProtocolFirmware::paramRegister(int channel, int offset) const
{
    if (channel < 0 || channel >= channelCount() || !_layout.paramOffsets.contains(offset))
        return noRegister;
    return _layout.paramRegister(channel, offset);
}

bool ChannelProtocolFirmware::inPlan(int reg) const { return _plan.contains(reg); }

// A write matches when its trimmed body, without the trailing ';', is longer than the address,
// passes allDigits and starts with `reg`; with four digits and reg 1203, "12030005;" fails.
void ChannelProtocolFirmware::failRegisterWrites(int reg, int times)
{
    const int digits = _layout.addressDigits;
    _failures.failWritesWhere(
        [reg, digits](const QByteArray &bytes) {
            const QByteArray body = bytes.trimmed().chopped(bytes.trimmed().endsWith(';') ? 1 : 0);
            return body.size() > digits && allDigits(body) && body.left(digits).toInt() == reg;
        },
        times);
}

// Slots that have no register on this unit, such as a missing Fn flag plane, are skipped.
void ChannelProtocolFirmware::setKey(int channel, int key, int code, int inner, int outer, int fnFlag)
{
    const std::pair<KeySlot, int> values[] = {
        {KeySlot::Code, code}, {KeySlot::InnerModifier, inner}, {KeySlot::OuterModifier, outer}, {KeySlot::HighFlag, fnFlag}};
    for (const auto &[slot, value] : values)
        if (const int reg = keyRegister(channel, slot, key); reg != noRegister)
            registers.insert(reg, value);
}

// Counts exact matches only.
int ChannelProtocolFirmware::receivedCount(const QByteArray &command) const
{
    const QList<QByteArray> commands = _device.receivedCommands();
    return int(std::count(commands.cbegin(), commands.cend(), command));
}

// A unit's own registers, ascending; the globals are not among them.
QList<int> ChannelProtocolFirmware::unitRegisters(int channel) const
{
    // Parameter registers first, then the key planes; sorting afterwards gives the ascending order
    // that dumps use.
    QList<int> regs;
    for (int offset : _layout.paramOffsets)
        regs.append(paramRegister(channel, offset));
    for (KeySlot slot : {KeySlot::Code, KeySlot::InnerModifier, KeySlot::OuterModifier, KeySlot::HighFlag})
        for (int key = 0; key < keyCount(); ++key)
            if (const int reg = keyRegister(channel, slot, key); reg != noRegister)
                regs.append(reg);
    std::sort(regs.begin(), regs.end());
    return regs;
}

// Bank layouts with bothBanks also list the other units' registers. modifierFirst swaps the
// positions of each key's code and inner-modifier lines after sorting, and only where both exist.
QStringList ChannelProtocolFirmware::dumpLines(int channel) const
{
    QList<int> regs = _layout.globals + unitRegisters(channel);
    if (dump.bothBanks && _layout.request == FirmwareLayout::Request::Bank)
        for (int c = 0; c < channelCount(); ++c)
            if (c != channel)
                regs += unitRegisters(c);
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
    QStringList lines;
    for (int reg : regs)
        lines.append(QStringLiteral("%1%2").arg(reg, _layout.addressDigits, 10, QLatin1Char('0')).arg(registers.value(reg)));
    return lines;
}

// strayLines puts the next unit's lines in front, wrapping to unit 0 after the last unit; the cut
// is applied before shapedDump handles the rest.
Reply ChannelProtocolFirmware::dumpOf(int channel)
{
    _shownChannel = channel;
    QStringList lines = dumpLines(channel);
    if (dump.strayLines)
        lines = dumpLines((channel + 1) % channelCount()) + lines;
    if (dump.cutAfterLines > 0)
        lines = lines.mid(0, dump.cutAfterLines);
    return shapedDump(lines, dump, _device);
}

// With three digits, "904135;" stores 135 at register 904; a write is stored and logged even when
// it is also counted as stray.
void ChannelProtocolFirmware::storeWrite(const QByteArray &command)
{
    const int digits = _layout.addressDigits;
    const QByteArray body = command.chopped(1);
    const CellWrite write{body.left(digits).toInt(), body.mid(digits).toInt()};
    registers.insert(write.address, write.value);
    _writes.append(write);
    if (!inPlan(write.address) || !plainValue(body.mid(digits)))
        _stray.append(command);
}

// Silences are checked before everything else, so a silenced write is neither stored nor logged;
// each hit uses up one silence and answers with an empty reply.
std::optional<Reply> ChannelProtocolFirmware::handle(const QByteArray &command)
{
    if (silences.value(command) > 0) {
        silences[command]--;
        return Reply{};
    }
    if (std::optional<Reply> reply = handleFirst(command))
        return reply;
    if (replyAs.contains(command))
        return DeviceEmulator::textReply(replyAs.value(command));
    // Checked before the write rule, which would otherwise read "00990;" as a register write of
    // value 0.
    if (command == "00990;") {
        ++_prepares;
        return Reply{};
    }
    if (command == "complete;" || command == "ledColor;" || command == "eepSave;" || command == "sreset;")
        return Reply{};
    const QByteArray body = command.chopped(1);
    // A body longer than the address width that passes allDigits counts as a register write.
    if (body.size() > _layout.addressDigits && allDigits(body)) {
        storeWrite(command);
        return Reply{};
    }
    if (std::optional<Reply> reply = handleQuery(command))
        return reply;
    return handleOther(command);
}

// In bank layouts "read200;" on a single-unit model is asked but absent (-1); in channel layouts
// "channel03;" gives 2, while "channel00;" or a number past the last channel gives -1.
std::optional<int> ChannelProtocolFirmware::requestedUnit(const QByteArray &command) const
{
    if (_layout.request == FirmwareLayout::Request::Bank) {
        if (command == "read100;")
            return 0;
        if (command == "read200;")
            return channelCount() > 1 ? 1 : -1;
        return std::nullopt;
    }
    if (!command.startsWith("channel") || command.size() != 10)
        return std::nullopt;
    const int channel = allDigits(command.mid(7, 2)) ? command.mid(7, 2).toInt() - 1 : -1;
    return channel >= 0 && channel < channelCount() ? channel : -1;
}

// A unit that was asked for but does not exist gets an empty reply instead of falling through to
// other handlers.
std::optional<Reply> ChannelProtocolFirmware::handleQuery(const QByteArray &command)
{
    if (command == "version;")
        return integer(version);
    if (command == "keyboard;")
        return integer(registers.value(_layout.keyboardRegister));
    if (const std::optional<int> unit = requestedUnit(command))
        return *unit >= 0 ? dumpOf(*unit) : Reply{};
    // "curCh;" and "chlchgNN;" exist only in channel layouts; bank layouts leave them to
    // handleOther.
    if (_layout.request != FirmwareLayout::Request::Channel)
        return std::nullopt;
    if (command == "curCh;")
        return integer(currentChannel);
    // "chlchg05;" moves to channel 4; an out-of-range number leaves the channel unchanged but is
    // still answered with an empty reply.
    if (command.startsWith("chlchg") && command.size() == 9 && allDigits(command.mid(6, 2))) {
        const int channel = command.mid(6, 2).toInt() - 1;
        if (channel >= 0 && channel < channelCount())
            currentChannel = channel;
        return Reply{};
    }
    return std::nullopt;
}

// The "read" prefix covers bank dump requests and "FS:" the file upload; every other command
// counts as a change.
bool isQueryOrTransfer(const QByteArray &command)
{
    // The four-digit and RP2354 queries and channel dumps, the three-digit "hole;" and bank dumps.
    static const QList<QByteArray> queries{"curCh;", "version;", "releaseWait;", "keyboard;", "hole;"};
    return queries.contains(command) || command.startsWith("channel") || command.startsWith("read")
           || command.startsWith("FS:");
}

// Keeps the original order of the commands that remain.
QList<QByteArray> deviceChanges(const QList<QByteArray> &commands)
{
    QList<QByteArray> result;
    for (const QByteArray &command : commands)
        if (!isQueryOrTransfer(command))
            result.append(command);
    return result;
}
