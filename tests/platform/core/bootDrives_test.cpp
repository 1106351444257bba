/*
 * Tests the two platform listings of boot drives and the process-wide slot that holds the active
 * listing. DriveLetters takes a callback that decides whether a root exists, so the test controls
 * which letters are present and records each letter it is asked about. RemovableVolumes takes a
 * volume list and a temporary folder laid out like /sys. Whether a volume counts as removable
 * therefore follows from the files written into that folder. The last test installs a fake through
 * setBootDrives and removes it again, using the previous instance that setBootDrives returns.
 */
#include "platform/core/bootDrives.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(DriveLetters, ALetterIsPresentWhenItsRootExists)
{
    QStringList asked;
    const QSet<QString> roots{QStringLiteral("C:\\"), QStringLiteral("E:\\"), QStringLiteral("Z:\\")};
    // Every probed root is recorded, and the answer comes only from the fixed set.
    DriveLetters drives([&](const QString &root) {
        asked.append(root);
        return roots.contains(root);
    });
    EXPECT_EQ(drives.listDrives(), (QStringList{QStringLiteral("C"), QStringLiteral("E"), QStringLiteral("Z")}));
    // All 26 letters are probed in order, from A to Z, whatever the hits.
    ASSERT_EQ(asked.size(), 26);
    EXPECT_EQ(asked.first(), QStringLiteral("A:\\"));
    EXPECT_EQ(asked.last(), QStringLiteral("Z:\\"));
}

TEST(DriveLetters, EveryFormOfADriveNamesItsRoot)
{
    const struct {
        const char *drive;
        const char *root;
    } cases[] = {{"E", "E:\\"}, {"E:", "E:\\"}, {"E:\\", "E:\\"}, {"RPI-RP2", "RPI-RP2:\\"}};
    // No existence check is supplied; each case is a pure string mapping.
    DriveLetters drives({});
    for (const auto &c : cases)
        EXPECT_EQ(drives.rootFolder(QString::fromLatin1(c.drive)), QString::fromLatin1(c.root)) << c.drive;
}

// A small /sys tree: block devices are links into the device tree, as the kernel makes them.
class RemovableVolumesTest : public ::testing::Test {
protected:
    // Builds devices/<path>/block/<name> with its removable flag, links it into class/block, and
    // adds each partition as a subfolder with its own partition marker and class/block link.
    void disk(const QString &devicePath, const QString &name, const char *removable, const QStringList &partitions)
    {
        const QString node = sys.filePath(QStringLiteral("devices/") + devicePath + QStringLiteral("/block/") + name);
        QDir().mkpath(node);
        writeFile(node + QStringLiteral("/removable"), removable);
        QDir().mkpath(sys.filePath(QStringLiteral("class/block")));
        // class/block entries are links, so the device path, and with it the parent disk, is
        // reached by following the link.
        QFile::link(node, sys.filePath(QStringLiteral("class/block/") + name));
        for (const QString &partition : partitions) {
            QDir().mkpath(node + QLatin1Char('/') + partition);
            // The partition marker says that a folder is a partition; the removable flag it
            // belongs to is in the parent disk folder.
            writeFile(node + QLatin1Char('/') + partition + QStringLiteral("/partition"), "1");
            QFile::link(node + QLatin1Char('/') + partition, sys.filePath(QStringLiteral("class/block/") + partition));
        }
    }
    static void writeFile(const QString &path, const char *text)
    {
        QFile file(path);
        // ASSERT in a void helper ends only this helper, not the calling test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir sys;
};

TEST_F(RemovableVolumesTest, MountPointsOfReadyWritableRemovableVolumes)
{
    disk(QStringLiteral("pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0/host6/target6:0:0/6:0:0:0"), QStringLiteral("sdb"), "1",
         {QStringLiteral("sdb1")});
    disk(QStringLiteral("pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0"), QStringLiteral("sda"), "0",
         {QStringLiteral("sda1"), QStringLiteral("sda2")});
    disk(QStringLiteral("pci0000:00/0000:00:14.0/usb2/2-3/2-3:1.0/host7/target7:0:0/7:0:0:0"), QStringLiteral("sdc"), "0",
         {});
    disk(QStringLiteral("platform/mmc0/mmc0:0001"), QStringLiteral("mmcblk0"), "1", {QStringLiteral("mmcblk0p1")});
    const QList<MountedVolume> volumes{
        {QStringLiteral("/"), "/dev/sda2", true, false},
        {QStringLiteral("/media/u/RP2350"), "/dev/sdb1", true, false},       // a USB boot drive
        {QStringLiteral("/media/u/STICK"), "/dev/sdc", true, false},         // a USB disk without partitions
        {QStringLiteral("/media/u/CARD"), "/dev/mmcblk0p1", true, false},    // a removable card
        {QStringLiteral("/media/u/LOCKED"), "/dev/mmcblk0p1", true, true},   // read-only
        {QStringLiteral("/media/u/GONE"), "/dev/sdb1", false, false},        // not ready
        {QStringLiteral("/boot"), "/dev/sda1", true, false},
        {QStringLiteral("/run/user/1000"), "tmpfs", true, false},
        {QStringLiteral("/media/u/ODD"), "/dev/sdz9", true, false},          // no such block device
    };
    RemovableVolumes drives([&] { return volumes; }, sys.path());
    // sdb1 and mmcblk0p1 qualify through a removable flag of 1. sdc is listed although its flag is
    // 0, under its usb device path. Excluded are sda, the read-only and not-ready entries, tmpfs
    // and the unknown sdz9. The result is sorted, not in input order.
    EXPECT_EQ(drives.listDrives(), (QStringList{QStringLiteral("/media/u/CARD"), QStringLiteral("/media/u/RP2350"),
                                                QStringLiteral("/media/u/STICK")}));
    // A mount point's root folder is the path with a trailing slash.
    EXPECT_EQ(drives.rootFolder(QStringLiteral("/media/u/RP2350")), QStringLiteral("/media/u/RP2350/"));
}

TEST(BootDrivesInstalled, AFakeTakesThePlaceOfThePlatformsListingAndLeavesAgain)
{
    // A minimal listing whose root folder is the drive name unchanged.
    struct Fixed : BootDrives {
        QStringList listDrives() override { return {QStringLiteral("X")}; }
        QString rootFolder(const QString &drive) const override { return drive; }
    };
    const std::shared_ptr<BootDrives> platform = bootDrives();
    const std::shared_ptr<BootDrives> fake = std::make_shared<Fixed>();
    // setBootDrives hands back whatever was installed before, here the platform listing.
    EXPECT_EQ(setBootDrives(fake), platform);
    EXPECT_EQ(bootDrives()->listDrives(), QStringList{QStringLiteral("X")});
    // Passing null removes the fake; after that, bootDrives() no longer returns it.
    EXPECT_EQ(setBootDrives(nullptr), fake);
    EXPECT_NE(bootDrives(), fake);
}

}  // namespace
