/*
 * Emulated serial backend: a map from port name to a shared DeviceEmulator, plus EmulatedPort
 * objects that lookup hands out holding only a weak reference. A port can therefore outlive its
 * device being removed, and afterwards it answers with system-like errors. Opening shares the
 * device's output buffer with the reading worker, while writes go straight into the device.
 * swapPorts renames devices, and each port checks the device's current name against its own, so a
 * port loses its device once that device moves. EmulatedSerialScope installs the backend and a
 * time scale for its lifetime.
 */
#include "support/emulatedSerial.h"

#include "common/func/timeSource.h"

#include <QPointer>

#include <mutex>

namespace {

class EmulatedPort : public SerialPort {
public:
    EmulatedPort(QString name, std::weak_ptr<DeviceEmulator> device) : _name(std::move(name)), _device(std::move(device)) {}
    ~EmulatedPort() override { close(); }

    [[nodiscard]] QString name() const override { return _name; }

    [[nodiscard]] bool open(PortOpenMode mode) override
    {
        // A second open succeeds without calling tryOpen again.
        if (_open)
            return true;
        auto device = here();
        if (!device) {
            setError(QStringLiteral("No such file or directory"));
            return false;
        }
        // An unplugged device gives the not-found text and any other refusal gives the busy text,
        // as a real system's errors would.
        if (!device->tryOpen()) {
            setError(device->unplugged() ? QStringLiteral("No such file or directory")
                                         : QStringLiteral("Device or resource busy"));
            return false;
        }
        device->opened(mode);
        // Aliasing constructor: the pointer is the device's output but shares ownership of the
        // whole device, so a holder keeps the device alive after the backend drops it.
        _output = std::shared_ptr<DeviceOutput>(device, &device->output());
        _open = true;
        return true;
    }

    [[nodiscard]] bool isOpen() const override { return _open; }

    void close() override
    {
        if (!_open)
            return;
        _open = false;
        _output.reset();
        if (auto device = _device.lock())
            device->closed();
    }

    [[nodiscard]] QString usbProduct() const override
    {
        auto device = _device.lock();
        return device ? device->info().usbProduct : QString();
    }

    [[nodiscard]] bool applyConfig(const SerialPortConfig &config) override
    {
        auto device = gone();
        if (!device)
            return false;
        device->lastConfig = config;
        return true;
    }

    [[nodiscard]] int write(const QByteArray &bytes) override
    {
        auto device = gone();
        if (!device)
            return -1;
        // A refused write never reaches receive and reports an I/O error.
        if (device->refuseWrite && device->refuseWrite(bytes))
            return fail();
        device->receive(bytes);
        return int(bytes.size());
    }

    // The three below run on the reading worker: they touch only the shared output.
    [[nodiscard]] int waitReadable(int timeoutMs) override
    {
        auto output = _output;
        if (!output)
            return fail();
        // Any negative wait result becomes an I/O error; otherwise the result is 1, whatever was
        // waiting.
        return output->wait(timeoutMs) < 0 ? fail() : 1;
    }

    void interruptWait() override
    {
        if (auto output = _output)
            output->interrupt();
    }

    [[nodiscard]] int bytesWaiting() override
    {
        auto output = _output;
        const int n = output ? output->waiting() : -1;
        // A closed port (-1) and a negative count from the output both become an I/O error.
        return n < 0 ? fail() : n;
    }

    [[nodiscard]] QByteArray read(int maxBytes) override
    {
        auto output = _output;
        return output ? output->take(maxBytes) : QByteArray();
    }

    // Written by the reading worker and the user-interface thread alike.
    [[nodiscard]] QString lastError() const override
    {
        std::lock_guard lock(_errorMutex);
        return _error;
    }

private:
    void setError(QString error)
    {
        std::lock_guard lock(_errorMutex);
        _error = std::move(error);
    }
    // The device, while it is still on this port (not moved to another).
    std::shared_ptr<DeviceEmulator> here() const
    {
        auto device = _device.lock();
        // Example: a port named ttyACM0 opened on a device, then swapPorts(ttyACM0, ttyACM1)
        // renames the device to ttyACM1, so this returns null and the port fails.
        return device && device->info().name == _name ? device : nullptr;
    }
    std::shared_ptr<DeviceEmulator> gone()
    {
        auto device = here();
        // Gives the device only while this port is open and the device is still here and plugged
        // in.
        if (!_open || !device || device->unplugged()) {
            setError(QStringLiteral("Input/output error"));
            return nullptr;
        }
        return device;
    }
    int fail()
    {
        setError(QStringLiteral("Input/output error"));
        return -1;
    }

    QString _name;
    std::weak_ptr<DeviceEmulator> _device;
    std::shared_ptr<DeviceOutput> _output;
    bool _open = false;
    mutable std::mutex _errorMutex;
    QString _error;
};

}  // namespace

DeviceEmulator &EmulatedSerialBackend::addDevice(const QString &portName, const QString &manufacturer,
                                                 const QString &product, const QString &description)
{
    SerialPortInfo info;
    info.name = portName;
    // Only a null description falls back to the product; an empty one is kept.
    info.description = description.isNull() ? product : description;
    info.transport = QStringLiteral("USB");
    info.usbManufacturer = manufacturer;
    info.usbProduct = product;
    info.usbBus = 1;
    // Addresses start at 2 and follow the current number of devices, so an address can recur after
    // a removal.
    info.usbAddress = int(_devices.size()) + 2;
    info.vendorId = 0x2341;
    info.productId = 0x0069;
    // _added only grows, giving SN1, SN2 and so on; a device replacing another on the same port
    // still gets a new serial.
    info.usbSerial = QStringLiteral("SN%1").arg(++_added);
    return addPort(info);
}

DeviceEmulator &EmulatedSerialBackend::addPort(const SerialPortInfo &info)
{
    auto device = std::make_shared<DeviceEmulator>(info);
    // insert replaces any device already under that name; the old one then lives only through
    // whoever still holds it.
    _devices.insert(info.name, device);
    return *device;
}

void EmulatedSerialBackend::removePort(const QString &portName)
{
    // Unplugged before leaving the map, so ports and firmware still holding it see it gone.
    if (auto device = _devices.value(portName))
        device->unplug();
    _devices.remove(portName);
}

void EmulatedSerialBackend::swapPorts(const QString &first, const QString &second)
{
    const auto one = _devices.value(first), other = _devices.value(second);
    if (!one || !other || first == second)
        return;
    // The info names change along with the map, because ports compare the device's name with their
    // own.
    one->info().name = second;
    other->info().name = first;
    _devices.insert(first, other);
    _devices.insert(second, one);
}

DeviceEmulator *EmulatedSerialBackend::device(const QString &portName) const { return _devices.value(portName).get(); }

std::shared_ptr<SerialPort> EmulatedSerialBackend::lookup(const QString &name)
{
    // An unknown name yields an empty weak pointer, so opening that port fails with not found.
    return std::make_shared<EmulatedPort>(name, _devices.value(name));
}

QList<SerialPortInfo> EmulatedSerialBackend::listPorts()
{
    QList<SerialPortInfo> infos;
    for (const auto &device : _devices)
        if (!device->unplugged())  // an unplugged device's port is gone from the system's list
            infos.append(device->info());
    return infos;
}

QString EmulatedSerialBackend::usbSerial(const QString &name)
{
    const auto device = _devices.value(name);
    return device && !device->unplugged() ? device->info().usbSerial : QString();
}

int EmulatedSerialBackend::openPorts() const
{
    int open = 0;
    for (const auto &device : _devices)
        open += device->openCount();
    return open;
}

EmulatedSerialScope::EmulatedSerialScope(double scale) : _backend(std::make_shared<EmulatedSerialBackend>())
{
    setSerialBackend(_backend);
    setTimeScale(scale);
}

// Restores the defaults: no emulated backend and a time scale of 1.0.
EmulatedSerialScope::~EmulatedSerialScope()
{
    setSerialBackend(nullptr);
    setTimeScale(1.0);
}
