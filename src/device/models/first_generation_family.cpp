/*
 * Builds the starting description shared by the first-generation models, and turns a finished
 * description into its preset text format. The description takes the catalogue profile of the
 * device name, while presetText reads that description's settings and version gate.
 */
#include "device/models/first_generation_family.h"

#include "device/device_registry.h"

ModelDescription firstGenerationDescription(const QString &deviceName, const ParamMap &params, const KeyMap &keys)
{
    // The name must be one the registry knows, because the result of get() is dereferenced without
    // a check.
    const DeviceProfile &profile = *DeviceRegistry::get(deviceName);
    ModelDescription d(profile);
    d.deviceName = deviceName;
    d.startParams = &params;
    d.startKeys = &keys;
    d.unitLabels = profile.channelLabels;
    d.saveAfterKeyboard = false;
    return d;
}

std::shared_ptr<const PresetFormat> presetText(const ModelDescription &d, PresetFamily family,
                                               const QStringList &fileRows, QStringList loadWrites)
{
    FirstGenerationPresetLayout layout;
    layout.deviceName = d.deviceName;
    layout.family = family;
    layout.keyNames = d.profile.keyNames;
    // Without a version gate every key name is a short key row. With a gate, only the keys below
    // its firstKey are.
    layout.shortKeyRows = d.dumpGate ? d.dumpGate->firstKey : int(layout.keyNames.size());
    if (d.dumpGate)
        layout.fullKeyRowsFromVersion = d.dumpGate->fromVersion;
    for (const QString &name : fileRows) {
        const ModelSetting *row = d.setting(name);
        // Every file row must name a setting that is already in the description; the assert checks
        // this only in debug builds.
        Q_ASSERT(row);
        layout.paramRows.append(presetRowOf(*row));
    }
    layout.loadWrites = std::move(loadWrites);
    return presetTextFormat(std::move(layout));
}
