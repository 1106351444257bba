/*
 * Builds the Corvel's profile once, on first use, from the avrdude family profile. It adds the
 * Corvel's label and key tables, two channels, a minimum firmware of 4, no macro commands, and its
 * view and panel names.
 */
#include "device/profiles/profiles.h"

#include "common/const/firstGenerationTables.h"
#include "device/profiles/profile_parts.h"

const DeviceProfile &corvelProfile()
{
    static const DeviceProfile profile = [] {
        DeviceProfile p = avrdudeFamilyProfile();
        p.channelLabels = corvelChannel();
        p.modeLabels = corvelMode();
        p.stickModeLabels = corvelStickEmulate();
        p.keyNames = arrayCorvelFunction();
        // The default keys are derived from keyNames, so that list must be set first.
        p.defaultKeys = unassignedKeys(p.keyNames);
        p.defaultParams = corvelParamDefaults();
        p.macroCommands.clear(); // the Corvel has no macros
        p.productName = QStringLiteral("Zorv-Corvel");
        p.minFirmwareVersion = 4;
        p.channelCount = 2;
        p.directionLabel = flipDirectionLabel;
        p.buildView = {QStringLiteral("CorvelView")};
        p.stkFormat = QStringLiteral("short");
        p.buildUniquePanel = corvelUniquePanel(QStringLiteral("deviceUniqueCorvel"));
        return p;
    }();
    return profile;
}
