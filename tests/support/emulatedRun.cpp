/*
 * Sets up an emulated run of the whole program from command-line options. It parses device and run
 * options, plugs emulated devices and their firmware models into the emulated serial backend, and
 * arranges timed unplugs, replugs and port swaps. It then opens a device's setting page once the
 * home screen has finished searching. Device options apply to the last --device given, so the
 * parser rejects them before any. portOf hands out port names in device order, and openSettingPage
 * recomputes them with the same counter, so both must walk the devices in the same order.
 */
#include "support/emulatedRun.h"

#include "support/emulatedSerial.h"

#include "appControl.h"
#include "common/func/decimalNumber.h"
#include "common/func/timeSource.h"
#include "common/widget/navigationStack.h"
#include "device/deviceSetting.h"
#include "device/device_registry.h"
#include "main2.h"
#include "support/emulatedRunLog.h"
#include "support/rp2354Firmware.h"

#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

bool readInt(const QString &text, int &into)
{
    // A leading plus or minus sign and ASCII blanks are accepted. On failure the target is left
    // untouched.
    const std::optional<int> value = readDecimalInt(text, {DecimalSign::PlusOrMinus, DecimalBlanks::Ascii});
    if (value)
        into = *value;
    return value.has_value();
}

bool readCount(const QString &text, int &into)
{
    int value = 0;
    // Negative numbers are refused, and the target keeps its value.
    if (!readInt(text, value) || value < 0)
        return false;
    into = value;
    return true;
}

// "TEXT,N": a text (that may hold commas itself) and a count after the last comma.
bool readTextAndCount(const QString &text, QByteArray &what, int &count)
{
    const qsizetype comma = text.lastIndexOf(u',');
    // comma <= 0 means there is no comma or no text before it. Example: "a,b,2" gives the text
    // "a,b" and the count 2.
    if (comma <= 0 || !readCount(text.mid(comma + 1), count))
        return false;
    what = text.left(comma).toLatin1();
    return true;
}

bool addFailedWrite(EmulatedFailures &f, const QString &value)
{
    std::pair<QByteArray, int> failure;
    if (!readTextAndCount(value, failure.first, failure.second))
        return false;
    // Repeated --fail-write options all stay, in order.
    f.failedWrites.append(failure);
    return true;
}

bool addSilence(EmulatedFailures &f, const QString &value)
{
    QByteArray command;
    int count = 0;
    if (!readTextAndCount(value, command, count))
        return false;
    // A repeated --silence for the same command keeps only the last count.
    f.silences.insert(command, count);
    return true;
}

// "REG=VALUE".
bool addRegister(EmulatedFailures &f, const QString &value)
{
    const QStringList parts = value.split(u'=');
    int reg = 0;
    int content = 0;
    // Exactly one "=". The register must be non-negative while its content may be negative: "5=-3"
    // is accepted and "5=3=4" is refused.
    if (parts.size() != 2 || !readCount(parts[0], reg) || !readInt(parts[1], content))
        return false;
    f.registers.insert(reg, content);
    return true;
}

// "X,Y": the stick's two readings.
bool readStick(EmulatedDeviceChoice &d, const QString &value)
{
    const QStringList parts = value.split(u',');
    return parts.size() == 2 && readCount(parts[0], d.stickX) && readCount(parts[1], d.stickY);
}

bool readChannel(EmulatedDeviceChoice &d, const QString &value)
{
    int channel = 0;
    if (!readCount(value, channel))
        return false;
    // The channel stays unset unless this option is given, so applyState can leave the device's
    // own default.
    d.channel = channel;
    return true;
}

}  // namespace

QString emulatedRunUsage()
{
    // The model list comes from the registry at call time.
    return QStringLiteral(
        "usage: runEmulated [--device NAME [DEVICE OPTIONS]]... [--site URL] [--screenshot FILE [--settle MS]]\n"
        "                   [--open NAME] [--log FILE]\n"
        "Runs the whole program against emulated devices, without hardware.\n"
        "  --device NAME       plugs in a device that answers NAME to \"ready;\", one of the models:\n"
        "                      ")
           + DeviceRegistry::names().join(QStringLiteral(", "))
           + QStringLiteral("\n"
        "                      the options after it describe that device:\n"
        "    --port P          its port (default /dev/ttyACM0, /dev/ttyACM1, ... in order)\n"
        "    --manufacturer M  the port's USB manufacturer (default \"Arduino LLC\")\n"
        "    --product P       the port's USB product (default \"Zorvane(R4)\")\n"
        "    --description D   the port's description\n"
        "    --version N       the firmware version it answers (default 100)\n"
        "    --direction N     its answer to \"direction;\" (default 0)\n"
        "    --channel N       the channel its \"curCh;\" answers, counted from 0 as the device counts\n"
        "                      (default 0; a number the model lacks tries that case; four-digit and RP2354 models)\n"
        "    --stick X,Y       the stick's readings while nobody moves it (default 512,512, the centre;\n"
        "                      512,1000 is the stick held forward for Set Angle; the models with a stick)\n"
        "   failures of the device (the ten models with a firmware model):\n"
        "    --fail-write PREFIX,N    the next N writes starting with PREFIX fail (the link tries five times)\n"
        "    --silence COMMAND,N      COMMAND (such as curCh; or read100;) goes unanswered N times\n"
        "    --dump-block BYTES       sends dumps in blocks of BYTES bytes\n"
        "    --dump-gap MS            waits MS milliseconds between dump blocks\n"
        "    --dump-delay MS          sends a dump MS milliseconds late\n"
        "    --silent-dump            answers no dump request\n"
        "    --silent-after-preset N  leaves \"curCh;\" unanswered N times after \"setPreset;\" (RP2354 models)\n"
        "    --ignore-presets         takes the preset image and \"setPreset;\" but applies nothing (RP2354 models)\n"
        "    --register REG=VALUE     starts with VALUE in register REG (repeatable)\n"
        "    --unplug-after-commands N  answers N commands, then is unplugged as the next one arrives\n"
        "                             (the port disappears while the program waits for the reply)\n"
        "    --unplug-after-ms MS     is unplugged MS milliseconds after the start, whatever runs then\n"
        "    --replug-after-ms MS     is unplugged MS milliseconds after the start, and a second later another\n"
        "                             device of its model (another USB serial number, as it leaves the factory,\n"
        "                             none of these failures) is plugged into its port: a screen open on it stays\n"
        "                             open on the other device\n"
        "    --swap-after-ms MS       trades ports with the device given after it, MS milliseconds after the\n"
        "                             start (at the first moment neither port is open)\n"
        "  --site URL          the maker's web site (default: an address where nothing answers)\n"
        "  --screenshot FILE   saves the window as FILE once every card has finished identifying, then quits\n"
        "  --settle MS         with --screenshot: waits MS milliseconds instead\n"
        "  --open NAME         opens the setting page of the device NAME (one given with --device) once the\n"
        "                      home screen has settled (the Ostrel and Kaddo get no card: this is the way to\n"
        "                      their screens); when it cannot, the run says why and ends with 1\n"
        "  --log FILE          writes every command each device received and what it answered, one line\n"
        "                      each: milliseconds from the start, the port, the command, \"->\", the answer\n"
        "  --help              this text\n"
        "The run uses the program's own settings (language, display mode, tray and deep-seek mode).");
}

std::optional<EmulatedRunOptions> parseEmulatedRun(const QStringList &arguments, QString *error)
{
    EmulatedRunOptions options;
    using Setter = std::function<bool(EmulatedDeviceChoice &, const QString &)>;
    // Each setter returns false for a value it cannot read. The text setters accept any value.
    const QMap<QString, Setter> deviceOptions = {
        {QStringLiteral("--port"), [](EmulatedDeviceChoice &d, const QString &v) { d.port = v; return true; }},
        {QStringLiteral("--manufacturer"), [](EmulatedDeviceChoice &d, const QString &v) { d.manufacturer = v; return true; }},
        {QStringLiteral("--product"), [](EmulatedDeviceChoice &d, const QString &v) { d.product = v; return true; }},
        {QStringLiteral("--description"), [](EmulatedDeviceChoice &d, const QString &v) { d.description = v; return true; }},
        {QStringLiteral("--version"), [](EmulatedDeviceChoice &d, const QString &v) { return readInt(v, d.version); }},
        {QStringLiteral("--direction"), [](EmulatedDeviceChoice &d, const QString &v) { return readInt(v, d.direction); }},
        {QStringLiteral("--fail-write"), [](EmulatedDeviceChoice &d, const QString &v) { return addFailedWrite(d.failures, v); }},
        {QStringLiteral("--silence"), [](EmulatedDeviceChoice &d, const QString &v) { return addSilence(d.failures, v); }},
        {QStringLiteral("--dump-block"), [](EmulatedDeviceChoice &d, const QString &v) { return readCount(v, d.failures.dumpBlockSize); }},
        {QStringLiteral("--dump-gap"), [](EmulatedDeviceChoice &d, const QString &v) { return readCount(v, d.failures.dumpBlockGapMs); }},
        {QStringLiteral("--dump-delay"), [](EmulatedDeviceChoice &d, const QString &v) { return readCount(v, d.failures.dumpDelayMs); }},
        {QStringLiteral("--silent-after-preset"),
         [](EmulatedDeviceChoice &d, const QString &v) { return readCount(v, d.failures.silentAfterPreset); }},
        {QStringLiteral("--register"), [](EmulatedDeviceChoice &d, const QString &v) { return addRegister(d.failures, v); }},
        {QStringLiteral("--channel"), readChannel},
        {QStringLiteral("--stick"), readStick},
        {QStringLiteral("--unplug-after-commands"),
         [](EmulatedDeviceChoice &d, const QString &v) { return readCount(v, d.failures.unplugAfterCommands); }},
        {QStringLiteral("--unplug-after-ms"),
         [](EmulatedDeviceChoice &d, const QString &v) { return readCount(v, d.failures.unplugAfterMs); }},
        {QStringLiteral("--replug-after-ms"),
         [](EmulatedDeviceChoice &d, const QString &v) { return readCount(v, d.failures.replugAfterMs); }},
        {QStringLiteral("--swap-after-ms"),
         [](EmulatedDeviceChoice &d, const QString &v) { return readCount(v, d.failures.swapAfterMs); }},
    };
    // The device options without a value.
    using Flag = std::function<void(EmulatedDeviceChoice &)>;
    const QMap<QString, Flag> deviceFlags = {
        {QStringLiteral("--silent-dump"), [](EmulatedDeviceChoice &d) { d.failures.silentDump = true; }},
        {QStringLiteral("--ignore-presets"), [](EmulatedDeviceChoice &d) { d.failures.ignoresPresets = true; }},
    };
    // Options that take a value but are not device options. The list lets them pass the
    // unknown-option check.
    const QStringList runOptions = {QStringLiteral("--device"), QStringLiteral("--site"), QStringLiteral("--open"),
                                    QStringLiteral("--log"), QStringLiteral("--screenshot"), QStringLiteral("--settle")};
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &option = arguments[i];
        // --help does not stop parsing, so a later bad option still fails the whole parse.
        if (option == QLatin1String("--help") || option == QLatin1String("-h")) {
            options.help = true;
            continue;
        }
        // Flags are checked first because they take no value.
        if (deviceFlags.contains(option)) {
            if (options.devices.isEmpty())
                return fail(option + QStringLiteral(" comes before any --device"));
            deviceFlags[option](options.devices.last());
            continue;
        }
        if (!deviceOptions.contains(option) && !runOptions.contains(option))
            return fail(QStringLiteral("unknown option ") + option);
        if (i + 1 >= arguments.size())
            return fail(option + QStringLiteral(" needs a value"));
        // The next argument is always taken as the value, even when it starts with "--": "--site
        // --log" sets the site to "--log".
        const QString &value = arguments[++i];
        if (option == QLatin1String("--device")) {
            if (!DeviceRegistry::get(value))
                return fail(QStringLiteral("no model is named ") + value + QStringLiteral("; the models are ")
                            + DeviceRegistry::names().join(QStringLiteral(", ")));
            EmulatedDeviceChoice device;
            device.name = value;
            options.devices.append(device);
        } else if (deviceOptions.contains(option)) {
            if (options.devices.isEmpty())
                return fail(option + QStringLiteral(" comes before any --device"));
            if (!deviceOptions[option](options.devices.last(), value))
                return fail(option + QStringLiteral(" cannot take ") + value);
        } else if (option == QLatin1String("--site")) {
            options.site = value;
        } else if (option == QLatin1String("--open")) {
            options.open = value;
        } else if (option == QLatin1String("--log")) {
            options.log = value;
        } else if (option == QLatin1String("--screenshot")) {
            options.screenshot = value;
        } else if (option == QLatin1String("--settle")) {
            int ms = 0;
            // --settle needs a non-negative whole number.
            if (!readInt(value, ms) || ms < 0)
                return fail(QStringLiteral("--settle needs a number of milliseconds, not ") + value);
            options.settleMs = ms;
        }
    }
    // Every device before the last has a successor, so only the last needs this check.
    if (!options.devices.isEmpty() && options.devices.last().failures.swapAfterMs >= 0)
        return fail(QStringLiteral("--swap-after-ms of the last device: no device after it to trade ports with"));
    const auto named = [&](const EmulatedDeviceChoice &d) { return d.name == options.open; };
    // With several devices of the same name, openSettingPage uses the first.
    if (!options.open.isEmpty() && std::none_of(options.devices.cbegin(), options.devices.cend(), named))
        return fail(QStringLiteral("--open ") + options.open + QStringLiteral(": the run has no such device (give it with --device)"));
    return options;
}

QCoro::Task<bool> homeSettled(QPointer<AppWindow> window, int limitMs)
{
    // The limit is scaled like the rest of the run, and the home screen is polled every 50
    // milliseconds.
    const qint64 deadline = monotonicMs() + scaledMs(limitMs);
    while (window && window->home() && !window->home()->searchFinished()) {
        if (monotonicMs() >= deadline)
            co_return false;
        co_await linkDelay(50);
    }
    // A window closed while waiting gives false, just as the deadline does.
    co_return window && window->home();
}

namespace {

QString portOf(const EmulatedDeviceChoice &choice, int &next)
{
    // next advances only for devices without a port of their own. Example: A without a port, B
    // with --port COM5 and C without a port get /dev/ttyACM0, COM5 and /dev/ttyACM1.
    return choice.port.isEmpty() ? QStringLiteral("/dev/ttyACM%1").arg(next++) : choice.port;
}

}  // namespace

namespace {

// The failures both firmware models take alike.
template <typename Firmware>
void applyFailures(Firmware &firmware, const EmulatedFailures &failures)
{
    for (const auto &[prefix, times] : failures.failedWrites)
        firmware.failWrites(prefix, times);
    // Entries are inserted into the firmware's own maps, so they replace any existing value for
    // the same command or register.
    for (auto it = failures.silences.begin(); it != failures.silences.end(); ++it)
        firmware.silences.insert(it.key(), it.value());
    // The dump shape fields are overwritten with the run's values, zero included.
    firmware.dump.blockSize = failures.dumpBlockSize;
    firmware.dump.blockGapMs = failures.dumpBlockGapMs;
    firmware.dump.delayMs = failures.dumpDelayMs;
    firmware.dump.silent = failures.silentDump;
    for (auto it = failures.registers.begin(); it != failures.registers.end(); ++it)
        firmware.registers.insert(it.key(), it.value());
}

}  // namespace

namespace {

// The device's state beyond its firmware's failures: the channel it reports, its stick at rest
// (only a model with a stick answers the stick commands) and when it is unplugged.
void applyState(DeviceEmulator &device, EmulatedFirmware &plugged, const EmulatedDeviceChoice &choice,
                const DeviceProfile *profile, EmulatedRunLog *log)
{
    // The channel goes to the emulator and to whichever firmware model answers "curCh;".
    if (choice.channel) {
        device.currentChannel = *choice.channel;
        if (plugged.rp2354)
            plugged.rp2354->currentChannel = *choice.channel;
        if (plugged.firstGeneration)
            plugged.firstGeneration->currentChannel = *choice.channel;
    }
    // The RP2354 model carries its own stick; a first-generation device has a separate
    // StickFirmware. Rest readings are set only when the profile has a stick format.
    StickFirmware *stick = plugged.rp2354 ? &plugged.rp2354->stick() : plugged.stick.get();
    if (stick && profile && profile->stkFormat) {
        stick->xWhenEmpty = choice.stickX;
        stick->yWhenEmpty = choice.stickY;
    }
    device.unplugAfterCommands = choice.failures.unplugAfterCommands;
    if (choice.failures.unplugAfterMs >= 0) {
        // The timer is parented to the device, so it dies with it. An unplug that has already
        // happened is neither repeated nor logged twice.
        QTimer::singleShot(scaledMs(choice.failures.unplugAfterMs), &device, [&device, log] {
            if (device.unplugged())
                return;
            device.unplug();
            if (log)
                log->unplugged(device.info().name);
        });
    }
}

}  // namespace

namespace {

EmulatedFirmware plugInDevice(EmulatedSerialBackend &backend, const EmulatedDeviceChoice &choice, const QString &port,
                              EmulatedRunLog *log);

// The later changes of one device of a run: its replug and its swap of ports. They run on timers of
// their own, so they end with this object, and it keeps what a replug plugged in.
class DeviceChanges : public QObject {
public:
    DeviceChanges(EmulatedSerialBackend &backend, EmulatedDeviceChoice choice, QString port, EmulatedRunLog *log)
        : _backend(backend), _choice(std::move(choice)), _port(std::move(port)), _log(log)
    {
        // The replug timer is parented to this object, so dropping the object cancels it.
        if (_choice.failures.replugAfterMs >= 0)
            QTimer::singleShot(scaledMs(_choice.failures.replugAfterMs), this, [this] { unplug(); });
    }

    // Trades ports with the device on `other` after `ms`, at the first moment neither port is open.
    void swapWith(QString other, int ms)
    {
        QTimer::singleShot(scaledMs(ms), this, [this, other] { swapWhenClosed(other); });
    }

private:
    void unplug()
    {
        // The device is looked up on the port when the timer fires, so after a swap this is
        // whichever device sits there then.
        DeviceEmulator *device = _backend.device(_port);
        if (!device)
            return;
        if (!device->unplugged()) {
            device->unplug();
            if (_log)
                _log->unplugged(_port);
        }
        // The replug follows even when the device was already unplugged.
        QTimer::singleShot(scaledMs(replugGapMs), this, [this] { plugInAnother(); });
    }

    // Another device of the model, as it leaves the factory: the same descriptors and answers to the
    // identification, another serial number, none of the first one's failures or settings.
    void plugInAnother()
    {
        // Only identity fields are copied, so the new device gets default failures and channel.
        EmulatedDeviceChoice another;
        another.name = _choice.name;
        another.manufacturer = _choice.manufacturer;
        another.product = _choice.product;
        another.description = _choice.description;
        another.version = _choice.version;
        another.direction = _choice.direction;
        another.stickX = _choice.stickX;
        another.stickY = _choice.stickY;
        // The old port is removed before a device is added on the same name. The new firmware is
        // kept in _plugged, so it lives as long as this object. No DeviceChanges is made for the
        // new device, so it is never replugged or swapped itself.
        _backend.removePort(_port);
        _plugged.push_back(plugInDevice(_backend, another, _port, _log));
        if (_log)
            _log->pluggedIn(_port, _backend.usbSerial(_port));
    }

    void swapWhenClosed(const QString &other)
    {
        DeviceEmulator *one = _backend.device(_port);
        DeviceEmulator *two = _backend.device(other);
        // Gives up without retrying when either port has no device.
        if (!one || !two)
            return;
        if (one->isOpen() || two->isOpen()) {
            // Retries every 10 scaled milliseconds until both ports are closed at the same moment.
            QTimer::singleShot(scaledMs(10), this, [this, other] { swapWhenClosed(other); });
            return;
        }
        _backend.swapPorts(_port, other);
        if (_log)
            _log->swapped(_port, other);
    }

    EmulatedSerialBackend &_backend;
    const EmulatedDeviceChoice _choice;
    const QString _port;
    EmulatedRunLog *_log;
    std::vector<EmulatedFirmware> _plugged;  // by the replug
};

EmulatedFirmware plugInDevice(EmulatedSerialBackend &backend, const EmulatedDeviceChoice &choice, const QString &port,
                              EmulatedRunLog *log)
{
    DeviceEmulator &device = backend.addDevice(port, choice.manufacturer, choice.product, choice.description);
    device.name = choice.name;
    device.version = choice.version;
    device.direction = choice.direction;
    EmulatedFirmware plugged;
    // The shared device lets the firmware record keep the emulator alive.
    plugged.device = backend.sharedDevice(port);
    const DeviceProfile *profile = DeviceRegistry::get(choice.name);
    // Models updated by "uf2" get the RP2354 model, and first-generation names get that model plus
    // a stick model. Any other model has only the emulator's built-in vocabulary, so the write,
    // silence, dump and register failures have no effect on it. The unplug options still apply
    // through applyState.
    if (profile && profile->updateMethod == QLatin1String("uf2")) {
        plugged.rp2354 = std::make_unique<Rp2354Firmware>(device, *profile);
        plugged.rp2354->version = choice.version;
        plugged.rp2354->silentAfterPreset = choice.failures.silentAfterPreset;
        plugged.rp2354->ignoresPresets = choice.failures.ignoresPresets;
        applyFailures(*plugged.rp2354, choice.failures);
    } else if (FirstGenerationFirmware::covers(choice.name)) {
        plugged.firstGeneration = std::make_unique<FirstGenerationFirmware>(device, choice.name);
        plugged.firstGeneration->version = choice.version;
        applyFailures(*plugged.firstGeneration, choice.failures);
        plugged.stick = std::make_unique<StickFirmware>(device);
    }
    // Runs after the firmware model exists, so the channel and stick settings reach it.
    applyState(device, plugged, choice, profile, log);
    if (log)
        log->watch(device);
    return plugged;
}

}  // namespace

std::vector<EmulatedFirmware> plugInEmulatedDevices(EmulatedSerialBackend &backend, const QList<EmulatedDeviceChoice> &devices,
                                                    EmulatedRunLog *log)
{
    std::vector<EmulatedFirmware> firmware;
    QStringList ports;
    int next = 0;
    for (const EmulatedDeviceChoice &choice : devices) {
        // The first pass names every port, so the second can pair a device with the next device's
        // port.
        ports.append(portOf(choice, next));
        firmware.push_back(plugInDevice(backend, choice, ports.last(), log));
    }
    for (qsizetype i = 0; i < devices.size(); ++i) {
        const EmulatedFailures &f = devices[i].failures;
        // Only devices with a replug or a swap get a DeviceChanges.
        if (f.replugAfterMs < 0 && f.swapAfterMs < 0)
            continue;
        auto changes = std::make_shared<DeviceChanges>(backend, devices[i], ports[i], log);
        if (f.swapAfterMs >= 0 && i + 1 < devices.size())
            changes->swapWith(ports[i + 1], f.swapAfterMs);
        // Held by the returned record, so releasing the vector stops that device's timers.
        firmware[size_t(i)].later = std::move(changes);
    }
    return firmware;
}

QCoro::Task<bool> openSettingPage(QPointer<AppWindow> window, EmulatedRunOptions options, int limitMs)
{
    // The result is ignored: the page still opens after a timeout, as long as the window and home
    // screen exist.
    co_await homeSettled(window, limitMs);
    int next = 0;
    for (const EmulatedDeviceChoice &choice : std::as_const(options.devices)) {
        // Called for every device before the name check, so the counter advances exactly as in
        // plugInEmulatedDevices.
        const QString port = portOf(choice, next);
        if (choice.name != options.open)
            continue;
        const DeviceProfile *profile = DeviceRegistry::get(choice.name);
        if (!window || !window->home() || !profile)
            co_return false;
        // The page gets the model name, the label for its direction and the port worked out above.
        openPage(window->home(), new DeviceSetting(choice.name, profile->directionLabel(choice.direction), port));
        co_return true;
    }
    // No device of that name was given.
    co_return false;
}

QCoro::Task<> openWhenSettled(AppWindow *window, EmulatedRunOptions options, int limitMs, std::function<void()> failed)
{
    // A named guard: g++ 12 destroys a temporary made inside a co_await expression twice.
    const QPointer<AppWindow> guard(window);
    // failed runs only when no page could be opened.
    if (!co_await openSettingPage(guard, std::move(options), limitMs))
        failed();
}
