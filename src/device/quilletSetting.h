#pragma once

#include "device/rp2354_setting_mixin.h"

// The Quillet settings screen: 35 keys of a trackball pad for the right or the left hand, ten
// channels, an RGB LED of 0 to 31.
class QuilletView : public Rp2354SettingPage {
    Q_OBJECT
public:
    using Rp2354SettingPage::Rp2354SettingPage;
};
