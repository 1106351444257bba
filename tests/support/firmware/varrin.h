#pragma once

#include "common/const/firstGenerationTables.h"
#include "support/firstGenerationModel.h"

// The Varrin's firmware: two banks, the keys from 41 on (Up2, Down2, Fwd2) in rows of three; bank
// parameters 42 to 48 and 96 to 98; registers 900, 901, 905, 906 (the LEDs) and 907 of both banks.
inline FirstGenerationModel varrinFirmware()
{
    return {"zorv-varrin", false, int(arrayVarrinFunction().size()), 2, 41,
            registerRange(42, 48) + QList<int>{96, 97, 98}, {900, 901, 905, 906, 907}};
}
