#pragma once

#include "common/const/firstGenerationTables.h"
#include "support/firstGenerationModel.h"

// The Hollin's firmware: ten channels; channel parameters 0 to 13, 16 and 18 to 22; register 4 (the
// keyboard layout).
inline FirstGenerationModel hollinFirmware()
{
    return {"zorv-hollin", true, int(arrayHollinFunction().size()), 10, 0,
            registerRange(0, 13) + QList<int>{16} + registerRange(18, 22), {4}};
}
