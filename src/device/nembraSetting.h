#pragma once

#include "device/rp2354_setting_mixin.h"

// The Nembra settings screen: 20 keys of a trackball pad for the right or the left hand, five
// channels, an RGB LED of 0 to 31.
class NembraView : public Rp2354SettingPage {
    Q_OBJECT
public:
    using Rp2354SettingPage::Rp2354SettingPage;
};
