/*
 * Builds this uf2 trackball model's profile once. Unlike the stick models it has its own parameter
 * block: quillet2ParamIndex maps offsets to the ball's settings, and paramOrder turns that map
 * into the save order. Its key names, start map, timing slots and shared trackball panel are set
 * here over the uf2 base.
 */
#include "device/profiles/profiles.h"

#include "device/profiles/profile_parts.h"

namespace {

// Built once and returned by reference; offsets 0 to 30 give 31 names. Offsets 0 to 4, 10, 11 and
// 16 to 20 carry the same names as in the shared stick block; the rest are the ball's own.
const QMap<int, QString> &quillet2ParamIndex()
{
    static const QMap<int, QString> index{
        {0, "mode"}, {1, "led"}, {2, "ledR"}, {3, "ledG"}, {4, "ledB"}, {5, "ballVel"},
        {6, "elevationAngle"}, {7, "ballScrVelX"}, {8, "ballScrVelY"}, {9, "ballScrLock"},
        {10, "wheelVel"}, {11, "mouseVel"}, {12, "invertX"}, {13, "invertY"}, {14, "swapXY"},
        {15, "ballScrLockDuration"}, {16, "tiltVel"}, {17, "jiggler"}, {18, "mouseKeyVel"},
        {19, "mouseKeyAcc"}, {20, "mouseKeyVelMax"}, {21, "ballKeyThreshold"},
        {22, "ballKeyContinueFwd"}, {23, "ballKeyContinueBwd"}, {24, "ballKeyContinueLeft"},
        {25, "ballKeyContinueRight"}, {26, "invertScrX"}, {27, "invertScrY"}, {28, "ballAngle"},
        {29, "cursorScaleX"}, {30, "cursorScaleY"}};
    return index;
}

} // namespace

const DeviceProfile &quillet2Profile()
{
    static const DeviceProfile profile = [] {
        DeviceProfile p = uf2FamilyProfile();
        p.channelLabels = numberLabels(10);
        p.modeLabels = {"Mouse", "Scroll", "Key"};
        p.stickModeLabels = stickModes();
        p.keyNames = {
            "1", "2", "3", "4", "V1", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "P3",
            "15", "16", "P1", "V2", "X", "P2", "Y", "B", "A", "Up1", "Down1", "Up2", "Down2", "Up3",
            "Down3", "Fwd", "Bwd", "Left", "Right"};
        p.defaultKeys = unassignedKeys(p.keyNames);
        // Unlike the stick base, releaseWait starts at 0 and the tap-hold threshold at 20, and
        // both cursor scales start at 1.
        p.defaultParams = {
            {"keyboard", 0}, {"keyboardLength", 1}, {"version", 0}, {"releaseWait", 0}, {"iMode", 0},
            {"mode", 0}, {"channel", 0}, {"mouseVel", 50}, {"wheelVel", 0}, {"jiggler", 0}, {"led", 0},
            {"ledR", 0}, {"ledG", 0}, {"ledB", 0}, {"mouseKeyVel", 0}, {"mouseKeyAcc", 0},
            {"mouseKeyVelMax", 0}, {"ballVel", 0}, {"tiltVel", 0}, {"ballScrVelX", 0},
            {"ballScrVelY", 0}, {"ballScrLock", 0}, {"ballScrLockDuration", 0}, {"invertX", 0},
            {"invertY", 0}, {"swapXY", 0}, {"ballKeyThreshold", 0}, {"ballKeyContinueFwd", 0},
            {"ballKeyContinueBwd", 0}, {"ballKeyContinueLeft", 0}, {"ballKeyContinueRight", 0},
            {"elevationAngle", 0}, {"invertScrX", 0}, {"invertScrY", 0}, {"tapHoldThreshold", 20},
            {"doubleTapThreshold", 20}, {"debounceTime", 20}, {"ballAngle", 0}, {"cursorScaleX", 1},
            {"cursorScaleY", 1}};
        p.preferenceSlots = timingSlots();
        p.productName = QStringLiteral("Zorv-Quillet2");
        p.channelCount = 10;
        p.directionLabel = handDirectionLabel;
        p.buildView = {QStringLiteral("Quillet2View")};
        p.buildUniquePanel = quilletUniquePanel(QStringLiteral("deviceUniqueQuillet2"));
        p.ballSensor = QStringLiteral("pmw3610");
        p.paramIndex = quillet2ParamIndex();
        // Must follow the paramIndex line it reads; the result runs from "mode" to "cursorScaleY".
        p.saveParamOrder = paramOrder(*p.paramIndex);
        p.hasTrackball = true;
        return p;
    }();
    return profile;
}
