/*
 * Maps an errno value to the cause shown to the user, counting a full quota as no space and a
 * read-only file system as no permission.
 */
#include "common/func/fileFault.h"

#include <cerrno>

FileFault fileFaultOfSystemError(int error)
{
    switch (error) {
    case 0:
        return FileFault::None;
    case ENOSPC:
    case EDQUOT:
        return FileFault::NoSpace;
    case EACCES:
    case EPERM:
    case EROFS:
        return FileFault::NoPermission;
    case ENAMETOOLONG:
        return FileFault::NameTooLong;
    case ENOENT:
        return FileFault::NotFound;
    case EISDIR:
        return FileFault::NotRegularFile;
    default:
        // Any code not listed above lands here.
        return FileFault::Other;
    }
}
