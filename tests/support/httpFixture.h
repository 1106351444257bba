#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTcpServer>

// A small HTTP server on the loopback interface for tests: each path answers with a status and a
// body, stalls (accepts and sends nothing), drops the connection, sends its head and then stalls, or
// streams a generated body as fast as the client takes it.
class HttpFixture : public QObject {
    Q_OBJECT
public:
    explicit HttpFixture(QObject *parent = nullptr);

    QString url(const QString &path) const;  // "http://127.0.0.1:PORT" + path
    QString base() const;
    // Extra header lines, such as "Content-Encoding: gzip", go after the fixture's own.
    void serve(const QString &path, int status, const QByteArray &body, const QList<QByteArray> &headers = {});
    // The body gzip-compressed under "Content-Encoding: gzip", whole or cut off halfway through its
    // stream; either way the Content-Length matches the bytes sent, so only the stream tells the cut.
    enum class Gzipped { Whole, CutInHalf };
    void serveGzip(const QString &path, int status, const QByteArray &body, Gzipped form = Gzipped::Whole);
    void stall(const QString &path);
    void drop(const QString &path);
    void headThenStall(const QString &path, int status, qint64 announcedLength);
    // Sends the head and half the announced body, then closes the connection.
    void headThenDrop(const QString &path, int status, qint64 announcedLength);
    // Answers like serve() once `delayMs` (nominal, scaled by the time source) have passed.
    void serveAfter(const QString &path, int delayMs, int status, const QByteArray &body);
    // Streams a body of `length` bytes with that Content-Length, or, with a negative length, a chunked
    // body that never ends (the fixture gives up by itself after `endlessLimit` bytes).
    void stream(const QString &path, int status, qint64 length);
    static constexpr qint64 endlessLimit = qint64(256) << 20;
    // Body bytes that the streaming answers handed to the operating system so far.
    qint64 streamedBytes() const { return _streamed; }
    // Paths requested so far, query included, in order.
    QStringList requests() const { return _requests; }

private:
    struct Answer {
        enum Kind { Serve, Stall, Drop, HeadThenStall, HeadThenDrop, Stream, Delayed } kind = Serve;
        int status = 200;
        QByteArray body;
        qint64 announcedLength = 0;
        QList<QByteArray> headers;
        int delayMs = 0;
    };
    void answer(QTcpSocket *socket, const QByteArray &request);
    void startStream(QTcpSocket *socket, const Answer &a);

    QTcpServer _server;
    QMap<QString, Answer> _answers;
    QStringList _requests;
    qint64 _streamed = 0;
};

// A loopback port whose connections never complete: its listening queue is full and the system drops
// every further attempt, so a client waits as it would for a host that does not answer.
class UnansweredPort {
public:
    UnansweredPort();
    ~UnansweredPort();
    UnansweredPort(const UnansweredPort &) = delete;
    UnansweredPort &operator=(const UnansweredPort &) = delete;

    QString url(const QString &path) const;

private:
    int _listener = -1;
    int _filler = -1;
    quint16 _port = 0;
};
