/*
 * Implements the channel register arithmetic and the text of a register write. holdsChannel is the
 * gate every lookup passes first: it accepts a channel only when its parameter block ends at or
 * below the lowest key slot base and its highest key block stays within four digits. The builders
 * turn a channel with an offset or key into a register number. The reverse lookups subtract the
 * channel's block start and check that the result lies in range.
 */
#include "device/device_profile_registers.h"

#include <algorithm>

bool ChannelRegisterMap::holdsChannel(int channel) const
{
    if (channel < 0 || paramBlockSize <= 0 || keyBlockSize <= 0)
        return false;
    // Wide arithmetic: the channel may be any integer a device sent.
    const qint64 c = channel;
    const qint64 lowestKey = *std::min_element(keySlotBases.begin(), keySlotBases.end());
    const qint64 highestKey = *std::max_element(keySlotBases.begin(), keySlotBases.end());
    // With the default map the parameter test is c*50 + 150 <= 1000, so c <= 17, and the key test
    // is c*100 + 7100 <= 10000, so c <= 29. Only channels 0 to 17 are held.
    return c * paramBlockSize + paramBlockBase + paramBlockSize <= lowestKey
           && c * keyBlockSize + highestKey + keyBlockSize <= registerLimit;
}

int ChannelRegisterMap::paramRegister(int channel, int offset) const
{
    if (!holdsChannel(channel) || offset < 0 || offset >= paramBlockSize)
        return noRegister;
    // For channel 2 at offset 5 this gives 2*50 + 100 + 5 = 205.
    return channel * paramBlockSize + paramBlockBase + offset;
}

int ChannelRegisterMap::keyRegister(int channel, KeySlot slot, int keyNumber) const
{
    if (!holdsChannel(channel) || keyNumber < 0 || keyNumber >= keyBlockSize)
        return noRegister;
    // For channel 1, outer modifier, key 3 this gives 100 + 7000 + 3 = 7103.
    return channel * keyBlockSize + keySlotBases[size_t(slot)] + keyNumber;
}

std::optional<int> ChannelRegisterMap::paramOffsetAt(int channel, int reg) const
{
    if (!holdsChannel(channel) || reg < 0 || reg >= registerLimit)
        return std::nullopt;
    // paramRegister(channel, 0) is the start of the block, and it cannot be noRegister here
    // because the channel has already passed holdsChannel.
    const int offset = reg - paramRegister(channel, 0);
    if (offset < 0 || offset >= paramBlockSize)
        return std::nullopt;
    return offset;
}

std::optional<KeyRegister> ChannelRegisterMap::keyAt(int channel, int reg) const
{
    if (!holdsChannel(channel) || reg < 0 || reg >= registerLimit)
        return std::nullopt;
    // Slots are tried in enum order, and the first block that holds the register wins. For
    // example, register 2105 on channel 1 lies 1005 past the code block at 1100, which is out of
    // range, but 5 past the inner modifier block at 2100.
    for (size_t s = 0; s < keySlotBases.size(); ++s) {
        const int keyNumber = reg - keyRegister(channel, KeySlot(s), 0);
        if (keyNumber >= 0 && keyNumber < keyBlockSize)
            return KeyRegister{KeySlot(s), keyNumber};
    }
    return std::nullopt;
}

ChannelRegisterMap channelRegisters(const DeviceProfile &profile)
{
    // A profile without slot bases takes the standard ones. The two block sizes always come from
    // the profile.
    return {profile.keySlotBases.value_or(channelKeySlotBases), profile.paramBlockSize,
            profile.keyBlockSize};
}

QString registerWrite(int reg, int value)
{
    // The address is zero-padded to four digits but the value is not padded, so register 1005 with
    // value 12 gives "100512;".
    return QString::number(reg).rightJustified(4, QLatin1Char('0')) + QString::number(value) + QLatin1Char(';');
}
