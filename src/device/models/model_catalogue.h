#pragma once

#include "device/settings/core/model_description.h"

#include <QString>

// The catalogue of the ten models' descriptions, for the screen registration and whatever needs a
// model by its name.

// The description of a catalogue name in any case, or null for a name that has none. One per model,
// made on first use and kept for the run.
const ModelDescription *modelDescription(const QString &deviceName);

// The preset rows of a catalogue name (lower case), or null for a model that keeps a preset image.
const FirstGenerationPresetLayout *presetLayoutFor(const QString &deviceName);
// The preset image rules of a catalogue name (lower case), or null for a model that keeps a text file.
const PresetImageRules *presetImageRulesFor(const QString &deviceName);
