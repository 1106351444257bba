#pragma once

#include "common/func/fileFault.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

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

// A macro is a few hundred bytes; a file far larger than any macro is not one.
constexpr qint64 largestMacroFile = 1 << 20;
// The file's bytes; nothing when it cannot be read or is larger than largestMacroFile.
std::optional<QByteArray> readMacroFileBytes(const QString &folder, const QString &name);
