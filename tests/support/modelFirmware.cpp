/*
 * Builds the firmware emulation that matches a model name, and the port descriptors its family
 * reports. First-generation names are tried first, and any other name must be in the device
 * registry, which gives the RP2354 firmware. The typed pointer of the chosen family is kept beside
 * the owning pointer, so each family accessor throws when the other family was built.
 */
#include "support/modelFirmware.h"

#include "device/device_registry.h"

#include <stdexcept>

ModelFirmware::ModelFirmware(DeviceEmulator &device, const QString &deviceName)
{
    if (FirstGenerationFirmware::covers(deviceName)) {
        auto firmware = std::make_unique<FirstGenerationFirmware>(device, deviceName);
        _firstGeneration = firmware.get();
        _firmware = std::move(firmware);
        return;
    }
    const DeviceProfile *profile = DeviceRegistry::get(deviceName);
    // An unknown name throws here instead of leaving _firmware empty.
    if (!profile)
        throw std::invalid_argument("no model " + deviceName.toStdString());
    auto firmware = std::make_unique<Rp2354Firmware>(device, *profile);
    _rp2354 = firmware.get();
    _firmware = std::move(firmware);
}

Rp2354Firmware &ModelFirmware::rp2354() const
{
    if (!_rp2354)
        throw std::logic_error("not an RP2354 model");
    return *_rp2354;
}

FirstGenerationFirmware &ModelFirmware::firstGeneration() const
{
    if (!_firstGeneration)
        throw std::logic_error("not a first-generation model");
    return *_firstGeneration;
}

DeviceEmulator &addModelDevice(EmulatedSerialBackend &ports, const QString &deviceName, const QString &port)
{
    if (FirstGenerationFirmware::covers(deviceName))
        return ports.addDevice(port, QStringLiteral("Zorvane"), QStringLiteral("USB Serial"));
    return ports.addDevice(port, QStringLiteral("Raspberry Pi"), QStringLiteral("Pico2"));
}
