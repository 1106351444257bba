/*
 * Builds this stick model's profile once, on the first call, by copying the shared uf2 stick base
 * and replacing its mode labels, key names, product name and view; every later call returns the
 * same object.
 */
#include "device/profiles/profiles.h"

#include "device/profiles/profile_parts.h"

const DeviceProfile &ostrelProfile()
{
    static const DeviceProfile profile = [] {
        DeviceProfile p = uf2StickProfile();
        // The device's mode numbering: Work 0, Game 1.
        p.modeLabels = {"Work", "Game", "Mouse", "Pad"};
        p.keyNames = {
            "1", "2", "3", "4", "5", "12", "13", "14", "15", "16", "X", "Y", "B", "A", "P1", "7", "P6",
            "Z1", "8", "P5", "Z3", "9", "6", "Z4", "10", "P4", "Z2", "11", "P3", "V1", "D1Right1",
            "D1Right2", "D1Right3", "D2Right1", "D2Right2", "D2Right3", "D3Right1", "D3Right2",
            "D3Right3", "Down1", "Down2", "Down3", "D1Left1", "D1Left2", "D1Left3", "D2Left1",
            "D2Left2", "D2Left3", "D3Left1", "D3Left2", "D3Left3", "Up1", "Up2", "Up3", "P2", "Fwd",
            "Bwd", "Left", "Right", "Fwd2", "Bwd2", "Left2", "Right2"};
        // The free key assignments are computed from the key names set just above, so this line
        // must stay after them.
        p.defaultKeys = unassignedKeys(p.keyNames);
        p.productName = QStringLiteral("Zorv-Ostrel");
        p.buildView = {QStringLiteral("OstrelView")};
        return p;
    }();
    return profile;
}
