#include "platform/core/foregroundPoller.h"

#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <signal.h>
#include <unistd.h>
#endif

namespace {

// The helpers of both scripts (the listing, and the look-up of the active window's owner).
// is_window succeeds when $1 is a window id as xprop prints one (hexadecimal for a WINDOW property,
// decimal for a CARDINAL one) other than none; anything else the display reports is passed over, so
// only a number ever reaches xprop's "-id". print_owner prints the process name of the window's
// owner, when the window names one that still runs.
const char x11ScriptHelpers[] = R"sh(is_window() {
  case $1 in
    0x*) case ${1#0x} in ''|*[!0-9a-fA-F]*) return 1 ;; esac ;;
    *) case $1 in ''|*[!0-9]*) return 1 ;; esac ;;
  esac
  [ "$1" != 0 ] && [ "$1" != 0x0 ]
}
print_owner() {
  owner=$(xprop -id "$1" _NET_WM_PID 2>/dev/null) || return 0
  pid=${owner##* }
  case $pid in ''|*[!0-9]*) return 0 ;; esac
  if [ -r "/proc/$pid/comm" ]; then cat "/proc/$pid/comm"; fi
}
)sh";

// $1 is a line in which xprop reported the root window's active window; its last word names the
// window (a report that names none, such as "not found.", ends in a word that is no window id).
const char x11ActiveWindowOwnerScript[] = R"sh(window=${1##* }
if is_window "$window"; then print_owner "$window"; fi
)sh";

// The listing's words are never taken as file patterns.
const char x11RunningAppsScript[] = R"sh(set -f
list=$(xprop -root _NET_CLIENT_LIST) || exit 1
for window in $(printf '%s\n' "${list#*[#=]}" | tr ',' ' '); do
  if is_window "$window"; then print_owner "$window"; fi
done
exit 0
)sh";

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

const char windowsRunningAppsScript[] =
    "Get-Process | Where-Object {$_.MainWindowHandle -ne 0} | Select-Object -ExpandProperty ProcessName";

QString x11Unavailable()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return QStringLiteral("no X11 display (DISPLAY is not set)");
    if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        return QStringLiteral("xprop not found");
    return QString();
}

ForegroundCommands &installedCommands()
{
    static ForegroundCommands commands;
    return commands;
}

}  // namespace

ExternalCommand x11ForegroundPollerCommand()
{
    // One xprop for the whole run, asleep until the X server reports a change of the property: it
    // prints the value at once and then at each change. No shell stands between, so the process the
    // watcher ends (and the system ends with this program) is the xprop itself.
    return {QStringLiteral("xprop"),
            {QStringLiteral("-root"), QStringLiteral("-spy"), QStringLiteral("_NET_ACTIVE_WINDOW")},
            x11Unavailable(),
            PollerLines::ActiveWindowReports};
}

ExternalCommand x11ActiveWindowOwnerCommand(const QString &report)
{
    // "sh -c SCRIPT NAME ARG": the script is fixed text and the report arrives as $1.
    return {QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), QString::fromLatin1(x11ScriptHelpers) + QString::fromLatin1(x11ActiveWindowOwnerScript),
             QStringLiteral("activeWindowOwner"), report},
            x11Unavailable()};
}

ExternalCommand x11RunningAppsCommand()
{
    return {QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), QString::fromLatin1(x11ScriptHelpers) + QString::fromLatin1(x11RunningAppsScript),
             QStringLiteral("runningApps")},
            x11Unavailable()};
}

ExternalCommand windowsForegroundPollerCommand(qint64 parentPid)
{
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

ExternalCommand foregroundPollerCommand(qint64 parentPid)
{
    if (installedCommands().poller)
        return installedCommands().poller(parentPid);
#ifdef Q_OS_WIN
    return windowsForegroundPollerCommand(parentPid);
#else
    Q_UNUSED(parentPid);  // the system ends xprop with this program (see processGroup.h)
    return x11ForegroundPollerCommand();
#endif
}

ExternalCommand runningAppsCommand()
{
    if (installedCommands().runningApps)
        return installedCommands().runningApps();
#ifdef Q_OS_WIN
    return windowsRunningAppsCommand();
#else
    return x11RunningAppsCommand();
#endif
}

QString killProcessById(qint64 pid)
{
    if (pid <= 0)
        return QStringLiteral("no process id");
#ifdef Q_OS_WIN
    QProcess taskkill;
    taskkill.start(QStringLiteral("taskkill"), {QStringLiteral("/F"), QStringLiteral("/PID"), QString::number(pid)});
    if (!taskkill.waitForStarted())
        return taskkill.errorString();
    taskkill.waitForFinished();
    if (taskkill.exitStatus() != QProcess::NormalExit || taskkill.exitCode() != 0) {
        const QString said = QString::fromLocal8Bit(taskkill.readAllStandardError()).trimmed();
        return said.isEmpty() ? QStringLiteral("taskkill exit code ") + QString::number(taskkill.exitCode()) : said;
    }
    return QString();
#else
    // A process that leads a group of its own (see processGroup.h) goes with everything it started.
    const pid_t target = ::getpgid(pid_t(pid)) == pid_t(pid) ? -pid_t(pid) : pid_t(pid);
    if (::kill(target, SIGKILL) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return QString();
#endif
}

ForegroundCommands setForegroundCommands(ForegroundCommands commands)
{
    ForegroundCommands previous = installedCommands();
    installedCommands() = std::move(commands);
    return previous;
}
