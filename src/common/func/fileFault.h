#pragma once

// Why a file could not be read, saved or deleted, in the words a user can act on. The system's own
// reason (errno) is mapped here once, so every screen names the same cause the same way.
enum class FileFault {
    None,
    NoSpace,         // the disk (or the user's quota) is full
    NoPermission,    // the folder or the file may not be changed or read
    NameTooLong,     // the file system refuses a name of that length
    NotFound,        // the file (or its folder) does not exist
    NotRegularFile,  // a folder, a device or a pipe stands at the path
    TooLarge,        // larger than the reader takes for its kind of file
    Other,
};

// The fault of a system error number; Other for one without a cause of its own, None for 0.
FileFault fileFaultOfSystemError(int error);
