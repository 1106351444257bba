#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class EmulatedSerialBackend;

// One emulated device of a run: its port with the USB descriptors the scan reads, and the answers
// to the identification.
struct EmulatedDeviceChoice {
    QString name;  // the answer to "ready;", such as "zorv-corvel"
    QString port;
    QString manufacturer = QStringLiteral("Arduino LLC");
    QString product = QStringLiteral("Zorvane(R4)");
    QString description;
    int version = 100;
    int direction = 0;
};

// The whole program against emulated devices, as chosen on a command line:
//   --device NAME [--port P] [--manufacturer M] [--product P] [--description D] [--version N]
//   [--direction N] ... (each --device starts a device; the options after it describe that one)
//   [--site URL] (the maker's web site; by default an address where nothing answers)
//   [--screenshot FILE] (the window, written once the home screen had time to settle, then quit)
//   [--settle MS] (how long that is; 1500 by default)
struct EmulatedRunOptions {
    QList<EmulatedDeviceChoice> devices;
    QString site = QStringLiteral("http://127.0.0.1:9");
    QString screenshot;
    int settleMs = 1500;
};

// Nothing, with the reason in *error, for a command line it cannot read.
std::optional<EmulatedRunOptions> parseEmulatedRun(const QStringList &arguments, QString *error);
QString emulatedRunUsage();

// Plugs the devices into the backend; a device without a port gets /dev/ttyACM0, 1, ... in order.
void plugInEmulatedDevices(EmulatedSerialBackend &backend, const QList<EmulatedDeviceChoice> &devices);
