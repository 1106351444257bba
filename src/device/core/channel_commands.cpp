#include "device/core/channel_commands.h"

#include "common/const/keyCodeConversion.h"

QString channelRequest(int channel)
{
    const QString number = QStringLiteral("0") + QString::number(channel + 1);
    return QStringLiteral("channel") + number.right(2) + QLatin1Char(';');
}

QString parameterWrite(const ChannelRegisterPlan &plan, int channel, int offset, int value)
{
    return registerWrite(plan.paramRegister(channel, offset), value);
}

QStringList keyRegisterWrites(const ChannelRegisterPlan &plan, int channel, int key, KeyCodes codes)
{
    const DeviceKeyCode stored = splitKeyCode(codes.code);
    return {registerWrite(plan.keyRegister(channel, KeySlot::Code, key), stored.code),
            registerWrite(plan.keyRegister(channel, KeySlot::InnerModifier, key), codes.inner),
            registerWrite(plan.keyRegister(channel, KeySlot::OuterModifier, key), codes.outer),
            registerWrite(plan.keyRegister(channel, KeySlot::HighFlag, key), stored.highFlag)};
}
