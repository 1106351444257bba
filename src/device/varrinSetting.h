#pragma once

#include "device/settings/setting_page.h"

// The Varrin settings screen: 44 keys in the device's arrangement, two banks A and B, the current
// mode's keys and settings, a two-colour LED; the Up2, Down2 and Fwd2 keys from firmware
// varrinGameKeysVersion on.
class VarrinView : public SettingPage {
    Q_OBJECT
public:
    using SettingPage::SettingPage;
};
