/*
 * Holds the display mode in a file-local integer that starts at 0.
 */
#include "common/theme/displayMode.h"

namespace {
int g_displayMode = 0;
}

int displayMode() { return g_displayMode; }
void setDisplayMode(int mode) { g_displayMode = mode; }
