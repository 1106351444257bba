#pragma once

#include "device/rp2354_setting_mixin.h"

// The Hollin settings screen: 55 keys (three of them without a button), ten channels, the current
// mode's keys and settings, an RGB LED of 0 to 127.
class HollinView : public Rp2354SettingPage {
    Q_OBJECT
public:
    using Rp2354SettingPage::Rp2354SettingPage;
};
