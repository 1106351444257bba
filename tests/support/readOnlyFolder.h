#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

// A folder in which nothing can be created, renamed or deleted for as long as the object lives:
// its permissions are taken away, and where they do not bind (the superuser) the folder is made
// immutable as well. holds() tells whether the folder really refuses a new file.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(QString path) : _path(std::move(path))
    {
        QFile::setPermissions(_path, QFile::ReadOwner | QFile::ExeOwner);
        if (!refusesNewFile())
            setImmutable(true);
        _holds = refusesNewFile();
    }
    ~ReadOnlyFolder()
    {
        setImmutable(false);
        QFile::setPermissions(_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool holds() const { return _holds; }

private:
    bool refusesNewFile() const
    {
        QFile probe(QDir(_path).filePath(QStringLiteral(".probe")));
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        probe.close();
        probe.remove();
        return false;
    }
    void setImmutable(bool on) const
    {
        const int fd = ::open(QFile::encodeName(_path).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            (void)::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
    }

    QString _path;
    bool _holds = false;
};
