/*
 * Forwards to forgetShownValues(), so each test starts from out-of-box screens.
 */
#include "support/firstGenerationMaps.h"

#include "device/settings/core/shown_values.h"

void resetFirstGenerationMaps() { forgetShownValues(); }
