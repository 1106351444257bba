#pragma once

#include "device/rp2354_setting_mixin.h"

// The Ostrel settings screen: a Keys tab (numbered keys, face keys, the current mode's keys and
// settings, the Z keys) and a Dials tab (the wheel and three dials). A device whose direction is not
// "std" shows rows and columns reversed.
class OstrelView : public Rp2354SettingMixin {
    Q_OBJECT
public:
    using Rp2354SettingMixin::Rp2354SettingMixin;

    // 0 the Keys tab, 1 the Dials tab; 0 when the screen opens.
    int tabIndex() const;
    void selectTab(int index);
};
