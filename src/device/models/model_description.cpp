/*
 * Builds model descriptions directly as lists of parameter writes and dump fields, and keeps them
 * in one static map that is filled on the first lookup. The RP2354 entries are derived from each
 * profile's parameter index. The three-digit and four-digit entries start from shared builders, to
 * which each model adds its own registers and codings. parameterCommand turns a user's choice into
 * a device command through the model's register plan, and storedValue turns it into the value kept
 * in the parameter map.
 */
#include "device/models/model_description.h"

#include "common/const/choiceLists.h"
#include "common/const/firstGenerationTables.h"
#include "device/device_registry.h"

#include <iterator>
#include <map>

namespace {

// Banks A and B of the Corvel and the Varrin.
constexpr int threeDigitBankCount = 2;
// The Varrin's key count below the version gate; the bank plan and the dump gate both use it.
constexpr int varrinPlainKeys = 41;
// The device's rotation values: 1 means on, and 255 means off.
constexpr int rotationOn = 1;
constexpr int rotationOff = 255;
constexpr int unsetByDevice = 255;  // what a first-generation dump shows for a register never written

// The index of a list's last item, or -1 for an empty list: four labels give 3.
int lastOf(const QStringList &list) { return int(list.size()) - 1; }

// The RP2354 models: their parameter table, the Fn-flag plane, the layout saved with "eepSave;".
ModelDescription rp2354Description(const QString &name, const DeviceProfile &profile)
{
    // Nothing sets d.ledHighest before lastChoice reads it, so the LED rows use ModelDescription's
    // own starting value.
    ModelDescription d;
    d.deviceName = name;
    d.keyNames = profile.keyNames;
    d.unitLabels = profile.channelLabels;
    d.plan = std::make_shared<FourDigitChannelPlan>(channelRegisters(profile));
    d.queries = {{"version"}, {"releaseWait"}, {"keyboard"}};
    // The highest choice of each parameter that can be written. An indexed parameter missing here,
    // such as "led", is only dumped.
    const std::map<QString, int> lastChoice{
        {"mode", lastOf(profile.modeLabels)},
        {"stickMode", lastOf(profile.stickModeLabels)},
        {"senseFwd", lastOf(arraySensitivity())},
        {"senseLeft", lastOf(arraySensitivity())},
        {"senseBwd", lastOf(arraySensitivity())},
        {"senseRight", lastOf(arraySensitivity())},
        {"senseFwd2", lastOf(arrayFwd2Sensitivity())},
        {"ledR", d.ledHighest},
        {"ledG", d.ledHighest},
        {"ledB", d.ledHighest},
    };
    // A profile without a parameter index gives neither dump fields nor writes.
    const QMap<int, QString> index = profile.paramIndex.value_or(QMap<int, QString>());
    for (auto it = index.constBegin(); it != index.constEnd(); ++it) {
        d.dumpFields.append({it.value(), it.key()});
        const auto last = lastChoice.find(it.value());
        // A parameter is not writable if it has no entry here or if its choice list is empty,
        // which makes lastOf return -1.
        if (last == lastChoice.end() || last->second < 0)
            continue;
        const bool led = it.value().startsWith(QLatin1String("led"));
        // Writes of LED colours are followed by LedColor and all other writes by Complete.
        d.writes.append({it.value(), it.key(), false, 0, last->second, {}, {}, led ? AfterWrite::LedColor : AfterWrite::Complete});
    }
    return d;
}

// What the Corvel, Varrin and Pellin share: banks of three-digit registers, the queries 100 ms
// apart, a second after the dump, no Fn flag, the layout in 907 followed by a reload.
ModelDescription threeDigitDescription(const QString &name, ParamMap &params, KeyMap &keys, const QStringList &keyNames,
                                        QStringList unitLabels, std::shared_ptr<const RegisterPlan> plan)
{
    ModelDescription d;
    d.deviceName = name;
    // The description keeps pointers to the process's parameter and key maps, which must outlive
    // it.
    d.sharedParams = &params;
    d.sharedKeys = &keys;
    d.keyNames = keyNames;
    d.keySet = KeySet::Basic;
    d.unitLabels = std::move(unitLabels);
    d.firstLoad = FirstLoad::FirstUnit;
    d.plan = std::move(plan);
    d.queries = {{"version"}, {"keyboard"}};
    d.queryPauseMs = 100;
    d.waitAfterDumpMs = 1000;
    d.keyboardRegister = 907;
    d.saveAfterKeyboard = false;
    d.complete = {true, false, false};
    d.preset = PresetKind::FirstGenerationText;
    d.page.settings = SettingsLayout::Bars;
    // wheelVel lives at register 42 and takes choices 0 to 23. The dump shows a register that was
    // never written as 0.
    d.writes.append({"wheelVel", 42, false, 0, 23});
    d.dumpFields.append({"wheelVel", 42, false, [](int v) { return v == unsetByDevice ? 0 : v; }});
    return d;
}

// The bank settings of the Corvel and the Varrin.
void addBankSettings(ModelDescription &d, const QStringList &modes, const QStringList &sticks)
{
    d.page.modes.threeDigitPanels = true;
    const int lastSense = lastOf(arraySensitivity());
    d.writes.append({"mode", 98, false, 0, lastOf(modes)});
    d.writes.append({"senseFwd", 43, false, 0, lastSense});
    d.writes.append({"senseLeft", 44, false, 0, lastSense});
    d.writes.append({"senseBwd", 45, false, 0, lastSense});
    d.writes.append({"senseRight", 46, false, 0, lastSense});
    d.writes.append({"stickMode", 47, false, 0, lastOf(sticks)});
    d.writes.append({"mouseVel", 97, false, 0, 100});
    // The choice is off (0) or on (1); the device holds 255 for off, 1 for on, and so does the map.
    auto rotation = [](int, int on) { return on ? rotationOn : rotationOff; };
    d.writes.append({"rotation", 96, false, 0, 1, rotation, rotation});
    // The post-increment gives registers 43 to 46, matching the four sensitivity writes above.
    int senseRegister = 43;
    for (const char *sense : {"senseFwd", "senseLeft", "senseBwd", "senseRight"})
        d.dumpFields.append({sense, senseRegister++});
    d.dumpFields.append({"stickMode", 47});
    // A dump keeps 255 and turns any other value into 1, so the map holds the device's coding.
    d.dumpFields.append({"rotation", 96, false, [](int v) { return v == rotationOff ? rotationOff : rotationOn; }});
    // An unwritten mouse speed reads as 50.
    d.dumpFields.append({"mouseVel", 97, false, [](int v) { return v == unsetByDevice ? 50 : v; }});
    d.dumpFields.append({"mode", 98});
}

ModelDescription corvelDescription()
{
    ModelDescription d = threeDigitDescription(
        "zorv-corvel", corvelParams(), corvelKeys(), arrayCorvelFunction(), corvelChannel(),
        std::make_shared<ThreeDigitBankPlan>(threeDigitBankCount, int(arrayCorvelFunction().size())));
    addBankSettings(d, corvelMode(), corvelStickEmulate());
    d.page.modes.gamePanel = false;  // Game and Work share one key column: the Corvel has no Fwd2
    return d;
}

ModelDescription varrinDescription()
{
    ModelDescription d = threeDigitDescription(
        "zorv-varrin", varrinParams(), varrinKeys(), arrayVarrinFunction(), varrinChannel(),
        std::make_shared<ThreeDigitBankPlan>(threeDigitBankCount, int(arrayVarrinFunction().size()), varrinPlainKeys));
    // The "hole" query is sent only when the version already read is above 40.
    d.queries.append({"hole", [](const ParamMap &p) { return p.value(QStringLiteral("version")) > 40; }});
    d.complete.afterAllKeyClear = true;
    addBankSettings(d, varrinMode(), varrinStickEmulate());
    d.page.modes.gameFromVersion = varrinGameKeysVersion;
    // Below varrinGameKeysVersion the dump covers only the first 41 keys and handles senseFwd2 as
    // the gate specifies.
    d.dumpGate = VersionGate{varrinGameKeysVersion, varrinPlainKeys, {QStringLiteral("senseFwd2")}};
    d.writes.append({"senseFwd2", 48, false, 0, lastOf(arrayFwd2Sensitivity())});
    // The third field marks a global write: parameterCommand sends it through globalWrite and
    // ignores the unit.
    d.writes.append({"led", 901, true, 0, lastOf(varrinLedStatus())});
    // A bank's LED colour: 0 Blue, 1 Green in the map; the device codes the two banks the other
    // way round.
    d.writes.append({"ledA", 905, true, 0, 1, [](int, int green) { return green ? 0 : 255; }});
    // Green goes to 255 on bank B and to 0 on bank A. No stored coding is given, so the map keeps
    // the 0 or 1 choice.
    d.writes.append({"ledB", 906, true, 0, 1, [](int, int green) { return green ? 255 : 0; }});
    d.dumpFields.append({"senseFwd2", 48, false, [](int v) { return v == unsetByDevice ? 0 : v; }});
    d.dumpFields.append({"led", 901, true, [](int v) { return v == unsetByDevice ? 1 : v; }});
    // Decoding mirrors the writes: 255 on bank A reads as Blue (0), and 255 on bank B reads as
    // Green (1).
    d.dumpFields.append({"ledA", 905, true, [](int v) { return v == unsetByDevice ? 0 : 1; }});
    d.dumpFields.append({"ledB", 906, true, [](int v) { return v == unsetByDevice ? 1 : 0; }});
    return d;
}

ModelDescription pellinDescription()
{
    ModelDescription d = threeDigitDescription(
        "zorv-pellin", pellinParams(), pellinKeys(), arrayPellinFunction(), {QStringLiteral("A")},
        std::make_shared<ThreeDigitBankPlan>(1, int(arrayPellinFunction().size())));
    d.complete.insideBulk = true;
    d.page.plainKeyLabels = true;
    return d;
}

// What the Hollin, Quillet and Nembra share: the RP2354's channel plan with the first load through
// "curCh;", the process's maps, the layout in register 4 read back without "eepSave;", and the
// model's own parameter offsets, read as the device gives them.
ModelDescription fourDigitDescription(const QString &name, ParamMap &params, KeyMap &keys, const QStringList &modes,
                                       int ledHighest, const QMap<int, QString> &offsets)
{
    // The name must be in the registry, because the profile pointer is used without a check.
    const DeviceProfile *profile = DeviceRegistry::get(name);
    ModelDescription d;
    d.deviceName = name;
    d.sharedParams = &params;
    d.sharedKeys = &keys;
    d.keyNames = profile->keyNames;
    d.unitLabels = profile->channelLabels;
    d.plan = std::make_shared<FourDigitChannelPlan>(channelRegisters(*profile));
    d.queries = {{"version"}, {"releaseWait"}, {"keyboard"}};
    d.queryPauseMs = 10;
    d.saveAfterKeyboard = false;
    d.complete = {true, false, false};
    d.preset = PresetKind::FirstGenerationText;
    d.ledHighest = ledHighest;
    d.writes.append({"mode", 0, false, 0, lastOf(modes)});
    int ledOffset = 2;
    // The post-increment gives ledR offset 2, ledG 3 and ledB 4, each from 0 to ledHighest, each
    // followed by LedColor.
    for (const char *led : {"ledR", "ledG", "ledB"})
        d.writes.append({led, ledOffset++, false, 0, ledHighest, {}, {}, AfterWrite::LedColor});
    // A QMap iterates in key order, so the dump fields run by ascending offset.
    for (auto it = offsets.constBegin(); it != offsets.constEnd(); ++it)
        d.dumpFields.append({it.value(), it.key()});
    return d;
}

constexpr int hollinLedHighest = 127;

ModelDescription hollinDescription()
{
    // Offset 12 is the rotation, written and never read; the Fwd2 sensitivity sits at 13.
    const QMap<int, QString> offsets{
        {0, "mode"},        {1, "led"},       {2, "ledR"},          {3, "ledG"},         {4, "ledB"},
        {5, "senseFwd"},    {6, "senseLeft"}, {7, "senseBwd"},      {8, "senseRight"},   {9, "stickMode"},
        {10, "wheelVel"},   {11, "mouseVel"}, {13, "senseFwd2"},    {16, "tiltVel"},     {18, "mouseKeyVel"},
        {19, "mouseKeyAcc"}, {20, "mouseKeyVelMax"}, {21, "mouseSenseX"}, {22, "mouseSenseY"},
    };
    ModelDescription d = fourDigitDescription("zorv-hollin", hollinParams(), hollinKeys(), hollinMode(), hollinLedHighest,
                                                offsets);
    d.queryPauseMs = 50;
    d.queryConsoleLines = true;
    // By the rule shown for the trackballs, 127 times 2 gives a dot range of 0 to 254.
    d.ledDotFactor = 2;
    d.page.modes.unknownMode = ModePanel::Game;
    d.page.pictureBox = QSize(300, 250);
    d.page.keyPartGap = 4;  // six columns side by side: as close as the keys in a column
    const int lastSense = lastOf(arraySensitivity());
    // The four sensitivities take offsets 5 to 8.
    int senseOffset = 5;
    for (const char *sense : {"senseFwd", "senseLeft", "senseBwd", "senseRight"})
        d.writes.append({sense, senseOffset++, false, 0, lastSense});
    d.writes.append({"stickMode", 9, false, 0, lastOf(hollinStickEmulate())});
    // Rotation can be written at offset 12 but has no entry in the offsets map, so it never comes
    // back from a dump.
    d.writes.append({"rotation", 12, false, 0, 1});
    d.writes.append({"senseFwd2", 13, false, 0, lastOf(arrayFwd2Sensitivity())});
    return d;
}

// The Quillet's and the Nembra's offsets 0 to 27.
QMap<int, QString> trackballOffsets()
{
    // An entry's index in the array is its offset, from "mode" at 0 to "invertScrY" at 27.
    const char *names[] = {"mode",        "led",           "ledR",           "ledG",
                           "ledB",        "ballVel",       "elevationAngle", "ballScrVelX",
                           "ballScrVelY", "ballScrLock",   "wheelVel",       "mouseVel",
                           "invertX",     "invertY",       "swapXY",         "ballScrLockDuration",
                           "tiltVel",     "jiggler",       "mouseKeyVel",    "mouseKeyAcc",
                           "mouseKeyVelMax", "ballKeyThreshold", "ballKeyContinueFwd", "ballKeyContinueBwd",
                           "ballKeyContinueLeft", "ballKeyContinueRight", "invertScrX", "invertScrY"};
    QMap<int, QString> offsets;
    for (int offset = 0; offset < int(std::size(names)); ++offset)
        offsets.insert(offset, QString::fromLatin1(names[offset]));
    return offsets;
}

constexpr int trackballLedHighest = 31;
constexpr int trackballLedDotFactor = 8;  // the 0-31 range spread over the dot's 0-248

ModelDescription quilletDescription()
{
    ModelDescription d = fourDigitDescription("zorv-quillet", quilletParams(), quilletKeys(), quilletMode(),
                                               trackballLedHighest, trackballOffsets());
    d.ledDotFactor = trackballLedDotFactor;
    d.page.modeBelowChannel = true;
    d.page.pictureBox = QSize(270, 240);
    return d;
}

ModelDescription nembraDescription()
{
    ModelDescription d = fourDigitDescription("zorv-nembra", nembraParams(), nembraKeys(), nembraMode(),
                                               trackballLedHighest, trackballOffsets());
    d.ledDotFactor = trackballLedDotFactor;
    d.page.modeBelowChannel = true;
    d.page.pictureBox = QSize(270, 270);
    // Apart from its picture box, this is the only difference from the Quillet.
    d.complete.afterAllKeyClear = true;
    return d;
}

}  // namespace

const ParameterWrite *ModelDescription::write(const QString &param) const
{
    // A linear search that returns the first write for the parameter, or nullptr if there is none.
    for (const ParameterWrite &w : writes)
        if (w.param == param)
            return &w;
    return nullptr;
}

const ModelDescription *modelDescription(const QString &deviceName)
{
    // The map is built on the first call only and is shared by every later call.
    static const std::map<QString, ModelDescription> descriptions = [] {
        std::map<QString, ModelDescription> all;
        // An RP2354 model is left out when the registry has no profile for its name.
        for (const char *name : {"zorv-pellin2", "zorv-quillet2", "zorv-ostrel", "zorv-kaddo"})
            if (const DeviceProfile *profile = DeviceRegistry::get(QString::fromLatin1(name)))
                all.emplace(QString::fromLatin1(name), rp2354Description(QString::fromLatin1(name), *profile));
        // emplace does not replace an existing key, so if a name appeared twice the first
        // description would win.
        for (ModelDescription d : {corvelDescription(), varrinDescription(), pellinDescription(), hollinDescription(),
                                    quilletDescription(), nembraDescription()})
            all.emplace(d.deviceName, std::move(d));
        return all;
    }();
    // Lookup is case-insensitive on the caller's side: "ZORV-Hollin" finds "zorv-hollin".
    const auto it = descriptions.find(deviceName.toLower());
    return it == descriptions.end() ? nullptr : &it->second;
}

std::optional<QString> parameterCommand(const ModelDescription &description, int unit, const QString &param,
                                        int choice)
{
    const ParameterWrite *write = description.write(param);
    // No command is made for an unknown parameter or an out-of-range choice; the Hollin's rotation
    // with choice 2 is above its highest, which is 1.
    if (!write || choice < write->lowest || choice > write->highest)
        return std::nullopt;
    // The encoding gets both unit and choice: on the Corvel, rotation choice 0 is sent as 255.
    const int value = write->encode ? write->encode(unit, choice) : choice;
    return write->global ? description.plan->globalWrite(write->reg, value)
                         : description.plan->unitParameterWrite(unit, write->reg, value);
}

int storedValue(const ParameterWrite &write, int unit, int choice)
{
    // Without a stored coding the map keeps the choice as it is; the Corvel's rotation stores 255
    // for choice 0.
    return write.stored ? write.stored(unit, choice) : choice;
}
