/*
 * Pure helpers for the firmware page: they build a model's firmware folder path, list and merge
 * its entries, compare versions and pick the texts for a flash's end. Every text comes from the
 * current language's tables, except the reset failure, which is a fixed English string.
 */
#include "core/firmwareFolder.h"

#include "common/func/serialLink.h"
#include "i18n/localeSettings.h"

#include <QDir>

QString firmwareFolder(const QString &workFolder, const QString &deviceName, const QString &separator)
{
    return workFolder + separator + QStringLiteral("user") + separator + QStringLiteral("firmware") + separator
           + deviceName;
}

QStringList firmwareEntries(const QString &folder)
{
    QDir dir(folder);
    // mkpath(".") creates the folder and any missing parents; if that fails, the list is empty
    // rather than an error.
    if (!dir.mkpath(QStringLiteral(".")))
        return {};
    QStringList names;
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                             QDir::Unsorted)) {
        // Hidden and System entries are listed, so this file would otherwise appear.
        if (name != QStringLiteral(".DS_Store"))
            names.append(name);
    }
    return names;
}

void appendOnce(QStringList &fileList, const QStringList &names)
{
    for (const QString &name : names) {
        if (!fileList.contains(name))
            fileList.append(name);
    }
}

bool firmwareUpdateNeeded(int deviceVersion, int latestVersion)
{
    // noAnswer needs the update whatever latestVersion is, even when no published version is
    // known.
    return deviceVersion == noAnswer || deviceVersion < latestVersion;
}

QString flashStopText(FlashResult::Stop stop)
{
    switch (stop) {
    case FlashResult::Stop::ResetFailed:
        return QStringLiteral("MPU Reset error");
    case FlashResult::Stop::NoDfuDevice:
        return texts().firm.noDfuDevice;
    case FlashResult::Stop::NoBootPort:
        return texts().firm.noBootPort;
    case FlashResult::Stop::NoBootDrive:
        return texts().firm.noBootDrive;
    // None has no message; it and any value outside the enum give the empty string below.
    case FlashResult::Stop::None:
        break;
    }
    return QString();
}

QString flashOutcomeText(const FlashResult &result)
{
    return result.written() ? texts().firm.completeUpdate : texts().main2.writeError;
}
