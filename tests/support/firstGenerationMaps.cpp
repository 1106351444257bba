#include "support/firstGenerationMaps.h"

#include "common/const/firstGenerationTables.h"
#include "device/settings/core/shown_values.h"

void resetFirstGenerationMaps()
{
    corvelKeys() = unassignedKeys(arrayCorvelFunction());
    corvelParams() = corvelParamDefaults();
    varrinKeys() = unassignedKeys(arrayVarrinFunction());
    varrinParams() = varrinParamDefaults();
    pellinKeys() = unassignedKeys(arrayPellinFunction());
    pellinParams() = pellinParamDefaults();
    hollinKeys() = unassignedKeys(arrayHollinFunction());
    hollinParams() = hollinParamDefaults();
    quilletKeys() = unassignedKeys(arrayQuilletFunction());
    quilletParams() = quilletParamDefaults();
    nembraKeys() = unassignedKeys(arrayNembraFunction());
    nembraParams() = nembraParamDefaults();
    forgetShownValues();
}
