#include "device/profiles/profiles.h"

#include "device/profiles/profile_parts.h"

const DeviceProfile &kaddoProfile()
{
    static const DeviceProfile profile = [] {
        DeviceProfile p = uf2StickProfile();
        // Game 0, Work 1, as on the first-generation stick models; the Kaddo screen's mode panels
        // must follow this same numbering.
        p.modeLabels = {"Game", "Work", "Mouse", "Pad"};
        p.keyNames = {
            "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "V1", "V2", "P1",
            "Fwd", "Bwd", "Left", "Right", "Fwd2", "Bwd2", "Left2", "Right2", "P2", "Up1", "Up2", "Up3",
            "Down1", "Down2", "Down3"};
        p.defaultKeys = unassignedKeys(p.keyNames);
        p.productName = QStringLiteral("Zorv-Kaddo");
        p.buildView = {QStringLiteral("KaddoView")};
        // The Kaddo shares the Ostrel's special-key panel.
        p.buildUniquePanel = {QStringLiteral("deviceUniqueOstrel"), {}, {}};
        return p;
    }();
    return profile;
}
