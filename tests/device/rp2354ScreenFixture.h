#pragma once

#include "device/core/rp2354_fixture.h"
#include "support/rp2354ScreenRig.h"

#include "device/core/channel_commands.h"
#include "device/device_registry.h"

// The RP2354 screens in their host page against emulated devices at a tenth of real time, in a
// working folder of their own.
class Rp2354ScreenTest : public Rp2354Logic {
protected:
    std::unique_ptr<Rp2354ScreenRig> rigFor(const QString &device, const QString &direction = QStringLiteral("std"))
    {
        return std::make_unique<Rp2354ScreenRig>(ports(), device, direction, QStringLiteral("COM%1").arg(++portNumber));
    }

    // The register write of a parameter of the model on a channel, as the device receives it.
    static QByteArray paramWrite(const QString &device, int channel, const QString &param, int value)
    {
        const DeviceProfile &profile = *DeviceRegistry::get(device);
        return parameterWrite(channelRegisters(profile), channel, parameterOffset(profile, param).value_or(-1000), value)
            .toLatin1();
    }
    static int keyIndex(const QString &device, const QString &key)
    {
        return int(DeviceRegistry::get(device)->keyNames.indexOf(key));
    }

    int portNumber = 0;
};
