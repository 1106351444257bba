/*
 * Builds this uf2 model's profile once: four numbered channels, nine keys named "1" to "9", its
 * own start map, the shared timing slots and the shared parameter block, whose offset order
 * becomes the save order.
 */
#include "device/profiles/profiles.h"

#include "device/profiles/profile_parts.h"

const DeviceProfile &pellin2Profile()
{
    static const DeviceProfile profile = [] {
        DeviceProfile p = uf2FamilyProfile();
        p.channelLabels = numberLabels(4);
        p.keyNames = numberLabels(9);
        p.defaultKeys = unassignedKeys(p.keyNames);
        // The parameters of the block without a start value here enter the screen's map with the
        // first channel dump. "keyboardLength" 0: the key picker labels from the basic tables.
        p.defaultParams = {
            {"keyboard", 0}, {"keyboardLength", 0}, {"version", 0}, {"channel", 0},
            {"releaseWait", 50}, {"iMode", 0}, {"mouseVel", 50}, {"wheelVel", 0}, {"jiggler", 0},
            {"led", 0}, {"ledR", 0}, {"ledG", 0}, {"ledB", 0}, {"mouseKeyVel", 0},
            {"mouseKeyAcc", 0}, {"mouseKeyVelMax", 0}, {"mouseSenseX", 0}, {"mouseSenseY", 0},
            {"tapHoldThreshold", 30}, {"doubleTapThreshold", 20}, {"debounceTime", 20}};
        p.preferenceSlots = timingSlots();
        p.productName = QStringLiteral("Zorv-Pellin2");
        p.channelCount = 4;
        p.directionLabel = flipDirectionLabel;
        p.buildView = {QStringLiteral("Pellin2View")};
        // The first groups are "Ch-", "Ch+", "Ch1" to "Ch4", then "Ch1-Alt" to "Ch4-Alt"; the
        // second holds the two hub lists Hub1 to Hub5 and Hub6 to Hub10.
        p.buildUniquePanel = {QStringLiteral("deviceUniquePellin2"),
                              {stepAndChannelKeys(4), channelKeys(4, "-Alt")},
                              {hubKeys(1, 5), hubKeys(6, 10)}};
        p.paramIndex = rp2354ParamIndex();
        // Reads the index set on the line above, so these two lines must stay in this order; the
        // result runs from "mode" to "mouseSenseY".
        p.saveParamOrder = paramOrder(*p.paramIndex);
        return p;
    }();
    return profile;
}
