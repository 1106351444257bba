#include "common/func/appLogger.h"
#include "common/func/appSettings.h"

#include "support/fullFileSystem.h"
#include "support/testFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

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
