#pragma once

#include "device/core/rp2354_session.h"

#include <QString>

#include <QCoroTask>

// The preset files of an RP2354 screen and the preset load.

// Lists the preset folder again; the selection follows its name.
void listFiles(Rp2354Session &s);
// The preset image of the shown channel.
QString imageOf(const Rp2354SettingsState &st);
QCoro::Task<> savePreset(Rp2354SessionPtr s);
QCoro::Task<> savePresetAs(Rp2354SessionPtr s);
QCoro::Task<> deletePreset(Rp2354SessionPtr s);
// Uploads the selected preset, asks the device to take it, waits for the device and reads the
// channel back.
QCoro::Task<> loadPreset(Rp2354SessionPtr s);
