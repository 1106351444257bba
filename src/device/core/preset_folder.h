#pragma once

#include <QString>
#include <QStringList>

// The folder of a device's preset files: "user/preset/" + device name under the working folder.

// Nothing when the device name is not a plain name of lower-case letters, digits and "-" (it
// becomes part of a path).
QString presetFolderPath(const QString &workingFolder, const QString &deviceName);

// Creates the folder when missing and lists its regular files by name (no sub-folders, no
// symbolic links). An empty list when the folder cannot be made or read.
QStringList listPresetFiles(const QString &folder);
