#pragma once

#include <QString>

class QProcess;

// A program the tool starts may start others in turn (a script does), and one of those may wait for
// as long as the display or a device leaves it waiting. Such a program is started as the leader of a
// process group of its own, so that ending it ends whatever it started too, and nothing it started
// outlives the tool's own use of it.

// Makes the process, once started, the leader of a new process group. Call it before start().
void startInOwnProcessGroup(QProcess &process);

// Ends every process in the group that `leaderPid` leads, at once (SIGKILL). The leader may already be
// gone: what it started still goes. The error's text, or empty (also when nothing was left to end).
QString endProcessGroup(qint64 leaderPid);
