#pragma once

#include "device/settings/setting_page.h"

// The Hollin settings screen: 55 keys (three of them without a button), ten channels, the current
// mode's keys and settings, an RGB LED of the wide range.
class HollinView : public SettingPage {
    Q_OBJECT
public:
    using SettingPage::SettingPage;
};
