/*
 * Runs uploadFile against an emulated device on COM30 whose FileStoreEmulator answers the
 * file-store commands, then checks what the store kept, which commands reached the device and
 * when, and the console lines. An upload announces path and size with FS:WRITE, sends the bytes as
 * base64 FS:DATA pieces of 128 bytes and closes with FS:END. The store's failure switches make it
 * refuse at chosen points. Each upload is awaited to its end with QCoro::waitFor, and
 * expectReleased then requires the port closed and no reply reader left running.
 */
#include "support/fileStoreEmulator.h"
#include "support/linkFixture.h"

#include "common/func/fileUpload.h"
#include "common/func/replyReader.h"
#include "common/func/timeSource.h"

#include <QCoroTask>
#include <QTemporaryDir>

namespace {

class Upload : public LinkFixture {
protected:
    void SetUp() override
    {
        // The base SetUp must run first: the device is added through the fixture's emulated ports,
        // and the store is bound to that device.
        LinkFixture::SetUp();
        device = &ports().addDevice(port, QStringLiteral("Raspberry Pi"), QStringLiteral("Pico2"));
        store = std::make_unique<FileStoreEmulator>(*device);
    }

    QString localFile(const QByteArray &content)
    {
        // The counter gives each call a fresh name (f1.dat, f2.dat, ...), so one case in a loop
        // never reads an earlier case's file.
        const QString path = dir.filePath(QStringLiteral("f%1.dat").arg(++files));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path;
    }

    static QByteArray sample(int size)
    {
        QByteArray data;
        // Each byte is (i * 37 + 11) mod 256, so the same size always gives the same data, and two
        // calls can be compared, as the path tests do.
        for (int i = 0; i < size; ++i)
            data.append(char((i * 37 + 11) & 0xFF));
        return data;
    }

    bool upload(const QByteArray &content, const QString &remote = QStringLiteral("/remote/preset.dat"))
    {
        // Blocks until the upload coroutine ends; the default remote path is the one the tests
        // read back from the store.
        return QCoro::waitFor(uploadFile(port, localFile(content), remote));
    }

    QList<QByteArray> dataCommands() const
    {
        QList<QByteArray> out;
        for (const QByteArray &c : device->receivedCommands())
            if (c.startsWith("FS:DATA:"))
                out.append(c);
        return out;
    }

    void expectReleased() const
    {
        // Checked after uploads that fail as well as those that succeed: the port must be closed
        // and the reply reader ended either way.
        EXPECT_EQ(ports().openPorts(), 0);
        EXPECT_EQ(ReplyReader::liveWorkers(), 0);
    }
    // The base accessor is non-const; the cast lets the const helpers above reach the emulated
    // ports.
    EmulatedSerialBackend &ports() const { return const_cast<Upload *>(this)->LinkFixture::ports(); }

    const QString port = QStringLiteral("COM30");
    DeviceEmulator *device = nullptr;
    std::unique_ptr<FileStoreEmulator> store;
    QTemporaryDir dir;
    int files = 0;
};

TEST_F(Upload, FilesArriveByteForByteInPiecesOf128)
{
    struct Case {
        int size;
        int pieces;
    };
    // Piece counts come from 128-byte pieces: 0 bytes send no FS:DATA, 129 bytes send 128 + 1, and
    // 1024 bytes send 8 full pieces.
    for (const Case c : {Case{0, 0}, Case{129, 2}, Case{1024, 8}}) {
        // Cleared for each case so that first() and last() see only this upload's commands.
        device->clearReceived();
        const QByteArray data = sample(c.size);
        ASSERT_TRUE(upload(data)) << c.size;
        EXPECT_EQ(store->files.value(QStringLiteral("/remote/preset.dat")), data);
        EXPECT_EQ(device->receivedCommands().first(), QByteArray("FS:WRITE:/remote/preset.dat:") + QByteArray::number(c.size) + ";");
        EXPECT_EQ(device->receivedCommands().last(), QByteArray("FS:END;"));
        const QList<QByteArray> pieces = dataCommands();
        ASSERT_EQ(pieces.size(), c.pieces);
        if (c.size == 129) {
            // 8 is the length of "FS:DATA:" and 1 is the closing semicolon; 128 bytes form 43
            // base64 groups, the last one padded, which gives 172 characters.
            EXPECT_EQ(pieces[0].size(), 8 + 172 + 1);  // a full piece is 172 base64 characters
            // The one leftover byte at offset 128 encodes to four characters, two of them padding.
            EXPECT_EQ(pieces[1].mid(8), QByteArray::fromRawData(data.constData() + 128, 1).toBase64() + ";");
            EXPECT_TRUE(pieces[1].endsWith("==;"));
        }
        expectReleased();
    }
    // An empty file: "FS:END;" follows 300 ms after the ready line was seen.
    device->clearReceived();
    ASSERT_TRUE(upload(QByteArray()));
    const auto &received = device->received();
    // Recorded times are scaled; dividing by scale turns the gap from the announce to FS:END back
    // into nominal milliseconds.
    const double gap = double(received.last().atMs - received.first().atMs) / scale;
    EXPECT_GE(gap, 590);
    EXPECT_LT(gap, 2000);  // not held on; a loaded machine's timers run late
}

TEST_F(Upload, RemotePathGetsItsLeadingSlashAndRepliesMayComeInPieces)
{
    // The store ends its replies with CR LF and sends them in fragments, so the reader must join
    // lines across blocks.
    store->crlf = true;
    store->splitReplies = true;
    ASSERT_TRUE(upload(sample(300), QStringLiteral("remote/preset.dat")));
    EXPECT_EQ(store->announcedPath(), QStringLiteral("/remote/preset.dat"));
    EXPECT_EQ(store->files.value(QStringLiteral("/remote/preset.dat")), sample(300));
    expectReleased();
}

TEST_F(Upload, RemotePathIsAnnouncedAsItStands)
{
    // Percent signs and digits in a path are the path's own, never placeholders.
    for (const QString &remote : {QStringLiteral("/a%2b"), QStringLiteral("/a%1b%2"), QStringLiteral("%1")}) {
        device->clearReceived();
        ASSERT_TRUE(upload(sample(10), remote)) << remote.toStdString();
        // The expected announce adds a leading slash only where the path lacks one, as "%1" does.
        const QString announced = remote.startsWith(QLatin1Char('/')) ? remote : QLatin1Char('/') + remote;
        EXPECT_EQ(device->receivedCommands().first(), "FS:WRITE:" + announced.toLatin1() + ":10;");
        EXPECT_EQ(store->files.value(announced), sample(10));
    }
}

TEST_F(Upload, ReadyAndErrorInOneBlockCountsAsReady)
{
    // An error line arrives in the same block as the ready line; the upload still goes on and
    // succeeds.
    store->readyExtra = "FS:ERROR:ignored\n";
    EXPECT_TRUE(upload(sample(10)));
}

TEST_F(Upload, DeviceFailuresGiveFalseWithTheirLines)
{
    struct Case {
        FileStoreEmulator::Failure failure;
        int failAtPiece;
        int size;
        QString line;
    };
    using F = FileStoreEmulator::Failure;
    // Each case sets where the store fails and the single console line expected; the store that
    // just goes quiet at the end must leave the console empty.
    const Case cases[] = {
        {F::ErrorOnAnnounce, 1, 100, QStringLiteral("Error from device: FS:ERROR:OPEN_FAILED")},
        {F::ErrorInData, 3, 16 * 128, QStringLiteral("Error during transfer: FS:ERROR:WRITE_FAILED")},
        // Seven pieces get no check during the data: the error is seen after "FS:END;".
        {F::ErrorInData, 3, 7 * 128, QStringLiteral("Error from device: FS:ERROR:WRITE_FAILED")},
        {F::PartialAtEnd, 1, 500, QStringLiteral("Error from device: FS:WRITE:PARTIAL")},
        {F::SilentAtEnd, 1, 10, QString()},
    };
    for (const Case &c : cases) {
        store->failure = c.failure;
        store->failAtPiece = c.failAtPiece;
        // Reset for each case so the console comparison sees only this case's lines.
        console.clear();
        device->clearReceived();
        EXPECT_FALSE(upload(sample(c.size))) << c.line.toStdString();
        if (c.line.isEmpty())
            EXPECT_TRUE(console.isEmpty());
        else
            EXPECT_EQ(console, QStringList{c.line});
        expectReleased();
    }
    // The transfer check after the 8th piece stops sending at once.
    store->failure = F::ErrorInData;
    store->failAtPiece = 3;
    device->clearReceived();
    // Sixteen pieces, with the error at piece 3: the error is found at the check after the eighth
    // piece, so exactly eight FS:DATA lines go out and FS:END is never sent.
    EXPECT_FALSE(upload(sample(16 * 128)));
    EXPECT_EQ(dataCommands().size(), 8);
    EXPECT_FALSE(device->receivedCommands().contains("FS:END;"));
}

TEST_F(Upload, NoReadyTimesOutAfterThirtyPolls)
{
    store->failure = FileStoreEmulator::Failure::NoReady;
    const qint64 start = monotonicMs();
    EXPECT_FALSE(upload(sample(10)));
    // Measured from the announce's recorded time, because the wait for ready starts only after the
    // announce.
    const double afterAnnounce = double(monotonicMs() - device->received().first().atMs) / scale;
    EXPECT_GE(afterAnnounce, 3250);
    EXPECT_LT(afterAnnounce, 10000);  // ends with the polls (a busy machine runs them late)
    EXPECT_GE(nominalSince(start), 3700);  // 200 (Pico2) + 200 before the announce
    EXPECT_EQ(console, QStringList{QStringLiteral("Device not ready - timeout waiting for READY")});
    // Only the FS:WRITE announce reached the device; no data is sent without ready.
    EXPECT_EQ(device->receivedCommands().size(), 1);
    expectReleased();
}

TEST_F(Upload, LocalFileAndPortProblems)
{
    // A local file that is missing fails the upload before the port is ever opened.
    EXPECT_FALSE(QCoro::waitFor(uploadFile(port, dir.filePath(QStringLiteral("missing.dat")), QStringLiteral("/a"))));
    EXPECT_EQ(console, QStringList{QStringLiteral("Failed to read local file")});
    EXPECT_EQ(device->totalOpens(), 0);

    console.clear();
    // A busy port fails the upload without adding a console line.
    device->busy = true;
    EXPECT_FALSE(upload(sample(10)));
    EXPECT_TRUE(console.isEmpty());
    device->busy = false;

    // The device vanishes on the first FS:DATA; 2000 bytes need 16 pieces, so it is lost
    // mid-transfer and the port error is the last console line.
    device->vanishOnCommand = "FS:DATA:";
    EXPECT_FALSE(upload(sample(2000)));
    ASSERT_FALSE(console.isEmpty());
    EXPECT_TRUE(console.last().startsWith(QStringLiteral("Serial port error: "))) << console.last().toStdString();
    expectReleased();
}

}  // namespace
