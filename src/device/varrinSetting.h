#pragma once

#include "device/rp2354_setting_mixin.h"

// The Varrin settings screen: 44 keys in the device's arrangement, two banks A and B, the current
// mode's keys and settings, a two-colour LED; the Up2, Down2 and Fwd2 keys from firmware 38.
class VarrinView : public Rp2354SettingPage {
    Q_OBJECT
public:
    using Rp2354SettingPage::Rp2354SettingPage;
};
