#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The drives a board's boot loader can show up as, for the UF2 copy. On Windows a drive is a letter
// whose root folder exists; on Linux it is the mount point of a mounted removable volume. Tests put
// a fake in place of the process's listing.
class BootDrives {
public:
    virtual ~BootDrives() = default;
    // The drives present now, in ascending order.
    virtual QStringList listDrives() = 0;
    // The folder into which a file is copied onto that drive, ending in a separator.
    virtual QString rootFolder(const QString &drive) const = 0;
};

std::shared_ptr<BootDrives> bootDrives();
// Returns the previous listing; nullptr restores the platform's own.
std::shared_ptr<BootDrives> setBootDrives(std::shared_ptr<BootDrives> drives);

// The Windows form: "A" to "Z", each present when its root folder letter + ":\" exists.
class DriveLetters : public BootDrives {
public:
    explicit DriveLetters(std::function<bool(const QString &root)> rootExists);
    QStringList listDrives() override;
    QString rootFolder(const QString &drive) const override;

private:
    std::function<bool(const QString &)> _rootExists;
};
// A single letter gets ":\" appended; a text with ":" gets "\" unless it already ends with one; any
// other text gets ":\".
QString driveLetterRoot(const QString &drive);

// The Linux form: the mount points of the volumes that are mounted, ready and writable and lie on
// a removable or USB block device.
struct MountedVolume {
    QString rootPath;
    QByteArray device;  // such as "/dev/sdb1"
    bool ready = false;
    bool readOnly = false;
};
class RemovableVolumes : public BootDrives {
public:
    using VolumeList = std::function<QList<MountedVolume>()>;
    // By default the system's mounted volumes and its /sys tree.
    explicit RemovableVolumes(VolumeList volumes = {}, QString sysRoot = QStringLiteral("/sys"));
    QStringList listDrives() override;
    QString rootFolder(const QString &drive) const override;

    // Whether the block device (a disk or one of its partitions) is removable or sits on a USB bus.
    bool isRemovable(const QByteArray &device) const;

private:
    VolumeList _volumes;
    QString _sysRoot;
};
