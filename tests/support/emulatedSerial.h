#pragma once

#include "support/deviceEmulator.h"

#include "common/func/serialPort.h"

#include <QMap>

#include <memory>

// The serial backend of the tests: ports are emulated devices, made and unplugged by the test.
class EmulatedSerialBackend : public SerialBackend {
public:
    // A USB port with the given descriptors and a device behind it; each device added has a USB
    // serial number of its own, so one added where another was removed is another device.
    DeviceEmulator &addDevice(const QString &portName, const QString &manufacturer = QStringLiteral("Arduino LLC"),
                              const QString &product = QStringLiteral("Zorvane(R4)"),
                              const QString &description = QString());
    // A port with full details of the test's choosing.
    DeviceEmulator &addPort(const SerialPortInfo &info);
    void removePort(const QString &portName);
    // The devices on the two ports are unplugged and each plugged into the other's port, with its
    // firmware and serial number; a port object looked up before reaches neither any more. Done
    // between operations, while neither port is open.
    void swapPorts(const QString &first, const QString &second);
    DeviceEmulator *device(const QString &portName) const;
    // The same, shared: for what must keep the device after its port has been removed.
    std::shared_ptr<DeviceEmulator> sharedDevice(const QString &portName) const { return _devices.value(portName); }
    QStringList portNames() const { return _devices.keys(); }

    [[nodiscard]] std::shared_ptr<SerialPort> lookup(const QString &name) override;
    [[nodiscard]] QList<SerialPortInfo> listPorts() override;
    [[nodiscard]] QString usbSerial(const QString &name) override;

    // Ports that are open right now, over every device; a routine that returned must leave none.
    int openPorts() const;

private:
    QMap<QString, std::shared_ptr<DeviceEmulator>> _devices;
    int _added = 0;  // devices added so far: numbers their serial numbers
};

// Installs an emulated backend (and a time scale) for the life of a test, and restores the real
// backend and full time afterwards.
class EmulatedSerialScope {
public:
    explicit EmulatedSerialScope(double scale = 0.1);
    ~EmulatedSerialScope();
    EmulatedSerialBackend &backend() { return *_backend; }

private:
    std::shared_ptr<EmulatedSerialBackend> _backend;
};
