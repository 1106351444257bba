/*
 * Builds the command texts for selecting a channel, writing a parameter and writing a key's four
 * registers.
 */
#include "device/core/channel_commands.h"

#include "common/const/keyCodeConversion.h"

QString channelRequest(int channel)
{
    // Only the last two digits are kept: channel 0 gives "01", channel 9 gives "010", then "10".
    const QString number = QStringLiteral("0") + QString::number(channel + 1);
    return QStringLiteral("channel") + number.right(2) + QLatin1Char(';');
}

QString parameterWrite(const ChannelRegisterMap &registers, int channel, int offset, int value)
{
    return registerWrite(registers.paramRegister(channel, offset), value);
}

QStringList keyRegisterWrites(const ChannelRegisterMap &registers, int channel, int key, KeyCodes codes)
{
    // splitKeyCode gives the stored code and the high flag of a function key.
    const DeviceKeyCode stored = splitKeyCode(codes.code);
    return {registerWrite(registers.keyRegister(channel, KeySlot::Code, key), stored.code),
            registerWrite(registers.keyRegister(channel, KeySlot::InnerModifier, key), codes.inner),
            registerWrite(registers.keyRegister(channel, KeySlot::OuterModifier, key), codes.outer),
            registerWrite(registers.keyRegister(channel, KeySlot::HighFlag, key), stored.highFlag)};
}
