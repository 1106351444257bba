#pragma once

#include "device/rp2354_setting_mixin.h"

// The Pellin settings screen: one row of five keys, the same for both directions, and one bank.
class PellinView : public Rp2354SettingPage {
    Q_OBJECT
public:
    using Rp2354SettingPage::Rp2354SettingPage;
};
