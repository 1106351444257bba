#pragma once

#include "core/macroDocument.h"
#include "device/device_profile.h"

#include <QString>
#include <QStringList>

// A macro as the register writes that store it in one of the device's macro slots. Slot n begins at
// the profile's macroSlots[n - 1]: the mode, the repeat count, one cell not written, then the steps
// (3 cells each in modes 0 and 1, 9 in modes 2 to 4) and an end marker. Each cell is one command:
// the cell address (3 digits on the "avrdude" models, 4 elsewhere), the value and ";".

struct MacroCell {
    int address = 0;
    int value = 0;
    bool threeDigits = false;  // the fixed texts "000", "001" and "255"; other values are plain decimal
};

QString cellCommand(const MacroCell &cell, int addressWidth);
int addressWidthFor(const DeviceProfile &profile);

struct MacroEncoding {
    QStringList commands;  // the two header cells first; empty when the macro cannot be encoded
    int refusedStep = -1;  // the step that cannot be encoded; -1 with no commands: the slot or mode
    bool refused() const { return commands.isEmpty(); }
};

// The whole command list, or the first thing that has no cell values: a key or modifier that keyList
// does not hold, a Write step with three or more " + ", a step type the mode does not offer, a wait
// or macro call that is not a number in range, any cell value outside 0..255, a slot the model does
// not have, or an address wider than the model's. Nothing of a refused macro is to be sent.
MacroEncoding encodeMacro(const MacroDocument &macro, int slot, const DeviceProfile &profile,
                          const QStringList &keyList);
