#include "common/func/folderMigration.h"

#include "support/consoleCapture.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class FolderMigrationTest : public ::testing::Test {
protected:
    QString path(const QString &relative) const { return work.filePath(relative); }
    void write(const QString &relative, const QByteArray &content) const
    {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile f(path(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QByteArray read(const QString &relative) const
    {
        QFile f(path(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    bool exists(const QString &relative) const { return QFileInfo::exists(path(relative)); }
    void migrate() { QCoro::waitFor(moveOldFoldersIn(work.path())); }

    QTemporaryDir work;
    ConsoleCapture capture;
    QStringList &console = capture.lines;
};

TEST_F(FolderMigrationTest, MovesFilesWithTheirSubFoldersAndRemovesTheOldFolder)
{
    write(QStringLiteral("macro/a.txt"), "a");
    write(QStringLiteral("macro/sub/b.txt"), "b");
    QDir().mkpath(path(QStringLiteral("macro/empty")));

    migrate();

    EXPECT_EQ(read(QStringLiteral("user/macro/a.txt")), "a");
    EXPECT_EQ(read(QStringLiteral("user/macro/sub/b.txt")), "b");
    EXPECT_FALSE(exists(QStringLiteral("macro")));
    EXPECT_FALSE(exists(QStringLiteral("user/macro/empty")));  // folders alone are not recreated
    EXPECT_EQ(console, QStringList{QStringLiteral("フォルダを移動します:macro")});
}

TEST_F(FolderMigrationTest, OldContentReplacesAFileAlreadyUnderUser)
{
    write(QStringLiteral("preset/zorv-corvel/p.txt"), "old folder");
    write(QStringLiteral("user/preset/zorv-corvel/p.txt"), "already moved once");
    write(QStringLiteral("user/preset/keep.txt"), "untouched");

    migrate();

    EXPECT_EQ(read(QStringLiteral("user/preset/zorv-corvel/p.txt")), "old folder");
    EXPECT_EQ(read(QStringLiteral("user/preset/keep.txt")), "untouched");
    EXPECT_FALSE(exists(QStringLiteral("preset")));
}

TEST_F(FolderMigrationTest, WithoutOldFoldersOnlyUserIsCreatedAndNothingIsSaid)
{
    write(QStringLiteral("other/x.txt"), "x");

    migrate();

    EXPECT_TRUE(QFileInfo(path(QStringLiteral("user"))).isDir());
    EXPECT_TRUE(QDir(path(QStringLiteral("user"))).isEmpty());
    EXPECT_TRUE(exists(QStringLiteral("other/x.txt")));
    EXPECT_TRUE(console.isEmpty());
}

TEST_F(FolderMigrationTest, HandlesTheThreeFoldersInOrder)
{
    write(QStringLiteral("preset/p"), "p");
    write(QStringLiteral("firmware/f"), "f");
    write(QStringLiteral("macro/m"), "m");

    migrate();

    EXPECT_EQ(console, (QStringList{QStringLiteral("フォルダを移動します:macro"),
                                    QStringLiteral("フォルダを移動します:firmware"),
                                    QStringLiteral("フォルダを移動します:preset")}));
    for (const char *file : {"user/macro/m", "user/firmware/f", "user/preset/p"})
        EXPECT_TRUE(exists(QString::fromLatin1(file))) << file;
}

// A copy that cannot be made stops that folder: nothing of it is deleted, the others still move.
TEST_F(FolderMigrationTest, AFailedCopyKeepsTheOldFolderAndGoesOnWithTheNext)
{
    write(QStringLiteral("macro/a.txt"), "a");
    write(QStringLiteral("macro/b.txt"), "b");
    QDir().mkpath(path(QStringLiteral("user/macro/b.txt")));  // a folder where the file must go
    write(QStringLiteral("firmware/f.hex"), "f");

    migrate();

    EXPECT_EQ(read(QStringLiteral("macro/a.txt")), "a");
    EXPECT_EQ(read(QStringLiteral("macro/b.txt")), "b");
    EXPECT_EQ(read(QStringLiteral("user/firmware/f.hex")), "f");
    EXPECT_FALSE(exists(QStringLiteral("firmware")));
    ASSERT_EQ(console.size(), 3);
    EXPECT_TRUE(console[1].startsWith(QStringLiteral("移動エラー:macro - "))) << console[1].toStdString();
    EXPECT_EQ(console[2], QStringLiteral("フォルダを移動します:firmware"));
}

// Links are not followed: what lies behind them is neither copied nor deleted.
TEST_F(FolderMigrationTest, FollowsNoSymbolicLinks)
{
    QTemporaryDir outside;
    QFile secret(outside.filePath(QStringLiteral("secret.txt")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("s");
    secret.close();
    write(QStringLiteral("macro/a.txt"), "a");
    ASSERT_TRUE(QFile::link(outside.path(), path(QStringLiteral("macro/linked"))));
    ASSERT_TRUE(QFile::link(outside.path(), path(QStringLiteral("firmware"))));

    migrate();

    EXPECT_TRUE(QFileInfo::exists(outside.filePath(QStringLiteral("secret.txt"))));
    EXPECT_FALSE(exists(QStringLiteral("user/macro/linked/secret.txt")));
    EXPECT_FALSE(exists(QStringLiteral("user/firmware")));
    EXPECT_EQ(read(QStringLiteral("user/macro/a.txt")), "a");
    // The link keeps the old folder alive, and that is reported.
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("macro/linked"))).isSymLink());
    ASSERT_EQ(console.size(), 2);
    EXPECT_TRUE(console[1].startsWith(QStringLiteral("移動エラー:macro - ")));
}

TEST_F(FolderMigrationTest, WritesNothingThroughALinkUnderUser)
{
    QTemporaryDir outside;
    const QString secret = outside.filePath(QStringLiteral("secret.txt"));
    QFile file(secret);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("s");
    file.close();
    write(QStringLiteral("preset/p.txt"), "old");
    QDir().mkpath(path(QStringLiteral("user/preset")));
    ASSERT_TRUE(QFile::link(secret, path(QStringLiteral("user/preset/p.txt"))));

    migrate();

    QFile check(secret);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), "s");
    EXPECT_EQ(read(QStringLiteral("preset/p.txt")), "old");
    ASSERT_EQ(console.size(), 2);
    EXPECT_TRUE(console[1].startsWith(QStringLiteral("移動エラー:preset - ")));
}

}  // namespace
