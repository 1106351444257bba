#pragma once

#include "common/const/orderedMap.h"
#include "device/settings/core/model_description.h"
#include "device/settings/core/shown_layout.h"

#include <QString>

#include <memory>

// What the first generation's screens last showed of a device, told apart by model, port and the
// port's USB serial number: the same device's next screen starts from it (as a page the screen
// opened left it, too), and another device's screen never shows it, also one that later takes the
// port this one left. A port without a serial number tells devices apart by model and port alone.
struct ShownValues {
    ParamMap params;
    KeyMap keys;
    ShownLayout layout;  // the keyboard layout the keys are named in, and whether the device said so
};

// The values kept for the model's device on the port with that USB serial number (empty where the
// port has none), made from the model's start maps on first use; null for a model that keeps none
// (the RP2354 models start from their profile each time). The serial number is the one the port
// gives now (portUsbSerial): one remembered from an earlier look may be another device's.
std::shared_ptr<ShownValues> shownValuesOf(const ModelDescription &description, const QString &port,
                                           const QString &usbSerial);
// Forgets every device's values: each starts from its model's start maps again.
void forgetShownValues();
