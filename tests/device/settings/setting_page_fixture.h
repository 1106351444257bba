#pragma once

#include "device/settings/core/settings_logic_fixture.h"
#include "support/settingsScreenRig.h"

#include "support/modelRegisters.h"
#include "device/device_registry.h"

// The settings screens of the ten models in their host page against emulated devices at a tenth of
// real time, in a working folder of their own, each test from devices out of the box.
class SettingPageFixture : public SettingsLogicFixture {
protected:
    // A screen of the model on a port of its own, in a window of its family's size; not yet opened.
    std::unique_ptr<SettingsScreenRig> rigFor(const QString &device, const QString &direction = QStringLiteral("std"))
    {
        return std::make_unique<SettingsScreenRig>(ports(), device, direction, QStringLiteral("COM%1").arg(++portNumber));
    }

    // The register write of a parameter of the model on a channel, as the device receives it.
    static QByteArray paramWrite(const QString &device, int channel, const QString &param, int value)
    {
        return parameterWriteOf(device, channel, param, value);
    }
    static int keyIndex(const QString &device, const QString &key)
    {
        return int(DeviceRegistry::get(device)->keyNames.indexOf(key));
    }

    int portNumber = 0;
};
