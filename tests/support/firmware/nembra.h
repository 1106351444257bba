#pragma once

#include "common/const/firstGenerationTables.h"
#include "support/firstGenerationModel.h"

// The Nembra's firmware: five channels; channel parameters 0 to 27; register 4.
inline FirstGenerationModel nembraFirmware()
{
    return {"zorv-nembra", true, int(arrayNembraFunction().size()), 5, 0, registerRange(0, 27), {4}};
}
