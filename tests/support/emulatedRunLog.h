#pragma once

#include "support/deviceEmulator.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <optional>

// What the emulated devices of a run were told and answered, one line each, so a user can see what
// a change sends without patching the tool:
//   <ms from the start> <port> <command> -> <answer>
// The answer is written as the device sends it, with "\r", "\n" and other control bytes escaped;
// "(silent)" when it answers nothing and "(unplugged)" when the command found it gone. A device's
// lines name the port it is on at the time; a replug and a swap of ports have lines of their own.
// Each line is flushed as it is written, so the file can be followed while the run goes on.
class EmulatedRunLog {
public:
    // False (with the reason) when the file cannot be written.
    bool open(const QString &path, QString *error);
    // Logs what this device answers from now on.
    void watch(DeviceEmulator &device);
    void unplugged(const QString &port);
    void pluggedIn(const QString &port, const QString &usbSerial);
    void swapped(const QString &first, const QString &second);

    static QByteArray escaped(const QByteArray &bytes);

private:
    void write(const QString &port, const QByteArray &text);

    QFile _file;
    QElapsedTimer _clock;
};
