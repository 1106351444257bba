/*
 * Checks removeUserFile on a regular file, on a symbolic link to another file and on a folder, all
 * in a temporary directory. It also checks the FileFault returned in each case, including a second
 * removal of the same file.
 */
#include "common/func/userFileRemoval.h"

#include "support/qtPrinters.h"
#include "support/testFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(UserFileRemoval, RemovesAFileOrALinkNeverWhatItPointsTo)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("preset");
    const QString outside = dir.filePath("outside");
    ASSERT_TRUE(putFile(target, "x"));
    ASSERT_TRUE(putFile(outside, "keep"));
    ASSERT_TRUE(QFile::link(outside, dir.filePath("planted")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));

    EXPECT_EQ(removeUserFile(dir.filePath("planted")), FileFault::None);  // the link goes, its target stays
    EXPECT_FALSE(QFileInfo(dir.filePath("planted")).isSymLink());
    EXPECT_EQ(fileContent(outside), QByteArray("keep"));
    EXPECT_EQ(removeUserFile(target), FileFault::None);
    EXPECT_FALSE(QFile::exists(target));
    // The file is already gone, so this second removal reports NotFound rather than None.
    EXPECT_EQ(removeUserFile(target), FileFault::NotFound);
    EXPECT_EQ(removeUserFile(dir.filePath("folder")), FileFault::NotRegularFile);
    EXPECT_TRUE(QDir(dir.filePath("folder")).exists());
}

}  // namespace
