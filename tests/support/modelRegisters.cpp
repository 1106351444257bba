/*
 * Maps a parameter name to its offset by searching the profile's offset-to-name index for that
 * value. It then turns the offset into the channel's register, and into the text that a register
 * write is sent as.
 */
#include "support/modelRegisters.h"

#include "support/channelProtocolFirmware.h"

#include "device/device_registry.h"

std::optional<int> parameterOffsetOf(const QString &deviceName, const QString &param)
{
    const DeviceProfile *profile = DeviceRegistry::get(deviceName);
    if (!profile || !profile->paramIndex)
        return std::nullopt;
    for (auto it = profile->paramIndex->constBegin(); it != profile->paramIndex->constEnd(); ++it)
        if (it.value() == param)
            return it.key();
    return std::nullopt;
}

int parameterRegisterOf(const QString &deviceName, int channel, const QString &param)
{
    const std::optional<int> offset = parameterOffsetOf(deviceName, param);
    return offset ? channelParamRegister(channel, *offset) : -1;
}

QByteArray parameterWriteOf(const QString &deviceName, int channel, const QString &param, int value)
{
    const int reg = parameterRegisterOf(deviceName, channel, param);
    // The register is padded to four digits, followed by the value and ';': register 12 with value
    // 5 gives "00125;".
    return QStringLiteral("%1%2;").arg(reg, 4, 10, QLatin1Char('0')).arg(value).toLatin1();
}
