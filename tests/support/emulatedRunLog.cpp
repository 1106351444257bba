/*
 * Writes one timestamped line per event to a text file. watch wraps a device's answered and
 * refuseWrite hooks so that each command, with its reply or refusal, is logged under the port name
 * the device holds at that moment. unplugged, pluggedIn and swapped log port events directly.
 * Nothing reaches the file until open succeeds.
 */
#include "support/emulatedRunLog.h"

bool EmulatedRunLog::open(const QString &path, QString *error)
{
    _file.setFileName(path);
    // Truncate empties any existing file, so each run's log starts blank.
    if (!_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        if (error)
            *error = QStringLiteral("cannot write the log ") + path + QStringLiteral(": ") + _file.errorString();
        return false;
    }
    // The clock starts only after a successful open, so the times count from there; write prints 0
    // while the clock is invalid.
    _clock.start();
    return true;
}

// Example: "ok\r\n" becomes ok\r\n written as text, and byte 0x07 becomes \x07 because number
// gives "7", which is padded to two digits. A literal backslash is doubled so it cannot be read as
// one of these escapes.
QByteArray EmulatedRunLog::escaped(const QByteArray &bytes)
{
    QByteArray text;
    for (const char c : bytes) {
        if (c == '\r')
            text += "\\r";
        else if (c == '\n')
            text += "\\n";
        else if (c == '\\')
            text += "\\\\";
        else if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f)
            text += "\\x" + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
        else
            text += c;
    }
    return text;
}

void EmulatedRunLog::watch(DeviceEmulator &device)
{
    // The device holds these: it is there whenever they run, on the port it is on then.
    DeviceEmulator *const on = &device;
    // No reply means the command found the device unplugged. A reply whose chunks join to nothing
    // is logged as silent.
    device.answered = [this, on](const QByteArray &command, const std::optional<Reply> &reply) {
        QByteArray answer;
        if (!reply) {
            answer = "(unplugged)";
        } else {
            for (const ReplyChunk &chunk : *reply)
                answer += chunk.bytes;
            answer = answer.isEmpty() ? QByteArray("(silent)") : escaped(answer);
        }
        write(on->info().name, escaped(command) + " -> " + answer);
    };
    // A write the port refuses never reaches the device; it is logged all the same.
    device.refuseWrite = [this, on, refuses = device.refuseWrite](const QByteArray &bytes) {
        const bool refused = refuses && refuses(bytes);
        if (refused)
            write(on->info().name, escaped(bytes) + " -> (the write failed at the port)");
        return refused;
    };
}

void EmulatedRunLog::unplugged(const QString &port) { write(port, "(unplugged)"); }

void EmulatedRunLog::pluggedIn(const QString &port, const QString &usbSerial)
{
    write(port, "(another device plugged in, USB serial number " + usbSerial.toUtf8() + ')');
}

void EmulatedRunLog::swapped(const QString &first, const QString &second)
{
    write(first, "(traded ports with " + second.toUtf8() + ')');
}

void EmulatedRunLog::write(const QString &port, const QByteArray &text)
{
    if (!_file.isOpen())
        return;
    _file.write(QByteArray::number(_clock.isValid() ? _clock.elapsed() : 0) + ' ' + port.toUtf8() + ' ' + text + '\n');
    _file.flush();
}
