#include "common/func/firmwareDownload.h"

#include "common/func/appLogger.h"
#include "common/func/versionFile.h"
#include "common/func/waker.h"
#include "common/func/webAccess.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>
#include <QUrl>
#include <QUrlQuery>

namespace {

constexpr int downloadTimeoutMs = 10000;

void logError(const QString &text) { AppLogger::log(QStringLiteral("downloadLatestFirmware error:") + text); }

// What came back: the status and the body, or the reason why no whole response came.
struct Download {
    int status = 0;
    QByteArray body;
    QString failure;  // empty when the whole response arrived
};

// One GET that gives up after the time-out as a whole. Unlike a text fetch, a connection that breaks
// after the head is a failure here: a cut body must never pass for a firmware file.
QCoro::Task<Download> fetchWhole(QString address)
{
    Download result;
    QNetworkAccessManager client;
    QNetworkRequest request{QUrl(address)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QPointer<QNetworkReply> reply = client.get(request);
    Waker waker;
    bool finished = false;
    QObject::connect(reply, &QNetworkReply::finished, &waker, [&] {
        finished = true;
        waker.wake();
    });
    if (!co_await waker.waitFor([&] { return finished; }, downloadTimeoutMs)) {
        reply->abort();
        result.failure = QStringLiteral("timeout (") + address + QLatin1Char(')');
    } else {
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Qt reports an HTTP error status as an error too, and such a response is simply not stored;
        // but with status 200 or no status at all, any error means the body is not whole.
        const bool usableStatus = result.status == 0 || result.status == 200;
        if (reply->error() != QNetworkReply::NoError && usableStatus)
            result.failure = reply->errorString() + QStringLiteral(" (") + address + QLatin1Char(')');
        else
            result.body = reply->readAll();
    }
    if (reply)
        reply->deleteLater();
    co_return result;
}

// Writes the whole body under a temporary name and renames it into place; false with a log line when
// any step fails.
bool storeAtomically(const QString &folder, const QString &fileName, const QByteArray &body)
{
    if (!QDir().mkpath(folder)) {
        logError(QStringLiteral("cannot create ") + QDir::toNativeSeparators(folder));
        return false;
    }
    QSaveFile out(QDir(folder).filePath(fileName));
    if (!out.open(QIODevice::WriteOnly) || out.write(body) != body.size() || !out.commit()) {
        logError(out.errorString() + QStringLiteral(" (") + QDir::toNativeSeparators(out.fileName()) + QLatin1Char(')'));
        return false;
    }
    return true;
}

}  // namespace

QString FirmwareFile::fileName() const { return productName + QStringLiteral("-v") + QString::number(version) + extension; }

QString FirmwareFile::folder() const
{
    return QDir(getCurrentFolder()).filePath(QStringLiteral("user/firmware/") + deviceName);
}

QString FirmwareFile::url() const
{
    QUrl address(productFileUrl(deviceName, QStringLiteral("/firmware/") +
                                                QString::fromLatin1(QUrl::toPercentEncoding(fileName()))));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("q"), QStringLiteral("{http}"));
    address.setQuery(query);
    return address.toString(QUrl::FullyEncoded);
}

QCoro::Task<bool> downloadFirmware(FirmwareFile file)
{
    if (!isUsableDeviceName(file.deviceName)) {
        logError(QStringLiteral("unusable device name"));
        co_return false;
    }
    const Download response = co_await fetchWhole(file.url());
    if (!response.failure.isEmpty()) {
        logError(response.failure);
        co_return false;
    }
    if (response.status != 200)
        co_return false;
    co_return storeAtomically(file.folder(), file.fileName(), response.body);
}
