#include "common/func/appLogger.h"
#include "common/func/appSettings.h"

#include "support/consoleCapture.h"
#include "support/fifoUnblocker.h"
#include "support/fullFileSystem.h"
#include "support/testFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <csignal>
#include <functional>
#include <memory>

namespace {

TEST(AppSettings, IntegersStoredAtOnceAndZeroWhenAbsent)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    AppSettings::useFileForTests(path);
    for (const QString &key : {SettingKey::displayMode, SettingKey::language, SettingKey::taskTrayMode,
                               SettingKey::deepSeekMode})
        EXPECT_EQ(AppSettings::read(key), 0) << key.toStdString();

    EXPECT_TRUE(AppSettings::store(SettingKey::deepSeekMode, 1));
    EXPECT_TRUE(AppSettings::store(SettingKey::language, 1));
    EXPECT_TRUE(QFile::exists(path));  // written when it changes, not at exit
    EXPECT_EQ(AppSettings::read(SettingKey::deepSeekMode), 1);
    EXPECT_EQ(AppSettings::read(SettingKey::language), 1);
    EXPECT_TRUE(AppSettings::store(SettingKey::language, 0));
    EXPECT_EQ(AppSettings::read(SettingKey::language), 0);

    // A file edited by hand with a word where a number belongs reads as absent.
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("displayMode=dark\n");
    }
    EXPECT_EQ(AppSettings::read(SettingKey::displayMode), 0);
    AppSettings::useFileForTests(QString());
}

// Anything but a regular file, or a link to one, at the settings file is neither read nor written:
// the settings read as their defaults, the log and the console say why, a store fails and nothing
// at the path or behind a link is replaced (as root, the store's writer would rename its file over
// a link's target, a device node included; its reader would wait for ever on a FIFO).
TEST(AppSettings, OnlyARegularFileAtTheSettingsFileIsReadOrWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    const QString node = dir.filePath(QStringLiteral("node"));
    const QString folder = dir.filePath(QStringLiteral("folder"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const bool haveNode = ::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto linkTo = [&](const QString &target) { return QFile::link(target, path); };
    const struct {
        const char *what;
        std::function<bool()> make;
        const char *cause;
    } cases[] = {
        {"a FIFO", [&] { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }, "not a regular file"},
        {"a link to a FIFO", [&] { return linkTo(fifo); }, "a link to something other than a regular file"},
        {"a link to a device node", [&] { return haveNode && linkTo(node); }, "a link to something other than a regular file"},
        {"a link to a folder", [&] { return linkTo(folder); }, "a link to something other than a regular file"},
        {"a link to nothing", [&] { return linkTo(dir.filePath(QStringLiteral("gone"))); }, "a link to nothing"},
        {"a folder", [&] { return QDir().mkpath(path); }, "not a regular file"},
        {"a file larger than settings ever are",
         [&] { return putFile(path, "[General]\nlanguage=1\n" + QByteArray(1 << 20, ';')); }, "larger than"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        QDir(path).removeRecursively();
        if (!c.make()) {
            if (!haveNode && QLatin1String(c.what).contains(QLatin1String("device")))
                continue;  // no device nodes may be made here
            ADD_FAILURE() << "could not make it";
            continue;
        }
        const QString before = whatStandsAt(path);
        const QByteArray targetBefore = QFileInfo(path).isFile() ? fileContent(path) : QByteArray();
        AppSettings::useFileForTests(path);
        AppLogger::clear();
        ConsoleCapture console;
        {
            FifoUnblocker unblockFile(path), unblockTarget(fifo);
            EXPECT_EQ(AppSettings::read(SettingKey::language), 0);
            EXPECT_EQ(AppSettings::read(SettingKey::displayMode), 0);
            EXPECT_FALSE(AppSettings::store(SettingKey::language, 1));
        }
        ASSERT_EQ(AppLogger::logs().size(), 2) << AppLogger::logs().join(u'\n').toStdString();
        for (const QString &line : AppLogger::logs()) {
            EXPECT_TRUE(line.contains(path) && line.contains(QLatin1String(c.cause))) << line.toStdString();
            EXPECT_TRUE(console.lines.contains(line.mid(line.indexOf(QStringLiteral("] ")) + 2))) << line.toStdString();
        }
        EXPECT_TRUE(AppLogger::logs().first().contains(QStringLiteral("defaults"))) << AppLogger::logs().first().toStdString();
        EXPECT_EQ(whatStandsAt(path), before);
        if (QFileInfo(path).isFile()) {
            EXPECT_EQ(fileContent(path), targetBefore);
        }
        EXPECT_EQ(whatStandsAt(fifo).section(u' ', 0, 0), QStringLiteral("10000")) << "the FIFO is still one";
        if (haveNode) {
            EXPECT_EQ(whatStandsAt(node).section(u' ', 0, 0), QStringLiteral("20000")) << "the device node is still one";
        }
        EXPECT_TRUE(QFileInfo(folder).isDir());
    }
    // A link to a regular file is the user's way of keeping the file elsewhere: read and written.
    QFile::remove(path);
    QDir(path).removeRecursively();
    const QString kept = dir.filePath(QStringLiteral("kept.ini"));
    ASSERT_TRUE(putFile(kept, "[General]\nlanguage=1\n"));
    ASSERT_TRUE(QFile::link(kept, path));
    AppSettings::useFileForTests(path);
    EXPECT_EQ(AppSettings::read(SettingKey::language), 1);
    EXPECT_TRUE(AppSettings::store(SettingKey::displayMode, 1));
    EXPECT_EQ(AppSettings::read(SettingKey::displayMode), 1);
    AppSettings::useFileForTests(QString());
    AppLogger::clear();
}

// Makes every file write of this process fail while it lives, as a full disk does, even for root.
class FileSizeLimitScope {
public:
    FileSizeLimitScope()
    {
        getrlimit(RLIMIT_FSIZE, &_previous);
        _previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = _previous;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FileSizeLimitScope()
    {
        setrlimit(RLIMIT_FSIZE, &_previous);
        std::signal(SIGXFSZ, _previousHandler);
    }

private:
    rlimit _previous{};
    void (*_previousHandler)(int) = nullptr;
};

// With a store that cannot be written, the failure is told and the value read back is the one
// really stored, not the one that was asked for (the settings store keeps unsaved values in memory
// for its next reader).
TEST(AppSettings, AFailedStoreIsLoggedAndLeavesTheStoredValue)
{
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const struct {
        const char *what;
        QString file;
        bool fullDisk;
    } cases[] = {
        {"folder cannot be made", blocker + QStringLiteral("/settings.ini"), false},
        {"disk refuses to write", dir.filePath(QStringLiteral("settings.ini")), true},
    };
    for (const auto &c : cases) {
        AppLogger::clear();
        AppSettings::useFileForTests(c.file);
        const int stored = AppSettings::read(SettingKey::language);
        bool written = true;
        if (c.fullDisk) {
            ASSERT_TRUE(AppSettings::store(SettingKey::language, 1)) << c.what;
            FileSizeLimitScope full;
            written = AppSettings::store(SettingKey::language, 0);
        } else {
            written = AppSettings::store(SettingKey::language, 1);
        }
        EXPECT_FALSE(written) << c.what;
        EXPECT_EQ(AppSettings::read(SettingKey::language), c.fullDisk ? 1 : stored) << c.what;
        ASSERT_EQ(AppLogger::logs().size(), 1) << c.what;
        EXPECT_TRUE(AppLogger::logs().first().contains(QStringLiteral("language"))) << AppLogger::logs().first().toStdString();
    }
    AppSettings::useFileForTests(QString());
    AppLogger::clear();
}

// On a disk that is really full the store keeps its file as it was: a setting written before is
// still read back, and the failed write says so.
TEST(AppSettings, AFullDiskKeepsTheStoredSettings)
{
    QTemporaryDir dir;
    FullFileSystem disk(dir.filePath(QStringLiteral("disk")));
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    const QString path = QDir(disk.folder()).filePath(QStringLiteral("settings.ini"));
    AppSettings::useFileForTests(path);
    ASSERT_TRUE(AppSettings::store(SettingKey::language, 1));
    const QByteArray stored = fileContent(path);
    ASSERT_TRUE(disk.fill());
    EXPECT_FALSE(AppSettings::store(SettingKey::displayMode, 1));
    EXPECT_EQ(fileContent(path), stored);
    EXPECT_EQ(AppSettings::read(SettingKey::language), 1);
    EXPECT_EQ(AppSettings::read(SettingKey::displayMode), 0);
    AppSettings::useFileForTests(QString());
    AppLogger::clear();
}

}  // namespace
