#pragma once

#include "device/settings/core/model_description.h"

#include <QString>

#include <optional>

// The catalogue of the ten models' descriptions, for the screen registration and whatever needs a
// model by its name.

// The description of a catalogue name in any case, or null for a name that has none. One per model,
// made on first use and kept for the run.
const ModelDescription *modelDescription(const QString &deviceName);

// The key layout of the model with this catalogue name (such as "zorv-corvel") for a direction
// label. Each model mirrors on its own test of the direction, as its screen does: a text other than
// the model's standard one gives the mirrored layout. Nothing for a name outside the catalogue.
std::optional<KeyLayout> keyLayout(const QString &deviceName, const QString &direction);

// The preset rows of a catalogue name (lower case), or null for a model that keeps a preset image.
const FirstGenerationPresetLayout *presetLayoutFor(const QString &deviceName);
