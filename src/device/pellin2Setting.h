#pragma once

#include "device/rp2354_setting_mixin.h"

// The Pellin2 settings screen: the shared RP2354 page with a grid of nine keys, the same for both
// directions.
class Pellin2View : public Rp2354SettingMixin {
    Q_OBJECT
public:
    using Rp2354SettingMixin::Rp2354SettingMixin;
};
