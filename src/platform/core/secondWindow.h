#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>

// The second native window: this same program, started as a process of its own with the first
// argument "multi_window", shows one key-layout picture. The windows outlive the screen that opened
// them and each other.

// Starts a program as a process of its own that may outlive this one, with an argument list (never
// through a shell). False when it could not be started, or when it ended at once with a failure
// (a window that cannot come up, such as one without a display, ends so): a window that is shown
// runs until the user closes it.
using ProcessStarter = std::function<QCoro::Task<bool>(const QString &program, const QStringList &arguments)>;

// How long a started window's process is watched for such an end (nominal milliseconds).
constexpr int windowStartWatchMs = 1500;

// The process-wide starter (the operating system's, until a test installs its own). Returns the
// previous one; an empty starter puts the operating system's back.
ProcessStarter setProcessStarter(ProcessStarter starter);

// "multi_window", the window's id and the argument text: what the window's process is started with.
QStringList secondWindowArguments(int windowId, const QString &argumentText);

// Starts one more window with the argument text; each gets an id of its own (1, 2, ... in this
// process). False when the process could not be started or ended at once with a failure.
QCoro::Task<bool> openSecondWindow(QString argumentText);
