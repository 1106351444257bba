#pragma once

#include "common/const/keyCodeTables.h"
#include "common/const/orderedMap.h"
#include "device/core/first_generation_preset_file.h"
#include "device/core/key_layout.h"
#include "device/core/register_plan.h"
#include "device/core/setting_caption.h"
#include "device/settings/core/mode_panels.h"
#include "device/settings/core/preset_format.h"
#include "device/settings/core/shown_layout.h"
#include "device/device_profile.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// What makes one settings screen differ from another, for all ten models: the engine that loads,
// writes and saves is one, and each model is one immutable description of this kind, built in the
// model's own file (device/models/<model>.cpp) and handed out with the model's profile. Nothing here
// holds state.

// A query of the load, asked when its condition holds on the values read so far.
struct LoadQuery {
    QString name;                                   // the link adds ";"
    std::function<bool(const ParamMap &)> when = {};  // always when empty
};

// What follows a parameter write the device took.
enum class AfterWrite { Complete, LedColor };

// The values a setting takes, both ends included.
struct ValueRange {
    int lowest = 0;
    int highest = 0;
    bool contains(int value) const { return value >= lowest && value <= highest; }
};

// One setting of a model, every fact of it in one place: where it lives, what the screen may write
// and store, how a dump value becomes the stored one, and what a preset file may hold of it.
struct ModelSetting {
    QString param;  // the entry of params it is stored in
    SettingCaption caption;  // the screens' words for it
    int reg = 0;    // an offset in the unit's block, or a register of all units
    bool global = false;

    // The choices a write takes (a list position or a slider value); none for a setting the screen
    // only reads and saves.
    std::optional<ValueRange> choices;
    // The drop-down's items, a choice's label at its position; none for a slider's setting or one
    // the screen only reads.
    QStringList labels;
    // The value sent for a choice in the given unit; the choice itself when empty.
    std::function<int(int unit, int choice)> encode = {};
    // The value stored after success; the choice itself when empty.
    std::function<int(int unit, int choice)> stored = {};
    AfterWrite after = AfterWrite::Complete;

    bool read = true;  // a unit's dump carries it
    // How a dump value becomes the stored one (255 -> 0 for wheelVel, the Varrin's LED encodings
    // ...); the value itself when empty.
    std::function<int(int value)> translate = {};

    // The values a preset file may hold of it when they are not the stored values of its choices
    // (rotation: also 0, for one never read).
    std::optional<ValueRange> saved;
    // What a preset file may hold: `saved`, else the stored values of the choices, else one register
    // byte (a setting the screen only reads).
    ValueRange savedRange() const;
};

// Where "complete;" goes besides after a key written from its button, which every model has (the
// first generation's models differ).
struct CompleteRules {
    bool insideBulk = false;       // after each key of a bulk write (preset load, All Key Clear)
    bool afterAllKeyClear = false; // once after All Key Clear
};

// Keys and dump fields that a model's firmware has only from a version on (the Varrin's Up2, Down2
// and Fwd2 with the Fwd2 sensitivity): an older device's dump need not carry them, and its preset
// file stops the key rows before them.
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

// The two ranges of the models' LED colour components: 0-127 (the RP2354 models, the Hollin) and
// 0-31 (the Quillet, the Nembra).
constexpr int wideLedHighest = 127;
constexpr int narrowLedHighest = 31;

// The four sensitivity directions, in the order the panels show them (and the Hollin's registers).
const QStringList &senseDirections();

struct ModelDescription {
    explicit ModelDescription(const DeviceProfile &profile_) : profile(profile_) {}

    const DeviceProfile &profile;  // the catalogue's profile of the model
    QString deviceName;  // lower case
    // The start values of a first-generation model, from its constant tables: each device's own copy
    // of what its screen shows is made from them on first use (shown_values.h); nothing for the
    // RP2354 models (each screen starts from a copy of its profile's defaults).
    const ParamMap *startParams = nullptr;
    const KeyMap *startKeys = nullptr;
    // The keys are the profile's keyNames, in device order: a key's position is its key number.
    KeySet keySet = KeySet::Extended;
    // Where every key button stands, for a direction label ("std", "flip", "rh" or "lh").
    std::function<KeyLayout(const QString &direction)> keyLayout;

    QStringList unitLabels;  // "1" ... for channels, "A", "B" for banks
    FirstLoad firstLoad = FirstLoad::CurrentChannel;
    std::shared_ptr<const RegisterPlan> plan;

    QList<LoadQuery> queries;
    int queryPauseMs = 50;      // after each try, the answered one included
    bool queryConsoleLines = false;  // each try's answer on the console ("version:" and the reply)
    int waitAfterDumpMs = 100;  // after the dump, still inside the load's turn

    QList<ModelSetting> settings;
    // The LED colour setting of each unit, where each unit has its own (the Varrin's banks: "ledA",
    // "ledB"); empty where the model has none.
    QStringList unitLedColours;
    bool saveAfterKeyboard = true;  // "eepSave;" after the layout (not on the first generation)
    int ledHighest = 0;  // the LED sliders' top, where the model has them
    std::optional<VersionGate> dumpGate;
    CompleteRules complete;
    std::shared_ptr<const PresetFormat> preset;
    PageLook page;

    // The row of a setting, or null for one the model does not have.
    const ModelSetting *setting(const QString &param) const;
    // The row of a setting the screen writes, or null.
    const ModelSetting *write(const QString &param) const;
    // The drop-down items of a setting the screen writes; none for one it does not write.
    QStringList labelsOf(const QString &param) const;
    // The screens' words for a setting, as its row carries them; "" for none or no row.
    QString captionOf(const QString &param, const Translations &t) const;
    // The row of the LED colour of a unit that has its own, or null.
    const ModelSetting *unitLedColour(int unit) const { return write(unitLedColours.value(unit)); }
    // The rows a unit's dump carries.
    QList<ModelSetting> dumpFields() const;
    // The dot spreads the sliders' range over the colour's 0-255: its component is
    // gammaCorrect(factor * value).
    int ledDotFactor() const { return 256 / (ledHighest + 1); }
};

// The write of a parameter in a unit for the user's choice, or nothing when the parameter is not
// written by the model's screen, the choice lies outside its range or the unit outside the plan.
std::optional<QString> parameterCommand(const ModelDescription &description, int unit, const QString &param,
                                        int choice);
// The value stored after a write the device took.
int storedValue(const ModelSetting &write, int unit, int choice);
// The choice whose stored value a preset file holds, or nothing when no choice stores it.
std::optional<int> choiceStoring(const ModelSetting &write, int unit, int value);
// What a preset file may hold of a setting: its saved range, and where its choices store only some
// values of it (the rotation's 1 and 255), those alone.
PresetParamRow presetRowOf(const ModelSetting &row);
