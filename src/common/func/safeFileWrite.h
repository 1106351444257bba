#pragma once

#include "common/func/fileFault.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QFileDevice;

// Every file the program writes goes through here. The content takes the file's name only once it is
// whole and on the disk, so a crash or a full disk leaves the previous file (or none), never half of
// one, and a write that did not reach the disk is reported with the system's reason. Anything but a
// regular file standing at the target is refused instead of written through or replaced: a symbolic
// link, a folder, a FIFO or a device is not the program's to replace, nor is what a link points to.
struct FileWriteResult {
    QString error;  // empty when the file was written; otherwise the path and the cause
    FileFault fault = FileFault::None;  // the cause, for a message to the user
    bool ok() const { return error.isEmpty(); }
};

// Writes `content` as the whole file at `path`, replacing a file of that name. The folder must exist.
FileWriteResult writeFileSafely(const QString &path, const QByteArray &content);

// Copies the file `source` to `target` in the same way, piece by piece, so a large file is never held
// in memory whole.
FileWriteResult copyFileSafely(const QString &source, const QString &target);

// Puts the data of an open file on the disk itself; nothing when done, otherwise the system's reason.
// For a file written in place, where a write is done only once this has been.
[[nodiscard]] std::optional<QString> syncToDisk(QFileDevice &file);
