#include "common/func/portLock.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>

#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#endif

bool lockPortExclusively(int fd, QString *error)
{
#ifdef Q_OS_UNIX
    // A handle that is no terminal has no exclusive flag; the lock below still holds for it.
    ::ioctl(fd, TIOCEXCL);
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
        return true;  // only a lock held elsewhere refuses: a file system without locks does not
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(EBUSY));
    return false;
#else
    Q_UNUSED(fd);
    Q_UNUSED(error);
    return true;
#endif
}
