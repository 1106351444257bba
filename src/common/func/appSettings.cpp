#include "common/func/appSettings.h"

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

void AppSettings::store(const QString &key, int value)
{
    auto settings = openStore();
    settings->setValue(key, value);
    settings->sync();
}

void AppSettings::useFileForTests(const QString &path) { testFile() = path; }

int deepSeekMode() { return deepSeek; }
void setDeepSeekMode(int mode) { deepSeek = mode; }
int taskTrayMode() { return taskTray; }
void setTaskTrayMode(int mode) { taskTray = mode; }
