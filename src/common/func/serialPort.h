#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// What the system learns of a serial port when it lists the ports.
struct SerialPortInfo {
    QString name;  // the system name, such as "COM3" or "/dev/ttyACM0"
    QString description;
    QString transport;  // "Native", "USB", "Bluetooth" or "Unknown"
    int usbBus = -1;
    int usbAddress = -1;
    int vendorId = -1;
    int productId = -1;
    QString usbManufacturer;
    QString usbProduct;
    QString usbSerial;
    QString bluetoothAddress;
};

enum class PortOpenMode { ReadWrite, WriteOnly };

// 8 data bits, no parity and 1 stop bit on every port; what varies is the speed and RTS.
struct SerialPortConfig {
    int baudRate = 9600;
    bool dtr = true;
    std::optional<bool> rts;  // empty: leave RTS as the port has it
};

// One port object. Open and close may be called any number of times; close on a closed port does
// nothing. Operations that fail with a library error return a negative value (or false) and leave
// the library's message in lastError().
class SerialPort {
public:
    virtual ~SerialPort() = default;

    [[nodiscard]] virtual QString name() const = 0;
    [[nodiscard]] virtual bool open(PortOpenMode mode) = 0;
    [[nodiscard]] virtual bool isOpen() const = 0;
    virtual void close() = 0;
    [[nodiscard]] virtual QString usbProduct() const = 0;
    [[nodiscard]] virtual bool applyConfig(const SerialPortConfig &config) = 0;
    // Non-blocking: returns the number of bytes taken, or a negative error.
    [[nodiscard]] virtual int write(const QByteArray &bytes) = 0;
    // Waits at most timeoutMs for received data or an error: 1 event, 0 time-out, negative error.
    [[nodiscard]] virtual int waitReadable(int timeoutMs) = 0;
    // Makes the current or the next waitReadable return at once (from any thread); a wait that
    // returned clears it.
    virtual void interruptWait() = 0;
    [[nodiscard]] virtual int bytesWaiting() = 0;
    [[nodiscard]] virtual QByteArray read(int maxBytes) = 0;
    [[nodiscard]] virtual QString lastError() const = 0;
};

// The seam between the link and a serial library: the default backend is libserialport; tests put
// an emulated one in its place.
class SerialBackend {
public:
    virtual ~SerialBackend() = default;
    // Always gives a port object; a name that names no port gives one that will not open.
    [[nodiscard]] virtual std::shared_ptr<SerialPort> lookup(const QString &name) = 0;
    [[nodiscard]] virtual QList<SerialPortInfo> listPorts() = 0;
    // The USB serial number of the port of that name as the system gives it now, without opening
    // the port: empty where it has none, or where no port has that name. A device replugged or
    // moved to another port since the last listing answers with its own.
    [[nodiscard]] virtual QString usbSerial(const QString &name) = 0;
};

[[nodiscard]] SerialBackend &serialBackend();
// Replaces the backend for the whole process; nullptr restores the default backend.
void setSerialBackend(std::shared_ptr<SerialBackend> backend);
// A new default backend (libserialport); made by the backend's own file, so this seam names no
// serial library.
[[nodiscard]] std::shared_ptr<SerialBackend> makeDefaultSerialBackend();

[[nodiscard]] inline std::shared_ptr<SerialPort> lookupPort(const QString &name) { return serialBackend().lookup(name); }
[[nodiscard]] inline QString portUsbSerial(const QString &name) { return serialBackend().usbSerial(name); }
