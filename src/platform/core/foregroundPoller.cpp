/*
 * Builds the external commands that report the application in front and the applications with a
 * window, ends processes by id, and keeps one process-wide slot in which replacement command
 * builders can be installed. foregroundPollerCommand and runningAppsCommand look in that slot
 * first and use any non-empty function they find there. Otherwise Windows gets the PowerShell
 * forms and other systems get nothing. setForegroundCommands swaps the slot and hands back what
 * was there, so a caller can put it back.
 */
#include "platform/core/foregroundPoller.h"

#include <QProcess>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <signal.h>
#include <unistd.h>
#endif

namespace {

// The number is the only thing put in front of the script: it is this program's own process id.
const char windowsPollerScript[] = R"ps(
Add-Type @"
using System;
using System.Runtime.InteropServices;
public class WindowHelper {
    [DllImport("user32.dll")]
    public static extern IntPtr GetForegroundWindow();
    [DllImport("user32.dll")]
    public static extern uint GetWindowThreadProcessId(IntPtr hWnd, out uint processId);
}
"@
while ($true) {
    try {
        $parent = Get-Process -Id $parentPid -ErrorAction Stop
        if ($null -eq $parent) {
            Write-Output "Parent process not found, exiting"
            exit
        }
    } catch {
        Write-Output "Parent process terminated, exiting"
        exit
    }
    try {
        $window = [WindowHelper]::GetForegroundWindow()
        $ownerId = 0
        [void][WindowHelper]::GetWindowThreadProcessId($window, [ref]$ownerId)
        $owner = Get-Process -Id $ownerId -ErrorAction SilentlyContinue
        if ($owner -and $owner.MainWindowHandle -ne 0) {
            Write-Output $owner.ProcessName
        }
    } catch {
    }
    Start-Sleep -Milliseconds 500
}
)ps";

// Runs once rather than in a loop: it prints the name of each process whose main window handle is
// nonzero, one name per line.
const char windowsRunningAppsScript[] =
    "Get-Process | Where-Object {$_.MainWindowHandle -ne 0} | Select-Object -ExpandProperty ProcessName";

// A function-local static, so the slot exists on first use whatever the order of static
// initialisation. Its default functions are empty, which means no override is installed.
ForegroundCommands &installedCommands()
{
    static ForegroundCommands commands;
    return commands;
}

}  // namespace

ExternalCommand windowsForegroundPollerCommand(qint64 parentPid)
{
    // The script goes as one -Command argument and not through a shell. The only text spliced in
    // is the integer: 1234 gives "$parentPid = 1234" followed by the script, which starts with a
    // newline. The script checks that variable before each sample. The empty third field means the
    // command can run.
    return {QStringLiteral("powershell"),
            {QStringLiteral("-Command"),
             QStringLiteral("$parentPid = ") + QString::number(parentPid) + QString::fromLatin1(windowsPollerScript)},
            QString()};
}

ExternalCommand windowsRunningAppsCommand()
{
    return {QStringLiteral("powershell"), {QStringLiteral("-Command"), QString::fromLatin1(windowsRunningAppsScript)},
            QString()};
}

std::optional<ExternalCommand> foregroundPollerCommand(qint64 parentPid)
{
    // The slot is read on every call, so an installed or restored builder takes effect at the next
    // call. The poller and the application list are overridden independently of each other.
    if (installedCommands().poller)
        return installedCommands().poller(parentPid);
#ifdef Q_OS_WIN
    return windowsForegroundPollerCommand(parentPid);
#else
    Q_UNUSED(parentPid);
    // An empty optional means no external program is used.
    return std::nullopt;
#endif
}

std::optional<ExternalCommand> runningAppsCommand()
{
    if (installedCommands().runningApps)
        return installedCommands().runningApps();
#ifdef Q_OS_WIN
    return windowsRunningAppsCommand();
#else
    return std::nullopt;
#endif
}

QString killProcessById(qint64 pid)
{
    // Zero and negative ids are turned away before any kill. For POSIX kill, 0 and negative
    // targets would reach whole process groups or every process.
    if (pid <= 0)
        return QStringLiteral("no process id");
#ifdef Q_OS_WIN
    QProcess taskkill;
    taskkill.start(QStringLiteral("taskkill"), {QStringLiteral("/F"), QStringLiteral("/PID"), QString::number(pid)});
    // When taskkill itself cannot start, Qt's description of that failure is returned.
    if (!taskkill.waitForStarted())
        return taskkill.errorString();
    taskkill.waitForFinished();
    if (taskkill.exitStatus() != QProcess::NormalExit || taskkill.exitCode() != 0) {
        const QString said = QString::fromLocal8Bit(taskkill.readAllStandardError()).trimmed();
        // What taskkill wrote on its standard error is preferred. Silence falls back to a message
        // such as "taskkill exit code 128".
        return said.isEmpty() ? QStringLiteral("taskkill exit code ") + QString::number(taskkill.exitCode()) : said;
    }
    return QString();
#else
    // A process that leads a group of its own (see processGroup.h) goes with everything it started.
    const pid_t target = ::getpgid(pid_t(pid)) == pid_t(pid) ? -pid_t(pid) : pid_t(pid);
    // getpgid returns -1 on failure, which never equals a positive pid, so the plain pid is
    // signalled. Example: pid 4321 leading group 4321 gives kill(-4321), which reaches every
    // member; pid 4321 in group 100 gives kill(4321). A failure returns errno's text.
    if (::kill(target, SIGKILL) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return QString();
#endif
}

ForegroundCommands setForegroundCommands(ForegroundCommands commands)
{
    // The current functions are copied out before the move-assignment, so the caller can restore
    // them later.
    ForegroundCommands previous = installedCommands();
    installedCommands() = std::move(commands);
    return previous;
}
