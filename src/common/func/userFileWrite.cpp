#include "common/func/userFileWrite.h"

#include "common/func/appLogger.h"
#include "common/func/safeFileWrite.h"

bool writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    return writeUserFile(path, bytes) == FileFault::None;
}

FileFault writeUserFile(const QString &path, const QByteArray &bytes)
{
    // The screen names the cause; the log keeps the system's words and the path.
    const FileWriteResult written = writeFileSafely(path, bytes);
    if (!written.ok())
        AppLogger::log(QStringLiteral("Error saving file: ") + written.error);
    return written.fault;
}
