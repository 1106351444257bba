#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTcpServer>

// A small HTTP server on the loopback interface for tests: each path answers with a status and a
// body, stalls (accepts and sends nothing), drops the connection, or sends its head and then stalls.
class HttpFixture : public QObject {
    Q_OBJECT
public:
    explicit HttpFixture(QObject *parent = nullptr);

    QString url(const QString &path) const;  // "http://127.0.0.1:PORT" + path
    QString base() const;
    void serve(const QString &path, int status, const QByteArray &body);
    void stall(const QString &path);
    void drop(const QString &path);
    void headThenStall(const QString &path, int status, qint64 announcedLength);
    // Sends the head and half the announced body, then closes the connection.
    void headThenDrop(const QString &path, int status, qint64 announcedLength);
    // Paths requested so far, query included, in order.
    QStringList requests() const { return _requests; }

private:
    struct Answer {
        enum Kind { Serve, Stall, Drop, HeadThenStall, HeadThenDrop } kind = Serve;
        int status = 200;
        QByteArray body;
        qint64 announcedLength = 0;
    };
    void answer(QTcpSocket *socket, const QByteArray &request);

    QTcpServer _server;
    QMap<QString, Answer> _answers;
    QStringList _requests;
};
