/*
 * Lists the names of running programs for the rest of the app. getProcessList uses a platform
 * command where runningAppsCommand gives one and otherwise asks the X11 display for its windows'
 * program names. Both paths share one time limit, log failures to the console, and return an empty
 * list rather than an error.
 */
#include "core/processList.h"

#include "common/func/console.h"
#include "common/func/timeSource.h"
#include "platform/core/x11Desktop.h"

#include <algorithm>
#include <memory>

namespace {
// A listing takes well under a second; one that hangs (a display that stopped answering) is cut off.
// On X11 the limit holds for the listing as a whole, however many windows it names.
constexpr int processListingLimitMs = 10000;

// Every failure that is logged goes through this one prefix.
QString listingError(const QString &error) { return QStringLiteral("Error getting process list: ") + error; }

QCoro::Task<QStringList> listedProgram(ExternalCommand command)
{
    // A non-empty unavailable text means the command cannot run here; it is logged and nothing is
    // started.
    if (!command.unavailable.isEmpty()) {
        consoleLine(listingError(command.unavailable));
        co_return QStringList();
    }
    ToolRequest request;
    request.tool = command.program;
    request.arguments = command.arguments;
    request.keepStdout = true;
    request.limitMs = processListingLimitMs;
    const ToolExit exit = co_await runTool(request);
    if (!exit.started || exit.timedOut) {
        consoleLine(listingError(exit.error));
        co_return QStringList();
    }
    // A tool that ran but exited without success gives an empty list without a console line.
    if (!exit.succeeded())
        co_return QStringList();
    co_return processNamesFrom(QString::fromLocal8Bit(exit.standardOutput));
}

// The listing's own connection, opened and closed with it.
QCoro::Task<QStringList> listedX11Windows()
{
    const qint64 start = monotonicMs();
    // The milliseconds still left, scaled by timeScale and never below 1; e.g. 3000 ms after start
    // at scale 1 leaves 7000.
    const auto left = [start] {
        return std::max(1, processListingLimitMs - int((monotonicMs() - start) / std::max(timeScale(), 1e-6)));
    };
    auto desktop = std::make_unique<X11Desktop>();
    // Opening gets the full limit; the later steps share what is left of it.
    const QString error = co_await desktop->open(processListingLimitMs);
    if (!error.isEmpty()) {
        consoleLine(listingError(error));
        co_return QStringList();
    }
    // A window list that did not arrive skips the name query and is reported like an unanswered
    // one.
    const std::optional<std::vector<quint32>> windows = co_await desktop->listedWindows(left());
    std::optional<QStringList> names;
    if (windows)
        names = co_await desktop->programNames(*windows, left());
    if (!names) {
        consoleLine(listingError(QStringLiteral("the X11 display '") + desktop->displayName()
                                 + QStringLiteral("' did not answer in time")));
        co_return QStringList();
    }
    QStringList listed;
    // Windows without a program name are dropped.
    for (const QString &name : *names) {
        if (!name.isEmpty())
            listed.append(name);
    }
    co_return listed;
}
}  // namespace

QStringList processNamesFrom(const QString &output)
{
    QStringList names;
    // Trimming also removes a "\r" before each "\n"; "a\r\n\n b\n" gives "a" and "b".
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        const QString name = line.trimmed();
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

QCoro::Task<QStringList> getProcessList()
{
    const std::optional<ExternalCommand> command = runningAppsCommand();
    // With no platform command the X11 listing is used.
    if (command)
        co_return co_await listedProgram(*command);
    co_return co_await listedX11Windows();
}
