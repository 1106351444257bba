#include "common/func/webAccess.h"

#include "common/func/appLogger.h"
#include "common/func/bodyDecoding.h"
#include "common/func/boundedFileRead.h"
#include "common/func/console.h"
#include "common/func/timeSource.h"
#include "common/func/waker.h"
#include "platform/core/urlOpener.h"

#include <QCoroSignal>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <functional>
#include <memory>
#include <optional>

namespace {

const QString realSite = QStringLiteral("https://www.zorvane.com");

QString &siteOverride()
{
    static QString base;
    return base;
}

WebClientMaker &clientMakerOverride()
{
    static WebClientMaker make;
    return make;
}

std::unique_ptr<QNetworkAccessManager> webClient()
{
    const WebClientMaker &make = clientMakerOverride();
    return make ? make() : std::make_unique<QNetworkAccessManager>();
}

// The operating system's code for the one socket failure Qt names unambiguously; Qt's own number
// for the others, whose system cause Qt does not pass on.
QString socketCode(QNetworkReply::NetworkError e)
{
    switch (e) {
    case QNetworkReply::ConnectionRefusedError:
        return QString::number(ECONNREFUSED);
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        return QString::number(int(e));
    default:
        return QString();
    }
}

// The error Qt sets for an HTTP status of 400 or more. A response that carries its status's own error
// is an answer with a body; any other error (a body Qt could not decode, a broken connection) fails.
QNetworkReply::NetworkError errorOfStatus(int status)
{
    switch (status) {
    case 400:
    case 418:
        return QNetworkReply::ProtocolInvalidOperationError;
    case 401:
        return QNetworkReply::AuthenticationRequiredError;
    case 403:
        return QNetworkReply::ContentAccessDenied;
    case 404:
        return QNetworkReply::ContentNotFoundError;
    case 405:
        return QNetworkReply::ContentOperationNotPermittedError;
    case 407:
        return QNetworkReply::ProxyAuthenticationRequiredError;
    case 409:
        return QNetworkReply::ContentConflictError;
    case 410:
        return QNetworkReply::ContentGoneError;
    case 500:
        return QNetworkReply::InternalServerError;
    case 501:
        return QNetworkReply::OperationNotImplementedError;
    case 503:
        return QNetworkReply::ServiceUnavailableError;
    default:
        if (status > 500)
            return QNetworkReply::UnknownServerError;
        if (status >= 400)
            return QNetworkReply::UnknownContentError;
        return QNetworkReply::NoError;
    }
}

// Qt's own buffer for a reply: it stops reading from the network when this much waits unread.
constexpr qint64 replyBufferBytes = 256 * 1024;

// What the reply's signals have told so far.
struct ReplyProgress {
    bool sent = false;
    bool head = false;
    bool finished = false;
    bool tooLarge = false;
    bool undecodable = false;
    bool bodyStarted = false;
    qint64 received = 0;                // body bytes as they came, before decoding
    BodyDecoder decoder{QByteArray()};  // replaced by the head's own once it arrives
    QByteArray body;                    // decoded
};

// The body's length as the head announced it, when it did.
std::optional<qint64> announcedLength(QNetworkReply *reply)
{
    bool known = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    return known ? std::optional<qint64>(length) : std::nullopt;
}

// Resumes once: at the reply's next signal, or after `realMs`. The waker is this call's own and is
// woken at most once, so no queued resume can reach a wait that has ended.
QCoro::Task<> nextReplySignal(QNetworkReply *reply, int realMs)
{
    Waker waker;
    bool fired = false;
    const auto fire = [&] {
        if (!fired) {
            fired = true;
            waker.wake();
        }
    };
    QObject::connect(reply, &QNetworkReply::requestSent, &waker, fire);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &waker, fire);
    QObject::connect(reply, &QNetworkReply::finished, &waker, fire);
    QTimer::singleShot(realMs, Qt::PreciseTimer, &waker, fire);
    co_await qCoro(&waker, &Waker::woke);
}

// True once done() holds; false when the monotonic clock reaches the deadline first.
QCoro::Task<bool> waitForReply(QNetworkReply *reply, std::function<bool()> done, qint64 deadline)
{
    while (!done()) {
        const qint64 left = deadline - monotonicMs();
        if (left <= 0)
            co_return false;
        co_await nextReplySignal(reply, int(left));
    }
    co_return true;
}

QString failureOf(QNetworkReply *reply, const QString &address)
{
    const QNetworkReply::NetworkError error = reply->error();
    const QString tail = QStringLiteral(" (") + address + QLatin1Char(')');
    if (error == QNetworkReply::SslHandshakeFailedError)
        return QStringLiteral("handshake:") + reply->errorString() + tail;
    if (error == QNetworkReply::TimeoutError || error == QNetworkReply::OperationCanceledError)
        return QStringLiteral("timeout:") + reply->errorString() + tail;
    const QString code = socketCode(error);
    if (!code.isEmpty())
        return QStringLiteral("socket:") + code + QLatin1Char(' ') + reply->errorString() + tail;
    return QStringLiteral("error:") + QString::number(int(error)) + QLatin1Char(' ') + reply->errorString() + tail;
}

// Qt now and then finishes a reply without an error when the server closed the connection before the
// announced body was whole: such a body is cut off, as it is when Qt says so.
QString cutOffFailure(qint64 received, qint64 announced, const QString &address)
{
    return QStringLiteral("socket:") + socketCode(QNetworkReply::RemoteHostClosedError)
           + QStringLiteral(" connection closed after ") + QString::number(received) + QStringLiteral(" of ")
           + QString::number(announced) + QStringLiteral(" body bytes (") + address + QLatin1Char(')');
}

QString undecodedFailure(const BodyDecoder &decoder, const QString &address)
{
    return QStringLiteral("error:BodyNotDecoded ") + decoder.error() + QStringLiteral(" (") + address + QLatin1Char(')');
}

}  // namespace

QString makerSiteBase() { return siteOverride().isEmpty() ? realSite : siteOverride(); }

void setMakerSiteBaseForTests(const QString &base) { siteOverride() = base; }

void setWebClientMakerForTests(WebClientMaker make) { clientMakerOverride() = std::move(make); }

QString makerSiteUrl(const QString &path) { return makerSiteBase() + path; }

QCoro::Task<WebResponse> webGet(QString address, WebLimits limits)
{
    WebResponse response;
    // The client goes with this step, and with it every connection still open.
    const std::unique_ptr<QNetworkAccessManager> client = webClient();
    QNetworkRequest request{QUrl(address)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Asked for by name, a compressed body comes as it was sent, and is decoded here, where a stream
    // that stopped early is told from a whole one.
    request.setRawHeader(QByteArrayLiteral("Accept-Encoding"), BodyDecoder::acceptedEncodings());
    QNetworkReply *reply = client->get(request);
    reply->setReadBufferSize(replyBufferBytes);

    ReplyProgress progress;
    QObject listening;  // the connections below end with this step
    const auto cutOff = [&] {
        progress.tooLarge = true;
        progress.body.clear();
        reply->abort();
    };
    // The body is taken in and decoded as it comes, so no more than the cap and one buffer is ever
    // held.
    const auto takeBody = [&] {
        if (progress.tooLarge || progress.undecodable || !reply->isOpen())  // an aborted reply has nothing more to read
            return;
        progress.bodyStarted = true;
        const QByteArray piece = reply->readAll();
        progress.received += piece.size();
        switch (progress.decoder.feed(piece, progress.body, limits.bodyCap)) {
        case BodyDecoder::Fed::Ok:
            break;
        case BodyDecoder::Fed::TooLarge:
            cutOff();
            break;
        case BodyDecoder::Fed::Undecodable:
            progress.undecodable = true;
            progress.body.clear();
            reply->abort();
            break;
        }
    };
    QObject::connect(reply, &QNetworkReply::requestSent, &listening, [&] { progress.sent = true; });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &listening, [&] {
        if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            return;
        progress.sent = progress.head = true;
        if (!progress.bodyStarted)  // the body's own head decides how it is decoded, once
            progress.decoder = BodyDecoder(reply->rawHeader(QByteArrayLiteral("Content-Encoding")));
        if (announcedLength(reply).value_or(0) > limits.bodyCap)
            cutOff();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &listening, takeBody);
    QObject::connect(reply, &QNetworkReply::finished, &listening, [&] {
        takeBody();
        progress.finished = true;
    });

    // Named conditions: g++ 12 mishandles temporaries with destructors inside a co_await expression.
    const std::function<bool()> opened = [&] { return progress.sent || progress.head || progress.finished; };
    const std::function<bool()> headArrived = [&] { return progress.head || progress.finished; };
    const std::function<bool()> bodyArrived = [&] { return progress.finished; };
    const auto deadline = [](int ms) { return monotonicMs() + scaledMs(ms); };
    QString late;
    if (limits.overallMs > 0) {
        if (!co_await waitForReply(reply, bodyArrived, deadline(limits.overallMs)))
            late = progress.head ? QStringLiteral("body not received in time") : QStringLiteral("no response in time");
    } else if (!co_await waitForReply(reply, opened, deadline(limits.connectMs))) {
        late = QStringLiteral("no connection in time");
    } else if (!co_await waitForReply(reply, headArrived, deadline(limits.headMs))) {
        late = QStringLiteral("no response in time");
    } else if (!co_await waitForReply(reply, bodyArrived, deadline(limits.bodyMs))) {
        late = QStringLiteral("body not received in time");
    }

    if (!late.isEmpty()) {
        reply->abort();
        response.failure = QStringLiteral("timeout:") + late + QStringLiteral(" (") + address + QLatin1Char(')');
        co_return response;
    }
    if (progress.tooLarge) {
        response.failure = QStringLiteral("error:BodyTooLarge more than ") + QString::number(limits.bodyCap)
                           + QStringLiteral(" bytes (") + address + QLatin1Char(')');
        co_return response;
    }
    if (progress.undecodable) {
        response.failure = undecodedFailure(progress.decoder, address);
        co_return response;
    }
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool answered = response.status != 0 && reply->error() == errorOfStatus(response.status);
    if (!answered) {
        response.failure = failureOf(reply, address);
        co_return response;
    }
    if (const std::optional<qint64> announced = announcedLength(reply); announced && progress.received < *announced) {
        response.failure = cutOffFailure(progress.received, *announced, address);
        co_return response;
    }
    if (!progress.decoder.finish()) {
        response.failure = undecodedFailure(progress.decoder, address);
        co_return response;
    }
    response.body = std::move(progress.body);
    response.complete = true;
    co_return response;
}

QCoro::Task<QString> fetchWebData(QString address)
{
    const WebResponse response = co_await webGet(address);
    if (!response.complete) {
        AppLogger::log(QStringLiteral("fetchWebData ") + response.failure);
        co_return QString();
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(response.body);
    if (decoder.hasError()) {
        AppLogger::log(QStringLiteral("fetchWebData error:FormatException malformed UTF-8 (") + address + QLatin1Char(')'));
        co_return QString();
    }
    co_return text;
}

QCoro::Task<bool> webAccess(QString address)
{
    const QUrl url(address);
    if (!url.isValid() || !urlOpener()->open(url)) {
        consoleLine(QStringLiteral("Could not launch ") + address);
        co_return false;
    }
    co_return true;
}

QString getCurrentFolder() { return QDir::toNativeSeparators(QDir::currentPath()); }

QCoro::Task<QString> ReadFile(QString path)
{
    // Nothing for a file that is missing, or is not a text file of the program's (a FIFO, a device, a
    // file past the cap).
    const FileReadResult read = readFileBounded(path, largestTextFile);
    co_return QString::fromUtf8(read.data);
}
