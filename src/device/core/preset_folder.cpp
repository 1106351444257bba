#include "device/core/preset_folder.h"

#include "common/func/appLogger.h"
#include "common/func/safeFileWrite.h"
#include "i18n/fileTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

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

bool isPortableFileName(const QString &name) { return !portableFileNameFault(name); }

std::optional<FileNameFault> portableFileNameFault(const QString &name)
{
    // Windows takes these as devices whatever follows them after a dot (and spaces before it).
    static const QRegularExpression reserved(QStringLiteral("^(con|prn|aux|nul|(com|lpt)[1-9\u00b9\u00b2\u00b3]) *(\\..*)?$"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QString refused = QStringLiteral("<>:\"|?*");
    auto any = [&name](auto test) { return std::any_of(name.begin(), name.end(), test); };
    if (name.isEmpty())
        return FileNameFault::Empty;
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return FileNameFault::DotName;
    if (any([](QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); }))
        return FileNameFault::Separator;
    if (any([](QChar c) { return c.category() == QChar::Other_Control; }))
        return FileNameFault::Control;
    if (any([](QChar c) { return refused.contains(c); }))
        return FileNameFault::ReservedChar;
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        return FileNameFault::TrailingDot;
    if (reserved.match(name).hasMatch())
        return FileNameFault::ReservedName;
    return std::nullopt;
}

QString fileNameRefusalText(const QString &name)
{
    const std::optional<FileNameFault> fault = portableFileNameFault(name);
    if (!fault)
        return QString();
    const FileTexts &t = fileTexts();
    switch (*fault) {
    case FileNameFault::Empty:  // never shown: an empty answer saves nothing and says nothing
        return QString();
    case FileNameFault::DotName:
        return t.nameDot;
    case FileNameFault::Separator:
        return t.nameSeparator;
    case FileNameFault::Control:
        return t.nameControl;
    case FileNameFault::ReservedChar:
        return t.nameReservedChar;
    case FileNameFault::TrailingDot:
        return t.nameTrailing;
    case FileNameFault::ReservedName:
        break;
    }
    // The reserved word itself, as typed, without what follows it.
    return fillIn(t.nameReserved, {{"name", name.section(QLatin1Char('.'), 0, 0).trimmed()}});
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    return writeUserFile(path, bytes) == FileFault::None;
}

FileFault writeUserFile(const QString &path, const QByteArray &bytes)
{
    // The screen names the cause; the log keeps the system's words and the path.
    const FileWriteResult written = writeFileSafely(path, bytes);
    if (!written.ok())
        AppLogger::log(QStringLiteral("Error saving file: ") + written.error);
    return written.fault;
}

bool removePresetFile(const QString &path) { return removeUserFile(path) == FileFault::None; }

FileFault removeUserFile(const QString &path)
{
    const QFileInfo target(path);
    FileFault fault = FileFault::None;
    QString reason;
    if (!target.exists() && !target.isSymLink()) {
        fault = FileFault::NotFound;
        reason = QStringLiteral("no such file");
    } else if (!target.isSymLink() && !target.isFile()) {
        fault = FileFault::NotRegularFile;
        reason = QStringLiteral("not a regular file");
    } else if (::unlink(QFile::encodeName(path).constData()) != 0) {
        const int error = errno;
        fault = fileFaultOfSystemError(error);
        reason = QString::fromLocal8Bit(std::strerror(error));
    }
    if (fault != FileFault::None)
        AppLogger::log(QStringLiteral("Error deleting file: ") + path + QStringLiteral(": ") + reason);
    return fault;
}
