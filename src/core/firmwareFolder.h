#pragma once

#include "common/func/firmwareFlashing.h"

#include <QString>
#include <QStringList>

// What the firmware update page decides without drawing: where a model's firmware files lie, which
// of them it lists, whether the device needs the published version, and the words for an outcome.

// The working folder followed by "user", "firmware" and the device name, joined with `separator`.
QString firmwareFolder(const QString &workFolder, const QString &deviceName, const QString &separator);

// Creates the folder (with its parents) and gives the names of its entries in the order the file
// system gives them, ".DS_Store" left out. Nothing when it cannot be created or read.
QStringList firmwareEntries(const QString &folder);

// Appends the names to the list, each name kept once, at its first place.
void appendOnce(QStringList &fileList, const QStringList &names);

// With a published version known, a device below it needs the update; so does one that gave no
// version at all (its version is unknown, not newer).
bool firmwareUpdateNeeded(int deviceVersion, int latestVersion);

// The message for a method that stopped before writing, in the current language.
QString flashStopText(FlashResult::Stop stop);
// "Update completed." for a written file, "Fail to write, Please retry." for any other end.
QString flashOutcomeText(const FlashResult &result);
