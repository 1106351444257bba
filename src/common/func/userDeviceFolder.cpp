/*
 * Checks a device name against a plain pattern, turns it into that device's user folder path, and
 * lists the folder's files in one fixed order; a rejected name gives an empty path, which then
 * lists as nothing.
 */
#include "common/func/userDeviceFolder.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

QString userDeviceFolderPath(const QString &workingFolder, const QString &kind, const QString &deviceName)
{
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9-]+$"));
    if (!plain.match(deviceName).hasMatch())
        return QString();
    return QDir::toNativeSeparators(QDir(workingFolder).filePath(QStringLiteral("user/") + kind + QLatin1Char('/') + deviceName));
}

QStringList listUserFiles(const QString &folder)
{
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::NoSort);
    // Letter case does not part names that differ only in it; the plain order decides between those.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        // Folding puts "a" before "B"; "Ab" and "ab" are equal when folded, so the plain compare
        // decides between them and the order comes out the same on every listing.
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}
