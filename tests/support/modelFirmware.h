#pragma once

#include "support/emulatedSerial.h"
#include "support/firstGenerationFirmware.h"
#include "support/rp2354Firmware.h"

#include <QString>

#include <memory>

// The emulated firmware of any of the ten models, chosen by the device name: the channel protocol
// every model speaks through ->, and the family's own parts where a test needs them.
class ModelFirmware {
public:
    ModelFirmware(DeviceEmulator &device, const QString &deviceName);

    ChannelProtocolFirmware *operator->() const { return _firmware.get(); }
    ChannelProtocolFirmware &operator*() const { return *_firmware; }
    bool isRp2354() const { return _rp2354 != nullptr; }
    // The family's firmware; asking a model of the other family is a fault of the test (it throws).
    Rp2354Firmware &rp2354() const;
    FirstGenerationFirmware &firstGeneration() const;

private:
    std::unique_ptr<ChannelProtocolFirmware> _firmware;
    Rp2354Firmware *_rp2354 = nullptr;
    FirstGenerationFirmware *_firstGeneration = nullptr;
};

// A device of the model on the port, with the USB descriptors its family's port reports.
DeviceEmulator &addModelDevice(EmulatedSerialBackend &ports, const QString &deviceName, const QString &port);
