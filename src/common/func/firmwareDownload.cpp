/*
 * Builds a firmware file's name, folder and web address, and downloads it into that folder.
 * downloadFirmware checks the device name, fetches with a time limit and a body cap, and passes
 * only a complete, non-empty, status-200 body to store, which creates the folder and writes
 * through writeFileSafely.
 */
#include "common/func/firmwareDownload.h"

#include "common/func/appLogger.h"
#include "common/func/boundedFileRead.h"
#include "common/func/safeFileWrite.h"
#include "common/func/versionFile.h"
#include "common/func/webAccess.h"

#include <QDir>
#include <QUrl>
#include <QUrlQuery>

namespace {

constexpr int downloadTimeoutMs = 10000;
// A firmware image is a few hundred kilobytes; anything near this is not one.
constexpr qint64 firmwareBodyCap = largestFirmwareFile;

// The text follows the colon directly.
void logError(const QString &text) { AppLogger::log(QStringLiteral("downloadLatestFirmware error:") + text); }

bool store(const QString &folder, const QString &fileName, const QByteArray &body)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        logError(QStringLiteral("cannot create ") + QDir::toNativeSeparators(folder));
        return false;
    }
    // The file's path is the folder joined with its name.
    const FileWriteResult written = writeFileSafely(QDir(folder).filePath(fileName), body);
    if (!written.ok())
        logError(written.error);
    return written.ok();
}

}  // namespace

// Product "Zorv-Corvel", version 3 and ".uf2" give "Zorv-Corvel-v3.uf2".
QString FirmwareFile::fileName() const { return productName + QStringLiteral("-v") + QString::number(version) + extension; }

QString FirmwareFile::folder() const
{
    return QDir(getCurrentFolder()).filePath(QStringLiteral("user/firmware/") + deviceName);
}

QString FirmwareFile::url() const
{
    // The file name is percent-encoded as one path segment, so a space or "#" in it cannot change
    // the address's structure.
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
    // A body cut off after the head is no response, so a partial file is never stored.
    const WebResponse response = co_await webGet(file.url(), WebLimits{.overallMs = downloadTimeoutMs, .bodyCap = firmwareBodyCap});
    // A timeout, a body past the cap or a network failure all leave the response incomplete and
    // are logged with its failure text.
    if (!response.complete) {
        logError(response.failure);
        co_return false;
    }
    // Any other status returns false without logging.
    if (response.status != 200)
        co_return false;
    if (response.body.isEmpty()) {
        logError(QStringLiteral("empty body (") + file.url() + QLatin1Char(')'));
        co_return false;
    }
    co_return store(file.folder(), file.fileName(), response.body);
}
