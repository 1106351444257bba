#pragma once

#include "common/const/firstGenerationTables.h"
#include "support/firstGenerationModel.h"

// The Corvel's firmware: two banks; bank parameters 42 to 47 and 96 to 98; registers 900 (listed,
// unused) and 907 (the keyboard layout) of both banks.
inline FirstGenerationModel corvelFirmware()
{
    return {"zorv-corvel", false, int(arrayCorvelFunction().size()), 2, int(arrayCorvelFunction().size()),
            registerRange(42, 47) + QList<int>{96, 97, 98}, {900, 907}};
}
