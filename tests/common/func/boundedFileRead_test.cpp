#include "support/fakeBootDrives.h"
#include "support/testFiles.h"

#include "common/func/boundedFileRead.h"
#include "common/func/fileUpload.h"
#include "common/func/firmwareFlashing.h"
#include "common/func/picture.h"
#include "common/func/webAccess.h"
#include "core/channelFile.h"
#include "core/macroFolder.h"
#include "device/core/rp2354_preset_image.h"
#include "device/models/model_catalogue.h"

#include <QCoroTask>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class BoundedFileRead : public ::testing::Test {
protected:
    QString at(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(BoundedFileRead, ReadsARegularFileUpToItsCapAndFollowsALinkToOne)
{
    ASSERT_TRUE(putFile(at("a"), "12345"));
    ASSERT_TRUE(QFile::link(at("a"), at("link")));
    for (const char *name : {"a", "link"}) {
        const FileReadResult read = readFileBounded(at(QString::fromLatin1(name)), 5);
        EXPECT_TRUE(read.ok()) << name << ": " << read.error.toStdString();
        EXPECT_EQ(read.data, QByteArray("12345")) << name;
    }
    ASSERT_TRUE(putFile(at("empty"), ""));
    EXPECT_TRUE(readFileBounded(at("empty"), 5).ok());
}

// Whatever is not a small regular file is refused at once, with the cause in the error: nothing of it is
// read, nothing blocks.
TEST_F(BoundedFileRead, RefusesWhatIsNotASmallRegularFile)
{
    ASSERT_TRUE(putFile(at("big"), "123456"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), at("zero")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("fifo")).constData(), 0600), 0);
    QFile sparse(at("sparse"));
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(2) << 30));
    sparse.close();
    const struct {
        const char *name;
        const char *cause;
    } cases[] = {
        {"big", "larger than 5 bytes"}, {"zero", "not a regular file"}, {"fifo", "not a regular file"},
        {"sparse", "larger than 5 bytes"}, {".", "not a regular file"}, {"missing", "No such file"},
    };
    for (const auto &c : cases) {
        const FileReadResult read = readFileBounded(at(QString::fromLatin1(c.name)), 5);
        EXPECT_FALSE(read.ok()) << c.name;
        EXPECT_TRUE(read.data.isEmpty()) << c.name;
        EXPECT_TRUE(read.error.contains(QString::fromLatin1(c.cause))) << c.name << ": " << read.error.toStdString();
    }
}

// The program's pictures and licence texts are in its resources: they are read from there, under the
// same cap. The system's /proc files say they are empty and are read whole all the same.
// The program's pictures are resources of the user-interface library: their reading is tested with it.
TEST_F(BoundedFileRead, ReadsTheSystemsFilesThatSayTheyAreEmpty)
{
    ASSERT_EQ(QFileInfo(QStringLiteral("/proc/self/comm")).size(), 0);
    const FileReadResult comm = readFileBounded(QStringLiteral("/proc/self/comm"), largestSystemFile);
    EXPECT_TRUE(comm.ok()) << comm.error.toStdString();
    EXPECT_TRUE(comm.data.endsWith('\n') && comm.data.size() > 1) << comm.data.toStdString();
}

// Each reader of the program meets a device, a FIFO and a huge file where it expects its own file: it
// takes each as no file of its kind, at once, without waiting on the FIFO or reading the huge file.
TEST_F(BoundedFileRead, EveryReaderTakesWhatIsNoSmallRegularFileAsNoFile)
{
    FakeBootDrivesScope drives;
    ASSERT_TRUE(QDir().mkpath(at("drive")));
    const struct {
        const char *reader;
        std::function<bool(const QString &path)> refuses;
    } readers[] = {
        {"channel file", [](const QString &path) {
             const ChannelFileRead read = readChannelFile(path);
             return read.exists && !read.file && !read.error.isEmpty();
         }},
        {"macro file", [](const QString &path) {
             return !readMacroFileBytes(QFileInfo(path).path(), QFileInfo(path).fileName()).ok();
         }},
        {"preset file", [](const QString &path) { return presetFileRefusal(path, *presetImageRulesFor("zorv-ostrel")).has_value(); }},
        {"text file", [](const QString &path) { return QCoro::waitFor(ReadFile(path)).isEmpty(); }},
        {"picture", [](const QString &path) { return loadPicture(path).isNull(); }},
        {"file sent to a device",
         [](const QString &path) { return !QCoro::waitFor(uploadFile(QStringLiteral("COM7"), path, QStringLiteral("/p"))); }},
        {"firmware copied to a boot drive", [&](const QString &path) {
             return !QCoro::waitFor(uploadUF2(at("drive"), path))
                    && !QFileInfo::exists(at("drive/") + QFileInfo(path).fileName());
         }},
    };
    int made = 0;
    for (const OddFile &odd : oddFiles) {
        const QString path = at(QStringLiteral("odd") + QString::number(++made));
        ASSERT_TRUE(odd.make(path)) << odd.what;
        for (const auto &reader : readers)
            EXPECT_TRUE(reader.refuses(path)) << reader.reader << ", " << odd.what;
    }
}

}  // namespace
