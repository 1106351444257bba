// Tables of the six first-generation models: their key lists, start values and drop-down labels.
// Each device keeps its own copy of what its screen shows (made from the start values on first
// use), so the start maps never change: they are built once and handed out read-only.

#include "common/const/firstGenerationTables.h"

namespace {

// Insertion orders of the key maps that do not follow the key order of the device.
const QStringList &varrinKeyOrder()
{
    // Holds the same 44 keys as arrayVarrinFunction(), with the numbered keys first and the named
    // ones after, so varrinKeys() follows this order while key numbers still come from the
    // device-order list.
    static const QStringList list{
        "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16",
        "17", "18", "19", "20", "X", "Y", "A", "B", "XX", "YY", "AA", "BB", "Up1", "Down1", "P1",
        "P2", "P3", "Z1", "Z2", "Z3", "Z4", "Fwd", "Bwd", "Left", "Right", "Up2", "Down2", "Fwd2"};
    return list;
}

const QStringList &hollinKeyOrder()
{
    // Holds the same 55 keys as arrayHollinFunction(), reordered the same way: numbered keys
    // first, then the named ones.
    static const QStringList list{
        "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16",
        "17", "18", "19", "20", "21", "22", "X", "Y", "A", "B", "XX", "YY", "AA", "BB", "Up1",
        "Down1", "Up2", "Down2", "Up3", "Down3", "P1", "P2", "P3", "Z1", "Z2", "Z3", "Z4", "Fwd",
        "Bwd", "Left", "Right", "Y1", "Y2", "Y3", "Y4", "V1", "V2", "V3", "Fwd2"};
    return list;
}

const QStringList &quilletKeyOrder()
{
    // Holds the same 35 keys as arrayQuilletFunction(), with the numbered keys first and the named
    // ones after.
    static const QStringList list{
        "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "X",
        "Y", "A", "B", "P1", "P2", "P3", "Up1", "Down1", "Up2", "Down2", "Up3", "Down3", "Z1",
        "Z2", "Fwd", "Bwd", "Left", "Right"};
    return list;
}

} // namespace

const QStringList &arrayCorvelFunction()
{
    // A key's position is its key number: "1" is key 0, "Up" is key 15 and "Right" is key 21.
    static const QStringList list{
        "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "Up",
        "Down", "P1", "Fwd", "Left", "Bwd", "Right"};
    return list;
}

const ParamMap &corvelParamDefaults()
{
    // The sensitivity entries start at 4, which is "Normal" in arraySensitivity(). "wheelVel" 0
    // shows as "1" in arrayWheelSpeed(), and "channel" 0 shows as "A" in corvelChannel().
    static const ParamMap defaults{
        {"hole", 0}, {"keyboard", 0}, {"keyboardLength", 0}, {"version", 0}, {"mode", 0},
        {"channel", 0}, {"mouseVel", 50}, {"rotation", 0}, {"wheelVel", 0}, {"senseFwd", 4},
        {"senseBwd", 4}, {"senseLeft", 4}, {"senseRight", 4}, {"stickMode", 0}};
    return defaults;
}


const KeyMap &corvelKeys()
{
    // No separate order list is passed here, so this map follows the device order of
    // arrayCorvelFunction().
    static const KeyMap keys = unassignedKeys(arrayCorvelFunction());
    return keys;
}

const QStringList &arrayPellinFunction()
{
    static const QStringList list{
        "1", "2", "3", "4", "5"};
    return list;
}

const ParamMap &pellinParamDefaults()
{
    // The Pellin has no mode, stick or sensitivity entries, only its layout, version, channel and
    // wheel speed.
    static const ParamMap defaults{
        {"keyboard", 0}, {"keyboardLength", 0}, {"version", 0}, {"channel", 0}, {"wheelVel", 0}};
    return defaults;
}


const KeyMap &pellinKeys()
{
    // This map follows the device order of arrayPellinFunction(), so key "1" is key 0 and "5" is
    // key 4.
    static const KeyMap keys = unassignedKeys(arrayPellinFunction());
    return keys;
}

const QStringList &arrayVarrinFunction()
{
    static const QStringList list{
        "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16",
        "17", "18", "19", "20", "P2", "A", "B", "X", "Y", "Z3", "Z2", "Z1", "Z4", "P1", "P3", "AA",
        "BB", "XX", "YY", "Up1", "Down1", "Fwd", "Left", "Bwd", "Right", "Up2", "Down2", "Fwd2"};
    return list;
}

const ParamMap &varrinParamDefaults()
{
    // "led" 0 is "OFF" in varrinLedStatus(), "ledA" and "ledB" 0 are "Blue" in varrinLed(), and
    // "senseFwd2" 0 is "OFF" in arrayFwd2Sensitivity().
    static const ParamMap defaults{
        {"hole", 0}, {"led", 0}, {"ledA", 0}, {"ledB", 0}, {"keyboard", 0}, {"keyboardLength", 0},
        {"version", 0}, {"mode", 0}, {"channel", 0}, {"mouseVel", 50}, {"rotation", 0},
        {"wheelVel", 0}, {"senseFwd", 4}, {"senseBwd", 4}, {"senseLeft", 4}, {"senseRight", 4},
        {"stickMode", 0}, {"senseFwd2", 0}};
    return defaults;
}


const KeyMap &varrinKeys()
{
    // This map is built from varrinKeyOrder() and not from arrayVarrinFunction(), so its entries
    // follow the grouped order.
    static const KeyMap keys = unassignedKeys(varrinKeyOrder());
    return keys;
}

const QStringList &arrayHollinFunction()
{
    static const QStringList list{
        "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "Z2", "12", "13", "14", "15",
        "16", "Z3", "17", "18", "19", "20", "21", "22", "XX", "P3", "AA", "BB", "YY", "Z4", "Y1",
        "Y2", "Y3", "Y4", "P1", "Z1", "A", "B", "Y", "X", "P2", "V1", "Up1", "Down1", "Up2",
        "Down2", "Up3", "Down3", "Fwd", "Left", "Bwd", "Right", "V2", "V3", "Fwd2"};
    return list;
}

const ParamMap &hollinParamDefaults()
{
    // Unlike the Corvel and Varrin, "hole" and "keyboardLength" start at 1, and only "senseFwd"
    // starts at 4 ("Normal"). "senseBwd", "senseLeft" and "senseRight" start at 0, which is
    // "High4" in arraySensitivity().
    static const ParamMap defaults{
        {"hole", 1}, {"keyboard", 0}, {"keyboardLength", 1}, {"version", 0}, {"releaseWait", 50},
        {"iMode", 0}, {"mode", 0}, {"channel", 0}, {"mouseVel", 50}, {"wheelVel", 0},
        {"senseFwd", 4}, {"senseBwd", 0}, {"senseLeft", 0}, {"senseRight", 0}, {"stickMode", 0},
        {"tiltVel", 0}, {"led", 0}, {"ledR", 0}, {"ledG", 0}, {"ledB", 0}, {"senseFwd2", 0},
        {"mouseKeyVel", 0}, {"mouseKeyAcc", 0}, {"mouseKeyVelMax", 0}, {"mouseSenseX", 0},
        {"mouseSenseY", 0}, {"tapHoldThreshold", 30}, {"doubleTapThreshold", 20},
        {"neutralOverShootGuard", 0}, {"debounceTime", 20}};
    return defaults;
}


const KeyMap &hollinKeys()
{
    // This map follows the grouped order of hollinKeyOrder(), so "Z2" comes after "Z1" here even
    // though it is key 11 in the device list.
    static const KeyMap keys = unassignedKeys(hollinKeyOrder());
    return keys;
}

const QStringList &arrayQuilletFunction()
{
    static const QStringList list{
        "1", "2", "3", "4", "P1", "5", "6", "7", "8", "P2", "9", "10", "11", "12", "Z1", "13",
        "14", "15", "16", "Z2", "X", "Y", "B", "A", "P3", "Up1", "Down1", "Up2", "Down2", "Up3",
        "Down3", "Fwd", "Bwd", "Left", "Right"};
    return list;
}

const ParamMap &quilletParamDefaults()
{
    // There are no sensitivity or stick entries; ball, tilt and mouse-key entries take their
    // place. "mode" 0 is "Mouse" in quilletMode().
    static const ParamMap defaults{
        {"keyboard", 0}, {"keyboardLength", 1}, {"version", 0}, {"releaseWait", 0}, {"iMode", 0},
        {"mode", 0}, {"channel", 0}, {"mouseVel", 50}, {"wheelVel", 0}, {"jiggler", 0}, {"led", 0},
        {"ledR", 0}, {"ledG", 0}, {"ledB", 0}, {"mouseKeyVel", 0}, {"mouseKeyAcc", 0},
        {"mouseKeyVelMax", 0}, {"ballVel", 0}, {"tiltVel", 0}, {"ballScrVelX", 0},
        {"ballScrVelY", 0}, {"ballScrLock", 0}, {"ballScrLockDuration", 0}, {"invertX", 0},
        {"invertY", 0}, {"swapXY", 0}, {"ballKeyThreshold", 0}, {"ballKeyContinueFwd", 0},
        {"ballKeyContinueBwd", 0}, {"ballKeyContinueLeft", 0}, {"ballKeyContinueRight", 0},
        {"elevationAngle", 0}, {"invertScrX", 0}, {"invertScrY", 0}, {"tapHoldThreshold", 0}};
    return defaults;
}


const KeyMap &quilletKeys()
{
    static const KeyMap keys = unassignedKeys(quilletKeyOrder());
    return keys;
}

const QStringList &arrayNembraFunction()
{
    // The list is in device order, so "P2" is key 0 and "3" comes after "4" as key 5.
    static const QStringList list{
        "P2", "1", "2", "P3", "4", "3", "A", "X", "P1", "B", "Y", "V1", "Up1", "Down1", "Up2",
        "Down2", "Fwd", "Bwd", "Left", "Right"};
    return list;
}

// The same entries as the Quillet's, in a map of its own.
const ParamMap &nembraParamDefaults()
{
    // Initialising from quilletParamDefaults() builds the Quillet map first if no earlier call has
    // built it.
    static const ParamMap defaults = quilletParamDefaults();
    return defaults;
}


const KeyMap &nembraKeys()
{
    // This map follows the device order of arrayNembraFunction(), so its first entry is "P2".
    static const KeyMap keys = unassignedKeys(arrayNembraFunction());
    return keys;
}

const QStringList &corvelChannel()
{
    // A stored "channel" of 0 shows as "A" and 1 shows as "B".
    static const QStringList list{
        "A", "B"};
    return list;
}

const QStringList &corvelMode()
{
    // A stored "mode" of 0 shows as "Game" and 3 shows as "Pad".
    static const QStringList list{
        "Game", "Work", "Mouse", "Pad"};
    return list;
}

const QStringList &corvelStickEmulate()
{
    static const QStringList list{
        "Left Stick", "Right Stick", "Left and View"};
    return list;
}

const QStringList &varrinChannel()
{
    static const QStringList list{
        "A", "B"};
    return list;
}

const QStringList &varrinMode()
{
    static const QStringList list{
        "Game", "Work", "Mouse", "Pad"};
    return list;
}

const QStringList &varrinStickEmulate()
{
    static const QStringList list{
        "Left Stick", "Right Stick", "Left and View"};
    return list;
}

const QStringList &varrinLed()
{
    // Used for "ledA" and "ledB": 0 shows as "Blue" and 1 shows as "Green".
    static const QStringList list{
        "Blue", "Green"};
    return list;
}

const QStringList &varrinLedStatus()
{
    static const QStringList list{
        "OFF", "ON", "Only A ON", "Only B ON"};
    return list;
}

const QStringList &hollinChannel()
{
    // A stored "channel" of 0 shows as "1", so the stored value is the label less one, from 0 to
    // 9.
    static const QStringList list{
        "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    return list;
}

const QStringList &hollinMode()
{
    static const QStringList list{
        "Game", "Work", "Mouse", "Pad"};
    return list;
}

const QStringList &hollinStickEmulate()
{
    static const QStringList list{
        "Left Stick", "Right Stick", "Left and View"};
    return list;
}

const QStringList &quilletChannel()
{
    static const QStringList list{
        "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    return list;
}

// The order differs from the Game/Work/Mouse/Pad lists: here a "mode" of 0 shows as "Mouse" and 2
// shows as "Key".
const QStringList &quilletMode()
{
    static const QStringList list{
        "Mouse", "Scroll", "Key"};
    return list;
}

const QStringList &nembraChannel()
{
    // Five channels, so the stored "channel" runs from 0 to 4.
    static const QStringList list{
        "1", "2", "3", "4", "5"};
    return list;
}

const QStringList &nembraMode()
{
    static const QStringList list{
        "Mouse", "Scroll", "Key"};
    return list;
}
