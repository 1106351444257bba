#pragma once

#include "device/settings/setting_page.h"

// The Pellin settings screen: one row of five keys, the same for both directions, and one bank.
class PellinView : public SettingPage {
    Q_OBJECT
public:
    using SettingPage::SettingPage;
};
