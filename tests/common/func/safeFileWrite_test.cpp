/*
 * These tests check writeFileSafely and copyFileSafely against the same rules, running each case
 * through both by way of writers(). A target is replaced whole or left exactly as it was. Links,
 * folders, FIFOs and missing folders are refused with an error that starts with the path, and a
 * full disk reports the system's reason. The fixture keeps targets in one temporary folder and
 * sources and link targets in another. That way every check can confirm nothing outside was
 * touched and no temporary file was left behind.
 */
#include "support/fullFileSystem.h"
#include "support/testFiles.h"

#include "common/func/safeFileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace {

class SafeFileWrite : public ::testing::Test {
protected:
    QString at(const QString &name) const { return dir.filePath(name); }
    // Hidden and system entries are listed too, so a leftover temporary file cannot escape the
    // count.
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot); }

    QTemporaryDir dir;
    QTemporaryDir outside;
};

// Both ways of writing share the same rules; each case runs through both.
using Writer = std::function<FileWriteResult(const QString &target, const QByteArray &content)>;

// The copy writer first puts the content into a scratch file outside the target folder, then
// copies it. If putting the scratch file fails, it returns its own error instead of copying.
std::vector<std::pair<const char *, Writer>> writers(const QString &scratch)
{
    return {
        {"write", [](const QString &target, const QByteArray &content) { return writeFileSafely(target, content); }},
        {"copy",
         [scratch](const QString &target, const QByteArray &content) {
             if (!putFile(scratch, content))
                 return FileWriteResult{QStringLiteral("test could not prepare its source")};
             return copyFileSafely(scratch, target);
         }},
    };
}

TEST_F(SafeFileWrite, WritesWholeFilesAndReplacesOldOnes)
{
    const QByteArray large(300 * 1024 + 7, 'q');  // more than one piece of a copy
    for (const auto &[how, write] : writers(outside.filePath(QStringLiteral("source")))) {
        const QString target = at(QStringLiteral("preset.txt"));
        // Each pass starts from an old file longer than "new", so a missing truncation would show
        // in the content check.
        ASSERT_TRUE(putFile(target, "an old file that is longer than the new one"));
        EXPECT_TRUE(write(target, "new").ok()) << how;
        EXPECT_EQ(fileContent(target), "new") << how;
        EXPECT_TRUE(write(target, large).ok()) << how;
        EXPECT_EQ(fileContent(target), large) << how;
        // Empty content must still replace the file, leaving it at size 0.
        EXPECT_TRUE(write(target, QByteArray()).ok()) << how;
        EXPECT_EQ(QFileInfo(target).size(), 0) << how;
        EXPECT_EQ(entries(), QStringList{QStringLiteral("preset.txt")}) << how << ": no temporary file is left";
        // The file is removed so the next writer starts again from its own old file.
        QFile::remove(target);
    }
}

// Anything but a regular file at the target is refused, not written through nor replaced.
TEST_F(SafeFileWrite, RefusesALinkAtTheTargetAndReportsFailures)
{
    const QString secret = outside.filePath(QStringLiteral("secret.txt"));
    ASSERT_TRUE(putFile(secret, "s"));
    ASSERT_TRUE(QFile::link(secret, at(QStringLiteral("to-file"))));
    // The link points at a path that does not exist yet. Writing through it would create that
    // path, which the later check rules out.
    ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("not-yet")), at(QStringLiteral("dangling"))));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("a-folder")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(at(QStringLiteral("a-fifo"))).constData(), 0600), 0);
    // For the missing folder, the expected text is empty. Every error contains it, so only the
    // path prefix is checked there.
    const struct {
        const char *target;
        const char *says;
    } cases[] = {
        {"to-file", "symbolic link"},
        {"dangling", "symbolic link"},
        {"a-folder", "folder"},
        {"a-fifo", "other than a file"},
        {"no-such-folder/x.txt", ""},
    };
    for (const auto &[how, write] : writers(outside.filePath(QStringLiteral("source")))) {
        for (const auto &c : cases) {
            const QString target = at(QString::fromLatin1(c.target));
            const FileWriteResult result = write(target, "planted");
            EXPECT_FALSE(result.ok()) << how << " " << c.target;
            // Every failure names the target first, in the form "path: reason".
            EXPECT_TRUE(result.error.startsWith(target + QStringLiteral(": "))) << result.error.toStdString();
            EXPECT_TRUE(result.error.contains(QString::fromLatin1(c.says))) << result.error.toStdString();
        }
        EXPECT_EQ(fileContent(secret), "s") << how;
        // The dangling link's destination was never created.
        EXPECT_FALSE(QFileInfo::exists(outside.filePath(QStringLiteral("not-yet")))) << how;
        EXPECT_TRUE(QFileInfo(at(QStringLiteral("to-file"))).isSymLink()) << how;
        EXPECT_FALSE(QFileInfo(at(QStringLiteral("a-fifo"))).isFile()) << how << ": the FIFO is still there";
        // Four entries remain: the two links, the folder and the FIFO. The missing folder was not
        // created either.
        EXPECT_EQ(entries().size(), 4) << how << ": nothing left behind";
    }
}

TEST_F(SafeFileWrite, CopyOfAMissingSourceNamesItAndLeavesTheTarget)
{
    const QString target = at(QStringLiteral("kept.txt"));
    ASSERT_TRUE(putFile(target, "kept"));
    const QString missing = at(QStringLiteral("missing.txt"));
    const FileWriteResult result = copyFileSafely(missing, target);
    EXPECT_FALSE(result.ok());
    // The error names the missing source, not the target.
    EXPECT_TRUE(result.error.startsWith(missing + QStringLiteral(": "))) << result.error.toStdString();
    EXPECT_EQ(fileContent(target), "kept");
}

// On a full disk the old file stays as it was and the error gives the system's reason. A small
// content is the case that used to pass as written: it reached the disk only as the file was
// committed, after its emptied temporary file had already been given the target's name.
TEST_F(SafeFileWrite, AFullDiskKeepsTheOldFileAndSaysWhy)
{
    FullFileSystem disk(at(QStringLiteral("disk")));
    // The test is skipped, not failed, where no full file system can be mounted.
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    const QString target = QDir(disk.folder()).filePath(QStringLiteral("preset.txt"));
    ASSERT_TRUE(putFile(target, "the user's preset"));
    ASSERT_TRUE(disk.fill());
    // A 3-byte and a 100 KiB content run through both writers.
    for (const QByteArray &content : {QByteArray("new"), QByteArray(100 * 1024, 'q')}) {
        for (const auto &[how, write] : writers(outside.filePath(QStringLiteral("source")))) {
            const FileWriteResult result = write(target, content);
            EXPECT_FALSE(result.ok()) << how << " " << content.size();
            // The whole error must be exactly the path plus the system's text for a full disk.
            EXPECT_EQ(result.error, target + QStringLiteral(": No space left on device")) << how;
            EXPECT_EQ(fileContent(target), "the user's preset") << how;
            // Besides the target, only ".filler" stays in the folder.
            EXPECT_EQ(QDir(disk.folder()).entryList(QDir::Files | QDir::Hidden),
                      (QStringList{QStringLiteral(".filler"), QStringLiteral("preset.txt")}))
                << how << ": no temporary file is left";
        }
    }
    // Once space is freed, the same target can be written again.
    ASSERT_TRUE(disk.empty());
    EXPECT_TRUE(writeFileSafely(target, "new").ok());
    EXPECT_EQ(fileContent(target), "new");
}

}  // namespace
