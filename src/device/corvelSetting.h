#pragma once

#include "device/rp2354_setting_mixin.h"

// The Corvel settings screen: 22 keys and a stick, two banks A and B, the current mode's keys and
// settings; no LED and no macros.
class CorvelView : public Rp2354SettingPage {
    Q_OBJECT
public:
    using Rp2354SettingPage::Rp2354SettingPage;
};
