/*
 * Answers the picker's questions from the device profile. Each answer checks the profile pointer
 * first, so a model without a profile gives false, 0 or "".
 */
#include "input/core/pickerModel.h"

#include "device/device_registry.h"

PickerModel PickerModel::of(const QString &deviceName) { return {DeviceRegistry::get(deviceName.toLower())}; }

bool PickerModel::isAvrdude() const { return profile && profile->updateMethod == QStringLiteral("avrdude"); }

bool PickerModel::hasStick() const { return profile && profile->stkFormat.has_value(); }

int PickerModel::macroCount() const { return profile ? int(profile->macroSlots.size()) : 0; }

QString PickerModel::uniquePanelName() const { return profile ? profile->buildUniquePanel.panelName : QString(); }
