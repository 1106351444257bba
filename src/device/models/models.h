#pragma once

#include "device/device_models.h"
#include "device/settings/core/model_description.h"

// The ten models' descriptions, each built by its own file; reach them through modelDescription.

#define TOVRELIN_DECLARE_DESCRIPTION(name, stem, Stem) ModelDescription stem##Description();
TOVRELIN_FOR_EACH_MODEL(TOVRELIN_DECLARE_DESCRIPTION)
#undef TOVRELIN_DECLARE_DESCRIPTION
