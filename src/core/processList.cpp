#include "core/processList.h"

#include "common/func/console.h"
#include "common/func/timeSource.h"
#include "common/func/toolProcess.h"
#include "platform/core/foregroundPoller.h"

#include <cmath>
#include <optional>

namespace {
// A listing takes well under a second; one that hangs (a display that stopped answering) is cut off.
// On X11 the limit holds for the listing as a whole, however many windows it names.
constexpr int processListingLimitMs = 10000;

// Nominal milliseconds left of a limit (nominal) that started at startMs (monotonicMs).
int nominalMsLeft(qint64 startMs, int limitMs)
{
    const double scale = timeScale() > 0 ? timeScale() : 1.0;
    return limitMs - int(std::ceil(double(monotonicMs() - startMs) / scale));
}

QString listingError(const QString &error) { return QStringLiteral("Error getting process list: ") + error; }

// The names of the windows that xprop's listing names, each looked up in turn within what is left of
// the limit; nothing (and the console says why) when the display stops answering meanwhile.
QCoro::Task<std::optional<QStringList>> namesOfListedWindows(QStringList windows, qint64 startMs)
{
    QStringList names;
    for (const QString &window : windows) {
        const int left = nominalMsLeft(startMs, processListingLimitMs);
        if (left <= 0) {
            consoleLine(listingError(QStringLiteral("no end in time")));
            co_return std::nullopt;
        }
        const ToolExit exit = co_await runDesktopCommand(x11WindowNamingCommand(window), left);
        if (!exit.started || exit.timedOut) {
            consoleLine(listingError(exit.error));
            co_return std::nullopt;
        }
        // A window that went meanwhile makes xprop fail: it is no longer there to be listed.
        const QString name = exit.succeeded() ? x11WindowName(exit.standardOutput) : QString();
        if (!name.isEmpty())
            names.append(name);
    }
    co_return names;
}
}  // namespace

QStringList processNamesFrom(const QString &output)
{
    QStringList names;
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        const QString name = line.trimmed();
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

QCoro::Task<ToolExit> runDesktopCommand(ExternalCommand command, int limitMs)
{
    ToolRequest request;
    request.tool = command.program;
    request.arguments = command.arguments;
    request.keepStdout = true;
    request.limitMs = limitMs;
    co_return co_await runTool(request);
}

QCoro::Task<QString> nameOfX11Window(QString window, int limitMs)
{
    const ToolExit exit = co_await runDesktopCommand(x11WindowNamingCommand(window), limitMs);
    co_return exit.succeeded() ? x11WindowName(exit.standardOutput) : QString();
}

QCoro::Task<QStringList> getProcessList()
{
    const ExternalCommand command = runningAppsCommand();
    if (!command.unavailable.isEmpty()) {
        consoleLine(listingError(command.unavailable));
        co_return QStringList();
    }
    const qint64 start = monotonicMs();
    const ToolExit exit = co_await runDesktopCommand(command, processListingLimitMs);
    if (!exit.started || exit.timedOut) {
        consoleLine(listingError(exit.error));
        co_return QStringList();
    }
    if (!exit.succeeded())
        co_return QStringList();
    if (command.output != CommandOutput::WindowListReport)
        co_return processNamesFrom(QString::fromLocal8Bit(exit.standardOutput));
    const std::optional<QStringList> names =
        co_await namesOfListedWindows(x11ListedWindows(QString::fromLocal8Bit(exit.standardOutput)), start);
    co_return names.value_or(QStringList());
}
