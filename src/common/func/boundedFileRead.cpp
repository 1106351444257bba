#include "common/func/boundedFileRead.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileReadResult failed(const QString &path, const QString &cause, FileFault fault)
{
    return {{}, path + QStringLiteral(": ") + cause, fault};
}

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

FileReadResult failedBySystem(const QString &path, int error)
{
    return failed(path, systemReason(error), fileFaultOfSystemError(error));
}

FileReadResult tooLarge(const QString &path, qint64 maxBytes)
{
    return failed(path, QStringLiteral("larger than ") + QString::number(maxBytes) + QStringLiteral(" bytes"),
                  FileFault::TooLarge);
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The program's resources are in its own memory: nothing there can block, but the cap still holds.
FileReadResult readResourceBounded(const QString &path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(path, file.errorString(), file.exists() ? FileFault::Other : FileFault::NotFound);
    if (file.size() > maxBytes)
        return tooLarge(path, maxBytes);
    return {file.readAll(), {}};
}

}  // namespace

FileReadResult readFileBounded(const QString &path, qint64 maxBytes)
{
    if (path.startsWith(QLatin1Char(':')))
        return readResourceBounded(path, maxBytes);
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK keeps a FIFO from holding the open; the type is checked on the opened file itself, so
    // nothing can be swapped in between the check and the read.
    const Descriptor file{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0)
        return failedBySystem(path, errno);
    struct stat status {};
    if (::fstat(file.fd, &status) != 0)
        return failedBySystem(path, errno);
    if (!S_ISREG(status.st_mode))
        return failed(path, QStringLiteral("not a regular file"), FileFault::NotRegularFile);
    if (status.st_size > maxBytes)
        return tooLarge(path, maxBytes);
    QByteArray data;
    // Room for what the file says it holds and one byte more, to notice a file that grew.
    data.resize(static_cast<qsizetype>(qMin<qint64>(status.st_size, maxBytes)) + 1);
    qsizetype filled = 0;
    // The file may grow while it is read: one byte past the cap is enough to tell.
    while (filled < data.size()) {
        const ssize_t got = ::read(file.fd, data.data() + filled, static_cast<size_t>(data.size() - filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return failedBySystem(path, errno);
        }
        if (got == 0)
            break;
        filled += got;
        if (filled == data.size() && filled <= maxBytes)
            data.resize(qMin<qint64>(maxBytes + 1, data.size() * 2 + 1));
    }
    if (filled > maxBytes)
        return tooLarge(path, maxBytes);
    data.truncate(filled);
    return {data, {}};
}
