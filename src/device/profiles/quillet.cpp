/*
 * Builds this dfu-family trackball model's profile once: channel, mode, key names and defaults
 * come from the first-generation tables, plus the double-tap threshold, with ten channels, the
 * shared timing slots and the shared trackball panel.
 */
#include "device/profiles/profiles.h"

#include "common/const/firstGenerationTables.h"
#include "device/profiles/profile_parts.h"

const DeviceProfile &quilletProfile()
{
    static const DeviceProfile profile = [] {
        DeviceProfile p = dfuFamilyProfile();
        p.channelLabels = quilletChannel();
        p.modeLabels = quilletMode();
        p.stickModeLabels = stickModes();
        p.keyNames = arrayQuilletFunction();
        p.defaultKeys = unassignedKeys(p.keyNames);
        p.defaultParams = trackballParamDefaults(quilletParamDefaults());
        p.preferenceSlots = timingSlots();
        // The dfu base sets no macro registers, so this model gets the same sixty from 3000 that
        // the uf2 base gives.
        p.macroSlots = macroBases(3000, 60);
        p.productName = QStringLiteral("Zorv-Quillet");
        p.channelCount = 10;
        p.directionLabel = handDirectionLabel;
        p.buildView = {QStringLiteral("QuilletView")};
        p.buildUniquePanel = quilletUniquePanel(QStringLiteral("deviceUniqueQuillet"));
        p.ballSensor = QStringLiteral("pmw3360");
        p.hasTrackball = true;
        return p;
    }();
    return profile;
}
