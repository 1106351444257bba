#pragma once

#include "device/settings/core/settings_session.h"

#include <QString>

#include <QCoroTask>

// The preset files of every model's settings screen and the preset load, in the model's preset
// format (the RP2354 image or the first generation's text file, see preset_format.h).

// Lists the preset folder again; the selection follows its name.
void listFiles(SettingsSession &s);
QCoro::Task<> savePreset(SettingsSessionPtr s);
QCoro::Task<> savePresetAs(SettingsSessionPtr s);
QCoro::Task<> deletePreset(SettingsSessionPtr s);
// Checks the selected preset and brings it into the device as its format does.
QCoro::Task<> loadPreset(SettingsSessionPtr s);
