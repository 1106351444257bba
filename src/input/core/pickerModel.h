#pragma once

#include <QString>

struct DeviceProfile;

// What the key picker's panels take from the catalogue for the device being set up. A device name
// outside the catalogue gives no profile: then the model counts as no avrdude model (all mouse and
// media keys, the additional gamepad buttons), with no stick keys, no macros and no special keys.
struct PickerModel {
    const DeviceProfile *profile = nullptr;

    // The device name is looked up lower-cased.
    static PickerModel of(const QString &deviceName);

    // First-generation boards flashed with avrdude: fewer mouse, media and gamepad keys.
    bool isAvrdude() const;
    bool hasStick() const;
    int macroCount() const;
    // The name of the model's special-key panel builder; "" without a profile.
    QString uniquePanelName() const;
};
