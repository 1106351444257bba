#pragma once

#include "support/firstGenerationFirmware.h"
#include "support/rp2354Firmware.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AppWindow;
class EmulatedRunLog;
class EmulatedSerialBackend;

// What goes wrong on one emulated device of a run, so a user of the run can try every failure
// without a rebuild. The ten models' firmware models take them; a device of another name has none.
struct EmulatedFailures {
    QList<std::pair<QByteArray, int>> failedWrites;  // writes starting with the bytes fail N times
    QMap<QByteArray, int> silences;                  // a command ("curCh;") unanswered N times
    int dumpBlockSize = 0;                           // bytes per dump block; 0: one block
    int dumpBlockGapMs = 0;
    int dumpDelayMs = 0;
    bool silentDump = false;
    int silentAfterPreset = 0;  // "curCh;" unanswered N times after "setPreset;" (RP2354 models)
    bool ignoresPresets = false;  // "setPreset;" restarts the device but applies nothing (RP2354 models)
    QMap<int, int> registers;   // register values to start with
    int unplugAfterCommands = -1;  // answers N commands, then the next finds it unplugged; -1: never
    int unplugAfterMs = -1;        // unplugged this long (nominal) after it was plugged in; -1: never
    // Unplugged this long (nominal) after it was plugged in, and another device of its model (another
    // USB serial number, as it leaves the factory) plugged into its port replugGapMs later; -1: never.
    int replugAfterMs = -1;
    // Trades ports with the next device of the run this long (nominal) after it was plugged in, at
    // the first moment neither port is open; -1: never.
    int swapAfterMs = -1;
};

// How long a replugged port stays empty (nominal), as a hand takes to plug in another device.
constexpr int replugGapMs = 1000;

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
    std::optional<int> channel;  // answered to "curCh;" (counted from 0); nothing: the first
    // The stick's reading while nobody moves it, answered to "xSTK;" and "ySTK;" on the models with
    // a stick: the centre, which the neutral adjustment takes.
    int stickX = 512;
    int stickY = 512;
    EmulatedFailures failures;
};

// The whole program against emulated devices, as chosen on a command line:
//   --device NAME [--port P] [--manufacturer M] [--product P] [--description D] [--version N]
//   [--direction N] [--fail-write PREFIX,N] [--silence COMMAND,N] [--dump-block BYTES]
//   [--dump-gap MS] [--dump-delay MS] [--silent-dump] [--silent-after-preset N]
//   [--register REG=VALUE] [--channel N] [--stick X,Y] [--unplug-after-commands N]
//   [--unplug-after-ms MS] ... (each --device starts a device; the options after it describe that one)
//   [--site URL] (the maker's web site; by default an address where nothing answers)
//   [--screenshot FILE] (the window, written once every card has finished identifying, then quit)
//   [--settle MS] (a fixed wait before the screenshot instead)
//   [--open NAME] (the device-setting page of that device, one of the run's, once the home screen
//   has settled; the only way to the Ostrel and Kaddo screens, which get no card)
//   [--log FILE] (every command each device received and its answer, one line each)
//   [--help] (the usage text)
// A first argument "multi_window" runs the image window's role instead, as the program does: the
// run's device picture opens its image window through this same program.
// The run keeps its settings where the program keeps them: a language or display mode chosen in one
// is the other's too.
struct EmulatedRunOptions {
    QList<EmulatedDeviceChoice> devices;
    QString site = QStringLiteral("http://127.0.0.1:9");
    QString screenshot;
    std::optional<int> settleMs;  // nothing: until the home screen has finished its search
    QString open;                 // a device whose setting page is opened; "" for none
    QString log;                  // the file of what the devices received and answered; "" for none
    bool help = false;
};

// Nothing, with the reason in *error, for a command line it cannot read.
std::optional<EmulatedRunOptions> parseEmulatedRun(const QStringList &arguments, QString *error);
QString emulatedRunUsage();

// Completes once the home screen's search has finished and every card has identified its device
// (true), or when the nominal time limit has passed or the window is gone first (false).
QCoro::Task<bool> homeSettled(QPointer<AppWindow> window, int limitMs);

// The firmware model of one plugged-in device: one of the two, or none for a name outside the
// catalogue's ten models with firmware.
struct EmulatedFirmware {
    // The device itself, for as long as its firmware: one a replug took off its port has left the
    // backend, and its firmware still answers on it until this goes.
    std::shared_ptr<DeviceEmulator> device;
    std::unique_ptr<Rp2354Firmware> rp2354;
    std::unique_ptr<FirstGenerationFirmware> firstGeneration;
    // The timing queries and stick commands of the first-generation models' pages (the RP2354
    // model answers them itself).
    std::unique_ptr<StickFirmware> stick;
    // What happens to the device later in the run (its replug, its swap of ports), with the devices a
    // replug plugged in in its place; all of it ends when this goes.
    std::shared_ptr<QObject> later;
};

// Plugs the devices into the backend; a device without a port gets /dev/ttyACM0, 1, ... in order.
// The RP2354 and first-generation models get their firmware model with the device's failures,
// which the returned list (one entry per device, in order) keeps alive, with the replugs and swaps
// to come: the list must go before the backend. A log, when given, is told of everything the
// devices receive; it must outlive them.
[[nodiscard]] std::vector<EmulatedFirmware> plugInEmulatedDevices(EmulatedSerialBackend &backend,
                                                                  const QList<EmulatedDeviceChoice> &devices,
                                                                  EmulatedRunLog *log = nullptr);

// Pushes the device-setting page of the plugged-in device of that name (with its port and the
// direction its answer gives), once the home screen has settled; false when there is no such
// device or the window went first.
QCoro::Task<bool> openSettingPage(QPointer<AppWindow> window, EmulatedRunOptions options, int limitMs);
// The same as a step of its own that nothing awaits, as `runEmulated --open` starts it: failed is
// called when the page could not be opened.
QCoro::Task<> openWhenSettled(AppWindow *window, EmulatedRunOptions options, int limitMs, std::function<void()> failed);
