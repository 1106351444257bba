/*
 * Builds the Nembra's profile once, on first use, from the DFU family profile. It adds five
 * channels, a hand direction label, timing slots, macro slot bases and a trackball with its sensor
 * name.
 */
#include "device/profiles/profiles.h"

#include "common/const/firstGenerationTables.h"
#include "device/profiles/profile_parts.h"

const DeviceProfile &nembraProfile()
{
    static const DeviceProfile profile = [] {
        DeviceProfile p = dfuFamilyProfile();
        p.channelLabels = nembraChannel();
        p.modeLabels = nembraMode();
        p.stickModeLabels = stickModes();
        p.keyNames = arrayNembraFunction();
        p.defaultKeys = unassignedKeys(p.keyNames);
        // The Nembra's own defaults pass through trackballParamDefaults before becoming the
        // profile's defaults.
        p.defaultParams = trackballParamDefaults(nembraParamDefaults());
        p.preferenceSlots = timingSlots();
        p.macroSlots = macroBases(3000, 20);
        p.productName = QStringLiteral("Zorv-Nembra");
        p.minFirmwareVersion = 4;
        p.channelCount = 5;
        p.directionLabel = handDirectionLabel;
        p.buildView = {QStringLiteral("NembraView")};
        // The step keys and the Alt channel keys for five channels are joined into one group, and
        // the count 5 matches channelCount.
        p.buildUniquePanel = {QStringLiteral("deviceUniqueNembra"),
                              {stepAndChannelKeys(5) + channelKeys(5, "-Alt"), trackballModeKeys()},
                              {{"Mode-iOS"}, {"Wheel2"}, {"Sleep"}}};
        p.ballSensor = QStringLiteral("pmw3610");
        // The trackball flag and the sensor name are set together for this profile.
        p.hasTrackball = true;
        return p;
    }();
    return profile;
}
