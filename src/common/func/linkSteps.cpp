/*
 * Shared helpers of the link's steps: turning a command into bytes, choosing the port settings
 * from the board's USB product name, and turning a failed port call into a thrown PortError with
 * the port's last error text. PortRelease closes a port when its scope ends, stopping the reader
 * first.
 */
#include "common/func/linkSteps.h"

#include "common/func/replyReader.h"
#include "common/func/timeSource.h"

// Each UTF-16 unit keeps only its low byte: U+00E9 becomes 0xE9, and U+3042 becomes 0x42.
QByteArray stringToUint8List(const QString &command)
{
    QByteArray bytes;
    bytes.reserve(command.size());
    for (QChar c : command)
        bytes.append(char(c.unicode() & 0xFF));
    return bytes;
}

bool isFastProduct(const QString &usbProduct)
{
    return usbProduct == QLatin1String("UNO R4 Minima") || usbProduct == QLatin1String("Zorvane(R4)")
           || usbProduct == QLatin1String("Pico2");
}

SerialPortConfig configForProduct(const QString &usbProduct)
{
    // Listed boards run at 115200 baud with DTR and RTS on; any other name, an empty one included,
    // gets 9600 baud, DTR on and RTS left as it is.
    if (isFastProduct(usbProduct))
        return SerialPortConfig{115200, true, true};
    return SerialPortConfig{9600, true, std::nullopt};
}

void check(bool ok, SerialPort &port)
{
    if (!ok)
        throw PortError(port.lastError().toStdString());
}

QString errorText(const std::exception &e) { return QString::fromStdString(e.what()); }

void configure(SerialPort &port) { check(port.applyConfig(configForProduct(port.usbProduct())), port); }

// A failed open gives false without throwing, but a failed configuration throws through check.
bool openAndConfigure(SerialPort &port, PortOpenMode mode)
{
    port.close();
    if (!port.open(mode))
        return false;
    configure(port);
    return true;
}

void writeCommand(SerialPort &port, const QString &command)
{
    check(port.write(stringToUint8List(command)) >= 0, port);
}

QCoro::Task<> pauseForFastProduct(SerialPort &port)
{
    // Only the faster boards get the 200 ms pause; others return at once.
    if (isFastProduct(port.usbProduct()))
        co_await linkDelay(200);
}

PortRelease::~PortRelease()
{
    if (_reader)
        _reader->stop();  // before the close: the worker uses the port
    _port.close();
}
