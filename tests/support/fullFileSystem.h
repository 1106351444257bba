#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

// A small file system of its own mounted at a folder for as long as the object lives, so a test can
// fill it and see what a write does on a full disk. Mounting needs the superuser (as CI runs);
// elsewhere mounted() is false and reason() says why, for the test to skip with. The folder is made
// when missing and left empty, unmounted, afterwards.
//
//     FullFileSystem disk(folder);
//     if (!disk.mounted())
//         GTEST_SKIP() << disk.reason();
//     ... put the files the test needs ...
//     ASSERT_TRUE(disk.fill());
class FullFileSystem {
public:
    explicit FullFileSystem(QString folder, int kibibytes = 64) : _folder(std::move(folder))
    {
        if (::geteuid() != 0) {
            _reason = QStringLiteral("a full file system needs a tmpfs mount, which needs the superuser");
            return;
        }
        if (!QDir().mkpath(_folder)) {
            _reason = QStringLiteral("cannot make the folder ") + _folder;
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k";
        if (::mount("tmpfs", QFile::encodeName(_folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
            _reason = QStringLiteral("mounting a tmpfs failed: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        _mounted = true;
    }
    ~FullFileSystem()
    {
        if (_mounted)
            (void)::umount2(QFile::encodeName(_folder).constData(), MNT_DETACH);
    }
    FullFileSystem(const FullFileSystem &) = delete;
    FullFileSystem &operator=(const FullFileSystem &) = delete;

    bool mounted() const { return _mounted; }
    QString reason() const { return _reason; }
    const QString &folder() const { return _folder; }

    // Takes every free block with a hidden file at the top of the mount (so mount a folder above the
    // one a screen lists); true once a write is refused for want of space.
    bool fill() const
    {
        const QByteArray path = QFile::encodeName(QDir(_folder).filePath(QStringLiteral(".filler")));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'f');
        for (;;) {
            // A short write took the last bytes; the next one meets the end.
            if (::write(fd, block.constData(), size_t(block.size())) >= 0 || errno == EINTR)
                continue;
            const bool full = errno == ENOSPC;
            ::close(fd);
            return full;
        }
    }
    // Gives the space back, so a test can show the same write succeeding afterwards.
    bool empty() const { return QFile::remove(QDir(_folder).filePath(QStringLiteral(".filler"))); }

private:
    QString _folder;
    QString _reason;
    bool _mounted = false;
};
