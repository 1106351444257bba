#include "device/core/preset_folder.h"

#include "support/qtPrinters.h"
#include "support/testFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(PresetFolder, TypedNamesAreNamesNotPaths)
{
    struct Case {
        QString name;
        bool ok;
    };
    const Case cases[] = {
        {"left hand", true}, {"v2.dat", true}, {".hidden", true}, {"プリセット", true}, {"..x", true},
        {"", false}, {".", false}, {"..", false}, {"a/b", false}, {"../up", false}, {"a\\b", false},
        {"/abs", false}, {"tab\tname", false}, {"line\nbreak", false}, {QString(QChar(0x7f)), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isPlainFileName(c.name), c.ok) << c.name.toStdString();
}

// A name typed for a new file must also be one that Windows keeps as it is, so the file can move
// between systems: no device name (with any extension, in any case), none of its refused
// characters, no trailing dot or space. Beyond those it is the plain-name rule.
TEST(PresetFolder, TypedNamesForNewFilesSuitEverySystem)
{
    struct Case {
        QString name;
        bool ok;
    };
    const Case cases[] = {
        {"left hand", true}, {"v2.dat", true}, {".hidden", true}, {"プリセット", true}, {"console", true},
        {"com10", true}, {"lpt0", true}, {"nul_x", true}, {"mycon", true}, {"a.con", true}, {"c o n", true},
        {"CON", false}, {"con", false}, {"Prn", false}, {"AUX", false}, {"nul", false}, {"NUL.txt", false},
        {"con.tar.gz", false}, {"COM1", false}, {"com9.dat", false}, {"LPT1", false}, {"lpt9", false},
        {"con .txt", false}, {"COM¹", false}, {"a:b", false}, {"a<b", false}, {"a>b", false},
        {"say \"hi\"", false}, {"a|b", false}, {"what?", false}, {"*", false}, {"ends.", false},
        {"ends ", false}, {"", false}, {"..", false}, {"a/b", false}, {"a\\b", false}, {"tab\tname", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isPortableFileName(c.name), c.ok) << c.name.toStdString();
}

TEST(PresetFolder, PathOfADeviceFolder)
{
    EXPECT_EQ(QDir::fromNativeSeparators(presetFolderPath("/work", "zorv-pellin2")),
              QStringLiteral("/work/user/preset/zorv-pellin2"));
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
    EXPECT_EQ(listPresetFiles(folder), (QStringList{".dot", "A", "a", "b", "c.dat"}));

    // A folder that cannot be made lists nothing.
    ASSERT_TRUE(putFile(QDir(work.path()).filePath("plain"), "x"));
    EXPECT_EQ(listPresetFiles(QDir(work.path()).filePath("plain/sub")), QStringList());
}

TEST(PresetFolder, WritesWholeFilesAndNeverThroughALink)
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
    EXPECT_FALSE(writeFileAtomically(dir.filePath("planted"), "evil"));
    EXPECT_EQ(fileContent(outside), QByteArray("keep"));

    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    EXPECT_FALSE(writeFileAtomically(dir.filePath("folder"), "x"));
    EXPECT_FALSE(writeFileAtomically(dir.filePath("missing/x"), "x"));

    EXPECT_TRUE(removePresetFile(dir.filePath("planted")));  // the link goes, its target stays
    EXPECT_EQ(fileContent(outside), QByteArray("keep"));
    EXPECT_TRUE(removePresetFile(target));
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_FALSE(removePresetFile(target));
    EXPECT_FALSE(removePresetFile(dir.filePath("folder")));
    EXPECT_TRUE(QDir(dir.filePath("folder")).exists());
}

}  // namespace
