/*
 * Maps a device's macro folder and its file names to paths, and passes each file operation to the
 * shared user-file helpers. Names that are not plain file names are refused before any file is
 * touched: macroFilePath gives "" for them or when there is no folder. Write and delete then
 * return Other, and read returns Other with a message naming the file.
 */
#include "core/macroFolder.h"

#include "common/func/boundedFileRead.h"
#include "common/func/fileNameRules.h"
#include "common/func/userDeviceFolder.h"
#include "common/func/userFileRemoval.h"
#include "common/func/userFileWrite.h"

#include <QDir>

QString macroFolderPath(const QString &workingFolder, const QString &deviceName)
{
    // The device name is lower-cased, so "Zorv" and "zorv" share one folder.
    return userDeviceFolderPath(workingFolder, QStringLiteral("macro"), deviceName.toLower());
}

QString macroFilePath(const QString &folder, const QString &name)
{
    if (folder.isEmpty() || !isPlainFileName(name))
        return QString();
    return QDir(folder).filePath(name);
}

QStringList listMacroFiles(const QString &folder) { return listUserFiles(folder); }

FileFault writeMacroFile(const QString &folder, const QString &name, const QByteArray &content)
{
    const QString path = macroFilePath(folder, name);
    return path.isEmpty() ? FileFault::Other : writeUserFile(path, content);
}

FileFault deleteMacroFile(const QString &folder, const QString &name)
{
    const QString path = macroFilePath(folder, name);
    return path.isEmpty() ? FileFault::Other : removeUserFile(path);
}

FileReadResult readMacroFileBytes(const QString &folder, const QString &name)
{
    const QString path = macroFilePath(folder, name);
    if (path.isEmpty())
        return {{}, QStringLiteral("not a plain file name: ") + name, FileFault::Other};
    // A read is capped at largestMacroFile, 1 MiB.
    return readFileBounded(path, largestMacroFile);
}
