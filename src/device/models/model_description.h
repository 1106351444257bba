#pragma once

#include "common/const/keyCodeTables.h"
#include "common/const/orderedMap.h"
#include "device/core/register_plan.h"
#include "device/settings/core/mode_panels.h"
#include "device/device_profile.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// What makes one settings screen differ from another: the engine that loads, writes and saves is
// one, and each model is one immutable description of this kind. Nothing here holds state.

// A query of the load, asked when its condition holds on the values read so far.
struct LoadQuery {
    QString name;                                   // the link adds ";"
    std::function<bool(const ParamMap &)> when = {};  // always when empty
};

// What follows a parameter write the device took.
enum class AfterWrite { Complete, LedColor };

// One row of a model's parameter writes: where the value goes, how the user's choice becomes the
// value sent, and what the screen stores once the device took it.
struct ParameterWrite {
    QString param;        // the entry of params this write serves and stores
    int reg = 0;          // an offset in the unit's block, or a register of all units
    bool global = false;
    int lowest = 0;       // the choices this write takes (a list position or a slider value)
    int highest = 0;
    // The value sent for a choice in the given unit; the choice itself when empty.
    std::function<int(int unit, int choice)> encode = {};
    // The value stored after success; the choice itself when empty.
    std::function<int(int unit, int choice)> stored = {};
    AfterWrite after = AfterWrite::Complete;
};

// Where "complete;" goes (the first generation's models differ).
struct CompleteRules {
    bool afterButtonKey = true;    // after a key written from its button
    bool insideBulk = false;       // after each key of a bulk write (preset load, All Key Clear)
    bool afterAllKeyClear = false; // once after All Key Clear
};

// How a dump value becomes the stored one (255 -> 0 for wheelVel, the Varrin's LED encodings ...).
struct DumpField {
    QString param;
    int reg = 0;  // an offset in the unit's block, or a register of all units
    bool global = false;
    std::function<int(int value)> translate = {};  // the value itself when empty
};

// Keys and dump fields that a model's firmware has only from a version on (the Varrin's Up2, Down2
// and Fwd2 with the Fwd2 sensitivity): an older device's dump need not carry them.
struct VersionGate {
    int fromVersion = 0;
    int firstKey = 0;     // the keys from this index on
    QStringList params;   // and these dump fields
};

enum class FirstLoad { CurrentChannel, FirstUnit };

// How a model's page differs from the others'. The strip: channel and mode, mouse setting, the LED
// sliders, the keyboard layout and other settings (RP2354 and four-digit models); the bars: two rows
// of drop-downs (three-digit models), each control there only where the model has its setting.
enum class SettingsLayout { Strip, Bars };
struct PageLook {
    SettingsLayout settings = SettingsLayout::Strip;
    bool modeBelowChannel = false;  // the strip's Mode on a row of its own, beside Mouse Setting
    bool plainKeyLabels = false;    // key buttons in the ordinary button text, not white at the left
    std::optional<QSize> pictureBox;  // the device picture's box in the left panel; none: its own
    int keyPartGap = 10;            // the room between the parts of a key row
    ModePanelRules modes;
};
enum class PresetKind { Rp2354Image, FirstGenerationText };

struct ModelDescription {
    QString deviceName;  // lower case
    // What a first-generation device's first screen starts from: the model's maps of the constant
    // tables (each device then keeps what its screen showed, see shown_values.h); for the RP2354
    // models nothing (each screen starts from a copy of its profile's defaults).
    ParamMap *sharedParams = nullptr;
    KeyMap *sharedKeys = nullptr;
    QStringList keyNames;  // in device order: a key's position is its key number
    KeySet keySet = KeySet::Extended;
    int firstLayout = 1;   // qwerty-jis until the device says otherwise

    QStringList unitLabels;  // "1" ... for channels, "A", "B" for banks
    FirstLoad firstLoad = FirstLoad::CurrentChannel;
    std::shared_ptr<const RegisterPlan> plan;

    QList<LoadQuery> queries;
    int queryTries = 5;
    int queryPauseMs = 50;      // after each try, the answered one included
    bool queryConsoleLines = false;  // each try's answer on the console ("version:" and the reply)
    int waitAfterDumpMs = 100;  // after the dump, still inside the load's turn

    QList<ParameterWrite> writes;
    int keyboardRegister = 4;  // a register of all units
    bool saveAfterKeyboard = true;  // "eepSave;" after the layout (not on the first generation)
    int ledHighest = 127;
    int ledDotFactor = 2;  // the dot shows gammaCorrect(factor * component)
    QList<DumpField> dumpFields;  // a channel dump reads them untranslated
    std::optional<VersionGate> dumpGate;
    CompleteRules complete;
    PresetKind preset = PresetKind::Rp2354Image;
    PageLook page;

    const ParameterWrite *write(const QString &param) const;
};

// The description of a catalogue name, or null for a name that has none. One per model, made on
// first use and kept for the run.
const ModelDescription *modelDescription(const QString &deviceName);

// The write of a parameter in a unit for the user's choice, or nothing when the parameter is not
// the model's, the choice lies outside its range or the unit outside the plan.
std::optional<QString> parameterCommand(const ModelDescription &description, int unit, const QString &param,
                                        int choice);
// The value stored after a write the device took.
int storedValue(const ParameterWrite &write, int unit, int choice);
