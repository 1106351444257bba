#pragma once

#include <QByteArray>
#include <QString>

// Every file the program reads comes through here. Only a regular file is read, and only up to a cap
// chosen by the kind of file: a link to a device, a FIFO or a file grown to gigabytes would otherwise
// block the caller or fill the memory. The file is opened without blocking, so a FIFO planted at the
// path cannot hold the open either.
struct FileReadResult {
    QByteArray data;
    QString error;  // empty when the file was read whole; otherwise the path and the cause
    bool ok() const { return error.isEmpty(); }
};

// Reads the whole file at `path` (a symbolic link is followed to its target, which must be a regular
// file) when it holds at most `maxBytes` bytes; anything else is an error that names the cause.
[[nodiscard]] FileReadResult readFileBounded(const QString &path, qint64 maxBytes);
