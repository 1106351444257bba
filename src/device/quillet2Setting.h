#pragma once

#include "device/rp2354_setting_mixin.h"

// The Quillet2 settings screen: sixteen numbered keys in five staggered columns whose heights follow
// the hand of the device, and below them the face, wheel and direction keys.
class Quillet2View : public Rp2354SettingMixin {
    Q_OBJECT
public:
    using Rp2354SettingMixin::Rp2354SettingMixin;
};
