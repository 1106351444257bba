#pragma once

#include "device/settings/setting_page.h"

// The Quillet settings screen: 35 keys of a trackball pad for the right or the left hand, ten
// channels, an RGB LED of the narrow range.
class QuilletView : public SettingPage {
    Q_OBJECT
public:
    using SettingPage::SettingPage;
};
