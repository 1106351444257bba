#include "common/func/folderMigration.h"

#include "support/consoleCapture.h"
#include "support/fullFileSystem.h"
#include "support/testFiles.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <filesystem>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

class FolderMigrationTest : public ::testing::Test {
protected:
    QString path(const QString &relative) const { return work.filePath(relative); }
    void write(const QString &relative, const QByteArray &content) const { ASSERT_TRUE(putFile(path(relative), content)); }
    QByteArray read(const QString &relative) const { return fileContent(path(relative)); }
    bool exists(const QString &relative) const { return QFileInfo::exists(path(relative)); }
    void setModified(const QString &relative, const QDateTime &when) const
    {
        QFile f(path(relative));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    }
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

TEST_F(FolderMigrationTest, OldContentReplacesAnOlderOrEqualFileAlreadyUnderUser)
{
    write(QStringLiteral("preset/zorv-corvel/p.txt"), "old folder");
    write(QStringLiteral("user/preset/zorv-corvel/p.txt"), "already moved once");
    write(QStringLiteral("preset/q.txt"), "old q");
    write(QStringLiteral("user/preset/q.txt"), "same age");
    write(QStringLiteral("user/preset/keep.txt"), "untouched");
    const QDateTime now = QDateTime::currentDateTime();
    setModified(QStringLiteral("preset/zorv-corvel/p.txt"), now);
    setModified(QStringLiteral("user/preset/zorv-corvel/p.txt"), now.addSecs(-3600));
    setModified(QStringLiteral("preset/q.txt"), now);
    setModified(QStringLiteral("user/preset/q.txt"), now);

    migrate();

    EXPECT_EQ(read(QStringLiteral("user/preset/zorv-corvel/p.txt")), "old folder");
    EXPECT_EQ(read(QStringLiteral("user/preset/q.txt")), "old q");
    EXPECT_EQ(read(QStringLiteral("user/preset/keep.txt")), "untouched");
    EXPECT_FALSE(exists(QStringLiteral("preset")));
}

// A file the user changed under "user" since is newer than the old copy, and stays.
TEST_F(FolderMigrationTest, AnOldFileNeverReplacesANewerOne)
{
    write(QStringLiteral("macro/zorv-corvel/m.txt"), "old macro");
    write(QStringLiteral("macro/other.txt"), "other");
    write(QStringLiteral("user/macro/zorv-corvel/m.txt"), "edited since");
    const QDateTime now = QDateTime::currentDateTime();
    setModified(QStringLiteral("macro/zorv-corvel/m.txt"), now.addSecs(-3600));
    setModified(QStringLiteral("user/macro/zorv-corvel/m.txt"), now);

    migrate();

    EXPECT_EQ(read(QStringLiteral("user/macro/zorv-corvel/m.txt")), "edited since");
    EXPECT_EQ(read(QStringLiteral("user/macro/other.txt")), "other");
    EXPECT_FALSE(exists(QStringLiteral("macro")));
    EXPECT_EQ(console, QStringList{QStringLiteral("フォルダを移動します:macro")});
}

// Links under "user" that lead back into the old folder would make the copy land on the files it
// is about to delete. Nothing of that folder is moved or deleted, and the console says why.
TEST_F(FolderMigrationTest, ADestinationThatLeadsBackMovesNothing)
{
    const struct {
        const char *what;
        const char *link;    // made under the working folder
        const char *target;  // what it points to, relative to the link
    } cases[] = {
        {"destination is the folder", "user/macro", "../macro"},
        {"user is the working folder", "user", "."},
        {"destination inside the folder", "user", "macro"},
        {"folder inside the destination", "user/macro", ".."},
        {"sub-folder of the destination is one of the folder", "user/macro/sub", "../../macro/sub"},
        {"sub-folder of the destination is the folder", "user/macro/sub", "../../macro"},
    };
    for (const auto &c : cases) {
        QTemporaryDir fresh;
        work.swap(fresh);
        console.clear();
        write(QStringLiteral("macro/a.txt"), "a");
        write(QStringLiteral("macro/sub/a.txt"), "sub a");
        const QString link = path(QString::fromLatin1(c.link));
        QDir().mkpath(QFileInfo(link).path());
        ASSERT_TRUE(QFile::link(QString::fromLatin1(c.target), link)) << c.what;
        write(QStringLiteral("firmware/f.hex"), "f");

        migrate();

        EXPECT_EQ(read(QStringLiteral("macro/a.txt")), "a") << c.what;
        EXPECT_EQ(read(QStringLiteral("macro/sub/a.txt")), "sub a") << c.what;
        EXPECT_FALSE(exists(QStringLiteral("macro/macro"))) << c.what;
        ASSERT_GE(console.size(), 2) << c.what;
        EXPECT_EQ(console[0], QStringLiteral("フォルダを移動します:macro")) << c.what;
        EXPECT_TRUE(console[1].startsWith(QStringLiteral("移動エラー:macro - "))) << c.what << ": " << console[1].toStdString();
        // The other folders still move, wherever "user" leads.
        EXPECT_EQ(read(QStringLiteral("user/firmware/f.hex")), "f") << c.what;
    }
}

// The same file under two names is already where it belongs: it is not copied onto itself.
TEST_F(FolderMigrationTest, AFileHardLinkedUnderUserIsKept)
{
    write(QStringLiteral("preset/p.txt"), "p");
    QDir().mkpath(path(QStringLiteral("user/preset")));
    ASSERT_EQ(::link(QFile::encodeName(path(QStringLiteral("preset/p.txt"))).constData(),
                     QFile::encodeName(path(QStringLiteral("user/preset/p.txt"))).constData()),
              0);

    migrate();

    EXPECT_EQ(read(QStringLiteral("user/preset/p.txt")), "p");
    EXPECT_FALSE(exists(QStringLiteral("preset")));
    EXPECT_EQ(console, QStringList{QStringLiteral("フォルダを移動します:preset")});
}

// A large file is copied off the user-interface thread: its event loop keeps turning meanwhile.
TEST_F(FolderMigrationTest, CopiesWhileTheEventLoopTurns)
{
    {
        QDir().mkpath(path(QStringLiteral("firmware")));
        QFile big(path(QStringLiteral("firmware/big.bin")));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        const QByteArray block(1 << 20, 'b');
        for (int i = 0; i < 48; ++i)
            ASSERT_EQ(big.write(block), block.size());
    }
    int turns = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++turns; });
    ticker.start(0);
    migrate();
    ticker.stop();

    EXPECT_EQ(QFileInfo(path(QStringLiteral("user/firmware/big.bin"))).size(), qint64(48) << 20);
    EXPECT_FALSE(exists(QStringLiteral("firmware")));
    EXPECT_GT(turns, 20);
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
    // Newer than the file, as it is whenever the clock moves on between the two: it is still no
    // copy of the file, and the file must not be deleted for it.
    const std::filesystem::path folder = path(QStringLiteral("user/macro/b.txt")).toStdString();
    std::filesystem::last_write_time(folder, std::filesystem::last_write_time(folder) + std::chrono::hours(1));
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

// A copy that did not reach the disk whole is a failed copy: on a full disk every old file stays.
TEST_F(FolderMigrationTest, AFullDiskDeletesNothing)
{
    FullFileSystem disk(path(QStringLiteral("user")));
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    ASSERT_TRUE(disk.fill());
    // Small files: each is written in one piece, the case whose failure used to go unseen.
    write(QStringLiteral("macro/a.txt"), "a small macro");
    write(QStringLiteral("macro/sub/b.txt"), "another");

    migrate();

    EXPECT_EQ(read(QStringLiteral("macro/a.txt")), "a small macro");
    EXPECT_EQ(read(QStringLiteral("macro/sub/b.txt")), "another");
    ASSERT_EQ(console.size(), 2);
    EXPECT_TRUE(console[1].startsWith(QStringLiteral("移動エラー:macro - ")));
    EXPECT_TRUE(console[1].endsWith(QStringLiteral(": No space left on device"))) << console[1].toStdString();
}

// Links are not followed: what lies behind them is neither copied nor deleted.
TEST_F(FolderMigrationTest, FollowsNoSymbolicLinks)
{
    QTemporaryDir outside;
    ASSERT_TRUE(putFile(outside.filePath(QStringLiteral("secret.txt")), "s"));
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
    ASSERT_TRUE(putFile(secret, "s"));
    write(QStringLiteral("preset/p.txt"), "old");
    QDir().mkpath(path(QStringLiteral("user/preset")));
    ASSERT_TRUE(QFile::link(secret, path(QStringLiteral("user/preset/p.txt"))));

    migrate();

    EXPECT_EQ(fileContent(secret), "s");
    EXPECT_EQ(read(QStringLiteral("preset/p.txt")), "old");
    ASSERT_EQ(console.size(), 2);
    EXPECT_TRUE(console[1].startsWith(QStringLiteral("移動エラー:preset - ")));
}

}  // namespace
