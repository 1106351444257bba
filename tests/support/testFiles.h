#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sys/stat.h>

// Small files for tests, written and read back plainly (not through the program's own routines).

// Writes `content` as the whole file, making its folder first; false when it could not.
inline bool putFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The file's whole content, or "<missing>" when it cannot be read.
inline QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// What stands at a path, as lstat and stat see it, and where a link points: enough to tell that
// nothing there was replaced (the kind is the octal S_IFMT value: 10000 a FIFO, 20000 a character
// device, 40000 a folder, 100000 a regular file).
inline QString whatStandsAt(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat own {}, target {};
    if (::lstat(name.constData(), &own) != 0)
        return QStringLiteral("nothing");
    QString what = QString::number(own.st_mode & S_IFMT, 8) + QLatin1Char(' ') + QString::number(own.st_ino);
    if (S_ISLNK(own.st_mode)) {
        what += QStringLiteral(" -> ") + QFile::symLinkTarget(path);
        if (::stat(name.constData(), &target) == 0)
            what += QLatin1Char(' ') + QString::number(target.st_mode & S_IFMT, 8) + QLatin1Char(' ')
                    + QString::number(target.st_ino) + QLatin1Char(' ') + QString::number(target.st_size);
    } else {
        what += QLatin1Char(' ') + QString::number(own.st_size);
    }
    return what;
}

// What a reader may find where it expects a small file of the program's: a link to a device that never
// ends, a FIFO nobody writes to (opening it for reading waits for a writer), and a 2 GiB file (sparse:
// it takes no room on the disk). `make` puts one at the path, making its folder first.
struct OddFile {
    const char *what;
    bool (*make)(const QString &path);
};
inline const OddFile oddFiles[] = {
    {"a link to /dev/zero",
     [](const QString &path) { return QDir().mkpath(QFileInfo(path).path()) && QFile::link(QStringLiteral("/dev/zero"), path); }},
    {"a FIFO",
     [](const QString &path) {
         return QDir().mkpath(QFileInfo(path).path()) && ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
     }},
    {"a 2 GiB file",
     [](const QString &path) {
         QDir().mkpath(QFileInfo(path).path());
         QFile file(path);
         return file.open(QIODevice::WriteOnly) && file.resize(qint64(2) << 30);
     }},
};
