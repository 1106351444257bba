#pragma once

#include "support/rp2354Firmware.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class AppWindow;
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
//   [--screenshot FILE] (the window, written once every card has finished identifying, then quit)
//   [--settle MS] (a fixed wait before the screenshot instead)
//   [--open NAME] (the device-setting page of that device, once the home screen has settled; the
//   only way to the Ostrel and Kaddo screens, which get no card)
//   [--help] (the usage text)
// The run keeps its settings where the program keeps them: a language or display mode chosen in one
// is the other's too.
struct EmulatedRunOptions {
    QList<EmulatedDeviceChoice> devices;
    QString site = QStringLiteral("http://127.0.0.1:9");
    QString screenshot;
    std::optional<int> settleMs;  // nothing: until the home screen has finished its search
    QString open;                 // a device whose setting page is opened; "" for none
    bool help = false;
};

// Nothing, with the reason in *error, for a command line it cannot read.
std::optional<EmulatedRunOptions> parseEmulatedRun(const QStringList &arguments, QString *error);
QString emulatedRunUsage();

// Completes once the home screen's search has finished and every card has identified its device
// (true), or when the nominal time limit has passed or the window is gone first (false).
QCoro::Task<bool> homeSettled(QPointer<AppWindow> window, int limitMs);

// Plugs the devices into the backend; a device without a port gets /dev/ttyACM0, 1, ... in order.
// The RP2354 models get their firmware model, which the returned list keeps alive.
[[nodiscard]] std::vector<std::unique_ptr<Rp2354Firmware>> plugInEmulatedDevices(EmulatedSerialBackend &backend,
                                                                   const QList<EmulatedDeviceChoice> &devices);

// Pushes the device-setting page of the plugged-in device of that name (with its port and the
// direction its answer gives), once the home screen has settled; false when there is no such
// device or the window went first.
QCoro::Task<bool> openSettingPage(QPointer<AppWindow> window, EmulatedRunOptions options, int limitMs);
