#pragma once

#include "common/const/orderedMap.h"
#include "device/core/preset_refusal.h"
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
// modifier are "255"; a key part that is not a label of keyList is written as unassigned (key code
// "0", Fn flag "255"; a modifier "255").
QString saveDataMake(const DeviceProfile &profile, const QString &deviceName, const ParamMap &params,
                     const KeyMap &keys, const QStringList &keyList, const QList<int> &keyCodeExt);

// Whether a file's bytes are an image for this device: at most 16 KB, exactly 451 lines (one final
// line feed allowed), the first line lower-cased equal to the device name, every later line a
// decimal integer.
bool isPresetImageFor(const QByteArray &bytes, const QString &deviceName);
// Why the bytes are no image for this device; nothing when they are one.
std::optional<PresetRefusal> presetImageRefusal(const QByteArray &bytes, const QString &deviceName);

// The same for a file: a regular file, read at most to the limit. False when it cannot be read.
bool isPresetFileFor(const QString &path, const QString &deviceName);
std::optional<PresetRefusal> presetFileRefusal(const QString &path, const QString &deviceName);
