#pragma once

#include "common/const/firstGenerationTables.h"
#include "support/firstGenerationModel.h"

// The Quillet's firmware: ten channels; channel parameters 0 to 27; register 4.
inline FirstGenerationModel quilletFirmware()
{
    return {"zorv-quillet", true, int(arrayQuilletFunction().size()), 10, 0, registerRange(0, 27), {4}};
}
