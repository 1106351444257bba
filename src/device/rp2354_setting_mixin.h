#pragma once

#include "device/settings/setting_page.h"

// The RP2354 family's shared settings logic and page. It is the settings engine that all ten models'
// screens share, so the family's name stands for the engine's page: SettingPage with its logic
// SettingsLogic (device/settings/core), each drawn from the model's description.
using Rp2354SettingMixin = SettingPage;
