#pragma once

#include "device/settings/core/settings_session.h"

#include <QString>

#include <QCoroTask>

// The preset files of every model's settings screen and the preset load (the RP2354 image or the
// first generation's text file, as the model's description says).

// Lists the preset folder again; the selection follows its name.
void listFiles(SettingsSession &s);
// The preset image of the shown channel.
QString imageOf(const SettingsState &st);
QCoro::Task<> savePreset(SettingsSessionPtr s);
QCoro::Task<> savePresetAs(SettingsSessionPtr s);
QCoro::Task<> deletePreset(SettingsSessionPtr s);
// Uploads the selected preset, asks the device to take it, waits for the device and reads the
// channel back.
QCoro::Task<> loadPreset(SettingsSessionPtr s);
