#include "support/httpFixture.h"

#include <QTcpSocket>
#include <QUrl>

HttpFixture::HttpFixture(QObject *parent) : QObject(parent)
{
    _server.listen(QHostAddress::LocalHost, 0);
    connect(&_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = _server.nextPendingConnection()) {
            socket->setParent(this);
            auto buffer = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                *buffer += socket->readAll();
                if (buffer->contains("\r\n\r\n")) {
                    const QByteArray request = *buffer;
                    buffer->clear();
                    answer(socket, request);
                }
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString HttpFixture::base() const { return QStringLiteral("http://127.0.0.1:%1").arg(_server.serverPort()); }

QString HttpFixture::url(const QString &path) const { return base() + path; }

void HttpFixture::serve(const QString &path, int status, const QByteArray &body)
{
    _answers.insert(path, Answer{Answer::Serve, status, body, 0});
}

void HttpFixture::stall(const QString &path) { _answers.insert(path, Answer{Answer::Stall, 0, {}, 0}); }

void HttpFixture::drop(const QString &path) { _answers.insert(path, Answer{Answer::Drop, 0, {}, 0}); }

void HttpFixture::headThenStall(const QString &path, int status, qint64 announcedLength)
{
    _answers.insert(path, Answer{Answer::HeadThenStall, status, {}, announcedLength});
}

void HttpFixture::headThenDrop(const QString &path, int status, qint64 announcedLength)
{
    _answers.insert(path, Answer{Answer::HeadThenDrop, status, {}, announcedLength});
}

void HttpFixture::answer(QTcpSocket *socket, const QByteArray &request)
{
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    const QString target = words.size() > 1 ? QString::fromLatin1(words[1]) : QString();
    _requests.append(target);
    const QString path = QUrl(target).path();
    const auto found = _answers.constFind(path);
    const Answer a = found == _answers.constEnd() ? Answer{Answer::Serve, 404, "not found", 0} : *found;
    auto head = [](int status, qint64 length) {
        return QByteArray("HTTP/1.1 ") + QByteArray::number(status) + " X\r\nContent-Type: text/plain\r\nContent-Length: "
               + QByteArray::number(length) + "\r\nConnection: close\r\n\r\n";
    };
    switch (a.kind) {
    case Answer::Serve:
        socket->write(head(a.status, a.body.size()) + a.body);
        socket->disconnectFromHost();
        break;
    case Answer::Stall:
        break;
    case Answer::Drop:
        socket->abort();
        break;
    case Answer::HeadThenStall:
    case Answer::HeadThenDrop:
        socket->write(head(a.status, a.announcedLength) + QByteArray(int(a.announcedLength / 2), 'x'));
        if (a.kind == Answer::HeadThenDrop)
            socket->disconnectFromHost();
        break;
    }
}
