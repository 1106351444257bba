#pragma once

#include "common/func/fileFault.h"

#include <QByteArray>
#include <QString>

// Every file the program reads comes through here. Only a regular file is read, and only up to a cap
// chosen by the kind of file: a link to a device, a FIFO or a file grown to gigabytes would otherwise
// block the caller or fill the memory. The file is opened without blocking, so a FIFO planted at the
// path cannot hold the open either.
struct FileReadResult {
    QByteArray data;
    QString error;  // empty when the file was read whole; otherwise the path and the cause
    FileFault fault = FileFault::None;  // the cause, for a message to the user
    bool ok() const { return error.isEmpty(); }
};

// Reads the whole file at `path` (a symbolic link is followed to its target, which must be a regular
// file) when it holds at most `maxBytes` bytes; anything else is an error that names the cause. A path
// into the program's resources (":/...") is read from them, under the same cap.
[[nodiscard]] FileReadResult readFileBounded(const QString &path, qint64 maxBytes);

// Caps by kind, for the kinds read in several places. The kinds of one reader keep their cap beside it.
constexpr qint64 largestFirmwareFile = qint64(64) << 20;  // also the most a firmware download may bring
constexpr qint64 largestTextFile = qint64(1) << 20;       // a text file of the program's: macros, presets, licences
constexpr qint64 largestPictureFile = qint64(16) << 20;   // the pictures are a few KiB; no picture is near this
// The system's small attribute files (/proc, /sys): a line or two. Their size reads as 0 or a page.
constexpr qint64 largestSystemFile = qint64(64) << 10;
