#include "common/func/safeFileWrite.h"

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace {

// What stands at the target, when it is anything but a regular file (or nothing): a link, a folder,
// a FIFO, a device or a socket is not the program's to replace, and the rename would replace it.
std::optional<FileWriteResult> inTheWay(const QString &path)
{
    const QFileInfo there(path);
    if (there.isSymLink())
        return FileWriteResult{path + QStringLiteral(": a symbolic link stands in the way"), FileFault::NotRegularFile};
    if (there.exists() && !there.isFile()) {
        const QString what = there.isDir() ? QStringLiteral("a folder") : QStringLiteral("something other than a file");
        return FileWriteResult{path + QStringLiteral(": ") + what + QStringLiteral(" stands in the way"),
                               FileFault::NotRegularFile};
    }
    return std::nullopt;
}

// A failure with the system's error number taken right after the call that failed: Qt gives only
// the text, and the user is told the cause (a full disk, no permission, a name too long).
FileWriteResult failedWith(QString text, int error)
{
    return {std::move(text), error != 0 ? fileFaultOfSystemError(error) : FileFault::Other};
}

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Syncs an open file or folder. One that cannot be synced at all (EINVAL: a pipe, a device, a file
// system without it) has no disk to wait for.
std::optional<QString> syncDescriptor(int fd)
{
    int result;
    do
        result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    if (result != 0 && errno != EINVAL)
        return systemReason(errno);
    return std::nullopt;
}

// The folder's entry of a file just renamed into it, on the disk as well, so the new name survives
// a power cut.
std::optional<QString> syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return systemReason(errno);
    const std::optional<QString> failure = syncDescriptor(fd);
    ::close(fd);
    return failure;
}

// Writes every byte, or stops at the first refusal. The file is unbuffered, so a refusal comes here
// and not later, when the file is closed; a write cut short stops without a reason, and the next
// one gives the system's.
bool writeWhole(QFileDevice &out, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qint64 written = out.write(bytes.data(), bytes.size());
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

// Opens the target through a temporary file, lets `fill` write it and gives it the target's name only
// once its data is on the disk. Unbuffered: QSaveFile would otherwise write a small content only as it
// commits, and rename the emptied temporary file over the target even when that write failed (a full
// disk). QSaveFile resolves a link it finds when it opens, so the target is looked at before and
// after: a link planted later is replaced by the rename, not followed.
FileWriteResult writeThrough(const QString &path, const std::function<std::optional<FileWriteResult>(QSaveFile &)> &fill)
{
    if (std::optional<FileWriteResult> refused = inTheWay(path))
        return *refused;
    QSaveFile out(path);
    errno = 0;
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failedWith(path + QStringLiteral(": ") + out.errorString(), errno);
    std::optional<FileWriteResult> failure = inTheWay(path);
    if (!failure)
        failure = fill(out);
    errno = 0;
    if (!failure && (!out.flush() || out.error() != QFileDevice::NoError))
        failure = failedWith(path + QStringLiteral(": ") + out.errorString(), errno);
    if (!failure) {
        errno = 0;
        if (const std::optional<QString> unsynced = syncToDisk(out))
            failure = failedWith(path + QStringLiteral(": ") + *unsynced, errno);
    }
    if (failure) {
        out.cancelWriting();
        return *failure;
    }
    errno = 0;
    if (!out.commit())
        return failedWith(path + QStringLiteral(": ") + out.errorString(), errno);
    errno = 0;
    if (const std::optional<QString> unsynced = syncFolder(QFileInfo(path).path()))
        return failedWith(path + QStringLiteral(": ") + *unsynced, errno);
    return {};
}

}  // namespace

std::optional<QString> syncToDisk(QFileDevice &file)
{
    const int fd = file.handle();
    if (fd < 0)
        return QStringLiteral("the file is not open");
    return syncDescriptor(fd);
}

FileWriteResult writeFileSafely(const QString &path, const QByteArray &content)
{
    return writeThrough(path, [&](QSaveFile &out) -> std::optional<FileWriteResult> {
        errno = 0;
        if (!writeWhole(out, content))
            return failedWith(path + QStringLiteral(": ") + out.errorString(), errno);
        return std::nullopt;
    });
}

FileWriteResult copyFileSafely(const QString &source, const QString &target)
{
    QFile in(source);
    errno = 0;
    if (!in.open(QIODevice::ReadOnly))
        return failedWith(source + QStringLiteral(": ") + in.errorString(), errno);
    return writeThrough(target, [&](QSaveFile &out) -> std::optional<FileWriteResult> {
        qint64 copied = 0;
        while (!in.atEnd()) {
            errno = 0;
            const QByteArray piece = in.read(1 << 16);
            if (piece.isEmpty() && in.error() != QFileDevice::NoError)
                return failedWith(source + QStringLiteral(": ") + in.errorString(), errno);
            if (piece.isEmpty())
                break;
            errno = 0;
            if (!writeWhole(out, piece))
                return failedWith(target + QStringLiteral(": ") + out.errorString(), errno);
            copied += piece.size();
        }
        // A source that shrank or grew meanwhile was not copied as it is now.
        if (copied != in.size())
            return FileWriteResult{source + QStringLiteral(": changed while it was copied"), FileFault::Other};
        return std::nullopt;
    });
}
