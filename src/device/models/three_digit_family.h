#pragma once

#include "device/models/first_generation_family.h"

// What the three-digit models (Corvel, Varrin, Pellin) share; only their files include this.

// Banks of three-digit registers (of the given key count; from extraKeysFrom on, the keys lie in
// the plan's rows of three), the queries 100 ms apart, a second after the dump, no Fn flag, the
// layout in 907 followed by a reload, the bars, and the scroll speed.
ModelDescription threeDigitDescription(const QString &deviceName, const ParamMap &params, const KeyMap &keys, int bankCount,
                                       std::optional<int> extraKeysFrom = std::nullopt);

// What a three-digit device's dump shows for a register it never wrote, and the translation that
// shows such a register as the given value.
constexpr int threeDigitUnset = 255;
std::function<int(int value)> unsetShownAs(int shown);

// The bank settings of the Corvel and the Varrin: mode, sensitivities, stick, mouse speed and
// rotation, and the mode panels of the family.
void addBankSettings(ModelDescription &d);

// The preset rows of the bank settings, in file order, and the writes of their load, in order
// (a model adds its own at the places it saves and loads them).
QStringList bankPresetRows();
QStringList bankLoadWrites();

namespace FirstGenerationKeyParts {

// The Up/Down column of the three-digit models with a stick, which holds the stick picture in the
// Pad mode.
KeyPart stickColumn(QList<KeyButtonPlace> buttons);

}  // namespace FirstGenerationKeyParts
