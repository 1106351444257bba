#include "support/testFiles.h"

#include "common/func/boundedFileRead.h"

#include <QFile>
#include <QTemporaryDir>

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

}  // namespace
