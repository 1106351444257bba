#include "platform/core/processGroup.h"

#include <QProcess>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <signal.h>
#include <unistd.h>
#endif

void startInOwnProcessGroup(QProcess &process)
{
#ifdef Q_OS_UNIX
    // Runs in the child between fork and exec, where only async-signal-safe calls belong.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
#else
    Q_UNUSED(process);
#endif
}

QString endProcessGroup(qint64 leaderPid)
{
    if (leaderPid <= 1)
        return QStringLiteral("no process id");
#ifdef Q_OS_UNIX
    // A group whose members are all gone is no error: there was nothing left to end.
    if (::kill(-pid_t(leaderPid), SIGKILL) != 0 && errno != ESRCH)
        return QString::fromLocal8Bit(std::strerror(errno));
#endif
    return QString();
}
