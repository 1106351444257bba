#pragma once

#include "common/func/boundedFileRead.h"
#include "common/func/fileFault.h"

#include <QByteArray>
#include <QString>
#include <QStringList>


// The folder of a device's macro files, "user/macro/" + device name under the working folder, and
// the file work of the macro editor. Writes are atomic and refuse a symbolic link at the target.

// Nothing ("") when the device name, lower-cased, is not a plain name (it becomes part of a path).
QString macroFolderPath(const QString &workingFolder, const QString &deviceName);

// Makes the folder when missing and lists its files by name; folders and symbolic links are not
// listed. Empty when the folder cannot be made or read.
QStringList listMacroFiles(const QString &folder);

// None when the file was written; otherwise why not (no folder or a name that is not a plain file
// name is Other).
[[nodiscard]] FileFault writeMacroFile(const QString &folder, const QString &name, const QByteArray &content);
// None when the file was deleted; otherwise why not.
[[nodiscard]] FileFault deleteMacroFile(const QString &folder, const QString &name);

// The path of a file of the folder; "" for a name that is not a plain file name.
QString macroFilePath(const QString &folder, const QString &name);

// A macro is a few hundred bytes; a file far larger than any macro is not one.
constexpr qint64 largestMacroFile = 1 << 20;
// The file's bytes, or why they cannot be read: not a regular file, larger than largestMacroFile,
// or a name that is not a plain file name (Other).
[[nodiscard]] FileReadResult readMacroFileBytes(const QString &folder, const QString &name);
