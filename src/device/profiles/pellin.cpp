/*
 * Builds this model's profile once from the avrdude family base, taking its key names and
 * parameter defaults from the first-generation tables, with one channel and a panel of Hub1 to
 * Hub5.
 */
#include "device/profiles/profiles.h"

#include "common/const/firstGenerationTables.h"
#include "device/profiles/profile_parts.h"

const DeviceProfile &pellinProfile()
{
    static const DeviceProfile profile = [] {
        DeviceProfile p = avrdudeFamilyProfile();
        p.keyNames = arrayPellinFunction();
        p.defaultKeys = unassignedKeys(p.keyNames);
        p.defaultParams = pellinParamDefaults();
        // Twelve unevenly spaced macro registers, so they are listed here rather than made by
        // macroBases; varrinProfile copies this same list.
        p.macroSlots = {0, 50, 300, 350, 450, 550, 600, 650, 700, 750, 800, 850};
        p.productName = QStringLiteral("Zorv-Pellin");
        p.minFirmwareVersion = 4;
        p.channelCount = 1;
        p.directionLabel = flipDirectionLabel;
        p.buildView = {QStringLiteral("PellinView")};
        p.buildUniquePanel = {QStringLiteral("deviceUniquePellin"), {hubKeys(1, 5)}, {}};
        return p;
    }();
    return profile;
}
