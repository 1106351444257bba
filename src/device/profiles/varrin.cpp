/*
 * Builds this avrdude-family model's profile once from the first-generation tables: channel, mode
 * and stick labels, key names and defaults, two channels, the short stick command format and the
 * shared panel under its own name.
 */
#include "device/profiles/profiles.h"

#include "common/const/firstGenerationTables.h"
#include "device/profiles/profile_parts.h"

const DeviceProfile &varrinProfile()
{
    static const DeviceProfile profile = [] {
        DeviceProfile p = avrdudeFamilyProfile();
        p.channelLabels = varrinChannel();
        p.modeLabels = varrinMode();
        p.stickModeLabels = varrinStickEmulate();
        p.keyNames = arrayVarrinFunction();
        p.defaultKeys = unassignedKeys(p.keyNames);
        p.defaultParams = varrinParamDefaults();
        // The same macro registers as the Pellin.
        p.macroSlots = pellinProfile().macroSlots;
        p.productName = QStringLiteral("Zorv-Varrin");
        p.minFirmwareVersion = 28;
        p.channelCount = 2;
        p.directionLabel = flipDirectionLabel;
        p.buildView = {QStringLiteral("VarrinView")};
        p.stkFormat = QStringLiteral("short");
        p.buildUniquePanel = corvelUniquePanel(QStringLiteral("deviceUniqueVarrin"));
        return p;
    }();
    return profile;
}
