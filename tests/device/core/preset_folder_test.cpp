/*
 * Checks that presetFolderPath puts a device's folder at user/preset/<name> under the work folder
 * and refuses bad names with an empty path, and that listPresetFiles makes the folder on first
 * listing and then lists only its regular files, sorted by name.
 */
#include "device/core/preset_folder.h"

#include "support/qtPrinters.h"
#include "support/testFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(PresetFolder, PathOfADeviceFolder)
{
    EXPECT_EQ(QDir::fromNativeSeparators(presetFolderPath("/work", "zorv-pellin2")),
              QStringLiteral("/work/user/preset/zorv-pellin2"));
    // Each name is refused: an empty name, a parent step, a separator, capitals and a space.
    for (const char *bad : {"", "../x", "zorv/pellin2", "Zorv-Pellin2", "zorv pellin2"})
        EXPECT_TRUE(presetFolderPath("/work", QString::fromLatin1(bad)).isEmpty()) << bad;
}

TEST(PresetFolder, ListsRegularFilesByName)
{
    QTemporaryDir work;
    const QString folder = QDir(work.path()).filePath("user/preset/zorv-kaddo");
    EXPECT_EQ(listPresetFiles(folder), QStringList());  // made on first listing
    EXPECT_TRUE(QDir(folder).exists());
    for (const char *name : {"b", "A", "a", "c.dat", ".dot"})
        ASSERT_TRUE(putFile(QDir(folder).filePath(name), "x"));
    ASSERT_TRUE(QDir(folder).mkdir("sub"));
    ASSERT_TRUE(QFile::link(QDir(folder).filePath("b"), QDir(folder).filePath("link")));
    // The order is case-sensitive ('.' before 'A' before 'a'), and neither the subfolder nor the
    // symbolic link is listed.
    EXPECT_EQ(listPresetFiles(folder), (QStringList{".dot", "A", "a", "b", "c.dat"}));

    // A folder that cannot be made lists nothing.
    ASSERT_TRUE(putFile(QDir(work.path()).filePath("plain"), "x"));
    // "plain" is a file, so plain/sub cannot be made.
    EXPECT_EQ(listPresetFiles(QDir(work.path()).filePath("plain/sub")), QStringList());
}

}  // namespace
