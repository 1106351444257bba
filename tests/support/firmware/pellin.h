#pragma once

#include "common/const/firstGenerationTables.h"
#include "support/firstGenerationModel.h"

// The Pellin's firmware: bank A alone; its one parameter at 42; registers 900 and 907.
inline FirstGenerationModel pellinFirmware()
{
    return {"zorv-pellin", false, int(arrayPellinFunction().size()), 1, int(arrayPellinFunction().size()),
            {42}, {900, 907}};
}
