/*
 * Forwards the tray's four calls to the installed window host's tray channel, all through one
 * helper. The helper awaits the host's answer and writes any non-empty error on the console,
 * prefixed with the public routine's name. For example, "nativeShowWindow error: no window host"
 * appears while no host is installed.
 */
#include "platform/core/trayChannel.h"

#include "common/func/console.h"
#include "platform/core/windowHost.h"

namespace {

// routine only labels the console line; method is what the host receives.
QCoro::Task<> callHost(QString routine, QString method, std::optional<bool> argument = std::nullopt)
{
    // Held for the whole call, so a host replaced meanwhile still answers.
    const std::shared_ptr<WindowHost> host = windowHost();
    const QString error = co_await host->invokeTrayChannel(method, argument);
    if (!error.isEmpty())
        consoleLine(routine + QStringLiteral(" error: ") + error);
}

}  // namespace

QCoro::Task<> setNativeTrayMode(bool on)
{
    return callHost(QStringLiteral("setNativeTrayMode"), QStringLiteral("setTrayMode"), on);
}

QCoro::Task<> nativeShowWindow()
{
    return callHost(QStringLiteral("nativeShowWindow"), QStringLiteral("showWindow"));
}

QCoro::Task<> nativeHideWindow()
{
    return callHost(QStringLiteral("nativeHideWindow"), QStringLiteral("hideWindow"));
}

QCoro::Task<> nativeCloseWindow()
{
    return callHost(QStringLiteral("nativeCloseWindow"), QStringLiteral("closeWindow"));
}
