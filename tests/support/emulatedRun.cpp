#include "support/emulatedRun.h"

#include "support/emulatedSerial.h"

#include "appControl.h"
#include "common/func/timeSource.h"
#include "common/widget/navigationStack.h"
#include "device/deviceSetting.h"
#include "device/device_registry.h"
#include "main2.h"
#include "support/rp2354Firmware.h"

#include <functional>

namespace {

bool readInt(const QString &text, int &into)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (ok)
        into = value;
    return ok;
}

}  // namespace

QString emulatedRunUsage()
{
    return QStringLiteral(
        "usage: runEmulated [--device NAME [DEVICE OPTIONS]]... [--site URL] [--screenshot FILE [--settle MS]]\n"
        "Runs the whole program against emulated devices, without hardware.\n"
        "  --device NAME       plugs in a device that answers NAME to \"ready;\" (such as zorv-corvel);\n"
        "                      the options after it describe that device:\n"
        "    --port P          its port (default /dev/ttyACM0, /dev/ttyACM1, ... in order)\n"
        "    --manufacturer M  the port's USB manufacturer (default \"Arduino LLC\")\n"
        "    --product P       the port's USB product (default \"Zorvane(R4)\")\n"
        "    --description D   the port's description\n"
        "    --version N       the firmware version it answers (default 100)\n"
        "    --direction N     its answer to \"direction;\" (default 0)\n"
        "  --site URL          the maker's web site (default: an address where nothing answers)\n"
        "  --screenshot FILE   saves the window as FILE once every card has finished identifying, then quits\n"
        "  --settle MS         with --screenshot: waits MS milliseconds instead\n"
        "  --open NAME         opens the setting page of the device NAME once the home screen has settled\n"
        "                      (the Ostrel and Kaddo get no card: this is the way to their screens)\n"
        "  --help              this text\n"
        "The run uses the program's own settings (language, display mode, tray and deep-seek mode).");
}

std::optional<EmulatedRunOptions> parseEmulatedRun(const QStringList &arguments, QString *error)
{
    EmulatedRunOptions options;
    using Setter = std::function<bool(EmulatedDeviceChoice &, const QString &)>;
    const QMap<QString, Setter> deviceOptions = {
        {QStringLiteral("--port"), [](EmulatedDeviceChoice &d, const QString &v) { d.port = v; return true; }},
        {QStringLiteral("--manufacturer"), [](EmulatedDeviceChoice &d, const QString &v) { d.manufacturer = v; return true; }},
        {QStringLiteral("--product"), [](EmulatedDeviceChoice &d, const QString &v) { d.product = v; return true; }},
        {QStringLiteral("--description"), [](EmulatedDeviceChoice &d, const QString &v) { d.description = v; return true; }},
        {QStringLiteral("--version"), [](EmulatedDeviceChoice &d, const QString &v) { return readInt(v, d.version); }},
        {QStringLiteral("--direction"), [](EmulatedDeviceChoice &d, const QString &v) { return readInt(v, d.direction); }},
    };
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &option = arguments[i];
        if (option == QLatin1String("--help") || option == QLatin1String("-h")) {
            options.help = true;
            continue;
        }
        if (i + 1 >= arguments.size())
            return fail(option + QStringLiteral(" needs a value"));
        const QString &value = arguments[++i];
        if (option == QLatin1String("--device")) {
            EmulatedDeviceChoice device;
            device.name = value;
            options.devices.append(device);
        } else if (deviceOptions.contains(option)) {
            if (options.devices.isEmpty())
                return fail(option + QStringLiteral(" comes before any --device"));
            if (!deviceOptions[option](options.devices.last(), value))
                return fail(option + QStringLiteral(" needs a number, not ") + value);
        } else if (option == QLatin1String("--site")) {
            options.site = value;
        } else if (option == QLatin1String("--open")) {
            options.open = value;
        } else if (option == QLatin1String("--screenshot")) {
            options.screenshot = value;
        } else if (option == QLatin1String("--settle")) {
            int ms = 0;
            if (!readInt(value, ms) || ms < 0)
                return fail(QStringLiteral("--settle needs a number of milliseconds, not ") + value);
            options.settleMs = ms;
        } else {
            return fail(QStringLiteral("unknown option ") + option);
        }
    }
    return options;
}

QCoro::Task<bool> homeSettled(QPointer<AppWindow> window, int limitMs)
{
    const qint64 deadline = monotonicMs() + scaledMs(limitMs);
    while (window && window->home() && !window->home()->searchFinished()) {
        if (monotonicMs() >= deadline)
            co_return false;
        co_await linkDelay(50);
    }
    co_return window && window->home();
}

namespace {

QString portOf(const EmulatedDeviceChoice &choice, int &next)
{
    return choice.port.isEmpty() ? QStringLiteral("/dev/ttyACM%1").arg(next++) : choice.port;
}

}  // namespace

std::vector<std::unique_ptr<Rp2354Firmware>> plugInEmulatedDevices(EmulatedSerialBackend &backend,
                                                                   const QList<EmulatedDeviceChoice> &devices)
{
    std::vector<std::unique_ptr<Rp2354Firmware>> firmware;
    int next = 0;
    for (const EmulatedDeviceChoice &choice : devices) {
        DeviceEmulator &device =
            backend.addDevice(portOf(choice, next), choice.manufacturer, choice.product, choice.description);
        device.name = choice.name;
        device.version = choice.version;
        device.direction = choice.direction;
        const DeviceProfile *profile = DeviceRegistry::get(choice.name);
        if (profile && profile->updateMethod == QLatin1String("uf2")) {
            firmware.push_back(std::make_unique<Rp2354Firmware>(device, *profile));
            firmware.back()->version = choice.version;
        }
    }
    return firmware;
}

QCoro::Task<bool> openSettingPage(QPointer<AppWindow> window, EmulatedRunOptions options, int limitMs)
{
    co_await homeSettled(window, limitMs);
    int next = 0;
    for (const EmulatedDeviceChoice &choice : std::as_const(options.devices)) {
        const QString port = portOf(choice, next);
        if (choice.name != options.open)
            continue;
        const DeviceProfile *profile = DeviceRegistry::get(choice.name);
        if (!window || !window->home() || !profile)
            co_return false;
        openPage(window->home(), new DeviceSetting(choice.name, profile->directionLabel(choice.direction), port));
        co_return true;
    }
    co_return false;
}
