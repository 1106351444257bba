#include "common/func/appSettings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(AppSettings, IntegersStoredAtOnceAndZeroWhenAbsent)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    AppSettings::useFileForTests(path);
    for (const QString &key : {SettingKey::displayMode, SettingKey::language, SettingKey::taskTrayMode,
                               SettingKey::deepSeekMode})
        EXPECT_EQ(AppSettings::read(key), 0) << key.toStdString();

    AppSettings::store(SettingKey::deepSeekMode, 1);
    AppSettings::store(SettingKey::language, 1);
    EXPECT_TRUE(QFile::exists(path));  // written when it changes, not at exit
    EXPECT_EQ(AppSettings::read(SettingKey::deepSeekMode), 1);
    EXPECT_EQ(AppSettings::read(SettingKey::language), 1);
    AppSettings::store(SettingKey::language, 0);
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

}  // namespace
