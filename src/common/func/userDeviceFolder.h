#pragma once

#include <QString>
#include <QStringList>

// A device's folder of the files the user keeps, "user/" + kind ("preset", "macro") + "/" + device
// name under the working folder, and its listing.

// Nothing when the device name is not a plain name of lower-case letters, digits and "-" (it
// becomes part of a path).
QString userDeviceFolderPath(const QString &workingFolder, const QString &kind, const QString &deviceName);

// Creates the folder when missing and lists its regular files by name (no sub-folders, no
// symbolic links). An empty list when the folder cannot be made or read.
QStringList listUserFiles(const QString &folder);
