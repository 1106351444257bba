#include "common/func/boundedFileRead.h"
#include "common/func/picture.h"

#include <gtest/gtest.h>

namespace {

// The program's pictures are resources linked into the user-interface library: the bounded read takes
// them under the same cap as files on the disk.
TEST(ResourceRead, APictureResourceIsReadUnderItsCap)
{
    const QString picture = QStringLiteral(":/") + noImagePath;
    const FileReadResult read = readFileBounded(picture, largestPictureFile);
    EXPECT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_TRUE(read.data.startsWith("\x89PNG"));
    EXPECT_TRUE(readFileBounded(picture, 100).error.contains(QStringLiteral("larger than 100 bytes")));
    EXPECT_FALSE(readFileBounded(QStringLiteral(":/no/such/file"), 100).ok());
    EXPECT_FALSE(loadPicture(picture).isNull());
}

}  // namespace
