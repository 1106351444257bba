#pragma once

#include "common/func/toolProcess.h"
#include "platform/core/foregroundPoller.h"

#include <QCoroTask>
#include <QStringList>

// The names of the applications running now that have a window, as the system reports them, in the
// order it gives them (duplicates included). Empty when the listing fails or ends with an error; a
// listing that could not be run at all, or not within its time, also says why on the console. On
// X11 each listed window is named as the watcher names the window in front (x11WindowName).
QCoro::Task<QStringList> getProcessList();

// The names in a listing's output: one per line, trimmed, empty lines dropped.
QStringList processNamesFrom(const QString &output);

// Runs one of the desktop's commands (a listing, a look-up) to its end with its standard output
// kept; one that has not ended within `limitMs` (nominal) is cut off.
QCoro::Task<ToolExit> runDesktopCommand(ExternalCommand command, int limitMs);

// The name of an X11 window (see x11WindowName); empty when it gives none, or when its look-up
// failed or had not ended within `limitMs` (nominal).
QCoro::Task<QString> nameOfX11Window(QString window, int limitMs);
