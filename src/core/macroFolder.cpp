#include "core/macroFolder.h"

#include "common/func/boundedFileRead.h"
#include "common/func/fileNameRules.h"
#include "common/func/userDeviceFolder.h"
#include "common/func/userFileRemoval.h"
#include "common/func/userFileWrite.h"

#include <QDir>

namespace {

// The path of a plain name in the folder; "" for anything else.
QString pathIn(const QString &folder, const QString &name)
{
    if (folder.isEmpty() || !isPlainFileName(name))
        return QString();
    return QDir(folder).filePath(name);
}

}  // namespace

QString macroFolderPath(const QString &workingFolder, const QString &deviceName)
{
    return userDeviceFolderPath(workingFolder, QStringLiteral("macro"), deviceName.toLower());
}

QStringList listMacroFiles(const QString &folder) { return listUserFiles(folder); }

FileFault writeMacroFile(const QString &folder, const QString &name, const QByteArray &content)
{
    const QString path = pathIn(folder, name);
    return path.isEmpty() ? FileFault::Other : writeUserFile(path, content);
}

FileFault deleteMacroFile(const QString &folder, const QString &name)
{
    const QString path = pathIn(folder, name);
    return path.isEmpty() ? FileFault::Other : removeUserFile(path);
}

std::optional<QByteArray> readMacroFileBytes(const QString &folder, const QString &name)
{
    const QString path = pathIn(folder, name);
    if (path.isEmpty())
        return std::nullopt;
    FileReadResult read = readFileBounded(path, largestMacroFile);
    if (!read.ok())
        return std::nullopt;
    return std::move(read.data);
}
