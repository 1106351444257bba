#pragma once

#include "common/const/orderedMap.h"
#include "device/device_profile_builders.h"

#include <QString>

class QWidget;

// The models' special-key panels for the key picker's "Device Control" area, one per builder name
// the profiles carry (the Kaddo's names the Ostrel's), each drawn from the keys its profile lists.

// A new panel whose buttons hand their names to onKey, or nullptr for a name that is no builder.
// The caller takes ownership.
QWidget *deviceUniquePanel(const QString &builderName, const KeyCallback &onKey, const ParamMap &params);

// Registers every builder under its name with the profiles' builder slots. Called once at start-up
// (and by tests); calling it again changes nothing.
void registerKeyPickerPanels();
