#pragma once

#include "device/device_profile.h"

// The ten model profiles, each built once on first use by its own file. Reach them through
// DeviceRegistry::get; these functions exist for the registry.

const DeviceProfile &corvelProfile();
const DeviceProfile &pellinProfile();
const DeviceProfile &varrinProfile();
const DeviceProfile &hollinProfile();
const DeviceProfile &quilletProfile();
const DeviceProfile &nembraProfile();

const DeviceProfile &pellin2Profile();
const DeviceProfile &quillet2Profile();
const DeviceProfile &ostrelProfile();
const DeviceProfile &kaddoProfile();
