#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The external programs behind the automatic channel change: the foreground poller, which reports
// the application in front and ends with this program, and the list of the applications that have a
// window. Both are started with an argument list; no script text holds outside data.
//
// The poller comes in two kinds. The PowerShell poller prints the process name of the application in
// front once every 500 ms and ends by itself within about a second once the given parent process is
// gone. On X11 one xprop waits for the X server to report a change of the root window's active window
// and prints each report; only then does the watcher name the window (one short run of xprop), so
// nothing is started while the desktop stays as it is. A poller that cannot watch the desktop at all
// (no display to talk to) says why on its standard error and exits with a failure before it prints
// anything. On X11 the listing, too, is xprop's report of the desktop's windows, each named the same
// way.

// What a command's output is.
enum class CommandOutput {
    ProcessNames,         // one process name on each line
    ActiveWindowReports,  // xprop's reports of the root's _NET_ACTIVE_WINDOW, at the start and at each change
    WindowListReport,     // xprop's report of the root's _NET_CLIENT_LIST: the windows whose names make the list
};

struct ExternalCommand {
    QString program;
    QStringList arguments;
    QString unavailable;  // why it cannot run on this desktop; empty when it can
    CommandOutput output = CommandOutput::ProcessNames;
};

// The forms for this desktop (X11 on Linux; PowerShell on Windows), or those a test installed.
ExternalCommand foregroundPollerCommand(qint64 parentPid);
ExternalCommand runningAppsCommand();

// Each form, whatever the desktop.
ExternalCommand x11ForegroundPollerCommand();
ExternalCommand x11RunningAppsCommand();
ExternalCommand windowsForegroundPollerCommand(qint64 parentPid);
ExternalCommand windowsRunningAppsCommand();

// X11 windows are named alike wherever they come up: in front, or in the list of windows. Only a
// window id (a number) from a report ever reaches xprop's "-id"; anything else is passed over.
// The window that one of the poller's reports names; nothing when it names none (0, "not found.").
std::optional<QString> x11ReportedWindow(const QString &report);
// The windows that the listing's report names, in its order.
QStringList x11ListedWindows(const QString &report);
// One xprop that prints both properties that name the window's program.
ExternalCommand x11WindowNamingCommand(const QString &window);
// The name from what that xprop printed: the process name (/proc/PID/comm) of the owner that the
// window's _NET_WM_PID names; where that names no process running here (older X programs set no
// _NET_WM_PID), the instance name of the window's WM_CLASS. Empty when the window gives neither.
QString x11WindowName(const QByteArray &properties);

// Ends the process with this id at once ("taskkill /F /PID" on Windows, SIGKILL elsewhere), waiting
// for the kill to be done; elsewhere a process that leads a process group of its own ends with its
// whole group. The error's text, or empty.
QString killProcessById(qint64 pid);

// Tests put their own programs in place; empty functions restore the desktop's forms.
struct ForegroundCommands {
    std::function<ExternalCommand(qint64 parentPid)> poller;
    std::function<ExternalCommand()> runningApps;
};
ForegroundCommands setForegroundCommands(ForegroundCommands commands);  // returns the previous ones
