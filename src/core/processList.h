#pragma once

#include "common/func/toolProcess.h"
#include "platform/core/foregroundPoller.h"

#include <QCoroTask>
#include <QStringList>

// The names of the applications running now that have a window, as the system reports them, in the
// order it gives them (duplicates included). Empty when the listing fails or ends with an error; a
// listing that could not be made at all, or not within its time, also says why on the console. On
// X11 the program reads the desktop's list of windows itself and names each window as the watcher
// names the window in front (x11ProgramName); elsewhere a listing program prints the names.
QCoro::Task<QStringList> getProcessList();

// The names in a listing's output: one per line, trimmed, empty lines dropped.
QStringList processNamesFrom(const QString &output);
