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

bool isLink(const QString &path) { return QFileInfo(path).isSymLink(); }

FileWriteResult refusedLink(const QString &path)
{
    return {path + QStringLiteral(": a symbolic link stands in the way")};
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
FileWriteResult writeThrough(const QString &path, const std::function<std::optional<QString>(QSaveFile &)> &fill)
{
    if (isLink(path))
        return refusedLink(path);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {path + QStringLiteral(": ") + out.errorString()};
    if (isLink(path)) {
        out.cancelWriting();
        return refusedLink(path);
    }
    std::optional<QString> failure = fill(out);
    if (!failure && (!out.flush() || out.error() != QFileDevice::NoError))
        failure = path + QStringLiteral(": ") + out.errorString();
    if (!failure) {
        if (const std::optional<QString> unsynced = syncToDisk(out))
            failure = path + QStringLiteral(": ") + *unsynced;
    }
    if (failure) {
        out.cancelWriting();
        return {*failure};
    }
    if (!out.commit())
        return {path + QStringLiteral(": ") + out.errorString()};
    if (const std::optional<QString> unsynced = syncFolder(QFileInfo(path).path()))
        return {path + QStringLiteral(": ") + *unsynced};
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
    return writeThrough(path, [&](QSaveFile &out) -> std::optional<QString> {
        if (!writeWhole(out, content))
            return path + QStringLiteral(": ") + out.errorString();
        return std::nullopt;
    });
}

FileWriteResult copyFileSafely(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return {source + QStringLiteral(": ") + in.errorString()};
    return writeThrough(target, [&](QSaveFile &out) -> std::optional<QString> {
        qint64 copied = 0;
        while (!in.atEnd()) {
            const QByteArray piece = in.read(1 << 16);
            if (piece.isEmpty() && in.error() != QFileDevice::NoError)
                return source + QStringLiteral(": ") + in.errorString();
            if (piece.isEmpty())
                break;
            if (!writeWhole(out, piece))
                return target + QStringLiteral(": ") + out.errorString();
            copied += piece.size();
        }
        // A source that shrank or grew meanwhile was not copied as it is now.
        if (copied != in.size())
            return source + QStringLiteral(": changed while it was copied");
        return std::nullopt;
    });
}
