#pragma once

#include "common/const/orderedMap.h"
#include "device/core/preset_refusal.h"
#include "device/core/preset_values.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The preset text file of the first-generation models (Corvel, Varrin, Pellin, Hollin, Quillet,
// Nembra): UTF-8 lines joined by "\n", none after the last. Line 1 is the device name in lower case;
// then one row per key in the order of the model's key list, "name :_ key string"; then one row per
// saved parameter in the model's order, "name :_ decimal value".
//
// Loading a preset sends many writes to the device, and a file that is wrong half-way would leave the
// device half changed; so the reader checks the whole file before the caller sends anything, and
// gives either every row that is to be applied or the reason the file is refused.

// The two families word the refusal differently: the three-digit screens show their translated
// text, the four-digit screens a fixed two-line text.
enum class PresetFamily { ThreeDigit, FourDigit };

// A model's rows, made from its description's settings (device/models): data only, one immutable
// object per model.
struct FirstGenerationPresetLayout {
    QString deviceName;    // line 1, lower case ("zorv-varrin")
    PresetFamily family = PresetFamily::ThreeDigit;
    QStringList keyNames;  // every key row, in the order of the model's key list
    // Files of an older firmware stop the key rows here (the Varrin's before its version gate lack
    // the gated keys); equal to keyNames.size() when the model has one form only.
    int shortKeyRows = 0;
    // The firmware version ("version" in the parameter map) from which a saved file holds every key
    // row; below it the short form is written. Nothing: always every key row.
    std::optional<int> fullKeyRowsFromVersion;
    QList<PresetParamRow> paramRows;  // in file order
    // The parameters a load writes to the device, in the order it writes them; each is a name of
    // paramRows. The other saved parameters are only checked.
    QStringList loadWrites;
};

// The file's bytes: the device name, the key rows (the short form when the layout has one and the
// map's "version" is below fullKeyRowsFromVersion) with each key's string from `keys` ("" when the
// map lacks it), then the parameter rows with their values from `params`. The parameter rows stop
// before the first name that `params` lacks: no value is made up, and the reader takes the file for
// an older, shorter one.
[[nodiscard]] QByteArray writeFirstGenerationPreset(const FirstGenerationPresetLayout &layout,
                                                    const KeyMap &keys, const ParamMap &params);

// One row to apply.
struct PresetKeyRow {
    QString name;
    QString keyString;
    bool operator==(const PresetKeyRow &) const = default;
};
struct PresetParamValue {
    QString name;
    int value = 0;
    bool operator==(const PresetParamValue &) const = default;
};

// A setting the load writes whose row holds a value the setting does not take (as the screen saved
// what the device reported): left as the device holds it.
struct PresetLeftOut {
    int line = 0;
    QString found;       // the value as the file holds it
    PresetParamRow row;  // its name and the values it takes
    bool operator==(const PresetLeftOut &) const = default;
};

// The file ends before the row of a setting the load writes (an older, shorter file): the settings
// from that row on stay as the device holds them.
struct PresetRowsMissing {
    int endsAt = 0;    // the file's last line
    QString firstRow;  // the first parameter row it lacks
    SettingCaption caption;  // that row's words on the screens
    bool operator==(const PresetRowsMissing &) const = default;
};

// What a file holds for the device that a load does not bring there.
struct PresetLeftOutRows {
    QList<PresetLeftOut> values;
    std::optional<PresetRowsMissing> missing;
    bool isEmpty() const { return values.isEmpty() && !missing; }
    bool operator==(const PresetLeftOutRows &) const = default;
};

// What a checked file gives.
struct FirstGenerationPreset {
    // In key-list order: every key, or the short form's, each with its row's key string (a row of
    // modifiers alone, "L-Ctrl + ", is code 0 with those modifiers, as the device held it).
    QList<PresetKeyRow> keys;
    // The load's writes whose rows the file holds with a value the setting takes, in loadWrites
    // order, each with the value as saved (a position in the parameter's label list, a speed, an
    // LED component, rotation 1 or 255). A parameter whose row is missing or left out is not here:
    // nothing is written or stored for it.
    QList<PresetParamValue> writes;
    int firstParamLine = 0;  // the file's line of the first parameter row (1-based)
    PresetLeftOutRows leftOut;
    bool operator==(const FirstGenerationPreset &) const = default;
};

// The file's line of a parameter row, by its place in the layout's rows; 0 for a name it lacks.
int presetParamLine(const FirstGenerationPresetLayout &layout, const FirstGenerationPreset &preset,
                    const QString &name);

struct PresetReadResult {
    FirstGenerationPreset preset;        // empty when refused
    std::optional<PresetRefusal> refusal;
    bool ok() const { return !refusal; }
};

// Whether a key string turns into codes in the active layout. The caller decides the layout (the
// engine knows the keyboard the device answered), e.g. with keyStringToCodes over its key list.
using KeyStringCheck = std::function<bool(const QString &keyString)>;

// A preset file is small: a Hollin file with long key strings stays below a few KiB.
constexpr qint64 presetTextMaxBytes = 16 * 1024;

// Checks a file's bytes whole before anything is sent:
// - strict UTF-8; one leading byte-order mark is dropped;
// - lines end at "\n", "\r\n" or a lone "\r"; a line end after the last line adds no line;
// - line 1, lower-cased, is the layout's device name (a three-digit and a four-digit file differ
//   only there, so another model's file stops here);
// - the key rows, "name :_ key string" ("name :_" is the empty key string), are applied by their
//   place: the n-th row goes to the n-th key of the key list. On the three-digit models the name is
//   not looked at; a layout with a short form takes it when the row after the short form's last key
//   is the first parameter's row (or a bare value). On the four-digit models the key rows end at the
//   first line whose name (the text before " :_ ", or the whole line) is none of the model's key
//   names; that line is the first parameter row. Every key string passes `keyStringResolves`, and
//   is applied as it stands;
// - the parameter rows follow by place in the layout's order, each "name :_ value" with the name the
//   one expected at its place, or the bare value alone. A value is a decimal integer, with a sign if
//   negative and of any length; one that its setting does not take is left out (the device keeps
//   that setting), as is a row that the file does not hold (an older, shorter file), never taken
//   as 0; both are told in leftOut where the load writes the setting;
// - nothing after the last parameter row.
[[nodiscard]] PresetReadResult parseFirstGenerationPreset(const QByteArray &bytes,
                                                          const FirstGenerationPresetLayout &layout,
                                                          const KeyStringCheck &keyStringResolves);

// The same for a file: a regular file of at most presetTextMaxBytes, read without blocking.
[[nodiscard]] PresetReadResult readFirstGenerationPreset(const QString &path,
                                                         const FirstGenerationPresetLayout &layout,
                                                         const KeyStringCheck &keyStringResolves);

// How the family words its refusals.
RefusalForm refusalFormOf(PresetFamily family);
