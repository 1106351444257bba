#pragma once

#include "device/settings/setting_page.h"

// The Corvel settings screen: 22 keys and a stick, two banks A and B, the current mode's keys and
// settings; no LED and no macros.
class CorvelView : public SettingPage {
    Q_OBJECT
public:
    using SettingPage::SettingPage;
};
