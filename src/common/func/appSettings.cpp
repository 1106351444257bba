#include "common/func/appSettings.h"

#include "common/func/appLogger.h"

#include <QDir>
#include <QSettings>

#include <memory>

namespace {

QString &testFile()
{
    static QString path;
    return path;
}

std::unique_ptr<QSettings> openStore()
{
    if (!testFile().isEmpty())
        return std::make_unique<QSettings>(testFile(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QStringLiteral("Zorvane"), QStringLiteral("Tovrelin"));
}

int deepSeek = 0;
int taskTray = 0;

}  // namespace

int AppSettings::read(const QString &key)
{
    bool ok = false;
    const int value = openStore()->value(key).toInt(&ok);
    return ok ? value : 0;
}

bool AppSettings::store(const QString &key, int value)
{
    auto settings = openStore();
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

void AppSettings::useFileForTests(const QString &path) { testFile() = path; }

int deepSeekMode() { return deepSeek; }
void setDeepSeekMode(int mode) { deepSeek = mode; }
int taskTrayMode() { return taskTray; }
void setTaskTrayMode(int mode) { taskTray = mode; }
