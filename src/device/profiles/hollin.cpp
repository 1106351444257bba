#include "device/profiles/profiles.h"

#include "common/const/firstGenerationTables.h"
#include "device/profiles/profile_parts.h"

// Builds the Hollin's profile once, on first use, from the DFU family profile. It adds the
// Hollin's tables, ten channels, stick timing slots, macro slot bases and a unique panel with key
// groups and extra rows.
const DeviceProfile &hollinProfile()
{
    static const DeviceProfile profile = [] {
        DeviceProfile p = dfuFamilyProfile();
        p.channelLabels = hollinChannel();
        p.modeLabels = hollinMode();
        p.stickModeLabels = hollinStickEmulate();
        p.keyNames = arrayHollinFunction();
        // The default keys come from the key names assigned just above.
        p.defaultKeys = unassignedKeys(p.keyNames);
        p.defaultParams = hollinParamDefaults();
        p.preferenceSlots = stickTimingSlots();
        p.macroSlots = macroBases(3000, 60);
        p.productName = QStringLiteral("Zorv-Hollin");
        p.channelCount = 10;
        p.directionLabel = flipDirectionLabel;
        p.buildView = {QStringLiteral("HollinView")};
        p.stkFormat = QStringLiteral("long");
        // The channel key groups use 10, matching channelCount, so changing one count means
        // changing the other.
        p.buildUniquePanel = {QStringLiteral("deviceUniqueHollin"),
                              {stepAndChannelKeys(10), channelKeys(10, "-Alt"), gameModeKeys()},
                              {{"Mode-iOS"}, {"Wheel2", "Wheel3"}, {"Sleep"}}};
        return p;
    }();
    return profile;
}
