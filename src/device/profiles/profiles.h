#pragma once

#include "device/device_profile.h"
#include "device/device_models.h"

// The ten model profiles, each built once on first use by its own file. Reach them through
// DeviceRegistry::get; these functions exist for the registry.

#define TOVRELIN_DECLARE_PROFILE(name, stem, Stem) const DeviceProfile &stem##Profile();
TOVRELIN_FOR_EACH_MODEL(TOVRELIN_DECLARE_PROFILE)
#undef TOVRELIN_DECLARE_PROFILE
