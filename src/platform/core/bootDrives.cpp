/*
 * Holds one process-wide BootDrives listing, built on first use for the platform: drive letters on
 * Windows, removable mounted volumes elsewhere. Tests can replace it through setBootDrives.
 * DriveLetters tests each letter's root folder with the check it was given. RemovableVolumes
 * filters the mounted volumes, then asks the /sys block tree whether each device is removable or
 * on USB.
 */
#include "platform/core/bootDrives.h"

#include "common/func/boundedFileRead.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace {

std::shared_ptr<BootDrives> platformDrives()
{
#ifdef Q_OS_WIN
    return std::make_shared<DriveLetters>([](const QString &root) { return QFileInfo::exists(root); });
#else
    return std::make_shared<RemovableVolumes>();
#endif
}

std::shared_ptr<BootDrives> &installed()
{
    // Built once, on the first call; the reference lets setBootDrives replace it in place.
    static std::shared_ptr<BootDrives> drives = platformDrives();
    return drives;
}

QList<MountedVolume> systemVolumes()
{
    QList<MountedVolume> volumes;
    for (const QStorageInfo &storage : QStorageInfo::mountedVolumes()) {
        if (storage.isValid())
            volumes.append(MountedVolume{storage.rootPath(), storage.device(), storage.isReady(), storage.isReadOnly()});
    }
    return volumes;
}

QByteArray firstFileLine(const QString &path)
{
    // Only the first line, trimmed, so a file holding "1\n" compares equal to "1". A missing or
    // empty file gives an empty line.
    return readFileBounded(path, largestSystemFile).data.split('\n').first().trimmed();
}

}  // namespace

std::shared_ptr<BootDrives> bootDrives() { return installed(); }

std::shared_ptr<BootDrives> setBootDrives(std::shared_ptr<BootDrives> drives)
{
    std::shared_ptr<BootDrives> previous = installed();
    // A null argument reinstalls the platform listing, so the slot is never left null.
    installed() = drives ? std::move(drives) : platformDrives();
    return previous;
}

DriveLetters::DriveLetters(std::function<bool(const QString &)> rootExists) : _rootExists(std::move(rootExists)) {}

QStringList DriveLetters::listDrives()
{
    QStringList letters;
    for (char16_t c = u'A'; c <= u'Z'; ++c) {
        const QString letter(QChar{c});
        // Without a check function no letter is listed.
        if (_rootExists && _rootExists(driveLetterRoot(letter)))
            letters.append(letter);
    }
    return letters;
}

QString DriveLetters::rootFolder(const QString &drive) const { return driveLetterRoot(drive); }

QString driveLetterRoot(const QString &drive)
{
    // For example "E" and "E:" both give "E:\", and "E:\" stays as it is.
    if (drive.size() == 1)
        return drive + QStringLiteral(":\\");
    if (drive.contains(QLatin1Char(':')))
        return drive.endsWith(QLatin1Char('\\')) ? drive : drive + QLatin1Char('\\');
    return drive + QStringLiteral(":\\");
}

// An empty volume function falls back to the system's mounted volumes.
RemovableVolumes::RemovableVolumes(VolumeList volumes, QString sysRoot)
    : _volumes(volumes ? std::move(volumes) : VolumeList(systemVolumes)), _sysRoot(std::move(sysRoot))
{
}

QStringList RemovableVolumes::listDrives()
{
    QStringList roots;
    for (const MountedVolume &volume : _volumes()) {
        if (volume.ready && !volume.readOnly && isRemovable(volume.device))
            roots.append(volume.rootPath);
    }
    std::sort(roots.begin(), roots.end());
    // std::unique drops only adjacent repeats, so sorting first removes every duplicate mount
    // root.
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    return roots;
}

QString RemovableVolumes::rootFolder(const QString &drive) const
{
    return drive.endsWith(QLatin1Char('/')) ? drive : drive + QLatin1Char('/');
}

bool RemovableVolumes::isRemovable(const QByteArray &device) const
{
    // Volumes whose device is not a /dev node never count as removable.
    if (!device.startsWith("/dev/"))
        return false;
    const QString name = QFileInfo(QString::fromLocal8Bit(device)).fileName();
    // Resolves the class entry's link to the real device folder; it is empty when no entry exists.
    const QString node = QFileInfo(_sysRoot + QStringLiteral("/class/block/") + name).canonicalFilePath();
    if (node.isEmpty())
        return false;
    // A partition's flags are its disk's, one folder up.
    const QString disk = QFileInfo::exists(node + QStringLiteral("/partition")) ? QFileInfo(node).path() : node;
    // For "/dev/sdb1" the entry resolves to a folder under its disk "sdb". That folder has a
    // partition file, so "removable" is read one level up.
    return firstFileLine(disk + QStringLiteral("/removable")) == "1" || disk.contains(QStringLiteral("/usb"));
}
