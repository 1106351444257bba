#pragma once

#include "device/models/first_generation_family.h"

// What the four-digit models (Hollin, Quillet, Nembra) share; only their files include this.

// The RP2354's channel plan with the first load through "curCh;", the queries 10 ms apart, the
// layout in register 4 read back without "eepSave;", and the settings at the start of every
// model's block: the mode (0), the LED condition (1, read only) and the LED colour (2 to 4, from 0
// to ledHighest).
ModelDescription fourDigitDescription(const QString &deviceName, const ParamMap &params, const KeyMap &keys, int ledHighest);

// What the Quillet and the Nembra share: the trackball block of offsets 0 to 27 (all but the mode
// and the LED colour only read), the narrow LED range, Mode on a row of its own, their preset rows
// and load, and the device picture in a box of the given size.
ModelDescription trackballDescription(const QString &deviceName, const ParamMap &params, const KeyMap &keys, QSize pictureBox);
