/*
 * Builds the family bases that every model profile starts from, and the small helpers the profiles
 * share. Each family function returns a fresh DeviceProfile by value, so a model copies it and
 * overrides fields; uf2StickProfile itself starts from uf2FamilyProfile and adds the stick models'
 * channels, start map, timing slots and panel. The helpers generate numbered names ("Ch1", "Hub1",
 * "1"), evenly spaced macro registers and timing-slot maps. rp2354ParamIndex keeps one static
 * offset-to-name map, and paramOrder turns any such map into a save order.
 */
#include "device/profiles/profile_parts.h"

#include "common/const/keyCodeTables.h"
#include "device/device_profile_registers.h"

namespace {

// Step types of the macro editor in modes 0 and 1; command codes 1 to 6.
QStringList macroStepTypes()
{
    return {"Press Key", "Release Key", "Write Key", "Wait msec", "Wait sec", "Macro"};
}

} // namespace

DeviceProfile avrdudeFamilyProfile()
{
    DeviceProfile profile;
    profile.macroCommands = macroStepTypes();
    // The basic table itself: implicitly shared, never copied or changed.
    profile.keyCodes = arrayKeyCode();
    profile.firmwareExt = QStringLiteral(".hex");
    profile.updateMethod = QStringLiteral("avrdude");
    return profile;
}

DeviceProfile dfuFamilyProfile()
{
    DeviceProfile profile;
    profile.macroCommands = macroStepTypes();
    // The dfu and uf2 bases take the extended key set; only the avrdude base uses the basic table.
    profile.keyCodes = keyCodesOf(KeySet::Extended);
    profile.firmwareExt = QStringLiteral(".bin");
    profile.hasDeviceControl = true;
    profile.hasAutoChannel = true;
    profile.updateMethod = QStringLiteral("dfu");
    return profile;
}

DeviceProfile uf2FamilyProfile()
{
    DeviceProfile profile;
    profile.macroCommands = macroStepTypes();
    // Sixty macros 50 registers apart: 3000, 3050 and so on up to 3000 + 50 * 59 = 5950 for the
    // last.
    profile.macroSlots = macroBases(3000, 60);
    profile.keyCodes = keyCodesOf(KeySet::Extended);
    profile.firmwareExt = QStringLiteral(".uf2");
    profile.hasDeviceControl = true;
    profile.hasAutoChannel = true;
    profile.updateMethod = QStringLiteral("uf2");
    profile.keySlotBases = channelKeySlotBases;
    return profile;
}

DeviceProfile uf2StickProfile()
{
    // Starting from the uf2 base, the stick models keep its macro registers, extended key codes,
    // uf2 update method and key slot bases.
    DeviceProfile profile = uf2FamilyProfile();
    profile.channelLabels = numberLabels(4);
    profile.stickModeLabels = stickModes();
    profile.defaultParams = {
        {"hole", 1}, {"keyboard", 0}, {"keyboardLength", 1}, {"version", 0}, {"releaseWait", 50},
        {"iMode", 0}, {"mode", 0}, {"channel", 0}, {"mouseVel", 50}, {"wheelVel", 0},
        {"senseFwd", 4}, {"senseBwd", 4}, {"senseLeft", 4}, {"senseRight", 4}, {"stickMode", 0},
        {"tiltVel", 0}, {"jiggler", 0}, {"led", 0}, {"ledR", 0}, {"ledG", 0}, {"ledB", 0},
        {"senseFwd2", 0}, {"senseBwd2", 0}, {"senseLeft2", 0}, {"senseRight2", 0},
        {"mouseKeyVel", 0}, {"mouseKeyAcc", 0}, {"mouseKeyVelMax", 0}, {"mouseSenseX", 0},
        {"mouseSenseY", 0}, {"tapHoldThreshold", 30}, {"doubleTapThreshold", 20},
        {"neutralOverShootGuard", 0}, {"debounceTime", 20}};
    // The shared timing slots plus the neutral overshoot guard at register 9.
    profile.preferenceSlots = stickTimingSlots();
    profile.channelCount = 4;
    profile.directionLabel = flipDirectionLabel;
    profile.stkFormat = QStringLiteral("long");
    // Panel groups: "Ch-", "Ch+", "Ch1" to "Ch4"; then "Ch1-Alt" to "Ch4-Alt"; then the four
    // game-pad mode keys; the second lists hold the remaining special keys.
    profile.buildUniquePanel = {QStringLiteral("deviceUniqueOstrel"),
                                {stepAndChannelKeys(4), channelKeys(4, "-Alt"), gameModeKeys()},
                                {{"Mode-iOS", "Wheel2", "Wheel3"}, {"Sleep"}}};
    profile.paramIndex = rp2354ParamIndex();
    // Must follow the paramIndex line, since it reads that index.
    profile.saveParamOrder = paramOrder(*profile.paramIndex);
    return profile;
}

QStringList channelKeys(int count, const QString &suffix)
{
    QStringList names;
    // Counts from 1 up to count inclusive, so channelKeys(3, "-Alt") gives "Ch1-Alt", "Ch2-Alt",
    // "Ch3-Alt"; a count of 0 or less gives an empty list.
    for (int n = 1; n <= count; ++n)
        names.append(QStringLiteral("Ch") + QString::number(n) + suffix);
    return names;
}

// For example stepAndChannelKeys(2) gives "Ch-", "Ch+", "Ch1", "Ch2".
QStringList stepAndChannelKeys(int count) { return QStringList{"Ch-", "Ch+"} + channelKeys(count); }

QStringList hubKeys(int first, int last)
{
    QStringList names;
    // Both ends included: hubKeys(6, 10) gives Hub6 to Hub10; a first above last gives an empty
    // list.
    for (int n = first; n <= last; ++n)
        names.append(QStringLiteral("Hub") + QString::number(n));
    return names;
}

QStringList gameModeKeys() { return {"Mode-Game", "Mode-Work", "Mode-Mouse", "Mode-Pad"}; }

QStringList trackballModeKeys()
{
    return {"MouseMode", "MouseMode-Alt", "ScrollMode", "ScrollMode-Alt", "KeyMode", "KeyMode-Alt"};
}

UniquePanelBuilder corvelUniquePanel(const QString &panelName)
{
    return {panelName, {{"Channel", "Channel-Alt"}, gameModeKeys()}, {{"Sleep"}}};
}

UniquePanelBuilder quilletUniquePanel(const QString &panelName)
{
    return {panelName,
            {stepAndChannelKeys(10), channelKeys(10, "-Alt"), trackballModeKeys()},
            {{"Mode-iOS"}, {"Wheel2", "Wheel3"}, {"Sleep"}}};
}

QStringList numberLabels(int count)
{
    QStringList labels;
    // numberLabels(3) gives "1", "2", "3"; zero gives an empty list.
    for (int n = 1; n <= count; ++n)
        labels.append(QString::number(n));
    return labels;
}

QStringList stickModes()
{
    return {"Left Stick", "Right Stick", "Left and View"};
}

QList<int> macroBases(int first, int count)
{
    QList<int> bases;
    // macroBases(3000, 3) gives 3000, 3050, 3100; a count of 0 gives an empty list.
    for (int n = 0; n < count; ++n)
        bases.append(first + 50 * n);
    return bases;
}

ParamMap timingSlots()
{
    return {{"releaseWait", 5}, {"iMode", 7}, {"tapHoldThreshold", 8}, {"doubleTapThreshold", 10}};
}

ParamMap stickTimingSlots()
{
    ParamMap withGuard = timingSlots();
    // timingSlots has no such entry, so the stick map has one name more than the shared one.
    withGuard.insert(QStringLiteral("neutralOverShootGuard"), 9);
    return withGuard;
}

ParamMap trackballParamDefaults(ParamMap tableDefaults)
{
    // The map arrives by value, so the caller's table defaults are not changed.
    tableDefaults.insert(QStringLiteral("doubleTapThreshold"), 20);
    return tableDefaults;
}

const QMap<int, QString> &rp2354ParamIndex()
{
    // Built once on first call and handed out by reference; offsets 0 to 22 are contiguous, giving
    // 23 names.
    static const QMap<int, QString> index{
        {0, "mode"}, {1, "led"}, {2, "ledR"}, {3, "ledG"}, {4, "ledB"}, {5, "senseFwd"},
        {6, "senseLeft"}, {7, "senseBwd"}, {8, "senseRight"}, {9, "stickMode"}, {10, "wheelVel"},
        {11, "mouseVel"}, {12, "senseFwd2"}, {13, "senseLeft2"}, {14, "senseBwd2"},
        {15, "senseRight2"}, {16, "tiltVel"}, {17, "jiggler"}, {18, "mouseKeyVel"},
        {19, "mouseKeyAcc"}, {20, "mouseKeyVelMax"}, {21, "mouseSenseX"}, {22, "mouseSenseY"}};
    return index;
}

// For the shared block this yields 23 names from "mode" at offset 0 to "mouseSenseY" at 22; a
// missing offset would just be skipped, not filled.
QStringList paramOrder(const QMap<int, QString> &paramIndex)
{
    // QMap walks its keys in ascending order, which is the offset order.
    return paramIndex.values();
}
