/*
 * Locates and lists a device's preset folder through the shared user-folder helpers, with "preset"
 * as the folder kind.
 */
#include "device/core/preset_folder.h"

#include "common/func/userDeviceFolder.h"

QString presetFolderPath(const QString &workingFolder, const QString &deviceName)
{
    return userDeviceFolderPath(workingFolder, QStringLiteral("preset"), deviceName);
}

QStringList listPresetFiles(const QString &folder) { return listUserFiles(folder); }
