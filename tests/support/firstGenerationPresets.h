#pragma once

#include "common/func/webAccess.h"
#include "device/core/first_generation_preset_file.h"
#include "common/func/userFileWrite.h"
#include "device/core/preset_folder.h"
#include "device/models/model_catalogue.h"

#include <QDir>

// Writes a preset file of a first-generation model into the working folder's preset folder, as its
// screen saves one: the given key strings over keys left unassigned, the parameters the screen
// holds now (its model's defaults before any load), and the firmware version that decides the
// Varrin's file form. False when the file could not be written.
inline bool placeFirstGenerationPreset(const QString &device, const QString &name, const KeyMap &keys,
                                       int version = 100)
{
    const FirstGenerationPresetLayout *layout = presetLayoutFor(device);
    const ModelDescription *description = modelDescription(device);
    if (!layout || !description || !description->startParams)
        return false;
    KeyMap all = unassignedKeys(layout->keyNames);
    for (const auto &[key, keyString] : keys)
        all.insert(key, keyString);
    ParamMap params = *description->startParams;
    params.insert(QStringLiteral("version"), version);
    const QString folder = presetFolderPath(getCurrentFolder(), device);
    return !folder.isEmpty() && QDir().mkpath(folder)
           && writeFileAtomically(QDir(folder).filePath(name), writeFirstGenerationPreset(*layout, all, params));
}
