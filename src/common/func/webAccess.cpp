#include "common/func/webAccess.h"

#include "common/func/appLogger.h"
#include "common/func/console.h"
#include "common/func/timeSource.h"
#include "common/func/waker.h"

#include <QCoroSignal>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

namespace {

const QString realSite = QStringLiteral("https://www.zorvane.com");

QString &siteOverride()
{
    static QString base;
    return base;
}

QString socketLike(QNetworkReply::NetworkError e)
{
    switch (e) {
    case QNetworkReply::ConnectionRefusedError:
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

}  // namespace

QString makerSiteBase() { return siteOverride().isEmpty() ? realSite : siteOverride(); }

void setMakerSiteBaseForTests(const QString &base) { siteOverride() = base; }

QString makerSiteUrl(const QString &path) { return makerSiteBase() + path; }

QCoro::Task<WebResponse> webGet(QString address, int overallLimitMs)
{
    WebResponse response;
    QNetworkAccessManager client;
    QNetworkRequest request{QUrl(address)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QPointer<QNetworkReply> reply = client.get(request);
    bool headSeen = false;
    bool finished = false;
    Waker waker;
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &waker, [&] {
        headSeen = headSeen || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        waker.wake();
    });
    QObject::connect(reply, &QNetworkReply::finished, &waker, [&] {
        finished = true;
        waker.wake();
    });

    // Named conditions: g++ 12 mishandles temporaries with destructors inside a co_await expression.
    const std::function<bool()> headArrived = [&] { return headSeen || finished; };
    const std::function<bool()> bodyArrived = [&] { return finished; };
    const bool headInTime = overallLimitMs > 0 || co_await waker.waitFor(headArrived, 6000);
    const bool bodyInTime = headInTime && co_await waker.waitFor(bodyArrived, overallLimitMs > 0 ? overallLimitMs : 5000);
    if (!bodyInTime) {
        reply->abort();
        response.failure = QStringLiteral("timeout:%1 (%2)")
                               .arg(headSeen ? QStringLiteral("body not received in time")
                                               : QStringLiteral("no response in time"),
                                    address);
    } else {
        response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QNetworkReply::NetworkError error = reply->error();
        // An HTTP error status still carries a body, which is the answer; a connection that breaks,
        // even after the head, fails.
        const bool fromHttpStatus = (error > 200 && error < 300) || (error > 400 && error < 500);
        const bool transportFailure = error != QNetworkReply::NoError && !(fromHttpStatus && response.status != 0);
        if (transportFailure) {
            const QString code = socketLike(error);
            if (error == QNetworkReply::SslHandshakeFailedError)
                response.failure = QStringLiteral("handshake:%1 (%2)").arg(reply->errorString(), address);
            else if (error == QNetworkReply::TimeoutError || error == QNetworkReply::OperationCanceledError)
                response.failure = QStringLiteral("timeout:%1 (%2)").arg(reply->errorString(), address);
            else if (!code.isEmpty())
                response.failure = QStringLiteral("socket:%1 %2 (%3)").arg(code, reply->errorString(), address);
            else
                response.failure = QStringLiteral("error:%1 %2 (%3)").arg(int(error)).arg(reply->errorString(), address);
        } else {
            response.body = reply->readAll();
            response.complete = true;
        }
    }
    if (reply)
        reply->deleteLater();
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
        AppLogger::log(QStringLiteral("fetchWebData error:FormatException malformed UTF-8 (%1)").arg(address));
        co_return QString();
    }
    co_return text;
}

QCoro::Task<bool> webAccess(QString address)
{
    const QUrl url(address);
    if (!url.isValid() || !QDesktopServices::openUrl(url)) {
        consoleLine(QStringLiteral("Could not launch ") + address);
        co_return false;
    }
    co_return true;
}

QString getCurrentFolder() { return QDir::toNativeSeparators(QDir::currentPath()); }

QCoro::Task<QString> ReadFile(QString path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        co_return QString();
    co_return QString::fromUtf8(file.readAll());
}
