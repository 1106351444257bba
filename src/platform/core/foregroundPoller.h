#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The external programs behind the automatic channel change where the desktop is read through one:
// the foreground poller, which reports the application in front, and the list of the applications
// that have a window. Both are started with an argument list; no script text holds outside data.
//
// The PowerShell poller prints the process name of the application in front once every 500 ms and
// ends by itself within about a second once the given parent process is gone. A poller that cannot
// watch the desktop at all says why on its standard error and exits with a failure before it prints
// anything. An X11 desktop needs neither program: the program reads it itself (x11ActiveWindow,
// x11Desktop), and the forms below are then nothing.

struct ExternalCommand {
    QString program;
    QStringList arguments;
    QString unavailable;  // why it cannot run on this desktop; empty when it can
};

// The forms for this desktop (PowerShell on Windows; nothing on X11, read in the program), or those
// a test installed.
std::optional<ExternalCommand> foregroundPollerCommand(qint64 parentPid);
std::optional<ExternalCommand> runningAppsCommand();

// The Windows forms, whatever the desktop.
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
