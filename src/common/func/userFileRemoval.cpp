/*
 * Deletes one user file with unlink, so a symbolic link goes and its target stays; the system
 * error is mapped to a FileFault, and any fault is logged with its reason.
 */
#include "common/func/userFileRemoval.h"

#include "common/func/appLogger.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <unistd.h>

FileFault removeUserFile(const QString &path)
{
    const QFileInfo target(path);
    FileFault fault = FileFault::None;
    QString reason;
    // A dangling link reports exists() false yet is still there to unlink, so isSymLink() keeps it
    // out of NotFound.
    if (!target.exists() && !target.isSymLink()) {
        fault = FileFault::NotFound;
        reason = QStringLiteral("no such file");
    } else if (!target.isSymLink() && !target.isFile()) {
        fault = FileFault::NotRegularFile;
        reason = QStringLiteral("not a regular file");
    } else if (::unlink(QFile::encodeName(path).constData()) != 0) {
        const int error = errno;
        fault = fileFaultOfSystemError(error);
        reason = QString::fromLocal8Bit(std::strerror(error));
    }
    if (fault != FileFault::None)
        AppLogger::log(QStringLiteral("Error deleting file: ") + path + QStringLiteral(": ") + reason);
    return fault;
}
