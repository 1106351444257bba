/*
 * Sends bytes into the device's file system over its serial port in the "FS:" protocol: announce
 * the path and size, wait for READY, stream base64 pieces, send END and wait for SUCCESS.
 * ReplyLines gathers the replies a ReplyReader collects into whole lines that each waiting step
 * searches for markers. A PortError thrown at any step ends the exchange with false.
 */
#include "common/func/fileUpload.h"

#include "common/func/boundedFileRead.h"
#include "common/func/console.h"
#include "common/func/dumpLineAssembler.h"
#include "common/func/linkSteps.h"
#include "common/func/portTurns.h"
#include "common/func/replyReader.h"
#include "common/func/timeSource.h"

#include <QFileInfo>
#include <QStringList>

namespace {

// Raw bytes per FS:DATA command, before base64: 128 bytes become 172 characters.
constexpr int pieceSize = 128;
// After every eighth piece the replies are checked, so a refused transfer stops within eight
// pieces.
constexpr int piecesPerCheck = 8;
// With 100 ms between polls, READY is looked for 30 times and the result 50 times.
constexpr int readyPolls = 30;
constexpr int resultPolls = 50;

// The device's reply lines, gathered from every block the reader delivered. A line cut by a block
// border is joined again, and the unfinished tail is looked at too, so a marker is never missed.
class ReplyLines {
public:
    explicit ReplyLines(ReplyReader &reader) : _reader(reader) {}

    // The first line that holds any of the markers, or a null text.
    QString find(std::initializer_list<const char *> markers)
    {
        collect();
        // The pending tail is searched too, so a marker whose line feed has not arrived yet is
        // still found.
        const QStringList candidates = _lines + QStringList{_assembler.pending()};
        // Lines are searched in arrival order and the markers in the given order for each, so the
        // earliest line holding any marker wins.
        for (const QString &line : candidates)
            for (const char *marker : markers)
                if (line.contains(QLatin1String(marker)))
                    return line;
        return QString();
    }

    void clear()
    {
        // Blocks already received are taken from the reader first, so replies that arrived before
        // the clear cannot show up after it.
        collect();
        _lines.clear();
        _assembler.clear();
    }

private:
    void collect()
    {
        // Bytes are read as Latin-1, one character per byte, so no reply fails decoding; blank
        // lines are dropped.
        for (const QByteArray &block : _reader.takeAll())
            for (const QString &line : _assembler.feed(QString::fromLatin1(block)))
                if (!line.trimmed().isEmpty())
                    _lines.append(line);
        // A reader failure surfaces as a PortError, which uploadData catches.
        if (_reader.failed())
            throw PortError(_reader.error().toStdString());
    }

    ReplyReader &_reader;
    DumpLineAssembler _assembler;
    QStringList _lines;
};

QCoro::Task<bool> waitForReady(ReplyLines &lines)
{
    for (int poll = 0; poll < readyPolls; ++poll) {
        // READY is checked before errors, so a poll that holds both succeeds.
        if (!lines.find({"FS:WRITE:READY"}).isNull())
            co_return true;
        const QString error = lines.find({"FS:ERROR:"});
        if (!error.isNull()) {
            consoleLine(QStringLiteral("Error from device: ") + error);
            co_return false;
        }
        co_await linkDelay(100);
    }
    consoleLine(QStringLiteral("Device not ready - timeout waiting for READY"));
    co_return false;
}

QCoro::Task<bool> sendPieces(SerialPort &port, ReplyLines &lines, const QByteArray &data)
{
    int sent = 0;
    for (qsizetype at = 0; at < data.size(); at += pieceSize) {
        // The last piece may be shorter; mid returns whatever remains.
        const QByteArray piece = data.mid(at, pieceSize).toBase64();
        writeCommand(port, QStringLiteral("FS:DATA:") + QString::fromLatin1(piece) + QLatin1Char(';'));
        co_await linkDelay(30);
        // After pieces 8, 16, ... an extra 50 ms pause comes before the check: 1000 bytes make 8
        // pieces and the check runs once, after the last.
        if (++sent % piecesPerCheck != 0)
            continue;
        co_await linkDelay(50);
        const QString problem = lines.find({"FS:ERROR:", "FS:WRITE:PARTIAL"});
        if (!problem.isNull()) {
            consoleLine(QStringLiteral("Error during transfer: ") + problem);
            co_return false;
        }
    }
    co_return true;
}

QCoro::Task<bool> waitForResult(ReplyLines &lines)
{
    for (int poll = 0; poll < resultPolls; ++poll) {
        // As in waitForReady, success is checked first, then an error or a PARTIAL report.
        if (!lines.find({"FS:WRITE:SUCCESS"}).isNull())
            co_return true;
        const QString problem = lines.find({"FS:ERROR:", "FS:WRITE:PARTIAL"});
        if (!problem.isNull()) {
            consoleLine(QStringLiteral("Error from device: ") + problem);
            co_return false;
        }
        co_await linkDelay(100);
    }
    // Unlike waitForReady, running out of polls here prints nothing.
    co_return false;
}

}  // namespace

QCoro::Task<bool> uploadFile(QString address, QString localPath, QString remotePath)
{
    // A missing file gets its own message before the bounded read.
    if (!QFileInfo::exists(localPath)) {
        consoleLine(QStringLiteral("Failed to read local file"));
        co_return false;
    }
    // Whatever the device can store is far below a firmware's size; a FIFO or a device at the path is
    // no file to send.
    const FileReadResult file = readFileBounded(localPath, largestFirmwareFile);
    if (!file.ok()) {
        consoleLine(QStringLiteral("Error reading local file: ") + file.error);
        co_return false;
    }
    co_return co_await uploadData(address, file.data, remotePath);
}

QCoro::Task<bool> uploadData(QString address, QByteArray data, QString remotePath)
{
    // "sd/x" becomes "/sd/x"; a path that already starts with "/" is kept.
    if (!remotePath.startsWith(QLatin1Char('/')))
        remotePath.prepend(QLatin1Char('/'));

    // turn and release are locals, so they last until the coroutine returns, after every step
    // below.
    const PortTurn turn = co_await waitForTurn(address);
    auto port = lookupPort(address);
    ReplyReader reader(port, 5000);
    // Declared after the reader, the release is destroyed before it.
    const PortRelease release(*port, &reader);
    ReplyLines lines(reader);
    bool stored = false;
    try {
        if (openAndConfigure(*port, PortOpenMode::ReadWrite)) {
            co_await pauseForFastProduct(*port);
            reader.start();
            co_await linkDelay(200);
            // The size announced is the raw byte count, not the length of the base64 text.
            writeCommand(*port, QStringLiteral("FS:WRITE:") + remotePath + QLatin1Char(':') + QString::number(data.size())
                                    + QLatin1Char(';'));
            co_await linkDelay(300);
            if (co_await waitForReady(lines)) {
                // Drops READY and every line before it, so only replies from the transfer are
                // searched from here on.
                lines.clear();
                if (co_await sendPieces(*port, lines, data)) {
                    co_await linkDelay(300);
                    writeCommand(*port, QStringLiteral("FS:END;"));
                    co_await linkDelay(300);
                    stored = co_await waitForResult(lines);
                }
            }
        }
    } catch (const PortError &e) {
        consoleLine(QStringLiteral("Serial port error: ") + errorText(e));
        stored = false;
    }
    co_return stored;
}
