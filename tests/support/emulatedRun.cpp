#include "support/emulatedRun.h"

#include "support/emulatedSerial.h"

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
        "usage: runEmulated [--device NAME [--port P] [--manufacturer M] [--product P]\n"
        "                   [--description D] [--version N] [--direction N]]...\n"
        "                   [--site URL] [--screenshot FILE] [--settle MS]");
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
    for (int i = 0; i < arguments.size(); i += 2) {
        const QString &option = arguments[i];
        if (i + 1 >= arguments.size())
            return fail(option + QStringLiteral(" needs a value"));
        const QString &value = arguments[i + 1];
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
        } else if (option == QLatin1String("--screenshot")) {
            options.screenshot = value;
        } else if (option == QLatin1String("--settle")) {
            if (!readInt(value, options.settleMs))
                return fail(QStringLiteral("--settle needs a number, not ") + value);
        } else {
            return fail(QStringLiteral("unknown option ") + option);
        }
    }
    return options;
}

void plugInEmulatedDevices(EmulatedSerialBackend &backend, const QList<EmulatedDeviceChoice> &devices)
{
    int next = 0;
    for (const EmulatedDeviceChoice &choice : devices) {
        const QString port = choice.port.isEmpty() ? QStringLiteral("/dev/ttyACM%1").arg(next++) : choice.port;
        DeviceEmulator &device = backend.addDevice(port, choice.manufacturer, choice.product, choice.description);
        device.name = choice.name;
        device.version = choice.version;
        device.direction = choice.direction;
    }
}
