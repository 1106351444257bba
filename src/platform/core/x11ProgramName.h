#pragma once

#include "platform/core/x11Connection.h"

#include <QString>

// Which program an X11 window belongs to, named as a channel file's rows name programs. The window
// says it itself, in three properties, and any program may have written anything into them:
// - _NET_WM_PID, the id of the process that owns the window. It names the program (its process name,
//   /proc/PID/comm) only when it is a process id and a process with that id runs here.
// - WM_CLIENT_MACHINE, the machine the owner runs on. A window of another machine (a program started
//   over the network) is never named by a process of this machine that has the same id.
// - WM_CLASS, two names of which the first, the instance, names the program where no process does
//   (older X programs set no _NET_WM_PID). It is a short line of printable characters or nothing.
// A window that gives neither is not named (empty).
struct X11WindowProperties {
    X11Property processId;
    X11Property windowClass;
    X11Property clientMachine;
};

// How much of each property is read: the longest name and the longest host name, with room for the
// end that shows one was longer.
constexpr quint32 x11ProcessIdBytes = 4;
constexpr quint32 x11NameBytes = 256;

QString x11ProgramName(const X11WindowProperties &window);

// Whether a WM_CLIENT_MACHINE names this machine: the host name, with or without the domain.
bool isThisMachine(const QString &clientMachine, const QString &hostName);
