#include "core/processList.h"

#include "common/func/console.h"
#include "common/func/toolProcess.h"
#include "platform/core/foregroundPoller.h"


namespace {
// A listing takes well under a second; one that hangs (a display that stopped answering) is cut off.
constexpr int processListingLimitMs = 10000;
}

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

QCoro::Task<QStringList> getProcessList()
{
    const ExternalCommand command = runningAppsCommand();
    if (!command.unavailable.isEmpty()) {
        consoleLine(QStringLiteral("Error getting process list: ") + command.unavailable);
        co_return QStringList();
    }
    const ToolExit exit = co_await runDesktopCommand(command, processListingLimitMs);
    if (!exit.started || exit.timedOut) {
        consoleLine(QStringLiteral("Error getting process list: ") + exit.error);
        co_return QStringList();
    }
    if (!exit.succeeded())
        co_return QStringList();
    co_return processNamesFrom(QString::fromLocal8Bit(exit.standardOutput));
}
