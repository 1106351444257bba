/*
 * Drives downloadFirmware against the maker's site, served by a loopback HTTP fixture, and checks
 * three things: what lands under user/firmware/<device name> in the working folder, which requests
 * were made, and the application log. A good answer stores exactly the body under the firmware's
 * file name and replaces any older file. A 404 returns false and logs nothing. The interrupted,
 * cut, endless and linked cases each return false, store no new file and log one line starting
 * "downloadLatestFirmware error:".
 */
#include "support/compression.h"
#include "support/siteFixture.h"
#include "support/testFiles.h"

#include "common/func/firmwareDownload.h"
#include "common/func/timeSource.h"
#include "common/func/webAccess.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

// A working folder of its own and the maker's site on the loopback server.
class FirmwareDownload : public SiteFixture {
protected:
    // Hidden files are listed too, so a temporary file left behind by the download would show in
    // the comparisons.
    QStringList filesUnder(const QString &folder) const
    {
        QStringList names;
        for (const QFileInfo &f : QDir(work.filePath(folder)).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
            names.append(f.fileName());
        return names;
    }

    // Its values reappear in path and folder below: the device name as URL segment and folder, and
    // Zorv-Corvel-v25.hex as the file name.
    const FirmwareFile corvel25{QStringLiteral("zorv-corvel"), QStringLiteral("Zorv-Corvel"), QStringLiteral(".hex"), 25};
    const QString path = QStringLiteral("/product/zorv-corvel/firmware/Zorv-Corvel-v25.hex");
    const QString folder = QStringLiteral("user/firmware/zorv-corvel");
};

TEST_F(FirmwareDownload, WholeResponseReplacesOlderFile)
{
    // The older file is longer than the new body, so a write in place without truncation would
    // leave its tail and fail the comparison below.
    ASSERT_TRUE(QDir(work.path()).mkpath(folder));
    {
        QFile old(work.filePath(folder + QStringLiteral("/Zorv-Corvel-v25.hex")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older download that is much longer than the new one");
    }
    http.serve(path, 200, ":100000000C9434000C9446000C9446000C944600D8\n");
    EXPECT_TRUE(QCoro::waitFor(downloadFirmware(corvel25)));

    // A single entry: the new file took the old one's name, and nothing else was left behind.
    EXPECT_EQ(filesUnder(folder), QStringList{QStringLiteral("Zorv-Corvel-v25.hex")});
    QFile stored(work.filePath(folder + QStringLiteral("/Zorv-Corvel-v25.hex")));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), QByteArray(":100000000C9434000C9446000C9446000C944600D8\n"));
    ASSERT_EQ(http.requests().size(), 1);
    // The server sees the firmware path with exactly this query string appended.
    EXPECT_EQ(http.requests().first(), path + QStringLiteral("?q=%7Bhttp%7D"));
    EXPECT_TRUE(logMessages().isEmpty());
}

TEST_F(FirmwareDownload, OtherStatusWritesAndReportsNothing)
{
    http.serve(path, 404, "<html>gone</html>");
    EXPECT_FALSE(QCoro::waitFor(downloadFirmware(corvel25)));
    // Not even the top folder is created, so folders are made only once a usable answer is in
    // hand.
    EXPECT_FALSE(QDir(work.filePath(QStringLiteral("user"))).exists());
    EXPECT_TRUE(logMessages().isEmpty());
}

TEST_F(FirmwareDownload, InterruptedDownloadLeavesNothing)
{
    struct Case {
        const char *what;
        std::function<void()> arrange;
    };
    // The cases are a body that stalls after the headers (promised length 100000), a dropped
    // connection, no answer, a body labelled gzip that is not gzip, and an empty body.
    const Case cases[] = {
        {"body never completes", [&] { http.headThenStall(path, 200, 100000); }},
        {"connection dropped", [&] { http.drop(path); }},
        {"no answer at all", [&] { http.stall(path); }},
        {"body that cannot be decoded", [&] { http.serve(path, 200, "not gzip", {"Content-Encoding: gzip"}); }},
        {"empty body", [&] { http.serve(path, 200, ""); }},
    };
    for (const Case &c : cases) {
        // Cleared for each case so the log size counts only this case's line.
        AppLogger::clear();
        c.arrange();
        EXPECT_FALSE(QCoro::waitFor(downloadFirmware(corvel25))) << c.what;
        EXPECT_TRUE(filesUnder(folder).isEmpty()) << c.what;
        const QStringList log = logMessages();
        ASSERT_EQ(log.size(), 1) << c.what;
        EXPECT_TRUE(log.first().startsWith(QStringLiteral("downloadLatestFirmware error:"))) << c.what;
    }
}

// A firmware image cut inside its gzip stream would be flashed as half a firmware: it is no download.
TEST_F(FirmwareDownload, ACompressedImageIsStoredOnlyWhenItsStreamEnded)
{
    // The fixture gzips the image and cuts the stream in half; this must be reported as a stream
    // that did not end, not stored as a shorter file.
    const QByteArray image = varied(554545);
    http.serveGzip(path, 200, image, HttpFixture::Gzipped::CutInHalf);
    EXPECT_FALSE(QCoro::waitFor(downloadFirmware(corvel25)));
    EXPECT_TRUE(filesUnder(folder).isEmpty());
    const QStringList log = logMessages();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log.first().startsWith(QStringLiteral("downloadLatestFirmware error:"))) << log.first().toStdString();
    EXPECT_TRUE(log.first().contains(QStringLiteral("stream did not end"))) << log.first().toStdString();

    AppLogger::clear();
    // The same image served whole is stored byte for byte.
    http.serveGzip(path, 200, image);
    EXPECT_TRUE(QCoro::waitFor(downloadFirmware(corvel25)));
    EXPECT_TRUE(fileContent(work.filePath(folder + QStringLiteral("/Zorv-Corvel-v25.hex"))) == image);
    EXPECT_TRUE(logMessages().isEmpty());
}

// A server that never stops sending is cut off at 64 MiB, long before the download's time is up.
TEST_F(FirmwareDownload, EndlessBodyIsCutOffAtTheCap)
{
    // 64 << 20 is 67108864 bytes, the figure the log line must name.
    constexpr qint64 cap = qint64(64) << 20;
    // The cap, not the time limit, must end the body: a slow machine (a sanitizer build under load)
    // may need longer than the 10 s limit to stream 64 MiB over loopback, so the limit is stretched.
    setTimeScale(6.0);
    // The fixture streams the body without end.
    http.stream(path, 200, -1);
    const bool stored = QCoro::waitFor(downloadFirmware(corvel25));
    // The scale is restored before the checks, so a failing expectation does not leave the
    // stretched timing in place.
    setTimeScale(scale);
    EXPECT_FALSE(stored);
    EXPECT_TRUE(filesUnder(folder).isEmpty());
    // Bytes already in flight may pass the cap; up to 16 MiB beyond it is allowed.
    EXPECT_LT(http.streamedBytes(), cap + (qint64(16) << 20));
    const QStringList log = logMessages();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log.first().startsWith(QStringLiteral("downloadLatestFirmware error:"))) << log.first().toStdString();
    EXPECT_TRUE(log.first().contains(QString::number(cap))) << log.first().toStdString();
}

TEST_F(FirmwareDownload, WritesNothingThroughALinkAtTheTarget)
{
    // The target name is a symbolic link to a file outside the working folder. The download must
    // fail, leave the outside file unchanged and keep the link itself.
    QTemporaryDir outside;
    const QString secret = outside.filePath(QStringLiteral("secret.hex"));
    ASSERT_TRUE(putFile(secret, "s"));
    ASSERT_TRUE(QDir(work.path()).mkpath(folder));
    const QString target = work.filePath(folder + QStringLiteral("/Zorv-Corvel-v25.hex"));
    ASSERT_TRUE(QFile::link(secret, target));
    http.serve(path, 200, ":00000001FF\n");

    EXPECT_FALSE(QCoro::waitFor(downloadFirmware(corvel25)));
    EXPECT_EQ(fileContent(secret), "s");
    EXPECT_TRUE(QFileInfo(target).isSymLink());
    EXPECT_EQ(filesUnder(folder), QStringList{QStringLiteral("Zorv-Corvel-v25.hex")});
    const QStringList log = logMessages();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log.first().startsWith(QStringLiteral("downloadLatestFirmware error:"))) << log.first().toStdString();
}

TEST_F(FirmwareDownload, UnusableDeviceNameAsksTheWebNothing)
{
    FirmwareFile file = corvel25;
    // A device name that climbs out of the firmware folder is refused before any request is sent
    // or any folder is made.
    file.deviceName = QStringLiteral("../zorv-corvel");
    EXPECT_FALSE(QCoro::waitFor(downloadFirmware(file)));
    EXPECT_TRUE(http.requests().isEmpty());
    EXPECT_FALSE(QDir(work.filePath(QStringLiteral("user"))).exists());
}

}  // namespace
