#pragma once

#include "common/const/orderedMap.h"
#include "device/core/preset_refusal.h"
#include "device/core/preset_values.h"
#include "device/device_profile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The preset image of the RP2354 models: one channel's settings as 451 decimal lines after the
// device name, in the layout of the channel register plan (parameter block, then the key code, inner
// modifier, outer modifier and Fn flag planes, 100 lines each by key index). The device applies it
// itself; the tool only makes it and checks a file before sending it.

constexpr int presetImageLines = 451;
constexpr int presetParamLines = 50;
constexpr int presetKeyLines = 100;
constexpr qint64 presetImageMaxBytes = 16 * 1024;

// The image of the shown channel. A parameter that params lacks, an empty position and a missing
// modifier are "255"; a key whose key part is empty or not a label of keyList is written as
// unassigned (key code "0", Fn flag and both modifiers "255").
QString saveDataMake(const DeviceProfile &profile, const QString &deviceName, const ParamMap &params,
                     const KeyMap &keys, const QStringList &keyList, const QList<int> &keyCodeExt);

// What an image of a model may hold, made from its description: parameter line i (line 2 + i) the
// values of the i-th setting of its saved order, key line k of each plane what key k may hold; every
// line past them "255".
struct PresetImageRules {
    QString deviceName;                 // lower case
    QList<PresetParamRow> paramRows;    // in the saved order
    QStringList keyNames;               // by key index
    QList<int> keyCodes;                // every code a key may hold (a function key's 256 and more)
};

// Why a file's bytes are no image for this device, or nothing when they are one: at most 16 KB,
// exactly 451 lines (one final line feed allowed), the first line lower-cased equal to the device
// name, every later line a decimal integer that the setting or key at its place takes: a parameter
// within its setting's values; a key's code, with its Fn flag (1 or 255), a key code; each modifier
// "255" (none) or a key code, and only beside a key (a modifier alone reaches the device as code 0
// with the modifier, which reads back as no key); "255" where no setting or key stands. The first
// fault in line order, once every line is a number.
std::optional<PresetRefusal> presetImageRefusal(const QByteArray &bytes, const PresetImageRules &rules);

// The same for a file: a regular file, read at most to the limit; refused when it cannot be read.
std::optional<PresetRefusal> presetFileRefusal(const QString &path, const PresetImageRules &rules);
