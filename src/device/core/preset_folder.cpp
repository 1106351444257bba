#include "device/core/preset_folder.h"

#include "common/func/appLogger.h"
#include "common/func/safeFileWrite.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

QString presetFolderPath(const QString &workingFolder, const QString &deviceName)
{
    return userDeviceFolderPath(workingFolder, QStringLiteral("preset"), deviceName);
}

QString userDeviceFolderPath(const QString &workingFolder, const QString &kind, const QString &deviceName)
{
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9-]+$"));
    if (!plain.match(deviceName).hasMatch())
        return QString();
    return QDir::toNativeSeparators(QDir(workingFolder).filePath(QStringLiteral("user/") + kind + QLatin1Char('/') + deviceName));
}

QStringList listPresetFiles(const QString &folder)
{
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::NoSort);
    // Letter case does not part names that differ only in it; the plain order decides between those.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

bool isPlainFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control;
    });
}

bool isPortableFileName(const QString &name)
{
    // Windows takes these as devices whatever follows them after a dot (and spaces before it).
    static const QRegularExpression reserved(QStringLiteral("^(con|prn|aux|nul|(com|lpt)[1-9\u00b9\u00b2\u00b3]) *(\\..*)?$"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QString refused = QStringLiteral("<>:\"|?*");
    if (!isPlainFileName(name) || name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        return false;
    if (std::any_of(name.begin(), name.end(), [](QChar c) { return refused.contains(c); }))
        return false;
    return !reserved.match(name).hasMatch();
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    // The screen says only that the write failed; the log keeps why.
    const FileWriteResult written = writeFileSafely(path, bytes);
    if (!written.ok())
        AppLogger::log(QStringLiteral("Error saving file: ") + written.error);
    return written.ok();
}

bool removePresetFile(const QString &path)
{
    const QFileInfo target(path);
    if (!target.isSymLink() && !target.isFile())
        return false;
    return QFile::remove(path);
}
