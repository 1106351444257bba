#pragma once

#include "device/rp2354_setting_mixin.h"

// The Kaddo settings screen: fourteen numbered keys in four rows (mirrored for a device whose
// direction is not "std"), and below them the current mode's keys and settings beside the wheel keys.
class KaddoView : public Rp2354SettingMixin {
    Q_OBJECT
public:
    using Rp2354SettingMixin::Rp2354SettingMixin;
};
