#pragma once

#include "device/core/key_layout_parts.h"
#include "device/settings/core/model_description.h"

#include <functional>

// What the four RP2354 models (Pellin2, Quillet2, Ostrel, Kaddo) share; only their files include this.

// The family's description of a model with its key layout: the profile's parameter block as its
// settings (the writes where the screen has a control), four-digit channels, the queries 50 ms
// apart, the layout saved with "eepSave;" and the preset image. The model's file adds its page look.
ModelDescription rp2354Description(const QString &deviceName, std::function<KeyLayout(const QString &)> keyLayout);

// The family's key sizes and columns.
namespace Rp2354KeyParts {

constexpr QSize numberKey(135, 35);
constexpr QSize faceKey(140, 35);
constexpr QSize sideKey(150, 35);

// A mode panel headed by the model's panel key.
KeyPart modePanelWith(const QString &panelKey);
// A wheel column headed by its push key.
QStringList wheelWith(const QString &pushKey);

}  // namespace Rp2354KeyParts
