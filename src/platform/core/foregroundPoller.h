#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The external programs behind the automatic channel change: the foreground poller, which prints the
// process name of the application in the foreground once every 500 ms and ends by itself within
// about a second once the given parent process is gone, and the list of the applications that have
// a window. Both are started with an argument list; no script text holds outside data.

struct ExternalCommand {
    QString program;
    QStringList arguments;
    QString unavailable;  // why it cannot run on this desktop; empty when it can
};

// The poller exits with this code when it cannot watch the desktop at all (no display to talk to),
// having said why on its standard error.
constexpr int pollerCannotWatchExitCode = 3;

// The forms for this desktop (X11 on Linux; PowerShell on Windows), or those a test installed.
ExternalCommand foregroundPollerCommand(qint64 parentPid);
ExternalCommand runningAppsCommand();

// Each form, whatever the desktop.
ExternalCommand x11ForegroundPollerCommand(qint64 parentPid);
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
