#include "common/func/appSettings.h"

#include "common/func/appLogger.h"
#include "common/func/decimalNumber.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace {

// Four integers take a few dozen bytes; a settings file past this is not the program's.
constexpr qint64 largestSettingsFile = qint64(64) << 10;

QString &testFile()
{
    static QString path;
    return path;
}

// The file the settings live in, or nothing where the platform keeps them elsewhere (the
// registry). Only this file is read: the store's other places (a file for the whole maker, the
// system's) are not the program's own, and each would need the same check.
std::optional<QString> storeFile()
{
    if (!testFile().isEmpty())
        return testFile();
#ifdef Q_OS_WIN
    return std::nullopt;
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Zorvane/Tovrelin.conf");
#endif
}

// Why what stands at `path` is not for the store to open, or nothing: no file yet, a regular file,
// or a link to one. The store's reader blocks on a FIFO, reads a device without end, and its writer
// renames a new file over whatever a link points to; so anything else is refused before either runs.
std::optional<QString> refusalAt(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0) {
        // Nothing there (nor, with ENOTDIR, a folder to hold it): a first store makes it, or fails on its own.
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    const bool link = S_ISLNK(status.st_mode);
    if (link && ::stat(name.constData(), &status) != 0)
        return QStringLiteral("a link to nothing that can be read (") + QString::fromLocal8Bit(std::strerror(errno))
               + QLatin1Char(')');
    if (!S_ISREG(status.st_mode))
        return link ? QStringLiteral("a link to something other than a regular file")
                    : QStringLiteral("not a regular file");
    if (status.st_size > largestSettingsFile)
        return QStringLiteral("larger than ") + QString::number(largestSettingsFile) + QStringLiteral(" bytes");
    return std::nullopt;
}

// The refusal of the store's file and of the lock file its writer takes beside it, with the path.
std::optional<QString> storeRefusal(const QString &file)
{
    for (const QString &path : {file, file + QStringLiteral(".lock")})
        if (const std::optional<QString> why = refusalAt(path))
            return QDir::toNativeSeparators(path) + QStringLiteral(": ") + *why;
    return std::nullopt;
}

// The refusal last said, so that the four settings read one after another at the start say it once.
QString &reportedRefusal()
{
    static QString reported;
    return reported;
}

void reportRefusal(const QString &refusal)
{
    if (refusal == reportedRefusal())
        return;
    reportedRefusal() = refusal;
    AppLogger::log(QStringLiteral("settings not read, the defaults are used: ") + refusal);
}

// The store, or nothing (with the reason) when its file must not be opened.
std::unique_ptr<QSettings> openStore(QString *refusal)
{
    const std::optional<QString> file = storeFile();
    if (!file)
        return std::make_unique<QSettings>(QStringLiteral("Zorvane"), QStringLiteral("Tovrelin"));
    if (const std::optional<QString> why = storeRefusal(*file)) {
        *refusal = *why;
        return nullptr;
    }
    return std::make_unique<QSettings>(*file, QSettings::IniFormat);
}

int deepSeek = 0;
int taskTray = 0;

}  // namespace

int AppSettings::read(const QString &key)
{
    QString refusal;
    const auto settings = openStore(&refusal);
    if (!settings) {
        reportRefusal(refusal);
        return 0;
    }
    reportedRefusal().clear();
    // The store writes a plain decimal number; anything else in its place reads as the default.
    return readDecimalInt(settings->value(key).toString(), {DecimalSign::Minus, DecimalBlanks::Ascii}).value_or(0);
}

bool AppSettings::store(const QString &key, int value)
{
    QString refusal;
    auto settings = openStore(&refusal);
    if (!settings) {
        AppLogger::log(QStringLiteral("settings store failed: ") + key + QLatin1Char('=') + QString::number(value)
                       + QStringLiteral(" was not written, and nothing was replaced: ") + refusal);
        return false;
    }
    const QVariant before = settings->value(key);
    settings->setValue(key, value);
    settings->sync();
    if (settings->status() == QSettings::NoError)
        return true;
    // The store keeps an unsaved value in memory for its next reader; put back what is on disk.
    if (before.isValid())
        settings->setValue(key, before);
    else
        settings->remove(key);
    settings->sync();
    AppLogger::log(QStringLiteral("settings store failed: ") + key + QLatin1Char('=') + QString::number(value)
                   + QStringLiteral(" could not be written to ") + QDir::toNativeSeparators(settings->fileName()));
    return false;
}

void AppSettings::useFileForTests(const QString &path)
{
    testFile() = path;
    reportedRefusal().clear();  // another file: its refusal is said anew
}

int deepSeekMode() { return deepSeek; }
void setDeepSeekMode(int mode) { deepSeek = mode; }
int taskTrayMode() { return taskTray; }
void setTaskTrayMode(int mode) { taskTray = mode; }
