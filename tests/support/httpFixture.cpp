/*
 * Runs a loopback HTTP server that answers each request by the Answer registered for its path, and
 * a loopback port that never accepts. Each accepted socket collects bytes until the blank line
 * ending the head, then answer() records the target, looks the path up in _answers and writes by
 * the answer's kind. Streaming answers refill the socket from its bytesWritten signal and add each
 * body piece to _streamed. UnansweredPort fills a zero-length listening queue with one connection
 * it never accepts.
 */
#include "support/httpFixture.h"

#include "support/compression.h"

#include "common/func/timeSource.h"

#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

HttpFixture::HttpFixture(QObject *parent) : QObject(parent)
{
    // Port 0 lets the system pick a free port; base() reads it back through serverPort().
    _server.listen(QHostAddress::LocalHost, 0);
    connect(&_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = _server.nextPendingConnection()) {
            socket->setParent(this);
            // One buffer per socket, kept alive by the lambda's copy, because a request head can
            // arrive over several reads.
            auto buffer = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                *buffer += socket->readAll();
                // The head is complete at the blank line; no body is awaited, and the buffer is
                // emptied so the next request on this socket starts afresh.
                if (buffer->contains("\r\n\r\n")) {
                    const QByteArray request = *buffer;
                    buffer->clear();
                    answer(socket, request);
                }
            });
            // The socket itself is the context, so its own disconnect schedules its deletion.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString HttpFixture::base() const { return QStringLiteral("http://127.0.0.1:%1").arg(_server.serverPort()); }

QString HttpFixture::url(const QString &path) const { return base() + path; }

void HttpFixture::serve(const QString &path, int status, const QByteArray &body, const QList<QByteArray> &headers)
{
    // Keyed by path alone, so a later call for the same path replaces the earlier answer.
    _answers.insert(path, Answer{Answer::Serve, status, body, 0, headers});
}

void HttpFixture::serveGzip(const QString &path, int status, const QByteArray &body, Gzipped form)
{
    QByteArray sent = compressed(body, Wrapper::Gzip);
    // Only the compressed bytes are cut, so serve() announces the cut size: a 40-byte gzip stream
    // goes out as 20 bytes under Content-Length 20.
    if (form == Gzipped::CutInHalf)
        sent.truncate(sent.size() / 2);
    serve(path, status, sent, {"Content-Encoding: gzip"});
}

void HttpFixture::serveAfter(const QString &path, int delayMs, int status, const QByteArray &body)
{
    _answers.insert(path, Answer{Answer::Delayed, status, body, 0, {}, delayMs});
}

void HttpFixture::stream(const QString &path, int status, qint64 length)
{
    // A negative length here makes the head chunked and the stream endless.
    _answers.insert(path, Answer{Answer::Stream, status, {}, length, {}});
}

// Status and body are unused for stalls; the socket is accepted and left silent.
void HttpFixture::stall(const QString &path) { _answers.insert(path, Answer{Answer::Stall, 0, {}, 0, {}}); }

void HttpFixture::drop(const QString &path) { _answers.insert(path, Answer{Answer::Drop, 0, {}, 0, {}}); }

void HttpFixture::headThenStall(const QString &path, int status, qint64 announcedLength)
{
    _answers.insert(path, Answer{Answer::HeadThenStall, status, {}, announcedLength, {}});
}

void HttpFixture::headThenDrop(const QString &path, int status, qint64 announcedLength)
{
    _answers.insert(path, Answer{Answer::HeadThenDrop, status, {}, announcedLength, {}});
}

void HttpFixture::answer(QTcpSocket *socket, const QByteArray &request)
{
    // The request line "GET /a?x=1 HTTP/1.1" splits into words whose second is the target; a line
    // with no space gives an empty target.
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    const QString target = words.size() > 1 ? QString::fromLatin1(words[1]) : QString();
    _requests.append(target);
    // The query is dropped for the lookup, so "/a?x=1" finds the answer set for "/a", while
    // requests() keeps the full target.
    const QString path = QUrl(target).path();
    const auto found = _answers.constFind(path);
    // A path nobody registered answers 404 with a small body.
    const Answer a = found == _answers.constEnd() ? Answer{Answer::Serve, 404, "not found", 0, {}} : *found;
    // A negative length announces chunked transfer, any other an exact Content-Length; extra
    // headers follow the fixture's own, and every answer closes the connection.
    auto head = [&a](int status, qint64 length) {
        QByteArray text = QByteArray("HTTP/1.1 ") + QByteArray::number(status) + " X\r\nContent-Type: text/plain\r\n";
        text += length < 0 ? QByteArray("Transfer-Encoding: chunked\r\n")
                           : "Content-Length: " + QByteArray::number(length) + "\r\n";
        for (const QByteArray &line : a.headers)
            text += line + "\r\n";
        return text + "Connection: close\r\n\r\n";
    };
    switch (a.kind) {
    case Answer::Delayed:
        // The text is built now and sent after the scaled delay; with the socket as context, a
        // socket destroyed first cancels the send.
        QTimer::singleShot(scaledMs(a.delayMs), socket, [socket, text = head(a.status, a.body.size()) + a.body] {
            socket->write(text);
            socket->disconnectFromHost();
        });
        break;
    case Answer::Stream:
        socket->write(head(a.status, a.announcedLength));
        startStream(socket, a);
        break;
    case Answer::Serve:
        socket->write(head(a.status, a.body.size()) + a.body);
        socket->disconnectFromHost();
        break;
    case Answer::Stall:
        break;
    case Answer::Drop:
        // abort() resets at once, so the client sees the connection fail rather than end.
        socket->abort();
        break;
    case Answer::HeadThenStall:
    case Answer::HeadThenDrop:
        // Half the announced body goes out: 1000 announced sends 500 bytes; HeadThenStall then
        // keeps the connection open with nothing more.
        socket->write(head(a.status, a.announcedLength) + QByteArray(int(a.announcedLength / 2), 'x'));
        if (a.kind == Answer::HeadThenDrop)
            socket->disconnectFromHost();
        break;
    }
}

// Keeps a little queued in the socket and tops it up as the client reads, so what was sent tells how
// much the client took in.
void HttpFixture::startStream(QTcpSocket *socket, const Answer &a)
{
    // An endless stream is capped at endlessLimit (256 MiB) bytes, so a client that never stops
    // reading still ends.
    const bool endless = a.announcedLength < 0;
    // The remaining count is shared by every call of topUp, which runs again on each bytesWritten.
    auto left = std::make_shared<qint64>(endless ? endlessLimit : a.announcedLength);
    auto topUp = [this, socket, endless, left] {
        static const QByteArray piece(16 * 1024, 'x');
        // Writes 16 KiB pieces while less than 64 KiB waits in the socket: 40000 bytes go as
        // 16384, 16384 and 7232.
        while (*left > 0 && socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 64 * 1024) {
            const qint64 n = std::min<qint64>(piece.size(), *left);
            // Chunked framing is the size in hex, the data and CRLF, so a full piece is preceded
            // by "4000".
            if (endless)
                socket->write(QByteArray::number(n, 16) + "\r\n" + piece.left(int(n)) + "\r\n");
            else
                socket->write(piece.left(int(n)));
            *left -= n;
            // Only body bytes count, not the chunk framing.
            _streamed += n;
        }
        // Setting -1 makes the ending run once; later bytesWritten calls skip both the loop and
        // this block.
        if (*left == 0 && socket->state() == QAbstractSocket::ConnectedState) {
            *left = -1;  // said once
            if (endless)
                socket->write("0\r\n\r\n");
            socket->disconnectFromHost();
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, topUp);
    // The first call sends the opening pieces; later ones come from bytesWritten.
    topUp();
}

UnansweredPort::UnansweredPort()
{
    _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // A zero port in the address lets bind pick a free loopback port.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // A backlog of 0 leaves room for the filler alone; if any step fails, _port stays 0.
    if (::bind(_listener, reinterpret_cast<sockaddr *>(&address), size) != 0 || ::listen(_listener, 0) != 0
        || ::getsockname(_listener, reinterpret_cast<sockaddr *>(&address), &size) != 0)
        return;
    // getsockname filled the address with the port bind chose.
    _port = ntohs(address.sin_port);
    // One connection that is never taken fills the queue.
    _filler = ::socket(AF_INET, SOCK_STREAM, 0);
    ::connect(_filler, reinterpret_cast<sockaddr *>(&address), size);
}

UnansweredPort::~UnansweredPort()
{
    // Only descriptors that were opened are closed; either stays -1 when its socket call never
    // ran.
    if (_filler >= 0)
        ::close(_filler);
    if (_listener >= 0)
        ::close(_listener);
}

QString UnansweredPort::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:") + QString::number(_port) + path;
}
