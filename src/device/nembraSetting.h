#pragma once

#include "device/settings/setting_page.h"

// The Nembra settings screen: 20 keys of a trackball pad for the right or the left hand, five
// channels, an RGB LED of the narrow range.
class NembraView : public SettingPage {
    Q_OBJECT
public:
    using SettingPage::SettingPage;
};
