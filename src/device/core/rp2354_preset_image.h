#pragma once

#include "common/const/orderedMap.h"
#include "device/core/preset_refusal.h"
#include "device/core/setting_caption.h"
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
// itself; the tool makes it, checks a file before sending it in the device's own form, and checks
// the channel read back after it against it.

constexpr int presetImageLines = 451;
constexpr int presetParamLines = 50;
constexpr int presetKeyLines = 100;
constexpr qint64 presetImageMaxBytes = 16 * 1024;

// The image of the shown channel. A parameter that params lacks, an empty position and a missing
// modifier are "255"; a key whose key part is not a label of keyList is written as unassigned (key
// code "0", Fn flag and both modifiers "255"). An empty key part is code 0 and keeps its modifiers:
// "L-Ctrl + " gives "0", "128", "255", "255".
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
    QStringList readBack;               // the settings of the saved order that a channel's dump carries
};

// An image that the check took: its device name and the value of every line after the first.
struct PresetImage {
    QString deviceName;  // lower case
    QList<int> values;   // line 2 + i at index i

    // The image as the device takes it: line feeds between the lines, none after the last, each
    // value in decimal, whatever line ends, byte order mark or leading zeros the file had.
    QByteArray deviceForm() const;
};

// A file's bytes as an image, or why they are none.
struct PresetImageRead {
    std::optional<PresetImage> image;
    std::optional<PresetRefusal> refusal;  // set exactly when image is not
};

// The bytes read as every text file of the program is (strict UTF-8, a leading byte order mark
// dropped, lines ending in LF, CR LF or CR, one line end after the last line allowed): at most
// 16 KB, not empty, the first line lower-cased equal to the device name, exactly 451 lines, every
// later line a decimal integer that the setting or key at its place takes. A parameter within its
// setting's values. A key's code, with its Fn flag, a key code; the Fn flag 1 (a function key), or
// 255 or 0 (none); each modifier 255 or 0 (none) or a key code, beside any code, 0 included (the
// key "L-Ctrl + "). With `layoutNames` (the names of the layout the device holds, parallel to the
// rules' keyCodes), every code and modifier other than 0 is one that the layout names a key for:
// the device would hold any other, and every screen show the key without it. 255 where no setting
// or key stands. Refused at the first fault in line order, once every line is a number.
PresetImageRead readPresetImage(const QByteArray &bytes, const PresetImageRules &rules,
                                const QStringList *layoutNames = nullptr);
// The same for a file: a regular file, read at most to the limit; refused when it cannot be read.
PresetImageRead readPresetImageFile(const QString &path, const PresetImageRules &rules,
                                    const QStringList *layoutNames = nullptr);

// Why the bytes, or the file, are no image for this device; nothing when they are one.
std::optional<PresetRefusal> presetImageRefusal(const QByteArray &bytes, const PresetImageRules &rules);
std::optional<PresetRefusal> presetFileRefusal(const QString &path, const PresetImageRules &rules);

// The first line of the image that the channel read back after it does not hold, or nothing when it
// holds the whole image: each setting of the saved order that the dump carries, and each key as a
// dump of the image's registers would name it (255 and 0 alike no modifier or no Fn flag; codes
// that share a label, or have none, are told apart by no read-back). `params` and `keys` are the
// read-back's, the keys named in `keyList`.
// What stands at a line of an image of these rules: the setting of a parameter line or the key of a
// key line, by index; both empty for line 1 and for a line where nothing stands.
struct PresetImagePlace {
    QString setting;
    QString key;
    SettingCaption caption;  // the setting's words on the screens
    bool operator==(const PresetImagePlace &) const = default;
};
PresetImagePlace presetImagePlace(int line, const PresetImageRules &rules);

std::optional<int> firstLineNotHeld(const PresetImage &image, const PresetImageRules &rules, const ParamMap &params,
                                    const KeyMap &keys, const QStringList &keyList, const QList<int> &keyCodeExt);
