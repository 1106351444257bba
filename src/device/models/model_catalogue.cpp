// The catalogue of the ten models' descriptions: each is built once, on the first lookup, from its
// model's file.

#include "device/models/model_catalogue.h"
#include "device/models/models.h"

#include <map>

namespace {

const std::map<QString, ModelDescription> &describedModels()
{
    static const std::map<QString, ModelDescription> all = [] {
        std::map<QString, ModelDescription> models;
#define TOVRELIN_DESCRIBE(name, stem, Stem) stem##Description,
        for (ModelDescription (*describe)() : {TOVRELIN_FOR_EACH_MODEL(TOVRELIN_DESCRIBE)}) {
#undef TOVRELIN_DESCRIBE
            ModelDescription d = describe();
            const QString name = d.deviceName;
            models.emplace(name, std::move(d));
        }
        return models;
    }();
    return all;
}

// The description of a catalogue name as it is written (lower case).
const ModelDescription *exactly(const QString &deviceName)
{
    const auto it = describedModels().find(deviceName);
    return it == describedModels().end() ? nullptr : &it->second;
}

}  // namespace

const ModelDescription *modelDescription(const QString &deviceName) { return exactly(deviceName.toLower()); }

const FirstGenerationPresetLayout *presetLayoutFor(const QString &deviceName)
{
    const ModelDescription *d = exactly(deviceName);
    return d ? d->preset->textLayout() : nullptr;
}

const PresetImageRules *presetImageRulesFor(const QString &deviceName)
{
    const ModelDescription *d = exactly(deviceName);
    return d ? d->preset->imageRules() : nullptr;
}
