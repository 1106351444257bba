#pragma once

#include "device/core/key_layout_parts.h"
#include "device/settings/core/model_description.h"

// What the six first-generation models (Corvel, Varrin, Pellin, Hollin, Quillet, Nembra) share;
// only their files include this.

// The family's start: the process's maps of the model's constant tables, the catalogue's profile and
// key list, "complete;" after a key from its button only, and the layout without "eepSave;".
ModelDescription firstGenerationDescription(const QString &deviceName, const ParamMap &params, const KeyMap &keys);

// The preset text file of a description whose settings are all in place: the rows it saves, in file
// order, and the writes of a load, in the order they are sent. Each row's range is the setting's
// savedRange(); a model with a version gate saves its short key rows below the gate's version.
std::shared_ptr<const PresetFormat> presetText(const ModelDescription &d, PresetFamily family,
                                               const QStringList &fileRows, QStringList loadWrites);

// The key columns and sizes the family's layouts are made of.
namespace FirstGenerationKeyParts {

inline const QStringList faceKeys{"P2", "A", "B", "X", "Y"};
inline const QStringList doubleFaceKeys{"P3", "AA", "BB", "XX", "YY"};
inline const QStringList directionKeys{"Fwd", "Left", "Bwd", "Right"};
inline const QStringList gameModeKeys{"P1", "Fwd2", "Fwd", "Left", "Bwd", "Right"};
inline const QStringList wheelKeys{"Up1", "Down1", "Up2", "Down2", "Up3", "Down3"};
constexpr QSize key(140, 35);
constexpr QSize modeKey(150, 35);

// The number keys (and the column headed P2) of these models are taller on a mirrored device.
inline QSize keyFor(bool mirror) { return QSize(140, mirror ? 40 : 35); }

// The numbered rows of the models whose number keys grow on a mirrored device.
inline QList<KeyRow> numberRows(const QList<int> &lastKeys, bool mirror, bool alignRightWhenMirrored = false)
{
    return KeyLayoutParts::numberedRows(lastKeys, keyFor(mirror), mirror, alignRightWhenMirrored);
}

// The Varrin's and the Hollin's middle row share these: the column headed P2, the mode panel and
// the column headed P3.
inline KeyPart faceColumn(bool mirror) { return KeyLayoutParts::column(faceKeys, KeyColour::lightBlue, keyFor(mirror)); }
inline KeyPart gameModePanel() { return KeyLayoutParts::modePanel(gameModeKeys, modeKey); }
inline KeyPart doubleFaceColumn() { return KeyLayoutParts::column(doubleFaceKeys, KeyColour::green, key); }

}  // namespace FirstGenerationKeyParts
