/*
 * Checks writeFileAtomically in a temporary directory. A second write replaces the whole content
 * and leaves only the target in the folder. Writing through a symbolic link, onto a folder or
 * under a missing folder returns false.
 */
#include "common/func/userFileWrite.h"

#include "support/qtPrinters.h"
#include "support/testFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(UserFileWrite, WritesWholeFilesAndNeverThroughALink)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("preset");
    EXPECT_TRUE(writeFileAtomically(target, "first"));
    EXPECT_TRUE(writeFileAtomically(target, "second"));
    EXPECT_EQ(fileContent(target), QByteArray("second"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"preset"});  // no temporary left

    const QString outside = dir.filePath("outside");
    ASSERT_TRUE(putFile(outside, "keep"));
    ASSERT_TRUE(QFile::link(outside, dir.filePath("planted")));
    // The write through the planted link fails, and the file the link points to keeps its content.
    EXPECT_FALSE(writeFileAtomically(dir.filePath("planted"), "evil"));
    EXPECT_EQ(fileContent(outside), QByteArray("keep"));

    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    EXPECT_FALSE(writeFileAtomically(dir.filePath("folder"), "x"));
    EXPECT_FALSE(writeFileAtomically(dir.filePath("missing/x"), "x"));
}

}  // namespace
