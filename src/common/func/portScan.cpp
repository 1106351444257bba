/*
 * Lists the serial ports, keeps the first entry of each name, and decides one by one whether each
 * port is a device. The decision uses the manufacturer and description texts; in deep-seek mode it
 * also rejects descriptions with forbidden words and probes the rest with a "ready;" exchange.
 * Each decision is logged, and accepted ports also get their descriptors logged, with missing
 * values shown as "null".
 */
#include "common/func/portScan.h"

#include "common/const/choiceLists.h"
#include "common/func/appLogger.h"
#include "common/func/serialLink.h"

#include <QStringDecoder>

namespace {

// Plain, case-sensitive substring matches on the manufacturer and description texts.
bool isMakerBoard(const SerialPortInfo &info)
{
    const QString arduino = QStringLiteral("Arduino");
    return info.usbManufacturer.contains(arduino) || info.description.contains(arduino) ||
           info.usbManufacturer.contains(QStringLiteral("Raspberry"));
}

// Any forbidden word found as a substring marks the port; an empty word list forbids nothing.
bool namesForbiddenKind(const QString &description)
{
    for (const QString &word : deviceForbidden())
        if (description.contains(word))
            return true;
    return false;
}

// Only a null string logs as "null"; an empty but non-null string logs as empty.
QString orNull(const QString &text) { return text.isNull() ? QStringLiteral("null") : text; }
QString orNull(int number) { return number < 0 ? QStringLiteral("null") : QString::number(number); }

// The library's transport code: native, USB, Bluetooth.
QString transportCode(const QString &transport)
{
    const QStringList codes{QStringLiteral("Native"), QStringLiteral("USB"), QStringLiteral("Bluetooth")};
    // Native gives 0, USB 1, Bluetooth 2; any other text, including an empty one, logs "null".
    const int code = codes.indexOf(transport);
    return code < 0 ? QStringLiteral("null") : QString::number(code);
}

void logNotMember(const SerialPortInfo &info)
{
    AppLogger::log(info.name + QStringLiteral(" is not member of Zorv(") + fixEncoding(info.description) +
                   QLatin1Char(')'));
    deviceDetail(info);
}

void logListed(const SerialPortInfo &info, const QString &words)
{
    AppLogger::log(info.name + words + portTextForm(info.name) + QLatin1Char(')'));
}

// Whether the port is a device of the maker, with the log lines of that decision.
QCoro::Task<bool> decide(SerialPortInfo info, bool deepSeek)
{
    switch (classifyPort(info, deepSeek)) {
    case PortVerdict::Listed:
        logListed(info, QStringLiteral(" is for MPU for Zorvane.("));
        deviceDetail(info);
        co_return true;
    case PortVerdict::Probe: {
        logListed(info, QStringLiteral(" might be for MPU for Zorvane.("));
        const QString answer = co_await paramUpdateStr(lookupPort(info.name), QStringLiteral("ready;"));
        AppLogger::log(QStringLiteral("DeviceName:") + answer);
        // An answer that is empty, or holds only line ends, names no device, so the port is
        // rejected without its detail lines.
        if (deviceNameFrom(answer).isEmpty())
            co_return false;
        deviceDetail(info);
        co_return true;
    }
    case PortVerdict::Forbidden:
    case PortVerdict::NotMember:
        logNotMember(info);
        co_return false;
    }
    co_return false;
}

}  // namespace

PortVerdict classifyPort(const SerialPortInfo &info, bool deepSeek)
{
    if (isMakerBoard(info))
        return PortVerdict::Listed;
    // Without deep seek, only the board match lists a port, and nothing is probed.
    if (!deepSeek)
        return PortVerdict::NotMember;
    // The forbidden words are matched against the re-decoded text, so words in the system's code
    // page can be found.
    return namesForbiddenKind(fixEncoding(info.description)) ? PortVerdict::Forbidden : PortVerdict::Probe;
}

QString fixEncoding(const QString &text)
{
    if (text.isEmpty())
        return QString();
    for (const QChar c : text)
        if (c.unicode() > 0xff)
            return text;  // not a byte-for-byte decoding
    // Turns each character back into its byte and decodes those bytes with the system code page,
    // so a multibyte character shown as several Latin-1 characters becomes one character.
    const QByteArray bytes = text.toLatin1();
    QStringDecoder fromSystem(QStringConverter::System, QStringConverter::Flag::Stateless);
    const QString decoded = fromSystem.decode(bytes);
    // Any decoding error keeps the original text rather than a partly decoded one.
    return fromSystem.hasError() ? text : decoded;
}

QString deviceNameFrom(const QString &answer)
{
    QString name = answer.toLower();
    // Only trailing line ends are removed: "Dev\r\n" becomes "dev", and "\r\n" alone becomes
    // empty.
    while (name.endsWith(QLatin1Char('\n')) || name.endsWith(QLatin1Char('\r')))
        name.chop(1);
    return name;
}

QString portTextForm(const QString &portName) { return QStringLiteral("SerialPort(") + portName + QLatin1Char(')'); }

void deviceDetail(const SerialPortInfo &info)
{
    const QStringList lines{
        QStringLiteral("Description:") + orNull(info.description),
        QStringLiteral("Transport:") + transportCode(info.transport),
        QStringLiteral("USB Bus:") + orNull(info.usbBus),
        QStringLiteral("USB Device:") + orNull(info.usbAddress),
        QStringLiteral("Vendor ID:") + orNull(info.vendorId),
        QStringLiteral("Product ID:") + orNull(info.productId),
        QStringLiteral("Manufacturer:") + orNull(info.usbManufacturer),
        QStringLiteral("Product Name:") + orNull(info.usbProduct),
        QStringLiteral("Serial Number:") + orNull(info.usbSerial),
        QStringLiteral("MAC Address:") + orNull(info.bluetoothAddress),
    };
    for (const QString &line : lines)
        AppLogger::log(line);
}

QCoro::Task<PortScanResult> scanPorts(bool deepSeek)
{
    PortScanResult result;
    QList<SerialPortInfo> unique;  // the first port of each name
    // A name the backend reports twice keeps the descriptors of its first entry.
    for (const SerialPortInfo &info : serialBackend().listPorts()) {
        if (result.ports.contains(info.name))
            continue;
        result.ports.append(info.name);
        unique.append(info);
    }
    for (const SerialPortInfo &info : unique) {
        // Device ports are appended in the order of the de-duplicated list.
        if (co_await decide(info, deepSeek))
            result.devicePorts.append(info.name);
    }
    result.devicePorts.removeDuplicates();
    co_return result;
}
