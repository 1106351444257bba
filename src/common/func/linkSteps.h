#pragma once

#include "common/func/serialPort.h"

#include <QCoroTask>

#include <stdexcept>

class ReplyReader;

// The steps every transaction on a port shares: the command link's routines and the file upload.

// A library failure inside a routine; caught at the routine's edge, never beyond it.
struct PortError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Each character becomes one byte: the low 8 bits of its code.
QByteArray stringToUint8List(const QString &command);
// The port configuration the device's USB product string calls for.
SerialPortConfig configForProduct(const QString &usbProduct);
bool isFastProduct(const QString &usbProduct);

// Throws PortError with the library's message when ok is false.
void check(bool ok, SerialPort &port);
QString errorText(const std::exception &e);

// Closes, opens and configures by the USB product; false when the port did not open.
// Throws PortError on a library failure.
bool openAndConfigure(SerialPort &port, PortOpenMode mode);
// Configures an open port by its USB product string.
void configure(SerialPort &port);
void writeCommand(SerialPort &port, const QString &command);
// The 115200 products need a moment after opening before they listen.
QCoro::Task<> pauseForFastProduct(SerialPort &port);

// Stops the reader (when there is one) and closes the port on every way out of a routine, an
// exception from a caller's receiver included.
class PortRelease {
public:
    explicit PortRelease(SerialPort &port, ReplyReader *reader = nullptr) : _port(port), _reader(reader) {}
    ~PortRelease();
    PortRelease(const PortRelease &) = delete;
    PortRelease &operator=(const PortRelease &) = delete;

private:
    SerialPort &_port;
    ReplyReader *_reader;
};
