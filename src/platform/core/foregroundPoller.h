#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The external programs behind the automatic channel change: the foreground poller, which reports
// the application in front and ends with this program, and the list of the applications that have a
// window. Both are started with an argument list; no script text holds outside data.
//
// The poller comes in two kinds. The PowerShell poller prints the process name of the application in
// front once every 500 ms and ends by itself within about a second once the given parent process is
// gone. On X11 one xprop waits for the X server to report a change of the root window's active window
// and prints each report; only then does the watcher look up the window's owner (one short run of
// the owner command), so nothing is started while the desktop stays as it is. A poller that cannot
// watch the desktop at all (no display to talk to) says why on its standard error and exits with a
// failure before it prints anything.

// What each line of a poller's output is.
enum class PollerLines {
    ProcessNames,         // the process name of the application in front
    ActiveWindowReports,  // xprop's report of the root's _NET_ACTIVE_WINDOW, at the start and at each change
};

struct ExternalCommand {
    QString program;
    QStringList arguments;
    QString unavailable;  // why it cannot run on this desktop; empty when it can
    PollerLines lines = PollerLines::ProcessNames;  // for a poller: what it prints
};

// The forms for this desktop (X11 on Linux; PowerShell on Windows), or those a test installed.
ExternalCommand foregroundPollerCommand(qint64 parentPid);
ExternalCommand runningAppsCommand();

// Each form, whatever the desktop.
ExternalCommand x11ForegroundPollerCommand();
// Prints the process name of the owner of the window that one of the X11 poller's reports names, or
// nothing when the report names no window or the window names no process that still runs.
ExternalCommand x11ActiveWindowOwnerCommand(const QString &report);
ExternalCommand x11RunningAppsCommand();
ExternalCommand windowsForegroundPollerCommand(qint64 parentPid);
ExternalCommand windowsRunningAppsCommand();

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
